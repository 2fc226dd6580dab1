-- ERP business tables (schema proddta). Codes the ERP pads to a fixed width keep that padding:
-- business units are 12 characters, right-aligned; item codes 25 characters, left-aligned;
-- they compare as Oracle's CHAR (collate rtrim).

-- Business units.
create table proddta.f0006 (
  MCMCU   text collate rtrim not null primary key,
  MCDC    text collate rtrim,
  MCSTYL  text collate rtrim
);

-- Address book. ABAT1 is the search type ('C' customer, 'V' supplier, 'E' employee); ABMCU the
-- business unit (office) of the address, right-aligned; ABTAX the business registration number
-- written 3-2-5 with dashes.
create table proddta.f0101 (
  ABAN8   integer not null primary key,
  ABALPH  text collate rtrim,
  ABAT1   text collate rtrim,
  ABMCU   text collate rtrim,
  ABTAX   text collate rtrim
);
create index proddta.f0101_tax on f0101 (ABTAX);

-- Item master. IMITM the short item number, IMLITM the item code (25 characters), IMUOM1 the
-- primary unit, IMGLPT the GL class, IMSRP2 the livestock kind (user-defined code 41/S2).
create table proddta.f4101 (
  IMITM   integer not null primary key,
  IMLITM  text collate rtrim,
  IMDSC1  text collate rtrim,
  IMUOM1  text collate rtrim,
  IMGLPT  text collate rtrim,
  IMSRP2  text collate rtrim
);
create index proddta.f4101_litm on f4101 (IMLITM);

-- Account master. GMAID the account's short id (8 characters), GMMCU the business unit
-- (right-aligned), GMOBJ the object (6), GMSUB the subsidiary (8, blanks when none).
create table proddta.f0901 (
  GMAID   text collate rtrim not null primary key,
  GMMCU   text collate rtrim,
  GMOBJ   text collate rtrim,
  GMSUB   text collate rtrim,
  GMDL01  text collate rtrim
);
create index proddta.f0901_account on f0901 (GMMCU, GMOBJ, GMSUB);

-- Base prices per customer and item. Dates are ERP Julian numbers; BPUPRC is the unit price
-- times 10000.
create table proddta.f4106 (
  BPAN8   integer,
  BPLITM  text collate rtrim,
  BPEFTJ  integer,
  BPEXDJ  integer,
  BPUPRC  numeric
);
create index proddta.f4106_key on f4106 (BPAN8, BPLITM, BPEFTJ);

-- Supplier voucher interface headers. VLEDBT the batch key, VLICU the ERP batch number noted
-- by the batch program, VLDGJ the GL date (Julian), VLGLC the payables offset, VLPID the
-- program that wrote the row.
create table proddta.f0411z1 (
  VLEDBT  text collate rtrim,
  VLICU   integer,
  VLDGJ   integer,
  VLGLC   text collate rtrim,
  VLPID   text collate rtrim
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
