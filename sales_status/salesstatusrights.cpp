/*
 * Turns a user's department, managed stores, customer groups and daily-sales flag into on/off
 * switches for pages and tabs. Three of the department tests feed both windows, so changing one of
 * them shifts both. Nothing is kept between calls; the status rules run in order, and a later
 * switch overrides an earlier one.
 */
#include "salesstatusrights.h"

bool IsSalesOfficeDept(const QString& dept)
{
    return dept == u"영업관리" || dept == u"전산" || dept == u"자금";
}

bool IsPlanningDept(const QString& dept)
{
    return dept == u"영업기획" || dept == u"전산";
}

bool MayResendOrders(const QString& dept)
{
    return dept == u"영업관리" || dept == u"전산";
}

bool MaySyncPlantAddresses(const QString& dept)
{
    return dept == u"전산";
}

SalesStatusRights WorkOutSalesStatusRights(const QString& dept, const QStringList& managedStores,
                                           const QStringList& custGroups, bool dailySalesUser)
{
    SalesStatusRights r;
    r.pageEnabled.fill(true);
    auto set = [&r](std::initializer_list<int> pages, bool on) {
        for (int p : pages)
            r.pageEnabled[p] = on;
    };
    const bool office = IsSalesOfficeDept(dept);
    set({1, 4, 5, 6}, office);
    if (!office) {
        for (const char* store : {"14130", "14220"}) {
            // An empty list, which stands for all stores, contains neither code, so it brings no
            // store restriction.
            if (!managedStores.contains(QLatin1String(store)))
                continue;
            r.selectedPage = 2;
            set({0, 3}, false);
            if (QLatin1String(store) == QLatin1String("14220"))
                r.grapeBeefVisible = false;
        }
    }
    set({3}, custGroups.isEmpty() || custGroups == QStringList{QStringLiteral("1")});
    set({7, 8}, IsPlanningDept(dept));
    set({9}, MayResendOrders(dept));
    if (dailySalesUser) {
        set({2}, true);
        set({0, 3}, false);
    }
    set({2}, true);
    // A daily-sales user of 영업관리 still has selectedPage 0 here while page 0 is off, so the window
    // opens on page 2 instead.
    if (!r.pageEnabled[r.selectedPage])
        r.selectedPage = 2;
    r.addressSyncVisible = MaySyncPlantAddresses(dept);
    return r;
}

std::array<bool, kSalesAnalysisTabs> WorkOutSalesAnalysisRights(const QString& dept)
{
    const bool office = IsSalesOfficeDept(dept);
    const bool planning = IsPlanningDept(dept);
    return {true, office, true, planning, office, office, office, planning, MayResendOrders(dept)};
}
