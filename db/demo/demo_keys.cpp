/*
 * Holds one constant table that divides the demo data's key numbers among the parts, and answers
 * which part a given number belongs to. DemoKeyTable builds the table on its first call and hands
 * out the same object afterwards; DemoKeyOwner walks it from top to bottom and compares both the
 * kind and the number. Nothing here touches a database or enforces a range: the code that inserts
 * rows picks its numbers itself, so a range changed here has to be changed together with that
 * code. The lookup needs no setup call before it.
 */
#include "demo_keys.h"

// The table is a local static, so it is built when first asked for and not at program start; code
// that runs during the initialisation of other globals can call this too. The language makes that
// first construction happen once even when several threads arrive together, and the const
// reference lets them read it without a lock.
const QList<DemoPartKeys>& DemoKeyTable()
{
    // Entries are filled by position: part, owned tables, ranges, and within a range kind, first,
    // last, description. Swapping first and last still compiles, but such a range matches no key.
    // Both ends are inclusive, so a single number is written twice, as in 75468, 75468, and
    // neighbours may touch: address 30009 is the core's and 30010 belongs to sales. The same
    // number may appear under two kinds, as 4001 does for item and address. An empty range list
    // means the part has no keys of its own and is never returned as an owner. DemoLab's items
    // 2001-2010 and 2101-2109 stay within its 2001-2999.
    static const QList<DemoPartKeys> table{
        {QStringLiteral("core"),
         {"tesmar.users", "tesmar.schedule", "tesmar.custgb", "tesmar.code (classes 01, 02)", "tesmar.pps_calendar",
          "vodi.ham_day_detail", "proddta.f0006 (10000-19000)", "proddta.f0101", "MIS: tesmar.users, proddta.f0006, proddta.f0101"},
         {{"address", 10001, 10009, "demo user DEM10001"},
          {"address", 20001, 20009, "demo user DEM20002"},
          {"address", 30001, 30009, "demo user DEM30003"},
          {"address", 90001, 90009, "retired user DEM90009"},
          {"address", 41001, 41099, "customers of the MIS database"},
          {"address", 51001, 51099, "customers"}}},
        {QStringLiteral("erp"),
         {"prodctl.f0005", "proddta.f4101", "proddta.f0901", "proddta.f4106", "tesmar.code (class 18)",
          "vodi.hha_dept_master", "vodi.hha_emp_master", "vodi.icb_etc_d", "tesmar.bizplay_0411m", "proddta.f0411z1",
          "v$session", "v$lock", "proddta.f0006 (12020, 13010, 14130, 14220, 16010)"},
         {{"address", 200001, 200099, "suppliers and carriers"},
          {"address", 75468, 75468, "the card company"},
          {"item", 1001, 1099, "feed items and raw materials"},
          {"batch", 1, 99, "card batch keys"},
          {"batch", 87001, 87099, "ERP batch numbers of sent card vouchers"}}},
        {QStringLiteral("weighing"),
         {"plant: ingred, item, customer, bin, truckschedule, tesmar_ipgo, tesmar_cd (groups 3, 4, 8)"},
         {}},
        {QStringLiteral("weighing.silo"), {"plant: tesmar_silo"}, {}},
        {QStringLiteral("weighing.dispatch"), {"plant: tesmar_baecha"}, {}},
        {QStringLiteral("reports"),
         {"tesmar.rpt_quality", "plant: rpt_bulkship, rpt_flashing, rpt_material"},
         {}},

        {QStringLiteral("production"),
         {"the production window's users in tesmar.users",
          "plant: mashschdetail1, mashschdetail2, flakeschdetail and their closed copies, mashsch1_c, mashsch2_c, "
          "tesmar_bin, d_sorder, bulkschedule, tanklist, bulkbatch",
          "tesmar.pjtime", "proddta.f4211, f4201, f42199, f47146, f47131 (orders 550001-559999)",
          "proddta.f4111 (lines of documents 5500001-5599999)", "proddta.f4101 (items 3001-3999)",
          "proddta.f41021",
          "plant: sungbun_title, subdata_one, subdata_two, subdata_three (feed labels), item (the labelled products)"},
         {{"address", 36284, 36284, "user DAD36284"},
          {"address", 40004, 40004, "user DEM40004"},
          {"address", 50005, 50005, "user DEM50005"},
          {"address", 60006, 60006, "user DEM60006"},
          {"address", 70007, 70007, "user DEM70007"},
          {"address", 33033, 33033, "co-op customer"},
          {"address", 33043, 33043, "co-op customer"},
          {"address", 34001, 34999, "plant customers coded by address number"},
          {"address", 12001, 12020, "production staff"},
          {"item", 3001, 3999, "items"},
          {"order", 500000, 599999, "orders"}}},

        {QStringLiteral("purchasing"), {"proddta.f43121", "proddta.f4311", "proddta.f564709", "proddta.f58k4103",
                                        "proddta.f4111 (lines of documents 760001-769999)",
                                        "proddta.f0116 and proddta.f0115 (the part's suppliers)"},
         {{"address", 65001, 65099, "suppliers and unloading companies (the supplier list keys on five digits)"},
          {"address", 200100, 200299, "suppliers"},
          {"item", 600, 799, "raw materials"},
          {"order", 700000, 799999, "purchase and import orders"}}},
        {QStringLiteral("it"),
         {"tesmar.com", "tesmar.sw", "tesmar.equip", "tesmar.docu", "sy811.f95921", "sy811.f98owsec",
          "tesmar.code (classes 08, 10)"},
         {{"address", 46001, 46099, "employees of the registers and ERP users"}}},
        {QStringLiteral("lab"), {"proddta.f3002", "proddta.f4101 (2001-2999)", "plant: ingred (the lab's components), item YC5, tesmar_cd (groups 5, 6), "
                                 "tempformula, micro_tempformula, micro_item, formula, micro_formula",
                                 "tesmar.lab_amt", "proddta.f58kbm01", "proddta.f58kbm04"},
         {{"address", 32001, 32005, "customers of the discount rates"},
          {"item", 2001, 2999, "products and ingredients of the formulas"}}},

        {QStringLiteral("sales"),
         {"proddta.f0006 (the regions' other stores)", "tesmar.sales_dept", "proddta.f0101 (sales customers)",
          "proddta.f0116", "proddta.f03012", "tesmar.custgb (sales customers)", "proddta.f4101 (item 4001)",
          "proddta.f4106 (rows with BPITM)", "proddta.f3460", "proddta.f4211", "proddta.f4201", "proddta.f42199",
          "proddta.f47131", "proddta.f47146", "proddta.f47132", "proddta.f4111", "proddta.f03b13",
          "proddta.f58k4250", "tesmar.f58k4250", "proddta.f58k4252", "proddta.f0115", "plant: customer (sales customers)",
          "tesmar.code (class 15)", "proddta.f0011", "proddta.f0150", "proddta.f0101 (vehicles)", "tesmar.rpt_ledger (loans)"},
         {{"address", 30010, 30099, "customers"},
          {"address", 1234, 5678, "vehicles named by their drivers"},
          {"address", 42120, 42120, "customer"},
          {"address", 11001, 11040, "salesmen and sales staff"},
          {"item", 4001, 4999, "items"},
          {"order", 100000, 499999, "sales orders"},
          {"batch", 71001, 71999, "receipt batches"}}},

        {QStringLiteral("vouchers"), {"tesmar.biz카드사내역", "tesmar.bizplay_카드정보", "tesmar.code (class 17)",
                                        "proddta.f0411, proddta.f0911, proddta.f0411z1 (the sent approvals' vouchers)",
                                        "tesmar.bizplay_0411m (approvals of the part's cards)", "tesmar.엑셀매출전표",
                                        "tesmar.엑셀거래처", "vodi.hha_emp_master (card holders 71001-71012)"},
         {{"address", 71001, 71999, "card merchants and invoice customers"},
          {"batch", 9001, 9499, "card batch keys"},
          {"batch", 89001, 89999, "ERP batch numbers"},
          {"document", 890001, 890999, "card voucher documents"}}},

        {QStringLiteral("treasury"), {"tesmar.SQL", "proddta.f0006 (units 100 and 19510, a work centre)", "proddta.f0911",
                                      "proddta.f0901 (short ids 00088001-00088099)",
                                      "proddta.f4111 (documents 880001-889999)", "tesmar.f0911tp", "tesmar.f4111tp", "proddta.f0018",
                                      "proddta.f0101, f0116, f0111 (addresses 62001-62010)",
                                      "MIS: tesmar.SQL, proddta.f0911", "proddta.f4801", "tesmar.ingrd",
                                      "proddta.f43121 (orders 889101-889999)"},
         {{"address", 62001, 62099, "banks and counterparts"},
          {"batch", 88001, 88999, "ERP batch numbers"},
          {"document", 8800001, 8899999, "ERP document numbers of the ledger"},
          {"document", 880001, 889999, "item-ledger documents"},
          {"order", 880001, 889999, "orders of the item ledger"}}},

        {QStringLiteral("hr"), {"tesmar.rfid_attend", "tesmar.근태대상", "vodi.hha_emp_master (employees 48001-48999)",
                                "vodi.HPM_RETIRE_PAY", "vodi.ICB_ETC_D (class H604)", "vodi.hha_announce_history",
                                "vodi.hpm_pay_master", "vodi.hpm_pay_div",
                                "vodi.ham_day_detail (employees 48001-48999)", "tesmar.foodtk (cards 4848xxxx)",
                                "tesmar.foodilsu (employees 10001, 20002, 30003, 48001-48999)"},
         {{"address", 48001, 48999, "employees"}}},

        {QStringLiteral("finance_cost"), {"tesmar.code (class 11)", "tesmar.a_rawmat", "tesmar.a_fuel", "tesmar.a_valexp",
                                           "tesmar.a_interest", "tesmar.a_oemamt", "tesmar.a_oemamt1", "tesmar.a_stepexp",
                                           "tesmar.a_operate", "tesmar.a_dexp", "tesmar.code (class 05)"},
         {{"address", 61001, 61099, "customers of the cost tables"}}},

        {QStringLiteral("sales_status"), {"tesmar.임시대손관리", "proddta.f47147", "tesmar.feedbin", "tesmar.거래원장",
                                          "proddta.f03b11", "plant: customer (45021-45023)"},
         {{"address", 44155, 44155, "customer"},
          {"address", 45001, 45999, "customers"},
          {"order", 600000, 699999, "orders"}}},
        {QStringLiteral("common_work"),
         {"tesmar.외출연료비", "tesmar.visit", "tesmar.foodilsu", "tesmar.foodtk", "tesmar.외출부", "tesmar.산란일일입력",
          "tesmar.주령마스터", "tesmar.농장입식",
          "vodi.hha_emp_master (47001-47040)", "vodi.hha_dept_master (D471-D479)", "proddta.f0411",
          "tesmar.code (class 16)"},
         {{"address", 47001, 47099, "visitors' companies and staff"},
          {"batch", 9501, 9599, "card batch keys"},
          {"batch", 86001, 86099, "ERP batch numbers"},
          {"document", 860001, 860999, "card voucher documents"}}},

    };
    // The static object lives until the program ends, so callers may keep this reference, or
    // references to its entries, without copying the list.
    return table;
}

// Kind is compared exactly, including case, with the words used in the table: address, item,
// order, batch and document. It has to be given because a number alone is ambiguous: 71001 as an
// address belongs to vouchers, but as a batch it belongs to sales. The answer is the part's name
// as a QString of its own, not a reference into the table.
QString DemoKeyOwner(const QString& kind, qint64 key)
{
    // The scan stops at the first range that fits, so table order would decide the owner if two
    // ranges of one kind overlapped; while they are disjoint, entries can be reordered freely. For
    // order 600000, the sales range ends at 499999 and production's at 599999, so the search goes
    // on to sales_status, whose range starts exactly there. A part without ranges simply gives the
    // inner loop nothing to do. The cost grows with the number of ranges, which is small for a
    // table of this size.
    for (const DemoPartKeys& p : DemoKeyTable())
        for (const DemoKeyRange& r : p.ranges)
            if (r.kind == kind && key >= r.first && key <= r.last)
                return p.part;
    // Reached for a number in a gap, such as batch 9500 between 9499 (vouchers) and 9501
    // (common_work), for a negative number, and for a kind the table does not use. These cases
    // give the same null string, so a caller tests isEmpty() and cannot tell a misspelt kind from
    // an unreserved number.
    return QString();
}
