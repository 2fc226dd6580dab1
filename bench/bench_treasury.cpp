// The treasury window's ledger page: a press of the query button over 20,000 matching lines (the
// statement, the company filter, 15,000 rows filled, the totals) against OpenQuery of the same
// statement alone.
#include "appsettings.h"
#include "connections.h"
#include "flexgrid.h"
#include "frmact1.h"
#include "loginstate.h"
#include "messages.h"
#include "page_generalledger.h"
#include "schema.h"
#include "sqlite_oracle.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QTemporaryDir>
#include "benchdatabase.h"
#include "benchsupport.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {
constexpr int kLines = 20000;
FrmAct1* g_window = nullptr;

void BM_LedgerPress(benchmark::State& state)
{
    ScriptedMessageService quiet;
    for (auto _ : state) {
        g_window->CmdQry_Click();
        if (!quiet.boxes.isEmpty() || g_window->LblH->text() != u"20000건" || g_window->Page0->Msfg->Rows() != 15001)
            state.SkipWithError("the press did not list the lines");
    }
}

void BM_LedgerOpenQuery(benchmark::State& state)
{
    const treasury::LedgerStatement st = treasury::GeneralLedgerStatement(g_window->HeaderFilter());
    for (auto _ : state) {
        RecordSet rs;
        if (!OpenQuery(st.sql, rs) || rs.recordCount() != kLines + kLines / 10)
            state.SkipWithError("the statement did not return the lines");
    }
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    ScriptedMessageService quiet;
    if (!MakeBenchDatabases(dir, {DbKind::Erp, DbKind::Plant, DbKind::Mis}))
        return 1;
    OpenErpConnection();
    // 22,000 lines of one month: 20,000 of the feed companies and 2,000 of the farm, on sixty
    // customers of two units and ten accounts.
    const QDate day(2024, 3, 15);
    {
        Transaction t(Db::Erp);
        for (const char* unit : {"18000", "11000"})
            t.execute(SqlBuilder::positional("insert into proddta.f0006 (MCMCU,MCDC,MCSTYL) values (?,?,'IS')",
                                             {QString::fromLatin1(unit).rightJustified(12), QStringLiteral("직매소 %1").arg(QLatin1String(unit))}));
        for (int c = 0; c < 60; ++c)
            t.execute(SqlBuilder::positional("insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU) values (?,?,'C',?)",
                                             {51001 + c, QStringLiteral("거래처 %1").arg(c),
                                              QString::fromLatin1(c % 2 ? "18000" : "11000").rightJustified(12)}));
        for (int a = 0; a < 10; ++a)
            t.execute(SqlBuilder::positional("insert into proddta.f0901 (GMAID,GMMCU,GMOBJ,GMSUB,GMDL01) values (?,?,?,?,?)",
                                             {QStringLiteral("0000010%1").arg(a), QStringLiteral("10000").rightJustified(12),
                                              QStringLiteral("6111%1").arg(a), QStringLiteral("0%1").arg(a),
                                              QStringLiteral("계정 %1").arg(a)}));
        const int jday = OracleSqlite::toJulian(day);
        for (int i = 0; i < kLines + kLines / 10; ++i) {
            const int a = i % 10;
            const QString ani = QStringLiteral("       10000.6111%1.0%1").arg(a).leftJustified(29);
            t.execute(SqlBuilder::positional(
                "insert into proddta.f0911 (GLCO,GLDCT,GLDOC,GLDGJ,GLJELN,GLICU,GLICUT,GLDICJ,GLPOST,GLANI,GLMCU,GLLT,GLAA,GLU,"
                "GLRE,GLEXA,GLEXR,GLAN8,GLSBL,GLPO,GLPDCT,GLASID,GLALT4) "
                "values (?,'JE',?,?,1,?,'G',?,'P',?,'       10000','AA',?,0,?,?,?,?,' ',' ',' ',' ','P')",
                {QString::fromLatin1(i < kLines ? (i % 2 ? "00001" : "00000") : "00020"), i + 1, jday, 88001 + i / 20, jday, ani,
                 (i % 2 ? 1 : -1) * (1000 + i * 10), QString::fromLatin1(i % 100 == 0 ? "V" : " "), QStringLiteral("비고 %1").arg(i % 37),
                 QStringLiteral("적요 %1").arg(i % 53), 51001 + i % 60}));
        }
        t.commit();
    }
    LoginState s;
    s.gUserId = QStringLiteral("BEN00001");
    s.gDeptName = QStringLiteral("자금");
    SetLoginState(s);
    FrmAct1 window;
    window.Form_Load(day);
    window.show();
    g_window = &window;

    benchmark::RegisterBenchmark("BM_LedgerPress", BM_LedgerPress)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("BM_LedgerOpenQuery", BM_LedgerOpenQuery)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    InitializeInterleaved(argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // The connections close while the application still exists.
    CloseErpConnection();
    const bool printed = PrintRatio(reporter, "ledger_query_ratio", "BM_LedgerPress", "BM_LedgerOpenQuery");
    std::fflush(stdout);
    return printed ? 0 : 1;
}
