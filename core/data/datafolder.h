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
constexpr qint64 kErrFilesBusy = 3714;             // of an earlier form, another program writing them

// Busy: the files need bringing up, and another program held their write lock past the wait.
enum class FilesForm { Current, Updated, Newer, NotUpdated, Busy };

// The mark of files the program made as its demo database (their application_id): only such a
// folder is ever made anew.
constexpr int kDemoFilesMark = 0x58564F44;

// Stamps every file open on `db` (the main file and the attached ones) with kDatabaseFilesVersion.
bool StampDatabaseFiles(sqlite3* db, QString* error);
// Puts every file open on `db` in write-ahead log mode; the file keeps the mode.
bool UseWriteAheadLog(sqlite3* db, QString* error);

// Brings the files open on `db` (the main file of `profile` and its schemas attached under their
// names) to this program's form in one transaction under the write lock of every file: the width
// triggers made anew and every CHAR(n) value blank-padded again to n of the server's bytes. Files
// of an earlier form keep the rollback journal until they are brought up, so the transaction is
// whole across them. A value that no longer fits, or another failure, leaves every file as it was
// (NotUpdated); another program holding the write lock past the wait leaves them too (Busy); a
// file of a later program is left alone (Newer). `message` gets the user's words. A read-only
// profile updates nothing: its files are read as they are, unless a later program made them.
FilesForm UpdateDatabaseFiles(sqlite3* db, const ConnectionProfile& profile, QString* message);

// The start's step on a data folder: the files of the ERP, plant and MIS databases that are
// there brought to this program's form, one database after the other, each in a transaction of
// its own, and the sequence file stamped. Current or Updated when all are ready (or missing),
// else Newer, NotUpdated or Busy with the user's words in `message`, which name the files already
// brought up when a later database refused (the next start carries on from the stamps).
FilesForm UpdateDataFolder(const QString& dataDir, QString* message);

// Marks the closed database files of `dataDir` (every file of the ERP, plant and MIS databases)
// as made by the program as its demo.
bool MarkDemoFiles(const QString& dataDir, QString* error);
// Whether the database files of `dataDir` that are there were made by the program as its demo.
bool IsDemoFolder(const QString& dataDir);
// The database files of a data folder (the ERP, plant and MIS databases, every schema's file).
QStringList DatabaseFilesOf(const QString& dataDir);
