// Demo rows of the treasury window: the accounting unit 100 and a work centre (both left out of
// the window's unit list), the stored queries of its query page, accounts of the chart and the
// account ledger and item-ledger rows of the last 13 months with the month-end copies of the
// previous month.
#include "demo.h"
#include "demo_keys.h"
#include "page_monthclose.h"
#include "page_unitcost.h"
#include "recordset.h"
#include "engine.h"

#include <algorithm>
#include <cmath>

namespace {
QString mcu(const QString& code)
{
    return code.rightJustified(12, QLatin1Char(' '));
}

QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct Account {
    const char* unit;
    const char* object;
    const char* sub;
    const char* name;   // UTF-8
};

// The ledger's 29-character account number: unit, object and subsidiary after seven blanks.
QString accountNumber(const Account& a)
{
    return (QString(7, QLatin1Char(' ')) + QLatin1String(a.unit) + QLatin1Char('.') + QLatin1String(a.object)
            + QLatin1Char('.') + QLatin1String(a.sub)).leftJustified(29, QLatin1Char(' '));
}

// The accounts the treasury part adds to the chart (the erp part's seven stay as they are).
const QList<Account>& treasuryAccounts()
{
    static const QList<Account> list{
        {"10000", "11110", "01", "현금"},          {"10000", "11120", "01", "보통예금-국민"},  {"10000", "11120", "02", "보통예금-농협"},
        {"10000", "11120", "03", "보통예금-신한"},  {"10000", "11130", "01", "정기예금"},       {"10000", "11210", "01", "외상매출금-사료"},
        {"10000", "11210", "02", "외상매출금-축산"}, {"10000", "11220", "01", "받을어음"},       {"10000", "11310", "01", "미수금"},
        {"10000", "11410", "01", "선급비용"},       {"10000", "11510", "01", "부가세대급금"},   {"18000", "11610", "01", "원재료"},
        {"18000", "11620", "01", "제품"},          {"10000", "12110", "01", "토지"},           {"10000", "12210", "01", "건물"},
        {"18000", "12310", "01", "기계장치"},       {"10000", "21110", "01", "외상매입금"},     {"10000", "21120", "01", "지급어음"},
        {"10000", "21210", "01", "미지급금"},       {"10000", "21310", "01", "예수금"},         {"10000", "21410", "01", "부가세예수금"},
        {"10000", "21510", "01", "단기차입금"},     {"11000", "41110", "01", "제품매출-사료"},  {"11000", "41110", "02", "제품매출-축산"},
        {"11000", "41210", "01", "상품매출"},       {"18000", "51110", "01", "원재료비"},       {"10000", "61110", "01", "급여"},
        {"10000", "61210", "01", "여비교통비"},     {"10000", "61310", "01", "접대비"},         {"10000", "61410", "01", "차량유지비"},
        {"10000", "61610", "01", "소모품비"},       {"10000", "71110", "01", "이자수익"},       {"10000", "71210", "01", "이자비용"},
    };
    return list;
}

// The erp part's accounts the ledger books on.
const Account kRawImport{"18000", "51310", "XRL", ""};
const Account kRawFreight{"18000", "51310", "50TRAN", ""};
const Account kFees{"10000", "61540", "99", ""};
const Account kPhone{"10000", "61560", "99", ""};
const Account kMeals{"10000", "81310", "01", ""};
const Account kCardAdvance{"18000", "11260", "21", ""};
const Account kSales{"30000", "51120", "10", ""};

// How a kind of document books: its type, the batch type, the account debited and the one
// credited (a choice of several each), whose address numbers it carries and its remark.
enum class Party { Customer, Supplier, Counterpart };
struct DocKind {
    const char* dct;
    const char* icut;
    QList<Account> debit;
    QList<Account> credit;
    Party party;
    const char* remark;   // UTF-8
    int minAmount, maxAmount;   // in thousands of won
};

void addLedger(DemoContext& ctx)
{
    const QList<Account>& acc = treasuryAccounts();
    const auto a = [&acc](const char* object, const char* sub) {
        for (const Account& x : acc)
            if (qstrcmp(x.object, object) == 0 && qstrcmp(x.sub, sub) == 0)
                return x;
        return acc.first();
    };
    const QList<Account> banks{a("11120", "01"), a("11120", "02"), a("11120", "03")};
    const QList<DocKind> kinds{
        {"RC", "RB", banks, {a("11210", "01"), a("11210", "02")}, Party::Customer, "외상대 입금", 100, 9000},
        {"RI", "IB", {a("11210", "01"), a("11210", "02")}, {a("41110", "01"), a("41110", "02"), a("41210", "01"), kSales},
         Party::Customer, "사료 매출", 200, 12000},
        {"PV", "V", {a("11610", "01"), kRawImport, kRawFreight, a("51110", "01")}, {a("21110", "01")}, Party::Supplier,
         "원료 매입", 500, 40000},
        {"PK", "K", {a("21110", "01"), a("21120", "01")}, banks, Party::Supplier, "원료대 지급", 1000, 50000},
        {"JE", "G", {kFees, kPhone, kMeals, a("61210", "01"), a("61310", "01"), a("61410", "01"), a("61610", "01"), a("11410", "01")},
         {a("21210", "01"), a("11110", "01"), kCardAdvance}, Party::Counterpart, "경비 정산", 10, 900},
        {"JE", "G", {a("71210", "01"), a("21510", "01")}, banks, Party::Counterpart, "차입금 이자", 300, 20000},
    };
    const QStringList months{"1월분", "2월분", "3월분", "4월분", "5월분", "6월분", "7월분", "8월분", "9월분", "10월분", "11월분", "12월분"};
    // Companies by weight: feed the most.
    const QList<const char*> companies{"00001", "00001", "00001", "00001", "00001", "00001", "00000", "00000", "00020", "00020",
                                       "00030", "00030", "00040"};
    const QDate today = ctx.today();
    const QDate first = QDate(today.year(), today.month(), 1).addMonths(-12);
    int batch = 88001;
    int doc = 8800001;
    const QString sql = QStringLiteral(
        "insert into proddta.f0911 (GLCO,GLDCT,GLDOC,GLDGJ,GLJELN,GLICU,GLICUT,GLDICJ,GLPOST,GLANI,GLMCU,GLOBJ,GLSUB,GLLT,GLAA,"
        "GLU,GLRE,GLEXA,GLEXR,GLAN8,GLSBL,GLPO,GLPDCT,GLASID,GLALT4,GLPSFX) "
        "values (?,?,?,?,?,?,?,?,?,?,?,?,?,'AA',?,0,?,?,?,?,?,?,?,' ',?,'000')");
    for (QDate month = first; month <= today; month = month.addMonths(1)) {
        const QDate last = std::min(month.addMonths(1).addDays(-1), today);
        // Sixty batches a month, each of one kind, one company and one day, with about 17
        // documents of a debit and a credit line of the same amount.
        for (int b = 0; b < 60 && batch <= 88999; ++b, ++batch) {
            const DocKind& k = kinds[b % kinds.size()];
            const QString co = QString::fromLatin1(ctx.pick(companies));
            const QDate day = month.addDays(ctx.between(0, int(month.daysTo(last))));
            const int jday = OracleSqlite::toJulian(day);
            // Batches of the last week are partly unposted.
            const bool posted = day.daysTo(today) > 7 || ctx.between(0, 1) == 0;
            const QString alt4 = ctx.between(0, 9) == 0 ? QStringLiteral(" ") : QStringLiteral("P");
            const int docs = ctx.between(14, 20);
            for (int d = 0; d < docs; ++d, ++doc) {
                int an8 = 0;
                switch (k.party) {
                case Party::Customer:
                    an8 = ctx.between(0, 1) ? kDemoCoreCustomerFirst + ctx.between(0, 59) : 30010 + ctx.between(0, 59);
                    break;
                case Party::Supplier: an8 = 200001 + ctx.between(0, 5); break;
                case Party::Counterpart: an8 = ctx.between(0, 2) ? 62090 + ctx.between(0, 9) : kDemoCoreCustomerFirst + ctx.between(0, 59); break;
                }
                const qint64 amount = qint64(ctx.between(k.minAmount, k.maxAmount)) * 1000 + ctx.between(0, 99) * 10;
                // One document in two hundred is a reversal.
                const QString re = ctx.between(0, 199) == 0 ? QStringLiteral("V") : QStringLiteral(" ");
                const QString remark = u(k.remark);
                const QString text = months[day.month() - 1];
                const bool order = k.party == Party::Supplier && k.dct[1] == 'V';
                const QString po = order ? QStringLiteral("%1").arg(880000 + doc % 10000, 8, 10, QLatin1Char('0')) : QStringLiteral(" ");
                const QString pdct = order ? QStringLiteral("OP") : QStringLiteral(" ");
                const Account lines[2] = {ctx.pick(k.debit), ctx.pick(k.credit)};
                for (int l = 0; l < 2; ++l) {
                    const Account& ac = lines[l];
                    ctx.exec(Db::Erp, sql,
                             {co, QString::fromLatin1(k.dct), doc, jday, l + 1, batch, QString::fromLatin1(k.icut), jday,
                              posted ? QStringLiteral("P") : QStringLiteral(" "), accountNumber(ac),
                              QString::fromLatin1(ac.unit).rightJustified(12, QLatin1Char(' ')), QString::fromLatin1(ac.object),
                              QString::fromLatin1(ac.sub), l == 0 ? amount : -amount, re, remark, text, an8, QStringLiteral(" "), po,
                              pdct, alt4});
                }
            }
        }
    }
}

// Item-ledger rows of the treasury's documents (880001..): receipts, issues and transfers of the
// erp part's items in every unit of the kilogram table and a few in bags ('BG'), some marked 'X'.
void addItemLedger(DemoContext& ctx)
{
    struct Kind { const char* dct; const char* dcto; int sign; };
    const QList<Kind> kinds{{"IU", "OP", 1}, {"I8", "OP", 1}, {"OV", "OV", 1}, {"PI", "OF", 1}, {"I7", "OP", 1},
                            {"IM", "WO", -1}, {"IC", "WO", 1}, {"SO", "SO", -1}, {"RI", "SO", -1}};
    const QList<const char*> units{"EA", "EB", "EC", "ED", "KG", "KG", "TN", "PC"};
    const QList<DemoItem>& items = DemoErpItems();
    const QDate today = ctx.today();
    const QDate first = QDate(today.year(), today.month(), 1).addMonths(-12);
    const QString sql = QStringLiteral(
        "insert into proddta.f4111 (ILDOCO,ILDOC,ILDCT,ILDCTO,ILLITM,ILITM,ILTRDJ,ILDGL,ILTRQT,ILTRUM,ILTREX,ILIPCD,ILGLPT,ILPAID,ILICU) "
        "values (?,?,?,?,?,?,?,?,?,?,' ',?,?,?,?)");
    int doc = 880001;
    int month = 0;
    for (QDate m = first; m <= today; m = m.addMonths(1), ++month) {
        const QDate last = std::min(m.addMonths(1).addDays(-1), today);
        // About 1,500 rows a month: 500 documents of three rows.
        for (int d = 0; d < 500 && doc <= 889999; ++d, ++doc) {
            const Kind& k = ctx.pick(kinds);
            const QDate day = m.addDays(ctx.between(0, int(m.daysTo(last))));
            const int jday = OracleSqlite::toJulian(day);
            for (int line = 0; line < 3; ++line) {
                const DemoItem& it = ctx.pick(items);
                const QString unit = ctx.between(0, 49) == 0 ? QStringLiteral("BG") : QString::fromLatin1(ctx.pick(units));
                const qint64 qty = qint64(ctx.between(1, 400)) * 100 * k.sign;
                const QString ipcd = ctx.between(0, 19) == 0 ? QStringLiteral("X") : QStringLiteral(" ");
                ctx.exec(Db::Erp, sql,
                         {880001 + doc % 9000, doc, QString::fromLatin1(k.dct), QString::fromLatin1(k.dcto),
                          QString::fromLatin1(it.code).leftJustified(25), it.itm, jday, jday, qty, unit, ipcd,
                          QString::fromLatin1(it.glpt), qty / 100 * ctx.between(300, 900), 88800 + month});
            }
        }
    }
}

// Thirty customers of the treasury's own (62001-62030) with a business number, an address (62001
// two, of different effective days) and the who's-who line 1 with business type and item; and
// about 800 tax lines a month over the last four months, three in four of them for these
// customers (all their columns filled), the rest for the sales part's customers, the core's
// customers (no address row) and the erp part's suppliers (no who's-who line: columns empty).
void addTaxLines(DemoContext& ctx)
{
    const QStringList firstNames{"새들", "푸른", "한빛", "대성", "금강", "소백", "동진", "청림", "보람", "미래"};
    const QStringList lastNames{"농장", "목장", "축산", "농원", "양돈", "한우", "양계"};
    QStringList names;
    for (int i = 0; i < 30; ++i)
        names << firstNames[i % firstNames.size()] + lastNames[(i + i / firstNames.size()) % lastNames.size()];
    const QStringList kinds{"축산업", "도소매", "제조"};
    const QStringList items{"한우사육", "양돈", "양계", "사료 도매"};
    const QStringList towns{"경북 영천시 금호읍 원제리", "전남 나주시 봉황면", "충남 홍성군 은하면", "경기 안성시 일죽면"};
    for (int i = 0; i < names.size(); ++i) {
        const int an8 = 62001 + i;
        ctx.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX) values (?,?,'C',?,?)",
                 {an8, names[i], mcu(QStringLiteral("18000")), QStringLiteral("%1-81-%2").arg(620 + i).arg(an8)});
        ctx.exec(Db::Erp, "insert into proddta.f0116 (ALAN8,ALADD1,ALEFTB) values (?,?,0)",
                 {an8, towns[i % towns.size()] + QStringLiteral(" %1").arg(10 + i)});
        ctx.exec(Db::Erp, "insert into proddta.f0111 (WWAN8,WWIDLN,WWALPH,WWATTL) values (?,1,?,?)",
                 {an8, items[i % items.size()], kinds[i % kinds.size()]});
    }
    // 62001 moved: its current address is the row of the later effective day.
    ctx.exec(Db::Erp, "insert into proddta.f0116 (ALAN8,ALADD1,ALEFTB) values (62001,?,?)",
             {u("경북 경산시 진량읍 신상리 7"), OracleSqlite::toJulian(ctx.today().addDays(-200))});

    QList<int> parties;
    for (const DemoSalesCustomer& c : DemoSalesCustomers())
        parties << c.an8;
    for (int i = 0; i < 60; i += 3)
        parties << kDemoCoreCustomerFirst + i;
    for (int i = 0; i < 6; ++i)
        parties << 200001 + i;
    // Three of every four picks are the treasury's own customers.
    const qsizetype others = parties.size();
    for (qsizetype n = 0; n < 3 * others; ++n)
        parties << 62001 + int(n % names.size());
    struct TaxKind { const char* dcto; const char* exr1; const char* area; int rate; };
    const QList<TaxKind> taxKinds{{"RI", "V", "VAT10", 10}, {"RI", "V", "VAT10", 10}, {"RM", "V", "VAT10", 10},
                                  {"R", "Z", "VAT0", 0},    {"RI", "E", "EXEMPT", -1}, {"PV", "V", "VAT10", 10},
                                  {"PV", "E", "EXEMPT", -1}};
    const QDate today = ctx.today();
    const QDate first = QDate(today.year(), today.month(), 1).addMonths(-3);
    for (QDate month = first; month <= today; month = month.addMonths(1)) {
        const QDate last = std::min(month.addMonths(1).addDays(-1), today);
        for (int n = 0; n < 800; ++n) {
            const TaxKind& k = ctx.pick(taxKinds);
            const QDate day = month.addDays(ctx.between(0, int(month.daysTo(last))));
            const qint64 base = qint64(ctx.between(50, 30000)) * 1000;
            const qint64 taxable = k.rate >= 0 ? base : 0;
            const qint64 tax = k.rate > 0 ? base / k.rate : 0;
            const qint64 exempt = k.rate < 0 ? base : 0;
            ctx.exec(Db::Erp,
                     "insert into proddta.f0018 (TDDSVJ,TDDCTO,TDAN8,TDATXA,TDSTAM,TDATXN,TDAG,TDEXR1,TDTXA1) "
                     "values (?,?,?,?,?,?,?,?,?)",
                     {OracleSqlite::toJulian(day), QString::fromLatin1(k.dcto), ctx.pick(parties), taxable, tax, exempt,
                      taxable + tax + exempt, QString::fromLatin1(k.exr1), QString::fromLatin1(k.area)});
        }
    }
}

// The stores' profit-and-loss lines: every month of the last four a batch (88901..) of store
// accounts on objects 30000 to 90000, the four objects the store list leaves out, objects just
// outside the range and unit 18000, for the sales part's customers.
void addStoreLines(DemoContext& ctx, int* aid)
{
    static const QList<Account> stores{
        {"12020", "41110", "01", "제품매출-직매"}, {"13010", "41210", "01", "상품매출-직매"}, {"14130", "61110", "01", "급여-직매"},
        {"14220", "61410", "01", "차량유지비-직매"}, {"16010", "81310", "01", "복리후생비-직매"}, {"12020", "30000", "01", "자본금-직매"},
        {"13010", "90000", "01", "잡이익-직매"},  {"14130", "51110", "01", "원재료비-직매"}, {"14220", "51120", "01", "매출원가-직매"},
        {"16010", "51210", "01", "상품원가-직매"}, {"12020", "51220", "01", "상품운반-직매"}, {"13010", "29999", "01", "잉여금-직매"},
        {"14130", "90001", "01", "기타-직매"},    {"18000", "41110", "01", "제품매출-본사"},
    };
    for (const Account& a : stores)
        ctx.exec(Db::Erp, "insert into proddta.f0901 (GMAID,GMMCU,GMOBJ,GMSUB,GMDL01) values (?,?,?,?,?)",
                 {QStringLiteral("%1").arg((*aid)++, 8, 10, QLatin1Char('0')), mcu(QString::fromLatin1(a.unit)),
                  QString::fromLatin1(a.object), QString::fromLatin1(a.sub), u(a.name)});
    const QList<DemoSalesCustomer>& customers = DemoSalesCustomers();
    const Account cash = treasuryAccounts().first();
    const QDate today = ctx.today();
    const QDate first = QDate(today.year(), today.month(), 1).addMonths(-3);
    const QString sql = QStringLiteral(
        "insert into proddta.f0911 (GLCO,GLDCT,GLDOC,GLDGJ,GLJELN,GLICU,GLICUT,GLDICJ,GLPOST,GLANI,GLMCU,GLOBJ,GLSUB,GLLT,GLAA,"
        "GLU,GLRE,GLEXA,GLEXR,GLAN8,GLSBL,GLPO,GLPDCT,GLASID,GLALT4,GLPSFX) "
        "values ('00001','JE',?,?,?,?,'G',?,'P',?,?,?,?,'AA',?,0,' ',?,?,?,' ',' ',' ',' ','P','000')");
    int batch = 88901;
    int doc = 8890001;
    for (QDate month = first; month <= today; month = month.addMonths(1), ++batch) {
        const QDate last = std::min(month.addMonths(1).addDays(-1), today);
        for (int d = 0; d < 40; ++d, ++doc) {
            const QDate day = month.addDays(ctx.between(0, int(month.daysTo(last))));
            const int jday = OracleSqlite::toJulian(day);
            const Account& a = stores[d % stores.size()];
            const qint64 amount = qint64(ctx.between(10, 5000)) * 1000;
            const int sign = a.object[0] == '4' || a.object[0] == '9' ? -1 : 1;
            const int an8 = ctx.pick(customers).an8;
            // Each document balanced against cash, which lies outside the stores' objects.
            const Account lines[2] = {a, cash};
            for (int l = 0; l < 2; ++l)
                ctx.exec(Db::Erp, sql,
                         {doc, jday, l + 1, batch, jday, accountNumber(lines[l]), mcu(QString::fromLatin1(lines[l].unit)),
                          QString::fromLatin1(lines[l].object), QString::fromLatin1(lines[l].sub), (l == 0 ? sign : -sign) * amount,
                          u("직매장 손익"), u(a.name), an8});
        }
    }
}

// The one-won dialog's cases: an unposted IH batch of this month (88950) whose documents are a won
// off, balanced, a first line only and off on a posted line; a posted batch (88951) with lines on
// the XRL account and others; WO orders of the treasury's order range of this month and last month,
// all in status 94: either month's run to 95 goes through, and then the other month's is refused
// (status 95 is held by one month's orders only).
void addCorrections(DemoContext& ctx)
{
    const QDate today = ctx.today();
    const int jday = OracleSqlite::toJulian(today);
    const QString sql = QStringLiteral(
        "insert into proddta.f0911 (GLCO,GLDCT,GLDOC,GLDGJ,GLJELN,GLICU,GLICUT,GLDICJ,GLPOST,GLANI,GLMCU,GLOBJ,GLSUB,GLLT,GLAA,"
        "GLU,GLRE,GLEXA,GLEXR,GLAN8,GLSBL,GLPO,GLPDCT,GLPSFX,GLALT4) "
        "values ('00001',?,?,?,?,?,?,?,?,?,?,?,?,'AA',?,0,' ',?,?,62090,' ',?,?,?,'P')");
    const Account raw = treasuryAccounts()[11];
    const Account payable = treasuryAccounts()[16];
    struct Line { int doc; int line; qint64 amount; const char* post; };
    const QList<Line> ih{{8895001, 1, 1500001, " "}, {8895001, 2, -1000000, " "}, {8895001, 3, -500000, " "},
                         {8895002, 1, 730000, " "},  {8895002, 2, -730000, " "},
                         {8895003, 1, 420000, " "},
                         {8895004, 1, 96000, " "},   {8895004, 2, -95999, " "},  {8895004, 3, -2, "P"}};
    for (const Line& l : ih) {
        const Account& a = l.line == 1 ? raw : payable;
        ctx.exec(Db::Erp, sql,
                 {QStringLiteral("IH"), l.doc, jday, l.line, 88950, QStringLiteral("0"), jday, QString::fromLatin1(l.post),
                  accountNumber(a), mcu(QString::fromLatin1(a.unit)), QString::fromLatin1(a.object), QString::fromLatin1(a.sub),
                  l.amount, u("재고 조정"), u("1원 차이"), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("000")});
    }
    const Account xrl = kRawImport;
    // Each document of the posted batch balanced; the last one balances the document above that
    // has a first line only.
    for (int d = 0; d < 7; ++d) {
        const qint64 amount = d < 6 ? qint64(ctx.between(100, 900)) * 1000 : 420000;
        for (int l = 0; l < (d < 6 ? 2 : 1); ++l) {
            const Account& a = d == 6 || l == 1 ? payable : d % 3 == 2 ? raw : xrl;
            ctx.exec(Db::Erp, sql,
                     {QStringLiteral("JE"), 8895101 + d, jday, l + 1, 88951, QStringLiteral("G"), jday, QStringLiteral("P"),
                      accountNumber(a), mcu(QString::fromLatin1(a.unit)), QString::fromLatin1(a.object), QString::fromLatin1(a.sub),
                      l == 0 && d < 6 ? amount : -amount, u("수입 부대비"), u("통관"),
                      QStringLiteral("%1").arg(880101 + d, 8, 10, QLatin1Char('0')), QStringLiteral("OP"), QStringLiteral("000")});
        }
    }
    const QDate first = QDate(today.year(), today.month(), 1);
    for (int i = 0; i < 40; ++i) {
        const bool thisMonth = i % 2 == 0;
        const QDate month = thisMonth ? first : first.addMonths(-1);
        const QDate last = thisMonth ? today : first.addDays(-1);
        const QDate day = month.addDays(ctx.between(0, int(month.daysTo(last))));
        ctx.exec(Db::Erp, "insert into proddta.f4801 (WADOCO,WADCTO,WASRST,WASTRX,WASOQS,WAUOM) values (?,'WO',?,?,?,'KG')",
                 {889001 + i, QStringLiteral("94"), OracleSqlite::toJulian(day),
                  qint64(ctx.between(10, 200)) * 100});
    }
}

// The unit-cost page's rows. This year's receipts of every raw material (QZ10) of the item master
// in several units (documents 888001..), their purchase receipts (orders 889101.., some 'OF'
// import orders) and the cost lines of object 51310: deemed input (JT) and transport (PV on
// 50TRAN) by item, import costs (JE on XRL) by import order, each with its payable line; a few
// reclassification lines (I9) of this and last month. Then the stored unit costs: the QZ10
// rows of December of last year (cumulative) and of this year's months before this one (both
// modes), rebuilt as the page's button rebuilds them, and rows of the other kinds (QZ20 to QZ50
// per product, QZ99 the month's issues of the raw materials). This month's work orders of five
// products with the materials they used, for the breakdown of a listed product.
void addUnitCosts(DemoContext& ctx)
{
    struct Item { int itm; QString code; QString glpt; };
    QList<Item> items;
    {
        RecordSet rs;
        ctx.query(Db::Erp,
                  SqlBuilder("select IMITM i,trim(IMLITM) c,trim(IMGLPT) g from proddta.f4101 "
                             "where IMGLPT >= 'QZ10' and IMGLPT <= 'QZ50' order by IMITM"),
                  rs);
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            items.append({rs.value(0).toInt(), rs.text(1), rs.text(2)});
    }
    const QDate today = ctx.today();
    const QDate thisMonth(today.year(), today.month(), 1);
    const QList<const char*> types{"IU", "I8", "OV", "PI", "I7"};
    const QList<const char*> units{"KG", "KG", "EA", "EB", "ED", "PC"};
    const QString stock = QStringLiteral(
        "insert into proddta.f4111 (ILDOCO,ILDOC,ILDCT,ILDCTO,ILLITM,ILITM,ILTRDJ,ILDGL,ILTRQT,ILTRUM,ILTREX,ILIPCD,ILGLPT,ILPAID,ILICU) "
        "values (?,?,?,?,?,?,?,?,?,?,' ',' ',?,0,88970)");
    const QString receiptSql = QStringLiteral(
        "insert into proddta.f43121 (PRDOCO,PRDCTO,PRAN8,PRLITM,PRDGL,PRTRDJ,PRUOM,PRAOPN,PRAPTD,PRMATC,PRNLIN) "
        "values (?,?,200001,?,?,?,'KG',?,?,'1',?)");
    const QString ledgerSql = QStringLiteral(
        "insert into proddta.f0911 (GLCO,GLDCT,GLDOC,GLDGJ,GLJELN,GLICU,GLICUT,GLDICJ,GLPOST,GLANI,GLMCU,GLOBJ,GLSUB,GLLT,GLAA,"
        "GLU,GLRE,GLEXA,GLEXR,GLAN8,GLSBL,GLPO,GLPDCT,GLASID,GLALT4,GLPSFX) "
        "values ('00001',?,?,?,?,88970,'G',?,'P',?,?,?,?,'AA',?,0,' ',?,?,200001,' ',?,?,' ','P','000')");
    const Account payable = treasuryAccounts()[16];
    int doc = 888001;
    int order = 889101;
    int glDoc = 8897001;
    // A cost line and its payable line.
    const auto costLine = [&](const char* dct, const Account& a, const QDate& day, qint64 amount, const QString& exr,
                              const QString& po) {
        const int jday = OracleSqlite::toJulian(day);
        for (int l = 0; l < 2; ++l) {
            const Account& ac = l == 0 ? a : payable;
            ctx.exec(Db::Erp, ledgerSql,
                     {QString::fromLatin1(dct), glDoc, jday, l + 1, jday, accountNumber(ac), mcu(QString::fromLatin1(ac.unit)),
                      QString::fromLatin1(ac.object), QString::fromLatin1(ac.sub), l == 0 ? amount : -amount, u("원재료 부대비"), exr,
                      po, po.trimmed().isEmpty() ? QStringLiteral(" ") : QStringLiteral("OF")});
        }
        ++glDoc;
    };
    for (QDate m(today.year(), 1, 1); m <= thisMonth; m = m.addMonths(1)) {
        const QDate last = std::min(m.addMonths(1).addDays(-1), today);
        for (const Item& it : items) {
            if (it.glpt != u"QZ10")
                continue;
            const bool import = ctx.between(0, 2) == 0;
            const int po = order++;
            for (int r = 0; r < 2; ++r) {
                const QDate day = m.addDays(ctx.between(0, int(m.daysTo(last))));
                const int jday = OracleSqlite::toJulian(day);
                const qint64 qty = qint64(ctx.between(20, 400)) * 100;
                ctx.exec(Db::Erp, stock,
                         {po, doc++, QString::fromLatin1(ctx.pick(types)), import ? QStringLiteral("OF") : QStringLiteral("OP"),
                          it.code.leftJustified(25), it.itm, jday, jday, qty, QString::fromLatin1(ctx.pick(units)),
                          QStringLiteral("QZ10")});
                // The purchase receipt: the amount in PRAOPN, or in PRAPTD with PRAOPN 0.
                const double amount = qty / 100.0 * ctx.between(300, 900) + ctx.between(0, 99) / 10.0;
                const bool second = ctx.between(0, 3) == 0;
                ctx.exec(Db::Erp, receiptSql,
                         {po, import ? QStringLiteral("OF") : QStringLiteral("OP"), it.code.leftJustified(25), jday, jday,
                          second ? 0.0 : amount, second ? amount : 0.0, r + 1});
            }
            const QDate day = m.addDays(ctx.between(0, int(m.daysTo(last))));
            if (ctx.between(0, 1) == 0)
                costLine("JT", kRawImport, day, qint64(ctx.between(5, 90)) * 1000, it.code, QStringLiteral(" "));
            if (ctx.between(0, 1) == 0)
                costLine("PV", kRawFreight, day, qint64(ctx.between(5, 60)) * 1000, it.code, QStringLiteral(" "));
            if (import)
                costLine("JE", kRawImport, day, qint64(ctx.between(20, 300)) * 1000, u("수입부대"),
                         QStringLiteral("%1").arg(po, 8, 10, QLatin1Char('0')));
        }
    }
    // Reclassifications: out of one material or product, into another, this month and last.
    for (int i = 0; i < 12; ++i) {
        const QDate m = i % 2 == 0 ? thisMonth : thisMonth.addMonths(-1);
        const QDate last = i % 2 == 0 ? today : thisMonth.addDays(-1);
        const QDate day = m.addDays(ctx.between(0, int(m.daysTo(last))));
        const Item& it = ctx.pick(items);
        const int jday = OracleSqlite::toJulian(day);
        ctx.exec(Db::Erp, stock,
                 {880001, doc++, QStringLiteral("I9"), QStringLiteral("IT"), it.code.leftJustified(25), it.itm, jday, jday,
                  qint64(ctx.between(5, 80)) * 100 * (i % 3 == 0 ? 1 : -1), QStringLiteral("KG"), it.glpt});
    }

    // This month's work orders of five products (documents 889951..): the product made (IC) and
    // the materials and intermediates issued (IM), among them a premix whose code begins with "9".
    struct Made { const char* product; const char* glpt; };
    const QList<Made> made{{"2101M1B", "QZ30"}, {"2104C1P", "QZ40"}, {"1103C1P", "QZ40"}, {"3101F1B", "QZ30"}, {"3103P2P", "QZ40"}};
    struct Used { const char* code; const char* glpt; };
    const QList<Used> used{{"5101M1B", "QZ10"}, {"5102P1T", "QZ10"}, {"11003AC", "QZ10"}, {"9100001", "QZ10"},
                           {"9104M2B", "QZ20"}, {"9105C1P", "QZ20"}};
    const auto itmOf = [&items](const char* code) {
        for (const Item& it : items)
            if (it.code == QLatin1String(code))
                return it.itm;
        return 0;
    };
    for (int o = 0; o < made.size(); ++o) {
        const QDate day = thisMonth.addDays(ctx.between(0, today.day() - 1));
        const int jday = OracleSqlite::toJulian(day);
        const int order = 889001 + 2 * o;   // this month's work orders
        const qint64 batchKg = qint64(ctx.between(50, 200)) * 100;
        ctx.exec(Db::Erp, stock,
                 {order, 889951 + o, QStringLiteral("IC"), QStringLiteral("WO"), QString::fromLatin1(made[o].product).leftJustified(25),
                  itmOf(made[o].product), jday, jday, batchKg * 100, QStringLiteral("KG"), QString::fromLatin1(made[o].glpt)});
        for (int m = 0; m < used.size(); ++m) {
            if (m % 2 != o % 2 && m != 3)
                continue;
            ctx.exec(Db::Erp, stock,
                     {order, 889951 + o, QStringLiteral("IM"), QStringLiteral("WO"), QString::fromLatin1(used[m].code).leftJustified(25),
                      itmOf(used[m].code), jday, jday, -qint64(ctx.between(5, 40)) * batchKg, QStringLiteral("KG"), QString::fromLatin1(used[m].glpt)});
        }
    }

    // The stored unit costs of the raw materials, as the rebuild writes them.
    const auto rebuild = [&ctx](const QDate& month, int mode) {
        ctx.run(Db::Erp, treasury::UnitCostDelete(month, mode));
        ctx.run(Db::Erp, treasury::UnitCostInsert(month, mode, QStringLiteral("DEM10001"), QStringLiteral("10.10.1.20")));
    };
    const QDate december(today.year() - 1, 12, 1);
    rebuild(december, treasury::kCostCumulative);
    for (QDate m(today.year(), 1, 1); m < thisMonth; m = m.addMonths(1))
        for (int mode : {treasury::kCostCumulative, treasury::kCostMonth})
            rebuild(m, mode);
    // The other kinds: products' weights and amounts at a unit cost, and the materials' issues.
    const QString storedSql = QStringLiteral(
        "insert into tesmar.ingrd (년월,구분,코드,누적구분,중량,입고금액,의제매입,수입부대,국내운반,단가,금액,입력자,입력일,입력IP) "
        "values (?,?,?,?,?,null,null,null,null,?,?,'DEM10001',sysdate,'10.10.1.20')");
    for (QDate m = december; m < thisMonth; m = m.addMonths(1)) {
        for (int mode : {treasury::kCostCumulative, treasury::kCostMonth}) {
            if (m == december && mode == treasury::kCostMonth)
                continue;
            for (const Item& it : items) {
                const qint64 kg = qint64(ctx.between(50, 3000)) * 10;
                const double cost = ctx.between(3000, 9000) / 10.0;
                const QString kind = it.glpt == u"QZ10" ? QStringLiteral("QZ99") : it.glpt;
                ctx.exec(Db::Erp, storedSql,
                         {m.toString(QStringLiteral("yyyyMM")), kind, it.code, mode, kg, cost, std::round(kg * cost)});
            }
        }
    }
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
    ctx.exec(Db::Erp, "insert into proddta.f0006 (MCMCU,MCDC,MCSTYL) values (?,?,'IS')",
             {mcu(QStringLiteral("100")), QStringLiteral("회계본부")});
    ctx.exec(Db::Erp, "insert into proddta.f0006 (MCMCU,MCDC,MCSTYL) values (?,?,'WC')",
             {mcu(QStringLiteral("19510")), QStringLiteral("영천공장 작업장")});

    // The treasury's accounts (short ids of its own) and the ledger.
    int aid = 88001;
    for (const Account& a : treasuryAccounts())
        ctx.exec(Db::Erp, "insert into proddta.f0901 (GMAID,GMMCU,GMOBJ,GMSUB,GMDL01) values (?,?,?,?,?)",
                 {QStringLiteral("%1").arg(aid++, 8, 10, QLatin1Char('0')), mcu(QString::fromLatin1(a.unit)),
                  QString::fromLatin1(a.object), QString::fromLatin1(a.sub), u(a.name)});
    addLedger(ctx);
    addStoreLines(ctx, &aid);
    addItemLedger(ctx);
    addTaxLines(ctx);
    addCorrections(ctx);
    addUnitCosts(ctx);
    // The month-end copies of the previous month, made as the window's buttons make them.
    const QDate previous = QDate(ctx.today().year(), ctx.today().month(), 1).addDays(-1);
    ctx.run(Db::Erp, treasury::LedgerCopyInsert(previous));
    ctx.run(Db::Erp, treasury::StockCopyInsert(previous));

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
        {8, "월별 원장 합계", "1",
         "select to_char(f_get_jd(gldgj),'yyyymm') ym,count(*) cnt,sum(decode(sign(glaa),1,glaa)) deb,"
         "sum(decode(sign(glaa),-1,glaa)) cre\nfrom proddta.f0911\nwhere gldgj between dt1 and dt2\nand gllt = 'AA'\n"
         "group by to_char(f_get_jd(gldgj),'yyyymm')\norder by 1",
         "select glco,count(*) cnt,sum(glaa) amt from proddta.f0911\ngroup by glco\norder by glco"},
        {7, "월별 매출", nullptr,
         "select trunc(qzdgj/1000) yy,count(*) cnt,sum(qzag) amt from tesmar.f58k4250\ngroup by trunc(qzdgj/1000)\norder by 1",
         nullptr},
    };
    const auto store = [&ctx](Db kind, const StoredQuery& q) {
        ctx.exec(kind, "insert into tesmar.SQL (순서,제목,기타,sql,sql1) values (?,?,?,?,?)",
                 {q.no, QString::fromUtf8(q.title), q.mark ? QVariant(QString::fromLatin1(q.mark)) : QVariant(),
                  QString::fromUtf8(q.sql), q.sql1 ? QVariant(QString::fromUtf8(q.sql1)) : QVariant()});
    };
    for (const StoredQuery& q : queries)
        store(Db::Erp, q);

    // The MIS database: a stored query and this month's ledger lines of its own, so that the
    // connection switch shows other lines.
    store(Db::Mis, {1, "MIS 원장", "1", "select gldoc,glaa from proddta.f0911\norder by gldoc", nullptr});
    const QDate today = ctx.today();
    for (int d = 0; d < 12; ++d) {
        const QDate day = QDate(today.year(), today.month(), 1).addDays(d % today.day());
        const int jday = OracleSqlite::toJulian(day);
        const qint64 amount = qint64(ctx.between(100, 900)) * 1000;
        for (int l = 0; l < 2; ++l)
            ctx.exec(Db::Mis,
                     "insert into proddta.f0911 (GLCO,GLDCT,GLDOC,GLDGJ,GLJELN,GLICU,GLICUT,GLDICJ,GLPOST,GLANI,GLMCU,GLOBJ,GLSUB,"
                     "GLLT,GLAA,GLU,GLRE,GLEXA,GLEXR,GLAN8,GLALT4) values "
                     "('00001','JE',?,?,?,88990,'G',?,'P',?,?,?,?,'AA',?,0,' ',?,?,62090,'P')",
                     {8899001 + d, jday, l + 1, jday, accountNumber(l == 0 ? treasuryAccounts()[26] : treasuryAccounts()[0]),
                      mcu(QStringLiteral("10000")), QString::fromLatin1(l == 0 ? treasuryAccounts()[26].object : "11110"),
                      QStringLiteral("01"), l == 0 ? amount : -amount, u("MIS 전표"), u("MIS")});
    }
}
