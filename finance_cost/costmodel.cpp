/*
 * Values sales at full cost inside the database and turns the result into grid columns. The
 * excluded customer's volumes are read first, because LineValuation binds them into the choice of
 * the step unit costs. The four inquiries wrap that one subquery and differ in their CostVariant,
 * joins and grouping. The figure names are the contract between the SQL and the grid: the sums
 * keep them, the columns look them up, and the profit ladder is worked out from them row by row
 * when the grid is filled.
 */
#include "costmodel.h"

#include "connections.h"
#include "flexgrid.h"
#include "numberformat.h"
#include "recordset.h"

namespace {
// The figures of the valuation that the inquiries sum, in the grids' order.
const char* const kFigures[] = {"판매장려금", "원재료비", "최종운반비", "주선위탁", "전력비배부액", "연료비배부액",
                                "가공인건비", "제조비배부액", "판관비배부액", "채권이자", "잡이익"};

// The period's sales of one customer set: the Julian bounds, without the excluded customer.
QString salesWhere(SqlBuilder& q, const CostInputs& in)
{
    // Both bounds are inclusive. The placeholders belong to `q`, so the text can be used in that
    // builder alone.
    QString w = QStringLiteral("where  qzdgj between ") + q.bind(in.julianFrom) + QStringLiteral(" and ") + q.bind(in.julianTo);
    if (in.excludedCustomer)
        w += QStringLiteral(" and qzan8 <> ") + q.bind(*in.excludedCustomer);
    return w;
}

// LineValuation selects the chosen column under the alias OEM단가 whatever the basis, so the
// formulas after it read one name.
const char* rawMaterialColumn(PriceBasis basis)
{
    switch (basis) {
    case PriceBasis::Oem: return "OEM단가";
    case PriceBasis::Accounting: return "경리기준단가";
    case PriceBasis::TotalAverage: break;
    }
    return "총평균단가";
}
} // namespace

CostVariant CostVariant::Detail()
{
    CostVariant v;
    // Customers whose weight cancels out go as well, so the detail never shows a line with a total
    // weight of 0.
    v.zeroFilter = ZeroFilter::Weight;
    v.rawByOtherCost = false;
    return v;
}

CostVariant CostVariant::CustomerGroups()
{
    CostVariant v;
    v.zeroFilter = ZeroFilter::WeightPlusAmount;
    // Keeps lines without weight that still carry an amount, such as a price correction.
    v.interestSpread = true;
    return v;
}

CostVariant CostVariant::MonthRegion()
{
    CostVariant v;
    // The region inquiries join the store code to code.설명 and, by month, to a_dexp.직매소, so it is
    // compared without padding.
    v.trimStore = true;
    return v;
}

CostVariant CostVariant::RegionStoreCustomer()
{
    // Shares the settings of the month view, so both region inquiries value the same lines alike.
    return MonthRegion();
}

SqlBuilder ExcludedVolumeStatement(const CostInputs& in)
{
    SqlBuilder q;
    // Sales are first summed per item, so f_get_item looks up the class of an item and not of a
    // sales line. An item of another class lands in neither column. The 0 for a missing customer
    // is a mere fallback; ReadExcludedVolumes does not run the statement in that case.
    q.line(QStringLiteral("select sum(자물량) 자물량합계,sum(OEM물량) OEM물량합계"))
        .line(QStringLiteral("from  (select litm,"))
        .line(QStringLiteral("              case when trim(f_get_item('29',litm)) = 'QZ30' then wt end 자물량,"))
        .line(QStringLiteral("              case when trim(f_get_item('29',litm)) = 'QZ40' then wt end OEM물량"))
        .line(QStringLiteral("       from  (select trim(qzlitm) litm,sum(qzitwt) / 10000 wt"))
        .line(QStringLiteral("              from   proddta.f58k4250"))
        .line(QStringLiteral("              where  qzdgj between ") + q.bind(in.julianFrom) + QStringLiteral(" and ") + q.bind(in.julianTo))
        .line(QStringLiteral("              and    qzan8 = ") + q.bind(in.excludedCustomer.value_or(0)))
        .line(QStringLiteral("              group  by trim(qzlitm)) v) w"));
    return q;
}

ExcludedVolumes ExcludedVolumesOf(RecordSet& rs)
{
    ExcludedVolumes v;
    if (rs.isOpen() && rs.recordCount() > 0) {
        rs.moveFirst();
        v.own = FigureOf(rs, QStringLiteral("자물량합계"));
        v.oem = FigureOf(rs, QStringLiteral("OEM물량합계"));
    }
    return v;
}

bool ReadExcludedVolumes(const CostInputs& in, ExcludedVolumes* out)
{
    *out = {};
    // `out` is already zeroed here, so without an exclusion the plant volumes are used
    // uncorrected.
    if (!in.excludedCustomer)
        return true;
    RecordSet rs;
    // A result without rows is not a failure; ExcludedVolumesOf turns it into zeros.
    if (RunQuery(Db::Erp, ExcludedVolumeStatement(in), rs) == QueryOutcome::Failed)
        return false;
    *out = ExcludedVolumesOf(rs);
    return true;
}

QString LineValuation(SqlBuilder& q, const CostInputs& in, const ExcludedVolumes& ex, const CostVariant& v)
{
    // The same expression goes into the select and the group by; trimming in just one of them
    // would make the statement invalid.
    const QString store = v.trimStore ? QStringLiteral("trim(qzmcu)") : QStringLiteral("qzmcu");
    const QString month = QStringLiteral("to_char(f_get_jd(qzdgj),'yyyymm')");

    // The sales lines and the customers' totals of the period.
    QString lineFilter, totalFilter;
    if (v.zeroFilter == CostVariant::ZeroFilter::Weight) {
        lineFilter = QStringLiteral(" having sum(qzitwt) <> 0");
        // The filter on the totals works through the inner join: a customer with lines of 500 and
        // -500 weighs 0 in total and loses both lines, though each passes the line filter.
        totalFilter = lineFilter;
    } else if (v.zeroFilter == CostVariant::ZeroFilter::WeightPlusAmount) {
        // A line with weight 0 and amount -3,000 stays, one with 0 and 0 goes. The customer totals
        // are left unfiltered, so twt and tamt can be 0 and the divisions below guard against it.
        lineFilter = QStringLiteral(" having sum(qzitwt) / 10000 + sum(qzatxa) <> 0");
    }
    // l0 holds the lines per customer, store, item and month; t holds a customer's totals over the
    // whole period, with items of every class. The class filter on f4101 applies to the lines
    // alone, so a line's share is measured against everything the customer bought.
    const QString lines = QStringLiteral(
        "(select l0.sdan8,l0.sdemcu,l0.litm,l0.주문년월,trim(i.imglpt) sdglc,trim(i.imdsc1) itm,l0.wt,l0.amt,t.twt,t.tamt "
        "from (select qzan8 sdan8,%1 sdemcu,trim(qzlitm) litm,%2 주문년월,sum(qzitwt) / 10000 wt,sum(qzatxa) amt "
        "from proddta.f58k4250 %3 group by qzan8,%1,trim(qzlitm),%2%4) l0 "
        "inner join (select qzan8 an8,sum(qzitwt) / 10000 twt,sum(qzatxa) tamt from proddta.f58k4250 %5 group by qzan8%6) t "
        "on t.an8 = l0.sdan8 "
        "inner join proddta.f4101 i on trim(i.imlitm) = l0.litm "
        "where i.imglpt in ('QZ30','QZ40','QZ50'))")
        .arg(store, month, salesWhere(q, in), lineFilter, salesWhere(q, in), totalFilter);

    // The step unit costs of the months with a plant volume: per kind the band with the lowest
    // lower bound that holds the volume (less the excluded customer's); a month where neither kind
    // has a band drops out.
    Decimal both = ex.own;
    // Kind 2 is looked up by own plus OEM volume, so its correction needs both excluded volumes
    // together.
    both.add(ex.oem);
    const QString own = q.bind(ExactNumberValue(ex.own.text())), all = q.bind(ExactNumberValue(both.text()));
    // Both bounds are inclusive, so a volume on a shared edge fits two bands and the ordering
    // settles it: with bands 0 to 100 and 100 to 200, a volume of 100 takes the first. A plant
    // volume of 1,000 with 150 excluded is looked up as 850.
    const QString band = QStringLiteral(
        "(select s.kg단가 from tesmar.a_stepexp s where s.년월 = o.년월 and s.구분 = '%1' "
        "and s.물량1 <= %2 and s.물량2 >= %2 order by s.물량1 fetch first 1 rows only)");
    // The lines are inner joined to this, so a month missing here, also for want of an a_operate
    // row, leaves the whole report. With one kind found, the other price stays null.
    const QString steps = QStringLiteral(
        "(select 년월,자물량단가,전체물량단가 from (select o.년월,%1 자물량단가,%2 전체물량단가 "
        "from tesmar.a_operate o where o.년월 between %3 and %4) "
        "where 자물량단가 is not null or 전체물량단가 is not null)")
        .arg(band.arg(QStringLiteral("1"), QStringLiteral("o.자물량 - ") + own),
             band.arg(QStringLiteral("2"), QStringLiteral("o.자물량 + o.oem - ") + all), q.bind(in.monthFrom),
             q.bind(in.monthTo));

    // The other cost of a product and month: one figure, the average of its rows.
    const QString otherCost = in.basis == PriceBasis::Oem
        ? QStringLiteral("(select 년월,제품,avg(제비용) 제비용 from tesmar.a_oemamt where 년월 between %1 and %2 group by 년월,제품)")
              .arg(q.bind(in.monthFrom), q.bind(in.monthTo))
        : QStringLiteral("(select 년월,제품,avg(제비용) 제비용 from tesmar.a_oemamt1 group by 년월,제품)");

    // The interest on the daily receivable balances at 7% a year.
    const QString interestDays = QStringLiteral("where 일자 between ") + q.bind(in.dayFrom) + QStringLiteral(" and ") + q.bind(in.dayTo);
    // A balance of 36,500,000 earns 7,000 a day, 210,000 over 30 days; rounding comes after the
    // days are summed. The spread form gives one row per customer, the other one row per customer
    // and month.
    const QString interest = v.interestSpread
        ? QStringLiteral("(select to_number(거래처) an8,round(sum((채권액 * 0.07) / 365)) 채권이자 "
                         "from tesmar.a_interest %1 group by 거래처)").arg(interestDays)
        : QStringLiteral("(select to_number(거래처) an8,substr(일자,1,6) 년월,round(sum((채권액 * 0.07) / 365)) 채권이자 "
                         "from tesmar.a_interest %1 group by 거래처,substr(일자,1,6))").arg(interestDays);
    // Must match the grouping above: joining monthly rows without the month condition would repeat
    // each line once per month of interest.
    const QString interestOn = v.interestSpread ? QStringLiteral("e.an8 = l.sdan8")
                                                : QStringLiteral("e.an8 = l.sdan8 and e.년월 = l.주문년월");

    // An amount of a customer and month (잡이익, and the month's interest where it is charged per
    // month) spread over the customer's valued lines of the month by weight, equal parts when they
    // weigh nothing: the shares add up to the amount once.
    const auto spreadByWeight = [](const QString& amount) {
        // An amount of 9,000 over lines weighing 200 and 100 gives 6,000 and 3,000; over lines
        // weighing 1 and -1 the sum is 0 and both get 4,500. The window counts the rows that
        // remain after the joins, so dropped lines take no share.
        const QString part = QStringLiteral("over (partition by l.sdan8,l.주문년월)");
        return QStringLiteral("case when sum(l.wt) %1 <> 0 then %2 * l.wt / sum(l.wt) %1 else %2 / count(*) %1 end")
            .arg(part, amount);
    };
    const QString sundry = spreadByWeight(QStringLiteral("v.잡이익")) + QStringLiteral(" 잡이익");
    // In the spread form the customer's full interest stands on each line here, and the outer
    // select takes the line's part of it.
    const QString interestAmount = v.interestSpread ? QStringLiteral("e.채권이자") : spreadByWeight(QStringLiteral("e.채권이자"));

    // Puts the unit prices and rates beside each line. The left joins keep a line whose rates are
    // missing, with nulls, while the join to the step costs drops it. a_fuel is matched by the
    // fifth character of the item code. 채권율 is a percentage: 250,000 of a total of 1,000,000 gives
    // 25. The labour rate is renamed 가공인건비단가 because the outer select uses 가공인건비 for the amount.
    const QString inner = QStringLiteral(
        "select l.sdan8,l.sdemcu,l.주문년월,l.litm,l.itm,l.sdglc,l.wt,l.amt,l.twt,l.tamt,"
        "case when l.twt = 0 then null else round(l.wt / l.twt,3) end 물량수치,"
        "r.%1 OEM단가,b.제비용,l.amt - l.wt * b.제비용 oem단가1,"
        "f.구분 구분1,f.전력비,f.연료비,f.가공인건비 가공인건비단가,"
        "v.운반비,nvl(v.운반비1,0) 운반비1,s.자물량단가,s.전체물량단가,"
        "v.중량장려금,v.매출장려금,v.중량주선,v.매출주선,"
        "case when l.amt = 0 or l.tamt = 0 then 0 else round(l.amt / l.tamt,6) * 100 end 채권율,"
        "%2 채권이자원,%3 "
        "from %4 l "
        "inner join %5 s on s.년월 = l.주문년월 "
        "left join tesmar.a_rawmat r on r.제품 = l.litm and r.년월 = l.주문년월 "
        "left join tesmar.a_fuel f on f.년월 = l.주문년월 and f.구분 = substr(l.litm,5,1) "
        "left join tesmar.a_valexp v on v.년월 = l.주문년월 and v.거래처코드 = l.sdan8 "
        "left join %6 b on b.년월 = l.주문년월 and b.제품 = l.litm "
        "left join %7 e on %8")
        .arg(QString::fromUtf8(rawMaterialColumn(in.basis)), interestAmount, sundry, lines, steps, otherCost, interest, interestOn);

    // With an amount of 500,000, a weight of 1,000 and a 제비용 of 80, the cost is what remains,
    // 420,000. Without a 제비용 the weight is multiplied by the price of the basis, so a price of 400
    // gives 400,000.
    const QString rawMaterial = v.rawByOtherCost
        ? QStringLiteral("round(case when x.제비용 is not null then x.amt - x.wt * x.제비용 else x.wt * x.OEM단가 end)")
        : QStringLiteral("round(x.wt * x.OEM단가)");
    // The total average basis adds the second freight rate and counts missing rates as 0. On the
    // other bases a missing 운반비 leaves the freight null, which the sums skip.
    const QString freight = in.basis == PriceBasis::TotalAverage
        ? QStringLiteral("round(x.wt * (nvl(x.운반비,0) + x.운반비1))")
        : QStringLiteral("round(x.wt * x.운반비)");
    // An interest of 10,000 on a line with a 채권율 of 25 gives 2,500. The monthly form was already
    // divided by weight and passes through unrounded.
    const QString interestFigure = v.interestSpread ? QStringLiteral("round(x.채권이자원 * x.채권율 / 100,0)")
                                                    : QStringLiteral("x.채권이자원");
    // Most amounts are rounded per line, so the inquiries add up rounded figures. Class QZ50 bears
    // no power, fuel, labour or manufacturing cost, and 판관비배부액 is charged to QZ30 alone, being
    // null elsewhere. 잡이익 is not computed here; it comes through x.* from the inner select.
    return QStringLiteral(
        "(select x.*,"
        "%1 원재료비,"
        "case when x.sdglc = 'QZ50' then 0 else round(x.wt * x.전력비) end 전력비배부액,"
        "case when x.sdglc = 'QZ50' then 0 else round(x.wt * x.연료비) end 연료비배부액,"
        "case when x.sdglc = 'QZ50' then 0 else round(x.wt * x.가공인건비단가) end 가공인건비,"
        "%2 최종운반비,"
        "round(x.wt * nvl(x.중량장려금,0) + x.amt * nvl(x.매출장려금,0)) 판매장려금,"
        "round(x.wt * nvl(x.중량주선,0) + x.amt * nvl(x.매출주선,0)) 주선위탁,"
        "case when x.sdglc = 'QZ50' then 0 else round(x.wt * x.전체물량단가) end 제조비배부액,"
        "case when x.sdglc = 'QZ30' then round(x.wt * x.자물량단가) end 판관비배부액,"
        "%3 채권이자 "
        "from (%4) x)")
        .arg(rawMaterial, freight, interestFigure, inner);
}

namespace {
// The sums of weight, amount and every figure over the rows of `alias`, each under its name.
QString figureSums(const char* alias)
{
    const QString a = QString::fromLatin1(alias);
    // Each sum keeps the name of its source column, so the result can be summed again by the same
    // function, as MonthRegionStatement does.
    QString sums = QStringLiteral("sum(%1.wt) wt,sum(%1.amt) amt").arg(a);
    for (const char* f : kFigures)
        sums += QStringLiteral(",sum(%1.%2) %2").arg(a, QString::fromUtf8(f));
    return sums;
}

// The region of a store: its class-05 code row's 비고1 after a three-character prefix.
const char* const kRegion = "substr(y.비고1,4,length(y.비고1) - 3)";
} // namespace

SqlBuilder CustomerGroupStatement(const CostInputs& in, const ExcludedVolumes& ex)
{
    SqlBuilder q;
    const QString sums = figureSums("z");
    // Grouping goes by the code k.그룹, not by its label, so different codes shown as 기타 stay in
    // separate rows. The left join keeps customers without a group, and they get that label too.
    q.line(QStringLiteral("select case k.그룹 when '1' then '양계' when '2' then '양돈1' when '4' then '특수' "
                          "when '6' then '양돈2' else '기타' end 부서,"))
        .line(QStringLiteral("       f_get_item('1',z.sdemcu) 직매소,f_get_item('2',z.sdan8) nm,"))
        .line(QStringLiteral("       ") + sums)
        .line(QStringLiteral("from   ") + LineValuation(q, in, ex, CostVariant::CustomerGroups()) + QStringLiteral(" z"))
        .line(QStringLiteral("left   join tesmar.custgb k on k.거래처 = z.sdan8"))
        .line(QStringLiteral("group  by k.그룹,z.sdemcu,z.sdan8"))
        .line(QStringLiteral("order  by k.그룹,직매소,nm,z.sdan8"));
    return q;
}

SqlBuilder DetailStatement(const CostInputs& in, const ExcludedVolumes& ex)
{
    SqlBuilder q;
    // No grouping here: the rates and unit prices reach the grid through z.* for the line they
    // were applied to.
    q.line(QStringLiteral("select z.*,f_get_item('2',z.sdan8) nm,f_get_item('1',z.sdemcu) 직매소"))
        .line(QStringLiteral("from   ") + LineValuation(q, in, ex, CostVariant::Detail()) + QStringLiteral(" z"))
        .line(QStringLiteral("order  by z.sdan8,z.주문년월,z.litm,z.sdemcu"));
    return q;
}

SqlBuilder MonthRegionStatement(const CostInputs& in, const ExcludedVolumes& ex)
{
    SqlBuilder q;
    QString expenses;
    for (const QString& e : StoreExpenseKinds())
        expenses += QStringLiteral(",sum(b.%1) %1").arg(e);
    // Summed in two stages because expenses exist once per store and month: joined straight to the
    // lines, a store with 40 lines would count its expenses 40 times. The inner query makes one
    // row per store and month, the outer one adds the stores of a region.
    q.line(QStringLiteral("select a.년월,a.지역,") + figureSums("a") + expenses)
        .line(QStringLiteral("from  (select z.주문년월 년월,z.sdemcu,y.비고1,%1 지역,").arg(QString::fromUtf8(kRegion)) + figureSums("z"))
        .line(QStringLiteral("       from   ") + LineValuation(q, in, ex, CostVariant::MonthRegion()) + QStringLiteral(" z"))
        .line(QStringLiteral("       inner  join tesmar.code y on y.설명 = z.sdemcu and y.분류 = '05'"))
        .line(QStringLiteral("       group  by y.비고1,z.sdemcu,z.주문년월) a"))
        .line(QStringLiteral("left   join tesmar.a_dexp b on b.직매소 = a.sdemcu and b.년월 = a.년월"))
        .line(QStringLiteral("group  by a.년월,a.지역"))
        .line(QStringLiteral("order  by a.년월,a.지역"));
    return q;
}

SqlBuilder RegionStoreCustomerStatement(const CostInputs& in, const ExcludedVolumes& ex)
{
    SqlBuilder q;
    // The region is cut from 비고1 starting at its fourth character, so "01-서울" shows as 서울.
    // Grouping is by the full 비고1, from which the region text is derived.
    q.line(QStringLiteral("select %1 지역,f_get_item('1',z.sdemcu) 직매소,f_get_item('2',z.sdan8) nm,")
               .arg(QString::fromUtf8(kRegion))
           + figureSums("z"))
        .line(QStringLiteral("from   ") + LineValuation(q, in, ex, CostVariant::RegionStoreCustomer()) + QStringLiteral(" z"))
        .line(QStringLiteral("inner  join tesmar.code y on y.설명 = z.sdemcu and y.분류 = '05'"))
        .line(QStringLiteral("group  by y.비고1,z.sdemcu,z.sdan8"))
        .line(QStringLiteral("order  by 지역,직매소,nm,z.sdan8"));
    return q;
}

QList<GridColumn> ReportFigureColumns()
{
    using namespace ReportFigureColumn;
    // Weight stands apart from the list below because its total has a format of its own, which
    // shows 0 instead of a blank.
    QList<GridColumn> cols{
        {.col = Weight, .field = QStringLiteral("wt"), .format = QStringLiteral("#,###"), .total = GridTotal::Sum,
         .totalFormat = QStringLiteral("#,##0")},
    };
    const std::pair<int, const char*> figures[] = {
        {Amount, "amt"},
        {SalesIncentive, "판매장려금"},
        {RawMaterial, "원재료비"},
        {Freight, "최종운반비"},
        {Brokerage, "주선위탁"},
        {Power, "전력비배부액"},
        {Fuel, "연료비배부액"},
        {ProcessingLabour, "가공인건비"},
        {Manufacturing, "제조비배부액"},
        {SellingAdmin, "판관비배부액"},
        {BondInterest, "채권이자"},
        {OtherIncome, "잡이익"},
    };
    for (const auto& [col, field] : figures)
        cols.append({.col = col, .field = QString::fromUtf8(field), .format = QStringLiteral("#,###"), .total = GridTotal::Sum});
    // These have no field in the result set; their text is computed from the figures of the row.
    cols << ProfitColumns({Iomc, Pl1, Pl2, Pl3, Pl4, IomcLessInterest});
    return cols;
}

QList<GridColumn> StoreExpenseColumns()
{
    // A missing expense shows "0", an expense of exactly 0 nothing; the total and 직매소비용계 add
    // the expenses as shown (whole numbers).
    const QString shown = QStringLiteral("#,###;-#,###;#,###;0");
    QList<GridColumn> cols;
    int col = MonthRegionColumn::FirstExpense;
    for (const QString& e : StoreExpenseKinds())
        cols.append({.col = col++, .field = e, .format = shown, .total = GridTotal::SumShown,
                     .totalFormat = QStringLiteral("#,###")});
    GridColumn sum;
    // The loop has moved `col` one past the last expense: ten kinds from column 23 on put the sum
    // in column 33, MonthRegionColumn::StoreExpenseTotal.
    sum.col = col;
    sum.format = QStringLiteral("#,###");
    sum.total = GridTotal::Sum;
    sum.text = [](const RecordSet& rs) {
        // The figures as shown (whole won, blank for 0), added exactly.
        static const DisplayPattern whole(QStringLiteral("#,###"));
        FigureTotal total;
        // Formatting comes before adding, so the sum agrees with the cells beside it: 100.4 and
        // 200.4 are shown as 100 and 200 and add up to 300.
        for (const QString& e : StoreExpenseKinds())
            total.addText(whole.format(rs.value(e)));
        return total.held() ? total.value().text() : QString();
    };
    cols << sum;
    return cols;
}

QString BasisCaption(PriceBasis basis, bool detail)
{
    switch (basis) {
    case PriceBasis::Oem: return QStringLiteral("OEM단가 기준");
    case PriceBasis::Accounting: return QStringLiteral("경리단가 기준");
    case PriceBasis::TotalAverage: break;
    }
    // The detail wording differs for this basis alone; the other two ignore `detail`.
    return detail ? QStringLiteral("총평균법단가 기준 (당월이후는 조회 되지 않습니다.당월 원재료값이 없음!!!)")
                  : QStringLiteral("총평균단가 기준 (당월이후는 조회 되지 않습니다.당월 원재료값이 없음!!!)");
}

ProfitLadder WorkOutProfitLadder(const RecordSet& rs)
{
    // `from` less the named figures, exactly.
    const auto less = [&rs](Decimal from, std::initializer_list<const char*> fields) {
        for (const char* f : fields)
            from.subtract(FigureOf(rs, QString::fromUtf8(f)));
        return from;
    };
    // Each rung starts from the one before, so the order of these lines matters. Amount 1,000 less
    // 50, 600, 40 and 10 gives an iomc of 300; less 30, 20 and 50, pl1 is 200; less 60, pl2 is
    // 140; less 40, pl3 is 100; less interest 15 and 잡이익 5, pl4 is 80. iomcLessInterest branches
    // off iomc: 285.
    ProfitLadder p;
    p.iomc = less(FigureOf(rs, QStringLiteral("amt")), {"판매장려금", "원재료비", "최종운반비", "주선위탁"});
    p.pl1 = less(p.iomc, {"전력비배부액", "연료비배부액", "가공인건비"});
    p.pl2 = less(p.pl1, {"제조비배부액"});
    p.pl3 = less(p.pl2, {"판관비배부액"});
    p.pl4 = less(p.pl3, {"채권이자", "잡이익"});
    p.iomcLessInterest = less(p.iomc, {"채권이자"});
    return p;
}

QList<GridColumn> ProfitColumns(const ProfitColumnsAt& at)
{
    struct Step {
        int col;
        // A pointer to the member lets one lambda below serve six columns.
        Decimal ProfitLadder::*figure;
        QColor back;
    };
    const Step steps[] = {
        {at.iomc, &ProfitLadder::iomc, QColor(178, 235, 244)},
        {at.pl1, &ProfitLadder::pl1, QColor(183, 240, 177)},
        {at.pl2, &ProfitLadder::pl2, QColor(134, 229, 127)},
        {at.pl3, &ProfitLadder::pl3, QColor(71, 200, 62)},
        {at.pl4, &ProfitLadder::pl4, QColor(255, 216, 216)},
        {at.iomcLessInterest, &ProfitLadder::iomcLessInterest, QColor(92, 209, 229)},
    };
    QList<GridColumn> out;
    for (const Step& s : steps) {
        GridColumn c;
        c.col = s.col;
        c.format = QStringLiteral("#,###");
        // Copied into a local and captured by value, because the callback outlives `steps` and
        // this loop.
        const auto figure = s.figure;
        c.text = [figure](const RecordSet& rs) {
            // The whole ladder is worked out anew for each cell, so the columns need no shared
            // state or filling order. If roundTo reports false, the cell stays empty.
            Decimal d = WorkOutProfitLadder(rs).*figure;
            return d.roundTo(6) ? d.text() : QString();
        };
        const QColor back = s.back;
        c.backColor = [back](const RecordSet&) { return back; };
        c.total = GridTotal::Sum;
        out << c;
    }
    return out;
}

void FillCostReport(FlexGrid& grid, RecordSet& rs, const QList<GridColumn>& columns, const CostTotalRow& totalRow)
{
    // Drawing comes back when this guard is destroyed, so the early return below needs no handling
    // of its own.
    RedrawOff off(grid);
    GridFillOptions options;
    options.rowHeight = 300;
    options.totalRow = true;
    const int n = FillGrid(grid, rs, columns, options);
    const int total = grid.Rows() - 1;
    // Without data rows the last row is not to be dressed up as a total.
    if (n <= 0 || total < 1)
        return;
    const QColor yellow(255, 255, 0);
    // The spans include both ends; columns beyond the grid's width are skipped, so one span can
    // serve grids of different widths.
    for (const auto& [first, last] : totalRow.yellow)
        for (int c = first; c <= last && c < grid.Cols(); ++c)
            grid.setCellBackColor(total, c, yellow);
    grid.setCellAlignment(total, totalRow.labelCol, flexAlignCenterCenter);
}
