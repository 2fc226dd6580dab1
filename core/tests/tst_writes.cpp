// Writes that report their failures: the transaction is closed before any box, the box shows
// the database's description and number titled with the database's name (the handler's name
// goes to the log, never into a box), and the log folder keeps a line naming the handler.
#include "appsettings.h"
#include "connections.h"
#include "loginstate.h"
#include "testdatabase.h"
#include "testmain.h"

#include <QTest>

namespace {
SqlBuilder scheduleInsert(int seq)
{
    SqlBuilder q;
    q.line("insert into tesmar.schedule (일자, 순번, 제목) values ('20240301', " + q.bind(seq) + ", '점검')");
    return q;
}
}

class TestWrites : public QObject {
    Q_OBJECT

private slots:
    // How the statement runs: "execute" and "changing" inside a transaction with a first insert
    // before it, "alone" on its own (ExecuteStatement).
    void failedStatementRollsBackThenShowsAndLogs_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("text");
        const QString duplicate = "ORA-00001: unique constraint (schedule.일자, schedule.순번) violated : 1";
        QTest::newRow("database error") << "execute" << "insert into tesmar.schedule (일자, 순번) values ('20240301', 1)"
                                        << duplicate;
        QTest::newRow("update that changes no row")
            << "changing" << "update tesmar.schedule set 제목 = '없음' where 일자 = '19990101'"
            << NoRowChangedText() + " : " + QString::number(kErrNoRowChanged);
        QTest::newRow("statement on its own") << "alone" << "insert into tesmar.schedule (일자, 순번) values ('20240301', 1)"
                                              << duplicate;
    }
    void failedStatementRollsBackThenShowsAndLogs()
    {
        QFETCH(QString, how);
        QFETCH(QString, statement);
        QFETCH(QString, text);
        TestDatabase db;
        SetLoginUser("DEM10001", "데모");
        QList<bool> openAtBox;
        db.msgs.onBox = [&](const ScriptedMessageService::Box&) { openAtBox << gConErp->inTransaction(); };
        if (how == "alone") {
            QVERIFY(ExecuteStatement(Db::Erp, "CmdSave_Click", scheduleInsert(1)));
            QVERIFY(!ExecuteStatement(Db::Erp, "CmdSave_Click", SqlBuilder(statement)));
        } else {
            Transaction t(Db::Erp, "CmdSave_Click");
            QVERIFY(t.execute(scheduleInsert(1)));
            const bool ok = how == "changing" ? t.executeChanging(SqlBuilder(statement)) : t.execute(SqlBuilder(statement));
            QVERIFY(!ok);
            QVERIFY(!t.commit());
        }
        QCOMPARE(db.msgs.texts(), QStringList{text});
        QCOMPARE(db.msgs.boxes.first().title, QStringLiteral("ERP"));
        QCOMPARE(openAtBox, QList<bool>{false});
        QCOMPARE(db.scalar(Db::Erp, "select count(*) from tesmar.schedule").toInt(), how == "alone" ? 1 : 0);

        const QList<QStringList> lines = db.errorLog();
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().mid(1, 3), (QStringList{"DEM10001", "CmdSave_Click", statement}));
        QVERIFY2(text.startsWith(lines.first().at(4).section(' ', 1)), qPrintable(lines.first().at(4)));
    }

    // A handler with a box of its own shows it after the rollback; the transaction shows none.
    void ownErrorBoxStillRollsBackAndLogs()
    {
        TestDatabase db;
        QString error;
        {
            Transaction t(Db::Erp, "Cmd40_Click");
            t.setOwnErrorBox();
            QVERIFY(t.execute(scheduleInsert(1)));
            QVERIFY(!t.execute(SqlBuilder("insert into tesmar.nowhere (a) values (1)")));
            error = t.error().description;
        }
        QVERIFY(db.msgs.texts().isEmpty());
        QVERIFY(error.contains("nowhere"));
        QCOMPARE(db.scalar(Db::Erp, "select count(*) from tesmar.schedule").toInt(), 0);
        QCOMPARE(db.errorLog().size(), 1);
        QCOMPARE(db.errorLog().first().at(2), QStringLiteral("Cmd40_Click"));
    }
};

XOV_TEST_CLASS(TestWrites)
#include "tst_writes.moc"
