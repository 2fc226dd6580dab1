#include "pricelistpage.h"

#include "flexgrid.h"
#include "sale2_conditions.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using sale2::Header;
using sale2::Make;

PriceListPage::PriceListPage(Sale2Context& context, QWidget* parent)
    : Sale2Page(QStringLiteral("제품단가조회"), context, parent)
{
    setObjectName(QStringLiteral("PriceListPage"));
    ChkLast = Make<QCheckBox>(this, "ChkLast", QStringLiteral("마지막 적용일"));
    ChkLast->setChecked(true);
    PlaceOnPage(ChkLast, 120, 430, 1500, 240);
    CmdDc1 = Make<QPushButton>(this, "CmdDc1", QStringLiteral("업체별 할인율조회"));
    PlaceOnPage(CmdDc1, 1700, 390, 1700, 315);
    Label51 = Make<QLabel>(this, "Label51", QStringLiteral("-         % 이하  좁게  봄"));
    PlaceOnPage(Label51, 3600, 430);
    txt41 = Make<QLineEdit>(this, "txt41");
    txt41->setAlignment(Qt::AlignCenter);
    PlaceOnPage(txt41, 3720, 400, 500, 300);
    Cmd41 = Make<QPushButton>(this, "Cmd41", QStringLiteral("좁게"));
    PlaceOnPage(Cmd41, 5400, 390, 700, 315);
    Text2 = Make<QLineEdit>(this, "Text2");
    Text2->hide();

    Msfg4 = Make<FlexGrid>(this, "Msfg4");
    PlaceOnPage(Msfg4, 60, 750, 13200, 7815);
    FrmDc = Make<QGroupBox>(this, "FrmDc", QString());
    PlaceOnPage(FrmDc, 60, 750, 13200, 8055);
    FrmDc->hide();
    MsfgDc = Make<FlexGrid>(FrmDc, "MsfgDc");
    Place(MsfgDc, 60, 300, 13080, 7305);
}

void PriceListPage::LayoutGrids()
{
    QList<Header> h{{"No", 500}, {"제품", 720}, {"제품명", 1900}, {"적용일자", 1100}, {"+ 2%", 50}, {"+ 1%", 50}, {"기준가", 700}};
    for (int k = 1; k <= 55; ++k)
        h << Header{QStringLiteral("- %1%").arg(k), k <= 20 ? 50 : 630};
    sale2::SetHeaders(*Msfg4, h);
}

void PriceListPage::FitHeight(int h)
{
    Msfg4->resize(Msfg4->width(), px(h - 3150));
    FrmDc->resize(FrmDc->width(), px(h - 2910));
    MsfgDc->resize(MsfgDc->width(), px(h - 3660));
}

void PriceListPage::FitWidth(int w)
{
    Msfg4->resize(px(w - 500), Msfg4->height());
}

void PriceListPage::CmdUnit_Click()
{
    Msfg4->setRows(1);
}
