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
