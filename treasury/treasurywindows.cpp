#include "treasurywindows.h"

#include "frmact1.h"
#include "windowregistry.h"

void RegisterTreasuryWindows()
{
    // A maximised child of the main window; the factory runs its load.
    RegisterWindow(QStringLiteral("FrmAct1"), [] {
        auto* w = new FrmAct1;
        w->Form_Load();
        return w;
    }, WindowKind::MdiChildMaximized);
}
