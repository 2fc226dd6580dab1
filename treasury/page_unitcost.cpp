#include "page_unitcost.h"

#include "connections.h"
#include "controls.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "loginstate.h"
#include "messages.h"
#include "numberformat.h"
#include "ledgerquery.h"
#include "page_monthclose.h"
#include "routines.h"
#include "treasurygrids.h"
#include "twips.h"
#include "writefailedbox.h"
#include "pagefit.h"

#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

using namespace treasury;

namespace {
// Top of the inner pages' grids, in the inner tab set's coordinates.
constexpr int kInnerGridTop = 700;
constexpr int kInnerRowTop = 395;

// A field's figure added to (or, `less`, taken from) a total; a null counts 0.
void addField(FigureTotal& total, const RecordSet& r, const char* field, bool less = false)
{
    FigureTotal figure;
    figure.addValue(r.value(QString::fromLatin1(field)));
    if (less)
        total.subtract(figure);
    else
        total.add(figure);
}

// A product row of the roll-forward: the weight and the value in stock before reclassifying
// (opening plus in less out), the reclassified weight and its stored amount, added exactly.
struct StockRow {
    FigureTotal w, v, d1, d2;
};

StockRow StockOf(const RecordSet& r)
{
    StockRow x;
    addField(x.w, r, "a1");
    addField(x.w, r, "b1");
    addField(x.w, r, "c1", true);
    addField(x.v, r, "a2");
    addField(x.v, r, "b2");
    addField(x.v, r, "c2", true);
    addField(x.d1, r, "d1");
    addField(x.d2, r, "d2");
    return x;
}

// The amount of the reclassified weight at the stock's average cost (value / weight * weight
// reclassified), worked out exactly as the value times the weight reclassified over the stock's
// weight and rounded to 4 decimals, halves away from zero as the server rounds; its sums with
// stored figures are exact. Not held when a factor is not, or the amount is past what a Decimal
// holds.
FigureTotal AtAverageCost(const StockRow& x)
{
    FigureTotal out = x.v;
    for (const FigureTotal* factor : {&x.w, &x.d1})
        if (!factor->held())
            out.add(*factor);   // a total not held leaves the amount not held
    out.multiply(x.d1.value());
    out.divide(x.w.value(), 4);
    return out;
}

QColor totalYellow()
{
    return Bgr(0x0000FFFF);
}
} // namespace

PageUnitCost::PageUnitCost(QWidget* parent)
    : TreasuryPage(QStringLiteral("제품원가"), parent)
{
    setObjectName(QStringLiteral("PageUnitCost"));
    // The inner tab set fills the page; the period and the inquiry button stand right of its tabs.
    SSTab2 = new QTabWidget(this);
    KeepGridsInside(SSTab2);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    PlaceOnPage(SSTab2, kGridLeft, kRowTop, 18055, 6300);

    Shape2 = new QFrame(this);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setFrameShape(QFrame::Box);
    PlaceOnPage(Shape2, 7700, kRowTop - 30, 10300, 390);
    Frame4 = new QGroupBox(this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    PlaceOnPage(Frame4, 7800, kRowTop - 15, 2100, 360);
    OptCum[Cumulative] = new QRadioButton(QStringLiteral("누적"), Frame4);
    OptCum[Cumulative]->setObjectName(QStringLiteral("OptCum0"));
    Place(OptCum[Cumulative], 90, 45, 800, 270);
    OptCum[ThisMonth] = new QRadioButton(QStringLiteral("해당월"), Frame4);
    OptCum[ThisMonth]->setObjectName(QStringLiteral("OptCum1"));
    Place(OptCum[ThisMonth], 950, 45, 1050, 270);
    OptCum[Cumulative]->setChecked(true);
    DTP3 = MakeDatePicker(this, "DTP3");
    PlaceOnPage(DTP3, 10000, kRowTop, 1500, kBoxHeight);
    Label26 = PageLabel(this, "Label26", QStringLiteral("~"), 11600, kRowTop + 45);
    DTP4 = MakeDatePicker(this, "DTP4");
    PlaceOnPage(DTP4, 11850, kRowTop, 1500, kBoxHeight);
    Cmd41 = PictureButton(this, "Cmd41", QStyle::SP_BrowserReload, QString(), QStringLiteral("조회"));
    PlaceOnPage(Cmd41, 13450, kRowTop - 15, 450, 345);
    Label25 = PageLabel(this, "Label25", QStringLiteral("※ 생성은 1개월씩만 가능"), 14000, kRowTop + 45);
    for (QWidget* w : std::initializer_list<QWidget*>{Shape2, Frame4, DTP3, Label26, DTP4, Cmd41, Label25})
        w->raise();

    // Inner page "원료~제품 원가".
    SSTab2Page0 = new QWidget;
    SSTab2Page0->setObjectName(QStringLiteral("SSTab2Page0"));
    Label27 = PageLabel(SSTab2Page0, "Label27", QStringLiteral("조회조건 ☞"), 120, kInnerRowTop + 45);
    Label28 = PageLabel(SSTab2Page0, "Label28", QStringLiteral("구분"), 1500, kInnerRowTop + 45);
    TxtKc = PageTextBox(SSTab2Page0, "TxtKc", 1950, kInnerRowTop, 2000);
    TxtKc->setPlaceholderText(QStringLiteral("(예  QZ10,QZ20 )"));
    Label29 = PageLabel(SSTab2Page0, "Label29", QStringLiteral("원료(제품)"), 4100, kInnerRowTop + 45);
    TxtItem0 = PageTextBox(SSTab2Page0, "TxtItem0", 4950, kInnerRowTop, 1500);
    Cmd42 = PageButton(SSTab2Page0, "Cmd42", QStringLiteral("단가생성"), 6600, kInnerRowTop - 15, 1100);
    Command2 = PageButton(SSTab2Page0, "Command2", QStringLiteral("단가생성"), 7800, kInnerRowTop - 15, 1100);
    Msfg40 = PageGrid(SSTab2Page0, "Msfg40", kGridLeft, kInnerGridTop, 17900, 5300);
    Msfg40s = PageGrid(SSTab2Page0, "Msfg40s", kGridLeft, kMsfg40sTop, 17900, 1000);
    Msfg40s->hide();
    SSTab2->addTab(SSTab2Page0, QStringLiteral("원료~제품 원가"));

    auto* page1 = new QWidget;
    page1->setObjectName(QStringLiteral("SSTab2Page1"));
    Msfg41 = PageGrid(page1, "Msfg41", kGridLeft, kInnerRowTop, 17900, 5300);
    SSTab2->addTab(page1, QStringLiteral("집계내역"));
    auto* page2 = new QWidget;
    page2->setObjectName(QStringLiteral("SSTab2Page2"));
    Msfg42 = PageGrid(page2, "Msfg42", kGridLeft, kInnerRowTop, 17900, 5300);
    SSTab2->addTab(page2, QStringLiteral("BOM"));
    SSTab2->addTab(new QWidget, QStringLiteral("제품"));
    SSTab2->addTab(new QWidget, QStringLiteral("상품"));

    connect(Cmd42, &QPushButton::clicked, this, &PageUnitCost::Cmd42_Click);
    connect(Command2, &QPushButton::clicked, this, &PageUnitCost::Cmd42_Click);
    connect(Cmd41, &QToolButton::clicked, this, &PageUnitCost::Cmd41_Click);
    connect(Msfg40, &FlexGrid::Click, this, [this] { GridSortByHeaderNum(*Msfg40); });
    connect(Msfg41, &FlexGrid::Click, this, [this] { GridSortByHeaderNum(*Msfg41); });
    connect(Msfg40s, &FlexGrid::Click, this, [this] { GridSortByHeaderNum(*Msfg40s); });
    connect(Msfg40, &FlexGrid::DblClick, this, &PageUnitCost::Msfg40_DblClick);
    connect(Msfg40s, &FlexGrid::DblClick, this, &PageUnitCost::Msfg40s_DblClick);
}

void PageUnitCost::Msfg40_DblClick()
{
    const int row = Msfg40->Row();
    if (Msfg40->Rows() <= 1 || row < 1 || row >= Msfg40->Rows())
        return;
    // A raw material has no breakdown; the total row (no code) names no item.
    const QString item = Msfg40->TextMatrix(row, UnitCostColumn::Code).trimmed();
    if (Msfg40->TextMatrix(row, UnitCostColumn::Kind) == u"QZ10" || item.isEmpty())
        return;
    const QDate first = DTP3->date();
    const QDate from(first.year(), first.month(), 1);
    const QDate to = MonthEnd(DTP4->date());
    Msfg40s->show();
    Msfg40s->raise();
    Msfg40s->setRows(1);
    BusyCursor busy;
    RecordSet rs;
    if (!OpenQuery(BomBreakdownStatement(from, to, item), rs))
        return;
    const QString figure = QStringLiteral("###,##0");
    const QList<GridColumn> columns{
        {.col = BomDetailColumn::Order, .field = QStringLiteral("ildoc")},
        {.col = BomDetailColumn::Day, .field = QStringLiteral("trdj"), .format = QStringLiteral("yyyy-mm-dd")},
        {.col = BomDetailColumn::UpperKind, .field = QStringLiteral("ilglpt")},
        {.col = BomDetailColumn::UpperItem, .field = QStringLiteral("illitm")},
        {.col = BomDetailColumn::UpperName, .field = QStringLiteral("alitm")},
        {.col = BomDetailColumn::LowerKind, .field = QStringLiteral("bilglpt")},
        {.col = BomDetailColumn::LowerItem, .field = QStringLiteral("billitm")},
        {.col = BomDetailColumn::LowerName, .field = QStringLiteral("blitm"), .totalText = QStringLiteral("   합 계")},
        {.col = BomDetailColumn::Weight, .field = QStringLiteral("trqt"), .format = figure, .total = GridTotal::Sum},
        {.col = BomDetailColumn::UnitCost, .field = QStringLiteral("단가"), .format = figure},
        {.col = BomDetailColumn::Amount, .field = QStringLiteral("amt"), .format = figure, .total = GridTotal::Sum},
    };
    GridFillOptions options;
    options.rowHeight = 300;
    options.totalRow = true;
    options.totalBackColor = totalYellow();
    FillGrid(*Msfg40s, rs, columns, options);
    rs.close();
}

void PageUnitCost::Msfg40s_DblClick()
{
    Msfg40s->hide();
}

int PageUnitCost::CostMode() const
{
    return OptCum[Cumulative]->isChecked() ? kCostCumulative : kCostMonth;
}

void PageUnitCost::Cmd42_Click()
{
    // The page's tab is its right: while the load keeps it off, nothing is rebuilt.
    if (!isEnabled())
        return;
    const QDate month = DTP3->date();
    const int mode = CostMode();
    if (MsgBox(UnitCostQuestion(month), MsgButton::Ok | MsgButton::Cancel, MsgIcon::Exclamation, QStringLiteral("확인"))
        != MsgButton::Ok)
        return;
    const QList<SqlBuilder> statements{UnitCostDelete(month, mode), UnitCostInsert(month, mode, gUserId, GetLocalIp())};
    if (!WriteUnderProgress(this, QStringLiteral("Cmd42_Click"), QStringLiteral("생성 중입니다..."), statements,
                            [](const DbError& e) { WriteFailedBox(e); }))
        return;
    MsgBox(QStringLiteral("생성완료하였습니다."));
}

void PageUnitCost::Cmd41_Click()
{
    BusyCursor busy;
    switch (SSTab2->currentIndex()) {
    case 0: listCosts(); break;
    case 1: rollForward(); break;
    case 2: Msfg42->setRows(1); break;
    default: break;   // "제품" and "상품" hold nothing
    }
}

void PageUnitCost::listCosts()
{
    Msfg40->setRows(1);
    RecordSet rs;
    if (!OpenQuery(UnitCostListStatement(DTP3->date(), DTP4->date(), CostMode(), TxtKc->text(), TxtItem0->text()), rs))
        return;
    const QString figure = QStringLiteral("###,##0");
    const QString cost = QStringLiteral("###,###.0000");
    const auto sum = [&figure](int col, const char* field) {
        return GridColumn{.col = col, .field = QString::fromUtf8(field), .format = figure, .total = GridTotal::Sum};
    };
    const QList<GridColumn> columns{
        {.col = UnitCostColumn::Month, .field = QStringLiteral("년월"), .format = QStringLiteral("####-##"),
         .align = flexAlignCenterCenter},
        {.col = UnitCostColumn::Kind, .field = QStringLiteral("구분")},
        {.col = UnitCostColumn::Code, .field = QStringLiteral("코드"), .prefix = QStringLiteral(" ")},
        {.col = UnitCostColumn::CodeName, .field = QStringLiteral("cdnm"), .totalText = QStringLiteral("   합 계")},
        sum(UnitCostColumn::Weight, "중량"),
        sum(UnitCostColumn::ReceiptAmount, "입고금액"),
        sum(UnitCostColumn::DeemedInput, "의제매입"),
        sum(UnitCostColumn::ImportCosts, "수입부대"),
        sum(UnitCostColumn::DomesticFreight, "국내운반"),
        {.col = UnitCostColumn::UnitCost, .field = QStringLiteral("단가"), .format = cost},
        {.col = UnitCostColumn::Amount, .field = QStringLiteral("금액"), .format = cost},
        {.col = UnitCostColumn::EnteredBy, .field = QStringLiteral("입력자"), .align = flexAlignCenterCenter},
        {.col = UnitCostColumn::EnteredOn, .field = QStringLiteral("입력일")},
    };
    GridFillOptions options;
    options.rowHeight = 300;
    options.totalRow = true;
    options.totalBackColor = totalYellow();
    const int n = FillGrid(*Msfg40, rs, columns, options);
    // The amount total leaves out the QZ10 rows, whose amount is their unit cost.
    FigureTotal amount;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        if (rs.text(QStringLiteral("구분")) != QLatin1String("QZ10"))
            amount.addValue(rs.value(QStringLiteral("금액")));
    Msfg40->setTextMatrix(n + 1, UnitCostColumn::Amount, amount.format(figure));
    rs.close();
}

void PageUnitCost::rollForward()
{
    Msfg41->setRows(1);
    RecordSet rs;
    if (!OpenQuery(UnitCostRollForwardStatement(DTP3->date()), rs))
        return;
    const QString figure = QStringLiteral("#,##0");
    const DisplayPattern plain;
    // An empty value shows 0 in these columns.
    const auto zeroed = [&figure, plain](int col, const char* field) {
        return GridColumn{.col = col, .format = figure, .text = [name = QString::fromLatin1(field), plain](const RecordSet& r) {
                              FigureTotal value;
                              value.addValue(r.value(name));
                              return value.format(plain);
                          },
                          .total = GridTotal::Sum};
    };
    const QList<GridColumn> columns{
        {.col = RollForwardColumn::Kind, .field = QStringLiteral("glpt")},
        {.col = RollForwardColumn::Item, .field = QStringLiteral("item"), .align = flexAlignCenterCenter,
         .prefix = QStringLiteral(" ")},
        {.col = RollForwardColumn::ItemName, .field = QStringLiteral("itemnm"), .totalText = QStringLiteral("합계")},
        zeroed(RollForwardColumn::OpeningWeight, "a1"),
        zeroed(RollForwardColumn::OpeningAmount, "a2"),
        {.col = RollForwardColumn::ReceiptWeight, .field = QStringLiteral("b1"), .format = figure, .total = GridTotal::Sum},
        {.col = RollForwardColumn::ReceiptAmount, .field = QStringLiteral("b2"), .format = figure, .total = GridTotal::Sum},
        zeroed(RollForwardColumn::IssueWeight, "c1"),
        zeroed(RollForwardColumn::IssueAmount, "c2"),
        zeroed(RollForwardColumn::ReclassWeight, "d1"),
        // A reclassification out without a unit cost gets the average cost of the stock; with no
        // stock weight the average is undefined and the cell stays empty.
        {.col = RollForwardColumn::ReclassAmount, .format = figure, .text = [plain](const RecordSet& r) {
             const StockRow x = StockOf(r);
             if (x.d1.value().isNegative() && x.d2.value().isZero())
                 return x.w.value().isZero() ? QString() : AtAverageCost(x).format(plain);
             return x.d2.format(plain);
         }},
        {.col = RollForwardColumn::ClosingWeight, .format = figure, .text = [plain](const RecordSet& r) {
             const StockRow x = StockOf(r);
             FigureTotal left = x.w;
             left.add(x.d1);
             return left.format(plain);
         }},
        {.col = RollForwardColumn::ClosingAmount, .format = figure, .text = [plain](const RecordSet& r) {
             const StockRow x = StockOf(r);
             if (x.v.value().isZero() || x.w.value().isZero())
                 return QString();
             FigureTotal value = x.v;
             value.add(AtAverageCost(x));
             return value.format(plain);
         }},
    };
    GridFillOptions options;
    options.rowHeight = 300;
    options.totalRow = true;
    options.totalBackColor = totalYellow();
    const int n = FillGrid(*Msfg41, rs, columns, options);
    Msfg41->setCellAlignment(n + 1, RollForwardColumn::ItemName, flexAlignCenterCenter);
    // The total of the reclassification amounts is of the stored amounts, not the derived ones.
    FigureTotal d2;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        d2.addValue(rs.value(QStringLiteral("d2")));
    Msfg41->setTextMatrix(n + 1, RollForwardColumn::ReclassAmount, d2.format(figure));
    rs.close();
}

void PageUnitCost::LayoutGrids()
{
    LayoutGrid(*Msfg40, UnitCostHeadings(), {Bgr(0x00C0FFFF), Bgr(0x00FFFFC0), Bgr(0x00FFFFFF)});
    LayoutGrid(*Msfg40s, BomDetailHeadings(), {Bgr(0x00C0FFC0), Bgr(0x00FFC0FF), Bgr(0x00FFFFFF)});
    LayoutGrid(*Msfg41, UnitCostSumHeadings(), {Bgr(0x00E8FFE6), Bgr(0x00C0E0FF), Bgr(0x00FFFFFF)});
    LayoutGrid(*Msfg42, BomHeadings(), {Bgr(0x00C0FFFF), Bgr(0x00FFFFC0), Bgr(0x00FFFFFF)});
}
