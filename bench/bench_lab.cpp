// The lab's send of 2,000 listed lines into the plant's temporary formulas (grid reading,
// progress bar and event processing included), against a bare loop of the same 2,000 bound
// inserts in one transaction on the same plant file.
#include "benchmain.h"
#include "flexgrid.h"
#include "formulasend.h"
#include "frmlab1.h"
#include "numberformat.h"
#include "page_transfer.h"

#include <QTabWidget>

namespace {
constexpr int kRows = 2000;
FrmLab1* g_window = nullptr;

// Forty products of fifty lines each, every other product digit-led.
lab::SendLine lineOf(int r)
{
    lab::SendLine l;
    const int product = r / 50;
    l.micro = product % 2 == 0;
    l.product = l.micro ? QStringLiteral("%1AB").arg(11000 + product) : QStringLiteral("F%1").arg(10000 + product);
    l.ingredient = QStringLiteral("ING%1").arg(r % 50, 3, 10, QLatin1Char('0'));
    l.quantity = QStringLiteral("%1.5").arg(1000 * (r % 7 + 1));
    l.formCode = QStringLiteral("180703");
    l.kind = 10 * (r % 5 + 1);
    l.sequence = r % 50 + 1;
    return l;
}

void BM_LabSend(benchmark::State& state)
{
    ScriptedMessageService quiet;
    for (auto _ : state) {
        g_window->Page3->Cmd21_Click();
        if (quiet.boxes.size() != 2 || !quiet.boxes.last().text.startsWith(QStringLiteral("2000 건"))) {
            state.SkipWithError(quiet.boxes.isEmpty() ? "no box" : qPrintable(quiet.boxes.last().text));
            break;
        }
        quiet.clear();
    }
}

void BM_BareInserts(benchmark::State& state)
{
    TimeTransaction(state, Db::Plant, [](Transaction& t) {
        bool ok = t.execute(SqlBuilder("Delete from tempformula")) && t.execute(SqlBuilder("Delete from micro_tempformula"));
        for (int r = 0; ok && r < kRows; ++r)
            ok = t.execute(lab::TempFormulaInsert(lineOf(r)));
        return ok;
    });
}
} // namespace

int main(int argc, char** argv)
{
    BenchProgram program(argc, argv);
    if (!program.openDatabases({Db::Erp, Db::Plant, Db::Mis}))
        return 1;
    OpenPlantConnection();
    {
        Transaction t(Db::Plant, QStringLiteral("main"));
        for (int p = 0; p < kRows / 50; p += 2)
            t.execute(SqlBuilder::positional("insert into micro_item (ITEMCODE,F_WEIGHT) values (?, 1000)",
                                             {QStringLiteral("%1AB").arg(11000 + p)}));
        t.commit();
    }
    BenchProgram::login(QStringLiteral("연구"));
    FrmLab1 window;
    window.Form_Load();
    window.SSTab1->setCurrentIndex(FrmLab1::PageTransferIndex);
    window.show();
    g_window = &window;
    FlexGrid& g = *window.Page3->Msfg21;
    g.setRows(kRows + 1);
    for (int r = 0; r < kRows; ++r) {
        const lab::SendLine l = lineOf(r);
        g.setTextMatrix(r + 1, 0, QString::number(r + 1));
        g.setTextMatrix(r + 1, 1, l.product);
        g.setTextMatrix(r + 1, 3, l.ingredient);
        g.setTextMatrix(r + 1, 5, FormatText(l.quantity, QStringLiteral("#,##0.000")));
        g.setTextMatrix(r + 1, 6, QStringLiteral(" 2018-07-03"));
        g.setTextMatrix(r + 1, 8, QString::number(l.kind));
    }

    AddBenchmark("BM_LabSend", BM_LabSend);
    AddBenchmark("BM_BareInserts", BM_BareInserts);
    program.run();
    window.Form_Unload();
    return program.print({{"lab_send_ratio", "BM_LabSend", "BM_BareInserts"}}) ? 0 : 1;
}
