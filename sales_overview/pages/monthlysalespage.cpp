/*
 * Shows sales, collections and receivables per customer and month in one grid. CmdM_Click checks
 * the filter and the page, takes the number of months from the option buttons, reads the server's
 * calendar and runs the query, and Fill then writes the rows. Fill relies on the query's order by
 * customer to find where one customer's block ends.
 */
#include "monthlysalespage.h"

#include "connections.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "messages.h"
#include "numberformat.h"
#include "recordset.h"
#include "sale2_conditions.h"
#include "servercalendar.h"

#include <QRadioButton>

using sale2::Header;
using sale2::Make;

namespace monthlysales {

int Fill(FlexGrid& grid, RecordSet& rs, int months)
{
    const QString amount = QStringLiteral("#,###");
    const QColor sales(254, 232, 255), paid(192, 255, 192), position(242, 238, 255);
    const auto band = [](const QColor& c) { return [c](const RecordSet&) { return c; }; };
    // An invalid colour, as given for the turnover days, yields an empty rule, so that column gets
    // no band colour.
    const auto field = [&](int col, const char* name, const QColor& colour) {
        return GridColumn{.col = col, .field = QString::fromLatin1(name), .format = amount,
                          .backColor = colour.isValid() ? GridColorRule(band(colour)) : GridColorRule()};
    };
    const QList<GridColumn> columns{
        {.col = MonthlySalesColumn::Store, .field = QStringLiteral("mcum"), .prefix = QStringLiteral(" ")},
        {.col = MonthlySalesColumn::Customer, .field = QStringLiteral("an8")},
        {.col = MonthlySalesColumn::CustomerName, .field = QStringLiteral("an8m"), .prefix = QStringLiteral(" ")},
        {.col = MonthlySalesColumn::Month, .field = QStringLiteral("dgjj"), .prefix = QStringLiteral(" "),
         .backColor = band(sales)},
        field(MonthlySalesColumn::Weight, "qzitwt", sales),
        field(MonthlySalesColumn::Amount, "qzatxa", sales),
        field(MonthlySalesColumn::Vat, "qzstam", sales),
        field(MonthlySalesColumn::Total, "qzag", paid),
        field(MonthlySalesColumn::Cash, "kratxa", paid),
        field(MonthlySalesColumn::Bills, "kratxn", paid),
        // Missing when the month has no collection row.
        {.col = MonthlySalesColumn::Collected, .format = amount,
         .text = [](const RecordSet& r) {
             // One null figure is enough to leave the cell blank, so a month with sales alone
             // doesn't show a collected total of 0.
             if (r.isNull(QStringLiteral("kratxa")) || r.isNull(QStringLiteral("kratxn")))
                 return QString();
             // With 1000 in cash and 500 in bills the cell gets 1500; if the addition reports
             // failure it stays blank.
             Decimal sum = FigureOf(r, QStringLiteral("kratxa"));
             return sum.add(FigureOf(r, QStringLiteral("kratxn"))) ? sum.text() : QString();
         },
         .backColor = band(position)},
        field(MonthlySalesColumn::BillsPending, "krstam", position),
        field(MonthlySalesColumn::BouncedBills, "krpaap", position),
        field(MonthlySalesColumn::Receivable, "krenbl", paid),
        field(MonthlySalesColumn::TurnoverDays, "kricu", QColor()),
    };
    GridFillOptions o;
    o.rowHeight = 300;
    const int n = FillGrid(grid, rs, columns, o);
    if (months > 1) {
        RedrawOff off(grid);
        // A change of customer between two rows greys the upper one. For customers 10, 10, 20 the
        // change is seen at r = 3 and row 2 turns grey; row 3 has no successor and keeps its
        // colours. This has to run after FillGrid, whose band colours it replaces.
        for (int r = 2; r <= n; ++r) {
            if (grid.TextMatrix(r, MonthlySalesColumn::Customer) == grid.TextMatrix(r - 1, MonthlySalesColumn::Customer))
                continue;
            for (int c = 0; c < 16 && c < grid.Cols(); ++c)
                grid.setCellBackColor(r - 1, c, kBlockEnd);
        }
    }
    return n;
}

} // namespace monthlysales

MonthlySalesPage::MonthlySalesPage(Sale2Context& context, QWidget* parent)
    : Sale2Page(QStringLiteral("월별영업현황"), context, parent)
{
    setObjectName(QStringLiteral("MonthlySalesPage"));
    for (int i = 0; i < 12; ++i) {
        Opt3M[i] = new QRadioButton(QStringLiteral("%1개월").arg(i + 1), this);
        Opt3M[i]->setObjectName(QStringLiteral("Opt3M_%1").arg(i));
        PlaceOnPage(Opt3M[i], 120 + i * 900, 430, 880, 240);
    }
    Opt3M[Months3]->setChecked(true);
    Msfg2 = Make<FlexGrid>(this, "Msfg2");
    PlaceOnPage(Msfg2, 60, 750, 13200, 7815);
    connect(Msfg2, &FlexGrid::Click, this, [this] { GridSortByHeaderNum(*Msfg2); });
    SumSelections(Msfg2);
}

void MonthlySalesPage::LayoutGrids()
{
    // Sixteen headers, columns 0 to 15, which is also the range Fill greys; a column added here
    // needs that limit raised.
    sale2::SetHeaders(*Msfg2, QList<Header>{{"No", 500}, {"직매소", 1200}, {"거래코드", 800}, {"거래처명", 2000},
                                            {"일자", 850}, {"중량(KG)", 1200}, {"공급가", 1200}, {"부가세", 1200},
                                            {"합계액", 1300}, {"현금수금", 1300}, {"어음수금", 1200}, {"수금합계", 1300},
                                            {"미경과어음", 1200}, {"부도어음", 1200}, {"미수금", 1300}, {"회전일", 700}});
}

void MonthlySalesPage::FitHeight(int h)
{
    AskHeight(Msfg2, h - 3150);
}

void MonthlySalesPage::FitWidth(int w)
{
    AskWidth(Msfg2, w - 500);
}

void MonthlySalesPage::CmdM_Click()
{
    const Sale2Filter f = Context().Filter();
    if (!sale2::CheckStoreAndRegion(f, false))
        return;
    // Leaves before the grid is emptied, so a search meant for another page keeps the rows shown
    // here.
    if (Context().CurrentPage() != 1)
        return;
    int months = 0;
    // The option index is one less than the number of months: Opt3M[2] gives 3. With no button
    // checked months stays 0 and the test below reports it.
    for (int i = 0; i < 12; ++i)
        if (Opt3M[i]->isChecked())
            months = i + 1;
    if (months < 1 || months > 12) {
        MsgBox(QStringLiteral("개월수 선택이 잘못되었습니다."), MsgButton::Ok);
        return;
    }
    Msfg2->setRows(1);
    // Read once and passed on, so the period and the month-end days of the statement rest on the
    // same calendar.
    const ServerCalendar cal = ServerCalendar::Read();
    if (!cal.isValid())
        return;
    RecordSet rs;
    if (!OpenQuery(monthlysales::Query(f, months, cal), rs))
        return;
    BusyCursor busy;
    monthlysales::Fill(*Msfg2, rs, months);
}
