#include "hrrules.h"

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
