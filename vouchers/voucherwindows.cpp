#include "voucherwindows.h"

#include "frmactbiz.h"
#include "frmitcard.h"
#include "frmitsales.h"
#include "windowregistry.h"

void RegisterVoucherWindows()
{
    // Maximised children of the main window; the factory runs their load.
    RegisterWindow(QStringLiteral("FrmActBiz"), [] {
        auto* w = new FrmActBiz;
        w->Form_Load();
        return w;
    }, WindowKind::MdiChildMaximized);
    RegisterWindow(QStringLiteral("FrmITCard"), [] {
        auto* w = new FrmITCard;
        w->Form_Load();
        return w;
    }, WindowKind::MdiChildMaximized);
    RegisterWindow(QStringLiteral("FrmIT매출"), [] {
        auto* w = new FrmIT매출;
        w->Form_Load();
        return w;
    }, WindowKind::MdiChildMaximized);
}
