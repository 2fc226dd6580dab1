// Demo rows of the lab window: the ERP bills of material of the core's feed items (digit-led
// formulas, sent to the plant's micro tables) and of the plant's products (letter-led, dosing),
// in an older version and a newer one that starts in the week after the database is made, with
// the lab's own components named in the ERP item master and the plant's ingredient master; the
// standard prices per day of the discount-rate pages, the product classes of the usage page and
// the address-book rows of the discount rates' customers 32001 to 32004.
#include "demo.h"

#include "engine.h"
#include "standardprices.h"

#include <QHash>

namespace {
QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QString item(const QString& code)
{
    return code.leftJustified(25, QLatin1Char(' '));
}

const QString kPlant = QStringLiteral("18000").rightJustified(12, QLatin1Char(' '));

// The lab's components: short number, code, name, unit, livestock kind.
struct Component {
    int itm;
    const char* code;
    const char* name;
    const char* uom;
};
const QList<Component> kComponents{
    {2001, "11001BF", "옥수수 후레이크", "KG"}, {2002, "61101AZ", "당밀", "KG"},
    {2003, "11003AC", "옥수수 분쇄", "KG"},     {2004, "12002AC", "대두박 분쇄", "KG"},
    {2005, "13002AC", "소맥피 분쇄", "KG"},     {2006, "15002AC", "석회석 분말", "KG"},
    {2007, "9100001", "양계 프리믹스", "KG"},   {2008, "9200001", "양돈 프리믹스", "KG"},
    {2009, "9300001", "축우 프리믹스", "KG"},   {2010, "9400001", "특수 프리믹스", "PC"},
};
enum ComponentIndex { Flake, Molasses, Corn, Soy, Bran, Lime, PremixFirst };

// The core's feed items (short numbers from 1001 in this order) and the plant's products of the
// weighing room, which this part enters in the ERP item master (short numbers from 2101).
const QStringList kErpProducts{
    "2101M1B", "2102P1P", "2103P2T", "2104C1P", "1101M1B", "1102P1P", "1103C1P", "1104M2T", "3101F1B", "3102F1P",
    "3103P2P", "3104M1T", "4101P1P", "4102C1P", "4103M1B", "5101M1B", "5102P1T", "5103F1P", "9104M2B", "9105C1P",
};
struct PlantProduct {
    const char* code;
    const char* name;
    const char* kind;   // 41/S2
};
const QList<PlantProduct> kPlantProducts{
    {"F10101", "양돈 자돈1호", "200"}, {"F10203", "양돈 육성돈", "200"},   {"F10305", "양돈 비육돈", "200"},
    {"F20101", "한우 송아지", "300"},  {"F20307", "한우 비육후기", "300"}, {"F30102", "젖소 착유우", "300"},
    {"F40101", "산란계 전기", "100"},  {"F50204", "육계 후기", "100"},     {"F60101", "오리 육성", "400"},
};
} // namespace

void DemoLab(DemoContext& ctx)
{
    auto julian = [](const QDate& d) { return OracleSqlite::toJulian(d); };

    // Components: ERP item master and the plant's ingredient master.
    for (const Component& c : kComponents) {
        ctx.exec(Db::Erp,
                 "insert into proddta.f4101 (IMITM,IMLITM,IMDSC1,IMUOM1,IMGLPT,IMSRP2) values (?,?,?,?,'QZ10','900')",
                 {c.itm, item(u(c.code)), u(c.name), u(c.uom)});
        ctx.exec(Db::Plant, "insert into ingred (ingredcode,ingredname) values (?,?)", {u(c.code), u(c.name)});
    }
    for (int i = 0; i < kPlantProducts.size(); ++i) {
        const PlantProduct& p = kPlantProducts[i];
        ctx.exec(Db::Erp,
                 "insert into proddta.f4101 (IMITM,IMLITM,IMDSC1,IMUOM1,IMGLPT,IMSRP2) values (?,?,?,'KG','QZ30',?)",
                 {2101 + i, item(u(p.code)), u(p.name), u(p.kind)});
    }

    // Two versions: the older one ends the day before the newer one starts, in the week after
    // the database is made; the newer one is open-ended.
    const QDate newFrom = ctx.today().addDays(ctx.between(1, 7));
    const QDate oldFrom = ctx.today().addDays(-400);
    const QDate openEnd(2040, 12, 31);
    struct Version { QDate from, to; };
    const QList<Version> versions{{oldFrom, newFrom.addDays(-1)}, {newFrom, openEnd}};

    struct Parent { int kit; QString code; };
    QList<Parent> parents;
    for (int i = 0; i < kErpProducts.size(); ++i)
        parents << Parent{1001 + i, kErpProducts[i]};
    for (int i = 0; i < kPlantProducts.size(); ++i)
        parents << Parent{2101 + i, u(kPlantProducts[i].code)};

    // The lines of each product's versions, older first, as the formula pages send them.
    struct SentLine { QString ingredient; int sequence; double kg; QString formCode; };
    QHash<QString, QList<QList<SentLine>>> sent;

    for (const Parent& p : parents) {
        // Flake products ('____F__') hold the corn flake; those in paper bags ('____F_P') the
        // molasses at sequence 30 with 15 kg or more per tonne.
        const bool flake = p.code.size() == 7 && p.code[4] == QLatin1Char('F');
        const bool paperBagFlake = flake && p.code[6] == QLatin1Char('P');
        const int premix = PremixFirst + (p.code[0].isDigit() ? (p.code[0].digitValue() + 3) % 4 : p.code[1].digitValue() % 4);
        int line = 0;
        for (const Version& v : versions) {
            // Lines as (component, sequence, quantity in hundredths of a kilogram per tonne); the
            // corn takes what the others leave, so that each version adds up to 1,000 kg.
            struct Line { int component; int sequence; qint64 qty; };
            QList<Line> lines;
            if (flake)
                lines << Line{Flake, 1000, qint64(ctx.between(30, 45)) * 1000};
            lines << Line{Soy, 2000, qint64(ctx.between(150, 280)) * 100 + ctx.between(0, 1) * 50};
            lines << Line{Bran, 2000, qint64(ctx.between(40, 90)) * 100};
            if (paperBagFlake)
                lines << Line{Molasses, 3000, qint64(ctx.between(20, 40)) * 100};
            else if (ctx.between(0, 2) == 0)
                lines << Line{Molasses, 3000, qint64(ctx.between(10, 30)) * 100};
            lines << Line{Lime, 4000, qint64(ctx.between(8, 15)) * 100};
            lines << Line{premix, 5000, qint64(ctx.between(5, 20)) * 100 + 25 * ctx.between(0, 3)};
            qint64 rest = 100000;
            for (const Line& l : lines)
                rest -= l.qty;
            lines.prepend(Line{Corn, 1000, rest});
            sent[p.code].append(QList<SentLine>());
            for (const Line& l : lines) {
                const Component& c = kComponents[l.component];
                sent[p.code].last() << SentLine{QString::fromUtf8(c.code), l.sequence / 100, l.qty / 100.0,
                                                v.from.toString(QStringLiteral("yyMMdd"))};
                line += 100;
                ctx.exec(Db::Erp,
                         "insert into proddta.f3002 (IXTBM,IXKIT,IXKITL,IXMMCU,IXITM,IXLITM,IXCMCU,IXQNTY,IXUM,"
                         "IXEFFF,IXEFFT,IXOPSQ,IXCPNB,IXLNTY,IXUSER,IXPID) "
                         "values ('M',?,?,?,?,?,?,?,?,?,?,?,?,'S','DEMO','DEMO')",
                         {p.kit, item(p.code), kPlant, c.itm, item(u(c.code)), kPlant, l.qty, u(c.uom),
                          julian(v.from), julian(v.to), l.sequence, line});
            }
        }
    }

    // The plant's side of the transfer: the dosing factor of every micro product; the applied
    // formulas of the older version, version '01', for the plant's products and a few micro
    // products; temporary formulas of the newer version waiting to be applied.
    QHash<QString, int> factor;
    for (const QString& code : kErpProducts) {
        factor[code] = ctx.between(5, 20) * 100;
        ctx.exec(Db::Plant, "insert into micro_item (ITEMCODE,F_WEIGHT) values (?,?)", {code, factor[code]});
    }
    auto microWeight = [&](const QString& product, double kg) { return qRound64(kg * factor[product]) / 1000.0; };
    for (const PlantProduct& pp : kPlantProducts)
        for (const SentLine& l : sent[u(pp.code)].first())
            ctx.exec(Db::Plant,
                     "insert into formula (itemcode,distribution,ingredcode,weight,gubun,formcode,ver,formdate,persent,f_gubun,seq) "
                     "values (?,1,?,?,'DOSING',?,'01',null,null,?,3)",
                     {u(pp.code), l.ingredient, l.kg, l.formCode, l.sequence});
    // Later versions of five products' applied formulas, with quantities moved between the corn
    // and the soy, the second of them under a second form code as well; the third version of
    // the first product lacks its lime line.
    for (int i = 0; i < 5; ++i) {
        const QString code = u(kPlantProducts[i].code);
        const QList<SentLine>& lines = sent[code].first();
        const int versions = i == 0 ? 3 : 1 + ctx.between(1, 3);
        QStringList formCodes{lines.first().formCode};
        if (i == 1)
            formCodes << ctx.today().addDays(-30).toString(QStringLiteral("yyMMdd"));
        for (const QString& formCode : formCodes) {
            for (int v = formCode == formCodes.first() ? 2 : 1; v <= versions; ++v) {
                const double shift = 5.0 * ctx.between(1, 6);
                for (const SentLine& l : lines) {
                    if (i == 0 && v == 3 && l.ingredient == u(kComponents[Lime].code))
                        continue;
                    const double kg = l.ingredient == u(kComponents[Corn].code)  ? l.kg - shift
                                      : l.ingredient == u(kComponents[Soy].code) ? l.kg + shift
                                                                                  : l.kg;
                    ctx.exec(Db::Plant,
                             "insert into formula (itemcode,distribution,ingredcode,weight,gubun,formcode,ver,formdate,persent,f_gubun,seq) "
                             "values (?,1,?,?,'DOSING',?,?,null,null,?,3)",
                             {code, l.ingredient, kg, formCode, QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')), l.sequence});
                }
            }
        }
    }
    for (const QString& code : kErpProducts.mid(0, 4)) {
        int sequence = 0;
        for (const SentLine& l : sent[code].first())
            ctx.exec(Db::Plant,
                     "insert into micro_formula (itemcode,sequence,ingredcode,weight,formcode,ver,distribution,formdate,gubun,stockflag,memo) "
                     "values (?,?,?,?,?,'01',1,null,'DOSING',0,null)",
                     {code, ++sequence, l.ingredient, microWeight(code, l.kg), l.formCode});
    }
    for (const PlantProduct& pp : kPlantProducts.mid(0, 2))
        for (const SentLine& l : sent[u(pp.code)].last())
            ctx.exec(Db::Plant,
                     "insert into tempformula (ITEMCODE,DISTRIBUTION,INGREDCODE,WEIGHT,GUBUN,FORMCODE,VER,FORMDATE,PERSENT,F_GUBUN) "
                     "values (?,1,?,?,'DOSING',?,'01',null,0,?)",
                     {u(pp.code), l.ingredient, l.kg, l.formCode, l.sequence});
    for (const QString& code : kErpProducts.mid(4, 1)) {
        int sequence = 0;
        for (const SentLine& l : sent[code].last())
            ctx.exec(Db::Plant,
                     "insert into micro_tempformula (ITEMCODE,DISTRIBUTION,INGREDCODE,WEIGHT,GUBUN,FORMCODE,VER,FORMDATE,PERSENT,SEQUENCE) "
                     "values (?,1,?,?,'DOSING',?,'01',null,0,?)",
                     {code, l.ingredient, microWeight(code, l.kg), l.formCode, ++sequence});
    }

    // The standard prices per day of the discount-rate pages, from the sales part's 'PS' price
    // rows by the rule of the page's monthly rebuild, for every day of the company calendar up to
    // today: rebuilding a past month leaves its rows as they are.
    const QDate calendarStart = QDate(ctx.today().year(), ctx.today().month(), 1).addMonths(-13);
    ctx.run(Db::Erp, StandardPriceInsertQuery(calendarStart, ctx.today()));

    // The product classes of the usage page over the products the sales part sells: a class per
    // kind of feed with a link key per feed form, the flake class over one bulk flake product as
    // well (a product in two classes), and one product in no class.
    struct ProductClass { const char* name; const char* key; QStringList products; };
    const QList<ProductClass> classes{
        {"양돈사료", "PIG-M", {"2101M1B", "2103P2T"}}, {"양돈사료", "PIG-P", {"2102P1P", "2104C1P"}},
        {"양계사료", "POULTRY", {"1101M1B", "1102P1P", "1103C1P", "1104M2T"}},
        {"반추사료", "CATTLE", {"3101F1B", "3102F1P", "3103P2P", "3104M1T"}},
        {"플레이크", "FLAKE", {"3101F1B"}},
        {"기타사료", "OTHER", {"4101P1P", "4102C1P"}},
    };
    for (const ProductClass& c : classes) {
        ctx.exec(Db::Erp, "insert into proddta.f58kbm01 (BMQZKITL1,BMQZKITL2) values (?,?)",
                 {u(c.name), item(u(c.key))});   // the column pads the name to its 25 bytes
        for (const QString& product : c.products)
            ctx.exec(Db::Erp, "insert into proddta.f58kbm04 (BMQZKITL2,BMQZKITL4) values (?,?)",
                     {item(u(c.key)), item(product)});
    }

    // The plant code window: the flushing feed that is never parked, parked codes of both groups
    // with their stamps, and a parked ingredient that is back in its master.
    ctx.exec(Db::Plant,
             "insert into item (itemcode,itemname,mixingtime,drytime,finaltime,unit,item_gubun) values ('YC5',?,1800,0,0,25,'M')",
             {u("플러싱 사료")});
    struct Parked { int group; const char* code; const char* name; int daysAgo; };
    const QList<Parked> parked{
        {5, "11003AC", "옥수수 분쇄", 300}, {5, "13009AC", "소맥피 분쇄(구)", 200},
        {5, "16002AC", "대두유(구)", 90},   {6, "F90101", "양돈 구제품", 150},
    };
    int sequence[2] = {0, 0};
    for (const Parked& x : parked)
        ctx.exec(Db::Plant, "insert into tesmar_cd (대분류,소분류,설명,비고,비고1) values (?,?,?,?,?)",
                 {x.group, ++sequence[x.group - 5], u(x.code), u(x.name),
                  ctx.today().addDays(-x.daysAgo).toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("093000 DEM10001")});

    // The customers of the discount rates' "소백" detail: farms of the head office's store, each
    // with a business number of its own.
    const QStringList sobaek{u("소백1농장"), u("소백2농장"), u("소백3농장"), u("소백종돈장")};
    for (int i = 0; i < sobaek.size(); ++i)
        ctx.exec(Db::Erp,
                 "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX,ABSIC) values (?,?,'C',?,?,?)",
                 {32001 + i, sobaek[i], kPlant, QStringLiteral("514-81-%1").arg(32001 + i), QString(10, QLatin1Char(' '))});
}
