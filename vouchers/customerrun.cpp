/*
 * Builds the statements and reads the rows for turning pending partners into ERP parties; nothing
 * is executed here. Business numbers are compared as bare digits on both sides, so dashes and
 * blanks in either the sheet or the address book do not hinder a match.
 */
#include "customerrun.h"

#include "cardrun.h"
#include "recordset.h"
#include "voucherrules.h"

namespace {
// The business number of an address-book or partner column, dashes and blanks removed.
const QString kDigitsOf = QStringLiteral("replace(replace(%1,'-',''),' ','')");
} // namespace

SqlBuilder PendingPartners()
{
    return SqlBuilder("select * from tesmar.엑셀거래처 where 저장여부 = 'N'");
}

NewCustomer ReadPartner(const RecordSet& rs)
{
    NewCustomer c;
    c.businessNo = WithoutBlanks(rs.text(QStringLiteral("사업자번호"))).remove(QLatin1Char('-'));
    c.name = rs.text(QStringLiteral("상호")).trimmed();
    c.representative = WithoutBlanks(rs.text(QStringLiteral("대표자명")));
    c.address = rs.text(QStringLiteral("주소")).trimmed();
    c.department = rs.text(QStringLiteral("부서")).trimmed();
    c.searchType = rs.text(QStringLiteral("구분")).trimmed();
    return c;
}

QString PartnerFieldName(ErpValue value)
{
    // The sheet heads these two columns differently from ErpValueName, which would give "거래처명" and
    // "부서코드".
    switch (value) {
    case ErpValue::Name:
        return QStringLiteral("상호");
    case ErpValue::Unit:
        return QStringLiteral("부서");
    default:
        return ErpValueName(value);
    }
}

SqlBuilder PartyLookup(const QString& digits, const QString& searchType)
{
    SqlBuilder q;
    q.line(QStringLiteral("select aban8 from proddta.f0101"));
    q.line(QStringLiteral("where  ") + kDigitsOf.arg(QStringLiteral("abtax")) + QStringLiteral(" = ") + q.bind(digits));
    // leftJustified pads and does not cut: "C" is bound as "C" and two blanks.
    q.line(QStringLiteral("and    abat1 = ") + q.bind(searchType.leftJustified(3)));
    q.line(QStringLiteral("fetch  first 1 rows only"));
    return q;
}

SqlBuilder LastCustomerNumber()
{
    // Both bounds are exclusive. With no number in the range, max still returns one row, holding
    // null.
    return SqlBuilder("select max(aban8) from proddta.f0101 where aban8 > 90000 and aban8 < 100000");
}

SqlBuilder MarkPartnersDone(const QString& digits, bool pendingOnly)
{
    SqlBuilder q;
    q.line(QStringLiteral("update tesmar.엑셀거래처 set 저장여부 = 'Y'"));
    q.line(QStringLiteral("where  ") + kDigitsOf.arg(QStringLiteral("사업자번호")) + QStringLiteral(" = ") + q.bind(digits));
    if (pendingOnly)
        q.line(QStringLiteral("and    저장여부 = 'N'"));
    return q;
}
