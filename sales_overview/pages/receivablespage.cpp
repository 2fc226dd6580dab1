#include "receivablespage.h"

#include "connections.h"
#include "controls.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "messages.h"
#include "numberformat.h"
#include "receivablesquery.h"
#include "recordset.h"
#include "sale2_conditions.h"
#include "servercalendar.h"
#include "pagefit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using sale2::Header;
using sale2::Make;
using namespace receivables;

namespace {
const QString kAmount = QStringLiteral("#,##0");

// The receivable without open bills, and with them, exactly (a null counts 0).
Decimal withoutBills(const RecordSet& r)
{
    Decimal d = FigureOf(r, QStringLiteral("krenbl"));
    d.add(FigureOf(r, QStringLiteral("amt")));
    d.subtract(FigureOf(r, QStringLiteral("ryckam")));
    return d;
}
Decimal withBills(const RecordSet& r)
{
    Decimal d = withoutBills(r);
    d.add(FigureOf(r, QStringLiteral("fryckam")));
    return d;
}
// The amount over the credit limit; none without a limit, with a limit of 0 or 1, or at the limit.
bool overLimit(const RecordSet& r, Decimal* excess)
{
    Decimal limit;
    if (Decimal::fromValue(r.value(QStringLiteral("aiacl")), &limit) != Decimal::Read::Number
        || limit.compare(Decimal::fromInteger(1)) <= 0)
        return false;
    *excess = withBills(r);
    if (excess->compare(limit) <= 0)
        return false;
    return excess->subtract(limit);
}

// A figure to whole won as its plain text.
QString wholeText(Decimal d)
{
    return d.roundTo(0) ? d.text() : QString();
}

// An amount and its narrow companion: the amount / 100 as plain text, by which a header click
// sorts the rows.
void amountPair(QList<GridColumn>& columns, int col, const GridTextRule& value, const QColor& back = QColor())
{
    columns << GridColumn{.col = col, .format = kAmount, .text = value,
                          .backColor = back.isValid() ? GridColorRule([back](const RecordSet&) { return back; }) : GridColorRule()};
    columns << GridColumn{.col = col + 1,
                          .text = [value](const RecordSet& r) {
                              Decimal v;
                              if (Decimal::fromText(value(r), &v) != Decimal::Read::Number)
                                  return QString();
                              return v.movePoint(-2) ? v.text() : QString();
                          },
                          .foreColor = [](const RecordSet&) { return kCompanion; }};
}

GridTextRule field(const char* name)
{
    const QString f = QString::fromLatin1(name);
    return [f](const RecordSet& r) { return r.isNull(f) ? QString() : wholeText(FigureOf(r, f)); };
}

QString status(const RecordSet& r)
{
    const QString s = r.text(QStringLiteral("absic")).trimmed();
    return s == u"J" ? QStringLiteral("중단자") : s == u"D" ? QStringLiteral("대손자") : QString();
}
} // namespace

ReceivablesPage::ReceivablesPage(Sale2Context& context, QWidget* parent)
    : Sale2Page(QStringLiteral("실시간 미수금조회"), context, parent)
{
    setObjectName(QStringLiteral("ReceivablesPage"));
    ChkJ = Make<QCheckBox>(this, "ChkJ", QStringLiteral("중단자"));
    ChkJ->setStyleSheet(QStringLiteral("color: blue"));
    ChkJ->setChecked(true);
    PlaceOnPage(ChkJ, 90, 430, 850, 240);
    ChkN = Make<QCheckBox>(this, "ChkN", QStringLiteral("일반거래자"));
    ChkN->setStyleSheet(QStringLiteral("color: blue"));
    ChkN->setChecked(true);
    PlaceOnPage(ChkN, 960, 430, 1200, 240);
    Chk0w = Make<QCheckBox>(this, "Chk0w", QStringLiteral("미수0원포함"));
    Chk0w->setStyleSheet(QStringLiteral("color: rgb(192,0,0)"));
    Chk0w->setChecked(true);
    PlaceOnPage(Chk0w, 2220, 430, 1300, 240);
    ChkErr = Make<QCheckBox>(this, "ChkErr", QStringLiteral("판수집계 전전월기준"));
    ChkErr->setToolTip(QStringLiteral("판수집계 전전월기준(전월판수가 오류일경우 사용)"));
    PlaceOnPage(ChkErr, 90, 700, 2000, 240);
    Chk당월 = Make<QCheckBox>(this, "Chk당월", QStringLiteral("당월까지 조회"));
    PlaceOnPage(Chk당월, 2200, 700, 1500, 240);
    Label60 = Make<QLabel>(this, "Label60",
                           QStringLiteral("(체크시 익월주문,입금은 포함되지 않기때문에 월말에는 미수금이 다를 수 있습니다.)"));
    Label60->setStyleSheet(QStringLiteral("color: red"));
    PlaceOnPage(Label60, 3700, 705);
    Label64 = Make<QLabel>(this, "Label64",
                           QStringLiteral("☞ 실시간 조회 자료는 정확한 자료가 아닙니다. 참조용이며, 정확한 자료는 판수집계자료를 "
                                          "확인하셔야 합니다."));
    Label64->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    PlaceOnPage(Label64, 90, 960);
    Chk입금 = Make<QCheckBox>(this, "Chk입금", QStringLiteral("테스트"));
    Chk입금->hide();
    Cmd60 = Make<QPushButton>(this, "Cmd60", QStringLiteral("대손금액 조회"));
    PlaceOnPage(Cmd60, 3600, 400, 1300, 315);

    // The six totals, each under its name.
    const char* const names[] = {"전월미수합", "당월판매계", "당월입금계", "미경제외미수계", "미경어음계", "미경포함미수계"};
    const char* const labels[] = {"LblJM", "LblDp", "LblDi", "LblHmisu", "LblME", "LblMpe"};
    QLabel** totals[] = {&LblJM, &LblDp, &LblDi, &LblHmisu, &LblME, &LblMpe};
    for (int i = 0; i < 6; ++i) {
        auto* caption = new QLabel(QString::fromUtf8(names[i]), this);
        caption->setObjectName(i == 0 ? QStringLiteral("Label34") : QStringLiteral("Label34_%1").arg(i));
        if (i == 0)
            Label34 = caption;
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PlaceOnPage(caption, 5000 + i * 2350, 300, 1700, 220);
        *totals[i] = Make<QLabel>(this, labels[i], QString());
        (*totals[i])->setStyleSheet(QStringLiteral("color: blue"));
        (*totals[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PlaceOnPage(*totals[i], 4800 + i * 2350, 520, 1900, 240);
    }

    Msfg6 = Make<FlexGrid>(this, "Msfg6");
    PlaceOnPage(Msfg6, 60, 1200, 13200, 7115);
    Fme60 = Make<QGroupBox>(this, "Fme60", QStringLiteral("최종 대손금액 조회"));
    KeepGridsInside(Fme60);
    Fme60->setStyleSheet(QStringLiteral("QGroupBox#Fme60 { background: palette(window); }"
                                        "QGroupBox#Fme60::title { color: rgb(0,0,255); }"));
    Fme60->setAutoFillBackground(true);
    PlaceOnPage(Fme60, 3720, 900, 10935, 7515);
    Fme60->hide();
    Cmd61 = Make<QPushButton>(Fme60, "Cmd61", QStringLiteral("엑셀"));
    Place(Cmd61, 9000, 150, 850, 330);
    CmdExit1 = Make<QPushButton>(Fme60, "CmdExit1", QStringLiteral("닫기"));
    Place(CmdExit1, 9930, 150, 850, 330);
    Label38 = Make<QLabel>(Fme60, "Label38", QStringLiteral("대손금합계"));
    Place(Label38, 4740, 240, 1000, 240);
    Lbl_dstot = Make<QLabel>(Fme60, "Lbl_dstot", QString());
    Lbl_dstot->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    Place(Lbl_dstot, 5730, 240, 2200, 240);
    Msfg61 = Make<FlexGrid>(Fme60, "Msfg61");
    Place(Msfg61, 60, 540, 10815, 6915);

    connect(Msfg6, &FlexGrid::Click, this, &ReceivablesPage::Msfg6_Click);
    connect(Cmd60, &QPushButton::clicked, this, &ReceivablesPage::Cmd60_Click);
    connect(Cmd61, &QPushButton::clicked, this, &ReceivablesPage::Cmd61_Click);
    connect(CmdExit1, &QPushButton::clicked, this, &ReceivablesPage::CmdExit1_Click);
    connect(Msfg61, &FlexGrid::Click, this, [this] { GridSortByHeaderNum(*Msfg61); });
    SumSelections(Msfg6);
}

void ReceivablesPage::LayoutGrids()
{
    sale2::SetHeaders(*Msfg6, QList<Header>{
        {"No", 500}, {"거래처코드", 950}, {"거래처명", 2000}, {"부서코드", 800}, {"부서명", 1200}, {"거래구분", 900},
        {"전월미수금", 1400}, {QString(), 200}, {"당월판매액", 1400}, {QString(), 200}, {"당월입금액", 1400},
        {QString(), 200}, {"미경제외미수금", 1400}, {QString(), 200}, {"미경과어음", 1400}, {QString(), 200},
        {"횟수", 500}, {"미경포함미수금", 1400}, {QString(), 200}, {"한도액", 1400}, {QString(), 200}, {"한도초과", 1400},
        {QString(), 200}});
    sale2::SetHeaders(*Msfg61, QList<Header>{{"No", 400}, {"부서코드", 750}, {"부서명", 1000}, {"거래처코드", 950},
                                             {"거래처명", 1300}, {"대손일", 1250}, {"대손금액", 1250}, {QString(), 200},
                                             {"입력자", 1250}, {"입력일", 1250}, {"입력시간", 900}});
}

void ReceivablesPage::FitHeight(int h)
{
    AskHeight(Msfg6, h - 3850);
    Fme60->resize(Fme60->width(), px(h - 3450));
    AskHeight(Msfg61, h - 4050);
}

void ReceivablesPage::FitWidth(int w)
{
    AskWidth(Msfg6, w - 500);
}

void ReceivablesPage::CmdMisu_Click()
{
    Msfg6->setRows(1);
    const Sale2Filter f = Context().Filter();
    for (QLabel* l : {LblJM, LblDp, LblDi, LblHmisu, LblME, LblMpe})
        l->clear();
    if (!sale2::CheckStoreAndRegion(f))
        return;
    Context().ShowPage(6);
    // One read of the server's date; a failure has shown its box and ends the click.
    const ServerCalendar cal = ServerCalendar::Read();
    if (!cal.isValid())
        return;
    Options o;
    o.stopped = ChkJ->isChecked();
    o.ordinary = ChkN->isChecked();
    o.zeroIncluded = Chk0w->isChecked();
    o.fromMonthBeforeLast = ChkErr->isChecked();
    o.thisMonthOnly = Chk당월->isChecked();
    const SqlBuilder q = Query(f, o, cal);
    if (q.isEmpty())
        return;
    RecordSet rs;
    if (!OpenQuery(q, rs))
        return;
    BusyCursor busy;
    Msfg6->setTextMatrix(0, ReceivablesColumn::Sales,
                         o.thisMonthOnly ? QStringLiteral("당월판매액") : QStringLiteral("당월이후판매액"));
    Msfg6->setTextMatrix(0, ReceivablesColumn::Receipts,
                         o.thisMonthOnly ? QStringLiteral("당월입금액") : QStringLiteral("당월이후입금액"));
    QList<GridColumn> columns{
        {.col = ReceivablesColumn::Customer, .field = QStringLiteral("aban8")},
        {.col = ReceivablesColumn::CustomerName, .field = QStringLiteral("abalph"), .prefix = QStringLiteral(" ")},
        {.col = ReceivablesColumn::Store, .field = QStringLiteral("abmcu")},
        {.col = ReceivablesColumn::StoreName, .field = QStringLiteral("abmcun"), .prefix = QStringLiteral(" ")},
        {.col = ReceivablesColumn::Kind, .text = status,
         .backColor = [](const RecordSet& r) {
             const QString s = status(r);
             return s.isEmpty() ? QColor() : s == u"중단자" ? kStopped : kBadDebt;
         }},
        {.col = ReceivablesColumn::Count, .field = QStringLiteral("cnt")},
    };
    amountPair(columns, ReceivablesColumn::Opening, field("krenbl"));
    amountPair(columns, ReceivablesColumn::Sales, field("amt"));
    amountPair(columns, ReceivablesColumn::Receipts, field("ryckam"));
    amountPair(columns, ReceivablesColumn::WithoutBills,
               [](const RecordSet& r) { return wholeText(withoutBills(r)); }, kWithoutBills);
    amountPair(columns, ReceivablesColumn::OpenBills, field("fryckam"));
    amountPair(columns, ReceivablesColumn::WithBills,
               [](const RecordSet& r) { return wholeText(withBills(r)); }, kWithBills);
    amountPair(columns, ReceivablesColumn::Limit, field("aiacl"));
    amountPair(columns, ReceivablesColumn::OverLimit, [](const RecordSet& r) {
        Decimal excess;
        return overLimit(r, &excess) ? wholeText(excess) : QString();
    });
    GridFillOptions options;
    options.rowHeight = 300;
    options.widenToFit = false;
    const int n = FillGrid(*Msfg6, rs, columns, options);
    // The totals, added exactly.
    FigureTotal opening, sales, receipts, bills, receivable;
    const int cols[4] = {rs.fieldIndex(QStringLiteral("krenbl")), rs.fieldIndex(QStringLiteral("amt")),
                         rs.fieldIndex(QStringLiteral("ryckam")), rs.fieldIndex(QStringLiteral("fryckam"))};
    for (int i = 0; i < n; ++i) {
        opening.addField(rs, i, cols[0]);
        sales.addField(rs, i, cols[1]);
        receipts.addField(rs, i, cols[2]);
        bills.addField(rs, i, cols[3]);
    }
    const DisplayPattern pattern(kAmount);
    SetFittedText(LblJM, opening.format(pattern));
    SetFittedText(LblDp, sales.format(pattern));
    SetFittedText(LblDi, receipts.format(pattern));
    receivable = sales;
    receivable.add(opening);
    receivable.subtract(receipts);
    SetFittedText(LblHmisu, receivable.format(pattern));
    SetFittedText(LblME, bills.format(pattern));
    // The receivable with the open bills: the two figures as shown (to the won), added.
    FigureTotal withOpenBills = bills, shownReceivable = receivable;
    withOpenBills.roundTo(0);
    shownReceivable.roundTo(0);
    withOpenBills.add(shownReceivable);
    SetFittedText(LblMpe, withOpenBills.format(pattern));
}

void ReceivablesPage::Msfg6_Click()
{
    // The formatted amounts do not sort; their companions beside them do.
    const int col = Msfg6->MouseCol();
    using namespace ReceivablesColumn;
    if (col == Opening || col == Sales || col == Receipts || col == WithoutBills || col == OpenBills)
        return;
    GridSortByHeader(*Msfg6);
}

void ReceivablesPage::Cmd60_Click()
{
    if (!Fme60->isHidden()) {
        Fme60->hide();
        return;
    }
    Fme60->show();
    Fme60->raise();
    Msfg61->setRows(1);
    // An empty list leaves no total beside it.
    Lbl_dstot->clear();
    const Sale2Filter f = Context().Filter();
    if (!sale2::CheckStoreAndRegion(f, false))
        return;
    RecordSet rs;
    if (!OpenQuery(BadDebtQuery(f), rs))
        return;
    // Entries whose amount is no number are left out, the others still listed.
    rs.setFilter([](const RecordSet& r, int row) {
        Decimal amount;
        return BadDebtAmount(r.at(row, r.fieldIndex(QStringLiteral("amt"))).toString(), &amount);
    });
    BusyCursor busy;
    const auto amount = [](const RecordSet& r) {
        Decimal v;
        BadDebtAmount(r.text(QStringLiteral("amt")), &v);
        return v.text();
    };
    const int c = flexAlignCenterCenter;
    const QList<GridColumn> columns{
        {.col = BadDebtColumn::DeptCode, .align = flexAlignLeftCenter, .text = [](const RecordSet& r) { return r.text(QStringLiteral("abmcu")).trimmed(); }},
        {.col = BadDebtColumn::DeptName, .field = QStringLiteral("mcu"), .align = flexAlignLeftCenter},
        {.col = BadDebtColumn::Customer, .field = QStringLiteral("maan8"), .align = flexAlignLeftCenter},
        {.col = BadDebtColumn::CustomerName, .field = QStringLiteral("nm"), .align = flexAlignLeftCenter},
        {.col = BadDebtColumn::Day, .field = QStringLiteral("dt"), .align = c, .prefix = QStringLiteral(" ")},
        {.col = BadDebtColumn::Amount, .format = kAmount, .align = flexAlignRightCenter, .text = amount, .total = GridTotal::Sum},
        {.col = BadDebtColumn::AmountSort, .text = amount, .backColor = [](const RecordSet&) { return QColor(1, 1, 1); }},
        {.col = BadDebtColumn::EnteredBy, .align = c, .text = [](const RecordSet& r) { return QLatin1Char(' ') + r.text(QStringLiteral("mauser")).trimmed(); }},
        {.col = BadDebtColumn::EnteredOn, .field = QStringLiteral("dt1"), .align = c, .prefix = QStringLiteral(" ")},
        {.col = BadDebtColumn::EnteredAt, .field = QStringLiteral("maupmt"), .format = QStringLiteral("00:00:00"), .align = c},
    };
    GridFillOptions options;
    options.rowHeight = 300;
    options.widenToFit = false;
    const int n = FillGrid(*Msfg61, rs, columns, options);
    FigureTotal total;
    for (int i = 0; i < n; ++i) {
        rs.move(i);
        total.addText(amount(rs));
    }
    if (n > 0)
        SetFittedText(Lbl_dstot, total.format(kAmount));
}

void ReceivablesPage::Cmd61_Click()
{
    int lastCol = 0;
    GridToExcel(*Msfg61, lastCol);
}

void ReceivablesPage::CmdExit1_Click()
{
    Fme60->hide();
}
