// The finance-cost window: page 0's run (the cost model's statement and the fill) over 100,000
// summary rows of 400 customers with 13 months of cost rows and a year of daily balances, against
// a plain OpenQuery of the same rows grouped by customer, store, item and month; and the manual
// rebuild of the daily balances for 500 customers over 31 days (progress included) against a bare
// loop of the same bound inserts in one transaction.
#include "basedataruns.h"
#include "connections.h"
#include "flexgrid.h"
#include "frmfinancecost.h"
#include "loginstate.h"
#include "messages.h"
#include "page_customerreport.h"
#include "recordset.h"
#include "routines.h"
#include "engine.h"

#include <QApplication>
#include <QDateEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include "benchdatabase.h"
#include "benchsupport.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {
constexpr int kSales = 100000;
constexpr int kCustomers = 400;
constexpr int kBalanceCustomers = 500;
const QDate kFirst(2023, 3, 1);
const QDate kLast(2024, 3, 31);
Frm재무원가* g_window = nullptr;

const char* const kItems[] = {"2101M1B", "2102M1B", "2103P1B", "2104C1P", "2105F1P", "2106M1P", "1101M2T", "1102P2T",
                              "2201M1B", "2202C1B", "2203F1P", "2204M1P", "1201C2T", "2301M1B", "2302P1B"};
const char* glpt(int i)
{
    return i % 5 == 3 ? "QZ40" : i % 5 == 4 ? "QZ50" : "QZ30";
}

QString ym(const QDate& d)
{
    return d.toString(QStringLiteral("yyyyMM"));
}

void exec(Transaction& t, const char* sql, const QVariantList& values)
{
    t.execute(SqlBuilder::positional(QString::fromUtf8(sql), values));
}

bool makeData()
{
    Transaction t(Db::Erp, QStringLiteral("makeData"));
    for (int i = 0; i < 15; ++i)
        exec(t, "insert into proddta.f4101 (IMITM,IMLITM,IMDSC1,IMGLPT) values (?,?,?,?)",
             {1001 + i, QString::fromLatin1(kItems[i]).leftJustified(25), QStringLiteral("제품 %1").arg(i), QString::fromLatin1(glpt(i))});
    for (int s = 0; s < 10; ++s)
        exec(t, "insert into proddta.f0006 (MCMCU,MCDC,MCSTYL) values (?,?,'OS')",
             {QString::number(18100 + s * 10).rightJustified(12), QStringLiteral("직매소 %1").arg(s)});
    for (int c = 0; c < kBalanceCustomers; ++c) {
        exec(t, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1) values (?,?,'C')", {51001 + c, QStringLiteral("거래처 %1").arg(c)});
        if (c < kCustomers)
            exec(t, "insert into tesmar.custgb (그룹,거래처) values (?,?)", {QString::number(c % 7), 51001 + c});
    }
    const int days = int(kFirst.daysTo(kLast)) + 1;
    for (int i = 0; i < kSales; ++i) {
        const int c = (i * 7919) % kCustomers;
        const QDate d = kFirst.addDays((i * 31) % days);
        exec(t, "insert into proddta.f58k4250 (QZDGJ,QZAN8,QZMCU,QZLITM,QZITWT,QZATXA) values (?,?,?,?,?,?)",
             {OracleSqlite::toJulian(d), 51001 + c, QString::number(18100 + (c % 10) * 10).rightJustified(12),
              QString::fromLatin1(kItems[i % 15]).leftJustified(25), (200 + i % 800) * 10000, 100000 + (i % 900) * 500});
    }
    for (QDate m = kFirst; m <= kLast; m = m.addMonths(1)) {
        const QString month = ym(m);
        for (int i = 0; i < 15; ++i) {
            exec(t, "insert into tesmar.a_rawmat (제품,년월,OEM단가,경리기준단가,총평균단가) values (?,?,400,410,420)",
                 {QString::fromLatin1(kItems[i]), month});
            if (QLatin1String(glpt(i)) == QLatin1String("QZ40"))
                exec(t, "insert into tesmar.a_oemamt (년월,거래처,제품,제비용) values (?,51001,?,450)", {month, QString::fromLatin1(kItems[i])});
        }
        for (const char* form : {"M", "P", "F", "C"})
            exec(t, "insert into tesmar.a_fuel (년월,구분,전력비,연료비,가공인건비) values (?,?,10,5,12)", {month, QString::fromLatin1(form)});
        for (int c = 0; c < kCustomers; ++c)
            exec(t, "insert into tesmar.a_valexp (년월,거래처코드,운반비,운반비1,중량장려금,매출장려금,정액장려금,중량주선,매출주선,정액주선,"
                    "잡이익) values (?,?,20,3,2,0.01,0,1,0.002,0,?)",
                 {month, 51001 + c, c % 4 ? QVariant() : QVariant(50000)});
        exec(t, "insert into tesmar.a_operate (년월,자물량,OEM) values (?,3000000,1000000)", {month});
        exec(t, "insert into tesmar.a_stepexp (년월,구분,물량1,물량2,kg단가) values (?,'1',0,5000000,28)", {month});
        exec(t, "insert into tesmar.a_stepexp (년월,구분,물량1,물량2,kg단가) values (?,'1',5000000,99999999,24)", {month});
        exec(t, "insert into tesmar.a_stepexp (년월,구분,물량1,물량2,kg단가) values (?,'2',0,9000000,42)", {month});
        exec(t, "insert into tesmar.a_stepexp (년월,구분,물량1,물량2,kg단가) values (?,'2',9000000,99999999,37)", {month});
    }
    // A year of daily balances per customer, the calendar, and March's balance records of the
    // 500 customers of the rebuild.
    for (QDate d = kLast.addDays(-364); d <= kLast; d = d.addDays(1))
        for (int c = 0; c < kCustomers; ++c)
            exec(t, "insert into tesmar.a_interest (일자,거래처,채권액) values (?,?,?)",
                 {d.toString(QStringLiteral("yyyyMMdd")), QString::number(51001 + c), 1000000 + c * 1000});
    for (QDate d = kFirst.addMonths(-1); d <= kLast; d = d.addDays(1))
        exec(t, "insert into tesmar.pps_calendar (ymd) values (?)", {d.toString(QStringLiteral("yyyyMMdd"))});
    for (int c = 0; c < kBalanceCustomers; ++c)
        for (int day : {1, 10, 20})
            exec(t, "insert into proddta.f58k4252 (KRDGJ,KRMCU,KRAN8,KRENBL) values (?,'       18100',?,?)",
                 {OracleSqlite::toJulian(QDate(2024, 3, day)), 51001 + c, 500000 + c * 100 + day});
    return t.commit();
}

void BM_CostModelPage0(benchmark::State& state)
{
    ScriptedMessageService quiet;
    for (auto _ : state) {
        g_window->Cmd조회_Click();
        if (!quiet.boxes.isEmpty() || g_window->Page0->Msfg결과보고->Rows() < kCustomers / 2) {
            state.SkipWithError("page 0 did not list the customers");
            break;
        }
    }
}

void BM_SummaryGrouped(benchmark::State& state)
{
    SqlBuilder q;
    q.line(QStringLiteral("select qzan8,qzmcu,trim(qzlitm) litm,to_char(f_get_jd(qzdgj),'yyyymm') 월,sum(qzitwt) / 10000 wt,sum(qzatxa) amt"))
        .line(QStringLiteral("from   proddta.f58k4250"))
        .line(QStringLiteral("where  qzdgj between ") + q.bind(OracleSqlite::toJulian(kFirst)) + QStringLiteral(" and ")
              + q.bind(OracleSqlite::toJulian(kLast)))
        .line(QStringLiteral("group  by qzan8,qzmcu,trim(qzlitm),to_char(f_get_jd(qzdgj),'yyyymm')"));
    for (auto _ : state) {
        RecordSet rs;
        if (RunQuery(Db::Erp, q, rs) != QueryOutcome::Rows) {
            state.SkipWithError("the summary did not come back");
            break;
        }
    }
}

void BM_InterestRebuild(benchmark::State& state)
{
    ScriptedMessageService quiet;
    for (auto _ : state) {
        quiet.clear();
        quiet.answers << MsgButton::Yes;
        g_window->Command4_Click();
        if (quiet.texts().size() != 2 || quiet.texts().last() != u"저장완료") {
            state.SkipWithError("the rebuild did not finish");
            break;
        }
    }
}

void BM_InterestInserts(benchmark::State& state)
{
    const QDate from(2024, 3, 1), to(2024, 3, 31);
    for (auto _ : state) {
        Transaction t(Db::Erp, QStringLiteral("BM_InterestInserts"));
        t.execute(InterestDeleteStatement(from, to));
        SqlBuilder insert = InterestInsertStatement();
        for (int c = 0; c < kBalanceCustomers && t.ok(); ++c)
            for (QDate d = from; d <= to; d = d.addDays(1)) {
                insert.rebind(0, d.toString(QStringLiteral("yyyyMMdd")));
                insert.rebind(1, QString::number(51001 + c));
                insert.rebind(2, 500000 + c * 100);
                t.execute(insert);
            }
        if (!t.commit()) {
            state.SkipWithError("the inserts failed");
            break;
        }
    }
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    ScriptedMessageService quiet;
    if (!MakeBenchDatabases(dir, {Db::Erp, Db::Plant, Db::Mis}))
        return 1;
    OpenErpConnection();
    if (!makeData())
        return 1;
    LoginState s;
    s.gUserId = QStringLiteral("BEN00001");
    s.gDeptName = QStringLiteral("자금");
    SetLoginState(s);
    Frm재무원가 window;
    window.Form_Load(QDate(2024, 4, 10));
    window.show();
    window.SSTab1->setCurrentIndex(Frm재무원가::PageCustomerReportIndex);
    window.DTPicker1->setDate(kFirst);
    window.DTPicker2->setDate(kLast);
    g_window = &window;

    benchmark::RegisterBenchmark("BM_CostModelPage0", BM_CostModelPage0)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("BM_SummaryGrouped", BM_SummaryGrouped)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
    InitializeInterleaved(argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    // The rebuild over March on page 2.
    window.SSTab1->setCurrentIndex(Frm재무원가::PageBaseDataIndex);
    window.DTPicker1->setDate(QDate(2024, 3, 1));
    window.DTPicker2->setDate(QDate(2024, 3, 31));
    benchmark::ClearRegisteredBenchmarks();
    benchmark::RegisterBenchmark("BM_InterestRebuild", BM_InterestRebuild)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("BM_InterestInserts", BM_InterestInserts)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    CloseErpConnection();
    const bool a = PrintRatio(reporter, "cost_model_ratio", "BM_CostModelPage0", "BM_SummaryGrouped");
    const bool b = PrintRatio(reporter, "interest_rebuild_ratio", "BM_InterestRebuild", "BM_InterestInserts");
    std::fflush(stdout);
    return a && b ? 0 : 1;
}
