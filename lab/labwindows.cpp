#include "labwindows.h"

#include "frmlab1.h"
#include "frmlab2.h"
#include "windowregistry.h"

void RegisterLabWindows()
{
    // A maximised child of the main window; the factory runs its load.
    RegisterWindow(QStringLiteral("FrmLab1"), [] {
        auto* w = new FrmLab1;
        w->Form_Load();
        return w;
    }, WindowKind::MdiChildMaximized);
    RegisterWindow(QStringLiteral("FrmLab2"), [] {
        auto* w = new FrmLab2;
        w->Form_Load();
        return w;
    }, WindowKind::MdiChildMaximized);
}
