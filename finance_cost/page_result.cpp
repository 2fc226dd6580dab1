#include "page_result.h"

#include "financecostgrids.h"
#include "flexgrid.h"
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
    Msfg결과조회->setFixedCols(Chk고정1->isChecked() ? 8 : 1);
}

void PageResult::setBaseValueWidths(int twips)
{
    for (int c = kFirstBaseValueCol; c <= kLastBaseValueCol; ++c)
        Msfg결과조회->setColWidth(c, twips);
}

void PageResult::Cmd넓게_Click()
{
    setBaseValueWidths(1100);
}

void PageResult::Cmd좁게_Click()
{
    setBaseValueWidths(0);
}
