#include "windowregistry.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace {
struct Entry {
    WindowFactory make;
    WindowKind kind;
    QPointer<QWidget> window;       // the window itself
    QPointer<QMdiSubWindow> frame;  // its frame in the workspace
};
QHash<QString, Entry>& entries()
{
    static QHash<QString, Entry> e;
    return e;
}
QPointer<QMdiArea> g_area;
}

void RegisterWindow(const QString& name, WindowFactory make, WindowKind kind)
{
    Entry& e = entries()[name];
    e.make = std::move(make);
    e.kind = kind;
}

void UnregisterWindow(const QString& name)
{
    entries().remove(name);
}

bool IsWindowRegistered(const QString& name)
{
    return entries().contains(name);
}

QStringList RegisteredWindowNames(WindowKind kind)
{
    QStringList names;
    for (auto it = entries().cbegin(); it != entries().cend(); ++it)
        if (it->kind == kind)
            names << it.key();
    names.sort();
    return names;
}

void SetMdiArea(QMdiArea* area)
{
    g_area = area;
}

QMdiArea* MdiArea()
{
    return g_area;
}

QWidget* FindWindow(const QString& name)
{
    auto it = entries().find(name);
    return it == entries().end() ? nullptr : it->window.data();
}

namespace {
// Closes a workspace frame once the window inside it has closed itself (its own exit button; a
// loaded window is deleted on closing), so that the workspace and its window list never keep an
// empty frame. Queued, so that the frame is closed after the window has gone and does not ask it
// again.
class FrameCloser : public QObject {
public:
    FrameCloser(QWidget* w, QMdiSubWindow* frame)
        : QObject(frame)
        , m_frame(frame)
    {
        connect(w, &QObject::destroyed, this, &FrameCloser::check, Qt::QueuedConnection);
    }

private:
    void check()
    {
        if (m_frame && !m_frame->widget())
            m_frame->close();
    }
    QPointer<QMdiSubWindow> m_frame;
};

// Gives a workspace frame the size that holds its window at `design` (the size the window gave
// itself), inside the workspace: a window larger than the workspace fills it. This is also the
// size a maximised frame is restored to; without it the frame would shrink to its title bar, as
// the windows place their controls themselves and ask for no size.
void giveDesignSize(QMdiSubWindow* frame, const QSize& design)
{
    if (!design.isValid())
        return;
    const QMargins m = frame->contentsMargins();
    QSize size(design.width() + m.left() + m.right(), design.height() + m.top() + m.bottom());
    QPoint at = frame->pos();
    const QSize room = g_area->viewport()->size();
    if (!room.isEmpty()) {
        size = size.boundedTo(room);
        at = QPoint(std::clamp(at.x(), 0, room.width() - size.width()), std::clamp(at.y(), 0, room.height() - size.height()));
    }
    frame->setGeometry(QRect(at, size));
}

// Makes the window of an entry (its factory runs its load). A child window goes into the
// workspace unless `topLevel` asks for a window of its own.
QWidget* load(const QString& name, Entry& e, bool topLevel)
{
    QWidget* w = e.make();
    if (!w)
        return nullptr;
    w->setObjectName(name);
    w->setAttribute(Qt::WA_DeleteOnClose);
    e.window = w;
    e.frame = nullptr;
    if (!topLevel && e.kind != WindowKind::TopLevel && g_area) {
        const QSize design = w->testAttribute(Qt::WA_Resized) ? w->size() : w->sizeHint();
        e.frame = g_area->addSubWindow(w);
        e.frame->setAttribute(Qt::WA_DeleteOnClose);
        new FrameCloser(w, e.frame);
        giveDesignSize(e.frame, design);
    }
    return w;
}

void bringToFront(Entry& e)
{
    if (e.frame) {
        if (e.frame->isMinimized())
            e.frame->showNormal();
        e.frame->show();
        e.frame->raise();
        if (g_area)
            g_area->setActiveSubWindow(e.frame);
    } else {
        if (e.window->isMinimized())
            e.window->showNormal();
        e.window->show();
        e.window->raise();
        e.window->activateWindow();
    }
}

// A modal window of the Modal kind: made for this showing only, run until closed.
void runModal(Entry& e)
{
    std::unique_ptr<QWidget> w(e.make());
    if (!w)
        return;
    e.window = w.get();
    if (auto* d = qobject_cast<QDialog*>(w.get())) {
        d->exec();
    } else {
        // A plain window shown modally: held in a dialog of its own.
        QDialog holder;
        holder.setWindowTitle(w->windowTitle());
        auto* lay = new QVBoxLayout(&holder);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->addWidget(w.release());
        holder.exec();
    }
}

// Ends a local event loop when the watched window is hidden (closed) or destroyed.
class CloseWatcher : public QObject {
public:
    CloseWatcher(QWidget* w, QEventLoop* loop)
        : m_loop(loop)
    {
        w->installEventFilter(this);
        connect(w, &QObject::destroyed, loop, &QEventLoop::quit);
    }
protected:
    bool eventFilter(QObject* watched, QEvent* ev) override
    {
        if (ev->type() == QEvent::Hide && !static_cast<QWidget*>(watched)->isVisible())
            m_loop->quit();
        return false;
    }
private:
    QEventLoop* m_loop;
};
}

QWidget* ShowWindow(const QString& name)
{
    auto it = entries().find(name);
    if (it == entries().end())
        return nullptr;
    Entry& e = *it;

    if (e.kind == WindowKind::Modal) {
        runModal(e);
        return nullptr;
    }

    if (!e.window) {
        QWidget* w = load(name, e, false);
        if (!w)
            return nullptr;
        if (e.frame && e.kind == WindowKind::MdiChildMaximized)
            e.frame->showMaximized();
        else if (e.frame)
            e.frame->show();
        else
            w->show();
    }
    bringToFront(e);
    return e.window;
}

void ShowWindowModal(const QString& name)
{
    auto it = entries().find(name);
    if (it == entries().end())
        return;
    if (it->kind == WindowKind::Modal) {
        runModal(*it);
        return;
    }
    // Made on the first showing as a window of its own, so that it can be modal.
    if (!it->window && !load(name, *it, true))
        return;
    QPointer<QWidget> w = it->window;
    const bool ownWindow = !it->frame;
    if (ownWindow && w->windowModality() != Qt::ApplicationModal) {
        // Modality takes effect only when the window is shown again.
        const bool wasVisible = w->isVisible();
        if (wasVisible)
            w->hide();
        w->setWindowModality(Qt::ApplicationModal);
    }
    bringToFront(*it);
    if (!w || !w->isVisible())
        return;
    QEventLoop loop;
    CloseWatcher watcher(w, &loop);
    loop.exec(QEventLoop::DialogExec);
    // A window that was only hidden goes back to being an ordinary window.
    if (w && ownWindow)
        w->setWindowModality(Qt::NonModal);
}

bool CloseWindow(QWidget* window)
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        return frame->close();
    return window->close();
}

bool UnloadWindow(const QString& name)
{
    auto it = entries().find(name);
    if (it == entries().end() || !it->window)
        return true;
    if (it->frame)
        return it->frame->close();
    return it->window->close();
}
