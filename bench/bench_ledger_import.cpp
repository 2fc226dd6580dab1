// The ledger page on a 10,000-line sheet of 13 columns: the import button's path (reader, grid,
// progress) against reading the same cells with the workbook reader alone, and the save button's
// path (the cells read as typed values, progress, one bound insert per line, then the list of the
// band's days) against a bare loop of one prepared insert of the 12 columns, its values converted
// beforehand, in one transaction.
#include "appsettings.h"
#include "connections.h"
#include "demo.h"
#include "flexgrid.h"
#include "ledgerimportpage.h"
#include "loginstate.h"
#include "messages.h"
#include "schema.h"
#include "workbook.h"

#include <QApplication>
#include <QTemporaryDir>
#include "benchsupport.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {
constexpr int kRows = 10000;
constexpr int kCols = 13;

QString g_workbook;
ScriptedMessageService* g_msgs = nullptr;
LedgerImportPage* g_page = nullptr;

// The band the page reads: days that hold no stored line, so the list after a save is empty.
class BenchContext : public SalesStatusContext {
public:
    SalesStatusFilter Filter() const override
    {
        SalesStatusFilter f;
        f.start = QDate(2001, 1, 1);
        f.end = QDate(2001, 1, 31);
        return f;
    }
    const LoginState& UserLogin() const override { return Login(); }
    void RerunQuery() override {}
};

QString writeWorkbook(const QString& dir)
{
    QList<QVariantList> rows;
    rows.reserve(kRows);
    for (int r = 1; r <= kRows; ++r) {
        const double qty = 100.0 * (r % 40 + 1);
        rows << QVariantList{r, 30000 + r % 50, 20240101 + r % 28, QStringLiteral("21%1M1B").arg(r % 10),
                             560, qty, qty * 560, qty * 56, r % 7 == 0 ? QVariant(100000) : QVariant(),
                             r % 11 == 0 ? QVariant(QStringLiteral("1,500,000")) : QVariant(), 1000000.0 + r,
                             QVariant(), qty};
    }
    const QString path = dir + QStringLiteral("/ledger.xlsx");
    QString error;
    if (!WriteDemoWorkbook(path, rows, &error))
        std::fprintf(stderr, "%s\n", qPrintable(error));
    return path;
}

void readThroughPage()
{
    g_msgs->files << g_workbook;
    g_page->Cmd11_Click();
}

void BM_ReadThroughPage(benchmark::State& state)
{
    for (auto _ : state) {
        readThroughPage();
        if (g_page->Msfg1->Rows() != kRows + 1)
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
    ExecuteStatement(Db::Erp, SqlBuilder("delete from tesmar.거래원장"));
}

void BM_SaveThroughPage(benchmark::State& state)
{
    for (auto _ : state) {
        g_msgs->answers << MsgButton::Yes;
        g_page->Cmd13_Click();
        state.PauseTiming();
        if (g_msgs->boxes.isEmpty() || !g_msgs->boxes.last().text.startsWith(QString::number(kRows) + QStringLiteral(" 건")))
            state.SkipWithError("the save failed");
        g_msgs->clear();
        emptyTable();
        state.ResumeTiming();
    }
}

void BM_BarePreparedInsert(benchmark::State& state)
{
    // The grid's lines as values, converted beforehand.
    static QList<QVariantList> lines;
    if (lines.isEmpty()) {
        const FlexGrid& g = *g_page->Msfg1;
        for (int r = 1; r < g.Rows(); ++r) {
            QVariantList values;
            for (int c = 0; c < 12; ++c) {
                QVariant v;
                ledgerimport::CellValue(c, g.TextMatrix(r, c + 1), &v);
                values << v;
            }
            lines << values;
        }
    }
    for (auto _ : state) {
        SqlBuilder insert = ledgerimport::InsertLine();
        Transaction t(Db::Erp);
        bool ok = t.ok();
        for (const QVariantList& values : lines) {
            for (int c = 0; c < 12; ++c)
                insert.rebind(c, values[c]);
            ok = ok && t.execute(insert);
        }
        if (!ok || !t.commit())
            state.SkipWithError("insert failed");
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
    QString err;
    for (DbKind kind : {DbKind::Erp, DbKind::Plant, DbKind::Mis})
        if (!CreateDatabaseFiles(ConnectionProfile::fromSettings(kind), &err)) {
            std::fprintf(stderr, "%s\n", qPrintable(err));
            return 1;
        }
    LoginState login;
    login.gUserId = QStringLiteral("BEN00001");
    login.gDeptName = QStringLiteral("영업관리");
    SetLoginState(login);
    OpenErpConnection();
    g_workbook = writeWorkbook(dir.path());

    BenchContext context;
    LedgerImportPage page(context);
    page.LayoutGrids();
    g_page = &page;
    readThroughPage();
    if (page.Msfg1->Rows() != kRows + 1) {
        std::fprintf(stderr, "read %d rows: %s\n", page.Msfg1->Rows(), qPrintable(msgs.texts().join(QStringLiteral(" / "))));
        return 1;
    }
    msgs.clear();

    benchmark::RegisterBenchmark("BM_ReadThroughPage", BM_ReadThroughPage)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("BM_ReadWithReader", BM_ReadWithReader)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("BM_SaveThroughPage", BM_SaveThroughPage)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("BM_BarePreparedInsert", BM_BarePreparedInsert)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    InitializeInterleaved(argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    CloseErpConnection();
    const bool ok = PrintRatio(reporter, "ledger_import_read_ratio", "BM_ReadThroughPage", "BM_ReadWithReader")
        && PrintRatio(reporter, "ledger_import_save_ratio", "BM_SaveThroughPage", "BM_BarePreparedInsert");
    std::fflush(stdout);
    return ok ? 0 : 1;
}
