#pragma once
// The main window's menu bar and the rights that switch its entries on and off.
#include "loginstate.h"
#include "rightslists.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct MenuEntry {
    QString name;      // the entry's object name (m_acc, m_sale200, ...)
    QString caption;
    QString parent;    // empty for a menu of the menu bar
};
// Every entry of the menu bar, in order.
const QList<MenuEntry>& MainMenuEntries();

struct EntryState {
    bool enabled = true;
    bool visible = true;
    bool operator==(const EntryState& o) const { return enabled == o.enabled && visible == o.visible; }
};
using MenuStates = QHash<QString, EntryState>;

// The state of every entry for the logged-in user: the initial state, then rule A by department,
// then rules B. `localIp` is the PC's address (GetLocalIp), compared with the registered one.
MenuStates ComputeMenuRights(const LoginState& login, const RightsLists& rights, const QString& localIp);

// Whether a menu entry is enabled for the logged-in user, by the main window's rights (the login
// state, the rights lists of the settings and this PC's address). Windows that check a menu's
// right again inside call this rather than computing it.
bool IsMenuEnabled(const QString& entry);
