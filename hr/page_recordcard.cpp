#include "page_recordcard.h"

#include "twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QVBoxLayout>

using namespace hr;

PageRecordCard::PageRecordCard(QWidget* parent)
    : HrPage(QStringLiteral("인사기록카드(임원용)"), parent)
{
    setObjectName(QStringLiteral("PageRecordCard"));
    Chk4 = new QCheckBox(QStringLiteral("퇴사자 포함"), this);
    Chk4->setObjectName(QStringLiteral("Chk4"));
    PlaceOnPage(Chk4, 120, kRowTop, 1500, kBoxHeight);
    CrystalActiveXReportViewer1 = new QFrame(this);
    CrystalActiveXReportViewer1->setObjectName(QStringLiteral("CrystalActiveXReportViewer1"));
    CrystalActiveXReportViewer1->setFrameShape(QFrame::StyledPanel);
    auto* lay = new QVBoxLayout(CrystalActiveXReportViewer1);
    lay->setContentsMargins(0, 0, 0, 0);
    PlaceOnPage(CrystalActiveXReportViewer1, 60, kGridTop, 14715, 8885);
}
