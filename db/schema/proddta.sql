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
-- written 3-2-5 with dashes. ABSIC the customer's status in ten characters (blanks an ordinary
-- customer, 'J' stopped, 'D' bad debt); ABTX2 a second tax number; ABTXCT a code shown as the
-- distance; ABAC08 category code 8 ('IPN': no unit prices on the delivery documents);
-- ABAC30 the category code 30 (a supplier with 'O' reports its
-- invoiced quantity in the hundredths column of a receipt line).
create table proddta.f0101 (
  ABAN8   integer not null primary key,
  ABALPH  char(40),
  ABAT1   char(3),
  ABMCU   char(12),
  ABTAX   char(20),
  ABSIC   char(10) not null default '          ',
  ABTX2   char(20),
  ABTXCT  char(20),
  ABAC08  char(3),
  ABAC30  char(3)
);
create index proddta.f0101_tax on f0101 (ABTAX);

-- Item master. IMITM the short item number, IMLITM the item code (25 characters), IMUOM1 the
-- primary unit, IMGLPT the GL class, IMSRP2 the livestock kind (user-defined code 41/S2),
-- IMSTKT the stocking type ('O' obsolete: left out of the price lists).
create table proddta.f4101 (
  IMITM   integer not null primary key,
  IMLITM  char(25),
  IMDSC1  char(30),
  IMUOM1  char(2),
  IMGLPT  char(4),
  IMSRP2  char(3),
  IMSTKT  char(1) not null default 'S'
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
-- times 10000; BPITM the short item number.
create table proddta.f4106 (
  BPAN8   integer,
  BPITM   integer,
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
  IXTBM    char(3),
  IXKIT    numeric,
  IXKITL   char(25),
  IXKITA   char(25),
  IXMMCU   char(12),
  IXITM    numeric,
  IXLITM   char(25),
  IXAITM   char(25),
  IXCMCU   char(12),
  IXCPNT   numeric,
  IXSBNT   numeric,
  IXPRTA   char(1),
  IXQNTY   numeric,
  IXUM     char(2),
  IXBQTY   numeric,
  IXUOM    char(2),
  IXFVBT   char(1),
  IXEFFF   numeric,
  IXEFFT   numeric,
  IXFSER   numeric,
  IXTSER   numeric,
  IXITC    char(1),
  IXFTRC   char(1),
  IXOPTK   char(1),
  IXFORV   char(1),
  IXCSTM   char(1),
  IXCSMP   char(1),
  IXORDW   char(1),
  IXFORQ   numeric,
  IXCOBY   char(1),
  IXCOTY   char(1),
  IXFRMP   numeric,
  IXTHRP   numeric,
  IXFRGD   char(3),
  IXTHGD   char(3),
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
  IXECO    char(8),
  IXECTY   char(2),
  IXECOD   numeric,
  IXDSC1   char(30),
  IXLNTY   char(2),
  IXPRIC   numeric,
  IXUNCS   numeric,
  IXPCTK   numeric,
  IXSHNO   char(8),
  IXOMCU   char(12),
  IXOBJ    char(6),
  IXSUB    char(8),
  IXBREV   char(3),
  IXCMRV   char(3),
  IXRVNO   char(3),
  IXUUPG   numeric,
  IXURCD   char(2),
  IXURDT   numeric,
  IXURAT   numeric,
  IXURRF   char(15),
  IXURAB   numeric,
  IXUSER   char(10),
  IXPID    char(10),
  IXJOBN   char(10),
  IXUPMJ   numeric,
  IXTDAY   numeric,
  IXAING   char(1),
  IXSUCO   char(1),
  IXSTRC   char(1),
  IXENDC   char(1),
  IXAPSC   char(1),
  IXCPNB   numeric,
  IXBSEQAN numeric,
  IXBCHAR  char(1),
  IXBOSTR  char(1)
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
-- Addresses: ALADD1 and ALADD3 address lines, ALADD4 the postal code (six characters); a
-- customer may have several rows, one per effective day ALEFTB (Julian, 0 for the first).
create table proddta.f0116 (
  ALAN8   integer not null,
  ALADD1  char(40),
  ALADD3  char(40),
  ALADD4  char(40),
  ALEFTB  integer default 0 not null,
  primary key (ALAN8, ALEFTB)
);

-- Customer master by company: AIACL the credit limit in won.
create table proddta.f03012 (
  AIAN8   integer not null primary key,
  AIACL   numeric
);

-- Sales order lines. Dates are ERP Julian numbers; quantities (SDUORG) times 100, unit prices
-- (SDUPRC) times 10000, weights (SDITWT) kilograms times 10000, amounts (SDAEXP) in won.
-- SDEMCU the store (12, right-aligned), SDLITM the item code (25), SDLTTR and SDNXTR the last
-- and next status (three digits), SDEXR1 the tax code ('V' bears VAT), SDCARS the vehicle (0 none).
create table proddta.f4211 (
  SDDOCO  integer not null,
  SDDCTO  char(2) not null,
  SDLNID  numeric not null,
  SDAN8   integer,
  SDSHAN  integer,
  SDEMCU  char(12),
  SDTRDJ  integer,
  SDADDJ  integer,
  SDDGL   integer,
  SDLTTR  char(3),
  SDNXTR  char(3),
  SDLITM  char(25),
  SDITM   integer,
  SDDSC1  char(30),
  SDDSC2  char(30),
  SDUOM   char(2),
  SDUORG  numeric,
  SDUPRC  numeric,
  SDAEXP  numeric,
  SDEXR1  char(2),
  SDITWT  numeric,
  SDCARS  integer,
  primary key (SDDOCO, SDDCTO, SDLNID)
);
create index proddta.f4211_trdj on f4211 (SDTRDJ);
create index proddta.f4211_an8 on f4211 (SDAN8, SDTRDJ);

-- Item ledger: one row per stock movement (ILDCT its kind: RI, SO, OV, IM, ...). ILTRQT the
-- quantity times 100 in ILTRUM; ILIPCD 'X' rows are left out of the date check.
create table proddta.f4111 (
  ILDOCO  integer,
  ILDOC   integer,
  ILDCT   char(2),
  ILDCTO  char(2),
  ILLITM  char(25),
  ILITM   integer,
  ILTRDJ  integer,
  ILDGL   integer,
  ILTRQT  numeric,
  ILTRUM  char(2),
  ILTREX  char(30),
  ILIPCD  char(1),
  ILGLPT  char(4),
  ILPAID  numeric,
  ILLOTN  char(30),
  ILICU   integer,
  ILFRTO  char(1)
);
create index proddta.f4111_trdj on f4111 (ILTRDJ);
create index proddta.f4111_doco on f4111 (ILDOCO);

-- Item location balances: LIITM the short item number, LILOCN the location (bin), LIPQOH the
-- quantity on hand times 100, LIGLPT the GL class of the balance.
create table proddta.f41021 (
  LIITM   integer,
  LILOCN  char(20),
  LIPQOH  numeric,
  LIGLPT  char(4)
);
create index proddta.f41021_itm on f41021 (LIITM);

-- Sales order headers.
create table proddta.f4201 (
  SHDOCO  integer not null,
  SHDCTO  char(2) not null,
  SHAN8   integer,
  SHTRDJ  integer,
  SHADDJ  integer,
  SHCARS  integer,
  SHDEL1  char(30),
  SHURAT  numeric,
  primary key (SHDOCO, SHDCTO)
);
create index proddta.f4201_trdj on f4201 (SHTRDJ);

-- Order-line ledger: one row per status change of a line (SLLTTR before, SLNXTR after);
-- SLUORG the quantity times 100; SLUPMJ and SLTDAY the date and time (hhmmss) of the change.
create table proddta.f42199 (
  SLDOCO  integer,
  SLDCTO  char(2),
  SLLITM  char(25),
  SLLTTR  char(3),
  SLNXTR  char(3),
  SLUORG  numeric,
  SLTRDJ  integer,
  SLUPMJ  integer,
  SLTDAY  integer,
  SLTORG  char(10)
);
create index proddta.f42199_doco on f42199 (SLDOCO, SLDCTO);
create index proddta.f42199_trdj on f42199 (SLTRDJ);

-- EDI shipment times: SYADDJ the shipment date, SYADTM its time (hhmmss).
create table proddta.f47131 (
  SYDOCO  integer,
  SYDCTO  char(2),
  SYADDJ  integer,
  SYADTM  integer
);
create index proddta.f47131_doco on f47131 (SYDOCO, SYDCTO);

-- EDI order headers: an order with a row here went to the plant system.
create table proddta.f47146 (
  SYDOCO  integer,
  SYDCTO  char(2)
);
create index proddta.f47146_doco on f47146 (SYDOCO, SYDCTO);

-- EDI order lines: SZUORG the quantity times 100.
create table proddta.f47132 (
  SZDOCO  integer,
  SZLNID  numeric,
  SZADDJ  integer,
  SZEDSP  char(1),
  SZUORG  numeric
);
create index proddta.f47132_doco on f47132 (SZDOCO, SZLNID);

-- Price table: 'PS' standard prices (MFAN8 0, MFFAM the price in won) and 'PE' customer rows
-- (MFFQT a fixed discount in won times 100, MFUORG a rate in hundredths of a percent), each for
-- an item in a business unit from the day MFDRQJ.
create table proddta.f3460 (
  MFTYPF  char(2),
  MFAN8   integer,
  MFITM   integer,
  MFLITM  char(25),
  MFMCU   char(12),
  MFDRQJ  integer,
  MFFAM   numeric,
  MFFQT   numeric,
  MFUORG  numeric
);
create index proddta.f3460_item on f3460 (MFTYPF, MFITM, MFDRQJ);
create index proddta.f3460_an8 on f3460 (MFAN8);

-- Daily sales summary by day, store, customer and item: QZUPRC times 10000, QZUORG times 100,
-- QZITWT kilograms times 10000, amounts in won (QZATXA before tax, QZSTAM the tax, QZAG the total).
create table proddta.f58k4250 (
  QZDGJ   integer,
  QZAN8   integer,
  QZMCU   char(12),
  QZLITM  char(25),
  QZUPRC  numeric,
  QZUORG  numeric,
  QZITWT  numeric,
  QZATXA  numeric,
  QZSTAM  numeric,
  QZAG    numeric
);
create index proddta.f58k4250_dgj on f58k4250 (QZDGJ);
create index proddta.f58k4250_an8 on f58k4250 (QZAN8, QZDGJ);

-- Receivable balances and collections by day, store and customer (amounts in won; KRICU the
-- turnover days).
create table proddta.f58k4252 (
  KRDGJ   integer,
  KRMCU   char(12),
  KRAN8   integer,
  KRAG    numeric,
  KRATXA  numeric,
  KRATXN  numeric,
  KRSTAM  numeric,
  KRPAAP  numeric,
  KRENBL  numeric,
  KRICU   numeric
);
create index proddta.f58k4252_dgj on f58k4252 (KRDGJ);
create index proddta.f58k4252_an8 on f58k4252 (KRAN8, KRDGJ);

-- Receipts from customers. RYNFVD ' ' valid, 'N' voided (RYVDGJ the voiding date); RYICUT 'RB'
-- cash, 'DB' bills; RYDDST the state of a bill ('0' settled, '3' in collection, '4' received).
create table proddta.f03b13 (
  RYAN8   integer,
  RYALPH  char(40),
  RYCO    char(5),
  RYDMTJ  integer,
  RYDGJ   integer,
  RYVDGJ  integer,
  RYCKAM  numeric,
  RYNFVD  char(1),
  RYICUT  char(2),
  RYICU   integer,
  RYCKNU  char(25),
  RYVLDT  integer,
  RYDDST  char(1),
  RYTYIN  char(1),
  RYPOST  char(1),
  RYEXR   char(30),
  RYPYID  integer,
  RYDCTG  char(2)
);
create index proddta.f03b13_dmtj on f03b13 (RYDMTJ);
create index proddta.f03b13_an8 on f03b13 (RYAN8, RYDMTJ);

-- Batch control: one row per batch number and type (ICICUT 'RB' cash receipts, 'DB' bills);
-- ICIST the batch's state ('A' approved, 'D' and 'P' posted, 'E' in error, 'U' in use).
create table proddta.f0011 (
  ICICU   integer,
  ICICUT  char(2),
  ICIST   char(1),
  primary key (ICICU, ICICUT)
);

-- Telephone numbers of an address (WPRCK7 1 the first one).
create table proddta.f0115 (
  WPAN8   integer,
  WPRCK7  integer,
  WPAR1   char(6),
  WPPH1   char(20),
  WPPHTP  char(4)
);
create index proddta.f0115_an8 on f0115 (WPAN8);

-- Who's who of an address by type of entry: MAOSTP the kind of entry ('K5 ' a final bad debt,
-- whose amount in won stands as digits in the remark MARMK), MABEFD the entry's date, MAUSER,
-- MAUPMJ and MAUPMT who recorded it and when (Julian date, hhmmss).
create table proddta.f0150 (
  MAAN8   integer,
  MAOSTP  char(3),
  MARMK   char(30),
  MABEFD  integer,
  MAUSER  char(10),
  MAUPMJ  integer,
  MAUPMT  integer
);
create index proddta.f0150_an8 on f0150 (MAAN8);

-- Yearly stock balances of the imported raw materials per vessel lot: Z1ITM the short item
-- number, Z1CFY the calendar year, Z1LOTN the lot, Z1KRQTYAPYC the quantity brought forward into
-- the year and Z1KRTRQT01 to Z1KRTRQT11 the net movement of months 1 to 11 (quantities times 100).
create table proddta.f58k4103 (
  Z1ITM        integer not null,
  Z1CFY        numeric not null,
  Z1LOTN       char(30) not null,
  Z1KRQTYAPYC  numeric,
  Z1KRTRQT01   numeric,
  Z1KRTRQT02   numeric,
  Z1KRTRQT03   numeric,
  Z1KRTRQT04   numeric,
  Z1KRTRQT05   numeric,
  Z1KRTRQT06   numeric,
  Z1KRTRQT07   numeric,
  Z1KRTRQT08   numeric,
  Z1KRTRQT09   numeric,
  Z1KRTRQT10   numeric,
  Z1KRTRQT11   numeric,
  primary key (Z1ITM, Z1CFY, Z1LOTN)
);

-- The company's product classification: classes (BMQZKITL1) over link keys (BMQZKITL2), and the
-- link keys over product codes (BMQZKITL4). A product may stand under several classes.
create table proddta.f58kbm01 (
  BMQZKITL1  char(25),
  BMQZKITL2  char(25)
);
create table proddta.f58kbm04 (
  BMQZKITL2  char(25),
  BMQZKITL4  char(25)
);
create index proddta.f58kbm04_litm on f58kbm04 (BMQZKITL4);

-- Account ledger. GLDGJ the general-ledger date and GLDICJ the batch date (Julian numbers);
-- GLICU the batch number, GLICUT its type; GLDOC and GLDCT the document; GLCO the company
-- ('00000' and '00001' feed, '00020' farm, '00030' fresh, '00040' finance); GLANI the account
-- number as entered, 29 characters ('       18000.51310.01        '); GLMCU, GLOBJ, GLSUB the
-- account's unit, object and subsidiary; GLLT the ledger type ('AA' actual amounts); GLPOST 'P'
-- posted; GLRE 'V' a reversal; GLALT4 'P' posted through the alternate path; GLAA the amount,
-- debit positive and credit negative; GLAN8 the address number; GLEXA the explanation, GLEXR
-- the remark; GLJELN the line number of the document.
create table proddta.f0911 (
  GLCO    char(5),
  GLDCT   char(2),
  GLDOC   integer,
  GLDGJ   integer,
  GLJELN  numeric,
  GLICU   integer,
  GLICUT  char(2),
  GLDICJ  integer,
  GLPOST  char(1),
  GLANI   char(29),
  GLMCU   char(12),
  GLOBJ   char(6),
  GLSUB   char(8),
  GLLT    char(2),
  GLAA    numeric,
  GLU     numeric,
  GLRE    char(1),
  GLEXA   char(30),
  GLEXR   char(30),
  GLAN8   integer,
  GLSBL   char(8),
  GLPO    char(8),
  GLPDCT  char(2),
  GLASID  char(25),
  GLALT4  char(1),
  GLPSFX  char(3)
);
create index proddta.f0911_dgj on f0911 (GLDGJ, GLICU);
