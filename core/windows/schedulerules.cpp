#include "schedulerules.h"

#include "numberformat.h"
#include "recordset.h"

SqlBuilder ScheduleListQuery(const QString& from, const QString& to, const QString& title, const QString& content,
                             const QString& dept)
{
    SqlBuilder q;
    q.line("select a.*,substr(to_char(to_date(a.일자,'yyyymmdd'),'day'),1,1) 요일 from tesmar.schedule a")
     .line("where 일자 >= " + q.bind(from))
     .line("and   일자 <= " + q.bind(to));
    if (!title.isEmpty())
        q.line("and   제목 like " + q.like(title));
    if (!content.isEmpty())
        q.line("and   내용 like " + q.like(content));
    q.line("and   입력부서 = " + q.bind(dept)).line("order  by 일자,우선순위");
    return q;
}

SqlBuilder ScheduleEntryQuery(const QString& day, qint64 seq)
{
    SqlBuilder q;
    q.line("select * from tesmar.schedule where 일자 = " + q.bind(day) + " and 순번 = " + q.bind(seq));
    return q;
}

SqlBuilder ScheduleNumbersQuery(const QString& day)
{
    SqlBuilder q;
    q.line("select 순번 from tesmar.schedule where 일자 = " + q.bind(day) + " for update");
    return q;
}

qint64 NextScheduleNumber(const RecordSet& numbers)
{
    qint64 highest = 0;
    for (int i = 0; i < numbers.recordCount(); ++i) {
        qint64 seq = 0;
        if (FigureAt(numbers, i, 0).toInteger(&seq))
            highest = qMax(highest, seq);
    }
    return highest + 1;
}

SqlBuilder ScheduleInsert(const ScheduleEntry& e, const QString& user)
{
    SqlBuilder q;
    q.line("INSERT INTO tesmar.SCHEDULE(일자,순번,입력부서,우선순위,제목,내용,비고,종료,알림일,입력일,입력자)")
     .line("VALUES(" + q.bind(e.day) + "," + q.bind(e.seq) + "," + q.bind(e.dept) + "," + q.bind(e.priority) + ","
           + q.bind(e.title))
     .line("," + q.bind(e.content) + "," + q.bind(e.note) + "," + q.bind(e.closed) + "," + q.bind(e.days) + ",sysdate,"
           + q.bind(user) + ")");
    return q;
}

SqlBuilder ScheduleUpdate(const ScheduleEntry& e)
{
    SqlBuilder q;
    q.line("UPDATE tesmar.SCHEDULE SET 일자 = " + q.bind(e.day))
     .line("      ,입력부서 = " + q.bind(e.dept))
     .line("      ,우선순위 = " + q.bind(e.priority))
     .line("      ,제목 = " + q.bind(e.title))
     .line("      ,내용 = " + q.bind(e.content))
     .line("      ,비고 = " + q.bind(e.note))
     .line("      ,종료 = " + q.bind(e.closed))
     .line("      ,알림일 = " + q.bind(e.days))
     .line("WHERE  일자 = " + q.bind(e.day))
     .line("and    순번 = " + q.bind(e.seq));
    return q;
}

SqlBuilder ScheduleDelete(const QString& day, qint64 seq, const QString& user)
{
    SqlBuilder q;
    q.line("Delete from tesmar.schedule where 일자 = " + q.bind(day) + " and 순번 = " + q.bind(seq) + " and 입력자 = " + q.bind(user));
    return q;
}
