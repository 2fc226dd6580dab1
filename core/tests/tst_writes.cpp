// Writes that report their failures: the transaction is closed before any box, the box shows
// the database's description and number titled with the handler, and the log folder keeps a line.
#include "appsettings.h"
#include "connections.h"
#include "errorlog.h"
#include "loginstate.h"
#include "testdatabase.h"
#include "testmain.h"

#include <QFile>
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
    void failedStatementRollsBackThenShowsAndLogs_data()
    {
        QTest::addColumn<bool>("changing");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("text");
        QTest::newRow("database error") << false << "insert into tesmar.schedule (일자, 순번) values ('20240301', 1)"
                                        << "ORA-00001: unique constraint (schedule.일자, schedule.순번) violated : 1";
        QTest::newRow("update that changes no row")
            << true << "update tesmar.schedule set 제목 = '없음' where 일자 = '19990101'"
            << NoRowChangedText() + " : " + QString::number(kErrNoRowChanged);
    }
    void failedStatementRollsBackThenShowsAndLogs()
    {
        QFETCH(bool, changing);
        QFETCH(QString, statement);
        QFETCH(QString, text);
        TestDatabase db;
        SetLoginUser("DEM10001", "데모");
        QList<bool> openAtBox;
        db.msgs.onBox = [&](const ScriptedMessageService::Box&) { openAtBox << gConErp->inTransaction(); };
        {
            Transaction t(Db::Erp, "CmdSave_Click");
            QVERIFY(t.execute(scheduleInsert(1)));
            const bool ok = changing ? t.executeChanging(SqlBuilder(statement)) : t.execute(SqlBuilder(statement));
            QVERIFY(!ok);
            QVERIFY(!t.commit());
        }
        QCOMPARE(db.msgs.texts(), QStringList{text});
        QCOMPARE(db.msgs.boxes.first().title, QStringLiteral("CmdSave_Click"));
        QCOMPARE(openAtBox, QList<bool>{false});
        QCOMPARE(db.scalar(Db::Erp, "select count(*) from tesmar.schedule").toInt(), 0);

        QFile log(ErrorLogFile(QDate::currentDate()));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        const QStringList fields = lines.first().split('\t');
        QCOMPARE(fields.mid(1, 3), (QStringList{"DEM10001", "CmdSave_Click", statement}));
        QVERIFY2(text.startsWith(fields.at(4).section(' ', 1)), qPrintable(fields.at(4)));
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
        QVERIFY(QFile::exists(ErrorLogFile(QDate::currentDate())));
    }
};

XOV_TEST_CLASS(TestWrites)
#include "tst_writes.moc"
