#include "testdatabase.h"

#include "appsettings.h"
#include "loginstate.h"
#include "schema.h"
#include "sqlite_oracle.h"

#include <QTest>

namespace {
SqlBinds positional(const QString& sql, const QVariantList& values, QString* rewritten)
{
    // Turns ? into :v1, :v2 ... so that fixture SQL can be written plainly.
    SqlBinds binds;
    QString out;
    int n = 0;
    bool inText = false;
    for (QChar c : sql) {
        if (c == QLatin1Char('\''))
            inText = !inText;
        if (c == QLatin1Char('?') && !inText) {
            const QString name = QStringLiteral(":v%1").arg(++n);
            out += name;
            binds.append({name, values.value(n - 1)});
        } else {
            out += c;
        }
    }
    *rewritten = out;
    return binds;
}
}

TestDatabase::TestDatabase(bool open)
{
    ResetConnectionsForTests();
    ResetLoginState();
    AppPaths::useSettingsFile(m_dir.filePath(QStringLiteral("DEZ.ini")));
    AppPaths::init(m_dir.path());
    for (DbKind kind : {DbKind::Erp, DbKind::Plant, DbKind::Mis}) {
        const ConnectionProfile p = ConnectionProfile::fromSettings(kind);
        QString err;
        if (!CreateDatabaseFiles(p, &err))
            qFatal("test database: %s", qPrintable(err));
    }
    if (open) {
        OpenErpConnection();
        OpenSubConnection();
    }
}

TestDatabase::~TestDatabase()
{
    ResetConnectionsForTests();
    m_erp.reset();
    m_plant.reset();
    m_mis.reset();
    ResetLoginState();
    OracleSqlite::clearClock();
}

DbConnection& TestDatabase::fixtureConnection(DbKind kind)
{
    auto& slot = kind == DbKind::Erp ? m_erp : kind == DbKind::Plant ? m_plant : m_mis;
    if (!slot) {
        slot = std::make_unique<DbConnection>(ConnectionProfile::fromSettings(kind));
        DbError e;
        if (!slot->open(&e))
            qFatal("test database: %s", qPrintable(e.description));
    }
    return *slot;
}

bool TestDatabase::exec(Db db, const QString& sql, const QVariantList& values)
{
    QString text;
    const SqlBinds binds = positional(sql, values, &text);
    DbError e;
    const bool ok = fixtureConnection(db == Db::Erp ? DbKind::Erp : DbKind::Plant).execute(text, binds, nullptr, &e);
    if (!ok)
        qWarning("fixture statement failed: %s\n%s", qPrintable(e.description), qPrintable(sql));
    return ok;
}

bool TestDatabase::execMis(const QString& sql, const QVariantList& values)
{
    QString text;
    const SqlBinds binds = positional(sql, values, &text);
    DbError e;
    const bool ok = fixtureConnection(DbKind::Mis).execute(text, binds, nullptr, &e);
    if (!ok)
        qWarning("fixture statement failed: %s\n%s", qPrintable(e.description), qPrintable(sql));
    return ok;
}

QVariant TestDatabase::scalar(Db db, const QString& sql, const QVariantList& values)
{
    QString text;
    const SqlBinds binds = positional(sql, values, &text);
    RecordSet rs;
    DbError e;
    if (!fixtureConnection(db == Db::Erp ? DbKind::Erp : DbKind::Plant).query(text, binds, rs, &e)) {
        qWarning("fixture query failed: %s\n%s", qPrintable(e.description), qPrintable(sql));
        return QVariant();
    }
    return rs.eof() ? QVariant() : rs.value(0);
}

QStringList TestDatabase::rows(Db db, const QString& sql, const QVariantList& values)
{
    QString text;
    const SqlBinds binds = positional(sql, values, &text);
    RecordSet rs;
    DbError e;
    QStringList out;
    if (!fixtureConnection(db == Db::Erp ? DbKind::Erp : DbKind::Plant).query(text, binds, rs, &e)) {
        qWarning("fixture query failed: %s\n%s", qPrintable(e.description), qPrintable(sql));
        return out;
    }
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QStringList cells;
        for (int c = 0; c < rs.fieldCount(); ++c)
            cells << (rs.isNull(c) ? QStringLiteral("<null>") : rs.text(c));
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}
