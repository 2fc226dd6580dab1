/*
 * Turns the choices and entries of the window into periods, codes and sizes, and builds the SQL
 * statements that read and change its tables. Nothing is executed or remembered here: a function
 * takes its input and returns a value or a SqlBuilder, into which the caller's values go through
 * bind, like or inList. The office codes of OutingOfficesOf have the form the outing statements
 * take, where an empty list means no office condition. The functions from MealStatement on are
 * defined outside the commonwork namespace.
 */
#include "commonworkrules.h"

#include "numberformat.h"

namespace commonwork {

// An entry that is no month gives today as both ends. On 10 May 2024 "5월" gives 1 to 31 May 2024,
// days still to come included, while "8월" gives August 2023.
QPair<QDate, QDate> MonthChoicePeriod(const QString& entry, const QDateTime& now)
{
    int month = 0;
    if (entry.endsWith(QStringLiteral("월"))) {
        bool ok = false;
        const int m = entry.chopped(1).toInt(&ok);
        // Comparing with the rebuilt text accepts only the exact form MonthEntries produces; "03월"
        // or " 3월" would pass toInt but is refused here.
        if (ok && m >= 1 && m <= 12 && entry == QString::number(m) + QStringLiteral("월"))
            month = m;
    }
    if (month == 0)
        return {now.date(), now.date()};
    QDate first(now.date().year(), month, 1);
    // A month still to come this year: the same month of last year.
    if (QDateTime(first, QTime(0, 0)) > now)
        first = first.addYears(-1);
    // The length is taken after the year may have moved back, so that February chosen in January
    // 2024 ends on 28 February 2023 and not on the 29th.
    return {first, QDate(first.year(), month, first.daysInMonth())};
}

// The empty entry comes first, so the index of an entry equals its month number; MonthChoicePeriod
// reads the empty one as today.
QStringList MonthEntries()
{
    QStringList out{QString()};
    for (int m = 1; m <= 12; ++m)
        out << QString::number(m) + QStringLiteral("월");
    return out;
}

namespace {
// The month is padded to two digits, as in "2024년03월", because YearMonthOfEntry expects exactly
// eight characters.
QString yearMonthEntry(int year, int month)
{
    return QStringLiteral("%1년%2월").arg(year).arg(month, 2, 10, QLatin1Char('0'));
}
} // namespace

// Last year's December takes index 0, which puts month m of this year at index m.
// YearMonthDefaultIndex relies on this order.
QStringList YearMonthEntries(const QDate& today)
{
    QStringList out{yearMonthEntry(today.year() - 1, 12)};
    for (int m = 1; m <= 12; ++m)
        out << yearMonthEntry(today.year(), m);
    return out;
}

// Selects the previous month: in March the index 2 is February, and in January the index 0 is last
// year's December.
int YearMonthDefaultIndex(const QDate& today)
{
    return today.month() - 1;
}

// Checks the fixed positions of the two marks and then the six digits between them: "2024년03월"
// gives "202403". Any other form gives an empty text.
QString YearMonthOfEntry(const QString& entry)
{
    if (entry.size() != 8 || entry.mid(4, 1) != QStringLiteral("년") || !entry.endsWith(QStringLiteral("월")))
        return QString();
    const QString ym = entry.left(4) + entry.mid(5, 2);
    for (QChar c : ym)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QString();
    return ym;
}

// Blanks around the code do not matter, and a text that is no number gives 0.
int OfficeCodeOf(const QString& wcCd)
{
    bool ok = false;
    const int code = wcCd.trimmed().toInt(&ok);
    return ok ? code : 0;
}

// Digits are checked one by one because toInt alone would also accept signs and blanks. Fewer than
// four digits are allowed: "930" passes, "2400" does not.
bool IsSupportTime(const QString& text)
{
    if (text.isEmpty() || text.size() > 4)
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return text.toInt() < 2400;
}

// Compares the whole department name, unlike MealStatement, which goes by the first two
// characters.
bool IsGeneralAffairsOrIt(const QString& deptName)
{
    return deptName == QStringLiteral("전산") || deptName == QStringLiteral("총무");
}

// The offices whose outings a user gets, as codes for the statements and as text for the report.
// General affairs and IT choose by ticks 1 to 9, where tick 0 overrides the others and leaves the
// list empty. Other departments get their own office only, or, with the sales tag, the ticked ones
// of 2 and 7.
OutingOffices OutingOfficesOf(const QString& deptName, const QString& etc1, int officeCode, const bool ticked[10])
{
    OutingOffices o;
    if (!IsGeneralAffairsOrIt(deptName)) {
        o.codes = QStringList{QString::number(officeCode)};
        o.reportText = o.codes.first();
        if (etc1 == SalesOutingTag()) {
            o.codes.clear();
            for (int i : {2, 7})
                if (ticked[i])
                    o.codes << QString::number(i);
            // An empty list would lift the office condition in the outing statements and show
            // every office, so 99 is put in when neither 2 nor 7 is ticked.
            if (o.codes.isEmpty())
                o.codes << QStringLiteral("99");
            QStringList quoted;
            for (const QString& c : o.codes)
                quoted << QLatin1Char('\'') + c + QLatin1Char('\'');
            // Only this branch quotes the codes: ticks 2 and 7 give '2','7', while general affairs
            // with ticks 1 and 3 gets 1,3.
            o.reportText = quoted.join(QLatin1Char(','));
        }
        return o;
    }
    if (!ticked[0])
        for (int i = 1; i < 10; ++i)
            if (ticked[i])
                o.codes << QString::number(i);
    // Without codes the text is the name of the office column itself instead of a list.
    o.reportText = o.codes.isEmpty() ? QStringLiteral("사무실") : o.codes.join(QLatin1Char(','));
    return o;
}

// Sizes in twips for the window's current size. A size whose threshold is not passed keeps the
// value CommonWorkSizes starts with. A height of 10000 gives 8400 for the tab, 7650 and 6600 for
// the grids and 1550 for the card grid; that last one is set only above a height of 9450.
CommonWorkSizes CommonWorkResize(int heightTwips, int widthTwips)
{
    CommonWorkSizes s;
    if (heightTwips > 6000) {
        s.tabHeight = heightTwips - 1600;
        s.pageGridHeight = heightTwips - 2350;
        s.outingGridHeight = heightTwips - 3400;
        if (heightTwips - 8450 > 1000)
            s.cardGridHeight = heightTwips - 8450;
    }
    if (widthTwips > 9000) {
        s.tabWidth = widthTwips - 320;
        s.gridWidth = widthTwips - 450;
    }
    return s;
}

// Each price row also carries the previous month by the server's clock, so a month without prices
// returns no row and no such month either.
SqlBuilder FuelPricesQuery(const QString& month)
{
    SqlBuilder q;
    q.line(QStringLiteral("select to_char(add_months(sysdate,-1),'yyyymm') sysdt, 년월, 휘발유, 경유, gas, 지역 from tesmar.외출연료비"))
        .line(QStringLiteral("where  년월 = ") + q.bind(month));
    return q;
}

// Recomputes the fuel money of a month's outings of one unit; prices must hold at least three
// items, for the fuel kinds 0, 1 and 2 in that order. With price 1500 for kind 1, a distance of
// 100 gives 150000, and 4000 as 감가. Another fuel kind matches no branch of the decode and gets
// null.
SqlBuilder FuelAmountUpdate(const QString& month, int unit, const QList<Decimal>& prices)
{
    SqlBuilder q;
    // Each price bound exactly as stored.
    const auto price = [&q, &prices](int i) { return q.bind(ExactNumberValue(prices[i].text())); };
    q.line(QStringLiteral("update tesmar.외출부 set 연료금액 = decode(오일,'0',거리 * ") + price(0)
           + QStringLiteral(",'1',거리 * ") + price(1) + QStringLiteral(",'2',거리 * ") + price(2)
           + QStringLiteral("), 감가 = 거리 * 40"))
        .line(QStringLiteral("where  일자 like ") + q.bind(month) + QStringLiteral(" || '%' and 사업부 = ") + q.bind(unit));
    return q;
}

// A count above 0 means the month already has a price row for this region.
SqlBuilder FuelPriceCountQuery(const QString& yearMonth, const QString& region)
{
    SqlBuilder q;
    q.line(QStringLiteral("select count(*) from tesmar.외출연료비 where 년월 = ") + q.bind(yearMonth) + QStringLiteral(" and 지역 = ")
           + q.bind(region));
    return q;
}

// The prices must come in the order 휘발유, 경유, Gas. The closing columns are not filled here but by
// FuelCloseUpdate.
SqlBuilder FuelPriceInsert(const QString& yearMonth, const QString& region, const QString (&prices)[3], const QString& user)
{
    SqlBuilder q;
    q.line(QStringLiteral("INSERT INTO tesmar.외출연료비(년월,지역,휘발유,경유,Gas,입력자)"))
        .line(QStringLiteral("VALUES(") + q.bind(yearMonth) + QLatin1Char(',') + q.bind(region) + QLatin1Char(',') + q.bind(prices[0])
              + QLatin1Char(',') + q.bind(prices[1]) + QLatin1Char(',') + q.bind(prices[2]) + QLatin1Char(',') + q.bind(user)
              + QLatin1Char(')'));
    return q;
}

// Takes no region, so the flag goes to every price row of the month at once. User and time are
// stamped whatever the flag is; '1' is the value ClosedFuelMonthStatement counts as closed.
SqlBuilder FuelCloseUpdate(const QString& month, const QString& flag, const QString& user)
{
    SqlBuilder q;
    q.line(QStringLiteral("update tesmar.외출연료비 set 마감 = ") + q.bind(flag) + QStringLiteral(", 마감자 = ") + q.bind(user)
           + QStringLiteral(", 마감시간 = sysdate where 년월 = ") + q.bind(month));
    return q;
}

// The month exactly twelve back is left out: in March 2024 the list starts at 202304. The sort
// goes by the table's first column, since the select takes all columns as they stand.
SqlBuilder FuelPriceListQuery()
{
    return SqlBuilder("select * from tesmar.외출연료비 where 년월 > to_char(add_months(sysdate,-12),'yyyymm') order by 1 desc");
}

// The inner select groups by employee and fuel kind and puts each kind's sums into columns of its
// own, null for the others. The outer sum skips the nulls and folds these rows into one: 120 of
// kind 0 and 80 of kind 1 become one row with 120 and 80. An employee stored under two names gets
// two rows.
SqlBuilder OutingTotalsStatement(const QString& month, int fuelKind, const QStringList& offices, const QString& name)
{
    SqlBuilder q;
    q.line(QStringLiteral("select 사번,이름,sum(휘거리) 휘거리,sum(경거리) 경거리,sum(L거리) L거리,sum(통행료) 통행료,sum(주차비) 주차비,"
                          "sum(교통비) 교통비,sum(기타비) 기타비,sum(휘금액) 휘금액,sum(경금액) 경금액,sum(L금액) L금액,sum(감가) 감가"))
        .line(QStringLiteral("from (select 사번,이름,decode(오일,'0',sum(거리)) 휘거리,decode(오일,'1',sum(거리)) 경거리,"
                             "decode(오일,'2',sum(거리)) L거리,"))
        .line(QStringLiteral("             sum(통행료) 통행료,sum(주차비) 주차비,sum(대중교통비) 교통비,sum(기타비용) 기타비,"))
        .line(QStringLiteral("             decode(오일,'0',sum(연료금액)) 휘금액,decode(오일,'1',sum(연료금액)) 경금액,"
                             "decode(오일,'2',sum(연료금액)) L금액,sum(감가) 감가"))
        .line(QStringLiteral("      from   tesmar.외출부"))
        .line(QStringLiteral("      where  일자 like ") + q.bind(month) + QStringLiteral(" || '%'"));
    // Kind 3 stands for all fuel kinds and adds no condition.
    if (fuelKind != 3)
        q.line(QStringLiteral("      and    오일 = ") + q.bind(fuelKind));
    if (!offices.isEmpty())
        q.line(QStringLiteral("      and    ") + q.inList(QStringLiteral("사무실"), offices));
    // The name is looked up among present employees, so those who have left appear in the totals
    // only while no name is given.
    if (!name.isEmpty())
        q.line(QStringLiteral("      and    사번 in (select emp_id from vodi.hha_emp_master where emp_nm like ") + q.like(name)
               + QStringLiteral(" and resign_dt is null)"));
    q.line(QStringLiteral("      group by 사번,이름,오일) a"))
        .line(QStringLiteral("group by 사번,이름"));
    return q;
}

} // namespace commonwork

// Limits the meal rows by the first two characters of the department name. 전산 sees all rows; the
// others see only names starting with 방문, then narrowed to their own card numbers. 자금, 임원 and 총무
// get no narrowing and so see all visitor rows. A row whose 사번 has no entry in foodtk drops out
// through the join.
SqlBuilder MealStatement(const MealFilter& f)
{
    const QString prefix = f.deptName.left(2);
    SqlBuilder q;
    q.line(QStringLiteral("select a.일자,a.시간,부서명,직위,a.사번,a.이름,nvl(아침,0) bf,nvl(점심,0) lunch,nvl(저녁,0) din,"
                          "nvl(특식여부,0) sp,a.기타 "))
        .line(QStringLiteral("from   tesmar.foodilsu a, tesmar.foodtk b"))
        .line(QStringLiteral("where  일자 >= ") + q.bind(f.from))
        .line(QStringLiteral("and    일자 <= ") + q.bind(f.to));
    if (prefix != QStringLiteral("전산"))
        q.line(QStringLiteral("and    (a.이름 like '방문%')"));
    q.line(QStringLiteral("and    a.사번 = b.사번"));
    // The visitor cards of the department; the departments of the last case see nothing.
    if (prefix == QStringLiteral("영업"))
        q.line(QStringLiteral("and    b.기타1 >= '방문11' and b.기타1 <= '방문15'"));
    else if (prefix == QStringLiteral("생산"))
        q.line(QStringLiteral("and    b.기타1 >= '방문06' and b.기타1 <= '방문10'"));
    else if (prefix == QStringLiteral("구매")) {
        // A listed purchasing user gets no card condition and sees all visitor rows; the others
        // see one card only.
        if (!f.purchasingListed)
            q.line(QStringLiteral("and    b.기타1 = '방문26'"));
    } else if (prefix == QStringLiteral("연구"))
        q.line(QStringLiteral("and    b.기타1 >= '방문21' and b.기타1 <= '방문25'"));
    else if (prefix == QStringLiteral("기획"))
        q.line(QStringLiteral("and    b.기타1 = '방문27'"));
    else if (prefix != QStringLiteral("자금") && prefix != QStringLiteral("전산") && prefix != QStringLiteral("임원")
             && prefix != QStringLiteral("총무"))
        q.line(QStringLiteral("and    b.기타1 = 'X'"));
    return q;
}

// The conditions are added only for filters that are set; fuel kind 3 and an empty office list
// mean all. Reason and name are tested without trimming, so a box holding only blanks still
// searches, unlike in VisitStatement.
SqlBuilder OutingStatement(const OutingFilter& f)
{
    SqlBuilder q;
    q.line(QStringLiteral("select *"))
        .line(QStringLiteral("from   tesmar.외출부"))
        .line(QStringLiteral("where  일자 >= ") + q.bind(f.from))
        .line(QStringLiteral("and    일자 <= ") + q.bind(f.to));
    if (f.fuelKind != 3)
        q.line(QStringLiteral("and    오일 = ") + q.bind(f.fuelKind));
    if (!f.offices.isEmpty())
        q.line(QStringLiteral("and    ") + q.inList(QStringLiteral("사무실"), f.offices));
    if (!f.reason.isEmpty())
        q.line(QStringLiteral("and    사유 like ") + q.like(f.reason));
    if (!f.name.isEmpty())
        q.line(QStringLiteral("and    사번 in (select emp_id from vodi.hha_emp_master where emp_nm like ") + q.like(f.name)
               + QStringLiteral(" and resign_dt is null)"));
    q.line(QStringLiteral("order by 일자"));
    return q;
}

// Departments other than 임원, 전산 and 총무 see only the visits entered under their own name. That name
// is compared with what VisitInsert stored as 입력부서, so both must receive the same text.
SqlBuilder VisitStatement(const VisitFilter& f)
{
    SqlBuilder q;
    q.line(QStringLiteral("select * from tesmar.visit "))
        .line(QStringLiteral("where 일자 >= ") + q.bind(f.from))
        .line(QStringLiteral("and   일자 <= ") + q.bind(f.to));
    // The boxes as typed: leading blanks search with them.
    if (!f.name.trimmed().isEmpty())
        q.line(QStringLiteral("and   이름 like ") + q.like(f.name));
    if (!f.company.trimmed().isEmpty())
        q.line(QStringLiteral("and   회사 like ") + q.like(f.company));
    if (f.deptName != QStringLiteral("임원") && f.deptName != QStringLiteral("전산") && f.deptName != QStringLiteral("총무"))
        q.line(QStringLiteral("and   입력부서 = ") + q.bind(f.deptName));
    q.line(QStringLiteral("order by 일자,방문시간1"));
    return q;
}

// Also returns the day one month ago by the server's clock; on 31 March 2024 that is 20240229.
// People who have left are found too, as there is no condition on resign_dt.
SqlBuilder EmployeeOfficeStatement(const QString& empNo)
{
    SqlBuilder q;
    q.line(QStringLiteral("select wc_cd, to_char(add_months(sysdate,-1),'yyyymmdd') from vodi.hha_emp_master"))
        .line(QStringLiteral("where  emp_id = ") + q.bind(empNo));
    return q;
}

// Turns the rows of regions 1 and 2 into two columns. Being an aggregate without grouping, it
// returns one row even for a month without prices, with null for a region that has no row.
SqlBuilder FuelClosingStatement(const QString& month)
{
    SqlBuilder q;
    q.line(QStringLiteral("select max(decode(지역,'1',마감)) 마감1, max(decode(지역,'2',마감)) 마감2 from tesmar.외출연료비"))
        .line(QStringLiteral("where  년월 = ") + q.bind(month));
    return q;
}

// One closed region is enough to make the count greater than 0.
SqlBuilder ClosedFuelMonthStatement(const QString& month)
{
    SqlBuilder q;
    q.line(QStringLiteral("select count(*) from tesmar.외출연료비 where 년월 = ") + q.bind(month) + QStringLiteral(" and 마감 = '1'"));
    return q;
}

SqlBuilder OutingByKeyStatement(qint64 key)
{
    SqlBuilder q;
    q.line(QStringLiteral("select * from tesmar.외출부 where pk외출부 = ") + q.bind(key));
    return q;
}

// Searches by description alone, so codes sharing a description return several rows.
SqlBuilder CodeRemarkStatement(const QString& description)
{
    SqlBuilder q;
    q.line(QStringLiteral("select 비고 from tesmar.code where 설명 = ") + q.bind(description));
    return q;
}

// Offices 2 and 7 are the same two that OutingOfficesOf offers under the sales tag; keep them in
// step.
SqlBuilder SalesOfficeStaffCountStatement(const QString& empNo)
{
    SqlBuilder q;
    q.line(QStringLiteral("select count(*) from vodi.hha_emp_master where resign_dt is null and wc_cd in ('2','7') and emp_id = ")
           + q.bind(empNo));
    return q;
}

// Returns one row even when nothing matches, so the server's day in b can be read along with a
// count of 0.
SqlBuilder VisitCountStatement(const QString& day, const QString& name, const QString& company)
{
    SqlBuilder q;
    q.line(QStringLiteral("select count(*) a, to_char(sysdate,'yyyymmdd') b from tesmar.visit where 일자 = ") + q.bind(day)
           + QStringLiteral(" and 이름 = ") + q.bind(name) + QStringLiteral(" and 회사 = ") + q.bind(company));
    return q;
}

// Day, name and company identify the visit and are therefore never changed here. The entry's user,
// day and department also stay as VisitInsert wrote them.
SqlBuilder VisitUpdate(const VisitEntry& v)
{
    SqlBuilder q;
    q.line(QStringLiteral("UPDATE tesmar.VISIT SET 방문내용 = ") + q.bind(v.content) + QLatin1Char(','))
        .line(QStringLiteral("                 비고 = ") + q.bind(v.remark) + QLatin1Char(','))
        .line(QStringLiteral("                 방문시간1 = ") + q.bind(v.from) + QLatin1Char(','))
        .line(QStringLiteral("                 방문시간2 = ") + q.bind(v.to) + QLatin1Char(','))
        .line(QStringLiteral("                 제목 = ") + q.bind(v.title) + QLatin1Char(','))
        .line(QStringLiteral("                 방문 = ") + q.bind(v.visit) + QLatin1Char(','))
        .line(QStringLiteral("                 유지보수 = ") + q.bind(v.maintenance))
        .line(QStringLiteral("WHERE  일자 = ") + q.bind(v.day))
        .line(QStringLiteral("AND    이름 = ") + q.bind(v.name))
        .line(QStringLiteral("AND    회사 = ") + q.bind(v.company));
    return q;
}

// The values must follow the column list, in which 비고 comes after the times and 제목 after the
// department. The entry day is the server's time.
SqlBuilder VisitInsert(const VisitEntry& v, const QString& user, const QString& dept)
{
    SqlBuilder q;
    q.line(QStringLiteral("INSERT INTO tesmar.VISIT(일자,이름,회사,방문내용,방문시간1,방문시간2,비고,입력일,입력자,입력부서,제목,방문,유지보수)"))
        .line(QStringLiteral("VALUES(") + q.bind(v.day) + QLatin1Char(',') + q.bind(v.name) + QLatin1Char(',') + q.bind(v.company)
              + QLatin1Char(',') + q.bind(v.content) + QLatin1Char(',') + q.bind(v.from) + QLatin1Char(',') + q.bind(v.to)
              + QLatin1Char(',') + q.bind(v.remark) + QStringLiteral(",sysdate,") + q.bind(user) + QLatin1Char(',')
              + q.bind(dept) + QLatin1Char(',') + q.bind(v.title) + QLatin1Char(',') + q.bind(v.visit) + QLatin1Char(',')
              + q.bind(v.maintenance) + QLatin1Char(')'));
    return q;
}

// entp_cd 11 becomes 1, 31 becomes 2 and anything else, null included, 9. An employee who has left
// returns no row.
SqlBuilder OutingEmployeeStatement(const QString& empNo)
{
    SqlBuilder q;
    q.line(QStringLiteral("select decode(entp_cd,11,1,31,2,9) entp_cd, f_insa_dept(dept_cd) 부서, emp_nm, trim(wc_cd) wc_cd "
                          "from vodi.hha_emp_master where emp_id = ")
           + q.bind(empNo) + QStringLiteral(" and resign_dt is null"));
    return q;
}

// The key comes from the sequence outseq. The boxes are picked by their OutingField index and not
// in box order, so a new column needs its value at the same position. 연료금액 and 감가 are not set
// here; FuelAmountUpdate computes them.
SqlBuilder OutingInsert(const OutingEntry& o, const QString& user)
{
    using namespace OutingField;
    SqlBuilder q;
    q.line(QStringLiteral("INSERT INTO tesmar.외출부(PK외출부,일자,부서,사번,이름,목적지,사유,출발계기판,도착계기판,오일,거리,통행료,기타비용,"
                          "입력자,입력일,사무실,주차비,대중교통비,기타내역,사업부)"))
        .line(QStringLiteral("VALUES(tesmar.outseq.nextval,") + q.bind(o.day) + QLatin1Char(',') + q.bind(o.dept) + QLatin1Char(',')
              + q.bind(o.boxes[EmpNo]) + QLatin1Char(',') + q.bind(o.name) + QLatin1Char(',') + q.bind(o.boxes[Destination])
              + QLatin1Char(',') + q.bind(o.boxes[Reason]) + QLatin1Char(',') + q.bind(o.boxes[Departure]) + QLatin1Char(',')
              + q.bind(o.boxes[Arrival]) + QLatin1Char(',') + q.bind(o.fuel) + QLatin1Char(',') + q.bind(o.boxes[Distance])
              + QLatin1Char(',') + q.bind(o.boxes[Toll]) + QLatin1Char(',') + q.bind(o.boxes[OtherAmount]) + QLatin1Char(',')
              + q.bind(user) + QStringLiteral(",sysdate,") + q.bind(o.office) + QLatin1Char(',') + q.bind(o.boxes[Parking])
              + QLatin1Char(',') + q.bind(o.boxes[Transit]) + QLatin1Char(',') + q.bind(o.boxes[OtherNote]) + QLatin1Char(',')
              + q.bind(o.business) + QLatin1Char(')'));
    return q;
}

// Writes only the fields listed in changed, plus the stamp of user and time: a list with just the
// toll sets 수정자, 통행료 and 수정일. Unknown field numbers are skipped. A field must not be listed twice,
// since Oracle refuses a column assigned twice. 연료금액 and 감가 are not recomputed here.
SqlBuilder OutingUpdate(const OutingEntry& o, const QList<int>& changed, const QVariant& key, const QString& user,
                        const std::optional<QString>& ownerEmpNo)
{
    // Indexed by the box number, so the names must stand in the order of the OutingField values.
    static const char* const columns[OutingField::Boxes] = {"사번",     "목적지", "사유",   "출발계기판", "도착계기판", "거리",
                                                            "통행료",   "기타비용", "주차비", "대중교통비", "기타내역"};
    SqlBuilder q;
    q.line(QStringLiteral("update tesmar.외출부 set "))
        .line(QStringLiteral("       수정자 = ") + q.bind(user) + QLatin1Char(','));
    for (int field : changed) {
        if (field >= 0 && field < OutingField::Boxes) {
            q.line(QStringLiteral("       ") + QString::fromUtf8(columns[field]) + QStringLiteral(" = ") + q.bind(o.boxes[field])
                   + QLatin1Char(','));
            // Department, name, office and business unit belong to the employee, so they are
            // written together with a new number.
            if (field == OutingField::EmpNo)
                q.line(QStringLiteral("       부서 = ") + q.bind(o.dept) + QStringLiteral(", 이름 = ") + q.bind(o.name)
                       + QStringLiteral(", 사무실 = ") + q.bind(o.office) + QStringLiteral(", 사업부 = ") + q.bind(o.business)
                       + QLatin1Char(','));
        } else if (field == OutingField::Date) {
            q.line(QStringLiteral("       일자 = ") + q.bind(o.day) + QLatin1Char(','));
        } else if (field == OutingField::Fuel) {
            q.line(QStringLiteral("       오일 = ") + q.bind(o.fuel) + QLatin1Char(','));
        }
    }
    // Every assignment before this ends in a comma; this last one has none and closes the list,
    // even when changed is empty.
    q.line(QStringLiteral("       수정일 = sysdate"))
        .line(QStringLiteral("where  pk외출부 = ") + q.bind(key));
    // Compares with the number stored before the update, so an outing of someone else is left
    // alone and no row changes. Any value present adds the condition, even an empty text.
    if (ownerEmpNo)
        q.line(QStringLiteral("and   사번 = ") + q.bind(*ownerEmpNo));
    return q;
}

// Uses the same three columns as VisitUpdate to find the visit and removes every row that matches.
SqlBuilder VisitDelete(const QString& day, const QString& name, const QString& company)
{
    SqlBuilder q;
    q.line(QStringLiteral("Delete from tesmar.visit where 일자 = ") + q.bind(day) + QStringLiteral(" and 이름 = ") + q.bind(name)
           + QStringLiteral(" and 회사 = ") + q.bind(company));
    return q;
}

// An empty owner deletes by key alone; otherwise the row goes only if it belongs to that employee,
// and a mismatch deletes nothing.
SqlBuilder OutingDelete(qint64 key, const QString& ownerEmpNo)
{
    SqlBuilder q;
    q.line(QStringLiteral("Delete from tesmar.외출부 where pk외출부 = ") + q.bind(key));
    if (!ownerEmpNo.isEmpty())
        q.line(QStringLiteral("and 사번 = ") + q.bind(ownerEmpNo));
    return q;
}

// The meal is found by name, day and time, not by 사번, so all three must be passed as they are
// stored.
SqlBuilder MealNoteUpdate(const QString& name, const QString& day, const QString& time, const QString& note)
{
    SqlBuilder q;
    q.line(QStringLiteral("update tesmar.foodilsu set 기타 = ") + q.bind(note) + QStringLiteral(" where 이름 = ") + q.bind(name)
           + QStringLiteral(" and 일자 = ") + q.bind(day) + QStringLiteral(" and 시간 = ") + q.bind(time));
    return q;
}

// Counts from midnight of the day by the server's clock, with the fraction kept: for 20240309 it
// gives 1.5 at noon on 10 March 2024. A day to come gives a negative number.
SqlBuilder DaysSinceStatement(const QString& day)
{
    SqlBuilder q;
    q.line(QStringLiteral("select round(sysdate - to_date(") + q.bind(day) + QStringLiteral(",'yyyymmdd'),2) from dual"));
    return q;
}
