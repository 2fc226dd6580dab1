#include "page_monthclose.h"

#include "connections.h"
#include "controls.h"
#include "digits.h"
#include "flexgrid.h"
#include "gridroutines.h"
#include "loginstate.h"
#include "messages.h"
#include "numberformat.h"
#include "routines.h"
#include "treasurygrids.h"
#include "twips.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace treasury;

namespace {
// A month's copy: the right, the question, the old copy deleted and the new one inserted in one
// transaction, with a modal progress dialog while the statements run.
void copyMonth(QWidget* page, const char* handler, const QDate& day, const SqlBuilder& del, const SqlBuilder& ins)
{
    if (!MayCopyMonth(gDeptName)) {
        MsgBox(QStringLiteral("자금팀만 사용가능합니다."));
        return;
    }
    BusyCursor busy;
    const QString question = day.toString(QStringLiteral("yyyy")) + QStringLiteral("년") + day.toString(QStringLiteral("MM"))
                             + QStringLiteral("월을 저장 하시겠습니까?");
    if (MsgBox(question, MsgButton::Ok | MsgButton::Cancel, MsgIcon::Exclamation, QStringLiteral("확인")) != MsgButton::Ok)
        return;
    if (!WriteUnderProgress(page, QString::fromLatin1(handler), QStringLiteral("저장 중입니다..."), {del, ins},
                            [](const DbError&) { MsgBox(QStringLiteral("INSERT중 오류가 발생하였습니다.\n전산실로 연락바랍니다.")); }))
        return;
    MsgBox(QStringLiteral("입력이 완료되었습니다."));
}

// "####/##/##" after a blank, for the copies' 'yyyymmdd' days.
GridColumn copyDay(int col, const char* field)
{
    return {.col = col, .field = QString::fromLatin1(field), .format = QStringLiteral("####/##/##"), .prefix = QStringLiteral(" ")};
}
} // namespace

PageLedgerClose::PageLedgerClose(QWidget* parent)
    : TreasuryPage(QStringLiteral("회계마감조회"), parent)
{
    setObjectName(QStringLiteral("PageLedgerClose"));
    Cmd50 = PageButton(this, "Cmd50", QStringLiteral("F0911◆저장"), 120, kRowTop - 15, 1500);
    Dtp50 = MakeDatePicker(this, "Dtp50");
    PlaceOnPage(Dtp50, 1750, kRowTop, 1500, kBoxHeight);
    Msfg50 = PageGrid(this, "Msfg50", kGridLeft, kGridTop, 18055, 5640);
    connect(Cmd50, &QPushButton::clicked, this, &PageLedgerClose::Cmd50_Click);
    connect(Msfg50, &FlexGrid::Click, this, [this] { GridSortByHeaderNum(*Msfg50); });
}

void PageLedgerClose::Cmd50_Click()
{
    const QDate day = Dtp50->date();
    copyMonth(this, "Cmd50_Click", day, LedgerCopyDelete(day), LedgerCopyInsert(day));
}

std::optional<LedgerFill> PageLedgerClose::Query(const LedgerFilter& f)
{
    const LedgerStatement st = LedgerCopyListStatement(f);
    if (!st.ok()) {
        MsgBox(st.refusal);
        return std::nullopt;
    }
    RecordSet rs;
    if (!OpenQuery(st.sql, rs)) {
        Msfg50->setRows(1);
        return std::nullopt;
    }
    const QList<GridColumn> columns = LedgerColumns(rs, LedgerGrid::Copy);
    const LedgerFill fill = FillLedgerGrid(*Msfg50, rs, kCopyCap, columns);
    rs.close();
    if (fill.count == 0)
        return std::nullopt;
    return fill;
}

void PageLedgerClose::LayoutGrids()
{
    LayoutGrid(*Msfg50, LedgerCopyHeadings(), {Bgr(0x00C0FFFF), Bgr(0x00FFE8FE), Bgr(0x00FFFFC0)});
}

PageStockClose::PageStockClose(QWidget* parent)
    : TreasuryPage(QStringLiteral("생산마감조회"), parent)
{
    setObjectName(QStringLiteral("PageStockClose"));
    Cmd60 = PageButton(this, "Cmd60", QStringLiteral("F4111◆저장"), 120, kRowTop - 15, 1500);
    Dtp60 = MakeDatePicker(this, "Dtp60");
    PlaceOnPage(Dtp60, 1750, kRowTop, 1500, kBoxHeight);
    Label30 = PageLabel(this, "Label30", QStringLiteral("ILDCT"), 3500, kRowTop + 45);
    Txt60 = PageTextBox(this, "Txt60", 4050, kRowTop, 1800);
    Label32 = PageLabel(this, "Label32", QStringLiteral("ILDCTO"), 6000, kRowTop + 45);
    Txt61 = PageTextBox(this, "Txt61", 6650, kRowTop, 500, 2, Qt::AlignCenter);
    Label33 = PageLabel(this, "Label33", QStringLiteral("예)  1개일경우 OV,  여러개일 경우 IU,I8,OV,PI"), 7300,
                        kRowTop + 45);
    Msfg60 = PageGrid(this, "Msfg60", kGridLeft, kGridTop, 18055, 5640);
    connect(Msfg60, &FlexGrid::Click, this, [this] { GridSortByHeaderNum(*Msfg60); });
    connect(Cmd60, &QPushButton::clicked, this, &PageStockClose::Cmd60_Click);
}

void PageStockClose::Cmd60_Click()
{
    const QDate day = Dtp60->date();
    copyMonth(this, "Cmd60_Click", day, StockCopyDelete(day), StockCopyInsert(day));
}

std::optional<LedgerFill> PageStockClose::Query(const LedgerFilter& f)
{
    RecordSet rs;
    if (!OpenQuery(StockCopyListStatement(f, Txt60->text(), Txt61->text()), rs)) {
        Msfg60->setRows(1);
        return std::nullopt;
    }
    const QString figures = QStringLiteral("#,###");
    const int right = flexAlignRightCenter;
    const QList<GridColumn> columns{
        copyDay(StockCopyColumn::Day, "iltrdj"),
        {.col = StockCopyColumn::Batch, .field = QStringLiteral("ILICU")},
        {.col = StockCopyColumn::Order, .field = QStringLiteral("ILDOCO")},
        {.col = StockCopyColumn::OrderType, .field = QStringLiteral("ILDCTO")},
        {.col = StockCopyColumn::GlClass, .field = QStringLiteral("ILGLPT")},
        {.col = StockCopyColumn::DocType, .field = QStringLiteral("ILDCT")},
        {.col = StockCopyColumn::Unit, .field = QStringLiteral("iltrum")},
        {.col = StockCopyColumn::Item, .field = QStringLiteral("illitm")},
        {.col = StockCopyColumn::ItemName, .field = QStringLiteral("ITEM명")},
        {.col = StockCopyColumn::ShortItem, .field = QStringLiteral("ilitm")},
        {.col = StockCopyColumn::Quantity, .field = QStringLiteral("ILTRQT"), .format = figures, .align = right},
        {.col = StockCopyColumn::Paid, .field = QStringLiteral("ilpaid"), .format = figures, .align = right},
    };
    const LedgerFill fill = FillLedgerGrid(*Msfg60, rs, kCopyCap, columns, {}, false);
    rs.close();
    if (fill.count == 0)
        return std::nullopt;
    return fill;
}

void PageStockClose::LayoutGrids()
{
    LayoutGrid(*Msfg60, StockCopyHeadings(), {Bgr(0x00E3FFE9), Bgr(0x00FFE8FE), Bgr(0x00FFFFFF)});
}
