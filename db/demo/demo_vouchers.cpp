// The card and voucher part: one list of corporate-card approvals of the last two months, the
// card company's rows of most of them (tesmar.biz카드사내역) and the card company's approval
// workbook of the latest ones in the data folder's "samples", a third of its rows already stored,
// so that the card-work window's upload shows rows to load and to save.
#include "demo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

#include <xlsxwriter.h>

namespace {
QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct Merchant {
    const char* name;
    const char* businessNo;
    bool taxFree;
};

const QList<Merchant>& merchants()
{
    static const QList<Merchant> list{
        {"한우마을 식당", "214-81-71001", false},   {"천안 주유소", "312-85-71002", false},
        {"대한문구", "105-22-71003", false},         {"고속도로 휴게소", "124-81-71004", false},
        {"서울 택시", "220-19-71005", true},         {"우체국", "305-83-71006", true},
        {"하나로마트 풍세점", "312-82-71007", false}, {"코레일 천안아산역", "314-82-71008", false},
        {"스마트 철물", "312-07-71009", false},      {"그린 약국", "214-90-71010", true},
    };
    return list;
}

// The corporate cards of the list.
const QStringList& cards()
{
    static const QStringList list{"4518-4411-2233-0001", "4518-4411-2233-0002", "4518-4411-2233-0003",
                                  "4518-4411-2233-0004", "4518-4411-2233-0005", "9410-6512-3344-0006"};
    return list;
}
} // namespace

namespace {
// The company's card register: the six cards of the approvals and six more, their holders
// employees of the part's range of card holders (none of its merchants' or customers' numbers);
// the last two no longer in use.
struct RegisterCard {
    const char* number;
    const char* holder;
    const char* unit;
    const char* company;   // null: none
    const char* inUse;
};
const QList<RegisterCard>& registerCards()
{
    static const QList<RegisterCard> list{
        {"4518-4411-2233-0001", "71901", "10000", "00001", "Y"}, {"4518-4411-2233-0002", "71902", "10000", "00001", "Y"},
        {"4518-4411-2233-0003", "71903", "10000", "00001", "Y"}, {"4518-4411-2233-0004", "71904", "12020", nullptr, "Y"},
        {"4518-4411-2233-0005", "71905", "10000", "00001", "Y"}, {"9410-6512-3344-0006", "71906", "13010", "00001", "Y"},
        {"4518-4411-2233-0007", "71907", "10000", "00001", "Y"}, {"4518-4411-2233-0008", "71908", "14130", "00001", "Y"},
        {"4518-4411-2233-0009", "71909", "10000", "00001", "Y"}, {"4518-4411-2233-0010", "71910", "18000", "00001", "Y"},
        {"4518-4411-2233-0011", "71911", "10000", "00001", "N"}, {"4518-4411-2233-0012", "71912", "10000", "00001", "N"},
    };
    return list;
}

QString digitsOf(const QString& text)
{
    return QString(text).remove(QLatin1Char('-'));
}
} // namespace

// The ERP voucher of a sent approval, as the card batch program leaves it: the batch key with its
// ERP batch number (89001 + k) and day, the 'PQ' payable of the card company (75468) and its
// expense line on the holder, under document 890001 + k, all on the approval's day; so that the
// vouchers of a period add up to the card company's amounts of the approvals sent in it.
static void DemoSentCardVoucher(DemoContext& ctx, const DemoCardApproval& a, int k, const QString& key,
                                const QString& account, const QVariant& summary)
{
    const auto julian = [](const QDate& d) { return (d.year() / 100 - 19) * 100000 + (d.year() % 100) * 1000 + d.dayOfYear(); };
    static const QHash<QString, QString> accountIds{{QStringLiteral("61540.99"), QStringLiteral("00000781")},
                                                    {QStringLiteral("61560.99"), QStringLiteral("00000782")},
                                                    {QStringLiteral("81310.01"), QStringLiteral("00000801")}};
    const int batch = 89001 + k;
    const int document = 890001 + k;
    const int day = julian(a.day);
    const bool taxFree = a.vat == 0;
    QString holder;
    for (const RegisterCard& c : registerCards())
        if (u(c.number) == a.card)
            holder = u(c.holder);
    ctx.exec(Db::Erp, "insert into proddta.f0411z1 (VLEDBT,VLICU,VLDGJ,VLGLC,VLPID) values (?,?,?,'CARD','BIZPLAY')",
             {key, batch, day});
    ctx.exec(Db::Erp,
             "insert into proddta.f0411 (rpdgj,rpdct,rpdoc,rpicu,rpsfxe,rpexr1,rpag,rpatxa,rpstam) values (?,'PQ',?,?,0,?,?,?,?)",
             {day, document, batch, taxFree ? QStringLiteral("E") : QStringLiteral("V"), a.amount,
              taxFree ? 0.0 : a.amount - a.vat, a.vat});
    ctx.exec(Db::Erp,
             "insert into proddta.f0911 (GLCO,GLDCT,GLDOC,GLDGJ,GLJELN,GLICU,GLICUT,GLPOST,GLANI,GLLT,GLAA,GLEXA,GLEXR,"
             "GLAN8,GLSBL,GLUPMJ,GLAID) values ('00001','PQ',?,?,1,?,'V','P',?,'AA',?,?,?,75468,?,?,?)",
             {document, day, batch, QStringLiteral("10000.") + account, a.amount, a.merchant, summary,
              QStringLiteral("000") + holder, day, accountIds.value(account)});
    // The payable's automatic entry keeps the ledger balanced.
    ctx.exec(Db::Erp,
             "insert into proddta.f0911 (GLCO,GLDCT,GLDOC,GLDGJ,GLJELN,GLICU,GLICUT,GLPOST,GLANI,GLLT,GLAA,GLEXA,"
             "GLAN8,GLUPMJ) values ('00001','AE',?,?,2,?,'V','P','10000.21210.01','AA',?,?,75468,?)",
             {document, day, batch, -a.amount, a.merchant, day});
}

// The card-expense service's approvals of the part's cards: 60 of the list whose card company's
// rows are stored, the older third sent under keys of their own day, the rest waiting.
static void DemoCardServiceApprovals(DemoContext& ctx, const QList<DemoCardApproval>& approvals, int first)
{
    for (const RegisterCard& c : registerCards())
        ctx.exec(Db::Erp,
                 "insert into tesmar.bizplay_카드정보 (카드번호,사용자사번,부서코드,GL코드,회사코드,사용유무,수정자,수정일) "
                 "values (?,?,?,'CARD',?,?,'DEM10001',sysdate)",
                 {u(c.number), u(c.holder), u(c.unit), c.company ? QVariant(u(c.company)) : QVariant(), u(c.inUse)});
    // Half the merchants are suppliers of the ERP already; one never becomes a voucher.
    const QList<Merchant>& list = merchants();
    for (int i = 0; i < list.size(); i += 2)
        ctx.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX) values (?,?,'V',?,?)",
                 {71001 + i / 2, u(list[i].name), QStringLiteral("       12020"), u(list[i].businessNo)});
    ctx.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명) values ('17',?,?)",
             {digitsOf(u(list[5].businessNo)), u(list[5].name)});

    const QStringList accounts{"81310.01", "61540.99", "81310.01", "61560.99"};
    const QStringList summaries{"거래처 미팅 식대", "택배 발송 수수료", "직원 야근 식대", "업무용 휴대폰 요금"};
    constexpr int kApprovals = 60;
    constexpr int kSent = 20;
    for (int k = 0; k < kApprovals && first + k < approvals.size(); ++k) {
        const DemoCardApproval& a = approvals[first + k];
        QString holder;
        for (const RegisterCard& c : registerCards())
            if (u(c.number) == a.card)
                holder = u(c.holder);
        const bool taxFree = a.vat == 0;
        QString account = accounts[k % accounts.size()];
        QString unit = QStringLiteral("10000");
        if (k == 31) {
            // A card advance booked on the card unit 18000 whatever its unit.
            account = QStringLiteral("11260.21");
            unit = QStringLiteral("21100");
        }
        QVariant summary = summaries[k % summaries.size()];
        if (k == 33)
            summary = QStringLiteral("분기 워크숍 참석자 점심 식대 및 다과 구입 (영수증 별도 제출)");
        if (k == 35)
            summary = QVariant();
        QVariant sent;
        if (k < kSent)
            sent = a.day.toString(QStringLiteral("yy")) + QStringLiteral("%1").arg(a.day.dayOfYear(), 3, 10, QLatin1Char('0'))
                + QString::number(9001 + k);
        ctx.exec(Db::Erp,
                 "insert into tesmar.bizplay_0411m (card_no,erp_send,apv_dt,apv_no,apv_can_yn,appr_sts,erp_code,"
                 "mest_biz_no,mest_nm,MEST_TAXT_TYP_INFO,ErpID,user_emp_cd,dept_erp_cd,Summary) "
                 "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                 {a.card, sent, ctx.day(a.day), a.number, k == 40 ? QStringLiteral("Y") : QStringLiteral("N"),
                  k % 15 == 14 ? QStringLiteral("1") : QStringLiteral("9"), account, digitsOf(a.businessNo), a.merchant,
                  taxFree ? QStringLiteral("02") : QStringLiteral("01"), QStringLiteral("ZRCARD") + holder.right(2), holder,
                  unit, summary});
        if (sent.isValid())
            DemoSentCardVoucher(ctx, a, k, sent.toString(), account, summary);
    }
}

QList<DemoCardApproval> DemoCardApprovals(const QDate& today)
{
    // A stream of its own, so that every part that reads the list gets the same approvals.
    DemoContext draw(QString(), today);
    draw.beginPart(QStringLiteral("vouchers.approvals"));
    QList<DemoCardApproval> list;
    // 240 approvals over the 60 days up to yesterday, oldest first.
    constexpr int kCount = 240;
    const QDate first = today.addDays(-60);
    for (int i = 0; i < kCount; ++i) {
        DemoCardApproval a;
        a.day = first.addDays(i * 60 / kCount);
        a.number = QString::number(30010000 + i * 37 + draw.between(0, 30));
        a.card = draw.pick(cards());
        const Merchant& m = draw.pick(merchants());
        a.merchant = u(m.name);
        a.businessNo = QString::fromLatin1(m.businessNo);
        a.amount = i % 12 == 5 ? draw.between(100, 300) * 10000 : draw.between(5, 5000) * 100;
        a.vat = m.taxFree ? 0 : qRound(a.amount / 11.0);
        list << a;
    }
    return list;
}

bool WriteDemoWorkbook(const QString& path, const QList<QVariantList>& rows, QString* error)
{
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* wb = workbook_new(file.constData());
    if (!wb) {
        if (error)
            *error = QStringLiteral("cannot create ") + path;
        return false;
    }
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    lxw_format* dateFormat = workbook_add_format(wb);
    format_set_num_format(dateFormat, "yyyy-mm-dd");
    lxw_format* dateTimeFormat = workbook_add_format(wb);
    format_set_num_format(dateTimeFormat, "yyyy-mm-dd hh:mm");
    for (int r = 0; r < rows.size(); ++r) {
        const QVariantList& row = rows[r];
        for (int c = 0; c < row.size(); ++c) {
            const QVariant& v = row[c];
            if (v.isNull())
                continue;
            const auto rr = lxw_row_t(r);
            const auto cc = lxw_col_t(c);
            if (v.typeId() == QMetaType::QDate) {
                const QDate d = v.toDate();
                lxw_datetime dt{d.year(), d.month(), d.day(), 0, 0, 0.0};
                worksheet_write_datetime(ws, rr, cc, &dt, dateFormat);
            } else if (v.typeId() == QMetaType::QDateTime) {
                const QDateTime at = v.toDateTime();
                lxw_datetime dt{at.date().year(), at.date().month(), at.date().day(), at.time().hour(), at.time().minute(),
                                double(at.time().second())};
                worksheet_write_datetime(ws, rr, cc, &dt, dateTimeFormat);
            } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int
                       || v.typeId() == QMetaType::LongLong) {
                worksheet_write_number(ws, rr, cc, v.toDouble(), nullptr);
            } else {
                const QByteArray text = v.toString().toUtf8();
                worksheet_write_string(ws, rr, cc, text.constData(), nullptr);
            }
        }
    }
    const lxw_error err = workbook_close(wb);
    if (err != LXW_NO_ERROR) {
        if (error)
            *error = QString::fromUtf8(lxw_strerror(err)) + QStringLiteral(": ") + path;
        return false;
    }
    return true;
}

// The core part's customers' business numbers (see DemoCore), with dashes.
static QString coreCustomerBusinessNo(int i)
{
    return i == 0 ? QStringLiteral("123-45-67890")
                  : QStringLiteral("%1-%2-%3").arg(301 + i).arg(81 + i % 7).arg(10000 + i * 137, 5, 10, QLatin1Char('0'));
}

// The sales tax invoices uploaded for the sales voucher run: 60 of this month and the last, every
// other one already taken by a run of its day (keys 9301 and up of the part's batch range), the
// rest waiting; one without tax, one of this month of a business number no customer has (taken by
// a run before its customer left). The accounting team's sheet of this month's invoices, its first half stored.
static void DemoSalesBonds(DemoContext& ctx)
{
    const QStringList remarks{"사료대금", "축산 사료 공급", "첨가제", "운반비 포함", "월말 정산분"};
    const QDate today = ctx.today();
    const QDate first = QDate(today.year(), today.month(), 1).addMonths(-1);
    const int span = int(first.daysTo(today));
    constexpr int kInvoices = 60;
    QList<QVariantList> sheet;
    int monthRows = 0;
    for (int k = 0; k < kInvoices; ++k)
        monthRows += first.addDays(qint64(k) * span / (kInvoices - 1)).month() == today.month() ? 1 : 0;
    bool unknownPlaced = false;
    for (int k = 0; k < kInvoices; ++k) {
        const QDate day = first.addDays(qint64(k) * span / (kInvoices - 1));
        const int customer = ctx.between(0, 59);
        QString business = QString(coreCustomerBusinessNo(customer)).remove(QLatin1Char('-'));
        const bool thisMonth = day.month() == today.month();
        const bool taken = k % 2 == 0;
        if (!unknownPlaced && thisMonth && taken) {
            business = QStringLiteral("6098155501");
            unknownPlaced = true;
        }
        const double supply = ctx.between(50, 4000) * 1000.0;
        const double tax = k == 7 ? 0 : supply / 10;
        const QString full = ctx.day(day) + QStringLiteral("-4100%1-").arg(k + 1, 4, 10, QLatin1Char('0'))
            + QStringLiteral("%1").arg(ctx.between(10000000, 99999999));
        const QString remark = remarks[k % remarks.size()];
        QVariant sent = QStringLiteral("N");
        if (taken)
            sent = day.toString(QStringLiteral("yy")) + QStringLiteral("%1").arg(day.dayOfYear(), 3, 10, QLatin1Char('0'))
                + QString::number(9301 + k);
        // The sheet holds this month's invoices; its second half is not stored yet.
        if (thisMonth) {
            const QVariant total = supply + tax >= 1000000 ? QVariant(QLocale(QLocale::English).toString(supply + tax, 'f', 0))
                                                           : QVariant(supply + tax);
            const QString dashed = business.left(3) + QLatin1Char('-') + business.mid(3, 2) + QLatin1Char('-') + business.mid(5);
            sheet << QVariantList{day, full, dashed, total, supply, tax, remark};
            if (sheet.size() > (monthRows + 1) / 2)
                continue;
        }
        ctx.exec(Db::Erp,
                 "insert into tesmar.엑셀매출전표 (승인번호,작성일,사업자번호,합계액,공급가,세액,비고,저장여부,입력자,입력일) "
                 "values (?,?,?,?,?,?,?,?,'DEM10001',to_date(?,'yyyymmdd'))",
                 {full.right(8), ctx.day(day), business, supply + tax, supply, tax, remark, sent, ctx.day(day)});
    }
    const QString path = DemoSalesBondSampleFile(ctx.dataDir());
    QString error;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !WriteDemoWorkbook(path, sheet, &error))
        ctx.fail(error.isEmpty() ? QStringLiteral("cannot create ") + path : error);
}

// The business partners waiting to become ERP parties: three whose numbers the core part's
// customers hold, new customers on the units 30000 and 21100 (one the invoice's customer no one
// has yet), a supplier (search type "V"), and two rows of one new customer.
static void DemoPartners(DemoContext& ctx)
{
    struct Partner {
        QString businessNo;
        const char* name;
        const char* representative;
        const char* address;
        const char* unit;
        const char* type;
    };
    const QList<Partner> partners{
        {coreCustomerBusinessNo(0), "행복농장", "김 행 복", "충남 천안시 동남구 풍세면 1", "30000", "C"},
        {QString(coreCustomerBusinessNo(1)).remove(QLatin1Char('-')), "푸른축산", "이푸른", "충남 아산시 배방읍 2", "30000", "C"},
        {coreCustomerBusinessNo(2), "대한목장", "박대한", "경기 평택시 팽성읍 3", "21100", "C"},
        {"609-81-55501", "다온축산", "정다온", "경남 김해시 한림면 10", "30000", "C"},
        {"410-86-71021", "새빛양돈", "최새빛", "전남 나주시 왕곡면 11", "30000", "C"},
        {"410-86-71022", "들판한우", "한들판", "전북 정읍시 신태인읍 12", "21100", "C"},
        {"410-86-71023", "바른양계", "오바른", "충북 음성군 대소면 13", "21100", "C"},
        {"410 86 71024", "하늘농원", "윤하늘", "강원 횡성군 우천면 14", nullptr, "C"},
        {"410-86-71025", "산들목장", "서산들", "경북 상주시 함창읍 15", "30000", "C"},
        {"410-86-71026", "푸름사료운송", "임푸름", "충남 당진시 송악읍 16", "21100", "V"},
        {"410-86-71027", "고운축산", "강고운", "충남 홍성군 광천읍 17", "30000", "C"},
        {"4108671027", "고운축산 2농장", "강고운", "충남 홍성군 광천읍 18", "30000", "C"},
    };
    for (const Partner& p : partners)
        ctx.exec(Db::Erp, "insert into tesmar.엑셀거래처 (사업자번호,상호,대표자명,주소,부서,구분,저장여부) values (?,?,?,?,?,?,'N')",
                 {p.businessNo, u(p.name), u(p.representative), u(p.address), p.unit ? QVariant(u(p.unit)) : QVariant(),
                  u(p.type)});
}

// The card holders in the HR master with their departments and in the address book as
// employees of their card's unit (the pages name an approval's holder from either), and two
// approvals of this month of holders whose cards book to another unit (sent, under keys of the
// part's range).
static void DemoCardHolders(DemoContext& ctx)
{
    const QStringList names{"강민준", "고서연", "권도윤", "김하은", "남지호", "문서준",
                            "배수아", "송예준", "신지아", "안시우", "양하린", "유주원"};
    const QStringList depts{"D110", "D210", "D310"};
    const QList<RegisterCard>& cards = registerCards();
    for (int i = 0; i < cards.size(); ++i) {
        ctx.exec(Db::Erp, "insert into vodi.hha_emp_master (emp_id,emp_nm,dept_cd) values (?,?,?)",
                 {u(cards[i].holder), names[i % names.size()], depts[i % depts.size()]});
        ctx.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU) values (?,?,'E',?)",
                 {u(cards[i].holder).toInt(), names[i % names.size()], u(cards[i].unit).rightJustified(12, QLatin1Char(' '))});
    }
    const QDate today = ctx.today();
    const QString key = today.toString(QStringLiteral("yy")) + QStringLiteral("%1").arg(today.dayOfYear(), 3, 10, QLatin1Char('0'));
    const QList<std::pair<int, const char*>> moved{{1, "13010"}, {2, "14130"}};
    for (const auto& [card, unit] : moved) {
        const RegisterCard& c = cards[card];
        ctx.exec(Db::Erp,
                 "insert into tesmar.bizplay_0411m (card_no,erp_send,apv_dt,apv_no,apv_can_yn,appr_sts,erp_code,"
                 "mest_biz_no,mest_nm,MEST_TAXT_TYP_INFO,ErpID,user_emp_cd,dept_erp_cd,Summary) "
                 "values (?,?,?,?,'N','9','81310.01','2148171001',?,'01',?,?,?,?)",
                 {u(c.number), key + QString::number(9297 + card), ctx.day(today), QString::number(39990000 + card),
                  u(merchants()[0].name), QStringLiteral("ZRCARD") + u(c.holder).right(2), u(c.holder), u(unit),
                  QStringLiteral("타 부서 지원 출장 식대")});
    }
}

QString DemoSalesBondSampleFile(const QString& dataDir)
{
    return QDir(dataDir).filePath(QStringLiteral("samples/매출채권.xlsx"));
}

QString DemoCardSampleFile(const QString& dataDir)
{
    return QDir(dataDir).filePath(QStringLiteral("samples/카드사승인내역.xlsx"));
}

void DemoVouchers(DemoContext& ctx)
{
    const QList<DemoCardApproval> approvals = DemoCardApprovals(ctx.today());
    // The workbook holds the latest 150; the card company's rows are stored for everything before
    // them and for the first 50 of them.
    constexpr int kSheetRows = 150;
    constexpr int kStoredOfSheet = 50;
    const int sheetFirst = int(approvals.size()) - kSheetRows;
    for (int i = 0; i < sheetFirst + kStoredOfSheet; ++i) {
        const DemoCardApproval& a = approvals[i];
        const QString card = QString(a.card).remove(QLatin1Char('-'));
        const QString business = QString(a.businessNo).remove(QLatin1Char('-'));
        ctx.exec(Db::Erp,
                 "insert into tesmar.biz카드사내역 (승인일,승인번호,카드번호,승인금액,부가세,사업자번호,입력자,입력일,수정자,수정일) "
                 "values (?,?,?,?,?,?,'DEM10001',to_date(?,'yyyy-mm-dd hh24:mi:ss'),null,null)",
                 {ctx.day(a.day), a.number, card, a.amount, a.vat, business,
                  a.day.addDays(1).toString(QStringLiteral("yyyy-MM-dd 09:30:00"))});
    }

    // The card company's sheet: dates as date cells, amounts as numbers (the larger ones as texts
    // with separators, as some card companies send them), card and business numbers with dashes.
    QList<QVariantList> rows;
    for (int i = sheetFirst; i < approvals.size(); ++i) {
        const DemoCardApproval& a = approvals[i];
        const QVariant amount = a.amount >= 1000000 ? QVariant(QLocale(QLocale::English).toString(a.amount, 'f', 0))
                                                    : QVariant(a.amount);
        rows << QVariantList{a.day, a.number, a.card, amount, a.vat, a.businessNo};
    }
    // The card-expense service's approvals of those with a card company's row.
    DemoCardServiceApprovals(ctx, approvals, sheetFirst - 10);

    const QString path = DemoCardSampleFile(ctx.dataDir());
    QString error;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !WriteDemoWorkbook(path, rows, &error))
        ctx.fail(error.isEmpty() ? QStringLiteral("cannot create ") + path : error);
    DemoSalesBonds(ctx);
    DemoPartners(ctx);
    DemoCardHolders(ctx);
}
