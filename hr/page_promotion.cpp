#include "page_promotion.h"

#include "controls.h"
#include "flexgrid.h"
#include "hrgrids.h"
#include "twips.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace hr;

namespace {
// Left edges (twips) of the page's columns: promotion grid, frame, kinds list, attendance grid,
// leave grid.
constexpr int kPromotionLeft = 60;
constexpr int kPromotionWidth = 6000;
constexpr int kFrameLeft = 6120;
constexpr int kKindsLeft = 6210;
constexpr int kKindsWidth = 1400;
constexpr int kAttendanceLeft = 7670;
constexpr int kAttendanceWidth = 5450;
constexpr int kLeaveLeft = 13180;
constexpr int kLeaveWidth = 5650;
constexpr int kGridHeight = 8665;

QPushButton* pageButton(QWidget* page, const char* name, const QString& caption, int left, int width)
{
    auto* b = new QPushButton(caption, page);
    b->setObjectName(QString::fromUtf8(name));
    PlaceOnPage(b, left, kRowTop - 15, width, kBoxHeight + 15);
    return b;
}
} // namespace

PagePromotion::PagePromotion(QWidget* parent)
    : HrPage(QStringLiteral("정기승급"), parent)
{
    setObjectName(QStringLiteral("PagePromotion"));
    Label3 = MakeLabel(this, "Label3", QStringLiteral("승급월"));
    PlaceOnPage(Label3, 120, kRowTop + 45);
    Dtp2 = MakeDatePicker(this, "Dtp2");
    Dtp2->setDisplayFormat(QStringLiteral("yyyy-MM"));
    PlaceOnPage(Dtp2, 750, kRowTop, 1200, kBoxHeight);
    Cmd21 = pageButton(this, "Cmd21", QStringLiteral("정기승급"), 2100, 1100);
    Msfg2 = NewPageGrid(this, "Msfg2", kPromotionLeft, kGridTop, kPromotionWidth, kGridHeight);

    Frame8 = new QFrame(this);
    Frame8->setObjectName(QStringLiteral("Frame8"));
    Frame8->setFrameShape(QFrame::VLine);
    Frame8->setFrameShadow(QFrame::Sunken);
    PlaceOnPage(Frame8, kFrameLeft, kRowTop, 60, kGridHeight + kGridTop - kRowTop);

    Label19 = MakeLabel(this, "Label19", QStringLiteral("근태조회"));
    PlaceOnPage(Label19, kKindsLeft + 60, kRowTop + 45);
    Lst근태구분 = new QListWidget(this);
    Lst근태구분->setObjectName(QStringLiteral("Lst근태구분"));
    Lst근태구분->setAutoFillBackground(true);
    Lst근태구분->setStyleSheet(QStringLiteral("QListWidget { background-color: rgb(218, 254, 226); }"));
    PlaceOnPage(Lst근태구분, kKindsLeft, kGridTop, kKindsWidth, 4000);

    Chk조퇴 = new QCheckBox(QStringLiteral("조퇴만 조회됨"), this);
    Chk조퇴->setObjectName(QStringLiteral("Chk조퇴"));
    PlaceOnPage(Chk조퇴, kAttendanceLeft + 30, kRowTop, 2000, kBoxHeight);
    Cmd근태조회 = pageButton(this, "Cmd근태조회", QStringLiteral("근태조회"), kAttendanceLeft + kAttendanceWidth - 1100, 1100);
    Msfg근태 = NewPageGrid(this, "Msfg근태", kAttendanceLeft, kGridTop, kAttendanceWidth, kGridHeight);

    Lbl연차 = MakeLabel(this, "Lbl연차", QString());
    QFont f(QStringLiteral("돋움체"));
    f.setPointSizeF(14.25);
    f.setBold(true);
    Lbl연차->setFont(f);
    PlaceOnPage(Lbl연차, kLeaveLeft + 30, kRowTop - 30, 4300, kGridTop - kRowTop + 15);
    Cmd휴가사용조회 = pageButton(this, "Cmd휴가사용조회", QStringLiteral("연차조회"), kLeaveLeft + kLeaveWidth - 1000, 1000);
    Msfg연차사용 = NewPageGrid(this, "Msfg연차사용", kLeaveLeft, kGridTop, kLeaveWidth, kGridHeight);
}

void PagePromotion::LayoutGrids()
{
    LayoutGrid(*Msfg2, PromotionHeadings());
}

void PagePromotion::LayoutInquiryGrids()
{
    LayoutGrid(*Msfg근태, AttendanceHeadings());
    CentreHeadings(*Msfg근태, 1, 6);
    LayoutGrid(*Msfg연차사용, AnnualLeaveHeadings());
    CentreHeadings(*Msfg연차사용, 1, 6);
}
