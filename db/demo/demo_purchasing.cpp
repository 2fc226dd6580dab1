// Demo rows of the purchasing window: the suppliers of business unit 16010 with their addresses and
// telephones and the raw materials they deliver, the import orders with their landing rows, the
// receipt lines of 13 months, and the stock ledger of the imported corn and soybean meal per vessel
// lot. The part owns the receipt lines (proddta.f43121), the purchase order lines (proddta.f4311),
// the landing data of import orders (proddta.f564709) and the yearly lot balances
// (proddta.f58k4103); it adds rows to the addresses (f0116), telephones (f0115) and item ledger
// (f4111) of the sales part.
#include "demo.h"

#include <QMap>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
qint64 julian(const QDate& d)
{
    return qint64((d.year() - 1900) * 1000 + d.dayOfYear());
}

// A receipt line of proddta.f43121 as the demo writes it.
struct Receipt {
    int doco = 0;
    const char* dcto = "OP";
    int an8 = 0;
    QString litm;
    QDate dgl;
    QDate trdj;
    QString lot;            // empty: none
    QString carrier;
    QString freight;        // null: no remark
    double invoiced = 0;    // in the line's unit
    double weighed = 0;
    bool invoicedInHundredths = false;   // the supplier's category 30 is 'O'
    QString uom;
    double unitCost = 0;
    double amount = 0;
    bool amountInSecond = false;   // praopn 0, the amount in praptd
    QString tax;
    QString match = QStringLiteral("1");
};

void addReceipt(DemoContext& ctx, const Receipt& r)
{
    // prsqor keeps hundredths; which of the two is the invoiced quantity depends on the supplier.
    const double sqor = (r.invoicedInHundredths ? r.invoiced : r.weighed) * 100;
    const double shpn = r.invoicedInHundredths ? r.weighed : r.invoiced;
    ctx.exec(Db::Erp,
             "insert into proddta.f43121 (PRDOCO,PRDCTO,PRAN8,PRLITM,PRDGL,PRTRDJ,PRLOTN,PRPRP5,PRVRMK,PRSQOR,PRSHPN,"
             "PRUOM,PRPRRC,PRAOPN,PRAPTD,PREXR1,PRMATC) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
             {r.doco, QString::fromLatin1(r.dcto), r.an8, r.litm.leftJustified(25), julian(r.dgl), julian(r.trdj),
              r.lot.isEmpty() ? QVariant() : QVariant(r.lot), r.carrier, r.freight.isNull() ? QVariant() : QVariant(r.freight),
              sqor, shpn, r.uom, r.unitCost * 10000, r.amountInSecond ? 0.0 : r.amount, r.amountInSecond ? r.amount : 0.0,
              r.tax, r.match});
}

// Import orders ('OF'): a dozen orders of corn, soybean meal and wheat over the 13 months up to
// today, one arriving this month, each with one to three lines and one or two landing rows; their
// receipts come in on two or three lots per order over the weeks after the ship arrives.
QList<Receipt> importOrders(DemoContext& ctx)
{
    struct Importer { int an8; const char* item; const char* name; double cost; const char* vessel; };
    const QList<Importer> importers{
        {65001, "R665M1B", "도입옥수수", 312, "PAN OCEAN"}, {65004, "R675M1B", "도입대두박", 655, "STAR LUNA"},
        {65003, "R665M1B", "도입옥수수", 318, "GOLDEN BAY"}, {65011, "R668M1B", "도입소맥", 355, "SEA PRIDE"},
    };
    const QDate today = ctx.today();
    QList<Receipt> receipts;
    for (int k = 0; k < 12; ++k) {
        const Importer& imp = importers[k % importers.size()];
        const int doco = 710001 + k;
        // The first order arrives this month, the others about a month apart before it.
        const QDate arrival = k == 0 ? QDate(today.year(), today.month(), 1).addDays(ctx.between(0, today.day() - 1))
                                     : today.addDays(-(k * 32 + ctx.between(0, 8)));
        const QDate ordered = arrival.addDays(-ctx.between(25, 50));
        const QString vessel = QStringLiteral("%1-%2%3")
                                   .arg(QString::fromLatin1(imp.vessel))
                                   .arg(arrival.year() % 100, 2, 10, QLatin1Char('0'))
                                   .arg(arrival.month(), 2, 10, QLatin1Char('0'));
        const int lots = ctx.between(2, 3);
        const int lines = ctx.between(1, 3);
        for (int l = 0; l < lines; ++l) {
            const double tons = ctx.between(20, 60) * 100;
            const double cost = imp.cost + ctx.between(-8, 8);
            ctx.exec(Db::Erp,
                     "insert into proddta.f4311 (PDDOCO,PDDCTO,PDLITM,PDDSC1,PDLOTN,PDAN8,PDUORG,PDPRRC,PDAEXP,PDTRDJ) "
                     "values (?,'OF',?,?,?,?,?,?,?,?)",
                     {doco, QString::fromLatin1(imp.item).leftJustified(25), QString::fromUtf8(imp.name),
                      vessel + QChar(u'A' + l % lots), imp.an8, tons * 1000 * 100, cost * 10000,
                      std::round(tons * 1000 * cost), julian(ordered)});
        }
        const int landings = ctx.between(1, 2);
        for (int n = 0; n < landings; ++n) {
            const QDate in = arrival.addDays(n * ctx.between(2, 5));
            ctx.exec(Db::Erp,
                     "insert into proddta.f564709 (V1ZXI002,V1ZXI003,V1ZXI051,V1ZXI141,V1ZXI101) values (?,'OF',?,?,?)",
                     {doco, n == 0 ? 65090 : 65091, julian(in), julian(in.addDays(ctx.between(1, 3)))});
        }
        // Trucks of about 27 tonnes from the port in the weeks after the arrival, lot by lot.
        const int trucks = ctx.between(8, 18);
        for (int t = 0; t < trucks; ++t) {
            Receipt r;
            r.dgl = arrival.addDays(1 + t * 3);
            if (r.dgl > today)
                break;
            r.doco = doco;
            r.dcto = "OF";
            r.an8 = imp.an8;
            r.invoicedInHundredths = true;
            r.litm = QString::fromLatin1(imp.item);
            r.uom = QStringLiteral("KG");
            r.lot = vessel + QChar(u'A' + t * lots / trucks);
            r.invoiced = ctx.between(240, 300) * 100;
            r.weighed = r.invoiced + ctx.between(-60, 40);
            r.unitCost = imp.cost;
            r.tax = QStringLiteral("E ");
            receipts << r;
        }
    }
    return receipts;
}

// Domestic receipts ('OP', without lot) over the 13 months up to today, some of them today.
QList<Receipt> domesticReceipts(DemoContext& ctx, int count)
{
    struct Source { int an8; bool hundredths; const char* item; const char* uom; double cost; };
    const QList<Source> sources{
        {65002, false, "R671M1B", "KG", 910},        {65005, false, "R672M1B", "KG", 420},       {65006, false, "R681M1B", "KG", 260},
        {65007, false, "R668M1B", "KG", 370},  {65008, false, "R690P1P", "EA", 4200}, {65009, false, "R684M1B", "KG", 210},
        {65010, false, "R681M1B", "KG", 255},   {65008, false, "R692P1P", "EB", 5600},      {65005, false, "R694P1P", "ED", 18500},
        {65011, true, "R675M1B", "KG", 690},
    };
    const QDate today = ctx.today();
    const QDate first = today.addMonths(-13).addDays(1);
    const int days = int(first.daysTo(today));
    QList<Receipt> receipts;
    for (int i = 0; i < count; ++i) {
        const Source& src = sources[ctx.between(0, int(sources.size()) - 1)];
        Receipt r;
        r.dgl = i < 8 ? today : first.addDays(ctx.between(0, days));
        r.doco = 720000 + i;
        r.an8 = src.an8;
        r.invoicedInHundredths = src.hundredths;
        r.litm = QString::fromLatin1(src.item);
        r.uom = i % 97 == 5 ? QStringLiteral("LT") : QString::fromLatin1(src.uom);   // LT has no kilogram factor
        const bool bags = r.uom == u"EA" || r.uom == u"EB" || r.uom == u"ED";
        r.invoiced = bags ? ctx.between(40, 400) : ctx.between(8, 32) * 1000 + ctx.between(0, 9) * 10;
        r.weighed = bags ? r.invoiced : r.invoiced + ctx.between(-60, 40);
        r.unitCost = src.cost + ctx.between(-20, 20) * (bags ? 10 : 1);
        r.tax = ctx.between(0, 9) == 0 ? QStringLiteral("E ") : QStringLiteral("V ");
        receipts << r;
    }
    // One item with two tax codes in one month.
    Receipt taxed = receipts.first();
    taxed.doco = 720900;
    taxed.an8 = 65005;
    taxed.litm = QStringLiteral("R672M1B");
    taxed.uom = QStringLiteral("KG");
    taxed.invoiced = 15000;
    taxed.weighed = 14980;
    taxed.unitCost = 420;
    taxed.dgl = QDate(today.year(), today.month(), 1);
    taxed.tax = QStringLiteral("V ");
    receipts << taxed;
    taxed.doco = 720901;
    taxed.tax = QStringLiteral("E ");
    receipts << taxed;
    return receipts;
}

// Carriers, freight, input dates, amounts and match types of every receipt line. Carrier C01
// always charges freight, C04 never (blank remarks at most); C09 has no entry among the carriers.
void completeAndWrite(DemoContext& ctx, QList<Receipt> receipts)
{
    const QStringList carriers{"C01", "C02", "C03", "C04"};
    const QDate today = ctx.today();
    for (int i = 0; i < receipts.size(); ++i) {
        Receipt& r = receipts[i];
        r.trdj = std::min(today, r.dgl.addDays(ctx.between(0, 3)));
        r.carrier = i % 53 == 7 ? QStringLiteral("C09") : carriers[ctx.between(0, 3)];
        const bool bags = r.uom == u"EA" || r.uom == u"EB" || r.uom == u"ED";
        const int charge = int((bags ? r.invoiced * 25 : r.weighed) / 1000.0 * ctx.between(6, 12)) * 1000;
        const int roll = ctx.between(0, 9);
        if (r.carrier == u"C01" || (r.carrier != u"C04" && r.carrier != u"C09" && roll < 7))
            r.freight = QString::number(charge);
        else if (roll == 8)
            r.freight = QStringLiteral("  ");
        r.amount = std::round(r.invoiced * r.unitCost);
        r.amountInSecond = ctx.between(0, 19) == 0;
        if (ctx.between(0, 29) == 0)
            r.match = QStringLiteral("2");
        addReceipt(ctx, r);
    }
}
// The item ledger of the imported corn (665) and soybean meal (675) per vessel lot on most days of
// the last three months up to today, and the yearly balances of those lots for last year and this
// year, the months' movements in the balances matching the ledger. The fourth lot stops moving
// before this month (a balance without movement); one line has another document type, one a blank
// lot.
void importedLedger(DemoContext& ctx)
{
    struct Lot { int itm; const char* name; double opening; bool idleThisMonth; };
    const QList<Lot> lots{{665, "PAN OCEAN-C1", 18000, false}, {665, "GOLDEN BAY-C2", 9000, false},
                          {675, "STAR LUNA-S1", 7000, false},  {675, "SEA PRIDE-S2", 3500, true}};
    const QDate today = ctx.today();
    const QDate start = QDate(today.year(), today.month(), 1).addMonths(-2);
    const QDate thisMonth(today.year(), today.month(), 1);
    int doc = 760001;
    const auto line = [&](int itm, const QString& lot, const QDate& day, const char* dct, qint64 quantity) {
        ctx.exec(Db::Erp,
                 "insert into proddta.f4111 (ILDOCO,ILDOC,ILDCT,ILDCTO,ILITM,ILTRDJ,ILDGL,ILTRQT,ILTRUM,ILLOTN) "
                 "values (?,?,?,'  ',?,?,?,?,'KG',?)",
                 {doc, doc, QString::fromLatin1(dct), itm, julian(day), julian(day), quantity, lot.leftJustified(30)});
        ++doc;
    };
    for (const Lot& lot : lots) {
        const QString lotName = QString::fromLatin1(lot.name);
        // Net movement per month (times 100), keyed by year * 100 + month.
        QMap<int, qint64> net;
        qint64 balance = qint64(lot.opening * 1000) * 100;   // kilograms times 100
        for (QDate day = start; day <= today; day = day.addDays(1)) {
            if (lot.idleThisMonth && day >= thisMonth)
                break;
            if (ctx.between(0, 9) < 2)   // about one day in five without movement
                continue;
            QList<std::pair<const char*, qint64>> moves;
            if (ctx.between(0, 9) == 0)   // a truckload back from the port
                moves << std::pair{"OV", qint64(ctx.between(20, 30)) * 100000};
            moves << std::pair{"IM", -qint64(ctx.between(30, 120)) * 100000 - ctx.between(0, 99) * 100};
            switch (ctx.between(0, 19)) {
            case 0: moves << std::pair{"I7", qint64(ctx.between(-300, 300)) * 100}; break;
            case 1: moves << std::pair{"II", -qint64(ctx.between(100, 5000)) - 34}; break;
            case 2: moves << std::pair{"I8", qint64(ctx.between(-200, 200)) * 100}; break;
            case 3: moves << std::pair{"IU", qint64(ctx.between(-500, 500)) * 100}; break;
            case 4: moves << std::pair{"PI", qint64(ctx.between(-900, 900)) * 100}; break;
            default: break;
            }
            for (const auto& [dct, q] : moves) {
                // Never below zero: an issue takes at most what is left.
                const qint64 quantity = q < 0 ? -std::min(-q, balance) : q;
                if (quantity == 0)
                    continue;
                balance += quantity;
                net[day.year() * 100 + day.month()] += quantity;
                line(lot.itm, lotName, day, dct, quantity);
            }
        }
        // The balances: brought forward into each year, and the movements of its months 1 to 11.
        qint64 carried = qint64(lot.opening * 1000) * 100;
        for (int year = today.year() - 1; year <= today.year(); ++year) {
            if (year > start.year())
                for (auto it = net.cbegin(); it != net.cend(); ++it)
                    if (it.key() / 100 == year - 1)
                        carried += it.value();
            QVariantList values{lot.itm, year, lotName.leftJustified(30), carried};
            for (int m = 1; m <= 11; ++m)
                values << net.value(year * 100 + m);
            ctx.exec(Db::Erp,
                     "insert into proddta.f58k4103 (Z1ITM,Z1CFY,Z1LOTN,Z1KRQTYAPYC,Z1KRTRQT01,Z1KRTRQT02,Z1KRTRQT03,Z1KRTRQT04,"
                     "Z1KRTRQT05,Z1KRTRQT06,Z1KRTRQT07,Z1KRTRQT08,Z1KRTRQT09,Z1KRTRQT10,Z1KRTRQT11) "
                     "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                     values);
        }
    }
    // A transfer (another document type) and a line without a lot, both today.
    line(665, QString::fromLatin1(lots[0].name), today, "IT", -500000);
    line(675, QString(), today, "IM", -700000);
}

// Addresses and telephones of the suppliers: six-character postcodes, one of five, one supplier
// without either; one supplier with three telephones.
void supplierContacts(DemoContext& ctx)
{
    struct Contact { int an8; const char* address; const char* postcode; int phones; const char* area; };
    const QList<Contact> contacts{
        {65001, "서울특별시 중구 세종대로 136", "100744", 3, "02"},    {65002, "인천광역시 중구 서해대로 366", "400201", 1, "032"},
        {65003, "서울특별시 강남구 테헤란로 152", "135080", 1, "02"},  {65004, "서울특별시 종로구 종로 33", "110130", 1, "02"},
        {65005, "경기도 평택시 포승읍 평택항로 87", "451821", 1, "031"}, {65006, "부산광역시 중구 중앙대로 70", "48940", 1, "051"},
        {65007, "인천광역시 중구 축항대로 118", "400420", 0, ""},      {65008, "충청북도 단양군 매포읍 삼봉로 30", "395831", 1, "043"},
        {65009, "울산광역시 남구 장생포고래로 20", "680050", 1, "052"}, {65011, "서울특별시 서초구 동산로 6", "137130", 1, "02"},
    };
    for (const Contact& c : contacts) {
        ctx.exec(Db::Erp, "insert into proddta.f0116 (ALAN8,ALADD1,ALADD4) values (?,?,?)",
                 {c.an8, QString::fromUtf8(c.address), QString::fromLatin1(c.postcode).leftJustified(40)});
        static const char* const kinds[] = {"", "FAX", "HP"};
        for (int i = 1; i <= c.phones; ++i)
            ctx.exec(Db::Erp, "insert into proddta.f0115 (WPAN8,WPRCK7,WPAR1,WPPH1,WPPHTP) values (?,?,?,?,?)",
                     {c.an8, i, QString::fromLatin1(i == 3 ? "010" : c.area).leftJustified(6),
                      QStringLiteral("%1-%2").arg(300 + c.an8 % 600 + i).arg((c.an8 * 7 + i * 131) % 10000, 4, 10, QLatin1Char('0')).leftJustified(20),
                      QString::fromLatin1(kinds[i - 1]).leftJustified(4)});
    }
}
} // namespace

void DemoPurchasing(DemoContext& ctx)
{
    const auto u = [](const char* utf8) { return QString::fromUtf8(utf8); };
    const auto unit = [](const char* mcu) { return QString::fromLatin1(mcu).rightJustified(12, QLatin1Char(' ')); };   // as the ERP keeps it

    // Suppliers of raw materials (address numbers 65001-65089) of business unit 16010, each with
    // its business number; those with category 30 'O' invoice in the hundredths column.
    // One supplier has stopped trading (status 'J'), one is a bad debtor ('D').
    struct Supplier { int an8; const char* name; bool invoicedInHundredths; const char* status = ""; };
    const QList<Supplier> suppliers{
        {65001, "Cargill Korea", true},  {65002, "(주)대한곡물", false}, {65003, "ADM Asia Pacific", true},
        {65004, "Bunge Korea", true},    {65005, "(주)삼양원료", false}, {65006, "O'Neill Trading", false, "D"},
        {65007, "동아원(주)", false},    {65008, "(주)한일석회", false}, {65009, "영남당밀", false, "J"},
        {65010, "청정미강", false},      {65011, "(주)사조해표", true},
    };
    for (const auto& s : suppliers)
        ctx.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX,ABAC30,ABSIC) values (?,?,'V',?,?,?,?)",
                 {s.an8, u(s.name), unit("16010"), QStringLiteral("617-81-%1").arg(s.an8 - 65000 + 20000, 5, 10, QLatin1Char('0')),
                  s.invoicedInHundredths ? QVariant(QStringLiteral("O")) : QVariant(),
                  QString::fromLatin1(s.status).leftJustified(10)});
    // The unloading companies of the import orders (65090-65099), of the port office 14130.
    ctx.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX) values (?,?,'V',?,?)",
             {65090, u("(주)세방 인천"), unit("14130"), QStringLiteral("121-81-65090")});
    ctx.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX) values (?,?,'V',?,?)",
             {65091, u("한진항만하역"), unit("14130"), QStringLiteral("121-81-65091")});

    // The raw materials they deliver (short item numbers 660-699): 665 imported corn and 675
    // imported soybean meal are the materials of the import ledger.
    struct Item { int itm; const char* code; const char* name; const char* uom; };
    const QList<Item> items{
        {665, "R665M1B", "도입옥수수", "KG"},   {675, "R675M1B", "도입대두박", "KG"},  {668, "R668M1B", "도입소맥", "KG"},
        {671, "R671M1B", "콘글루텐밀", "KG"},        {672, "R672M1B", "DDGS", "KG"},           {681, "R681M1B", "미강", "KG"},
        {684, "R684M1B", "당밀", "KG"},         {690, "R690P1P", "석회석 포대", "EA"}, {692, "R692P1P", "소금 포대", "EB"},
        {694, "R694P1P", "프리믹스A", "ED"},
    };
    for (const auto& it : items)
        ctx.exec(Db::Erp,
                 "insert into proddta.f4101 (IMITM,IMLITM,IMDSC1,IMUOM1,IMGLPT,IMSRP2) values (?,?,?,?,'QZ10','900')",
                 {it.itm, QString::fromLatin1(it.code).leftJustified(25), u(it.name), it.uom});

    QList<Receipt> receipts = importOrders(ctx);
    receipts += domesticReceipts(ctx, 598 - int(receipts.size()));   // and the two lines of two tax codes
    completeAndWrite(ctx, receipts);
    supplierContacts(ctx);
    importedLedger(ctx);
}
