#pragma once
// The form of the embedded engine's files. Each file carries the form it was made in (its
// user_version); a folder made by an earlier program is brought to this program's form when it
// is opened, one made by a later program is refused. The files keep a write-ahead log, so that
// a reader never waits for a writer and a writer never waits for readers.
#include "database.h"

#include <functional>

struct sqlite3;

// The form this program makes and reads (kDatabaseFilesVersion) and the mark of a file's place
// (kPlaceTable) are the engine's: engine.h.

// Error numbers of a connection refused because of its files' form.
constexpr qint64 kErrFilesOfNewerProgram = 3712;   // made by a later program
constexpr qint64 kErrFilesNotUpdated = 3713;       // of an earlier form that could not be brought up
constexpr qint64 kErrFilesBusy = 3714;             // of an earlier form, another program writing them

// Busy: the files need bringing up, and another program held their write lock past the wait, or
// held a file locked against readers. Unreadable: a file that could not be opened or read.
// NoDatabase: a file that holds no database (empty, not a database file, or one whose first page
// gives a page size the engine takes for none). Foreign: a database that is not the folder's file
// of its place (another program's, an empty one, one of this program's made for another place, or
// one marked for a place the folder has not). Cut: a file that does not hold the database its first page
// or its log describes (shorter, its end in no log; or longer by pages the engine would not read).
enum class FilesForm { Current, Updated, Newer, NotUpdated, Busy, Unreadable, NoDatabase, Foreign, Cut };


// The place of the main file of a database (`schema` empty) or of one of its schemas' files.
QString FilePlace(Db kind, const QString& schema = QString());
// Marks the file attached on `db` as `schema` ("main" the main file) for `place`.
bool MarkFilePlace(sqlite3* db, const QString& schema, const QString& place, QString* error);

// Stamps every file open on `db` (the main file and the attached ones) with kDatabaseFilesVersion.
bool StampDatabaseFiles(sqlite3* db, QString* error);
// Puts every file open on `db` in write-ahead log mode; the file keeps the mode.
bool UseWriteAheadLog(sqlite3* db, QString* error);

// Brings the files open on `db` (the main file of `profile` and its schemas attached under their
// names) to this program's form in one transaction under the write lock of every file: the width
// triggers made anew and every CHAR(n) value blank-padded again to n of the server's bytes, the
// columns the schema files now declare with a width given it (a value already past it kept as it
// stands and named in `message`, the folder not refused for it), every exact number's text in a
// column converted as the engine writes the number into it (one it cannot keep by its value
// refuses the files, named) and the check that keeps such texts out made on every table. Files
// of an earlier form keep the rollback journal until they are brought up, so the transaction is
// whole across them. A value that no longer fits, or another failure, leaves every file as it was
// (NotUpdated); another program holding the write lock past the wait leaves them too (Busy); a
// file of a later program is left alone (Newer). `message` gets the user's words. A read-only
// profile updates nothing: its files are read as they are, unless a later program made them.
FilesForm UpdateDatabaseFiles(sqlite3* db, const ConnectionProfile& profile, QString* message);

// The start's check of a data folder, which writes no file or log of it: the form of every file
// there (the ERP, plant and MIS databases and the sequence file) read through handles that only
// read (a log or journal another program left is read, never folded in nor rolled back), with
// the file's tables and its size against the database's. A file of a later program (Newer), one
// another program holds locked against readers past the wait (Busy), one that cannot be opened or
// read (Unreadable), one that holds no database (NoDatabase), a database that is not the folder's
// file of its place (Foreign: a file is when it carries the mark of its place; one of an earlier
// form, without the mark, when it holds every table of its place with their columns, the main
// file of the ERP or MIS when it holds no table; a file with the mark of another place of the
// folder is named as made for that place's file) or a file not whole (Cut) refuses the folder,
// a stamp of a later program on a file that is not the folder's saying nothing, with the user's
// words in `message`. A file of an earlier form that holds every table of its place, one of them
// short of a column the place has since, is named as such (NotUpdated): its columns are not made
// here. Else Current, with the files of an earlier form that the start brings up in `earlier`
// (the missing files are the start's to decide).
FilesForm CheckDataFolderFiles(const QString& dataDir, QString* message, QStringList* earlier = nullptr);
// The start's step on a data folder: CheckDataFolderFiles, which refuses the whole folder before
// any file is changed; then the files of an earlier form are brought to this program's, one
// database after the other, each in a transaction of its own, and the sequence file stamped.
// Current or Updated when all are ready (or missing), else the refusal with the user's words in
// `message`, which name the files already brought up when a database refused while it was being
// brought up. Updated with words in `message` names what bringing the files up kept as it stood
// (values past a width their column has since), once.
FilesForm UpdateDataFolder(const QString& dataDir, QString* message);
// The sentence of a refusal's words that says nothing of the folder was changed.
QString FolderUnchangedText();
// The words of a data folder that lacks `file` (the other files there).
QString MissingFileText(const QString& dataDir, const QString& file);

// The words of a file that holds no database (`empty`: it is empty), which the program neither
// opens nor writes.
QString NoDatabaseText(const QString& file, bool empty);

// The words of the first of a database's `files` a connection cannot open, found from the files
// themselves (lost in the middle of a session too): missing, not readable by this user (the
// system's words), empty, or no database file; what to do, then. Empty when none is so. `code`
// gets the engine's code of the cause (SQLITE_CANTOPEN, or SQLITE_NOTADB for no database).
QString DataFileFaultText(const QStringList& files, int* code = nullptr);

// How the engine's handles wait for a file another program holds: up to `ms`, telling the wait
// notice (when one is set) every tenth of a second after the first fifth.
void WaitForOtherPrograms(sqlite3* db, int ms);
// While the start's step runs, the notice that it waits for a file of `dataDir` another program
// holds (a window saying so); an empty notice ends it.
void SetWaitNotice(std::function<void()> notice);

// Why a data folder cannot be written: no permission (a read-only disk too), no room left on its
// disk, no room for a new file there (the disk's count of files is used up), a link to a place
// that is not there, or another failure (the system's words).
enum class FolderWrite { Ok, NoPermission, NoRoom, NoFileRoom, BrokenLink, Failed };

// The lock of a data folder: held by one program at a time, from before anything reads or
// changes the folder until the program ends. It is the system's lock (flock) of the folder
// itself, which a user does not delete by accident while the program runs, let go by the system
// when its program ends, however it ends, so that a program killed leaves nothing that blocks
// the next start. Every account that may use the folder (read it) can take it, whoever made the
// folder. The ".lock" file an earlier program locked instead is found held too.
enum class FolderLock { Taken, InUse, NotWritable };
class DataFolderLock {
public:
    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Makes the folder when it is missing and takes its lock without waiting. NotWritable when
    // the folder cannot be made or opened, with the cause in `what` and the system's words in
    // `why`.
    FolderLock take(const QString& dataDir, FolderWrite* what = nullptr, QString* why = nullptr);
    void release();
    bool held() const { return m_fd >= 0; }
    const QString& folder() const { return m_folder; }

private:
    int m_fd = -1;
    int m_earlier = -1;   // the earlier program's ".lock", when the folder has one
    QString m_folder;
};
// The program's lock of its data folder, taken once and held until it ends (taken again on
// the same folder it is still this program's).
FolderLock LockDataFolder(const QString& dataDir, FolderWrite* what = nullptr, QString* why = nullptr);
// Test hook: lets the program's lock go.
void UnlockDataFolder();

// Whether the program can write its data folder, found without writing anything there (the
// folder's time does not move): the folder and every file of it there (with the logs beside them)
// writable by this user on a disk mounted for writing (a file this user may not read is left to
// CheckDataFolderFiles, which names it), room for a new file on the disk, and at
// least `room` bytes free there; room for as many new files as its files' logs need (FilesToOpen,
// at least one). Ok, or the cause with `why`: the system's words and the file, or for NoRoom the
// room needed and left (RoomText).
FolderWrite CheckDataFolderWritable(const QString& dataDir, qint64 room, QString* why = nullptr);
// The same of an error of the engine's (SQLite's primary code): NoPermission for a read-only or
// refused file, NoRoom for a full disk, Failed otherwise.
FolderWrite FolderWriteOf(int sqliteCode);
// The room free on the disk of `dataDir` for this user.
qint64 FreeRoom(const QString& dataDir);
// How many more files the disk of `dataDir` takes for this user; -1 when the disk does not count
// its files.
qint64 FreeFiles(const QString& dataDir);
// The room the files of a made folder need to be opened and written: their logs and shared
// indexes beside them (0 when none is there).
qint64 RoomToOpen(const QString& dataDir);
// How many new files the files of a made folder need to be opened: a log and a shared index
// beside each that has none there yet (0 when no file is there).
qint64 FilesToOpen(const QString& dataDir);
// The user's words of the room `needed` and the room `left`, in MB.
QString RoomText(qint64 needed, qint64 left);
// Test hooks: the system error (errno) CheckDataFolderWritable meets, 0 none; the room FreeRoom
// reads, an empty function the disk's.
void SetDataFolderWriteFault(int error);
void SetFreeRoomForTests(std::function<qint64()> room);
// Test hook: the count of new files FreeFiles reads, an empty function the disk's.
void SetFreeFilesForTests(std::function<qint64()> files);

// The name the statement console runs under, which holds a data folder's lock as the program does.
constexpr const char* kConsoleName = "xov-sql";
// The process on this machine that holds the lock of `dataDir` (0 when none is found: held from
// another machine, or the system does not say), with the name the system gives it in `name`.
qint64 FolderLockHolder(const QString& dataDir, QString* name = nullptr);
// The user's words of a data folder the program cannot use: another program holds it (the
// statement console named as such), or it cannot be written (the cause, with `why`), each with
// what to do. The advice names the command line's --data-dir only to a user who gave it.
QString FolderInUseText(const QString& dataDir);
QString FolderNotWritableText(const QString& dataDir, FolderWrite what, const QString& why = QString());

// Stamps the closed database files of `dataDir` (every file of the ERP, plant and MIS databases)
// with `mark` (their application_id), which says who made them.
bool MarkDataFolderFiles(const QString& dataDir, int mark, QString* error);
// Whether the database files of `dataDir` that are there and hold a database of the folder all
// carry `mark` (at least one file): a file with no database, or another program's, says nothing.
bool DataFolderFilesMarked(const QString& dataDir, int mark);
// Whether every file of `dataDir` is there, holding a database of this program's form, whole,
// the folder's file of its place (read without writing anything): a folder no program is making
// or bringing up, and none refuses.
bool DataFolderReady(const QString& dataDir);
// The files of `dataDir` that are not the program's: a database that is not the folder's file of
// its place (FilesForm::Foreign), or a file that is not empty and holds no database.
QStringList OtherProgramsFiles(const QString& dataDir);
// The name a file that is not the program's is kept under when its folder is made anew: its own
// with ".other" after it (".other2", ... when that name, or a log, shared index or journal of it,
// is there).
QString KeptAsideName(const QString& file);
// What the question of making a folder anew says of the files of `others` (OtherProgramsFiles of
// `dataDir`): each as what it is (another program's file, one this program made for another place
// of the folder, one marked for a place the folder has not) with the name it is kept under, each
// sentence after a blank.
QString KeptAsideText(const QString& dataDir, const QStringList& others);
// The database files of a data folder (the ERP, plant and MIS databases, every schema's file).
QStringList DatabaseFilesOf(const QString& dataDir);
// Every file of a data folder: its database files and the sequence file.
QStringList DataFolderFiles(const QString& dataDir);
// The folder inside a data folder where its files are made before they are moved in, all at
// once (the program never opens the files there).
QString FolderMakingPlace(const QString& dataDir);
