#include "corewindows.h"

#include "frm2schedule.h"
#include "frmbrowser.h"
#include "frmprint1.h"
#include "windowregistry.h"

void RegisterCoreWindows()
{
    // A window's factory also runs its load, so that the first showing finds it loaded.
    RegisterWindow(QStringLiteral("frmBrowser"), [] {
        auto* w = new frmBrowser;
        w->Form_Load();
        return w;
    }, WindowKind::MdiChildMaximized);
    RegisterWindow(QStringLiteral("Frm2Schedule"), [] {
        auto* w = new Frm2Schedule;
        w->Form_Load();
        return w;
    }, WindowKind::Modal);
    RegisterWindow(QStringLiteral("FrmPrint1"), [] {
        auto* w = new FrmPrint1;
        w->Form_Load();
        return w;
    }, WindowKind::MdiChildMaximized);
}
