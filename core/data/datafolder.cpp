#include "datafolder.h"

#include "dbfunctions.h"
#include "schema.h"
#include "sqlite_oracle.h"
#include "textwidth.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>

#include <algorithm>
#include <optional>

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
                          "나머지 파일을 이어서 고칩니다.")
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
// own (-1 when it cannot be read).
int filePragma(const QString& file, const char* field)
{
    sqlite3* h = nullptr;
    int value = -1;
    if (sqlite3_open_v2(file.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(h, 10000);
        const QStringList v = column0(h, QStringLiteral("pragma ") + QLatin1String(field));
        if (!v.isEmpty())
            value = v.first().toInt();
    }
    sqlite3_close(h);
    return value;
}

// The stamp of a closed file (-1 when it cannot be read).
int fileVersion(const QString& file)
{
    return filePragma(file, "user_version");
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
    QStringList broughtUp;   // the files this step brought up, before a refusal
    for (DbKind kind : {DbKind::Erp, DbKind::Plant, DbKind::Mis}) {
        const ConnectionProfile p = folderProfile(kind, dataDir);
        if (!QFile::exists(p.mainFile()))
            continue;
        QStringList earlier;
        for (const QString& f : p.files())
            if (QFile::exists(f) && fileVersion(f) < kDatabaseFilesVersion)
                earlier << f;
        // Opening the files brings them up (DbConnection::open); a folder that lacks one of its
        // files is not this step's to mend.
        DbConnection con(p);
        DbError e;
        if (con.open(&e)) {
            broughtUp << earlier;
            continue;
        }
        const FilesForm form = e.number == kErrFilesOfNewerProgram ? FilesForm::Newer
            : e.number == kErrFilesNotUpdated                      ? FilesForm::NotUpdated
            : e.number == kErrFilesBusy                            ? FilesForm::Busy
                                                                   : FilesForm::Current;
        if (form == FilesForm::Current)
            continue;
        if (message)
            *message = e.description;
        sayBroughtUp(message, broughtUp);
        return form;
    }
    // The sequence file carries the stamp too: a later program's is refused, an earlier one's
    // (its form has not changed) is stamped.
    const QString sequences = DbFunctions::sequenceFile(dataDir);
    if (QFile::exists(sequences)) {
        const int version = fileVersion(sequences);
        if (version > kDatabaseFilesVersion) {
            if (message)
                *message = newerText(sequences);
            sayBroughtUp(message, broughtUp);
            return FilesForm::Newer;
        }
        if (version >= 0 && version < kDatabaseFilesVersion) {
            sqlite3* h = nullptr;
            bool ok = sqlite3_open_v2(sequences.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
            if (ok) {
                sqlite3_busy_timeout(h, 10000);
                ok = StampDatabaseFiles(h, nullptr);
            }
            const bool busy = !ok && h && isBusy(h);
            const QString why = h ? QString::fromUtf8(sqlite3_errmsg(h)) : QString();
            sqlite3_close(h);
            if (!ok) {
                const FilesForm form = refusal(busy, sequences, why, message);
                sayBroughtUp(message, broughtUp);
                return form;
            }
            broughtUp << sequences;
        }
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
        if (filePragma(f, "application_id") != kDemoFilesMark)
            return false;
        any = true;
    }
    return any;
}
