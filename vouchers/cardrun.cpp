/*
 * Prepares corporate-card approvals for the ERP: one query selects the unsent ones, and each row
 * is turned into the values of a voucher. The SQL functions only build statements with bound
 * values; running them is left to the caller. ReadCardVoucher finds its values by the column names
 * and aliases of CardRunSelection, so the two must change together. The erp_send column closes the
 * loop: the selection takes rows where it is null, and MarkApprovalSent fills it, which keeps a
 * later run from selecting them again.
 */
#include "cardrun.h"

#include "addressrules.h"
#include "recordset.h"
#include "routines.h"
#include "textwidth.h"

#include <QDate>

bool ReadEmployeeNumbers(const QString& text, QStringList* numbers)
{
    // The list is emptied first, but a refused text can leave the entries before the bad one in
    // it: "12345,678" returns false with 12345 stored. Use the list only after true.
    numbers->clear();
    if (text.isEmpty())
        return true;
    // The split keeps empty parts, so a trailing or doubled comma gives an entry of length 0 and
    // the text is refused.
    for (const QString& entry : text.split(QLatin1Char(','))) {
        if (entry.size() != 5)
            return false;
        for (QChar c : entry)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        *numbers << entry;
    }
    return true;
}

SqlBuilder CardRunSelection(const QString& from, const QString& to, const QStringList& include,
                            const QStringList& exclude)
{
    SqlBuilder q;
    q.line(QStringLiteral("select a.card_no, a.apv_dt, a.apv_no, a.apv_can_yn, a.erp_code, a.mest_biz_no, a.mest_nm,"));
    q.line(QStringLiteral("       a.MEST_TAXT_TYP_INFO, a.ErpID, a.user_emp_cd, a.dept_erp_cd, a.Summary,"));
    q.line(QStringLiteral("       b.카드번호, b.사용자사번, b.부서코드, b.GL코드, b.회사코드,"));
    // A null answer counts as 'Y', so ReadCardVoucher drops the tax split only on an explicit 'N'.
    q.line(QStringLiteral("       nvl(f_bizplay('5',a.erp_code),'Y') tax, c.승인금액, c.부가세,"));
    // The short id of the expense's account (a card advance always on the unit 18000).
    q.line(QStringLiteral("       f_bizplay('3', case when trim(a.erp_code) = '11260.21' then '18000' else trim(a.dept_erp_cd) end"));
    q.line(QStringLiteral("                      || '.' || trim(a.erp_code)) glba"));
    q.line(QStringLiteral("from   tesmar.bizplay_0411m a"));
    q.line(QStringLiteral("join   tesmar.bizplay_카드정보 b on b.카드번호 = a.card_no"));
    q.line(QStringLiteral("join   tesmar.biz카드사내역 c on c.승인일 = a.apv_dt and c.승인번호 = a.apv_no"));
    // This floor holds even when the requested period starts earlier. The days are yyyymmdd text,
    // whose order is also date order.
    q.line(QStringLiteral("where  a.apv_dt >= to_char(add_months(sysdate,-2),'yyyymmdd')"));
    q.line(QStringLiteral("and    a.apv_dt between ") + q.bind(from) + QStringLiteral(" and ") + q.bind(to));
    q.line(QStringLiteral("and    nvl(c.승인금액,0) <> 0"));
    q.line(QStringLiteral("and    length(trim(a.erp_code)) = 8"));
    q.line(QStringLiteral("and    a.erp_send is null"));
    q.line(QStringLiteral("and    a.appr_sts = '9'"));
    // An empty inclusion list adds no condition and so admits every holder, not none.
    if (!include.isEmpty())
        q.line(QStringLiteral("and    ") + q.inList(QStringLiteral("b.사용자사번"), include));
    if (!exclude.isEmpty())
        q.line(QStringLiteral("and    ") + q.notInList(QStringLiteral("b.사용자사번"), exclude));
    q.line(QStringLiteral("and    a.mest_biz_no not in (select 코드 from tesmar.code where 분류 = '17')"));
    q.line(QStringLiteral("and    a.dept_erp_cd is not null"));
    return q;
}

// The cut leaves room for the two bytes of "/4": twenty Hangul syllables (40 bytes) become
// fourteen (28), and the suffix brings them to 30.
QString CardRemark(const QVariant& summary)
{
    // 28 of the column's 30 bytes, a Hangul syllable taking two and never split.
    return CutToServerWidth(summary.toString().trimmed(), 28) + QStringLiteral("/4");
}

QString CardFieldName(ErpValue value)
{
    switch (value) {
    case ErpValue::Name:
        return QStringLiteral("가맹점명");
    case ErpValue::Remark:
        return QStringLiteral("적요");
    default:
        return ErpValueName(value);
    }
}

// Applies the same unit rule as the glba column of CardRunSelection; change both together, or the
// account and its short id part ways. Code "11260.21" gives "18000.11260.21" whatever the unit.
QString CardAccount(const QVariant& unit, const QVariant& erpCode)
{
    const QString code = erpCode.toString().trimmed();
    const QString u = code == QLatin1String("11260.21") ? QStringLiteral("18000") : unit.toString().trimmed();
    return u + QLatin1Char('.') + code;
}

bool ReadCardVoucher(const RecordSet& rs, CardVoucher* v, QString* why)
{
    const QString day = rs.text(QStringLiteral("apv_dt"));
    const QDate date = QDate::fromString(day, QStringLiteral("yyyyMMdd"));
    // Checked before anything is written, so on false the voucher is untouched; `why` may be null.
    if (!date.isValid()) {
        if (why)
            *why = QStringLiteral("승인일이 날짜가 아닙니다: ") + day;
        return false;
    }
    v->approvalDate = ToJulian(date);
    const QVariant amount = rs.value(QStringLiteral("승인금액"));
    const QVariant vat = rs.value(QStringLiteral("부가세"));
    const bool taxed = rs.text(QStringLiteral("MEST_TAXT_TYP_INFO")) == QLatin1String("01")
        && rs.text(QStringLiteral("tax")) != QLatin1String("N");
    v->gross = amount;
    if (taxed) {
        // A VAT the card company left empty leaves the net amount empty: the voucher refuses it.
        // The net amount is the exact difference (an empty amount counts 0).
        Decimal net, tax;
        // The subtraction runs only after both reads succeed and leaves its result in `net`: 11000
        // with a VAT of 1000 gives 10000.
        const bool held = Decimal::fromValue(amount, &net) != Decimal::Read::TooLong
                          && Decimal::fromValue(vat, &tax) == Decimal::Read::Number && net.subtract(tax);
        v->net = held ? FigureValue(net) : QVariant();
        v->tax = vat;
    } else {
        // Without a tax split the whole amount is net, so net plus tax still equals gross.
        v->net = amount;
        v->tax = 0;
    }
    const QVariant company = rs.value(QStringLiteral("회사코드"));
    v->company = company.isNull() ? QStringLiteral("00001") : company.toString();
    v->payablesOffset = rs.text(QStringLiteral("GL코드"));
    v->shortId = rs.text(QStringLiteral("glba"));
    v->account = CardAccount(rs.value(QStringLiteral("dept_erp_cd")), rs.value(QStringLiteral("erp_code")));
    v->cardUnit = rs.text(QStringLiteral("부서코드")).left(5).trimmed();
    v->remark = CardRemark(rs.value(QStringLiteral("Summary")));
    v->erpUser = rs.text(QStringLiteral("ErpID"));
    v->employee = rs.text(QStringLiteral("user_emp_cd")).trimmed();
    v->merchant = rs.text(QStringLiteral("mest_nm")).trimmed();
    return true;
}

SqlBuilder SupplierLookup(const QString& digits)
{
    SqlBuilder q;
    q.line(QStringLiteral("select aban8 from proddta.f0101"));
    // Hyphens and blanks are stripped from the stored number only, so `digits` must arrive without
    // them: a stored "123-45-67890" matches "1234567890".
    q.line(QStringLiteral("where  replace(replace(abtax,'-',''),' ','') = ") + q.bind(digits));
    q.line(QStringLiteral("and    abat1 = 'V  '"));
    q.line(QStringLiteral("and    ") + erp::UnitBelow(q, QStringLiteral("abmcu"), 30000));
    q.line(QStringLiteral("fetch  first 1 rows only"));
    return q;
}

SqlBuilder LastSupplierNumber()
{
    // With no supplier in the range, max still returns one row, holding null.
    return SqlBuilder("select max(aban8) from proddta.f0101 where aban8 >= 200000 and aban8 < 300000");
}

SqlBuilder NewBatchKey()
{
    // Every execution uses up a sequence value, so fetch the key once and keep it. On 1 February
    // 2024 the value 7 gives "240320007".
    return SqlBuilder("select to_char(sysdate,'yyddd')||lpad(tesmar.bizplay_seq.nextval,4,'0') from dual");
}

SqlBuilder MarkApprovalSent(const QString& key, const QVariant& card, const QVariant& day, const QVariant& number,
                            const QVariant& cancel)
{
    SqlBuilder q;
    q.line(QStringLiteral("update tesmar.bizplay_0411m set erp_send = ") + q.bind(key));
    q.line(QStringLiteral("where  card_no = ") + q.bind(card));
    // The card company gives an approval's number again on a later day: the day tells them apart.
    q.line(QStringLiteral("and    apv_dt = ") + q.bind(day));
    q.line(QStringLiteral("and    apv_no = ") + q.bind(number));
    // A null cancel flag marks the approval whose flag is null.
    q.line(QStringLiteral("and    nvl(apv_can_yn,' ') = nvl(") + q.bind(cancel) + QStringLiteral(",' ')"));
    // A row already marked keeps its first key; the update then changes no row.
    q.line(QStringLiteral("and    erp_send is null"));
    return q;
}
