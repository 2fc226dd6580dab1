-- ERP business tables (schema proddta). Codes the ERP pads to a fixed width keep that padding:
-- business units are 12 characters, right-aligned; item codes 25 characters, left-aligned.
-- The ERP's texts are CHAR(n): the engine stores them blank-padded to n as the server does and
-- compares them exactly, as the server compares a CHAR column with a bound value (write
-- trim(col) = :v, or col = :v with SqlBuilder's padded bind).

-- Business units.
create table proddta.f0006 (
  MCMCU   char(12) not null primary key,
  MCDC    char(30),
  MCSTYL  char(2)
);

-- Address book. ABAT1 is the search type ('C' customer, 'V' supplier, 'E' employee); ABMCU the
-- business unit (office) of the address, right-aligned; ABTAX the business registration number
-- written 3-2-5 with dashes.
create table proddta.f0101 (
  ABAN8   integer not null primary key,
  ABALPH  char(40),
  ABAT1   char(3),
  ABMCU   char(12),
  ABTAX   char(20)
);
create index proddta.f0101_tax on f0101 (ABTAX);

-- Item master. IMITM the short item number, IMLITM the item code (25 characters), IMUOM1 the
-- primary unit, IMGLPT the GL class, IMSRP2 the livestock kind (user-defined code 41/S2).
create table proddta.f4101 (
  IMITM   integer not null primary key,
  IMLITM  char(25),
  IMDSC1  char(30),
  IMUOM1  char(2),
  IMGLPT  char(4),
  IMSRP2  char(3)
);
create index proddta.f4101_litm on f4101 (IMLITM);

-- Account master. GMAID the account's short id (8 characters), GMMCU the business unit
-- (right-aligned), GMOBJ the object (6), GMSUB the subsidiary (8, blanks when none).
create table proddta.f0901 (
  GMAID   char(8) not null primary key,
  GMMCU   char(12),
  GMOBJ   char(6),
  GMSUB   char(8),
  GMDL01  char(30)
);
create index proddta.f0901_account on f0901 (GMMCU, GMOBJ, GMSUB);

-- Base prices per customer and item. Dates are ERP Julian numbers; BPUPRC is the unit price
-- times 10000.
create table proddta.f4106 (
  BPAN8   integer,
  BPLITM  char(25),
  BPEFTJ  integer,
  BPEXDJ  integer,
  BPUPRC  numeric
);
create index proddta.f4106_key on f4106 (BPAN8, BPLITM, BPEFTJ);

-- Supplier voucher interface headers. VLEDBT the batch key, VLICU the ERP batch number noted
-- by the batch program, VLDGJ the GL date (Julian), VLGLC the payables offset, VLPID the
-- program that wrote the row.
create table proddta.f0411z1 (
  VLEDBT  char(15),
  VLICU   integer,
  VLDGJ   integer,
  VLGLC   char(4),
  VLPID   char(10)
);
create index proddta.f0411z1_batch on f0411z1 (VLICU, VLDGJ);
create index proddta.f0411z1_key on f0411z1 (VLEDBT);

-- Bills of material: one row per component line of a product (IXKITL, its short number IXKIT)
-- in a plant (IXMMCU, right-aligned) and a validity period (IXEFFF to IXEFFT, Julian). IXQNTY is
-- the component's quantity per tonne times 100, IXOPSQ the operation sequence times 100, IXCPNB
-- the line number. Columns in the ERP's order: the lab's molasses split copies a line with an
-- insert that names none.
create table proddta.f3002 (
  IXTBM    text,
  IXKIT    numeric,
  IXKITL   text collate rtrim,
  IXKITA   text collate rtrim,
  IXMMCU   text collate rtrim,
  IXITM    numeric,
  IXLITM   text collate rtrim,
  IXAITM   text collate rtrim,
  IXCMCU   text collate rtrim,
  IXCPNT   numeric,
  IXSBNT   numeric,
  IXPRTA   text,
  IXQNTY   numeric,
  IXUM     text collate rtrim,
  IXBQTY   numeric,
  IXUOM    text collate rtrim,
  IXFVBT   text,
  IXEFFF   numeric,
  IXEFFT   numeric,
  IXFSER   numeric,
  IXTSER   numeric,
  IXITC    text,
  IXFTRC   text,
  IXOPTK   text,
  IXFORV   text,
  IXCSTM   text,
  IXCSMP   text,
  IXORDW   text,
  IXFORQ   numeric,
  IXCOBY   text,
  IXCOTY   text,
  IXFRMP   numeric,
  IXTHRP   numeric,
  IXFRGD   text,
  IXTHGD   text,
  IXOPSQ   numeric,
  IXBSEQ   numeric,
  IXFTRP   numeric,
  IXF$RP   numeric,
  IXRSCP   numeric,
  IXSCRP   numeric,
  IXREWP   numeric,
  IXASIP   numeric,
  IXCPYP   numeric,
  IXSTPP   numeric,
  IXLOVD   numeric,
  IXECO    text,
  IXECTY   text,
  IXECOD   numeric,
  IXDSC1   text,
  IXLNTY   text,
  IXPRIC   numeric,
  IXUNCS   numeric,
  IXPCTK   numeric,
  IXSHNO   text,
  IXOMCU   text,
  IXOBJ    text,
  IXSUB    text,
  IXBREV   text,
  IXCMRV   text,
  IXRVNO   text,
  IXUUPG   numeric,
  IXURCD   text,
  IXURDT   numeric,
  IXURAT   numeric,
  IXURRF   text,
  IXURAB   numeric,
  IXUSER   text,
  IXPID    text,
  IXJOBN   text,
  IXUPMJ   numeric,
  IXTDAY   numeric,
  IXAING   text,
  IXSUCO   text,
  IXSTRC   text,
  IXENDC   text,
  IXAPSC   text,
  IXCPNB   numeric,
  IXBSEQAN numeric,
  IXBCHAR  text,
  IXBOSTR  text
);
create index proddta.f3002_from on f3002 (IXEFFF, IXKITL);
create index proddta.f3002_kit on f3002 (IXKITL, IXEFFT);

-- Purchase receipt lines. PRDOCO/PRDCTO the order number and type ('OF' import, 'OP' domestic),
-- PRAN8 the supplier, PRLITM the item code (25), PRDGL the receipt (GL) date and PRTRDJ the input
-- date (ERP Julian numbers), PRLOTN the vessel lot (30), PRPRP5 the carrier (user-defined code
-- 41/P5), PRVRMK a remark holding the line's freight as digits, PRSQOR the quantity times 100,
-- PRSHPN the quantity as it stands, PRUOM the unit, PRPRRC the unit cost times 10000, PRAOPN
-- the line's amount and PRAPTD its second amount (taken when PRAOPN is 0), PREXR1 the tax code
-- ('V ' bears 10 % VAT), PRMATC the match type ('1' the receipt itself).
create table proddta.f43121 (
  PRDOCO  integer not null,
  PRDCTO  char(2) not null,
  PRAN8   integer,
  PRLITM  char(25),
  PRDGL   integer,
  PRTRDJ  integer,
  PRLOTN  char(30),
  PRPRP5  char(3),
  PRVRMK  char(30),
  PRSQOR  numeric,
  PRSHPN  numeric,
  PRUOM   char(2),
  PRPRRC  numeric,
  PRAOPN  numeric,
  PRAPTD  numeric,
  PREXR1  char(2),
  PRMATC  char(1)
);
create index proddta.f43121_dgl on f43121 (PRDGL);
create index proddta.f43121_order on f43121 (PRDOCO, PRDCTO);

-- Purchase order lines. PDDOCO/PDDCTO the order number and type, PDLITM the item code (25),
-- PDDSC1 its description, PDLOTN the lot (30), PDAN8 the supplier, PDUORG the ordered quantity
-- times 100, PDPRRC the unit cost times 10000, PDAEXP the extended amount, PDTRDJ the order date
-- (ERP Julian number).
create table proddta.f4311 (
  PDDOCO  integer not null,
  PDDCTO  char(2) not null,
  PDLITM  char(25),
  PDDSC1  char(30),
  PDLOTN  char(30),
  PDAN8   integer,
  PDUORG  numeric,
  PDPRRC  numeric,
  PDAEXP  numeric,
  PDTRDJ  integer
);
create index proddta.f4311_order on f4311 (PDDOCO, PDDCTO);

-- Landing data of import orders, one or more rows per order: V1ZXI002/V1ZXI003 the order number
-- and type, V1ZXI051 the unloading company (address number), V1ZXI141 the arrival date in port
-- and V1ZXI101 the declaration date (ERP Julian numbers).
create table proddta.f564709 (
  V1ZXI002  integer not null,
  V1ZXI003  char(2) not null,
  V1ZXI051  integer,
  V1ZXI141  integer,
  V1ZXI101  integer
);
create index proddta.f564709_arrival on f564709 (V1ZXI141);
