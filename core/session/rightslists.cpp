#include "rightslists.h"

#include "appsettings.h"
#include "loginstate.h"

const QList<RightsListInfo>& RightsListTable()
{
    // name, default members, given to the demo login. One line per list; a window that brings a
    // list of its own adds its line at the end.
    static const QList<RightsListInfo> table{
        // The main window's menus.
        {"PlantCodeWindowUsers", {"GUY73640", "VEC95163", "VIZ48316", "KIV16483", "WEV57483"}, true},
        {"SalesProductionViewUsers", {"DAD36284"}, true},
        {"SalesWorkbenchSalesUsers", {"MOX92751"}, true},
        {"PackingTeamLogins", {"DIDOD"}, false},
        {"LabFinanceCostUsers", {"HEB38526"}, true},
        {"FinanceCostUsers", {"XUD83519"}, true},
        {"PurchasingMenuUsers", {"KIV16483"}, true},
        {"RestrictedMenuUsers", {"RK61847"}, false},
        {"PurchasingAccountingUsers", {"PUF73058"}, false},
        {"SalesWorkbenchUsers", {"ZOB64937", "FEZ58391", "LOT29674"}, true},
        {"SalesAnalysisUsers", {"VIZ48316"}, true},
        // The weighing room: past days of the silo book.
        {"SiloPastDayEditors", {"VIZ48316", "WUN47183"}, true},
        // The IT window: the version button.
        {"VersionPublishers", {"VIZ48316"}, true},
        // The production window: a user limited to the monthly orders; forcing bulk loading times;
        // printing statements.
        {"MonthlyOrdersOnlyUsers", {"DAD36284"}, false},
        {"BulkForcingUsers", {"VIZ48316"}, true},
        {"StatementPrintUsers", {"VIZ48316"}, true},
        // The sales overview: the order pad, invoice printing, and users without the weighing
        // room's picture.
        {"OrderPadUserIds", {"VIZ48316"}, true},
        {"InvoiceUserIds", {"DAW85297"}, true},
        {"TruckIconHiddenUserIds", {"TR86541"}, false},
        // The treasury window: the connection switch of the stored-query page and the evening
        // ledger export.
        {"ConnectionSwitchUsers", {"VIZ48316"}, true},
        // The sales status window: the daily-sales users, who lose the daily closing and the
        // poultry co-op pages.
        {"DailySalesUserIds", {"MOX92751"}, false},
        // The common-work window: the consumables and farm pages.
        {"CommonWorkFarmUsers", {"VIZ48316"}, true},
        // The common-work window: the purchasing users who see every visitor card's meals.
        {"VisitorMealPurchasingUsers", {"PUF73058"}, true},
        // The finance-cost window: the users who get the executives' pages (not the demo login: the
        // rule comes first and would take the base-data and result pages from a 전산 user), and
        // the notice editor.
        {"CostPageUserIds", {"DAW85297"}, false},
        {"NoticeEditorUserIds", {"VIZ48316"}, true},
        // The HR window: the users besides executives, the president's office and general
        // affairs who see the personnel record card.
        {"HrRecordCardUsers", {"VIZ48316"}, true},
    };
    return table;
}

const QList<QPair<QString, QStringList>>& RightsLists::defaults()
{
    static const QList<QPair<QString, QStringList>> lists = [] {
        QList<QPair<QString, QStringList>> out;
        for (const RightsListInfo& info : RightsListTable())
            out << qMakePair(info.name, info.defaults);
        return out;
    }();
    return lists;
}

RightsLists RightsLists::withDefaults()
{
    RightsLists r;
    for (const auto& [name, members] : defaults())
        r.m_lists.insert(name, members);
    return r;
}

RightsLists RightsLists::fromSettings()
{
    RightsLists r = withDefaults();
    for (const auto& [name, members] : defaults()) {
        const QString marker = QStringLiteral("\x01");
        const QString value = GetSetting(QStringLiteral("Rights"), name, marker);
        if (value == marker)
            continue;
        QStringList ids;
        for (const QString& id : value.split(QLatin1Char(',')))
            if (!id.trimmed().isEmpty())
                ids << id.trimmed();
        r.m_lists.insert(name, ids);
    }
    return r;
}

bool RightsLists::contains(const QString& list, const QString& userId) const
{
    return m_lists.value(list).contains(userId);
}

bool IsInRightsList(const QString& list)
{
    return RightsLists::fromSettings().contains(list, Login().gUserId);
}
