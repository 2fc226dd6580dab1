#include "corewindows.h"

#include "frmbrowser.h"
#include "windowregistry.h"

void RegisterCoreWindows()
{
    // A window's factory also runs its load, so that the first showing finds it loaded.
    RegisterWindow(QStringLiteral("frmBrowser"), [] {
        auto* w = new frmBrowser;
        w->Form_Load();
        return w;
    }, WindowKind::MdiChildMaximized);
}
