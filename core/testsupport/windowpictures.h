#pragma once
// The pictures of the team windows as a user uses them: the weighing-room picture opens the
// weighing room's window by name, the company logo opens the company's web address. Header only;
// the tests of the windows' folders use it.
#include "appsettings.h"
#include "webaddress.h"
#include "windowregistry.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace xovtest {

// True when `act` (a click on a picture) shows the window registered under `name`: a stand-in
// takes the name's place while `act` runs and is closed again once shown (a modal one included).
inline bool OpensWindow(const QString& name, const std::function<void()>& act)
{
    QPointer<QWidget> shown;
    bool seen = false;
    const auto look = [&] {
        if (shown && shown->isVisible()) {
            seen = true;
            shown->close();
        }
    };
    RegisterWindow(name, [&shown, name] {
        auto* stand = new QWidget;
        stand->setObjectName(name);
        stand->setAttribute(Qt::WA_DeleteOnClose);
        shown = stand;
        return stand;
    }, WindowKind::TopLevel);
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, look);
    poll.start();
    act();
    for (int i = 0; i < 50 && !seen; ++i) {
        QApplication::processEvents();
        look();
    }
    poll.stop();
    UnregisterWindow(name);
    return seen;
}

// The addresses `act` (a click on the logo) hands to the desktop's browser, with the company's
// web address set.
inline QStringList WebAddressesOpenedBy(const std::function<void()>& act)
{
    SaveSetting(QStringLiteral("Initialize"), QStringLiteral("CompanyWebAddress"), QStringLiteral("https://www.xov.example/"));
    QStringList opened;
    SetWebAddressOpener([&opened](const QString& a) {
        opened << a;
        return true;
    });
    act();
    SetWebAddressOpener({});
    return opened;
}

} // namespace xovtest
