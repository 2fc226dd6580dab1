// Demo rows of the sales and collection overview: the stores of the regions, the sales part's
// customers (address numbers 30010 to 30099 and 42120) with their addresses, credit limits,
// groups and salesmen; prices; thirteen months of order lines with their headers, ledger, EDI and
// item-ledger rows; receipts; the daily sales summary and the receivable balances computed from
// the lines and receipts; telephones and the plant's copy of the customers.
#include "demo.h"

#include "engine.h"

#include <QHash>
#include <QMap>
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

// The stores of the regions that the core's parts lack, and every store's region.
void storesAndRegions(DemoContext& ctx)
{
    struct Unit { const char* code; const char* name; };
    const QList<Unit> units{
        {"13110", "영주영업소"}, {"13210", "청주영업소"}, {"13220", "천안영업소"}, {"13230", "충주영업소"},
        {"14110", "순천영업소"}, {"14120", "목포영업소"}, {"14150", "여수영업소"}, {"14210", "남원영업소"},
        {"14230", "군산영업소"}, {"14240", "익산영업소"}, {"14250", "정읍영업소"}, {"14260", "김제영업소"},
    };
    for (const auto& x : units)
        ctx.exec(Db::Erp, "insert into proddta.f0006 (MCMCU,MCDC,MCSTYL) values (?,?,'OS')", {mcu(u(x.code)), u(x.name)});

    // Regions "01" to "07"; one store of region 07 no longer counts for it.
    struct Member { const char* store; const char* region; const char* inUse; };
    const QList<Member> members{
        {"14220", "01", "Y"}, {"14230", "01", "Y"}, {"14240", "01", "Y"}, {"14250", "01", "Y"},
        {"13220", "02", "Y"}, {"14120", "02", "Y"}, {"14210", "02", "Y"}, {"14260", "02", "Y"},
        {"13210", "03", "Y"}, {"13230", "03", "Y"}, {"14110", "03", "Y"}, {"14130", "03", "Y"}, {"14150", "03", "Y"},
        {"13010", "04", "Y"}, {"13110", "05", "Y"},
        {"11000", "06", "Y"}, {"12000", "06", "Y"}, {"12020", "06", "Y"},
        {"18000", "07", "Y"}, {"13000", "07", "Y"}, {"15000", "07", "Y"}, {"14000", "07", "N"},
    };
    for (const auto& m : members)
        ctx.exec(Db::Erp, "insert into tesmar.sales_dept (직매소,사용유무,사업장코드) values (?,?,?)",
                 {u(m.store), u(m.inUse), u(m.region)});
}
} // namespace

const QList<DemoSalesCustomer>& DemoSalesCustomers()
{
    static const QList<DemoSalesCustomer> list = [] {
        QList<DemoSalesCustomer> out;
        const QStringList farms{"은빛", "솔밭", "큰들", "한마음", "샘골", "다온", "늘봄", "청보리", "해오름", "참살이",
                                "노을", "바른", "두레", "초원", "보리밭"};
        const QStringList kinds{"농장", "축산", "목장", "양돈", "양계", "한우", "영농조합"};
        // Stores of the other customers: every sales store of the regions.
        const QStringList stores{"12000", "12020", "13000", "13010", "13110", "13210", "13220", "13230", "14000", "14110",
                                 "14120", "14130", "14150", "14210", "14220", "14230", "14240", "14250", "14260", "15000"};
        const QStringList salesmen{"21001", "21002", "21003"};
        for (int k = 0; k < 60; ++k) {
            DemoSalesCustomer c;
            c.an8 = 30010 + k;
            c.name = farms[k % farms.size()] + kinds[(k / farms.size() + k) % kinds.size()];
            if (k < 16) {
                // The customers of DEM20002: stores 11000 and 18000, groups 1 and 2, his own number.
                c.store = k % 2 ? QStringLiteral("18000") : QStringLiteral("11000");
                c.group = QString::number(k % 2 + 1);
                c.salesman = QStringLiteral("20002");
            } else {
                c.store = stores[(k * 7) % stores.size()];
                c.group = QString::number(k % 5 + 1);
                c.salesman = salesmen[k % salesmen.size()];
            }
            c.head = c.an8;
            if (k >= 1 && k <= 4)
                c.head = 30010;
            if (k >= 31 && k <= 34)
                c.head = 30040;
            c.status = k == 7 || k == 25 || k == 45 ? QStringLiteral("J") : k == 9 || k == 33 ? QStringLiteral("D") : QString();
            c.grouped = k < 57;
            c.hidden = k == 56;
            out << c;
        }
        // The customer whose orders the vehicle check reads.
        DemoSalesCustomer v;
        v.an8 = 42120;
        v.name = QStringLiteral("대성양계(배송)");
        v.store = QStringLiteral("18000");
        v.group = QStringLiteral("2");
        v.salesman = QStringLiteral("20002");
        v.head = v.an8;
        out << v;
        return out;
    }();
    return list;
}

void DemoSalesTables(DemoContext& ctx);

int DemoKilogramsPerUnit(const QString& uom)
{
    if (uom == u"EA")
        return 25;
    if (uom == u"EB")
        return 20;
    if (uom == u"EC")
        return 15;
    if (uom == u"ED")
        return 10;
    return 1;
}

QString DemoSalesmanName(const QString& empNo)
{
    if (empNo == u"20002")
        return QStringLiteral("이영업");
    if (empNo == u"21001")
        return QStringLiteral("김판매");
    if (empNo == u"21002")
        return QStringLiteral("박판매");
    return QStringLiteral("정판매");
}

void DemoSalesOverview(DemoContext& ctx)
{
    storesAndRegions(ctx);

    const QStringList towns{"전북 전주시 덕진구 팔복동", "충남 천안시 동남구 풍세면", "전남 순천시 해룡면",
                            "경북 영주시 풍기읍",        "충북 청주시 흥덕구 옥산면", "경기 이천시 부발읍",
                            "전북 익산시 왕궁면",        "경북 영천시 금호읍"};
    int k = 0;
    for (const DemoSalesCustomer& c : DemoSalesCustomers()) {
        // Each customer with a business number of its own, an address, a credit limit and a telephone.
        const QString tax = QStringLiteral("%1-82-%2").arg(510 + k).arg(c.an8, 5, 10, QLatin1Char('0'));
        const QString resident = k % 6 == 0 ? QStringLiteral("%1-1%2").arg(600101 + k * 13).arg(c.an8 * 7 % 1000000, 6, 10, QLatin1Char('0'))
                                            : QString();
        ctx.exec(Db::Erp,
                 "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX,ABSIC,ABTX2,ABTXCT,ABAC08) "
                 "values (?,?,'C',?,?,?,?,?,?)",
                 {c.an8, c.name, mcu(c.store), tax, c.status.leftJustified(10), resident,
                  QString::number(5 + (k * 3) % 40), k % 11 == 3 ? QStringLiteral("IPN") : QString()});
        ctx.exec(Db::Erp, "insert into proddta.f0116 (ALAN8,ALADD1,ALADD3,ALADD4) values (?,?,?,?)",
                 {c.an8, towns[k % towns.size()], QStringLiteral("%1번지").arg(100 + k * 17),
                  QStringLiteral("%1").arg(561000 + k * 37, 6, 10, QLatin1Char('0'))});
        ctx.exec(Db::Erp, "insert into proddta.f03012 (AIAN8,AIACL) values (?,?)",
                 {c.an8, (3 + (k * 7) % 18) * 10000000});
        // One customer of a group without a salesman yet.
        if (c.grouped)
            ctx.exec(Db::Erp,
                     "insert into tesmar.custgb (그룹,거래처,담당자,이름,대표거래처,숨김) values (?,?,?,?,?,?)",
                     {c.group, c.an8, k == 55 ? QVariant() : QVariant(c.salesman),
                      k == 55 ? QVariant() : QVariant(DemoSalesmanName(c.salesman)), c.head, c.hidden ? "Y" : "N"});
        ++k;
    }
    DemoSalesTables(ctx);
}

namespace {
qint64 julian(const QDate& d)
{
    return OracleSqlite::toJulian(d);
}

int kgPerUnit(const QString& uom)
{
    return DemoKilogramsPerUnit(uom);
}

// The items the sales part sells: the products of the GL classes QZ30 to QZ50.
QList<DemoItem> soldItems()
{
    QList<DemoItem> out;
    for (const DemoItem& it : DemoErpItems())
        if (QByteArray(it.glpt) >= "QZ30")
            out << it;
    return out;
}

// The standard price of an item per unit, in won.
int standardPrice(const DemoItem& it)
{
    const int perKg = 450 + (it.itm * 37) % 250;
    return perKg * kgPerUnit(QString::fromLatin1(it.uom)) / 10 * 10;
}

QString litm(const DemoItem& it)
{
    return QString::fromLatin1(it.code).leftJustified(25);
}

// Prices: standard rows per item and store, customer rows of fifteen customers with their base
// prices.
void prices(DemoContext& ctx, const QList<DemoItem>& items)
{
    const QDate today = ctx.today();
    const QString store = mcu(QStringLiteral("18000"));
    const QString other = mcu(QStringLiteral("14220"));
    auto ps = [&](const DemoItem& it, const QString& unit, const QDate& day, int price) {
        ctx.exec(Db::Erp,
                 "insert into proddta.f3460 (MFTYPF,MFAN8,MFITM,MFLITM,MFMCU,MFDRQJ,MFFAM,MFFQT,MFUORG) "
                 "values ('PS',0,?,?,?,?,?,0,0)",
                 {it.itm, litm(it), unit, julian(day), price});
    };
    for (int i = 0; i < items.size(); ++i) {
        const DemoItem& it = items[i];
        const int price = standardPrice(it);
        ps(it, store, today.addDays(-200 - i), price - price / 20 / 10 * 10);
        // The first item's latest standard price starts in ten days; the second has its latest
        // standard price in two stores.
        ps(it, store, i == 0 ? today.addDays(10) : today.addDays(-40 - i), price);
        if (i == 1)
            ps(it, other, today.addDays(-40 - i), price + 100);
    }
    // Customer rows: a fixed discount (hundredths of a won) and a rate (hundredths of a percent).
    const QList<DemoSalesCustomer>& custs = DemoSalesCustomers();
    int n = 0;
    for (int c = 0; c < 15; ++c) {
        const DemoSalesCustomer& cust = custs[c];
        for (int j = 0; j < 3; ++j) {
            const DemoItem& it = items[(c + j * 4) % items.size()];
            const int itemIndex = int((c + j * 4) % items.size());
            const QDate day = today.addDays(-30 + c);
            const int fixed = c == 3 && j == 0 ? -12345 : -(ctx.between(0, 6) * 5000);
            const int rate = j == 2 ? -ctx.between(1, 4) * 100 : 0;
            ctx.exec(Db::Erp,
                     "insert into proddta.f3460 (MFTYPF,MFAN8,MFITM,MFLITM,MFMCU,MFDRQJ,MFFAM,MFFQT,MFUORG) "
                     "values ('PE',?,?,?,?,?,0,?,?)",
                     {cust.an8, it.itm, litm(it), store, julian(day), fixed, rate});
            // The base price the ERP keeps, valid today; three differ from the price rule's.
            const int standard = itemIndex == 0 ? standardPrice(it) - standardPrice(it) / 20 / 10 * 10 : standardPrice(it);
            double danga = std::round(standard + fixed / 100.0 + standard * (rate / 10000.0));
            if (n % 16 == 5)
                danga += 100;
            ++n;
            ctx.exec(Db::Erp,
                     "insert into proddta.f4106 (BPAN8,BPITM,BPLITM,BPEFTJ,BPEXDJ,BPUPRC) values (?,?,?,?,?,?)",
                     {cust.an8, it.itm, litm(it), julian(day), julian(today.addDays(180 + c)), qint64(danga * 10000)});
        }
    }
}

// What a customer owed before the first month: about a month of sales.
qint64 openingBalance(int an8)
{
    return (an8 % 7 + 2) * 1000000;
}

struct SoldLine {
    int an8;
    QString store;
    QDate day;       // the GL day
    qint64 total;    // amount and tax
};

struct Receipt {
    int an8;
    QString store;
    QDate day;
    qint64 amount;
    bool bill;
    QDate voided;    // invalid: valid receipt
};

// Thirteen months of orders up to today.
QList<SoldLine> orders(DemoContext& ctx, const QList<DemoItem>& items)
{
    const QDate today = ctx.today();
    const QDate first = QDate(today.year(), today.month(), 1).addMonths(-12);
    const QList<DemoSalesCustomer>& custs = DemoSalesCustomers();
    QList<const DemoSalesCustomer*> own, others;
    for (const DemoSalesCustomer& c : custs)
        (c.salesman == u"20002" ? own : others) << &c;
    const QList<int> cars{1234, 2345, 3456, 4567, 5678, 6603, 7012, 8120};
    const QStringList notes{"오전 배송", "상차 대기", "전화 후 배송", QString(), QString(), QString()};
    QList<SoldLine> sold;
    qint64 doco = 100001;
    int zeroPriced = 0;
    // No orders on Sundays; the last day with orders is today or yesterday.
    const QDate lastDay = today.dayOfWeek() == 7 ? today.addDays(-1) : today;
    // A busy day of the last ten: its summary holds more than 30 rows (the last aggregation day).
    const QDate busyDay = today.addDays(today.addDays(-6).dayOfWeek() == 7 ? -7 : -6);
    for (QDate day = first; day <= today; day = day.addDays(1)) {
        if (day.dayOfWeek() == 7)
            continue;
        const int age = int(day.daysTo(today));
        const int count = day == busyDay ? 24 : ctx.between(3, 6);
        for (int o = 0; o < count; ++o, ++doco) {
            const DemoSalesCustomer& c = o % 5 < 2 ? *own[ctx.between(0, int(own.size()) - 1)]
                                                   : *others[ctx.between(0, int(others.size()) - 1)];
            const int kindDraw = ctx.between(1, 100);
            const QString dcto = kindDraw <= 70   ? QStringLiteral("SO")
                                 : kindDraw <= 85 ? QStringLiteral("SU")
                                 : kindDraw <= 90 ? QStringLiteral("CO")
                                 : kindDraw <= 93 ? QStringLiteral("CU")
                                 : kindDraw <= 97 ? QStringLiteral("SJ")
                                                  : QStringLiteral("CJ");
            const bool giveBack = dcto.startsWith(QLatin1Char('C')) && dcto != u"CJ";
            // Statuses: confirmed sales in the past, open orders in the last days, a few cancelled.
            QString last = QStringLiteral("620"), next = QStringLiteral("999");
            if (age <= 4) {
                static const char* const open[][2] = {{"520", "540"}, {"540", "560"}, {"560", "580"}, {"580", "620"}, {"502", "520"}};
                const int s = ctx.between(0, 4);
                last = QString::fromLatin1(open[s][0]);
                next = QString::fromLatin1(open[s][1]);
            } else if (ctx.between(1, 40) == 1) {
                last = QStringLiteral("980");
            }
            const int car = ctx.between(1, 10) <= 2 ? 0 : cars[ctx.between(0, int(cars.size()) - 1)];
            const QDate gl = age <= 20 && ctx.between(1, 12) == 1 ? day.addDays(1) : day;
            const int lines = ctx.between(1, 3);
            // 은빛농장 also orders through the head office's unit now and then: two stores in a month.
            const QString unit = mcu(c.an8 == 30012 && day.day() % 7 == 3 ? QStringLiteral("18000") : c.store);
            for (int l = 1; l <= lines; ++l) {
                const DemoItem& it = items[ctx.between(0, int(items.size()) - 1)];
                const QString uom = QString::fromLatin1(it.uom);
                const int units = uom == u"KG" ? ctx.between(20, 250) * 100 : ctx.between(10, 160);
                const int sign = giveBack ? -1 : 1;
                const qint64 uorg = qint64(sign) * units * 100;
                int price = standardPrice(it) + ((c.an8 % 5) - 2) * 10;
                if (l == 1 && ((zeroPriced == 0 && age <= 60) || (zeroPriced == 1 && day == lastDay))) {
                    price = 0;
                    ++zeroPriced;
                }
                const qint64 amount = qint64(std::llround(double(uorg) / 100.0 * price));
                const QString tax = QByteArray(it.glpt) == "QZ30" ? QStringLiteral("  ") : QStringLiteral("V ");
                const qint64 vat = tax.startsWith(QLatin1Char('V')) ? std::llround(double(amount) * 0.1) : 0;
                const qint64 kg = uorg / 100 * kgPerUnit(uom);
                ctx.exec(Db::Erp,
                         "insert into proddta.f4211 (SDDOCO,SDDCTO,SDLNID,SDAN8,SDSHAN,SDEMCU,SDTRDJ,SDADDJ,SDDGL,SDLTTR,"
                         "SDNXTR,SDLITM,SDITM,SDDSC1,SDDSC2,SDUOM,SDUORG,SDUPRC,SDAEXP,SDEXR1,SDITWT,SDCARS) "
                         "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                         {doco, dcto, l, c.an8, c.an8, unit, julian(day), julian(day.addDays(age > 0 ? 1 : 0)), julian(gl),
                          last, next, litm(it), it.itm, u(it.name), QStringLiteral("%1kg").arg(kgPerUnit(uom)), uom, uorg,
                          qint64(price) * 10000, amount, tax, kg * 10000, car});
                // The quantity ordered, as the line went from 520 to 524.
                const qint64 ordered = uom == u"KG" && ctx.between(1, 6) == 1 ? uorg + sign * ctx.between(1, 20) * 1000 : uorg;
                ctx.exec(Db::Erp,
                         "insert into proddta.f42199 (SLDOCO,SLDCTO,SLLITM,SLLTTR,SLNXTR,SLUORG,SLTRDJ,SLUPMJ,SLTDAY,SLTORG) "
                         "values (?,?,?,'520','524',?,?,?,?,?)",
                         {doco, dcto, litm(it), ordered, julian(day), julian(day), 80000 + ctx.between(0, 9) * 10000 + ctx.between(0, 59) * 100,
                          QStringLiteral("DEM") + c.salesman});
                if (last == u"620") {
                    sold << SoldLine{c.an8, c.store, gl, amount + vat};
                    // The item ledger of the last two months.
                    if (age <= 62)
                        ctx.exec(Db::Erp,
                                 "insert into proddta.f4111 (ILDOCO,ILDOC,ILDCT,ILDCTO,ILLITM,ILITM,ILTRDJ,ILDGL,ILTRQT,"
                                 "ILTRUM,ILTREX,ILIPCD,ILGLPT) values (?,?,?,?,?,?,?,?,?,?,?,?,?)",
                                 {doco, doco + 300000, l % 2 ? "RI" : "SO", dcto, litm(it), it.itm, julian(day), julian(gl),
                                  -uorg, uom, QString::number(c.an8), ctx.between(1, 15) == 1 ? "X" : " ", it.glpt});
                }
                // EDI lines of the orders sent to the plant.
                if (doco % 3 != 0)
                    ctx.exec(Db::Erp,
                             "insert into proddta.f47132 (SZDOCO,SZLNID,SZADDJ,SZEDSP,SZUORG) values (?,?,?,'Y',?)",
                             {doco, l, julian(day), uorg});
            }
            ctx.exec(Db::Erp,
                     "insert into proddta.f4201 (SHDOCO,SHDCTO,SHAN8,SHTRDJ,SHADDJ,SHCARS,SHDEL1,SHURAT) values (?,?,?,?,?,?,?,?)",
                     {doco, dcto, c.an8, julian(day), julian(day.addDays(age > 0 ? 1 : 0)), car, notes[ctx.between(0, 5)],
                      car == 0 && ctx.between(0, 1) ? ctx.between(1, 30) * 100 : 0});
            if (doco % 3 != 0) {
                ctx.exec(Db::Erp, "insert into proddta.f47146 (SYDOCO,SYDCTO) values (?,?)", {doco, dcto});
                if (age > 0 || o % 2)
                    ctx.exec(Db::Erp, "insert into proddta.f47131 (SYDOCO,SYDCTO,SYADDJ,SYADTM) values (?,?,?,?)",
                             {doco, dcto, julian(day), ctx.between(6, 18) * 10000 + ctx.between(0, 59) * 100 + ctx.between(0, 59)});
            }
        }
    }
    // The vehicle check's customer: orders of the last days without a vehicle.
    for (int d = 0; d < 3; ++d, ++doco) {
        const QDate day = today.addDays(-d);
        ctx.exec(Db::Erp,
                 "insert into proddta.f4201 (SHDOCO,SHDCTO,SHAN8,SHTRDJ,SHADDJ,SHCARS,SHDEL1,SHURAT) values (?,'SO',42120,?,?,0,?,0)",
                 {doco, julian(day), julian(day), QStringLiteral("배송차량 미지정")});
    }
    return sold;
}

// The daily lines' marks: orders on hold of the head office's unit 18000 for customers of two
// stores, yesterday's open orders sent to the plant (with and without a weighing time, one shipped
// the day before its transaction date) whose shipped weight is 60 kg above or below the ordered.
// None of them is sold yet, so the summary and the balances leave them out.
void dailyPageOrders(DemoContext& ctx)
{
    const QDate today = ctx.today();
    const QDate yesterday = today.addDays(today.dayOfWeek() == 1 ? -2 : -1);
    const DemoItem& item = DemoErpItems().first();   // sold by the kilogram
    const QList<DemoSalesCustomer>& custs = DemoSalesCustomers();
    int other = 0;
    for (const DemoSalesCustomer& c : custs)
        if (c.store != u"11000" && c.store != u"18000" && c.salesman != u"20002") {
            other = c.an8;
            break;
        }
    auto line = [&](qint64 doco, int an8, const QString& unit, const QDate& day, const char* last, const char* next,
                    qint64 kg, qint64 orderedKg) {
        const int price = 560;
        ctx.exec(Db::Erp,
                 "insert into proddta.f4211 (SDDOCO,SDDCTO,SDLNID,SDAN8,SDSHAN,SDEMCU,SDTRDJ,SDADDJ,SDDGL,SDLTTR,"
                 "SDNXTR,SDLITM,SDITM,SDDSC1,SDDSC2,SDUOM,SDUORG,SDUPRC,SDAEXP,SDEXR1,SDITWT,SDCARS) "
                 "values (?,'SO',1,?,?,?,?,?,?,?,?,?,?,?,'1kg','KG',?,?,?,'  ',?,1234)",
                 {doco, an8, an8, mcu(unit), julian(day), julian(day), julian(day), last, next,
                  QString::fromLatin1(item.code).leftJustified(25), item.itm, u(item.name), kg * 100, qint64(price) * 10000,
                  kg * price, kg * 10000});
        ctx.exec(Db::Erp,
                 "insert into proddta.f42199 (SLDOCO,SLDCTO,SLLITM,SLLTTR,SLNXTR,SLUORG,SLTRDJ,SLUPMJ,SLTDAY,SLTORG) "
                 "values (?,'SO',?,'520','524',?,?,?,90000,'DEM20002')",
                 {doco, QString::fromLatin1(item.code).leftJustified(25), orderedKg * 100, julian(day), julian(day)});
        ctx.exec(Db::Erp,
                 "insert into proddta.f4201 (SHDOCO,SHDCTO,SHAN8,SHTRDJ,SHADDJ,SHCARS,SHDEL1,SHURAT) values (?,'SO',?,?,?,1234,?,0)",
                 {doco, an8, julian(day), julian(day), QString()});
    };
    // On hold at 18000: a customer of DEM20002 (store 11000) and one of another store.
    qint64 doco = 490001;
    for (int d = 0; d < 3; ++d) {
        line(doco++, 30010, QStringLiteral("18000"), today.addDays(-d), "520", "524", 1000 + 200 * d, 1000 + 200 * d);
        line(doco++, other, QStringLiteral("18000"), today.addDays(-d), "502", "520", 800 + 100 * d, 800 + 100 * d);
    }
    // Yesterday's orders sent to the plant: 60 kg above the ordered and weighed, 60 kg below with
    // the header only, and one weighed the day before its transaction date.
    doco = 490101;
    line(doco, 30010, QStringLiteral("11000"), yesterday, "540", "560", 1060, 1000);
    ctx.exec(Db::Erp, "insert into proddta.f47146 (SYDOCO,SYDCTO) values (?,'SO')", {doco});
    ctx.exec(Db::Erp, "insert into proddta.f47131 (SYDOCO,SYDCTO,SYADDJ,SYADTM) values (?,'SO',?,101530)", {doco, julian(yesterday)});
    line(++doco, 30012, QStringLiteral("11000"), yesterday, "540", "560", 940, 1000);
    ctx.exec(Db::Erp, "insert into proddta.f47146 (SYDOCO,SYDCTO) values (?,'SO')", {doco});
    line(++doco, other, QStringLiteral("18000"), yesterday, "540", "560", 2000, 2000);
    ctx.exec(Db::Erp, "insert into proddta.f47146 (SYDOCO,SYDCTO) values (?,'SO')", {doco});
    ctx.exec(Db::Erp, "insert into proddta.f47131 (SYDOCO,SYDCTO,SYADDJ,SYADTM) values (?,'SO',?,173005)",
             {doco, julian(yesterday.addDays(-1))});
}

// Receipts: cash and bills of each customer about a month after its sales; two voided, one 'G'.
QList<Receipt> receipts(DemoContext& ctx, const QList<SoldLine>& sold)
{
    const QDate today = ctx.today();
    QMap<QPair<int, int>, qint64> monthly;   // (customer, months back) -> sales
    QHash<int, QString> stores;
    for (const SoldLine& s : sold) {
        const int back = (today.year() - s.day.year()) * 12 + today.month() - s.day.month();
        monthly[qMakePair(s.an8, back)] += s.total;
        stores[s.an8] = s.store;
    }
    QList<Receipt> out;
    int batch = 71001;
    int n = 0;
    // The first month pays half of what was owed before it.
    const int oldest = 12;
    for (auto it = stores.begin(); it != stores.end(); ++it)
        monthly[qMakePair(it.key(), oldest + 1)] = openingBalance(it.key()) / 2;
    for (auto it = monthly.begin(); it != monthly.end(); ++it) {
        const int back = it.key().second;
        if (back == 0 || it.value() <= 0)
            continue;
        const QDate monthAfter = QDate(today.year(), today.month(), 1).addMonths(-back + 1);
        const qint64 due = back > oldest ? it.value() : it.value() * ctx.between(75, 100) / 100;
        const bool bill = ctx.between(1, 3) == 1;
        QDate day = monthAfter.addDays(ctx.between(4, 24));
        if (day > today)
            day = today.addDays(-ctx.between(0, 2));
        Receipt r{it.key().first, stores[it.key().first], day, due, bill, QDate()};
        // Two receipts voided some days later (one of them in the next month), one with 'G'.
        if (n == 40 || n == 95)
            r.voided = std::min(today, day.addDays(n == 40 ? 3 : 25));
        out << r;
        const DemoSalesCustomer* c = nullptr;
        for (const DemoSalesCustomer& x : DemoSalesCustomers())
            if (x.an8 == r.an8)
                c = &x;
        const QString state = bill ? QString::number(day.addDays(90) < today ? 0 : (n % 2 ? 3 : 4)) : QStringLiteral("0");
        ctx.exec(Db::Erp,
                 "insert into proddta.f03b13 (RYAN8,RYALPH,RYCO,RYDMTJ,RYDGJ,RYVDGJ,RYCKAM,RYNFVD,RYICUT,RYICU,RYCKNU,"
                 "RYVLDT,RYDDST,RYTYIN,RYPOST,RYEXR,RYPYID,RYDCTG) values (?,?,'00001',?,?,?,?,?,?,?,?,?,?,?,'D',?,?,'RC')",
                 {r.an8, c ? c->name : QString(), julian(day), julian(day), r.voided.isValid() ? julian(r.voided) : 0, due,
                  r.voided.isValid() ? "N" : " ", bill ? "DB" : "RB", batch + n / 10,
                  bill ? QStringLiteral("자가%1").arg(20000000 + n) : QString(), bill ? julian(day.addDays(90)) : 0, state,
                  n == 7 ? "G" : " ", n % 9 == 0 ? QStringLiteral("%1월분 입금").arg(day.addMonths(-1).month()) : QString(),
                  500000 + n});
        ++n;
    }
    // A bill of 30012 handed back two days ago: a negative bill receipt.
    const QDate back = today.addDays(today.addDays(-2).dayOfWeek() == 7 ? -3 : -2);
    const DemoSalesCustomer& holder = DemoSalesCustomers()[2];
    out << Receipt{holder.an8, holder.store, back, -300000, true, QDate()};
    ctx.exec(Db::Erp,
             "insert into proddta.f03b13 (RYAN8,RYALPH,RYCO,RYDMTJ,RYDGJ,RYVDGJ,RYCKAM,RYNFVD,RYICUT,RYICU,RYCKNU,"
             "RYVLDT,RYDDST,RYTYIN,RYPOST,RYEXR,RYPYID,RYDCTG) values (?,?,'00001',?,?,0,-300000,' ','DB',?,?,0,'0',' ','D',?,?,'RC')",
             {holder.an8, holder.name, julian(back), julian(back), batch + n / 10 + 1, QStringLiteral("자가%1").arg(20000000 + n),
              QStringLiteral("부도어음 반환"), 500000 + n});
    return out;
}

// The daily sales summary and its backup copy, from the confirmed lines.
void summary(DemoContext& ctx)
{
    const QString select = QStringLiteral(
        "select sddgl, sdan8, sdemcu, sdlitm, max(sduprc), sum(sduorg), sum(sditwt), sum(sdaexp), "
        "sum(decode(trim(sdexr1),'V',round(sdaexp * 0.1),0)), "
        "sum(sdaexp + decode(trim(sdexr1),'V',round(sdaexp * 0.1),0)) "
        "from proddta.f4211 where sdlttr = '620' "
        "group by sddgl, sdan8, sdemcu, sdlitm");
    for (const char* table : {"proddta.f58k4250", "tesmar.f58k4250"})
        ctx.exec(Db::Erp,
                 QStringLiteral("insert into %1 (QZDGJ,QZAN8,QZMCU,QZLITM,QZUPRC,QZUORG,QZITWT,QZATXA,QZSTAM,QZAG) ")
                         .arg(QLatin1String(table))
                     + select);
}

// Receivable balances: a row per customer and receipt day, and one per customer and month end.
void balances(DemoContext& ctx, const QList<SoldLine>& sold, const QList<Receipt>& paid)
{
    const QDate today = ctx.today();
    const QDate first = QDate(today.year(), today.month(), 1).addMonths(-12);
    struct Day {
        qint64 sales = 0;
        qint64 cash = 0;
        qint64 bills = 0;
        qint64 voided = 0;
    };
    QMap<int, QMap<QDate, Day>> byCustomer;
    QHash<int, QString> stores;
    for (const SoldLine& s : sold) {
        byCustomer[s.an8][s.day].sales += s.total;
        stores[s.an8] = s.store;
    }
    for (const Receipt& r : paid) {
        Day& d = byCustomer[r.an8][r.day];
        (r.bill ? d.bills : d.cash) += r.amount;
        if (r.voided.isValid())
            byCustomer[r.an8][r.voided].voided += r.amount;
    }
    for (auto c = byCustomer.begin(); c != byCustomer.end(); ++c) {
        const int an8 = c.key();
        const QString unit = mcu(stores.value(an8, QStringLiteral("18000")));
        // The balance before the first month: about a month of sales.
        qint64 balance = openingBalance(an8);
        qint64 openBills = 0;
        qint64 quarterSales = 0;
        for (QDate day = first; day <= today; day = day.addDays(1)) {
            Day d = c.value().value(day);
            balance += d.sales - d.cash - d.bills + d.voided;
            openBills += d.bills;
            quarterSales += d.sales;
            const bool monthEnd = day.day() == day.daysInMonth();
            // Two customers of store 11000 pay their whole balance today.
            if (day == today && (an8 == 30018 || an8 == 30020) && balance > 0) {
                ctx.exec(Db::Erp,
                         "insert into proddta.f03b13 (RYAN8,RYALPH,RYCO,RYDMTJ,RYDGJ,RYVDGJ,RYCKAM,RYNFVD,RYICUT,RYICU,RYCKNU,"
                         "RYVLDT,RYDDST,RYTYIN,RYPOST,RYEXR,RYPYID,RYDCTG) "
                         "values (?,f_get_item('2',?),'00001',?,?,0,?,' ','RB',71999,null,0,'0',' ','D',?,?,'RC')",
                         {an8, an8, julian(day), julian(day), balance, QStringLiteral("잔액 완납"), 599000 + an8 % 100});
                d.cash += balance;
                balance = 0;
            }
            if (!monthEnd && d.cash == 0 && d.bills == 0)
                continue;
            const qint64 turnover = quarterSales > 0 ? std::llround(double(balance) * 90.0 / double(quarterSales)) : 0;
            ctx.exec(Db::Erp,
                     "insert into proddta.f58k4252 (KRDGJ,KRMCU,KRAN8,KRAG,KRATXA,KRATXN,KRSTAM,KRPAAP,KRENBL,KRICU) "
                     "values (?,?,?,?,?,?,?,0,?,?)",
                     {julian(day), unit, an8, d.sales, d.cash, d.bills, openBills, balance, turnover});
            if (monthEnd) {
                openBills = openBills * 2 / 3;
                quarterSales = quarterSales * 2 / 3;
            }
        }
    }
}

// Balances the sales management forces (class 15 of the code table): one customer from twenty
// days back, another from a day after all its balances (it changes nothing).
void forcedBalances(DemoContext& ctx)
{
    const QDate today = ctx.today();
    struct Forced { const char* an8; int days; const char* balance; };
    for (const Forced& f : {Forced{"30016", -20, "1500000"}, Forced{"30022", 30, "0"}})
        ctx.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명,비고,비고1) values ('15',?,?,?,?)",
                 {QString::fromLatin1(f.an8), QStringLiteral("미수금 강제수정"), QString::number(julian(today.addDays(f.days))),
                  QString::fromLatin1(f.balance)});
}

// Lines the realtime ledger tells apart, for 30012 (a customer of DEM20002): an item sold under
// two tax codes on one day; bulk lines of the last three days and of six days back, each with an
// unprocessed EDI record (3 % more than the line) and priced by the customer's base price; and an
// open line of 42120, which has no balance row.
void ledgerLines(DemoContext& ctx, const QList<DemoItem>& items, QList<SoldLine>& sold)
{
    const QDate today = ctx.today();
    const DemoSalesCustomer& own = DemoSalesCustomers()[2];
    const DemoItem& item = items[2];   // 30012 has a base price of it
    const QString uom = QString::fromLatin1(item.uom);
    qint64 doco = 480001;
    auto line = [&](int an8, const QString& store, const QDate& day, int units, const char* tax, const char* last,
                    const char* next, bool edi) {
        const qint64 uorg = qint64(units) * 100;
        const int price = standardPrice(item);
        const qint64 amount = qint64(units) * price;
        const qint64 vat = tax[0] == 'V' ? std::llround(double(amount) * 0.1) : 0;
        ctx.exec(Db::Erp,
                 "insert into proddta.f4211 (SDDOCO,SDDCTO,SDLNID,SDAN8,SDSHAN,SDEMCU,SDTRDJ,SDADDJ,SDDGL,SDLTTR,"
                 "SDNXTR,SDLITM,SDITM,SDDSC1,SDDSC2,SDUOM,SDUORG,SDUPRC,SDAEXP,SDEXR1,SDITWT,SDCARS) "
                 "values (?,'SO',1,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,1234)",
                 {doco, an8, an8, mcu(store), julian(day), julian(day), julian(day), last, next, litm(item), item.itm,
                  u(item.name), QStringLiteral("%1kg").arg(kgPerUnit(uom)), uom, uorg, qint64(price) * 10000, amount,
                  QString::fromLatin1(tax), uorg / 100 * kgPerUnit(uom) * 10000});
        ctx.exec(Db::Erp,
                 "insert into proddta.f42199 (SLDOCO,SLDCTO,SLLITM,SLLTTR,SLNXTR,SLUORG,SLTRDJ,SLUPMJ,SLTDAY,SLTORG) "
                 "values (?,'SO',?,'520','524',?,?,?,90000,'DEM20002')",
                 {doco, litm(item), uorg, julian(day), julian(day)});
        ctx.exec(Db::Erp,
                 "insert into proddta.f4201 (SHDOCO,SHDCTO,SHAN8,SHTRDJ,SHADDJ,SHCARS,SHDEL1,SHURAT) values (?,'SO',?,?,?,1234,?,0)",
                 {doco, an8, julian(day), julian(day), QString()});
        if (edi)
            ctx.exec(Db::Erp, "insert into proddta.f47132 (SZDOCO,SZLNID,SZADDJ,SZEDSP,SZUORG) values (?,1,?,' ',?)",
                     {doco, julian(day), uorg * 103 / 100});
        if (QByteArray(last) == "620")
            sold << SoldLine{an8, store, day, amount + vat};
        ++doco;
    };
    const QDate twoTaxes = today.addDays(today.addDays(-9).dayOfWeek() == 7 ? -10 : -9);
    line(own.an8, own.store, twoTaxes, 40, "V ", "620", "999", false);
    line(own.an8, own.store, twoTaxes, 30, "  ", "620", "999", false);
    line(own.an8, own.store, today.addDays(-6), 60, "V ", "620", "999", true);
    for (int d = 1; d <= 3; ++d)
        line(own.an8, own.store, today.addDays(-d), 50 + d * 10, "V ", "560", "580", true);
    line(42120, QStringLiteral("18000"), today.addDays(-2), 80, "V ", "560", "580", false);
}

// Receipts the collection pages tell apart: a valid and a voided receipt of 30012 on one day; a
// receipt in a batch still in use and one in a batch in error (the remark of the first holds an
// apostrophe); a receipt of another batch type.
void collectionReceipts(DemoContext& ctx, QList<Receipt>& out)
{
    const QDate today = ctx.today();
    const QList<DemoSalesCustomer>& custs = DemoSalesCustomers();
    struct Extra { int k; int days; qint64 amount; const char* type; int batch; bool voided; const char* remark; int due; };
    const Extra extras[] = {
        {2, -8, 200000, "RB", 71980, false, "", 0},
        {2, -8, 50000, "RB", 71980, true, "이중 입력 취소", 0},
        {4, -3, 120000, "RB", 71990, false, "3월분 '특별' 입금", 0},
        {6, -4, 250000, "DB", 71991, false, "", 60},
        {12, -5, 80000, "RM", 71992, false, "상계 처리", 0},
    };
    int n = 0;
    for (const Extra& e : extras) {
        const DemoSalesCustomer& c = custs[e.k];
        const QDate day = today.addDays(today.addDays(e.days).dayOfWeek() == 7 ? e.days - 1 : e.days);
        const bool bill = QByteArray(e.type) == "DB";
        out << Receipt{c.an8, c.store, day, e.amount, bill, e.voided ? day : QDate()};
        ctx.exec(Db::Erp,
                 "insert into proddta.f03b13 (RYAN8,RYALPH,RYCO,RYDMTJ,RYDGJ,RYVDGJ,RYCKAM,RYNFVD,RYICUT,RYICU,RYCKNU,"
                 "RYVLDT,RYDDST,RYTYIN,RYPOST,RYEXR,RYPYID,RYDCTG) values (?,?,'00001',?,?,?,?,?,?,?,?,?,?,' ',?,?,?,'RC')",
                 {c.an8, c.name, julian(day), julian(day), e.voided ? julian(day) : 0, e.amount, e.voided ? "N" : " ",
                  QString::fromLatin1(e.type), e.batch, bill || e.batch == 71992 ? QStringLiteral("자가%1").arg(29000000 + n) : QString(),
                  e.due ? julian(day.addDays(e.due)) : 0, bill ? "4" : "0", e.batch >= 71990 ? " " : "D",
                  QString::fromUtf8(e.remark), 598000 + n});
        ++n;
    }
}

// The batches of the receipts: approved or posted, but for the batch in use and the one in error.
void receiptBatches(DemoContext& ctx)
{
    ctx.exec(Db::Erp,
             "insert into proddta.f0011 (ICICU,ICICUT,ICIST) "
             "select distinct ryicu, ryicut, decode(ryicu,71990,'U',71991,'E',decode(mod(ryicu,3),0,'A',1,'D','P')) "
             "from proddta.f03b13 where ryicu between 71001 and 71999");
}

// Telephones of the customers, and the plant's copy of them with the price-print flag.
void telephonesAndPlantCustomers(DemoContext& ctx)
{
    static const char* const areas[] = {"063", "041", "061", "054", "043", "031"};
    int k = 0;
    for (const DemoSalesCustomer& c : DemoSalesCustomers()) {
        const int numbers = 1 + k % 3;
        for (int i = 1; i <= numbers; ++i)
            ctx.exec(Db::Erp, "insert into proddta.f0115 (WPAN8,WPRCK7,WPAR1,WPPH1,WPPHTP) values (?,?,?,?,?)",
                     {c.an8, i, i == 3 ? QStringLiteral("010") : QString::fromLatin1(areas[k % 6]),
                      QStringLiteral("%1-%2").arg(200 + (c.an8 * 7 + i) % 700).arg((c.an8 * 13 + i * 71) % 10000, 4, 10, QLatin1Char('0')),
                      i == 1 ? QString() : i == 2 ? QStringLiteral("FAX") : QStringLiteral("HP")});
        ctx.exec(Db::Plant, "insert into customer (custcode,custname,abac8) values (?,?,?)",
                 {QString::number(c.an8), c.name, k % 11 == 3 ? QStringLiteral("IPN") : QString()});
        ++k;
    }
}
// The directory's particular cases: a second address row of 30012, and a new customer of
// DEM20002 (30095, store 11000) that never bought, without a telephone, whose postal code has
// five characters; the plant knows it too.
void directoryCases(DemoContext& ctx)
{
    ctx.exec(Db::Erp, "insert into proddta.f0116 (ALAN8,ALADD1,ALADD3,ALADD4,ALEFTB) values (?,?,?,?,?)",
             {30012, u("전북 김제시 백구면"), u("창고 2동"), QStringLiteral("576931"), julian(ctx.today().addDays(-90))});
    const int an8 = 30095;
    ctx.exec(Db::Erp,
             "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX,ABSIC,ABTX2,ABTXCT,ABAC08) "
             "values (?,?,'C',?,?,?,null,'12',null)",
             {an8, u("새봄농장"), mcu(QStringLiteral("11000")), QStringLiteral("590-82-%1").arg(an8), QString(10, QLatin1Char(' '))});
    ctx.exec(Db::Erp, "insert into proddta.f0116 (ALAN8,ALADD1,ALADD3,ALADD4) values (?,?,?,?)",
             {an8, u("전북 완주군 봉동읍"), u("새봄길 5"), QStringLiteral("55321")});
    ctx.exec(Db::Erp, "insert into proddta.f03012 (AIAN8,AIACL) values (?,?)", {an8, 50000000});
    ctx.exec(Db::Erp, "insert into tesmar.custgb (그룹,거래처,담당자,이름,대표거래처,숨김) values ('1',?,'20002',?,?,'N')",
             {an8, DemoSalesmanName(QStringLiteral("20002")), an8});
    ctx.exec(Db::Plant, "insert into customer (custcode,custname,abac8) values (?,?,null)", {QString::number(an8), u("새봄농장")});
}

// A movement of the last days without a GL date, which the date check lists and the correction
// leaves alone.
void movementWithoutGlDate(DemoContext& ctx)
{
    const DemoSalesCustomer& c = DemoSalesCustomers()[4];
    ctx.exec(Db::Erp,
             "insert into proddta.f4111 (ILDOCO,ILDOC,ILDCT,ILDCTO,ILLITM,ILITM,ILTRDJ,ILDGL,ILTRQT,ILTRUM,ILTREX,ILIPCD,ILGLPT) "
             "values (485001,785001,'RI','SO',?,1001,?,0,-200000,'KG',?,' ','QZ30')",
             {QStringLiteral("2101M1B").leftJustified(25), julian(ctx.today().addDays(-4)), QString::number(c.an8)});
}

// Final bad debts ('K5 ') of customers of several stores, the amount as typed into the remark
// (texts that are no amount among them), and entries of another kind.
void badDebtEntries(DemoContext& ctx)
{
    const QDate today = ctx.today();
    struct Entry { int an8; const char* kind; const char* amount; int daysBack; };
    const QList<Entry> entries{
        {30010, "K5 ", "2500000", 40}, {30011, "K5 ", "1830000", 75}, {30019, "K5 ", "10", 12}, {30020, "K5 ", "05", 12},
        {30043, "K5 ", "-3", 30},      {30033, "K5 ", "4200000", 95}, {30051, "K5 ", "12a", 20}, {30027, "K5 ", "760000", 50},
        {30014, "K5 ", "390000", 8},   {30012, "K4 ", "1500000", 60}, {30025, "K1 ", "99", 5},
    };
    for (const Entry& e : entries)
        ctx.exec(Db::Erp,
                 "insert into proddta.f0150 (MAAN8,MAOSTP,MARMK,MABEFD,MAUSER,MAUPMJ,MAUPMT) values (?,?,?,?,?,?,?)",
                 {e.an8, u(e.kind), u(e.amount), julian(today.addDays(-e.daysBack)), QStringLiteral("DEM10001"),
                  julian(today.addDays(-e.daysBack + 1)), 90000 + (e.daysBack % 60) * 100 + e.daysBack % 7});
}

// The vehicles of the orders named by their drivers in the address book (kind 'V'), the last one
// left unnamed; and the loans of three customers (one of DEM20002) on the company's ledger table.
void vehiclesAndLoans(DemoContext& ctx)
{
    static const struct { int car; const char* driver; } named[] = {
        {1234, "김기사"}, {2345, "이기사"}, {3456, "박기사"}, {4567, "최기사"}, {5678, "정기사"}};
    for (const auto& v : named)
        ctx.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX) values (?,?,'V',?,?)",
                 {v.car, u(v.driver), mcu(QStringLiteral("18000")), QStringLiteral("214-81-7%1").arg(v.car, 4, 10, QLatin1Char('0'))});
    const QDate today = ctx.today();
    const QList<DemoSalesCustomer>& custs = DemoSalesCustomers();
    QList<const DemoSalesCustomer*> borrowers;
    for (const DemoSalesCustomer& c : custs)
        if (c.salesman == u"20002") {
            borrowers << &c;
            break;
        }
    for (const DemoSalesCustomer& c : custs)
        if (c.salesman != u"20002" && borrowers.size() < 3)
            borrowers << &c;
    for (int i = 0; i < borrowers.size(); ++i) {
        const DemoSalesCustomer& c = *borrowers[i];
        // Lent within the last three months, a first instalment paid back twenty days later.
        const QDate lent = today.addMonths(-2 + i).addDays(-3 * i);
        ctx.exec(Db::Erp, "insert into tesmar.rpt_ledger (일자,직매소,거래처,구분,적요,수량,금액) values (?,?,?,'대여','시설자금',0,?)",
                 {ctx.day(lent), c.store, c.an8, 30000000});
        if (lent.addDays(20) <= today)
            ctx.exec(Db::Erp, "insert into tesmar.rpt_ledger (일자,직매소,거래처,구분,적요,수량,금액) values (?,?,?,'대여회수','분할 상환',0,?)",
                     {ctx.day(lent.addDays(20)), c.store, c.an8, 5000000});
    }
}
} // namespace

void DemoSalesTables(DemoContext& ctx)
{
    const QList<DemoItem> items = soldItems();
    // An item no longer stocked: the price lists leave it out.
    ctx.exec(Db::Erp,
             "insert into proddta.f4101 (IMITM,IMLITM,IMDSC1,IMUOM1,IMGLPT,IMSRP2,IMSTKT) values (4001,?,?,'EA','QZ30','200','O')",
             {QStringLiteral("2199P1P").leftJustified(25), QStringLiteral("단종 양돈사료")});
    prices(ctx, items);
    QList<SoldLine> sold = orders(ctx, items);
    dailyPageOrders(ctx);
    ledgerLines(ctx, items, sold);
    QList<Receipt> paid = receipts(ctx, sold);
    collectionReceipts(ctx, paid);
    summary(ctx);
    balances(ctx, sold, paid);
    receiptBatches(ctx);
    forcedBalances(ctx);
    telephonesAndPlantCustomers(ctx);
    directoryCases(ctx);
    movementWithoutGlDate(ctx);
    badDebtEntries(ctx);
    vehiclesAndLoans(ctx);
}
