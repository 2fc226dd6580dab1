// Page 0: the packing team's loading-time registration, the forced loading of bulk orders and the
// item's order total.
#include "flexgrid.h"
#include "page_orders.h"
#include "protest.h"
#include "rightslists.h"
#include "routines.h"
#include "engine.h"
#include "testmain.h"

#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <cmath>

namespace {
// Drives the orders page through its own handlers on a test database and checks three things: the
// boxes shown, the rows left in tesmar.pjtime and the cells of the grid. Order lines go in first,
// because openPage0 runs the query that fills the grid. A test then sets the current row, queues
// the answer to the coming question and calls the double click or the bulk button. The frozen
// clock makes the times written and shown predictable. Failure cases also check that no
// transaction stays open on the ERP connection.
const QDate kToday(2024, 5, 16);
// The expected boxes are compared word for word with these texts, so a changed wording on the page
// has to be changed here too.
const QString kNotTeam = QStringLiteral("포장상차반이 아닙니다.");
const QString kBulkRefused = QStringLiteral("벌크제품은 시간입력을 할 수 없습니다.");
const QString kNotBulk = QStringLiteral("벌크제품이외엔 시간입력을 할 수 없습니다.");
// Expected in two situations: the grid already shows a time for the line, or the database turns
// the insert down because the order has its row.
const QString kAlready = QStringLiteral("이미 상차 시간입력이 된 제품입니다.");
// Stands alone when the selected row has no order; after a database failure a line break and the
// reason follow it.
const QString kFailed = QStringLiteral("상차시간 입력중 오류가 발생하였습니다.");

int jd(const QDate& d)
{
    return OracleSqlite::toJulian(d);
}

// Adds one order line, and the order's header with the first line of that number. The line number
// also serves as the unit price, and `last` goes into SDLTTR, which itemOrderTotal uses to put
// lines outside the counted range.
void addLine(TestDatabase& db, int doco, int lnid, const QString& item, const QString& uom, double units,
             const QDate& day = kToday, const QString& dcto = QStringLiteral("SO"), const QString& last = QStringLiteral("540"))
{
    // The header is looked up by number alone: a second line of the same order adds none, and
    // neither would a line of the same number with another type.
    if (!db.scalar(Db::Erp, "select count(*) from proddta.f4201 where shdoco = ?", {doco}).toInt())
        db.exec(Db::Erp, "insert into proddta.f4201 (SHDOCO,SHDCTO,SHAN8,SHTRDJ,SHADDJ) values (?,?,30010,?,?)",
                {doco, dcto, jd(day), jd(day)});
    // Quantities are stored in hundredths, so 50.5 units become 5050. Rounding before the cast
    // keeps a product that lands just under a whole number from losing one hundredth.
    db.exec(Db::Erp,
            "insert into proddta.f4211 (SDDOCO,SDDCTO,SDLNID,SDAN8,SDEMCU,SDTRDJ,SDADDJ,SDLTTR,SDNXTR,SDLITM,SDITM,SDDSC1,"
            "SDUOM,SDUORG,SDUPRC,SDEXR1,SDCARS) values (?,?,?,30010,'       11000',?,?,?,'560',?,3001,'사료',?,?,?,'V ',0)",
            {doco, dcto, lnid, jd(day), jd(day), last, item.leftJustified(25), uom, qint64(std::llround(units * 100)), lnid});
}

// Each row comes back as one text with its fields joined by a bar. The sort by number and then
// type gives the comparisons a fixed order, whatever the order of insertion.
QStringList loadingRows(TestDatabase& db)
{
    return db.rows(Db::Erp, "select trdj,doco,dcto,to_char(pjdate,'yyyy-mm-dd hh24:mi:ss'),pjtime,pjip from tesmar.pjtime "
                            "order by doco,dcto");
}

// The right needs both the team's user and its PC, so the login takes the address of the machine
// the test runs on; with a fixed address the tests would pass on one PC and fail on others.
LoginState packingTeam()
{
    LoginState s = ProUser(QStringLiteral("DIDOD"), QStringLiteral("생산"));
    s.gUserIp = GetLocalIp();
    return s;
}

// Opens the page with both dates on kToday and runs the query once. Lines added to the database
// after this call are not in the grid until another query.
std::unique_ptr<FrmPro1> openPage0(const LoginState& user)
{
    auto w = OpenProduction(user);
    w->SSTab1->setCurrentIndex(FrmPro1::PageOrdersIndex);
    w->DTPicker1->setDate(kToday);
    w->DTPicker2->setDate(kToday);
    w->CmdQry_Click();
    return w;
}

// Finds a line by order number and item, starting below the header row. Gives the first match, or
// -1 when the grid has none; the order type is not compared.
int rowOf(FlexGrid* g, int doco, const QString& item)
{
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, OrderLineColumn::Order) == QString::number(doco) && g->TextMatrix(r, OrderLineColumn::Item) == item)
            return r;
    return -1;
}

// The handlers get at most a column as argument, so the line they work on is the grid's current
// row; it has to be set before each call.
void select(FlexGrid* g, int row)
{
    g->setRow(row);
}

// Whether the main connection takes a new transaction (none was left open).
bool noTransactionOpen()
{
    Transaction t(Db::Erp, "noTransactionOpen");
    return t.ok();
}
} // namespace

// Where a test opens a window, it declares it after the TestDatabase, so the window is destroyed
// first and its database is still there while it closes.
class TestLoadingTimes : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row. This time is the source of the expected 103015 in
    // PJTIME and 10:30:15 in the grid.
    void init() { OracleSqlite::setClock(QDateTime(kToday, QTime(10, 30, 15))); }
    void cleanup() { OracleSqlite::clearClock(); }

    // User and address must both fit. The last row shows that equal addresses are not enough: two
    // empty ones match each other and still give no right.
    void right_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("userIp");
        QTest::addColumn<QString>("localIp");
        QTest::addColumn<bool>("may");
        QTest::newRow("the team at its PC") << "DIDOD" << "10.1.2.3" << "10.1.2.3" << true;
        QTest::newRow("another user at that PC") << "DEM10001" << "10.1.2.3" << "10.1.2.3" << false;
        QTest::newRow("the team at another PC") << "DIDOD" << "10.1.2.3" << "10.1.2.4" << false;
        QTest::newRow("the team without a PC") << "DIDOD" << "x" << "10.1.2.3" << false;
        QTest::newRow("no local address") << "DIDOD" << "" << "" << false;
    }

    // Asks the rule directly, with the local address passed in, so the table can vary both
    // addresses without a window or the real address of the machine.
    void right()
    {
        QFETCH(QString, user);
        QFETCH(QString, userIp);
        QFETCH(QString, localIp);
        LoginState s = ProUser(user, QStringLiteral("생산"));
        s.gUserIp = userIp;
        QTEST(MayRegisterLoadingTimes(s, RightsLists::withDefaults(), localIp), "may");
    }

    // The first row carries this machine's own address, so the user alone causes the refusal; in
    // the other two the user is right and the address is not.
    void refusedUsers_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("userIp");
        QTest::newRow("wrong user") << "DEM10001" << GetLocalIp();
        QTest::newRow("the team at another PC") << "DIDOD" << "192.0.2.77";
        QTest::newRow("the team without a PC") << "DIDOD" << "x";
    }

    // No answer is queued, because the refusal must come before the question: the one box expected
    // is the refusal itself.
    void refusedUsers()
    {
        QFETCH(QString, user);
        QFETCH(QString, userIp);
        TestDatabase db;
        addLine(db, 120045, 1, QStringLiteral("2130P1P"), QStringLiteral("EA"), 50);
        LoginState s = ProUser(user, QStringLiteral("생산"));
        s.gUserIp = userIp;
        auto w = openPage0(s);
        FlexGrid* g = w->Page0->Msfg;
        select(g, 1);
        w->Page0->Msfg_DblClick(14);
        QCOMPARE(db.msgs.texts(), QStringList{kNotTeam});
        QCOMPARE(db.msgs.boxes.first().icon, MsgIcon::Critical);
        QVERIFY(loadingRows(db).isEmpty());
        // The refused path must also leave the grid's redraw switched on.
        QVERIFY(g->Redraw());
    }

    // Follows one order through No, Yes and a second attempt, with other registrations in the
    // table that must stay untouched.
    void registerBagLine()
    {
        TestDatabase db;
        // Forty orders before the one worked on, so that its row can stand at the top.
        for (int i = 0; i < 40; ++i)
            addLine(db, 110000 + i, 1, QStringLiteral("2130P1P"), QStringLiteral("EA"), 10);
        // Two lines of one order: registering through the first must also mark the second, as a
        // registration belongs to the order and not to the line.
        addLine(db, 120045, 1, QStringLiteral("2130P1P"), QStringLiteral("EA"), 50);
        addLine(db, 120045, 2, QStringLiteral("2130T1T"), QStringLiteral("KG"), 1000);
        for (int i = 0; i < 30; ++i)
            addLine(db, 130000 + i, 1, QStringLiteral("2130P1P"), QStringLiteral("EA"), 10);
        // Registered already: another order of the day, and an order of the same number but of
        // another type (ordered three days before, so not listed).
        db.exec(Db::Erp,
                "insert into proddta.f4211 (SDDOCO,SDDCTO,SDLNID,SDAN8,SDEMCU,SDTRDJ,SDADDJ,SDLTTR,SDNXTR,SDLITM,SDITM,SDDSC1,"
                "SDUOM,SDUORG) values (120045,'SU',1,30010,'       11000',?,?,'540','560',?,3001,'사료','EA',1000)",
                {jd(kToday.addDays(-3)), jd(kToday.addDays(-3)), QStringLiteral("2130P1P").leftJustified(25)});
        // PJDATE comes from sysdate, which follows the frozen clock; that is why even the row with
        // TRDJ 20240513 reads 2024-05-16 10:30:15.
        const QString registered = "insert into tesmar.pjtime (TRDJ,DOCO,DCTO,PJDATE,PJTIME,PJIP) values (?,?,?,sysdate,?,'10.9.9.9')";
        db.exec(Db::Erp, registered, {"20240516", 110000, "SO", "080000"});
        db.exec(Db::Erp, registered, {"20240513", 120045, "SU", "090000"});
        const QStringList others = loadingRows(db);
        QCOMPARE(others, (QStringList{"20240516|110000|SO|2024-05-16 10:30:15|080000|10.9.9.9",
                                      "20240513|120045|SU|2024-05-16 10:30:15|090000|10.9.9.9"}));
        auto w = openPage0(packingTeam());
        // The window is given a size and shown so that the grid has a real viewport; the check of
        // the top row further down depends on it.
        w->resize(1200, 700);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        FlexGrid* g = w->Page0->Msfg;
        // The forty lower order numbers fill rows 1 to 40, so the first line of 120045 stands in
        // row 41. The thirty higher ones leave enough rows below it to scroll it to the top.
        const int row = rowOf(g, 120045, QStringLiteral("2130P1P"));
        QCOMPARE(row, 41);
        select(g, row);

        // No: nothing written, the grid as it was.
        db.msgs.answers.enqueue(MsgButton::No);
        w->Page0->Msfg_DblClick(14);
        QCOMPARE(db.msgs.texts(), QStringList{"120045 SO 의 < 2130P1P > 이 맞습니까?"});
        QCOMPARE(db.msgs.boxes.first().icon, MsgIcon::Exclamation);
        QCOMPARE(loadingRows(db), others);
        // A line without a registration shows a single blank, not an empty text; a registered one
        // shows its time after a leading blank.
        QCOMPARE(g->TextMatrix(row, OrderLineColumn::LoadingTime), QStringLiteral(" "));

        // Yes: one row with the order date, the server's time and the PC's address; the rows of
        // the other orders as they were.
        db.msgs.clear();
        db.msgs.answers.enqueue(MsgButton::Yes);
        w->Page0->Msfg_DblClick(14);
        QCOMPARE(db.msgs.texts(), QStringList{"120045 SO 의 < 2130P1P > 이 맞습니까?"});
        // The new row lands between the two old ones, since the rows are sorted by number and
        // type: 110000 SO, 120045 SO, 120045 SU.
        QCOMPARE(loadingRows(db),
                 (QStringList{others[0], "20240516|120045|SO|2024-05-16 10:30:15|103015|" + GetLocalIp(), others[1]}));
        // Rows are looked up again by order and item, as the grid was refilled after the
        // registration.
        for (const QString& item : {QStringLiteral("2130P1P"), QStringLiteral("2130T1T")}) {
            const int r = rowOf(g, 120045, item);
            QCOMPARE(g->TextMatrix(r, OrderLineColumn::LoadingTime), QStringLiteral(" 10:30:15"));
            QCOMPARE(g->TextMatrix(r, OrderLineColumn::ShipDay), QStringLiteral(" 2024-05-16 10:30:15"));
            QCOMPARE(g->CellBackColor(r, OrderLineColumn::Order), QColor(0, 255, 255));
        }
        // After the refresh the line worked on stands at the top of the grid, so the user does not
        // lose the place in a long list.
        QCOMPARE(g->TopRow(), row);
        QVERIFY(g->Redraw());

        // A second line of the order, now showing the time.
        db.msgs.clear();
        // The second line was never clicked before, yet it is refused without a question, because
        // the refreshed grid shows the order's time on it as well.
        select(g, rowOf(g, 120045, QStringLiteral("2130T1T")));
        w->Page0->Msfg_DblClick(14);
        QCOMPARE(db.msgs.texts(), QStringList{kAlready});
        QCOMPARE(loadingRows(db).size(), 3);
    }

    // Each row hands an item to the handler meant for the other kind: bulk to the double click,
    // bags to the forced loading.
    void refusals_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("forced");     // CmdBulk, else the double click
        QTest::addColumn<QString>("message");
        QTest::newRow("double click on bulk") << "2130M1B" << false << kBulkRefused;
        QTest::newRow("forced loading of bags") << "2130P1P" << true << kNotBulk;
    }

    void refusals()
    {
        QFETCH(QString, item);
        QFETCH(bool, forced);
        TestDatabase db;
        addLine(db, 120045, 1, item, QStringLiteral("KG"), 1000);
        LoginState s = packingTeam();
        // With this entry the packing team's login also has the right to the forced loading, so
        // the refusal comes from the item and not from a missing right.
        s.gEtc2 = QStringLiteral("출고시간");
        auto w = openPage0(s);
        select(w->Page0->Msfg, 1);
        if (forced)
            w->Page0->CmdBulk_Click();
        else
            w->Page0->Msfg_DblClick(14);
        // value(0) gives an empty text when no box came, so the test fails on the comparison
        // instead of reading past the end of the list.
        QTEST(db.msgs.texts().value(0), "message");
        QCOMPARE(db.msgs.boxes.size(), 1);
        QVERIFY(loadingRows(db).isEmpty());
    }

    // The forced loading as a user outside the packing team performs it: one success, then a
    // refusal by the grid, one by the database, and a click without the right.
    void forcedBulkLoading()
    {
        TestDatabase db;
        addLine(db, 120050, 1, QStringLiteral("2130M1B"), QStringLiteral("KG"), 24000);
        addLine(db, 120050, 2, QStringLiteral("2131M1B"), QStringLiteral("KG"), 6000);
        addLine(db, 120051, 1, QStringLiteral("2130F1B"), QStringLiteral("KG"), 12000);
        LoginState s = ProUser(QStringLiteral("DEM30003"), QStringLiteral("생산"), QString(), QStringLiteral("출고시간"));
        auto w = openPage0(s);
        FlexGrid* g = w->Page0->Msfg;
        // Asks whether the button would show once the window does; the window itself is never
        // shown in this test.
        QVERIFY(w->Page0->CmdBulk->isVisibleTo(w.get()));
        select(g, rowOf(g, 120050, QStringLiteral("2130M1B")));
        db.msgs.answers.enqueue(MsgButton::Yes);
        w->Page0->CmdBulk_Click();
        QCOMPARE(db.msgs.texts(), QStringList{"120050 SO 의 < 2130M1B > 이 맞습니까?"});
        // Two lines in the order, yet one row: the table holds one registration per order.
        QCOMPARE(loadingRows(db).size(), 1);
        QCOMPARE(g->TextMatrix(rowOf(g, 120050, QStringLiteral("2131M1B")), 14), QStringLiteral(" 10:30:15"));

        // Refreshed: the second line shows the time.
        db.msgs.clear();
        select(g, rowOf(g, 120050, QStringLiteral("2131M1B")));
        w->Page0->CmdBulk_Click();
        QCOMPARE(db.msgs.texts(), QStringList{kAlready});

        // Not refreshed: another PC registered the other order meanwhile; the database refuses.
        db.exec(Db::Erp, "insert into tesmar.pjtime (TRDJ,DOCO,DCTO,PJDATE,PJTIME,PJIP) values "
                         "('20240516',120051,'SO',sysdate,'102900','10.9.9.9')");
        db.msgs.clear();
        select(g, rowOf(g, 120051, QStringLiteral("2130F1B")));
        db.msgs.answers.enqueue(MsgButton::Yes);
        w->Page0->CmdBulk_Click();
        // The question comes first here, unlike in the case before: the grid shows no time yet, so
        // the refusal can only come after the Yes, from the database.
        QCOMPARE(db.msgs.texts(), (QStringList{"120051 SO 의 < 2130F1B > 이 맞습니까?", kAlready}));
        QCOMPARE(db.scalar(Db::Erp, "select count(*) from tesmar.pjtime where doco = 120051").toInt(), 1);
        QVERIFY(noTransactionOpen());
        QVERIFY(g->Redraw());

        // Without the right the button does nothing.
        db.msgs.clear();
        // The login changes while the page is open, so the handler has to look at the right at the
        // moment of the click, not just when the page was built.
        SetLoginState(ProUser(QStringLiteral("DEM10001"), QStringLiteral("생산")));
        // Emptied so that the check for no rows below proves that the click wrote nothing.
        db.exec(Db::Erp, "delete from tesmar.pjtime");
        w->Page0->CmdBulk_Click();
        QVERIFY(db.msgs.boxes.isEmpty());
        QVERIFY(loadingRows(db).isEmpty());
    }

    // The insert's own condition keeps a second row out when the check missed the first (another
    // PC wrote it between the two).
    void oneRowPerOrder()
    {
        TestDatabase db;
        // Built by hand to call the insert without the page, its grid or its question.
        LoadingOrder o;
        o.trdj = QStringLiteral("20240516");
        o.doco = 120060;
        o.dcto = QStringLiteral("SO");
        o.valid = true;
        // No order line: the check (which looks through the order's lines) finds nothing.
        QCOMPARE(InsertLoadingTime(o, QStringLiteral("10.0.0.1")), LoadingOutcome::Inserted);
        QCOMPARE(InsertLoadingTime(o, QStringLiteral("10.0.0.2")), LoadingOutcome::AlreadyLoaded);
        // The address of the first call remains: the second neither added a row nor overwrote the
        // first.
        QCOMPARE(db.rows(Db::Erp, "select pjip from tesmar.pjtime"), QStringList{"10.0.0.1"});
        QVERIFY(noTransactionOpen());
        // A plain insert breaks the unique key, which reads as a registration already there.
        Transaction t(Db::Erp, "test");
        t.setOwnErrorBox();
        // Repeats the date, number and type of the row above without the condition
        // InsertLoadingTime relies on, so the key itself has to refuse it.
        QVERIFY(!t.execute(SqlBuilder("insert into tesmar.pjtime (TRDJ,DOCO,DCTO) values ('20240516',120060,'SO')")));
        QVERIFY(IsDuplicateKey(t.error()));
    }

    // The page is filled before the table is dropped, so there is still a line to click and the
    // failure first shows after the Yes, in the check that precedes the insert.
    void failedCheck()
    {
        TestDatabase db;
        addLine(db, 120045, 1, QStringLiteral("2130P1P"), QStringLiteral("EA"), 50);
        auto w = openPage0(packingTeam());
        select(w->Page0->Msfg, 1);
        // The order lines the check reads are gone.
        db.exec(Db::Erp, "drop table proddta.f4211");
        db.msgs.answers.enqueue(MsgButton::Yes);
        w->Page0->Msfg_DblClick(14);
        QCOMPARE(db.msgs.texts(), (QStringList{"120045 SO 의 < 2130P1P > 이 맞습니까?",
                                               kFailed + "\nORA-00942: table or view does not exist (proddta.f4211) : 942"}));
        QVERIFY(loadingRows(db).isEmpty());
        QVERIFY(noTransactionOpen());
    }

    // The insert fails: a broken unique key (another PC registered the order between the check
    // and the insert) reads as a registration already there; any other failure, another program's
    // write lock among them, shows the page's words with the database's reason, as every write
    // through the core's write body does. Nothing is written and no box comes while the write is
    // open. The same for the double-click of the packing team and the forced bulk loading.
    void failedInsert_data()
    {
        QTest::addColumn<QString>("button");   // "double-click" or "bulk"
        QTest::addColumn<QString>("raised");   // what a trigger raises, or "lock": another program holds the write lock
        QTest::addColumn<QString>("message");
        const QString bulkFailed = QStringLiteral("벌크차량 강제상차시간 입력중 오류가 발생하였습니다.");
        // This row and the next use the same trigger and differ only in the text it raises, so it
        // is that text which decides between a registration already there and a plain failure.
        QTest::newRow("unique key") << "double-click" << "ORA-00001: unique constraint (TESMAR.PJTIME_PK) violated" << kAlready;
        QTest::newRow("other failure") << "double-click" << "refused by the table" << kFailed + "\nrefused by the table : 1811";
        QTest::newRow("another program's lock") << "double-click" << "lock" << kFailed + "\n" + HeldLockReason();
        QTest::newRow("bulk, unique key") << "bulk" << "ORA-00001: unique constraint (TESMAR.PJTIME_PK) violated" << kAlready;
        QTest::newRow("bulk, other failure") << "bulk" << "refused by the table" << bulkFailed + "\nrefused by the table : 1811";
        QTest::newRow("bulk, another program's lock") << "bulk" << "lock" << bulkFailed + "\n" + HeldLockReason();
    }
    void failedInsert()
    {
        QFETCH(QString, button);
        // Goes unchanged into a quoted SQL literal of the trigger, so a new data row must not
        // contain a single quote.
        QFETCH(QString, raised);
        QFETCH(QString, message);
        TestDatabase db;
        const bool bulk = button == QLatin1String("bulk");
        const QString item = bulk ? QStringLiteral("2130M1B") : QStringLiteral("2130P1P");
        addLine(db, 120045, 1, item, bulk ? QStringLiteral("KG") : QStringLiteral("EA"), 50);
        auto w = openPage0(bulk ? ProUser(QStringLiteral("DEM30003"), QStringLiteral("생산"), QString(), QStringLiteral("출고시간"))
                                : packingTeam());
        select(w->Page0->Msfg, 1);
        // Holds the write lock for the length of the click; stays null in the trigger cases, where
        // the reset below does nothing.
        std::unique_ptr<DbConnection> otherProgram;
        if (raised == QLatin1String("lock"))
            QVERIFY(otherProgram = db.holdWriteLock(Db::Erp));
        else
            QVERIFY(db.exec(Db::Erp, "create trigger tesmar.pjtime_refuses before insert on pjtime begin select raise(abort, '"
                                         + raised + "'); end"));
        QList<bool> openAtBox;
        // Notes for each box whether a write was open at that moment. A box waits for the user,
        // and a transaction left open behind it would keep its locks for as long.
        db.msgs.onBox = [&](const ScriptedMessageService::Box&) { openAtBox << AnyWriteOpen(); };
        db.msgs.answers.enqueue(MsgButton::Yes);
        if (bulk)
            w->Page0->CmdBulk_Click();
        else
            w->Page0->Msfg_DblClick(14);
        // Released before the checks: noTransactionOpen starts a transaction of its own and would
        // otherwise run into this lock instead of testing what the page left behind.
        otherProgram.reset();
        QCOMPARE(db.msgs.texts(), (QStringList{"120045 SO 의 < " + item + " > 이 맞습니까?", message}));
        // Two entries, one for the question and one for the result, both shown with no write open.
        QCOMPARE(openAtBox, (QList<bool>{false, false}));
        QVERIFY(loadingRows(db).isEmpty());
        QVERIFY(noTransactionOpen());
    }

    // The save meets a connection that is not open: lost since the page was filled, or left
    // unopened (취소 to "DB CONNECTION ERROR"). The lost-connection box alone, nothing written,
    // no write left open; the connection is opened again and the same save then registers.
    void lostConnection_data()
    {
        QTest::addColumn<bool>("unopened");
        QTest::newRow("dropped") << false;
        QTest::newRow("left unopened") << true;
    }
    void lostConnection()
    {
        QFETCH(bool, unopened);
        TestDatabase db;
        addLine(db, 120045, 1, QStringLiteral("2130P1P"), QStringLiteral("EA"), 50);
        auto w = openPage0(packingTeam());
        select(w->Page0->Msfg, 1);
        // The file is moved away so that opening fails, Cancel answers the box this brings, and
        // the file goes back so that a later attempt can succeed.
        if (unopened) {
            const QString file = db.mainFile(Db::Erp);
            QVERIFY(QFile::rename(file, file + ".away"));
            db.msgs.answers.enqueue(MsgButton::Cancel);
            OpenErpConnection();
            QVERIFY(QFile::rename(file + ".away", file));
        } else {
            gConErp->simulateDrop();
        }
        // Drops the box from the failed opening; the comparison below is about the boxes of the
        // save alone.
        db.msgs.clear();
        db.msgs.answers.enqueue(MsgButton::Yes);
        w->Page0->Msfg_DblClick(14);
        // The question still appears, as the grid is already filled; the missing connection is
        // noticed when the save starts.
        QCOMPARE(db.msgs.texts(), (QStringList{"120045 SO 의 < 2130P1P > 이 맞습니까?", LostConnectionText()}));
        QVERIFY(loadingRows(db).isEmpty());
        QVERIFY(noTransactionOpen());
        db.msgs.clear();
        // The same row is still selected, so this repeats the save that failed, and now it goes
        // through.
        db.msgs.answers.enqueue(MsgButton::Yes);
        w->Page0->Msfg_DblClick(14);
        QCOMPARE(db.msgs.texts(), QStringList{"120045 SO 의 < 2130P1P > 이 맞습니까?"});
        QCOMPARE(loadingRows(db).size(), 1);
    }

    // In this view a row stands for an item and not for an order, so there is nothing to register:
    // the failure text comes without a question and without a database reason.
    void itemTotalsViewHasNoOrder()
    {
        TestDatabase db;
        addLine(db, 120045, 1, QStringLiteral("2130P1P"), QStringLiteral("EA"), 50);
        auto w = openPage0(packingTeam());
        w->Page0->Opt2->setChecked(true);
        // Changing the option is followed by a new query, so that the grid holds the rows of the
        // chosen view.
        w->CmdQry_Click();
        select(w->Page0->Msfg, 1);
        w->Page0->Msfg_DblClick(14);
        QCOMPARE(db.msgs.texts(), QStringList{kFailed});
        QVERIFY(loadingRows(db).isEmpty());
        // Other columns do nothing.
        db.msgs.clear();
        // Columns 9 and 14 are left out because they do act: 9 shows the item's order total, 14
        // registers the loading time.
        for (int c : {1, 2, 8, 10, 15})
            w->Page0->Msfg_DblClick(c);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // One EA of this item weighs 25 kg: 20 + 30 = 50 EA give 1250 kg, and 50.5 EA give 1262.5 kg,
    // shown without trailing zeros. With EA and KG mixed there is no common quantity, so a message
    // about the units replaces the total.
    void itemOrderTotal_data()
    {
        QTest::addColumn<QList<double>>("units");
        QTest::addColumn<QStringList>("uoms");
        QTest::addColumn<QString>("message");
        QTest::newRow("two units") << QList<double>{50, 500} << QStringList{"EA", "KG"} << "단위가 2종류 이상입니다.";
        QTest::newRow("whole") << QList<double>{20, 30} << QStringList{"EA", "EA"}
                               << "2130P1P 의 금일 총오더량은 1250kg 이고 50EA 입니다.";
        QTest::newRow("fraction") << QList<double>{50.5} << QStringList{"EA"}
                                  << "2130P1P 의 금일 총오더량은 1262.5kg 이고 50.5EA 입니다.";
    }

    // Each entry of the lists becomes an order of its own, so the total has to run across orders;
    // both lists need the same length.
    void itemOrderTotal()
    {
        QFETCH(QList<double>, units);
        QFETCH(QStringList, uoms);
        TestDatabase db;
        for (int i = 0; i < units.size(); ++i)
            addLine(db, 120045 + i, 1, QStringLiteral("2130P1P"), uoms[i], units[i]);
        // Another day (either side), another item, a sample order, a line before 502 or past 912:
        // not counted.
        addLine(db, 120090, 1, QStringLiteral("2130P1P"), QStringLiteral("EA"), 7, kToday.addDays(-1));
        // Each of these lines differs from a counted one in a single respect, so each tests one
        // condition. If one slipped in, 50EA and 1250kg would become 57EA and 1425kg.
        addLine(db, 120091, 1, QStringLiteral("2130P1T"), QStringLiteral("EA"), 7);
        addLine(db, 120092, 1, QStringLiteral("2130P1P"), QStringLiteral("EA"), 7, kToday.addDays(1));
        addLine(db, 120093, 1, QStringLiteral("2130P1P"), QStringLiteral("EA"), 7, kToday, QStringLiteral("SJ"));
        addLine(db, 120094, 1, QStringLiteral("2130P1P"), QStringLiteral("EA"), 7, kToday, QStringLiteral("SO"), QStringLiteral("501"));
        addLine(db, 120095, 1, QStringLiteral("2130P1P"), QStringLiteral("EA"), 7, kToday, QStringLiteral("SO"), QStringLiteral("913"));
        // A user without the right to register loading times: the total is open to this login too.
        auto w = openPage0(ProUser(QStringLiteral("DEM10001"), QStringLiteral("생산")));
        FlexGrid* g = w->Page0->Msfg;
        // Row 1 belongs to 120045, the lowest order number of the day, and so to the item the
        // total is asked for.
        select(g, 1);
        w->Page0->Msfg_DblClick(9);
        QCOMPARE(db.msgs.texts().size(), 1);
        QTEST(db.msgs.texts().first(), "message");
    }
};

XOV_TEST_CLASS(TestLoadingTimes)
#include "tst_loadingtimes.moc"
