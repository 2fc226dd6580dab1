#include "schema.h"

#include <QFile>
#include <sqlite3.h>

QString SchemaText(const QString& name)
{
    QFile f(QStringLiteral(":/schema/") + name + QStringLiteral(".sql"));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

namespace {
bool execScript(sqlite3* db, const QString& sql, QString* error)
{
    char* msg = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_exec(db, text.constData(), nullptr, nullptr, &msg) != SQLITE_OK) {
        if (error)
            *error = QString::fromUtf8(msg ? msg : "schema error");
        sqlite3_free(msg);
        return false;
    }
    return true;
}
}

bool CreateDatabaseFiles(const ConnectionProfile& profile, QString* error)
{
    QStringList files{profile.mainFile()};
    for (const auto& s : profile.schemas())
        files << profile.schemaFile(s);
    for (const auto& f : files) {
        if (QFile::exists(f)) {
            if (error)
                *error = QStringLiteral("already exists: ") + f;
            return false;
        }
    }
    sqlite3* db = nullptr;
    const QByteArray mainPath = profile.mainFile().toUtf8();
    if (sqlite3_open_v2(mainPath.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return false;
    }
    bool ok = true;
    if (ok && profile.kind == DbKind::Plant) {
        ok = execScript(db, SchemaText(QStringLiteral("plant")), error);
    } else if (ok) {
        for (const auto& s : profile.schemas()) {
            sqlite3_stmt* st = nullptr;
            const QByteArray attach = QStringLiteral("attach database ? as %1").arg(s).toUtf8();
            ok = sqlite3_prepare_v2(db, attach.constData(), -1, &st, nullptr) == SQLITE_OK;
            if (ok) {
                const QByteArray path = profile.schemaFile(s).toUtf8();
                sqlite3_bind_text(st, 1, path.constData(), -1, SQLITE_TRANSIENT);
                ok = sqlite3_step(st) == SQLITE_DONE;
            }
            sqlite3_finalize(st);
            if (!ok) {
                if (error)
                    *error = QString::fromUtf8(sqlite3_errmsg(db));
                break;
            }
            ok = execScript(db, SchemaText(s), error);
            if (!ok)
                break;
        }
    }
    sqlite3_close(db);
    return ok;
}
