#include "demo.h"

#include "appsettings.h"
#include "schema.h"

#include <QDir>
#include <QFile>

DemoContext::DemoContext(const QString& dataDir, const QDate& today)
    : m_dataDir(dataDir)
    , m_today(today)
{
}

DemoContext::~DemoContext() = default;

DbConnection& DemoContext::con(DbKind db)
{
    auto& slot = db == DbKind::Erp ? m_erp : db == DbKind::Plant ? m_plant : m_mis;
    if (!slot) {
        ConnectionProfile p = ConnectionProfile::fromSettings(db);
        p.engine = QStringLiteral("sqlite");
        p.directory = m_dataDir;
        slot = std::make_unique<DbConnection>(p);
        DbError e;
        if (!slot->open(&e) || !slot->begin(&e))
            m_error = e.description;
    }
    return *slot;
}

void DemoContext::exec(DbKind db, const QString& sql, const QVariantList& values)
{
    if (failed())
        return;
    DbConnection& c = con(db);
    if (failed())
        return;
    DbError e;
    if (!c.execute(SqlBuilder::positional(sql, values), nullptr, &e))
        m_error = e.description + QStringLiteral("\n") + sql;
}

quint32 DemoContext::next()
{
    // splitmix64
    quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return quint32((z ^ (z >> 31)) >> 32);
}

int DemoContext::between(int lo, int hi)
{
    if (hi <= lo)
        return lo;
    return lo + int(next() % quint32(hi - lo + 1));
}

bool DemoContext::finish()
{
    for (auto* slot : {&m_erp, &m_plant, &m_mis}) {
        if (!*slot)
            continue;
        DbError e;
        if (!failed() && !(*slot)->commit(&e))
            m_error = e.description;
        (*slot)->rollback();
        slot->reset();
    }
    return !failed();
}

namespace {
QStringList allFiles(const QString& dataDir)
{
    QStringList files;
    for (DbKind kind : {DbKind::Erp, DbKind::Plant, DbKind::Mis}) {
        ConnectionProfile p = ConnectionProfile::fromSettings(kind);
        p.directory = dataDir;
        files << p.mainFile();
        for (const auto& s : p.schemas())
            files << p.schemaFile(s);
    }
    return files;
}
}

bool CreateDemoDatabase(const QString& dataDir, const QDate& today, QString* error)
{
    for (DbKind kind : {DbKind::Erp, DbKind::Plant, DbKind::Mis}) {
        ConnectionProfile p = ConnectionProfile::fromSettings(kind);
        p.engine = QStringLiteral("sqlite");
        p.directory = dataDir;
        if (!CreateDatabaseFiles(p, error))
            return false;
    }
    DemoContext ctx(dataDir, today);
    DemoCore(ctx);
    DemoErp(ctx);
    if (!ctx.finish()) {
        if (error)
            *error = ctx.error();
        for (const auto& f : allFiles(dataDir))
            QFile::remove(f);
        return false;
    }
    return true;
}

bool EnsureDemoDatabase(const QString& dataDir, QString* error)
{
    ConnectionProfile erp = ConnectionProfile::fromSettings(DbKind::Erp);
    erp.directory = dataDir;
    if (QFile::exists(erp.mainFile()))
        return true;
    for (const auto& f : allFiles(dataDir))
        QFile::remove(f);
    return CreateDemoDatabase(dataDir, QDate::currentDate(), error);
}
