#include "commonworkwindows.h"

#include "frmcomm1.h"
#include "windowregistry.h"

void RegisterCommonWorkWindows()
{
    // A maximised child of the main window; the factory runs its load.
    RegisterWindow(QStringLiteral("FrmComm1"), [] {
        auto* w = new FrmComm1;
        w->Form_Load();
        return w;
    }, WindowKind::MdiChildMaximized);
}
