#include "monthlysalespage.h"

#include "flexgrid.h"
#include "sale2_conditions.h"

#include <QRadioButton>

using sale2::Make;

MonthlySalesPage::MonthlySalesPage(Sale2Context& context, QWidget* parent)
    : Sale2Page(QStringLiteral("월별영업현황"), context, parent)
{
    setObjectName(QStringLiteral("MonthlySalesPage"));
    for (int i = 0; i < 12; ++i) {
        Opt3M[i] = new QRadioButton(QStringLiteral("%1개월").arg(i + 1), this);
        Opt3M[i]->setObjectName(QStringLiteral("Opt3M_%1").arg(i));
        PlaceOnPage(Opt3M[i], 120 + i * 900, 430, 880, 240);
    }
    Opt3M[2]->setChecked(true);
    Msfg2 = Make<FlexGrid>(this, "Msfg2");
    PlaceOnPage(Msfg2, 60, 750, 13200, 7815);
}

void MonthlySalesPage::LayoutGrids()
{
    sale2::SetHeaders(*Msfg2, QStringList{"No", "직매소", "거래코드", "거래처명", "일자", "중량(KG)", "공급가", "부가세",
                                          "합계액", "현금수금", "어음수금", "수금합계", "미경과어음", "부도어음", "미수금",
                                          "회전일"});
}

void MonthlySalesPage::FitHeight(int h)
{
    Msfg2->resize(Msfg2->width(), px(h - 3150));
}

void MonthlySalesPage::FitWidth(int w)
{
    Msfg2->resize(px(w - 500), Msfg2->height());
}

void MonthlySalesPage::CmdM_Click()
{
    Msfg2->setRows(1);
    const Sale2Filter f = Context().Filter();
    if (!sale2::CheckStoreAndRegion(f, false))
        return;
}
