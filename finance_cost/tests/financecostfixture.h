#pragma once
// A month of cost data for the finance-cost tests: May 2024, customer 30012 of group '1' at store
// 18100 buying an own product (2101M1B, 1,234.5678 kg for 800,000), an OEM product (2104C1P, 500 kg
// for 300,000) and goods (1104M2T, 200 kg for 100,000), with every cost table filled.
#include "financecostrules.h"
#include "testdatabase.h"

namespace CostFixture {

inline void item(TestDatabase& db, int itm, const char* code, const char* name, const char* glpt)
{
    db.exec(Db::Erp, "insert into proddta.f4101 (IMITM,IMLITM,IMDSC1,IMGLPT) values (?,?,?,?)",
            {itm, QString::fromLatin1(code).leftJustified(25), QString::fromUtf8(name), QString::fromLatin1(glpt)});
}

// A sale on 10 May 2024 (weight in kilograms, amount in won) at a store.
inline void sale(TestDatabase& db, int an8, const char* litm, double kg, double amount, const char* store = "18100",
                 int julian = 124131)
{
    db.exec(Db::Erp, "insert into proddta.f58k4250 (QZDGJ,QZAN8,QZMCU,QZLITM,QZITWT,QZATXA) values (?,?,?,?,?,?)",
            {julian, an8, QString::fromLatin1(store).rightJustified(12), QString::fromLatin1(litm).leftJustified(25),
             qRound64(kg * 10000), amount});
}

inline void oneMonth(TestDatabase& db)
{
    item(db, 1001, "2101M1B", "양돈 자돈사료", "QZ30");
    item(db, 1004, "2104C1P", "양돈 포유사료", "QZ40");
    item(db, 1008, "1104M2T", "산란 전기사료", "QZ50");
    item(db, 1016, "5101M1B", "옥수수 원료", "QZ10");
    db.exec(Db::Erp, "insert into proddta.f0006 (MCMCU,MCDC,MCSTYL) values (?,'서울직매소','OS')",
            {QStringLiteral("18100").rightJustified(12)});
    db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1) values (30012,'한우농장','C')");
    db.exec(Db::Erp, "insert into tesmar.custgb (그룹,거래처) values ('1',30012)");
    sale(db, 30012, "2101M1B", 1234.5678, 800000);
    sale(db, 30012, "2104C1P", 500, 300000);
    sale(db, 30012, "1104M2T", 200, 100000);
    for (const char* code : {"2101M1B", "2104C1P", "1104M2T"})
        db.exec(Db::Erp, "insert into tesmar.a_rawmat (제품,년월,OEM단가,경리기준단가,총평균단가) values (?,'202405',400,410,420)",
                {QString::fromLatin1(code)});
    db.exec(Db::Erp, "insert into tesmar.a_fuel (년월,구분,전력비,연료비,가공인건비) values ('202405','M',10,5,12)");
    db.exec(Db::Erp, "insert into tesmar.a_fuel (년월,구분,전력비,연료비,가공인건비) values ('202405','C',11,6,13)");
    db.exec(Db::Erp, "insert into tesmar.a_valexp (년월,거래처코드,운반비,운반비1,중량장려금,매출장려금,정액장려금,중량주선,매출주선,"
                     "정액주선,잡이익) values ('202405',30012,20,3,2,0.01,0,1,0.002,0,90000)");
    db.exec(Db::Erp, "insert into tesmar.a_operate (년월,자물량,OEM) values ('202405',10000,5000)");
    db.exec(Db::Erp, "insert into tesmar.a_stepexp (년월,구분,물량1,물량2,kg단가) values ('202405','1',0,10000,3)");
    db.exec(Db::Erp, "insert into tesmar.a_stepexp (년월,구분,물량1,물량2,kg단가) values ('202405','1',10000,20000,5)");
    db.exec(Db::Erp, "insert into tesmar.a_stepexp (년월,구분,물량1,물량2,kg단가) values ('202405','2',0,100000,7)");
    // Two customers' other costs of the OEM product: 450 on average.
    db.exec(Db::Erp, "insert into tesmar.a_oemamt (년월,거래처,제품,제비용) values ('202405',30012,'2104C1P',440)");
    db.exec(Db::Erp, "insert into tesmar.a_oemamt (년월,거래처,제품,제비용) values ('202405',30013,'2104C1P',460)");
    db.exec(Db::Erp, "insert into tesmar.a_oemamt1 (년월,제품,제비용) values ('202405','2104C1P',455)");
    // A balance of 1,000,000 every day of May: 5,945 won of interest.
    for (int d = 1; d <= 31; ++d)
        db.exec(Db::Erp, "insert into tesmar.a_interest (일자,거래처,채권액) values (?,'30012',1000000)",
                {QStringLiteral("202405%1").arg(d, 2, 10, QLatin1Char('0'))});
}

// June 2024's plant volume and step bands beside May's.
inline void june(TestDatabase& db)
{
    db.exec(Db::Erp, "insert into tesmar.a_operate (년월,자물량,OEM) values ('202406',10000,5000)");
    db.exec(Db::Erp, "insert into tesmar.a_stepexp (년월,구분,물량1,물량2,kg단가) values ('202406','1',0,10000,3)");
    db.exec(Db::Erp, "insert into tesmar.a_stepexp (년월,구분,물량1,물량2,kg단가) values ('202406','2',0,100000,7)");
}

// A store of the summary: its name (none for the fixture's 18100, which has one), and its region
// row (tesmar.code class 05) when given.
inline void store(TestDatabase& db, const char* code, const char* name, const char* region = nullptr)
{
    if (name)
        db.exec(Db::Erp, "insert into proddta.f0006 (MCMCU,MCDC,MCSTYL) values (?,?,'OS')",
                {QString::fromLatin1(code).rightJustified(12), QString::fromUtf8(name)});
    if (region)
        db.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명,비고1) values ('05',?,?,?)",
                {QString::fromLatin1(code), QString::fromLatin1(code), QString::fromUtf8(region)});
}

// Two months of interest of a customer: 1,000 won in each (one day's balance each).
inline void interestOfTwoMonths(TestDatabase& db, int an8)
{
    for (const char* day : {"20240520", "20240620"})
        db.exec(Db::Erp, "insert into tesmar.a_interest (일자,거래처,채권액) values (?,?,5214286)",
                {QString::fromLatin1(day), QString::number(an8)});
}

// The inputs of May 2024 under a basis, nobody excluded.
inline CostInputs may(PriceBasis basis)
{
    return MakeCostInputs(QDate(2024, 5, 1), QDate(2024, 5, 31), basis, QString());
}

} // namespace CostFixture
