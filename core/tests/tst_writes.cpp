// Writes that report their failures: the transaction is closed before any box, the box shows
// the database's description and number titled with the database's name (the handler's name
// goes to the log, never into a box), and the log folder keeps a line naming the handler.
#include "appsettings.h"
#include "connections.h"
#include "loginstate.h"
#include "ownwrite.h"
#include "testdatabase.h"
#include "testmain.h"
#include "textwidth.h"

#include <QTest>

#include <optional>

namespace {
// What a page's own write ends with: whether it ran, the rows it changed (-1: never told), the
// boxes, the statements of the error log's lines and the rows the table then holds; and the
// outcome handed back: its kind, its text and the database's error number.
struct WriteEnd {
    bool ran = false;
    int rows = 0;
    QStringList boxes;
    QStringList logged;
    int scheduleRows = 0;
    int kind = OwnWriteOutcome::Failed;
    QString text;
    qint64 error = 0;
};

SqlBuilder scheduleInsert(int seq)
{
    SqlBuilder q;
    q.line("insert into tesmar.schedule (일자, 순번, 제목) values ('20240301', " + q.bind(seq) + ", '점검')");
    return q;
}
}

Q_DECLARE_METATYPE(OwnWriteOptions)
Q_DECLARE_METATYPE(WriteEnd)

class TestWrites : public QObject {
    Q_OBJECT

private slots:
    // How the statement runs: "execute" and "changing" inside a transaction with a first insert
    // before it, "alone" on its own (ExecuteStatement), "own" as a write of its own with the same
    // box (RunOwnWrite, QueryFailureBoxOptions).
    void failedStatementRollsBackThenShowsAndLogs_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("text");
        const QString duplicate = "ORA-00001: unique constraint (TESMAR.SCHEDULE_PK) violated : 1";
        QTest::newRow("database error") << "execute" << "insert into tesmar.schedule (일자, 순번) values ('20240301', 1)"
                                        << duplicate;
        QTest::newRow("update that changes no row")
            << "changing" << "update tesmar.schedule set 제목 = '없음' where 일자 = '19990101'"
            << NoRowChangedText() + " : " + QString::number(kErrNoRowChanged);
        QTest::newRow("statement on its own") << "alone" << "insert into tesmar.schedule (일자, 순번) values ('20240301', 1)"
                                              << duplicate;
        QTest::newRow("statement as a write of its own")
            << "own" << "insert into tesmar.schedule (일자, 순번) values ('20240301', 1)" << duplicate;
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
        } else if (how == "own") {
            QVERIFY(RunOwnWrite("CmdSave_Click", scheduleInsert(1), QueryFailureBoxOptions(Db::Erp)));
            QVERIFY(!RunOwnWrite("CmdSave_Click", SqlBuilder(statement), QueryFailureBoxOptions(Db::Erp)));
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
        QCOMPARE(db.scalar(Db::Erp, "select count(*) from tesmar.schedule").toInt(), how == "alone" || how == "own" ? 1 : 0);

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
    // A page's own write: the statement the page builds is committed when it changed a row (or
    // whenever it ran, when asked so); a refusal runs nothing and shows nothing; a failure rolls
    // back what the transaction held, then shows the page's text with the database's reason and
    // logs the handler, a start refused (another write open on the connection, another program
    // holding the write lock) as any other failure.
    void ownWriteCommitsRefusesOrRollsBack_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<OwnWriteOptions>("options");
        QTest::addColumn<QString>("held");   // "transaction": another one open on the connection;
                                             // "lock": another program's write holds the lock
        QTest::addColumn<WriteEnd>("outcome");
        const QString insert = "insert into tesmar.schedule (일자, 순번, 제목) values ('20240301', 3, '점검')";
        const QString none = "update tesmar.schedule set 제목 = '없음' where 일자 = '19990101'";
        const QString duplicate = "insert into tesmar.schedule (일자, 순번) values ('20240301', 1)";
        const QString open = TransactionOpenText() + " : " + QString::number(kErrTransactionOpen);
        const QString busy = "다른 사용자가 같은 자료를 저장하고 있습니다. 잠시 후 다시 하십시오. "
                             "(ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired) : 54";
        const OwnWriteOptions always{.commit = OwnWriteCommit::Always};
        QTest::newRow("changes a row") << insert << QString() << OwnWriteOptions() << QString()
                                       << WriteEnd{.ran = true, .rows = 1, .scheduleRows = 3};
        QTest::newRow("changes no row") << none << QString() << OwnWriteOptions() << QString()
                                        << WriteEnd{.ran = true, .rows = 0, .scheduleRows = 1};
        QTest::newRow("changes no row, committed all the same")
            << none << QString() << always << QString() << WriteEnd{.ran = true, .rows = 0, .scheduleRows = 2};
        QTest::newRow("refused") << insert << QString("마감된 월입니다.") << OwnWriteOptions() << QString()
                                 << WriteEnd{.scheduleRows = 1};
        QTest::newRow("fails") << duplicate << QString() << OwnWriteOptions() << QString()
                               << WriteEnd{.boxes = {"저장오류\nORA-00001: unique constraint (TESMAR.SCHEDULE_PK) violated : 1"},
                                                  .logged = {duplicate},
                                                  .scheduleRows = 1};
        QTest::newRow("refused at its start")
            << insert << QString() << OwnWriteOptions() << "transaction"
            << WriteEnd{.rows = -1, .boxes = {"저장오류\n" + open}, .logged = {QString()}, .scheduleRows = 1};
        QTest::newRow("another program holds the write lock")
            << insert << QString() << always << "lock"
            << WriteEnd{.rows = -1, .boxes = {"저장오류\n" + busy}, .logged = {"begin immediate"}, .scheduleRows = 1};
    }
    void ownWriteCommitsRefusesOrRollsBack()
    {
        QFETCH(QString, statement);
        QFETCH(QString, refusal);
        QFETCH(OwnWriteOptions, options);
        QFETCH(QString, held);
        QFETCH(WriteEnd, outcome);
        TestDatabase db;
        SetLoginUser("DEM10001", "데모");
        QVERIFY(ExecuteStatement(Db::Erp, "Setup", scheduleInsert(1)));
        std::optional<Transaction> other;
        if (held == "transaction")
            other.emplace(Db::Erp, "Other");
        std::unique_ptr<DbConnection> otherProgram;
        if (held == "lock")
            QVERIFY(otherProgram = db.holdWriteLock(Db::Erp));
        // Every box comes once the write's transaction has ended; refused because another one is
        // open, its box waits for that one to end.
        QList<bool> openAtBox;
        db.msgs.onBox = [&](const ScriptedMessageService::Box&) { openAtBox << AnyWriteOpen(); };
        int changed = -1;
        QString refused;
        const bool done = RunOwnWrite(
            "CmdSave_Click", "저장오류",
            [&](Transaction& t, SqlBuilder& q, QString& refusalOut) {
                // What the transaction holds before the statement: a refused or failed write keeps none of it.
                if (!t.execute(scheduleInsert(2)))
                    return false;
                refusalOut = refusal;
                q = SqlBuilder(statement);
                return true;
            },
            &changed, &refused, options);
        other.reset();
        otherProgram.reset();
        QCOMPARE(done, outcome.ran);
        QCOMPARE(changed, outcome.rows);
        QCOMPARE(refused, refusal);
        QCOMPARE(db.msgs.texts(), outcome.boxes);
        QCOMPARE(openAtBox, QList<bool>(outcome.boxes.size(), false));
        QCOMPARE(db.scalar(Db::Erp, "select count(*) from tesmar.schedule").toInt(), outcome.scheduleRows);
        QStringList logged;
        for (const QStringList& line : db.errorLog()) {
            QCOMPARE(line.mid(1, 2), (QStringList{"DEM10001", "CmdSave_Click"}));
            logged << line.at(3);
        }
        QCOMPARE(logged, outcome.logged);
    }

    // A write of several statements: committed together; a refusal, a failed statement or the
    // body's own failure rolls back all it wrote, and its one box comes after the transaction ended
    // (or none, when the caller reads the outcome instead). The outcome hands back what happened:
    // done with the rows changed, refused with its text, failed with its text and the database's
    // error.
    void ownWriteBodyCommitsOrRollsBackAll_data()
    {
        QTest::addColumn<QString>("end");   // how the body ends after its first insert; "held": another
                                            // write is open on the connection
        QTest::addColumn<QString>("box");   // "shown", "own" (the write's own failure box) or "none"
        QTest::addColumn<WriteEnd>("outcome");
        const QString duplicate = "ORA-00001: unique constraint (TESMAR.SCHEDULE_PK) violated : 1";
        const QString second = "insert into tesmar.schedule (일자, 순번, 제목) values ('20240301', :p1, '점검')";
        const QString closed = "이미 마감되었습니다.";
        const QString own = "오류!!!   전산실 연락바람";
        const int done = OwnWriteOutcome::Done;
        const int refused = OwnWriteOutcome::Refused;
        QTest::newRow("two statements") << "second" << "shown"
                                        << WriteEnd{.ran = true, .rows = 2, .scheduleRows = 3, .kind = done};
        QTest::newRow("refused") << "refuse" << "shown"
                                 << WriteEnd{.boxes = {closed}, .scheduleRows = 1, .kind = refused, .text = closed};
        QTest::newRow("a statement fails")
            << "duplicate" << "shown"
            << WriteEnd{.boxes = {"저장오류\n" + duplicate}, .logged = {second}, .scheduleRows = 1, .text = "저장오류", .error = 1};
        QTest::newRow("fails with its own text")
            << "fail" << "shown" << WriteEnd{.boxes = {own}, .scheduleRows = 1, .text = own};
        QTest::newRow("its own failure box")
            << "duplicate" << "own"
            << WriteEnd{.boxes = {"[저장오류] 1"}, .logged = {second}, .scheduleRows = 1, .text = "저장오류", .error = 1};
        QTest::newRow("refused, no box") << "refuse" << "none" << WriteEnd{.scheduleRows = 1, .kind = refused, .text = closed};
        QTest::newRow("a statement fails, no box")
            << "duplicate" << "none" << WriteEnd{.logged = {second}, .scheduleRows = 1, .text = "저장오류", .error = 1};
        QTest::newRow("fails with its own text, no box") << "fail" << "none" << WriteEnd{.scheduleRows = 1, .text = own};
        // A text past its column's width: the width box, whatever failure box the write names.
        const QString wide = "제목의 길이가 4001바이트로, 최대 4000바이트(한글 2000자)를 넘습니다.";
        const QString wideStatement = "insert into tesmar.schedule (일자, 순번, 제목) values ('20240301', :p1, :p2)";
        QTest::newRow("a text past its column")
            << "wide" << "shown"
            << WriteEnd{.boxes = {wide}, .logged = {wideStatement}, .scheduleRows = 1, .text = "저장오류", .error = 12899};
        QTest::newRow("a text past its column, its own failure box")
            << "wide" << "own"
            << WriteEnd{.boxes = {wide}, .logged = {wideStatement}, .scheduleRows = 1, .text = "저장오류", .error = 12899};
        QTest::newRow("a text past its column, no box")
            << "wide" << "none" << WriteEnd{.logged = {wideStatement}, .scheduleRows = 1, .text = "저장오류", .error = 12899};
        QTest::newRow("refused at its start, no box")
            << "held" << "none"
            << WriteEnd{.rows = -1, .logged = {QString()}, .scheduleRows = 1, .text = "저장오류", .error = kErrTransactionOpen};
    }
    void ownWriteBodyCommitsOrRollsBackAll()
    {
        QFETCH(QString, end);
        QFETCH(QString, box);
        QFETCH(WriteEnd, outcome);
        TestDatabase db;
        SetLoginUser("DEM10001", "데모");
        QVERIFY(ExecuteStatement(Db::Erp, "Setup", scheduleInsert(1)));
        QList<bool> openAtBox;
        db.msgs.onBox = [&](const ScriptedMessageService::Box&) { openAtBox << AnyWriteOpen(); };
        OwnWriteOptions options;
        if (box == "own")
            options.failureBox = [](const QString& text, const DbError& e) { MsgBox("[" + text + "] " + QString::number(e.number)); };
        options.showBox = box != "none";
        std::optional<Transaction> other;
        if (end == "held")
            other.emplace(Db::Erp, "Other");
        int changed = -1;
        const OwnWriteOutcome result = RunOwnWriteBody(
            "CmdSave_Click", "저장오류",
            [&](OwnWrite& w) {
                if (!w.execute(scheduleInsert(2)))
                    return false;
                if (end == "refuse")
                    return w.refuse("이미 마감되었습니다.");
                if (end == "fail")
                    return w.fail("오류!!!   전산실 연락바람");
                if (end == "wide") {
                    SqlBuilder q;
                    const QString seq = q.bind(3);
                    const QString title = q.bind(QString(4001, QLatin1Char('a')));
                    q.line("insert into tesmar.schedule (일자, 순번, 제목) values ('20240301', " + seq + ", " + title + ")");
                    return w.execute(q);
                }
                return w.execute(scheduleInsert(end == "duplicate" ? 1 : 3));
            },
            options, nullptr, &changed);
        other.reset();
        QCOMPARE(bool(result), outcome.ran);
        QCOMPARE(changed, outcome.rows);
        QCOMPARE(int(result.kind), outcome.kind);
        QCOMPARE(result.text, outcome.text);
        QCOMPARE(result.error.number, outcome.error);
        QCOMPARE(result.rows, qMax(outcome.rows, 0));
        QCOMPARE(db.msgs.texts(), outcome.boxes);
        QCOMPARE(openAtBox, QList<bool>(outcome.boxes.size(), false));
        QCOMPARE(db.scalar(Db::Erp, "select count(*) from tesmar.schedule").toInt(), outcome.scheduleRows);
        QStringList logged;
        for (const QStringList& line : db.errorLog())
            logged << line.at(3);
        QCOMPARE(logged, outcome.logged);
    }

    // The width box read from the server's refusal as each driver hands it on: the column is the
    // last name, with or without its schema and table; any other error gives no width box.
    void columnTooWideWords_data()
    {
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("words");
        QTest::newRow("schema, table and column")
            << "ORA-12899: value too large for column \"TESMAR\".\"외출부\".\"기타내역\" (actual: 4001, maximum: 4000)"
            << "기타내역의 길이가 4001바이트로, 최대 4000바이트(한글 2000자)를 넘습니다.";
        QTest::newRow("through the ODBC driver")
            << "[Oracle][ODBC][Ora]ORA-12899: value too large for column \"PRODDTA\".\"F0101\".\"ABALPH\" (actual: 42, maximum: "
               "40)\n"
            << "ABALPH의 길이가 42바이트로, 최대 40바이트(한글 20자)를 넘습니다.";
        QTest::newRow("table and column") << "ORA-12899: value too large for column \"TESMAR_CD\".\"설명\" (actual: 10000, maximum: 4000)"
                                          << "설명의 길이가 10000바이트로, 최대 4000바이트(한글 2000자)를 넘습니다.";
        QTest::newRow("no column named") << "ORA-12899: value too large for column (actual: 9, maximum: 8)" << "";
        QTest::newRow("another error") << "ORA-01401: inserted value too large for column" << "";
        QTest::newRow("a duplicate") << "ORA-00001: unique constraint (TESMAR.SCHEDULE_PK) violated" << "";
    }
    void columnTooWideWords()
    {
        QFETCH(QString, error);
        QFETCH(QString, words);
        QCOMPARE(ColumnTooWideMessage(error), words);
    }

    // The box after a save: the page's saved words when a row changed, "저장할 내용이 없습니다."
    // when the write was done without changing one (a body with no statement, an update that
    // found no row), none after a refusal or a failure (their own box said why).
    void saySavedTellsWhatWasWritten_data()
    {
        QTest::addColumn<QString>("body");   // "insert", "nothing", "no row", "refuse"
        QTest::addColumn<QString>("commit");  // "changed" or "always"
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("said");
        QTest::addColumn<int>("scheduleRows");
        const QString saved = "저장되었습니다.";
        const QString nothing = "저장할 내용이 없습니다.";
        for (const char* commit : {"changed", "always"}) {
            QTest::addRow("an insert, %s", commit) << "insert" << commit << QStringList{saved} << true << 2;
            QTest::addRow("no statement, %s", commit) << "nothing" << commit << QStringList{nothing} << false << 1;
            QTest::addRow("an update of no row, %s", commit) << "no row" << commit << QStringList{nothing} << false << 1;
            QTest::addRow("refused, %s", commit) << "refuse" << commit << QStringList{"이미 마감되었습니다."} << false << 1;
        }
    }
    void saySavedTellsWhatWasWritten()
    {
        QFETCH(QString, body);
        QFETCH(QString, commit);
        QFETCH(QStringList, boxes);
        QFETCH(bool, said);
        QFETCH(int, scheduleRows);
        TestDatabase db;
        QVERIFY(ExecuteStatement(Db::Erp, "Setup", scheduleInsert(1)));
        OwnWriteOptions options;
        options.commit = commit == "always" ? OwnWriteCommit::Always : OwnWriteCommit::WhenChanged;
        const OwnWriteOutcome outcome = RunOwnWriteBody(
            "CmdSave_Click", "저장오류",
            [&](OwnWrite& w) {
                if (body == "insert")
                    return w.execute(scheduleInsert(2));
                if (body == "no row")
                    return w.execute(SqlBuilder("update tesmar.schedule set 제목 = '없음' where 순번 = 99"));
                if (body == "refuse")
                    return w.refuse("이미 마감되었습니다.");
                return true;
            },
            options);
        QCOMPARE(SaySaved(outcome, "저장되었습니다."), said);
        QCOMPARE(db.msgs.texts(), boxes);
        QCOMPARE(db.rows(Db::Erp, "select 순번||' '||제목 from tesmar.schedule order by 순번").size(), scheduleRows);
        QCOMPARE(db.scalar(Db::Erp, "select count(*) from tesmar.schedule where 제목 = '없음'").toInt(), 0);
    }

    // A box shown inside an open write is named by the check every run makes.
    void boxInsideAWriteIsNamed()
    {
        TestDatabase db;
        {
            Transaction t(Db::Erp, "CmdSave_Click");
            QVERIFY(t.ok());
            MsgBox("저장하시겠습니까?");
        }
        MsgBox("저장하였습니다.");
        QCOMPARE(TakeBoxesShownUnderWrite(), QStringList{"저장하시겠습니까?"});
    }
};

XOV_TEST_CLASS(TestWrites)
#include "tst_writes.moc"
