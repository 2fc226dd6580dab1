-- Company tables of the main database (schema tesmar).
-- The company's texts are VARCHAR2: stored as written. Empty texts are stored as NULL.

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
-- been sent to the ERP.
create table tesmar.bizplay_0411m (
  card_no     text,
  erp_send    text
);
create index tesmar.bizplay_0411m_send on bizplay_0411m (erp_send);

-- The card company's side of each corporate-card approval, uploaded from its approval workbook:
-- 승인일 'yyyymmdd', the amount and VAT as the card company charged them, card and business
-- numbers without dashes. One row per approval date and number. 입력자/입력일 the uploading user
-- and time; 수정자/수정일 the last correction of amount or VAT.
create table tesmar.biz카드사내역 (
  승인일      text not null check (length(승인일) <= 8),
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
  TRDJ    text,
  DOCO    integer,
  DCTO    text,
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
