// Demo rows of the purchasing window: the suppliers of business unit 16010 and the raw
// materials they deliver. The part owns the receipt lines (proddta.f43121), the purchase order
// lines (proddta.f4311) and the landing data of import orders (proddta.f564709).
#include "demo.h"

void DemoPurchasing(DemoContext& ctx)
{
    const auto u = [](const char* utf8) { return QString::fromUtf8(utf8); };
    const QString unit = QStringLiteral("16010").rightJustified(12, QLatin1Char(' '));   // as the ERP keeps it

    // Suppliers of raw materials (address numbers 65001-65089), each with its business number.
    struct Supplier { int an8; const char* name; };
    const QList<Supplier> suppliers{
        {65001, "Cargill Korea"},    {65002, "(주)대한곡물"},  {65003, "ADM Asia Pacific"}, {65004, "Bunge Korea"},
        {65005, "(주)삼양원료"},     {65006, "O'Neill Trading"}, {65007, "동아원(주)"},      {65008, "(주)한일석회"},
        {65009, "영남당밀"},         {65010, "청정미강"},      {65011, "(주)사조해표"},
    };
    for (const auto& s : suppliers)
        ctx.exec(DbKind::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX) values (?,?,'V',?,?)",
                 {s.an8, u(s.name), unit, QStringLiteral("617-81-%1").arg(s.an8 - 65000 + 20000, 5, 10, QLatin1Char('0'))});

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
}
