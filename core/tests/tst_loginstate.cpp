// The login state filled from a user row, and the permission tests.
#include "connections.h"
#include "loginstate.h"
#include "testdatabase.h"
#include "testmain.h"

#include <QTest>

// Fills the global login state from a user row and checks the fields and the permission questions
// answered from them. loginWith inserts one user into a new TestDatabase, reads the row back and
// gives the record set to FillLoginState; the checks then take a code alone, because the user is
// in the globals. The tests of CutCodes and ListItems need no database, as they pass text straight
// to the function. A method ending in _data supplies the rows for the test of the same name, which
// Qt runs once per row.
class TestLoginState : public QObject {
    Q_OBJECT

private:
    // Fills the login state from a real row of tesmar.users.
    static void loginWith(TestDatabase& db, const QString& mngDept, const QString& fundDept,
                          const QVariant& ip = QVariant(), const QString& mngBiz = QString())
    {
        // The five placeholders are 관리부서, 자금관리, 비고, 관리사업부 and 축종 in that order, so the user's
        // address is stored in 비고.
        QVERIFY(db.exec(Db::Erp,
                        "insert into tesmar.users (사번,성명,상태,부서,소속,관리부서,자금관리,비고,관리사업부,축종) "
                        "values ('ABC12345','홍길동','0','영업','본사',?,?,?,?,?)",
                        {mngDept, fundDept, ip, mngBiz, QStringLiteral("'1','2'")}));
        RecordSet rs;
        QVERIFY(OpenQuery("select a.* from tesmar.users a where 사번 = 'ABC12345'", rs));
        FillLoginState(rs);
    }

private slots:
    void fillsEveryField()
    {
        TestDatabase db;
        loginWith(db, "'11000','18000'", "", "10.0.0.7", "'A1','B2','C3'");
        QCOMPARE(gUserId, QStringLiteral("ABC12345"));
        QCOMPARE(gUserName, QStringLiteral("홍길동"));
        QCOMPARE(gDeptName, QStringLiteral("영업"));
        QCOMPARE(gAffiliation, QStringLiteral("본사"));
        QCOMPARE(gCompany, QStringLiteral("FEED"));
        QCOMPARE(gUserIp, QStringLiteral("10.0.0.7"));
        QCOMPARE(gMngDeptArr, (QStringList{"11000", "18000"}));
        // QCOMPARE wants the same type on both sides, hence the cast of the count.
        QCOMPARE(int(gMngDeptCnt), 2);
        QCOMPARE(gMngBizArr, (QStringList{"A1", "B2", "C3"}));
        QCOMPARE(int(gMngBizCnt), 3);
        // loginWith writes '1','2' into 축종 for every user, so the expected groups do not depend on
        // its arguments.
        QCOMPARE(ListItems(gCustGroups), (QStringList{"1", "2"}));
        QCOMPARE(gFundDept, QString());
    }

    void nullAddressNeverMatches()
    {
        TestDatabase db;
        loginWith(db, "", "");
        // A user without an address gets the text "x", which can equal no real IP address.
        QCOMPARE(gUserIp, QStringLiteral("x"));
    }

    void managedDept_data()
    {
        QTest::addColumn<QString>("mngDept");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("listed") << "'11000','18000'" << "18000" << true;
        // 1800 is part of the text '11000','18000', so a plain substring search would let it
        // through; only whole codes count.
        QTest::newRow("prefix") << "'11000','18000'" << "1800" << false;
        QTest::newRow("trailing blank") << "'11000','18000'" << "18000 " << false;
        QTest::newRow("other") << "'11000','18000'" << "12000" << false;
        // An empty list means no limit, so an unknown code and even an empty one pass.
        QTest::newRow("empty list allows all") << "" << "99999" << true;
        QTest::newRow("empty list allows empty") << "" << "" << true;
        // The text is not empty but too short for one code, and that allows nothing, unlike an
        // empty text.
        QTest::newRow("no code in text") << "'1'" << "1" << false;
    }
    void managedDept()
    {
        QFETCH(QString, mngDept);
        QFETCH(QString, code);
        QFETCH(bool, allowed);
        TestDatabase db;
        loginWith(db, mngDept, "");
        QCOMPARE(IsManagedDept(code), allowed);
    }

    void fundDept_data()
    {
        QTest::addColumn<QString>("fundDept");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("allowed");
        // The managed list is '18000' in these rows. A fund list that is not empty switches the
        // check on, but the code is looked up in the managed list: 18000 passes, and 11000 fails
        // although the fund list names it.
        QTest::newRow("in managed list") << "'11000'" << "18000" << true;
        QTest::newRow("only in fund list") << "'11000'" << "11000" << false;
        QTest::newRow("empty fund list") << "" << "11000" << true;
    }
    void fundDept()
    {
        QFETCH(QString, fundDept);
        QFETCH(QString, code);
        QFETCH(bool, allowed);
        TestDatabase db;
        loginWith(db, "'18000'", fundDept);
        QCOMPARE(IsFundDept(code), allowed);
    }

    void managedBizUnit()
    {
        TestDatabase db;
        loginWith(db, "", "", QVariant(), "'A1','B2'");
        QVERIFY(IsManagedBizUnit("B2"));
        QVERIFY(!IsManagedBizUnit("B"));
        // The limit on divisions does not reach the departments: their list is empty here, so any
        // code passes.
        QVERIFY(IsManagedDept("아무코드"));
    }

    void cutCodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("two units") << "'11000','18000'" << 5 << QStringList{"11000", "18000"};
        QTest::newRow("divisions") << "'A1','B2','C3'" << 2 << QStringList{"A1", "B2", "C3"};
        // The number of codes is the length without quotes and commas, divided by the width and
        // rounded: 7 / 5 = 1.4 gives one code and drops the "18".
        QTest::newRow("remainder 2 rounds down") << "1100018" << 5 << QStringList{"11000"};
        // 8 / 5 = 1.6 gives two codes, the second one shorter than the width.
        QTest::newRow("remainder 3 rounds up") << "11000180" << 5 << QStringList{"11000", "180"};
        // An exact half goes to the even number: 3 / 2 = 1.5 gives two codes, while 5 / 2 = 2.5 in
        // the next row also gives two and loses the "E".
        QTest::newRow("half to even: 3 chars") << "ABC" << 2 << QStringList{"AB", "C"};
        QTest::newRow("half to even: 5 chars") << "ABCDE" << 2 << QStringList{"AB", "CD"};
        QTest::newRow("too short") << "'11'" << 5 << QStringList{};
    }
    void cutCodes()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QStringList, codes);
        QCOMPARE(CutCodes(text, width), codes);
    }

    void listItems_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("quoted") << "'1','2'" << QStringList{"1", "2"};
        QTest::newRow("plain") << "1,2" << QStringList{"1", "2"};
        QTest::newRow("blanks") << " '11000' , '18000' " << QStringList{"11000", "18000"};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void listItems()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, items);
        QCOMPARE(ListItems(text), items);
    }

    void inListSelectsTheManagedRows()
    {
        TestDatabase db;
        // The stored codes have leading blanks, so the query below has to trim the column before
        // it compares.
        for (const char* u : {"       11000", "       12000", "       18000"})
            QVERIFY(db.exec(Db::Erp, "insert into proddta.f0006 (MCMCU,MCDC) values (?,'x')", {QString(u)}));
        loginWith(db, "'11000','18000'", "");
        SqlBuilder q;
        // ListItems splits the quoted text first, so that each code is a value of its own in the
        // list; the whole text as one value would match no row.
        q.line("select trim(MCMCU) from proddta.f0006")
         .line("where trim(MCMCU) in (" + q.bindList(ListItems(gMngDept)) + ")")
         .line("order by 1");
        RecordSet rs;
        QVERIFY(OpenQuery(q, rs));
        QCOMPARE(rs.recordCount(), 2);
        QCOMPARE(rs.text(0), QStringLiteral("11000"));
    }
};

XOV_TEST_CLASS(TestLoginState)
#include "tst_loginstate.moc"
