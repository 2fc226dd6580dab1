#include "page_customerreport.h"

#include "financecostgrids.h"
#include "flexgrid.h"
#include "twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace financecost;

PageCustomerReport::PageCustomerReport(QWidget* parent)
    : FinanceCostPage(QStringLiteral("거래처별 손익 자료 조회"), parent)
{
    Cmd조회 = Named<QPushButton>(this, "Cmd조회", QStringLiteral("조회"));
    PlaceOnPage(Cmd조회, 120, kButtonRow, 1000, kButtonHeight);
    Chk고정 = Named<QCheckBox>(this, "Chk고정", QStringLiteral("거래처명고정"));
    PlaceOnPage(Chk고정, 1260, kButtonRow, 1600, kButtonHeight);
    LblMsg0 = Named<QLabel>(this, "LblMsg0", QString());
    PlaceOnPage(LblMsg0, 2950, kButtonRow + 45, 6000, 255);
    Label15 = Named<QLabel>(this, "Label15", NoClosingNote());
    PlaceOnPage(Label15, 9000, kButtonRow - 60);
    Label7 = Named<QLabel>(this, "Label7", QStringLiteral("현재는 위의 기간(일자)만 선택가능합니다."));
    PlaceOnPage(Label7, 9000, kButtonRow + 180);
    Msfg결과보고 = Named<FlexGrid>(this, "Msfg결과보고");
    Msfg결과보고->setRows(1);
    PlaceOnPage(Msfg결과보고, kGridLeft, kGridTop, kGridWidth, 5500);
    connect(Chk고정, &QCheckBox::clicked, this, &PageCustomerReport::Chk고정_Click);
}

void PageCustomerReport::LayoutGrids()
{
    SetGridHeadings(*Msfg결과보고, CustomerReportHeadings());
    Msfg결과보고->setFixedCols(1);
}

void PageCustomerReport::Chk고정_Click()
{
    Msfg결과보고->setFixedCols(Chk고정->isChecked() ? 3 : 1);
}
