// The purchasing window's receipt-line page over 30,000 receipt lines: the time from the query
// button to the filled grid against the time of OpenQuery alone on the same statement.
#include "benchmain.h"
#include "flexgrid.h"
#include "frmpus1.h"
#include "page_receiptlines.h"
#include "purchasingrules.h"

#include <QDateEdit>
#include <QTabWidget>

namespace {
constexpr int kLines = 30000;
FrmPus1* g_window = nullptr;

qint64 julian(const QDate& d)
{
    return qint64((d.year() - 1900) * 1000 + d.dayOfYear());
}

bool fill(const QString& dir)
{
    BenchRows rows(dir);
    const auto exec = [&rows](const char* sql, const QVariantList& values) { return rows.execute(QString::fromUtf8(sql), values); };
    for (int s = 0; s < 40; ++s)
        exec("insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABAC30) values (?,?,'V',?,?)",
             {61001 + s, QStringLiteral("공급자 %1").arg(s), QStringLiteral("16010").rightJustified(12),
              s % 3 == 0 ? QVariant(QStringLiteral("O")) : QVariant()});
    for (int i = 0; i < 20; ++i)
        exec("insert into proddta.f4101 (IMITM,IMLITM,IMDSC1,IMUOM1) values (?,?,?,'KG')",
             {600 + i, QStringLiteral("ITEM-%1").arg(i).leftJustified(25), QStringLiteral("원료 %1").arg(i)});
    for (int k = 0; k < 4; ++k)
        exec("insert into prodctl.f0005 (DRSY,DRRT,DRKY,DRDL01) values ('41  ','P5',?,?)",
             {QStringLiteral("C0%1").arg(k + 1).leftJustified(10), QStringLiteral("운수 %1").arg(k)});
    const QDate first(2024, 1, 1);
    const QStringList units{"KG", "KG", "KG", "EA", "EB", "LT"};
    for (int r = 0; r < kLines; ++r) {
        const QDate d = first.addDays(r % 360);
        if (!exec("insert into proddta.f43121 (PRDOCO,PRDCTO,PRAN8,PRLITM,PRDGL,PRTRDJ,PRLOTN,PRPRP5,PRVRMK,PRSQOR,PRSHPN,"
                  "PRUOM,PRPRRC,PRAOPN,PRAPTD,PREXR1,PRMATC) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                  {700000 + r, r % 2 ? "OF" : "OP", 61001 + r % 40, QStringLiteral("ITEM-%1").arg(r % 20), julian(d),
                   julian(d.addDays(1)), r % 2 ? QVariant(QStringLiteral("LOT-%1").arg(r % 50)) : QVariant(),
                   QStringLiteral("C0%1").arg(1 + r % 4), r % 5 ? QVariant(QString::number(1000 * (r % 90))) : QVariant(),
                   2500000 + r, 25000 + r % 70, units[r % units.size()], 3125000, r % 7 ? 7812500 + r : 0, 7812500,
                   r % 3 ? "V " : "E ", "1"}))
            return false;
    }
    return rows.commit();
}

void BM_QueryButton(benchmark::State& state)
{
    TimePresses(state, [] { g_window->CmdQry_Click(); }, [] { return g_window->Page2->Msfg2->Rows() == kLines + 2; });
}

void BM_OpenQueryAlone(benchmark::State& state)
{
    const PurchaseFilter filter = g_window->ReadFilter(nullptr);
    TimeOpenQuery(state, [&filter] { return ReceiptLinesStatement(filter, false); }, kLines);
}
} // namespace

int main(int argc, char** argv)
{
    BenchProgram program(argc, argv);
    // The plant database too: the window keeps a connection to it while it is open.
    if (!program.openDatabases({Db::Erp, Db::Plant}, fill))
        return 1;
    FrmPus1 window;
    window.Form_Load();
    window.DTPicker1->setDate(QDate(2024, 1, 1));
    window.DTPicker2->setDate(QDate(2024, 12, 31));
    window.SSTab1->setCurrentIndex(FrmPus1::PageReceiptLinesIndex);
    g_window = &window;

    AddBenchmark("BM_QueryButton", BM_QueryButton);
    AddBenchmark("BM_OpenQueryAlone", BM_OpenQueryAlone);
    program.run();
    g_window = nullptr;
    return program.print({{"purchase_lines_fill_ratio", "BM_QueryButton", "BM_OpenQueryAlone"}}) ? 0 : 1;
}
