/*
 * Runs a page of three views over one area: a totals grid with a bar of sums, a frame of balances
 * per store or customer, and a frame with the realtime ledger of one customer. The first two read
 * the shared filter, check it, run a statement, fill a grid and set their sums. The totals result
 * mixes sales rows and collection rows, told apart by a null qzlitm, on which the cell helpers and
 * the sums rest. The ledger instead walks its whole result to keep a running balance and copies
 * the rows of the chosen days to the upper grid.
 */
#include "salescollectionpage.h"

#include "connections.h"
#include "controls.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "loginstate.h"
#include "messages.h"
#include "numberformat.h"
#include "ownwrite.h"
#include "sale2_conditions.h"
#include "salescollectionquery.h"
#include "servercalendar.h"
#include "pagefit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

using sale2::Header;
using sale2::Make;
namespace SalesCollectionColumn = salescollection::SalesCollectionColumn;
namespace LedgerColumn = salescollection::LedgerColumn;
namespace BalanceColumn = salescollection::BalanceColumn;

namespace {
const QColor kReceived{170, 240, 100};   // "입금"
const QColor kBalanceOnly{230, 230, 230}; // "잔고"
const QColor kRed{255, 0, 0};
const QString kCell = QStringLiteral("###,##0");
const QString kLabel = QStringLiteral("#,##0");
const QString kLedgerAmount = QStringLiteral("#,###");
const QColor kYellow{255, 255, 0};
const QColor kGreen{0, 255, 0};

const char* const kLedgerCaption =
    "▒ 실시간 판수집계 ▒  가계산이기 때문에 마감후 잔액과 다를 수 있습니다.참조만 하십시오.(주문수정시 데이타 맞지 "
    "않습니다.수정은 삭제 재입력하세요.)";
// The runs of blanks are part of the layout. The constructor measures the text up to the first
// double blank, up to the '~' and to its end, and places the two pickers and the customer box
// there. New wording must keep a double blank after the prompt and the '~' between the pickers.
const char* const kLedgerDays =
    "최근 한달전후 부터 일자 선택하세요                        ~                             거래처";
const char* const kLedgerNote = "※벌크톤백처리한ㆍ부분이ㆍ있을ㆍ경우ㆍ맞지ㆍ않음ㆍ다음다음달ㆍ１일ㆍ이후ㆍ맞게됨";

// The width of a total label that holds a year's amount: ten digits ("9,999,999,999"), in the
// 8 points the label takes for it (SetFittedText).
const int kAmountWidth = 1230;

// A caption and its value label side by side in the label bar from `*left` (twips) on, which
// moves past them.
QLabel* totalLabel(QWidget* parent, const char* captionName, const char* caption, const char* name, int* left,
                   QLabel** captionOut, int width = 1130)
{
    *captionOut = Make<QLabel>(parent, captionName, QString::fromUtf8(caption));
    // The font is measured in pixels and Place counts in twips, hence the factor. A caption 45
    // pixels wide takes (45 + 3) * kTwips, the 3 being room to spare.
    const int captionWidth = (QFontMetrics((*captionOut)->font()).horizontalAdvance((*captionOut)->text()) + 3) * kTwips;
    Place(*captionOut, *left, 70, captionWidth, 240);
    auto* l = Make<QLabel>(parent, name, QStringLiteral("0"));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    // The value label starts where the caption ends, and `*left` then moves past both and a gap of
    // 30. From 2330, a caption of 720 and a value of 1230 put the next pair at 4310.
    Place(l, *left + captionWidth, 45, width, 285);
    *left += captionWidth + width + 30;
    return l;
}

bool isCollection(const RecordSet& rs)
{
    // Looks at the current row of the record set. A sales row carries an item code, a collection
    // row has null there.
    return rs.isNull(QStringLiteral("qzlitm"));
}

bool received(const RecordSet& rs)
{
    // Cash has to be above 0, while bills need only differ from 0. Cash of -500 without bills
    // leaves the row marked as balance only; bills of -500 mark it as received.
    return rs.number(QStringLiteral("kratxa")) > 0 || rs.number(QStringLiteral("kratxn")) != 0;
}

// A cell of the sales columns (blank on a collection row) or of the collection columns (blank on
// a sales row).
GridColumn salesCell(int col, const char* field)
{
    // The lambda below runs after this function has returned, so it captures the field name by
    // value; a reference to this local would dangle.
    const QString f = QString::fromLatin1(field);
    return GridColumn{.col = col, .format = kCell, .text = [f](const RecordSet& rs) {
                          return isCollection(rs) ? QStringLiteral(" ") : rs.text(f);
                      },
                      .backColor = [](const RecordSet& rs) {
                          // The collection columns use the same test, so a row with a balance only
                          // turns grey across both groups of columns.
                          return isCollection(rs) && !received(rs) ? kBalanceOnly : QColor();
                      }};
}

GridColumn collectionCell(int col, const char* field)
{
    const QString f = QString::fromLatin1(field);
    return GridColumn{.col = col, .format = kCell, .text = [f](const RecordSet& rs) {
                          return isCollection(rs) ? rs.text(f) : QStringLiteral(" ");
                      },
                      .backColor = [](const RecordSet& rs) {
                          return isCollection(rs) && !received(rs) ? kBalanceOnly : QColor();
                      }};
}

// A field followed by a blank; a DATE as its day (yyyy-mm-dd), taken from its text.
QString withBlank(const RecordSet& rs, const char* field, bool day = false)
{
    const int i = rs.fieldIndex(QString::fromLatin1(field));
    // A field that the result lacks gives an empty text without the trailing blank, and the index
    // is not used.
    if (i < 0)
        return QString();
    const QString t = rs.text(i);
    return (day ? t.left(10) : t) + QLatin1Char(' ');
}
} // namespace

// The order of construction matters: the running `left` of the label bar decides where the
// correction button goes, Label57 must have its text before the pickers are placed on it, and both
// ledger grids must exist before layoutLedgerGrids is called.
SalesCollectionPage::SalesCollectionPage(Sale2Context& context, QWidget* parent)
    : Sale2Page(QStringLiteral("판매/수금 집계"), context, parent)
{
    setObjectName(QStringLiteral("SalesCollectionPage"));
    Chk3실시간 = Make<QCheckBox>(this, "Chk3실시간", QStringLiteral("실시간"));
    PlaceOnPage(Chk3실시간, 120, 430, 900, 240);
    Frame7 = Make<QGroupBox>(this, "Frame7", QString());
    PlaceOnPage(Frame7, 1080, 360, 17000, 380);
    CmdTot1 = Make<QPushButton>(Frame7, "CmdTot1", QStringLiteral("잔액집계"));
    CmdTot1->setToolTip(QStringLiteral("외상잔고조회"));
    Place(CmdTot1, 60, 30, 1000, 315);
    CmdTot1->hide();
    ChkTest = Make<QCheckBox>(Frame7, "ChkTest", QString());
    ChkTest->hide();
    Chk31 = Make<QCheckBox>(Frame7, "Chk31", QStringLiteral("제품별합계"));
    Place(Chk31, 1140, 70, 1170, 240);
    int left = 2330;
    Lbl_ip = totalLabel(Frame7, "Label_ip", "최종집계일", "Lbl_ip", &left, &Label_ip, 1100);
    // This label starts blank instead of "0" and works as a button. QLabel has no click signal, so
    // the page filters the label's events and turns a mouse release into Lbl_ip_Click.
    Lbl_ip->setText(QString());
    Lbl_ip->setAlignment(Qt::AlignCenter);
    Lbl_ip->setCursor(Qt::PointingHandCursor);
    Lbl_ip->installEventFilter(this);
    LblWt = totalLabel(Frame7, "LabelWt", "중량", "LblWt", &left, &LabelWt);
    LblAmt = totalLabel(Frame7, "LabelAmt", "공급가", "LblAmt", &left, &LabelAmt, kAmountWidth);
    LblTax = totalLabel(Frame7, "LabelTax", "부가세", "LblTax", &left, &LabelTax);
    LblTot = totalLabel(Frame7, "LabelTot", "합계", "LblTot", &left, &LabelTot, kAmountWidth);
    LabelTot->setToolTip(QStringLiteral("순수사료매출"));
    LblSale = totalLabel(Frame7, "LabelSale", "매출", "LblSale", &left, &LabelSale, kAmountWidth);
    LabelSale->setToolTip(QStringLiteral("사료+기타매출(빈대금,임대료등)"));
    Lblmoney = totalLabel(Frame7, "LabelMoney", "현금", "Lblmoney", &left, &LabelMoney, kAmountWidth);
    Lbleom = totalLabel(Frame7, "LabelEom", "어음", "Lbleom", &left, &LabelEom, kAmountWidth);
    // `left` now stands past the last label, so the frame gets the width its captions took in this
    // font instead of the 17000 it was placed with. The correction button is placed from the same
    // number.
    Frame7->resize(px(left), Frame7->height());
    Cmd미수강제 = Make<QPushButton>(this, "Cmd미수강제", QStringLiteral("미수금 강제수정"));
    PlaceOnPage(Cmd미수강제, 1080 + left + 60, 390, 1500, 315);
    Cmd미수강제->hide();

    Msfg3 = Make<FlexGrid>(this, "Msfg3");
    PlaceOnPage(Msfg3, 60, 750, 13200, 7815);

    FmeJan = Make<QGroupBox>(this, "FmeJan", QStringLiteral("거래처별 잔액 집계"));
    KeepGridsInside(FmeJan);
    PlaceOnPage(FmeJan, 1500, 1000, 10700, 6600);
    FmeJan->setAutoFillBackground(true);   // over the totals grid
    FmeJan->hide();
    OptDept = Make<QRadioButton>(FmeJan, "OptDept", QStringLiteral("직매소별"));
    Place(OptDept, 120, 300, 1100, 270);
    OptCust = Make<QRadioButton>(FmeJan, "OptCust", QStringLiteral("거래처별"));
    Place(OptCust, 1250, 300, 1100, 270);
    auto* modes = new QButtonGroup(FmeJan);
    modes->addButton(OptDept);
    modes->addButton(OptCust);
    // One of the two modes is checked from the start, so CmdTot2_Click needs to ask OptCust alone.
    OptDept->setChecked(true);
    CmdTot2 = Make<QPushButton>(FmeJan, "CmdTot2", QStringLiteral("조회"));
    Place(CmdTot2, 2500, 260, 900, 345);
    CmdCls = Make<QPushButton>(FmeJan, "CmdCls", QStringLiteral("닫기"));
    Place(CmdCls, 3500, 260, 900, 345);
    Msfg31 = Make<FlexGrid>(FmeJan, "Msfg31");
    Place(Msfg31, 120, 700, 10460, 5180);
    // The table holds the addresses of the member pointers, so the loop below can create the
    // labels and store them in their members at once.
    struct JanLabel { const char* captionName; const char* caption; const char* name; QLabel** caption_; QLabel** label; };
    const JanLabel jan[] = {{"LabelMi", "미경과", "LblMi", &LabelMi, &LblMi},
                            {"LabelBudo", "부도 어음", "LblBudo", &LabelBudo, &LblBudo},
                            {"LabelJan", "잔액", "LblJan", &LabelJan, &LblJan},
                            {"LabelRDay", "회전일", "LblRDay", &LabelRDay, &LblRDay}};
    int janLeft = 120;
    for (const JanLabel& j : jan) {
        *j.caption_ = Make<QLabel>(FmeJan, j.captionName, QString::fromUtf8(j.caption));
        Place(*j.caption_, janLeft, 6030, 800, 270);
        *j.label = Make<QLabel>(FmeJan, j.name, QStringLiteral("0"));
        (*j.label)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*j.label)->setFrameShape(QFrame::Panel);
        (*j.label)->setFrameShadow(QFrame::Sunken);
        Place(*j.label, janLeft + 820, 6000, 1500, 300);
        // A caption of 800 and a value of 1500 starting at 820 fill 2320 of this step and leave
        // 130 free. The pairs start at 120, 2570, 5020 and 7470.
        janLeft += 2450;
    }

    Fme실시간판수 = Make<QGroupBox>(this, "Fme실시간판수", QString::fromUtf8(kLedgerCaption));
    KeepGridsInside(Fme실시간판수);
    Fme실시간판수->setStyleSheet(QStringLiteral("QGroupBox#Fme실시간판수 { color: red; font-weight: bold; }"));
    // This is the place of Msfg3, with the same size. Chk3실시간_Click shows one of the two and hides
    // the other.
    PlaceOnPage(Fme실시간판수, 60, 750, 13200, 7815);
    Fme실시간판수->hide();
    Label57 = Make<QLabel>(Fme실시간판수, "Label57", QString::fromUtf8(kLedgerDays));
    Place(Label57, 120, 360, 9000, 270);
    // The pickers and the customer box lie on the blanks of Label57.
    const QFontMetrics fm(Label57->font());
    const QString days = Label57->text();
    // The three offsets are distances from the label's left edge in twips, so its own left of 120
    // is added at each use. With 200 pixels of text before the blanks, the first picker starts at
    // 120 + 200 * kTwips + 90.
    const int afterPrompt = fm.horizontalAdvance(days.left(days.indexOf(QStringLiteral("  ")))) * kTwips;
    const int afterTilde = fm.horizontalAdvance(days.left(days.indexOf(QLatin1Char('~')) + 1)) * kTwips;
    const int afterWord = fm.horizontalAdvance(days) * kTwips;
    Dtp3일자1 = MakeDatePicker(Fme실시간판수, "Dtp3일자1");
    Place(Dtp3일자1, 120 + afterPrompt + 90, 300, 1400, 330);
    Dtp3일자2 = MakeDatePicker(Fme실시간판수, "Dtp3일자2");
    Place(Dtp3일자2, 120 + afterTilde + 90, 300, 1400, 330);
    Txt3거래처 = Make<QLineEdit>(Fme실시간판수, "Txt3거래처");
    Txt3거래처->setToolTip(QStringLiteral("거래처 필수입력후 shift + enter"));
    Txt3거래처->installEventFilter(this);
    // The box follows the label's last word but does not come too close to the second picker. That
    // picker ends at 120 + afterTilde + 1490, so the second value keeps a gap of 110 when the text
    // after the '~' is narrow.
    const int customerLeft = std::max(120 + afterWord + 90, 120 + afterTilde + 1600);
    Place(Txt3거래처, customerLeft, 300, 1200, 330);
    Cbo실판수거래처 = Make<QComboBox>(Fme실시간판수, "Cbo실판수거래처");
    // Editable, so that a customer can be typed without a search first; Cmd3조회_Click reads the
    // current text, not the chosen entry.
    Cbo실판수거래처->setEditable(true);
    Place(Cbo실판수거래처, customerLeft + 1260, 300, 2600, 330);
    Cmd3조회 = Make<QToolButton>(Fme실시간판수, "Cmd3조회");
    Cmd3조회->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    Cmd3조회->setToolTip(QStringLiteral("조회"));
    Place(Cmd3조회, customerLeft + 3920, 270, 450, 390);
    Cmd3엑셀 = Make<QToolButton>(Fme실시간판수, "Cmd3엑셀");
    Cmd3엑셀->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    Cmd3엑셀->setToolTip(QStringLiteral("엑셀"));
    Place(Cmd3엑셀, customerLeft + 4400, 270, 450, 390);
    Lbl3거래처명 = Make<QLabel>(Fme실시간판수, "Lbl3거래처명", QString());
    QFont big = Lbl3거래처명->font();
    big.setPointSize(14);
    big.setBold(true);
    Lbl3거래처명->setFont(big);
    Place(Lbl3거래처명, customerLeft + 4950, 240, 3600, 420);
    // One character a line, the lines set close so that the note runs down the frame's edge.
    const QStringList noteChars = QString::fromUtf8(kLedgerNote).split(QString(), Qt::SkipEmptyParts);
    Label66 = Make<QLabel>(Fme실시간판수, "Label66",
                           QStringLiteral("<p style=\"line-height:78%\">") + noteChars.join(QStringLiteral("<br>"))
                               + QStringLiteral("</p>"));
    Label66->setTextFormat(Qt::RichText);
    Label66->setFont(QFont(QStringLiteral("굴림체"), 9));
    Label66->setStyleSheet(QStringLiteral("color: blue"));
    Label66->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Place(Label66, 12780, 180, 330, 7600);
    Msfg031 = Make<FlexGrid>(Fme실시간판수, "Msfg031");
    Msfg03 = Make<FlexGrid>(Fme실시간판수, "Msfg03");
    // This is the height the frame was placed with above, and the two numbers must agree until
    // FitHeight passes in another.
    layoutLedgerGrids(7815);

    connect(Chk3실시간, &QCheckBox::clicked, this, &SalesCollectionPage::Chk3실시간_Click);
    connect(Cmd3조회, &QToolButton::clicked, this, &SalesCollectionPage::Cmd3조회_Click);
    connect(Cmd3엑셀, &QToolButton::clicked, this, &SalesCollectionPage::Cmd3엑셀_Click);
    connect(CmdTot2, &QPushButton::clicked, this, &SalesCollectionPage::CmdTot2_Click);
    connect(CmdCls, &QPushButton::clicked, this, &SalesCollectionPage::CmdCls_Click);
    connect(Cmd미수강제, &QPushButton::clicked, this, &SalesCollectionPage::Cmd미수강제_Click);
    // A click goes to the sort routine with the grid itself, so this page keeps no sort state.
    connect(Msfg3, &FlexGrid::Click, this, [this] { GridSortByHeaderNum(*Msfg3); });
    connect(Msfg31, &FlexGrid::Click, this, [this] { GridSortByHeaderNum(*Msfg31); });
}

void SalesCollectionPage::LayoutGrids()
{
    // The headers must stay in the order of SalesCollectionColumn, because the fill addresses
    // columns by those numbers and not by their captions.
    sale2::SetHeaders(*Msfg3, QList<Header>{
        {"No", 500}, {"일자", 1100}, {"직매소", 1200}, {"거래처", 2000}, {"제품", 720}, {"단가", 800}, {"수량", 1000},
        {"중량(KG)", 1300}, {"공급가액", 1300}, {"부가세액", 1300}, {"매출합계액", 1300}, {"매출액+사료외", 1300},
        {"현금수금", 1300}, {"어음수금", 1300}, {"미경과어음", 1300}, {"부도어음", 1300}, {"잔액(미경제외)", 1400},
        {"회전일", 1000}});
    sale2::SetHeaders(*Msfg31, QList<Header>{{"No", 500}, {"일자", 1100}, {"직매소", 1100}, {"거래처", 2000},
                                             {"미경과어음", 1500}, {"부도어음", 1400}, {"외상잔액", 1500}, {"회전일", 1000}});
    // The full ledger below takes the same columns and header texts; the day column is a little
    // wider than the old layout's, as this font needs.
    for (FlexGrid* g : {Msfg031, Msfg03}) {
        // Both ledger grids need the same columns: Cmd3조회_Click writes a row to each with the same
        // LedgerColumn numbers.
        sale2::SetHeaders(*g, QList<Header>{{"No", 500}, {"일자", 1350}, {"제품코드", 1200}, {"제품명", 2500},
                                            {"판매량", 1200}, {"판매액", 1300}, {"입금액", 1300}, {"미경포함 잔액", 1400}});
        for (int c = 1; c <= 7; ++c)
            g->setColAlignmentFixed(c, flexAlignCenterCenter);
    }
}

FlexGrid* SalesCollectionPage::ExportGrid()
{
    // isHidden tells the state of the frame itself. isVisible would also be false while the page
    // is not on screen, and the wrong grid could be exported.
    return FmeJan->isHidden() ? Msfg3 : Msfg31;
}

void SalesCollectionPage::FitHeight(int h)
{
    AskHeight(Msfg3, h - 3150);
    // QWidget::resize takes pixels, so the height is converted here, while layoutLedgerGrids on
    // the next line takes the same height in twips.
    Fme실시간판수->resize(Fme실시간판수->width(), px(h - 3060));
    layoutLedgerGrids(h - 3060);
}

void SalesCollectionPage::FitWidth(int w)
{
    AskWidth(Msfg3, w - 500);
}

void SalesCollectionPage::layoutLedgerGrids(int frameHeight)
{
    // The ledger as shown on top; the full ledger, for those who see it, in the lower part.
    const int top = 780;
    // Takes the top margin and 120 at the bottom off the frame, with a floor of 1500 so that a low
    // window does not give a negative height. A frame of 7815 leaves 6915.
    const int height = std::max(1500, frameHeight - top - 120);
    // The state is read at the time of the call, so the layout has to run again once Msfg03 is
    // shown or hidden.
    if (Msfg03->isHidden()) {
        Place(Msfg031, 120, top, 11000, height);
    } else {
        // Three fifths go to the upper grid. Of 6915 it gets 4149; the lower grid starts at 780 +
        // 4149 + 90 = 5019 and has 6915 - 4149 - 90 = 2676.
        const int upper = height * 3 / 5;
        Place(Msfg031, 120, top, 11000, upper);
        Place(Msfg03, 120, top + upper + 90, 11000, height - upper - 90);
    }
}

bool SalesCollectionPage::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true ends the handling, so the label itself does not get this release.
    if (watched == Lbl_ip && event->type() == QEvent::MouseButtonRelease) {
        Lbl_ip_Click();
        return true;
    }
    if (watched == Txt3거래처 && event->type() == QEvent::KeyPress) {
        // The cast holds because the event type has just been checked to be a key press.
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter (with or without Shift) stays with the box: the window's query button does not run.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // 13 is the character code of Enter, the one value that the handler acts on.
            Txt3거래처_KeyPress(13);
            return true;
        }
    }
    return Sale2Page::eventFilter(watched, event);
}

// The parameter accepts an array of exactly seven sums, in the order of the labels here, which
// must match `fields` in CmdTot_Click. Calling it with {} passes seven fresh sums and so clears
// the bar.
void SalesCollectionPage::setTotals(const FigureTotal (&sums)[7])
{
    // A year's amounts run to ten digits: the amount labels hold them in a font a point smaller
    // (the correction button follows the bar, the page has no room for more).
    QLabel* const labels[] = {LblWt, LblAmt, LblTax, LblTot, LblSale, Lblmoney, Lbleom};
    const DisplayPattern pattern(kLabel);
    for (int i = 0; i < 7; ++i)
        SetFittedText(labels[i], sums[i].format(pattern));
}

void SalesCollectionPage::CmdTot_Click()
{
    Context().ShowPage(3);
    // Leaves just the header row. This comes before the filter check, so a refused filter or a
    // query without a result does not leave old rows under new conditions.
    Msfg3->setRows(1);
    const Sale2Filter f = Context().Filter();
    if (!sale2::CheckStoreAndRegion(f))
        return;

    const bool byProduct = Chk31->isChecked();
    RecordSet rs;
    if (!OpenQuery(salescollection::TotalsQuery(f, byProduct), rs)) {
        // Without a result the sums are reset, and the aggregation day is still refreshed, as it
        // is after a full run.
        setTotals({});
        refreshLastAggregationDay();
        return;
    }
    {
        // The inner block ends the life of the busy cursor before the aggregation day is queried.
        BusyCursor busy;
        // One box for every sales row priced 0 (its price cell turns red).
        const int item = rs.fieldIndex(QStringLiteral("qzlitm"));
        const int price = rs.fieldIndex(QStringLiteral("qzuprc"));
        for (int i = 0; i < rs.recordCount(); ++i)
            if (!rs.at(i, item).isNull() && rs.at(i, price).toDouble() == 0)
                MsgBox(QStringLiteral("단가가 0인 주문이 있습니다. 확인하시기 바랍니다."), MsgButton::Ok);

        // One pass fills both kinds of row: the texts are computed from the row at hand, and the
        // cell helpers leave the columns of the other kind blank.
        const QList<GridColumn> columns{
            {.col = SalesCollectionColumn::Day, .text = [](const RecordSet& r) { return withBlank(r, "dgjj", true); }},
            {.col = SalesCollectionColumn::Store, .text = [](const RecordSet& r) { return withBlank(r, "mcu"); }},
            {.col = SalesCollectionColumn::Customer, .text = [](const RecordSet& r) { return withBlank(r, "an8"); }},
            {.col = SalesCollectionColumn::Item, .text = [](const RecordSet& r) {
                 if (!isCollection(r))
                     return r.text(QStringLiteral("qzlitm")).trimmed();
                 return received(r) ? QStringLiteral("입금") : QStringLiteral("잔고");
             },
             .backColor = [](const RecordSet& r) {
                 if (!isCollection(r))
                     return QColor();
                 return received(r) ? kReceived : kBalanceOnly;
             }},
            [] {
                // The lambda is called on the spot to change one rule of the shared cell. Setting
                // backColor replaces the helper's rule as a whole, so the grey for rows with a
                // balance only has to be repeated in it.
                GridColumn c = salesCell(SalesCollectionColumn::Price, "qzuprc");
                c.backColor = [](const RecordSet& r) {
                    if (isCollection(r))
                        return received(r) ? QColor() : kBalanceOnly;
                    return r.number(QStringLiteral("qzuprc")) == 0 ? kRed : QColor();
                };
                return c;
            }(),
            salesCell(SalesCollectionColumn::Quantity, "qzuorg"),
            salesCell(SalesCollectionColumn::Weight, "qzitwt"),
            salesCell(SalesCollectionColumn::Amount, "qzatxa"),
            salesCell(SalesCollectionColumn::Vat, "qzstam"),
            salesCell(SalesCollectionColumn::SalesTotal, "qzag"),
            collectionCell(SalesCollectionColumn::SalesWithOther, "krag"),
            collectionCell(SalesCollectionColumn::Cash, "kratxa"),
            collectionCell(SalesCollectionColumn::Bills, "kratxn"),
            collectionCell(SalesCollectionColumn::BillsPending, "krstam"),
            collectionCell(SalesCollectionColumn::BouncedBills, "krpaap"),
            [] {
                GridColumn c = collectionCell(SalesCollectionColumn::Balance, "krenbl");
                c.foreColor = [](const RecordSet& r) { return isCollection(r) ? kRed : QColor(); };
                return c;
            }(),
            [] {
                GridColumn c = collectionCell(SalesCollectionColumn::TurnoverDays, "kricu");
                c.align = flexAlignCenterCenter;
                return c;
            }(),
        };
        GridFillOptions options;
        options.rowHeight = 300;
        FillGrid(*Msfg3, rs, columns, options);

        // The totals: weight, supply, VAT and gross of the sales rows; sales with other sales,
        // cash and bills of the collection rows. A null amount counts 0.
        static const char* const fields[] = {"qzitwt", "qzatxa", "qzstam", "qzag", "krag", "kratxa", "kratxn"};
        int cols[7];
        for (int k = 0; k < 7; ++k)
            cols[k] = rs.fieldIndex(QString::fromLatin1(fields[k]));
        FigureTotal sums[7];
        for (int i = 0; i < rs.recordCount(); ++i) {
            const bool collection = rs.isNullAt(i, item);
            // A sales row adds to sums 0 to 3, a collection row to sums 4 to 6. A value that a row
            // carries in the other group is ignored, just as its cell is blank in the grid.
            for (int k = collection ? 4 : 0; k < (collection ? 7 : 4); ++k)
                sums[k].addField(rs, i, cols[k]);
        }
        setTotals(sums);
    }
    refreshLastAggregationDay();
}

void SalesCollectionPage::refreshLastAggregationDay()
{
    const ServerCalendar calendar = ServerCalendar::Read();
    // Without a valid server calendar the label keeps the day it had.
    if (!calendar.isValid())
        return;
    RecordSet rs;
    // "0" stands for no known day. Lbl_ip_Click cannot read it as a date and then does nothing.
    QString day = QStringLiteral("0");
    if (OpenQuery(salescollection::LastAggregationDayQuery(calendar), rs) && !rs.isNull(0))
        day = DateDisplayText(rs.dateTime(0));
    Lbl_ip->setText(day);
}

void SalesCollectionPage::Lbl_ip_Click()
{
    // The label's text is the one place where the day is kept, so what refreshLastAggregationDay
    // writes must stay readable in this format.
    const QDate day = QDate::fromString(Lbl_ip->text().trimmed(), QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid())
        return;
    // The dates have to be set first, because CmdTot_Click takes its period from the context's
    // filter. Both ends are the same day, so the totals cover that day alone.
    Context().SetDates(day, day);
    CmdTot_Click();
}

void SalesCollectionPage::CmdTot1_Click()
{
    ShowOverPage(FmeJan);
}

void SalesCollectionPage::CmdCls_Click()
{
    // With the frame hidden, ExportGrid goes back to offering Msfg3.
    FmeJan->hide();
}

void SalesCollectionPage::CmdTot2_Click()
{
    Msfg31->setRows(1);
    const Sale2Filter f = Context().Filter();
    if (!sale2::CheckStoreAndRegion(f, false))
        return;
    // Read once, so that the statement and the columns follow the same mode. The lambdas copy it,
    // and in store mode they leave the day and customer columns empty.
    const bool byCustomer = OptCust->isChecked();
    // The first three labels follow the order of `fields` below; the turnover days come last and
    // are set apart from the loop.
    QLabel* const labels[] = {LblMi, LblBudo, LblJan, LblRDay};
    RecordSet rs;
    if (!OpenQuery(salescollection::BalanceQuery(f, byCustomer), rs)) {
        // Nothing on that day: the totals are 0, not the last run's.
        for (QLabel* l : labels)
            SetFittedText(l, QStringLiteral("0"));
        return;
    }
    BusyCursor busy;
    const QList<GridColumn> columns{
        {.col = BalanceColumn::Day, .text = [byCustomer](const RecordSet& r) { return byCustomer ? withBlank(r, "dgjj", true) : QString(); }},
        {.col = BalanceColumn::Store, .text = [](const RecordSet& r) { return withBlank(r, "mcu"); }},
        {.col = BalanceColumn::Customer, .text = [byCustomer](const RecordSet& r) { return byCustomer ? withBlank(r, "an8") : QString(); }},
        {.col = BalanceColumn::PendingBills, .field = QStringLiteral("krstam"), .format = kLabel},
        {.col = BalanceColumn::BouncedBills, .field = QStringLiteral("krpaap"), .format = kLabel},
        {.col = BalanceColumn::Balance, .field = QStringLiteral("krenbl"), .format = kLabel},
        {.col = BalanceColumn::TurnoverDays, .field = QStringLiteral("kricu"), .format = kLabel},
    };
    GridFillOptions options;
    options.rowHeight = 300;
    const int n = FillGrid(*Msfg31, rs, columns, options);
    // The three amounts added exactly; the turnover days (kricu) averaged exactly, rounded once
    // as shown.
    FigureTotal sums[3];
    FigureTotal days;
    static const char* const fields[] = {"krstam", "krpaap", "krenbl"};
    const int dayCol = rs.fieldIndex(QStringLiteral("kricu"));
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < 3; ++k)
            sums[k].addField(rs, i, rs.fieldIndex(QString::fromLatin1(fields[k])));
        days.addField(rs, i, dayCol);
    }
    // The test keeps the division from meeting 0. The average is plain, one share per row whatever
    // its balance: 30, 45 and 46 days make 121 / 3 and show as 40.
    if (n > 0)
        days.divide(Decimal::fromInteger(n));
    const DisplayPattern pattern(kLabel);
    for (int k = 0; k < 3; ++k)
        SetFittedText(labels[k], sums[k].format(pattern));
    SetFittedText(labels[3], days.format(pattern));
}

void SalesCollectionPage::Cmd미수강제_Click()
{
    // Only the sales management and the computing department correct balances.
    if (gDeptName != u"영업관리" && gDeptName != u"전산")
        return;
    if (MsgBox(QStringLiteral("특정거래처의 미수금을 강제로 수정하시겠습니까?)"), MsgButton::Ok | MsgButton::Cancel,
               MsgIcon::Exclamation, QStringLiteral("확인"))
        != MsgButton::Ok)
        return;
    const QString failed = QStringLiteral("미수금 수정중 오류발생했습니다. 전산팀으로 연락바랍니다.");
    int changed = 0;
    // The callback either sets `q` to the update and returns true, or returns false so that no
    // update is handed over. The number of changed rows comes back through `changed`.
    const bool done = RunOwnWrite(
        QStringLiteral("Cmd미수강제_Click"), failed,
        [](Transaction& t, SqlBuilder& q, QString&) {
            // Two forced balances for one balance row: which one holds is not known, so nothing is changed.
            RecordSet twice;
            // Anything other than an empty answer stops the change, so a check that fails to run
            // counts as a refusal just like a duplicate that was found.
            if (t.query(salescollection::AmbiguousForcedBalanceQuery(), twice) != QueryOutcome::Empty)
                return false;
            q = salescollection::ForcedBalanceUpdate();
            return true;
        },
        &changed, nullptr, {.commit = OwnWriteCommit::Always});
    if (!done)
        return;
    MsgBox(QString::number(changed) + QStringLiteral("개가 수정되었습니다."), MsgButton::Ok);
}

void SalesCollectionPage::Txt3거래처_KeyPress(int keyAscii)
{
    if (keyAscii != 13)
        return;
    const QString text = Txt3거래처->text().trimmed();
    // The old matches go before the text is tested, so Enter in an empty box just clears the list.
    Cbo실판수거래처->clear();
    if (text.isEmpty())
        return;
    RecordSet rs;
    if (!OpenQuery(salescollection::CustomerPickQuery(text), rs))
        return;
    // The first field must lead the entry, because Cmd3조회_Click passes on the first five
    // characters of the chosen text: "30001 [name]" becomes "30001".
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        Cbo실판수거래처->addItem(rs.text(0) + QStringLiteral(" [") + rs.text(1) + QLatin1Char(']'));
    Cbo실판수거래처->setCurrentIndex(0);
}

void SalesCollectionPage::Chk3실시간_Click()
{
    const bool ledger = Chk3실시간->isChecked();
    Fme실시간판수->setVisible(ledger);
    Frame7->setVisible(!ledger);
    Msfg3->setVisible(!ledger);
    if (ledger) {
        // The balance frame lies over the same area, so it closes when the ledger opens. It is not
        // reopened when the ledger is switched off.
        FmeJan->hide();
        Fme실시간판수->raise();
        // The frame's height is in pixels and the layout wants twips. Running it here also takes
        // in whether Msfg03 is shown by now.
        layoutLedgerGrids(Fme실시간판수->height() * kTwips);
    }
}

void SalesCollectionPage::Cmd3조회_Click()
{
    // The cut drops the name in brackets from a picked entry, and it shortens a typed text to five
    // characters too.
    const QString customer = Cbo실판수거래처->currentText().trimmed().left(5);
    if (Dtp3일자1->date() > Dtp3일자2->date()) {
        MsgBox(QStringLiteral("일자를 확인하세요"), MsgButton::Ok);
        return;
    }
    if (customer.isEmpty()) {
        MsgBox(QStringLiteral("거래처를 입력하세요"), MsgButton::Ok);
        Txt3거래처->setFocus();
        return;
    }
    const ServerCalendar calendar = ServerCalendar::Read();
    if (!calendar.isValid())
        return;
    qint64 an8 = 0;
    {
        // The block keeps this lookup's record set apart from the ledger's, which takes the same
        // name below.
        RecordSet rs;
        if (!OpenQuery(salescollection::LedgerCustomerQuery(customer), rs)) {
            Msfg03->setRows(1);
            return;
        }
        // The ledger and its running balance hold for one customer, so several matches end the
        // query before either grid is cleared.
        if (rs.recordCount() > 1) {
            MsgBox(QStringLiteral("입력하신 거래처는") + QString::number(rs.recordCount())
                       + QStringLiteral("개 존재합니다. 정확하게 입력하세요"),
                   MsgButton::Ok);
            return;
        }
        an8 = rs.text(QStringLiteral("an8")).toLongLong();
        Lbl3거래처명->setText(rs.text(QStringLiteral("거래처명")));
    }
    Msfg03->setRows(1);
    Msfg031->setRows(1);
    RecordSet rs;
    // The days of the two pickers are not handed to the statement. Rows before the first day are
    // needed for the balance, and the loop below picks out the days to show.
    if (!OpenQuery(salescollection::LedgerQuery(an8, calendar, Context().Filter()), rs))
        return;

    BusyCursor busy;
    // Both guards last until the method returns, so they cover the total row as well as the loop.
    RedrawOff offAll(*Msfg03);
    RedrawOff offShown(*Msfg031);
    const DisplayPattern amount(kLedgerAmount);
    const DisplayPattern balanceFormat(kLabel);
    const QString first = Dtp3일자1->date().toString(QStringLiteral("yyyyMMdd"));
    const QString last = Dtp3일자2->date().toString(QStringLiteral("yyyyMMdd"));
    const int n = rs.recordCount();
    Msfg03->setRows(n + 1);
    // Figures read and added exactly; a null counts 0.
    const int valueCols[3] = {rs.fieldIndex(QStringLiteral("매출량")), rs.fieldIndex(QStringLiteral("매출액")),
                              rs.fieldIndex(QStringLiteral("입금액"))};
    const int openingCol = rs.fieldIndex(QStringLiteral("잔액"));
    Decimal opening, sales, receipts;
    FigureTotal shown[3];
    int listed = 0;
    for (int i = 0; i < n; ++i) {
        rs.move(i);
        const int r = i + 1;
        const QString dayText = rs.text(QStringLiteral("일자")).left(10);
        const QString code = rs.text(QStringLiteral("제품코드"));
        const QString name = rs.text(QStringLiteral("제품명"));
        // A sale without a price from the price table counts 0.
        const Decimal values[3] = {FigureAt(rs, i, valueCols[0]), FigureAt(rs, i, valueCols[1]),
                                   FigureAt(rs, i, valueCols[2])};
        Msfg03->setRowHeight(r, 300);
        Msfg03->setTextMatrix(r, LedgerColumn::No, QString::number(r));
        Msfg03->setTextMatrix(r, LedgerColumn::Day, QLatin1Char(' ') + dayText);
        Msfg03->setTextMatrix(r, LedgerColumn::ItemCode, code);
        Msfg03->setTextMatrix(r, LedgerColumn::ItemName, name);
        // Quantity + k works because the quantity, sales and receipts columns stand side by side
        // in the order of `valueCols`.
        for (int k = 0; k < 3; ++k)
            Msfg03->setTextMatrix(r, LedgerColumn::Quantity + k, amount.format(values[k]));
        sales.add(values[1]);
        receipts.add(values[2]);
        // The opening is taken from the first row alone; the same field in later rows is not read.
        if (r == 1)
            opening = FigureAt(rs, i, openingCol);
        // A fresh copy for this row, because add and subtract change the object they are called
        // on. With an opening of 1000, a sale of 300 shows 1300 and a receipt of 500 in the next
        // row shows 800.
        Decimal balance = sales;
        balance.add(opening);
        balance.subtract(receipts);
        Msfg03->setTextMatrix(r, LedgerColumn::Balance, balanceFormat.format(balance));

        const QString ymd = QString(dayText).remove(QLatin1Char('-'));
        // Eight digits compare as text in the order of the days, and both end days are included.
        // The test stands after the sums on purpose: a row outside the days is not listed but
        // still moves the balance of those that follow.
        if (ymd < first || ymd > last)
            continue;
        const int row = ++listed;
        // Grows row by row, since the number of rows within the days is not known before the loop
        // ends.
        Msfg031->setRows(row + 1);
        Msfg031->setRowHeight(row, 300);
        Msfg031->setTextMatrix(row, LedgerColumn::No, QString::number(row));
        Msfg031->setCellAlignment(row, LedgerColumn::No, flexAlignCenterCenter);
        Msfg031->setTextMatrix(row, LedgerColumn::Day, dayText);
        Msfg031->setTextMatrix(row, LedgerColumn::ItemCode, code);
        Msfg031->setCellAlignment(row, LedgerColumn::ItemCode, flexAlignCenterCenter);
        if (code == u"입금")
            Msfg031->setCellBackColor(row, LedgerColumn::ItemCode, kGreen);
        Msfg031->setTextMatrix(row, LedgerColumn::ItemName, name);
        for (int k = 0; k < 3; ++k) {
            Msfg031->setTextMatrix(row, LedgerColumn::Quantity + k, amount.format(values[k]));
            // Adds just the rows that passed the day test, so the total row agrees with what is
            // listed above it.
            shown[k].add(values[k]);
        }
        Msfg031->setTextMatrix(row, LedgerColumn::Balance, balanceFormat.format(balance));
    }
    rs.moveFirst();
    // The total row of the rows shown.
    const int total = listed + 1;
    // The total row is added even when no row falls within the days; the grid then has two rows,
    // and Cmd3엑셀_Click can export it.
    Msfg031->setRows(total + 1);
    Msfg031->setRowHeight(total, 300);
    Msfg031->setTextMatrix(total, LedgerColumn::ItemName, QStringLiteral("합계"));
    Msfg031->setCellAlignment(total, LedgerColumn::ItemName, flexAlignCenterCenter);
    // The balance column gets no total: it is a running figure already, and adding it up would
    // count the same amounts again.
    for (int k = 0; k < 3; ++k)
        Msfg031->setTextMatrix(total, LedgerColumn::Quantity + k, shown[k].format(amount));
    for (int c = LedgerColumn::ItemName; c <= LedgerColumn::Receipts; ++c)
        Msfg031->setCellBackColor(total, c, kYellow);
}

void SalesCollectionPage::Cmd3엑셀_Click()
{
    // One row means the header alone, as it stands when the ledger query gives no result.
    if (Msfg031->Rows() <= 1)
        return;
    int lastCol = 0;
    // The export takes the upper grid with its total row, not the full ledger in Msfg03. The value
    // left in `lastCol` is not used afterwards.
    GridToExcel(*Msfg031, lastCol);
}
