#pragma once
// Creates the embedded engine's database files from the schema files (db/schema, carried inside
// the program as resources): the ERP and MIS databases get a main file and one file per schema
// (proddta, prodctl, tesmar, vodi); the plant database is one file.
#include "database.h"
#include "engine.h"

#include <functional>

struct sqlite3;

// Creates the files of `profile` (replacing none that exist: an existing file is an error),
// stamped with this program's form and in write-ahead log mode (datafolder.h), and the folder's
// sequence file where it is missing.
bool CreateDatabaseFiles(const ConnectionProfile& profile, QString* error);
// The schema file text of a schema ("proddta", ...) or of the plant database ("plant").
QString SchemaText(const QString& name);
// The tables (lower case) the schema files make in a schema ("proddta", ...), in the main file of
// the ERP and MIS databases ("main") or in the plant database ("plant").
QStringList SchemaTables(const QString& name);
// The columns (lower case) of each of those tables.
QHash<QString, QStringList> SchemaColumns(const QString& name);
// The server's column widths on every table of a schema attached to `db` (AddColumnWidthChecks).
bool AddSchemaWidthChecks(sqlite3* db, const QString& schema, QString* error);
// The check that keeps an exact number's text out of the columns (AddColumnWidthChecks) alone, on
// every table of a file without the server's widths (the plant's, the main file of the ERP and MIS).
bool AddSchemaValueChecks(sqlite3* db, const QString& schema, QString* error);
// The check of exact numbers' texts made on every table of the files open on `db` that lacks it
// (a table a definition made in mid-session), and taken off one table (SQLite refuses to drop a
// column a trigger names: taken off before a table is altered, made again after it).
// `access` reads and runs on the connection (the engine's handle or the ODBC stand-in's).
struct SchemaAccess {
    std::function<QList<QStringList>(const QString& sql)> rows;   // each row as its columns' texts
    std::function<bool(const QString& sql)> run;
};
bool AddMissingExactValueChecks(const SchemaAccess& access);
bool DropExactValueChecks(const SchemaAccess& access, const QString& schema, const QString& table);
// The tables of a file attached to `db` as `schema` ("main" for the main file), SQLite's own left
// out; a table's columns there, each with its declared type (and where it is NOT NULL).
QStringList TablesOfFile(sqlite3* db, const QString& schema);
QList<std::pair<QString, QString>> DeclaredColumnsOf(sqlite3* db, const QString& schema, const QString& table,
                                                    QList<bool>* notNull = nullptr);
// A column declared for bytes (BLOB, RAW), which the check of exact numbers' texts leaves alone.
bool HoldsBytes(const QString& declaredType);
// A column as the server's messages name it: "SCHEMA"."TABLE"."COLUMN", a table of the main file
// without its schema.
QString ServerColumnName(const QString& schema, const QString& table, const QString& column);
// Why the files refuse an exact number's text (a BLOB of the engine's exact-number tag) in a
// column named as the server names it ("TESMAR"."LAB_AMT"."단가").
QString ExactValueRefusal(const QString& column);
// The server's column widths on a table of an open SQLite handle (schema as attached, "main" for
// a database of one file): CHAR(n) and VARCHAR2(n) columns refuse a value wider than n bytes
// (ORA-12899), a Hangul syllable counting two; CHAR(n) values are blank-padded to n bytes; an
// update of a NOT NULL column to NULL fails with ORA-01407; an exact number's text, which SQLite
// would order after every value, is refused in every column not declared for bytes
// (ExactValueRefusal). Every trigger of the engine's tables is made here. The program's own writes reach them converted already (each value written goes
// through the statement check's _ora_insert or _ora_update); the triggers hold the same widths for
// a write made outside it (another program on the files).
bool AddColumnWidthChecks(sqlite3* db, const QString& schema, const QString& table, QString* error);

// A column as the schema files declare it, whatever engine the program is connected to: its kind
// and, for CHAR(n) and VARCHAR2(n), its width n in the server's bytes. `table` is "schema.table"
// of the ERP's schemas ("proddta.f0101") or the bare name of a plant table ("tesmar_cd"), names
// in any case. A column the files do not declare is of kind Unknown.
OracleSqlite::ColumnInfo SchemaColumn(const QString& table, const QString& column);
