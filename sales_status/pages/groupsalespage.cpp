#include "groupsalespage.h"

#include "connections.h"
#include "controls.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "loginstate.h"
#include "orderconditions.h"
#include "numberformat.h"
#include "recordset.h"
#include "routines.h"
#include "salesrules.h"
#include "salesstatusrules.h"
#include "totalrowfill.h"
#include "twips.h"
#include "pagefit.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace groupsales {

namespace {
const QString kSum = QStringLiteral("#,##0");

// Amount and VAT of the row, added exactly.
QString rowTotal(const RecordSet& rs)
{
    FigureTotal sum;
    sum.addValue(rs.value(QStringLiteral("sdaexp")));
    sum.addValue(rs.value(QStringLiteral("tax")));
    return sum.format(DisplayPattern());
}
} // namespace

int Fill(FlexGrid& grid, RecordSet& rs)
{
    static const QColor red(255, 0, 0);
    static const QColor blue(0, 0, 255);
    const int centre = flexAlignCenterCenter;
    const int left = flexAlignLeftCenter;
    const QList<GridColumn> columns{
        {.col = GroupLineColumn::Day, .field = QStringLiteral("sdtrdj"), .prefix = QStringLiteral(" ")},
        {.col = GroupLineColumn::Order, .field = QStringLiteral("sddoco"), .align = centre},
        {.col = GroupLineColumn::Instruction, .field = QStringLiteral("shdel1"), .align = left},
        {.col = GroupLineColumn::Vehicle,
         .field = QStringLiteral("sdcars"),
         .align = centre,
         .backColor = [](const RecordSet& r) {
             const QVariant v = r.value(QStringLiteral("sdcars"));
             return !v.isNull() && v.toDouble() == 0 ? red : QColor();
         }},
        {.col = GroupLineColumn::Item, .field = QStringLiteral("sdlitm"), .align = centre},
        {.col = GroupLineColumn::ItemName, .field = QStringLiteral("sddsc1"), .totalText = QStringLiteral("합계")},
        {.col = GroupLineColumn::Description, .field = QStringLiteral("sddsc2"), .align = left, .foreColor = [](const RecordSet&) { return blue; }},
        {.col = GroupLineColumn::Price, .field = QStringLiteral("sduprc"), .format = kSum},
        {.col = GroupLineColumn::Quantity, .field = QStringLiteral("sduorg"), .format = kSum, .total = GridTotal::Sum},
        {.col = GroupLineColumn::Unit, .field = QStringLiteral("sduom")},
        {.col = GroupLineColumn::Supply, .field = QStringLiteral("sdaexp"), .format = kSum, .total = GridTotal::Sum},
        {.col = GroupLineColumn::Vat, .field = QStringLiteral("tax"), .format = kSum, .total = GridTotal::Sum},
        {.col = GroupLineColumn::Total, .format = kSum, .text = rowTotal, .total = GridTotal::Sum},
        {.col = GroupLineColumn::Customer, .field = QStringLiteral("sdan8"), .align = centre},
        {.col = GroupLineColumn::CustomerName, .field = QStringLiteral("거래처"), .align = left},
    };
    return salesstatus::FillWithTotalRow(grid, rs, columns, 250, GroupLineColumn::ItemName,
                                         {GroupLineColumn::ItemName, GroupLineColumn::Quantity, GroupLineColumn::Supply,
                                          GroupLineColumn::Vat, GroupLineColumn::Total, GroupLineColumn::CustomerName});
}

int FillPanel(FlexGrid& grid, RecordSet& rs)
{
    static const QColor white(255, 255, 255);
    auto whiteText = [](const RecordSet&) { return white; };
    const QList<GridColumn> columns{
        {.col = GroupPanelColumn::Customer, .field = QStringLiteral("shdel1"), .totalText = QStringLiteral("합계")},
        {.col = GroupPanelColumn::Weight, .field = QStringLiteral("wt"), .format = kSum, .total = GridTotal::Sum},
        {.col = GroupPanelColumn::WeightPlain, .field = QStringLiteral("wt"), .foreColor = whiteText,
         .total = GridTotal::Sum},
    };
    const int n = salesstatus::FillWithTotalRow(
        grid, rs, columns, 300, -1, {GroupPanelColumn::Customer, GroupPanelColumn::Weight, GroupPanelColumn::WeightPlain});
    grid.setCellForeColor(n + 1, GroupPanelColumn::WeightPlain, white);
    return n;
}

} // namespace groupsales

GroupSalesPage::GroupSalesPage(SalesStatusContext& context, QWidget* parent)
    : SalesStatusPage(QStringLiteral("일일판매"), context, parent)
{
    Label32 = MakeLabel(this, "Label32", QStringLiteral("거래처 OR 지시사항"));
    PlaceOnPage(Label32, 6000, 500);
    Txt지시사항 = new QLineEdit(this);
    Txt지시사항->setObjectName(QStringLiteral("Txt지시사항"));
    PlaceOnPage(Txt지시사항, 7710, 470, 1965, 270);
    Cmd2 = new QPushButton(QStringLiteral("포도한우 집계"), this);
    Cmd2->setObjectName(QStringLiteral("Cmd2"));
    PlaceOnPage(Cmd2, 10050, 410, 1305, 315);

    Msfg2 = new FlexGrid(this);
    Msfg2->setObjectName(QStringLiteral("Msfg2"));
    Msfg2->setBackColor(Bgr(0xE8EBFF));
    PlaceOnPage(Msfg2, 60, 760, 14835, 8715);

    Frame21 = new QGroupBox(this);
    KeepGridsInside(Frame21);
    Frame21->setObjectName(QStringLiteral("Frame21"));
    PlaceOnPage(Frame21, 15990, 670, 4215, 7425);
    Frame21->hide();
    Label27 = MakeLabel(Frame21, "Label27", QStringLiteral("하위거래처"));
    Place(Label27, 90, 210);
    Txt21 = new QLineEdit(Frame21);
    Txt21->setObjectName(QStringLiteral("Txt21"));
    Place(Txt21, 1170, 180, 1455, 270);
    Cmd21 = new QPushButton(QStringLiteral("조회"), Frame21);
    Cmd21->setObjectName(QStringLiteral("Cmd21"));
    Place(Cmd21, 2640, 150, 975, 315);
    Lbl21 = MakeLabel(Frame21, "Lbl21", QString(QChar(0x24E7)));
    QFont mark(QStringLiteral("맑은 고딕"));
    mark.setPointSizeF(14.25);
    mark.setBold(true);
    Lbl21->setFont(mark);
    Lbl21->setAlignment(Qt::AlignCenter);
    Lbl21->setStyleSheet(QStringLiteral("color: rgb(0,0,255); background: transparent"));
    Lbl21->setCursor(Qt::PointingHandCursor);
    Place(Lbl21, 3795, 90, 330, 330);
    Lbl21->installEventFilter(this);
    Msfg21 = new FlexGrid(Frame21);
    Msfg21->setObjectName(QStringLiteral("Msfg21"));
    Msfg21->setBackColor(Bgr(0x80C0FF));
    Place(Msfg21, 60, 480, 4065, 6855);

    connect(Cmd2, &QPushButton::clicked, this, &GroupSalesPage::Cmd2_Click);
    connect(Cmd21, &QPushButton::clicked, this, &GroupSalesPage::Cmd21_Click);
    connect(Msfg2, &FlexGrid::Click, this, &GroupSalesPage::Msfg2_Click);
    connect(Msfg21, &FlexGrid::Click, this, &GroupSalesPage::Msfg21_Click);
}

void GroupSalesPage::LayoutGrids()
{
    SetGridHeadings(*Msfg2, {{"No", 500},
                             {"거래일자", 1250},
                             {"전표번호", 1000},
                             {"거래처 OR 납품지시", 4000},
                             {"차량번호", 1000},
                             {"제품", 1000},
                             {"제품명", 2500},
                             {"설명2", 4000},
                             {"단가", 900},
                             {"수량", 900},
                             {"단위", 900},
                             {"공급가", 1200},
                             {"부가세", 1000},
                             {"합계", 1200},
                             {"원거래처", 800},
                             {"원거래처", 2000}});
}

void GroupSalesPage::Query(const SalesStatusFilter& filter)
{
    Msfg2->setRows(1);
    // The instruction narrows this query only.
    const QString instruction = Txt지시사항->text().trimmed();
    const SqlBuilder q = groupsales::Query(filter, instruction);
    Txt지시사항->clear();
    RecordSet rs;
    if (!OpenQuery(q, rs))
        return;
    groupsales::Fill(*Msfg2, rs);
}

void GroupSalesPage::Cmd2_Click()
{
    // Kept inside the page, which ends before the frame's design place on the users' screens.
    ShowOverPage(Frame21);
    // The layout of the panel's grid; the rows of its last query stay.
    static const GridHeading headings[] = {{"No", 400}, {"고객명", 2000}, {"주문량", 1000}, {"", 0}};
    Msfg21->setCols(4);
    for (int c = 0; c < 4; ++c) {
        Msfg21->setTextMatrix(0, c, QString::fromUtf8(headings[c].text));
        Msfg21->setColWidth(c, headings[c].widthTwips);
    }
    Msfg21->setRowHeight(0, 300);
}

void GroupSalesPage::Cmd21_Click()
{
    const SalesStatusFilter f = Context().Filter();
    RecordSet rs;
    if (!OpenQuery(groupsales::PanelQuery(f.start, f.end, Txt21->text().trimmed()), rs)) {
        Msfg21->setRows(1);
        return;
    }
    Msfg21->setRows(1);
    groupsales::FillPanel(*Msfg21, rs);
}

void GroupSalesPage::Lbl21_Click()
{
    Frame21->hide();
}

void GroupSalesPage::Msfg2_Click()
{
    GridSortByHeaderNum(*Msfg2);
}

void GroupSalesPage::Msfg21_Click()
{
    GridSortByHeaderNum(*Msfg21);
}

bool GroupSalesPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Lbl21 && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        Lbl21_Click();
    return SalesStatusPage::eventFilter(watched, event);
}
