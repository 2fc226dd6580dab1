// Demo rows of the weighing room (plant database): ingredients, products, customers, silo bins,
// the code groups of ships and suppliers, raw materials and the carrier's vehicles, and a month
// of truck-scale passes up to today with the receipts registered for most incoming trucks.
#include "demo.h"

#include <QTime>

namespace {
struct Material {
    const char* code;
    const char* name;
    // The receipt code below compares this text with 톤백 and PP to decide on a bag count and a
    // weight deduction, so a new spelling here would be treated like bulk goods.
    const char* packing;   // the usual packing: 벌크, 톤백, PP, 액상
};
// The code 11001B0 is tested by value when a receipt chooses its ship, and the silo bins refer to
// these codes, so changing one here means changing it there too.
const QList<Material> kMaterials{
    {"11001B0", "수입옥수수", "벌크"}, {"11002A0", "소맥", "벌크"},     {"12001A0", "대두박", "벌크"},
    {"12003A0", "채종박", "벌크"},     {"12005A0", "DDGS", "톤백"},     {"13001A0", "소맥피", "벌크"},
    {"13004A0", "단백피", "벌크"},     {"14001A0", "당밀", "액상"},     {"15001A0", "석회석", "톤백"},
    {"15003A0", "인산칼슘", "PP"},     {"16001A0", "우지", "액상"},     {"17002A0", "라이신", "PP"},
};

// The literals hold Korean text, so they are decoded explicitly as UTF-8, which relies on the
// source being compiled with that encoding.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// Takes minutes after midnight, so 450 gives "07:30". QTime wraps at midnight, and 1445 would give
// "00:05", so callers have to stay below 1440.
QString hhmm(int minutes)
{
    return QTime(0, 0).addSecs(minutes * 60).toString(QStringLiteral("hh:mm"));
}

// Integer division drops the last digit instead of rounding to the nearest ten: 27356 becomes
// 27350.
int round10(int v)
{
    return v / 10 * 10;
}
} // namespace

void DemoWeighing(DemoContext& ctx)
{
    // Ingredient master and the raw-material code group (names in upper case, all in use).
    int seq = 0;
    for (const auto& m : kMaterials) {
        ctx.exec(Db::Plant, "insert into ingred (ingredcode,ingredname) values (?,?)", {u(m.code), u(m.name)});
        // The running number becomes 소분류, starting at 1. Receipts store the name in the same
        // upper-case form, which keeps the two texts equal.
        ctx.exec(Db::Plant, "insert into tesmar_cd (대분류,소분류,설명,비고,비고1) values (4,?,?,'1',null)",
                 {++seq, u(m.name).toUpper()});
    }

    // Ships and suppliers; the last one is no longer in use.
    const QStringList ships{u("PAN OCEAN"), u("GLOVIS SUN"), u("STAR PLANET"), u("대한제분"),
                            u("CJ제일제당"), u("사조동아원"), u("농협사료"),   u("OCEAN GRACE")};
    for (int i = 0; i < ships.size(); ++i)
        ctx.exec(Db::Plant, "insert into tesmar_cd (대분류,소분류,설명,비고,비고1) values (3,?,?,?,null)",
                 {i + 1, ships[i], i == ships.size() - 1 ? QStringLiteral("0") : QStringLiteral("1")});

    // The carrier's vehicles.
    const QStringList carrier{"4521", "7788", "3310", "5094", "6127"};
    // The first three numbers also occur among the incoming trucks below, so some passes can
    // belong to the carrier; 5094 and 6127 are in neither truck list.
    for (int i = 0; i < carrier.size(); ++i)
        ctx.exec(Db::Plant, "insert into tesmar_cd (대분류,소분류,설명,비고,비고1) values (8,?,?,null,null)",
                 {i + 1, carrier[i]});

    // Products.
    struct Product { const char* code; const char* name; };
    const QList<Product> products{
        {"F10101", "양돈 자돈1호"}, {"F10203", "양돈 육성돈"},   {"F10305", "양돈 비육돈"},
        {"F20101", "한우 송아지"},  {"F20307", "한우 비육후기"}, {"F30102", "젖소 착유우"},
        {"F40101", "산란계 전기"},  {"F50204", "육계 후기"},     {"F60101", "오리 육성"},
    };
    for (const auto& p : products)
        ctx.exec(Db::Plant, "insert into item (itemcode,itemname) values (?,?)", {u(p.code), u(p.name)});

    // Customers.
    struct Customer { const char* code; const char* name; };
    const QList<Customer> customers{
        {"C1001", "행복농장"}, {"C1002", "푸른축산"}, {"C1003", "대한목장"}, {"C1004", "새벽양돈"},
        {"C1005", "한솔농원"}, {"C1006", "금강한우"}, {"C1007", "태백목장"}, {"C1008", "소백축산"},
        {"C1009", "청솔양계"}, {"C1010", "들녘오리"},
    };
    for (const auto& c : customers)
        ctx.exec(Db::Plant, "insert into customer (custcode,custname) values (?,?)", {u(c.code), u(c.name)});

    // Silo bins and a few bins of the mixing line.
    struct Bin { int bin; const char* scale; const char* material; int capacity; int stock; };
    // For SILO rows the material is a raw-material code, for MIX1 rows it is a product code. Stock
    // stays within capacity in each row.
    const QList<Bin> bins{
        {1, "SILO", "11001B0", 1500, 820},  {2, "SILO", "11001B0", 1500, 1140}, {3, "SILO", "11002A0", 800, 310},
        {4, "SILO", "12001A0", 1000, 460},  {5, "SILO", "12003A0", 600, 205},   {101, "SILO", "13001A0", 500, 120},
        {102, "SILO", "11001B0", 2000, 1630}, {103, "SILO", "12005A0", 700, 390}, {104, "SILO", "13004A0", 500, 75},
        {201, "MIX1", "F10203", 40, 12},    {202, "MIX1", "F20307", 40, 30},    {203, "MIX1", "F40101", 40, 8},
    };
    for (int i = 0; i < bins.size(); ++i) {
        const Bin& b = bins[i];
        // Bins numbered below 200 get gubun '1' and the rest '2', so 104 is '1' and 201 is '2'.
        // The position in the list, from 1, becomes seq.
        ctx.exec(Db::Plant,
                 "insert into bin (bin,scale,mt_code,capacity,stock,seq,gubun) values (?,?,?,?,?,?,?)",
                 {b.bin, u(b.scale), u(b.material), b.capacity, b.stock, i + 1,
                  QString::fromLatin1(b.bin < 200 ? "1" : "2")});
    }
    // Returns the first SILO bin in list order that holds the material: 11001B0 gives "1" although
    // bins 2 and 102 hold it as well. A material without a silo, such as 14001A0, gives a null
    // value, which leaves the receipt's bin empty.
    auto binOf = [&bins](const QString& material) -> QVariant {
        for (const Bin& b : bins)
            if (u(b.scale) == QStringLiteral("SILO") && u(b.material) == material)
                return QString::number(b.bin);
        return QVariant();
    };

    // Truck-scale passes of the last month. Incoming trucks are weighed loaded at entry and empty
    // at exit; outgoing trucks the other way round. The scale writes its times as 'hh:mm'.
    const QStringList inCars{"4521", "7788", "3310", "8842", "1290", "6603", "2417", "9175", "5538", "3086",
                             "7401", "1854"};
    const QStringList outCars{"2201", "3345", "4410", "5672", "6089", "7123", "8256", "9307", "1178", "2539"};
    const QStringList remarks{u("수분 높음"), u("샘플 채취"), u("2차 계근"), u("이물질 확인")};
    // One stamp serves all receipts, so a receipt for a truck of 30 days ago also carries today's
    // date as its entry time.
    const QString created = ctx.today().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 08:30:00");

    // Runs from the oldest day to today, both included, which makes 31 days.
    for (int back = 30; back >= 0; --back) {
        const QDate day = ctx.today().addDays(-back);
        const bool isToday = back == 0;
        // The pass rows take the date with slashes, while the receipts take the form that ctx.day
        // returns.
        const QString jobdate = day.toString(QStringLiteral("yyyy/MM/dd"));
        const QString ymd = ctx.day(day);

        // Incoming trucks.
        const int incoming = ctx.between(6, 10);
        // Minutes after midnight, starting between 07:00 and 07:30. With at most ten trucks and
        // gaps of up to 75 minutes, the last entry is by 18:45 and its exit by 19:45, clear of the
        // wrap in hhmm.
        int minute = 7 * 60 + ctx.between(0, 30);
        for (int i = 0; i < incoming; ++i) {
            const QString car = ctx.pick(inCars);
            const QString in = hhmm(minute);
            // Today's last two trucks are still inside, so their exit time, empty weight and net
            // weight are written as null. With eight trucks these are i = 6 and 7.
            const bool open = isToday && i >= incoming - 2;
            // The lowest loaded weight is 3000 above the highest empty weight, so the net stays
            // positive even after the packing and pallet deductions.
            const int gross = round10(ctx.between(18000, 42000));
            const int tare = round10(ctx.between(9000, 15000));
            const QString out = hhmm(minute + ctx.between(15, 60));
            ctx.exec(Db::Plant,
                     "insert into truckschedule (jobdate,gubun,carcode,intime,outtime,tot_weight,empty_weight,act_weight,"
                     "custcode,mt_code) values (?,'입고',?,?,?,?,?,?,null,null)",
                     {jobdate, car, in, open ? QVariant() : QVariant(out), gross, open ? QVariant() : QVariant(tare),
                      open ? QVariant() : QVariant(gross - tare)});
            // Most trucks that have left get their receipt.
            if (!open && ctx.between(1, 100) <= 85) {
                const Material& m = kMaterials[ctx.between(0, int(kMaterials.size()) - 1)];
                const QString packing = u(m.packing);
                int count = 0;
                double deduction = 0;
                // Packing weight is taken off per bag: 12 of 톤백 take off 48, 250 of PP take off
                // 50. Bulk and liquid goods keep a count and deduction of zero.
                if (packing == QStringLiteral("톤백")) {
                    count = ctx.between(10, 24);
                    deduction = count * 4;
                } else if (packing == QStringLiteral("PP")) {
                    count = ctx.between(100, 400);
                    deduction = count * 0.2;
                }
                QString packing1;
                int pallets = 0;
                // Pallets are considered just for counted bags, about one time in three; otherwise
                // the second packing stays empty with a quantity of 0.
                if (count > 0 && ctx.between(1, 3) == 1) {
                    packing1 = QStringLiteral("파레트");
                    pallets = ctx.between(1, 4);
                }
                // Adding 0.5 before the cut rounds a positive value to the nearest whole number.
                // For 30000 loaded, 12000 empty, 123 PP bags and 2 pallets: 18000 - 24.6 - 38 =
                // 17937.4, stored as 17937.
                const int net = int(gross - tare - deduction - pallets * 19 + 0.5);
                const int roll = ctx.between(1, 100);
                // About one receipt in ten has an invoice weight of 0. The others differ slightly
                // from the net: 17937 with an offset of -55 gives 17882, cut to 17880.
                const int invoice = roll <= 10 ? 0 : round10(net + ctx.between(-160, 120));
                const bool imported = QString::fromLatin1(m.code) == QStringLiteral("11001B0");
                // Depends on the order of the list: positions 0 to 2 go with 11001B0, 3 to 6 with
                // the other materials. Position 7 is left out because it is the entry marked as no
                // longer in use.
                const QString ship = imported ? ships[ctx.between(0, 2)] : ships[ctx.between(3, 6)];
                const QVariant remark = ctx.between(1, 8) == 1 ? QVariant(ctx.pick(remarks)) : QVariant();
                // Car and entry time repeat those of the pass, so the two rows can be matched. The
                // receipt time is 5 to 12 minutes after entry, before the earliest exit at 15. The
                // net here has packing deducted, unlike act_weight in the pass.
                ctx.exec(Db::Plant,
                         "insert into tesmar_ipgo (차량번호,입고일자,계량시간,원료명,포장구분,포장수량,포장구분1,포장수량1,"
                         "모선명,계량중량,공차중량,송장량,실중량,입고시간,빈번호,비고,입력자,입력시간,입력IP) "
                         "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,'DEM10001',?,'192.168.0.21')",
                         {car, ymd, in, u(m.name).toUpper(), packing, count, packing1, pallets, ship, gross, tare,
                          invoice, net, hhmm(minute + ctx.between(5, 12)), binOf(u(m.code)), remark, created});
            }
            minute += ctx.between(25, 75);
        }
        // Today one truck was recorded twice at entry and is still in the yard.
        if (isToday) {
            const QString car = QStringLiteral("6603");
            // The two rows differ just in entry time, three minutes apart, for example 14:00 and
            // 14:03. The columns left out of the insert include the exit time and empty weight.
            for (int k = 0; k < 2; ++k)
                ctx.exec(Db::Plant,
                         "insert into truckschedule (jobdate,gubun,carcode,intime,tot_weight) values (?,'입고',?,?,?)",
                         {jobdate, car, hhmm(minute + k * 3), 27350});
        }

        // Outgoing trucks.
        const int outgoing = ctx.between(6, 12);
        // The clock restarts between 06:40 and 07:10, so outgoing passes overlap the incoming ones
        // of the same day.
        minute = 6 * 60 + 40 + ctx.between(0, 30);
        for (int i = 0; i < outgoing; ++i) {
            const QString car = ctx.pick(outCars);
            const bool open = isToday && i >= outgoing - 2;
            const int tare = round10(ctx.between(9000, 15000));
            const int load = round10(ctx.between(5000, 25000));
            const int roll = ctx.between(1, 100);
            // Rolls 1 to 4 leave the customer null, 5 to 9 use the unknown code and 10 upwards
            // take a listed customer. C1999 has to stay out of the customer list for this case to
            // hold.
            const QVariant cust = roll <= 4   ? QVariant()
                                  : roll <= 9 ? QVariant(QStringLiteral("C1999"))   // not in the master
                                              : QVariant(u(customers[ctx.between(0, int(customers.size()) - 1)].code));
            // About one pass in 25 carries F99999, which is likewise absent from the product list.
            const QVariant product = ctx.between(1, 25) == 1
                                         ? QVariant(QStringLiteral("F99999"))
                                         : QVariant(u(products[ctx.between(0, int(products.size()) - 1)].code));
            // An open outgoing truck already has its empty weight from entry, but its exit time,
            // loaded weight and load are null, the reverse of an open incoming one.
            ctx.exec(Db::Plant,
                     "insert into truckschedule (jobdate,gubun,carcode,intime,outtime,tot_weight,empty_weight,act_weight,"
                     "custcode,mt_code) values (?,'출고',?,?,?,?,?,?,?,?)",
                     {jobdate, car, hhmm(minute), open ? QVariant() : QVariant(hhmm(minute + ctx.between(20, 50))),
                      open ? QVariant() : QVariant(tare + load), tare, open ? QVariant() : QVariant(load), cust,
                      product});
            minute += ctx.between(30, 70);
        }
    }
}
