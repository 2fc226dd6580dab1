#include "itwindows.h"

#include "frmit1.h"
#include "windowregistry.h"

void RegisterItWindows()
{
    // A child window of the main window, shown maximised; the factory runs its load.
    RegisterWindow(QStringLiteral("FrmIT1"), [] {
        auto* w = new FrmIT1;
        w->Form_Load();
        return w;
    }, WindowKind::MdiChildMaximized);
}
