#include "productionwindows.h"

#include "frmpro1.h"
#include "windowregistry.h"

void RegisterProductionWindows()
{
    // A maximised child of the main window; the factory runs its load.
    RegisterWindow(QStringLiteral("FrmPro1"), [] {
        auto* w = new FrmPro1;
        w->Form_Load();
        return w;
    }, WindowKind::MdiChildMaximized);
}
