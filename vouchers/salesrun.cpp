#include "salesrun.h"

#include "recordset.h"

SqlBuilder SalesRunSelection(const QString& from, const QString& to)
{
    SqlBuilder q;
    q.line(QStringLiteral("select 승인번호, f_get_dj(작성일) 작성일자, f_bizplay('7',사업자번호) 고객번호,"));
    q.line(QStringLiteral("       f_bizplay('8',사업자번호) 고객명, 합계액, 공급가, 세액, 비고, 작성일, 사업자번호"));
    q.line(QStringLiteral("from   tesmar.엑셀매출전표"));
    q.line(QStringLiteral("where  작성일 between ") + q.bind(from) + QStringLiteral(" and ") + q.bind(to));
    q.line(QStringLiteral("and    저장여부 = 'N'"));
    // Numbered by day and approval number, so that a run's counters follow the invoices' order.
    q.line(QStringLiteral("order  by 작성일, 승인번호, 사업자번호"));
    return q;
}

SalesInvoice ReadSalesInvoice(const RecordSet& rs)
{
    SalesInvoice v;
    v.customer = rs.value(QStringLiteral("고객번호"));
    const QVariant name = rs.value(QStringLiteral("고객명"));
    v.customerName = name.isNull() ? QString() : name.toString();
    v.invoiceDate = rs.value(QStringLiteral("작성일자"));
    v.total = rs.value(QStringLiteral("합계액"));
    v.supply = rs.value(QStringLiteral("공급가"));
    const QVariant tax = rs.value(QStringLiteral("세액"));
    v.tax = tax.isNull() ? QVariant(0) : tax;
    const QString remark = rs.text(QStringLiteral("비고"));
    v.remark = remark.isEmpty() ? QStringLiteral(" ") : remark;
    return v;
}

SqlBuilder MarkInvoiceSent(const QString& key, const QVariant& number, const QVariant& day, const QVariant& businessNo)
{
    SqlBuilder q;
    q.line(QStringLiteral("update tesmar.엑셀매출전표 set 저장여부 = ") + q.bind(key));
    q.line(QStringLiteral("where  승인번호 = ") + q.bind(number));
    q.line(QStringLiteral("and    작성일 = ") + q.bind(day));
    q.line(QStringLiteral("and    사업자번호 = ") + q.bind(businessNo));
    q.line(QStringLiteral("and    저장여부 = 'N'"));
    return q;
}
