// Demo rows of the common-work window: the staff of the outing log with their departments and
// offices, the fuel prices of the last twelve months with their closing marks, the visit log with
// its visitors' companies in the code table, the visitor and staff meal cards with their meals, and
// the outings of the last 13 months.
#include "demo.h"

#include <QHash>

#include <algorithm>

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

struct Visitor {
    const char* name;
    const char* company;
};
// The visitors of the visit log; the code table names each one's company (class 47).
const Visitor kVisitors[] = {{"정하늘", "한빛정보통신"}, {"문기술", "대한전산"},   {"배정비", "세종설비"},   {"황영업", "미래사료원료"},
                             {"구점검", "한국계량기"},   {"남세무", "새한세무법인"}, {"추보안", "코리아보안"}, {"편물류", "동방물류"},
                             {"하수의", "가축병원"},     {"천연구", "농업기술원"}};

// An employee who makes outings: number, name, department name, office and business.
struct Driver {
    QString empId;
    QString name;
    QString dept;
    int office = 0;
    int business = 9;
};

bool workingDay(const QDate& d)
{
    return d.dayOfWeek() <= 5;
}

// The card page: eight of the staff with corporate cards (in the card register, so that the card
// run finds the holder of each approval waiting for it), their approvals of the card service over
// the last three months and the card companies' amounts; the months before this one turned into
// 'PQ' vouchers (one batch per employee and month, under keys of the batch's own day); the
// visibility lists of the sales and production logins.
void demoCardUsage(DemoContext& ctx, const QList<Driver>& staff)
{
    const QDate today = ctx.today();
    const QDate thisMonth(today.year(), today.month(), 1);
    const auto julian = [](const QDate& d) { return (d.year() / 100 - 19) * 100000 + (d.year() % 100) * 1000 + d.dayOfYear(); };
    struct Merchant {
        const char* name;
        const char* bizNo;   // without dashes
        bool taxFree;
    };
    // Three of them are suppliers of the ERP already (black on the page), the others red.
    const QList<Merchant> merchants{
        {"(주)한국곡물", "2148130001", false}, {"대성사료원료", "2148130002", false}, {"삼양운수", "2148130003", false},
        {"한우마을 본점", "6031247001", false}, {"GS25 천안점", "6031247002", false}, {"SK엔크린 아산주유소", "6031247003", false},
        {"우체국 택배", "6031247004", true},   {"KT 업무폰", "6031247005", false},   {"청솔 한정식", "6031247006", false},
    };
    const QStringList accounts{"61540.99", "61560.99", "81310.01"};
    const QStringList accountIds{"00000781", "00000782", "00000801"};
    const QStringList kinds{u("지급수수료"), u("통신비"), u("복리후생비")};
    const QStringList summaries{u("택배 발송 수수료"), u("업무용 휴대폰 요금"), u("직원 야근 식대")};
    // The card holders: every fifth of the staff from 47001.
    QList<Driver> holders;
    for (int i = 0; i < staff.size() && holders.size() < 8; i += 4)
        holders << staff[i];
    const auto cardOf = [](int k) { return QStringLiteral("5310-4700-2200-%1").arg(k + 1, 4, 10, QLatin1Char('0')); };
    // Each holder's ERP login, which the card service sends with every approval.
    const auto erpIdOf = [](const Driver& h) { return QStringLiteral("ZR") + h.empId; };
    // The holders and their cards in the company's card register (the card run finds an approval's
    // holder, department and company there).
    for (int k = 0; k < holders.size(); ++k) {
        const Driver& h = holders[k];
        ctx.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU) values (?,?,'E','       18000')",
                 {h.empId.toInt(), h.name});
        ctx.exec(Db::Erp,
                 "insert into tesmar.bizplay_카드정보 (카드번호,사용자사번,부서코드,GL코드,회사코드,사용유무,수정자,수정일) "
                 "values (?,?,'10000','CARD','00001','Y','DEM10001',sysdate)",
                 {cardOf(k), h.empId});
    }
    QHash<QString, int> batchOf;   // "emp/yyyymm" -> index of the batch
    bool corrected = false;
    int document = 860001;
    int approval = 0;
    const QDate first = today.addDays(-90);
    for (QDate d = first; d < today; d = d.addDays(1)) {
        for (int k = 0; k < holders.size(); ++k) {
            if (ctx.between(0, 9) < 7)
                continue;
            const Driver& h = holders[k];
            const Merchant& m = merchants[ctx.between(0, merchants.size() - 1)];
            const int a = ctx.between(0, accounts.size() - 1);
            const int amount = ctx.between(5, 3000) * 100;
            const int vat = m.taxFree ? 0 : qRound(amount / 11.0);
            const QString no = QString::number(47100000 + (++approval) * 13);
            const QString card = cardOf(k);
            const QDate month(d.year(), d.month(), 1);
            // Sent: the approvals of the months before this one, but a few left for the next run.
            const bool sent = month < thisMonth && approval % 11 != 0;
            QVariant key;
            if (sent) {
                const QString monthKey = h.empId + QLatin1Char('/') + month.toString(QStringLiteral("yyyyMM"));
                if (!batchOf.contains(monthKey))
                    batchOf.insert(monthKey, int(batchOf.size()));
                const int b = batchOf.value(monthKey);
                // The batch is made on the month's last day.
                const QDate made = month.addMonths(1).addDays(-1);
                key = made.toString(QStringLiteral("yy")) + QStringLiteral("%1").arg(made.dayOfYear(), 3, 10, QLatin1Char('0'))
                    + QString::number(9501 + b);
                ctx.exec(Db::Erp,
                         "insert into proddta.f0411z1 (VLEDBT,VLICU,VLDGJ,VLGLC,VLPID) select ?,?,?,'CARD','BIZPLAY' from dual "
                         "where not exists (select 1 from proddta.f0411z1 where VLEDBT = ?)",
                         {key, 86001 + b, julian(made), key});
                ctx.exec(Db::Erp,
                         "insert into proddta.f0411 (rpdgj,rpdct,rpdoc,rpicu,rpsfxe,rpexr1,rpag,rpatxa,rpstam) "
                         "values (?,'PQ',?,?,0,?,?,?,?)",
                         {julian(made), document, 86001 + b, m.taxFree ? QStringLiteral("E") : QStringLiteral("V"), amount,
                          m.taxFree ? 0 : amount - vat, vat});
                ctx.exec(Db::Erp,
                         "insert into proddta.f0911 (GLCO,GLDCT,GLDOC,GLDGJ,GLJELN,GLICU,GLICUT,GLPOST,GLANI,GLLT,GLAA,GLEXA,GLEXR,"
                         "GLAN8,GLSBL,GLUPMJ,GLAID) values ('00001','PQ',?,?,1,?,'V','P',?,'AA',?,?,?,75468,?,?,?)",
                         {document, julian(made), 86001 + b, QStringLiteral("10000.") + accounts[a], amount, u(m.name),
                          summaries[a], QStringLiteral("000") + h.empId, julian(made), accountIds[a]});
                // The payable's automatic entry keeps the ledger balanced.
                ctx.exec(Db::Erp,
                         "insert into proddta.f0911 (GLCO,GLDCT,GLDOC,GLDGJ,GLJELN,GLICU,GLICUT,GLPOST,GLANI,GLLT,GLAA,GLEXA,"
                         "GLAN8,GLUPMJ) values ('00001','AE',?,?,2,?,'V','P','10000.21210.01','AA',?,?,75468,?)",
                         {document, julian(made), 86001 + b, -amount, u(m.name), julian(made)});
                ++document;
            }
            // Some approvals of this month without the holder's number: the card service's user id
            // gives it (one id gives none).
            const bool numberless = !sent && approval % 7 == 3;
            const QString userId = approval % 29 == 3 ? QStringLiteral("GUEST01") : QStringLiteral("VIZ") + h.empId;
            ctx.exec(Db::Erp,
                     "insert into tesmar.bizplay_0411m (card_no,erp_send,apv_dt,apv_no,apv_can_yn,appr_sts,erp_code,mest_biz_no,mest_nm,"
                     "MEST_TAXT_TYP_INFO,user_emp_cd,dept_erp_cd,Summary,APV_TM,BUY_SUM,SPLY_AMT,VAT_AMT,MEST_REPR_NM,MEST_TEL_NO,"
                     "MEST_ADDR_1,CARD_TPBZ_NM,TRAN_KIND_NM,USER_ID,dept_cd,ErpID) "
                     "values (?,?,?,?,'N','9',?,?,?,?,?,'10000',?,?,?,?,?,?,?,?,?,?,?,?,?)",
                     {card, key, ctx.day(d), no, accounts[a], QString::fromLatin1(m.bizNo), u(m.name),
                      m.taxFree ? QStringLiteral("02") : QStringLiteral("01"), numberless ? QVariant() : QVariant(h.empId),
                      summaries[a], QStringLiteral("%1%2%3").arg(ctx.between(8, 20), 2, 10, QLatin1Char('0'))
                                        .arg(ctx.between(0, 59), 2, 10, QLatin1Char('0')).arg(ctx.between(0, 59), 2, 10, QLatin1Char('0')),
                      amount, amount - vat, vat, u(m.taxFree ? "" : "홍길동"), QStringLiteral("0415501234"),
                      u("충남 천안시 서북구 공단로 12"), kinds[a], kinds[a] + u("-카드"), userId, QStringLiteral("D47"),
                      erpIdOf(h)});
            // The card companies' amounts: most approvals; a few with a VAT the ERP cannot post;
            // in the month three back one amount as the card company corrected it.
            if (!sent && approval % 5 == 0)
                continue;
            int charged = amount;
            int chargedVat = vat;
            if (approval % 13 == 0 && vat > 0)
                chargedVat = vat - 100;
            if (sent && k == 0 && month == thisMonth.addMonths(-2) && !corrected) {
                corrected = true;
                charged = amount - 1000;
            }
            ctx.exec(Db::Erp, "insert into tesmar.biz카드사내역 (승인일,승인번호,카드번호,승인금액,부가세,사업자번호,입력자,입력일) "
                                  "values (?,?,?,?,?,?,'DEM10001',?)",
                     {ctx.day(d), no, QString(card).remove(QLatin1Char('-')), charged, chargedVat, QString::fromLatin1(m.bizNo),
                      QDateTime(d.addDays(1), QTime(9, 0))});
        }
    }
    // The sales and production logins see two holders each.
    const auto list = [&holders](int a, int b) {
        return QStringLiteral("'000%1','000%2'").arg(holders[a].empId, holders[b].empId);
    };
    ctx.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명) values ('16','DEM20002',?)", {list(0, 1)});
    ctx.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명) values ('16','DEM30003',?)", {list(2, 3)});
}
} // namespace

void DemoCommonWork(DemoContext& ctx)
{
    const QDate today = ctx.today();

    // The staff: numbers 47001 to 47040, offices 1 to 9 in turn, the feed (11), food (31) and
    // other (21) businesses; one without an office, three who have left.
    for (const Dept& d : kDepts)
        ctx.exec(Db::Erp, "insert into vodi.HHA_DEPT_MASTER (dept_cd,dept_nm) values (?,?)", {d.code, u(d.name)});
    // The demo users drive too: 전산 (office 4), 영업 (2) and 생산 (3), all of the feed business.
    QList<Driver> drivers{{QStringLiteral("10001"), u("김데모"), u("전산팀"), 4, 1},
                          {QStringLiteral("20002"), u("이영업"), u("영업팀"), 2, 1},
                          {QStringLiteral("30003"), u("박생산"), u("생산팀"), 3, 1}};
    QList<Driver> staff;
    for (int i = 1; i <= 40; ++i) {
        const int office = (i - 1) % 9 + 1;
        const int business = office == 8 ? 31 : i % 11 == 0 ? 21 : 11;
        const bool left = i >= 37 && i <= 39;
        const QString empId = QString::number(47000 + i);
        const QString name = staffName(ctx, i);
        ctx.exec(Db::Erp,
                 "insert into vodi.hha_emp_master (emp_id,emp_nm,dept_cd,resign_dt,wc_cd,entp_cd) values (?,?,?,?,?,?)",
                 {empId, name, kDepts[office - 1].code, left ? ctx.day(today.addMonths(-2)) : QString(),
                  i == 40 ? QString() : QString::number(office), business});
        const Driver d{empId, name, u(kDepts[office - 1].name), i == 40 ? 8 : office,
                       business == 11 ? 1 : business == 31 ? 2 : 9};
        staff << d;
        if (!left)
            drivers << d;
    }

    // Fuel prices of both regions for the twelve months up to last month: every month before last
    // closed, last month closed in region '2' only; this month priced in region '1' only, open.
    const QDate thisMonth(today.year(), today.month(), 1);
    QHash<QString, QList<double>> prices;   // "yyyymm/region" -> petrol, diesel, gas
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
            prices.insert(ym + QLatin1Char('/') + QLatin1String(region), {petrol, diesel, gas});
            ctx.exec(Db::Erp,
                     "insert into tesmar.외출연료비 (년월,지역,휘발유,경유,Gas,입력자,마감,마감자,마감시간) "
                     "values (?,?,?,?,?,'DEM10001',?,?,?)",
                     {ym, QString::fromLatin1(region), petrol, diesel, gas, closed ? QStringLiteral("1") : QStringLiteral("0"),
                      closed ? QStringLiteral("DEM10001") : QString(),
                      closed ? QVariant(QDateTime(month.addMonths(1).addDays(4), QTime(17, 30))) : QVariant()});
        }
    }

    const QDate first = thisMonth.addMonths(-12);

    // The visit log: visits on about half the working days, the latest two weeks on most, entered
    // by 전산, 영업, 생산 and 총무.
    struct Entrant {
        const char* user;
        const char* dept;
    };
    const QList<Entrant> entrants{{"DEM10001", "전산"}, {"DEM20002", "영업"}, {"DEM30003", "생산"}, {"DEM10001", "총무"}};
    const QStringList titles{u("정기점검"), u("장애처리"), u("업무협의"), u("납품"), u("교육"), u("견적상담")};
    for (QDate d = first; d <= today; d = d.addDays(1)) {
        if (!workingDay(d) || ctx.between(0, 9) < (d.daysTo(today) <= 14 ? 2 : 5))
            continue;
        for (int n = ctx.between(1, 2); n > 0; --n) {
            const Visitor& v = kVisitors[ctx.between(0, 9)];
            const Entrant& e = entrants[ctx.between(0, 3)];
            const int from = ctx.between(9, 15);
            const int visit = ctx.between(0, 3) > 0 ? 1 : 0;
            const int maintenance = ctx.between(0, 2) == 0 ? 1 : 0;
            ctx.exec(Db::Erp,
                     "insert into tesmar.visit (일자,이름,회사,제목,방문내용,비고,방문시간1,방문시간2,방문,유지보수,입력일,입력자,입력부서) "
                     "values (?,?,?,?,?,?,?,?,?,?,?,?,?)",
                     {ctx.day(d), u(v.name), u(v.company), titles[ctx.between(0, titles.size() - 1)],
                      u(maintenance ? "장비 점검 및 부품 교체" : "업무 협의 및 자료 전달"),
                      ctx.between(0, 2) == 0 ? u("다음 방문 예정") : QString(),
                      QStringLiteral("%1%2").arg(from, 2, 10, QLatin1Char('0')).arg(ctx.pick(QStringList{"00", "30"})),
                      QStringLiteral("%1%2").arg(from + ctx.between(1, 2), 2, 10, QLatin1Char('0')).arg(ctx.pick(QStringList{"00", "30"})),
                      visit, maintenance, QDateTime(d, QTime(from, 5)), u(e.user), u(e.dept)});
        }
    }
    // The visitors' companies for the entry dialog's lookup, in the part's own class of codes.
    int code = 0;
    for (const Visitor& v : kVisitors)
        ctx.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명,비고) values ('47',?,?,?)",
                 {QStringLiteral("%1").arg(++code, 2, 10, QLatin1Char('0')), u(v.name), u(v.company)});

    // The meal cards: the visitor cards 방문01 to 방문27 (총무 01-05, 생산 06-10, 영업 11-15, 전산 16-20,
    // 연구 21-25, 구매 26, 기획 27) and a card for each of the part's staff.
    const char* groups[] = {"총무", "생산", "영업", "전산", "연구"};
    QStringList visitorCards;
    for (int i = 1; i <= 27; ++i) {
        const QString no = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        const QString group = i <= 25 ? u(groups[(i - 1) / 5]) : i == 26 ? u("구매") : u("기획");
        const QString name = u("방문") + no + QLatin1Char('(') + group + QLatin1Char(')');
        visitorCards << name;
        ctx.exec(Db::Erp,
                 "insert into tesmar.foodtk (카드번호,부서번호,부서명,직위,사번,이름,사용여부,기타1,기타2,수정자,수정일) "
                 "values (?,'10000',?,?,?,?,'O',?,'3','DEM10001',?)",
                 {QStringLiteral("9947%1").arg(i, 4, 10, QLatin1Char('0')), group + u("팀"), u("방문"), u("V47") + no, name,
                  u("방문") + no, QDateTime(first, QTime(9, 0))});
    }
    for (const Driver& d : staff)
        ctx.exec(Db::Erp,
                 "insert into tesmar.foodtk (카드번호,부서번호,부서명,직위,사번,이름,사용여부,기타1,기타2,수정자,수정일) "
                 "values (?,'20000',?,?,?,?,'O',?,'1','DEM10001',?)",
                 {QStringLiteral("8847%1").arg(d.empId.right(3)), d.dept, ctx.pick(QStringList{u("사원"), u("대리"), u("과장")}),
                  d.empId, d.name, u("사원증"), QDateTime(first, QTime(9, 0))});
    // Meals on most working days: a few visitors' and staff members', some visitor meals with a
    // note on the visit, now and then a special meal.
    const QStringList notes{u("원료 공급 상담"), u("설비 점검 후 식사"), u("신제품 설명회"), u("감사 일정 협의")};
    for (QDate d = first; d < today; d = d.addDays(1)) {
        if (!workingDay(d) || ctx.between(0, 9) == 0)
            continue;
        for (int n = ctx.between(1, 4); n > 0; --n) {
            const int card = ctx.between(1, 27);
            const int hour = ctx.pick(QList<int>{7, 12, 12, 18});
            ctx.exec(Db::Erp,
                     "insert into tesmar.foodilsu (일자,시간,사번,이름,아침,점심,저녁,특식여부,구분,기타) values (?,?,?,?,?,?,?,?,'3',?)",
                     {ctx.day(d), QStringLiteral("%1%2%3").arg(hour, 2, 10, QLatin1Char('0')).arg(ctx.between(0, 59), 2, 10, QLatin1Char('0'))
                                      .arg(n, 2, 10, QLatin1Char('0')),
                      u("V47") + QStringLiteral("%1").arg(card, 2, 10, QLatin1Char('0')), visitorCards[card - 1],
                      hour == 7 ? 1 : 0, hour == 12 ? ctx.between(1, 3) : 0, hour == 18 ? 1 : 0,
                      ctx.between(0, 14) == 0 ? QVariant(1) : QVariant(),
                      ctx.between(0, 3) == 0 ? QVariant(ctx.pick(notes)) : QVariant()});
        }
        for (int n = ctx.between(2, 5); n > 0; --n) {
            const Driver& s = staff[ctx.between(0, staff.size() - 1)];
            ctx.exec(Db::Erp,
                     "insert into tesmar.foodilsu (일자,시간,사번,이름,아침,점심,저녁,특식여부,구분) values (?,?,?,?,0,1,0,null,'1')",
                     {ctx.day(d), QStringLiteral("12%1%2").arg(ctx.between(0, 59), 2, 10, QLatin1Char('0')).arg(n, 2, 10, QLatin1Char('0')),
                      s.empId, s.name});
        }
    }

    // The outings of the last 13 months: a few on most working days, of several offices and the
    // demo users; every fuel kind; tolls, parking, public transport and other costs now and then.
    // The months before last carry their fuel amounts and depreciation, as the calculation set them.
    QHash<QString, int> odometer;
    const QStringList places{u("천안"), u("아산"), u("평택"), u("대전"), u("청주"), u("세종"), u("공주"), u("홍성")};
    const QStringList reasons{u("거래처 방문"), u("수금"), u("사료 시연회"), u("관공서 업무"), u("농장 방문"), u("설비 점검")};
    const QString lastMonth = thisMonth.addMonths(-1).toString(QStringLiteral("yyyyMM"));
    for (QDate d = first; d <= today; d = d.addDays(1)) {
        if (!workingDay(d) || ctx.between(0, 9) == 0)
            continue;
        for (int n = ctx.between(2, 4); n > 0; --n) {
            // The demo users' own outings on about one day in four each.
            const Driver& who = ctx.between(0, 3) == 0 ? drivers[ctx.between(0, 2)] : drivers[ctx.between(3, drivers.size() - 1)];
            const int fuel = ctx.between(0, 9) < 4 ? 0 : ctx.between(0, 9) < 6 ? 1 : ctx.between(0, 9) < 8 ? 2 : 3;
            const int distance = fuel == 3 ? 0 : ctx.between(8, 160);
            int& odo = odometer[who.empId];
            if (odo == 0)
                odo = ctx.between(12000, 90000);
            const int start = odo;
            odo += distance;
            const QString ym = d.toString(QStringLiteral("yyyyMM"));
            QVariant amount, depreciation;
            if (ym < lastMonth && fuel != 3 && who.business != 9) {
                const QList<double> p = prices.value(ym + QLatin1Char('/') + QString::number(who.business));
                if (!p.isEmpty())
                    amount = distance * p[fuel];
                depreciation = distance * 40;
            } else if (ym < lastMonth && who.business != 9) {
                depreciation = 0;
            }
            const bool other = ctx.between(0, 9) == 0;
            ctx.exec(Db::Erp,
                     "insert into tesmar.외출부 (pk외출부,일자,부서,사번,이름,목적지,사유,출발계기판,도착계기판,거리,오일,통행료,주차비,"
                     "대중교통비,기타비용,기타내역,입력자,입력일,사무실,사업부,연료금액,감가) "
                     "values (tesmar.outseq.nextval,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                     {ctx.day(d), who.dept, who.empId, who.name, ctx.pick(places), ctx.pick(reasons),
                      fuel == 3 ? QVariant() : QVariant(start), fuel == 3 ? QVariant() : QVariant(odo), distance, fuel,
                      ctx.between(0, 3) == 0 ? QVariant(ctx.between(1, 8) * 500) : QVariant(),
                      ctx.between(0, 4) == 0 ? QVariant(ctx.between(1, 6) * 1000) : QVariant(),
                      fuel == 3 ? QVariant(ctx.between(2, 30) * 100) : QVariant(),
                      other ? QVariant(ctx.between(1, 20) * 1000) : QVariant(), other ? u("세차") : QString(),
                      QStringLiteral("DEM%1").arg(who.empId), QDateTime(d, QTime(ctx.between(8, 18), ctx.between(0, 59))),
                      who.office, who.business, amount, depreciation});
        }
    }

    // The laying flock 0805 of farm 46027, stocked 280 days ago with 30,000 birds: the standard
    // laying curve of weeks 18 to 90 and a record for every day of the last three months up to
    // yesterday, some with caution notes (longer than a calendar line now and then).
    const QString farm = QStringLiteral("46027");
    const QString flock = QStringLiteral("0805");
    const QDate stocked = today.addDays(-280);
    const int housed = 30000;
    ctx.exec(Db::Erp, "insert into tesmar.농장입식 (농장번호,계군번호,입식수수) values (?,?,?)", {farm, flock, housed});
    for (int week = 18; week <= 90; ++week) {
        // Rises to its peak near week 28, then falls off slowly.
        const double hd = week < 28 ? 10.0 + (week - 18) * 8.5 : std::max(60.0, 95.0 - (week - 28) * 0.45);
        ctx.exec(Db::Erp, "insert into tesmar.주령마스터 (주령,hd산란율,hh산란율) values (?,?,?)",
                 {week, hd, std::max(0.0, hd - (week - 18) * 0.08)});
    }
    const QStringList cautions{u("환기 점검"), u("급수라인 압력 저하, 오후에 재점검 필요함 (3동 뒤편)"), u("사료 입고 지연"),
                               u("계사 온도 상승, 냉방 팬 두 대 추가 가동하고 야간 온도 기록할 것"), u("방역 실시")};
    const QStringList notices{u("백신 접종 예정"), u("출하 일정 변경"), u("외부인 출입 통제")};
    for (QDate d = today.addMonths(-3); d < today; d = d.addDays(1)) {
        const int age = int(stocked.daysTo(d)) + 1;
        const int grades[7] = {ctx.between(1200, 1800), ctx.between(5200, 6400), ctx.between(9800, 11200), ctx.between(4800, 5600),
                               ctx.between(900, 1400), ctx.between(200, 400), ctx.between(60, 160)};
        int eggs = 0;
        for (int g : grades)
            eggs += g;
        const bool caution = ctx.between(0, 5) == 0;
        const bool notice = ctx.between(0, 9) == 0;
        ctx.exec(Db::Erp,
                 "insert into tesmar.산란일일입력 (농장번호,계군번호,일자,일령,주령,폐사,수당급이량,총산란수,왕란,특란,대란,중란,소란,경란,"
                 "등외란1,주의사항,공지사항,입력자,입력일자) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                 {farm, flock, ctx.day(d), age, (age - 1) / 7 + 1, ctx.between(0, 9), ctx.between(112, 121), eggs, grades[0],
                  grades[1], grades[2], grades[3], grades[4], grades[5], grades[6], caution ? QVariant(ctx.pick(cautions)) : QVariant(),
                  notice ? QVariant(ctx.pick(notices)) : QVariant(), QStringLiteral("DEM10001"), QDateTime(d, QTime(17, 30))});
    }

    demoCardUsage(ctx, staff);
}
