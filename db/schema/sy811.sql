-- ERP system tables (schema sy811): the ERP's users and their roles. User ids and roles are
-- 10 characters, CHAR(10): stored blank-padded, compared exactly (see proddta.sql).

-- Role relationships: RLFRROLE the user id (a login id whose last five characters are the
-- employee number), RLTOROLE the role given to that user, RLEFFDATE and RLEXPDATE the days the
-- role starts and ends (ERP Julian numbers).
create table sy811.f95921 (
  RLFRROLE  char(10) not null,
  RLTOROLE  char(10) not null,
  RLEFFDATE integer,
  RLEXPDATE integer,
  primary key (RLFRROLE, RLTOROLE)
);
create index sy811.f95921_role on f95921 (RLTOROLE, RLFRROLE);

-- User security: SCUSER the user id, SCSECUSR the system user it signs on as, SCEUSER whether
-- the user is enabled ('01') or disabled ('02').
create table sy811.f98owsec (
  SCUSER    char(10) not null primary key,
  SCSECUSR  char(10),
  SCEUSER   char(2)
);
