#include "voucherwindows.h"

#include "frmactbiz.h"
#include "windowregistry.h"

void RegisterVoucherWindows()
{
    // A maximised child of the main window; the factory runs its load.
    RegisterWindow(QStringLiteral("FrmActBiz"), [] {
        auto* w = new FrmActBiz;
        w->Form_Load();
        return w;
    }, WindowKind::MdiChildMaximized);
}
