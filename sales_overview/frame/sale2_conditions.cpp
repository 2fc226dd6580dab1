#include "sale2_conditions.h"

#include "digits.h"
#include "loginstate.h"
#include "messages.h"
#include "routines.h"

namespace sale2 {

SqlBuilder SalesmanListQuery(const QString& custGroups)
{
    SqlBuilder q;
    q.line(QStringLiteral("select distinct 담당자,이름 from tesmar.custgb"));
    q.line(QStringLiteral("where  담당자 is not null"));
    if (!custGroups.isEmpty())
        q.line(QStringLiteral("and    그룹 in (") + q.bindList(ListItems(custGroups)) + QLatin1Char(')'));
    q.line(QStringLiteral("order  by 담당자"));
    return q;
}

bool IsRegionCode(const QString& region)
{
    return region.size() == 2 && region >= u"01" && region <= u"07" && IsDigitsOnly(region);
}

void AddRegionStores(SqlBuilder& q, const QString& col, const QString& region, const QString& keyword)
{
    if (!IsRegionCode(region))
        return;
    q.line(keyword.leftJustified(7, QLatin1Char(' ')) + QStringLiteral("trim(") + col
           + QStringLiteral(") in (select trim(직매소) from tesmar.sales_dept where 사용유무 = 'Y' and 사업장코드 in (")
           + q.bind(region) + QStringLiteral("))"));
}

QStringList FixedRegionStores(const QString& region)
{
    if (region == u"01")
        return {QStringLiteral("14220"), QStringLiteral("14230"), QStringLiteral("14240"), QStringLiteral("14250")};
    if (region == u"02")
        return {QStringLiteral("13220"), QStringLiteral("14120"), QStringLiteral("14210"), QStringLiteral("14260")};
    if (region == u"03")
        return {QStringLiteral("13210"), QStringLiteral("13230"), QStringLiteral("14110"), QStringLiteral("14130"),
                QStringLiteral("14150")};
    if (region == u"04")
        return {QStringLiteral("13010")};
    if (region == u"05")
        return {QStringLiteral("13110")};
    return {};
}

void AddFixedRegionStores(SqlBuilder& q, const QString& col, const QString& region)
{
    const QStringList stores = FixedRegionStores(region);
    if (!stores.isEmpty())
        q.line(QStringLiteral("and    trim(") + col + QStringLiteral(") in (") + q.bindList(stores) + QLatin1Char(')'));
}

void AddCustomerGroup(SqlBuilder& q, const QString& groupCode, const QString& customerCol)
{
    q.line(QStringLiteral("and    ") + customerCol + QStringLiteral(" = 거래처"));
    AddGroupCode(q, groupCode);
}

void AddGroupCode(SqlBuilder& q, const QString& groupCode, const QString& keyword)
{
    const QString head = keyword.leftJustified(7, QLatin1Char(' '));
    // "그룹" compares the column with itself in the window's text: every customer with a group.
    if (groupCode.isEmpty() || groupCode == u"그룹")
        q.line(head + QStringLiteral("그룹 is not null"));
    else
        q.line(head + QStringLiteral("그룹 = ") + q.bind(groupCode));
}

void AddSalesman(SqlBuilder& q, const QString& salesman, const QString& col)
{
    if (!gCustGroups.isEmpty() && gEtc1 != u"1")
        q.line(QStringLiteral("and    ") + col + QStringLiteral(" = ") + q.bind(EmpNoOf(gUserId)));
    else if (!salesman.isEmpty())
        q.line(QStringLiteral("and    ") + col + QStringLiteral(" = ") + q.bind(salesman));
}

void AddOrderNo(SqlBuilder& q, const QString& orderNo, const QString& col)
{
    // Only digits, and few enough of them to be a number.
    if (IsDigitsOnly(orderNo) && orderNo.size() <= 18)
        q.line(QStringLiteral("and    ") + col + QStringLiteral(" = ") + q.bind(orderNo.toLongLong()));
}

void AddReferenceConditions(SqlBuilder& q, const Sale2Filter& f)
{
    AddDateRange(q, QStringLiteral("sdtrdj"), f.start, f.end);
    AddOrderKind(q, f.kindDigit);
    AddOrderStage(q, f.stageDigit);
    if (!f.store.isEmpty()) {
        AddStore(q, QStringLiteral("sdemcu"), f.store);
    } else {
        AddManagedStores(q, QStringLiteral("sdemcu"));
        AddRegionStores(q, QStringLiteral("a.sdemcu"), f.region);
    }
    AddCustomer(q, f.customer, f.byGroup);
    AddItem(q, f.item);
    AddCustomerGroup(q, f.groupCode);
    AddSalesman(q, f.salesman);
    AddOrderNo(q, f.orderNo);
}

bool CheckStoreAndRegion(const Sale2Filter& f, bool region)
{
    const bool storeOk = f.store.isEmpty() || IsManagedDept(f.store);
    const bool regionOk = !region || f.region.isEmpty() || IsManagedBizUnit(f.region);
    if (!storeOk) {
        MsgBox(QStringLiteral("직매소 선택이 잘못되었습니다."), MsgButton::Ok);
        return false;
    }
    if (!regionOk) {
        MsgBox(QStringLiteral("지역본부 선택이 잘못되었습니다."), MsgButton::Ok);
        return false;
    }
    return true;
}

} // namespace sale2
