// Demo rows of the ERP master tables that the database-side functions read: stores, suppliers,
// business numbers, items, user-defined codes, accounts, prices, HR masters, one card voucher
// sent to the ERP, and the sessions of the lock list.
#include "demo.h"

#include "demo_keys.h"
#include "engine.h"

namespace {
QString mcu(const QString& code)
{
    return code.rightJustified(12, QLatin1Char(' '));
}

QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}
}

const QList<DemoItem>& DemoErpItems()
{
    static const QList<DemoItem> items{
        {1001, "2101M1B", "양돈 자돈사료 벌크", "KG", "QZ30", "200"},   {1002, "2102P1P", "양돈 육성사료", "EA", "QZ30", "200"},
        {1003, "2103P2T", "양돈 비육사료 톤백", "KG", "QZ30", "200"},   {1004, "2104C1P", "양돈 포유사료", "EB", "QZ40", "200"},
        {1005, "1101M1B", "육계 전기사료 벌크", "KG", "QZ30", "100"},   {1006, "1102P1P", "육계 후기사료", "EA", "QZ30", "100"},
        {1007, "1103C1P", "산란 초이사료", "EC", "QZ40", "100"},        {1008, "1104M2T", "산란 전기사료 톤백", "KG", "QZ50", "100"},
        {1009, "3101F1B", "비육우 플레이크 벌크", "KG", "QZ30", "300"}, {1010, "3102F1P", "번식우 플레이크", "EA", "QZ30", "300"},
        {1011, "3103P2P", "송아지 펠렛", "ED", "QZ40", "300"},          {1012, "3104M1T", "한우 TMR 톤백", "KG", "QZ50", "300"},
        {1013, "4101P1P", "애견사료", "ED", "QZ50", "400"},             {1014, "4102C1P", "오리사료", "EC", "QZ40", "400"},
        {1015, "4103M1B", "흑염소사료 벌크", "KG", "QZ30", "400"},      {1016, "5101M1B", "옥수수 원료", "KG", "QZ10", "900"},
        {1017, "5102P1T", "대두박 원료 톤백", "KG", "QZ10", "900"},     {1018, "5103F1P", "압편옥수수", "EB", "QZ10", "900"},
        {1019, "9104M2B", "반제품 매쉬", "KG", "QZ20", "900"},          {1020, "9105C1P", "반제품 크럼블", "EA", "QZ20", "900"},
    };
    return items;
}

void DemoErp(DemoContext& ctx)
{
    const QDate today = ctx.today();
    auto julian = [](const QDate& d) { return OracleSqlite::toJulian(d); };

    // Stores besides those of the core: the region lists and the store bounds of the sales pages
    // name them.
    struct Unit { const char* code; const char* name; const char* style; };
    const QList<Unit> units{
        {"12020", "경기직매장", "OS"}, {"13010", "대전영업소", "OS"}, {"14130", "광주영업소", "OS"},
        {"14220", "전주영업소", "OS"}, {"16010", "축산사업부", "BS"},
    };
    for (const auto& x : units)
        ctx.exec(Db::Erp, "insert into proddta.f0006 (MCMCU,MCDC,MCSTYL) values (?,?,?)",
                 {mcu(x.code), u(x.name), x.style});

    // Suppliers: raw-material traders, carriers and the card company.
    struct Supplier { int an8; const char* name; const char* tax; };
    const QList<Supplier> suppliers{
        {200001, "(주)한국곡물", "214-81-30001"}, {200002, "대성사료원료", "214-81-30002"},
        {200003, "삼양운수", "214-81-30003"},     {200004, "동방해운", "214-81-30004"},
        {200005, "경북축산유통", "214-81-30005"}, {200006, "청정첨가제", "214-81-30006"},
        {75468, "비씨카드", "214-81-75468"},
    };
    for (const auto& s : suppliers)
        ctx.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX) values (?,?,'V',?,?)",
                 {s.an8, u(s.name), mcu("18000"), s.tax});

    // Livestock kinds (41/S2) and carriers (41/P5) of the ERP's user-defined codes.
    struct Code { const char* type; const char* key; const char* name; };
    const QList<Code> codes{
        {"S2", "100", "양계"}, {"S2", "200", "양돈"}, {"S2", "300", "축우"}, {"S2", "400", "특수"}, {"S2", "900", "기타"},
        {"P5", "C01", "한길운수"}, {"P5", "C02", "대한물류"}, {"P5", "C03", "영천화물"}, {"P5", "C04", "경북운송"},
    };
    for (const auto& c : codes)
        ctx.exec(Db::Erp, "insert into prodctl.f0005 (DRSY,DRRT,DRKY,DRDL01) values ('41  ',?,?,?)",
                 {c.type, QString::fromLatin1(c.key).leftJustified(10), u(c.name)});

    // Items: 7-character codes, 5th character the feed form (M mash, P pellet, F flake,
    // C crumble), 7th the packing (B bulk, T ton bag, P paper bag); codes kept in 25 characters.
    const QList<DemoItem>& items = DemoErpItems();
    for (const DemoItem& it : items)
        ctx.exec(Db::Erp,
                 "insert into proddta.f4101 (IMITM,IMLITM,IMDSC1,IMUOM1,IMGLPT,IMSRP2) values (?,?,?,?,?,?)",
                 {it.itm, QString::fromLatin1(it.code).leftJustified(25), u(it.name), it.uom, it.glpt, it.kind});

    // Accounts (business unit right-aligned, object 6, subsidiary 8 characters) and the card
    // expense accounts of the company code table (class 18: 비고 'N' no VAT).
    struct Acct { const char* aid; const char* unit; const char* obj; const char* sub; const char* name; };
    const QList<Acct> accounts{
        {"00000433", "30000", "51120", "10", "제품매출"},      {"00000512", "18000", "51310", "XRL", "원재료-수입부대비"},
        {"00000513", "18000", "51310", "50TRAN", "원재료-국내운반비"}, {"00000215", "18000", "11260", "21", "선급금-법인카드"},
        {"00000781", "10000", "61540", "99", "지급수수료-기타"}, {"00000782", "10000", "61560", "99", "통신비-기타"},
        {"00000801", "10000", "81310", "01", "복리후생비-식대"},
    };
    for (const auto& a : accounts)
        ctx.exec(Db::Erp, "insert into proddta.f0901 (GMAID,GMMCU,GMOBJ,GMSUB,GMDL01) values (?,?,?,?,?)",
                 {a.aid, mcu(a.unit), QString::fromLatin1(a.obj).leftJustified(6),
                  QString::fromLatin1(a.sub).leftJustified(8), u(a.name)});
    struct CardAcct { const char* code; const char* name; const char* vat; };
    const QList<CardAcct> cardAccounts{
        {"11260.21", "선급금-법인카드", "Y"}, {"61540.99", "지급수수료-기타", "N"},
        {"61560.99", "통신비-기타", "N"},     {"81310.01", "복리후생비-식대", "Y"},
    };
    for (const auto& c : cardAccounts)
        ctx.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명,비고) values ('18',?,?,?)",
                 {c.code, u(c.name), c.vat});

    // Customer prices: the current price of each of the first ten customers for six products,
    // and the expired price before it.
    for (int c = 0; c < 10; ++c) {
        for (int i = 0; i < 6; ++i) {
            const QString litm = QString::fromLatin1(items[i * 2].code).leftJustified(25);
            const int price = 480 + 15 * i + 3 * c;
            ctx.exec(Db::Erp, "insert into proddta.f4106 (BPAN8,BPLITM,BPEFTJ,BPEXDJ,BPUPRC) values (?,?,?,?,?)",
                     {kDemoCoreCustomerFirst + c, litm, julian(today.addDays(-400)), julian(today.addDays(-61)), (price - 20) * 10000});
            ctx.exec(Db::Erp, "insert into proddta.f4106 (BPAN8,BPLITM,BPEFTJ,BPEXDJ,BPUPRC) values (?,?,?,?,?)",
                     {kDemoCoreCustomerFirst + c, litm, julian(today.addDays(-60)), julian(today.addDays(305)), price * 10000});
        }
    }

    // HR masters of the demo users (the retired one included) and their departments; the
    // attendance kinds (class H648) of the leave days.
    struct Dept { const char* code; const char* name; };
    for (const auto& d : QList<Dept>{{"D110", "전산팀"}, {"D210", "영업팀"}, {"D310", "생산팀"}})
        ctx.exec(Db::Erp, "insert into vodi.HHA_DEPT_MASTER (dept_cd,dept_nm) values (?,?)", {d.code, u(d.name)});
    // wc_cd the office of the outing log, entp_cd the business (11 feed); regular engagements
    // (ENGAGE_FG 1) in positions above 51, with the years since joining.
    struct Emp { const char* id; const char* name; const char* dept; bool retired; const char* office; int position; int years; };
    const QList<Emp> emps{
        {"10001", "김데모", "D110", false, "4", 61, 23}, {"20002", "이영업", "D210", false, "2", 55, 3},
        {"30003", "박생산", "D310", false, "3", 53, 1}, {"90009", "최퇴사", "D210", true, nullptr, 57, 10},
    };
    for (const auto& e : emps)
        ctx.exec(Db::Erp,
                 "insert into vodi.hha_emp_master (emp_id,emp_nm,dept_cd,resign_dt,wc_cd,entp_cd,ENGAGE_FG,POS_CD,comp_in_dt) "
                 "values (?,?,?,?,?,11,1,?,?)",
                 {e.id, u(e.name), e.dept, e.retired ? ctx.day(today.addYears(-1)) : QString(),
                  e.office ? QString::fromLatin1(e.office) : QString(), e.position, ctx.day(today.addYears(-e.years))});
    struct Kind { const char* code; const char* name; };
    const QList<Kind> kinds{{"01", "정상근무"}, {"11", "외근"}, {"21", "조퇴"},
                            {"24", "년차휴가"}, {"25", "반차휴가"}, {"31", "결근"}};
    for (const auto& k : kinds)
        ctx.exec(Db::Erp, "insert into vodi.ICB_ETC_D (class,code,name) values ('H648',?,?)", {k.code, u(k.name)});
    // The kinds the HR window's attendance inquiry lists beside them.
    const QList<Kind> moreKinds{{"12", "출장"}, {"13", "교육"}, {"22", "지각"}, {"26", "경조휴가"}};
    for (const auto& k : moreKinds)
        ctx.exec(Db::Erp, "insert into vodi.ICB_ETC_D (class,code,name) values ('H648',?,?)", {k.code, u(k.name)});

    // One card approval sent to the ERP: its batch key drawn from the batch-key sequence, the
    // voucher header with the ERP batch number the batch program noted.
    const QDate cardDay = today.addDays(-3);
    ctx.exec(Db::Erp,
             "insert into tesmar.bizplay_0411m (card_no,erp_send) "
             "values ('4518-4411-2233-0001', ? || lpad(tesmar.bizplay_seq.nextval,4,'0'))",
             {cardDay.toString(QStringLiteral("yy")) + QStringLiteral("%1").arg(cardDay.dayOfYear(), 3, 10, QLatin1Char('0'))});
    ctx.exec(Db::Erp,
             "insert into proddta.f0411z1 (VLEDBT,VLICU,VLDGJ,VLGLC,VLPID) "
             "select erp_send, 87001, ?, 'CARD', 'BIZPLAY' from tesmar.bizplay_0411m where card_no = '4518-4411-2233-0001'",
             {julian(cardDay)});

    // Sessions of the lock list: 137 holds a row lock that 142 waits for.
    struct Session { int sid; int serial; const char* user; };
    for (const auto& s : QList<Session>{{137, 20544, "TESMAR"}, {142, 3321, "PRODDTA"}, {201, 7788, "SYSTEM"}})
        ctx.exec(Db::Erp, "insert into v$session (sid,\"SERIAL#\",username) values (?,?,?)",
                 {s.sid, s.serial, s.user});
    struct Lock { int sid; const char* type; int id1; int id2; int lmode; int request; };
    const QList<Lock> locks{
        {137, "TX", 655370, 2381, 6, 0}, {137, "TM", 74981, 0, 3, 0},
        {142, "TX", 655370, 2381, 0, 6}, {142, "TM", 74981, 0, 3, 0},
        {201, "TM", 75002, 0, 2, 0},
    };
    for (const auto& l : locks)
        ctx.exec(Db::Erp, "insert into v$lock (sid,type,id1,id2,lmode,request) values (?,?,?,?,?,?)",
                 {l.sid, l.type, l.id1, l.id2, l.lmode, l.request});
}
