-- ERP control tables (schema prodctl).

-- User-defined codes: product code DRSY (4 characters), record type DRRT (2), code DRKY (10).
create table prodctl.f0005 (
  DRSY    text collate rtrim not null,
  DRRT    text collate rtrim not null,
  DRKY    text collate rtrim not null,
  DRDL01  text collate rtrim,
  primary key (DRSY, DRRT, DRKY)
);
