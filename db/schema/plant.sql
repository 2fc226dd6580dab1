-- The plant database of the mill's production and weighing systems.

-- Truck-scale passes, written by the truck scale. Days as 'yyyy/mm/dd'.
create table truckschedule (
  jobdate       text,
  gubun         text,
  carcode       text,
  intime        text,
  outtime       text,
  tot_weight    numeric,
  empty_weight  numeric,
  act_weight    numeric,
  custcode      text,
  mt_code       text
);
create index truckschedule_day on truckschedule (jobdate, carcode, intime);

-- Bins of the mill.
create table bin (
  bin       numeric,
  scale     text,
  mt_code   text,
  capacity  numeric,
  stock     numeric,
  seq       numeric,
  fall      numeric,
  over      numeric,
  under     numeric,
  fastfeed  numeric,
  slowfeed  numeric,
  jogon     numeric,
  jogoff    numeric,
  tempbin   text,
  gubun     text
);

-- Ingredient master.
create table ingred (
  ingredcode  text primary key,
  ingredname  text,
  RATE        numeric,
  IN_DATE     text,
  PREV_STOCK  numeric,
  CUR_STOCK   numeric
);

-- Product master.
create table item (
  itemcode    text primary key,
  itemname    text,
  MIXINGTIME  numeric,
  DRYTIME     numeric,
  FINALTIME   numeric,
  UNIT        numeric,
  ITEM_GUBUN  text
);

-- Customer master, kept in step with the ERP's address book (custcode the ERP address number,
-- as text). searchname the ERP's compressed name, conum the business (or resident) registration
-- number, possibly masked, tax the tax number as the customer was created. The three switches
-- ('Y', 'N' or null): delivery statement, composition sheet, shipment approval. abac8 'IPN': no
-- unit price on the bulk room's delivery statement.
create table customer (
  custcode      text primary key,
  custname      text,
  searchname    text,
  zipcode       text,
  address       text,
  conum         text,
  telnum        text,
  faxnum        text,
  bigo          text,
  mt_code       text,
  tax           text,
  abac8         text,
  bulk_flag     text,
  ingred_flag   text,
  approve_flag  text
);

-- Raw-material receipts; one row per truck pass (차량번호, 입고일자, 계량시간).
create table tesmar_ipgo (
  차량번호   text,
  입고일자   text,
  계량시간   text,
  원료명     text,
  포장구분   text,
  포장수량   numeric,
  포장구분1  text,
  포장수량1  numeric,
  모선명     text,
  계량중량   numeric,
  공차중량   numeric,
  송장량     numeric,
  실중량     numeric,
  입고시간   text,
  빈번호     text,
  비고       text,
  입력자     text,
  입력시간   text,
  입력IP     text
);
-- One receipt per vehicle, day and weighing time: two users saving the same pass at once store it once.
create unique index tesmar_ipgo_key on tesmar_ipgo (차량번호, 입고일자, 계량시간);

-- Silo day book; one row per bin and day.
create table tesmar_silo (
  빈번호   text,
  일자     text,
  입고     numeric,
  출고     numeric,
  비고     text,
  입력자   text,
  입력일   text,
  입력IP   text,
  원료명   text
);
create index tesmar_silo_key on tesmar_silo (빈번호, 일자);

-- Company code table, shared by several teams; each keeps its own groups (대분류).
create table tesmar_cd (
  대분류  integer,
  소분류  integer,
  설명    text,
  비고    text,
  비고1   text
);
create index tesmar_cd_group on tesmar_cd (대분류, 설명);

-- The carrier's dispatch plan; one row per day and vehicle.
create table tesmar_baecha (
  일자        text,
  차량번호    text,
  순번        integer,
  일차원료명  text,
  이차원료명  text,
  삼차원료명  text,
  비고        text
);
create index tesmar_baecha_key on tesmar_baecha (일자, 차량번호);

-- Reports of the plant. 출하일자 and 작업일자 are 'yyyy/mm/dd', 사용일자 'yyyymmdd'.
create table rpt_bulkship (
  출하일자    text,
  차량번호    text,
  거래처명    text,
  품목명      text,
  빈          text,
  중량        number
);
create table rpt_flashing (
  작업일자    text,
  라인        text,
  품목명      text,
  생산량      number,
  작업시간    number
);
create table rpt_material (
  사용일자    text,
  제품명      text,
  원료코드    text,
  원료명      text,
  사용량      number
);

-- Dosing records of the mill's lines, one row per material dosed, written by the plant's
-- production systems: mash line 1 ("A도징") and line 2 ("B도징") with the days not yet closed
-- (`pdate`) and the closed days (`cdate`), the flake line's current records (by their start) and
-- its closed days. Days as 'yyyy-mm-dd'; quantities in kilograms.
create table mashschdetail1 (
  pdate          text,
  material_code  text,
  material_name  text,
  set_qty        numeric,
  act_qty        numeric
);
create index mashschdetail1_day on mashschdetail1 (pdate);
create table mashschdetail2 (
  pdate          text,
  material_code  text,
  material_name  text,
  set_qty        numeric,
  act_qty        numeric
);
create index mashschdetail2_day on mashschdetail2 (pdate);
create table mashschdetail1_c (
  cdate          text,
  material_code  text,
  material_name  text,
  set_qty        numeric,
  act_qty        numeric
);
create index mashschdetail1_c_day on mashschdetail1_c (cdate);
create table mashschdetail2_c (
  cdate          text,
  material_code  text,
  material_name  text,
  set_qty        numeric,
  act_qty        numeric
);
create index mashschdetail2_c_day on mashschdetail2_c (cdate);
create table flakeschdetail (
  start_time     date,
  material_code  text,
  material_name  text,
  set_qty        numeric,
  act_qty        numeric
);
create table flakeschdetail_c (
  cdate          text,
  material_code  text,
  material_name  text,
  set_qty        numeric,
  act_qty        numeric
);
create index flakeschdetail_c_day on flakeschdetail_c (cdate);

-- Closed mash batches, one row per batch of a product: line 1 and line 2. `cdate` the day of the
-- batch, `pdate` a second day; `act_size` the target size, `act_total` the actual total (kg).
create table mashsch1_c (
  cdate      text,
  pdate      text,
  prod_code  text,
  prod_name  text,
  act_size   numeric,
  act_total  numeric
);
create index mashsch1_c_day on mashsch1_c (cdate);
create table mashsch2_c (
  cdate      text,
  pdate      text,
  prod_code  text,
  prod_name  text,
  act_size   numeric,
  act_total  numeric
);
create index mashsch2_c_day on mashsch2_c (cdate);

-- The daily copies of the bin table, written by the production window's daily close: the day
-- ('yyyymmdd', the server's), every column of `bin` in its order, and the time of the close.
create table tesmar_bin (
  dt        text,
  bin       numeric,
  scale     text,
  mt_code   text,
  capacity  numeric,
  stock     numeric,
  seq       numeric,
  fall      numeric,
  over      numeric,
  under     numeric,
  fastfeed  numeric,
  slowfeed  numeric,
  jogon     numeric,
  jogoff    numeric,
  tempbin   text,
  gubun     text,
  입력일    date
);
create index tesmar_bin_day on tesmar_bin (dt);

-- Sales-order lines handed to the plant, one row per line. Days are ERP Julian numbers 1YYDDD
-- (`sztrdj` ordered, `szaddj` shipped), `szadtm` the ship time hhmmss, `szuprc` the unit price
-- x 10000, `szchgc` '1' once the co-op's price correction raised the line. Progress: `make_flag`
-- bulk work ('Y' in progress, 'N' none, 'D' withdrawn), `out_flag` loading ('Y' loaded),
-- `insert_flag` weighing ('Y' weighed and sent to the ERP, 'N' not yet, 'D' withdrawn). `szlnid`
-- the ERP line's number (its EDI number / 1000) on the lines the order interface sends.
create table d_sorder (
  szdoco       numeric,
  szdcto       text,
  szan8        numeric,
  szlitm       text,
  sztrdj       numeric,
  szaddj       numeric,
  szadtm       numeric,
  o_szuorg     numeric,
  szuorg       numeric,
  szuom        text,
  szdsc2       text,
  szcars       text,
  szuprc       numeric,
  szchgc       text,
  make_flag    text,
  out_flag     text,
  insert_flag  text,
  szlnid       numeric
);
create index d_sorder_ordered on d_sorder (sztrdj);
create index d_sorder_shipped on d_sorder (szaddj);
create index d_sorder_order on d_sorder (szdoco);

-- Formulas sent by the lab, before they are applied: letter-led products in tempformula, digit-
-- led (micro) products in micro_tempformula, whose last column is the ingredient's running number
-- within the product. FORMCODE is the formula's start day as yymmdd, VER its version ('01').
create table tempformula (
  ITEMCODE      text,
  DISTRIBUTION  numeric,
  INGREDCODE    text,
  WEIGHT        numeric,
  GUBUN         text,
  FORMCODE      text,
  VER           text,
  FORMDATE      text,
  PERSENT       numeric,
  F_GUBUN       numeric
);
create table micro_tempformula (
  ITEMCODE      text,
  DISTRIBUTION  numeric,
  INGREDCODE    text,
  WEIGHT        numeric,
  GUBUN         text,
  FORMCODE      text,
  VER           text,
  FORMDATE      text,
  PERSENT       numeric,
  SEQUENCE      numeric
);

-- The batch factor of a micro product: its formula quantities per tonne times F_WEIGHT / 1000
-- are the kilograms the micro scale doses.
create table micro_item (
  ITEMCODE  text primary key,
  F_WEIGHT  numeric
);

-- The applied formulas, in versions per product and form code. The apply fills them by
-- position from the temporary tables: keep the column order.
create table formula (
  itemcode      text,
  distribution  numeric,
  ingredcode    text,
  weight        numeric,
  gubun         text,
  formcode      text,
  ver           text,
  formdate      text,
  persent       numeric,
  f_gubun       numeric,
  seq           numeric
);
create index formula_item on formula (itemcode, formcode, ver);
create table micro_formula (
  itemcode      text,
  sequence      numeric,
  ingredcode    text,
  weight        numeric,
  formcode      text,
  ver           text,
  distribution  numeric,
  formdate      text,
  gubun         text,
  stockflag     numeric,
  memo          text
);
create index micro_formula_item on micro_formula (itemcode, formcode, ver);

-- Bulk-truck loading jobs of the plant, written by the loading system ('yyyy/mm/dd' days).
create table bulkschedule (
  jobdate    text,
  jobno      numeric,
  bin        text,
  custcode   text,
  itemcode   text,
  planqty    numeric,
  product    numeric,
  fqty       numeric,
  count      numeric,
  starttime  text,
  endtime    text,
  carcode    text,
  status     text
);
create index bulkschedule_day on bulkschedule (jobdate);

-- The loading scales (1 to 7) and the bins (tanks) each serves.
create table tanklist (
  scale_no  numeric,
  tank_no   text
);

-- The batches of a loading job with their actual weights.
create table bulkbatch (
  jobdate  text,
  jobno    numeric,
  seq      numeric,
  realqty  numeric
);
create index bulkbatch_job on bulkbatch (jobdate, jobno);

-- Feed labels (배합사료성분표), one row per product in each table, keyed by the product code:
-- sungbun_title the title lines, subdata_one the registered component amounts (name and amount
-- on lines 16 to 24 under the heads SUB_15C/SUB_15D), subdata_two the veterinary-drug lines (three
-- cells on lines 5 to 11), subdata_three the precautions (lines 23 to 34). A column name carries
-- the line and the column letter of its place on the printed label.
create table sungbun_title (
  ITEMCODE    text primary key,
  TITLE_4D    text,
  TITLE_5B    text,
  TITLE_7B    text,
  TITLE_9B    text,
  TITLE_10C   text,
  TITLE_11B   text,
  TITLE_12B   text,
  TITLE_26B   text,
  TITLE_27C   text,
  TITLE_28C   text,
  TITLE_29C   text,
  TITLE_30C   text,
  TITLE_31C   text,
  TITLE_32C   text,
  TITLE_33C   text,
  TITLE_4G    text,
  TITLE_12H   text,
  TITLE_13G   text,
  TITLE_14G   text,
  TITLE_15G   text,
  TITLE_16G   text,
  TITLE_17H   text,
  TITLE_18G   text,
  TITLE_19H   text,
  TITLE_20G   text,
  TITLE_21H   text,
  TITLE_22G   text
);

create table subdata_one (
  ITEMCODE    text primary key,
  SUB_15C     text,
  SUB_15D     text,
  SUB_16C     text,
  SUB_17C     text,
  SUB_18C     text,
  SUB_19C     text,
  SUB_20C     text,
  SUB_21C     text,
  SUB_22C     text,
  SUB_23C     text,
  SUB_24C     text,
  SUB_16D     text,
  SUB_17D     text,
  SUB_18D     text,
  SUB_19D     text,
  SUB_20D     text,
  SUB_21D     text,
  SUB_22D     text,
  SUB_23D     text,
  SUB_24D     text
);

create table subdata_two (
  ITEMCODE    text primary key,
  SUB_5H      text,
  SUB_6H      text,
  SUB_7H      text,
  SUB_8H      text,
  SUB_9H      text,
  SUB_10H     text,
  SUB_11H     text,
  SUB_5I      text,
  SUB_6I      text,
  SUB_7I      text,
  SUB_8I      text,
  SUB_9I      text,
  SUB_10I     text,
  SUB_11I     text,
  SUB_5J      text,
  SUB_6J      text,
  SUB_7J      text,
  SUB_8J      text,
  SUB_9J      text,
  SUB_10J     text,
  SUB_11J     text
);

create table subdata_three (
  ITEMCODE    text primary key,
  SUB_23H     text,
  SUB_24H     text,
  SUB_25H     text,
  SUB_26H     text,
  SUB_27H     text,
  SUB_28H     text,
  SUB_29H     text,
  SUB_30H     text,
  SUB_31H     text,
  SUB_32H     text,
  SUB_33H     text,
  SUB_34H     text
);
