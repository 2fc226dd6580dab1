// Demo rows of the common-work window: the staff of the outing log with their departments and
// offices, and the fuel prices of the last twelve months with their closing marks.
#include "demo.h"

namespace {
QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct Dept {
    const char* code;
    const char* name;
};
// The part's departments, one per office (code i is office i + 1).
const Dept kDepts[] = {{"D471", "경영지원팀"}, {"D472", "영업1팀"},   {"D473", "생산관리팀"}, {"D474", "전산구매팀"}, {"D475", "연구소"},
                       {"D476", "임원실"},     {"D477", "영업외근팀"}, {"D478", "식품사업팀"}, {"D479", "서울사무소"}};

QString staffName(DemoContext& ctx, int i)
{
    static const char* family[] = {"김", "이", "박", "최", "정", "강", "조", "윤", "장", "임", "한", "오", "서", "신"};
    static const char* given[] = {"민수", "지훈", "서연", "현우", "수빈", "도윤", "예린", "성호", "유진", "재원",
                                  "하은", "동현", "미경", "상철", "은지", "태호", "소영", "진우", "혜진", "경수"};
    return u(family[(i * 5 + ctx.between(0, 2)) % 14]) + u(given[(i * 7) % 20]);
}
} // namespace

void DemoCommonWork(DemoContext& ctx)
{
    const QDate today = ctx.today();

    // The staff: numbers 47001 to 47040, offices 1 to 9 in turn, the feed (11), food (31) and
    // other (21) businesses; one without an office, three who have left.
    for (const Dept& d : kDepts)
        ctx.exec(DbKind::Erp, "insert into vodi.HHA_DEPT_MASTER (dept_cd,dept_nm) values (?,?)", {d.code, u(d.name)});
    for (int i = 1; i <= 40; ++i) {
        const int office = (i - 1) % 9 + 1;
        const int business = office == 8 ? 31 : i % 11 == 0 ? 21 : 11;
        const bool left = i >= 37 && i <= 39;
        ctx.exec(DbKind::Erp,
                 "insert into vodi.hha_emp_master (emp_id,emp_nm,dept_cd,resign_dt,wc_cd,entp_cd) values (?,?,?,?,?,?)",
                 {QString::number(47000 + i), staffName(ctx, i), kDepts[office - 1].code,
                  left ? ctx.day(today.addMonths(-2)) : QString(), i == 40 ? QString() : QString::number(office), business});
    }

    // Fuel prices of both regions for the twelve months up to last month: every month before last
    // closed, last month closed in region '2' only; this month priced in region '1' only, open.
    const QDate thisMonth(today.year(), today.month(), 1);
    for (int back = 12; back >= 0; --back) {
        const QDate month = thisMonth.addMonths(-back);
        const QString ym = month.toString(QStringLiteral("yyyyMM"));
        for (const char* region : {"1", "2"}) {
            if (back == 0 && QLatin1String(region) == QLatin1String("2"))
                continue;
            const bool closed = back >= 2 || (back == 1 && QLatin1String(region) == QLatin1String("2"));
            const double petrol = 1600 + ctx.between(0, 200) + ctx.between(0, 9) / 10.0;
            const double diesel = petrol - 120 - ctx.between(0, 60);
            const double gas = 950 + ctx.between(0, 150);
            ctx.exec(DbKind::Erp,
                     "insert into tesmar.외출연료비 (년월,지역,휘발유,경유,Gas,입력자,마감,마감자,마감시간) "
                     "values (?,?,?,?,?,'DEM10001',?,?,?)",
                     {ym, QString::fromLatin1(region), petrol, diesel, gas, closed ? QStringLiteral("1") : QStringLiteral("0"),
                      closed ? QStringLiteral("DEM10001") : QString(),
                      closed ? QVariant(QDateTime(month.addMonths(1).addDays(4), QTime(17, 30))) : QVariant()});
        }
    }
}
