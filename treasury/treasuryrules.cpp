#include "treasuryrules.h"

#include "loginstate.h"

#include <algorithm>

bool IsTreasuryDeptUser(const QString& deptName)
{
    for (const char* dept : {"자금", "임원", "전산", "사장"})
        if (deptName == QString::fromUtf8(dept))
            return true;
    return false;
}

QDate PreviousMonthEnd(const QDate& today)
{
    return QDate(today.year(), today.month(), 1).addDays(-1);
}

SqlBuilder DeptListStatement(const QString& fundDept)
{
    SqlBuilder q;
    q.line(QStringLiteral("SELECT TRIM(MCMCU) MCMCU,TRIM(MCDC) MCDC FROM proddta.F0006 "))
        .line(QStringLiteral("WHERE MCSTYL NOT IN ('WC')  AND trim(MCMCU) <> '100'"));
    if (!fundDept.isEmpty())
        q.line(QStringLiteral("and    trim(MCMCU) IN (") + q.bindList(ListItems(fundDept)) + QStringLiteral(")"));
    q.line(QStringLiteral("ORDER BY MCMCU"));
    return q;
}

SqlBuilder StoredQueryListStatement()
{
    return SqlBuilder(QStringLiteral("SELECT lpad(순서,3,' ') 순서,제목,기타 FROM tesmar.SQL order by 1"));
}

QString ListEntry(const QString& code, const QString& name)
{
    return code + QStringLiteral(" [") + name + QStringLiteral("]");
}

TreasurySizes TreasuryResize(int h, int w)
{
    TreasurySizes s;
    if (h > 6000) {
        s.ledgerGridsHeight = h - 3150;
        // From 9410 up to 9559 the rule would give a negative height: the grid keeps none.
        s.msfgVHeight = h >= 9410 ? std::max(0, h - 9560) : 1150;
        s.ssTab1Height = h - 2350;
        s.msfgDtTop = *s.ssTab1Height - 3920;
        s.txtBigExHeight = h - 3950;
        s.ssTab2Height = h - 3000;
        s.unitCostGridsHeight = h - 3700;
        s.msfg40sHeight = std::max(0, h - 9900);
    }
    if (w > 5000) {
        s.ssTab1Width = w - 290;
        s.wideControlsWidth = w - 470;
    }
    return s;
}
