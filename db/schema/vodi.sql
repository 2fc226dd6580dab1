-- HR tables of the main database (schema vodi).

-- Attendance details, one row per employee and day with an entry: prp_cd the kind (class H648 of
-- ICB_ETC_D; '24' a day of annual leave); prev_leave_fg 'Y' on an early leave, leave_hour and
-- leave_min its time.
create table vodi.ham_day_detail (
  emp_id         text,
  day_detail_dt  text,
  prp_cd         text,
  prev_leave_fg  text,
  leave_hour     text,
  leave_min      text
);
create index vodi.ham_day_detail_emp on ham_day_detail (emp_id, day_detail_dt);

-- Employees: emp_id the 5-character employee number; resign_dt null while employed; wc_cd the
-- office (a whole number as text: 1 경영 to 9 서울사무실); entp_cd the business (11 feed, 31 food);
-- ENGAGE_FG the kind of engagement (1 regular), POS_CD the position code, grd_chng_dt the day of the
-- last pay-step change and comp_in_dt the day of joining ('yyyymmdd').
create table vodi.hha_emp_master (
  emp_id       text not null primary key,
  emp_nm       text,
  dept_cd      text,
  resign_dt    text,
  wc_cd        text,
  entp_cd      numeric,
  ENGAGE_FG    number,
  POS_CD       number,
  grd_chng_dt  text,
  comp_in_dt   text
);

create table vodi.HHA_DEPT_MASTER (
  dept_cd  text not null primary key,
  dept_nm  text
);

-- The HR code table: class 'H648' the attendance kinds, 'H604' the grades.
create table vodi.ICB_ETC_D (
  class  text not null,
  code   text not null,
  name   text,
  primary key (class, code)
);

-- Retirement pay settlements: PAY_YYMM the pay month 'yyyymm'; RETIRE_PAY_DIV 1 a final settlement
-- at leaving, any other value an interim one; the days 'yyyymmdd' (RESIGN_DT null while employed,
-- MID_RETIRE_AMT_PAY_DT null without an interim payment).
create table vodi.HPM_RETIRE_PAY (
  PAY_YYMM               text,
  EMP_ID                 text,
  RETIRE_PAY_DIV         numeric,
  DEPT_CD                text,
  GRD_CD                 text,
  COMP_IN_DT             text,
  RESIGN_DT              text,
  MID_RETIRE_AMT_PAY_DT  text,
  TOT_PAY_AMT            numeric,
  INCOME_TAX_AMT         numeric,
  RESID_TAX_AMT          numeric,
  DEDUC_TOT_AMT          numeric,
  REAL_PAY_AMT           numeric
);
create index vodi.HPM_RETIRE_PAY_emp on HPM_RETIRE_PAY (EMP_ID);

-- Personnel orders, one row per order and employee; the columns in this order (the pay-step batch
-- copies a row by position). ORDISSUE_NO the year and a five-digit serial; ORDISSUE_CD the kind
-- ('D3' the regular pay-step raise); the days 'yyyymmdd' (ORDISSUE_DO_DT the day it takes effect);
-- BF_/AF_ the values before and after the order; the pay steps two-character text.
create table vodi.hha_announce_history (
  EMP_ID            text,
  ORDISSUE_NO       numeric,
  ORDISSUE_CD       text,
  ORDISSUE_DT       text,
  ORDISSUE_DO_DT    text,
  BF_ENTP_CD        numeric,
  AF_ENTP_CD        numeric,
  BF_DEPT_CD        text,
  BF_DEPT_NM        text,
  AF_DEPT_CD        text,
  AF_DEPT_NM        text,
  DUAL_DEPT_CD      text,
  DUAL_DEPT_NM      text,
  BF_POS_CD         numeric,
  AF_POS_CD         numeric,
  BF_DUTY_CD        text,
  AF_DUTY_CD        text,
  BF_DM_DIV         text,
  AF_DM_DIV         text,
  BF_GRD_CD         text,
  AF_GRD_CD         text,
  BF_OCCUP_CD       text,
  AF_OCCUP_CD       text,
  BF_PAY_DIV        text,
  AF_PAY_DIV        text,
  BF_IN_COMP_CD     text,
  DESPATCH_AREA_CD  text,
  DESPATCH_COMP_CD  text,
  DESPATCH_DEPT_NM  text,
  COMP_IN_DT        text,
  GRP_COMP_IN_DT    text,
  RESIGN_DT         text,
  RESIGN_REASON_CD  text,
  PUNIS_REASON_CD   text,
  START_DT          text,
  END_DT            text,
  WORK_TYPE_CD      text,
  RMK_TXT           text,
  INPUT_EMP_ID      text,
  INPUT_DT          date,
  BF_BASE_AMT       numeric,
  AF_BASE_AMT       numeric,
  BF_ACT_GB         text,
  AF_ACT_GB         text
);
create index vodi.hha_announce_history_emp on hha_announce_history (EMP_ID, ORDISSUE_NO);

-- The pay master: each employee's grade, pay step ('01'..) and base pay.
create table vodi.hpm_pay_master (
  emp_id          text not null primary key,
  grd_cd          text,
  pay_div         text,
  daily_base_amt  numeric
);

-- The pay table: the base pay of each grade and step, in versions from chng_dt ('yyyymmdd') on;
-- the current version is the latest.
create table vodi.hpm_pay_div (
  chng_dt       text not null,
  grd_cd        text not null,
  pay_div       text not null,
  base_pay_amt  numeric,
  primary key (chng_dt, grd_cd, pay_div)
);
