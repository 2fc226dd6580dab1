-- Two tables of the ERP's files as the program made them before its files carried a stamp: the
-- schema's statements, then the triggers that padded CHAR(n) values to n of the server's bytes
-- (run on a handle with the prodctl and proddta files attached). That program made no triggers
-- for NOT NULL columns; its files kept the rollback journal and user_version 0. Every file held
-- tables of its own: the main file the engine's session table, as the tesmar schema's statements
-- made it, and each other schema's file its tables (one of each here).
create table main."v$session" (
  sid         integer not null primary key,
  "SERIAL#"   integer not null,
  username    text
);
create table tesmar.users (
  사번        text not null primary key,
  패스워드    text,
  성명        text
);
create table vodi.ham_day_detail (
  emp_id         text,
  day_detail_dt  text
);
create table sy811.f95921 (
  RLFRROLE  char(10) not null,
  RLTOROLE  char(10) not null,
  primary key (RLFRROLE, RLTOROLE)
);
create table prodctl.f0005 (
  DRSY    char(4) not null,
  DRRT    char(2) not null,
  DRKY    char(10) not null,
  DRDL01  char(30),
  primary key (DRSY, DRRT, DRKY)
);
create table proddta.f0006 (
  MCMCU   char(12) not null primary key,
  MCDC    char(30),
  MCSTYL  char(2)
);
create trigger "prodctl"."f0005_char_insert" after insert on "f0005" for each row when new."DRSY" is not _ora_char(new."DRSY", 4, '"PRODCTL"."F0005"."DRSY"') or new."DRRT" is not _ora_char(new."DRRT", 2, '"PRODCTL"."F0005"."DRRT"') or new."DRKY" is not _ora_char(new."DRKY", 10, '"PRODCTL"."F0005"."DRKY"') or new."DRDL01" is not _ora_char(new."DRDL01", 30, '"PRODCTL"."F0005"."DRDL01"') begin update "f0005" set "DRSY" = _ora_char(new."DRSY", 4, '"PRODCTL"."F0005"."DRSY"'), "DRRT" = _ora_char(new."DRRT", 2, '"PRODCTL"."F0005"."DRRT"'), "DRKY" = _ora_char(new."DRKY", 10, '"PRODCTL"."F0005"."DRKY"'), "DRDL01" = _ora_char(new."DRDL01", 30, '"PRODCTL"."F0005"."DRDL01"') where rowid = new.rowid; end;
create trigger "prodctl"."f0005_char_update" after update on "f0005" for each row when new."DRSY" is not _ora_char(new."DRSY", 4, '"PRODCTL"."F0005"."DRSY"') or new."DRRT" is not _ora_char(new."DRRT", 2, '"PRODCTL"."F0005"."DRRT"') or new."DRKY" is not _ora_char(new."DRKY", 10, '"PRODCTL"."F0005"."DRKY"') or new."DRDL01" is not _ora_char(new."DRDL01", 30, '"PRODCTL"."F0005"."DRDL01"') begin update "f0005" set "DRSY" = _ora_char(new."DRSY", 4, '"PRODCTL"."F0005"."DRSY"'), "DRRT" = _ora_char(new."DRRT", 2, '"PRODCTL"."F0005"."DRRT"'), "DRKY" = _ora_char(new."DRKY", 10, '"PRODCTL"."F0005"."DRKY"'), "DRDL01" = _ora_char(new."DRDL01", 30, '"PRODCTL"."F0005"."DRDL01"') where rowid = new.rowid; end;
create trigger "proddta"."f0006_char_insert" after insert on "f0006" for each row when new."MCMCU" is not _ora_char(new."MCMCU", 12, '"PRODDTA"."F0006"."MCMCU"') or new."MCDC" is not _ora_char(new."MCDC", 30, '"PRODDTA"."F0006"."MCDC"') or new."MCSTYL" is not _ora_char(new."MCSTYL", 2, '"PRODDTA"."F0006"."MCSTYL"') begin update "f0006" set "MCMCU" = _ora_char(new."MCMCU", 12, '"PRODDTA"."F0006"."MCMCU"'), "MCDC" = _ora_char(new."MCDC", 30, '"PRODDTA"."F0006"."MCDC"'), "MCSTYL" = _ora_char(new."MCSTYL", 2, '"PRODDTA"."F0006"."MCSTYL"') where rowid = new.rowid; end;
create trigger "proddta"."f0006_char_update" after update on "f0006" for each row when new."MCMCU" is not _ora_char(new."MCMCU", 12, '"PRODDTA"."F0006"."MCMCU"') or new."MCDC" is not _ora_char(new."MCDC", 30, '"PRODDTA"."F0006"."MCDC"') or new."MCSTYL" is not _ora_char(new."MCSTYL", 2, '"PRODDTA"."F0006"."MCSTYL"') begin update "f0006" set "MCMCU" = _ora_char(new."MCMCU", 12, '"PRODDTA"."F0006"."MCMCU"'), "MCDC" = _ora_char(new."MCDC", 30, '"PRODDTA"."F0006"."MCDC"'), "MCSTYL" = _ora_char(new."MCSTYL", 2, '"PRODDTA"."F0006"."MCSTYL"') where rowid = new.rowid; end;
