/*
 * Builds the SQL text and bound values for orders, ledger, dispatch, stock, dosing, bulk jobs,
 * feed labels and loading times; no statement is run here. A function starts a SqlBuilder, adds
 * its lines in the order SQL needs them and returns it. Filter texts go in through bind, like and
 * their relatives, while column and table names are joined in as plain text. The helpers that add
 * conditions begin their lines with "and", so they must be called after the where line and before
 * the group by.
 */
#include "productionrules.h"

#include "digits.h"
#include "feedlabel.h"
#include "routines.h"

namespace {
// The tables compared with this value keep their days as numbers, so the date is converted here
// and the bare column is compared with a bound number, with no function around the column.
int julian(const QDate& d)
{
    return int(ToJulian(d));
}

// Kilograms of a group: the unit's weight times the group's sum (no kilograms for another unit).
const char* const kKilos = "(decode(a.sduom,'KG',sum(a.sduorg),'EA',sum(a.sduorg) * 25,'EB',sum(a.sduorg) * 20,"
                           "'EC',sum(a.sduorg) * 15,'ED',sum(a.sduorg) * 10 )) / 100.0 as wt";

// The columns of the bin table, as the copy names them on both sides.
const char* const kBinColumns = "bin,scale,mt_code,capacity,stock,seq,fall,over,under,fastfeed,slowfeed,jogon,jogoff,"
                                "tempbin,gubun";

// The weekday of the daily sales summary's day.
const QString kSummaryWeekday = WeekdayOf(QStringLiteral("f_get_jd(qzdgj)"));

// The order kind's lines (the same in both queries); any other digit adds nothing.
void orderKind(SqlBuilder& q, const QString& kind)
{
    // Kind 2 is kinds 1 and 4 together; kind 3 stands apart with two document types of its own.
    // The line names the alias a, so the statement must read the order lines under that alias.
    if (kind == QLatin1String("1"))
        q.line("and    a.sddcto in ('SO','SU')");
    else if (kind == QLatin1String("2"))
        q.line("and    a.sddcto in ('SO','SU','CO','CU')");
    else if (kind == QLatin1String("3"))
        q.line("and    a.sddcto in ('SJ','CJ')");
    else if (kind == QLatin1String("4"))
        q.line("and    a.sddcto in ('CO','CU')");
}

// The order stage; stage 0 takes the cancelled lines in where `withCancelled`, else adds nothing.
void orderStage(SqlBuilder& q, const QString& stage, bool withCancelled)
{
    // The numbered stages nest: a line at 520 passes stage 1 (502 to 912) but not stage 2 (540 to
    // 912), and a line at 620 passes stages 1, 2 and 3.
    if (stage == QLatin1String("0") && withCancelled)
        q.line("and    ((a.sdlttr >= 502 and a.sdlttr <= 999) or (a.sdlttr >= 980 and a.sdlttr <= 999))");
    else if (stage == QLatin1String("1"))
        q.line("and    a.sdlttr >= 502 and a.sdlttr <= 912");
    else if (stage == QLatin1String("2"))
        q.line("and    a.sdlttr >= 540 and a.sdlttr <= 912");
    else if (stage == QLatin1String("3"))
        q.line("and    a.sdlttr = 620");
}

// Narrows the order lines by two characters of the item code, the fifth for the form and the
// seventh for the packing. A null character, or one outside the accepted letters, adds no
// condition, so items of any form or packing stay in.
void formAndPacking(SqlBuilder& q, const OrdersOptions& o)
{
    static const QString forms = QStringLiteral("MPFC");
    static const QString packings = QStringLiteral("BTP");
    if (!o.form.isNull() && forms.contains(o.form))
        q.line(QStringLiteral("and    substr(a.sdlitm,5,1) = ") + q.bind(QString(o.form)));
    if (!o.packing.isNull() && packings.contains(o.packing))
        q.line(QStringLiteral("and    substr(a.sdlitm,7,1) = ") + q.bind(QString(o.packing)));
}

// The order lines that count: sales and returns from 502 to 912.
void packCountedLines(SqlBuilder& q, const char* indent)
{
    // The indent only lines the text up with the select it goes into: blanks inside a subquery, an
    // empty text at the outer level. Both lines use the alias a.
    q.line(QString::fromLatin1(indent) + QStringLiteral("and    a.sddcto in ('SO','SU','CO','CU')"))
        .line(QString::fromLatin1(indent) + QStringLiteral("and    a.sdlttr >= 502 and a.sdlttr <= 912"));
}

// One flow: the ledger lines of a document type whose item's GL class passes `glClass`, summed
// per ledger day.
void flow(SqlBuilder& q, const char* docType, const QString& glClass, const QString& fromDay, const QString& toDay)
{
    // Writes a bracketed subquery without an alias; the caller adds that and the join. The day is
    // carried twice, dj as the number the flows are joined on and trdj as the date shown.
    // Quantities are in hundredths: 4000 in EA gives iltrqt 40 and trqt 4000 * 25 / 100 = 1000
    // kilograms. Unlisted units add nothing, and a day with no listed unit gets 0 through nvl.
    q.line("       (select il.iltrdj dj,f_get_jd(il.iltrdj) trdj,sum(il.iltrqt) / 100.0 iltrqt,")
        .line("               nvl(sum(decode(il.iltrum,'EA',il.iltrqt * 25,'EB',il.iltrqt * 20,'EC',il.iltrqt * 15,"
              "'ED',il.iltrqt * 10,'KG',il.iltrqt,'TN',il.iltrqt * 1000,'PC',il.iltrqt)) / 100.0,0) trqt,")
        .line("               nvl(sum(il.ilpaid / 100.0),0) paid")
        .line("        from   proddta.f4111 il")
        .line("        join   proddta.f4101 im on il.ilitm = im.imitm")
        .line(QStringLiteral("        where  il.ildct = '%1' and %2").arg(QLatin1String(docType), glClass))
        .line(QStringLiteral("        and    il.iltrdj >= ") + fromDay + QStringLiteral(" and il.iltrdj <= ") + toDay)
        .line("        group  by il.iltrdj)");
}

// The counted lines of the range.
void monthlyCountedLines(SqlBuilder& q, const QString& indent, int fromJulian, int toJulian)
{
    // Leaves the where clause open, so the callers put their own conditions and the group by after
    // it. Both end days are included. The columns need no alias because this is the only table of
    // the select.
    q.line(indent + QStringLiteral("from   proddta.f4211 a"))
        .line(indent + QStringLiteral("Where  sdtrdj >= ") + q.bind(fromJulian))
        .line(indent + QStringLiteral("and    sdtrdj <= ") + q.bind(toJulian))
        .line(indent + QStringLiteral("and    sddcto in ('SO','SU','CO','CU')"))
        .line(indent + QStringLiteral("and    sdlttr >= 502 and sdlttr <= 912"));
}

// One period of the comparison: per item, description and weekday, the days with orders, their
// summed day weights and their average.
void comparePeriod(SqlBuilder& q, const QDate& from, const QDate& to, bool roundAverage)
{
    // Works in two levels so that the count is of days and not of order lines. The inner select
    // adds up an item's lines per day and rounds the day; the outer one groups those days by
    // weekday. Two Mondays of 1200 and 1500 kilograms give total 2700, count 2 and average 1350.
    // The caller writes the alias after the closing bracket.
    const QString weekday = WeekdayOf(QStringLiteral("f_get_jd(sdtrdj)"));
    q.line(QStringLiteral("       (select 제품,제품명,요일,sum(전체물량) 전체물량,count(*) 횟수,")
           + (roundAverage ? QStringLiteral("round(avg(전체물량),0)") : QStringLiteral("avg(전체물량)"))
           + QStringLiteral(" 평균물량"))
        .line("        from")
        .line("               (select f_get_jd(sdtrdj) 일자,trim(sdlitm) 제품,trim(sddsc1) 제품명,")
        .line(QStringLiteral("                       ") + weekday + QStringLiteral(" 요일,round(sum(sditwt) / 10000.0,0) 전체물량"))
        .line("                from   proddta.f4211")
        .line(QStringLiteral("                where  sdtrdj >= ") + q.bind(julian(from)))
        .line(QStringLiteral("                and    sdtrdj <= ") + q.bind(julian(to)))
        .line("                and    sdlttr >= 502 and sdlttr <= 912")
        .line(QStringLiteral("                group  by f_get_jd(sdtrdj),sdlitm,sddsc1,") + weekday + QStringLiteral(") a"))
        .line("        group  by 제품,제품명,요일)");
}

// The weekday figures of the daily sales summary between two days: weekday, average, count and
// total (weights stored times 10000, rounded to whole kilograms).
void summaryFigures(SqlBuilder& q, const QDate& from, const QDate& to)
{
    // Finishes a select list that the caller has begun with its own columns and a trailing comma,
    // then opens the where clause. The caller must go on with conditions and a group by that
    // repeats kSummaryWeekday. The count is of summary rows: stored weights 12000000 and 15000000
    // give average 1350, count 2 and total 2700.
    q.line(QStringLiteral("       ") + kSummaryWeekday + QStringLiteral(" 요일,round(avg(qzitwt) / 10000.0,0) 평균물량,"))
        .line("       count(*) 횟수,round(sum(qzitwt) / 10000.0,0) 전체물량")
        .line("from   proddta.f58k4250")
        .line(QStringLiteral("where  qzdgj >= ") + q.bind(julian(from)))
        .line(QStringLiteral("and    qzdgj <= ") + q.bind(julian(to)));
}

// The alias of a table in the statements that read the four at once.
QString alias(LabelTable t)
{
    // LabelLoadStatement puts these letters both in the select list and in its joins, where the
    // title table is written out as t, so that letter must not change on one side alone.
    switch (t) {
    case LabelTable::Title: return QStringLiteral("t");
    case LabelTable::One: return QStringLiteral("o");
    case LabelTable::Two: return QStringLiteral("w");
    case LabelTable::Three: return QStringLiteral("h");
    }
    return QString();
}

} // namespace

// ---- The daily orders, their item totals and the packaging frames

QString OrderKilograms()
{
    // The sum stands inside decode, so the expression fits only a select that groups by a.sduom
    // and reads the order lines as a. Quantities are in hundredths: a sum of 4000 in EB gives 4000
    // * 20 / 100 = 800 kilograms. A unit outside the list gives null and not 0.
    return QStringLiteral("(decode(a.sduom,'KG',sum(a.sduorg),'EA',sum(a.sduorg) * 25,'EB',sum(a.sduorg) * 20,"
                          "'EC',sum(a.sduorg) * 15,'ED',sum(a.sduorg) * 10)) / 100.0");
}

// Groups by code, description and unit, so an item ordered in both KG and EA has two rows. Kind,
// stage, item code, form and packing narrow the list; the context's business unit, customer and
// item name are not used here. Stage 0 puts no limit on sdlttr, as orderStage is called with
// withCancelled false.
SqlBuilder OrderItemTotalsQuery(const ProQueryContext& c, const OrdersOptions& o)
{
    SqlBuilder q;
    q.line("select trim(a.sdlitm) sdlitm,trim(a.sddsc1) sddsc1,sum(a.sduorg / 100.0) sduorg,a.sduom,")
        .line(OrderKilograms() + QStringLiteral(" as wt"))
        .line("from   proddta.f4211 a")
        .line(QStringLiteral("where  a.sdtrdj >= f_get_dj(") + q.bind(c.fromDay) + QStringLiteral(")"))
        .line(QStringLiteral("and    a.sdtrdj <= f_get_dj(") + q.bind(c.toDay) + QStringLiteral(")"));
    orderKind(q, c.orderKind);
    orderStage(q, c.orderStage, false);
    if (!c.itemCode.isEmpty())
        q.line(QStringLiteral("and    trim(a.sdlitm) like ") + q.like(c.itemCode));
    formAndPacking(q, o);
    q.line("group  by a.sdlitm,a.sddsc1,a.sduom");
    q.line("order  by a.sdlitm,a.sduom");
    return q;
}

// Built from the inside out: the innermost select sums the order lines with their headers, the
// next level adds the loading times, and the outermost adds the latest f42199 entry of the order.
// The two outer levels use left joins, so an order without such records still appears. The filters
// go into the innermost select and must be added before its group by.
SqlBuilder OrderLinesQuery(const ProQueryContext& c, const OrdersOptions& o)
{
    const bool loading = o.view == OrdersView::LoadingTimes;
    // The loading-time view never lists cancelled lines.
    const QString stage = loading ? QStringLiteral("1") : c.orderStage;
    // j1 and j2 are the days asked for, wide1 and wide2 the order days searched. For ship days 10
    // to 20 of a month the order days run from 3 to 27; without ship-date mode the two pairs are
    // equal.
    const int j1 = int(ToJulian(c.from));
    const int j2 = int(ToJulian(c.to));
    // In ship-date mode the order dates lie within seven days of the range.
    const int wide1 = o.shipDates ? int(ToJulian(c.from.addDays(-7))) : j1;
    const int wide2 = o.shipDates ? int(ToJulian(c.to.addDays(7))) : j2;
    // The loading view shows a blank status and its group by leaves both status columns out, so
    // lines of an order that differ only in status add up to one row. In the other view the same
    // expression has to stand in the group by, or the select is not valid.
    const QString status = loading ? QStringLiteral("' '") : QStringLiteral("a.sdlttr || ' / ' || a.sdnxtr");

    SqlBuilder q;
    // tm is a text of twelve characters put together in the last subquery, six for the day and six
    // for the time. Day 124141 and time 93005 give 124141093005; ipil reads the first six
    // characters and hhmm the rest.
    q.line("select a.*,f_get_item('7',substr(b.sltorg,4,5)) ip,to_char(f_get_jd(substr(b.tm,1,6)),'mm/dd') ipil,")
        .line("       lpad(substr(b.tm,7,6),6,'0') hhmm")
        .line("from   (select b.sydoco,lpad(nvl(to_char(c.syadtm),d.pjtime),6,'0') syadtm,a.sdtrdj,a.sddoco,a.sdlttr,")
        .line("               a.sdemcu,a.sdan8,a.usnm,a.sdcars,a.sddcto,a.sdlitm,a.sddsc1,a.sddsc2,a.qty,a.wt,a.sduom,")
        .line("               nvl(d.pjdate,a.sdaddj) sdaddj")
        .line("        from   (select f_get_jd(a.sdtrdj) sdtrdj,a.sddoco,")
        .line(QStringLiteral("                       ") + status + QStringLiteral(" as sdlttr,"))
        .line("                       f_get_item('1',a.sdemcu) sdemcu,a.sdan8,f_get_jd(b.shaddj) sdaddj,")
        .line("                       f_get_item('2',a.sdan8) usnm,decode(a.sdcars,0,' ',a.sdcars) sdcars,a.sddcto,")
        .line("                       trim(a.sdlitm) sdlitm,trim(a.sddsc1) sddsc1,trim(a.sddsc2) sddsc2,")
        .line("                       sum(a.sduorg) / 100.0 as qty,")
        .line(QStringLiteral("                       ") + OrderKilograms() + QStringLiteral(" as wt,a.sduom"))
        .line("                from   proddta.f4211 a")
        .line("                join   proddta.f4201 b on a.sddoco = b.shdoco and a.sddcto = b.shdcto");
    if (o.shipDates)
        q.line(QStringLiteral("                where  a.sdaddj >= ") + q.bind(j1) + QStringLiteral(" and a.sdaddj <= ")
               + q.bind(j2))
            .line(QStringLiteral("                and    a.sdtrdj >= ") + q.bind(wide1) + QStringLiteral(" and a.sdtrdj <= ")
                  + q.bind(wide2));
    else
        q.line(QStringLiteral("                where  a.sdtrdj >= ") + q.bind(j1) + QStringLiteral(" and a.sdtrdj <= ")
               + q.bind(j2));
    orderKind(q, c.orderKind);
    // The stage used is the local one, which the loading view has set to 1; passing the context's
    // stage here would let the cancelled lines back into that view.
    orderStage(q, stage, true);
    if (!c.bizUnit.isEmpty())
        q.line(QStringLiteral("and    trim(a.sdemcu) = ") + q.bind(c.bizUnit));
    // Five digits are taken as a customer number. Anything else is searched for in the names of
    // the address book rows of type C, using the text from the options and not the context's
    // value.
    if (!c.customer.isEmpty()) {
        if (c.customer.size() == 5 && IsDigitsOnly(c.customer))
            q.line(QStringLiteral("and    a.sdan8 = ") + q.bind(c.customer.toInt()));
        else
            q.line(QStringLiteral("and    a.sdan8 in (select aban8 from proddta.f0101 where trim(abat1) = 'C' and trim(abalph) like ")
                   + q.like(o.customerText.trimmed()) + QStringLiteral(")"));
    }
    if (!c.itemCode.isEmpty())
        q.line(QStringLiteral("and    trim(a.sdlitm) like ") + q.like(c.itemCode));
    if (!c.itemName.isEmpty())
        q.line(QStringLiteral("and    a.sditm in (select imitm from proddta.f4101 where imdsc1 like ") + q.like(c.itemName)
               + QStringLiteral(")"));
    // Nine digits at most, because 999999999 still fits an int and a longer number might not. Text
    // that fails the test is ignored, and the list is then not narrowed by order.
    const QString no = o.orderNo.trimmed();
    if (IsDigitsOnly(no) && no.size() <= 9)
        q.line(QStringLiteral("and    a.sddoco = ") + q.bind(no.toInt()));
    formAndPacking(q, o);
    if (loading)
        q.line("                group  by a.sdtrdj,a.sddoco,a.sdan8,b.shaddj,a.sdemcu,a.sdcars,a.sddcto,a.sdlitm,a.sddsc1,"
               "a.sddsc2,a.sduprc,a.sduom,a.sdexr1) a");
    else
        q.line("                group  by a.sdtrdj,a.sddoco,a.sdlttr || ' / ' || a.sdnxtr,a.sdan8,b.shaddj,a.sdemcu,a.sdcars,"
               "a.sddcto,a.sdlitm,a.sddsc1,a.sddsc2,a.sduprc,a.sduom,a.sdexr1) a");
    // The loading time is syadtm from c, or the plant's own pjtime where that is null, padded to
    // six digits. In the last subquery max works on text, which picks the latest entry because the
    // time is padded to a fixed width. Its range is the wide one, so that it covers the same order
    // days as the lines.
    q.line("        left   join proddta.f47146 b on a.sddoco = b.sydoco and a.sddcto = b.sydcto")
        .line("        left   join proddta.f47131 c on a.sddoco = c.sydoco and a.sddcto = c.sydcto")
        .line("        left   join tesmar.pjtime d on a.sddoco = d.doco and a.sddcto = d.dcto) a")
        .line("left   join (select sldoco,sldcto,sltorg,max(slupmj || lpad(to_char(sltday),6,'0')) tm")
        .line("             from   proddta.f42199")
        .line(QStringLiteral("             where  sltrdj >= ") + q.bind(wide1) + QStringLiteral(" and sltrdj <= ")
              + q.bind(wide2) + QStringLiteral(" and sllttr = '520' and slnxtr = '524'"))
        .line("             group  by sldoco,sldcto,sltorg) b on a.sddoco = b.sldoco and a.sddcto = b.sldcto")
        // A steady order, so that a refresh shows every line where it stood.
        .line("order  by a.sdtrdj,a.sddoco,a.sdlitm,a.sdlttr,a.sduom,b.sltorg");
    return q;
}

// Sums one item between two days, one row per unit. The code is compared with equality and not
// with like, so items that merely begin with the same characters stay out.
SqlBuilder ItemOrderTotalQuery(const QString& item, int fromDay, int toDay)
{
    SqlBuilder q;
    q.line("select a.sdlitm,sum(a.sduorg / 100.0) sduorg,a.sduom,")
        .line(OrderKilograms() + QStringLiteral(" as wt"))
        .line("from   proddta.f4211 a")
        .line(QStringLiteral("where  a.sdtrdj >= f_get_dj(") + q.bind(fromDay) + QStringLiteral(")"))
        .line(QStringLiteral("and    a.sdtrdj <= f_get_dj(") + q.bind(toDay) + QStringLiteral(")"))
        .line("and    a.sddcto in ('SO','SU','CO','CU')")
        .line("and    a.sdlttr >= 502 and a.sdlttr <= 912")
        .line(QStringLiteral("and    a.sdlitm = ") + q.bindItem(item))
        .line("group  by a.sdlitm,a.sduom");
    return q;
}

// Gives two shapes of result. By loading day it lists what was loaded that day whatever the order
// date, as sduorg1 and wt1. Otherwise it starts from the orders dated that day and joins the part
// that has a loading record; an item with nothing loaded keeps its row, with null in sduorg1 and
// wt1.
SqlBuilder PackShipmentQuery(const QDate& day, bool byLoadingDay)
{
    SqlBuilder q;
    if (byLoadingDay) {
        // pjdate carries a time of day, so the bounds run from 000000 to 235959; equality with the
        // bare date would find only rows stamped at midnight.
        const QString d = day.toString(QStringLiteral("yyyyMMdd"));
        q.line("select f_get_jd(a.sdtrdj) sdtrdj,trim(a.sdlitm) sdlitm,sum(a.sduorg / 100.0) sduorg1,a.sduom,")
            .line(OrderKilograms() + QStringLiteral(" as wt1"))
            .line("from   proddta.f4211 a")
            .line("join   tesmar.pjtime b on a.sddoco = b.doco and a.sddcto = b.dcto")
            .line(QStringLiteral("where  b.pjdate >= to_date(") + q.bind(d + QStringLiteral("000000"))
                  + QStringLiteral(",'yyyymmddhh24miss')"))
            .line(QStringLiteral("and    b.pjdate <= to_date(") + q.bind(d + QStringLiteral("235959"))
                  + QStringLiteral(",'yyyymmddhh24miss')"));
        packCountedLines(q, "");
        q.line("group  by f_get_jd(a.sdtrdj),a.sdlitm,a.sduom")
            .line("order  by f_get_jd(a.sdtrdj),trim(a.sdlitm),a.sduom");
        return q;
    }
    const int j = int(ToJulian(day));
    q.line("select a.sdtrdj,a.sdlitm,a.sduorg,b.sduorg1,a.sduom,a.wt,b.wt1")
        .line("from   (select f_get_jd(a.sdtrdj) sdtrdj,trim(a.sdlitm) sdlitm,sum(a.sduorg / 100.0) sduorg,a.sduom,")
        .line(QStringLiteral("               ") + OrderKilograms() + QStringLiteral(" as wt"))
        .line("        from   proddta.f4211 a")
        .line(QStringLiteral("        where  a.sdtrdj = ") + q.bind(j));
    packCountedLines(q, "        ");
    q.line("        and    substr(a.sdlitm,7,1) <> 'B'")
        .line("        group  by f_get_jd(a.sdtrdj),a.sdlitm,a.sduom) a")
        .line("left   join (select f_get_jd(a.sdtrdj) sdtrdj,trim(a.sdlitm) sdlitm,sum(a.sduorg / 100.0) sduorg1,a.sduom,")
        .line(QStringLiteral("                    ") + OrderKilograms() + QStringLiteral(" as wt1"))
        .line("             from   proddta.f4211 a")
        .line("             join   tesmar.pjtime b on a.sddoco = b.doco and a.sddcto = b.dcto")
        .line(QStringLiteral("             where  a.sdtrdj = ") + q.bind(j));
    // This side needs no packing condition of its own: the left side has no items of packing B, so
    // such rows find no partner and fall away in the join.
    packCountedLines(q, "             ");
    q.line("             group  by f_get_jd(a.sdtrdj),a.sdlitm,a.sduom) b")
        .line("       on a.sdtrdj = b.sdtrdj and a.sdlitm = b.sdlitm and a.sduom = b.sduom")
        .line("order  by a.sdlitm,a.sduom");
    return q;
}

// Sums what has to be made for the order days. An order without a loading record stays in: the
// left join leaves pjtime null, the bracket is false and "not" makes it true. An order dated the
// 20th and loaded on the 20th stays as well; loaded on the 21st it is left out. The join also
// compares the order day, so a record written under another day does not count.
SqlBuilder PackProductionQuery(const ProQueryContext& c)
{
    SqlBuilder q;
    q.line("select a.sdlitm,f_get_item('18',a.sdlitm) litm,sum(a.sduorg / 100.0) sduorg,a.sduom,")
        .line(OrderKilograms() + QStringLiteral(" as wt"))
        .line("from   proddta.f4211 a")
        .line("left   join tesmar.pjtime b on a.sddoco = b.doco and a.sddcto = b.dcto and a.sdtrdj = f_get_dj(b.trdj)")
        .line(QStringLiteral("where  a.sdtrdj >= ") + q.bind(int(ToJulian(c.from))) + QStringLiteral(" and a.sdtrdj <= ")
              + q.bind(int(ToJulian(c.to))));
    packCountedLines(q, "");
    // Orders loaded on another day than their order date are not made for these days.
    q.line("and    not (a.sdtrdj <> f_get_dj(to_char(b.pjdate,'yyyymmdd')) and b.pjtime is not null)")
        .line("group  by a.sdlitm,a.sduom")
        .line("having substr(trim(a.sdlitm),7,1) <> 'B'")
        .line("order  by a.sdlitm,a.sduom");
    return q;
}

// ---- The item ledger

QStringList LedgerDocumentTypes(const QString& typed, const QString& chosen)
{
    // Typed text wins over the list choice and may hold several codes: "im, ic,,I7" gives IM, IC
    // and I7, with blanks and empty parts dropped and letters raised. Without typed text the code
    // is the first two characters of the chosen entry, its case kept. If both are blank the list
    // is empty.
    QStringList types;
    if (!typed.trimmed().isEmpty()) {
        for (const QString& part : typed.split(QLatin1Char(',')))
            if (const QString t = part.trimmed().toUpper(); !t.isEmpty())
                types << t;
        return types;
    }
    if (const QString c = chosen.trimmed(); !c.isEmpty())
        types << c.left(2);
    return types;
}

// Works in three levels: sums per GL class, document type and unit, then kilograms, then the
// division by 100 and the removal of groups whose quantity or amount is zero. kraw and araw stay
// in stored hundredths, so a caller can total them without rounded parts. A raw sum of 1050 in EA
// gives kraw 26250 and trqt 262.5.
SqlBuilder ItemLedgerQuery(const ProQueryContext& c, const QString& typed, const QString& chosen)
{
    SqlBuilder q;
    q.line("select a.ilglpt,a.ildct,a.iltrum,a.kraw / 100.0 trqt,a.ilpaid,a.kraw,a.araw")
        .line("from   (select ilglpt,ildct,iltrum,iltrqt,ilpaid,araw,")
        .line("               nvl(decode(iltrum,'EA',qraw * 25,'EB',qraw * 20,'EC',qraw * 15,'ED',qraw * 10,'KG',qraw,")
        .line("                                 'TN',qraw * 1000,'PC',qraw),0) kraw")
        .line("        from   (select ilglpt,ildct,trim(iltrum) iltrum,sum(iltrqt) / 100.0 iltrqt,sum(ilpaid) / 100.0 ilpaid,")
        .line("                       sum(iltrqt) qraw,sum(ilpaid) araw")
        .line("                from   proddta.f4111")
        .line(QStringLiteral("                where  ildgl >= f_get_dj(") + q.bind(c.fromDay)
              + QStringLiteral(") and ildgl <= f_get_dj(") + q.bind(c.toDay) + QStringLiteral(")"));
    // The typed text, not the length of the list, decides the form of the condition: typed codes
    // go through inList even when there is one, a list choice becomes a single equality, and with
    // neither the document type stays open.
    const bool typedAny = !typed.trimmed().isEmpty();
    const QStringList types = LedgerDocumentTypes(typed, chosen);
    if (typedAny)
        q.line(QStringLiteral("                and    ") + q.inList(QStringLiteral("ildct"), types));
    else if (!types.isEmpty())
        q.line(QStringLiteral("                and    ildct = ") + q.bind(types.first()));
    if (!c.itemCode.isEmpty())
        q.line(QStringLiteral("                and    illitm like ") + q.like(c.itemCode));
    q.line("                group  by ilglpt,ildct,iltrum) g) a")
        .line("where  a.iltrqt <> 0 and a.ilpaid <> 0")
        .line("order  by a.ilglpt,a.ildct,a.iltrum");
    return q;
}

// ---- The plant's dispatch lines

SqlBuilder DispatchQuery(int fromDay, int toDay, bool byShipDay, bool notWeighedOnly, const QVariant& order)
{
    // day is one of two fixed column names, so it can be joined in as text. The item join is an
    // inner one, so a line whose item is not found is not listed. The customer join is a left one,
    // and an unknown customer shows as a single blank, since Oracle treats null as empty text when
    // joining. szadtm is padded, 93005 to 093005, and trim removes the blank that to_char keeps
    // for a sign.
    SqlBuilder q;
    const QString day = byShipDay ? QStringLiteral("a.szaddj") : QStringLiteral("a.sztrdj");
    q.line("select to_char(f_get_jd(a.sztrdj),'yyyy-mm-dd') sztrdj,a.szdoco,a.szdcto,' ' || c.custname custname,"
           "to_char(f_get_jd(a.szaddj),'yyyy-mm-dd') szaddj,")
        .line("       a.szlitm,b.itemname, nvl(a.szdsc2,' ') szdsc2,a.o_szuorg,a.szuorg,a.szuom,a.szcars,")
        .line("       decode(a.make_flag,'Y','벌크작업중',' ') make,decode(a.out_flag,'Y','상차완료',' ') out,a.insert_flag,")
        .line("       trim(to_char(a.szadtm,'000000')) szadtm,a.szuprc / 10000.0 단가,a.szchgc,a.szan8")
        .line("from   d_sorder a")
        .line("join   item b on a.szlitm = b.itemcode")
        .line("left   join customer c on c.custcode = to_char(a.szan8)")
        .line(QStringLiteral("where  ") + day + QStringLiteral(" >= f_get_dj(") + q.bind(QString::number(fromDay))
              + QStringLiteral(")"))
        .line(QStringLiteral("and    ") + day + QStringLiteral(" <= f_get_dj(") + q.bind(QString::number(toDay))
              + QStringLiteral(")"));
    if (notWeighedOnly)
        q.line("and    a.insert_flag = 'N'");
    if (!order.isNull())
        q.line(QStringLiteral("and    a.szdoco = ") + q.bind(order));
    q.line("order  by sztrdj,a.szcars");
    return q;
}

// ---- The ERP's finished-product bins

SqlBuilder ErpBinQuery(const QString& itemFilter)
{
    // Adds up the stock per item and location and turns hundredths into units. Rows at zero or
    // below are dropped before the sum, not after it. The filter is on the item code, while these
    // rows are matched by item number, so it goes by way of the item master.
    SqlBuilder q;
    q.line("select liitm,f_get_item('12',liitm) liitmn,f_get_item('13',liitm) liitmnm,trim(lilocn) lilocn,"
           "sum(lipqoh) / 100.0 lipqoh")
        .line("from   proddta.f41021")
        .line("where  liglpt in ('QZ30','QZ40')")
        .line("and    lipqoh > 0");
    if (!itemFilter.isEmpty())
        q.line(QStringLiteral("and    liitm in (select to_char(imitm) from proddta.f4101 where imlitm like ")
               + q.like(itemFilter) + QStringLiteral(")"));
    q.line("group  by liitm,lilocn");
    return q;
}

// ---- The production difference

SqlBuilder ProductionDiffQuery(int fromJulian, int toJulian)
{
    // The flows are joined by day with the issues as the base: a day without issues has no row
    // even if goods were produced on it. A day with issues but no entry in another flow gets 0
    // there through nvl.
    SqlBuilder q;
    // The two days are bound once and the resulting texts are used in the four subqueries, so the
    // flows cannot run over different ranges.
    const QString from = q.bind(fromJulian);
    const QString to = q.bind(toJulian);
    q.line("select a.trdj trdj1,")
        .line("       a.iltrqt iltrqt1,nvl(b.iltrqt,0) iltrqt2,nvl(c.iltrqt,0) iltrqt3,nvl(d.iltrqt,0) iltrqt4,")
        .line("       a.trqt trqt1,nvl(b.trqt,0) trqt2,nvl(c.trqt,0) trqt3,nvl(d.trqt,0) trqt4,")
        .line("       a.paid paid1,nvl(b.paid,0) paid2,nvl(c.paid,0) paid3,nvl(d.paid,0) paid4")
        .line("from");
    struct Flow {
        const char* alias;
        const char* docType;
        const char* glClass;
    };
    // The order matters: the first entry becomes the source after "from" and the later ones are
    // left joins onto a.dj. b and d read the same document type and are told apart by the item's
    // GL class alone.
    const Flow flows[] = {
        // A: issues into production (QZ10 items whose code begins with 9 are not issued here).
        {"a", "IM", "(im.imglpt = 'QZ20' or (im.imglpt = 'QZ10' and substr(il.illitm,1,1) <> '9'))"},
        // B: semi-finished goods produced.
        {"b", "IC", "im.imglpt = 'QZ20'"},
        // C: input adjustments.
        {"c", "I7", "im.imglpt in ('QZ10','QZ20')"},
        // D: finished products produced.
        {"d", "IC", "im.imglpt in ('QZ30','QZ40')"},
    };
    for (const Flow& f : flows) {
        const QString alias = QLatin1String(f.alias);
        if (alias != QLatin1String("a"))
            q.line("left   join");
        flow(q, f.docType, QLatin1String(f.glClass), from, to);
        q.line(QStringLiteral("       ") + alias
               + (alias == QLatin1String("a") ? QString() : QStringLiteral(" on a.dj = ") + alias + QStringLiteral(".dj")));
    }
    q.line("order  by a.dj");
    return q;
}

// ---- The monthly orders

SqlBuilder MonthlyOrdersQuery(int fromJulian, int toJulian, bool perItem, const QString& itemCode,
                              const QString& itemName, OwnVolume own)
{
    // Gives two shapes of result. Without perItem the code is cut to six characters, so 1234MAB
    // and 1234MAT merge as 1234MA, and the outer select adds their kilograms over the units; the
    // item filters and own are not used then. With perItem a row is one full code, description and
    // unit, and the filters apply.
    SqlBuilder q;
    if (!perItem) {
        q.line("select a.sdlitm,a.sddsc1,sum(wt) wt")
            .line("From")
            .line("       (select substr(trim(a.sdlitm),1,6) sdlitm,trim(a.sddsc1) sddsc1,sum(a.sduorg) / 100.0 as qty,"
                  "a.sduom,")
            .line(QStringLiteral("               ") + QLatin1String(kKilos));
        monthlyCountedLines(q, QStringLiteral("        "), fromJulian, toJulian);
        q.line("        group  by substr(trim(a.sdlitm),1,6),a.sddsc1,a.sduom) a")
            .line("group  by a.sdlitm,a.sddsc1");
        return q;
    }
    q.line("select trim(a.sdlitm) sdlitm,trim(a.sddsc1) sddsc1,sum(a.sduorg) / 100.0 as qty,a.sduom,")
        .line(QLatin1String(kKilos));
    monthlyCountedLines(q, QString(), fromJulian, toJulian);
    if (!itemCode.isEmpty())
        q.line(QStringLiteral("and    sdlitm like ") + q.like(itemCode));
    if (!itemName.isEmpty())
        q.line(QStringLiteral("and    sditm in (SELECT IMITM From PRODDTA.F4101 WHERE IMDSC1 like ") + q.like(itemName)
               + QStringLiteral(")"));
    // Own volume is read from the sixth character of the item code, A standing for it. A value of
    // own other than these two leaves both sorts in.
    if (own == OwnVolume::Only)
        q.line("and    substr(trim(a.sdlitm),6,1) = 'A'");
    else if (own == OwnVolume::Without)
        q.line("and    substr(trim(a.sdlitm),6,1) <> 'A'");
    q.line("group  by a.sdlitm,a.sddsc1,a.sduom");
    return q;
}

// item is matched as the beginning of the code, so it may be a full code or a six-character one
// from the grouped list: 1234MA brings in both 1234MAB and 1234MAT. They stay on separate rows
// because the select groups by the full code.
SqlBuilder MonthlyItemCustomersQuery(int fromJulian, int toJulian, const QString& item)
{
    SqlBuilder q;
    q.line("select f_get_item('1',a.sdemcu) sdemcu,a.sdan8,f_get_item('2',a.sdan8) usnm,trim(a.sdlitm) sdlitm")
        .line(",sum(a.sduorg) / 100.0 as qty,a.sduom,")
        .line(QLatin1String(kKilos));
    monthlyCountedLines(q, QString(), fromJulian, toJulian);
    q.line(QStringLiteral("and    trim(a.sdlitm) like ") + q.likePrefix(item))
        .line("group  by a.sdemcu,a.sdan8,a.sdlitm,a.sddsc1,a.sduom");
    return q;
}

// item has to be the full trimmed code, since it is compared with equality; a shortened group code
// would not match the longer ones. The rows are split by order, day and unit.
SqlBuilder MonthlyCustomerOrdersQuery(int fromJulian, int toJulian, const QString& item, qint64 customer)
{
    SqlBuilder q;
    q.line("select f_get_item('2',a.sdan8) usnm,trim(a.sdlitm) sdlitm,")
        .line("       f_get_jd(a.sdtrdj) sdtrdj,a.sddoco,sum(a.sduorg) / 100.0 as qty,a.sduom,")
        .line(QStringLiteral("       ") + QLatin1String(kKilos));
    monthlyCountedLines(q, QString(), fromJulian, toJulian);
    q.line(QStringLiteral("and    trim(a.sdlitm) = ") + q.bind(item))
        .line(QStringLiteral("and    sdan8 = ") + q.bind(customer))
        .line("group  by a.sdan8,a.sdlitm,a.sddsc1,a.sdtrdj,a.sddoco,a.sduom");
    return q;
}

// ---- The plant's bins and the daily close

SqlBuilder BinStockQuery(bool current, const QString& fromDay, const QString& toDay)
{
    // Both sources end up with a dt column: the live table gets today's date put in, the stored
    // one brings its own through a.*. The name is the item's, or the ingredient's where the code
    // is not an item. The stored days are yyyymmdd texts, which sort like dates, so a text range
    // works.
    SqlBuilder q;
    if (current)
        q.line("select to_char(sysdate,'yyyymmdd') dt,nvl(b.itemname,c.ingredname) nm,a.*").line("from   bin a");
    else
        q.line("select nvl(b.itemname,c.ingredname) nm,a.*").line("from   tesmar_bin a");
    q.line("left   join item b on a.mt_code = b.itemcode").line("left   join ingred c on a.mt_code = c.ingredcode");
    if (!current)
        q.line(QStringLiteral("where  dt >= ") + q.bind(fromDay) + QStringLiteral(" and dt <= ") + q.bind(toDay));
    return q;
}

// ---- The previous month's orders

QString WeekdayOf(const QString& day)
{
    // day is an SQL expression and goes into the text unbound. Format j gives the Julian day
    // number, whose remainder by 7 is 0 on a Monday: 1 January 2000 is 2451545, remainder 5, so 토.
    // Remainder 6 falls to the default 일. Unlike the weekday formats of to_char, this does not
    // change with the session's language or territory.
    return QStringLiteral("decode(mod(to_number(to_char(%1,'j')),7),0,'월',1,'화',2,'수',3,'목',4,'금',5,'토','일')")
        .arg(day);
}

// Opens the select list that summaryFigures completes, so the call must come directly after the
// first line. The name filter looks the codes up in the item master and matches the summary rows
// on them.
SqlBuilder PrevMonthQuery(const QDate& from, const QDate& to, const QString& itemCode, const QString& itemName)
{
    SqlBuilder q;
    q.line("select trim(qzlitm) 제품,f_get_item('3',qzlitm) 제품명,");
    summaryFigures(q, from, to);
    if (!itemCode.isEmpty())
        q.line(QStringLiteral("and    trim(qzlitm) like ") + q.like(itemCode));
    if (!itemName.isEmpty())
        q.line(QStringLiteral("and    qzlitm in (SELECT IMLITM From PRODDTA.F4101 WHERE IMDSC1 like ") + q.like(itemName)
               + QStringLiteral(")"));
    q.line(QStringLiteral("group  by qzlitm,") + kSummaryWeekday);
    return q;
}

// Takes the same figures as PrevMonthQuery with the customer added to the grouping. For the same
// days an item's customer rows therefore add up to its weekday row in the first grid, apart from
// rounding to whole kilograms.
SqlBuilder PrevMonthCustomersQuery(const QDate& from, const QDate& to, const QString& item)
{
    SqlBuilder q;
    q.line("select qzan8 고객,f_get_item('2',qzan8) 고객명,trim(qzlitm) 제품,f_get_item('3',qzlitm) 제품명,");
    summaryFigures(q, from, to);
    q.line(QStringLiteral("and    qzlitm = ") + q.bindItem(item))
        .line(QStringLiteral("group  by qzan8,qzlitm,") + kSummaryWeekday);
    return q;
}

// The first period is the base of the left join: an item and weekday ordered only in the second
// period has no row, and one ordered only in the first shows nulls for the second. The outer
// select takes the average from the first period alone, so that one is rounded and the other is
// not.
SqlBuilder PrevMonthCompareQuery(const ComparePeriods& p)
{
    SqlBuilder q;
    q.line("select a.제품,a.제품명,a.요일,a.평균물량 전월평균,a.횟수 전월횟수,a.전체물량 전월물량,b.전체물량 당월물량,"
           "b.횟수 당월횟수")
        .line("from");
    comparePeriod(q, p.dt1, p.dt2, true);
    q.line("       a")
        .line("left   join");
    comparePeriod(q, p.dt3, p.dt4, false);
    q.line("       b on a.제품 = b.제품 and a.요일 = b.요일");
    return q;
}

// ---- The dosing lines

const QStringList& CornMaterialCodes()
{
    // The list is static, so the returned reference stays valid after the call. DosingQuery writes
    // the codes between quotes straight into its text, so an entry must not contain a quote.
    static const QStringList codes{"11001BB", "11001BL", "11001BF", "11001BM", "11001BN",
                                   "11001BS", "11001BT", "18001A8", "11001BK"};
    return codes;
}

SqlBuilder DosingQuery(const QString& fromDay, const QString& toDay, bool flake, bool cornOnly)
{
    SqlBuilder q;
    // One select of the inline view: a line's records of the period, per day and material, its
    // figures in the columns of line 1 (swt, wt) or line 2 (swt1, wt1).
    const QString line1 = QStringLiteral("sum(set_qty) swt,sum(act_qty) wt,0 swt1,0 wt1");
    const QString line2 = QStringLiteral("0 swt,0 wt,sum(set_qty) swt1,sum(act_qty) wt1");
    // day names the table's own date column; pdate is renamed to cdate so that the outer select
    // finds one name. kind keeps flake records apart from the dosing ones, as the outer grouping
    // begins with it.
    auto part = [&](const QString& day, const QString& figures, const char* kind, const char* table) {
        const QString dayColumn = day == QLatin1String("cdate") ? day : day + QStringLiteral(" cdate");
        q.line(QStringLiteral("select %1,material_code,material_name,%2,'%3' aa from %4")
                   .arg(dayColumn, figures, QLatin1String(kind), QLatin1String(table)))
            .line(QStringLiteral("where  ") + day + QStringLiteral(" >= ") + q.bind(fromDay) + QStringLiteral(" and ")
                  + day + QStringLiteral(" <= ") + q.bind(toDay))
            .line(QStringLiteral("group  by ") + day + QStringLiteral(",material_code,material_name"));
    };
    q.line("select cdate,material_code,material_name,sum(swt) swt,sum(wt) wt,sum(swt1) swt1,sum(wt1) wt1,"
           "sum(wt) + sum(wt1) as totwt,aa")
        .line("From (");
    part(QStringLiteral("cdate"), line1, "D", "mashschdetail1_c");
    q.line("union");
    part(QStringLiteral("pdate"), line1, "D", "mashschdetail1");
    q.line("union");
    part(QStringLiteral("cdate"), line2, "D", "mashschdetail2_c");
    q.line("union");
    part(QStringLiteral("pdate"), line2, "D", "mashschdetail2");
    if (flake) {
        // The current flake records show under the server's today, as the day texts of the others.
        q.line("union")
            .line("select to_char(sysdate,'yyyy-mm-dd') cdate,material_code,material_name,sum(set_qty) swt,"
                  "sum(act_qty) wt,0 swt1,0 wt1,'F' aa from flakeschdetail")
            .line(QStringLiteral("where  to_char(start_time,'yyyy-mm-dd') >= ") + q.bind(fromDay)
                  + QStringLiteral(" and to_char(start_time,'yyyy-mm-dd') <= ") + q.bind(toDay))
            .line("group  by material_code,material_name")
            .line("union");
        part(QStringLiteral("cdate"), line1, "F", "flakeschdetail_c");
    }
    q.line(") a").line("group  by aa,cdate,material_code,material_name");
    // Works in "having" without a sum because material_code is one of the grouped columns. It has
    // to follow the group by line and come before the order by.
    if (cornOnly)
        q.line(QStringLiteral("having material_code in ('") + CornMaterialCodes().join(QStringLiteral("','"))
               + QStringLiteral("')"));
    q.line("order  by aa,cdate,material_code");
    return q;
}

// ---- The plant's customers

SqlBuilder CustomerFlagsQuery(const QString& name, bool statement, bool sheet, bool notApproved)
{
    SqlBuilder q;
    // The flags come back as display texts; decode sends N, null and other values alike to 아니오.
    q.line("select custcode,custname,decode(bulk_flag,'Y','예','아니오') bulk_flag,decode(ingred_flag,'Y','예','아니오') "
           "ingred_flag,decode(approve_flag,'Y','예','아니오') approve_flag")
        .line("from   customer");
    // The first condition opens with "where", the others with "and".
    bool first = true;
    // first is captured by reference and drops after the first condition, whichever filter that
    // is. With no filter set the lambda is not called, no "where" is written and the whole table
    // is listed.
    auto condition = [&](const QString& text) {
        q.line((first ? QStringLiteral("where  ") : QStringLiteral("and    ")) + text);
        first = false;
    };
    // The name as typed: blanks around it are searched too.
    if (!name.trimmed().isEmpty())
        condition(QStringLiteral("custname like ") + q.like(name));
    if (statement)
        condition(QStringLiteral("bulk_flag = 'Y'"));
    if (sheet)
        condition(QStringLiteral("ingred_flag = 'Y'"));
    if (notApproved)
        condition(QStringLiteral("approve_flag = 'N'"));
    q.line("order by custname");
    return q;
}

// ---- The finished products of the dosing lines

SqlBuilder ProductsQuery(const QString& fromDay, const QString& toDay, DosingLines lines, const QString& itemCode,
                         const QString& itemName)
{
    // Writes one select per dosing line asked for, with Union between them only when there are
    // two, since a union with one side missing is not valid SQL. The outer select works out the
    // rest: target 1000 and production 1012.5 give a difference of 12.5 and a rate of 1.25. A
    // target of 0 gives a null rate instead of a division error, and groups without production are
    // dropped.
    SqlBuilder q;
    auto line = [&](const char* dosing, const char* table) {
        q.line(QStringLiteral("select '%1' dosing,cdate,prod_code,prod_name,sum(act_size) swt,sum(act_total) wt from %2")
                   .arg(QLatin1String(dosing), QLatin1String(table)));
        q.line(QStringLiteral("where  cdate >= ") + q.bind(fromDay) + QStringLiteral(" and cdate <= ") + q.bind(toDay));
        if (!itemCode.isEmpty())
            q.line(QStringLiteral("and    prod_code like ") + q.like(itemCode));
        if (!itemName.isEmpty())
            q.line(QStringLiteral("and    prod_name like ") + q.like(itemName));
        q.line("group  by cdate,prod_code,prod_name");
    };
    q.line("select a.*,a.wt - a.swt 오차,decode(a.swt,0,null,round((a.wt - a.swt) * 1.0 / a.swt * 100,3)) 오차율")
        .line("From (");
    if (lines != DosingLines::B)
        line("A", "mashsch1_c");
    if (lines == DosingLines::Both)
        q.line("Union");
    if (lines != DosingLines::A)
        line("B", "mashsch2_c");
    q.line(") a").line("Where Wt > 0");
    return q;
}

// ---- The bulk schedule

SqlBuilder BulkJobsQuery()
{
    // Takes the jobs from today on; jobdate is a yyyy/mm/dd text, so comparing it as text follows
    // the calendar. A bin missing from the tank list keeps its job with a null scale, while a job
    // whose customer or item is not found is left out. "nulls first" puts jobs without an end time
    // on top, followed by the latest finished.
    SqlBuilder q;
    q.line("select b.scale,a.bin,a.custcode,c.custname,substr(a.itemcode,1,7) item,d.itemname,a.planqty,a.fqty,a.count,"
           "a.product,a.starttime || '~' || a.endtime as timetf,a.carcode,a.starttime,a.endtime,nvl(status,' ') status,"
           "a.jobdate,a.jobno")
        .line("from   bulkschedule a")
        .line("left   join (select decode(scale_no,1,'A',2,'B',3,'C',4,'D',5,'E',6,'F',7,'G') scale,tank_no from tanklist) b")
        .line("       on a.bin = b.tank_no")
        .line("join   customer c on a.custcode = c.custcode")
        .line("join   item d on a.itemcode = d.itemcode")
        .line("where  jobdate >= to_char(sysdate,'yyyy/mm/dd')")
        .line("order by endtime desc nulls first,starttime desc nulls first,a.jobno asc");
    return q;
}

// Lists the lines not yet weighed from fifteen days ago up to yesterday: on 20 May that is 5 to 19
// May. Today is left out by the strict comparison. A vehicle text that is not digits is ignored,
// and the list then covers any vehicle.
SqlBuilder BulkDeleteListQuery(const QString& vehicle)
{
    SqlBuilder q;
    q.line("select to_char(f_get_jd(sztrdj),'yyyy-mm-dd') sztrdj,szdoco,szan8,szlitm,szuorg,szcars,make_flag,out_flag,"
           "insert_flag from d_sorder")
        .line("where  sztrdj >= f_get_dj(to_char(sysdate -15,'yyyymmdd'))")
        .line("and    sztrdj < f_get_dj(to_char(sysdate,'yyyymmdd'))")
        .line("and    insert_flag = 'N'");
    const QString car = vehicle.trimmed();
    if (IsDigitsOnly(car))
        q.line(QStringLiteral("and    szcars = ") + q.bind(car));
    q.line("order by sztrdj,szcars");
    return q;
}

// Day and number together name a job, so both must come from the same row of the job list. The
// rows are returned in batch order.
SqlBuilder BulkBatchQuery(const QString& jobDate, int jobNo)
{
    SqlBuilder q;
    q.line(QStringLiteral("select * from bulkbatch where jobdate = ") + q.bind(jobDate) + QStringLiteral(" and jobno = ")
           + q.bind(jobNo) + QStringLiteral(" order by seq"));
    return q;
}

// ---- The feed label

SqlBuilder LabelListStatement(const QString& codeFilter, const QString& nameFilter)
{
    // The test for null on the joined table leaves the items that have a title row. Both filters
    // are trimmed and raised to capitals before the search, so codes stored in capitals are found
    // when typed in small letters.
    SqlBuilder q;
    q.line(QStringLiteral("select a.itemcode,a.itemname,b.itemcode bitem"))
        .line(QStringLiteral("from   item a"))
        .line(QStringLiteral("left   join sungbun_title b on a.itemcode = b.itemcode"))
        .line(QStringLiteral("where  substr(a.itemcode,7,1) <> 'P'"))
        .line(QStringLiteral("and    b.itemcode is not null"));
    if (const QString code = codeFilter.trimmed().toUpper(); !code.isEmpty())
        q.line(QStringLiteral("and    a.itemcode like ") + q.like(code));
    if (const QString name = nameFilter.trimmed().toUpper(); !name.isEmpty())
        q.line(QStringLiteral("and    a.itemname like ") + q.like(name));
    q.line(QStringLiteral("order  by a.itemcode"));
    return q;
}

// The item code is column 0 and box i of LabelBoxes stands at column i + 1. The title table
// supplies the row and the other three are left-joined, so a missing row there gives nulls in its
// boxes. Without a title row the result is empty.
SqlBuilder LabelLoadStatement(const QString& code)
{
    QStringList columns{QStringLiteral("t.ITEMCODE")};
    for (const LabelBox& b : LabelBoxes())
        columns << alias(b.table) + QLatin1Char('.') + b.column;
    SqlBuilder q;
    // Eight columns a line, for reading.
    for (int i = 0; i < columns.size(); i += 8) {
        // With 20 columns the lines begin at 0, 8 and 16. A comma ends the first two; after the
        // third there is none, since 16 + 8 is not below 20, and a comma before "from" would be a
        // syntax error.
        const QString part = columns.mid(i, 8).join(QLatin1Char(','));
        q.line((i == 0 ? QStringLiteral("select ") : QStringLiteral("       ")) + part + (i + 8 < columns.size() ? QStringLiteral(",") : QString()));
    }
    q.line(QStringLiteral("from   sungbun_title t"));
    for (LabelTable t : {LabelTable::One, LabelTable::Two, LabelTable::Three})
        q.line(QStringLiteral("left   join %1 %2 on %2.itemcode = t.itemcode").arg(LabelTableName(t), alias(t)));
    q.line(QStringLiteral("where  t.itemcode = ") + q.bind(code));
    return q;
}

// Asks the title table alone, because LabelLoadStatement finds a label by that table's row whether
// or not the other three have one.
SqlBuilder LabelCountStatement(const QString& code)
{
    SqlBuilder q;
    q.line(QStringLiteral("select count(*) cnt from sungbun_title where itemcode = ") + q.bind(code));
    return q;
}

// Sets the box columns of one table, so a whole label takes one statement per table. The texts are
// bound as they stand, without the trimming the insert gives some title boxes, and the heading
// columns are not touched. If the code has no row, the statement succeeds and changes nothing.
SqlBuilder LabelUpdateStatement(LabelTable table, const QString& code, const LabelTexts& texts)
{
    SqlBuilder q;
    q.line(QStringLiteral("update ") + LabelTableName(table));
    const QList<LabelBox> boxes = LabelBoxesOf(table);
    for (int i = 0; i < boxes.size(); ++i)
        q.line((i == 0 ? QStringLiteral("set    ") : QStringLiteral("       ")) + boxes[i].column + QStringLiteral(" = ")
               + q.bind(texts.at(boxes[i].array, boxes[i].index)) + (i + 1 < boxes.size() ? QStringLiteral(",") : QString()));
    q.line(QStringLiteral("where  itemcode = ") + q.bind(code));
    return q;
}

// columns and values grow in step: whatever is added to one needs its partner at the same place in
// the other, or texts land in the wrong columns. The headings are fixed texts outside the boxes
// and are written here, not by the update.
SqlBuilder LabelInsertStatement(LabelTable table, const QString& code, const LabelTexts& texts)
{
    SqlBuilder q;
    QStringList columns{QStringLiteral("ITEMCODE")};
    QStringList values{q.bind(code)};
    for (const LabelBox& b : LabelBoxesOf(table)) {
        const QString& t = texts.at(b.array, b.index);
        columns << b.column;
        values << q.bind(table == LabelTable::Title && IsTrimmedOnInsert(b) ? t.trimmed() : t);
    }
    for (const LabelHeading& h : LabelHeadings())
        if (h.table == table) {
            columns << h.column;
            values << q.bind(h.text);
        }
    q.line(QStringLiteral("insert into %1 (%2)").arg(LabelTableName(table), columns.join(QLatin1Char(','))))
        .line(QStringLiteral("values (") + values.join(QLatin1Char(',')) + QStringLiteral(")"));
    return q;
}

// ---- The daily close and the loading time

SqlBuilder DailyCloseDeleteStatement()
{
    // Meant to run before the copy: with today's rows gone first, the close can be repeated on one
    // day without storing the bins twice. Rows of earlier days stay, as dt has to equal today.
    return SqlBuilder("DELETE FROM TESMAR_BIN WHERE dt = to_char(sysdate,'yyyymmdd')");
}

SqlBuilder DailyCloseCopyStatement()
{
    // One list names the columns in both the insert and the select, so a value cannot slip under
    // another column's name. dt is written as the yyyymmdd text that the delete statement and
    // BinStockQuery compare with.
    const QString columns = QString::fromLatin1(kBinColumns);
    return SqlBuilder(QStringLiteral("INSERT INTO TESMAR_BIN (dt,") + columns + QStringLiteral(",입력일) SELECT to_char(sysdate,'yyyymmdd'),")
                      + columns + QStringLiteral(",sysdate FROM BIN A"));
}

SqlBuilder LoadingTimeCheckQuery(const LoadingOrder& o)
{
    // A row comes back when the order has a loading record and also has lines in f4211; the X
    // itself says nothing more than that. The type is bound at a width of two for the comparison
    // with sddcto.
    SqlBuilder check;
    check.line("select 'X' from tesmar.pjtime a")
        .line("where  exists (select * from proddta.f4211")
        .line(QStringLiteral("               where  sddoco = a.doco and sddcto = a.dcto and sddoco = ") + check.bind(o.doco)
              + QStringLiteral(" and sddcto = ") + check.bindPadded(o.dcto, 2, SqlBuilder::Align::Left) + QStringLiteral(")"));
    return check;
}

SqlBuilder LoadingTimeInsertStatement(const LoadingOrder& o, const QString& localIp)
{
    // The insert carries its own condition: a row of the order written by another PC since the
    // check keeps this one out.
    SqlBuilder insert;
    // The select from dual gives one row or none, so for an order that has its record the
    // statement succeeds with 0 rows inserted; the affected count tells the two cases apart. Day
    // and time are the database's, so PCs with differing clocks write comparable values. pjtime is
    // an hhmmss text, as OrderLinesQuery expects it.
    insert.line("insert into tesmar.pjtime (trdj,doco,dcto,pjdate,pjtime,pjip)")
        .line(QStringLiteral("select ") + insert.bind(o.trdj) + QStringLiteral(",") + insert.bind(o.doco) + QStringLiteral(",")
              + insert.bind(o.dcto) + QStringLiteral(",sysdate,to_char(sysdate,'hh24miss'),") + insert.bind(localIp)
              + QStringLiteral(" from dual"))
        .line(QStringLiteral("where  not exists (select 1 from tesmar.pjtime where doco = ") + insert.bind(o.doco)
              + QStringLiteral(" and dcto = ") + insert.bind(o.dcto) + QStringLiteral(")"));
    return insert;
}

SqlBuilder OrderNotLoadedCountQuery(qint64 order)
{
    // Counts the lines with an out_flag other than Y. The answer is 0 for a fully loaded order,
    // and also for a number that has no lines in the table.
    SqlBuilder q;
    q.line(QStringLiteral("select count(*) from d_sorder where szdoco = ") + q.bind(order) + QStringLiteral(" and out_flag <> 'Y'"));
    return q;
}

// Raises the price and sets the mark in one update, and the mark is also the condition: a second
// run, or an overlapping range, does not raise a line twice. nvl is needed because a comparison
// with null is not true, so unmarked lines holding null would be passed over. The step has to be
// in the stored unit, which DispatchQuery divides by 10000.
SqlBuilder CoopPriceCorrectionStatement(qint64 fromJulian, qint64 toJulian)
{
    SqlBuilder q;
    q.line(QStringLiteral("UPDATE d_sorder SET szuprc = szuprc + ") + q.bind(kCoopPriceStep) + QStringLiteral(",szchgc = '1'"))
        .line(QStringLiteral("Where sztrdj >= ") + q.bind(fromJulian))
        .line(QStringLiteral("and   sztrdj <= ") + q.bind(toJulian))
        .line("and   nvl(szchgc,'xxx') <> '1'")
        .line(QStringLiteral("and   szan8 = ") + q.bind(kCoopCustomer));
    return q;
}

// A column name cannot be a bound value, so it is joined into the text and must be a name fixed in
// the program, not something typed. CustomerFlagsQuery shows the value Y as 예 and other values as
// 아니오.
SqlBuilder CustomerFlagUpdateStatement(const char* column, const QString& value, const QString& customer)
{
    SqlBuilder q;
    q.line(QStringLiteral("UPDATE customer SET ") + QString::fromLatin1(column) + QStringLiteral(" = ") + q.bind(value)
           + QStringLiteral(" where custcode = ") + q.bind(customer));
    return q;
}

// Marks the lines with D and deletes nothing. The condition takes only lines with all three flags
// still N, so a line of the order already in bulk work, loaded or weighed keeps its state. The
// marked lines drop out of BulkDeleteListQuery, which asks for insert_flag N.
SqlBuilder BulkWithdrawStatement(qint64 order)
{
    SqlBuilder q;
    q.line(QStringLiteral("UPDATE d_sorder SET make_flag = 'D', insert_flag = 'D'  where szdoco = ") + q.bind(order)
           + QStringLiteral(" and make_flag = 'N' and out_flag = 'N' and insert_flag = 'N'"));
    return q;
}

SqlBuilder BizUnitListQuery()
{
    // The codes are trimmed, which is the form OrderLinesQuery compares with when it filters by
    // trim(a.sdemcu).
    return SqlBuilder("SELECT TRIM(MCMCU) MCMCU,TRIM(MCDC) MCDC FROM proddta.F0006 WHERE MCSTYL IN ('OS','IS') ORDER BY MCMCU");
}

SqlBuilder PrevMonthDaysQuery()
{
    // ReadPrevMonthDays takes these columns by position, so their order must stay. On 20 May 2024
    // they are 20240520, 20240420, 20240401 and 20240430. add_months does not run past the end of
    // a shorter month: 31 March 2024 gives 29 February.
    return SqlBuilder("select to_char(sysdate,'yyyymmdd') today,to_char(add_months(sysdate,-1),'yyyymmdd') ago,"
                      "to_char(add_months(sysdate,-1),'yyyymm') || '01' prev_first,"
                      "to_char(last_day(add_months(sysdate,-1)),'yyyymmdd') prev_last from dual");
}

// add_months keeps month ends: 5 May gives 5 April, but 30 April, being the last day of its month,
// gives 31 March. ReadComparePeriods takes the result as the first day of its earlier period.
SqlBuilder MonthBeforeQuery(const QDate& day)
{
    SqlBuilder q;
    q.line(QStringLiteral("select to_char(add_months(to_date(") + q.bind(day.toString(QStringLiteral("yyyyMMdd")))
           + QStringLiteral(",'yyyymmdd'),-1),'yyyymmdd') dt1 from dual"));
    return q;
}
