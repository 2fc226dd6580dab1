// Page 6: the plant's bins now and as closed, the daily close, and the reserved close with the
// shutdown request.
#include "appsettings.h"
#include "flexgrid.h"
#include "page_popbin.h"
#include "protest.h"
#include "engine.h"
#include "testmain.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {
// Code and seq are QVariants so that a test can store a null in either. The bound list skips scale
// and capacity, which are literals in the statement; a new placeholder must keep the order bin,
// code, stock, seq.
void addBin(TestDatabase& db, int bin, const QVariant& code, const QVariant& seq, double stock)
{
    db.exec(Db::Plant,
            "insert into bin (bin,scale,mt_code,capacity,stock,seq,fall,over,under,fastfeed,slowfeed,jogon,jogoff,"
            "tempbin,gubun) values (?,'A',?,30000,?,?,12,5,5,800,200,3,1,null,'원료')",
            {bin, code, stock, seq});
}

// Gives one "day|row count|stock sum" string for each closed day, oldest first. The count is what
// tells a replaced copy from an added one: two closes of one bin must still read "20240520|1|700",
// not a count of 2.
QStringList closedDays(TestDatabase& db)
{
    return db.rows(Db::Plant, "select dt, count(*), sum(stock) from tesmar_bin group by dt order by dt");
}

// The window's time, which a test moves by assigning now. The database has its own clock, set
// through OracleSqlite::setClock, and the two may differ on purpose.
struct Clock {
    QDateTime now;
};

std::unique_ptr<FrmPro1> openPage6(Clock& clock)
{
    auto w = OpenProduction();
    // The lambda holds a reference, so later changes to clock.now reach the window at once. The
    // Clock must outlive the window, which is why tests declare it before the window.
    w->SetClock([&clock] { return clock.now; });
    w->SSTab1->setCurrentIndex(6);
    return w;
}
}

// Tests call the page's handlers and Timer2_Timer directly, so a tick happens at a chosen time
// instead of after a real wait.
class TestPopBin : public QObject {
    Q_OBJECT

private:
    // Program and arguments of each requested shutdown, in order. Qt Test runs the test functions
    // on one object, so init must empty the list or requests would carry over between tests.
    QList<QPair<QString, QStringList>> m_shutdowns;

private slots:
    void init()
    {
        m_shutdowns.clear();
        // Recording replaces starting the program, and returning true reports the start as
        // successful to the caller.
        SetShutdownStarter([this](const QString& program, const QStringList& args) {
            m_shutdowns << qMakePair(program, args);
            return true;
        });
    }
    void cleanup()
    {
        // The recorder captures this object, so it is taken out again after each test; cleanup
        // also runs when a test has failed halfway.
        SetShutdownStarter({});
        OracleSqlite::clearClock();
    }

    void currentBins()
    {
        TestDatabase db;
        OracleSqlite::setClock(QDateTime(QDate(2024, 5, 20), QTime(10, 0)));
        db.exec(Db::Plant, "insert into item (itemcode,itemname) values ('F10101','양돈 자돈1호')");
        db.exec(Db::Plant, "insert into ingred (ingredcode,ingredname) values ('12001A0','대두박')");
        // The same code exists in item and ingred. Bin 1 must show the item's name, so this row
        // fails the test if the ingredient's name wins or the bin is listed twice.
        db.exec(Db::Plant, "insert into ingred (ingredcode,ingredname) values ('F10101','같은 코드의 원료')");
        addBin(db, 1, "F10101", 1, 12345.6);
        addBin(db, 2, "12001A0", QVariant(), 800);
        // A code found in neither name table still gets its row, with the code shown and the name
        // empty.
        addBin(db, 3, "ZZ999", 3, 0);
        // A null code gives an empty cell, without the leading space that the other codes carry.
        addBin(db, 4, QVariant(), 4, 0);
        Clock clock{QDateTime(QDate(2024, 5, 20), QTime(10, 0))};
        auto w = openPage6(clock);
        // These dates and the label text are deliberately stale: the query of the current bins has
        // to set both pickers to today and clear the label, as checked at the end.
        w->DTPicker1->setDate(QDate(2024, 5, 1));
        w->DTPicker2->setDate(QDate(2024, 5, 3));
        w->LblItem->setText(QStringLiteral("x"));
        w->CmdQry_Click();
        FlexGrid* g = w->Page6->Msfg6;
        // Four bins and the header row.
        QCOMPARE(g->Rows(), 5);
        QCOMPARE(g->TextMatrix(1, BinStockColumn::Day), QStringLiteral(" 2024-05-20"));
        QCOMPARE(g->TextMatrix(1, BinStockColumn::Code), QStringLiteral(" F10101"));
        QCOMPARE(g->TextMatrix(1, BinStockColumn::Name), QStringLiteral("양돈 자돈1호"));
        // 12345.6 is shown rounded to a whole number with a thousands separator.
        QCOMPARE(g->TextMatrix(1, BinStockColumn::Stock), QStringLiteral("12,346"));
        QCOMPARE(g->TextMatrix(2, BinStockColumn::Name), QStringLiteral("대두박"));
        QCOMPARE(g->TextMatrix(2, BinStockColumn::Seq), QString());   // a null seq
        QCOMPARE(g->TextMatrix(3, BinStockColumn::Code), QStringLiteral(" ZZ999"));
        QCOMPARE(g->TextMatrix(3, BinStockColumn::Name), QString());
        QCOMPARE(g->TextMatrix(4, BinStockColumn::Code), QString());
        QCOMPARE(g->TextMatrix(1, BinStockColumn::Entered), QString());
        QCOMPARE(g->CellBackColor(1, BinStockColumn::Bin), QColor(255, 255, 0));
        QCOMPARE(g->CellBackColor(1, BinStockColumn::Stock), QColor(255, 255, 0));
        QCOMPARE(w->DTPicker1->date(), QDate(2024, 5, 20));
        QCOMPARE(w->DTPicker2->date(), QDate(2024, 5, 20));
        QCOMPARE(w->LblItem->text(), QString());
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // Two closes on a day leave the second's rows; past days show from the copies.
    void dailyClose()
    {
        TestDatabase db;
        addBin(db, 1, "12001A0", 1, 1000);
        Clock clock{QDateTime(QDate(2024, 5, 20), QTime(10, 0))};
        auto w = openPage6(clock);
        // Only the database clock moves to just before midnight; the window's clock stays at
        // 10:00.
        OracleSqlite::setClock(QDateTime(QDate(2024, 5, 20), QTime(23, 59, 30)));
        // The scripted answer is queued before the click because the close asks for confirmation
        // while it runs.
        db.msgs.answers.enqueue(MsgButton::Yes);
        QVERIFY(w->Page6->Cmd60_Click());
        // A changed stock makes the two closes distinguishable: a sum of 700 with one row shows
        // that the second replaced the first, where adding would give 1,700 and two rows.
        db.exec(Db::Plant, "update bin set stock = 700");
        db.msgs.answers.enqueue(MsgButton::Yes);
        QVERIFY(w->Page6->Cmd60_Click());
        QCOMPARE(closedDays(db), QStringList{"20240520|1|700"});
        // After midnight the close is filed under the new day.
        OracleSqlite::setClock(QDateTime(QDate(2024, 5, 21), QTime(0, 5)));
        db.msgs.answers.enqueue(MsgButton::Yes);
        QVERIFY(w->Page6->Cmd60_Click());
        // The window's clock still reads the 20th, so the new day can only come from the database
        // clock. The copy of the 20th stays untouched.
        QCOMPARE(closedDays(db), (QStringList{"20240520|1|700", "20240521|1|700"}));
        QCOMPARE(db.msgs.texts(), (QStringList{"일일마감을 하시겠습니까?", "빈재고 저장하였습니다.",
                                               "일일마감을 하시겠습니까?", "빈재고 저장하였습니다.",
                                               "일일마감을 하시겠습니까?", "빈재고 저장하였습니다."}));
        QCOMPARE(db.msgs.boxes.first().title, QStringLiteral("빈재고등록"));
        QCOMPARE(db.msgs.boxes.first().icon, MsgIcon::Exclamation);

        // No: nothing happens.
        db.msgs.clear();
        db.msgs.answers.enqueue(MsgButton::No);
        QVERIFY(!w->Page6->Cmd60_Click());
        QCOMPARE(db.msgs.texts(), QStringList{"일일마감을 하시겠습니까?"});

        // The copies of a range; a copy of the day after it is not shown.
        db.exec(Db::Plant, "insert into tesmar_bin (dt,bin,scale,mt_code,stock) values ('20240522',1,'A','12001A0',900)");
        // With this box unticked the query reads the closed copies for the picked range instead of
        // the bins as they are now.
        w->Page6->Chk60->setChecked(false);
        w->DTPicker1->setDate(QDate(2024, 5, 21));
        w->DTPicker2->setDate(QDate(2024, 5, 21));
        w->CmdQry_Click();
        FlexGrid* g = w->Page6->Msfg6;
        QCOMPARE(g->Rows(), 2);
        QCOMPARE(g->TextMatrix(1, BinStockColumn::Day), QStringLiteral(" 2024-05-21"));
        QCOMPARE(g->TextMatrix(1, BinStockColumn::Stock), QStringLiteral("700"));
        // A copied row carries the database time of its close, whereas a current bin leaves this
        // cell empty.
        QCOMPARE(g->TextMatrix(1, BinStockColumn::Entered), QStringLiteral("2024-05-21 00:05:00"));
    }

    // A close replaces the day's earlier copy, so a failure on the way must not cost that copy.
    // The first close stores 1000, then the source table is dropped to make the second fail; the
    // close returns false and the 1000 must still be there.
    void failedCloseKeepsTheEarlierCopy()
    {
        TestDatabase db;
        addBin(db, 1, "12001A0", 1, 1000);
        OracleSqlite::setClock(QDateTime(QDate(2024, 5, 20), QTime(9, 0)));
        Clock clock{QDateTime(QDate(2024, 5, 20), QTime(9, 0))};
        auto w = openPage6(clock);
        db.msgs.answers.enqueue(MsgButton::Yes);
        QVERIFY(w->Page6->Cmd60_Click());
        db.exec(Db::Plant, "drop table bin");
        db.msgs.clear();
        db.msgs.answers.enqueue(MsgButton::Yes);
        QVERIFY(!w->Page6->Cmd60_Click());
        QCOMPARE(db.msgs.texts(), (QStringList{"일일마감을 하시겠습니까?", "빈재고 마감중 오류가 발생하였습니다.\r\nORA-00942: table or view does not exist (BIN)"}));
        QCOMPARE(closedDays(db), QStringList{"20240520|1|1000"});
    }

    // Expected labels are 14:05 plus the minutes, wrapped at midnight; text that is no number
    // falls back to 23:50.
    void reservedTime_data()
    {
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("label");
        QTest::newRow("30 at 14:05") << "30" << "14시35분";
        QTest::newRow("empty") << "" << "23시50분";
        QTest::newRow("abc") << "abc" << "23시50분";
        QTest::newRow("0") << "0" << "14시05분";
        QTest::newRow("-10") << "-10" << "13시55분";
        // 2.5 becomes 2 and gives 14:07; rounding halves up would give 14:08.
        QTest::newRow("2.5 rounds to even") << "2.5" << "14시07분";
        // 100000 minutes are 69 days and 640 minutes. 14:05 plus 10:40 passes midnight and ends at
        // 00:45, and the label shows no day.
        QTest::newRow("100000") << "100000" << "00시45분";
        // Typed minutes read as every typed number: an exponent is no number, a thousands
        // separator is.
        QTest::newRow("1e3") << "1e3" << "23시50분";
        QTest::newRow("inf") << "inf" << "23시50분";
        // Read as 1000 minutes, or 16:40, which takes 14:05 to 06:45 on the next day.
        QTest::newRow("1,000") << "1,000" << "06시45분";
    }
    void reservedTime()
    {
        QFETCH(QString, minutes);
        QFETCH(QString, label);
        TestDatabase db;
        Clock clock{QDateTime(QDate(2024, 5, 20), QTime(14, 5, 10))};
        auto w = openPage6(clock);
        w->Page6->Txt60->setText(minutes);
        w->Page6->Chk61->setChecked(true);
        // setChecked does not emit clicked, so the handler is called by hand, after the state it
        // depends on is set.
        w->Page6->Chk61_Click();
        QCOMPARE(w->Page6->Label22->text(), label);
        QCOMPARE(w->Page6->Chk61->text(), QStringLiteral("예약중"));
        QVERIFY(w->Timer2->isActive());
    }

    // At the reserved minute the close runs without asking, then the shutdown request, once.
    void reservedCloseFires()
    {
        TestDatabase db;
        addBin(db, 1, "12001A0", 1, 1000);
        // The command is one string in the settings; the request must arrive split into the
        // program "shutdown" and the arguments "-h" and "now".
        SaveSetting(QStringLiteral("Programs"), QStringLiteral("ShutdownCommand"), QStringLiteral("shutdown -h now"));
        OracleSqlite::setClock(QDateTime(QDate(2024, 5, 20), QTime(14, 35)));
        Clock clock{QDateTime(QDate(2024, 5, 20), QTime(14, 5))};
        auto w = openPage6(clock);
        w->Page6->Txt60->setText(QStringLiteral("30"));
        w->Page6->Chk61->setChecked(true);
        w->Page6->Chk61_Click();
        // One second before the reserved minute, a tick must neither close nor request anything.
        clock.now = QDateTime(QDate(2024, 5, 20), QTime(14, 34, 59));
        w->Timer2_Timer();
        QVERIFY(m_shutdowns.isEmpty());
        QCOMPARE(closedDays(db), QStringList{});
        clock.now = QDateTime(QDate(2024, 5, 20), QTime(14, 35, 0));
        w->Timer2_Timer();
        // A second tick within the same minute must find the reservation already used up.
        w->Timer2_Timer();
        QCOMPARE(m_shutdowns.size(), 1);
        QCOMPARE(m_shutdowns.first().first, QStringLiteral("shutdown"));
        QCOMPARE(m_shutdowns.first().second, (QStringList{"-h", "now"}));
        QCOMPARE(closedDays(db), QStringList{"20240520|1|1000"});
        QVERIFY(!w->Timer2->isActive());
        // Firing stops the timer but leaves the box ticked and its caption in the reserved state.
        QVERIFY(w->Page6->Chk61->isChecked());
        QCOMPARE(w->Page6->Chk61->text(), QStringLiteral("예약중"));
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // The close's error box held open through the reserved minute: the close and the request
    // happen once.
    void errorBoxDuringTheReservedMinute()
    {
        TestDatabase db;
        Clock clock{QDateTime(QDate(2024, 5, 20), QTime(14, 5))};
        auto w = openPage6(clock);
        db.exec(Db::Plant, "drop table tesmar_bin");
        w->Page6->Chk61->setChecked(true);
        w->Page6->Chk61_Click();
        QCOMPARE(w->Page6->Label22->text(), QStringLiteral("23시50분"));
        // One second into the minute, so firing does not depend on a tick landing exactly on
        // second 0.
        clock.now = QDateTime(QDate(2024, 5, 20), QTime(23, 50, 1));
        int boxes = 0;
        // While the error box is open, further ticks arrive.
        struct Reentry : ScriptedMessageService {
            FrmPro1* w = nullptr;
            int* count = nullptr;
            MsgButton box(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons,
                          MsgButton defaultButton) override
            {
                // Counting comes before the nested ticks, so a box opened by one of them would be
                // counted too. The reservation must be used up before the close shows its error,
                // or these ticks would start the close again and re-enter this function.
                ++*count;
                w->Timer2_Timer();
                w->Timer2_Timer();
                return ScriptedMessageService::box(text, title, icon, buttons, defaultButton);
            }
        } reentry;
        // Both pointers must be set before the tick below, because box uses them without a check.
        reentry.w = w.get();
        reentry.count = &boxes;
        w->Timer2_Timer();
        QCOMPARE(boxes, 1);
        QCOMPARE(reentry.texts(), QStringList{"빈재고 마감중 오류가 발생하였습니다.\r\nORA-00942: table or view does not exist (TESMAR_BIN)"});
        // The shutdown is requested even though the close failed.
        QCOMPARE(m_shutdowns.size(), 1);
        QVERIFY(!w->Timer2->isActive());
    }

    // While a reservation is armed, a manual close skips the question and the success message, so
    // no answer is queued here. It stores its copy but neither uses up the reservation nor
    // requests a shutdown.
    void pressingTheCloseWhileArmed()
    {
        TestDatabase db;
        addBin(db, 1, "12001A0", 1, 1000);
        Clock clock{QDateTime(QDate(2024, 5, 20), QTime(14, 5))};
        auto w = openPage6(clock);
        w->Page6->Chk61->setChecked(true);
        w->Page6->Chk61_Click();
        QVERIFY(w->Page6->Cmd60_Click());
        QVERIFY(db.msgs.boxes.isEmpty());
        QCOMPARE(closedDays(db).size(), 1);
        QVERIFY(w->Timer2->isActive());
        QVERIFY(m_shutdowns.isEmpty());
    }

    void untickingDisarms()
    {
        TestDatabase db;
        Clock clock{QDateTime(QDate(2024, 5, 20), QTime(14, 5))};
        auto w = openPage6(clock);
        w->Page6->Txt60->setText(QStringLiteral("1"));
        w->Page6->Chk61->setChecked(true);
        w->Page6->Chk61_Click();
        w->Page6->Chk61->setChecked(false);
        w->Page6->Chk61_Click();
        QCOMPARE(w->Page6->Txt60->text(), QString());
        QCOMPARE(w->Page6->Label22->text(), QString());
        QCOMPARE(w->Page6->Chk61->text(), QStringLiteral("예약"));
        QCOMPARE(w->Page6->Chk61->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QVERIFY(!w->Timer2->isActive());
        clock.now = QDateTime(QDate(2024, 5, 20), QTime(14, 6));
        // The tick is forced at the minute that had been reserved, 14:05 plus 1, to show that
        // disarming clears the reservation itself and does not rely on the stopped timer.
        w->Timer2_Timer();
        QVERIFY(m_shutdowns.isEmpty());
    }
};

XOV_TEST_CLASS(TestPopBin)
#include "tst_popbin.moc"
