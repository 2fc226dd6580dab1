// The daily order lines' full grid: the page's fill of a 10,500-line result (cap at 10,000 lines,
// formats, colour marks, total row) against a plain fill of the same 10,000 x 20 texts.
#include "dailysalesfill.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "numberformat.h"
#include "recordset.h"

#include "benchmain.h"

#include <cmath>
#include <cstdio>

namespace {
constexpr int kLines = 10500;
constexpr int kCols = 20;

// The full query's fields, as the statement gives them.
const QStringList kFields{"sydoco", "syaddj", "shipj", "syadtm", "sdtrdj", "trdj", "sddoco", "sdemcu1", "sdemcu", "sdan8",
                          "usnm", "sdcars", "sddcto", "sdlitm", "sddsc1", "sduprc", "qty", "wt", "sduom", "sdaexp", "tax1",
                          "weight"};

RecordSet g_lines;   // the page's result
RecordSet g_texts;   // the same rows as 20 texts, as the page shows them

void makeResults()
{
    g_lines.reset(kFields);
    quint32 seed = 4711;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) & 0xFFFFFF;
    };
    for (int r = 0; r < kLines; ++r) {
        const qint64 doco = 100000 + r / 2;
        const double wt = 500 + next() % 2000;
        const double ordered = wt + double(int(next() % 200) - 100);
        const double price = 400 + next() % 300;
        const double amount = std::round(wt * price);
        const bool sent = r % 3 != 0;
        const QList<QVariant> cells{
            sent ? QVariant(doco) : QVariant(), sent ? QVariant(QStringLiteral("2024-03-14")) : QVariant(),
            sent ? QVariant(qint64(124074)) : QVariant(), sent && r % 2 ? QVariant(QStringLiteral("083005")) : QVariant(),
            QStringLiteral("2024-03-15"), qint64(124075), doco, QStringLiteral("       11000"), QStringLiteral("본사영업"),
            qint64(30010 + r % 60), QStringLiteral("은빛농장%1").arg(r % 60), r % 5 ? QVariant(QStringLiteral("1234")) : QVariant(QStringLiteral(" ")),
            QStringLiteral("SO"), QStringLiteral("2101M1B"), QStringLiteral("양돈 자돈사료 벌크"), price, ordered, wt,
            QStringLiteral("KG"), amount, std::round(amount * 0.1), ordered};
        for (const QVariant& v : cells)
            g_lines.appendCell(v);
    }
    g_lines.finishRows();

    MakeBenchTexts(g_texts, 10000, kCols, [](int r, int c) {
        g_lines.move(r);
        return g_lines.text(c + 2);
    });
}

} // namespace

int main(int argc, char** argv)
{
    BenchProgram program(argc, argv);
    makeResults();
    const auto pageFill = [](FlexGrid& grid) {
        g_lines.clearFilter();
        dailysales::CapLines(g_lines);
        dailysales::FillFullGrid(grid, g_lines, Decimal::fromInteger(50), false);
    };
    // The page's fill did its work: the cap, the total row and its sums.
    const auto check = [](FlexGrid& grid) {
        dailysales::CapLines(g_lines);
        const int n = dailysales::FillFullGrid(grid, g_lines, Decimal::fromInteger(50), false);
        return n == 10000 && grid.Rows() == 10002 && grid.TextMatrix(10001, 6) == QStringLiteral("합계");
    };
    return RunFillRatio(program, kCols, g_texts, "daily_fill_ratio", pageFill, check);
}
