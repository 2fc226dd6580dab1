#include "hrwindows.h"

#include "frmattendance.h"
#include "frmhr1.h"
#include "windowregistry.h"

void RegisterHrWindows()
{
    // A maximised child of the main window; the factory runs its load, and a user without access
    // gets no window at all (no box either).
    RegisterWindow(QStringLiteral("FrmHR1"), []() -> QWidget* {
        auto* w = new FrmHR1;
        if (!w->Form_Load()) {
            delete w;
            return nullptr;
        }
        return w;
    }, WindowKind::MdiChildMaximized);
    // The attendance dialog: made for each showing and run until closed.
    RegisterWindow(QStringLiteral("Frm근태"), [] {
        auto* w = new Frm근태;
        w->Form_Load();
        return w;
    }, WindowKind::Modal);
}
