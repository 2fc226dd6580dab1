/*
 * Builds the SQL of the lab window and of the plant code window; nothing here runs a statement,
 * each function returns an SqlBuilder holding text and binds. The discount queries share the
 * priced sales lines and customer filters, the usage queries share the sold weights, and the
 * formula corrections share their day and line conditions. Values given by the caller travel as
 * binds, while table and column names come from constants in this code. Functions ending in Locked
 * select for update, so they need to run in the same transaction as the changes that follow them.
 */
#include "labrules.h"

#include "appsettings.h"
#include "loginstate.h"
#include "routines.h"
#include "standardprices.h"

namespace {
// Blanks that pad a 7-character product code to the 25 characters of the ERP's item column.
const QString kItemPadding(18, QLatin1Char(' '));

// Kilograms per unit of the sales lines; any other unit has no weight.
const QString kKilogramFactor = QStringLiteral(
    "case a.sduom when 'KG' then 1 when 'EA' then 25 when 'EB' then 20 when 'EC' then 15 when 'ED' then 10 end");

// The sales lines that count: sales and returns, from order to invoice.
void addSalesLineConditions(SqlBuilder& q)
{
    // Both conditions use the alias a, so the caller's from clause has to name the sales table a.
    // The status range includes both ends.
    q.line(QStringLiteral("and    a.sddcto in ('SO','SU','CO','CU')"))
        .line(QStringLiteral("and    a.sdlttr >= 502 and a.sdlttr <= 912"));
}

// Supplies the customer numbers used when the setting is absent, as comma-separated text. A key
// not listed here gives an empty string instead of an error, so a new list needs its own branch.
QString settingDefault(const QString& key)
{
    if (key == QLatin1String("SobaekCustomers"))
        return QStringLiteral("32005");
    if (key == QLatin1String("SobaekDetailCustomers"))
        return QStringLiteral("32001,32002,32003,32004");
    if (key == QLatin1String("OsungCustomers"))
        return QStringLiteral("42120");
    if (key == QLatin1String("OsungDetailCustomers"))
        return QStringLiteral("33037");
    return QString();
}
} // namespace

QStringList LabCustomerList(const QString& key)
{
    return ListItems(GetSetting(QStringLiteral("Lab"), key, settingDefault(key)));
}

void AddCustomerFilter(SqlBuilder& q, LabCustomers option, bool detail)
{
    // The detail flag picks a different customer list, since the summary and the detail query
    // select on different customer numbers: by default Sobaek is 32005 in the summary but 32001 to
    // 32004 in the detail.
    switch (option) {
    case LabCustomers::Sobaek:
        q.line(QStringLiteral("and    a.sdan8 in (")
               + q.bindList(LabCustomerList(detail ? QStringLiteral("SobaekDetailCustomers") : QStringLiteral("SobaekCustomers")))
               + QStringLiteral(")"));
        break;
    case LabCustomers::Osung:
        q.line(QStringLiteral("and    a.sdan8 in (")
               + q.bindList(LabCustomerList(detail ? QStringLiteral("OsungDetailCustomers") : QStringLiteral("OsungCustomers")))
               + QStringLiteral(")"));
        break;
    case LabCustomers::OtherThanSobaek: {
        // In the detail the Osung numbers are excluded as well, so with the defaults five
        // customers are left out, against one in the summary.
        QStringList left = LabCustomerList(detail ? QStringLiteral("SobaekDetailCustomers") : QStringLiteral("SobaekCustomers"));
        if (detail)
            left << LabCustomerList(QStringLiteral("OsungDetailCustomers"));
        // An empty "not in ()" is invalid SQL, so with no customers to exclude the condition is
        // dropped and all customers count.
        if (!left.isEmpty())
            q.line(QStringLiteral("and    a.sdan8 not in (") + q.bindList(left) + QStringLiteral(")"));
        break;
    }
    case LabCustomers::All:
        break;
    }
}

namespace {
// The inner groups of the summary and of the species list: the sales lines of the Julian day
// range priced at the standard price of their day and product, per month, product, unit and
// standard price, where the group's sales add up to more than 0; named "a".
void addPricedMonths(SqlBuilder& q, const QString& item, const QDate& from, const QDate& to, LabCustomers option)
{
    // Quantities are stored in hundredths. A group of 4 EA is stored as 400: the quantity becomes
    // 4, the weight 25 * 400 / 100 = 100 kg, and the amount 4 times the standard price. The price
    // join is an inner join on day and product, so a sales line without a price row for its day
    // drops out. When the standard price changes within a month, the month has one group per
    // price, and the outer query has to add them up again.
    q.line(QStringLiteral("from  (select to_char(f_get_jd(a.sdtrdj),'yyyy/mm') sdtrdj, a.sdlitm, sum(a.sduorg) / 100.0 sduorg,"))
        .line(QStringLiteral("              a.sduom, sum(a.sdaexp) sdaexp, ") + kKilogramFactor + QStringLiteral(" * sum(a.sduorg) / 100.0 wt,"))
        .line(QStringLiteral("              b.단가, sum(a.sduorg) / 100.0 * b.단가 amt"))
        .line(QStringLiteral("       from   proddta.f4211 a"))
        .line(QStringLiteral("       join   tesmar.lab_amt b on a.sdtrdj = b.일자 and a.sdlitm = b.품명 || '") + kItemPadding
              + QStringLiteral("'"))
        .line(QStringLiteral("       where  a.sdtrdj >= ") + q.bind(qint64(ToJulian(from))))
        .line(QStringLiteral("       and    a.sdtrdj <= ") + q.bind(qint64(ToJulian(to))));
    addSalesLineConditions(q);
    // The item column is compared with its padding, so the product text must be exactly 7
    // characters long to match; the 18 blanks bring it to 25.
    if (!item.isEmpty())
        q.line(QStringLiteral("       and    a.sdlitm = ") + q.bind(item + kItemPadding));
    AddCustomerFilter(q, option, false);
    // The having clause works per month, product, unit and price. A group whose returns cancel its
    // sales is removed here, before the outer query sums, and so lowers no total.
    q.line(QStringLiteral("       group  by to_char(f_get_jd(a.sdtrdj),'yyyy/mm'), a.sdlitm, a.sduom, b.단가"))
        .line(QStringLiteral("       having sum(a.sdaexp) > 0) a"));
}
} // namespace

// Result amt1 is sdaexp as a percentage of the amount at standard price, not the discount itself:
// 900 against 1000 gives 0.9 and then 90. Rounding to five places before multiplying leaves three
// decimals in the percentage. A standard amount of 0 becomes null through nullif, which gives an
// empty percentage instead of a division error.
SqlBuilder DiscountSummaryQuery(const QString& item, const QDate& from, const QDate& to, LabCustomers option)
{
    SqlBuilder q;
    q.line(QStringLiteral("select a.sdtrdj, trim(a.sdlitm) sdlitm, sum(a.sduorg) sduorg, a.sduom, sum(a.wt) wt, sum(a.amt) amt,"))
        .line(QStringLiteral("       sum(a.sdaexp) sdaexp, round(sum(a.sdaexp) / nullif(sum(a.amt), 0), 5) * 100 amt1"));
    addPricedMonths(q, item, from, to, option);
    // A unit without a kilogram factor has a null weight, and null > 0 is not true, so such rows
    // disappear from the summary along with those of zero or negative weight.
    q.line(QStringLiteral("group  by a.sdtrdj, a.sdlitm, a.sduom"))
        .line(QStringLiteral("having sum(a.wt) > 0"))
        .line(QStringLiteral("order  by a.sdtrdj, a.sdlitm, a.sduom"));
    return q;
}

// Sums the same priced months by the name f_get_item returns for imsrp2, so products sharing that
// name fall into one row per month. Unlike the summary it has no weight condition: units without a
// kilogram factor add to the amounts but not to the weight, because sum skips nulls.
SqlBuilder SpeciesDiscountQuery(const QString& item, const QDate& from, const QDate& to, LabCustomers option)
{
    SqlBuilder q;
    q.line(QStringLiteral("select a.sdtrdj, f_get_item(16, b.imsrp2) imsrpnm, sum(a.wt) wt, sum(a.amt) amt, sum(a.sdaexp) sdaexp,"))
        .line(QStringLiteral("       round(sum(a.sdaexp) / nullif(sum(a.amt), 0), 5) * 100 amt1"));
    addPricedMonths(q, item, from, to, option);
    // This join needs the item code with its padding, which is why addPricedMonths hands on sdlitm
    // untrimmed and only the summary's outer select trims it.
    q.line(QStringLiteral("join   proddta.f4101 b on a.sdlitm = b.imlitm"))
        .line(QStringLiteral("group  by a.sdtrdj, f_get_item(16, b.imsrp2)"))
        .line(QStringLiteral("order  by a.sdtrdj, imsrpnm"));
    return q;
}

// Lists one product per plant, customer, unit, sales price and standard price. Since the prices
// are part of the grouping, a customer who bought at two prices gets two rows. Sales prices are
// stored in ten-thousandths: 12345000 reads as 1234.5. No having clause is applied, so groups made
// up of returns stay visible here although the summary can drop them.
SqlBuilder DiscountDetailQuery(const QString& product, const QDate& from, const QDate& to, LabCustomers option)
{
    SqlBuilder q;
    q.line(QStringLiteral("select f_get_item('1', a.sdemcu) mcdc, f_get_item('2', a.sdan8) abalph, trim(a.sdlitm) sdlitm,"))
        .line(QStringLiteral("       sum(a.sduorg) / 100.0 sduorg, a.sduom, a.sduprc / 10000.0 sduprc, sum(a.sdaexp) sdaexp,"))
        .line(QStringLiteral("       sum(a.sduorg * ") + kKilogramFactor + QStringLiteral(") / 100.0 wt,"))
        .line(QStringLiteral("       to_char(b.적용일,'yyyy-mm-dd') 적용일, b.단가"))
        .line(QStringLiteral("from   proddta.f4211 a"))
        .line(QStringLiteral("join   tesmar.lab_amt b on a.sdtrdj = b.일자 and a.sdlitm = b.품명 || '") + kItemPadding
              + QStringLiteral("'"))
        .line(QStringLiteral("where  a.sdtrdj >= f_get_dj(") + q.bind(DayNumber(from)) + QStringLiteral(")"))
        .line(QStringLiteral("and    a.sdtrdj <= f_get_dj(") + q.bind(DayNumber(to)) + QStringLiteral(")"));
    addSalesLineConditions(q);
    q.line(QStringLiteral("and    a.sdlitm = ") + q.bindItem(product));
    // Passing true selects the detail customer lists, which differ from those behind the summary
    // row.
    AddCustomerFilter(q, option, true);
    q.line(QStringLiteral("group  by f_get_item('1', a.sdemcu), f_get_item('2', a.sdan8), a.sdlitm, a.sduom, a.sduprc,"))
        .line(QStringLiteral("       b.적용일, b.단가"))
        .line(QStringLiteral("order  by mcdc, abalph, a.sdlitm, a.sduom, a.sduprc, b.적용일, b.단가"));
    return q;
}

namespace {
// The sales lines of both lists: under way to invoiced, every order type, with their weight.
void addSoldWeights(SqlBuilder& q, const QDate& from, const QDate& to)
{
    // The item code is trimmed here because both usage queries join it to trimmed codes. The
    // weight comes from f_get_weight for each sales line, not from the kilogram factors of the
    // discount queries, so the two sets of weights need not agree for every unit.
    q.line(QStringLiteral("from  (select trim(sdlitm) sdlitm, f_get_weight(sduom, sduorg) trqt"))
        .line(QStringLiteral("       from   proddta.f4211"))
        .line(QStringLiteral("       where  sdlttr >= 502 and sdlttr <= 912"))
        .line(QStringLiteral("       and    sdtrdj >= ") + q.bind(qint64(ToJulian(from))))
        .line(QStringLiteral("       and    sdtrdj <= ") + q.bind(qint64(ToJulian(to))) + QStringLiteral(") a"));
}
} // namespace

// Works out how much of each ingredient whose code starts with 9 went into the products sold. The
// stored quantity divided by 1000 is used as a percentage of the sold weight: with 500 stored, per
// is 0.5, and 2000 sold gives 2000 * 0.5 / 100 = 10. The result is rounded to whole units only
// after summing.
SqlBuilder PremixUsageQuery(const QDate& from, const QDate& to, const QDate& expiry)
{
    SqlBuilder q;
    q.line(QStringLiteral("select b.ixlitm, b.ixlitmnm, round(sum(a.trqt * b.per / 100.0)) 사용량"));
    addSoldWeights(q, from, to);
    q.line(QStringLiteral("join  (select trim(ixkitl) litm, trim(ixlitm) ixlitm, f_get_item('18', ixlitm) ixlitmnm, ixqnty / 1000.0 per"))
        .line(QStringLiteral("       from   proddta.f3002"))
        .line(QStringLiteral("       where  ixlitm like '9%'"))
        .line(QStringLiteral("       and    ixum <> 'PC'"))
        .line(QStringLiteral("       and    ixefft = ") + q.bind(qint64(ToJulian(expiry))) + QStringLiteral(") b"))
        .line(QStringLiteral("on     a.sdlitm = b.litm"))
        .line(QStringLiteral("group  by b.ixlitm, b.ixlitmnm"))
        .line(QStringLiteral("order  by b.ixlitm, b.ixlitmnm"));
    return q;
}

// Follows two link tables from the class (litm1) through litm2 to the product (litm3) and adds the
// sold weight per class. A product linked to two classes counts in full under both, so the class
// totals can exceed the weight sold. Products without a link are left out.
SqlBuilder ClassUsageQuery(const QDate& from, const QDate& to)
{
    SqlBuilder q;
    q.line(QStringLiteral("select b.litm1, sum(a.trqt) trqt"));
    addSoldWeights(q, from, to);
    q.line(QStringLiteral("join  (select trim(a.bmqzkitl1) litm1, trim(a.bmqzkitl2) litm2, trim(b.bmqzkitl4) litm3"))
        .line(QStringLiteral("       from   proddta.f58kbm01 a"))
        .line(QStringLiteral("       join   proddta.f58kbm04 b on a.bmqzkitl2 = b.bmqzkitl2) b"))
        .line(QStringLiteral("on     a.sdlitm = b.litm3"))
        .line(QStringLiteral("group  by b.litm1"))
        .line(QStringLiteral("order  by b.litm1"));
    return q;
}

// Returns either the single formula lines or one total per product, for versions starting exactly
// on the given day. Both forms carry the same column names, with itm and ixopsq null in the
// totals, but in a different order, so the result has to be read by name and not by position.
SqlBuilder BomEditQuery(const QString& item, const QDate& from, bool perProduct, const QList<qint64>& sequences)
{
    SqlBuilder q;
    if (perProduct)
        q.line(QStringLiteral("select trim(ixkitl) item, null itm, null ixopsq, sum(ixqnty) / 100.0 qty,"));
    else
        q.line(QStringLiteral("select trim(ixkitl) item, trim(ixlitm) itm, ixqnty / 100.0 qty, ixopsq / 100.0 ixopsq,"));
    q.line(QStringLiteral("       ") + lab::BomDateText(QStringLiteral("ixefff")) + QStringLiteral(" stdt, ")
           + lab::BomDateText(QStringLiteral("ixefft")) + QStringLiteral(" eddt"))
        .line(QStringLiteral("from   proddta.f3002"))
        .line(QStringLiteral("where  ixefff = ") + q.bind(qint64(ToJulian(from))));
    lab::AddProductLike(q, item);
    // The sequences are compared with the stored column, which holds hundredths: sequence 30 must
    // be passed as 3000. An empty list means no restriction.
    if (!sequences.isEmpty()) {
        QStringList binds;
        for (qint64 s : sequences)
            binds << q.bind(s);
        q.line(QStringLiteral("and    ixopsq in (") + binds.join(QLatin1Char(',')) + QStringLiteral(")"));
    }
    if (perProduct)
        q.line(QStringLiteral("group  by ixkitl, ixefff, ixefft"))
            .line(QStringLiteral("order  by ixkitl, ixefff, ixefft"));
    else
        q.line(QStringLiteral("order  by 1, 4, 2"));
    return q;
}

namespace {
// The condition of every correction: the version starting on the day, and never a day before
// the server's today.
QString dayCondition(SqlBuilder& q, const QDate& day)
{
    // The day check is part of the statement and uses the server's clock, so a wrong PC date
    // cannot open an old version. Both sides are eight-digit text, which sorts like the dates
    // themselves. For a day already past the statement does not fail; it simply touches no rows,
    // and the row count is the only sign of it.
    return QStringLiteral("ixefff = ") + q.bind(qint64(ToJulian(day))) + QStringLiteral(" and to_char(sysdate,'yyyymmdd') <= ")
        + q.bind(day.toString(QStringLiteral("yyyyMMdd")));
}

// A paper-bag flake product's molasses line at sequence 30 (the line's own keys).
QString molassesLine(SqlBuilder& q, const QDate& day, const QVariant& kit, const QVariant& plant, const QVariant& line)
{
    // Kit, plant and line number come from a row read by MolassesLinesLocked, and the other
    // conditions repeat that query's filter, so a row changed to another ingredient or sequence no
    // longer matches. The pattern wants F as the fifth and P as the seventh character of the
    // product code. There is no day check here as in dayCondition; MolassesLinesLocked returns the
    // server's day as sysdt.
    return QStringLiteral("WHERE  ixefff = ") + q.bind(qint64(ToJulian(day)))
        + QStringLiteral(" and ixkitl like '____F_P%' and trim(ixlitm) = '61101AZ' and ixopsq = 3000 and ixkit = ") + q.bind(kit)
        + QStringLiteral(" and ixmmcu = ") + q.bind(plant) + QStringLiteral(" and ixcpnb = ") + q.bind(line);
}
} // namespace

// Removes the lines of every product whose version starts on that day, not those of a single
// product.
SqlBuilder BomDayDelete(const QDate& day)
{
    SqlBuilder q;
    q.line(QStringLiteral("Delete from proddta.f3002 where ") + dayCondition(q, day));
    return q;
}

// Moves ingredient 11001BF to sequence 50, stored as 5000, in products with F as the fifth
// character. Here the seventh character may be anything, unlike in the molasses statements.
// Running it again changes nothing further.
SqlBuilder BomFlakeSequenceUpdate(const QDate& day)
{
    SqlBuilder q;
    q.line(QStringLiteral("UPDATE proddta.f3002 SET ixopsq = 5000"))
        .line(QStringLiteral("WHERE  ") + dayCondition(q, day) + QStringLiteral(" and ixkitl like '____F__%' and trim(ixlitm) = '11001BF'"));
    return q;
}

// Counts formula lines, not distinct products, and does not look at the ingredient. It tells
// whether the day has any lines of such products; the figure itself is no number of products.
SqlBuilder MolassesProductCount(qint64 julian)
{
    SqlBuilder q;
    q.line(QStringLiteral("select count(*) from proddta.f3002 where ixefff = ") + q.bind(julian) + QStringLiteral(" and ixkitl like '____F_P%'"));
    return q;
}

// Reads the lines to be split and holds them until the transaction ends, so that the quantity seen
// here is still the one MolassesLineLowering subtracts from. The three sort columns are the keys
// to pass on to molassesLine.
SqlBuilder MolassesLinesLocked(qint64 julian)
{
    SqlBuilder q;
    q.line(QStringLiteral("select ixkit, trim(ixkitl) kitl, ixmmcu, ixcpnb, ixqnty, to_char(sysdate,'yyyymmdd') sysdt"))
        .line(QStringLiteral("from   proddta.f3002"))
        .line(QStringLiteral("where  ixefff = ") + q.bind(julian)
              + QStringLiteral(" and ixkitl like '____F_P%' and trim(ixlitm) = '61101AZ' and ixopsq = 3000"))
        .line(QStringLiteral("order  by ixkit, ixmmcu, ixcpnb"))
        .line(QStringLiteral("for update"));
    return q;
}

// Takes 1500, stored hundredths and so 15, off the line; MolassesLineCopy adds the same amount as
// a new line. Together they keep the product's total: 4000 becomes 2500 at sequence 30 plus 1500
// at sequence 50. The two belong in one transaction. The subtraction has no lower limit and
// repeats on each run, so ixqnty from the locked row has to be looked at first.
SqlBuilder MolassesLineLowering(const QDate& day, const QVariant& kit, const QVariant& plant, const QVariant& line)
{
    SqlBuilder q;
    q.line(QStringLiteral("UPDATE proddta.f3002 SET ixqnty = ixqnty - 1500")).line(molassesLine(q, day, kit, plant, line));
    return q;
}

// Line numbers advance in steps of 100: a highest number of 1200 gives 1300. For a kit without
// lines on that day max is null, and so is the result. The number must be fetched anew after each
// copy, since the copy itself takes it.
SqlBuilder BomNextLineNumber(qint64 julian, const QVariant& kit)
{
    SqlBuilder q;
    q.line(QStringLiteral("select max(ixcpnb) + 100 from proddta.f3002 where ixefff = ") + q.bind(julian) + QStringLiteral(" and ixkit = ")
           + q.bind(kit));
    return q;
}

// Adds the split-off line by copying the original and replacing its quantity with 1500, its
// sequence with 5000, the user, program, date and time stamps, and the line number. The insert
// names no columns, so the select list must follow the table's column order exactly. The copy may
// run before or after the lowering, because its quantity is fixed and its sequence keeps it out of
// molassesLine's condition.
SqlBuilder MolassesLineCopy(const QDate& day, const QVariant& kit, const QVariant& plant, const QVariant& line,
                            const QVariant& lineNumber, const QString& user)
{
    SqlBuilder q;
    q.line(QStringLiteral("INSERT INTO proddta.f3002"))
        .line(QStringLiteral("select IXTBM,IXKIT,IXKITL,IXKITA,IXMMCU,IXITM,IXLITM,IXAITM,IXCMCU,IXCPNT,IXSBNT,IXPRTA,1500"))
        .line(QStringLiteral("      ,IXUM,IXBQTY,IXUOM,IXFVBT,IXEFFF,IXEFFT,IXFSER,IXTSER,IXITC,IXFTRC,IXOPTK,IXFORV,IXCSTM,IXCSMP,IXORDW,IXFORQ,IXCOBY,IXCOTY"))
        .line(QStringLiteral("      ,IXFRMP,IXTHRP,IXFRGD,IXTHGD,5000,IXBSEQ,IXFTRP,IXF$RP,IXRSCP,IXSCRP,IXREWP,IXASIP,IXCPYP,IXSTPP,IXLOVD,IXECO,IXECTY,IXECOD"))
        .line(QStringLiteral("      ,IXDSC1,IXLNTY,IXPRIC,IXUNCS,IXPCTK,IXSHNO,IXOMCU,IXOBJ,IXSUB,IXBREV,IXCMRV,IXRVNO,IXUUPG,IXURCD,IXURDT,IXURAT,IXURRF,IXURAB"))
        .line(QStringLiteral("      ,") + q.bind(user)
              + QStringLiteral(",'xov.exe',IXJOBN,f_get_dj(to_char(sysdate,'yyyymmdd')),to_char(sysdate,'hh24miss'),IXAING,IXSUCO,IXSTRC,IXENDC,IXAPSC,")
              + q.bind(lineNumber) + QStringLiteral(",IXBSEQAN,IXBCHAR,IXBOSTR"))
        .line(QStringLiteral("From  proddta.f3002 ") + molassesLine(q, day, kit, plant, line));
    return q;
}

// The two dates act differently: from is the earliest start allowed, while to must equal the end
// date. Grouping leaves out the start date, so two versions of a product with the same end date
// are added into one weight, and 1000 each would show as 2000.
SqlBuilder BomProductsQuery(const QString& item, const QDate& from, const QDate& to, FormulaKind kind)
{
    SqlBuilder q;
    q.line(QStringLiteral("select trim(ixkitl) itemcode, f_get_item('18',ixkitl) itemnm, sum(ixqnty) / 100.0 weight,"))
        .line(QStringLiteral("       ") + lab::BomDateText(QStringLiteral("ixefft")) + QStringLiteral(" enddt"))
        .line(QStringLiteral("from   proddta.f3002"))
        .line(QStringLiteral("where  ixefff >= ") + q.bind(qint64(ToJulian(from))))
        .line(QStringLiteral("and    ixefft = ") + q.bind(qint64(ToJulian(to))));
    lab::AddFormulaKind(q, kind);
    lab::AddProductLike(q, item);
    q.line(QStringLiteral("group  by ixkitl, ixefft"))
        .line(QStringLiteral("order  by ixkitl, ixefft"));
    return q;
}

SqlBuilder IngredientLinesQuery(const QString& product, const QDate& from, const QDate& to)
{
    // Packs the date into digits, which f_get_dj then turns into the stored day number: month 3
    // and day 5 add 305 to the year times 10000.
    auto yyyymmdd = [](const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); };
    SqlBuilder q;
    q.line(QStringLiteral("select trim(ixlitm) ingredcode, f_get_item('18',ixlitm) ingrednm, ixqnty / 100.0 weight,"))
        .line(QStringLiteral("       ") + lab::BomDateText(QStringLiteral("ixefff")) + QStringLiteral(" stdt, ")
              + lab::BomDateText(QStringLiteral("ixefft")) + QStringLiteral(" enddt"))
        .line(QStringLiteral("from   proddta.f3002"))
        .line(QStringLiteral("where  ixefff >= f_get_dj(") + q.bind(yyyymmdd(from)) + QStringLiteral(")"))
        .line(QStringLiteral("and    ixefft = f_get_dj(") + q.bind(yyyymmdd(to)) + QStringLiteral(")"))
        .line(QStringLiteral("and    ixkitl = ") + q.bindItem(product))
        .line(QStringLiteral("order  by ixopsq, ixlitm"));
    return q;
}

// Empties both tables without any condition, so the list must be run as a whole. Being deletes and
// not truncates, they can still be rolled back with their transaction.
QList<SqlBuilder> AppliedTempFormulaClearing()
{
    return {SqlBuilder("delete from tempformula"), SqlBuilder("delete from micro_tempformula")};
}

SqlBuilder PlantProductList()
{
    // Joins code and name into one display text; a product without a name shows empty brackets.
    // The code is the part before " [".
    return SqlBuilder("select itemcode || ' [' || nvl(itemname,'') || ']' item from item order by itemcode, itemname");
}

SqlBuilder FormCodesQuery(const QString& product)
{
    SqlBuilder q;
    q.line(QStringLiteral("select distinct formcode from formula where itemcode = ") + q.bind(product))
        .line(QStringLiteral("order  by formcode"));
    return q;
}

// Trimming before distinct makes versions that differ only in padding appear once. The order is
// that of text, so it follows the numbers only while they have equal length.
SqlBuilder VersionsQuery(const QString& product, const QString& formCode)
{
    SqlBuilder q;
    q.line(QStringLiteral("select distinct trim(ver) ver from formula"))
        .line(QStringLiteral("where  itemcode = ") + q.bind(product) + QStringLiteral(" and formcode = ") + q.bind(formCode))
        .line(QStringLiteral("order  by 1"));
    return q;
}

// Turns the chosen versions into columns v1, v2 and so on, in the order of the list: for 01 and
// 03, v1 holds 01 and v2 holds 03. An ingredient missing from a version has null there, not 0. One
// used under two f_gubun values gets a row for each. The left join keeps ingredients that no
// longer have a master row, which is the case after PlantMasterDelete; their name is then null.
SqlBuilder VersionComparisonQuery(const QString& product, const QString& formCode, const QStringList& versions)
{
    SqlBuilder q;
    q.line(QStringLiteral("select a.ingredcode, b.ingredname ingrednm, a.f_gubun"));
    for (int k = 0; k < versions.size(); ++k)
        q.line(QStringLiteral("     , sum(case when trim(a.ver) = ") + q.bind(versions[k]) + QStringLiteral(" then a.weight end) v")
               + QString::number(k + 1));
    q.line(QStringLiteral("from   formula a left join ingred b on b.ingredcode = a.ingredcode"))
        .line(QStringLiteral("where  a.itemcode = ") + q.bind(product) + QStringLiteral(" and a.formcode = ") + q.bind(formCode))
        .line(QStringLiteral("group  by a.ingredcode, b.ingredname, a.f_gubun"))
        .line(QStringLiteral("order  by a.ingredcode, a.f_gubun"));
    return q;
}

// Oracle does not allow for update together with distinct, so each version comes back once per
// ingredient line and the reader must cope with repeats. A second session asking for the same form
// code waits until the first transaction ends.
SqlBuilder VersionsLocked(const QString& product, const QString& formCode)
{
    SqlBuilder q;
    q.line(QStringLiteral("select trim(ver) ver from formula where itemcode = ") + q.bind(product) + QStringLiteral(" and formcode = ")
           + q.bind(formCode))
        .line(QStringLiteral("for update"));
    return q;
}

namespace {
// The rows of one version of a form code.
QString versionRows(SqlBuilder& q, const QString& product, const QString& formCode, const QString& version)
{
    // VersionCopy and VersionDelete share this condition, so both reach the same rows for a given
    // version. Trimming the column lets the trimmed values from VersionsQuery match padded ones.
    return QStringLiteral("       WHERE  itemcode = ") + q.bind(product) + QStringLiteral(" and formcode = ") + q.bind(formCode)
        + QStringLiteral(" and trim(ver) = ") + q.bind(version);
}
} // namespace

// Copies every line of a version under the number next, keeping the other columns, including
// formdate. The select list relies on the table's column order. Nothing here checks that next is
// unused; an existing version of that number would receive the lines in addition.
SqlBuilder VersionCopy(const QString& product, const QString& formCode, const QString& version, const QString& next)
{
    SqlBuilder q;
    q.line(QStringLiteral("INSERT INTO formula"))
        .line(QStringLiteral("       SELECT itemcode,distribution,ingredcode,weight,gubun,formcode,") + q.bind(next)
              + QStringLiteral(",formdate,persent,f_gubun,seq FROM formula "))
        .line(versionRows(q, product, formCode, version));
    return q;
}

SqlBuilder VersionDelete(const QString& product, const QString& formCode, const QString& version)
{
    SqlBuilder q;
    q.line(QStringLiteral("Delete from formula")).line(versionRows(q, product, formCode, version));
    return q;
}

// Compares ver without trimming, just as FormCodeCopy does, so the rows locked are the ones to be
// copied. No rows means the copy would insert nothing.
SqlBuilder FirstVersionLocked(const QString& product, const QString& formCode)
{
    SqlBuilder q;
    q.line(QStringLiteral("select ver from formula where itemcode = ") + q.bind(product) + QStringLiteral(" and formcode = ")
           + q.bind(formCode) + QStringLiteral(" and ver = '01'"))
        .line(QStringLiteral("for update"));
    return q;
}

// Copies only version 01 to the form code target, where it stays version 01; later versions remain
// behind. Again the values are matched to the table's columns by position.
SqlBuilder FormCodeCopy(const QString& product, const QString& formCode, const QString& target)
{
    SqlBuilder q;
    q.line(QStringLiteral("INSERT INTO formula"))
        .line(QStringLiteral("       SELECT itemcode,distribution,ingredcode,weight,gubun,") + q.bind(target)
              + QStringLiteral(",ver,formdate,persent,f_gubun,seq FROM formula "))
        .line(QStringLiteral("       WHERE  itemcode = ") + q.bind(product) + QStringLiteral(" and formcode = ") + q.bind(formCode)
              + QStringLiteral(" and ver = '01'"));
    return q;
}

namespace {
// The master table of a kind, its key and name columns, and the group of its parked codes.
struct KindTable {
    const char* table;
    const char* key;
    const char* name;
    // The 대분류 value in tesmar_cd that separates parked ingredients from parked products.
    int group;
};
// Table and column names cannot be binds, so the statements below paste them in from these
// constants. Any kind other than Ingredient is treated as a product.
KindTable tableOf(PlantCodeKind kind)
{
    return kind == PlantCodeKind::Ingredient ? KindTable{"ingred", "ingredcode", "ingredname", 5}
                                             : KindTable{"item", "itemcode", "itemname", 6};
}
} // namespace

SqlBuilder PlantMasterList(PlantCodeKind kind)
{
    const KindTable t = tableOf(kind);
    return SqlBuilder(QStringLiteral("select %1 code, %2 name from %3 order by %1").arg(QLatin1String(t.key), QLatin1String(t.name),
                                                                                        QLatin1String(t.table)));
}

// Parked rows keep the code in 설명 and the name in 비고; the aliases match PlantMasterList, so both
// lists can be filled alike.
SqlBuilder ParkedCodeList(PlantCodeKind kind)
{
    SqlBuilder q;
    q.line(QStringLiteral("select 설명 code, 비고 name from tesmar_cd where 대분류 = ") + q.bind(tableOf(kind).group)
           + QStringLiteral(" order by 설명"));
    return q;
}

// Removes the whole master row. Only the code and name survive, and only if ParkedCodeInsert
// stores them in the same transaction; the other columns are lost.
SqlBuilder PlantMasterDelete(PlantCodeKind kind, const QString& code)
{
    const KindTable t = tableOf(kind);
    SqlBuilder q;
    q.line(QStringLiteral("Delete from %1 where %2 = ").arg(QLatin1String(t.table), QLatin1String(t.key)) + q.bind(code));
    return q;
}

// Looks within the kind's own group, so the same code parked as the other kind does not count.
SqlBuilder ParkedCodeCount(PlantCodeKind kind, const QString& code)
{
    SqlBuilder q;
    q.line(QStringLiteral("select count(*) from tesmar_cd where 대분류 = ") + q.bind(tableOf(kind).group) + QStringLiteral(" and 설명 = ")
           + q.bind(code));
    return q;
}

// Numbers the new row one above the group's highest 소분류; nvl makes the first row of an empty group
// 1. The last column records who parked the code and when, as server time, a blank and the user.
SqlBuilder ParkedCodeInsert(PlantCodeKind kind, const QString& code, const QString& name, const QString& user)
{
    const int group = tableOf(kind).group;
    SqlBuilder q;
    const QString groupBind = q.bind(group);
    q.line(QStringLiteral("insert into tesmar_cd (대분류,소분류,설명,비고,비고1)"))
        .line(QStringLiteral("VALUES(") + groupBind + QStringLiteral(",(select nvl(max(소분류),0) + 1 from tesmar_cd where 대분류 = ")
              + q.bind(group) + QStringLiteral("),") + q.bind(code) + QStringLiteral(",") + q.bind(name)
              + QStringLiteral(",to_char(sysdate,'yyyymmddhh24miss') || ' ' || ") + q.bind(user) + QStringLiteral(")"));
    return q;
}

SqlBuilder PlantMasterCount(PlantCodeKind kind, const QString& code)
{
    const KindTable t = tableOf(kind);
    SqlBuilder q;
    q.line(QStringLiteral("select count(*) from %1 where %2 = ").arg(QLatin1String(t.table), QLatin1String(t.key)) + q.bind(code));
    return q;
}

// Restoring creates a fresh row from code and name, not the one that was deleted: rate and stocks
// start at 0 with today's date for an ingredient, and a product gets the fixed times, unit 25 and
// 'M'. Settings that differed before parking have to be entered again.
SqlBuilder PlantMasterInsert(PlantCodeKind kind, const QString& code, const QString& name)
{
    SqlBuilder q;
    if (kind == PlantCodeKind::Ingredient)
        q.line(QStringLiteral("insert into INGRED (INGREDCODE,INGREDNAME,RATE,IN_DATE,PREV_STOCK,CUR_STOCK)"))
            .line(QStringLiteral("VALUES(") + q.bind(code) + QStringLiteral(",") + q.bind(name) + QStringLiteral(",0,to_char(sysdate,'yyyy/mm/dd'),0,0)"));
    else
        q.line(QStringLiteral("insert into ITEM (ITEMCODE,ITEMNAME,MIXINGTIME,DRYTIME,FINALTIME,UNIT,ITEM_GUBUN)"))
            .line(QStringLiteral("VALUES(") + q.bind(code) + QStringLiteral(",") + q.bind(name) + QStringLiteral(",1800,0,0,25,'M')"));
    return q;
}
