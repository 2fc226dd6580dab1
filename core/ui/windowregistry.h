#pragma once
// The team windows of the program: each subsystem registers how its windows are made; the main
// window and the windows that open each other show them by name. Each window exists at most once:
// showing it again brings it to the front.
#include <QString>
#include <QStringList>
#include <functional>

class QMdiArea;
class QWidget;

enum class WindowKind {
    MdiChild,           // a child window of the main window
    MdiChildMaximized,  // a child window shown maximised
    Modal,              // a dialog shown modally; it exists only while it is shown
    TopLevel,           // a window of its own beside the main window
};

using WindowFactory = std::function<QWidget*()>;

void RegisterWindow(const QString& name, WindowFactory make, WindowKind kind = WindowKind::MdiChild);
void UnregisterWindow(const QString& name);
bool IsWindowRegistered(const QString& name);
// The names of the registered windows of one kind, in alphabetical order.
QStringList RegisteredWindowNames(WindowKind kind);

// The main window's workspace for child windows.
void SetMdiArea(QMdiArea* area);
QMdiArea* MdiArea();

// Shows a registered window: loaded on its first showing, brought to the front afterwards. A modal
// window runs until it is closed. Returns the window (nullptr for an unknown name or a modal one).
QWidget* ShowWindow(const QString& name);
// Shows a registered window modally, whatever kind it was registered with, and returns when the
// user has closed it: the window is made application-modal (the calling window waits), loaded on
// its first showing, or brought to the front and waited for when it is already loaded. A window
// loaded as a child of the main window cannot be modal inside the workspace: it is brought to the
// front and waited for. An unknown name returns at once. The caller links nothing of the
// window's library.
void ShowWindowModal(const QString& name);
// The loaded window of that name, or nullptr.
QWidget* FindWindow(const QString& name);
// Closes the loaded window of that name (its own closing rules apply); true when none is left.
bool UnloadWindow(const QString& name);
// Closes a window as its exit button does: its frame when it stands in the workspace, else the
// window itself (its own closing rules apply); true when it closed.
bool CloseWindow(QWidget* window);
