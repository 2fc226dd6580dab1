// The HR window's customer directory over 30,000 address-book entries with addresses and
// telephones, and its meal count per person and day over 60,000 meal rows: the time from the
// query button to the filled grid against the time of OpenQuery alone on the same statement.
#include "addressdirectory.h"
#include "appsettings.h"
#include "connections.h"
#include "database.h"
#include "flexgrid.h"
#include "frmhr1.h"
#include "loginstate.h"
#include "messages.h"
#include "hrrules.h"
#include "page_directory.h"
#include "page_meals.h"
#include "schema.h"
#include "sqlbuilder.h"

#include <QApplication>
#include <QDateEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include "benchsupport.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {
constexpr int kEntries = 30000;
constexpr int kMeals = 60000;
constexpr int kMealDays = 30;   // 2024-06-01 to 2024-06-30
int g_mealRows = 0;             // rows the count per person and day gives
FrmHR1* g_window = nullptr;

bool fill(const QString& dir)
{
    ConnectionProfile p = ConnectionProfile::fromSettings(DbKind::Erp);
    p.engine = QStringLiteral("sqlite");
    p.directory = dir;
    DbConnection c(p);
    DbError e;
    if (!c.open(&e) || !c.begin(&e))
        return false;
    const auto exec = [&c, &e](const char* sql, const QVariantList& values) {
        return c.execute(SqlBuilder::positional(QString::fromUtf8(sql), values), nullptr, &e);
    };
    const QStringList units{QStringLiteral("16010"), QStringLiteral("11000"), QStringLiteral("12000")};
    for (const QString& u : units)
        exec("insert into proddta.f0006 (MCMCU,MCDC) values (?,?)", {u.rightJustified(12), QStringLiteral("사업장 ") + u});
    for (int r = 0; r < kEntries; ++r) {
        const int an8 = 100000 + r;
        if (!exec("insert into proddta.f0101 (ABAN8,ABALPH,ABMCU,ABTAX,ABSIC) values (?,?,?,?,?)",
                  {an8, QStringLiteral("거래처 %1").arg(r), units[r % 3].rightJustified(12),
                   QStringLiteral("%1").arg(1000000000 + r), QString::fromLatin1(r % 9 == 0 ? "J" : r % 13 == 0 ? "D" : "")
                                                                 .leftJustified(10)})
            || !exec("insert into proddta.f0116 (ALAN8,ALADD1,ALADD4) values (?,?,?)",
                     {an8, QStringLiteral("충청남도 천안시 동남구 %1번길").arg(r % 500),
                      r % 4 ? QStringLiteral("%1").arg(300000 + r % 9999) : QStringLiteral("31000")})
            || !exec("insert into proddta.f0115 (WPAN8,WPRCK7,WPAR1,WPPH1,WPPHTP) values (?,1,'041',?,'TEL')",
                     {an8, QStringLiteral("%1").arg(5500000 + r)}))
            return false;
        if (r % 3 == 0 && !exec("insert into proddta.f0115 (WPAN8,WPRCK7,WPAR1,WPPH1,WPPHTP) values (?,2,'010',?,'HP')",
                                {an8, QStringLiteral("%1").arg(90000000 + r)}))
            return false;
    }
    // A month of a large site's meals: 1,000 people, lunches, some breakfasts and dinners.
    for (int r = 0; r < kMeals; ++r) {
        const int person = r % 1000;
        const int day = 1 + (r / 1000) % kMealDays;
        const int kind = (r / (1000 * kMealDays)) % 2;   // lunch, then dinner
        if (!exec("insert into tesmar.foodilsu (일자,시간,사번,이름,아침,점심,저녁,특식여부,구분) values (?,?,?,?,?,?,?,?,?)",
                  {QStringLiteral("202406%1").arg(day, 2, 10, QLatin1Char('0')), kind ? QStringLiteral("181500") : QStringLiteral("121500"),
                   QStringLiteral("%1").arg(50000 + person), QStringLiteral("식사자 %1").arg(person), 0, kind ? 0 : 1, kind ? 1 : 0,
                   person % 17 == 0 ? QVariant(1) : QVariant(), QString::number(1 + person % 3)}))
            return false;
    }
    return c.commit(&e);
}

void BM_QueryButton(benchmark::State& state)
{
    for (auto _ : state) {
        g_window->CmdQry_Click();
        if (g_window->Page0->Msfg0->Rows() != kEntries + 1)
            state.SkipWithError("wrong row count");
    }
}

void BM_MealButton(benchmark::State& state)
{
    g_window->SSTab1->setCurrentIndex(FrmHR1::PageMealsIndex);
    g_window->DTPicker1->setDate(QDate(2024, 6, 1));
    g_window->DTPicker2->setDate(QDate(2024, 6, 30));
    for (auto _ : state) {
        g_window->CmdQry_Click();
        if (g_window->Page3->Msfg3->Rows() != g_mealRows + 2)
            state.SkipWithError("wrong row count");
    }
    g_window->SSTab1->setCurrentIndex(FrmHR1::PageDirectoryIndex);
}

void BM_MealOpenQueryAlone(benchmark::State& state)
{
    RecordSet rs;
    for (auto _ : state) {
        const bool rows = OpenQuery(MealsPerDayStatement(QStringLiteral("20240601"), QStringLiteral("20240630"), 0, QString()), rs);
        benchmark::DoNotOptimize(rows);
        if (rs.recordCount() != g_mealRows)
            state.SkipWithError("wrong row count");
    }
}

void BM_OpenQueryAlone(benchmark::State& state)
{
    RecordSet rs;
    for (auto _ : state) {
        const bool rows = OpenQuery(AddressDirectoryStatement(QString(), QString(), DirectoryNumberRule::WholeFive, false), rs);
        benchmark::DoNotOptimize(rows);
        if (rs.recordCount() != kEntries)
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
    LoginState s;
    s.gUserId = QStringLiteral("DEM10001");
    s.gDeptName = QStringLiteral("총무");
    s.gServerDate = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    SetLoginState(s);
    FrmHR1 window;
    window.Form_Load();
    window.SSTab1->setCurrentIndex(FrmHR1::PageDirectoryIndex);
    g_window = &window;
    {
        RecordSet rs;
        OpenQuery(MealsPerDayStatement(QStringLiteral("20240601"), QStringLiteral("20240630"), 0, QString()), rs);
        g_mealRows = rs.recordCount();
        if (g_mealRows != 1000 * kMealDays) {
            std::fprintf(stderr, "meal rows: %d\n", g_mealRows);
            return 1;
        }
    }

    benchmark::RegisterBenchmark("BM_QueryButton", BM_QueryButton)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("BM_OpenQueryAlone", BM_OpenQueryAlone)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("BM_MealOpenQueryAlone", BM_MealOpenQueryAlone)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("BM_MealButton", BM_MealButton)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    InitializeInterleaved(argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    g_window = nullptr;
    CloseErpConnection();
    if (!quiet.boxes.isEmpty())
        std::fprintf(stderr, "box: %s\n", qPrintable(quiet.boxes.first().text));
    if (!PrintRatio(reporter, "hr_directory_fill_ratio", "BM_QueryButton", "BM_OpenQueryAlone")
        || !PrintRatio(reporter, "hr_meal_count_ratio", "BM_MealButton", "BM_MealOpenQueryAlone"))
        return 1;
    return 0;
}
