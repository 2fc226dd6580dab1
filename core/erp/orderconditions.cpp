#include "orderconditions.h"

#include "digits.h"
#include "loginstate.h"
#include "routines.h"

namespace erp {

namespace {
qint64 julian(const QDate& d)
{
    return qint64(ToJulian(d));
}

// A filter list's statement: its columns, its condition, the user's managed stores over its
// business-unit column, its order.
SqlBuilder codeNameList(const char16_t* select, const char16_t* where, const char16_t* unitCol, const char16_t* order)
{
    SqlBuilder q;
    q.line(QString::fromUtf16(select));
    q.line(QString::fromUtf16(where));
    AddManagedStores(q, QString::fromUtf16(unitCol));
    q.line(QString::fromUtf16(order));
    return q;
}
} // namespace

void AddDateRange(SqlBuilder& q, const QString& col, const QDate& start, const QDate& end, const QString& first)
{
    q.line(first.leftJustified(7, QLatin1Char(' ')) + col + QStringLiteral(" >= ") + q.bind(julian(start)));
    q.line(QStringLiteral("and    ") + col + QStringLiteral(" <= ") + q.bind(julian(end)));
}

void AddOrderKind(SqlBuilder& q, const QString& kindDigit, const QString& col)
{
    QString kinds;
    if (kindDigit == u"1")
        kinds = QStringLiteral("'SO','SU'");
    else if (kindDigit == u"2")
        kinds = QStringLiteral("'SO','SU','CO','CU'");
    else if (kindDigit == u"3")
        kinds = QStringLiteral("'SJ','CJ'");
    else if (kindDigit == u"4")
        kinds = QStringLiteral("'CO','CU'");
    if (!kinds.isEmpty())
        q.line(QStringLiteral("and    ") + col + QStringLiteral(" in (") + kinds + QLatin1Char(')'));
}

void AddOrderStage(SqlBuilder& q, const QString& stageDigit, const QString& col)
{
    if (stageDigit == u"1")
        q.line(QStringLiteral("and    %1 >= 502 and %1 <= 912 ").arg(col));
    else if (stageDigit == u"2")
        q.line(QStringLiteral("and    %1 >= 540 and %1 <= 912 ").arg(col));
    else if (stageDigit == u"3")
        q.line(QStringLiteral("and    %1 = 620 ").arg(col));
}

void AddStore(SqlBuilder& q, const QString& col, const QString& store, StoreMatch match)
{
    if (store.isEmpty())
        return;
    if (match == StoreMatch::Suffix)
        q.line(QStringLiteral("and    ") + col + QStringLiteral(" like ") + q.likeSuffix(store));
    else
        q.line(QStringLiteral("and    trim(") + col + QStringLiteral(") = ") + q.bind(store));
}

void AddManagedStores(SqlBuilder& q, const QString& col)
{
    if (gMngDept.isEmpty())
        return;
    q.line(QStringLiteral("and    trim(") + col + QStringLiteral(") in (") + q.bindList(ListItems(gMngDept)) + QLatin1Char(')'));
}

void AddManagedStoreCustomers(SqlBuilder& q, const QString& col)
{
    if (gMngDept.isEmpty())
        return;
    q.line(QStringLiteral("and    ") + col + QStringLiteral(" in (select aban8 from proddta.f0101 where trim(abmcu) in (")
           + q.bindList(ListItems(gMngDept)) + QStringLiteral("))"));
}

void AddCustomer(SqlBuilder& q, const QString& customer, bool byGroup, const QString& customerCol, const QString& groupCol)
{
    if (customer.isEmpty())
        return;
    const QString col = byGroup ? groupCol : customerCol;
    if (customer.size() == 5 && IsDigitsOnly(customer)) {
        q.line(QStringLiteral("and    ") + col + QStringLiteral(" = ") + q.bind(customer.toLongLong()));
        return;
    }
    q.line(QStringLiteral("and    ") + col
           + QStringLiteral(" in (select aban8 from proddta.f0101 where trim(abat1) = 'C' and trim(abalph) like ")
           + q.like(customer) + QLatin1Char(')'));
}

void AddItem(SqlBuilder& q, const QString& item, const QString& col)
{
    if (item.isEmpty())
        return;
    q.line(QStringLiteral("and    trim(") + col + QStringLiteral(") like ") + q.like(item));
}

SqlBuilder StoreListQuery()
{
    return codeNameList(u"SELECT TRIM(MCMCU) MCMCU,TRIM(MCDC) MCDC FROM proddta.F0006 ", u"WHERE  trim(MCSTYL) IN ('OS','IS') ",
                        u"MCMCU", u"ORDER BY MCMCU");
}

SqlBuilder CustomerListQuery()
{
    return codeNameList(u"SELECT TRIM(ABAN8) ABAN8,TRIM(ABALPH) ABALPH FROM proddta.F0101 ", u"WHERE  trim(ABAT1) = 'C'",
                        u"ABMCU", u"ORDER BY ABALPH, ABAN8");
}

SqlBuilder AllCustomersQuery()
{
    return SqlBuilder("SELECT TRIM(ABAN8) ABAN8,TRIM(ABALPH) ABALPH FROM proddta.F0101 WHERE ABAT1 = 'C  ' ORDER BY ABALPH, ABAN8");
}

SqlBuilder CustomerSearchQuery(const QString& namePiece)
{
    SqlBuilder q;
    q.line(QStringLiteral("SELECT TRIM(ABAN8) ABAN8,TRIM(ABALPH) ABALPH FROM proddta.F0101"));
    q.line(QStringLiteral("WHERE  ABAT1 = 'C  '"));
    AddManagedStores(q, QStringLiteral("ABMCU"));
    q.line(QStringLiteral("and    abalph like ") + q.like(namePiece));
    q.line(QStringLiteral("ORDER BY aban8"));
    return q;
}

SqlBuilder CustomerOfGroupsQuery(const QString& customer)
{
    SqlBuilder q;
    q.line(QStringLiteral("select count(*) cnt from tesmar.custgb where ") + q.inList(QStringLiteral("그룹"), ListItems(gCustGroups))
           + QStringLiteral(" and 거래처 = ") + q.bind(customer));
    return q;
}

} // namespace erp
