#include "page_locks.h"

#include "flexgrid.h"
#include "itcontrols.h"
#include "itgrids.h"

#include <QPushButton>

PageLocks::PageLocks(QWidget* parent)
    : ItPage(QStringLiteral("DB lock 조회"), parent)
{
    setObjectName(QStringLiteral("PageLocks"));
    Cmd06 = Named<QPushButton>(this, "Cmd06", QStringLiteral("LOCK 조회"));
    PlaceOnPage(Cmd06, 120, 420, 1500, 375);
    // The grid keeps its design size whatever the window's.
    Msfg06 = MakeItGrid(this, QStringLiteral("Msfg06"));
    PlaceOnPage(Msfg06, 60, 900, 12900, 6000);
}

void PageLocks::LayoutGrids()
{
    LayoutItGrid(*Msfg06);
}
