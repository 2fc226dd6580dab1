#include "customerdirectorypage.h"

#include "flexgrid.h"
#include "sale2_conditions.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using sale2::Header;
using sale2::Make;

CustomerDirectoryPage::CustomerDirectoryPage(Sale2Context& context, QWidget* parent)
    : Sale2Page(QStringLiteral("거래처주소"), context, parent)
{
    setObjectName(QStringLiteral("CustomerDirectoryPage"));
    Chk72 = Make<QCheckBox>(this, "Chk72", QStringLiteral("최종거래일포함(시간많이걸림)"));
    PlaceOnPage(Chk72, 120, 430, 2800, 240);
    Lbladdr = Make<QLabel>(this, "Lbladdr", QStringLiteral("주소"));
    PlaceOnPage(Lbladdr, 3100, 430);
    TxtAddr = Make<QLineEdit>(this, "TxtAddr");
    PlaceOnPage(TxtAddr, 3600, 390, 2500, 330);
    ChkAddr = Make<QCheckBox>(this, "ChkAddr", QString());
    ChkAddr->hide();
    Cmd71 = Make<QPushButton>(this, "Cmd71", QStringLiteral("POP 단가 안나오는 거래처"));
    PlaceOnPage(Cmd71, 6300, 390, 2300, 315);

    Msfg7 = Make<FlexGrid>(this, "Msfg7");
    PlaceOnPage(Msfg7, 60, 750, 13200, 7815);
    Fme07 = Make<QGroupBox>(this, "Fme07", QString());
    PlaceOnPage(Fme07, 3000, 1500, 3000, 2000);
    Fme07->hide();
    Msfg7tel = Make<FlexGrid>(Fme07, "Msfg7tel");
    Place(Msfg7tel, 60, 300, 2880, 1640);
    Fme71 = Make<QGroupBox>(this, "Fme71", QString());
    PlaceOnPage(Fme71, 13400, 750, 3300, 7815);
    Msfg71 = Make<FlexGrid>(Fme71, "Msfg71");
    Place(Msfg71, 60, 240, 3180, 7500);
}

void CustomerDirectoryPage::LayoutGrids()
{
    sale2::SetHeaders(*Msfg7, QList<Header>{{"No", 500}, {"직매소", 1200}, {"주민/법인코드", 1400}, {"주민번호", 1400},
                                            {"구분"}, {"거래처코드"}, {"거래처명", 2000}, {"우편번호"}, {"주소", 3000},
                                            {"주소1", 2000}, {"거리"}, {"전화번호", 1400}, {"최종거래일"}, {"무거래일"},
                                            {"단가출력"}});
    sale2::SetHeaders(*Msfg7tel, QList<Header>{{QString(), 500}, {QString(), 2350}});
    sale2::SetHeaders(*Msfg71, QList<Header>{{"No", 500}, {"코드", 900}, {"단가출력", 1000}});
}

void CustomerDirectoryPage::FitHeight(int h)
{
    Msfg7->resize(Msfg7->width(), px(h - 3150));
}

void CustomerDirectoryPage::FitWidth(int w)
{
    // The plant's list stands right of the directory, which keeps the rest of the width.
    Msfg7->resize(px(w - 500), Msfg7->height());
}

void CustomerDirectoryPage::CmdAddr_Click()
{
    Msfg7->setRows(1);
    const Sale2Filter f = Context().Filter();
    if (!sale2::CheckStoreAndRegion(f))
        return;
}
