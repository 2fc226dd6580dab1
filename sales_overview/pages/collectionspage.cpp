#include "collectionspage.h"

#include "flexgrid.h"
#include "sale2_conditions.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using sale2::Header;
using sale2::Make;

CollectionsPage::CollectionsPage(Sale2Context& context, QWidget* parent)
    : Sale2Page(QStringLiteral("실시간 수금조회"), context, parent)
{
    setObjectName(QStringLiteral("CollectionsPage"));
    Label05 = Make<QLabel>(this, "Label05", QStringLiteral("거래처구분"));
    PlaceOnPage(Label05, 120, 430);
    Combo05 = Make<QComboBox>(this, "Combo05");
    Combo05->addItems({QStringLiteral("전체"), QStringLiteral("일반거래처"), QStringLiteral("중단자")});
    PlaceOnPage(Combo05, 1000, 390, 1300, 330);

    const char* const kinds[] = {"전체", "현금", "어음"};
    const char* const bases[] = {"수금일자", "GL일자", "어음만기"};
    auto* em = new QButtonGroup(this);
    auto* dt = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        OptEm[i] = new QRadioButton(QString::fromUtf8(kinds[i]), this);
        OptEm[i]->setObjectName(QStringLiteral("OptEm_%1").arg(i));
        PlaceOnPage(OptEm[i], 2500 + i * 750, 430, 740, 240);
        em->addButton(OptEm[i], i);
        OptDt[i] = new QRadioButton(QString::fromUtf8(bases[i]), this);
        OptDt[i]->setObjectName(QStringLiteral("OptDt_%1").arg(i));
        PlaceOnPage(OptDt[i], 4900 + i * 1050, 430, 1040, 240);
        dt->addButton(OptDt[i], i);
    }
    OptEm[0]->setChecked(true);
    OptDt[0]->setChecked(true);
    LabelEmNo = Make<QLabel>(this, "LabelEmNo", QStringLiteral("어음번호"));
    PlaceOnPage(LabelEmNo, 8200, 430);
    TxtEmNo = Make<QLineEdit>(this, "TxtEmNo");
    PlaceOnPage(TxtEmNo, 8900, 390, 1300, 330);
    LabelEmBigo = Make<QLabel>(this, "LabelEmBigo", QStringLiteral("비고"));
    PlaceOnPage(LabelEmBigo, 10350, 430);
    TxtEmBigo = Make<QLineEdit>(this, "TxtEmBigo");
    PlaceOnPage(TxtEmBigo, 10750, 390, 1300, 330);
    LabelEmAmt = Make<QLabel>(this, "LabelEmAmt", QStringLiteral("금액"));
    PlaceOnPage(LabelEmAmt, 12200, 430);
    TxtEmAmt = Make<QLineEdit>(this, "TxtEmAmt");
    PlaceOnPage(TxtEmAmt, 12600, 390, 1300, 330);

    Msfg5 = Make<FlexGrid>(this, "Msfg5");
    PlaceOnPage(Msfg5, 60, 1050, 13200, 7515);
}

void CollectionsPage::LayoutGrids()
{
    sale2::SetHeaders(*Msfg5, QList<Header>{{"No", 500}, {"등록상태"}, {"수금일자"}, {"GL일자"}, {"부서"}, {"거래처"},
                                            {"거래처명", 2000}, {"중단여부"}, {"배치"}, {"구분"}, {"어음번호", 1200},
                                            {"만기일자"}, {"현금", 1100}, {QString(), 200}, {"어음", 1100}, {QString(), 200},
                                            {"전기"}, {"비고", 2000}, {"어음상태"}});
}

void CollectionsPage::FitHeight(int h)
{
    Msfg5->resize(Msfg5->width(), px(h - 3450));
}

void CollectionsPage::FitWidth(int w)
{
    Msfg5->resize(px(w - 500), Msfg5->height());
}

void CollectionsPage::CmdSu_Click()
{
    Msfg5->setRows(1);
}
