#include "windowregistry.h"

#include <QDialog>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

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

QWidget* ShowWindow(const QString& name)
{
    auto it = entries().find(name);
    if (it == entries().end())
        return nullptr;
    Entry& e = *it;

    if (e.kind == WindowKind::Modal) {
        std::unique_ptr<QWidget> w(e.make());
        if (!w)
            return nullptr;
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
        return nullptr;
    }

    if (!e.window) {
        QWidget* w = e.make();
        if (!w)
            return nullptr;
        w->setObjectName(name);
        w->setAttribute(Qt::WA_DeleteOnClose);
        e.window = w;
        const bool child = e.kind != WindowKind::TopLevel && g_area;
        if (child) {
            e.frame = g_area->addSubWindow(w);
            e.frame->setAttribute(Qt::WA_DeleteOnClose);
            if (e.kind == WindowKind::MdiChildMaximized)
                e.frame->showMaximized();
            else
                e.frame->show();
        } else {
            w->show();
        }
    }
    if (e.frame) {
        if (e.frame->isMinimized())
            e.frame->showNormal();
        e.frame->show();
        e.frame->raise();
        if (g_area)
            g_area->setActiveSubWindow(e.frame);
    } else {
        e.window->show();
        e.window->raise();
        e.window->activateWindow();
    }
    return e.window;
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
