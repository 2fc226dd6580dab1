// The realtime collections grid: the page's fill of a 10,500-receipt result without unposted
// batches (cap at 10,000 rows, formats, colours, totals) against a plain fill of the same
// 10,000 x 19 texts.
#include "collectionsquery.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "recordset.h"

#include "benchmain.h"

#include <cstdio>

namespace {
constexpr int kReceipts = 10500;
constexpr int kCols = 19;

// The fields of the receipts statement, in its order.
const QStringList kFields{"rydmtj", "rydgj", "rycknu", "ryddst", "ryicut", "ryvldt", "ryan8", "ryalph", "absic", "ryexr",
                          "cash", "credit", "rypost", "abmcu", "ryicu", "icist"};

RecordSet g_receipts;   // the page's result
RecordSet g_texts;      // the rows the page shows, as texts

void makeResults()
{
    g_receipts.reset(kFields);
    quint32 seed = 4711;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) & 0xFFFFFF;
    };
    const QDateTime day(QDate(2024, 3, 15), QTime(0, 0));
    for (int r = 0; r < kReceipts; ++r) {
        const bool bill = r % 3 == 0;
        const qint64 amount = 10000 + next() % 5000000;
        const QList<QVariant> cells{
            day, day, bill ? QVariant(QStringLiteral("자가%1").arg(20000000 + r)) : QVariant(),
            bill ? QVariant(QStringLiteral("어음수령")) : QVariant(QStringLiteral("입금완료")),
            bill ? QStringLiteral("DB") : QStringLiteral("RB"), bill ? QVariant(day.addDays(90)) : QVariant(),
            qint64(30010 + r % 60), QStringLiteral("은빛농장%1").arg(r % 60),
            r % 17 == 0 ? QStringLiteral("J         ") : QStringLiteral("          "),
            r % 9 == 0 ? QVariant(QStringLiteral("3월분 입금")) : QVariant(), bill ? QVariant() : QVariant(amount),
            bill ? QVariant(amount) : QVariant(), QStringLiteral("D"), QStringLiteral("본사영업"), qint64(71001 + r / 10),
            r % 2 ? QStringLiteral("전기") : QStringLiteral("승인완료")};
        for (const QVariant& v : cells)
            g_receipts.appendCell(v);
    }
    g_receipts.finishRows();

    // The same rows as the grid shows them.
    FlexGrid grid;
    grid.setCols(kCols);
    collections::CapRows(g_receipts);
    collections::FillReceipts(grid, g_receipts);
    MakeBenchTexts(g_texts, grid.Rows() - 1, kCols, [&grid](int r, int c) { return grid.TextMatrix(r + 1, c); });
}

} // namespace

int main(int argc, char** argv)
{
    BenchProgram program(argc, argv);
    makeResults();
    const auto pageFill = [](FlexGrid& grid) {
        g_receipts.clearFilter();
        collections::CapRows(g_receipts);
        return collections::FillReceipts(grid, g_receipts);
    };
    // The page's fill did its work: the cap and the totals of the rows shown.
    const auto check = [&pageFill](FlexGrid& grid) {
        const collections::Totals t = pageFill(grid);
        FigureTotal cash, credit;
        for (int r = 0; r < g_receipts.recordCount(); ++r) {
            cash.addField(g_receipts, r, 10);
            credit.addField(g_receipts, r, 11);
        }
        return grid.Rows() == 10001 && t.cash.held() && t.cash.value() == cash.value() && t.credit.value() == credit.value() &&
               grid.TextMatrix(1, 9) == QStringLiteral("어음");
    };
    return RunFillRatio(program, kCols, g_texts, "collections_fill_ratio",
                        [&pageFill](FlexGrid& grid) { benchmark::DoNotOptimize(pageFill(grid)); }, check);
}
