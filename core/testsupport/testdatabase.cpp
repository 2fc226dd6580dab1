#include "testdatabase.h"

#include "appsettings.h"
#include "loginstate.h"
#include "schema.h"
#include "sqlite_oracle.h"

#include <QTest>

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
    const SqlBuilder q = SqlBuilder::positional(sql, values);
    DbError e;
    const bool ok = fixtureConnection(db == Db::Erp ? DbKind::Erp : DbKind::Plant).execute(q, nullptr, &e);
    if (!ok)
        qWarning("fixture statement failed: %s\n%s", qPrintable(e.description), qPrintable(sql));
    return ok;
}

bool TestDatabase::execMis(const QString& sql, const QVariantList& values)
{
    const SqlBuilder q = SqlBuilder::positional(sql, values);
    DbError e;
    const bool ok = fixtureConnection(DbKind::Mis).execute(q, nullptr, &e);
    if (!ok)
        qWarning("fixture statement failed: %s\n%s", qPrintable(e.description), qPrintable(sql));
    return ok;
}

QVariant TestDatabase::scalar(Db db, const QString& sql, const QVariantList& values)
{
    const SqlBuilder q = SqlBuilder::positional(sql, values);
    RecordSet rs;
    DbError e;
    if (!fixtureConnection(db == Db::Erp ? DbKind::Erp : DbKind::Plant).query(q, rs, &e)) {
        qWarning("fixture query failed: %s\n%s", qPrintable(e.description), qPrintable(sql));
        return QVariant();
    }
    return rs.eof() ? QVariant() : rs.value(0);
}

QStringList TestDatabase::rows(Db db, const QString& sql, const QVariantList& values)
{
    const SqlBuilder q = SqlBuilder::positional(sql, values);
    RecordSet rs;
    DbError e;
    QStringList out;
    if (!fixtureConnection(db == Db::Erp ? DbKind::Erp : DbKind::Plant).query(q, rs, &e)) {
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
