/*
 * Shows livestock sales weights in three grids, each opened from a row of the one before.
 * Cmd8_Click lists the kinds in Msfg8, a double click there lists stores and customers of that
 * kind in Msfg81, and a double click there lists days and items in Msfg82. Zero-width columns
 * carry the codes that the next query needs. The filter and the item class option are read again
 * at each step, so a change made in between applies to the next grid opened.
 */
#include "livestocksalespage.h"

#include "connections.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "livestocksalesquery.h"
#include "messages.h"
#include "recordset.h"
#include "sale2_conditions.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using sale2::Header;
using sale2::Make;
namespace LivestockKindColumn = livestocksales::LivestockKindColumn;
namespace LivestockStoreColumn = livestocksales::LivestockStoreColumn;
namespace LivestockDayColumn = livestocksales::LivestockDayColumn;

namespace {
// Fills a grid with a total row whose label and weight cells alone are coloured.
void fill(FlexGrid& grid, RecordSet& rs, QList<GridColumn> columns, int labelCol, int weightCol, const QColor& labelColour)
{
    // The list is a by-value copy, so these entries don't reach the caller. The callers already
    // give the label column an entry with its field; the one added here carries just the text of
    // the total row.
    columns << GridColumn{.col = labelCol, .totalText = QStringLiteral("합계")};
    columns << GridColumn{.col = weightCol, .field = QStringLiteral("중량"), .format = QStringLiteral("#,##0"),
                          .total = GridTotal::Sum};
    GridFillOptions o;
    o.rowHeight = 270;
    o.totalRow = true;
    o.totalRowHeight = 300;
    o.widenToFit = false;
    const int n = FillGrid(grid, rs, columns, o);
    // Row 0 holds the headers and the data rows run from 1 to n, which puts the total at n + 1:
    // after 5 data rows it is row 6.
    grid.setCellBackColor(n + 1, labelCol, labelColour);
    grid.setCellBackColor(n + 1, weightCol, QColor(255, 255, 0));
}

bool wholeNumber(const QString& text)
{
    // toLongLong accepts a leading sign, hence the extra tests: "16010" passes, "-5" parses but is
    // refused, and an empty text fails the parse.
    bool ok = false;
    text.toLongLong(&ok);
    return ok && !text.contains(QLatin1Char('+')) && !text.contains(QLatin1Char('-'));
}
} // namespace

LivestockSalesPage::LivestockSalesPage(Sale2Context& context, QWidget* parent)
    : Sale2Page(QStringLiteral("축종 및 사육단계별실적"), context, parent)
{
    setObjectName(QStringLiteral("LivestockSalesPage"));
    Frame80 = Make<QGroupBox>(this, "Frame80", QString());
    PlaceOnPage(Frame80, 120, 380, 3000, 340);
    const char* const captions[] = {"전체", "자물량", "OEM"};
    // The buttons share Frame80 as parent, which makes them exclude each other. Their order must
    // match SalesKindOption and the item class numbers of the queries.
    for (int i = 0; i < 3; ++i) {
        Opt80[i] = new QRadioButton(QString::fromUtf8(captions[i]), Frame80);
        Opt80[i]->setObjectName(QStringLiteral("Opt80_%1").arg(i));
        Place(Opt80[i], 90 + i * 950, 50, 900, 240);
    }
    Opt80[Sales전체]->setChecked(true);
    Label42 = Make<QLabel>(this, "Label42", QStringLiteral("판수집계가 선행되어야함.!!"));
    Label42->setStyleSheet(QStringLiteral("color: red"));
    PlaceOnPage(Label42, 5350, 430);

    Msfg8 = Make<FlexGrid>(this, "Msfg8");
    PlaceOnPage(Msfg8, 60, 750, 4200, 4000);
    Cmd80 = Make<QPushButton>(this, "Cmd80", QStringLiteral("엑셀"));
    PlaceOnPage(Cmd80, 4400, 390, 800, 315);
    Msfg81 = Make<FlexGrid>(this, "Msfg81");
    PlaceOnPage(Msfg81, 4400, 750, 6000, 7805);
    Cmd81 = Make<QPushButton>(this, "Cmd81", QStringLiteral("엑셀"));
    PlaceOnPage(Cmd81, 10500, 390, 800, 315);
    Msfg82 = Make<FlexGrid>(this, "Msfg82");
    PlaceOnPage(Msfg82, 10500, 750, 8200, 7805);

    // The lambda copies the pointer g; a reference to the loop variable would dangle by the time a
    // click arrives.
    for (FlexGrid* g : {Msfg8, Msfg81, Msfg82})
        connect(g, &FlexGrid::Click, this, [g] { GridSortByHeaderNum(*g); });
    connect(Msfg8, &FlexGrid::DblClick, this, &LivestockSalesPage::Msfg8_DblClick);
    connect(Msfg81, &FlexGrid::DblClick, this, &LivestockSalesPage::Msfg81_DblClick);
    // The button numbers run one behind the grids: Cmd80 exports Msfg81 and Cmd81 exports Msfg82,
    // while Msfg8 is the grid that ExportGrid hands out.
    connect(Cmd80, &QPushButton::clicked, this, &LivestockSalesPage::Cmd80_Click);
    connect(Cmd81, &QPushButton::clicked, this, &LivestockSalesPage::Cmd81_Click);
}

void LivestockSalesPage::LayoutGrids()
{
    // The header order must stay in step with the column enums of the query header. Width 0 hides
    // a column without removing it: here column 3 (the kind code), in Msfg81 columns 5 to 7 (kind,
    // store and customer code), which the double clicks read back.
    sale2::SetHeaders(*Msfg8, QList<Header>{{"No", 500}, {"축종", 1200}, {" 중량", 1200}, {QString(), 0}, {"주문횟수", 900}});
    sale2::SetHeaders(*Msfg81, QList<Header>{{"No", 500}, {"축종", 900}, {"직매소", 1200}, {"거래처명", 2000},
                                             {"판매량", 1200}, {"축종코드", 0}, {"부서코드", 0}, {"거래처코드", 0}});
    sale2::SetHeaders(*Msfg82, QList<Header>{{"No", 500}, {"축종", 900}, {"일자", 1250}, {"부서", 1200},
                                             {"거래처", 1500}, {"제품명", 1700}, {"판매량", 1100}});
}

void LivestockSalesPage::FitHeight(int h)
{
    // Msfg8 is left out and keeps the height given in the constructor.
    for (FlexGrid* g : {Msfg81, Msfg82})
        AskHeight(g, h - 3160);
}

int LivestockSalesPage::itemClass() const
{
    // The index of the checked button is itself the item class: 0 adds no condition, 1 selects
    // QZ30 and 2 selects QZ40.
    for (int i = 0; i < 3; ++i)
        if (Opt80[i]->isChecked())
            return i;
    return 0;
}

void LivestockSalesPage::Cmd8_Click()
{
    Context().ShowPage(8);
    // Emptied down to the header before the filter is checked, so a refused filter or a failed
    // query doesn't leave figures of an earlier search on view.
    Msfg8->setRows(1);
    Context().RowCountLabel()->clear();
    const Sale2Filter f = Context().Filter();
    if (!sale2::CheckStoreAndRegion(f))
        return;
    RecordSet rs;
    if (!OpenQuery(livestocksales::KindQuery(f, itemClass()), rs))
        return;
    BusyCursor busy;
    // The field names must equal the aliases in KindQuery letter for letter, including the
    // spelling 주문휫수.
    fill(*Msfg8, rs,
         {{.col = LivestockKindColumn::Kind, .field = QStringLiteral("축종")},
          {.col = LivestockKindColumn::KindCode, .field = QStringLiteral("imsrp2")},
          {.col = LivestockKindColumn::Orders, .field = QStringLiteral("주문휫수"), .format = QStringLiteral("0")}},
         LivestockKindColumn::Kind, LivestockKindColumn::Weight, QColor(255, 255, 0));
}

void LivestockSalesPage::Msfg8_DblClick()
{
    const int row = Msfg8->MouseRow();
    // Row 0 is the header, where a click sorts, so a double click there opens nothing.
    if (row < 1)
        return;
    const QString kind = Msfg8->TextMatrix(row, LivestockKindColumn::KindCode);
    Msfg81->setRows(1);
    Context().RowCountLabel()->clear();
    const Sale2Filter f = Context().Filter();
    if (!sale2::CheckStoreAndRegion(f))
        return;
    RecordSet rs;
    if (!OpenQuery(livestocksales::StoreQuery(f, itemClass(), kind), rs))
        return;
    BusyCursor busy;
    fill(*Msfg81, rs,
         {{.col = LivestockStoreColumn::Kind, .field = QStringLiteral("축종")},
          {.col = LivestockStoreColumn::Store, .field = QStringLiteral("부서")},
          {.col = LivestockStoreColumn::CustomerName, .field = QStringLiteral("거래처명")},
          {.col = LivestockStoreColumn::KindCode, .field = QStringLiteral("imsrp2")},
          {.col = LivestockStoreColumn::StoreCode, .field = QStringLiteral("qzmcu")},
          {.col = LivestockStoreColumn::Customer, .field = QStringLiteral("qzan8")}},
         LivestockStoreColumn::CustomerName, LivestockStoreColumn::Weight, QColor(255, 255, 0));
}

void LivestockSalesPage::Msfg81_DblClick()
{
    const int row = Msfg81->MouseRow();
    if (row < 1)
        return;
    // The total row, or a row whose store or customer is no number, opens nothing.
    const QString store = Msfg81->TextMatrix(row, LivestockStoreColumn::StoreCode).trimmed();
    const QString an8 = Msfg81->TextMatrix(row, LivestockStoreColumn::Customer).trimmed();
    if (!wholeNumber(store) || !wholeNumber(an8))
        return;
    // Store and customer come from the clicked row, so the filter's store and region need no check
    // here; DayQuery takes just the dates, the group code and the salesman from it.
    const Sale2Filter f = Context().Filter();
    RecordSet rs;
    const QString kind = Msfg81->TextMatrix(row, LivestockStoreColumn::KindCode);
    if (!OpenQuery(livestocksales::DayQuery(f, itemClass(), kind, store, an8.toLongLong()), rs)) {
        // Without this a failed query would leave the days of the previously opened customer
        // beside the new selection.
        Msfg82->setRows(1);
        return;
    }
    BusyCursor busy;
    fill(*Msfg82, rs,
         {{.col = LivestockDayColumn::Kind, .field = QStringLiteral("축종")},
          {.col = LivestockDayColumn::Day, .field = QStringLiteral("일자"), .format = QStringLiteral("yyyy-mm-dd"),
           .prefix = QStringLiteral(" ")},
          {.col = LivestockDayColumn::Store, .field = QStringLiteral("부서")},
          {.col = LivestockDayColumn::Customer, .field = QStringLiteral("거래처")},
          {.col = LivestockDayColumn::Item, .field = QStringLiteral("qzlitm")}},
         LivestockDayColumn::Item, LivestockDayColumn::Weight, QColor(0, 255, 0));
}

void LivestockSalesPage::Cmd80_Click()
{
    int lastCol = 0;
    GridToExcel(*Msfg81, lastCol);
}

void LivestockSalesPage::Cmd81_Click()
{
    int lastCol = 0;
    GridToExcel(*Msfg82, lastCol);
}
