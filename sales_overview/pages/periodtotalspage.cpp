#include "periodtotalspage.h"

#include "flexgrid.h"
#include "sale2_conditions.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

using sale2::Header;
using sale2::Make;

PeriodTotalsPage::PeriodTotalsPage(Sale2Context& context, QWidget* parent)
    : Sale2Page(QStringLiteral("기간별실적집계"), context, parent)
{
    setObjectName(QStringLiteral("PeriodTotalsPage"));
    Fme직매소담당자구분 = Make<QGroupBox>(this, "Fme직매소담당자구분", QString());
    PlaceOnPage(Fme직매소담당자구분, 120, 380, 2400, 340);
    Opt직매소 = Make<QRadioButton>(Fme직매소담당자구분, "Opt직매소", QStringLiteral("직매소별"));
    Opt직매소->setChecked(true);
    Place(Opt직매소, 90, 50, 1100, 240);
    Opt담당자 = Make<QRadioButton>(Fme직매소담당자구분, "Opt담당자", QStringLiteral("담당자별"));
    Place(Opt담당자, 1200, 50, 1100, 240);
    Chk02 = Make<QCheckBox>(this, "Chk02", QString());
    Chk02->hide();
    CmdNu = Make<QPushButton>(this, "CmdNu", QStringLiteral("당월내역조회"));
    PlaceOnPage(CmdNu, 2700, 390, 1300, 315);
    CmdNu->hide();
    ChkNu = Make<QCheckBox>(this, "ChkNu", QString());
    ChkNu->hide();

    Msfg1 = Make<FlexGrid>(this, "Msfg1");
    PlaceOnPage(Msfg1, 60, 750, 13200, 7815);

    FmeNu = Make<QGroupBox>(this, "FmeNu", QString());
    PlaceOnPage(FmeNu, 2000, 1200, 9000, 5000);
    FmeNu->hide();
    Msfg11 = Make<FlexGrid>(FmeNu, "Msfg11");
    Place(Msfg11, 120, 300, 8760, 4580);
    FrmSDt = Make<QGroupBox>(this, "FrmSDt", QString());
    PlaceOnPage(FrmSDt, 2000, 1200, 9000, 5000);
    FrmSDt->hide();
    MsfgSdt = Make<FlexGrid>(FrmSDt, "MsfgSdt");
    Place(MsfgSdt, 120, 300, 8760, 4580);
}

void PeriodTotalsPage::LayoutGrids()
{
    sale2::SetHeaders(*Msfg1, QList<Header>{{"No", 500}, {"일자", 0}, {"직매소코드"}, {"직매소", 1500}, {"실중량", 1300},
                                            {"공급가액", 1500}, {"부가세액", 1300}, {"판매합계", 1500}, {"현금입금", 1500},
                                            {"어음입금", 1500}, {"입금합계", 1500}});
    sale2::SetHeaders(*Msfg11, QStringList{"No", "직매소", "당일실중량", "당일반올림", "당월실중량", "당월반올림", "당월판매합계"});
}

void PeriodTotalsPage::FitHeight(int h)
{
    Msfg1->resize(Msfg1->width(), px(h - 3150));
}

void PeriodTotalsPage::FitWidth(int w)
{
    Msfg1->resize(px(w - 500), Msfg1->height());
}

void PeriodTotalsPage::CmdS_Click()
{
    Msfg1->setRows(1);
    const Sale2Filter f = Context().Filter();
    if (!sale2::CheckStoreAndRegion(f, false))
        return;
}
