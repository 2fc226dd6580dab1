#include "voucherrules.h"

#include "digits.h"

#include <QDate>

QString WithoutBlanks(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!c.isSpace())
            out += c;
    return out;
}

bool IsDayText(const QString& text)
{
    if (text.size() != 8 || !IsDigitsOnly(text))
        return false;
    // The digits read as they stand (a format string is parsed again on every call of
    // QDate::fromString, which took a fifth of a card upload's save).
    const auto number = [&text](int from, int count) {
        int v = 0;
        for (int i = from; i < from + count; ++i)
            v = v * 10 + (text[i].unicode() - '0');
        return v;
    };
    return QDate(number(0, 4), number(4, 2), number(6, 2)).isValid();
}

bool RefuseRow(QString* why, const QString& reason)
{
    if (why)
        *why = reason;
    return false;
}

SqlBuilder CardHolderList()
{
    SqlBuilder q;
    q.line(QStringLiteral("select f_get_item('32',사용자사번) 이름,사용자사번 사번,부서코드 부서,카드번호,gl코드,회사코드,사용유무"));
    q.line(QStringLiteral("from   tesmar.bizplay_카드정보"));
    q.line(QStringLiteral("where  사용유무 <> 'N'"));
    q.line(QStringLiteral("order  by 이름 nulls last,카드번호"));
    return q;
}

SqlBuilder CardDeptUpdate(const QString& code, const QString& userId, const QString& card)
{
    SqlBuilder q;
    q.line(QStringLiteral("update tesmar.bizplay_카드정보 set 부서코드 = ") + q.bind(code) + QStringLiteral(",수정자 = ")
           + q.bind(userId) + QStringLiteral(",수정일 = sysdate"));
    q.line(QStringLiteral("where  카드번호 = ") + q.bind(card));
    return q;
}

SqlBuilder CardDeptUnitKnown(const QString& code)
{
    SqlBuilder q;
    q.line(QStringLiteral("select count(*) from proddta.f0006 where mcmcu = ") + q.bindBusinessUnit(code)
           + QStringLiteral(" and (mcstyl is null or mcstyl <> 'WC')"));
    return q;
}

SqlBuilder CardDeptCheck(const QDate& month)
{
    SqlBuilder q;
    q.line(QStringLiteral("select f_get_item('32',b.사용자사번) 이름"));
    q.line(QStringLiteral("from   tesmar.bizplay_0411m a,"));
    q.line(QStringLiteral("       tesmar.bizplay_카드정보 b"));
    q.line(QStringLiteral("where  user_emp_cd = 사용자사번"));
    q.line(QStringLiteral("and    apv_dt like ") + q.likePrefix(month.toString(QStringLiteral("yyyyMM"))));
    q.line(QStringLiteral("and    dept_erp_cd <> 부서코드"));
    return q;
}

SqlBuilder CardApprovalCount()
{
    SqlBuilder q;
    const QString day = q.bindAs(u"approval_day", QString());
    const QString number = q.bindAs(u"approval_no", QString());
    q.line(QStringLiteral("select count(*) from tesmar.biz카드사내역 where 승인일 = ") + day + QStringLiteral(" and 승인번호 = ")
           + number);
    return q;
}

SqlBuilder CardApprovalInsert()
{
    SqlBuilder q;
    QStringList values;
    for (const char16_t* name : {u"approval_day", u"approval_no", u"card_no", u"amount", u"vat", u"business_no", u"writer"})
        values << q.bindAs(name, QString());
    q.line(QStringLiteral("INSERT INTO tesmar.biz카드사내역 (승인일,승인번호,카드번호,승인금액,부가세,사업자번호,입력자,입력일,수정자,수정일) "
                          "values(")
           + values.join(QLatin1Char(',')) + QStringLiteral(",sysdate,null,null)"));
    return q;
}

SqlBuilder SalesBondCount()
{
    SqlBuilder q;
    const QString number = q.bindAs(u"approval_no", QString());
    const QString day = q.bindAs(u"written_day", QString());
    const QString business = q.bindAs(u"business_no", QString());
    q.line(QStringLiteral("select count(*) from tesmar.엑셀매출전표 where 승인번호 = ") + number + QStringLiteral(" and 작성일 = ")
           + day + QStringLiteral(" and 사업자번호 = ") + business);
    return q;
}

SqlBuilder SalesBondInsert()
{
    SqlBuilder q;
    QStringList values;
    for (const char16_t* name : {u"approval_no", u"written_day", u"business_no", u"total", u"supply", u"tax", u"remark"})
        values << q.bindAs(name, QString());
    const QString user = q.bindAs(u"writer", QString());
    q.line(QStringLiteral("INSERT INTO tesmar.엑셀매출전표 (승인번호,작성일,사업자번호,합계액,공급가,세액,비고,저장여부,입력자,입력일) values(")
           + values.join(QLatin1Char(',')) + QStringLiteral(",'N',") + user + QStringLiteral(",sysdate)"));
    return q;
}

SqlBuilder SalesBondInquiry(const QDate& month)
{
    SqlBuilder q;
    q.line(QStringLiteral("select a.*,f_bizplay('8',사업자번호) 거래처명"));
    q.line(QStringLiteral("from   tesmar.엑셀매출전표 a"));
    q.line(QStringLiteral("where  작성일 like ") + q.likePrefix(month.toString(QStringLiteral("yyyyMM"))));
    q.line(QStringLiteral("order  by 작성일,승인번호"));
    return q;
}
