/*
 * Shows the profit detail by customer, month and product, together with the rates behind each row.
 * Query reads the excluded volumes, runs the detail statement and fills the grid from the list
 * that resultColumns builds, where each entry ties a grid column to a field of the record set. The
 * buttons and the check box work on the filled grid alone: they change column widths or the number
 * of fixed columns and never query again. The window starts Query itself, so the constructor
 * leaves the picture button unconnected.
 */
#include "page_result.h"

#include "connections.h"
#include "costmodel.h"
#include "financecostgrids.h"
#include "flexgrid.h"
#include "messages.h"
#include "recordset.h"
#include "picturebutton.h"
#include "twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace financecost;

PageResult::PageResult(QWidget* parent)
    : FinanceCostPage(QStringLiteral("재무팀 결과조회"), parent)
{
    Cmd결과조회 = PictureButton(this, "Cmd결과조회", QStyle::SP_BrowserReload, QString(), QStringLiteral("조회"));
    PlaceOnPage(Cmd결과조회, 120, kButtonRow - 60, 600, 435);
    Chk고정1 = Named<QCheckBox>(this, "Chk고정1", QStringLiteral("매출고정"));
    PlaceOnPage(Chk고정1, 840, kButtonRow, 1200, kButtonHeight);
    Cmd넓게 = Named<QPushButton>(this, "Cmd넓게", QStringLiteral("기준값 보임"));
    PlaceOnPage(Cmd넓게, 2100, kButtonRow, 1300, kButtonHeight);
    Cmd좁게 = Named<QPushButton>(this, "Cmd좁게", QStringLiteral("기준값 안보임"));
    PlaceOnPage(Cmd좁게, 3450, kButtonRow, 1400, kButtonHeight);
    LblMsg3 = Named<QLabel>(this, "LblMsg3", QString());
    PlaceOnPage(LblMsg3, 4950, kButtonRow + 45, 4000, 255);
    Label16 = Named<QLabel>(this, "Label16", NoClosingNote());
    PlaceOnPage(Label16, 9000, kButtonRow - 60);
    Label11 = Named<QLabel>(this, "Label11", QStringLiteral("현재는 일자만 선택가능합니다."));
    PlaceOnPage(Label11, 9000, kButtonRow + 180);
    Msfg결과조회 = Named<FlexGrid>(this, "Msfg결과조회");
    Msfg결과조회->setRows(1);
    PlaceOnPage(Msfg결과조회, kGridLeft, kGridTop, kGridWidth, 5500);

    connect(Chk고정1, &QCheckBox::clicked, this, &PageResult::Chk고정1_Click);
    connect(Cmd넓게, &QPushButton::clicked, this, &PageResult::Cmd넓게_Click);
    connect(Cmd좁게, &QPushButton::clicked, this, &PageResult::Cmd좁게_Click);
}

void PageResult::LayoutGrids()
{
    SetGridHeadings(*Msfg결과조회, ResultHeadings());
    Msfg결과조회->setFixedCols(1);
}

void PageResult::Chk고정1_Click()
{
    // Eight fixed columns are columns 0 to 7, the last being the sales amount.
    Msfg결과조회->setFixedCols(Chk고정1->isChecked() ? 8 : 1);
}

void PageResult::setBaseValueWidths(int twips)
{
    // Both ends are included, so columns 24 to 36 make 13 columns. The bounds have to follow the
    // column numbers of the rates if a column is added or moved.
    for (int c = kFirstBaseValueCol; c <= kLastBaseValueCol; ++c)
        Msfg결과조회->setColWidth(c, twips);
}

void PageResult::Cmd넓게_Click()
{
    setBaseValueWidths(1100);
}

void PageResult::Cmd좁게_Click()
{
    // The values are still loaded in the grid at width 0, so showing them again needs no query.
    setBaseValueWidths(0);
}

namespace {
// The 39 columns of the detail: the line, its figures summed in the total row, the profit ladder
// on its colours and the rates behind the row.
QList<GridColumn> resultColumns()
{
    using namespace DetailColumn;
    // The month pattern puts characters into the @ places in order: 202403 becomes 2024년03월. The
    // weight has a format of its own for the total because # drops a zero while 0 prints it: a
    // zero weight in a row is blank, a zero total reads 0.
    QList<GridColumn> cols{
        {.col = Customer, .field = QStringLiteral("sdan8"), .align = flexAlignCenterCenter},
        {.col = CustomerName, .field = QStringLiteral("nm"), .align = flexAlignLeftCenter, .prefix = QStringLiteral(" ")},
        {.col = Month, .field = QStringLiteral("주문년월"), .format = QStringLiteral("@@@@년@@월")},
        {.col = Item, .field = QStringLiteral("litm")},
        {.col = ItemName, .field = QStringLiteral("itm"), .totalText = QStringLiteral("합계")},
        {.col = Weight, .field = QStringLiteral("wt"), .format = QStringLiteral("#,###"), .total = GridTotal::Sum,
         .totalFormat = QStringLiteral("#,##0")},
    };
    // The field names are narrow strings holding Hangul, so they must go through fromUtf8;
    // fromLatin1 would garble them and the fields would not be found. Each name has to equal a
    // column name of the detail statement.
    const std::pair<int, const char*> figures[] = {
        {Amount, "amt"},         {SalesIncentive, "판매장려금"}, {RawMaterial, "원재료비"},
        {Freight, "최종운반비"},  {Brokerage, "주선위탁"},       {Power, "전력비배부액"},
        {Fuel, "연료비배부액"},   {ProcessingLabour, "가공인건비"}, {Manufacturing, "제조비배부액"},
        {SellingAdmin, "판관비배부액"}, {BondInterest, "채권이자"}, {OtherIncome, "잡이익"},
    };
    for (const auto& [col, field] : figures)
        cols.append({.col = col, .field = QString::fromUtf8(field), .format = QStringLiteral("#,###"), .total = GridTotal::Sum});
    cols << ProfitColumns({Iomc, Pl1, Pl2, Pl3, Pl4, IomcLessInterest});
    // No total is set for these, since a sum of unit prices or rates over the rows would mean
    // nothing. The formats are plain ASCII, so fromLatin1 is enough for them, unlike the names.
    const std::tuple<int, const char*, const char*> rates[] = {
        {Kind1, "구분1", ""},
        {PowerRate, "전력비", "#,###"},
        {FuelRate, "연료비", "#,###"},
        {FreightRate, "운반비", "#,###"},
        {Freight1Rate, "운반비1", "#,###"},
        {OwnVolumePrice, "자물량단가", "#,###.00"},
        {AllVolumePrice, "전체물량단가", "#,###.00"},
        {WeightIncentive, "중량장려금", "#,##0.000"},
        {SalesIncentiveRate, "매출장려금", "#,##0.000"},
        {WeightBrokerage, "중량주선", "#,##0.000"},
        {SalesBrokerage, "매출주선", "#,##0.000"},
        {OemPrice, "OEM단가", "#,###"},
        {GlClass, "sdglc", ""},
        {Store, "직매소", ""},
    };
    for (const auto& [col, field, format] : rates)
        cols.append({.col = col, .field = QString::fromUtf8(field), .format = QString::fromLatin1(format)});
    return cols;
}
} // namespace

void PageResult::Query(const CostInputs& in)
{
    // The excluded customer's volumes; a failed read has shown its box and ends the run.
    ExcludedVolumes ex;
    if (!ReadExcludedVolumes(in, &ex))
        return;
    // Emptying the grid waits until the volumes are read; a failed read keeps the former result on
    // screen with its caption. An empty or failed statement below leaves the headings and the new
    // caption.
    Msfg결과조회->setRows(1);
    LblMsg3->setText(BasisCaption(in.basis, true));
    RecordSet rs;
    if (RunQuery(Db::Erp, DetailStatement(in, ex), rs) != QueryOutcome::Rows)
        return;
    using namespace DetailColumn;
    // The leading ItemName is the same column that carries the text 합계 in resultColumns, as in the
    // reports of the other pages. Move the two together if the total's label is to stand
    // elsewhere.
    FillCostReport(*Msfg결과조회, rs, resultColumns(), {ItemName, {{ItemName, Pl4}, {IomcLessInterest, IomcLessInterest}}});
}
