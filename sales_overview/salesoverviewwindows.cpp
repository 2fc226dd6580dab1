#include "salesoverviewwindows.h"

#include "frmsale2.h"
#include "windowregistry.h"

void RegisterSalesOverviewWindows()
{
    // A child window of the main window, shown maximised; the factory runs its load.
    RegisterWindow(QStringLiteral("FrmSale2"), [] {
        auto* w = new FrmSale2;
        w->Form_Load();
        return w;
    }, WindowKind::MdiChildMaximized);
}
