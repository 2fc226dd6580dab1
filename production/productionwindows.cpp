#include "productionwindows.h"

#include "frmpopwindows.h"
#include "frmpro1.h"
#include "frmpro2.h"
#include "windowregistry.h"

void RegisterProductionWindows()
{
    // A maximised child of the main window; the factory runs its load.
    RegisterWindow(QStringLiteral("FrmPro1"), [] {
        auto* w = new FrmPro1;
        w->Form_Load();
        return w;
    }, WindowKind::MdiChildMaximized);
    // The feed-label editor, maximised.
    RegisterWindow(QStringLiteral("FrmPro2"), [] {
        auto* w = new FrmPro2;
        w->Form_Load();
        return w;
    }, WindowKind::MdiChildMaximized);
    // The POP windows, empty until their pages are built.
    RegisterWindow(QStringLiteral("FrmPro3"), [] { return new FrmPro3; }, WindowKind::MdiChild);
    RegisterWindow(QStringLiteral("FrmPro5"), [] { return new FrmPro5; }, WindowKind::MdiChild);
    RegisterWindow(QStringLiteral("FrmPro4"), [] { return new FrmPro4; }, WindowKind::MdiChild);
}
