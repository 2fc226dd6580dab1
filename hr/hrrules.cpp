/*
 * Decides who may use the HR window and its record card, turns the employee box and the dates into
 * query values, and builds the SQL for the pages. Text from the box passes through
 * ReadEmployeeFilter or RecordCardKey first, and the resulting filter picks the where clause of a
 * statement. The builders only compose text and bound values; running them is left to the caller.
 * The promotion batch depends on order: find the targets, take an order number, insert the order,
 * raise the pay master and the step date, then look for missing amounts.
 */
#include "hrrules.h"

#include "messages.h"
#include "numberformat.h"
#include "rightslists.h"
#include "servercalendar.h"

#include <algorithm>

// The department has to match exactly, while the tag needs only the right ending, so an empty tag
// opens nothing by itself.
bool HasHrAccess(const QString& deptName, const QString& etc1)
{
    return deptName == QStringLiteral("총무") || deptName == QStringLiteral("전산") || deptName == QStringLiteral("임원")
        || etc1.endsWith(QStringLiteral("총무"));
}

EmployeeFilter ReadEmployeeFilter(const QString& boxText)
{
    const QString whole = boxText.trimmed();
    if (whole.isEmpty())
        return {};
    // A pick from the employee list reads "emp_id emp_nm", so the head recovers the number: "12345
    // Kim" gives Number "12345". The second trim serves shorter numbers: "1234 Kim" is cut to
    // "1234 " and then to "1234". "Johnson" has no numeric head and stays whole as a Name.
    const QString head = whole.left(5).trimmed();
    if (ParseNumber(head))
        return {EmployeeFilter::Number, head};
    return {EmployeeFilter::Name, whole};
}

HrQueryValues ReadHrQueryValues(const QString& boxText, const QDate& from, const QDate& to, const QDate& month)
{
    HrQueryValues v;
    v.employee = ReadEmployeeFilter(boxText);
    // The digits are packed so that numeric order is date order: 5 March 2024 becomes 20240305. An
    // invalid QDate gives 0 here and an empty promotion month below.
    v.fromDay = from.year() * 10000 + from.month() * 100 + from.day();
    v.toDay = to.year() * 10000 + to.month() * 100 + to.day();
    v.promotionMonth = month.toString(QStringLiteral("yyyyMM"));
    return v;
}

void RunHrQuery(const QString& source, const std::function<void()>& work)
{
    // Declared before the guarded call so that it lives until RunGuarded has returned, whether the
    // work succeeded or failed.
    BusyCursor busy;
    RunGuarded(source, MsgIcon::Exclamation, work);
}

// Unlike ReadEmployeeFilter, this cuts names as well: "Johnson" becomes "Johns".
QString RecordCardKey(const QString& boxText)
{
    return boxText.trimmed().left(5).trimmed();
}

RecordCardSelection RecordCardSelectionOf(const QString& key)
{
    if (key.isEmpty())
        return {};
    if (ParseNumber(key))
        return {key, QString()};
    return {QString(), key};
}

bool HasRecordCardRight(const QString& deptName)
{
    // The rights list is consulted only when none of the three departments matches.
    return deptName == QStringLiteral("임원") || deptName == QStringLiteral("사장") || deptName == QStringLiteral("총무")
        || IsInRightsList(QStringLiteral("HrRecordCardUsers"));
}

SqlBuilder EmployeeListStatement()
{
    // The number must come first in the text, because ReadEmployeeFilter and RecordCardKey read it
    // back from the first five characters.
    return SqlBuilder("SELECT emp_id || ' ' || emp_nm as empnm FROM vodi.hha_emp_master order by emp_id");
}

SqlBuilder AttendanceKindsStatement()
{
    return SqlBuilder("SELECT trim(code) 코드,trim(name) 근태명 from vodi.ICB_ETC_D WHERE CLASS = 'H648'");
}

// `value` may be null when only the check is wanted, and it is left untouched on failure. Leading
// zeros are not kept: " 05 " gives 5, while "A1" gives false.
bool AttendanceKindCode(const QString& code, int* value)
{
    bool ok = false;
    const int v = code.trimmed().toInt(&ok);
    if (ok && value)
        *value = v;
    return ok;
}

SqlBuilder AttendanceListStatement(const QDate& from, const QDate& to, const QString& name)
{
    const QString fmt = QStringLiteral("yyyyMMdd");
    SqlBuilder q;
    q.line(QStringLiteral("select a.일자,'' 부서명,'' 직위,b.사번,b.성명,출근 cg,퇴근 tg,외출 wc,귀사 gs,휴가,b.사번 b사번"));
    q.line(QStringLiteral("from   tesmar.근태대상 b"));
    // The day bounds below belong to the join condition. Moved into the where clause they would
    // drop the employees who have no record in the range, since their 일자 is null.
    q.line(QStringLiteral("left   join tesmar.rfid_attend a on a.사번 = b.사번"));
    q.line(QStringLiteral("and    a.일자 >= ") + q.bind(from.toString(fmt)));
    q.line(QStringLiteral("and    a.일자 <= ") + q.bind(to.toString(fmt)));
    q.line(QStringLiteral("where  b.사용 = 'Y'"));
    const QString part = name.trimmed();
    if (!part.isEmpty())
        q.line(QStringLiteral("and    b.성명 like ") + q.like(part));
    // Oracle sorts nulls last in ascending order, which puts the rows without a check-in at the
    // end.
    q.line(QStringLiteral("order by 출근"));
    return q;
}

// The employee, department and position names come from scalar subqueries, so a settlement whose
// code has no match still appears, with a null name. A filter of kind None adds no where clause.
SqlBuilder RetirementStatement(const EmployeeFilter& filter)
{
    SqlBuilder q;
    q.line(QStringLiteral("select PAY_YYMM,EMP_ID"))
        .line(QStringLiteral("       ,(select emp_nm from vodi.HHA_EMP_MASTER where emp_id = a.emp_id) empnm"))
        .line(QStringLiteral("       ,RETIRE_PAY_DIV"))
        .line(QStringLiteral("       ,(select dept_nm from vodi.HHA_DEPT_MASTER where dept_cd = a.DEPT_CD) deptnm"))
        .line(QStringLiteral("       ,(select name from vodi.ICB_ETC_D where class = 'H604' and code = a.GRD_CD) posnm"))
        .line(QStringLiteral("       ,COMP_IN_DT,RESIGN_DT,MID_RETIRE_AMT_PAY_DT"))
        .line(QStringLiteral("       ,TOT_PAY_AMT,INCOME_TAX_AMT,RESID_TAX_AMT,DEDUC_TOT_AMT,REAL_PAY_AMT"))
        .line(QStringLiteral("from   vodi.HPM_RETIRE_PAY a"));
    if (filter.kind == EmployeeFilter::Number)
        q.line(QStringLiteral("where  emp_id like ") + q.like(filter.text));
    else if (filter.kind == EmployeeFilter::Name)
        q.line(QStringLiteral("where  emp_id in (select emp_id from vodi.hha_emp_master where emp_nm like ") + q.like(filter.text)
               + QStringLiteral(")"));
    return q;
}

namespace {
// The kinds of order that start a year toward the next pay step.
const char* const kStepKinds = "('B2','D2','D3','F1','Z3','Z6')";
} // namespace

// For any day of May 2024 the window is 20230402 to 20230501, and for June it starts at 20230502,
// so the windows of successive months neither overlap nor leave a gap. The day is replaced by 2
// here and by 1 in PromotionWindowTo; both exist in every month, so shifting by months never has
// to shorten a date.
QString PromotionWindowFrom(const QDate& month)
{
    return ServerCalendar::AddMonths(QDate(month.year(), month.month(), 2), -13).toString(QStringLiteral("yyyyMMdd"));
}

QString PromotionWindowTo(const QDate& month)
{
    return ServerCalendar::AddMonths(QDate(month.year(), month.month(), 1), -12).toString(QStringLiteral("yyyyMMdd"));
}

// The inner query finds each employee's latest order day among the step kinds, and the outer one
// joins back to fetch that order's department and remark. The window is tested against this latest
// day, so an order inside it does not count once a newer one exists: for May 2024, an order of
// 20230501 followed by one of 20240101 leaves the employee out. The kinds are tested again
// outside, or an unrelated order of the same day would add a row.
SqlBuilder PromotionTargetsStatement(const QDate& month)
{
    const QString kinds = QString::fromLatin1(kStepKinds);
    SqlBuilder q;
    q.line(QStringLiteral("select b.emp_id,b.emp_nm,b.dt,a.af_dept_nm,a.rmk_txt"))
        .line(QStringLiteral("from  vodi.HHA_ANNOUNCE_HISTORY a,"))
        .line(QStringLiteral("     (select a.emp_id,b.emp_nm,MAX(ORDISSUE_DO_DT) dt"))
        .line(QStringLiteral("      from   vodi.HHA_ANNOUNCE_HISTORY a,vodi.HHA_EMP_MASTER b"))
        .line(QStringLiteral("      Where a.emp_id = b.emp_id"))
        .line(QStringLiteral("      and    b.resign_dt is null"))
        .line(QStringLiteral("      and    b.ENGAGE_FG = 1"))
        .line(QStringLiteral("      and    a.ordissue_cd in ") + kinds)
        .line(QStringLiteral("      and    b.POS_CD > 51"))
        .line(QStringLiteral("      group  by a.emp_id,b.emp_nm) b"))
        .line(QStringLiteral("Where a.emp_id = b.emp_id"))
        .line(QStringLiteral("and   a.ordissue_do_dt = b.dt"))
        .line(QStringLiteral("and   b.dt >= ") + q.bind(PromotionWindowFrom(month)))
        .line(QStringLiteral("and   b.dt <= ") + q.bind(PromotionWindowTo(month)))
        .line(QStringLiteral("and   a.ordissue_cd in ") + kinds);
    return q;
}

// nvl turns a year without orders into 1, the value PromotionOrderNumber recognises as the start
// of a new series.
SqlBuilder PromotionOrderNumberStatement()
{
    return SqlBuilder("select nvl(max(ordissue_no),0) + 1 orid from vodi.HHA_ANNOUNCE_HISTORY "
                      "where ordissue_no like to_char(sysdate,'yyyy')||'%'");
}

// For a month in 2024, a `next` of 1 becomes 202400001, while 202400018 passes through unchanged.
qint64 PromotionOrderNumber(qint64 next, const QDate& month)
{
    return next == 1 ? qint64(month.year()) * 100000 + 1 : next;
}

// The insert names no columns, so the select list must follow the table's column order exactly.
// The source row is the employee's order with the highest number; an employee without orders gets
// no row. The old AF_PAY_DIV is written as the previous step and the raised one after it, padded
// to two digits: '07' becomes '08'. The old amount is likewise followed by the one for the new
// step, which is null when the newest pay table has no such row. `month` is 'yyyymm', so "202405"
// dates the order 20240501.
SqlBuilder PromotionOrderInsert(const QString& emp, qint64 orderNo, const QString& month, const QString& userEmpNo)
{
    SqlBuilder q;
    const QString day = month + QStringLiteral("01");
    q.line(QStringLiteral("INSERT INTO vodi.HHA_ANNOUNCE_HISTORY"))
        .line(QStringLiteral("       select a.emp_id,") + q.bind(orderNo) + QStringLiteral(","))
        .line(QStringLiteral("              'D3',") + q.bind(day) + QStringLiteral(",") + q.bind(day)
              + QStringLiteral(",a.bf_entp_cd,a.af_entp_cd,a.AF_DEPT_CD,a.AF_DEPT_NM,a.AF_DEPT_CD,a.AF_DEPT_NM,a.DUAL_DEPT_CD,"))
        .line(QStringLiteral("              a.DUAL_DEPT_NM,a.BF_POS_CD,a.AF_POS_CD,a.BF_DUTY_CD,a.AF_DUTY_CD,a.BF_DM_DIV,a.AF_DM_DIV,a.BF_GRD_CD,a.AF_GRD_CD,"))
        .line(QStringLiteral("              a.BF_OCCUP_CD,a.AF_OCCUP_CD,a.AF_PAY_DIV,lpad(a.AF_PAY_DIV + 1,2,'0'),a.BF_IN_COMP_CD,a.DESPATCH_AREA_CD,a.DESPATCH_COMP_CD,a.DESPATCH_DEPT_NM,"))
        .line(QStringLiteral("              a.COMP_IN_DT,a.GRP_COMP_IN_DT,a.RESIGN_DT,a.RESIGN_REASON_CD,a.PUNIS_REASON_CD,a.START_DT,a.END_DT,a.WORK_TYPE_CD,'정기승급',"))
        .line(QStringLiteral("              ") + q.bind(userEmpNo) + QStringLiteral(", sysdate, a.AF_BASE_AMT,"))
        .line(QStringLiteral("              (select base_pay_amt from vodi.hpm_pay_div where chng_dt = (select max(chng_dt) from vodi.HPM_PAY_DIV) and grd_cd = a.af_grd_cd and pay_div = lpad(a.AF_PAY_DIV + 1,2,'0')),"))
        .line(QStringLiteral("              a.BF_ACT_GB, a.AF_ACT_GB"))
        .line(QStringLiteral("       from   vodi.HHA_ANNOUNCE_HISTORY a,"))
        .line(QStringLiteral("             (select emp_id,max(ordissue_no) ordi"))
        .line(QStringLiteral("              From   vodi.HHA_ANNOUNCE_HISTORY"))
        .line(QStringLiteral("              Where  EMP_ID = ") + q.bind(emp))
        .line(QStringLiteral("              group  by emp_id) b"))
        .line(QStringLiteral("       Where  a.EMP_ID = b.EMP_ID"))
        .line(QStringLiteral("       and    a.ordissue_no = b.ordi"));
    return q;
}

SqlBuilder PromotionPayMasterUpdate(const QString& emp)
{
    // The amount follows the raised step: the pay table's row of the next step.
    SqlBuilder q;
    // In an update, the right-hand sides see the row as it was before, so both uses of pay_div + 1
    // mean the same new step. The subquery gives null when the newest pay table lacks that grade
    // and step. Each execution raises the step once more, so it belongs to a batch once per
    // employee.
    q.line(QStringLiteral("update vodi.hpm_pay_master"))
        .line(QStringLiteral("set    pay_div = lpad(pay_div + 1,2,'0'),"))
        .line(QStringLiteral("daily_base_amt = (select d.base_pay_amt"))
        .line(QStringLiteral("                  From   vodi.hpm_pay_div d"))
        .line(QStringLiteral("                  where  d.chng_dt = (select max(chng_dt) from vodi.hpm_pay_div)"))
        .line(QStringLiteral("                  and    d.grd_cd = hpm_pay_master.grd_cd"))
        .line(QStringLiteral("                  and    d.pay_div = lpad(hpm_pay_master.pay_div + 1,2,'0'))"))
        .line(QStringLiteral("where  emp_id = ") + q.bind(emp));
    return q;
}

SqlBuilder PromotionStepDateUpdate(const QString& emp, const QString& month)
{
    SqlBuilder q;
    q.line(QStringLiteral("UPDATE vodi.hha_emp_master SET grd_chng_dt = ") + q.bind(month + QStringLiteral("01")))
        .line(QStringLiteral("WHERE  emp_id = ") + q.bind(emp));
    return q;
}

// Run this after the insert and the pay master update, with the same order number. An empty result
// means neither place holds a null amount for the employee; it does not prove that the order
// exists, because a missing row yields nothing either.
SqlBuilder PromotionMissingAmountStatement(const QString& emp, qint64 orderNo)
{
    SqlBuilder q;
    q.line(QStringLiteral("select 1 from vodi.HHA_ANNOUNCE_HISTORY where emp_id = ") + q.bind(emp)
           + QStringLiteral(" and ordissue_no = ") + q.bind(orderNo) + QStringLiteral(" and AF_BASE_AMT is null"))
        .line(QStringLiteral("union all"))
        .line(QStringLiteral("select 1 from vodi.hpm_pay_master where emp_id = ") + q.bind(emp)
              + QStringLiteral(" and daily_base_amt is null"));
    return q;
}

SqlBuilder AttendanceInquiryStatement(const QDate& from, const QDate& to, bool earlyOnly, const QStringList& kinds,
                                      const EmployeeFilter& filter)
{
    const QString fmt = QStringLiteral("yyyyMMdd");
    SqlBuilder q;
    q.line(QStringLiteral("select emp_id,f_get_item('32',emp_id) 이름,day_detail_dt,f_get_item('35',prp_cd) 근태명,"
                          "prev_leave_fg as 조퇴,leave_hour||leave_min as 퇴근시"))
        .line(QStringLiteral("From   vodi.ham_day_detail"))
        .line(QStringLiteral("where  day_detail_dt >= ") + q.bind(from.toString(fmt)))
        .line(QStringLiteral("and    day_detail_dt <= ") + q.bind(to.toString(fmt)));
    // The early-leave test takes precedence: with `earlyOnly` set, kinds such as "24" are not
    // added to the statement. An empty list must skip the line, as it would otherwise leave an
    // "in" with nothing to compare.
    if (earlyOnly)
        q.line(QStringLiteral("and    prev_leave_fg = 'Y'"));
    else if (!kinds.isEmpty())
        q.line(QStringLiteral("and    prp_cd in (") + q.bindList(kinds) + QStringLiteral(")"));
    if (filter.kind == EmployeeFilter::Number)
        q.line(QStringLiteral("and    emp_id like ") + q.like(filter.text));
    else if (filter.kind == EmployeeFilter::Name)
        q.line(QStringLiteral("and    emp_id in (select emp_id from vodi.hha_emp_master where emp_nm like ") + q.like(filter.text)
               + QStringLiteral(")"));
    return q;
}

// The days due are 0 in the year of joining, then 15 plus one for every two full years after the
// first. In 2024, joining in 2023 gives 15, 2019 gives trunc(4 / 2) + 15 = 17, and 2000 gives 26,
// which CappedLeaveDays shows as 25. That expression needs only sysdate and comp_in_dt, so
// grouping by employee and joining day is enough. The statement returns the days taken before the
// days due, the reverse of the grid's columns.
SqlBuilder AnnualLeaveStatement()
{
    SqlBuilder q;
    q.line(QStringLiteral("select a.emp_id,f_get_item('32',a.emp_id) 이름,comp_in_dt,count(*) 연차사용,"))
        .line(QStringLiteral("       decode(sign(to_number(to_char(sysdate,'yyyy'))-substr(comp_in_dt,1,4)),0,0,"
                             "trunc(((to_char(sysdate,'yyyy') - (substr(comp_in_dt,1,4) +1)) /2) + 15)) as 연차"))
        .line(QStringLiteral("from   vodi.ham_day_detail a,vodi.hha_emp_master b"))
        .line(QStringLiteral("where  day_detail_dt >= to_char(sysdate,'yyyy')||'0101'"))
        .line(QStringLiteral("and    day_detail_dt <= to_char(sysdate,'yyyymmdd')"))
        .line(QStringLiteral("and    prp_cd = '24'"))
        .line(QStringLiteral("and    a.emp_id = b.emp_id"))
        .line(QStringLiteral("and    b.resign_dt is null"))
        .line(QStringLiteral("group  by a.emp_id,comp_in_dt"))
        .line(QStringLiteral("order  by a.emp_id"));
    return q;
}

// Without the empty test, an undetermined address would match a user who has no registered one.
bool IsRegisteredPc(const QString& localIp, const QString& userIp)
{
    return !localIp.isEmpty() && localIp == userIp;
}

SqlBuilder ManualAttendanceInsert(ManualAttendance kind, const QString& day, const QString& emp)
{
    SqlBuilder q;
    // Each kind fills its own column: the check-in and check-out take the server's time, leave
    // takes the flag 1. There is no default branch, so a new kind without a case would return an
    // empty statement.
    switch (kind) {
    case ManualAttendance::CheckIn:
        q.line(QStringLiteral("insert into tesmar.rfid_attend(일자,사번,출근,insert_dt,카드번호) values(") + q.bind(day)
               + QStringLiteral(",") + q.bind(emp) + QStringLiteral(",sysdate,sysdate,'수기입력')"));
        break;
    case ManualAttendance::CheckOut:
        q.line(QStringLiteral("insert into tesmar.rfid_attend(일자,사번,퇴근,insert_dt,카드번호) values(") + q.bind(day)
               + QStringLiteral(",") + q.bind(emp) + QStringLiteral(",sysdate,sysdate,'수기입력')"));
        break;
    case ManualAttendance::Leave:
        q.line(QStringLiteral("insert into tesmar.rfid_attend(일자,사번,휴가,insert_dt,카드번호) values(") + q.bind(day)
               + QStringLiteral(",") + q.bind(emp) + QStringLiteral(",1,sysdate,'수기입력')"));
        break;
    }
    return q;
}

// Every kind other than Leave takes the check-out branch, so CheckIn must not be passed. An
// earlier check-out time is overwritten, and without a record of that day no row changes;
// ManualAttendanceInsert creates one.
SqlBuilder ManualAttendanceUpdate(ManualAttendance kind, const QString& day, const QString& emp)
{
    SqlBuilder q;
    q.line(kind == ManualAttendance::Leave ? QStringLiteral("update tesmar.rfid_attend set 휴가 = 1,update_dt = sysdate")
                                           : QStringLiteral("update tesmar.rfid_attend set 퇴근 = sysdate,update_dt = sysdate"))
        .line(QStringLiteral("where  사번 = ") + q.bind(emp) + QStringLiteral(" and 일자 = ") + q.bind(day));
    return q;
}

// The result is one row even when no meal falls in the range; its sums are then null rather than
// 0.
SqlBuilder MealTotalsStatement(const QString& from, const QString& to)
{
    SqlBuilder q;
    q.line(QStringLiteral("select sum(점심) 점심,sum(저녁) 저녁 from tesmar.foodilsu where 일자 >= ") + q.bind(from)
           + QStringLiteral(" and 일자 <= ") + q.bind(to));
    return q;
}

// The join with the cards limits the result to people who have one, and the class comes from the
// card (기타2). Classes 3 and 4 can be filtered separately although both are shown as '기타'. A
// `payClass` outside 1 to 4 adds no condition.
SqlBuilder MealsPerEmployeeStatement(const QString& from, const QString& to, int payClass, const QString& name)
{
    SqlBuilder q;
    q.line(QStringLiteral("select a.사번,a.이름,sum(nvl(아침,0)) bf,sum(nvl(점심,0)) lunch,sum(nvl(저녁,0)) din,"
                          "sum(nvl(특식여부,0)) sp,decode(기타2,'1','25일','2','말일','기타') 기타2"))
        .line(QStringLiteral("from   tesmar.foodilsu a, tesmar.foodtk b"))
        .line(QStringLiteral("where  일자 >= ") + q.bind(from))
        .line(QStringLiteral("and    일자 <= ") + q.bind(to));
    if (payClass >= 1 && payClass <= 4)
        q.line(QStringLiteral("and    기타2 = ") + q.bind(QString::number(payClass)));
    q.line(QStringLiteral("and    a.사번 = b.사번"));
    if (!name.isEmpty())
        q.line(QStringLiteral("and    a.이름 like ") + q.like(name));
    q.line(QStringLiteral("group  by a.사번,a.이름,기타2"));
    return q;
}

// The inner query also groups by 점심 and 저녁, which keeps a lunch and a dinner apart so that each
// gets its own earliest time; the outer max then merges them into one row. A lunch at 1210 and a
// dinner at 1830 first give (1, 0, 1210, null) and (0, 1, null, 1830), then (1, 1, 1210, 1830),
// because max skips nulls. The class is the meal's own 구분, and no card is required.
SqlBuilder MealsPerDayStatement(const QString& from, const QString& to, int payClass, const QString& name)
{
    SqlBuilder q;
    q.line(QStringLiteral("select a.일자,a.사번,a.이름,max(bf) bf,max(lunch) lunch,max(din) din,max(sp) sp,max(기타2) 기타2,"
                          "max(점심시간) 점심시간,max(저녁시간) 저녁시간"))
        .line(QStringLiteral("From"))
        .line(QStringLiteral("       (select a.일자,a.사번,a.이름,sum(nvl(아침,0)) bf,sum(nvl(점심,0)) lunch,sum(nvl(저녁,0)) din,"
                             "sum(nvl(특식여부,0)) sp,"))
        .line(QStringLiteral("               decode(구분,'1','25일','2','말일','기타') 기타2,"))
        .line(QStringLiteral("               decode(sign(sum(nvl(점심,0))),1,min(시간)) 점심시간,"))
        .line(QStringLiteral("               decode(sign(sum(nvl(저녁,0))),1,min(시간)) 저녁시간"))
        .line(QStringLiteral("        from   tesmar.foodilsu a"))
        .line(QStringLiteral("        where  일자 >= ") + q.bind(from))
        .line(QStringLiteral("        and    일자 <= ") + q.bind(to));
    if (payClass >= 1 && payClass <= 4)
        q.line(QStringLiteral("        and    구분 = ") + q.bind(QString::number(payClass)));
    if (!name.isEmpty())
        q.line(QStringLiteral("        and   이름 like ") + q.like(name));
    q.line(QStringLiteral("        group  by a.일자,a.사번,a.이름,구분,점심,저녁) a"))
        .line(QStringLiteral("group  by a.일자,a.사번,a.이름"));
    return q;
}

SqlBuilder CardListStatement(bool visitorsOnly, const QString& name)
{
    SqlBuilder q;
    q.line(QStringLiteral("select 카드번호,부서번호,부서명,직위,사번,이름,사용여부,기타1,기타2 from tesmar.foodtk"));
    // The visitor choice wins over the name, which is then ignored.
    if (visitorsOnly)
        q.line(QStringLiteral("where 부서번호 ='30100' or 기타1 like '방문%' or 기타1 like '출입%'"));
    else if (!name.isEmpty())
        q.line(QStringLiteral("where 이름 like ") + q.like(name));
    return q;
}

bool IsCardHolderNumber(const QString& text)
{
    // The ranges are spelled out so that only ASCII passes: lower-case letters and digits of other
    // scripts fail, as does "1234" for its length.
    return text.size() == 5 && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
               return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
           });
}

// The card number is the key and is not changed itself. Every field of the edit is written, so the
// caller must fill in the unchanged ones too. A card number that is not in the table updates
// nothing.
SqlBuilder CardSaveStatement(const MealCardEdit& e, const QString& user, const QString& ip)
{
    SqlBuilder q;
    q.line(QStringLiteral("UPDATE tesmar.foodtk SET 사번 = ") + q.bind(e.emp) + QStringLiteral(",부서명 = ") + q.bind(e.deptName)
           + QStringLiteral(",이름 = ") + q.bind(e.name) + QStringLiteral(",직위 = ") + q.bind(e.position)
           + QStringLiteral(",사용여부 = ") + q.bind(e.inUse) + QStringLiteral(",기타2 = ") + q.bind(e.payClass)
           + QStringLiteral(",수정자 = ") + q.bind(user) + QStringLiteral(",수정ip = ") + q.bind(ip)
           + QStringLiteral(",수정일 = sysdate"))
        .line(QStringLiteral("WHERE  카드번호 = ") + q.bind(e.card));
    return q;
}
