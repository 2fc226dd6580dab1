-- ERP business tables (schema proddta). Codes the ERP pads to a fixed width keep that padding:
-- business units are 12 characters, right-aligned; they compare as Oracle's CHAR (collate rtrim).

-- Business units.
create table proddta.f0006 (
  MCMCU   text collate rtrim not null primary key,
  MCDC    text collate rtrim,
  MCSTYL  text collate rtrim
);

-- Address book.
create table proddta.f0101 (
  ABAN8   integer not null primary key,
  ABALPH  text collate rtrim,
  ABAT1   text collate rtrim,
  ABMCU   text collate rtrim
);
