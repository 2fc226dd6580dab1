// The embedded engine's Oracle and company functions as a SQLite loadable extension, for
// programs that open the engine's files with SQLite itself: the SQLite ODBC driver (connection
// option LoadExt=<this file>), which stands in for the company's server in the tests of the
// ODBC path, and the sqlite3 shell (.load <this file>). Loading it prepares the connection as
// the program prepares its own: the functions, case-sensitive LIKE and dual; the wait for another
// program's lock stays the host's (the ODBC driver's option Timeout, the shell's .timeout).
// The statement check and rewrite stay in the program's data layer.
//
// The engine calls the system's SQLite library directly, so the extension runs only in a
// program that uses that library (the distribution's ODBC driver and shell do); in a program
// with a SQLite of its own it refuses to load instead of mixing the two.
#define SQLITE_CORE 1 // the engine calls the library itself, not through the routines table
#include <sqlite3ext.h>

#include "engine.h"

#include <QString>

extern "C" __attribute__((visibility("default"))) int
sqlite3_xovoracle_init(sqlite3* db, char** errorMessage, const sqlite3_api_routines* api)
{
    auto refuse = [&](const QString& why) {
        if (errorMessage)
            *errorMessage = sqlite3_mprintf("%s", why.toUtf8().constData());
        return SQLITE_ERROR;
    };
    if (api && api->libversion_number != &sqlite3_libversion_number)
        return refuse(QStringLiteral("xovoracle: the program does not use the system's SQLite library"));
    QString why;
    if (!OracleSqlite::prepareConnection(db, -1, &why))
        return refuse(QStringLiteral("xovoracle: ") + why);
    // Kept loaded when the connection closes: the next connection finds it loaded.
    return SQLITE_OK_LOAD_PERMANENTLY;
}
