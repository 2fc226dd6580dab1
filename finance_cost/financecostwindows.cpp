#include "financecostwindows.h"

#include "frmfinancecost.h"
#include "windowregistry.h"

void RegisterFinanceCostWindows()
{
    // A child window of the main window; the factory runs its load.
    RegisterWindow(QStringLiteral("Frm재무원가"), [] {
        auto* w = new Frm재무원가;
        w->Form_Load();
        return w;
    }, WindowKind::MdiChild);
}
