-- HR tables of the main database (schema vodi).

create table vodi.ham_day_detail (
  emp_id         text,
  day_detail_dt  text,
  prp_cd         text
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
