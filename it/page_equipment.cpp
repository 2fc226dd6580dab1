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

SqlBuilder EquipmentListQuery()
{
    return SqlBuilder(QStringLiteral("select * from tesmar.equip order by 장비종류 nulls last, 장비명 nulls last"));
}

void PageEquipment::Query()
{
    QueryIntoGrid(*Msfg02, EquipmentListQuery());
}

FlexGrid* PageEquipment::ExportGrid()
{
    return Msfg02;
}
