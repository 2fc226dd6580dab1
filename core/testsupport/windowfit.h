#pragma once
// Whether a team window fits the users' screen: opened as the main window opens it, in a workspace
// of a 1280 x 768 screen, every button and frame it shows lies inside the window (and inside each
// frame or page that holds it), so the user can reach it without a larger screen. Used by the
// tests of the windows' folders; header only, so the tests without widgets do not link it.
#include "flexgrid.h"
#include "loginstate.h"
#include "windowregistry.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTabBar>

namespace xovtest {

// The login the tests of every registered window open them as: TST00001 of 전산 (who may open
// every window) on 2024-03-15.
inline void LogInToOpenEveryWindow()
{
    LoginState s;
    s.gUserId = QStringLiteral("TST00001");
    s.gDeptName = QStringLiteral("전산");
    s.gServerDate = QStringLiteral("20240315");
    SetLoginState(s);
}

// The columns of a grid whose width is neither the designed one nor, where the header would be cut
// off at the designed width, wide enough for the header; empty when all are as designed or widened
// to their header only.
inline QStringList ColumnsOffTheirDesign(const FlexGrid& g, const QList<int>& designed)
{
    QStringList out;
    const QFontMetrics fm(g.font());
    const int margin = fm.horizontalAdvance(QLatin1Char('0'));
    for (int c = 0; c < designed.size(); ++c) {
        const int w = g.ColWidth(c), d = designed[c];
        const int header = (fm.horizontalAdvance(g.TextMatrix(0, c)) + 2 * margin) * FlexGrid::TwipsPerPixel;
        const bool ok = d == 0 ? w == 0 : (w == d && header <= d) || (w > d && w >= header && header > d);
        if (!ok)
            out << QStringLiteral("column %1 \"%2\": %3 twips, designed %4, header %5").arg(c).arg(g.TextMatrix(0, c)).arg(w).arg(d).arg(header);
    }
    if (g.Cols() != designed.size())
        out << QStringLiteral("%1 columns, designed %2").arg(g.Cols()).arg(designed.size());
    return out;
}

// The workspace of the main window on a 1280 x 768 screen: the screen less the title, menu and
// tool bars and the task bar.
inline QSize WorkspaceOf1280x768() { return QSize(1280, 768 - 120); }

// The path of a widget below `top`, for messages: class and object names.
inline QString WidgetPath(const QWidget* w, const QWidget* top)
{
    QStringList parts;
    for (const QWidget* p = w; p && p != top; p = p->parentWidget()) {
        QString name = p->objectName();
        if (const auto* b = qobject_cast<const QAbstractButton*>(p); b && name.isEmpty())
            name = b->text();
        if (const auto* g = qobject_cast<const QGroupBox*>(p); g && name.isEmpty())
            name = g->title();
        parts.prepend(name.isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : name);
    }
    return parts.join(QLatin1Char('/'));
}

// The buttons and frames of `window` that stick out of the window, or out of a frame or page that
// holds them. Widgets hidden on purpose are left out, and so are the parts of Qt's own composite
// controls (the scroll buttons of a tab bar, a date box's arrows) and whatever scrolls inside a
// scroll area.
inline QStringList WidgetsOutside(QWidget* window)
{
    QStringList out;
    auto ownPart = [window](const QWidget* w) {
        for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QTabBar*>(p)
                || qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p)
                || qobject_cast<const QCalendarWidget*>(p))
                return true;
        return false;
    };
    auto hiddenOnPurpose = [window](const QWidget* w) {
        for (const QWidget* p = w; p && p != window; p = p->parentWidget())
            if (p->isHidden())
                return true;
        return false;
    };
    QList<QWidget*> checked;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        checked << b;
    for (QGroupBox* g : window->findChildren<QGroupBox*>())
        checked << g;
    for (QWidget* w : checked) {
        if (hiddenOnPurpose(w) || ownPart(w) || qobject_cast<QTabBar*>(w->parentWidget()))
            continue;
        for (QWidget* c = w; c != window && c->parentWidget(); c = c->parentWidget()) {
            const QRect inParent = c->geometry();
            if (!c->parentWidget()->rect().contains(inParent)) {
                out << QStringLiteral("%1 at %2,%3 %4x%5 outside %6 of %7x%8")
                           .arg(WidgetPath(w, window))
                           .arg(inParent.x()).arg(inParent.y()).arg(inParent.width()).arg(inParent.height())
                           .arg(c->parentWidget() == window ? QStringLiteral("the window") : WidgetPath(c->parentWidget(), window))
                           .arg(c->parentWidget()->width()).arg(c->parentWidget()->height());
                break;
            }
        }
    }
    return out;
}

// Opens the registered window `name` as the program does (a child window, maximised or at its
// own size, in a workspace of a 1280 x 768 screen) and lists what of it lies outside (see
// WidgetsOutside); the window is closed again. A name that opens no window says so.
inline QStringList RegisteredWindowOutside(const QString& name)
{
    QMdiArea area;
    area.resize(WorkspaceOf1280x768());
    SetMdiArea(&area);
    area.show();
    QWidget* w = ShowWindow(name);
    if (!w) {
        SetMdiArea(nullptr);
        return {QStringLiteral("%1 did not open").arg(name)};
    }
    QApplication::processEvents();
    QStringList out;
    // A child window's frame must fit the workspace as well.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget()); frame
        && !area.viewport()->rect().contains(frame->geometry()))
        out << QStringLiteral("%1 at %2x%3 larger than the workspace").arg(name).arg(frame->width()).arg(frame->height());
    // A window of its own must fit the screen: as wide as the users' screen at most, and no taller
    // than the screen it opened on (the test screen's height stands in for theirs).
    if (w->isWindow() && (w->frameGeometry().width() > 1280 || w->frameGeometry().height() > w->screen()->availableGeometry().height()))
        out << QStringLiteral("%1 at %2x%3 larger than the screen").arg(name).arg(w->frameGeometry().width()).arg(w->frameGeometry().height());
    out << WidgetsOutside(w);
    UnloadWindow(name);
    QApplication::processEvents();
    SetMdiArea(nullptr);
    return out;
}

}
