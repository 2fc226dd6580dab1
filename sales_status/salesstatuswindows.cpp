#include "salesstatuswindows.h"

#include "frmsale3.h"
#include "frmsale5.h"
#include "frmsale6.h"
#include "windowregistry.h"

namespace {
// A child window of the main window, shown maximised; the factory runs its load.
template <class Window>
void registerMaximized(const char* name)
{
    RegisterWindow(QString::fromLatin1(name), [] {
        auto* w = new Window;
        w->Form_Load();
        return w;
    }, WindowKind::MdiChildMaximized);
}
} // namespace

void RegisterSalesStatusWindows()
{
    registerMaximized<FrmSale3>("FrmSale3");
    registerMaximized<FrmSale5>("FrmSale5");
    registerMaximized<FrmSale6>("FrmSale6");
}
