#include "hrrules.h"

#include "messages.h"
#include "numberformat.h"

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
    const QString head = whole.left(5).trimmed();
    if (ParseNumber(head))
        return {EmployeeFilter::Number, head};
    return {EmployeeFilter::Name, whole};
}

HrQueryValues ReadHrQueryValues(const QString& boxText, const QDate& from, const QDate& to, const QDate& month)
{
    HrQueryValues v;
    v.employee = ReadEmployeeFilter(boxText);
    v.fromDay = from.year() * 10000 + from.month() * 100 + from.day();
    v.toDay = to.year() * 10000 + to.month() * 100 + to.day();
    v.promotionMonth = month.toString(QStringLiteral("yyyyMM"));
    return v;
}

void RunHrQuery(const QString& source, const std::function<void()>& work)
{
    BusyCursor busy;
    RunGuarded(source, MsgIcon::Exclamation, work);
}

SqlBuilder EmployeeListStatement()
{
    return SqlBuilder("SELECT emp_id || ' ' || emp_nm as empnm FROM vodi.hha_emp_master order by emp_id");
}

SqlBuilder AttendanceKindsStatement()
{
    return SqlBuilder("SELECT trim(code) 코드,trim(name) 근태명 from vodi.ICB_ETC_D WHERE CLASS = 'H648'");
}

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
    q.line(QStringLiteral("left   join tesmar.rfid_attend a on a.사번 = b.사번"));
    q.line(QStringLiteral("and    a.일자 >= ") + q.bind(from.toString(fmt)));
    q.line(QStringLiteral("and    a.일자 <= ") + q.bind(to.toString(fmt)));
    q.line(QStringLiteral("where  b.사용 = 'Y'"));
    const QString part = name.trimmed();
    if (!part.isEmpty())
        q.line(QStringLiteral("and    b.성명 like ") + q.like(part));
    q.line(QStringLiteral("order by 출근"));
    return q;
}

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
