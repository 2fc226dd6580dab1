#include "page_receiptlines.h"

#include "flexgrid.h"

#include <QCheckBox>

using namespace purchasing;

PageReceiptLines::PageReceiptLines(QWidget* parent)
    : PurchasingPage(QStringLiteral("입고상세조회"), parent)
{
    setObjectName(QStringLiteral("PageReceiptLines"));
    ChkiN = new QCheckBox(QStringLiteral("원료도입시 입력일자로 조회할 때에는 체크해주세요.!!"), this);
    ChkiN->setObjectName(QStringLiteral("ChkiN"));
    ChkiN->setStyleSheet(QStringLiteral("color: rgb(0,0,255);"));
    PlaceOnPage(ChkiN, 120, 450, 6000, 300);
    Msfg2 = MakePageGrid(this, "Msfg2", kControlRowDrop);
}

void PageReceiptLines::LayoutGrids()
{
    GridLook look;
    look.back = QColor(227, 252, 255);
    look.backFixed = QColor(255, 255, 192);
    look.backBkg = QColor(254, 232, 255);
    look.lines = QColor(128, 128, 255);
    LayoutGrid(*Msfg2,
               {"No", "전표", "구분", "거래처", "거래처명", "원료", "원료명", "입고일", "입력일", "모선(lot)", "차량", "운임",
                "부가세", "운임계", "송장량", "실중량", "차이", "단위", "구매단가", "부가세", "입고액"},
               {400, 700, 300, 550, 2500, 800, 2000, 1090, 1090, 1200, 800, 1000, 900, 1100, 1000, 1000, 600, 400, 1200,
                1100, 1300},
               look);
}
