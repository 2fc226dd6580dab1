// The common-work window's outing log (page 4) over 40,000 outings of a year, and its card page
// (page 5) over 20,000 voucher lines and 20,000 approvals: the time from the page's query to the
// filled grids against the time of OpenQuery alone on the same statements.
#include "benchmain.h"
#include "flexgrid.h"
#include "page_cards.h"
#include "page_outings.h"
#include "routines.h"

namespace {
// Number of outings `fill` inserts, and the count both outing benchmarks are held to, so the data
// and the checks change together.
constexpr int kOutings = 40000;
// Sizes the voucher lines and the approvals alike: each pass of the card loop in `fill` adds one
// of each, and both card benchmarks expect this many of both.
constexpr int kCardRows = 20000;
// The benchmark functions receive only their `state`, so the page and filters they work on are
// reached through these globals. `main` sets them before `run()`, and the pages they point to are
// its locals.
PageOutings* g_page = nullptr;
OutingFilter g_filter;
PageCards* g_cards = nullptr;
commonwork::CardUsageFilter g_cardFilter;

// Stops at the first insert that fails and returns false, which makes `main` exit with 1 before a
// page is built. The rows are committed once, at the end.
bool fill(const QString& dir)
{
    BenchRows c(dir);
    const QStringList places{"천안", "아산", "평택", "공주", "논산", "세종", "대전", "청주"};
    const QStringList reasons{"수금", "거래처 방문", "납품 확인", "사료 상담", "회의"};
    const QDate first(2024, 1, 1);
    for (int r = 0; r < kOutings; ++r) {
        // 2024 has 366 days, so `r % 366` runs from 1 January to 31 December and no row falls
        // outside the filters' year.
        const QDate d = first.addDays(r % 366);
        const int start = 10000 + (r % 900) * 37;
        // Kept equal to the difference of the two meter readings: r = 1000 starts at 13700, covers
        // 105 and arrives at 13805.
        const int distance = 5 + r % 180;
        if (!c.execute(QStringLiteral("insert into tesmar.외출부 (pk외출부,일자,부서,사번,이름,목적지,사유,출발계기판,도착계기판,"
                                      "거리,오일,통행료,주차비,대중교통비,기타비용,기타내역,입력자,입력일,사무실,사업부) "
                                      "values (?,?,'영업팀',?,?,?,?,?,?,?,?,?,?,?,?,?,'TST10001',?,?,1)"),
                       {r + 1, d.toString(QStringLiteral("yyyyMMdd")), QStringLiteral("1%1").arg(r % 300, 4, 10, QLatin1Char('0')),
                        QStringLiteral("직원%1").arg(r % 300), places[r % places.size()], reasons[r % reasons.size()], start,
                        start + distance, distance, r % 3, r % 4 ? QVariant() : QVariant(2000 + (r % 5) * 500),
                        r % 6 ? QVariant() : QVariant(3000), QVariant(), r % 9 ? QVariant() : QVariant(1500),
                        r % 9 ? QVariant() : QVariant(QStringLiteral("주유")), QDateTime(d, QTime(9 + r % 8, r % 60)), 1 + r % 9}))
            return false;
    }
    // The card page's rows: 40 employees, 20,000 'PQ' lines of 2024 and as many approvals, most
    // with the card company's amounts, every tenth merchant no supplier.
    for (int k = 0; k < 40; ++k)
        if (!c.execute(QStringLiteral("insert into proddta.f0101 (aban8,abalph,abat1) values (?,?,'E')"),
                       {47001 + k, QStringLiteral("직원%1").arg(k)}))
            return false;
    // Its number 75468 is the one the voucher lines carry in `glan8`, and its `abtax` the one nine
    // in ten approvals carry in `mest_biz_no`.
    if (!c.execute(QStringLiteral("insert into proddta.f0101 (aban8,abalph,abat1,abtax) values (75468,'카드사','V','2148175468')")))
        return false;
    for (int r = 0; r < kCardRows; ++r) {
        const QDate d = first.addDays(r % 366);
        const qint64 jd = qint64(ToJulian(d));
        const int amount = 1000 + (r % 500) * 100;
        // Integer division drops the fraction, and the net is taken as `amount - vat`, so the two
        // parts add up to the amount exactly: 1000 gives 90 and 910.
        const int vat = amount / 11;
        const QString emp = QString::number(47001 + r % 40);
        // The first two inserts describe one voucher, sharing document 900000 + r, the date and
        // the batch; twenty consecutive vouchers share a batch. The `||` chain ends at the first
        // failure.
        if (!c.execute(QStringLiteral("insert into proddta.f0411 (rpdgj,rpdct,rpdoc,rpicu,rpsfxe,rpexr1,rpag,"
                                      "rpatxa,rpstam) values (?,'PQ',?,?,0,'V',?,?,?)"),
                       {jd, 900000 + r, 86000 + r / 20, amount, amount - vat, vat})
            || !c.execute(QStringLiteral("insert into proddta.f0911 (glco,gldct,gldoc,gldgj,gljeln,glicu,glpost,"
                                         "glani,glsbl,glexa,glexr,glan8,glupmj,glaid) "
                                         "values ('00001','PQ',?,?,1,?,'P','10000.61540.99',?,?,?,75468,?,'00000781')"),
                          {900000 + r, jd, 86000 + r / 20, QStringLiteral("000") + emp, QStringLiteral("가맹점%1").arg(r % 300),
                           QStringLiteral("식대"), jd})
            || !c.execute(QStringLiteral("insert into tesmar.bizplay_0411m (card_no,erp_send,apv_dt,apv_no,erp_code,"
                                         "mest_biz_no,mest_nm,user_emp_cd,dept_erp_cd,Summary,APV_TM,BUY_SUM,"
                                         "SPLY_AMT,VAT_AMT,TRAN_KIND_NM,USER_ID) "
                                         "values (?,?,?,?,'61540.99',?,?,?,'10000','식대','120000',?,?,?,'식대',?)"),
                          {QStringLiteral("5310-4700-2200-%1").arg(r % 40, 4, 10, QLatin1Char('0')),
                           r % 3 ? QVariant(QStringLiteral("24001%1").arg(9501 + r % 90)) : QVariant(),
                           d.toString(QStringLiteral("yyyyMMdd")), QString::number(50000000 + r),
                           r % 10 ? QStringLiteral("2148175468") : QStringLiteral("6030000%1").arg(r % 1000, 3, 10, QLatin1Char('0')),
                           QStringLiteral("가맹점%1").arg(r % 300), emp, amount, amount - vat, vat, QStringLiteral("VIZ") + emp}))
            return false;
        // Found by the approval's own date and number. Every eighth approval gets no row here, and
        // every thirteenth r that does gets a tax 100 lower: r = 13 has amount 2300 and tax 209,
        // stored as 109.
        if (r % 8 && !c.execute(QStringLiteral("insert into tesmar.biz카드사내역 (승인일,승인번호,승인금액,부가세) values (?,?,?,?)"),
                                {d.toString(QStringLiteral("yyyyMMdd")), QString::number(50000000 + r), amount,
                                 r % 13 ? vat : vat - 100}))
            return false;
    }
    return c.commit();
}

void BM_CardPageQuery(benchmark::State& state)
{
    // The added 1 is the grid's heading row. Both grids must be full, since one `Query` fills the
    // two.
    TimePresses(
        state, [] { g_cards->Query(g_cardFilter); },
        [] { return g_cards->MsfgBiz->Rows() >= kCardRows + 1 && g_cards->MsfgBiz1->Rows() >= kCardRows + 1; });
}

// Runs both of the card page's statements in each pass, with the same filter, so that it stands
// against a `Query` that fills two grids. A wrong count marks the run as failed and leaves the
// loop, as an empty result would make the ratio meaningless.
void BM_CardOpenQueryAlone(benchmark::State& state)
{
    RecordSet vouchers, approvals;
    for (auto _ : state) {
        benchmark::DoNotOptimize(OpenQuery(commonwork::CardVoucherStatement(g_cardFilter), vouchers));
        benchmark::DoNotOptimize(OpenQuery(commonwork::CardServiceStatement(g_cardFilter), approvals));
        if (vouchers.recordCount() != kCardRows || approvals.recordCount() != kCardRows) {
            state.SkipWithError("wrong row count");
            break;
        }
    }
}

void BM_PageQuery(benchmark::State& state)
{
    TimePresses(state, [] { g_page->Query(g_filter); }, [] { return g_page->Msfg04->Rows() >= kOutings + 1; });
}

void BM_OpenQueryAlone(benchmark::State& state)
{
    // Builds the statement from the same `g_filter` the page is queried with, so both timings
    // cover the same rows.
    TimeOpenQuery(state, [] { return OutingStatement(g_filter); }, kOutings);
}
} // namespace

int main(int argc, char** argv)
{
    BenchProgram program(argc, argv);
    if (!program.openDatabases({Db::Erp}, fill))
        return 1;
    PageOutings page;
    page.LayoutGrids();
    g_page = &page;
    g_filter.from = QStringLiteral("20240101");
    g_filter.to = QStringLiteral("20241231");
    PageCards cards;
    cards.LayoutGrids();
    g_cards = &cards;
    g_cardFilter.from = QDate(2024, 1, 1);
    g_cardFilter.to = QDate(2024, 12, 31);
    // Has to let through approvals with and without `erp_send` (every third has none), because the
    // checks expect all 20,000.
    g_cardFilter.sent = 0;

    // The names given here are the ones `print` looks up for its ratios, so a renamed benchmark
    // must be changed in both places.
    AddBenchmark("BM_PageQuery", BM_PageQuery);
    AddBenchmark("BM_OpenQueryAlone", BM_OpenQueryAlone);
    AddBenchmark("BM_CardPageQuery", BM_CardPageQuery);
    AddBenchmark("BM_CardOpenQueryAlone", BM_CardOpenQueryAlone);
    program.run();
    // The pages are locals of `main`, so the globals are cleared once no benchmark will use them
    // again.
    g_page = nullptr;
    g_cards = nullptr;
    return program.print({{"outing_fill_ratio", "BM_PageQuery", "BM_OpenQueryAlone"},
                          {"card_usage_fill_ratio", "BM_CardPageQuery", "BM_CardOpenQueryAlone"}})
               ? 0
               : 1;
}
