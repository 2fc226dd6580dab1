// The lock list of "DB lock 조회" and the end of a session by a double click on its row.
#include "flexgrid.h"
#include "gridmouse.h"
#include "ittest.h"
#include "itrules.h"
#include "page_locks.h"
#include "testmain.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {
void addSession(TestDatabase& db, int sid, int serial, const QVariant& user)
{
    db.exec(Db::Erp, "insert into v$session (sid,\"SERIAL#\",username) values (?,?,?)", {sid, serial, user});
}

void addLock(TestDatabase& db, int sid, const QString& type, int id1, int id2, int held, int requested)
{
    db.exec(Db::Erp, "insert into v$lock (sid,type,id1,id2,lmode,request) values (?,?,?,?,?,?)",
            {sid, type, id1, id2, held, requested});
}

// Session 137 holds a row lock (and a table lock nobody waits for) that 142 waits for; 201 holds
// a lock of its own and 55 (no user name) waits behind 137 as well.
void lockWait(TestDatabase& db)
{
    addSession(db, 137, 20544, "TESMAR");
    addSession(db, 142, 3321, "PRODDTA");
    addSession(db, 201, 7788, "SYSTEM");
    addLock(db, 137, "TX", 655370, 2381, 6, 0);
    addLock(db, 137, "TM", 74981, 0, 3, 0);
    addLock(db, 142, "TX", 655370, 2381, 0, 6);
    addLock(db, 142, "TM", 74981, 0, 3, 0);
    addLock(db, 201, "TM", 75002, 0, 2, 0);
}

std::unique_ptr<FrmIT1> lockPage()
{
    auto w = OpenItWindow();
    w->SSTab01->setCurrentIndex(FrmIT1::SubLock);
    w->show();
    return w;
}

// A double click through the grid's widgets: on a data row, on the header (row 0) or on the
// empty part below the last row (row -1).
void doubleClickRow(FlexGrid& g, int row)
{
    if (row > 0)
        xovtest::DoubleClickCell(g, row, 2);
    else if (row == 0)
        xovtest::DoubleClickHeader(g, 2);
    else
        xovtest::DoubleClickBelowRows(g, 2);
}

QStringList sessions(TestDatabase& db)
{
    return db.rows(Db::Erp, "select sid from v$session order by sid");
}
} // namespace

class TestLocks : public QObject {
    Q_OBJECT

private slots:
    void lockList()
    {
        TestDatabase db;
        lockWait(db);
        addSession(db, 55, 9, QVariant());
        addLock(db, 55, "TX", 655370, 2381, 0, 4);
        auto w = lockPage();
        PageLocks* p = w->Locks;
        p->Cmd06->click();
        QCOMPARE(db.msgs.texts().join(QLatin1Char('#')), QString());
        QCOMPARE(GridRows(*p->Msfg06, {0, 1, 2, 3, 4, 5, 6, 7, 8}),
                 (QStringList{"1|137|20544|TESMAR|Transaction enqueue|Exclusive|None|655370|2381",
                              "2|55|9||Transaction enqueue|None|Share|655370|2381",
                              "3|142|3321|PRODDTA|Transaction enqueue|None|Exclusive|655370|2381"}));
        QCOMPARE(p->Msfg06->TextMatrix(0, LockListColumn::Sid), QStringLiteral("SID"));

        // No lock wait: the grid keeps only its header.
        db.exec(Db::Erp, "delete from v$lock where request > 0");
        p->Cmd06->click();
        QCOMPARE(p->Msfg06->Rows(), 1);
    }

    void kill_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("edit");       // a text put into the sid cell first
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("left");   // sessions afterwards
        QTest::addColumn<int>("rows");           // grid rows afterwards
        const QStringList all{"137", "142", "201"};
        QTest::newRow("ok") << 1 << "" << int(MsgButton::Ok) << QStringList{"137,20544 이 맞습니까?"}
                            << QStringList{"142", "201"} << 2;
        QTest::newRow("cancel") << 1 << "" << int(MsgButton::Cancel) << QStringList{"137,20544 이 맞습니까?"} << all
                                << 3;
        QTest::newRow("header row") << 0 << "" << int(MsgButton::Ok) << QStringList{} << all << 3;
        QTest::newRow("second row") << 2 << "" << int(MsgButton::Ok) << QStringList{"142,3321 이 맞습니까?"}
                                   << QStringList{"137", "201"} << 1;
        QTest::newRow("below the last row") << -1 << "" << int(MsgButton::Ok) << QStringList{} << all << 3;
        QTest::newRow("sid not digits") << 1 << "137' or '1" << int(MsgButton::Ok)
                                        << QStringList{"137' or '1,20544 이 맞습니까?",
                                                       "lock을 kill하려다 오류가 발생했습니다."}
                                        << all << 3;
    }
    void kill()
    {
        QFETCH(int, row);
        QFETCH(QString, edit);
        QFETCH(int, answer);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, left);
        QFETCH(int, rows);
        TestDatabase db;
        lockWait(db);
        auto w = lockPage();
        PageLocks* p = w->Locks;
        p->Cmd06->click();
        QCOMPARE(p->Msfg06->Rows(), 3);
        if (!edit.isEmpty())
            p->Msfg06->setTextMatrix(row, LockListColumn::Sid, edit);
        // The first row is the current one whichever row the mouse is on.
        p->Msfg06->setRow(1);
        db.msgs.answers << MsgButton(answer);
        doubleClickRow(*p->Msfg06, row);
        QCOMPARE(db.msgs.texts(), boxes);
        if (!boxes.isEmpty()) {
            QCOMPARE(db.msgs.boxes.first().title, QStringLiteral("확인"));
            QCOMPARE(db.msgs.boxes.first().buttons, MsgButtons(MsgButton::Ok | MsgButton::Cancel));
        }
        QCOMPARE(sessions(db), left);
        QCOMPARE(p->Msfg06->Rows(), rows);
        // The list shows only sessions that still exist (the one still waiting after a kill).
        for (int r = 1; r < p->Msfg06->Rows(); ++r)
            QVERIFY(left.contains(p->Msfg06->TextMatrix(r, LockListColumn::Sid)) || !edit.isEmpty());
    }

    void emptyGridAsksNothing()
    {
        TestDatabase db;
        auto w = lockPage();
        doubleClickRow(*w->Locks->Msfg06, 0);
        doubleClickRow(*w->Locks->Msfg06, -1);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void sessionOnTwoRows()
    {
        // Session 137 holds two locks others wait for: either row ends it.
        for (int which : {0, 1}) {
            TestDatabase db;
            lockWait(db);
            addLock(db, 201, "TM", 74981, 0, 0, 6);
            auto w = lockPage();
            PageLocks* p = w->Locks;
            p->Cmd06->click();
            QList<int> rows;
            for (int r = 1; r < p->Msfg06->Rows(); ++r)
                if (p->Msfg06->TextMatrix(r, LockListColumn::Sid) == QLatin1String("137"))
                    rows << r;
            QCOMPARE(rows.size(), 2);
            db.msgs.answers << MsgButton::Ok;
            doubleClickRow(*p->Msfg06, rows[which]);
            QCOMPARE(db.msgs.texts(), QStringList{"137,20544 이 맞습니까?"});
            QCOMPARE(sessions(db), (QStringList{"142", "201"}));
        }
    }

    void endedSessionKeepsTheRows()
    {
        TestDatabase db;
        lockWait(db);
        auto w = lockPage();
        PageLocks* p = w->Locks;
        p->Cmd06->click();
        // The session ends before the double click.
        db.exec(Db::Erp, "delete from v$session where sid = 137");
        db.msgs.answers << MsgButton::Ok;
        doubleClickRow(*p->Msfg06, 1);
        // One box for the failure: the page's text with the database's description.
        const QStringList texts = db.msgs.texts();
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[0], QStringLiteral("137,20544 이 맞습니까?"));
        QVERIFY2(texts[1].startsWith(QStringLiteral("lock을 kill하려다 오류가 발생했습니다.\nORA-00030")), qPrintable(texts[1]));
        QCOMPARE(p->Msfg06->Rows(), 3);
    }

    void killNeedsTheItRight()
    {
        TestDatabase db;
        lockWait(db);
        auto w = lockPage();
        PageLocks* p = w->Locks;
        p->Cmd06->click();
        LogInAs(QStringLiteral("영업"));
        db.msgs.answers << MsgButton::Ok;
        doubleClickRow(*p->Msfg06, 1);
        QCOMPARE(db.msgs.texts(), QStringList{"권한이 없습니다."});
        QCOMPARE(sessions(db), (QStringList{"137", "142", "201"}));
    }
};

XOV_TEST_CLASS(TestLocks)
#include "tst_locks.moc"
