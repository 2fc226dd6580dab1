#include "page_erpid.h"

#include "flexgrid.h"
#include "itcontrols.h"
#include "itgrids.h"

#include <QLabel>
#include <QLineEdit>

PageErpId::PageErpId(QWidget* parent)
    : ItPage(QStringLiteral("ERP ID"), parent)
{
    setObjectName(QStringLiteral("PageErpId"));
    Label12 = Named<QLabel>(this, "Label12", QStringLiteral("ROLL"));
    Txt041 = Named<QLineEdit>(this, "Txt041");
    Txt041->setAlignment(Qt::AlignCenter);
    Label13 = Named<QLabel>(this, "Label13", QStringLiteral("I D"));
    Txt042 = Named<QLineEdit>(this, "Txt042");
    Txt042->setAlignment(Qt::AlignCenter);
    PlaceRowOnPage(120, 420, 315, 90, {{Label12}, {Txt041, 1800}, {Label13}, {Txt042, 1800}});
    Msfg04 = MakeItGrid(this, QStringLiteral("Msfg04"));
    PlaceOnPage(Msfg04, 60, 780, 14575, 7865);
}

void PageErpId::LayoutGrids()
{
    LayoutItGrid(*Msfg04);
}

void PageErpId::Query()
{
    QueryIntoGrid(*Msfg04, ErpIdQuery(Txt041->text().trimmed(), Txt042->text().trimmed()));
}

FlexGrid* PageErpId::ExportGrid()
{
    return Msfg04;
}
