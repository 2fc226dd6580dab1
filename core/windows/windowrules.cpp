#include "windowrules.h"

SqlBuilder LoginUserQuery(const QString& id)
{
    SqlBuilder q;
    q.line("select a.사번, a.패스워드, a.성명, a.부서, a.소속, a.관리부서, a.관리사업부, a.자금관리,")
     .line("       a.비고, a.기타1, a.기타2, a.축종,")
     .line("       to_char(nvl(a.수정일,to_date('20090101','yyyymmdd')),'yyyymmdd') as 수정일자")
     .line("from    tesmar.users a")
     .line("where   사번 = " + q.bind(id))
     .line("and     상태 = '0'");
    return q;
}

SqlBuilder PasswordChange(const QString& hash, const QString& id)
{
    SqlBuilder u;
    u.line("Update tesmar.users set 패스워드 = " + u.bind(hash) + ",수정자 = " + u.bind(id) + ",수정일 = sysdate")
     .line("where 사번 = " + u.bind(id));
    return u;
}

SqlBuilder PasswordHashUpdate(const QString& hash, const QString& id, const QString& stored)
{
    SqlBuilder u;
    u.line("Update tesmar.users set 패스워드 = " + u.bind(hash))
     .line("where 사번 = " + u.bind(id) + " and 패스워드 = " + u.bind(stored));
    return u;
}

SqlBuilder LeaveDaysQuery(const QString& empNo)
{
    SqlBuilder q;
    q.line("select count(*) 연차사용")
     .line("from vodi.ham_day_detail")
     .line("where  day_detail_dt >= to_char(sysdate,'yyyy')||'0101'")
     .line("and    day_detail_dt <= to_char(sysdate,'yyyymmdd')")
     .line("and    prp_cd = '24'")
     .line("and    emp_id = " + q.bind(empNo));
    return q;
}

SqlBuilder ErpWebAddressQuery()
{
    return SqlBuilder("select 설명 from tesmar.code where 분류 = '02' and 코드 = '02'");
}
