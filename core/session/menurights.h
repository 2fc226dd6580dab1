#pragma once
// The main window's menu bar and the rights that switch its entries on and off.
#include "loginstate.h"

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

// Lists of user ids, one per right; a user is in a list when the id equals a member exactly.
class RightsLists {
public:
    // The lists' names with their default members.
    static const QList<QPair<QString, QStringList>>& defaults();
    // The lists as the settings give them (section "Rights", one comma-separated value per list);
    // a list missing from the settings has its default members.
    static RightsLists fromSettings();
    static RightsLists withDefaults();

    bool contains(const QString& list, const QString& userId) const;
    void set(const QString& list, const QStringList& members) { m_lists[list] = members; }
    QStringList members(const QString& list) const { return m_lists.value(list); }

private:
    QHash<QString, QStringList> m_lists;
};

// The state of every entry for the logged-in user: the initial state, then rule A by department,
// then rules B. `localIp` is the PC's address (GetLocalIp), compared with the registered one.
MenuStates ComputeMenuRights(const LoginState& login, const RightsLists& rights, const QString& localIp);
