/*
 * Builds the SQL statements of the purchasing window and the month arithmetic they need; nothing
 * is run here. A builder takes the filter values, binds the ones it writes itself as parameters
 * and returns an SqlBuilder for the caller to open. Conditions shared between statements come from
 * AppendOrderLineFilter and AppendReceiptFilter, so the order of the calls is the order of the
 * clauses in the SQL. The column aliases are a contract with the pages, which read the fields by
 * these names.
 */
#include "purchasingrules.h"

#include "addressdirectory.h"
#include "purchasingpage.h"
#include "receiptfilter.h"
#include "receipttotals.h"
#include "routines.h"

using namespace purchasing;

namespace {
// The business unit whose address-book rows are the suppliers of the list.
const char* const kSupplierUnit = "16010";
} // namespace

SqlBuilder SupplierList()
{
    // The unit is trimmed before the comparison so that padding in the column does not matter.
    // Suppliers with equal names are ordered by number, which keeps the list stable.
    SqlBuilder q;
    q.line(QStringLiteral("select aban8,trim(abalph) abalph from proddta.f0101"))
        .line(QStringLiteral("where  trim(abmcu) = ") + q.bind(QString::fromLatin1(kSupplierUnit)))
        .line(QStringLiteral("order  by abalph,aban8"));
    return q;
}

LedgerMonth LedgerMonthOf(const QDate& picked)
{
    const QDate first(picked.year(), picked.month(), 1);
    // Going one month on and one day back finds the month's end without a table of lengths: for 15
    // February 2024 it is 1 March less a day, 29 February.
    const QDate last = first.addMonths(1).addDays(-1);
    return LedgerMonth{first.year(), first.month(), qint64(ToJulian(first)), qint64(ToJulian(last))};
}

QString OpeningBalanceColumn(int month)
{
    // The balance at the start of a month is the year's opening figure plus the months before it.
    // January gives the opening column alone; March adds Z1KRTRQT01 and Z1KRTRQT02; December adds
    // 01 to 11, where the loop is capped.
    QString sum = QStringLiteral("Z1KRQTYAPYC");
    for (int m = 1; m < month && m <= 11; ++m)
        sum += QStringLiteral("+Z1KRTRQT%1").arg(m, 2, 10, QLatin1Char('0'));
    return QStringLiteral("(") + sum + QStringLiteral(") 재고");
}

SqlBuilder ImportOrdersStatement(const PurchaseFilter& filter)
{
    SqlBuilder q;
    // The divisors bring scaled whole numbers back to decimals: a pdprrc of 12500 becomes 1.25.
    // The join is an inner one, so an order line without a matching f564709 row is left out.
    q.line(QStringLiteral("select pddoco 오더번호,trim(pdlitm) 원료코드,trim(pddsc1) 원료명,"))
        .line(QStringLiteral("       trim(pdlotn) 로트,pdan8 거래처,f_get_item('10',pdan8) 거래처명,"))
        .line(QStringLiteral("       pduorg / 100000.0 오더수량,pdprrc / 10000.0 단위원가,pdaexp / 1000.0 합계,"))
        .line(QStringLiteral("       v1zxi051 하역회사,f_get_item('10',v1zxi051) 회사명,"
                             "to_char(f_get_jd(v1zxi141),'yyyy-mm-dd') 입항일,to_char(f_get_jd(v1zxi101),'yyyy-mm-dd') 신고일"))
        .line(QStringLiteral("from   proddta.f4311"))
        .line(QStringLiteral("join   proddta.f564709 on v1zxi002 = pddoco and v1zxi003 = pddcto"))
        .line(QStringLiteral("where  pddcto = 'OF'"));
    // Adds its conditions to the where clause opened just above, so it has to stand before the
    // order by.
    AppendOrderLineFilter(q, filter);
    q.line(QStringLiteral("order  by pddoco"));
    return q;
}

SqlBuilder LedgerStatement(const QDate& picked, const QStringList& items)
{
    // Year, month and day range come from one value, so the opening balance and the movements
    // added to it belong to the same month.
    const LedgerMonth m = LedgerMonthOf(picked);
    SqlBuilder q;
    // Part a is a lot's balance at the start of the month, part b its movements per day with a
    // running sum. With an opening of 100, +50 on the first day and -30 on the second, the second
    // day has a running sum of 20: 120 at its end, and 120 + 30 = 150 the day before. The nvl
    // around each decode turns other kinds of movement into 0, since one null would make the whole
    // sum of the kinds null. Rows in which every figure is zero are dropped.
    q.line(QStringLiteral("select f_get_item('13',b.ilitm) 원료,a.년도,to_char(b.일자,'yyyy-mm-dd') 일자,b.모선,"
                          "a.재고 + b.누적사용량 - b.당일사용량 as 전일재고량,"))
        .line(QStringLiteral("       b.입고생산,b.투입,b.투입차이조정,b.폐기출고,b.구매입고조정,b.하역량조정,b.실사조정,"
                             "a.재고 + b.누적사용량 as 현재재고량"))
        // The balance of each lot at the start of the month.
        .line(QStringLiteral("from   (select z1itm,to_char(z1cfy) 년도,trim(z1lotn) 모선,"))
        .line(QStringLiteral("               ") + OpeningBalanceColumn(m.month))
        .line(QStringLiteral("        from   proddta.f58k4103"))
        .line(QStringLiteral("        where  z1itm in (") + q.bindList(items) + QStringLiteral(")"))
        .line(QStringLiteral("        and    z1cfy = ") + q.bind(m.year) + QStringLiteral(") a"))
        // Each lot's days of the month: the day's movement and the running sum up to the day.
        .line(QStringLiteral("join   (select ilitm,년도,일자,모선,사용량 당일사용량,"
                             "sum(사용량) over(partition by 모선 order by 일자,모선) as 누적사용량,"))
        .line(QStringLiteral("               입고생산,투입,투입차이조정,폐기출고,구매입고조정,하역량조정,실사조정"))
        .line(QStringLiteral("        from   (select ilitm,to_char(f_get_jd(iltrdj),'yyyy') 년도,f_get_jd(iltrdj) 일자,모선,"))
        .line(QStringLiteral("                       sum(입고생산) 입고생산,sum(투입) 투입,sum(투입차이조정) 투입차이조정,sum(폐기출고) 폐기출고,"
                             "sum(구매입고조정) 구매입고조정,sum(하역량조정) 하역량조정,sum(실사조정) 실사조정,"))
        .line(QStringLiteral("                       sum(입고생산) + sum(투입) + sum(투입차이조정) + sum(폐기출고) + sum(구매입고조정) + "
                             "sum(하역량조정) + sum(실사조정) as 사용량"))
        // Every ledger line of the month in the column of its kind.
        .line(QStringLiteral("                from   (select ilitm,trim(illotn) 모선,iltrdj,nvl(decode(ildct,'OV',iltrqt),0) 입고생산,"
                             "nvl(decode(ildct,'IM',iltrqt),0) 투입,nvl(decode(ildct,'I7',iltrqt),0) 투입차이조정,"))
        .line(QStringLiteral("                               nvl(decode(ildct,'II',iltrqt),0) 폐기출고,nvl(decode(ildct,'I8',iltrqt),0) 구매입고조정,"
                             "nvl(decode(ildct,'IU',iltrqt),0) 하역량조정,nvl(decode(ildct,'PI',iltrqt),0) 실사조정"))
        .line(QStringLiteral("                        from   proddta.f4111"))
        .line(QStringLiteral("                        where  ilitm in (") + q.bindList(items) + QStringLiteral(")"))
        .line(QStringLiteral("                        and    iltrdj >= ") + q.bind(m.firstDay))
        .line(QStringLiteral("                        and    iltrdj <= ") + q.bind(m.lastDay) + QStringLiteral(") c"))
        .line(QStringLiteral("                group  by ilitm,모선,iltrdj) d) b"))
        .line(QStringLiteral("  on   a.z1itm = b.ilitm"))
        .line(QStringLiteral(" and   a.년도 = b.년도"))
        .line(QStringLiteral(" and   a.모선 = b.모선"))
        .line(QStringLiteral("where  (a.재고 + b.누적사용량 - b.당일사용량 <> 0 or b.입고생산 <> 0 or b.투입 <> 0 or b.투입차이조정 <> 0 "
                             "or b.폐기출고 <> 0 or b.구매입고조정 <> 0 or b.하역량조정 <> 0 or b.실사조정 <> 0 "
                             "or a.재고 + b.누적사용량 <> 0)"))
        .line(QStringLiteral("order  by b.일자,b.ilitm,b.모선"));
    return q;
}

SqlBuilder LotsStatement(const PurchaseFilter& filter)
{
    // The amount of one line: praptd where praopn is 0, otherwise praopn. The tax is worked out
    // from it line by line and then summed.
    const QString a = QStringLiteral("decode(praopn,0,praptd,praopn)");
    // The same choice made on the group's sums, used for the amount. It may stand beside a plain
    // prexr1 because that column is in the group by.
    const QString s = QStringLiteral("decode(sum(praopn),0,sum(praptd),sum(praopn))");
    const QString invoiced = InvoicedQuantitySql();
    const QString weighed = WeighedQuantitySql();
    const QString pre = QStringLiteral("        ");
    SqlBuilder q;
    // Part a sums an order per order date, part b its receipts per lot, month and unit. The inner
    // join leaves out orders without receipts, and an order received in two lots repeats its
    // ordered quantity on both rows, so that column must not be added up over the rows.
    q.line(QStringLiteral("select a.pddoco,a.pduorg,a.pdaexp,a.trdj,b.*"))
        .line(QStringLiteral("from   (select pddoco,pddcto,sum(pduorg) / 100.0 pduorg,sum(pdaexp) pdaexp,"
                             "to_char(f_get_jd(pdtrdj),'yyyy-mm-dd') trdj"))
        .line(QStringLiteral("        from   proddta.f4311"))
        .line(QStringLiteral("        where  pddcto = 'OF'"));
    // Narrows the order part before the join; without a number the condition is left out
    // altogether.
    if (filter.orderNo)
        q.line(QStringLiteral("        and    pddoco = ") + q.bind(*filter.orderNo));
    q.line(QStringLiteral("        group  by pddoco,pddcto,pdtrdj) a"))
        .line(QStringLiteral("join   (select prdoco,prdcto,prlotn,f_get_item('10',a.pran8) pran8,to_char(f_get_jd(prdgl),'yyyy/mm') dgl,pruom,"))
        .line(QStringLiteral("               sum(%1) prsqor,sum(%2) prshpn,sum(%2 - %1) sil,").arg(invoiced, weighed))
        .line(QStringLiteral("               sum(decode(prexr1,'V ',round(%1) / 10.0,0)) tax,").arg(a))
        .line(QStringLiteral("               decode(prexr1,'V ',%1 + round(%1) / 10.0,%1) prapd,prexr1").arg(s));
    ReceiptFilterForm form;
    form.indent = pre;
    form.importOrdersOnly = true;
    // Supplies the from and where of the inner select, including the alias a that pran8 is read
    // through, so it belongs between the column list and the group by.
    AppendReceiptFilter(q, filter, form);
    q.line(QStringLiteral("        group  by prlotn,to_char(f_get_jd(prdgl),'yyyy/mm'),prdoco,prdcto,a.pran8,pruom,abac30,prexr1) b"))
        .line(QStringLiteral("on     b.prdoco = a.pddoco"))
        .line(QStringLiteral("order  by b.prlotn nulls last,b.dgl,b.prdoco"));
    return q;
}

SqlBuilder ReceiptLinesStatement(const PurchaseFilter& filter, bool byInputDate)
{
    const QString amount = QStringLiteral("decode(praopn,0,praptd,praopn)");
    const QString invoiced = InvoicedQuantitySql();
    const QString weighed = WeighedQuantitySql();
    SqlBuilder q;
    // The decode for the tax has no default, so a line whose prexr1 is not 'V ' gets null instead
    // of 0, while its amount falls back to the bare figure. With 'V ' an amount of 50000 gives a
    // tax of 5000 and a total of 55000. The difference is weighed less invoiced: 990 against 1000
    // gives -10. Both quantities are put in by a single arg call, so a percent sign in one cannot
    // be taken for a placeholder of the other.
    q.line(QStringLiteral("select prdoco,prdcto,pran8,f_get_item('10',pran8) an8,trim(prlitm) prlitm,f_get_item('18',prlitm) litmnm,"))
        .line(QStringLiteral("       to_char(f_get_jd(prdgl),'yyyy-mm-dd') dgl,to_char(f_get_jd(prtrdj),'yyyy-mm-dd') trdj,"
                             "trim(prlotn) prlotn,f_get_item('17',prprp5) prp5,prprp5,trim(prvrmk) prvrmk,"))
        .line(QStringLiteral("       %1 prsqor,%2 prshpn,%2 - %1 sil,").arg(invoiced, weighed))
        .line(QStringLiteral("       trim(pruom) pruom,(prprrc / 10000.0) prprrc,decode(prexr1,'V ',%1) / 10.0 tax,").arg(amount))
        .line(QStringLiteral("       decode(prexr1,'V ',%1 + %1 / 10.0,%1) prapd,prexr1").arg(amount));
    ReceiptFilterForm form;
    form.date = byInputDate ? ReceiptFilterForm::Date::Input : ReceiptFilterForm::Date::Receipt;
    AppendReceiptFilter(q, filter, form);
    // The sort follows the date chosen for the filter, so the lines run in order of the day the
    // period was asked for; the order number settles lines of the same day.
    q.line(byInputDate ? QStringLiteral("order  by prtrdj,prdoco") : QStringLiteral("order  by prdgl,prdoco"));
    return q;
}

SqlBuilder SupplierDirectoryStatement(const QString& address, const QString& supplierText)
{
    // FirstFive makes a supplier box entry such as "10234 [ABC]" count by its number, the form
    // SupplierEntry writes.
    return AddressDirectoryStatement(address, supplierText, DirectoryNumberRule::FirstFive, true);
}
