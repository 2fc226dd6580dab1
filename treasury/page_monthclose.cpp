#include "page_monthclose.h"

#include "controls.h"
#include "flexgrid.h"
#include "treasurygrids.h"
#include "twips.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace treasury;

PageLedgerClose::PageLedgerClose(QWidget* parent)
    : TreasuryPage(QStringLiteral("회계마감조회"), parent)
{
    setObjectName(QStringLiteral("PageLedgerClose"));
    Cmd50 = PageButton(this, "Cmd50", QStringLiteral("F0911◆저장"), 120, kRowTop - 15, 1500);
    Dtp50 = MakeDatePicker(this, "Dtp50");
    PlaceOnPage(Dtp50, 1750, kRowTop, 1500, kBoxHeight);
    Msfg50 = PageGrid(this, "Msfg50", kGridLeft, kGridTop, 18055, 5640);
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
}

void PageStockClose::LayoutGrids()
{
    LayoutGrid(*Msfg60, StockCopyHeadings(), {Bgr(0x00E3FFE9), Bgr(0x00FFE8FE), Bgr(0x00FFFFFF)});
}
