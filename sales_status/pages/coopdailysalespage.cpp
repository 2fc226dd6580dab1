#include "coopdailysalespage.h"

#include "connections.h"
#include "coopsalespage.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "orderconditions.h"
#include "recordset.h"
#include "salesstatusrules.h"
#include "twips.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QRadioButton>

CoopDailySalesPage::CoopDailySalesPage(SalesStatusContext& context, QWidget* parent)
    : SalesStatusPage(QStringLiteral("한우조합일일판매"), context, parent)
{
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(Frame1);
    row->setContentsMargins(8, 0, 8, 0);
    Opt21 = new QRadioButton(QStringLiteral("한우"), Frame1);
    Opt21->setObjectName(QStringLiteral("Opt21"));
    Opt21->setChecked(true);
    Opt22 = new QRadioButton(QStringLiteral("의성"), Frame1);
    Opt22->setObjectName(QStringLiteral("Opt22"));
    row->addWidget(Opt21);
    row->addWidget(Opt22);
    PlaceOnPage(Frame1, 60, 420, 2400, 330);

    Msfg2 = new FlexGrid(this);
    Msfg2->setObjectName(QStringLiteral("Msfg2"));
    PlaceOnPage(Msfg2, 60, 780, 14835, 8400);
    connect(Msfg2, &FlexGrid::Click, this, &CoopDailySalesPage::Msfg2_Click);
}

void CoopDailySalesPage::LayoutGrids()
{
    SetGridHeadings(*Msfg2, {{"No", 500},
                             {"거래일자", 1000},
                             {"전표번호", 1000},
                             {"거래처", 2500},
                             {"차량번호", 1000},
                             {"제품", 1000},
                             {"제품명", 2500},
                             {"단가", 900},
                             {"수량", 900},
                             {"단위", 900},
                             {"금액", 1200}});
}

int CoopDailySalesPage::Coop() const
{
    return Opt21->isChecked() ? coopdaily::kHanwooCoop : coopdaily::kUiseongCoop;
}

void CoopDailySalesPage::Query(const SalesStatusFilter& filter)
{
    Msfg2->setRows(1);
    RecordSet rs;
    if (!OpenQuery(coopdaily::Query(filter.start, filter.end, Coop()), rs))
        return;
    coopsales::Fill(*Msfg2, rs, QStringLiteral("shdel1"));
    WidenColumnsToFit(*Msfg2);
}

void CoopDailySalesPage::Msfg2_Click()
{
    GridSortByHeaderNum(*Msfg2);
}
