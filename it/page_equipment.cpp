#include "page_equipment.h"

#include "flexgrid.h"
#include "itgrids.h"

PageEquipment::PageEquipment(QWidget* parent)
    : ItPage(QStringLiteral("장비관리"), parent)
{
    setObjectName(QStringLiteral("PageEquipment"));
    Msfg02 = MakeItGrid(this, QStringLiteral("Msfg02"));
    PlaceOnPage(Msfg02, 60, 780, 14575, 7865);
}

void PageEquipment::LayoutGrids()
{
    LayoutItGrid(*Msfg02);
}

void PageEquipment::Query()
{
    QueryIntoGrid(*Msfg02, EquipmentListQuery());
}

FlexGrid* PageEquipment::ExportGrid()
{
    return Msfg02;
}
