// The sales status window's part of the demo database. The daily closing and daily sales pages
// list the order lines the sales part writes, in the stores of DemoErp; this part adds the
// grape-beef customer 44155, whose orders name their sub-customers in the first delivery
// instruction, and the orders of the poultry co-op 33033 (its address-book row is the production
// part's) to its member farms 45001 to 45009, the bad-debt register, today's and yesterday's EDI
// orders sent to the plant (one of them missing a line there), the orders of the discount rates'
// customers, the customer prices of the price-date page, the feed-bin customers, the stored
// ledger lines of three sales customers, the plant customers' page's customers and last month's
// customer ledger of the e-tax invoice sheet.
#include "demo.h"

#include "recordset.h"
#include "engine.h"

#include <cmath>

namespace {
QString mcu(const QString& code)
{
    return code.rightJustified(12, QLatin1Char(' '));
}

qint64 julian(const QDate& d)
{
    return OracleSqlite::toJulian(d);
}

int kgPerUnit(const QString& uom)
{
    return DemoKilogramsPerUnit(uom);
}

const DemoItem& itemOf(const char* code)
{
    for (const DemoItem& it : DemoErpItems())
        if (qstrcmp(it.code, code) == 0)
            return it;
    return DemoErpItems().first();
}

// A customer of the address book with a home store and a business number of its own.
void customer(DemoContext& ctx, int an8, const QString& name, const QString& store)
{
    ctx.exec(Db::Erp,
             "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX,ABSIC) values (?,?,'C',?,?,?)",
             {an8, name, mcu(store), QStringLiteral("627-83-%1").arg(an8, 5, 10, QLatin1Char('0')), QString(10, QLatin1Char(' '))});
}

struct Line {
    const char* item;
    qint64 quantity;   // in the item's unit, negative for a return
    int shipTo;
};

// An order with its header and lines, each line with its 520 -> 524 history entry.
void order(DemoContext& ctx, qint64 doco, const QString& dcto, int an8, const QString& store, const QDate& day,
           const QString& instruction, int car, const QString& last, const QString& next, const QList<Line>& lines)
{
    int lnid = 1;
    for (const Line& l : lines) {
        const DemoItem& it = itemOf(l.item);
        const QString uom = QString::fromLatin1(it.uom);
        const int price = (520 + (it.itm * 29) % 200) * kgPerUnit(uom) / 10 * 10;
        const qint64 uorg = l.quantity * 100;
        const qint64 amount = l.quantity * price;
        const QString tax = QByteArray(it.glpt) == "QZ30" ? QStringLiteral("  ") : QStringLiteral("V ");
        const QString litm = QString::fromLatin1(it.code).leftJustified(25);
        ctx.exec(Db::Erp,
                 "insert into proddta.f4211 (SDDOCO,SDDCTO,SDLNID,SDAN8,SDSHAN,SDEMCU,SDTRDJ,SDADDJ,SDDGL,SDLTTR,"
                 "SDNXTR,SDLITM,SDITM,SDDSC1,SDDSC2,SDUOM,SDUORG,SDUPRC,SDAEXP,SDEXR1,SDITWT,SDCARS) "
                 "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                 {doco, dcto, lnid, an8, l.shipTo, mcu(store), julian(day), julian(day), julian(day), last, next, litm,
                  it.itm, QString::fromUtf8(it.name), QStringLiteral("%1kg").arg(kgPerUnit(uom)), uom, uorg,
                  qint64(price) * 10000, amount, tax, l.quantity * kgPerUnit(uom) * 10000, car});
        ctx.exec(Db::Erp,
                 "insert into proddta.f42199 (SLDOCO,SLDCTO,SLLITM,SLLTTR,SLNXTR,SLUORG,SLTRDJ,SLUPMJ,SLTDAY,SLTORG) "
                 "values (?,?,?,'520','524',?,?,?,?,'DEM20002')",
                 {doco, dcto, litm, uorg, julian(day), julian(day), 83000 + lnid * 100});
        ++lnid;
    }
    ctx.exec(Db::Erp,
             "insert into proddta.f4201 (SHDOCO,SHDCTO,SHAN8,SHTRDJ,SHADDJ,SHCARS,SHDEL1,SHURAT) values (?,?,?,?,?,?,?,0)",
             {doco, dcto, an8, julian(day), julian(day), car, instruction});
}
// The bad-debt register of three of the sales part's customers with a final bad debt: a base row
// months back, deposits on the stop date, on month ends (the days the sales part's receivable
// summary has rows of) and on days between; 30011 paid up, 30033 without a deposit.
void badDebtRegister(DemoContext& ctx)
{
    const QDate today = ctx.today();
    auto monthEnd = [](const QDate& d) { return QDate(d.year(), d.month(), d.daysInMonth()); };
    struct Deposit {
        QDate day;
        double amount;
        const char* note;
    };
    struct Entry {
        int an8;
        QDate stop;
        double amount;
        QList<Deposit> deposits;
    };
    const QDate stop10 = today.addDays(-150), stop11 = today.addDays(-120), stop33 = today.addDays(-100);
    const QList<Entry> entries{
        {30010, stop10, 2500000,
         {{stop10, 500000, "중단일 입금"}, {monthEnd(stop10.addMonths(1)), 700000, "월말 입금"},
          {monthEnd(stop10.addMonths(2)).addDays(-14), 300000, "분할 입금"}}},
        {30011, stop11, 1830000, {{stop11.addDays(31), 830000, "담보 처분"}, {monthEnd(stop11.addMonths(2)), 1000000, "완납"}}},
        {30033, stop33, 4200000, {}},
    };
    for (const Entry& e : entries) {
        ctx.exec(Db::Erp, "insert into tesmar.임시대손관리 (거래처,기준일,기준금액,입금일) values (?,?,?,?)",
                 {e.an8, ctx.day(e.stop), e.amount, ctx.day(e.stop)});
        double balance = e.amount;
        for (const Deposit& d : e.deposits) {
            balance -= d.amount;
            ctx.exec(Db::Erp, "insert into tesmar.임시대손관리 (거래처,기준금액,입금일,입금액,비고) values (?,?,?,?,?)",
                     {e.an8, balance, ctx.day(d.day), d.amount, QString::fromUtf8(d.note)});
        }
    }
}
// Today's and yesterday's EDI orders of sales customers, sent to the plant through the interface's
// stand-in; the plant then lost the second line of one of today's orders.
void ordersSentToPlant(DemoContext& ctx)
{
    const QDate today = ctx.today();
    const QList<DemoSalesCustomer>& custs = DemoSalesCustomers();
    struct Sent {
        qint64 doco;
        int customer;   // index into the sales customers
        QDate day;
        QList<Line> lines;
    };
    const QList<Sent> orders{
        {612000, 2, today, {{"2101M1B", 1200, 0}, {"1101M1B", 800, 0}, {"3101F1B", 1500, 0}}},
        {612001, 3, today, {{"2102P1P", 40, 0}, {"1102P1P", 60, 0}}},
        {612002, 5, today, {{"1101M1B", 2000, 0}, {"1104M2T", 1000, 0}, {"2103P2T", 1000, 0}}},
        {612003, 2, today.addDays(-1), {{"2101M1B", 900, 0}, {"3102F1P", 30, 0}}},
    };
    for (const Sent& o : orders) {
        const DemoSalesCustomer& c = custs[o.customer];
        QList<Line> lines = o.lines;
        for (Line& l : lines)
            l.shipTo = c.an8;
        order(ctx, o.doco, QStringLiteral("SO"), c.an8, c.store, o.day, QString(), 4521, QStringLiteral("540"),
              QStringLiteral("560"), lines);
        ctx.exec(Db::Erp, "insert into proddta.f47146 (SYDOCO,SYDCTO,SYEDSP) values (?,'SO',null)", {o.doco});
        int lnid = 1;
        for (const Line& l : lines) {
            const DemoItem& it = itemOf(l.item);
            const QString uom = QString::fromLatin1(it.uom);
            ctx.exec(Db::Erp,
                     "insert into proddta.f47147 (SZDOCO,SZLNID,SZTRDJ,SZAN8,SZLITM,SZDSC1,SZITWT,SZWTUM,SZEDSP) "
                     "values (?,?,?,?,?,?,?,'KG',null)",
                     {o.doco, lnid * 1000, julian(o.day), c.an8, QString::fromLatin1(it.code).leftJustified(25),
                      QString::fromUtf8(it.name), l.quantity * kgPerUnit(uom) * 10000});
            ++lnid;
        }
    }
    QString error;
    if (!DemoSendOrdersToPlant(ctx.connection(Db::Erp), ctx.connection(Db::Plant), &error))
        ctx.fail(error);
    ctx.exec(Db::Plant, "delete from d_sorder where szdoco = 612002 and szlnid = 2");
}
// Orders of the discount rates' customers, the farms 32001 to 32004 (their address-book rows are
// the lab part's) and 42120, in the head office's store on days of the last three weeks: every
// option of the discount-rate page's customer lines finds some.
void discountRateOrders(DemoContext& ctx)
{
    const QDate today = ctx.today();
    qint64 doco = 614000;
    const QList<int> customers{32001, 32002, 32003, 32004, 42120};
    for (int i = 0; i < customers.size(); ++i) {
        const int an8 = customers[i];
        for (int d : {2, 9, 16}) {
            order(ctx, doco++, QStringLiteral("SO"), an8, QStringLiteral("18000"), today.addDays(-d - i), QString(),
                  4700 + i, QStringLiteral("560"), QStringLiteral("580"),
                  {{"2101M1B", 3000 + 500 * ctx.between(0, 4), an8}, {"2102P1P", 40 + 10 * ctx.between(0, 3), an8}});
        }
    }
}
// The customer prices of the price-date page: customers 45041 to 45048 of three stores and an
// employee 45049, their prices over several items open-ended (2050-12-31) or ending on other
// days, each in force today.
void expiringPrices(DemoContext& ctx)
{
    const QDate today = ctx.today();
    const QDate openEnd(2050, 12, 31);
    const QStringList stores{"13010", "14130", "14220"};
    const QStringList names{"대전한우농장", "대전양돈", "광주축산", "광주목장", "광주양계", "전주농장", "전주한우", "전주종돈장"};
    const char* const items[] = {"2101M1B", "2102P1P", "1101M1B", "1102P1P", "3101F1B", "3102F1P"};
    for (int i = 0; i < names.size(); ++i)
        customer(ctx, 45041 + i, names[i], stores[i * stores.size() / names.size()]);
    ctx.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX,ABSIC) values (45049,?,'E',?,?,?)",
             {QStringLiteral("영업사원"), mcu(QStringLiteral("14220")), QStringLiteral("627-83-45049"),
              QString(10, QLatin1Char(' '))});
    for (int an8 = 45041; an8 <= 45049; ++an8) {
        for (int k = 0; k < 3; ++k) {
            const DemoItem& it = itemOf(items[(an8 + k) % 6]);
            const int price = (500 + (it.itm * 29) % 200 + 7 * (an8 - 45040)) * kgPerUnit(QString::fromLatin1(it.uom));
            const QDate end = k == 2 && an8 % 2 == 0 ? today.addDays(120 + an8 % 7) : openEnd;
            ctx.exec(Db::Erp, "insert into proddta.f4106 (BPAN8,BPLITM,BPEFTJ,BPEXDJ,BPUPRC) values (?,?,?,?,?)",
                     {an8, QString::fromLatin1(it.code).leftJustified(25), julian(today.addDays(-90 - k * 10)), julian(end),
                      qint64(price) * 10000});
        }
    }
}
// The feed-bin customers 45011 to 45016, marked for feed bins in the address book, with their
// installations and bulk orders since (their ERP copies right for two, wrong for the others; 45013
// with a second company row), a bagged line, a sample line and an order before its installation.
void feedBins(DemoContext& ctx)
{
    const QDate today = ctx.today();
    struct Installation {
        int daysAgo;
        int bins;
        qint64 amount;
        const char* note;
    };
    struct FeedBinCustomer {
        int an8;
        const char* name;
        const char* store;
        QList<Installation> installations;
        QList<int> orderDaysAgo;   // a bulk order of 2,500 kg on each day
        qint64 copyError;          // added to the right copy; 0: the ERP is right
    };
    const QList<FeedBinCustomer> customers{
        {45011, "한빛축산", "13010", {{150, 2, 4000000, "2톤 2기"}}, {140, 100, 60, 20}, 0},
        {45012, "푸른양돈", "12020", {{200, 1, 3000000, "1차 설치"}, {45, 2, 4500000, "2차 증설"}}, {190, 120, 40, 10}, -150000},
        {45013, "대성농장", "14130", {{100, 3, 6000000, "3기"}}, {90, 50, 5}, 84000},
        {45014, "새벽목장", "14220", {{80, 1, 2500000, ""}}, {70, 30}, 30000},
        {45015, "해오름양계", "13010", {{30, 2, 3500000, "신규"}}, {}, 0},
        {45016, "들녘한우", "18000", {{60, 1, 2000000, "소형"}}, {55, 15}, -1000000},
    };
    qint64 doco = 611000;
    for (const FeedBinCustomer& c : customers) {
        const QString store = QString::fromLatin1(c.store);
        ctx.exec(Db::Erp,
                 "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX,ABSIC,ABAC09) values (?,?,'C',?,?,?,'F ')",
                 {c.an8, QString::fromUtf8(c.name), mcu(store), QStringLiteral("627-81-%1").arg(c.an8, 5, 10, QLatin1Char('0')),
                  QString(10, QLatin1Char(' '))});
        qint64 balance = 0;
        for (const Installation& in : c.installations) {
            const QDate day = today.addDays(-in.daysAgo);
            ctx.exec(Db::Erp, "insert into tesmar.feedbin (거래처,설치일,수량,설치금액,비고) values (?,?,?,?,?)",
                     {c.an8, ctx.day(day), in.bins, in.amount, QString::fromUtf8(in.note)});
            qint64 kg = 0;
            for (int d : c.orderDaysAgo)
                kg += d <= in.daysAgo ? 2500 : 0;
            balance += in.amount - 2 * kg;
        }
        for (int d : c.orderDaysAgo)
            order(ctx, doco++, QStringLiteral("SO"), c.an8, store, today.addDays(-d), QString(), 4600, QStringLiteral("580"),
                  QStringLiteral("620"), {{"2101M1B", 2500, c.an8}});
        ctx.exec(Db::Erp, "insert into proddta.f03012 (AIAN8,AICO,AIACL,AIMAXO) values (?,'00000',?,?)",
                 {c.an8, 30000000, balance + c.copyError});
        if (c.an8 == 45013)
            ctx.exec(Db::Erp, "insert into proddta.f03012 (AIAN8,AICO,AIACL,AIMAXO) values (?,'00001',?,?)",
                     {c.an8, 30000000, balance + c.copyError});
    }
    // Lines that do not lower a balance: bagged feed, a sample, an order before the installation.
    order(ctx, doco++, QStringLiteral("SO"), 45014, QStringLiteral("14220"), today.addDays(-20), QString(), 4600,
          QStringLiteral("580"), QStringLiteral("620"), {{"2102P1P", 80, 45014}});
    order(ctx, doco++, QStringLiteral("SJ"), 45014, QStringLiteral("14220"), today.addDays(-18), QString(), 4600,
          QStringLiteral("580"), QStringLiteral("620"), {{"1101M1B", 500, 45014}});
    order(ctx, doco++, QStringLiteral("SO"), 45015, QStringLiteral("13010"), today.addDays(-40), QString(), 4600,
          QStringLiteral("580"), QStringLiteral("620"), {{"1101M1B", 3000, 45015}});
}
// The stored ledger lines of three of the sales part's customers over the last three months, as
// a ledger workbook brought them: sales lines with item, price, quantity and VAT, a cash receipt
// and a bill, the balance after each line; one line stored twice.
void ledgerLines(DemoContext& ctx)
{
    const QDate today = ctx.today();
    const QList<DemoSalesCustomer>& custs = DemoSalesCustomers();
    const char* const items[] = {"2101M1B", "2102P1P", "1101M1B", "3102F1P"};
    for (int k = 0; k < 3; ++k) {
        const DemoSalesCustomer& c = custs[k * 2];
        double balance = 1000000.0 * (k + 1);
        for (int d = 85 - 7 * k; d >= 0; d -= 9) {
            const QDate day = today.addDays(-d);
            const QString item = QString::fromLatin1(items[(d / 9 + k) % 4]);
            const bool bulk = item.endsWith(QLatin1Char('B'));
            const int quantity = bulk ? 1000 + 250 * ctx.between(0, 8) : 20 + 5 * ctx.between(0, 8);
            const double kg = bulk ? quantity : quantity * 25.0;
            const double price = bulk ? 560 : 14000;
            const double supply = price * quantity;
            const double vat = std::round(supply * 0.1);
            double cash = 0, bills = 0;
            if (d % 4 == 0)
                cash = 1000000;
            else if (d % 4 == 2)
                bills = 1500000;
            balance += supply + vat - cash - bills;
            const QVariantList values{c.an8, ctx.day(day).toLongLong(), item, price, quantity, supply, vat,
                                      cash, bills, balance, bills, kg};
            const int copies = k == 1 && d == 85 - 7 * k - 18 ? 2 : 1;
            for (int n = 0; n < copies; ++n)
                ctx.exec(Db::Erp,
                         "insert into tesmar.거래원장 (거래처코드,일자,품목,단가,수량,공급가액,부가세액,현금보수,수표어음,외상잔고,"
                         "미경과어음,수량KG) values (?,?,?,?,?,?,?,?,?,?,?,?)",
                         values);
        }
    }
}
// The plant customers' page: customers 45021 to 45026 with their compressed names, category codes
// and addresses (45022 moved: a second, later address row; 45026 without any), three of them
// already in the plant's customer table, the others left for "POP 거래처생성".
void plantCustomers(DemoContext& ctx)
{
    struct Entry {
        int an8;
        const char* name;
        const char* store;
        const char* address;
    };
    const QList<Entry> entries{
        {45021, "푸른들목장", "14130", "충청남도 천안시 동남구 목천읍 1"},
        {45022, "새벽양돈", "14220", "경상북도 영천시 금호읍 22"},
        {45023, "큰골한우", "14130", "충청남도 아산시 배방읍 3"},
        {45024, "해오름양계", "14220", "경상북도 경산시 하양읍 44"},
        {45025, "들꽃농원", "13010", "대전광역시 유성구 5"},
        {45026, "바람목장", "13010", nullptr},
    };
    const qint64 effective = julian(ctx.today().addYears(-3));
    for (const Entry& e : entries) {
        const QString name = QString::fromUtf8(e.name);
        customer(ctx, e.an8, name, QString::fromLatin1(e.store));
        ctx.exec(Db::Erp, "update proddta.f0101 set ABDC = ?, ABAC08 = 'B1' where ABAN8 = ?",
                 {name.toUpper(), e.an8});
        if (e.address)
            ctx.exec(Db::Erp, "insert into proddta.f0116 (ALAN8,ALADD1,ALEFTB) values (?,?,?)",
                     {e.an8, QString::fromUtf8(e.address), effective});
    }
    ctx.exec(Db::Erp, "insert into proddta.f0116 (ALAN8,ALADD1,ALEFTB) values (45022,?,?)",
             {QStringLiteral("경상북도 영천시 신녕면 77"), julian(ctx.today().addMonths(-2))});
    for (const Entry& e : entries.mid(0, 3))
        ctx.exec(Db::Plant,
                 "insert into customer (custcode,custname,searchname,address,conum,tax,abac8,bulk_flag,ingred_flag,"
                 "approve_flag) values (?,?,?,?,?,?,'B1','Y','N','Y')",
                 {QString::number(e.an8), QString::fromUtf8(e.name), QString::fromUtf8(e.name),
                  QString::fromUtf8(e.address), QStringLiteral("627-83-%1").arg(e.an8),
                  QStringLiteral("627-83-%1").arg(e.an8)});
}
// Last month's posted invoices of the customer ledger for the e-tax invoice sheet: feed invoices
// of 18000 (one of them of a taxed and a zero-rated row) and rows of two other units, for four
// of the sales part's customers and for four of this part's own, 45031 to 45034, which have
// who's-who line 1 and an address with its e-mail (45032 moved: a later address row); 45034
// has no order line last month.
void customerLedger(DemoContext& ctx)
{
    const QDate today = ctx.today();
    const QDate month(today.addMonths(-1).year(), today.addMonths(-1).month(), 1);
    struct Own {
        int an8;
        const char* name;
        const char* rep;
        const char* type;
        const char* item;
        const char* address;
        const char* mail;
    };
    const QList<Own> own{
        {45031, "한빛축산영농조합", "이 한 빛", "축산업", "한우", "충청남도 천안시 동남구 병천면 31", "hanbit@farm.example"},
        {45032, "Green Valley Farm", "박푸른", "축산업", "양돈", "경기도 이천시 부발읍 32", "green@valley.example"},
        {45033, "동해양계", "최동해", "농업", "산란계", "경상북도 영덕군 33", "donghae@egg.example"},
        {45034, "서림목장", "정서림", "축산업", "낙농", "충청북도 청주시 34", "seorim@milk.example"},
    };
    const qint64 effective = julian(today.addYears(-4));
    for (const Own& o : own) {
        customer(ctx, o.an8, QString::fromUtf8(o.name), QStringLiteral("14130"));
        ctx.exec(Db::Erp, "insert into proddta.f0116 (ALAN8,ALADD1,ALCTY1,ALEFTB) values (?,?,?,?)",
                 {o.an8, QString::fromUtf8(o.address), QString::fromUtf8(o.mail), effective});
        ctx.exec(Db::Erp, "insert into proddta.f0111 (WWAN8,WWIDLN,WWMLNM,WWALPH,WWATTL) values (?,1,?,?,?)",
                 {o.an8, QString::fromUtf8(o.rep), QString::fromUtf8(o.item), QString::fromUtf8(o.type)});
    }
    ctx.exec(Db::Erp, "insert into proddta.f0116 (ALAN8,ALADD1,ALCTY1,ALEFTB) values (45032,?,?,?)",
             {QStringLiteral("경기도 여주시 가남읍 320"), QStringLiteral("green.new@valley.example"), julian(month.addDays(-40))});
    // Their orders of last month (45034 orders nothing).
    qint64 doco = 616000;
    const char* const items[] = {"2101M1B", "1101M1B", "3101F1B"};
    for (int i = 0; i < 3; ++i)
        order(ctx, doco++, QStringLiteral("SO"), own[i].an8, QStringLiteral("18000"), month.addDays(3 + 5 * i), QString(), 4800 + i,
              QStringLiteral("560"), QStringLiteral("580"), {{items[i], 2000 + 500 * i, own[i].an8}});

    // The ledger rows.
    QList<int> buyers;
    for (int i = 0; i < 4; ++i)
        buyers << DemoSalesCustomers()[i].an8;
    for (const Own& o : own)
        buyers << o.an8;
    auto nameOf = [&](int an8) {
        for (const DemoSalesCustomer& c : DemoSalesCustomers())
            if (c.an8 == an8)
                return c.name;
        for (const Own& o : own)
            if (o.an8 == an8)
                return QString::fromUtf8(o.name);
        return QString();
    };
    qint64 doc = 700001;
    int invoice = 1;
    auto row = [&](int an8, const char* exr1, qint64 gross, qint64 tax, const QString& ref, const QDate& day,
                   const QString& unit, const char* glc, const QString& remark) {
        ctx.exec(Db::Erp,
                 "insert into proddta.f03b11 (RPDOC,RPAN8,RPALPH,RPEXR1,RPTXA1,RPAG,RPSTAM,RPURRF,RPURDT,RPRMK,RPFY,RPCTRY,"
                 "RPPN,RPDCT,RPICUT,RPPOST,RPVOD,RPMCU,RPCO,RPGLC) values (?,?,?,?,?,?,?,?,?,?,?,20,?,'RI','IB','D',' ',?,"
                 "'00001',?)",
                 {doc++, an8, nameOf(an8), QString::fromLatin1(exr1), QStringLiteral("V10"), gross, tax, ref, julian(day),
                  remark, month.year() % 100, month.month(), mcu(unit), QString::fromLatin1(glc)});
    };
    auto reference = [&] { return month.toString(QStringLiteral("yyyyMM")) + QStringLiteral("%1").arg(invoice++, 4, 10, QLatin1Char('0')); };
    const QDate last = month.addMonths(1).addDays(-1);
    for (int k = 0; k < buyers.size(); ++k) {
        const int an8 = buyers[k];
        const qint64 supply = 1000 * ctx.between(800, 9000);
        const QString ref = reference();
        const bool zeroRated = k % 3 == 1;
        row(an8, zeroRated ? "E" : "V", supply + (zeroRated ? 0 : supply / 10), zeroRated ? 0 : supply / 10, ref, last,
            QStringLiteral("18000"), "A10 ", QString());
        if (k == 0) {
            // One invoice of a taxed and a zero-rated row.
            row(an8, "V", 2200000, 200000, ref, last, QStringLiteral("18000"), "A10 ", QString());
            row(an8, "E", 750000, 0, ref, last, QStringLiteral("18000"), "A10 ", QString());
        }
    }
    // The other units: services and packing returns, one row each.
    row(buyers[1], "V", 330000, 30000, reference(), last, QStringLiteral("14130"), "A20 ", QStringLiteral("운반비 청구"));
    row(buyers[4], "V", 110000, 10000, reference(), last, QStringLiteral("14130"), "A20 ", QStringLiteral("포대 대금"));
    row(buyers[5], "V", 550000, 50000, reference(), last, QStringLiteral("14220"), "A30 ", QStringLiteral("임대료"));
}
} // namespace

bool DemoSendOrdersToPlant(DbConnection& erp, DbConnection& plant, QString* error)
{
    DbError e;
    auto failed = [&] {
        if (error)
            *error = e.description;
        return false;
    };
    RecordSet lines;
    if (!erp.query(SqlBuilder("select a.szdoco,a.szlnid,a.sztrdj,a.szan8,trim(a.szlitm),a.szitwt from proddta.f47147 a "
                              "where a.szedsp is null order by a.szdoco,a.szlnid"),
                   lines, &e))
        return failed();
    for (lines.moveFirst(); !lines.eof(); lines.moveNext()) {
        const qint64 kg100 = qint64(lines.number(5) / 100);
        const SqlBuilder insert = SqlBuilder::positional(
            QStringLiteral("insert into d_sorder (szdoco,szdcto,szan8,szlitm,sztrdj,szaddj,szadtm,o_szuorg,szuorg,szuom,"
                           "szcars,make_flag,out_flag,insert_flag,szlnid) values (?,'SO',?,?,?,?,0,?,?,'KG','4521','N','N','N',?)"),
            {lines.value(0), lines.value(3), lines.value(4), lines.value(2), lines.value(2), kg100, kg100,
             qint64(lines.number(1)) / 1000});
        if (!plant.execute(insert, nullptr, &e))
            return failed();
    }
    if (!erp.execute(SqlBuilder("update proddta.f47146 set syedsp = 'Y' where syedsp is null and sydoco in "
                                "(select szdoco from proddta.f47147 where szedsp is null)"),
                     nullptr, &e)
        || !erp.execute(SqlBuilder("update proddta.f47147 set szedsp = 'Y' where szedsp is null"), nullptr, &e))
        return failed();
    return true;
}

void DemoSalesStatus(DemoContext& ctx)
{
    badDebtRegister(ctx);
    ordersSentToPlant(ctx);
    discountRateOrders(ctx);
    expiringPrices(ctx);
    feedBins(ctx);
    ledgerLines(ctx);
    plantCustomers(ctx);
    customerLedger(ctx);

    const QDate today = ctx.today();
    // The grape-beef customer of the store 14130, a customer of group 3 and its own head.
    const int grapeBeef = 44155;
    customer(ctx, grapeBeef, QStringLiteral("포도한우영농조합"), QStringLiteral("14130"));
    ctx.exec(Db::Erp, "insert into tesmar.custgb (그룹,거래처,담당자,이름,대표거래처,숨김) values ('3',?,'21001',?,?,'N')",
             {grapeBeef, DemoSalesmanName(QStringLiteral("21001")), grapeBeef});
    // Its orders of the last ten days: five sub-customers, 김포도 in bulk and in bags, an order
    // without a delivery instruction, a vehicle left open.
    const QStringList subs{"김포도", "이한우", "박목장", "최농원", "정축산"};
    qint64 doco = 601000;
    for (int d = 0; d < 10; ++d) {
        const QDate day = today.addDays(-d);
        const QString sub = subs[d % subs.size()];
        const bool open = d <= 2;
        const QString last = open ? QStringLiteral("540") : QStringLiteral("580");
        const QString next = open ? QStringLiteral("560") : QStringLiteral("620");
        order(ctx, doco++, QStringLiteral("SO"), grapeBeef, QStringLiteral("14130"), day, sub, d % 4 == 1 ? 0 : 4521 + d,
              last, next, {{"3101F1B", 2000 + 300 * ctx.between(0, 6), grapeBeef}});
        if (d % subs.size() == 0)
            order(ctx, doco++, QStringLiteral("SO"), grapeBeef, QStringLiteral("14130"), day, sub, 3310, last, next,
                  {{"3102F1P", 40 + 10 * ctx.between(0, 4), grapeBeef}});
        if (d == 1)
            order(ctx, doco++, QStringLiteral("SU"), grapeBeef, QStringLiteral("14130"), day, QString(), 5094, last, next,
                  {{"3103P2P", 30, grapeBeef}, {"3104M1T", 1500, grapeBeef}});
    }

    // The poultry co-op's member farms, and its orders to them: bulk and bags, two farms in one
    // order, a return.
    const QStringList farms{"가나양계", "다라농장", "마바산란", "사아양계", "자차농장",
                            "카타양계", "파하농원", "동녘산란", "서녘양계"};
    for (int i = 0; i < farms.size(); ++i)
        customer(ctx, 45001 + i, farms[i], QStringLiteral("14220"));
    const int coop = 33033;
    doco = 601500;
    for (int d = 0; d < 10; ++d) {
        const QDate day = today.addDays(-d);
        const int a = 45001 + (d * 2) % farms.size(), b = 45001 + (d * 2 + 1) % farms.size();
        const QString last = d <= 2 ? QStringLiteral("560") : QStringLiteral("580");
        order(ctx, doco++, QStringLiteral("SO"), coop, QStringLiteral("14220"), day, QStringLiteral("조합원 배송"),
              d % 5 == 2 ? 0 : 7788, last, QStringLiteral("620"),
              {{"1101M1B", 3000 + 500 * ctx.between(0, 4), a}, {"1101M1B", 2500, b}, {"1102P1P", 60, a},
               {"1102P1P", 20, a}});
        if (d == 3)
            order(ctx, doco++, QStringLiteral("CO"), coop, QStringLiteral("14220"), day, QStringLiteral("반품"), 7788,
                  QStringLiteral("580"), QStringLiteral("620"), {{"1102P1P", -10, a}});
    }

    // The livestock co-ops of the sales analysis window: 한우 (30047, one of the sales part's
    // customers) and 의성 (33043), their members named in the delivery instruction; bulk feed in two
    // lines of one order now and then, bags, a return.
    const int hanwoo = 30047, uiseong = 33043;
    QString hanwooStore = QStringLiteral("14220");
    for (const DemoSalesCustomer& c : DemoSalesCustomers())
        if (c.an8 == hanwoo)
            hanwooStore = c.store;
    const QStringList members{"김한우농가", "이송아지", "박번식우", "최비육우"};
    doco = 619000;
    for (int d = 0; d < 8; ++d) {
        const QDate day = today.addDays(-d);
        const QString last = d <= 1 ? QStringLiteral("560") : QStringLiteral("580");
        const QString member = members[d % members.size()];
        order(ctx, doco++, QStringLiteral("SO"), hanwoo, hanwooStore, day, member, d % 3 == 0 ? 0 : 4410 + d, last,
              QStringLiteral("620"),
              d % 2 ? QList<Line>{{"3101F1B", 2500 + 250 * ctx.between(0, 4), hanwoo}, {"3101F1B", 1500, hanwoo}}
                    : QList<Line>{{"3104M1T", 3000, hanwoo}, {"3102F1P", 40 + 10 * ctx.between(0, 3), hanwoo}});
        if (d % 2 == 0)
            order(ctx, doco++, QStringLiteral("SO"), uiseong, QStringLiteral("14220"), day,
                  QStringLiteral("의성 ") + members[(d + 1) % members.size()], 5520 + d, last, QStringLiteral("620"),
                  {{"3101F1B", 5000 + 500 * ctx.between(0, 4), uiseong}, {"3103P2P", 30, uiseong}});
        if (d == 5)
            order(ctx, doco++, QStringLiteral("CO"), hanwoo, hanwooStore, day, QStringLiteral("반품"), 4415,
                  QStringLiteral("580"), QStringLiteral("620"), {{"3102F1P", -10, hanwoo}});
    }
}
