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
    LayoutGrid(*Msfg2, {{"No", 400}, {"전표", 700}, {"구분", 300}, {"거래처", 550}, {"거래처명", 2500}, {"원료", 800},
               {"원료명", 2000}, {"입고일", 1090}, {"입력일", 1090}, {"모선(lot)", 1200}, {"차량", 800}, {"운임", 1000},
               {"부가세", 900}, {"운임계", 1100}, {"송장량", 1000}, {"실중량", 1000}, {"차이", 600}, {"단위", 400}, {"구매단가", 1200},
               {"부가세", 1100}, {"입고액", 1300}}, look);
}
