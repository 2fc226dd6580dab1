#include "weighingwindows.h"

#include "frmsale2truck.h"
#include "windowregistry.h"

void RegisterWeighingWindows()
{
    // A window of its own beside the main window; the factory runs its load.
    RegisterWindow(QStringLiteral("FrmSale2Truck"), [] {
        auto* w = new FrmSale2Truck;
        w->Form_Load();
        return w;
    }, WindowKind::TopLevel);
}
