#include "page_ledger.h"

#include "flexgrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPalette>

using namespace purchasing;

PageLedger::PageLedger(QWidget* parent)
    : PurchasingPage(QStringLiteral("월별 수불"), parent)
{
    setObjectName(QStringLiteral("PageLedger"));
    Label9 = new QLabel(QStringLiteral("년월"), this);
    Label9->setObjectName(QStringLiteral("Label9"));
    PlaceOnPage(Label9, 120, 480);
    Dtp원재료수불 = new QDateEdit(this);
    Dtp원재료수불->setObjectName(QStringLiteral("Dtp원재료수불"));
    Dtp원재료수불->setCalendarPopup(true);
    Dtp원재료수불->setDisplayFormat(QStringLiteral("yyyy-MM"));
    PlaceOnPage(Dtp원재료수불, 600, 435, 1200, 315);
    Chk항목합 = new QCheckBox(QStringLiteral("항목합"), this);
    Chk항목합->setObjectName(QStringLiteral("Chk항목합"));
    PlaceOnPage(Chk항목합, 2000, 450, 1000, 300);
    Label10 = new QLabel(QStringLiteral("현재는 도입옥수수와 도입대두박만 월별 조회 되며, 수불이 일어나지 않은 일자의 원료는 "
                                        "해당일자에 조회되지 않습니다."),
                         this);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label10->setStyleSheet(QStringLiteral("color: rgb(0,0,255);"));
    PlaceOnPage(Label10, 3150, 480);
    Msfg9 = MakePageGrid(this, "Msfg9", kControlRowDrop);
    Msfg91 = MakePageGrid(this, "Msfg91", kControlRowDrop);
    Msfg91->hide();
}

void PageLedger::LoadDates(const QDate& today)
{
    Dtp원재료수불->setDate(today);
}

void PageLedger::LayoutGrids()
{
    GridLook look;
    look.back = QColor(255, 255, 255);
    look.foreFixed = QApplication::palette().color(QPalette::HighlightedText);
    look.backSel = QColor(192, 255, 255);
    look.foreSel = QColor(0, 0, 192);
    look.lines = QColor(128, 128, 255);

    look.backFixed = QColor(0, 0, 192);
    look.backBkg = QColor(236, 236, 255);
    LayoutGrid(*Msfg9, {{"No", 500}, {"일자", 1200}, {"원료명", 1200}, {"모선", 2000}, {"전일재고량", 1300}, {"입고/생산", 1200},
               {"투입", 1200}, {"투입차이조정", 1200}, {"폐기출고", 1200}, {"구매입고조정", 1200}, {"하역량조정", 1200}, {"실사", 1200},
               {"현재재고량", 1300}}, look, 0);

    look.backFixed = QColor(0, 128, 0);
    look.backBkg = QColor(227, 255, 231);
    LayoutGrid(*Msfg91, {{"No", 500}, {"일자", 1200}, {"원료명", 1200}, {"모선", 2000}, {"전일재고량", 1300}, {"입고/생산", 1200},
               {"투입", 1200}, {"현재재고량", 1300}}, look, 0);
}

FlexGrid* PageLedger::ExportGrid()
{
    return Chk항목합->isChecked() ? Msfg91 : Msfg9;
}
