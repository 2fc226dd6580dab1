#pragma once
// The form of the embedded engine's files. Each file carries the form it was made in (its
// user_version); a folder made by an earlier program is brought to this program's form when it
// is opened, one made by a later program is refused. The files keep a write-ahead log, so that
// a reader never waits for a writer and a writer never waits for readers.
#include "database.h"

struct sqlite3;

// The form this program makes and reads. 0: a file made before the form was stamped (its width
// triggers and CHAR values may count characters instead of the server's bytes).
constexpr int kDatabaseFilesVersion = 1;

// Error numbers of a connection refused because of its files' form.
constexpr qint64 kErrFilesOfNewerProgram = 3712;   // made by a later program
constexpr qint64 kErrFilesNotUpdated = 3713;       // of an earlier form that could not be brought up

enum class FilesForm { Current, Updated, Newer, NotUpdated };

// Stamps every file open on `db` (the main file and the attached ones) with kDatabaseFilesVersion.
bool StampDatabaseFiles(sqlite3* db, QString* error);
// Puts every file open on `db` in write-ahead log mode; the file keeps the mode.
bool UseWriteAheadLog(sqlite3* db, QString* error);

// Brings the files open on `db` (the main file of `profile` and its schemas attached under their
// names) to this program's form, all files in one transaction: the width triggers made anew
// and every CHAR(n) value blank-padded again to n of the server's bytes. A value that no longer
// fits, or another failure, leaves every file as it was (NotUpdated); a file of a later program
// is left alone (Newer). `message` gets the user's words for both. A read-only profile updates
// nothing: its files are read as they are, unless a later program made them.
FilesForm UpdateDatabaseFiles(sqlite3* db, const ConnectionProfile& profile, QString* message);

// The start's step on a data folder: the files of the ERP, plant and MIS databases that are
// there brought to this program's form. Current when all are ready (or missing), else Newer or
// NotUpdated with the user's words in `message`.
FilesForm UpdateDataFolder(const QString& dataDir, QString* message);
