#include "datafolder.h"

#include "dbfunctions.h"
#include "schema.h"
#include "sqlite_oracle.h"
#include "textwidth.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStorageInfo>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString textAt(sqlite3_stmt* st, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, column)), sqlite3_column_bytes(st, column));
}

QString quoted(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QStringList column0(sqlite3* db, const QString& sql)
{
    QStringList out;
    sqlite3_stmt* st = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            out << textAt(st, 0);
    sqlite3_finalize(st);
    return out;
}

bool exec(sqlite3* db, const QString& sql, QString* error)
{
    const QByteArray text = sql.toUtf8();
    if (sqlite3_exec(db, text.constData(), nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    if (error)
        *error = QString::fromUtf8(sqlite3_errmsg(db));
    return false;
}

struct FileForm {
    QString name;   // as attached: "main", "proddta", ...
    QString file;
    int version = 0;
};

QList<FileForm> filesOf(sqlite3* db)
{
    QList<FileForm> files;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "select name, file from pragma_database_list where name <> 'temp'", -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            files.append({textAt(st, 0), textAt(st, 1), 0});
    sqlite3_finalize(st);
    for (FileForm& f : files) {
        const QStringList v = column0(db, QStringLiteral("pragma %1.user_version").arg(quoted(f.name)));
        f.version = v.isEmpty() ? 0 : v.first().toInt();
    }
    return files;
}

// The width triggers of a schema as any program made them: dropped before they are made anew.
bool dropWidthChecks(sqlite3* db, const QString& schema, QString* error)
{
    const QStringList triggers = column0(
        db, QStringLiteral("select name from %1.sqlite_master where type = 'trigger' and (name glob '*_char_insert' "
                           "or name glob '*_char_update' or name glob '*_width_insert' or name glob '*_width_update' "
                           "or name glob '*_notnull_update')")
                .arg(quoted(schema)));
    for (const QString& t : triggers)
        if (!exec(db, QStringLiteral("drop trigger %1.%2").arg(quoted(schema), quoted(t)), error))
            return false;
    return true;
}

// Every CHAR(n) value of a schema's tables blank-padded again to n bytes (its trailing blanks
// taken off first), every VARCHAR2(n) value checked against n; the first value that does not
// fit stops it, named in `error`, with what the user can do in `advice`. Runs with the width
// triggers dropped.
bool padCharValues(sqlite3* db, const QString& schema, QString* error, QString* advice)
{
    const QStringList tables = column0(db, QStringLiteral("select name from %1.sqlite_master where type = 'table'").arg(quoted(schema)));
    for (const QString& table : tables) {
        struct Column {
            QString name;
            int width;
            bool blankPadded;
        };
        QList<Column> columns;
        sqlite3_stmt* st = nullptr;
        const QByteArray info = QStringLiteral("pragma %1.table_info(%2)").arg(quoted(schema), quoted(table)).toUtf8();
        if (sqlite3_prepare_v2(db, info.constData(), -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                const OracleSqlite::ColumnInfo declared = OracleSqlite::declaredColumn(textAt(st, 2));
                if (declared.kind == OracleSqlite::ColumnKind::Char
                    || (declared.kind == OracleSqlite::ColumnKind::Text && declared.width > 0))
                    columns.append({textAt(st, 1), declared.width, declared.kind == OracleSqlite::ColumnKind::Char});
            }
        }
        sqlite3_finalize(st);
        if (columns.isEmpty())
            continue;
        QStringList names, sets;
        for (qsizetype c = 0; c < columns.size(); ++c) {
            names << quoted(columns[c].name);
            sets << QStringLiteral("%1 = ?%2").arg(quoted(columns[c].name)).arg(c + 1);
        }
        const QString target = quoted(schema) + QLatin1Char('.') + quoted(table);
        const QByteArray select = QStringLiteral("select rowid, %1 from %2").arg(names.join(QStringLiteral(", ")), target).toUtf8();
        const QByteArray update = QStringLiteral("update %1 set %2 where rowid = ?%3")
                                      .arg(target, sets.join(QStringLiteral(", ")))
                                      .arg(columns.size() + 1)
                                      .toUtf8();
        // The rows read first, written after: no row is written while the table is being read.
        struct Row {
            sqlite3_int64 rowid;
            QList<std::optional<QByteArray>> values;   // nullopt: NULL
        };
        QList<Row> changedRows;
        sqlite3_stmt* read = nullptr;
        bool ok = sqlite3_prepare_v2(db, select.constData(), -1, &read, nullptr) == SQLITE_OK;
        int rc = SQLITE_DONE;
        while (ok && (rc = sqlite3_step(read)) == SQLITE_ROW) {
            Row row{sqlite3_column_int64(read, 0), {}};
            bool changed = false;
            for (qsizetype c = 0; ok && c < columns.size(); ++c) {
                const int at = int(c) + 1;
                if (sqlite3_column_type(read, at) == SQLITE_NULL) {
                    row.values << std::nullopt;
                    continue;
                }
                const QString value = textAt(read, at);
                QString stored = value;
                if (columns[c].blankPadded && !value.isEmpty()) {
                    qsizetype end = value.size();
                    while (end > 0 && value.at(end - 1) == QLatin1Char(' '))
                        --end;
                    stored = value.left(end);
                }
                const int width = ServerTextWidth(stored);
                if (width > columns[c].width) {
                    if (error)
                        *error = TextTooWideMessage(QStringLiteral("%1.%2.%3의 값 '%4'")
                                                        .arg(schema.toUpper(), table.toUpper(), columns[c].name.toUpper(), stored),
                                                    columns[c].width, stored);
                    if (advice)
                        *advice = QStringLiteral("이전 버전의 프로그램에서 그 값을 고친 뒤 다시 시작하십시오.");
                    ok = false;
                    break;
                }
                if (columns[c].blankPadded && !value.isEmpty())
                    stored += QString(columns[c].width - width, QLatin1Char(' '));
                changed = changed || stored != value;
                row.values << stored.toUtf8();
            }
            if (ok && changed)
                changedRows << std::move(row);
        }
        if (ok && rc != SQLITE_DONE) {
            if (error)
                *error = QString::fromUtf8(sqlite3_errmsg(db));
            ok = false;
        }
        sqlite3_finalize(read);
        if (!ok)
            return false;
        if (changedRows.isEmpty())
            continue;
        sqlite3_stmt* write = nullptr;
        ok = sqlite3_prepare_v2(db, update.constData(), -1, &write, nullptr) == SQLITE_OK;
        for (qsizetype r = 0; ok && r < changedRows.size(); ++r) {
            const Row& row = changedRows[r];
            for (qsizetype c = 0; c < row.values.size(); ++c) {
                if (!row.values[c])
                    sqlite3_bind_null(write, int(c) + 1);
                else
                    sqlite3_bind_text(write, int(c) + 1, row.values[c]->constData(), int(row.values[c]->size()), SQLITE_STATIC);
            }
            sqlite3_bind_int64(write, int(columns.size()) + 1, row.rowid);
            ok = sqlite3_step(write) == SQLITE_DONE;
            sqlite3_reset(write);
        }
        if (!ok && error)
            *error = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(write);
        if (!ok)
            return false;
    }
    return true;
}

QString newerText(const QString& file)
{
    return QStringLiteral("자료 파일 %1은(는) 이 프로그램보다 새 버전의 프로그램이 만든 것이어서 열지 않았습니다. "
                          "새 버전의 프로그램으로 여십시오.")
        .arg(QDir::toNativeSeparators(file));
}

// The sentence of a refusal that changed nothing; the start's step says instead which files it
// brought up before the refusal.
QString folderUnchangedText()
{
    return QStringLiteral("자료 폴더는 바뀌지 않았습니다.");
}

QString partlyUpdatedText(const QStringList& files)
{
    QStringList names;
    for (const QString& f : files)
        names << QDir::toNativeSeparators(f);
    return QStringLiteral("이 버전에 맞게 고친 파일은 %1이고, 나머지 파일은 바뀌지 않았습니다. 다음에 시작할 때 "
                          "나머지 파일을 다시 고쳐 봅니다.")
        .arg(names.join(QStringLiteral(", ")));
}

QString notUpdatedText(const QString& file, const QString& why, const QString& advice = QString())
{
    return QStringLiteral("이전 버전의 프로그램이 만든 자료 파일 %1을(를) 이 버전에 맞게 고치지 못했습니다.\r\n%2\r\n")
               .arg(QDir::toNativeSeparators(file), why)
        + folderUnchangedText() + (advice.isEmpty() ? QString() : QLatin1Char(' ') + advice);
}

QString busyText(const QString& file)
{
    return QStringLiteral("이전 버전의 프로그램이 만든 자료 파일 %1을(를) 이 버전에 맞게 고치려 했으나, 다른 프로그램이 "
                          "이 자료 폴더에 쓰고 있습니다. ")
               .arg(QDir::toNativeSeparators(file))
        + folderUnchangedText() + QStringLiteral(" 그 프로그램이 일을 마친 뒤 다시 시작하십시오.");
}

bool isBusy(sqlite3* db)
{
    return (sqlite3_errcode(db) & 0xff) == SQLITE_BUSY;
}

// A header field of a closed file ("user_version", "application_id"), read by a handle of its
// own that waits for another program as the engine's do; `code` is SQLite's primary code of a
// file that could not be opened or read (SQLITE_BUSY: another program held it locked against
// readers past the wait), with its words in `why`.
struct FieldRead {
    int value = -1;
    int code = SQLITE_OK;
    QString why;
};

FieldRead readField(const QString& file, const char* field)
{
    FieldRead r;
    // Opened for writing where the file allows it, though nothing is written: the last handle of
    // a file that keeps a write-ahead log removes the log files it made when it closes, one only
    // for reading leaves them behind. A file the user cannot write is read through a reading one.
    sqlite3* h = nullptr;
    int rc = sqlite3_open_v2(file.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(h);
        h = nullptr;
        rc = sqlite3_open_v2(file.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
    }
    if (rc == SQLITE_OK) {
        WaitForOtherPrograms(h, 10000);
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = QByteArrayLiteral("pragma ") + field;
        rc = sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr);
        if (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
            r.value = sqlite3_column_int(st, 0);
            rc = SQLITE_OK;
        }
        sqlite3_finalize(st);
    }
    if (rc != SQLITE_OK) {
        r.code = rc & 0xff;
        r.why = h ? QString::fromUtf8(sqlite3_errmsg(h)) : QStringLiteral("out of memory");
    }
    sqlite3_close(h);
    return r;
}

QString lockedText(const QString& file)
{
    return QStringLiteral("다른 프로그램이 자료 파일 %1을(를) 잠그고 있어 읽지 못했습니다. ").arg(QDir::toNativeSeparators(file))
        + folderUnchangedText() + QStringLiteral(" 그 프로그램이 일을 마친 뒤 다시 시작하십시오.");
}

QString unreadableText(const QString& file, const QString& why)
{
    return QStringLiteral("자료 파일 %1을(를) 열거나 읽지 못했습니다(%2). ").arg(QDir::toNativeSeparators(file), why)
        + folderUnchangedText() + QStringLiteral(" 파일을 읽을 권한이 있는지, 파일이 손상되지 않았는지 확인하십시오.");
}

// The refusal of a file that could not be brought up: Busy when another program held the write
// lock past the wait, else NotUpdated, with the user's words in `message`.
FilesForm refusal(bool busy, const QString& file, const QString& why, QString* message, const QString& advice = QString())
{
    if (message)
        *message = busy ? busyText(file) : notUpdatedText(file, why, advice);
    return busy ? FilesForm::Busy : FilesForm::NotUpdated;
}

// A refusal's words after the start's step brought up `files`: which they are, in place of the
// sentence that nothing changed (or after the words, for a refusal without it).
void sayBroughtUp(QString* message, const QStringList& files)
{
    if (!message || files.isEmpty())
        return;
    if (message->contains(folderUnchangedText()))
        message->replace(folderUnchangedText(), partlyUpdatedText(files));
    else
        *message += QLatin1Char(' ') + partlyUpdatedText(files);
}

ConnectionProfile folderProfile(DbKind kind, const QString& dataDir)
{
    ConnectionProfile p = ConnectionProfile::fromSettings(kind);
    p.engine = QStringLiteral("sqlite");
    p.directory = dataDir;
    p.readOnly = false;
    return p;
}
} // namespace

bool StampDatabaseFiles(sqlite3* db, QString* error)
{
    for (const FileForm& f : filesOf(db))
        if (!exec(db, QStringLiteral("pragma %1.user_version = %2").arg(quoted(f.name)).arg(kDatabaseFilesVersion), error))
            return false;
    return true;
}

bool UseWriteAheadLog(sqlite3* db, QString* error)
{
    for (const FileForm& f : filesOf(db)) {
        const QString mode = QStringLiteral("pragma %1.journal_mode").arg(quoted(f.name));
        if (column0(db, mode).value(0).compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0)
            continue;
        if (column0(db, mode + QStringLiteral(" = wal")).value(0).compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) {
            if (error)
                *error = QStringLiteral("cannot use the write-ahead log: ") + f.file;
            return false;
        }
    }
    return true;
}

FilesForm UpdateDatabaseFiles(sqlite3* db, const ConnectionProfile& profile, QString* message)
{
    QList<FileForm> files = filesOf(db);
    for (const FileForm& f : files) {
        if (f.version > kDatabaseFilesVersion) {
            if (message)
                *message = newerText(f.file);
            return FilesForm::Newer;
        }
    }
    if (profile.readOnly
        || std::all_of(files.begin(), files.end(), [](const FileForm& f) { return f.version == kDatabaseFilesVersion; }))
        return FilesForm::Current;
    // Under the write lock of every file: a program that opens the folder at the same time waits,
    // then finds it done.
    if (sqlite3_exec(db, "begin immediate", nullptr, nullptr, nullptr) != SQLITE_OK)
        return refusal(isBusy(db), files.first().file, QString::fromUtf8(sqlite3_errmsg(db)), message);
    files = filesOf(db);
    bool updated = false;
    for (const FileForm& f : files) {
        if (f.version == kDatabaseFilesVersion)
            continue;
        QString why, advice;
        // The width triggers are on the schemas' files; the plant's one file has none.
        const bool widths = profile.schemas().contains(f.name);
        const bool ok = (!widths || (dropWidthChecks(db, f.name, &why) && padCharValues(db, f.name, &why, &advice)
                                     && AddSchemaWidthChecks(db, f.name, &why)))
            && exec(db, QStringLiteral("pragma %1.user_version = %2").arg(quoted(f.name)).arg(kDatabaseFilesVersion), &why);
        if (!ok) {
            const bool busy = advice.isEmpty() && isBusy(db);
            sqlite3_exec(db, "rollback", nullptr, nullptr, nullptr);
            return refusal(busy, f.file, why, message, advice);
        }
        updated = true;
    }
    if (sqlite3_exec(db, "commit", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const QString why = QString::fromUtf8(sqlite3_errmsg(db));
        const bool busy = isBusy(db);
        sqlite3_exec(db, "rollback", nullptr, nullptr, nullptr);
        return refusal(busy, files.first().file, why, message);
    }
    return updated ? FilesForm::Updated : FilesForm::Current;
}

FilesForm UpdateDataFolder(const QString& dataDir, QString* message)
{
    // Every file's form is read before any file is changed: a folder that one of its files
    // refuses is left whole.
    const QString sequences = DbFunctions::sequenceFile(dataDir);
    QStringList earlier;
    const QStringList all = DatabaseFilesOf(dataDir) << sequences;
    for (const QString& f : all) {
        if (!QFile::exists(f))
            continue;
        const FieldRead r = readField(f, "user_version");
        QString refused;
        FilesForm form = FilesForm::Current;
        if (r.code == SQLITE_BUSY || r.code == SQLITE_LOCKED) {
            form = FilesForm::Busy;
            refused = lockedText(f);
        } else if (r.code != SQLITE_OK) {
            form = FilesForm::Unreadable;
            refused = unreadableText(f, r.why);
        } else if (r.value > kDatabaseFilesVersion) {
            form = FilesForm::Newer;
            refused = newerText(f);
        } else if (r.value < kDatabaseFilesVersion) {
            earlier << f;
        }
        if (form != FilesForm::Current) {
            if (message)
                *message = refused;
            return form;
        }
    }
    QStringList broughtUp;   // the files this step brought up, before a refusal
    for (DbKind kind : {DbKind::Erp, DbKind::Plant, DbKind::Mis}) {
        const ConnectionProfile p = folderProfile(kind, dataDir);
        const QStringList files = p.files();
        // A database that lacks one of its files is not this step's to mend.
        if (std::none_of(files.begin(), files.end(), [&](const QString& f) { return earlier.contains(f); })
            || !std::all_of(files.begin(), files.end(), [](const QString& f) { return QFile::exists(f); }))
            continue;
        // Opening the files brings them up (DbConnection::open).
        DbConnection con(p);
        DbError e;
        if (con.open(&e)) {
            for (const QString& f : files)
                if (earlier.contains(f))
                    broughtUp << f;
            continue;
        }
        const FilesForm form = e.number == kErrFilesOfNewerProgram ? FilesForm::Newer
            : e.number == kErrFilesNotUpdated                      ? FilesForm::NotUpdated
            : e.number == kErrFilesBusy || (e.number & 0xff) == SQLITE_BUSY ? FilesForm::Busy
                                                                   : FilesForm::Unreadable;
        if (message)
            *message = form == FilesForm::Unreadable ? unreadableText(p.mainFile(), e.description) : e.description;
        sayBroughtUp(message, broughtUp);
        return form;
    }
    if (earlier.contains(sequences)) {
        sqlite3* h = nullptr;
        bool ok = sqlite3_open_v2(sequences.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
        bool newer = false;
        std::string why = h ? sqlite3_errmsg(h) : "out of memory";
        if (ok) {
            WaitForOtherPrograms(h, 10000);
            ok = DbFunctions::bringUpSequenceFile(h, &newer, &why);
        }
        const bool busy = !ok && h && isBusy(h);
        sqlite3_close(h);
        if (!ok) {
            const FilesForm form = refusal(busy, sequences, QString::fromStdString(why), message);
            sayBroughtUp(message, broughtUp);
            return form;
        }
        broughtUp << sequences;
    }
    return broughtUp.isEmpty() ? FilesForm::Current : FilesForm::Updated;
}

QStringList DatabaseFilesOf(const QString& dataDir)
{
    QStringList files;
    for (DbKind kind : {DbKind::Erp, DbKind::Plant, DbKind::Mis})
        files << folderProfile(kind, dataDir).files();
    return files;
}

bool MarkDemoFiles(const QString& dataDir, QString* error)
{
    for (const QString& f : DatabaseFilesOf(dataDir)) {
        sqlite3* h = nullptr;
        const bool ok = sqlite3_open_v2(f.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
            && exec(h, QStringLiteral("pragma application_id = %1").arg(kDemoFilesMark), error);
        if (!ok && error && h && error->isEmpty())
            *error = QString::fromUtf8(sqlite3_errmsg(h));
        sqlite3_close(h);
        if (!ok)
            return false;
    }
    return true;
}

bool IsDemoFolder(const QString& dataDir)
{
    // Every file there carries the mark: a folder the user put together of the demo's files and
    // others is not the program's to remake.
    bool any = false;
    for (const QString& f : DatabaseFilesOf(dataDir)) {
        if (!QFile::exists(f))
            continue;
        if (readField(f, "application_id").value != kDemoFilesMark)
            return false;
        any = true;
    }
    return any;
}

namespace {
std::function<void()>& waitNotice()
{
    static std::function<void()> notice;
    return notice;
}

// The busy handler of the engine's handles: SQLite calls it with `count` 0 at the first try of
// each lock it waits for.
int waitForOtherPrograms(void* limit, int count)
{
    static thread_local QElapsedTimer clock;
    static thread_local qint64 told = 0;
    if (count == 0 || !clock.isValid()) {
        clock.start();
        told = 0;
    }
    const qint64 waited = clock.elapsed();
    if (waited >= qint64(reinterpret_cast<intptr_t>(limit)))
        return 0;
    if (waitNotice() && waited >= 200 && waited - told >= 100) {
        told = waited;
        waitNotice()();
    }
    sqlite3_sleep(20);
    return 1;
}

int g_writeFault = 0;

FolderWrite folderWriteOfErrno(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return FolderWrite::NoPermission;
    case ENOSPC:
    case EDQUOT:
        return FolderWrite::NoRoom;
    default:
        return FolderWrite::Failed;
    }
}

DataFolderLock& programLock()
{
    static DataFolderLock lock;
    return lock;
}
} // namespace

void WaitForOtherPrograms(sqlite3* db, int ms)
{
    sqlite3_busy_handler(db, waitForOtherPrograms, reinterpret_cast<void*>(intptr_t(ms)));
}

void SetWaitNotice(std::function<void()> notice)
{
    waitNotice() = std::move(notice);
}

DataFolderLock::~DataFolderLock()
{
    release();
}

FolderLock DataFolderLock::take(const QString& dataDir)
{
    release();
    if (!QDir().mkpath(dataDir))
        return FolderLock::NotWritable;
    const QByteArray path = QFile::encodeName(QDir(dataDir).filePath(QStringLiteral(".lock")));
    // Made readable by every account that can enter the folder, whatever the user's umask; a
    // file another account made is locked through a read-only opening when it cannot be written.
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0)
        ::fchmod(fd, 0644);
    else if (errno == EEXIST && (fd = ::open(path.constData(), O_RDWR | O_CLOEXEC)) < 0)
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return FolderLock::NotWritable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return FolderLock::InUse;
    }
    m_fd = fd;
    m_folder = QDir(dataDir).absolutePath();
    return FolderLock::Taken;
}

void DataFolderLock::release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_folder.clear();
}

FolderLock LockDataFolder(const QString& dataDir)
{
    DataFolderLock& lock = programLock();
    if (lock.held() && lock.folder() == QDir(dataDir).absolutePath())
        return FolderLock::Taken;
    return lock.take(dataDir);
}

void UnlockDataFolder()
{
    programLock().release();
}

void SetDataFolderWriteFault(int error)
{
    g_writeFault = error;
}

FolderWrite CheckDataFolderWritable(const QString& dataDir, qint64 room, QString* why)
{
    auto fail = [&](int error, const QString& file) {
        if (why)
            *why = QString::fromLocal8Bit(std::strerror(error)) + QStringLiteral(": ") + QDir::toNativeSeparators(file);
        return folderWriteOfErrno(error);
    };
    // A block written through to the disk: a full disk refuses it as a folder without
    // permission refuses the file.
    const QString probe = QDir(dataDir).filePath(QStringLiteral(".write-check"));
    if (g_writeFault)
        return fail(g_writeFault, probe);
    const QByteArray probePath = QFile::encodeName(probe);
    const int fd = ::open(probePath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return fail(errno, probe);
    static const char block[4096] = {};
    const ssize_t written = ::write(fd, block, sizeof block);
    int error = written < 0 ? errno : written < ssize_t(sizeof block) ? ENOSPC : 0;
    if (!error && ::fsync(fd) != 0)
        error = errno;
    ::close(fd);
    ::unlink(probePath.constData());
    if (error)
        return fail(error, probe);
    // The files there, and the logs a writer keeps beside them.
    const QStringList files = DatabaseFilesOf(dataDir) << DbFunctions::sequenceFile(dataDir);
    for (const QString& f : files) {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            const QByteArray file = QFile::encodeName(f + QLatin1String(suffix));
            if (::access(file.constData(), F_OK) != 0)
                continue;
            const int w = ::open(file.constData(), O_WRONLY | O_CLOEXEC);
            if (w < 0)
                return fail(errno, f + QLatin1String(suffix));
            ::close(w);
        }
    }
    const QStorageInfo disk(dataDir);
    if (room > 0 && disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < room) {
        if (why)
            *why = QStringLiteral("%1 MB free, %2 MB needed").arg(disk.bytesAvailable() >> 20).arg(room >> 20);
        return FolderWrite::NoRoom;
    }
    return FolderWrite::Ok;
}

FolderWrite FolderWriteOf(int sqliteCode)
{
    switch (sqliteCode & 0xff) {
    case SQLITE_FULL:
        return FolderWrite::NoRoom;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return FolderWrite::NoPermission;
    default:
        return FolderWrite::Failed;
    }
}

QString FolderInUseText(const QString& dataDir)
{
    return QStringLiteral("프로그램이 실행중입니다.\r\n실행 중인 다른 프로그램(다른 사용자의 것일 수도 있습니다)이 자료 폴더 %1을(를) "
                          "쓰고 있어, 이 프로그램은 자료 폴더를 건드리지 않고 끝납니다. 그 프로그램을 끝낸 뒤 다시 "
                          "시작하십시오.")
        .arg(QDir::toNativeSeparators(dataDir));
}

QString FolderNotWritableText(const QString& dataDir, FolderWrite what, const QString& why)
{
    const QString folder = QDir::toNativeSeparators(dataDir);
    switch (what) {
    case FolderWrite::NoPermission:
        return QStringLiteral("자료 폴더 %1에 쓸 권한이 없습니다. 이 사용자가 그 폴더와 그 안의 파일에 쓸 수 있게 권한을 "
                              "고치거나, --data-dir로 쓸 수 있는 다른 폴더를 정한 뒤 다시 시작하십시오.")
            .arg(folder);
    case FolderWrite::NoRoom:
        return QStringLiteral("자료 폴더 %1이(가) 있는 디스크에 남은 공간이 없습니다. 필요 없는 파일을 지워 공간을 "
                              "만들거나, --data-dir로 다른 디스크의 폴더를 정한 뒤 다시 시작하십시오.")
            .arg(folder);
    case FolderWrite::Ok:
    case FolderWrite::Failed:
        break;
    }
    return QStringLiteral("자료 폴더 %1에 쓰지 못했습니다(%2). 디스크와 폴더를 확인한 뒤 다시 시작하십시오.").arg(folder, why);
}
