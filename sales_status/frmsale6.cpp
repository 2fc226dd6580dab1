#include "frmsale6.h"

#include "connections.h"
#include "controls.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "loginstate.h"
#include "messages.h"
#include "numberformat.h"
#include "picturebutton.h"
#include "recordset.h"
#include "routines.h"
#include "salesbandwindow.h"
#include "salesstatusrules.h"
#include "servercalendar.h"
#include "twips.h"
#include "webaddress.h"
#include "windowregistry.h"
#include "pagefit.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <exception>
#include <map>
#include <tuple>

namespace expectedorders {

QList<OrderPair> PairsOf(RecordSet& rs, const QDate& today, bool recentOnly)
{
    // Customer, item and description: their order days.
    std::map<std::tuple<qint64, QString, QString>, OrderPair> groups;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QDate day = rs.dateTime(QStringLiteral("주문일")).date();
        if (!day.isValid())
            continue;
        const qint64 customer = rs.value(QStringLiteral("거래처")).toLongLong();
        const QString item = rs.text(QStringLiteral("제품"));
        const QString description = rs.text(QStringLiteral("제품명"));
        OrderPair& p = groups[std::make_tuple(customer, item, description)];
        if (p.days == 0) {
            p.customer = customer;
            p.name = rs.text(QStringLiteral("거래처명"));
            p.item = item;
            p.description = description;
            p.first = p.last = day;
        }
        ++p.days;
        p.first = std::min(p.first, day);
        p.last = std::max(p.last, day);
    }
    QList<OrderPair> out;
    for (auto& [key, p] : groups) {
        if (p.first == p.last)
            continue;
        const int gaps = p.days - 1;
        p.span = int(p.first.daysTo(p.last));
        p.average10 = (20 * p.span + gaps) / (2 * gaps);
        p.since = int(p.last.daysTo(today));
        p.expected = p.last.addDays((2 * p.span + gaps) / (2 * gaps));
        if (recentOnly && p.since >= kRecentDays)
            continue;
        out << p;
    }
    return out;
}

QString AverageText(const OrderPair& p)
{
    return QString::number(p.average10 / 10.0);
}

QString ExpectedText(const OrderPair& p, const QDate& today)
{
    const int overdue10 = p.since * 10 - p.average10;
    if (overdue10 <= 0)
        return QLatin1Char(' ') + DateDisplayText(p.expected.startOfDay());
    if (overdue10 > kOverdueDays * 10)
        return QString();
    return QLatin1Char(' ') + today.toString(QStringLiteral("yyyy/MM/dd"));
}

} // namespace expectedorders

namespace ExpectedOrderColumn = expectedorders::ExpectedOrderColumn;
namespace OrderDetailColumn = expectedorders::OrderDetailColumn;

FrmSale6::FrmSale6(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmSale6"));
    setWindowTitle(QStringLiteral("판수집계_분석"));
    resize(px(19140), px(10965));

    // The title with its shadow.
    QFont title = font();
    title.setPointSize(20);
    title.setBold(true);
    Label6 = MakeLabel(this, "Label6", QStringLiteral("거래처별 예상 주문일"));
    Label6->setFont(title);
    Label6->setStyleSheet(QStringLiteral("color: #c0c0c0;"));
    Place(Label6, 180, 210, 5400, 600);
    Label3 = MakeLabel(this, "Label3", QStringLiteral("거래처별 예상 주문일"));
    Label3->setFont(title);
    Label3->setStyleSheet(QStringLiteral("color: #1f3f7f;"));
    Place(Label3, 135, 165, 5400, 600);

    CmdQry = PictureButton(this, "CmdQry", QStyle::SP_BrowserReload, QStringLiteral("조회"), QStringLiteral("조회합니다"));
    Place(CmdQry, 9120, 150, 705, 675);
    CmdEx = PictureButton(this, "CmdEx", QStyle::SP_DialogSaveButton, QStringLiteral("엑셀"), QStringLiteral("엑셀로 저장"));
    Place(CmdEx, 9840, 150, 705, 675);
    CmdPrint = PictureButton(this, "CmdPrint", QStyle::SP_FileDialogDetailedView, QStringLiteral("출력"),
                             QStringLiteral("프린트(출력)"));
    Place(CmdPrint, 10560, 150, 705, 675);
    CmdPrint->setEnabled(false);
    CmdExit = PictureButton(this, "CmdExit", QStyle::SP_DialogCloseButton, QStringLiteral("종료"), QStringLiteral("종료"));
    Place(CmdExit, 11280, 150, 705, 675);
    Image1 = MakeSalesLogo(this);
    Place(Image1, 13200, 150, 1905, 600);
    Image1->installEventFilter(this);

    SSTab1 = new QTabWidget(this);
    KeepGridsInside(SSTab1);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    Place(SSTab1, 60, 960, 18700, 9000);
    auto* orders = new QWidget;
    Label1 = MakeLabel(orders, "Label1", QStringLiteral("주문 내역 조회"));
    Place(Label1, 120, 90);
    Chk제외거래처 = new QCheckBox(QStringLiteral("오래전 거래일 제외"), orders);
    Chk제외거래처->setObjectName(QStringLiteral("Chk제외거래처"));
    Chk제외거래처->setChecked(true);
    Place(Chk제외거래처, 2100, 60);
    Msfg10 = new FlexGrid(orders);
    Msfg10->setObjectName(QStringLiteral("Msfg10"));
    Place(Msfg10, 60, 360, 11100, 8200);
    Lbl상세내역 = MakeLabel(orders, "Lbl상세내역", QStringLiteral("주문 내역 상세 조회"));
    Lbl상세내역->setStyleSheet(QStringLiteral("color: #000080;"));
    Place(Lbl상세내역, 11280, 90, 7300, 255);
    Msfg11 = new FlexGrid(orders);
    Msfg11->setObjectName(QStringLiteral("Msfg11"));
    Place(Msfg11, 11280, 360, kDetailWidth, 8200);
    SSTab1->addTab(orders, QStringLiteral("영업 주문 내역"));
    auto* test1 = new QWidget;
    auto* empty = MakeLabel(test1, "Label2", QString());
    Place(empty, 120, 90);
    auto* erp = MakeLabel(test1, "Label4", QStringLiteral("ERP DB"));
    Place(erp, 120, 450);
    SSTab1->addTab(test1, QStringLiteral("테스트"));
    SSTab1->addTab(new QWidget, QStringLiteral("테스트"));

    connect(CmdQry, &QToolButton::clicked, this, &FrmSale6::CmdQry_Click);
    connect(CmdEx, &QToolButton::clicked, this, &FrmSale6::CmdEx_Click);
    connect(CmdPrint, &QToolButton::clicked, this, &FrmSale6::CmdPrint_Click);
    connect(CmdExit, &QToolButton::clicked, this, &FrmSale6::CmdExit_Click);
    connect(Msfg10, &FlexGrid::Click, this, &FrmSale6::Msfg10_Click);
    connect(Msfg10, &FlexGrid::DblClick, this, &FrmSale6::Msfg10_DblClick);
}

FrmSale6::~FrmSale6() = default;

void FrmSale6::Form_Load()
{
    const QList<GridHeading> common{{"No", 500}, {"거래처", 700}, {"거래처명", 2000}, {"제품", 900}, {"제품명", 2000}};
    SetGridHeadings(*Msfg10, common + QList<GridHeading>{{"시작주문", 1100}, {"최근주문", 1100}, {"주문횟수", 800},
                                                          {"기간", 800}, {"평균기간", 800}, {"주문후경과", 800},
                                                          {"예상주문일", 1100}});
    SetGridHeadings(*Msfg11, common + QList<GridHeading>{{"주문일", 1100}, {"주문량", 1100}});
    for (FlexGrid* g : {Msfg10, Msfg11}) {
        for (int c = 1; c < g->Cols(); ++c)
            g->setColAlignmentFixed(c, flexAlignCenterCenter);
        g->setColAlignment(1, flexAlignCenterCenter);
        g->setColAlignment(2, flexAlignLeftCenter);
        g->setColAlignment(3, flexAlignCenterCenter);
        g->setColAlignment(4, flexAlignLeftCenter);
        g->setColAlignment(5, flexAlignLeftCenter);
    }
    Msfg10->setColAlignment(ExpectedOrderColumn::LastOrder, flexAlignLeftCenter);
    Msfg10->setColAlignment(ExpectedOrderColumn::ExpectedDay, flexAlignLeftCenter);
    Form_Resize();
}

void FrmSale6::Form_Resize()
{
    const int h = WindowHeightTwips(this);
    const int w = WindowWidthTwips(this);
    if (h > 6000) {
        AskHeight(SSTab1, h - 2050);
        AskHeight(Msfg10, h - 2830);
        AskHeight(Msfg11, h - 2830);
    }
    if (w > 5000)
        AskWidth(SSTab1, w - 350);
    // The detail grid reaches to the tab's right edge, never narrower than designed.
    AskPixelWidth(Msfg11, std::max(px(kDetailWidth), SSTab1->width() - Msfg11->x() - px(150)));
}

qint64 FrmSale6::baseDay(const ServerCalendar& calendar)
{
    QDate server = QDate::fromString(gServerDate.trimmed(), QStringLiteral("yyyyMMdd"));
    if (!server.isValid())
        server = calendar.today();
    return ServerCalendar::Julian(server.addDays(-expectedorders::kDaysBack));
}

void FrmSale6::CmdQry_Click()
{
    Lbl상세내역->setText(QStringLiteral("주문 내역 상세 조회"));
    Msfg11->setRows(1);
    if (SSTab1->currentIndex() != 0)
        return;
    Msfg10->setRows(1);
    try {
        const ServerCalendar calendar = ServerCalendar::Read();
        if (!calendar.isValid())
            return;
        m_base = baseDay(calendar);
        RecordSet rs;
        if (!OpenQuery(expectedorders::OrderDaysQuery(calendar, m_base), rs))
            return;
        fillSummary(expectedorders::PairsOf(rs, calendar.today(), Chk제외거래처->isChecked()), calendar.today());
    } catch (const std::exception& e) {
        // The busy pointer and the grid's drawing have been put back on the way out.
        MsgBox(QString::fromLocal8Bit(e.what()), MsgButton::Ok, MsgIcon::None, AppTitle());
    }
}

void FrmSale6::fillSummary(const QList<expectedorders::OrderPair>& pairs, const QDate& today)
{
    if (pairs.isEmpty())
        return;
    BusyCursor busy;
    RedrawOff off(*Msfg10);
    Msfg10->setRows(int(pairs.size()) + 1);
    int row = 0;
    for (const expectedorders::OrderPair& p : pairs) {
        ++row;
        Msfg10->setRowHeight(row, 300);
        const QStringList cells{QString::number(row),
                                QString::number(p.customer),
                                p.name,
                                p.item,
                                p.description,
                                QLatin1Char(' ') + DateDisplayText(p.first.startOfDay()),
                                QLatin1Char(' ') + DateDisplayText(p.last.startOfDay()),
                                QString::number(p.days),
                                QString::number(p.span),
                                expectedorders::AverageText(p),
                                QString::number(p.since),
                                expectedorders::ExpectedText(p, today)};
        for (int c = 0; c < cells.size(); ++c)
            Msfg10->setTextMatrix(row, c, cells[c]);
    }
    WidenColumnsToFit(*Msfg10);
}

void FrmSale6::CmdEx_Click()
{
    if (SSTab1->currentIndex() != 0)
        return;
    int lastCol = 0;
    GridToExcel(*Msfg10, lastCol);
}

void FrmSale6::CmdPrint_Click()
{
    // The print button stays disabled: there is nothing to print.
}

void FrmSale6::CmdExit_Click()
{
    if (!ConfirmExit())
        return;
    CloseWindow(this);
}

void FrmSale6::Image1_Click()
{
    OpenCompanyWebAddress();
}

void FrmSale6::Msfg10_Click()
{
    GridSortByHeaderNum(*Msfg10);
}

void FrmSale6::Msfg10_DblClick()
{
    Lbl상세내역->setText(QString());
    const int row = Msfg10->MouseRow();
    if (row < 1 || row >= Msfg10->Rows())
        return;
    try {
        RedrawOff off(*Msfg10);
        Msfg10->setRow(row);
        const qint64 customer = Msfg10->TextMatrix(row, ExpectedOrderColumn::Customer).toLongLong();
        const QString item = Msfg10->TextMatrix(row, ExpectedOrderColumn::Item);
        RecordSet rs;
        if (!OpenQuery(expectedorders::DetailQuery(m_base, customer, item), rs))
            return;
        BusyCursor busy;
        GridFillOptions options;
        options.rowHeight = 300;
        FillGrid(*Msfg11, rs,
                 {{.col = OrderDetailColumn::Customer, .field = QStringLiteral("거래처")},
                  {.col = OrderDetailColumn::CustomerName, .field = QStringLiteral("거래처명")},
                  {.col = OrderDetailColumn::Item, .field = QStringLiteral("제품")},
                  {.col = OrderDetailColumn::ItemName, .field = QStringLiteral("제품명")},
                  {.col = OrderDetailColumn::Day, .field = QStringLiteral("주문일")},
                  {.col = OrderDetailColumn::Quantity, .field = QStringLiteral("주문량"), .format = QStringLiteral("#,##0")}},
                 options);
        // Every line repeats one customer and item: the columns as wide as their texts, so that the
        // days and quantities stand in view beside them.
        FitColumnsToTexts(*Msfg11);
        Lbl상세내역->setText(QString::number(customer) + QStringLiteral(" 의 [") + item
                             + QStringLiteral("] 일자별 상세 내역 조회"));
    } catch (const std::exception& e) {
        // As the summary's: the error's text; drawing and pointer are back.
        MsgBox(QString::fromLocal8Bit(e.what()), MsgButton::Ok, MsgIcon::None, AppTitle());
    }
}

void FrmSale6::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void FrmSale6::keyPressEvent(QKeyEvent* event)
{
    // The query button is the window's default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !(event->modifiers() & ~Qt::KeypadModifier)) {
        CmdQry->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool FrmSale6::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        Image1_Click();
    return QWidget::eventFilter(watched, event);
}
