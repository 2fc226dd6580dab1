/*
 * Shows the daily sales lines in a quick or a full grid that occupy the same place, with one check
 * box deciding which of them is visible, queried and exported. CmdQry_Click reads the shared
 * filter, picks one of three statements, caps the result and hands it to the fill functions. For
 * invoices, a mouse press and release on the quick grid mark a range of rows, whose order numbers
 * are gathered in the context's document list label. The print button reads that label, so the
 * marking has to come before the printing.
 */
#include "dailysalespage.h"

#include "connections.h"
#include "dailysalesfill.h"
#include "dailysalesquery.h"
#include "flexgrid.h"
#include "gridroutines.h"
#include "loginstate.h"
#include "messages.h"
#include "numberformat.h"
#include "recordset.h"
#include "sale2_conditions.h"
#include "routines.h"
#include "report.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using sale2::Header;
using sale2::Make;
namespace DailyQuickColumn = dailysales::DailyQuickColumn;

namespace {
// The tint of a collected order number, and the report of the invoice form.
const QColor kInvoiceTint{200, 255, 255};
constexpr qint16 kInvoiceReport = 30;
} // namespace

DailySalesPage::DailySalesPage(Sale2Context& context, QWidget* parent)
    : Sale2Page(QStringLiteral("일일매출조회"), context, parent)
{
    setObjectName(QStringLiteral("DailySalesPage"));

    Chk빠른조회 = Make<QCheckBox>(this, "Chk빠른조회", QStringLiteral("빠른조회"));
    // Set to match the start of the page, where the quick grid is shown and the full grid and its
    // tool frame are hidden.
    Chk빠른조회->setChecked(true);
    PlaceOnPage(Chk빠른조회, 120, 430, 1100, 240);
    FrameStatus = Make<QGroupBox>(this, "FrameStatus", QString());
    PlaceOnPage(FrameStatus, 1260, 390, 1500, 310);
    Chk상태코드 = Make<QCheckBox>(FrameStatus, "Chk상태코드", QStringLiteral("상태코드보기"));
    Chk상태코드->setChecked(true);
    Place(Chk상태코드, 60, 30, 1400, 240);
    Chk거래명세표 = Make<QCheckBox>(this, "Chk거래명세표", QString());
    PlaceOnPage(Chk거래명세표, 2880, 430, 300, 240);
    Cmd거래명세표 = Make<QPushButton>(this, "Cmd거래명세표", QStringLiteral("거래명세표"));
    PlaceOnPage(Cmd거래명세표, 3180, 390, 1200, 315);
    Label52 = Make<QLabel>(this, "Label52", QString());
    PlaceOnPage(Label52, 4500, 430);

    Msfg01 = Make<FlexGrid>(this, "Msfg01");
    PlaceOnPage(Msfg01, 60, 750, 13200, 7815);
    Msfg = Make<FlexGrid>(this, "Msfg");
    PlaceOnPage(Msfg, 60, 750, 13200, 7815);
    Msfg->hide();

    Fme00 = Make<QGroupBox>(this, "Fme00", QString());
    PlaceOnPage(Fme00, 4400, 360, 14400, 390);
    Fme00->hide();
    // The starting weight difference in kilograms; CmdQry_Click reads the field again on each full
    // query.
    TxtDiff = Make<QLineEdit>(Fme00, "TxtDiff", QStringLiteral("50"));
    TxtDiff->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Place(TxtDiff, 60, 45, 500, 300);
    // A text beside its left edge, as wide as the text.
    const auto besideText = [this](const char* name, const QString& text, int left) {
        QLabel* l = Make<QLabel>(Fme00, name, text);
        Place(l, left, 60, 100, 240);
        l->resize(l->sizeHint().width(), l->height());
        return l;
    };
    LblDiff = besideText("LblDiff", QStringLiteral("kg이상 차이나면 색상표기"), 600);
    // geometry() is in pixels and Place takes twips, hence the factor. The controls to the right
    // hang on this edge because the label's width depends on the font.
    const int afterDiff = (LblDiff->geometry().right() + 12) * kTwips;
    // The two radio buttons share a parent, so checking one unchecks the other.
    OptNew = Make<QRadioButton>(Fme00, "OptNew", QStringLiteral("신"));
    OptNew->setChecked(true);
    Place(OptNew, afterDiff, 60, 500, 240);
    OptOld = Make<QRadioButton>(Fme00, "OptOld", QStringLiteral("구"));
    Place(OptOld, afterDiff + 500, 60, 500, 240);
    Chk00 = Make<QCheckBox>(Fme00, "Chk00", QStringLiteral("보류중 주문내용 조회(직매소 전용)"));
    Place(Chk00, afterDiff + 1050, 60, 3000, 240);
    Chk00->resize(std::max(Chk00->width(), Chk00->sizeHint().width()), Chk00->height());
    // The check box takes 1050 + 3000 = 4050 twips from afterDiff, which fits before 4100. If its
    // text needs more room, the buttons start 8 pixels after its real end.
    const int buttons = std::max(afterDiff + 4100, (Chk00->geometry().right() + 8) * kTwips);
    CmdOrder = Make<QPushButton>(Fme00, "CmdOrder", QStringLiteral("주문등록"));
    Place(CmdOrder, buttons, 30, 900, 315);
    CmdDtChk = Make<QPushButton>(Fme00, "CmdDtChk", QStringLiteral("일자체크"));
    Place(CmdDtChk, buttons + 920, 30, 900, 315);
    Command1 = Make<QPushButton>(Fme00, "Command1", QStringLiteral("배송차량 오류내용조회"));
    Place(Command1, buttons + 1840, 30, 2200, 315);
    // The legend of the order-number marks of the full grid, on its light panel.
    Fme00Legend = Make<QFrame>(Fme00, "Fme00Legend");
    Fme00Legend->setAutoFillBackground(true);
    {
        QPalette pal = Fme00Legend->palette();
        pal.setColor(QPalette::Window, QColor(227, 252, 255));
        Fme00Legend->setPalette(pal);
    }
    const auto swatch = [this](const char* name, const QColor& colour, int left) {
        auto* w = Make<QLabel>(Fme00Legend, name, QString());
        w->setAutoFillBackground(true);
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, colour);
        w->setPalette(pal);
        w->setFrameShape(QFrame::Box);
        Place(w, left, 60, 240, 180);
        return w;
    };
    // These two colours repeat kPopSent and kWeighed of the fill; change them together, or the
    // legend no longer explains the grid.
    swatch("LblPopSentColour", QColor(0, 255, 0), 60);
    LblPopSent = Make<QLabel>(Fme00Legend, "LblPopSent", QStringLiteral("POP전송"));
    Place(LblPopSent, 360, 30, 100, 240);
    LblPopSent->resize(LblPopSent->sizeHint().width(), LblPopSent->height());
    const int secondSwatch = (LblPopSent->geometry().right() + 16) * kTwips;
    swatch("LblWeighedColour", QColor(0, 255, 255), secondSwatch);
    LblWeighed = Make<QLabel>(Fme00Legend, "LblWeighed", QStringLiteral("계량완료"));
    Place(LblWeighed, secondSwatch + 300, 30, 100, 240);
    LblWeighed->resize(LblWeighed->sizeHint().width(), LblWeighed->height());
    // Placed last, as the panel's width follows from the right edge of its final label.
    Place(Fme00Legend, buttons + 4120, 45, (LblWeighed->geometry().right() + 8) * kTwips, 300);

    BuildTools();

    // clicked comes from a user's click and not from setChecked, so resetting a box in code starts
    // no handler.
    connect(Chk빠른조회, &QCheckBox::clicked, this, &DailySalesPage::Chk빠른조회_Click);
    connect(Chk거래명세표, &QCheckBox::clicked, this, &DailySalesPage::Chk거래명세표_Click);
    connect(Cmd거래명세표, &QPushButton::clicked, this, &DailySalesPage::Cmd거래명세표_Click);
    connect(Msfg01, &FlexGrid::MouseDown, this, &DailySalesPage::Msfg01_MouseDown);
    connect(Msfg01, &FlexGrid::MouseUp, this, &DailySalesPage::Msfg01_MouseUp);
    connect(Msfg, &FlexGrid::Click, this, [this] { GridSortByHeaderNum(*Msfg); });
    connect(Msfg01, &FlexGrid::Click, this, [this] { GridSortByHeaderNum(*Msfg01); });
}

void DailySalesPage::LayoutGrids()
{
    sale2::SetHeaders(*Msfg, QList<Header>{
        {"No", 500}, {"일자", 1100}, {"전표", 800}, {"상태", 1000}, {"직매소", 1000}, {"거래처", 700},
        {"거래처명", 2000}, {"차량", 500}, {"구분", 450}, {"품목코드", 800}, {"단가", 1000}, {"주문량", 900},
        {"실출하량", 900}, {"단위", 450}, {"공급가액", 1000}, {"부가세액", 1100}, {"합계금액", 1350},
        {"출고일자", 1100}, {"출고시간", 800}, {"품목명", 2000}});
    // The store code is filled but has a width of 0, so it stays out of sight. The order of the
    // headings must agree with DailyQuickColumn.
    sale2::SetHeaders(*Msfg01, QList<Header>{
        {"No", 500}, {"일자", 1100}, {"전표번호", 800}, {"구분", 500}, {"상태코드", 1000}, {"직매소코드", 0},
        {"직매소명", 1300}, {"거래처코드", 1000}, {"거래처명", 2500}, {"차량", 500}, {"품목코드", 1000},
        {"품목명", 2500}, {"단가", 1000}, {"중량", 1000}, {"단위", 500}, {"공급가", 1200}, {"부가세", 1000},
        {"합계", 1200}});
    for (int c = 0; c < Msfg01->Cols(); ++c) {
        const bool right = c == DailyQuickColumn::StoreCode || c == DailyQuickColumn::Customer;
        Msfg01->setColAlignmentFixed(c, right ? flexAlignRightCenter : flexAlignCenterCenter);
    }
    sale2::SetHeaders(*MsfgDtChk, QList<Header>{{"No", 400}, {"주문번호", 800}, {"거래처", 1200}, {"제품", 1000},
                                                {"거래일", 1300}, {"GL일", 1300}, {"물량", 900}});
    sale2::SetHeaders(*Msfg배송차량오류, QList<Header>{{"No", 400}, {"문서번호", 800}, {"거래처", 800}, {"주문일자", 1300}});
}

FlexGrid* DailySalesPage::ExportGrid()
{
    return Chk빠른조회->isChecked() ? Msfg01 : Msfg;
}

void DailySalesPage::FitHeight(int h)
{
    // The hidden grid is sized too, so switching between the two needs no new layout.
    for (FlexGrid* g : {Msfg, Msfg01})
        AskHeight(g, h - 3150);
}

void DailySalesPage::FitWidth(int w)
{
    for (FlexGrid* g : {Msfg, Msfg01})
        AskWidth(g, w - 500);
}

void DailySalesPage::CmdQry_Click()
{
    const Sale2Filter f = Context().Filter();
    // This box only informs, and the run goes on with the same dates. From 1 July to 1 October is
    // 92 days and brings it up; to 30 September is 91 and does not.
    if (f.start.daysTo(f.end) >= 92)
        MsgBox(QStringLiteral("주문횟수가 많아 최대 석달기간만 조회되고,최대 10000 line만 보여드립니다."), MsgButton::Ok);
    // Both grids and the count are emptied before the check, so a refused filter or a failed query
    // leaves no old figures behind.
    Msfg01->setRows(1);
    Msfg->setRows(1);
    QLabel* count = Context().RowCountLabel();
    count->clear();
    if (!sale2::CheckStoreAndRegion(f))
        return;
    Context().ShowPage(0);

    const bool quick = Chk빠른조회->isChecked();
    SqlBuilder q;
    if (quick) {
        q = dailysales::QuickQuery(f, Chk상태코드->isChecked());
    } else if (Chk00->isChecked()) {
        q = dailysales::HoldQuery(f);
        // The choice of held orders lasts for one query; the next one goes back to the full
        // statement unless the box is ticked again.
        Chk00->setChecked(false);
    } else {
        // The old/new choice goes into the statement here and later also decides whether the
        // status column is filled.
        q = dailysales::FullQuery(f, OptOld->isChecked(), gEtc1 == QStringView(dailysales::kByCustomerStoreTag));
    }
    RecordSet rs;
    if (!OpenQuery(q, rs))
        return;

    BusyCursor busy;
    // The count is taken before the cap, so 12000 found lines read as 12000 although 10000 are
    // shown.
    count->setText(QStringLiteral("총 %1 건").arg(rs.recordCount()));
    dailysales::CapLines(rs);
    // One box for every line priced 0 (its price cell turns red).
    for (int i = 0; i < rs.recordCount(); ++i) {
        const QVariant price = rs.at(i, rs.fieldIndex(QStringLiteral("sduprc")));
        if (!price.isNull() && price.toDouble() == 0)
            MsgBox(QStringLiteral("단가가 0원인 주문이 있습니다. 확인하시기 바랍니다."), MsgButton::Ok);
    }
    if (quick) {
        dailysales::FillQuickGrid(*Msfg01, rs);
        return;
    }
    // The weight difference from which a line is coloured: the whole kilograms typed, exactly.
    Decimal threshold;
    // Text that is not a number, or that cannot be rounded, counts as 0, and the field is changed
    // to show the value in use. A typed 49.6 works as 50 and stays as typed.
    if (Decimal::fromText(TxtDiff->text().trimmed(), &threshold) != Decimal::Read::Number || !threshold.roundTo(0)) {
        threshold = Decimal();
        TxtDiff->setText(QStringLiteral("0"));
    }
    dailysales::FillFullGrid(*Msfg, rs, threshold, OptOld->isChecked());
}

// Switches between the grids and shows the tool frame with the full one. No query runs, so a grid
// keeps the rows it had.
void DailySalesPage::Chk빠른조회_Click()
{
    const bool quick = Chk빠른조회->isChecked();
    Fme00->setVisible(!quick);
    Msfg->setVisible(!quick);
    Msfg01->setVisible(quick);
}

// Whitens the order column down to the total row. Msfg01_MouseUp uses it to wipe an earlier
// marking, and the print button after a report was shown.
void DailySalesPage::Chk거래명세표_Click()
{
    RedrawOff off(*Msfg01);
    for (int r = 1; r < Msfg01->Rows(); ++r)
        Msfg01->setCellBackColor(r, DailyQuickColumn::Order, QColor(255, 255, 255));
}

void DailySalesPage::Msfg01_MouseDown()
{
    // The press stores the start of the range in a shared variable, which the release reads.
    gSelAnchor.row = Msfg01->RowSel();
}

void DailySalesPage::Msfg01_MouseUp()
{
    QLabel* list = Context().DocumentListLabel();
    // Cleared before the mode is checked, so a release with the box unticked also drops an earlier
    // selection.
    list->clear();
    if (!Chk거래명세표->isChecked())
        return;
    gSelEnd.row = Msfg01->RowSel();
    // A drag upwards gives the end above the start: pressed on row 7 and released on row 3, the
    // range becomes 3 to 7.
    if (gSelEnd.row < gSelAnchor.row)
        std::swap(gSelAnchor.row, gSelEnd.row);
    // A range that touches the heading is not collected.
    if (gSelAnchor.row < 1)
        return;
    RedrawOff off(*Msfg01);
    // The old tint goes before the new one is set, so the coloured cells are those of this range.
    Chk거래명세표_Click();
    // Each order once, in the rows' order; the empty order cell of the total row adds nothing.
    QStringList orders;
    for (int r = gSelAnchor.row; r <= gSelEnd.row && r < Msfg01->Rows(); ++r) {
        const QString order = Msfg01->TextMatrix(r, DailyQuickColumn::Order).trimmed();
        // An order with several lines appears on several rows: 5001, 5001, 5002 gives "5001,5002".
        // The rows are tinted all the same.
        if (!order.isEmpty() && !orders.contains(order))
            orders << order;
        Msfg01->setCellBackColor(r, DailyQuickColumn::Order, kInvoiceTint);
    }
    list->setText(orders.join(QLatin1Char(',')));
}

void DailySalesPage::Cmd거래명세표_Click()
{
    // Asks which grid was left unhidden by the quick check box. With fewer than two rows there is
    // a heading and no line to print.
    FlexGrid* shown = !Msfg->isHidden() ? Msfg : !Msfg01->isHidden() ? Msfg01 : nullptr;
    if (!shown || shown->Rows() < 2)
        return;
    const QString list = Context().DocumentListLabel()->text();
    if (list.isEmpty()) {
        MsgBox(QStringLiteral("문서번호가 선택되지 않았습니다."), MsgButton::Ok);
        return;
    }
    // A number of copies, 1 or 2: a count, not a figure of the books.
    double copies = 0;
    // Input that does not parse as a number ends the printing without a message.
    if (!ParseNumber(InputBox(QStringLiteral("인쇄매수를 입력하세요."), QStringLiteral("인쇄매수 입력(최소1, 최대2)"),
                              QStringLiteral("1")),
                     &copies))
        return;
    // Larger numbers are lowered to 2, so 5 prints 2; anything below 1 stops. A 1.5 passes and is
    // rounded to 2 further down.
    copies = std::min(copies, 2.0);
    if (copies < 1)
        return;
    const Sale2Filter f = Context().Filter();
    qint16 code = kInvoiceReport;
    QString p1 = list;
    // The report gets the filter's dates as Julian day numbers in whole-number text, after the
    // order list and before the copies.
    QString p2 = QString::number(qint64(ToJulian(f.start)));
    QString p3 = QString::number(qint64(ToJulian(f.end)));
    QString p4 = QString::number(std::llround(copies));
    // The tint is removed once the report was shown; after a failure it stays. The document list
    // is kept either way.
    if (ShowReport(code, p1, p2, p3, p4))
        Chk거래명세표_Click();
}
