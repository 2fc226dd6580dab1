// Demo rows of the treasury window: the accounting unit 100 and a work centre (both left out of
// the window's unit list), and the stored queries of its query page.
#include "demo.h"

namespace {
QString mcu(const QString& code)
{
    return code.rightJustified(12, QLatin1Char(' '));
}

struct StoredQuery {
    int no;
    const char* title;   // UTF-8
    const char* mark;    // 기타: "1" puts the query in the second list too; nullptr is NULL
    const char* sql;
    const char* sql1;
};
} // namespace

void DemoTreasury(DemoContext& ctx)
{
    // The accounting unit and a work centre.
    ctx.exec(DbKind::Erp, "insert into proddta.f0006 (MCMCU,MCDC,MCSTYL) values (?,?,'IS')",
             {mcu(QStringLiteral("100")), QStringLiteral("회계본부")});
    ctx.exec(DbKind::Erp, "insert into proddta.f0006 (MCMCU,MCDC,MCSTYL) values (?,?,'WC')",
             {mcu(QStringLiteral("19510")), QStringLiteral("영천공장 작업장")});

    // The stored queries; "dt1" and "dt2" stand for the Julian dates of 1 January and of the last
    // day of the previous month.
    const QList<StoredQuery> queries{
        {1, "거래처 목록", "1",
         "select aban8,trim(abalph) abalph,trim(abmcu) abmcu from proddta.f0101\nwhere abat1 = 'C  '\norder by aban8",
         nullptr},
        {2, "사업부 목록", nullptr, "select trim(mcmcu) mcmcu,trim(mcdc) mcdc,mcstyl from proddta.f0006\norder by 1", nullptr},
        {3, "올해 판매 오더", "1",
         "select sddoco,sddcto,sdan8,trim(sdlitm) sdlitm,sduorg,sdaexp from proddta.f4211\n"
         "where sdtrdj between dt1 and dt2\norder by sddoco,sdlnid",
         "select sdtrdj,count(*) cnt,sum(sdaexp) amt from proddta.f4211\ngroup by sdtrdj\norder by sdtrdj"},
        {4, "사용자 목록", "0", "select 사번,성명,부서 from tesmar.users\norder by 사번", nullptr},
        {5, "코드 분류", nullptr, "select 분류,count(*) cnt from tesmar.code\ngroup by 분류\norder by 분류", nullptr},
        {7, "월별 매출", nullptr,
         "select trunc(qzdgj/1000) yy,count(*) cnt,sum(qzag) amt from tesmar.f58k4250\ngroup by trunc(qzdgj/1000)\norder by 1",
         nullptr},
    };
    for (const StoredQuery& q : queries)
        ctx.exec(DbKind::Erp, "insert into tesmar.SQL (순서,제목,기타,sql,sql1) values (?,?,?,?,?)",
                 {q.no, QString::fromUtf8(q.title), q.mark ? QVariant(QString::fromLatin1(q.mark)) : QVariant(),
                  QString::fromUtf8(q.sql), q.sql1 ? QVariant(QString::fromUtf8(q.sql1)) : QVariant()});
}
