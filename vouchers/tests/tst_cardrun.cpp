// The card voucher run of FrmITCard: the checks of its inputs, the approvals it selects, the
// values of their vouchers, the suppliers it finds or creates, the marks, the log and its file,
// and the runs that fail or are abandoned.
#include "appsettings.h"
#include "cardrun.h"
#include "connections.h"
#include "frmitcard.h"
#include "loginstate.h"
#include "engine.h"
#include "testdatabase.h"
#include "testmain.h"
#include "vouchertest.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {
const QDateTime kNow(QDate(2024, 3, 20), QTime(9, 5, 7));

struct Approval {
    QString card = QStringLiteral("4518-0001");
    QString day = QStringLiteral("20240305");
    QString number;
    QVariant cancel = QStringLiteral("N");
    QString state = QStringLiteral("9");
    QString code = QStringLiteral("81310.01");
    QString business = QStringLiteral("2148171001");
    QString merchant = QStringLiteral("한우마을 식당");
    QString taxType = QStringLiteral("01");
    QVariant unit = QStringLiteral("10000");
    QVariant summary = QStringLiteral("거래처 미팅 식대");
    QVariant amount = 11000;
    QVariant vat = 1000;
    bool cardCompanyRow = true;
    QVariant sent;
    bool holderNumber = true;   // the approval carries its holder's employee number
};

// The accounts, their tax flags and two cards of two holders.
void fixture(TestDatabase& db)
{
    OracleSqlite::setClock(kNow);
    struct Acct { const char* aid; const char* unit; const char* obj; const char* sub; };
    for (const Acct& a : {Acct{"00000801", "10000", "81310", "01"}, Acct{"00000781", "10000", "61540", "99"},
                          Acct{"00000215", "18000", "11260", "21"}})
        db.exec(Db::Erp, "insert into proddta.f0901 (GMAID,GMMCU,GMOBJ,GMSUB,GMDL01) values (?,?,?,?,'계정')",
                {a.aid, QString::fromLatin1(a.unit).rightJustified(12), QString::fromLatin1(a.obj).leftJustified(6),
                 QString::fromLatin1(a.sub).leftJustified(8)});
    db.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명,비고) select '18','81310.01','식대','Y' from dual union all "
                     "select '18','61540.99','수수료','N' from dual union all select '18','11260.21','선급금','Y' from dual");
    db.exec(Db::Erp, "insert into tesmar.bizplay_카드정보 (카드번호,사용자사번,부서코드,GL코드,회사코드,사용유무) select "
                     "'4518-0001','12345','10000','CARD','00001','Y' from dual union all select '4518-0002','23456','12020','CARD',null,'Y' from dual union all "
                     "select '4518-0003','34567','10000','CRD2','00001','Y' from dual");
}

int g_number = 30010000;

void add(TestDatabase& db, Approval a)
{
    if (a.number.isEmpty())
        a.number = QString::number(++g_number);
    QString holder;
    holder = a.card == QLatin1String("4518-0001") ? "12345" : a.card == QLatin1String("4518-0002") ? "23456" : "34567";
    db.exec(Db::Erp,
            "insert into tesmar.bizplay_0411m (card_no,erp_send,apv_dt,apv_no,apv_can_yn,appr_sts,erp_code,mest_biz_no,"
            "mest_nm,MEST_TAXT_TYP_INFO,ErpID,user_emp_cd,dept_erp_cd,Summary) values (?,?,?,?,?,?,?,?,?,?,'ZRKIM',?,?,?)",
            {a.card, a.sent, a.day, a.number, a.cancel, a.state, a.code, a.business, a.merchant, a.taxType,
             a.holderNumber ? QVariant(holder) : QVariant(), a.unit, a.summary});
    if (a.cardCompanyRow)
        db.exec(Db::Erp, "insert into tesmar.biz카드사내역 (승인일,승인번호,카드번호,승인금액,부가세) values (?,?,?,?,?)",
                {a.day, a.number, a.card, a.amount, a.vat});
}

std::unique_ptr<FrmITCard> window()
{
    LoginState s;
    s.gUserId = QStringLiteral("TST00001");
    s.gDeptName = QStringLiteral("전산");
    SetLoginState(s);
    auto w = std::make_unique<FrmITCard>();
    w->Form_Load();
    w->Txt승인일1->setText(QStringLiteral("20240301"));
    w->Txt승인일2->setText(QStringLiteral("20240320"));
    return w;
}

int count(TestDatabase& db, const QString& table)
{
    return db.scalar(Db::Erp, QStringLiteral("select count(*) from ") + table).toInt();
}
} // namespace

class TestCardRun : public QObject {
    Q_OBJECT

private slots:
    // The inputs are checked before anything is written.
    void refusedInputs_data()
    {
        QTest::addColumn<QString>("include");
        QTest::addColumn<QString>("exclude");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("focus");
        QTest::newRow("semicolon") << "12345;23456" << "" << "20240301" << "전표생성 대상에는 사번(숫자5자리)만 입력하세요"
                                   << "Txt생성대상";
        QTest::newRow("four digits") << "1234" << "" << "20240301" << "전표생성 대상에는 사번(숫자5자리)만 입력하세요"
                                     << "Txt생성대상";
        QTest::newRow("exponent") << "1e5" << "" << "20240301" << "전표생성 대상에는 사번(숫자5자리)만 입력하세요"
                                  << "Txt생성대상";
        QTest::newRow("exclusion") << "" << "12345,x2345" << "20240301" << "전표생성 제외에는 사번(숫자5자리)만 입력하세요"
                                   << "Txt제외대상";
        QTest::newRow("no day") << "" << "" << "20240230" << "일자입력이 잘못되었습니다." << "";
        QTest::newRow("seven digits") << "" << "" << "2024031" << "일자입력이 잘못되었습니다." << "";
        QTest::newRow("month 13") << "" << "" << "20241301" << "일자입력이 잘못되었습니다." << "";
    }
    void refusedInputs()
    {
        QFETCH(QString, include);
        QFETCH(QString, exclude);
        QFETCH(QString, from);
        QFETCH(QString, box);
        QFETCH(QString, focus);
        TestDatabase db;
        fixture(db);
        add(db, Approval());
        auto w = window();
        w->show();
        w->Txt생성대상->setText(include);
        w->Txt제외대상->setText(exclude);
        w->Txt승인일1->setText(from);
        w->Cmd전송->click();
        QCOMPARE(db.msgs.texts(), QStringList{box});
        if (!focus.isEmpty()) {
            auto* edit = w->findChild<QLineEdit*>(focus);
            QVERIFY(QTest::qWaitFor([&] { return edit->hasFocus(); }, 1000));
            QCOMPARE(edit->selectedText(), edit->text());
        }
        QCOMPARE(count(db, "proddta.f0411z1"), 0);
        QCOMPARE(w->Txt메시지->toPlainText(), QString());
    }

    // The lists choose the holders; blanks are removed first.
    void lists_data()
    {
        QTest::addColumn<QString>("include");
        QTest::addColumn<QString>("exclude");
        QTest::addColumn<QStringList>("sentCards");
        QTest::newRow("everybody") << "" << "" << QStringList{"4518-0001", "4518-0002", "4518-0003"};
        QTest::newRow("two") << "12345, 23456" << "" << QStringList{"4518-0001", "4518-0002"};
        QTest::newRow("left out") << "" << " 34567 " << QStringList{"4518-0001", "4518-0002"};
        QTest::newRow("both") << "12345,23456" << "23456" << QStringList{"4518-0001"};
    }
    void lists()
    {
        QFETCH(QString, include);
        QFETCH(QString, exclude);
        QFETCH(QStringList, sentCards);
        TestDatabase db;
        fixture(db);
        for (const char* card : {"4518-0001", "4518-0002", "4518-0003"}) {
            Approval a;
            a.card = QString::fromLatin1(card);
            add(db, a);
        }
        auto w = window();
        w->Txt생성대상->setText(include);
        w->Txt제외대상->setText(exclude);
        w->Cmd전송->click();
        QCOMPARE(db.rows(Db::Erp, "select card_no from tesmar.bizplay_0411m where erp_send is not null order by card_no"),
                 sentCards);
        QVERIFY(TopLine(*w).endsWith(QString::number(sentCards.size()) + QStringLiteral("건이 입력되었습니다.")));
        QCOMPARE(count(db, "proddta.f0411z1"), int(sentCards.size()));
        QVERIFY(db.msgs.texts().isEmpty());
    }

    // Only complete, approved, unsent approvals of the last two months and the period go.
    void selection()
    {
        TestDatabase db;
        fixture(db);
        Approval a;
        a.number = QStringLiteral("1");
        add(db, a);                                  // sent
        a.number = QStringLiteral("2");
        a.day = QStringLiteral("20240119");
        add(db, a);                                  // older than two months
        a.number = QStringLiteral("3");
        a.day = QStringLiteral("20240305");
        a.state = QStringLiteral("1");
        add(db, a);                                  // not approved
        a.number = QStringLiteral("4");
        a.state = QStringLiteral("9");
        a.sent = QStringLiteral("240640001");
        add(db, a);                                  // sent before
        a.number = QStringLiteral("5");
        a.sent = QVariant();
        a.cardCompanyRow = false;
        add(db, a);                                  // no card company's row
        a.number = QStringLiteral("6");
        a.cardCompanyRow = true;
        a.amount = 0;
        add(db, a);                                  // card company's amount 0
        a.number = QStringLiteral("7");
        a.amount = 5500;
        a.code = QStringLiteral("8131.01");
        add(db, a);                                  // account code not of 8 characters
        a.number = QStringLiteral("8");
        a.code = QStringLiteral("81310.01");
        a.unit = QVariant();
        add(db, a);                                  // no unit
        a.number = QStringLiteral("9");
        a.unit = QStringLiteral("10000");
        a.business = QStringLiteral("3058371006");
        add(db, a);                                  // a merchant that never becomes a voucher
        db.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명) values ('17','3058371006','우체국')");
        // The sent merchant's number under another class of codes does not keep it out.
        db.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명) values ('16','2148171001','다른 분류')");
        a.number = QStringLiteral("10");
        a.business = QStringLiteral("2148171001");
        a.day = QStringLiteral("20240321");
        add(db, a);                                  // after the period
        a.number = QStringLiteral("11");
        a.day = QStringLiteral("20240229");
        add(db, a);                                  // the day before the period
        a.number = QStringLiteral("12");
        a.day = QStringLiteral("20240120");
        add(db, a);                                  // two months before today, to the day
        // Approval 1's number on the other card, and its cancellation: neither approved.
        a.number = QStringLiteral("1");
        a.day = QStringLiteral("20240305");
        a.state = QStringLiteral("1");
        a.cardCompanyRow = false;
        a.card = QStringLiteral("4518-0002");
        add(db, a);
        a.card = QStringLiteral("4518-0001");
        a.cancel = QStringLiteral("Y");
        add(db, a);
        // Approval 1's number on its card again the day after the period, approved: not sent.
        a.cancel = QStringLiteral("N");
        a.state = QStringLiteral("9");
        a.cardCompanyRow = true;
        a.day = QStringLiteral("20240321");
        add(db, a);
        auto w = window();
        w->Cmd전송->click();
        QCOMPARE(db.rows(Db::Erp, "select apv_no from tesmar.bizplay_0411m where erp_send is not null and erp_send <> '240640001'"),
                 QStringList{"1"});
        QCOMPARE(db.rows(Db::Erp, "select apv_dt from tesmar.bizplay_0411m where apv_no = '1' and erp_send is not null"),
                 QStringList{"20240305"});
        QCOMPARE(db.rows(Db::Erp, "select apv_dt||' '||card_no||' '||apv_can_yn from tesmar.bizplay_0411m where apv_no = '1' "
                                  "and erp_send is null order by 1"),
                 (QStringList{"20240305 4518-0001 Y", "20240305 4518-0002 N", "20240321 4518-0001 N"}));
        QVERIFY2(TopLine(*w).endsWith(QStringLiteral(" 1건이 입력되었습니다.")), qPrintable(TopLine(*w)));

        // A period from January: of the approvals older than the period above, the one of two
        // months back to the day goes, the one of the day before stays.
        w->Txt승인일1->setText(QStringLiteral("20240101"));
        w->Txt승인일2->setText(QStringLiteral("20240120"));
        w->Cmd전송->click();
        QCOMPARE(db.rows(Db::Erp, "select apv_no from tesmar.bizplay_0411m where erp_send is not null and erp_send <> '240640001' "
                                  "order by apv_dt"),
                 (QStringList{"12", "1"}));
        QVERIFY2(TopLine(*w).endsWith(QStringLiteral(" 1건이 입력되었습니다.")), qPrintable(TopLine(*w)));
    }

    // The values of a voucher from its approval.
    void values_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("taxType");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QVariant>("summary");
        QTest::addColumn<QString>("header");   // vlag|vlatxa|vlstam|vlexr1|vlkco|vlmcu|vlrmk|vlglba
        QTest::addColumn<QString>("line");     // vnani|vnaa|vnsbl
        QTest::newRow("taxed") << "81310.01" << "10000" << "01" << "4518-0001" << QVariant("거래처 미팅 식대")
                               << "11000|10000|1000|V|00001|       10000|거래처 미팅 식대/4|00000801"
                               << "       10000.81310.01|10000|00012345";
        QTest::newRow("tax-free merchant") << "81310.01" << "10000" << "02" << "4518-0001" << QVariant("식대")
                                           << "11000|11000|0|E|00001|       10000|식대/4|00000801"
                                           << "       10000.81310.01|11000|00012345";
        QTest::newRow("account without tax") << "61540.99" << "10000" << "01" << "4518-0001" << QVariant("수수료")
                                             << "11000|11000|0|E|00001|       10000|수수료/4|00000781"
                                             << "       10000.61540.99|11000|00012345";
        QTest::newRow("card advance") << "11260.21" << "21100" << "01" << "4518-0001" << QVariant("선급")
                                      << "11000|10000|1000|V|00001|       10000|선급/4|00000215"
                                      << "       18000.11260.21|10000|00012345";
        QTest::newRow("long summary") << "81310.01" << "10000" << "01" << "4518-0003"
                                      << QVariant("1234567890123456789012345678901234567890")
                                      << "11000|10000|1000|V|00001|       10000|1234567890123456789012345678/4|00000801"
                                      << "       10000.81310.01|10000|00034567";
        // 28 of the remark's 30 bytes before "/4": fourteen syllables; a syllable that would pass
        // them is left out whole.
        QTest::newRow("long Korean summary") << "81310.01" << "10000" << "01" << "4518-0001"
                                             << QVariant("가나다라마바사아자차카타파하거너더러머버")
                                             << "11000|10000|1000|V|00001|       10000|가나다라마바사아자차카타파하/4|00000801"
                                             << "       10000.81310.01|10000|00012345";
        QTest::newRow("mixed summary") << "81310.01" << "10000" << "01" << "4518-0001"
                                       << QVariant("a가나다라마바사아자차카타파하거")
                                       << "11000|10000|1000|V|00001|       10000|a가나다라마바사아자차카타파/4|00000801"
                                       << "       10000.81310.01|10000|00012345";
        QTest::newRow("no summary, no company") << "81310.01" << "10000" << "01" << "4518-0002" << QVariant()
                                                << "11000|10000|1000|V|00001|       12020|/4|00000801"
                                                << "       10000.81310.01|10000|00023456";
    }
    void values()
    {
        QFETCH(QString, code);
        QFETCH(QString, unit);
        QFETCH(QString, taxType);
        QFETCH(QString, card);
        QFETCH(QVariant, summary);
        QFETCH(QString, header);
        QFETCH(QString, line);
        TestDatabase db;
        fixture(db);
        Approval a;
        a.code = code;
        a.unit = unit;
        a.taxType = taxType;
        a.card = card;
        a.summary = summary;
        add(db, a);
        auto w = window();
        w->Cmd전송->click();
        QCOMPARE(db.rows(Db::Erp, "select vlag, vlatxa, vlstam, trim(vlexr1), vlkco, vlmcu, trim(vlrmk), vlglba "
                                  "from proddta.f0411z1"),
                 QStringList{header});
        QCOMPARE(db.rows(Db::Erp, "select rtrim(vnani), vnaa, vnsbl from proddta.f0911z1"), QStringList{line});
        QCOMPARE(db.scalar(Db::Erp, "select vldgj from proddta.f0411z1").toInt(), 124065);
    }

    // The net amount is the exact difference of the amount and its VAT, past a double's digits.
    void exactNetAmount()
    {
        TestDatabase db;
        fixture(db);
        Approval a;
        a.amount = 9007199254740993LL;
        a.vat = 1;
        add(db, a);
        auto w = window();
        w->Cmd전송->click();
        QCOMPARE(db.rows(Db::Erp, "select vlag, vlatxa, vlstam from proddta.f0411z1"),
                 QStringList{"9007199254740993|9007199254740992|1"});
        QCOMPARE(db.rows(Db::Erp, "select vnaa from proddta.f0911z1"), QStringList{"9007199254740992"});
    }

    // An approval that arrives without its holder's employee number still goes: its line's
    // subledger is "000" and nothing more, and the approvals beside it go with it.
    void approvalWithoutEmployeeNumber()
    {
        TestDatabase db;
        fixture(db);
        Approval a;
        a.holderNumber = false;
        add(db, a);
        add(db, Approval{.card = QStringLiteral("4518-0002")});
        auto w = window();
        w->Cmd전송->click();
        QCOMPARE(db.rows(Db::Erp, "select trim(vnsbl), vnsblt from proddta.f0911z1 order by vnsbl"),
                 (QStringList{"000|A", "00023456|A"}));
        QCOMPARE(db.scalar(Db::Erp, "select count(*) from tesmar.bizplay_0411m where erp_send is null").toInt(), 0);
    }

    // Suppliers: found by the digits among suppliers below unit 30000, else created once per
    // merchant; each approval its own key, stored in erp_send.
    void suppliers()
    {
        TestDatabase db;
        fixture(db);
        db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX) select "
                         "75001,'알던 상회','V','       12020','312-85-71002' from dual union all select 75002,'본사 거래처','V','       30000','105-22-71003' from dual");
        // A supplier row of the same number whose unit holds letters is no unit below 30000 (and
        // fails no lookup).
        db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX) select "
                         "75003,'공장 거래처','V','       PLANT','105-22-71003' from dual union all select 75000,'공장 거래처','V','       PLANT','312-85-71002' from dual");
        // The merchant's number as a customer's on a unit below 30000 is no supplier; a supplier
        // numbered below the range does not move the new one's number.
        db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX) select "
                         "51003,'문구 고객','C','       12020','105-22-71003' from dual union all select 150000,'옛 거래처','V','       12020','220-81-71004' from dual");
        Approval a;
        a.business = QStringLiteral("3128571002");
        add(db, a);                                  // known
        a.business = QStringLiteral("1052271003");
        a.merchant = QStringLiteral("김's 문구");
        add(db, a);                                  // its supplier is on unit 30000: a new one
        add(db, a);                                  // the same merchant again
        // The card company gives that approval's number again the next day.
        a.number = QString::number(g_number);
        a.day = QStringLiteral("20240306");
        add(db, a);
        auto w = window();
        w->Cmd전송->click();
        QCOMPARE(db.rows(Db::Erp, "select aban8, trim(abalph), trim(abtax), trim(abuser) from proddta.f0101 "
                                  "where aban8 >= 200000"),
                 QStringList{"200000|김's 문구|105-22-71003|ZRKIM"});
        QCOMPARE(db.rows(Db::Erp, "select vlan8, count(*) from proddta.f0411z1 group by vlan8 order by vlan8"),
                 (QStringList{"75001|1", "200000|3"}));
        QCOMPARE(count(db, "proddta.f0401"), 1);
        QCOMPARE(count(db, "proddta.f0116"), 1);
        QCOMPARE(count(db, "proddta.f0111"), 1);
        const QStringList keys = db.rows(Db::Erp, "select erp_send from tesmar.bizplay_0411m order by erp_send");
        QCOMPARE(keys.size(), 4);
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 4);
        for (const QString& k : keys) {
            QCOMPARE(k.size(), 9);
            QVERIFY(k.startsWith(QStringLiteral("24080")));
            QCOMPARE(db.scalar(Db::Erp, "select count(*) from proddta.f0411z1 a join proddta.f0911z1 b on b.vnedbt = a.vledbt "
                                        "where trim(a.vledbt) = ?", {k}).toInt(), 1);
        }
        // The next run finds nothing more.
        w->Cmd전송->click();
        QVERIFY(TopLine(*w).endsWith(QStringLiteral(" 입력할 내용이 없습니다.")));
        QCOMPARE(count(db, "proddta.f0411z1"), 4);
    }

    // A merchant's name wider than the expense line's explanation (30 bytes) is cut there on a
    // whole character. Where it names a new supplier it must fit the address book's 40 bytes, else
    // the approval is left out with nothing of it written (no supplier either), its line naming
    // the approval, the field and the limit; a known supplier's approval goes whatever its name.
    void longMerchantName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("known");     // the merchant is a supplier of the ERP already
        QTest::addColumn<QString>("line");   // the expense line's explanation, or empty: left out
        QTest::addColumn<QString>("why");    // the log line of an approval left out
        QTest::newRow("16 syllables, new supplier") << "가나다라마바사아자차카타파하가나" << false << "가나다라마바사아자차카타파하가" << "";
        QTest::newRow("a letter and 16 syllables, new supplier")
            << "A가나다라마바사아자차카타파하가나" << false << "A가나다라마바사아자차카타파하" << "";
        QTest::newRow("21 syllables, new supplier")
            << "가나다라마바사아자차카타파하가나다라마바사" << false << ""
            << "가맹점명의 길이가 42바이트로, 최대 40바이트(한글 20자)를 넘습니다.";
        QTest::newRow("21 syllables, known supplier") << "가나다라마바사아자차카타파하가나다라마바사" << true
                                                      << "가나다라마바사아자차카타파하가" << "";
    }
    void longMerchantName()
    {
        QFETCH(QString, name);
        QFETCH(bool, known);
        QFETCH(QString, line);
        QFETCH(QString, why);
        TestDatabase db;
        fixture(db);
        if (known)
            db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX) values "
                             "(75001,'알던 상회','V','       12020','105-22-71003')");
        Approval a;
        a.number = QStringLiteral("30020001");
        a.business = QStringLiteral("1052271003");
        a.merchant = name;
        add(db, a);
        Approval b;
        b.number = QStringLiteral("30020002");
        add(db, b);
        auto w = window();
        w->Cmd전송->click();
        QVERIFY(db.msgs.texts().isEmpty());
        const QString explained = "select a.apv_no, trim(n.vnexa) from tesmar.bizplay_0411m a "
                                  "join proddta.f0911z1 n on trim(n.vnedbt) = a.erp_send order by a.apv_no";
        const QString suppliers = "select trim(abalph), trim(abtax) from proddta.f0101 where aban8 >= 200000 order by abtax";
        if (line.isEmpty()) {
            ExpectOneLeftOut(*w->Txt메시지, 1, QStringLiteral("승인번호 30020001: ") + why);
            QCOMPARE(db.rows(Db::Erp, explained), QStringList{"30020002|한우마을 식당"});
            QCOMPARE(db.rows(Db::Erp, suppliers), QStringList{"한우마을 식당|214-81-71001"});
            QCOMPARE(db.rows(Db::Erp, "select apv_no from tesmar.bizplay_0411m where erp_send is null"), QStringList{"30020001"});
            return;
        }
        QCOMPARE(w->Txt메시지->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 1);
        QVERIFY2(TopLine(*w).endsWith(QStringLiteral(" 2건이 입력되었습니다.")), qPrintable(TopLine(*w)));
        QCOMPARE(db.rows(Db::Erp, explained), (QStringList{"30020001|" + line, "30020002|한우마을 식당"}));
        const QStringList created = known ? QStringList{"한우마을 식당|214-81-71001"}
                                          : QStringList{name + "|105-22-71003", "한우마을 식당|214-81-71001"};
        QCOMPARE(db.rows(Db::Erp, suppliers), created);
        QCOMPARE(db.scalar(Db::Erp, "select count(*) from tesmar.bizplay_0411m where erp_send is null").toInt(), 0);
    }

    // A supplier number follows the largest of the range.
    void nextSupplierNumber()
    {
        TestDatabase db;
        fixture(db);
        db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1) select 200041,'공급사','V' from dual union all select 300000,'범위밖','V' from dual");
        add(db, Approval());
        auto w = window();
        w->Cmd전송->click();
        QCOMPARE(db.scalar(Db::Erp, "select vlan8 from proddta.f0411z1").toInt(), 200042);
    }

    // Nothing to send: the line, the commit and the log file.
    void nothingToSend()
    {
        TestDatabase db;
        fixture(db);
        QVERIFY(QDir(AppPaths::logDir()).removeRecursively());
        auto w = window();
        w->Cmd전송->click();
        const QString top = TopLine(*w);
        QVERIFY2(top.contains(QRegularExpression(QStringLiteral("^\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d 입력할 내용이 없습니다\\.$"))),
                 qPrintable(top));
        QFile f(w->lastLogFile());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()), top + QLatin1Char('\n'));
        QVERIFY(db.msgs.texts().isEmpty());
    }

    // A failing insert: nothing of the run stays, no box, the error on top of the log, no file.
    void failingInsert()
    {
        TestDatabase db;
        fixture(db);
        QVERIFY(QDir(AppPaths::logDir()).removeRecursively());
        add(db, Approval());                         // a new merchant: a supplier
        Approval b;
        b.code = QStringLiteral("81310.02");         // an account the ERP lacks: no short id
        add(db, b);
        auto w = window();
        w->Cmd전송->click();
        QCOMPARE(count(db, "proddta.f0411z1") + count(db, "proddta.f0911z1") + count(db, "proddta.f0101")
                     + count(db, "tesmar.bizplay_0411m where erp_send is not null"),
                 0);
        QVERIFY(db.msgs.texts().isEmpty());
        QVERIFY2(TopLine(*w).contains(QRegularExpression(QStringLiteral(" : \\d+$"))), qPrintable(TopLine(*w)));
        // The core's error log of the day is there; no voucher log.
        QCOMPARE(QDir(AppPaths::logDir()).entryList({QStringLiteral("*.txt")}, QDir::Files), QStringList());
        QCOMPARE(QDir(AppPaths::logDir()).entryList({QStringLiteral("error_*.log")}, QDir::Files).size(), 1);
    }

    // A supplier lookup that fails abandons the run: rolled back and ended, then its box and
    // "거래처 읽기 오류"; nothing written, no log line.
    void failingLookup()
    {
        TestDatabase db;
        fixture(db);
        add(db, Approval());
        QVERIFY(db.exec(Db::Erp, "drop table proddta.f0101"));
        auto w = window();
        QStringList early;
        WatchBoxesOfARun(db, &early);
        w->Cmd전송->click();
        db.msgs.onBox = nullptr;
        QCOMPARE(early, QStringList());
        const QStringList texts = db.msgs.texts();
        QCOMPARE(texts.size(), 2);
        QVERIFY2(texts.first().contains(QStringLiteral("f0101")), qPrintable(texts.first()));
        QCOMPARE(texts.last(), QStringLiteral("거래처 읽기 오류"));
        QCOMPARE(count(db, "proddta.f0411z1") + count(db, "tesmar.bizplay_0411m where erp_send is not null"), 0);
        QCOMPARE(w->Txt메시지->toPlainText(), QString());
    }

    // An approval marked by another run between the selection and its own mark fails the run,
    // and nothing of it stays. On the embedded engine the run holds the write lock from its
    // first voucher on, so another connection's mark waits; on the server the mark that changes
    // no row fails the run.
    void markedMeanwhile()
    {
        TestDatabase db;
        fixture(db);
        Approval a;
        a.number = QStringLiteral("30019001");
        add(db, a);
        a.number = QStringLiteral("30019002");
        add(db, a);
        auto w = window();
        RunAgainstOtherRun(db, w->Cmd전송, w->Txt메시지, QStringLiteral("f0411z1"),
                           QStringLiteral("update tesmar.bizplay_0411m set erp_send = '240799999' where apv_no = '30019002'"));
        QCOMPARE(count(db, "proddta.f0411z1") + count(db, "proddta.f0911z1") + count(db, "proddta.f0101"), 0);
        QCOMPARE(db.rows(Db::Erp, "select apv_no, erp_send from tesmar.bizplay_0411m order by apv_no"),
                 (QStringList{"30019001|<null>", "30019002|<null>"}));
    }

    // The window's right is checked again before a run.
    void right()
    {
        TestDatabase db;
        fixture(db);
        add(db, Approval());
        auto w = window();
        LoginState s;
        s.gUserId = QStringLiteral("TST00002");
        s.gDeptName = QStringLiteral("영업");
        SetLoginState(s);
        w->Cmd전송->click();
        QCOMPARE(db.msgs.texts(), QStringList{"권한이 없습니다."});
        QCOMPARE(count(db, "proddta.f0411z1"), 0);
    }
};

XOV_TEST_CLASS(TestCardRun)
#include "tst_cardrun.moc"
