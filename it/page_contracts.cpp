#include "page_contracts.h"

#include "flexgrid.h"
#include "itcontrols.h"
#include "itgrids.h"

#include <QCheckBox>

PageContracts::PageContracts(QWidget* parent)
    : ItPage(QStringLiteral("계약서관리"), parent)
{
    setObjectName(QStringLiteral("PageContracts"));
    Chk030 = Named<QCheckBox>(this, "Chk030", QStringLiteral("종료포함"));
    PlaceRowOnPage(120, 420, 315, 90, {{Chk030}});
    Msfg03 = MakeItGrid(this, QStringLiteral("Msfg03"));
    PlaceOnPage(Msfg03, 60, 780, 14575, 7865);
}

void PageContracts::LayoutGrids()
{
    LayoutItGrid(*Msfg03);
}

void PageContracts::Query()
{
    QueryIntoGrid(*Msfg03, ContractListQuery(Chk030->isChecked()));
}

FlexGrid* PageContracts::ExportGrid()
{
    return Msfg03;
}
