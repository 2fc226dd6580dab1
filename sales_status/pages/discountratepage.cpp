#include "discountratepage.h"

#include "connections.h"
#include "controls.h"
#include "digits.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "messages.h"
#include "numberformat.h"
#include "picturebutton.h"
#include "recordset.h"
#include "routines.h"
#include "salesrules.h"
#include "salesstatusrules.h"
#include "twips.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolButton>

namespace discountrate {

namespace {
const QColor kYellow(255, 255, 0);
const QString kWhole = QStringLiteral("#,###");
const QString kRate = QStringLiteral("#,###.00");
const QString kWholeTotal = QStringLiteral("#,##0");
const QString kRateTotal = QStringLiteral("#,##0.00");

// Sum of a field over the record set's rows, exact (an empty value counts 0).
FigureTotal sumOf(const RecordSet& rs, const QString& field)
{
    FigureTotal sum;
    const int col = rs.fieldIndex(field);
    for (int i = 0; i < rs.recordCount(); ++i)
        sum.addField(rs, i, col);
    return sum;
}

// The total row's rate from the exact sums, formatted, not rounded first: a percentage shown to
// two places, the one figure computed as a ratio.
void writeTotalRate(FlexGrid& grid, int row, int col, const FigureTotal& sales, const FigureTotal& standard)
{
    grid.setTextMatrix(row, col, PercentText(sales, standard, kRateTotal));
}

// A blank and the field's text; empty when the field is null.
GridTextRule blankLed(const QString& field)
{
    return [field](const RecordSet& rs) {
        return rs.value(field).isNull() ? QString() : QLatin1Char(' ') + rs.text(field);
    };
}

GridFillOptions fillOptions()
{
    GridFillOptions o;
    o.rowHeight = 300;
    o.totalRow = true;
    o.totalRowHeight = 300;
    return o;
}
} // namespace

int FillMonths(FlexGrid& grid, RecordSet& rs)
{
    const auto centre = flexAlignCenterCenter;
    const QList<GridColumn> columns{
        {.col = kRunningNumberCol, .align = centre},
        {.col = DiscountMonthColumn::Month, .field = QStringLiteral("일자"), .align = centre},
        {.col = DiscountMonthColumn::Store, .field = QStringLiteral("부서"), .align = centre},
        {.col = DiscountMonthColumn::StoreName, .field = QStringLiteral("부서명"), .align = centre, .totalText = QStringLiteral("합계")},
        {.col = DiscountMonthColumn::Weight, .field = QStringLiteral("판매량"), .format = kWhole, .total = GridTotal::Sum, .totalFormat = kWholeTotal},
        {.col = DiscountMonthColumn::StandardAmount, .field = QStringLiteral("기준판매액"), .format = kWhole, .total = GridTotal::Sum, .totalFormat = kWholeTotal},
        {.col = DiscountMonthColumn::Sales, .field = QStringLiteral("판매액"), .format = kWhole, .total = GridTotal::Sum, .totalFormat = kWholeTotal},
        {.col = DiscountMonthColumn::Rate, .field = QStringLiteral("할인율"), .format = kRate},
    };
    const int n = FillGrid(grid, rs, columns, fillOptions());
    const int t = n + 1;
    writeTotalRate(grid, t, DiscountMonthColumn::Rate, sumOf(rs, QStringLiteral("판매액")), sumOf(rs, QStringLiteral("기준판매액")));
    grid.setCellAlignment(t, DiscountMonthColumn::StoreName, centre);
    for (int c = DiscountMonthColumn::StoreName; c <= DiscountMonthColumn::Rate; ++c)
        grid.setCellBackColor(t, c, kYellow);
    return n;
}

int FillProducts(FlexGrid& grid, RecordSet& rs, const QString& month)
{
    const auto centre = flexAlignCenterCenter;
    const QList<GridColumn> columns{
        {.col = kRunningNumberCol, .align = centre},
        {.col = DiscountProductColumn::Store, .field = QStringLiteral("부서"), .align = centre},
        {.col = DiscountProductColumn::StoreName, .field = QStringLiteral("부서명"), .align = centre},
        {.col = DiscountProductColumn::Month, .align = centre, .text = [month](const RecordSet&) { return month; }},
        {.col = DiscountProductColumn::Item, .text = blankLed(QStringLiteral("제품"))},
        {.col = DiscountProductColumn::ItemName, .text = blankLed(QStringLiteral("제품명")), .totalText = QStringLiteral("합계")},
        {.col = DiscountProductColumn::Quantity, .field = QStringLiteral("판매량"), .format = kWhole},
        {.col = DiscountProductColumn::Unit, .field = QStringLiteral("단위"), .align = centre},
        {.col = DiscountProductColumn::Weight, .field = QStringLiteral("판매량KG"), .format = kWhole, .total = GridTotal::Sum, .totalFormat = kWholeTotal},
        {.col = DiscountProductColumn::StandardAmount, .field = QStringLiteral("기준판매액"), .format = kWhole, .total = GridTotal::Sum, .totalFormat = kWholeTotal},
        {.col = DiscountProductColumn::Sales, .field = QStringLiteral("판매액"), .format = kWhole, .total = GridTotal::Sum, .totalFormat = kWholeTotal},
        {.col = DiscountProductColumn::Rate, .field = QStringLiteral("할인율"), .format = kRate},
    };
    const int n = FillGrid(grid, rs, columns, fillOptions());
    const int t = n + 1;
    writeTotalRate(grid, t, DiscountProductColumn::Rate, sumOf(rs, QStringLiteral("판매액")), sumOf(rs, QStringLiteral("기준판매액")));
    grid.setCellAlignment(t, DiscountProductColumn::ItemName, centre);
    using namespace DiscountProductColumn;
    for (int c : {ItemName, Weight, StandardAmount, Sales, Rate})
        grid.setCellBackColor(t, c, kYellow);
    return n;
}

int FillLines(FlexGrid& grid, RecordSet& rs)
{
    const QList<GridColumn> columns{
        {.col = DiscountLineColumn::Store, .field = QStringLiteral("sdemcu")},
        {.col = DiscountLineColumn::Customer, .field = QStringLiteral("sdan8"), .totalText = QStringLiteral(" 합계")},
        {.col = DiscountLineColumn::Item, .field = QStringLiteral("sdlitm")},
        {.col = DiscountLineColumn::Quantity, .field = QStringLiteral("sduorg"), .format = kWholeTotal},
        {.col = DiscountLineColumn::Unit, .field = QStringLiteral("sduom")},
        {.col = DiscountLineColumn::Price, .field = QStringLiteral("sduprc"), .format = kWholeTotal},
        {.col = DiscountLineColumn::Weight, .field = QStringLiteral("wt"), .format = kWholeTotal, .total = GridTotal::Sum},
        {.col = DiscountLineColumn::Amount, .field = QStringLiteral("sdaexp"), .format = kWholeTotal, .total = GridTotal::Sum},
        {.col = DiscountLineColumn::PriceDay, .field = QStringLiteral("적용일")},
        {.col = DiscountLineColumn::StandardPrice, .field = QStringLiteral("단가"), .format = kWholeTotal},
    };
    GridFillOptions o = fillOptions();
    o.totalBackColor = kYellow;
    return FillGrid(grid, rs, columns, o);
}

} // namespace discountrate

using discountrate::Customers;
namespace DiscountMonthColumn = discountrate::DiscountMonthColumn;
namespace DiscountProductColumn = discountrate::DiscountProductColumn;

DiscountRatePage::DiscountRatePage(SalesStatusContext& context, QWidget* parent)
    : SalesStatusPage(QStringLiteral("할인율조회"), context, parent)
{
    static const char* const captions[4] = {"소백", "오성", "그외", "전체"};
    for (int i = 0; i < 4; ++i) {
        Opt00[i] = new QRadioButton(QString::fromUtf8(captions[i]), this);
        Opt00[i]->setObjectName(QStringLiteral("Opt00_%1").arg(i));
        Opt00[i]->setStyleSheet(QStringLiteral("color: rgb(0,0,255)"));
        // A little apart, so that a caption ends before the next option's mark in the program's font.
        PlaceOnPage(Opt00[i], 90 + 720 * i, 520, 675, 195);
    }
    Opt00[int(Customers::All)]->setChecked(true);
    Label21 = MakeLabel(this, "Label21", QStringLiteral("판매마감이 완료되어야 자료가 조회됩니다."));
    Label21->setStyleSheet(QStringLiteral("color: rgb(255,0,0)"));
    PlaceOnPage(Label21, 3510, 490);

    auto grid = [this](QWidget* parent, const char* name) {
        auto* g = new FlexGrid(parent);
        g->setObjectName(QString::fromUtf8(name));
        return g;
    };
    Msfg7 = grid(this, "Msfg7");
    PlaceOnPage(Msfg7, 60, 760, 7995, 8715);
    Msfg70 = grid(this, "Msfg70");
    PlaceOnPage(Msfg70, 8070, 760, 9135, 8715);

    Fme7 = new QFrame(this);
    Fme7->setObjectName(QStringLiteral("Fme7"));
    Fme7->setFrameShape(QFrame::Box);
    Fme7->setAutoFillBackground(true);
    PlaceOnPage(Fme7, 390, 1030, 9945, 8325);
    Fme7->setCursor(Qt::SizeAllCursor);
    Fme7->installEventFilter(this);
    CmdExit7 = PictureButton(Fme7, "CmdExit7", QStyle::SP_DialogCloseButton, QString(), QStringLiteral("닫기"));
    CmdExit7->setCursor(Qt::ArrowCursor);
    Place(CmdExit7, 9300, 30, 585, 555);
    Msfg71 = grid(Fme7, "Msfg71");
    Msfg71->setCursor(Qt::ArrowCursor);
    Place(Msfg71, 60, 600, 9825, 8715);
    Fme7->hide();

    connect(Msfg7, &FlexGrid::DblClick, this, &DiscountRatePage::Msfg7_DblClick);
    connect(Msfg70, &FlexGrid::Click, this, &DiscountRatePage::Msfg70_Click);
    connect(Msfg70, &FlexGrid::DblClick, this, &DiscountRatePage::Msfg70_DblClick);
    connect(CmdExit7, &QToolButton::clicked, this, &DiscountRatePage::CmdExit7_Click);
}

void DiscountRatePage::LayoutGrids()
{
    SetGridHeadings(*Msfg7, {{"No", 300},
                             {"년월", 800},
                             {"직매소", 700},
                             {"직매소명", 1600},
                             {"중량kg", 1100},
                             {"표준금액", 1400},
                             {"판매금액", 1400},
                             {"할인율", 670}});
    SetGridHeadings(*Msfg70, {{"No", 500},
                              {"직매소", 700},
                              {"직매소명", 1200},
                              {"년월", 1000},
                              {"제품코드", 900},
                              {"제품명", 2000},
                              {"판매량", 1000},
                              {"단위", 400},
                              {"무게kg", 1300},
                              {"표준금액", 1300},
                              {"판매금액", 1300},
                              {"할인율", 700}});
    SetGridHeadings(*Msfg71, {{"No", 500},
                              {"직매소", 1000},
                              {"거래처", 1200},
                              {"제품", 800},
                              {"중량", 800},
                              {"단위", 500},
                              {"공급단가", 800},
                              {"중량(Kg)", 900},
                              {"공급가", 1200},
                              {"단가적용일", 1000},
                              {"표준단가", 800}});
}

Customers DiscountRatePage::Option() const
{
    for (int i = 0; i < 3; ++i)
        if (Opt00[i]->isChecked())
            return Customers(i);
    return Customers::All;
}

void DiscountRatePage::Query(const SalesStatusFilter& filter)
{
    Msfg7->setRows(1);
    Msfg70->setRows(1);
    Msfg71->setRows(1);
    RecordSet rs;
    if (OpenQuery(discountrate::MonthsQuery(filter.start, filter.end), rs))
        discountrate::FillMonths(*Msfg7, rs);
}

void DiscountRatePage::Msfg7_DblClick()
{
    const int r = Msfg7->MouseRow();
    if (r < 1 || r >= Msfg7->Rows())
        return;
    // The total row holds no store: nothing happens there.
    const QString month = Msfg7->TextMatrix(r, DiscountMonthColumn::Month);
    const QString store = Msfg7->TextMatrix(r, DiscountMonthColumn::Store).trimmed();
    if (store.isEmpty() || !IsDigitsOnly(store))
        return;
    BusyCursor busy;
    Msfg70->setRows(1);
    Msfg71->setRows(1);
    const SalesStatusFilter f = Context().Filter();
    RecordSet rs;
    if (OpenQuery(discountrate::ProductsQuery(f.start, f.end, store), rs))
        discountrate::FillProducts(*Msfg70, rs, month);
}

void DiscountRatePage::Msfg70_Click()
{
    GridSortByHeaderNum(*Msfg70);
}

void DiscountRatePage::Msfg70_DblClick()
{
    const int r = Msfg70->MouseRow();
    if (r < 1 || r >= Msfg70->Rows())
        return;
    const QString store = Msfg70->TextMatrix(r, DiscountProductColumn::Store).trimmed();
    const QString product = Msfg70->TextMatrix(r, DiscountProductColumn::Item).trimmed();
    if (store.isEmpty() || !IsDigitsOnly(store) || product.isEmpty())
        return;
    BusyCursor busy;
    Msfg71->setRows(1);
    const SalesStatusFilter f = Context().Filter();
    RecordSet rs;
    if (OpenQuery(discountrate::LinesQuery(f.start, f.end, store, product, Option()), rs))
        discountrate::FillLines(*Msfg71, rs);
    Fme7->show();
    Fme7->raise();
}

void DiscountRatePage::CmdExit7_Click()
{
    Msfg71->setRows(1);
    Fme7->hide();
}

bool DiscountRatePage::eventFilter(QObject* watched, QEvent* event)
{
    // The frame follows the mouse while it is dragged by its own area.
    if (watched == Fme7) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(event);
            if (m->button() == Qt::LeftButton) {
                m_dragging = true;
                m_dragFrom = m->position().toPoint();
                return true;
            }
            break;
        }
        case QEvent::MouseMove:
            if (m_dragging) {
                auto* m = static_cast<QMouseEvent*>(event);
                QPoint to = Fme7->mapToParent(m->position().toPoint() - m_dragFrom);
                // Kept inside the page, its corner never out of reach.
                to.setX(qBound(0, to.x(), qMax(0, width() - px(600))));
                to.setY(qBound(0, to.y(), qMax(0, height() - px(600))));
                Fme7->move(to);
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (m_dragging) {
                m_dragging = false;
                return true;
            }
            break;
        default:
            break;
        }
    }
    return SalesStatusPage::eventFilter(watched, event);
}
