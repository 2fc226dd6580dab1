#include "purchasingwindows.h"

#include "frmpus1.h"
#include "windowregistry.h"

void RegisterPurchasingWindows()
{
    // A maximised child of the main window; the factory runs its load.
    RegisterWindow(QStringLiteral("FrmPus1"), [] {
        auto* w = new FrmPus1;
        w->Form_Load();
        return w;
    }, WindowKind::MdiChildMaximized);
}
