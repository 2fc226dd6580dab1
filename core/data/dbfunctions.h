#pragma once
// The database-side functions of the company databases, on the embedded engine: the lookups
// that the statements call (f_get_item, f_get_weight, f_get_danga, f_bizplay, f_biz_card,
// f_insa_dept), the sequences behind <name>.nextval, the dictionary view all_tab_columns and
// the session kill of the IT window. On the company's server all of these exist already.
//
// Lookups run on the connection that calls them, with the key bound: they see its current rows,
// its own uncommitted writes included. A lookup prepares its statement on the first row of the
// calling statement and keeps it, and the results of that statement's earlier rows (a code met
// again is not read again), only until that statement ends; nothing is kept from one statement
// to the next. A table that is missing is an error naming it (the plant database has no ERP
// tables).
//
// Sequences live in a file of their own, `sequences.db`, in the folder of the database files,
// shared by every connection and every program on that folder. Draws are committed there on a
// connection of their own, independent of the caller's transaction: a value drawn is used up
// even when the caller rolls back. The draws of one statement form a batch: its first draw takes
// the file's write lock (other programs wait for it), and the values are stored and committed
// when the statement ends, before its caller can use them. A statement stepped only part-way
// and left unfinished keeps the lock until it is reset or finalized; the program's query
// routines always run a statement to its end. Known sequences:
//   tesmar.bizplay_seq   1 to 9999, then 1 again (batch keys padded to 4 characters)
//   tesmar.qz0911_seq    from 1
//   tesmar.outseq        from 1
// Any other name is an error (ORA-02289).
#include <QString>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;
struct DbError;

namespace DbFunctions {

// Registers the sequences' _ora_nextval on a freshly opened handle and creates the temporary
// view all_tab_columns (owner, table_name, column_name, column_id, data_type: NUMBER, CHAR,
// VARCHAR2 or DATE, as the server names it) over every schema attached to the handle. Called by OracleSqlite::prepareConnection, which registers the lookups
// below with the engine's other functions (sqlite_oracle_functions.h).
bool registerFunctions(sqlite3* db, QString* error);

// The lookups: f_get_item(kind, key), f_get_weight(unit, quantity), f_get_danga(an8, litm),
// f_bizplay(kind, key), f_biz_card(kind, icu, dgj), f_insa_dept(dept_cd).
using SqlFunction = void(sqlite3_context*, int, sqlite3_value**);
SqlFunction fnGetItem, fnGetWeight, fnGetDanga, fnBizplay, fnBizCard, fnInsaDept;

// The sequence file of the database files in `dataDir`: one of the folder's files, made with its
// databases; a connection never makes it (a missing file's sequences would start again at their
// first values) nor gives a database without its table (an empty one, another program's) one, and
// a draw it cannot read or write fails with the engine's words for the cause and its code.
QString sequenceFile(const QString& dataDir);
// Makes the sequence file of `dataDir` where it is missing, stamped with this program's form and
// keeping a write-ahead log. False with the engine's words in `error`.
bool createSequenceFile(const QString& dataDir, QString* error);
// The sequence file's form, open on `db`: one of a later program is refused (`newer` set), one of
// an earlier program stamped with this program's form (its table has not changed). False with
// the engine's words in `error` when the stamp could not be read or written.
bool bringUpSequenceFile(sqlite3* db, bool* newer, std::string* error);
// How many sequence files this process holds open (one per folder while a connection on that
// folder has drawn a value).
int openSequenceFiles();

// The statement form "alter system kill session '<sid>,<serial#>'" (case and blanks free):
// removes that session and its locks from v$session and v$lock. Returns nothing when `sql` is
// another statement, true when the session was removed, false with `err` set otherwise:
// ORA-00030 (number 30) when no session has that id and serial number.
std::optional<bool> runKillSession(sqlite3* db, const QString& sql, DbError* err);

} // namespace DbFunctions
