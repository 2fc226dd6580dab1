#pragma once
// Rights lists: fixed user ids per right, kept in the settings section "Rights" (one
// comma-separated value per list) with the program's members as defaults.
//
// Every rights list of the program stands in one table, RightsListTable() in rightslists.cpp. A
// window that brings a rights list of its own adds one line there: the list's name (its key in
// the settings), its default members, and whether the demo login (DEM10001) is given it. Lists
// that grant a window, a page or a button are given to the demo login, so that it sees every
// window; lists that take menus away are not.
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct RightsListInfo {
    QString name;
    QStringList defaults;
    bool demoLogin = true;   // the demo database gives the demo login this list
};

// Every rights list, in the order of the table.
const QList<RightsListInfo>& RightsListTable();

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

// Whether the logged-in user is in a list, as the settings give it.
bool IsInRightsList(const QString& list);
