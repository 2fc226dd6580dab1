// The statements of the login, main and browser windows on a small database: the rows each gives
// and the rows its conditions leave out, and the rows each write changes.
#include "engine.h"
#include "testdatabase.h"
#include "testmain.h"
#include "windowrules.h"

#include <QTest>

#include <tuple>

namespace {
void addUser(TestDatabase& db, const char* id, const char* password, const char* state, const QVariant& changed)
{
    QVERIFY(db.exec(Db::Erp,
                    "insert into tesmar.users (사번,패스워드,상태,성명,부서,소속,관리부서,관리사업부,자금관리,비고,기타1,기타2,축종,수정일) "
                    "values (?,?,?,'홍길동','영업','본사','11000','1','Y','10.0.0.5','a','b','1,2',?)",
                    {id, password, state, changed}));
}

const char* const kUsers = "select 사번, 패스워드, 수정자, 수정일 from tesmar.users order by 사번";
} // namespace

class TestWindowRules : public QObject {
    Q_OBJECT

private slots:
    // Only a user of state '0' logs in; a password never changed reads as changed on 20090101.
    void loginUser_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("changed") << "ABC00001"
                                 << QStringList{"ABC00001|pw1|홍길동|영업|본사|11000|1|Y|10.0.0.5|a|b|1,2|20240301"};
        QTest::newRow("never changed") << "ABC00002"
                                       << QStringList{"ABC00002|pw2|홍길동|영업|본사|11000|1|Y|10.0.0.5|a|b|1,2|20090101"};
        QTest::newRow("may not log in") << "ABC00003" << QStringList{};
        QTest::newRow("unknown") << "ABC00009" << QStringList{};
        QTest::newRow("a piece of an id") << "ABC0000%" << QStringList{};
    }
    void loginUser()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, rows);
        TestDatabase db;
        addUser(db, "ABC00001", "pw1", "0", QStringLiteral("2024-03-01 09:00:00"));
        addUser(db, "ABC00002", "pw2", "0", QVariant());
        addUser(db, "ABC00003", "pw3", "1", QStringLiteral("2024-03-01 09:00:00"));
        QCOMPARE(db.statementRows(Db::Erp, LoginUserQuery(id)), rows);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // A new password changes the user's row only, stamped with him and the database's time; a hash
    // replaces the plain text only while the row still holds the text read.
    void passwordWrites()
    {
        TestDatabase db;
        OracleSqlite::setClock(QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
        addUser(db, "ABC00001", "pw1", "0", QStringLiteral("2024-03-01 09:00:00"));
        addUser(db, "ABC00002", "pw2", "0", QVariant());
        int rows = 0;
        QVERIFY(ExecuteStatement(Db::Erp, "test", PasswordChange("hash1", "ABC00001"), &rows));
        QCOMPARE(rows, 1);
        QVERIFY(ExecuteStatement(Db::Erp, "test", PasswordHashUpdate("hash2", "ABC00002", "other"), &rows));
        QCOMPARE(rows, 0);
        QCOMPARE(db.rows(Db::Erp, kUsers),
                 (QStringList{"ABC00001|hash1|ABC00001|2024-03-15 10:30:00", "ABC00002|pw2|<null>|<null>"}));
        QVERIFY(ExecuteStatement(Db::Erp, "test", PasswordHashUpdate("hash2", "ABC00002", "pw2"), &rows));
        QCOMPARE(rows, 1);
        QCOMPARE(db.rows(Db::Erp, kUsers),
                 (QStringList{"ABC00001|hash1|ABC00001|2024-03-15 10:30:00", "ABC00002|hash2|<null>|<null>"}));
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // The employee's annual leave of this year up to today: not last year's, not a later day's,
    // not another kind of leave, not another employee's.
    void leaveDays()
    {
        TestDatabase db;
        OracleSqlite::setClock(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        for (const auto& [emp, day, kind] : {std::tuple{"12345", "20240101", "24"}, std::tuple{"12345", "20240315", "24"},
                                             std::tuple{"12345", "20240316", "24"}, std::tuple{"12345", "20231231", "24"},
                                             std::tuple{"12345", "20240201", "01"}, std::tuple{"99999", "20240201", "24"}})
            QVERIFY(db.exec(Db::Erp, "insert into vodi.ham_day_detail (emp_id,day_detail_dt,prp_cd) values (?,?,?)",
                            {emp, day, kind}));
        QCOMPARE(db.statementRows(Db::Erp, LeaveDaysQuery("12345")), QStringList{"2"});
        QCOMPARE(db.statementRows(Db::Erp, LeaveDaysQuery("54321")), QStringList{"0"});
    }

    // The web client's address is the description of code 02 of class 02 alone.
    void erpWebAddress()
    {
        TestDatabase db;
        for (const auto& [kind, code, text] : {std::tuple{"02", "01", "http://a"}, std::tuple{"02", "02", "http://erp"},
                                               std::tuple{"01", "02", "http://b"}})
            QVERIFY(db.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명) values (?,?,?)", {kind, code, text}));
        QCOMPARE(db.statementRows(Db::Erp, ErpWebAddressQuery()), QStringList{"http://erp"});
    }
};

XOV_TEST_CLASS(TestWindowRules)
#include "tst_windowrules.moc"
