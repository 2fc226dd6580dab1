#include "cardusage.h"

#include "connections.h"
#include "loginstate.h"
#include "numberformat.h"
#include "recordset.h"
#include "routines.h"

namespace commonwork {

namespace {
const QString kVoucherColumns = QStringLiteral(
    "gldct,gldoc,f_get_jd(gldgj) 일자,f_get_jd(glupmj) 작성일,glicu,trim(glani) 계정코드,f_get_item('22',glaid) 계정,"
    "f_get_item('7',to_number(glsbl)) 이름,rpexr1,rpag,decode(rpatxa,0,rpag,rpatxa) rpatxa,rpstam,glexa,glexr,glpost,glan8,"
    "f_biz_card('1',glicu,gldgj) cardno,trim(glpo) glpo,trim(glpdct) glpdct");

// The 'PQ' payables lines of the period joined with their ledger lines.
void voucherJoin(SqlBuilder& q, const CardUsageFilter& f, const QString& indent)
{
    q.line(indent + QStringLiteral("from   proddta.f0411, proddta.f0911"))
        .line(indent + QStringLiteral("Where  gldgj >= ") + q.bind(qint64(ToJulian(f.from))))
        .line(indent + QStringLiteral("and    gldgj <= ") + q.bind(qint64(ToJulian(f.to))))
        .line(indent + QStringLiteral("and    gldgj = rpdgj"))
        .line(indent + QStringLiteral("and    gldct = 'PQ'"))
        .line(indent + QStringLiteral("and    gldct = rpdct"))
        .line(indent + QStringLiteral("and    gldoc = rpdoc"))
        .line(indent + QStringLiteral("and    glicu = rpicu"))
        .line(indent + QStringLiteral("and    rpsfxe = 0"));
}

QString day(const QDate& d)
{
    return d.toString(QStringLiteral("yyyyMMdd"));
}

// The address numbers of the visibility codes, without their leading '000'.
QStringList addressNumbers(const QStringList& codes)
{
    QStringList out;
    for (const QString& c : codes)
        out << c.mid(3);
    return out;
}
} // namespace

bool SeesEveryCardRow(const QString& deptName)
{
    return deptName == QStringLiteral("임원") || deptName == QStringLiteral("전산") || deptName == QStringLiteral("자금");
}

QStringList CardVisibilityCodes(const QString& listText)
{
    QStringList out;
    for (const QString& item : ListItems(listText)) {
        if (item.size() <= 3 || !item.startsWith(QStringLiteral("000")))
            continue;
        bool digits = true;
        for (QChar c : QStringView(item).mid(3))
            digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (digits)
            out << item;
    }
    return out;
}

CardVisibility ReadCardVisibility(const QString& deptName, const QString& userId)
{
    if (SeesEveryCardRow(deptName))
        return {};
    CardVisibility v;
    v.everyone = false;
    SqlBuilder q;
    q.line(QStringLiteral("select 설명 from tesmar.code where 분류 = '16' and 코드 = ") + q.bind(userId));
    RecordSet rs;
    DbError failure;
    if (RunQuery(Db::Erp, q, rs, &failure) == QueryOutcome::Rows)
        v.codes = CardVisibilityCodes(rs.text(0));
    v.lost = failure.lost;
    return v;
}

bool IsEmployeeNumberFilter(const QString& employee)
{
    return ParseNumber(employee);
}

SqlBuilder CardVoucherStatement(const CardUsageFilter& f)
{
    SqlBuilder q;
    q.line(QStringLiteral("select ") + kVoucherColumns
           + QStringLiteral(",f_bizplay('4',glan8) 사업자,f_biz_card('2',glicu,gldgj) gl코드"));
    voucherJoin(q, f, QString());
    if (!f.merchant.isEmpty())
        q.line(QStringLiteral("and    glexr like ") + q.like(f.merchant));
    if (!f.visibility.everyone)
        q.line(QStringLiteral("and    ") + q.inList(QStringLiteral("glsbl"), f.visibility.codes));
    if (!f.employee.isEmpty()) {
        if (IsEmployeeNumberFilter(f.employee))
            q.line(QStringLiteral("and    glsbl = '000'||") + q.bind(f.employee));
        else
            q.line(QStringLiteral("and    glsbl in (select '000'||aban8 from proddta.f0101 where abalph like ")
                   + q.like(f.employee) + QStringLiteral(")"));
    }
    q.line(QStringLiteral("order  by gldgj,glsbl,glexa"));
    return q;
}

SqlBuilder CardServiceStatement(const CardUsageFilter& f)
{
    SqlBuilder q;
    q.line(QStringLiteral("select a.*,f_get_item('7',user_emp_cd) 이름,b.승인금액,b.부가세,f_bizplay('6',a.mest_biz_no) om"))
        .line(QStringLiteral("from   tesmar.bizplay_0411m a left join tesmar.biz카드사내역 b"))
        .line(QStringLiteral("       on a.apv_no = b.승인번호 and a.apv_dt = b.승인일"))
        .line(QStringLiteral("where  apv_dt >= ") + q.bind(day(f.from)))
        .line(QStringLiteral("and    apv_dt <= ") + q.bind(day(f.to)));
    if (!f.merchant.isEmpty())
        q.line(QStringLiteral("and    mest_nm like ") + q.like(f.merchant));
    if (!f.employee.isEmpty()) {
        if (IsEmployeeNumberFilter(f.employee))
            q.line(QStringLiteral("and   user_emp_cd = ") + q.bind(f.employee.toUpper()));
        else
            q.line(QStringLiteral("and   user_emp_cd in (select aban8 from proddta.f0101 where abalph like ") + q.like(f.employee)
                   + QStringLiteral(")"));
    }
    if (!f.visibility.everyone)
        q.line(QStringLiteral("and    ") + q.inList(QStringLiteral("user_emp_cd"), addressNumbers(f.visibility.codes)));
    if (f.sent == 1)
        q.line(QStringLiteral("and    a.erp_send is not null"));
    else if (f.sent == 2)
        q.line(QStringLiteral("and    a.erp_send is null"));
    q.line(QStringLiteral("order by apv_dt,user_emp_cd,mest_nm"));
    return q;
}

SqlBuilder CardTotalsStatement(const CardUsageFilter& f, bool cardCompanyAmounts)
{
    SqlBuilder q;
    q.line(QStringLiteral("select 이름,cardno,sum(B승인금액) B승인금액,sum(B공급가) B공급가,sum(B부가세) B부가세"))
        .line(QStringLiteral("                  ,sum(C승인금액) C승인금액,sum(C공급가) C공급가,sum(C부가세) C부가세,사번"))
        .line(QStringLiteral("From"))
        .line(QStringLiteral("     (select 'B' 구분,이름,cardno,sum(rpag) B승인금액,sum(rpatxa) B공급가,sum(rpstam) B부가세,"
                             "0 C승인금액,0 C공급가,0 C부가세,사번"))
        .line(QStringLiteral("      from (select ") + kVoucherColumns + QStringLiteral(",to_number(glsbl) 사번"));
    voucherJoin(q, f, QStringLiteral("            "));
    q.line(QStringLiteral("            order  by glicu)"))
        .line(QStringLiteral("      group  by 이름,cardno,사번"))
        .line(QStringLiteral("      Union All"))
        .line(QStringLiteral("      select 'C' 구분,f_get_item('7',user_emp_cd) 이름,card_no cardno,0 B승인금액,0 B공급가,0 B부가세,")
              + (cardCompanyAmounts ? QStringLiteral("nvl(sum(b.승인금액),0) 승인금액") : QStringLiteral("nvl(sum(a.buy_sum),0) 승인금액"))
              + QStringLiteral(",nvl(sum(b.승인금액) - sum(b.부가세),0) 공급가,nvl(sum(b.부가세),0) 부가세,to_number(user_emp_cd) 사번"))
        .line(QStringLiteral("      from   tesmar.bizplay_0411m a left join tesmar.biz카드사내역 b"))
        .line(QStringLiteral("             on a.apv_no = b.승인번호 and a.apv_dt = b.승인일"))
        .line(QStringLiteral("      where  apv_dt >= ") + q.bind(day(f.from)))
        .line(QStringLiteral("      and    apv_dt <= ") + q.bind(day(f.to)))
        .line(QStringLiteral("      and    erp_send is null"))
        .line(QStringLiteral("      group  by user_emp_cd,card_no)"));
    QString joiner = QStringLiteral("where  ");
    if (!f.visibility.everyone) {
        q.line(joiner + QStringLiteral("사번 in ("));
        QStringList placeholders;
        for (const QString& n : addressNumbers(f.visibility.codes))
            placeholders << q.bind(n.toLongLong());
        q.append(placeholders.isEmpty() ? QStringLiteral("null") : placeholders.join(QLatin1Char(',')));
        q.append(QStringLiteral(")"));
        joiner = QStringLiteral("and ");
    }
    if (!f.employee.isEmpty()) {
        if (IsEmployeeNumberFilter(f.employee))
            q.line(joiner + QStringLiteral("사번 = ") + q.bind(ExactNumberValue(f.employee)));
        else
            q.line(joiner + QStringLiteral("사번 in (select aban8 from proddta.f0101 where abalph like ") + q.like(f.employee)
                   + QStringLiteral(")"));
    }
    q.line(QStringLiteral("group by 이름,cardno,사번"))
        .line(QStringLiteral("order by 이름,cardno"));
    return q;
}

SqlBuilder CardPurchaseNoUpdate(qint64 batch, const QString& purchaseNo)
{
    SqlBuilder q;
    q.line(QStringLiteral("update proddta.f0911 set glpo = ") + q.bind(purchaseNo) + QStringLiteral(", glpdct = 'OF'"))
        .line(QStringLiteral("where  glicu = ") + q.bind(batch));
    return q;
}

SqlBuilder CardSummaryUpdate(const QString& approvalNo, const QString& approvalDay, const QString& summary)
{
    SqlBuilder q;
    q.line(QStringLiteral("update tesmar.bizplay_0411m set summary = ") + q.bind(summary))
        .line(QStringLiteral("where  apv_no = ") + q.bind(approvalNo) + QStringLiteral(" and apv_dt = ") + q.bind(approvalDay));
    return q;
}

SqlBuilder CardCompanyAmountUpdate(const QString& approvalNo, const QString& approvalDay, const QString& exactAmount,
                                   const QString& userId)
{
    SqlBuilder q;
    q.line(QStringLiteral("update tesmar.biz카드사내역 set 승인금액 = ") + q.bind(exactAmount) + QStringLiteral(",부가세 = 0,수정자 = ")
           + q.bind(userId) + QStringLiteral(",수정일 = sysdate"))
        .line(QStringLiteral("where  승인번호 = ") + q.bind(approvalNo) + QStringLiteral(" and 승인일 = ") + q.bind(approvalDay));
    return q;
}

SqlBuilder CardCompanyVatClear(const QString& approvalNo, const QString& approvalDay, const QString& userId)
{
    SqlBuilder q;
    q.line(QStringLiteral("update tesmar.biz카드사내역 set 부가세 = 0,수정자 = ") + q.bind(userId) + QStringLiteral(",수정일 = sysdate"))
        .line(QStringLiteral("where  승인번호 = ") + q.bind(approvalNo) + QStringLiteral(" and 승인일 = ") + q.bind(approvalDay));
    return q;
}

SqlBuilder CardCompanyAmountsStatement(const QString& approvalNo, const QString& approvalDay)
{
    SqlBuilder q;
    q.line(QStringLiteral("select 승인금액, 부가세 from tesmar.biz카드사내역"))
        .line(QStringLiteral("where  승인번호 = ") + q.bind(approvalNo) + QStringLiteral(" and 승인일 = ") + q.bind(approvalDay));
    return q;
}

SqlBuilder SupplierByRegNoStatement(const QString& regNo)
{
    SqlBuilder q;
    q.line(QStringLiteral("select replace(replace(abtax,'-',''),' ','') 사업번호, trim(abalph) 거래처명 from proddta.f0101"))
        .line(QStringLiteral("where  trim(abat1) = 'V' and replace(replace(abtax,'-',''),' ','') = ") + q.bind(regNo))
        .line(QStringLiteral("fetch first 1 rows only"));
    return q;
}

SqlBuilder CardMerchantUpdate(const CardMerchant& m, const QString& approvalNo, const QString& approvalDay)
{
    SqlBuilder q;
    q.line(QStringLiteral("update tesmar.bizplay_0411m set mest_nm = ") + q.bind(m.name) + QStringLiteral(",mest_biz_no = ")
           + q.bind(m.regNo) + QStringLiteral(",mest_repr_nm = ") + q.bind(m.representative) + QStringLiteral(",mest_tel_no = ")
           + q.bind(m.phone) + QStringLiteral(",mest_addr_1 = ") + q.bind(m.address));
    if (!m.trade.isEmpty())
        q.append(QStringLiteral(",card_tpbz_nm = ") + q.bind(m.trade));
    q.line(QStringLiteral("where  apv_no = ") + q.bind(approvalNo) + QStringLiteral(" and apv_dt = ") + q.bind(approvalDay));
    return q;
}

SqlBuilder CardEmployeeNoFill(const QDate& from, const QDate& to)
{
    SqlBuilder q;
    q.line(QStringLiteral("update tesmar.bizplay_0411m set user_emp_cd = f_bizplay('9',user_id)"))
        .line(QStringLiteral("where  apv_dt >= ") + q.bind(day(from)) + QStringLiteral(" and apv_dt <= ") + q.bind(day(to))
              + QStringLiteral(" and user_emp_cd is null"))
        // Only rows whose user has a number: the count tells what changed.
        .line(QStringLiteral("and    f_bizplay('9',user_id) is not null"));
    return q;
}

Decimal RoundCents(Decimal value)
{
    value.roundTo(2, Decimal::Rounding::HalfEven);
    return value;
}

Decimal CardVatDifference(const Decimal& amount, const Decimal& vat)
{
    Decimal d = amount;
    d.subtract(vat);
    d.movePoint(-1);
    d = RoundCents(d);
    d.subtract(vat);
    return RoundCents(d);
}

bool CardVatDifferenceRefused(QStringView shown)
{
    Decimal d;
    return Decimal::fromText(shown, &d) == Decimal::Read::Number
           && (d.isNegative() ? d.negated() : d).compare(Decimal::fromInteger(10)) >= 0;
}

} // namespace commonwork
