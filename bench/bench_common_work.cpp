// The common-work window's outing log (page 4) over 40,000 outings of a year: the time from the
// page's query to the filled grid against the time of OpenQuery alone on the same statement.
#include "appsettings.h"
#include "connections.h"
#include "database.h"
#include "flexgrid.h"
#include "messages.h"
#include "page_outings.h"
#include "schema.h"
#include "sqlbuilder.h"

#include <QApplication>
#include <QTemporaryDir>
#include "benchsupport.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {
constexpr int kOutings = 40000;
PageOutings* g_page = nullptr;
OutingFilter g_filter;

bool fill(const QString& dir)
{
    ConnectionProfile p = ConnectionProfile::fromSettings(DbKind::Erp);
    p.engine = QStringLiteral("sqlite");
    p.directory = dir;
    DbConnection c(p);
    DbError e;
    if (!c.open(&e) || !c.begin(&e))
        return false;
    const QStringList places{"천안", "아산", "평택", "공주", "논산", "세종", "대전", "청주"};
    const QStringList reasons{"수금", "거래처 방문", "납품 확인", "사료 상담", "회의"};
    const QDate first(2024, 1, 1);
    for (int r = 0; r < kOutings; ++r) {
        const QDate d = first.addDays(r % 366);
        const int start = 10000 + (r % 900) * 37;
        const int distance = 5 + r % 180;
        if (!c.execute(SqlBuilder::positional(
                           QStringLiteral("insert into tesmar.외출부 (pk외출부,일자,부서,사번,이름,목적지,사유,출발계기판,도착계기판,"
                                          "거리,오일,통행료,주차비,대중교통비,기타비용,기타내역,입력자,입력일,사무실,사업부) "
                                          "values (?,?,'영업팀',?,?,?,?,?,?,?,?,?,?,?,?,?,'TST10001',?,?,1)"),
                           {r + 1, d.toString(QStringLiteral("yyyyMMdd")), QStringLiteral("1%1").arg(r % 300, 4, 10, QLatin1Char('0')),
                            QStringLiteral("직원%1").arg(r % 300), places[r % places.size()], reasons[r % reasons.size()], start,
                            start + distance, distance, r % 3, r % 4 ? QVariant() : QVariant(2000 + (r % 5) * 500),
                            r % 6 ? QVariant() : QVariant(3000), QVariant(), r % 9 ? QVariant() : QVariant(1500),
                            r % 9 ? QVariant() : QVariant(QStringLiteral("주유")),
                            QDateTime(d, QTime(9 + r % 8, r % 60)), 1 + r % 9}),
                       nullptr, &e))
            return false;
    }
    return c.commit(&e);
}

void BM_PageQuery(benchmark::State& state)
{
    for (auto _ : state) {
        g_page->Query(g_filter);
        if (g_page->Msfg04->Rows() < kOutings + 1)
            state.SkipWithError("wrong row count");
    }
}

void BM_OpenQueryAlone(benchmark::State& state)
{
    RecordSet rs;
    for (auto _ : state) {
        const bool rows = OpenQuery(OutingStatement(g_filter), rs);
        benchmark::DoNotOptimize(rows);
        if (rs.recordCount() != kOutings)
            state.SkipWithError("wrong row count");
    }
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    ScriptedMessageService quiet;
    AppPaths::useSettingsFile(dir.filePath("DEZ.ini"));
    AppPaths::init(dir.path());
    QString err;
    if (!CreateDatabaseFiles(ConnectionProfile::fromSettings(DbKind::Erp), &err) || !fill(dir.path())) {
        std::fprintf(stderr, "could not fill the database %s\n", qPrintable(err));
        return 1;
    }
    OpenErpConnection();
    PageOutings page;
    page.LayoutGrids();
    g_page = &page;
    g_filter.from = QStringLiteral("20240101");
    g_filter.to = QStringLiteral("20241231");

    benchmark::RegisterBenchmark("BM_PageQuery", BM_PageQuery)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("BM_OpenQueryAlone", BM_OpenQueryAlone)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    InitializeInterleaved(argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    g_page = nullptr;
    CloseErpConnection();
    if (!quiet.boxes.isEmpty())
        std::fprintf(stderr, "box: %s\n", qPrintable(quiet.boxes.first().text));
    if (!PrintRatio(reporter, "outing_fill_ratio", "BM_PageQuery", "BM_OpenQueryAlone"))
        return 1;
    return 0;
}
