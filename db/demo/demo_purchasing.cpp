// Demo rows of the purchasing window: the suppliers of business unit 16010 and the raw materials
// they deliver, the import orders with their landing rows and the receipt lines of 13 months. The
// part owns the receipt lines (proddta.f43121), the purchase order lines (proddta.f4311) and the
// landing data of import orders (proddta.f564709).
#include "demo.h"

#include <algorithm>
#include <cmath>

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
    ctx.exec(DbKind::Erp,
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
            ctx.exec(DbKind::Erp,
                     "insert into proddta.f4311 (PDDOCO,PDDCTO,PDLITM,PDDSC1,PDLOTN,PDAN8,PDUORG,PDPRRC,PDAEXP,PDTRDJ) "
                     "values (?,'OF',?,?,?,?,?,?,?,?)",
                     {doco, QString::fromLatin1(imp.item).leftJustified(25), QString::fromUtf8(imp.name),
                      vessel + QChar(u'A' + l % lots), imp.an8, tons * 1000 * 100, cost * 10000,
                      std::round(tons * 1000 * cost), julian(ordered)});
        }
        const int landings = ctx.between(1, 2);
        for (int n = 0; n < landings; ++n) {
            const QDate in = arrival.addDays(n * ctx.between(2, 5));
            ctx.exec(DbKind::Erp,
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
} // namespace

void DemoPurchasing(DemoContext& ctx)
{
    const auto u = [](const char* utf8) { return QString::fromUtf8(utf8); };
    const auto unit = [](const char* mcu) { return QString::fromLatin1(mcu).rightJustified(12, QLatin1Char(' ')); };   // as the ERP keeps it

    // Suppliers of raw materials (address numbers 65001-65089) of business unit 16010, each with
    // its business number; those with category 30 'O' invoice in the hundredths column.
    struct Supplier { int an8; const char* name; bool invoicedInHundredths; };
    const QList<Supplier> suppliers{
        {65001, "Cargill Korea", true},  {65002, "(주)대한곡물", false}, {65003, "ADM Asia Pacific", true},
        {65004, "Bunge Korea", true},    {65005, "(주)삼양원료", false}, {65006, "O'Neill Trading", false},
        {65007, "동아원(주)", false},    {65008, "(주)한일석회", false}, {65009, "영남당밀", false},
        {65010, "청정미강", false},      {65011, "(주)사조해표", true},
    };
    for (const auto& s : suppliers)
        ctx.exec(DbKind::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX,ABAC30) values (?,?,'V',?,?,?)",
                 {s.an8, u(s.name), unit("16010"), QStringLiteral("617-81-%1").arg(s.an8 - 65000 + 20000, 5, 10, QLatin1Char('0')),
                  s.invoicedInHundredths ? QVariant(QStringLiteral("O")) : QVariant()});
    // The unloading companies of the import orders (65090-65099), of the port office 14130.
    ctx.exec(DbKind::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX) values (?,?,'V',?,?)",
             {65090, u("(주)세방 인천"), unit("14130"), QStringLiteral("121-81-65090")});
    ctx.exec(DbKind::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX) values (?,?,'V',?,?)",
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
        ctx.exec(DbKind::Erp,
                 "insert into proddta.f4101 (IMITM,IMLITM,IMDSC1,IMUOM1,IMGLPT,IMSRP2) values (?,?,?,?,'QZ10','900')",
                 {it.itm, QString::fromLatin1(it.code).leftJustified(25), u(it.name), it.uom});

    QList<Receipt> receipts = importOrders(ctx);
    receipts += domesticReceipts(ctx, 598 - int(receipts.size()));   // and the two lines of two tax codes
    completeAndWrite(ctx, receipts);
}
