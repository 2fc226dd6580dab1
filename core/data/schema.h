#pragma once
// Creates the embedded engine's database files from the schema files (db/schema, carried inside
// the program as resources): the ERP and MIS databases get a main file and one file per schema
// (proddta, prodctl, tesmar, vodi); the plant database is one file.
#include "database.h"

// Creates the files of `profile` (replacing none that exist: an existing file is an error).
bool CreateDatabaseFiles(const ConnectionProfile& profile, QString* error);
// The schema file text of a schema ("proddta", ...) or of the plant database ("plant").
QString SchemaText(const QString& name);
