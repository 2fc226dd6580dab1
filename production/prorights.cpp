#include "prorights.h"

#include "loginstate.h"
#include "menurights.h"
#include "rightslists.h"
#include "routines.h"

QList<int> ProductionRights::enabledPages() const
{
    QList<int> pages;
    for (int i = 0; i < PageCount; ++i)
        if (pageEnabled[size_t(i)])
            pages << i;
    return pages;
}

ProductionRights ComputeProductionRights(const LoginState& s, const RightsLists& lists)
{
    ProductionRights r;
    auto in = [&](const char* list) { return lists.contains(QString::fromLatin1(list), s.gUserId); };
    auto setPages = [&](int first, int last, bool on) {
        for (int i = first; i <= last; ++i)
            r.pageEnabled[size_t(i)] = on;
    };

    // The packing team keeps page 0 only.
    r.packingTeam = in(prolists::PackingTeam);
    if (r.packingTeam)
        setPages(1, 11, false);
    // Sales administration: page 2 of the first six, no attendance button.
    if (s.gDeptName == QStringLiteral("영업관리")) {
        setPages(1, 6, false);
        setPages(2, 2, true);
        r.cmdPrint = false;
    }
    // Monthly orders only: page 5 instead of pages 0 to 6, its two first options fixed.
    if (in(prolists::MonthlyOrdersOnly)) {
        setPages(0, 6, false);
        setPages(5, 5, true);
        r.startPage = 5;
        r.opt51Enabled = false;
        r.opt52Enabled = false;
    }
    // The report chooser, the hint of the customers' page and the legend of the document types, by
    // role tag and department.
    r.cmdPrint3 = s.gEtc1 == QStringLiteral("출력");
    r.lbl100 = s.gEtc1 == QStringLiteral("거래처") || s.gDeptName == QStringLiteral("전산");
    r.lblDct = s.gDeptName == QStringLiteral("전산");
    // The switches of page 9's customers.
    r.customerFlags = s.gDeptName == QStringLiteral("전산") || s.gEtc1 == QStringLiteral("출력");
    // The forced bulk shipment and the statement buttons, by role tag or by their lists.
    r.cmdBulk = s.gEtc2 == QStringLiteral("출고시간") || in(prolists::BulkForcing);
    r.statementButtons = s.gEtc2 == QStringLiteral("거래명세표") || in(prolists::StatementPrint);
    return r;
}

ProductionRights CurrentProductionRights()
{
    return ComputeProductionRights(Login(), RightsLists::fromSettings());
}

bool MayRegisterLoadingTimes(const LoginState& s, const RightsLists& lists, const QString& localIp)
{
    if (!lists.contains(QString::fromLatin1(prolists::PackingTeam), s.gUserId))
        return false;
    const QString ip = localIp.trimmed();
    return !ip.isEmpty() && ip != QLatin1String("x") && s.gUserIp.trimmed() == ip;
}

bool MayRegisterLoadingTimes()
{
    return MayRegisterLoadingTimes(Login(), RightsLists::fromSettings(), GetLocalIp());
}
