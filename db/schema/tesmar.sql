-- Company tables of the main database (schema tesmar).
-- The company's texts are VARCHAR2: stored as written. Empty texts are stored as NULL. A column
-- declared varchar2(n) refuses a text wider than n bytes, as the server's does (ORA-12899).

create table tesmar.users (
  사번        text not null primary key,
  패스워드    text,
  상태        text,
  성명        text,
  부서        text,
  소속        text,
  관리부서    text,
  관리사업부  text,
  자금관리    text,
  비고        text,
  기타1       text,
  기타2       text,
  축종        text,
  수정자      text,
  수정일      text
);

create table tesmar.schedule (
  일자        text not null,
  순번        integer not null,
  입력부서    text,
  우선순위    integer,
  제목        text,
  내용        text,
  비고        text,
  종료        text,
  알림일      integer,
  입력일      date,
  입력자      text,
  primary key (일자, 순번)
);

-- One row per customer: its group ('1' to '7'), its salesman (employee number, five
-- characters, and name), the head customer of its group and whether it is hidden ('N' listed).
create table tesmar.custgb (
  그룹        text,
  거래처      integer,
  담당자      text,
  이름        text,
  대표거래처  integer,
  숨김        text
);

-- Stores by region of the sales organisation: 직매소 the five-digit store code, 사업장코드 the
-- region '01' to '07', 사용유무 'Y' when the store counts for its region.
create table tesmar.sales_dept (
  직매소      text not null primary key,
  사용유무    text,
  사업장코드  text
);

-- Backup copy of the daily sales summary (the same columns as proddta.f58k4250).
create table tesmar.f58k4250 (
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
create index tesmar.f58k4250_dgj on f58k4250 (QZDGJ);

create table tesmar.code (
  분류        text,
  코드        text,
  설명        text,
  비고        text,
  비고1       text,
  primary key (분류, 코드)
);

-- The company calendar: one row per calendar day, the day as 'yyyymmdd' text. Filled in advance
-- outside the program; the windows only read it.
create table tesmar.pps_calendar (
  ymd         text not null primary key
);

-- Approvals of the card-expense service; erp_send holds the batch key once the approval has
-- been sent to the ERP. apv_dt the approval day 'yyyymmdd', apv_can_yn the cancel flag, appr_sts
-- the approval state ('9' approved), erp_code the expense account (object.subsidiary, such as
-- '61540.99'), mest_* the merchant (business number, name, tax type '01' taxed), ErpID the ERP
-- user carried with the approval, user_emp_cd the card user's employee number, dept_erp_cd the
-- ERP business unit of the expense, Summary a free text.
create table tesmar.bizplay_0411m (
  card_no     text,
  erp_send    text,
  apv_dt      text,
  apv_no      text,
  apv_can_yn  text,
  appr_sts    text,
  erp_code    text,
  mest_biz_no text,
  mest_nm     text,
  MEST_TAXT_TYP_INFO text,
  ErpID       text,
  user_emp_cd text,
  dept_erp_cd text,
  Summary     text,
  APV_TM      text,
  BUY_SUM     number,
  SPLY_AMT    number,
  VAT_AMT     number,
  MEST_REPR_NM text,
  MEST_TEL_NO text,
  MEST_ADDR_1 text,
  CARD_TPBZ_NM text,
  TRAN_KIND_NM text,
  USER_ID     text,
  dept_cd     text
);
create index tesmar.bizplay_0411m_send on bizplay_0411m (erp_send);

-- The company's corporate cards: the holder's employee number, the card's department (ERP
-- business unit), its payables offset (GL코드) and company; 사용유무 'Y' in use.
create table tesmar.bizplay_카드정보 (
  카드번호    text not null primary key,
  사용자사번  text,
  부서코드    text,
  GL코드      text,
  회사코드    text,
  사용유무    text,
  수정자      text,
  수정일      date
);

-- The card company's side of each corporate-card approval, uploaded from its approval workbook:
-- 승인일 'yyyymmdd', the amount and VAT as the card company charged them, card and business
-- numbers without dashes. One row per approval date and number. 입력자/입력일 the uploading user
-- and time; 수정자/수정일 the last correction of amount or VAT.
create table tesmar.biz카드사내역 (
  승인일      varchar2(8) not null,
  승인번호    text not null,
  카드번호    text,
  승인금액    number,
  부가세      number,
  사업자번호  text,
  입력자      text,
  입력일      date,
  수정자      text,
  수정일      date,
  primary key (승인일, 승인번호)
);

-- The sales tax invoices uploaded from the accounting team's workbook: 작성일 'yyyymmdd', the
-- approval number's last 8 characters, the customer's business number without dashes. 저장여부
-- 'N' until the sales voucher run replaces it by the key of the batch that took the invoice. One
-- row per approval number, day and business number.
create table tesmar.엑셀매출전표 (
  승인번호    varchar2(8) not null,
  작성일      varchar2(8) not null,
  사업자번호  text not null,
  합계액      number,
  공급가      number,
  세액        number,
  비고        text,
  저장여부    varchar2(9),
  입력자      text,
  입력일      date,
  primary key (승인번호, 작성일, 사업자번호)
);
create index tesmar.엑셀매출전표_day on 엑셀매출전표 (작성일);

-- Business partners waiting to become ERP parties, filled outside this system: the business
-- number (dashes and blanks allowed), name, representative, address, the owning business unit and
-- the address-book search type ("C" a customer). 저장여부 'N' pending, 'Y' handled.
create table tesmar.엑셀거래처 (
  사업자번호  text not null,
  상호        text not null,
  대표자명    text not null,
  주소        text not null,
  부서        text,
  구분        text not null,
  저장여부    text
);

-- Engine tables of the main database (not of this schema): the sessions and locks that the
-- server's v$session and v$lock views show. A session kill removes a session and its locks.
create table main."v$session" (
  sid         integer not null primary key,
  "SERIAL#"   integer not null,
  username    text
);
create table main."v$lock" (
  sid      integer not null,
  type     text,
  id1      integer,
  id2      integer,
  lmode    integer,
  request  integer
);
create index main."v$lock_sid" on "v$lock" (sid);

-- Reports of the sales team. Dates are 'yyyymmdd' texts; 직매소 the business unit (5 digits),
-- 거래처 the customer's address number.
-- Customer loans ('대여' lent, '대여회수' paid back); sales and receipts are the ERP's tables.
create table tesmar.rpt_ledger (
  일자        text,
  직매소      text,
  거래처      integer,
  구분        text,
  적요        text,
  수량        number,
  금액        number
);
create index tesmar.rpt_ledger_cust on rpt_ledger (거래처, 일자);
-- Quality checks of items by the lab.
create table tesmar.rpt_quality (
  검사일자    text,
  품목        text,
  항목        text,
  규격        text,
  결과        text,
  판정        text
);

-- The lab's standard prices spread out per day: one row per calendar day (ERP Julian number) and
-- item code (trimmed) with the standard price in force that day and the date of the price row
-- it comes from. No key: the monthly rebuild inserts without a column list, in this order.
create table tesmar.lab_amt (
  일자        integer,
  품명        text,
  단가        numeric,
  적용일      date
);
create index tesmar.lab_amt_day on lab_amt (일자, 품명);

-- Registers of the IT team. Dates are 'yyyymmdd' texts; 입력일 and 수정일 the server's time.
-- Computers and other office devices. 회사구분: '0' TESMAR, '1' VOLANTA, '2' BRISOL, '3' 소펠,
-- '9' 기타; hid 0 keeps an entry out of the IT window's list unless its hidden-row switch is on.
create table tesmar.com (
  관리코드     integer not null primary key,
  제품종류     text,
  상태         text,
  사용부서     text,
  사용자       text,
  현재위치     text,
  네트워크명   text,
  모델명       text,
  고유번호     text,
  구입일       text,
  구입처       text,
  구입시가격   number,
  구입요청자   text,
  폐기일       text,
  폐기사유     text,
  CPU          text,
  OS           text,
  OS_NO        text,
  OS번호       number,
  MEMORY       text,
  HDD          text,
  Odd          text,
  IP           text,
  백신종류     text,
  백신종료일   text,
  제조회사     text,
  OFFICE       text,
  msoffice_no  text,
  WORD         text,
  EXCEL        text,
  한글         text,
  기타SW1      text,
  기타SW2      text,
  비고         text,
  입력자       text,
  입력일       text,
  입력IP       text,
  수정자       text,
  수정일       text,
  수정IP       text,
  모니터       text,
  회사구분     text,
  hid          integer default 1
);
-- Software licences: 보유수량 licences held (0: none left), 유효종료일 empty when they never end.
create table tesmar.sw (
  제품코드     integer not null primary key,
  제품종류     text,
  제품명       text,
  product_key  text,
  보유수량     number,
  상태         text,
  구입일       text,
  구입처       text,
  구입가격     number,
  제조회사     text,
  유효시작일   text,
  유효종료일   text,
  보유형태     text,
  비고         text,
  입력자       text,
  입력일       text,
  입력IP       text,
  수정자       text,
  수정일       text,
  수정IP       text
);
-- Equipment (network devices, printers, ...).
create table tesmar.equip (
  장비종류     text,
  장비명       text,
  제원         text,
  상태         text,
  현재위치     text,
  사용부서     text,
  고유번호     text,
  최종점검일   text,
  구입일       text,
  구입처       text,
  제조회사     text,
  폐기일       text,
  비고         text
);
-- Contracts and other documents kept by the IT team; 상태 '종료' once a contract has ended.
create table tesmar.docu (
  코드         integer not null primary key,
  종류         text,
  문서명       text,
  보관소       text,
  취득일       text,
  종료일       text,
  금액         number,
  세금         number,
  월지급액     number,
  관련회사     text,
  상태         text,
  종류1        text,
  비고         text
);

-- Loading times of sales orders, one per order (DOCO, DCTO): TRDJ the order date 'yyyymmdd',
-- PJDATE the loading day and time, PJTIME the loading time hhmmss (hand-typed times may have
-- fewer than six digits: readers pad them), PJIP the address of the PC that registered it.
create table tesmar.pjtime (
  TRDJ    varchar2(8),
  DOCO    integer,
  DCTO    varchar2(2),
  PJDATE  date,
  PJTIME  text,
  PJIP    text
);
create unique index tesmar.pjtime_order on pjtime (DOCO, DCTO);

-- Stored queries of the treasury window: 순서 the number of the query (its key), 제목 its title,
-- 기타 '1' for the queries of the second list, sql and sql1 the statement texts.
create table tesmar.SQL (
  순서        number not null primary key,
  제목        text,
  기타        text,
  sql         text,
  sql1        text
);

-- Fuel prices of the outing log per month ('yyyymm') and region ('1' head office, '2' 거창):
-- petrol, diesel and gas per litre; 마감 '1' when the month of that region is closed, with who
-- closed or reopened it and when.
create table tesmar.외출연료비 (
  년월        text not null,
  지역        text not null,
  휘발유      numeric,
  경유        numeric,
  Gas         numeric,
  입력자      text,
  마감        text,
  마감자      text,
  마감시간    date
);
create unique index tesmar.외출연료비_month on 외출연료비 (년월, 지역);

-- The visit log: one row per visit, found by 일자 ('yyyymmdd'), 이름 and 회사 together; the
-- support time from and to as 'hhmm'; 방문 and 유지보수 1 or 0.
create table tesmar.visit (
  일자        text,
  이름        text,
  회사        text,
  제목        text,
  방문내용    text,
  비고        text,
  방문시간1   text,
  방문시간2   text,
  방문        numeric,
  유지보수    numeric,
  입력일      date,
  입력자      text,
  입력부서    text
);
create index tesmar.visit_day on visit (일자);

-- The meal log: one row per use of a meal card (일자 'yyyymmdd', 시간 'hhmmss'); the counts of
-- the row's meals (null counts as 0); 구분 the eater's pay-day class; 기타 the note on a visitor's
-- meal. Filled outside the program.
create table tesmar.foodilsu (
  일자        text,
  시간        text,
  사번        text,
  이름        text,
  아침        numeric,
  점심        numeric,
  저녁        numeric,
  특식여부    numeric,
  구분        text,
  기타        text
);
create index tesmar.foodilsu_day on foodilsu (일자);

-- The meal and ID cards: one row per card. 사용여부 "O" in use; 기타1 the card kind (visitor cards
-- begin with 방문, access cards with 출입); 기타2 the holder's pay-day class; who saved the card
-- last, from which address and when.
create table tesmar.foodtk (
  카드번호    text not null primary key,
  부서번호    text,
  부서명      text,
  직위        text,
  사번        text,
  이름        text,
  사용여부    text,
  기타1       text,
  기타2       text,
  수정자      text,
  수정ip      text,
  수정일      date
);

-- The outing (vehicle) log: one row per outing, keyed by the sequence tesmar.outseq. 일자
-- 'yyyymmdd'; the odometer at departure and arrival and the distance in km; 오일 the fuel kind
-- (0 petrol, 1 diesel, 2 gas, 3 none); the costs in won; 사무실 the office (wc_cd) and 사업부
-- the business (1 feed, 2 food, 9 other) of the employee; 연료금액 and 감가 set by the month's
-- fuel calculation.
create table tesmar.외출부 (
  pk외출부    numeric not null primary key,
  일자        text,
  부서        text,
  사번        text,
  이름        text,
  목적지      text,
  사유        text,
  출발계기판  numeric,
  도착계기판  numeric,
  거리        numeric,
  오일        numeric,
  통행료      numeric,
  주차비      numeric,
  대중교통비  numeric,
  기타비용    numeric,
  기타내역    text,
  입력자      text,
  입력일      date,
  사무실      numeric,
  사업부      numeric,
  수정자      text,
  수정일      date,
  연료금액    numeric,
  감가        numeric
);
create index tesmar.외출부_day on 외출부 (일자);

-- Month-end copies of the treasury window. The ledger copy: one row per actual-amount line of
-- company '00001', days as 'yyyymmdd' texts, the account number trimmed with its name, debit and
-- credit apart (credit negative), the address-book name and unit trimmed, seq from
-- tesmar.qz0911_seq. The stock copy: one row per item-ledger row, ILTRQT in kilograms.
create table tesmar.f0911tp (
  glco     char(5),
  gldgj    varchar2(8),
  gldct    char(2),
  glpost   char(1),
  glicu    integer,
  gldoc    integer,
  glicut   char(2),
  glani    text,
  계정명    text,
  glre     char(1),
  deb      numeric,
  cre      numeric,
  glexa    text,
  glexr    text,
  glan8    integer,
  glan8n   text,
  abmcu    text,
  abmcun   text,
  glsbl    char(8),
  glu      numeric,
  glpo     char(8),
  glpdct   char(2),
  glasid   text,
  gldicj   varchar2(8),
  Litm     text,
  seq      integer
);
create index tesmar.f0911tp_dgj on f0911tp (gldgj);
create table tesmar.f4111tp (
  seq      integer,
  iltrdj   varchar2(8),
  ILICU    integer,
  ILDOCO   integer,
  ILDCTO   char(2),
  ILGLPT   char(4),
  ILDCT    char(2),
  iltrum   char(2),
  illitm   text,
  ITEM명   text,
  ilitm    integer,
  ILTRQT   numeric,
  ilpaid   numeric
);
create index tesmar.f4111tp_trdj on f4111tp (iltrdj);

-- Monthly unit costs of ingredients and products: per month 'yyyymm', kind (the item GL class
-- QZ10 to QZ50, or QZ99 for the month's issues), item code (trimmed) and accumulation mode (1
-- cumulative from 1 January, 2 the month's window), the weight in kilograms, the receipt,
-- deemed-input, import and transport amounts, the unit cost per kilogram (4 decimals) and the
-- amount (in QZ10 rows the unit cost again), with the writer, the time and the PC's address.
create table tesmar.ingrd (
  년월        text,
  구분        text,
  코드        text,
  누적구분    number,
  중량        number,
  입고금액    number,
  의제매입    number,
  수입부대    number,
  국내운반    number,
  단가        number,
  금액        number,
  입력자      text,
  입력일      date,
  입력IP      text
);
create index tesmar.ingrd_month on ingrd (년월, 누적구분, 구분);

-- The sales administration's register of customers whose trade stopped with a receivable open.
-- A base row has 기준일 (the stop date 'yyyymmdd', repeated in 입금일) and the amount outstanding
-- in 기준금액; a deposit row has no 기준일, its day in 입금일, its amount in 입금액, the balance
-- left after it in 기준금액 and a note of at most 50 characters. Amounts in whole won, of up to
-- 15 digits.
create table tesmar.임시대손관리 (
  거래처      number,
  기준일      text,
  기준금액    number(15),
  입금일      text,
  입금액      number(15),
  비고        text
);
create index tesmar.임시대손관리_day on 임시대손관리 (거래처, 입금일);

-- Feed bins installed at customers: 거래처 the customer's address number, 설치일 the installation
-- day 'yyyymmdd', 수량 the number of bins, 설치금액 the installed amount in won, which every
-- kilogram of bulk feed ordered since the installation day lowers by 2. Entered outside the system.
create table tesmar.feedbin (
  거래처      number,
  설치일      text,
  수량        number,
  설치금액    number,
  비고        text
);
create index tesmar.feedbin_cust on feedbin (거래처);

-- Customer transaction-ledger lines brought from workbooks by the sales office: 거래처코드 the
-- customer's address number, 일자 the day as the number yyyymmdd, 품목 the item as written, then
-- the unit price, quantity, supply value, VAT, cash received, cheques and bills received,
-- receivable balance, bills not yet due and quantity in kilograms. No key: a line saved twice is
-- stored twice.
create table tesmar.거래원장 (
  거래처코드  number,
  일자        number,
  품목        text,
  단가        number,
  수량        number,
  공급가액    number,
  부가세액    number,
  현금보수    number,
  수표어음    number,
  외상잔고    number,
  미경과어음  number,
  수량KG      number
);
create index tesmar.거래원장_day on 거래원장 (거래처코드, 일자);

-- Attendance events of the RFID card terminals and of manual entries: 일자 the day 'yyyymmdd',
-- 사번 the employee, 출근 and 퇴근 the check-in and check-out times, 외출 and 귀사 the times of going
-- out and coming back as the digits hhmmss, 휴가 set (1) for a leave, 카드번호 the card that made the
-- row ('수기입력' for a manual entry). The terminals write it; it has no unique key.
create table tesmar.rfid_attend (
  일자       text,
  사번       text,
  출근       date,
  퇴근       date,
  외출       text,
  귀사       text,
  휴가       number,
  insert_dt  date,
  update_dt  date,
  카드번호   text
);
create index tesmar.rfid_attend_day on rfid_attend (일자, 사번);

-- The attendance list: the employees whose attendance is shown (사용 'Y').
create table tesmar.근태대상 (
  사번  text not null primary key,
  성명  text,
  사용  text
);

-- The finance-cost window's cost tables; 년월 is the month 'yyyymm', 제품 the item code without
-- blanks, rates are won per kilogram unless said otherwise.
-- Raw material per kilogram of a product under the three price bases.
create table tesmar.a_rawmat (
  제품          text,
  년월          varchar2(6),
  OEM단가       number,
  경리기준단가  number,
  총평균단가    number
);
create index tesmar.a_rawmat_month on a_rawmat (년월, 제품);
-- Power, fuel and processing labour per kilogram; 구분 the feed form (the item code's 5th character).
create table tesmar.a_fuel (
  년월        varchar2(6),
  구분        varchar2(1),
  전력비      number,
  연료비      number,
  가공인건비  number
);
create index tesmar.a_fuel_month on a_fuel (년월, 구분);
-- A customer's terms of a month: freight (two parts) per kilogram, incentives and brokerage per
-- kilogram, per won of sales and fixed, and a sundry income of the month.
create table tesmar.a_valexp (
  년월        varchar2(6),
  거래처코드  integer,
  운반비      number,
  운반비1     number,
  중량장려금  number,
  매출장려금  number,
  정액장려금  number,
  중량주선    number,
  매출주선    number,
  정액주선    number,
  잡이익      number
);
create index tesmar.a_valexp_month on a_valexp (년월, 거래처코드);
-- A customer's receivable balance of a day ('yyyymmdd'), on which interest is charged.
create table tesmar.a_interest (
  일자    varchar2(8),
  거래처  text,
  채권액  number
);
create index tesmar.a_interest_day on a_interest (일자);
-- Other cost per kilogram of a product in a month, per customer and per product.
create table tesmar.a_oemamt (
  년월    varchar2(6),
  거래처  integer,
  제품    text,
  제비용  number
);
create index tesmar.a_oemamt_month on a_oemamt (년월, 제품);
create table tesmar.a_oemamt1 (
  년월    varchar2(6),
  제품    text,
  제비용  number
);
-- Step unit costs: 구분 '1' on the plant's own volume, '2' on its whole volume; a band from 물량1
-- to 물량2 (both included).
create table tesmar.a_stepexp (
  년월    varchar2(6),
  구분    text,
  물량1   number,
  물량2   number,
  kg단가  number
);
create index tesmar.a_stepexp_month on a_stepexp (년월, 구분);
-- The plant's volumes of a month: own products and OEM products (kilograms).
create table tesmar.a_operate (
  년월    varchar2(6),
  자물량  number,
  OEM     number
);
-- A store's expenses of a month by kind; 직매소 the store code without its leading blanks.
create table tesmar.a_dexp (
  년월        varchar2(6),
  직매소      text,
  급여        number,
  상여        number,
  차량유지비  number,
  통신비      number,
  복리후생비  number,
  접대비      number,
  지급임차료  number,
  소모품비    number,
  잡비        number,
  수도광열비  number
);
create index tesmar.a_dexp_month on a_dexp (년월, 직매소);
-- The stores' expenses of a month split over their customers by the weight each bought:
-- 퍼센트 the customer's share of the store's weight (a fraction, three decimals), then each
-- expense times the share in whole won. Written by the finance-cost window's split.
create table tesmar.a_dexpcust (
  년월        text,
  qzmcu       text,
  qzan8       integer,
  퍼센트      number,
  급여        number,
  상여        number,
  차량유지비  number,
  통신비      number,
  복리후생비  number,
  접대비      number,
  지급임차료  number,
  소모품비    number,
  잡비        number,
  수도광열비  number
);
create index tesmar.a_dexpcust_month on a_dexpcust (년월, qzmcu);

-- The daily egg-laying record of a farm's flock: one row per farm, flock and day ('yyyymmdd');
-- 주령 the week age (joins 주령마스터), 일령 the day age, 폐사 the birds dead that day,
-- 수당급이량 the feed per bird, 총산란수 the day's eggs, then the eggs of the seven weight grades
-- (등외란1 the ungraded ones); the notes may be NULL; who entered the row and when.
create table tesmar.산란일일입력 (
  농장번호    text not null,
  계군번호    text not null,
  일자        text not null,
  일령        numeric,
  주령        numeric,
  폐사        numeric,
  수당급이량  numeric,
  총산란수    numeric,
  왕란        numeric,
  특란        numeric,
  대란        numeric,
  중란        numeric,
  소란        numeric,
  경란        numeric,
  등외란1     numeric,
  주의사항    text,
  공지사항    text,
  입력자      text,
  입력일자    date
);
create unique index tesmar.산란일일입력_day on 산란일일입력 (농장번호, 계군번호, 일자);

-- The standard laying curve: the hen-day and hen-house laying rates of each week age.
create table tesmar.주령마스터 (
  주령        numeric not null primary key,
  hd산란율    numeric,
  hh산란율    numeric
);

-- The stocking of a farm's flock: the birds housed.
create table tesmar.농장입식 (
  농장번호    text not null,
  계군번호    text not null,
  입식수수    numeric
);
