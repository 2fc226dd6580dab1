-- HR tables of the main database (schema vodi).

create table vodi.ham_day_detail (
  emp_id         text,
  day_detail_dt  text,
  prp_cd         text
);
create index vodi.ham_day_detail_emp on ham_day_detail (emp_id, day_detail_dt);
