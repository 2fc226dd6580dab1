#pragma once
// The screen as the user sees it, saved as a picture `name` in the folder the environment variable
// XOV_SHOT_DIR names (run under a display); nothing when it is not set. Header only; the demo
// tests of the windows' folders use it.
#include <QApplication>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QWidget>

namespace xovtest {

inline void Shoot(const QString& name)
{
    const QString dir = qEnvironmentVariable("XOV_SHOT_DIR");
    if (dir.isEmpty())
        return;
    // Every shown window on the screen and drawn there now, not at the next turn of the loop.
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && QTest::qWaitForWindowExposed(w))
            w->repaint();
    QApplication::processEvents();
    QApplication::primaryScreen()->grabWindow(0).save(dir + QLatin1Char('/') + name);
}

// The widget `w` alone as drawn (no display needed, the offscreen platform draws it too), saved as
// a picture `name` in XOV_SHOT_DIR; nothing when it is not set.
inline void ShootWidget(QWidget& w, const QString& name)
{
    const QString dir = qEnvironmentVariable("XOV_SHOT_DIR");
    if (dir.isEmpty())
        return;
    QApplication::processEvents();
    w.grab().save(dir + QLatin1Char('/') + name);
}

} // namespace xovtest
