// The demo's general ledger (proddta.f0911) grown to a million lines: the engine's answer to four
// queries (OpenQuery of the statement as the program writes it) against the same query written
// for SQLite, stepped on a bare connection to the same file:
//   an index range, the lines of two days (ledger_million_range_ratio);
//   a grouped scan, the sum of the amounts of each account (ledger_million_group_ratio);
//   a sorted top ten, the ten greatest amounts (ledger_million_top_ratio);
//   a quotient compared in a scan, the lines whose amount divided by three is below zero
//   (ledger_million_quotient_ratio).
// The engine divides exactly (a third of most amounts does not end) and compares the quotient by
// its value; SQLite's own query divides in doubles.
#include "benchmain.h"
#include "demo.h"
#include "engine.h"

#include <sqlite3.h>

#include <cstdio>
#include <string>

namespace {
constexpr qint64 kLines = 1000000;
// The day the demo is made on: its ledger covers the thirteen months up to it.
const QDate kDemoDay(2024, 6, 28);
const QDate kRangeFrom(2024, 3, 14);
const QDate kRangeTo(2024, 3, 15);

sqlite3* g_bare = nullptr;

// One query as the program writes it and as SQLite's own, with the rows it answers and a figure
// of them both must give (the sum of a column's numbers).
struct LedgerQuery {
    const char* engine;
    const char* native;
    int sumColumn;        // the column summed into `sum`
    bool days = false;    // binds the first and the last day of the range (:d1, :d2)
    int rows = -1;
    double sum = 0;
};

LedgerQuery g_range{"select gldoc, gljeln, glani, gldgj, glaa, glexa from proddta.f0911 where gldgj between :d1 and :d2",
                    "select gldoc, gljeln, glani, gldgj, glaa, glexa from proddta.f0911 where gldgj between :d1 and :d2", 4, true};
LedgerQuery g_group{"select glani, count(*) n, sum(glaa) amount from proddta.f0911 group by glani",
                    "select glani, count(*) n, sum(glaa) amount from proddta.f0911 group by glani", 2};
LedgerQuery g_top{"select gldoc, glani, glaa from proddta.f0911 order by glaa desc fetch first 10 rows only",
                  "select gldoc, glani, glaa from proddta.f0911 order by glaa desc limit 10", 2};
LedgerQuery g_quotient{"select count(*) from proddta.f0911 where glaa / 3 < 0",
                       "select count(*) from proddta.f0911 where glaa / 3.0 < 0", 0};

SqlBuilder engineStatement(const LedgerQuery& q)
{
    SqlBuilder b(QString::fromLatin1(q.engine));
    if (q.days) {
        b.bindAs(u"d1", OracleSqlite::toJulian(kRangeFrom));
        b.bindAs(u"d2", OracleSqlite::toJulian(kRangeTo));
    }
    return b;
}

// Steps the native query once on the bare connection, reading every field as its type; the rows
// and the sum of the query's column, or -1 rows when it did not run.
int stepNative(const LedgerQuery& q, double* sum)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(g_bare, q.native, -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", q.native, sqlite3_errmsg(g_bare));
        return -1;
    }
    if (q.days) {
        sqlite3_bind_int64(st, 1, OracleSqlite::toJulian(kRangeFrom));
        sqlite3_bind_int64(st, 2, OracleSqlite::toJulian(kRangeTo));
    }
    *sum = 0;
    return StepBareRows(st, [&](sqlite3_stmt* row) { *sum += sqlite3_column_double(row, q.sumColumn); });
}

void timeEngine(benchmark::State& state, const LedgerQuery& q)
{
    RecordSet rs;
    for (auto _ : state) {
        const bool any = OpenQuery(engineStatement(q), rs);
        benchmark::DoNotOptimize(any);
        if (rs.recordCount() != q.rows) {
            state.SkipWithError("wrong row count");
            break;
        }
    }
}

void timeNative(benchmark::State& state, const LedgerQuery& q)
{
    for (auto _ : state) {
        double sum = 0;
        if (stepNative(q, &sum) != q.rows) {
            state.SkipWithError("wrong row count");
            break;
        }
    }
}

// The rows and the sum the native query gives, and whether the engine gives the same.
bool sameAnswer(LedgerQuery& q)
{
    q.rows = stepNative(q, &q.sum);
    RecordSet rs;
    if (q.rows < 0 || !OpenQuery(engineStatement(q), rs)) {
        std::fprintf(stderr, "%s did not run\n", q.engine);
        return false;
    }
    double sum = 0;
    for (int r = 0; r < rs.recordCount(); ++r)
        sum += rs.at(r, q.sumColumn).toDouble();
    if (rs.recordCount() != q.rows || sum != q.sum) {
        std::fprintf(stderr, "%s: %d rows, sum %.2f; SQLite's own: %d rows, sum %.2f\n", q.engine, rs.recordCount(), sum,
                     q.rows, q.sum);
        return false;
    }
    return true;
}

bool exec(sqlite3* db, const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "%s: %s\n", sql.c_str(), error ? error : "");
    sqlite3_free(error);
    return false;
}

qint64 single(sqlite3* db, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    qint64 v = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        v = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return v;
}

// The demo database made in `dir`, its ledger then copied onto itself until it holds kLines
// lines: each copy's documents numbered after those it copies, every other column as it is.
bool makeLedger(const QString& dir)
{
    QString error;
    if (!CreateDemoDatabase(dir, kDemoDay, &error)) {
        std::fprintf(stderr, "the demo was not made: %s\n", qPrintable(error));
        return false;
    }
    const QString file = ConnectionProfile::fromSettings(Db::Erp).schemaFile(QStringLiteral("proddta"));
    sqlite3* db = nullptr;
    // The engine's functions: the table's own checks call them.
    bool ok = sqlite3_open(file.toUtf8().constData(), &db) == SQLITE_OK && OracleSqlite::prepareConnection(db);
    std::string columns, copied;
    sqlite3_stmt* st = nullptr;
    if (ok && sqlite3_prepare_v2(db, "select name from pragma_table_info('f0911')", -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW) {
            const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            columns += (columns.empty() ? "" : ", ") + name;
            copied += (copied.empty() ? "" : ", ") + (name == "GLDOC" ? "GLDOC + ?1" : name);
        }
    sqlite3_finalize(st);
    const qint64 demoLines = ok ? single(db, "select count(*) from f0911") : 0;
    const qint64 step = ok ? single(db, "select max(gldoc) + 1 from f0911") : 0;
    ok = ok && demoLines > 0 && step > 0 && exec(db, "begin");
    const std::string copy = "insert into f0911 (" + columns + ") select " + copied + " from f0911 where rowid <= ?2";
    qint64 lines = demoLines;
    for (qint64 offset = step; ok && lines < kLines; offset *= 2) {
        ok = sqlite3_prepare_v2(db, copy.c_str(), -1, &st, nullptr) == SQLITE_OK;
        if (ok) {
            sqlite3_bind_int64(st, 1, offset);
            sqlite3_bind_int64(st, 2, std::min(lines, kLines - lines));
            ok = sqlite3_step(st) == SQLITE_DONE;
        }
        if (!ok)
            std::fprintf(stderr, "%s: %s\n", copy.c_str(), sqlite3_errmsg(db));
        sqlite3_finalize(st);
        lines = single(db, "select count(*) from f0911");
    }
    ok = ok && exec(db, "commit");
    sqlite3_close(db);
    std::printf("ledger: %lld lines of the demo's %lld\n", lines, demoLines);
    return ok && lines == kLines;
}

void BM_EngineRange(benchmark::State& state) { timeEngine(state, g_range); }
void BM_NativeRange(benchmark::State& state) { timeNative(state, g_range); }
void BM_EngineGroup(benchmark::State& state) { timeEngine(state, g_group); }
void BM_NativeGroup(benchmark::State& state) { timeNative(state, g_group); }
void BM_EngineTop(benchmark::State& state) { timeEngine(state, g_top); }
void BM_NativeTop(benchmark::State& state) { timeNative(state, g_top); }
void BM_EngineQuotient(benchmark::State& state) { timeEngine(state, g_quotient); }
void BM_NativeQuotient(benchmark::State& state) { timeNative(state, g_quotient); }
} // namespace

int main(int argc, char** argv)
{
    BenchProgram program(argc, argv);
    if (!program.openDatabases({}, makeLedger))
        return 1;
    // The same open flags as Qt's driver uses, so that only the statement and the fetching differ.
    const ConnectionProfile erp = ConnectionProfile::fromSettings(Db::Erp);
    sqlite3_open_v2(erp.mainFile().toUtf8().constData(), &g_bare, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    const QByteArray attach = QStringLiteral("attach database '%1' as proddta").arg(erp.schemaFile(QStringLiteral("proddta"))).toUtf8();
    if (!exec(g_bare, attach.constData()))
        return 1;
    bool same = true;
    for (LedgerQuery* q : {&g_range, &g_group, &g_top, &g_quotient})
        same = sameAnswer(*q) && same;
    if (!same)
        return 1;
    std::printf("rows: range %d, groups %d, quotient below zero %.0f\n", g_range.rows, g_group.rows, g_quotient.sum);

    AddBenchmark("BM_EngineRange", BM_EngineRange);
    AddBenchmark("BM_NativeRange", BM_NativeRange);
    AddBenchmark("BM_EngineGroup", BM_EngineGroup);
    AddBenchmark("BM_NativeGroup", BM_NativeGroup);
    AddBenchmark("BM_EngineTop", BM_EngineTop);
    AddBenchmark("BM_NativeTop", BM_NativeTop);
    AddBenchmark("BM_EngineQuotient", BM_EngineQuotient);
    AddBenchmark("BM_NativeQuotient", BM_NativeQuotient);
    program.run();
    sqlite3_close(g_bare);
    return program.print({{"ledger_million_range_ratio", "BM_EngineRange", "BM_NativeRange"},
                          {"ledger_million_group_ratio", "BM_EngineGroup", "BM_NativeGroup"},
                          {"ledger_million_top_ratio", "BM_EngineTop", "BM_NativeTop"},
                          {"ledger_million_quotient_ratio", "BM_EngineQuotient", "BM_NativeQuotient"}})
               ? 0
               : 1;
}
