#pragma once
// The demo database: created in the data folder at the first start without a configured server,
// from the schema files and a deterministic generator. Every subsystem adds the rows its pages
// need in its own part (a function below, in a file of its own).
#include "database.h"

#include <QDate>
#include <QVariantList>
#include <memory>

class DemoContext {
public:
    DemoContext(const QString& dataDir, const QDate& today);
    ~DemoContext();

    // The day the database is created; generated dates lie in the 13 months up to it.
    QDate today() const { return m_today; }
    QString day(const QDate& d) const { return d.toString(QStringLiteral("yyyyMMdd")); }

    // Runs a statement with values bound by position (?); a failure stops the generator.
    void exec(DbKind db, const QString& sql, const QVariantList& values = {});

    // Deterministic pseudo-random numbers (same sequence on every machine).
    quint32 next();
    int between(int lo, int hi);          // lo..hi inclusive
    template <typename T> const T& pick(const QList<T>& list) { return list[between(0, int(list.size()) - 1)]; }

    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }

    // Commits every open transaction (the generator writes in one transaction per database).
    bool finish();

private:
    DbConnection& con(DbKind db);
    QString m_dataDir;
    QDate m_today;
    quint64 m_state = 0x9E3779B97F4A7C15ull;
    QString m_error;
    std::unique_ptr<DbConnection> m_erp, m_plant, m_mis;
};

// Creates the demo database files in `dataDir` when the ERP file is missing; returns false with
// a reason when creating them failed (the half-made files are removed).
bool EnsureDemoDatabase(const QString& dataDir, QString* error);
// Creates them unconditionally (tests, and the first start).
bool CreateDemoDatabase(const QString& dataDir, const QDate& today, QString* error);

// The parts of the generator, one per subsystem.
void DemoCore(DemoContext& ctx);
// ERP masters of the database-side functions: stores, suppliers, items, codes, accounts, prices,
// HR masters, a sent card voucher and the sessions of the lock list.
void DemoErp(DemoContext& ctx);
void DemoWeighing(DemoContext& ctx);
// The silo day book of the weighing room (after DemoWeighing: it reads the bins and receipts).
void DemoSiloBook(DemoContext& ctx);
// The carrier's dispatch plan (after DemoWeighing: its vehicles and materials).
void DemoDispatchPlan(DemoContext& ctx);
// Rows of the report-selection window's reports.
void DemoReports(DemoContext& ctx);
// The production dashboard: its users and the rows of its pages.
void DemoProduction(DemoContext& ctx);
