#pragma once
// The embedded engine speaks the Oracle SQL the program writes: Oracle functions registered in
// C++ on the SQLite handle, and four token rewrites applied before a statement is prepared.
#include <QDateTime>
#include <QString>

struct sqlite3;

namespace OracleSqlite {

// Prepares a freshly opened handle: registers every Oracle and company function, turns on
// case-sensitive LIKE, sets the busy timeout (ms) so that two programs on the same files wait
// for each other's locks, and creates `dual` (one row, column `dummy` = 'X') as a temporary table.
// Returns false (with the engine's message in *error) when a step fails.
bool prepareConnection(sqlite3* db, int busyTimeoutMs = 10000, QString* error = nullptr);

// Rewrites, outside string literals and quoted names only:
//   sysdate                    -> oracle_sysdate()
//   <name>.nextval             -> oracle_nextval('<name>')
//   minus                      -> except
//   fetch first <n> rows only  -> limit <n>
// Everything else stays as written.
//
// oracle_nextval('<name>') draws from the sequence file shared by every connection on the same
// folder (core/dbfunctions.h); the name is the text before .nextval, schema included, compared
// without regard to case. A draw is not undone by the caller's rollback.
QString rewrite(const QString& sql);

// The server clock behind sysdate. Tests set it; cleared, it follows the machine's clock.
void setClock(const QDateTime& now);
void clearClock();
QDateTime now();

// A DATE value in the engine is ISO text 'yyyy-mm-dd hh:mm:ss'.
QString dateText(const QDateTime& dt);

// ERP Julian day number 1YYDDD: century digit year / 100 - 19, then the two-digit year and the
// day of the year in three digits. 2024-03-01 -> 124061, 1999-12-31 -> 99365.
// 0 for an invalid date or a year before 1900, which the number cannot hold.
int toJulian(const QDate& d);
// The day of an ERP Julian number, or an invalid date for a number that names no day.
QDate fromJulian(qint64 jde);

} // namespace OracleSqlite
