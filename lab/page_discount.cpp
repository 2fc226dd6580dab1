/*
 * Compares sales with their standard prices. Query fills the summary Msfg and the two totals, a
 * double click on a summary line fills the detail Msfg0, and the panel Frame1, laid over the
 * summary, shows the same sales per livestock kind. All three read the customer option at the
 * moment they run. The comparison rests on standard price rows that CmdCrete_Click builds a month
 * at a time, so a month's rows must be generated before its rates mean anything.
 */
#include "page_discount.h"

#include "appsettings.h"
#include "connections.h"
#include "controls.h"
#include "ownwrite.h"
#include "flexgrid.h"
#include "frmlab1.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "loginstate.h"
#include "numberformat.h"
#include "pagefit.h"
#include "recordset.h"
#include "routines.h"
#include "standardprices.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

PageDiscount::PageDiscount(FrmLab1* window)
    : LabPage(window, QStringLiteral("제품할인율 조회"))
{
    setObjectName(QStringLiteral("PageDiscount"));

    static const char* const captions[4] = {"소백", "오성", "소백 외", "전체"};
    static const int lefts[4] = {150, 1000, 1000, 2100};
    // The index of a button is the value of LabCustomers it stands for, so captions and places
    // must keep the order of that enum. Button 1 is hidden, and button 2 takes the same place at
    // 1000.
    for (int i = 0; i < 4; ++i) {
        Opt00[i] = new QRadioButton(QString::fromUtf8(captions[i]), this);
        Opt00[i]->setObjectName(QStringLiteral("Opt00_%1").arg(i));
        PlaceOnPage(Opt00[i], lefts[i], 440, 1000, 270);
    }
    Opt00[int(LabCustomers::Osung)]->hide();
    Opt00[int(LabCustomers::All)]->setChecked(true);

    CmdCrete = addButton("CmdCrete", QStringLiteral("자료생성"), 3200, 405, 1100, 330);
    CmdCrete->setToolTip(QStringLiteral("각 일자별 표준금액 생성(할인율을 구하기위해서는 필수)"));
    Label5 = addLabel("Label5", QStringLiteral("첫번째 거래일자의 月참조"), 4400, 450);
    CmdCJV = addButton("CmdCJV", QStringLiteral("축종별조회"), 7300, 405, 1300, 330);

    // The totals, each after its caption ("중량 :", "금액 :") in a box as wide as the amount's, so
    // that a year's figures stand whole in letters still read; a longer one narrows its letters
    // between the two captions rather than growing over "중량 :".
    constexpr int kTotalWidth = 2400;
    Label6 = addLabel("Label6", QStringLiteral("중량 :"), 9000, 450);
    const QFontMetrics fm(Label6->font());
    // The font measures in pixels while the places are in twips, hence the factor. At 15 twips to
    // the pixel, a caption 40 pixels wide gives 600: LblWt starts at 9600, the second caption at
    // 9000 + 600 + 2400 + 120 = 12120 and LblAmt at 12720. The width of the first caption serves
    // for both.
    const int afterCaption = fm.horizontalAdvance(Label6->text() + QLatin1Char(' ')) * kTwips;
    LblWt = addLabel("LblWt", QString(), 9000 + afterCaption, 450);
    LblWt->resize(px(kTotalWidth), LblWt->sizeHint().height());
    LblWt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int amountCaption = 9000 + afterCaption + kTotalWidth + 120;
    Label6_1 = addLabel("Label6_1", QStringLiteral("금액 :"), amountCaption, 450);
    LblAmt = addLabel("LblAmt", QString(), amountCaption + afterCaption, 450);
    LblAmt->resize(px(kTotalWidth), LblAmt->sizeHint().height());
    LblAmt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* l : {LblWt, LblAmt}) {
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
        l->setStyleSheet(QStringLiteral("color: #0000c0;"));
    }

    Msfg = lab::AddGrid(this, "Msfg", 9, 60, 780, 8760, 7800);
    Msfg0 = lab::AddGrid(this, "Msfg0", 11, 8880, 780, 9900, 7800);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setAutoFillBackground(true);
    KeepGridsInside(Frame1);
    // The panel has the left edge, top and width of Msfg and covers it while open; Msfg0 beside it
    // stays in view.
    PlaceOnPage(Frame1, 60, 780, 8760, 6300);
    Label7 = new QLabel(Frame1);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setStyleSheet(QStringLiteral("background: #0000c0;"));
    // setGeometry takes pixels, so the twips are converted by hand here. The bar stays one pixel
    // inside the panel so that the frame's line remains visible.
    Label7->setGeometry(1, 1, px(8760) - 2, px(150));
    CmdExCJ = new QPushButton(QStringLiteral("엑              셀"), Frame1);
    CmdExCJ->setObjectName(QStringLiteral("CmdExCJ"));
    CmdExCJ->setGeometry(px(120), px(240), px(1800), px(360));
    CmdCJ = new QPushButton(QStringLiteral("축종별 조회"), Frame1);
    CmdCJ->setObjectName(QStringLiteral("CmdCJ"));
    CmdCJ->setGeometry(px(2040), px(240), px(4560), px(360));
    Cmdexit1 = new QPushButton(QStringLiteral("종          료"), Frame1);
    Cmdexit1->setObjectName(QStringLiteral("Cmdexit1"));
    Cmdexit1->setGeometry(px(6720), px(240), px(1900), px(360));
    MsfgCJ = new FlexGrid(Frame1);
    MsfgCJ->setObjectName(QStringLiteral("MsfgCJ"));
    MsfgCJ->setRows(1);
    MsfgCJ->setCols(7);
    Place(MsfgCJ, 60, 720, 8640, 5500);
    Frame1->hide();

    connect(Msfg, &FlexGrid::Click, this, &PageDiscount::Msfg_Click);
    connect(Msfg, &FlexGrid::DblClick, this, &PageDiscount::Msfg_DblClick);
    connect(Msfg0, &FlexGrid::Click, this, &PageDiscount::Msfg0_Click);
    connect(CmdCrete, &QPushButton::clicked, this, &PageDiscount::CmdCrete_Click);
    connect(CmdCJV, &QPushButton::clicked, this, &PageDiscount::CmdCJV_Click);
    connect(Cmdexit1, &QPushButton::clicked, this, &PageDiscount::Cmdexit1_Click);
    connect(CmdCJ, &QPushButton::clicked, this, &PageDiscount::CmdCJ_Click);
    connect(CmdExCJ, &QPushButton::clicked, this, &PageDiscount::CmdExCJ_Click);
}

void PageDiscount::LayoutGrids()
{
    // As each heading's position is its column number, with "No" as column 0, the three lists must
    // follow DiscountSummaryColumn, DiscountDetailColumn and SpeciesDiscountColumn; a column moved
    // in one place only would put figures under the wrong heading.
    SetGridHeadings(*Msfg, {{"No", 500}, {"년월", 900}, {"제품", 900}, {"중량", 1000}, {"단위", 500},
                                 {"중량(Kg)", 1000}, {"공급가", 1300}, {"표준가", 1300}, {"백분율", 900}});
    SetGridHeadings(*Msfg0, {{"No", 500}, {"직매소", 1000}, {"거래처", 1200}, {"제품", 800}, {"중량", 800},
                                   {"단위", 500}, {"공급단가", 800}, {"중량(Kg)", 900}, {"공급가", 1200},
                                   {"단가적용일", 1000}, {"표준단가", 800}});
    SetGridHeadings(*MsfgCJ, {{"No", 500}, {"공급월", 1000}, {"축종", 1500}, {"중량(Kg)", 1000},
                                   {"공급금액", 1500}, {"표준금액", 1500}, {"할인율", 1000}});
}

// Query writes the totals only when its query succeeds, so without a call of this the figures of
// an earlier search would stand beside an empty grid.
void PageDiscount::ClearTotals()
{
    LblWt->clear();
    LblAmt->clear();
}

LabCustomers PageDiscount::CustomerOption() const
{
    for (int i = 0; i < 4; ++i)
        if (Opt00[i]->isChecked())
            return LabCustomers(i);
    // Reached only if no button is checked; the sales are then not narrowed by customer.
    return LabCustomers::All;
}

void PageDiscount::Query(const LabQuery& q)
{
    RecordSet rs;
    if (OpenQuery(DiscountSummaryQuery(q.item, q.from, q.to, CustomerOption()), rs)) {
        const QString figure = QStringLiteral("#,##0");
        const QList<GridColumn> columns{
            {.col = DiscountSummaryColumn::Month, .text = [](const RecordSet& r) { return QStringLiteral(" ") + r.text(QStringLiteral("sdtrdj")) + QStringLiteral(" "); }},
            {.col = DiscountSummaryColumn::Product, .field = QStringLiteral("sdlitm"), .prefix = QStringLiteral(" ")},
            {.col = DiscountSummaryColumn::Quantity, .field = QStringLiteral("sduorg"), .format = figure},
            {.col = DiscountSummaryColumn::Unit, .field = QStringLiteral("sduom"), .prefix = QStringLiteral(" ")},
            {.col = DiscountSummaryColumn::Weight, .field = QStringLiteral("wt"), .format = figure},
            {.col = DiscountSummaryColumn::Sales, .field = QStringLiteral("sdaexp"), .format = figure},
            {.col = DiscountSummaryColumn::Standard, .field = QStringLiteral("amt"), .format = figure},
            {.col = DiscountSummaryColumn::Rate, .field = QStringLiteral("amt1"), .format = QStringLiteral("#,##0.0000")},
        };
        GridFillOptions options;
        options.rowHeight = 300;
        FillGrid(*Msfg, rs, columns, options);
        // The totals add the fields of the record set, not the rounded texts of the grid. Two
        // weights of 10.4 are shown as 10 and 10, but their total of 20.8 as 21.
        FigureTotal weight, standard;
        const int wt = rs.fieldIndex(QStringLiteral("wt")), amt = rs.fieldIndex(QStringLiteral("amt"));
        for (int i = 0; i < rs.recordCount(); ++i) {
            weight.addField(rs, i, wt);
            standard.addField(rs, i, amt);
        }
        SetFittedText(LblWt, weight.format(figure) + QStringLiteral(" Kg"));
        // This amount is the sum of amt, the standard value, and not of the sales in sdaexp.
        SetFittedText(LblAmt, standard.format(figure) + QStringLiteral(" 원"));
    } else {
        Msfg->setRows(1);
    }
    rs.close();
    // The detail belonged to a line of the previous summary, so it goes whether or not the new
    // query succeeded.
    Msfg0->setRows(1);
}

void PageDiscount::Msfg_DblClick()
{
    const int row = Msfg->MouseRow();
    // Row 0 holds the headings, and a double click outside the lines gives no valid row either;
    // neither names a product.
    if (row < 1 || row >= Msfg->Rows())
        return;
    Msfg->setRow(row);
    // The fill puts a blank before the product code, which must come off before the code is used
    // as a search value.
    const QString product = Msfg->TextMatrix(row, DiscountSummaryColumn::Product).trimmed();
    // The dates are read from the window now, not remembered from the summary, so dates changed
    // since then apply to the detail. The month of the clicked line is not used: with a range from
    // January to March, a double click on the February line lists the product's sales of all three
    // months.
    const LabQuery range = window()->CurrentQuery();
    BusyCursor busy;
    // The click handlers that run a query bring their own busy cursor and error guard; Query has
    // neither.
    RunGuarded(QStringLiteral("FrmLab1"), MsgIcon::Exclamation, [&] {
        RecordSet rs;
        if (!OpenQuery(DiscountDetailQuery(product, range.from, range.to, CustomerOption()), rs)) {
            Msfg0->setRows(1);
            return;
        }
        const QString figure = QStringLiteral("#,##0");
        const QList<GridColumn> columns{
            {.col = DiscountDetailColumn::Store, .field = QStringLiteral("mcdc")},
            {.col = DiscountDetailColumn::Customer, .field = QStringLiteral("abalph"), .totalText = QStringLiteral(" 합계")},
            {.col = DiscountDetailColumn::Product, .field = QStringLiteral("sdlitm")},
            {.col = DiscountDetailColumn::Quantity, .field = QStringLiteral("sduorg"), .format = figure},
            {.col = DiscountDetailColumn::Unit, .field = QStringLiteral("sduom")},
            {.col = DiscountDetailColumn::Price, .field = QStringLiteral("sduprc"), .format = figure},
            {.col = DiscountDetailColumn::Weight, .field = QStringLiteral("wt"), .format = figure, .total = GridTotal::Sum},
            {.col = DiscountDetailColumn::Supply, .field = QStringLiteral("sdaexp"), .format = figure, .total = GridTotal::Sum},
            {.col = DiscountDetailColumn::PriceDay, .field = QStringLiteral("적용일")},
            {.col = DiscountDetailColumn::StandardPrice, .field = QStringLiteral("단가"), .format = figure},
        };
        GridFillOptions options;
        options.rowHeight = 300;
        options.totalRow = true;
        options.totalBackColor = lab::TotalYellow();
        FillGrid(*Msfg0, rs, columns, options);
        rs.close();
    });
}

void PageDiscount::Msfg_Click()
{
    // The weights and amounts do not sort.
    const int col = Msfg->MouseCol();
    if (col == DiscountSummaryColumn::Quantity || col == DiscountSummaryColumn::Weight || col == DiscountSummaryColumn::Sales || col == DiscountSummaryColumn::Standard)
        return;
    GridSortByHeaderNum(*Msfg);
}

void PageDiscount::Msfg0_Click()
{
    GridSortByHeaderNum(*Msfg0);
}

void PageDiscount::CmdCrete_Click()
{
    if (!lab::WriteAllowed())
        return;
    // The question, the delete and the insert all use this one value, so the month the user
    // confirms is the month that is replaced. The month number is padded to two digits: March
    // reads "03".
    const StandardPriceMonth m = StandardPriceMonthBefore(window()->DTPicker1->date());
    if (MsgBox(QString::number(m.first.year()) + QStringLiteral("년 ") + QStringLiteral("%1").arg(m.first.month(), 2, 10, QLatin1Char('0'))
                   + QStringLiteral("월의 할인율 내용을 생성하시겠습니까?"),
               MsgButton::Ok | MsgButton::Cancel, MsgIcon::Exclamation, QStringLiteral("확인"))
        != MsgButton::Ok)
        return;
    // The month's rows go and come again from the price rows; a failure brings the old ones back.
    if (!RunOwnWriteBody(
            QStringLiteral("CmdCrete_Click"), QString(),
            [&](OwnWrite& w) {
                // The order matters: the insert after the delete, so that a month generated twice
                // does not hold its rows twice. If the delete fails, && keeps the insert from
                // running.
                return w.execute(StandardPriceDeleteQuery(m.first, m.last)) && w.execute(StandardPriceInsertQuery(m.first, m.last));
            },
            lab::WriteFailedOptions(Db::Erp)))
        return;
    MsgBox(QStringLiteral("생성완료하였습니다."), MsgButton::Ok);
}

// One button opens and closes the panel. isHidden tells whether the panel itself was hidden,
// whatever the state of the page around it.
void PageDiscount::CmdCJV_Click()
{
    if (Frame1->isHidden()) {
        Frame1->show();
        Frame1->raise();
        return;
    }
    Frame1->hide();
    // Emptied on closing, so that the panel doesn't open again with figures of other dates or
    // customers.
    MsfgCJ->setRows(1);
}

void PageDiscount::Cmdexit1_Click()
{
    // This button lies on the panel and can only be pressed while that is open, so the toggle
    // always closes it here.
    CmdCJV_Click();
}

void PageDiscount::CmdCJ_Click()
{
    const LabQuery q = window()->CurrentQuery();
    BusyCursor busy;
    RunGuarded(QStringLiteral("FrmLab1"), MsgIcon::Exclamation, [&] {
        RecordSet rs;
        if (!OpenQuery(SpeciesDiscountQuery(q.item, q.from, q.to, CustomerOption()), rs)) {
            MsfgCJ->setRows(1);
            return;
        }
        const QString figure = QStringLiteral("#,##0");
        const QString rate = QStringLiteral("#,##0.0000");
        GridFillOptions options;
        options.rowHeight = 300;
        options.totalRow = true;
        options.totalRowHeight = 300;
        // The rate column has no sum of its own, since percentages can't be added up; its cell in
        // the total row is filled below.
        FillGrid(*MsfgCJ, rs,
                 {{.col = SpeciesDiscountColumn::Month, .text = [](const RecordSet& r) { return QStringLiteral(" ") + r.text(QStringLiteral("sdtrdj")) + QStringLiteral(" "); }},
                  {.col = SpeciesDiscountColumn::Species, .field = QStringLiteral("imsrpnm"), .prefix = QStringLiteral(" "), .totalText = QStringLiteral(" 합계")},
                  {.col = SpeciesDiscountColumn::Weight, .field = QStringLiteral("wt"), .format = figure, .total = GridTotal::Sum},
                  {.col = SpeciesDiscountColumn::Sales, .field = QStringLiteral("sdaexp"), .format = figure, .total = GridTotal::Sum},
                  {.col = SpeciesDiscountColumn::Standard, .field = QStringLiteral("amt"), .format = figure, .total = GridTotal::Sum},
                  {.col = SpeciesDiscountColumn::Rate, .field = QStringLiteral("amt1"), .format = rate}},
                 options);
        // The rate of the sums, from the rows' unrounded values; none when the standard is 0. The
        // sums and the rate, a percentage shown to four places, are exact.
        FigureTotal sales, standard;
        const int sdaexp = rs.fieldIndex(QStringLiteral("sdaexp")), amt = rs.fieldIndex(QStringLiteral("amt"));
        for (int i = 0; i < rs.recordCount(); ++i) {
            sales.addField(rs, i, sdaexp);
            standard.addField(rs, i, amt);
        }
        // The total row is the last one. Its rate comes from the sums: sales of 90 against 100 and
        // of 100 against 400 have rates of 90 and 25, but together 190 against 500 gives 38.0000,
        // not the mean of 57.5.
        const int total = MsfgCJ->Rows() - 1;
        MsfgCJ->setTextMatrix(total, SpeciesDiscountColumn::Rate, PercentText(sales, standard, rate));
        for (int c = SpeciesDiscountColumn::Species; c <= SpeciesDiscountColumn::Rate; ++c)
            MsfgCJ->setCellBackColor(total, c, lab::TotalYellow());
        // Closed only here because the sums above still read the rows after the grid is filled.
        rs.close();
    });
}

void PageDiscount::CmdExCJ_Click()
{
    int lastCol = 0;
    GridToExcel(*MsfgCJ, lastCol);
}

QList<FlexGrid*> PageDiscount::ExportGrids()
{
    // Only the summary is offered for export here; the grid of the panel has its own button,
    // CmdExCJ.
    return {Msfg};
}

void PageDiscount::FitHeight(int windowHeightTwips)
{
    for (FlexGrid* g : {Msfg, Msfg0})
        AskHeight(g, windowHeightTwips - 3150);
}

void PageDiscount::FitWidth(int windowWidthTwips)
{
    // Msfg0 starts at 8880, so taking 9000 off the window's width leaves a margin of 120 on the
    // right: a window of 19000 gives a grid of 10000 that ends at 18880. The summary keeps its
    // width.
    AskWidth(Msfg0, windowWidthTwips - 9000);
}
