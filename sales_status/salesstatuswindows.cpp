#include "salesstatuswindows.h"

#include "frmsale3.h"
#include "windowregistry.h"

void RegisterSalesStatusWindows()
{
    // A child window of the main window, shown maximised; the factory runs its load.
    RegisterWindow(QStringLiteral("FrmSale3"), [] {
        auto* w = new FrmSale3;
        w->Form_Load();
        return w;
    }, WindowKind::MdiChildMaximized);
}
