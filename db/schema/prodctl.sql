-- ERP control tables (schema prodctl). CHAR(n) texts: stored blank-padded, compared exactly
-- (see proddta.sql).

-- User-defined codes: product code DRSY (4 characters), record type DRRT (2), code DRKY (10).
create table prodctl.f0005 (
  DRSY    char(4) not null,
  DRRT    char(2) not null,
  DRKY    char(10) not null,
  DRDL01  char(30),
  primary key (DRSY, DRRT, DRKY)
);
