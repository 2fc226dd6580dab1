// The creation of the uploaded partners of FrmIT매출: a partner the ERP knows is only marked, a
// new one gets the next number of 90001-99999 and its rows, the log, and the runs that end early.
#include "connections.h"
#include "customerrun.h"
#include "frmitsales.h"
#include "loginstate.h"
#include "engine.h"
#include "testdatabase.h"
#include "testmain.h"
#include "vouchertest.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {
void partner(TestDatabase& db, const QString& business, const QString& name, const QString& type,
             const QVariant& unit = QStringLiteral("30000"))
{
    QVERIFY(db.exec(Db::Erp, "insert into tesmar.엑셀거래처 (사업자번호,상호,대표자명,주소,부서,구분,저장여부) "
                             "values (?,?,'김 대 표','충남 천안시 1',?,?,'N')",
                    {business, name, unit, type}));
}

std::unique_ptr<FrmIT매출> window(const QString& dept = QStringLiteral("전산"))
{
    OracleSqlite::setClock(QDateTime(QDate(2024, 3, 20), QTime(9, 5, 7)));
    LoginState s;
    s.gUserId = QStringLiteral("TST00001");
    s.gDeptName = dept;
    SetLoginState(s);
    auto w = std::make_unique<FrmIT매출>();
    w->Form_Load();
    return w;
}

// Yes to the question, then the run.
void run(TestDatabase& db, FrmIT매출& w)
{
    db.msgs.answers << MsgButton::Yes;
    w.CmdCust->click();
}

int count(TestDatabase& db, const QString& table)
{
    return db.scalar(Db::Erp, QStringLiteral("select count(*) from ") + table).toInt();
}

// The rows of a party: address book, address, who's who, customer master.
QString partyRows(TestDatabase& db, int an8)
{
    const QVariantList k{an8};
    return QStringLiteral("%1 %2 %3 %4")
        .arg(db.scalar(Db::Erp, "select count(*) from proddta.f0101 where aban8 = ?", k).toInt())
        .arg(db.scalar(Db::Erp, "select count(*) from proddta.f0116 where alan8 = ?", k).toInt())
        .arg(db.scalar(Db::Erp, "select count(*) from proddta.f0111 where wwan8 = ?", k).toInt())
        .arg(db.scalar(Db::Erp, "select count(*) from proddta.f03012 where aian8 = ?", k).toInt());
}

QStringList marks(TestDatabase& db)
{
    return db.rows(Db::Erp, "select 상호, 저장여부 from tesmar.엑셀거래처 order by 상호");
}
} // namespace

class TestCustomerRun : public QObject {
    Q_OBJECT

private slots:
    // A partner whose digits a customer's abtax holds creates nothing and is counted.
    void knownCustomer()
    {
        TestDatabase db;
        db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABTAX) values (51001,'행복농장','C','1234567890')");
        partner(db, "123-45-67890", "행복농장", "C");
        auto w = window();
        run(db, *w);
        QCOMPARE(db.msgs.texts(), QStringList{"거래처코드를 생성하시겠습니까?"});
        QCOMPARE(db.msgs.boxes.first().buttons, MsgButton::Yes | MsgButton::No);
        QCOMPARE(db.msgs.boxes.first().icon, MsgIcon::Exclamation);
        QVERIFY2(TopLine(*w).endsWith(QStringLiteral(" 1건이 입력되었습니다.")), qPrintable(TopLine(*w)));
        QCOMPARE(count(db, "proddta.f0101"), 1);
        QCOMPARE(count(db, "proddta.f0116"), 0);
        QCOMPARE(marks(db), QStringList{"행복농장|Y"});
        // This run writes no log file.
        QVERIFY(w->lastLogFile().isEmpty());
    }

    void newParty_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVariant>("lastNumber");   // the largest of 90001-99999 already there, or none
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("rows");
        QTest::newRow("C, first of the range") << "C" << QVariant() << 90001 << "1 1 2 2";
        QTest::newRow("C after 90041") << "C" << QVariant(90041) << 90042 << "1 1 2 2";
        QTest::newRow("V") << "V" << QVariant(90041) << 90042 << "1 1 2 0";
    }
    // A new partner: the next number, its unit, four or six rows.
    void newParty()
    {
        QFETCH(QString, type);
        QFETCH(QVariant, lastNumber);
        QFETCH(int, expected);
        QFETCH(QString, rows);
        TestDatabase db;
        db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1) select 100001,'범위 밖','C' from dual union all select 89999,'범위 밖','E' from dual");
        // The partner's business number under another search type is no party of its type.
        db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABTAX) values (100002,'새빛 직원','E','410-86-71021')");
        if (!lastNumber.isNull())
            db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1) values (?,'기존','C')", {lastNumber});
        partner(db, "410-86-71021", "새빛양돈", type);
        auto w = window();
        run(db, *w);
        QCOMPARE(db.msgs.texts().size(), 1);
        QVERIFY2(TopLine(*w).endsWith(QStringLiteral(" 1건이 입력되었습니다.")), qPrintable(TopLine(*w)));
        QCOMPARE(partyRows(db, expected), rows);
        QCOMPARE(db.rows(Db::Erp, "select abmcu, trim(abat1), trim(abalph), trim(abtax) from proddta.f0101 where aban8 = ?", {expected}),
                 QStringList{"       30000|" + type + "|새빛양돈|410-86-71021"});
        QCOMPARE(marks(db), QStringList{"새빛양돈|Y"});
    }

    void oneNumberTwice_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("rows");
        QTest::newRow("C") << "C" << "1 1 2 2";
        QTest::newRow("V") << "V" << "1 1 2 0";
    }
    // Two pending rows of one business number create one party; both end done and counted.
    void oneNumberTwice()
    {
        QFETCH(QString, type);
        QFETCH(QString, rows);
        TestDatabase db;
        partner(db, "410-86-71027", "고운축산", type);
        partner(db, "410 86 71027", "고운축산 2농장", type);
        auto w = window();
        run(db, *w);
        QVERIFY2(TopLine(*w).endsWith(QStringLiteral(" 2건이 입력되었습니다.")), qPrintable(TopLine(*w)));
        QCOMPARE(count(db, "proddta.f0101"), 1);
        QCOMPARE(partyRows(db, 90001), rows);
        QCOMPARE(marks(db), (QStringList{"고운축산|Y", "고운축산 2농장|Y"}));
    }

    // A new partner whose name is wider than the address book's 40 bytes (21 syllables, 42
    // bytes) stays pending with nothing of it written, its line naming it, the field and the
    // limit; the next partner is created with the number the first would have taken.
    void tooWideNameLeftOut()
    {
        TestDatabase db;
        partner(db, "410-86-71021", "가나다라마바사아자차카타파하가나다라마바사", "C");
        partner(db, "410-86-71022", "가나다라마바사아자차카타파하가나다라마바", "C");   // 40 bytes: fits
        auto w = window();
        run(db, *w);
        QCOMPARE(db.msgs.texts().size(), 1);
        ExpectOneLeftOut(*w->Txt메시지, 1, QStringLiteral("사업자번호 4108671021: 상호의 길이가 42바이트로, 최대 40바이트(한글 20자)를 넘습니다."));
        QCOMPARE(db.rows(Db::Erp, "select aban8, trim(abtax) from proddta.f0101"), QStringList{"90001|410-86-71022"});
        QCOMPARE(partyRows(db, 90001), QStringLiteral("1 1 2 2"));
        QCOMPARE(marks(db), (QStringList{"가나다라마바사아자차카타파하가나다라마바|Y", "가나다라마바사아자차카타파하가나다라마바사|N"}));
    }

    // A new partner whose unit or search type is too wide for the address book, counted as the
    // row writes it (the unit after seven blanks in the twelve of ABMCU), stays pending with
    // nothing of it written, its line naming the field, its width and its limit; the partner
    // after it is created all the same.
    void tooWideFieldLeftOut_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("line");
        QTest::newRow("unit of three syllables") << "가나다" << "C" << "부서의 길이가 6바이트로, 최대 5바이트(한글 2자)를 넘습니다.";
        QTest::newRow("unit of six digits") << "300001" << "C" << "부서의 길이가 6바이트로, 최대 5바이트(한글 2자)를 넘습니다.";
        QTest::newRow("search type of two syllables") << "30000" << "가나" << "구분의 길이가 4바이트로, 최대 3바이트(한글 1자)를 넘습니다.";
        QTest::newRow("search type of four letters") << "30000" << "CUST" << "구분의 길이가 4바이트로, 최대 3바이트(한글 1자)를 넘습니다.";
    }
    void tooWideFieldLeftOut()
    {
        QFETCH(QString, unit);
        QFETCH(QString, type);
        QFETCH(QString, line);
        TestDatabase db;
        partner(db, "410-86-71021", "새빛양돈", type, unit);
        partner(db, "410-86-71022", "들판한우", "C");
        auto w = window();
        run(db, *w);
        QCOMPARE(db.msgs.texts().size(), 1);
        ExpectOneLeftOut(*w->Txt메시지, 1, QStringLiteral("사업자번호 4108671021: ") + line);
        QCOMPARE(db.rows(Db::Erp, "select aban8, trim(abtax), abmcu from proddta.f0101"), QStringList{"90001|410-86-71022|       30000"});
        QCOMPARE(partyRows(db, 90001), QStringLiteral("1 1 2 2"));
        QCOMPARE(marks(db), (QStringList{"들판한우|Y", "새빛양돈|N"}));
    }

    void nothingPending()
    {
        TestDatabase db;
        partner(db, "410-86-71021", "새빛양돈", "C");
        db.exec(Db::Erp, "update tesmar.엑셀거래처 set 저장여부 = 'Y'");
        auto w = window();
        run(db, *w);
        QVERIFY2(TopLine(*w).endsWith(QStringLiteral(" 입력할 내용이 없습니다.")), qPrintable(TopLine(*w)));
        QCOMPARE(count(db, "proddta.f0101"), 0);
    }

    void answeredNo()
    {
        TestDatabase db;
        partner(db, "410-86-71021", "새빛양돈", "C");
        auto w = window();
        db.msgs.answers << MsgButton::No;
        w->CmdCust->click();
        QCOMPARE(db.msgs.texts(), QStringList{"거래처코드를 생성하시겠습니까?"});
        QCOMPARE(w->Txt메시지->toPlainText(), QString());
        QCOMPARE(count(db, "proddta.f0101"), 0);
        QCOMPARE(marks(db), QStringList{"새빛양돈|N"});
    }

    // A lookup that fails abandons the run after the query's box and "거래처 읽기 오류": no party,
    // no mark, no log line.
    void failingLookup()
    {
        TestDatabase db;
        partner(db, "410-86-71021", "새빛양돈", "C");
        partner(db, "410-86-71022", "들판한우", "C");
        auto w = window();
        bool broken = false;
        gConErp->afterStatement = [&](const QString& sql) {
            if (broken || !sql.contains(QStringLiteral("proddta.f0101")) || !sql.trimmed().startsWith(QStringLiteral("INSERT"), Qt::CaseInsensitive))
                return;
            broken = true;
            // The address book is gone for the second partner's lookup (back with the rollback).
            DbError err;
            QVERIFY2(gConErp->execute(QStringLiteral("drop table proddta.f0101"), {}, nullptr, &err), qPrintable(err.description));
        };
        QStringList early;
        WatchBoxesOfARun(db, &early);
        run(db, *w);
        db.msgs.onBox = nullptr;
        gConErp->afterStatement = nullptr;
        QVERIFY(broken);
        // The boxes come once the run has rolled back and ended.
        QCOMPARE(early, QStringList());
        const QStringList texts = db.msgs.texts();
        QCOMPARE(texts.size(), 3);
        QCOMPARE(texts.last(), QStringLiteral("거래처 읽기 오류"));
        QCOMPARE(w->Txt메시지->toPlainText(), QString());
        QCOMPARE(count(db, "proddta.f0101"), 0);
        QCOMPARE(count(db, "proddta.f0116"), 0);
        QCOMPARE(marks(db), (QStringList{"들판한우|N", "새빛양돈|N"}));
    }

    // A write that fails rolls everything back and logs its error.
    void failingWrite()
    {
        TestDatabase db;
        partner(db, "410-86-71021", "새빛양돈", "C");
        partner(db, "410-86-71022", "들판한우", "C");
        QVERIFY(db.exec(Db::Erp, "create trigger proddta.f0116_refuse before insert on f0116 when new.alan8 = 90002 "
                                 "begin select raise(abort, 'refused by the key'); end"));
        auto w = window();
        run(db, *w);
        QCOMPARE(db.msgs.texts().size(), 1);
        QVERIFY2(TopLine(*w).contains(QStringLiteral("refused by the key : ")), qPrintable(TopLine(*w)));
        QCOMPARE(count(db, "proddta.f0101"), 0);
        QCOMPARE(marks(db), (QStringList{"들판한우|N", "새빛양돈|N"}));
    }

    // A partner another run took meanwhile (done when this run marks it) fails the run.
    void takenMeanwhile()
    {
        TestDatabase db;
        partner(db, "410-86-71021", "새빛양돈", "C");
        auto w = window();
        bool interleaved = false;
        gConErp->afterStatement = [&](const QString& sql) {
            if (interleaved || !sql.contains(QStringLiteral("tesmar.엑셀거래처")) || !sql.trimmed().startsWith(QStringLiteral("select")))
                return;
            interleaved = true;
            DbError err;
            QVERIFY(gConErp->execute(QStringLiteral("update tesmar.엑셀거래처 set 저장여부 = 'Y'"), {}, nullptr, &err));
        };
        run(db, *w);
        gConErp->afterStatement = nullptr;
        QVERIFY(interleaved);
        QVERIFY2(TopLine(*w).endsWith(QStringLiteral(" : %1").arg(kErrNoRowChanged)), qPrintable(TopLine(*w)));
        QCOMPARE(count(db, "proddta.f0101"), 0);
        QCOMPARE(marks(db), QStringList{"새빛양돈|N"});
    }

    void needsTheRight()
    {
        TestDatabase db;
        partner(db, "410-86-71021", "새빛양돈", "C");
        auto w = window(QStringLiteral("영업"));
        w->CmdCust->click();
        QCOMPARE(db.msgs.texts(), QStringList{"권한이 없습니다."});
        QCOMPARE(marks(db), QStringList{"새빛양돈|N"});
    }

    // The lookup asks for the row's own search type, padded as the address book stores it.
    void lookupBound()
    {
        const SqlBuilder q = PartyLookup(QStringLiteral("4108671021"), QStringLiteral("V"));
        QVERIFY(!q.text().contains(QStringLiteral("4108671021")));
        QCOMPARE(q.binds().size(), 2);
    }
};

XOV_TEST_CLASS(TestCustomerRun)
#include "tst_customerrun.moc"
