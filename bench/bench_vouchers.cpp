// The card-approval upload on a 65,000-row sheet of six columns: the load button's path (reader,
// grid, progress) against reading the same cells with the workbook reader alone, and the save
// button's path (conversion, duplicate test and insert per row) against a bare loop of one bound
// insert per row of the same rows in one transaction.
#include "appsettings.h"
#include "connections.h"
#include "demo.h"
#include "flexgrid.h"
#include "frmactbiz.h"
#include "loginstate.h"
#include "messages.h"
#include "page_cardupload.h"
#include "schema.h"
#include "workbook.h"

#include <QApplication>
#include <QTemporaryDir>
#include "benchsupport.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {
constexpr int kRows = 65000;

QString g_workbook;
ScriptedMessageService* g_msgs = nullptr;
FrmActBiz* g_window = nullptr;

QString writeWorkbook(const QString& dir)
{
    QList<QVariantList> rows;
    rows.reserve(kRows);
    const QDate first(2024, 1, 1);
    for (int r = 0; r < kRows; ++r) {
        const double amount = 1000.0 * (r % 500 + 1);
        rows << QVariantList{first.addDays(r % 60), QString::number(30000000 + r),
                             QStringLiteral("4518-4411-%1-%2").arg(r % 9000 + 1000).arg(r % 10000, 4, 10, QLatin1Char('0')),
                             r % 10 == 0 ? QVariant(QLocale(QLocale::English).toString(amount, 'f', 0)) : QVariant(amount),
                             qRound(amount / 11), QStringLiteral("214-81-%1").arg(r % 100000, 5, 10, QLatin1Char('0'))};
    }
    const QString path = dir + QStringLiteral("/approvals.xlsx");
    QString error;
    if (!WriteDemoWorkbook(path, rows, &error))
        std::fprintf(stderr, "%s\n", qPrintable(error));
    return path;
}

void loadThroughPage()
{
    g_msgs->files << g_workbook;
    g_window->CardUpload->Cmd51_Click();
}

void BM_CardLoad(benchmark::State& state)
{
    for (auto _ : state) {
        loadThroughPage();
        if (g_window->CardUpload->Msfg05->Rows() != kRows + 1)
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
            for (int c = 1; c <= 6; ++c)
                sink += wb.text(r, c).size();
        wb.close();
        benchmark::DoNotOptimize(sink);
    }
}

void emptyTable()
{
    ExecuteStatement(Db::Erp, SqlBuilder("delete from tesmar.biz카드사내역"));
}

void BM_CardSave(benchmark::State& state)
{
    for (auto _ : state) {
        g_msgs->answers << MsgButton::Yes;
        g_window->CardUpload->Cmd53_Click();
        state.PauseTiming();
        if (g_msgs->boxes.isEmpty() || !g_msgs->boxes.last().text.startsWith(QString::number(kRows) + QStringLiteral(" 건")))
            state.SkipWithError("the save failed");
        g_msgs->clear();
        emptyTable();
        state.ResumeTiming();
    }
}

void BM_BareInserts(benchmark::State& state)
{
    // The same rows as the save writes them, converted beforehand.
    static QList<CardApproval> rows;
    if (rows.isEmpty()) {
        const FlexGrid& g = *g_window->CardUpload->Msfg05;
        for (int r = 1; r < g.Rows(); ++r) {
            CardApproval a;
            ReadCardApproval(g.textView(r, 1), g.textView(r, 2), g.textView(r, 3), g.textView(r, 4), g.textView(r, 5),
                             g.textView(r, 6), &a);
            rows << a;
        }
    }
    for (auto _ : state) {
        SqlBuilder count = CardApprovalCount();
        SqlBuilder insert = CardApprovalInsert();
        Transaction t(Db::Erp);
        bool ok = t.ok();
        for (const CardApproval& a : rows) {
            BindCardApproval(count, insert, a, gUserId);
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
    login.gDeptName = QStringLiteral("자금");
    SetLoginState(login);
    OpenErpConnection();
    g_workbook = writeWorkbook(dir.path());

    FrmActBiz window;
    window.Form_Load();
    g_window = &window;
    loadThroughPage();
    if (window.CardUpload->Msfg05->Rows() != kRows + 1) {
        std::fprintf(stderr, "read %d rows: %s\n", window.CardUpload->Msfg05->Rows(),
                     qPrintable(msgs.texts().join(QStringLiteral(" / "))));
        return 1;
    }

    benchmark::RegisterBenchmark("BM_CardLoad", BM_CardLoad)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("BM_ReadWithReader", BM_ReadWithReader)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("BM_CardSave", BM_CardSave)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("BM_BareInserts", BM_BareInserts)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    InitializeInterleaved(argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    CloseErpConnection();
    const bool ok = PrintRatio(reporter, "card_load_ratio", "BM_CardLoad", "BM_ReadWithReader")
        && PrintRatio(reporter, "card_save_ratio", "BM_CardSave", "BM_BareInserts");
    std::fflush(stdout);
    return ok ? 0 : 1;
}
