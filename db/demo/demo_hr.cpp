// Demo rows of HR, payroll and attendance: employees of the HR master of the part's own numbers,
// the attendance list and six weeks of RFID attendance up to today.
#include "demo.h"
#include "servercalendar.h"

#include <QDateTime>
#include <QHash>

#include <cmath>

namespace {
QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct HrEmployee {
    const char* id;
    const char* name;     // UTF-8
    const char* dept;
    int position;
    int yearsIn;          // years since joining
    const char* listed;   // 사용 of the attendance list; nullptr: not on the list
};

// The part's employees: regular staff of the three departments, two taken off the attendance list.
const QList<HrEmployee>& hrEmployees()
{
    static const QList<HrEmployee> list{
        {"48001", "김철수", "D110", 55, 12, "Y"}, {"48002", "김영희", "D210", 52, 7, "Y"},
        {"48003", "이민호", "D310", 54, 4, "Y"},  {"48004", "박지성", "D310", 53, 9, "Y"},
        {"48005", "최유리", "D110", 58, 15, "Y"}, {"48006", "정대만", "D210", 56, 2, "Y"},
        {"48007", "강백호", "D310", 52, 1, "Y"},  {"48008", "윤소라", "D210", 57, 6, "N"},
        {"48009", "한상철", "D310", 59, 20, "N"}, {"48010", "오민지", "D110", 53, 3, "Y"},
    };
    return list;
}
} // namespace

void DemoHr(DemoContext& ctx)
{
    const QDate today = ctx.today();
    for (const HrEmployee& e : hrEmployees())
        ctx.exec(Db::Erp,
                 "insert into vodi.hha_emp_master (emp_id,emp_nm,dept_cd,resign_dt,ENGAGE_FG,POS_CD,comp_in_dt) "
                 "values (?,?,?,null,1,?,?)",
                 {u(e.id), u(e.name), u(e.dept), e.position, ctx.day(today.addYears(-e.yearsIn).addDays(-e.position))});

    // The attendance list: the demo users' employees and the part's own.
    struct Listed { QString id; QString name; QString use; };
    QList<Listed> listed{{QStringLiteral("10001"), u("김데모"), QStringLiteral("Y")},
                         {QStringLiteral("20002"), u("이영업"), QStringLiteral("Y")},
                         {QStringLiteral("30003"), u("박생산"), QStringLiteral("Y")}};
    for (const HrEmployee& e : hrEmployees())
        listed << Listed{u(e.id), u(e.name), u(e.listed)};
    for (const Listed& l : listed)
        ctx.exec(Db::Erp, "insert into tesmar.근태대상 (사번,성명,사용) values (?,?,?)", {l.id, l.name, l.use});

    // Six weeks of working days up to today: most days a check-in and a check-out, some an outing
    // with its return, a few leaves. Today the morning only (no check-outs yet), and two employees
    // without a row today. The employees taken off the list keep their rows.
    const QStringList absentToday{QStringLiteral("20002"), QStringLiteral("48006")};
    int card = 0;
    for (const Listed& l : listed) {
        ++card;
        const QString cardNo = QStringLiteral("RF%1").arg(70000 + card * 37, 8, 10, QLatin1Char('0'));
        for (QDate d = today.addDays(-41); d <= today; d = d.addDays(1)) {
            const bool weekend = d.dayOfWeek() >= 6;
            const int roll = ctx.between(1, 100);
            if (weekend || (d == today && absentToday.contains(l.id)))
                continue;
            const QString day = ctx.day(d);
            if (roll <= 4 && d != today) {
                ctx.exec(Db::Erp,
                         "insert into tesmar.rfid_attend (일자,사번,휴가,insert_dt,카드번호) values (?,?,1,?,?)",
                         {day, l.id, QDateTime(d.addDays(-1), QTime(17, 0)), cardNo});
                continue;
            }
            const QDateTime in(d, QTime(7, 30).addSecs(ctx.between(0, 5400)));
            QVariant out;
            if (d != today && roll > 8)
                out = QDateTime(d, QTime(17, 30).addSecs(ctx.between(0, 7200)));
            QVariant away, back;
            if (roll > 85) {
                const QTime leave = QTime(13, 0).addSecs(ctx.between(0, 7200));
                away = leave.toString(QStringLiteral("HHmmss"));
                if (d != today || roll > 92)
                    back = leave.addSecs(ctx.between(1800, 5400)).toString(QStringLiteral("HHmmss"));
            }
            ctx.exec(Db::Erp,
                     "insert into tesmar.rfid_attend (일자,사번,출근,퇴근,외출,귀사,insert_dt,카드번호) values (?,?,?,?,?,?,?,?)",
                     {day, l.id, in, out, away, back, in, cardNo});
        }
    }

    // Grade names (class H604) and retirement pay settlements of the last four years: interim
    // ones of employees in service, the final one of the demo's leaver and a few more, one grade
    // code without a name.
    struct Grade { const char* code; const char* name; };
    for (const Grade& g : QList<Grade>{{"G1", "사원"}, {"G2", "대리"}, {"G3", "과장"}, {"G4", "차장"}, {"G5", "부장"}})
        ctx.exec(Db::Erp, "insert into vodi.ICB_ETC_D (class,code,name) values ('H604',?,?)", {u(g.code), u(g.name)});
    struct Settled { QString id; QString dept; QDate joined; QDate left; };
    QList<Settled> settled{{QStringLiteral("90009"), QStringLiteral("D210"), today.addYears(-10), today.addYears(-1)},
                           {QStringLiteral("10001"), QStringLiteral("D110"), today.addYears(-23), QDate()},
                           {QStringLiteral("20002"), QStringLiteral("D210"), today.addYears(-3), QDate()}};
    for (const HrEmployee& e : hrEmployees())
        settled << Settled{u(e.id), u(e.dept), today.addYears(-e.yearsIn).addDays(-e.position), QDate()};
    const QStringList grades{QStringLiteral("G1"), QStringLiteral("G2"), QStringLiteral("G3"), QStringLiteral("G4"),
                             QStringLiteral("G5")};
    for (int i = 0; i < 30; ++i) {
        const Settled& e = settled[i % settled.size()];
        const bool final = e.left.isValid() && i == 0;
        QDate paid = final ? e.left.addDays(20) : today.addMonths(-ctx.between(1, 48));
        // An interim settlement falls after the employee joined.
        if (!final && paid.addDays(-5) <= e.joined)
            paid = e.joined.addMonths(1 + i % 6);
        const double total = ctx.between(300, 9000) * 10000.0;
        const double income = std::round(total * 0.03), resident = std::round(income * 0.1);
        ctx.exec(Db::Erp,
                 "insert into vodi.HPM_RETIRE_PAY (PAY_YYMM,EMP_ID,RETIRE_PAY_DIV,DEPT_CD,GRD_CD,COMP_IN_DT,RESIGN_DT,"
                 "MID_RETIRE_AMT_PAY_DT,TOT_PAY_AMT,INCOME_TAX_AMT,RESID_TAX_AMT,DEDUC_TOT_AMT,REAL_PAY_AMT) "
                 "values (?,?,?,?,?,?,?,?,?,?,?,?,?)",
                 {paid.toString(QStringLiteral("yyyyMM")), e.id, final ? 1 : (i % 2 ? 2 : 0), e.dept,
                  i == 7 ? QStringLiteral("G9") : grades[i % grades.size()], ctx.day(e.joined),
                  final ? ctx.day(e.left) : QString(), final ? QString() : ctx.day(paid.addDays(-5)), total, income, resident,
                  income + resident, total - income - resident});
    }

    // The pay-step promotion: more employees of the part (three outside the promotion: another
    // engagement, positions 51 and 45, and one who left), personnel orders of the last two years
    // so that this month and next month have targets (48001 with two qualifying orders on one
    // day), the pay table in two versions and the pay master of everybody in service.
    struct Promoted { const char* id; const char* name; const char* dept; int engage; int position; bool left; };
    const QList<Promoted> more{
        {"48011", "서지훈", "D110", 1, 55, false}, {"48012", "문채원", "D210", 1, 53, false},
        {"48013", "장동건", "D310", 1, 57, false}, {"48014", "배수지", "D210", 1, 52, false},
        {"48015", "임시완", "D110", 1, 54, false}, {"48016", "홍진영", "D310", 1, 56, false},
        {"48017", "유재석", "D210", 2, 55, false}, {"48018", "하하", "D310", 1, 51, false},
        {"48019", "조세호", "D110", 1, 45, false}, {"48020", "송지효", "D210", 1, 58, true},
    };
    for (int i = 0; i < more.size(); ++i) {
        const Promoted& p = more[i];
        ctx.exec(Db::Erp,
                 "insert into vodi.hha_emp_master (emp_id,emp_nm,dept_cd,resign_dt,ENGAGE_FG,POS_CD,comp_in_dt) "
                 "values (?,?,?,?,?,?,?)",
                 {u(p.id), u(p.name), u(p.dept), p.left ? ctx.day(today.addMonths(-3)) : QString(), p.engage, p.position,
                  ctx.day(today.addYears(-3 - i % 5).addDays(-17 * i))});
    }
    struct Staff { QString id; QString dept; QString deptName; QDate joined; bool inService; };
    const QHash<QString, QString> deptNames{{QStringLiteral("D110"), u("전산팀")}, {QStringLiteral("D210"), u("영업팀")},
                                            {QStringLiteral("D310"), u("생산팀")}};
    QList<Staff> staff{{QStringLiteral("10001"), QStringLiteral("D110"), {}, today.addYears(-23), true},
                       {QStringLiteral("20002"), QStringLiteral("D210"), {}, today.addYears(-3), true},
                       {QStringLiteral("30003"), QStringLiteral("D310"), {}, today.addYears(-1), true}};
    for (const HrEmployee& e : hrEmployees())
        staff << Staff{u(e.id), u(e.dept), {}, today.addYears(-e.yearsIn).addDays(-e.position), true};
    for (int i = 0; i < more.size(); ++i)
        staff << Staff{u(more[i].id), u(more[i].dept), {}, today.addYears(-3 - i % 5).addDays(-17 * i), !more[i].left};
    for (Staff& s : staff)
        s.deptName = deptNames.value(s.dept);

    // The pay table: grades G1 to G5, steps 01 to 20, a version of last year and this year's.
    const auto baseAmount = [](int grade, int step, bool current) {
        const double amount = 2000000.0 + grade * 300000.0 + step * 40000.0;
        return std::round((current ? amount * 1.03 : amount) / 100.0) * 100.0;
    };
    const QString previousTable = ctx.day(QDate(today.year() - 1, 1, 1));
    const QString currentTable = ctx.day(QDate(today.year(), 1, 1));
    for (int grade = 1; grade <= 5; ++grade)
        for (int step = 1; step <= 20; ++step)
            for (bool current : {false, true})
                ctx.exec(Db::Erp, "insert into vodi.hpm_pay_div (chng_dt,grd_cd,pay_div,base_pay_amt) values (?,?,?,?)",
                         {current ? currentTable : previousTable, QStringLiteral("G%1").arg(grade),
                          QStringLiteral("%1").arg(step, 2, 10, QLatin1Char('0')), baseAmount(grade, step, current)});

    // Orders: the latest qualifying one of each employee lies in this month's window (the 2nd of
    // the month 13 months back to the 1st of the month 12 months back), next month's, or
    // elsewhere; earlier ones a year before; a transfer (another kind) now and then after it.
    const QDate monthStart(today.year(), today.month(), 1);
    QHash<int, int> serials;
    const auto orderNo = [&serials](const QDate& d) {
        return qint64(d.year()) * 100000 + ++serials[d.year()];
    };
    const QStringList qualifying{QStringLiteral("D3"), QStringLiteral("D2"), QStringLiteral("B2"), QStringLiteral("F1"),
                                 QStringLiteral("Z3"), QStringLiteral("Z6")};
    for (int i = 0; i < staff.size(); ++i) {
        const Staff& s = staff[i];
        const QString grade = QStringLiteral("G%1").arg(1 + i % 5);
        int step = 3 + i % 11;
        QDate latest;
        switch (s.id == QStringLiteral("48001") ? 0 : i % 4) {
        case 0: latest = ServerCalendar::AddMonths(monthStart, -12).addDays(-ctx.between(0, 25)); break;   // this month
        case 1: latest = ServerCalendar::AddMonths(monthStart, -11).addDays(-ctx.between(0, 25)); break;   // next month
        case 2: latest = today.addMonths(-ctx.between(3, 9)); break;
        default: latest = today.addMonths(-ctx.between(15, 20)); break;
        }
        QList<QPair<QDate, QString>> orders{{latest.addYears(-1), qualifying[(i + 1) % qualifying.size()]},
                                            {latest, qualifying[i % qualifying.size()]}};
        if (s.id == QStringLiteral("48001"))
            orders << QPair<QDate, QString>{latest, QStringLiteral("Z3")};
        if (i % 5 == 2)
            orders << QPair<QDate, QString>{latest.addMonths(2), QStringLiteral("C1")};
        int afStep = step - 1;
        for (const auto& [day, kind] : orders) {
            const bool raises = kind != QStringLiteral("C1");
            const int bf = afStep;
            if (raises)
                afStep = std::min(afStep + 1, 19);
            const bool current = day.year() >= today.year();
            ctx.exec(Db::Erp,
                     "insert into vodi.hha_announce_history (EMP_ID,ORDISSUE_NO,ORDISSUE_CD,ORDISSUE_DT,ORDISSUE_DO_DT,"
                     "BF_ENTP_CD,AF_ENTP_CD,BF_DEPT_CD,BF_DEPT_NM,AF_DEPT_CD,AF_DEPT_NM,BF_POS_CD,AF_POS_CD,BF_GRD_CD,"
                     "AF_GRD_CD,BF_PAY_DIV,AF_PAY_DIV,COMP_IN_DT,RMK_TXT,INPUT_EMP_ID,INPUT_DT,BF_BASE_AMT,AF_BASE_AMT) "
                     "values (?,?,?,?,?,11,11,?,?,?,?,55,55,?,?,?,?,?,?,'10001',?,?,?)",
                     {s.id, orderNo(day), kind, ctx.day(day.addDays(-7)), ctx.day(day), s.dept, s.deptName, s.dept,
                      s.deptName, grade, grade, QStringLiteral("%1").arg(bf, 2, 10, QLatin1Char('0')),
                      QStringLiteral("%1").arg(afStep, 2, 10, QLatin1Char('0')), ctx.day(s.joined),
                      raises ? (kind == QStringLiteral("D3") ? u("정기승급") : u("승급")) : u("부서이동"),
                      QDateTime(day.addDays(-7), QTime(10, 0)), baseAmount(1 + i % 5, bf, current),
                      baseAmount(1 + i % 5, afStep, current)});
        }
        if (s.inService)
            ctx.exec(Db::Erp, "insert into vodi.hpm_pay_master (emp_id,grd_cd,pay_div,daily_base_amt) values (?,?,?,?)",
                     {s.id, grade, QStringLiteral("%1").arg(afStep, 2, 10, QLatin1Char('0')), baseAmount(1 + i % 5, afStep, true)});
    }

    // Attendance details of this year for the part's employees: days of annual leave ('24'), other
    // kinds, early leaves with their time; 48101 joined this year and took leave too.
    ctx.exec(Db::Erp,
             "insert into vodi.hha_emp_master (emp_id,emp_nm,dept_cd,resign_dt,ENGAGE_FG,POS_CD,comp_in_dt) "
             "values ('48101',?,'D210',null,1,52,?)",
             {u("신입사"), ctx.day(QDate(today.year(), 1, 2))});
    QStringList onLeave;
    for (const HrEmployee& e : hrEmployees())
        onLeave << u(e.id);
    onLeave << QStringLiteral("48101");
    const QStringList otherKinds{QStringLiteral("01"), QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13"),
                                 QStringLiteral("22"), QStringLiteral("25"), QStringLiteral("26"), QStringLiteral("31")};
    const QDate yearStart(today.year(), 1, 2);
    for (const QString& id : onLeave) {
        const int days = ctx.between(2, 9);
        for (int k = 0; k < days; ++k) {
            const QDate d = yearStart.addDays(ctx.between(0, std::max(0, int(yearStart.daysTo(today)))));
            ctx.exec(Db::Erp, "insert into vodi.ham_day_detail (emp_id,day_detail_dt,prp_cd) values (?,?,'24')",
                     {id, ctx.day(d)});
        }
        // The last two weeks: other kinds now and then, early leaves with their hour and minute.
        for (QDate d = today.addDays(-13); d <= today; d = d.addDays(1)) {
            if (d.dayOfWeek() >= 6)
                continue;
            const int roll = ctx.between(1, 100);
            if (roll <= 12)
                ctx.exec(Db::Erp, "insert into vodi.ham_day_detail (emp_id,day_detail_dt,prp_cd) values (?,?,?)",
                         {id, ctx.day(d), ctx.pick(otherKinds)});
            else if (roll <= 18)
                ctx.exec(Db::Erp,
                         "insert into vodi.ham_day_detail (emp_id,day_detail_dt,prp_cd,prev_leave_fg,leave_hour,leave_min) "
                         "values (?,?,'21','Y',?,?)",
                         {id, ctx.day(d), QStringLiteral("%1").arg(ctx.between(13, 16)),
                          QStringLiteral("%1").arg(ctx.between(0, 5) * 10, 2, 10, QLatin1Char('0'))});
        }
    }

    // Meal and ID cards of the part (numbers 4848xxxx): the demo users' and the part's employees with
    // pay-day classes 1 to 4 and a few without, drivers' cards of department 30100, access cards,
    // some not in use; staff meals of the last two months up to today in every class, one person
    // with two lunches on a day, meals of persons without a card.
    struct Card { QString emp; QString name; QString dept; QString deptName; QString position; QString kind; QString payClass; bool inUse; };
    QList<Card> cards{{QStringLiteral("10001"), u("김데모"), QStringLiteral("D110"), u("전산팀"), u("과장"), u("사원증"), QStringLiteral("1"), true},
                      {QStringLiteral("20002"), u("이영업"), QStringLiteral("D210"), u("영업팀"), u("대리"), u("사원증"), QStringLiteral("2"), true},
                      {QStringLiteral("30003"), u("박생산"), QStringLiteral("D310"), u("생산팀"), u("사원"), u("사원증"), QStringLiteral("3"), true}};
    const QStringList classes{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QString()};
    int c = 0;
    for (const HrEmployee& e : hrEmployees())
        cards << Card{u(e.id), u(e.name), u(e.dept), deptNames.value(u(e.dept)), u("사원"), u("사원증"), classes[c++ % classes.size()],
                      c % 7 != 0};
    cards << Card{QStringLiteral("48201"), u("김기사"), QStringLiteral("30100"), u("배송팀"), u("기사"), u("기사"), QStringLiteral("1"), true}
          << Card{QStringLiteral("48202"), u("이기사"), QStringLiteral("30100"), u("배송팀"), u("기사"), u("기사"), QStringLiteral("2"), false}
          << Card{QStringLiteral("48203"), u("출입01(총무)"), QStringLiteral("10000"), u("총무팀"), u("출입"), u("출입증"), QString(), true}
          << Card{QStringLiteral("48204"), u("출입02(생산)"), QStringLiteral("10000"), u("생산팀"), u("출입"), u("출입증"), QString(), false};
    for (int i = 0; i < cards.size(); ++i) {
        const Card& k = cards[i];
        ctx.exec(Db::Erp,
                 "insert into tesmar.foodtk (카드번호,부서번호,부서명,직위,사번,이름,사용여부,기타1,기타2,수정자,수정일) "
                 "values (?,?,?,?,?,?,?,?,?,'DEM10001',?)",
                 {QStringLiteral("4848%1").arg(i + 1, 4, 10, QLatin1Char('0')), k.dept, k.deptName, k.position, k.emp, k.name,
                  k.inUse ? QStringLiteral("O") : QString(), k.kind, k.payClass.isEmpty() ? QVariant() : QVariant(k.payClass),
                  QDateTime(today.addDays(-90), QTime(9, 0))});
    }
    struct Eater { QString emp; QString name; QString payClass; };
    QList<Eater> eaters;
    for (const Card& k : cards.mid(0, cards.size() - 2))
        eaters << Eater{k.emp, k.name, k.payClass.isEmpty() ? QStringLiteral("3") : k.payClass};
    eaters << Eater{QStringLiteral("48301"), u("무카드"), QStringLiteral("3")} << Eater{QStringLiteral("48302"), u("임시직"), QStringLiteral("4")};
    for (QDate d = today.addMonths(-2); d <= today; d = d.addDays(1)) {
        if (d.dayOfWeek() == 7 && d != today)
            continue;
        for (int i = 0; i < eaters.size(); ++i) {
            const Eater& e = eaters[i];
            if (ctx.between(0, 9) < 3 && i != 0)
                continue;
            const auto meal = [&](int hour, int bf, int lunch, int din, const QVariant& special) {
                ctx.exec(Db::Erp,
                         "insert into tesmar.foodilsu (일자,시간,사번,이름,아침,점심,저녁,특식여부,구분) values (?,?,?,?,?,?,?,?,?)",
                         {ctx.day(d), QStringLiteral("%1%2%3").arg(hour, 2, 10, QLatin1Char('0')).arg(ctx.between(0, 59), 2, 10, QLatin1Char('0'))
                                          .arg(ctx.between(0, 59), 2, 10, QLatin1Char('0')),
                          e.emp, e.name, bf, lunch, din, special, e.payClass});
            };
            if (ctx.between(0, 4) == 0)
                meal(7, 1, 0, 0, QVariant());
            meal(12, 0, 1, 0, ctx.between(0, 11) == 0 ? QVariant(1) : QVariant());
            if (i == 0 && d.day() % 6 == 0)
                meal(12, 0, 1, 0, QVariant());   // a second lunch on the card of the day
            if (ctx.between(0, 3) == 0)
                meal(18, 0, 0, 1, QVariant());
        }
    }
}
