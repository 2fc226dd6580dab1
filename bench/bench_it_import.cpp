// The import page of the IT window on a 65,000-row by 12-column sheet: reading it into the grid
// through the read button's path against reading the same cells with the workbook reader alone,
// and saving the lines through the save button's path against a bare loop of one prepared insert
// in one transaction.
#include "appsettings.h"
#include "connections.h"
#include "flexgrid.h"
#include "gridroutines.h"
#include "loginstate.h"
#include "messages.h"
#include "page_import.h"
#include "schema.h"
#include "sqlite_oracle.h"
#include "workbook.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include "benchsupport.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>

namespace {
constexpr int kRows = 65000;
constexpr int kCols = 12;   // the sequence column and eleven columns of the table

QString g_workbook;
ScriptedMessageService* g_msgs = nullptr;
PageImport* g_page = nullptr;
sqlite3* g_bare = nullptr;
QString g_bareInsert;

// The sheet: a heading row and 64,999 lines of the sequence and eleven values.
QString writeWorkbook()
{
    FlexGrid g;
    g.setCols(kCols);
    g.setRows(kRows);
    g.setTextMatrix(0, 0, QStringLiteral("순번"));
    for (int c = 1; c < kCols; ++c)
        g.setTextMatrix(0, c, QStringLiteral("C%1").arg(c));
    for (int r = 1; r < kRows; ++r) {
        g.setTextMatrix(r, 0, QString::number(r));
        for (int c = 1; c < kCols; ++c)
            g.setTextMatrix(r, c, c % 3 == 0 ? QString::number(r * c) : QStringLiteral("값%1-%2").arg(r).arg(c));
    }
    SetFileOpener([](const QString&) { return true; });
    int last = 0;
    const QString path = GridToExcel(g, last);
    SetFileOpener({});
    return path;
}

void readThroughPage()
{
    g_msgs->files << g_workbook;
    g_page->Cmd51_Click();
}

void BM_ReadThroughPage(benchmark::State& state)
{
    for (auto _ : state) {
        readThroughPage();
        if (g_page->Msfg05->Rows() != kRows + 1)
            state.SkipWithError("wrong row count");
    }
}

void BM_ReadWithReader(benchmark::State& state)
{
    for (auto _ : state) {
        Workbook wb;
        wb.open(g_workbook);
        wb.selectSheet(0);
        qint64 sink = 0;
        for (int r = 1; r <= wb.usedRows(); ++r)
            for (int c = 1; c <= kCols; ++c)
                sink += wb.text(r, c).size();
        wb.close();
        benchmark::DoNotOptimize(sink);
    }
}

void emptyTable()
{
    sqlite3_exec(g_bare, "delete from bench_import", nullptr, nullptr, nullptr);
}

void BM_SaveThroughPage(benchmark::State& state)
{
    for (auto _ : state) {
        g_msgs->answers << MsgButton::Yes;
        g_page->Cmd53_Click();
        state.PauseTiming();
        if (g_msgs->boxes.isEmpty() || !g_msgs->boxes.last().text.startsWith(QString::number(kRows)))
            state.SkipWithError("the save failed");
        g_msgs->clear();
        emptyTable();
        state.ResumeTiming();
    }
}

void BM_BarePreparedInsert(benchmark::State& state)
{
    // The grid's texts, as the save reads them, into one prepared insert.
    const FlexGrid& g = *g_page->Msfg05;
    for (auto _ : state) {
        sqlite3_exec(g_bare, "begin", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = g_bareInsert.toUtf8();
        sqlite3_prepare_v2(g_bare, sql.constData(), -1, &st, nullptr);
        for (int r = 1; r < g.Rows(); ++r) {
            for (int c = 1; c < kCols; ++c) {
                const QByteArray t = g.TextMatrix(r, c).toUtf8();
                sqlite3_bind_text(st, c, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            }
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(g_bare, "commit", nullptr, nullptr, nullptr);
        state.PauseTiming();
        emptyTable();
        state.ResumeTiming();
    }
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    ScriptedMessageService msgs;
    g_msgs = &msgs;
    AppPaths::useSettingsFile(dir.filePath("DEZ.ini"));
    AppPaths::init(dir.path());
    const ConnectionProfile erp = ConnectionProfile::fromSettings(DbKind::Erp);
    QString err;
    if (!CreateDatabaseFiles(erp, &err)) {
        std::fprintf(stderr, "%s\n", qPrintable(err));
        return 1;
    }
    const ConnectionProfile plant = ConnectionProfile::fromSettings(DbKind::Plant);
    if (!CreateDatabaseFiles(plant, &err)) {
        std::fprintf(stderr, "%s\n", qPrintable(err));
        return 1;
    }
    // The target: a table of the plant file with the eleven columns of the sheet.
    QStringList columns;
    QStringList names;
    QStringList marks;
    for (int c = 1; c < kCols; ++c) {
        columns << QStringLiteral("C%1 %2").arg(c).arg(c % 3 == 0 ? QStringLiteral("number") : QStringLiteral("text"));
        names << QStringLiteral("C%1").arg(c);
        marks << QStringLiteral("?");
    }
    g_bareInsert = QStringLiteral("insert into bench_import (%1) values (%2)").arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    sqlite3_open_v2(plant.mainFile().toUtf8().constData(), &g_bare, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    OracleSqlite::prepareConnection(g_bare);
    const QByteArray create = QStringLiteral("create table bench_import (%1)").arg(columns.join(QLatin1Char(','))).toUtf8();
    sqlite3_exec(g_bare, create.constData(), nullptr, nullptr, nullptr);

    LoginState login;
    login.gUserId = QStringLiteral("BEN00001");
    login.gDeptName = QStringLiteral("전산");
    SetLoginState(login);
    OpenErpConnection();
    OpenSubConnection();
    g_workbook = writeWorkbook();
    msgs.clear();

    PageImport page;
    g_page = &page;
    // "POP": the plant file, whose tables the catalogue lists under SYS.
    page.OptPop->setChecked(true);
    page.TxtTable->setText(QStringLiteral("bench_import"));
    readThroughPage();
    if (page.Msfg05->Rows() != kRows + 1) {
        std::fprintf(stderr, "read %d rows: %s\n", page.Msfg05->Rows(),
                     qPrintable(msgs.texts().join(QStringLiteral(" / "))));
        return 1;
    }

    benchmark::RegisterBenchmark("BM_ReadThroughPage", BM_ReadThroughPage)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("BM_ReadWithReader", BM_ReadWithReader)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("BM_SaveThroughPage", BM_SaveThroughPage)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("BM_BarePreparedInsert", BM_BarePreparedInsert)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    InitializeInterleaved(argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    sqlite3_close(g_bare);
    CloseSubConnection();
    CloseErpConnection();
    const double read = reporter.times["BM_ReadThroughPage"];
    const double reader = reporter.times["BM_ReadWithReader"];
    const double save = reporter.times["BM_SaveThroughPage"];
    const double bare = reporter.times["BM_BarePreparedInsert"];
    if (read <= 0 || reader <= 0 || save <= 0 || bare <= 0)
        return 1;
    std::printf("it_import_read_ratio: %.3f\n", read / reader);
    std::printf("it_import_save_ratio: %.3f\n", save / bare);
    std::fflush(stdout);
    return 0;
}
