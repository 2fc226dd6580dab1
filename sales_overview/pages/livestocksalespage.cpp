#include "livestocksalespage.h"

#include "flexgrid.h"
#include "sale2_conditions.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using sale2::Header;
using sale2::Make;

LivestockSalesPage::LivestockSalesPage(Sale2Context& context, QWidget* parent)
    : Sale2Page(QStringLiteral("축종 및 사육단계별실적"), context, parent)
{
    setObjectName(QStringLiteral("LivestockSalesPage"));
    Frame80 = Make<QGroupBox>(this, "Frame80", QString());
    PlaceOnPage(Frame80, 120, 380, 3000, 340);
    const char* const captions[] = {"전체", "자물량", "OEM"};
    for (int i = 0; i < 3; ++i) {
        Opt80[i] = new QRadioButton(QString::fromUtf8(captions[i]), Frame80);
        Opt80[i]->setObjectName(QStringLiteral("Opt80_%1").arg(i));
        Place(Opt80[i], 90 + i * 950, 50, 900, 240);
    }
    Opt80[0]->setChecked(true);
    Label42 = Make<QLabel>(this, "Label42", QStringLiteral("판수집계가 선행되어야함.!!"));
    Label42->setStyleSheet(QStringLiteral("color: red"));
    PlaceOnPage(Label42, 3300, 430);

    Msfg8 = Make<FlexGrid>(this, "Msfg8");
    PlaceOnPage(Msfg8, 60, 750, 4200, 4000);
    Cmd80 = Make<QPushButton>(this, "Cmd80", QStringLiteral("엑셀"));
    PlaceOnPage(Cmd80, 4400, 390, 800, 315);
    Msfg81 = Make<FlexGrid>(this, "Msfg81");
    PlaceOnPage(Msfg81, 4400, 750, 6000, 7805);
    Cmd81 = Make<QPushButton>(this, "Cmd81", QStringLiteral("엑셀"));
    PlaceOnPage(Cmd81, 10500, 390, 800, 315);
    Msfg82 = Make<FlexGrid>(this, "Msfg82");
    PlaceOnPage(Msfg82, 10500, 750, 7000, 7805);
}

void LivestockSalesPage::LayoutGrids()
{
    sale2::SetHeaders(*Msfg8, QList<Header>{{"No", 500}, {"축종", 1200}, {" 중량", 1200}, {QString(), 0}, {"주문횟수", 900}});
    sale2::SetHeaders(*Msfg81, QList<Header>{{"No", 500}, {"축종", 900}, {"직매소", 1200}, {"거래처명", 2000},
                                             {"판매량", 1200}, {"축종코드", 0}, {"부서코드", 0}, {"거래처코드", 0}});
    sale2::SetHeaders(*Msfg82, QList<Header>{{"No", 500}, {"축종", 900}, {"일자", 1100}, {"부서", 1200},
                                             {"거래처", 2000}, {"제품명", 2000}, {"판매량", 1100}});
}

void LivestockSalesPage::FitHeight(int h)
{
    for (FlexGrid* g : {Msfg81, Msfg82})
        g->resize(g->width(), px(h - 3160));
}

void LivestockSalesPage::Cmd8_Click()
{
    Msfg8->setRows(1);
    const Sale2Filter f = Context().Filter();
    if (!sale2::CheckStoreAndRegion(f))
        return;
}
