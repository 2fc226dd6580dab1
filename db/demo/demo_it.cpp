// Demo rows of the IT team's window: the computer, software, equipment and contract registers
// and the ERP's users with their roles. Employee numbers 46001-46009 are the IT part's (address
// book rows of the ERP users that the core part does not hold).
#include "demo.h"

namespace {
// Pads with blanks on the right to ten characters, so DEM10001 gains two and JDE seven.
// leftJustified does not truncate by default, so a code longer than ten would pass through whole.
QString padded(const QString& code)
{
    return code.leftJustified(10, QLatin1Char(' '));
}
} // namespace

// Fills the registers one after another through ctx. The maker, supplier and time stamp values set
// up first are shared by the later sections. Most variety comes from taking a row's number modulo
// something, so inserting or moving a list entry shifts the special cases of the rows behind it.
void DemoIt(DemoContext& ctx)
{
    const QDate today = ctx.today();
    // The entry time is text, not a date value, and the computer and licence rows carry the same
    // one.
    const QString stamp = today.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 09:00:00");

    // ---- Computers: about forty entries of every company, over the departments.
    const QStringList depts{"전산", "관리", "영업", "생산", "구매", "연구소", "자금", "총무"};
    const QStringList people{"김데모", "이영업", "박생산", "최관리", "정구매", "강연구", "조자금", "윤총무", "장전산",
                             "임영업", "한생산", "오관리", "서구매", "신연구", "권자금", "황총무"};
    // Also used for the equipment rows further down, so a change here alters both registers.
    const QStringList makers{"삼성", "LG", "HP", "DELL", "레노버"};
    // The lists down to the monitors are walked by row number modulo their length. Memory and disk
    // lists both have three entries and so run in step: 8G comes with SSD 256G, 16G with SSD 512G,
    // 32G with HDD 1T.
    const QStringList cpus{"i5-8500", "i5-10400", "i7-10700", "i7-12700", "Ryzen 5 5600G", "Xeon E-2234"};
    const QStringList memories{"8G", "16G", "32G"};
    const QStringList disks{"SSD 256G", "SSD 512G", "HDD 1T"};
    const QStringList monitors{"LG 24MK430", "삼성 S24R350", "DELL P2419H", "LG 27QN600"};
    // Shared by computers, licences and equipment. The same four names are written again as codes
    // 3001 to 3004 of the software dialog's lists, so keep the two in agreement.
    const QStringList suppliers{"컴퓨존", "아이코다", "다나와", "삼성전자판매"};
    struct Kind {
        const char* kind;
        // An empty text marks a device that is not a PC; the row then leaves its PC columns blank.
        const char* os;
        int price;
    };
    // The order matters: the row loop draws everyday PCs from the first three entries and the rest
    // from entries 3 to 7. A new kind has to go into the right group, and the drawn ranges have to
    // follow.
    const QList<Kind> kinds{{"데스크탑", "WIN 10", 950000}, {"데스크탑", "WIN 11", 1150000},
                            {"노트북", "WIN 11", 1450000},  {"서버", "WIN 2019", 4800000},
                            {"터치PC", "WIN 10", 1250000},  {"프린터", "", 380000},
                            {"복합기", "", 2400000},        {"기타", "", 150000}};
    // Picked by row number modulo 7. The three "0" entries give that company 17 of the forty rows,
    // "1", "2" and "3" get six each and "9" gets five.
    const char* const companies[] = {"0", "0", "0", "1", "2", "3", "9"};
    // The row number is also the key 관리코드, so it starts at 1.
    for (int i = 1; i <= 40; ++i) {
        // Each third row, 13 of the forty, is a server, touch PC, printer, copier or other device;
        // the remaining 27 are desktops or notebooks.
        const Kind& k = kinds[i % 3 == 0 ? ctx.between(3, 7) : ctx.between(0, 2)];
        const QString kind = QString::fromUtf8(k.kind);
        // Servers and touch PCs count as PCs here, because they have an OS text. This flag decides
        // whether network name, CPU, memory, disk, antivirus, office and monitor values are
        // filled.
        const bool pc = !QString::fromUtf8(k.os).isEmpty();
        // Steps of 3 through eight departments share no factor with the list length, so eight rows
        // in a row meet each department once and forty rows give each of them five.
        const QString dept = depts[(i * 3) % depts.size()];
        QString state = QStringLiteral("사용");
        if (i == 9 || i == 27)
            state = QStringLiteral("폐기");
        else if (i % 11 == 0)
            state = QStringLiteral("미사용");
        // Entries 5, 18 and 33 are the IT team's own and stay out of the list until switched on.
        const int hid = (i == 5 || i == 18 || i == 33) ? 0 : 1;
        // Rows 7, 14, 21, 28 and 35 have no purchase date, and a PC among them has no antivirus
        // end date either. Modulo 7 also picks the company, so all five belong to company "0".
        const bool dated = i % 7 != 0;
        // Drawn for undated rows as well; the date is only dropped when the row is written.
        const QDate bought = today.addDays(-ctx.between(30, 5 * 365));
        const QString company = QString::fromLatin1(companies[i % 7]);
        // Steps of 5 through sixteen names reach each name once in sixteen rows. Department and
        // user are picked independently, so a name need not fit its department: row 1 gets 생산 with
        // 강연구.
        const QString user = people[(i * 5) % people.size()];
        // The 39 values are bound by position, so a column added to the list needs its placeholder
        // and its value at the same place. The user stands twice, as user and as purchase
        // requester, and the maker is picked by the same index for the model name and 제조회사, so the
        // two agree.
        ctx.exec(Db::Erp,
                 "insert into tesmar.com (관리코드,제품종류,상태,사용부서,사용자,현재위치,네트워크명,모델명,고유번호,"
                 "구입일,구입처,구입시가격,구입요청자,폐기일,폐기사유,CPU,OS,OS_NO,OS번호,MEMORY,HDD,Odd,IP,백신종류,"
                 "백신종료일,제조회사,OFFICE,msoffice_no,WORD,EXCEL,한글,기타SW1,비고,입력자,입력일,입력IP,모니터,"
                 "회사구분,hid) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                 {i, kind, state, dept, user, i % 6 == 0 ? QStringLiteral("직매소") : QStringLiteral("본사"),
                  pc ? QStringLiteral("XOV-%1").arg(i, 3, 10, QLatin1Char('0')) : QString(),
                  makers[i % makers.size()] + QStringLiteral(" M%1").arg(100 + i * 7),
                  QStringLiteral("SN%1").arg(240000 + i * 137), dated ? ctx.day(bought) : QString(),
                  suppliers[i % suppliers.size()], k.price, user,
                  state == QStringLiteral("폐기") ? ctx.day(today.addDays(-ctx.between(10, 200))) : QString(),
                  state == QStringLiteral("폐기") ? QStringLiteral("고장") : QString(),
                  pc ? cpus[i % cpus.size()] : QString(), QString::fromUtf8(k.os),
                  pc ? QStringLiteral("XXXXX-%1").arg(10000 + i * 31) : QString(), pc && i % 4 == 1 ? QVariant(i % 3 + 1) : QVariant(),
                  pc ? memories[i % memories.size()] : QString(), pc ? disks[i % disks.size()] : QString(),
                  pc && i % 5 == 0 ? QStringLiteral("DVD-RW") : QString(),
                  QStringLiteral("192.168.0.%1").arg(20 + i), pc ? (i % 2 ? QStringLiteral("V3") : QStringLiteral("알약")) : QString(),
                  pc && dated ? ctx.day(today.addDays(ctx.between(-90, 365))) : QString(), makers[i % makers.size()],
                  pc ? QStringLiteral("MS Office 2019") : QString(),
                  pc ? QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')) : QString(), pc ? QStringLiteral("O") : QString(),
                  pc ? QStringLiteral("O") : QString(), pc ? QStringLiteral("2020") : QString(),
                  i % 8 == 0 ? QStringLiteral("AutoCAD LT") : QString(), i % 10 == 0 ? QStringLiteral("교체 예정") : QString(),
                  QStringLiteral("DEM10001"), stamp, QStringLiteral("192.168.0.21"),
                  pc ? monitors[i % monitors.size()] : QString(), company, hid});
    }

    // ---- Software licences: about twenty-five, three of them without licences left.
    struct Licence {
        const char* kind;
        const char* name;
        const char* maker;
        // Zero for the three licences whose state says ended or discarded; quantity and state are
        // set separately and have to be kept in agreement by hand.
        int qty;
        const char* state;
        const char* form;
        // Zero is written as null rather than as a price of 0, as for 반디집.
        int price;
    };
    // The position in this list becomes the product code, from 1 to 25. It also decides which rows
    // lack a purchase date, an end date or a remark, so add new licences at the end to leave the
    // others unchanged.
    const QList<Licence> licences{
        {"OS", "Windows 10 Pro", "Microsoft", 28, "사용중", "DSP", 180000},
        {"OS", "Windows 11 Pro", "Microsoft", 12, "정상", "DSP", 190000},
        {"OS", "Windows 7 Pro", "Microsoft", 0, "종료(업글)", "DSP", 150000},
        {"OS", "Windows Server 2019", "Microsoft", 2, "정상", "LICENSE", 1100000},
        {"OFFICE", "MS Office 2019", "Microsoft", 30, "사용중", "LICENSE", 320000},
        {"OFFICE", "MS Office 2016", "Microsoft", 0, "폐기", "BOX", 300000},
        {"OFFICE", "한컴오피스 2020", "한글과컴퓨터", 35, "정상", "LICENSE", 110000},
        {"OFFICE", "한컴오피스 2018", "한글과컴퓨터", 4, "미사용", "CD", 100000},
        {"백신", "V3 Internet Security", "안랩", 40, "정상", "LICENSE", 25000},
        {"백신", "알약", "이스트소프트", 15, "사용중", "LICENSE", 20000},
        {"그래픽", "Photoshop", "Adobe", 2, "사용중", "LICENSE", 290000},
        {"그래픽", "Illustrator", "Adobe", 1, "정상", "LICENSE", 290000},
        {"설계", "AutoCAD LT", "Autodesk", 3, "사용중", "LICENSE", 650000},
        {"개발", "Visual Studio Professional", "Microsoft", 2, "정상", "LICENSE", 700000},
        {"개발", "Qt for Device Creation", "Qt Company", 1, "미사용", "LICENSE", 0},
        {"DB", "Oracle Database SE2", "Oracle", 1, "정상", "LICENSE", 9500000},
        {"DB", "Toad for Oracle", "Quest", 2, "사용중", "LICENSE", 1200000},
        {"유틸", "반디집", "반디소프트", 50, "정상", "번들", 0},
        {"유틸", "알PDF", "이스트소프트", 10, "사용중", "LICENSE", 30000},
        {"유틸", "WinZip", "Corel", 0, "폐기", "CD", 40000},
        {"보안", "DRM Client", "파수", 45, "정상", "LICENSE", 35000},
        {"보안", "NAC Agent", "지니언스", 45, "사용중", "LICENSE", 30000},
        {"그룹웨어", "그룹웨어 사용자", "다우기술", 60, "정상", "LICENSE", 12000},
        {"ERP", "JD Edwards 사용자", "Oracle", 25, "정상", "LICENSE", 450000},
        {"백업", "Backup Exec", "Veritas", 1, "사용중", "BOX", 1800000},
    };
    // Raised before use, so the first licence gets code 1.
    int code = 0;
    for (const Licence& l : licences) {
        ++code;
        const QDate bought = today.addDays(-ctx.between(60, 6 * 365));
        // Purchases reach back about six years and terms run one to five, so both expired and
        // running licences can appear.
        const int years = ctx.between(1, 5);
        // Codes 4, 8, 12, 16, 20 and 24 have no end date.
        const bool endless = code % 4 == 0;
        // Codes 9 and 18 show no purchase date, yet their validity still starts on the drawn day.
        // The last part of the product key is the code times 97, 97 for the first and 2425 for the
        // last, so two keys differ even if the random parts match.
        ctx.exec(Db::Erp,
                 "insert into tesmar.sw (제품코드,제품종류,제품명,product_key,보유수량,상태,구입일,구입처,구입가격,제조회사,"
                 "유효시작일,유효종료일,보유형태,비고,입력자,입력일,입력IP) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                 {code, QString::fromUtf8(l.kind), QString::fromUtf8(l.name),
                  QStringLiteral("%1-%2-%3").arg(ctx.between(10000, 99999)).arg(ctx.between(10000, 99999)).arg(code * 97),
                  l.qty, QString::fromUtf8(l.state), code % 9 == 0 ? QString() : ctx.day(bought), suppliers[code % suppliers.size()],
                  l.price ? QVariant(l.price) : QVariant(), QString::fromUtf8(l.maker), ctx.day(bought),
                  endless ? QString() : ctx.day(bought.addYears(years)), QString::fromUtf8(l.form),
                  code % 6 == 0 ? QStringLiteral("갱신 검토") : QString(), QStringLiteral("DEM10001"), stamp,
                  QStringLiteral("192.168.0.21")});
    }

    // ---- Equipment.
    struct Equipment {
        const char* kind;
        const char* name;
        const char* details;   // 제원
        const char* place;
        const char* dept;
    };
    // Two rows are singled out by position: the seventh, the card reader, gets a remark about
    // truck cards, and the tenth, the projector, is marked unused. Inserting an entry before them
    // moves both marks to other devices.
    const QList<Equipment> equipment{
        {"스위치", "코어 스위치", "48포트 L3", "전산실", "전산"},
        {"스위치", "층간 스위치 2F", "24포트 L2", "2층 통신실", "전산"},
        {"방화벽", "UTM", "1Gbps", "전산실", "전산"},
        {"무선AP", "본사 AP 1", "Wi-Fi 6", "1층", "전산"},
        {"UPS", "전산실 UPS", "10kVA", "전산실", "전산"},
        {"NAS", "백업 NAS", "4베이 16TB", "전산실", "전산"},
        {"카드리더", "계량대 RFID 리더", "RS232", "계량실", "생산"},
        {"CCTV", "공장 NVR", "16채널", "경비실", "총무"},
        {"전화", "IP-PBX", "100회선", "전산실", "총무"},
        {"프로젝터", "회의실 프로젝터", "4000안시", "대회의실", "관리"},
    };
    // Counts the rows for the serial numbers, EQ-7013 for the first and EQ-7130 for the tenth, and
    // is used again for the contracts.
    int n = 0;
    for (const Equipment& e : equipment) {
        ++n;
        const QDate bought = today.addDays(-ctx.between(100, 7 * 365));
        // 폐기일 is left blank for every device, the unused one included.
        ctx.exec(Db::Erp,
                 "insert into tesmar.equip (장비종류,장비명,제원,상태,현재위치,사용부서,고유번호,최종점검일,구입일,구입처,"
                 "제조회사,폐기일,비고) values (?,?,?,?,?,?,?,?,?,?,?,?,?)",
                 {QString::fromUtf8(e.kind), QString::fromUtf8(e.name), QString::fromUtf8(e.details),
                  n == 10 ? QStringLiteral("미사용") : QStringLiteral("사용"), QString::fromUtf8(e.place),
                  QString::fromUtf8(e.dept), QStringLiteral("EQ-%1").arg(7000 + n * 13),
                  ctx.day(today.addDays(-ctx.between(1, 180))), ctx.day(bought), suppliers[n % suppliers.size()],
                  makers[n % makers.size()], QString(), n == 7 ? QStringLiteral("트럭 카드 읽기") : QString()});
    }

    // ---- Contracts: eight, two of them ended.
    struct Contract {
        const char* kind;
        const char* name;
        int months;       // months from today to the end (negative: ended)
        int amount;
        const char* company;
        // Sets the state text on its own; it is not derived from the months, so an entry with
        // negative months needs true here as well.
        bool ended;
    };
    const QList<Contract> contracts{
        {"유지보수", "ERP 유지보수 계약", 7, 36000000, "오라클코리아", false},
        {"유지보수", "그룹웨어 유지보수", 2, 6000000, "다우기술", false},
        {"임대", "복합기 임대 계약", 14, 4800000, "신도리코", false},
        {"회선", "인터넷 전용회선", 1, 7200000, "KT", false},
        {"라이선스", "백신 연간 라이선스", 5, 1000000, "안랩", false},
        {"보안", "보안관제 서비스", 11, 12000000, "에스원", false},
        {"임대", "구형 복합기 임대", -3, 3600000, "신도리코", true},
        {"유지보수", "구 전화교환기 유지보수", -8, 2400000, "LG유플러스", true},
    };
    // Starts the contract codes at 1 again; without it they would go on from the equipment count
    // at 11.
    n = 0;
    for (const Contract& c : contracts) {
        ++n;
        // The end date is counted from today, so the contracts keep their distance to expiry
        // whenever the database is made.
        const QDate end = today.addMonths(c.months);
        // The start is one year before the end: with 7 months left, the ERP contract began five
        // months ago. Tax is a tenth and the monthly payment a twelfth in whole numbers, so
        // 36000000 gives 3600000 and 3000000, while 1000000 gives 83333 with the remainder
        // dropped. The kind goes into both 종류 and 종류1.
        ctx.exec(Db::Erp,
                 "insert into tesmar.docu (코드,종류,문서명,보관소,취득일,종료일,금액,세금,월지급액,관련회사,상태,종류1,비고) "
                 "values (?,?,?,?,?,?,?,?,?,?,?,?,?)",
                 {n, QString::fromUtf8(c.kind), QString::fromUtf8(c.name), QStringLiteral("전산실 문서함"),
                  ctx.day(end.addYears(-1)), ctx.day(end), c.amount, c.amount / 10, c.amount / 12,
                  QString::fromUtf8(c.company), c.ended ? QStringLiteral("종료") : QStringLiteral("진행"),
                  QString::fromUtf8(c.kind), n == 2 ? QStringLiteral("자동연장") : QString()});
    }

    // ---- The software dialog's lists (code class '08': kinds 01, names 02, suppliers 30, makers 50)
    // and the version the IT team last published for the other PCs (class '10', code '03'), older
    // than the program's own, so that publishing shows a change.
    const QList<std::pair<const char*, const char*>> codes{
        {"0101", "OS"},           {"0102", "OFFICE"},       {"0103", "백신"},           {"0104", "그래픽"},
        {"0105", "유틸"},         {"0201", "Windows 10 Pro"}, {"0202", "Windows 11 Pro"}, {"0203", "MS Office 2019"},
        {"0204", "한컴오피스 2020"}, {"0205", "V3 Internet Security"}, {"0206", "알약"}, {"0207", "Photoshop"},
        {"0208", "AutoCAD LT"},   {"0209", "반디집"},       {"0210", "알PDF"},          {"3001", "컴퓨존"},
        {"3002", "아이코다"},     {"3003", "다나와"},       {"3004", "삼성전자판매"},   {"5001", "Microsoft"},
        {"5002", "한글과컴퓨터"}, {"5003", "안랩"},         {"5004", "Adobe"},          {"5005", "이스트소프트"},
    };
    // The name code here hides the licence counter inside this loop. The first two digits are the
    // list and the last two the place in it, so "0203" is the third software name.
    for (const auto& [code, text] : codes)
        ctx.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명) values ('08',?,?)",
                 {QString::fromLatin1(code), QString::fromUtf8(text)});
    // 설명 is only a label; the version itself stands in 비고1. The finance-cost rows go into the same
    // table under classes 05 and 11, so the class keeps them apart.
    ctx.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명,비고1) values ('10','03','배포 버전','0.9.0')");

    // ---- ERP users with their roles: twelve users in five roles.
    struct ErpUser {
        // Three letters and a five-digit employee number; the number is cut from the end, so an id
        // of another form would give a wrong or zero address-book key.
        const char* id;
        const char* name;   // the address-book name of the employees the core part lacks
        const char* role;
    };
    const QList<ErpUser> erpUsers{
        {"DEM10001", nullptr, "ITADMIN"}, {"DEM20002", nullptr, "SALES"},   {"DEM30003", nullptr, "PROD"},
        {"KIM46001", "김전산", "ITADMIN"}, {"LEE46002", "이판매", "SALES"}, {"PAR46003", "박영업", "SALES"},
        {"CHO46004", "조생산", "PROD"},    {"JUN46005", "정품질", "PROD"},   {"KAN46006", "강회계", "ACCT"},
        {"YUN46007", "윤자금", "ACCT"},    {"HAN46008", "한구매", "PURCH"},  {"SEO46009", "서자재", "PURCH"},
    };
    // Each user gets a security row and a role row, and the nine with a name get an address-book
    // row first.
    for (const ErpUser& u : erpUsers) {
        const QString id = QString::fromLatin1(u.id);
        // KIM46001 gives the integer key 46001. The unit 10000 is padded on the left to twelve
        // characters, unlike the user ids, which are padded on the right. Users with nullptr are
        // skipped here.
        if (u.name)
            ctx.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU) values (?,?,'E',?)",
                     {id.right(5).toInt(), QString::fromUtf8(u.name), QStringLiteral("10000").rightJustified(12)});
        // The user and the system user are both stored padded to ten characters; rows added by
        // hand need the same form to match these.
        ctx.exec(Db::Erp, "insert into sy811.f98owsec (SCUSER,SCSECUSR,SCEUSER) values (?,?,'01')",
                 {padded(id), padded(QStringLiteral("JDE"))});
        // The user id goes into the from column and the role into the to column, one role per
        // user. The id is padded just as in the security row, so the two tables join on equal
        // text.
        ctx.exec(Db::Erp, "insert into sy811.f95921 (RLFRROLE,RLTOROLE) values (?,?)",
                 {padded(id), padded(QString::fromLatin1(u.role))});
    }
}
