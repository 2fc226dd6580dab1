// Page 11: the plant's bulk jobs of today and later, a job's batches, and the bulk-room delete.
#include "flexgrid.h"
#include "gridmouse.h"
#include "page_bulk.h"
#include "protest.h"
#include "engine.h"
#include "screenshot.h"
#include "testmain.h"
#include "twips.h"

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QScrollBar>
#include <QTest>

namespace {
// The server's clock of every case.
const QDate kToday(2024, 5, 16);

// The day in the slashed form that jobdate is filled with: jobDay(-1) is "2024/05/15". Year first
// and fixed width make these texts compare in date order, which the delete in jobs() relies on.
QString jobDay(int daysFromToday)
{
    return kToday.addDays(daysFromToday).toString(QStringLiteral("yyyy/MM/dd"));
}

// One row of bulkschedule. The defaults fit the rows of masters(): the customer and the item exist
// there, and bin 11 belongs to scale 1. Start, end and status are left as empty variants and so
// are stored as null, which makes a plain Job one of today that is still waiting.
struct Job {
    int no = 1;
    int day = 0;   // days from today
    int bin = 11;
    QString customer = QStringLiteral("34001");
    QString item = QStringLiteral("2101M1B00");
    QVariant start;
    QVariant end;
    QVariant status;
    QString car = QStringLiteral("4521");
};

// Planned and produced quantities are the same for each job, 24000 and 23950, so jobs() can expect
// "24,000" and "23,950" whichever row it looks at.
void addJob(TestDatabase& db, const Job& j)
{
    db.exec(Db::Plant,
            "insert into bulkschedule (jobdate,jobno,bin,custcode,itemcode,planqty,product,fqty,count,starttime,endtime,"
            "carcode,status) values (?,?,?,?,?,?,?,?,?,?,?,?,?)",
            {jobDay(j.day), j.no, j.bin, j.customer, j.item, 24000, 23950, 0, 3, j.start, j.end, j.car, j.status});
}

// One customer, one item and the tanks of eight scales. The tank number is ten more than the
// scale, so bins 11 to 18 lead to scales 1 to 8, and bins 98 and 99 of jobs() lead to none.
void masters(TestDatabase& db)
{
    db.exec(Db::Plant, "insert into customer (custcode,custname) values ('34001','행복농장')");
    db.exec(Db::Plant, "insert into item (itemcode,itemname) values ('2101M1B00','양돈 자돈사료 벌크')");
    for (int scale = 1; scale <= 8; ++scale)
        db.exec(Db::Plant, "insert into tanklist (scale_no,tank_no) values (?,?)", {scale, 10 + scale});
}

// Opens the window and turns to page 11 without querying, so the job list has only its header
// until the test presses the query button itself.
std::unique_ptr<FrmPro1> openPage11()
{
    auto w = OpenProduction(QStringLiteral("전산"));
    w->SSTab1->setCurrentIndex(FrmPro1::PageBulkScheduleIndex);
    return w;
}

// Starts at row 1 because row 0 is the header; a grid with its header alone gives an empty list.
QStringList column(FlexGrid* g, int c)
{
    QStringList out;
    for (int r = 1; r < g->Rows(); ++r)
        out << g->TextMatrix(r, c);
    return out;
}

// addLine binds the order day of d_sorder as a number, and taking it from the same engine that
// runs the statements keeps both on one day count.
int jd(const QDate& d)
{
    return OracleSqlite::toJulian(d);
}

// A line of d_sorder ordered `back` days ago.
void addLine(TestDatabase& db, int order, int back, const QString& car, const QString& flags = QStringLiteral("NNN"),
             int quantity = 24000)
{
    // The three letters of `flags` go to make_flag, out_flag and insert_flag in that order, so
    // "NYN" is a line with only out_flag set. Customer and item are the same on each line; the
    // tests tell lines apart by order, day, vehicle, quantity and flags.
    db.exec(Db::Plant,
            "insert into d_sorder (szdoco,szdcto,szan8,szlitm,sztrdj,szuorg,szcars,make_flag,out_flag,insert_flag) "
            "values (?,'SO',34001,'2101M1B',?,?,?,?,?,?)",
            {order, jd(kToday.addDays(-back)), quantity, car, flags.mid(0, 1), flags.mid(1, 1),
             flags.mid(2, 1)});
}
} // namespace

// Each test builds its own TestDatabase before it opens the window, so no row, message or log line
// of one test reaches the next.
class TestBulkSchedule : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and each data row. The rows are dated relative to
    // kToday, so with the machine's real date they would fall outside the days that the page
    // lists.
    void init() { OracleSqlite::setClock(QDateTime(kToday, QTime(10, 30))); }
    // Runs after a failed test too, so the fixed clock does not leak into later ones.
    void cleanup() { OracleSqlite::clearClock(); }

    void layout()
    {
        TestDatabase db;
        auto w = openPage11();
        PageBulkSchedule* p = w->Page11;
        QCOMPARE(p->Msfg벌크->Cols(), 11);
        // Columns 9 and 10 have no width but still hold the job's date and number; jobs() and
        // batches() read them back to tell which job a row is.
        QCOMPARE(p->Msfg벌크->ColWidth(9), 0);
        QCOMPARE(p->Msfg벌크->ColWidth(10), 0);
        QCOMPARE(p->Msfg벌크->ColAlignmentFixed(4), flexAlignCenterCenter);
        QCOMPARE(p->Msfg벌크삭제->Cols(), 10);
        // One row is the header alone: nothing is listed before the vehicle query is pressed.
        QCOMPARE(p->Msfg벌크삭제->Rows(), 1);
        QCOMPARE(p->Msfg배치->TextMatrix(0, BulkBatchColumn::Quantity), QStringLiteral("실중량"));
        QVERIFY(p->Fme벌크삭제->isHidden());
        // The same button opens and closes the delete panel, so the second press has to hide it
        // again.
        p->Cmd벌크삭제_Click();
        QVERIFY(!p->Fme벌크삭제->isHidden());
        p->Cmd벌크삭제_Click();
        QVERIFY(p->Fme벌크삭제->isHidden());
        QCOMPARE(w->Page11->Label30->text(), QStringLiteral("조건선택이 없습니다. 조회버튼 누르시면 항상 금일만 조회됩니다."));
    }

    void jobs()
    {
        TestDatabase db;
        masters(db);
        Job done;
        done.no = 1;
        done.start = QStringLiteral("08:10");
        done.end = QStringLiteral("08:40");
        done.status = QStringLiteral("작업완료");
        addJob(db, done);
        Job running;
        running.no = 2;
        // Bin 12 belongs to scale 2, which is where the "B" expected in the status column comes
        // from.
        running.bin = 12;
        running.start = QStringLiteral("09:05");
        running.end = QStringLiteral("09:30");
        running.status = QStringLiteral("작업중");
        addJob(db, running);
        Job waiting;   // no times, on a bin without a scale
        waiting.no = 3;
        waiting.bin = 99;
        addJob(db, waiting);
        Job tomorrow;   // no times, scale 8 gives no letter
        tomorrow.no = 1;
        tomorrow.day = 1;
        tomorrow.bin = 18;
        tomorrow.car = QStringLiteral("7788");
        addJob(db, tomorrow);
        Job yesterday;
        yesterday.no = 9;
        yesterday.day = -1;
        // Yesterday's job must stay out of the list; its number 9 is used by no other job, so it
        // would show at once.
        addJob(db, yesterday);
        Job noCustomer;
        noCustomer.no = 4;
        // The customer table has no 39999, and number 4 is missing from the expected rows: a job
        // whose customer is unknown is not listed.
        noCustomer.customer = QStringLiteral("39999");
        addJob(db, noCustomer);
        Job noItem;
        noItem.no = 5;
        // The same holds for an item that the item table lacks, so number 5 is missing as well.
        noItem.item = QStringLiteral("9999X1B00");
        addJob(db, noItem);
        Job doneOnUnknownBin;
        doneOnUnknownBin.no = 6;
        // An unknown bin does not remove a job, unlike an unknown customer or item. This one also
        // has an end without a start, which must show as "~07:00".
        doneOnUnknownBin.bin = 98;
        doneOnUnknownBin.end = QStringLiteral("07:00");
        doneOnUnknownBin.status = QStringLiteral("작업완료");
        addJob(db, doneOnUnknownBin);

        auto w = openPage11();
        FlexGrid* g = w->Page11->Msfg벌크;
        w->CmdQry_Click();
        // Jobs not ended first (by number), then the latest end.
        QCOMPARE(column(g, 10), (QStringList{"1", "3", "2", "1", "6"}));
        // Number 1 occurs twice above, so the dates are needed to tell tomorrow's waiting job in
        // row 1 from today's finished one in row 4.
        QCOMPARE(column(g, 9), (QStringList{jobDay(1), jobDay(0), jobDay(0), jobDay(0), jobDay(0)}));
        // Waiting jobs show nothing, the running job shows the letter of its scale, and finished
        // jobs show the same word even when, as for number 6, their bin has no scale.
        QCOMPARE(column(g, 1), (QStringList{"", "", "B", "완료", "완료"}));
        QCOMPARE(column(g, 8), (QStringList{"", "", "09:05~09:30", "08:10~08:40", "~07:00"}));
        QCOMPARE(g->TextMatrix(3, BulkJobColumn::Customer), QStringLiteral("34001-행복농장"));
        QCOMPARE(g->TextMatrix(3, BulkJobColumn::Item), QStringLiteral("2101M1B-양돈 자돈사료 벌크"));
        QCOMPARE(g->TextMatrix(3, BulkJobColumn::Planned), QStringLiteral("24,000"));
        QCOMPARE(g->TextMatrix(3, BulkJobColumn::Produced), QStringLiteral("23,950"));
        // Running in red, done in grey, columns 1 to 8.
        QCOMPARE(g->CellForeColor(3, BulkJobColumn::Status), QColor(255, 0, 0));
        QCOMPARE(g->CellForeColor(3, BulkJobColumn::Times), QColor(255, 0, 0));
        // Column 0 lies outside the coloured range, and row 2 is a waiting job, so neither may
        // take a colour. These checks catch a colour that is applied to a whole row or to each
        // job.
        QVERIFY(g->CellForeColor(3, 0) != QColor(255, 0, 0));
        QCOMPARE(g->CellBackColor(4, BulkJobColumn::Status), QColor(200, 200, 200));
        QCOMPARE(g->CellBackColor(4, BulkJobColumn::Times), QColor(200, 200, 200));
        QVERIFY(g->CellBackColor(4, 0) != QColor(200, 200, 200));
        QVERIFY(g->CellBackColor(2, BulkJobColumn::Customer) != QColor(200, 200, 200));
        QVERIFY(db.msgs.boxes.isEmpty());

        // Without a job of today or later the list shows its header alone.
        db.exec(Db::Plant, "delete from bulkschedule where jobdate >= ?", {jobDay(0)});
        // Yesterday's job is still stored at this point, so an empty list shows that the query
        // goes by date and not merely that the table is empty.
        w->CmdQry_Click();
        QCOMPARE(g->Rows(), 1);
    }

    void batches()
    {
        TestDatabase db;
        masters(db);
        Job a;
        a.no = 1;
        a.end = QStringLiteral("10:00");
        a.status = QStringLiteral("작업완료");
        addJob(db, a);
        Job b;
        b.no = 2;
        addJob(db, b);
        Job c;
        c.no = 3;
        // Job 3 has an end but no status. It sorts among the ended jobs, since the order goes by
        // the end time, yet it does not count as finished.
        c.end = QStringLiteral("09:00");
        addJob(db, c);
        // The quantities become 4250, 4500 and 4750, all for job 2 of today; jobs 1 and 3 get no
        // batches.
        for (int seq = 1; seq <= 3; ++seq)
            db.exec(Db::Plant, "insert into bulkbatch (jobdate,jobno,seq,realqty) values (?,2,?,?)",
                    {jobDay(0), seq, 4000 + seq * 250});
        // The same job number on another day. If batches were looked up by number alone, this row
        // would add a line and turn the sum into 13,501.
        db.exec(Db::Plant, "insert into bulkbatch (jobdate,jobno,seq,realqty) values (?,2,1,1)", {jobDay(-1)});
        auto w = openPage11();
        PageBulkSchedule* p = w->Page11;
        FlexGrid* g = p->Msfg벌크;
        // A list of the header alone: nothing happens.
        p->Msfg벌크_DblClick(0);
        QCOMPARE(p->Msfg배치->Rows(), 1);
        w->CmdQry_Click();
        // Job 2 has no end and comes first, then 10:00 before 09:00. The row numbers passed to the
        // double-click handler below depend on this order.
        QCOMPARE(column(g, 10), (QStringList{"2", "1", "3"}));
        p->Msfg벌크_DblClick(1);
        // The sum row follows the batches in the same grid: 4,250 + 4,500 + 4,750 = 13,500, in row
        // 4 after the three batches.
        QCOMPARE(column(p->Msfg배치, 0), (QStringList{"1", "2", "3", "합계"}));
        QCOMPARE(column(p->Msfg배치, 1), (QStringList{"4,250", "4,500", "4,750", "13,500"}));
        QCOMPARE(p->Msfg배치->CellBackColor(4, BulkBatchColumn::Sequence), QColor(255, 255, 0));
        QCOMPARE(p->Msfg배치->CellBackColor(4, BulkBatchColumn::Quantity), QColor(255, 255, 0));
        QCOMPARE(g->CellBackColor(1, BulkJobColumn::Produced), QColor(183, 240, 177));
        // The next job: one light-green cell, on it; the finished job keeps its grey.
        p->Msfg벌크_DblClick(3);
        // Job 3 has no batches, so the lines and the sum of job 2 must go and no sum row of its
        // own may appear.
        QCOMPARE(p->Msfg배치->Rows(), 1);
        // Row 1 loses the mark and returns to white because its job is not finished; row 2 is
        // finished and must not be whitened along with it.
        QCOMPARE(g->CellBackColor(1, BulkJobColumn::Produced), QColor(255, 255, 255));
        QCOMPARE(g->CellBackColor(2, BulkJobColumn::Produced), QColor(200, 200, 200));
        QCOMPARE(g->CellBackColor(3, BulkJobColumn::Produced), QColor(183, 240, 177));
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void deleteList_data()
    {
        QTest::addColumn<QString>("vehicle");
        QTest::addColumn<QStringList>("orders");
        // With no vehicle number each line of the period is listed, oldest day first and then by
        // order number: 500003 is fifteen days old, the other two are one day old.
        QTest::newRow("every vehicle") << "" << QStringList{"500003", "500001", "500002"};
        // A text that is not a number does not filter at all; it neither empties the list nor
        // raises a message.
        QTest::newRow("a letter in it") << "45a21" << QStringList{"500003", "500001", "500002"};
        // The blanks around the number must be ignored, otherwise no vehicle would match.
        QTest::newRow("one vehicle") << " 4521 " << QStringList{"500003", "500001"};
    }
    void deleteList()
    {
        QFETCH(QString, vehicle);
        TestDatabase db;
        addLine(db, 500001, 1, QStringLiteral("4521"));
        // A quantity of zero and a make_flag of "Y" do not keep a line out of the list.
        addLine(db, 500002, 1, QStringLiteral("7788"), QStringLiteral("YNN"), 0);
        addLine(db, 500003, 15, QStringLiteral("4521"));
        addLine(db, 500004, 0, QStringLiteral("4521"));           // today
        // Together with the fifteen-day line above and today's line, this pins both ends of the
        // period: one to fifteen days back are listed, day 0 and day 16 are not.
        addLine(db, 500005, 16, QStringLiteral("4521"));          // sixteen days ago
        addLine(db, 500006, 2, QStringLiteral("4521"), QStringLiteral("YYY"));   // weighed
        auto w = openPage11();
        PageBulkSchedule* p = w->Page11;
        p->Txt차량->setText(vehicle);
        p->Cmd벌크조회_Click();
        QTEST(column(p->Msfg벌크삭제, 2), "orders");
        // Ordered fifteen days before the server's day.
        QCOMPARE(p->Msfg벌크삭제->TextMatrix(1, BulkDeleteColumn::Day), QStringLiteral("2024-05-01 "));
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // On a large screen the window's rule asks the job list as wide as the window: it grows up to
    // the batch list placed beside it and never runs under it; both stay inside the page.
    void listStopsAtTheBatches_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("1920 x 1080") << QSize(1920, 1080);
        QTest::newRow("1280 x 768") << QSize(1280, 768);
    }
    void listStopsAtTheBatches()
    {
        QFETCH(QSize, window);
        TestDatabase db;
        auto w = openPage11();
        w->resize(window);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Handles layout events still pending after the show, so the geometry read next is the
        // final one.
        QApplication::processEvents();
        PageBulkSchedule* p = w->Page11;
        const QRect jobs = p->Msfg벌크->geometry();
        const QRect batches = p->Msfg배치->geometry();
        QVERIFY2(!jobs.intersects(batches), qPrintable(QStringLiteral("%1,%2 %3x%4 over %5,%6")
                                                           .arg(jobs.x()).arg(jobs.y()).arg(jobs.width()).arg(jobs.height())
                                                           .arg(batches.x()).arg(batches.y())));
        // QRect::right() is the last column inside the rectangle, so lists that touch still pass:
        // a list at 0 with width 100 ends at 99, and a neighbour at 100 is allowed. Unlike the
        // intersection check, this also fails when one list is placed below the other.
        QVERIFY(jobs.right() < batches.left());
        for (const QRect& r : {jobs, batches})
            QVERIFY(p->rect().contains(r));
        // The job list keeps at least the width the page drew it at.
        QVERIFY(jobs.width() >= px(13200));
        // The size is part of the name, as in bulk-schedule-1920x1080.png, so the two data rows do
        // not share one picture.
        xovtest::ShootWidget(*w, QStringLiteral("bulk-schedule-%1x%2.png").arg(window.width()).arg(window.height()));
    }

    void deleteListCells()
    {
        TestDatabase db;
        // Stored first although its order number is the higher one, so the expected rows prove
        // that the list sorts. Its zero quantity must appear as an empty cell, not as "0".
        addLine(db, 500002, 1, QStringLiteral("7788"), QStringLiteral("YNN"), 0);
        addLine(db, 500001, 1, QStringLiteral("4521"), QStringLiteral("NYN"), 24500);
        auto w = openPage11();
        PageBulkSchedule* p = w->Page11;
        // Enter in the vehicle box lists.
        p->Txt차량->setFocus();
        QTest::keyClick(p->Txt차량, Qt::Key_Return);
        FlexGrid* g = p->Msfg벌크삭제;
        QCOMPARE(g->Rows(), 3);
        QCOMPARE(g->TextMatrix(1, BulkDeleteColumn::Order), QStringLiteral("500001"));
        QCOMPARE(g->TextMatrix(1, BulkDeleteColumn::Quantity), QStringLiteral("24,500"));
        QCOMPARE(g->TextMatrix(2, BulkDeleteColumn::Quantity), QString());
        // The three flag cells joined must give back the letters passed to addLine; mixed-up
        // columns would give "YNN" or "NNY".
        QCOMPARE(g->TextMatrix(1, BulkDeleteColumn::Made) + g->TextMatrix(1, BulkDeleteColumn::Out) + g->TextMatrix(1, BulkDeleteColumn::Inserted), QStringLiteral("NYN"));

        // Every header and text fits its column, and the whole list fits the panel, whose own
        // ground covers the job list under it.
        const QFontMetrics fm(g->font());
        int total = 0;
        // Row 0 is included, so headings are measured like data. Column widths are in twips and
        // font widths in pixels, hence the division before the comparison.
        for (int c = 0; c < g->Cols(); ++c) {
            for (int r = 0; r < g->Rows(); ++r)
                QVERIFY2(fm.horizontalAdvance(g->TextMatrix(r, c)) < g->ColWidth(c) / FlexGrid::TwipsPerPixel,
                         qPrintable(g->TextMatrix(r, c)));
            total += g->ColWidth(c) / FlexGrid::TwipsPerPixel;
        }
        // The width of a vertical scroll bar is added although two rows need none, so a long list
        // must fit across the panel too.
        QVERIFY(total + g->verticalScrollBar()->sizeHint().width() < g->width());
        QVERIFY(g->geometry().right() < p->Fme벌크삭제->width());
        QVERIFY(p->Fme벌크삭제->autoFillBackground());
    }

    // Enter in the vehicle box of an active window lists the vehicle's lines and does not run
    // the window's query.
    void enterInTheVehicleBoxIsTheBoxs()
    {
        TestDatabase db;
        addLine(db, 500001, 1, QStringLiteral("4521"), QStringLiteral("NYN"), 24500);
        auto w = openPage11();
        PageBulkSchedule* p = w->Page11;
        w->show();
        w->activateWindow();
        // Keyboard focus goes only to a widget of the active window, so the test waits here before
        // it relies on focus.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // A hidden widget cannot take focus, and the vehicle box sits in this panel, which starts
        // hidden.
        p->Fme벌크삭제->show();
        // A job list the window's query would empty.
        p->Msfg벌크->setRows(3);
        // No job is stored, so if Enter also reached the window's query, the list would shrink to
        // its header and lose this text.
        p->Msfg벌크->setTextMatrix(2, BulkJobColumn::Status, QStringLiteral("as before"));
        p->Txt차량->setFocus();
        QTRY_VERIFY(p->Txt차량->hasFocus());
        QTest::keyClick(p->Txt차량, Qt::Key_Return);
        QCOMPARE(p->Msfg벌크삭제->Rows(), 2);
        QCOMPARE(p->Msfg벌크삭제->TextMatrix(1, BulkDeleteColumn::Order), QStringLiteral("500001"));
        QCOMPARE(p->Msfg벌크->Rows(), 3);
        QCOMPARE(p->Msfg벌크->TextMatrix(2, BulkJobColumn::Status), QStringLiteral("as before"));
        // Enter in the window's date box is still its query.
        w->DTPicker1->setFocus();
        QTRY_VERIFY(w->DTPicker1->hasFocus());
        QTest::keyClick(w->DTPicker1, Qt::Key_Return);
        // The counterpart of the check above: here the query does run, finds no job and leaves the
        // header alone.
        QCOMPARE(p->Msfg벌크->Rows(), 1);
    }

    void withdraw_data()
    {
        // `stored` lists the flags of three lines after the double click: the two lines of order
        // 500001 sorted by flags, then the single line of 500002, which must stay "NNN" in each
        // case.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QString>("flags2");   // the order's second line
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("texts");
        const QString ask = QStringLiteral("N을 D로 업데이트하시겠습니까?");
        const QString none = QStringLiteral("업데이트된 라인이 없습니다.");
        // Cancelling shows the question and nothing more, and changes no line.
        QTest::newRow("cancel") << int(MsgButton::Cancel) << "NNN" << "NNN" << QStringList{"NNN", "NNN", "NNN"} << QStringList{ask};
        // Withdrawing sets make_flag and insert_flag to "D" and leaves out_flag at "N", hence
        // "DND". One double click changes both lines of the order.
        QTest::newRow("ok") << int(MsgButton::Ok) << "NNN" << "NNN" << QStringList{"DND", "DND", "NNN"}
                            << QStringList{ask, QStringLiteral("업데이트 완료")};
        // A confirmed withdrawal that matches no line is reported with its own text, not as a
        // success and not as an error.
        QTest::newRow("nothing left to withdraw") << int(MsgButton::Ok) << "YNN" << "YNN" << QStringList{"YNN", "YNN", "NNN"}
                                                  << QStringList{ask, none};
        QTest::newRow("loaded lines stay") << int(MsgButton::Ok) << "NYN" << "NYN" << QStringList{"NYN", "NYN", "NNN"}
                                           << QStringList{ask, none};
        // A line of the order already taken in stays as it was; the other line is withdrawn.
        QTest::newRow("a line taken in stays") << int(MsgButton::Ok) << "NNN" << "NNY" << QStringList{"DND", "NNY", "NNN"}
                                               << QStringList{ask, QStringLiteral("업데이트 완료")};
    }
    void withdraw()
    {
        QFETCH(int, answer);
        QFETCH(QString, flags);
        QFETCH(QString, flags2);
        TestDatabase db;
        addLine(db, 500001, 1, QStringLiteral("4521"), flags);
        // A second line under the same order number, to show that the update goes by order but
        // still checks the flags of each line.
        addLine(db, 500001, 1, QStringLiteral("4521"), flags2);
        addLine(db, 500002, 1, QStringLiteral("4521"));
        auto w = openPage11();
        w->show();
        PageBulkSchedule* p = w->Page11;
        p->Cmd벌크조회_Click();
        FlexGrid* g = p->Msfg벌크삭제;
        const int rows = g->Rows();
        // The answer must wait in the queue before the double click, because the question is asked
        // and answered while the handler runs.
        db.msgs.answers.enqueue(MsgButton(answer));
        xovtest::DoubleClickCell(*g, 1, 2);
        // The flags are part of the sort because two lines share an order number; without them
        // their sequence would be left to the database.
        QTEST(db.rows(Db::Plant, "select make_flag || out_flag || insert_flag from d_sorder "
                               "order by szdoco, make_flag || out_flag || insert_flag"),
              "stored");
        QTEST(db.msgs.texts(), "texts");
        QCOMPARE(db.msgs.boxes.first().title, QStringLiteral("확인"));
        // The list is not queried again; the next listing leaves the withdrawn order out.
        QCOMPARE(g->Rows(), rows);
        p->Cmd벌크조회_Click();
        // Two rows are the header and order 500002. This also holds for the "NNY" case: its
        // withdrawn line and the line already taken in are both left out.
        QCOMPARE(g->Rows(), flags == QLatin1String("NNN") && answer == int(MsgButton::Ok) ? 2 : rows);
    }

    void withdrawFailures()
    {
        TestDatabase db;
        addLine(db, 500001, 1, QStringLiteral("4521"));
        auto w = openPage11();
        w->show();
        PageBulkSchedule* p = w->Page11;
        p->Cmd벌크조회_Click();
        // A double click on the header or below the last row asks nothing and changes nothing,
        // whichever row is current.
        FlexGrid* g = p->Msfg벌크삭제;
        // A valid row is made current first, so a handler that used the current row and not the
        // clicked position would ask its question here and fail the test.
        g->setRow(1);
        db.msgs.answers.enqueue(MsgButton::Ok);
        xovtest::DoubleClickHeader(*g, 2);
        xovtest::DoubleClickBelowRows(*g, 2);
        QCOMPARE(db.msgs.texts(), QStringList());
        QCOMPARE(db.rows(Db::Plant, "select make_flag || out_flag || insert_flag from d_sorder"), QStringList{"NNN"});
        // A row without an order number.
        g->setTextMatrix(1, BulkDeleteColumn::Order, QString());
        // This click uses up the answer queued before the header click, since the clicks outside
        // the rows asked nothing. The question still comes first; the missing number is reported
        // only after it is confirmed.
        xovtest::DoubleClickCell(*g, 1, 2);
        QCOMPARE(db.msgs.texts(), (QStringList{"N을 D로 업데이트하시겠습니까?", "벌크데이타 수정중 오류가 발생하였습니다."}));
        // Puts the number back, so the next failure comes from the database and not from the empty
        // cell.
        g->setTextMatrix(1, BulkDeleteColumn::Order, QStringLiteral("500001"));
        // A statement that fails rolls back and shows one box: the page's text with the database's.
        db.exec(Db::Plant, "alter table d_sorder rename to d_sorder_x");
        db.msgs.clear();
        db.msgs.answers.enqueue(MsgButton::Ok);
        xovtest::DoubleClickCell(*g, 1, 2);
        const QStringList texts = db.msgs.texts();
        // Checked before texts[1] is read: a failed QCOMPARE leaves the function, so the index
        // cannot run past the list.
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[0], QStringLiteral("N을 D로 업데이트하시겠습니까?"));
        QVERIFY2(texts[1].startsWith(QStringLiteral("벌크데이타 수정중 오류가 발생하였습니다.\n")), qPrintable(texts[1]));
        QVERIFY2(texts[1].contains(QStringLiteral("d_sorder")), qPrintable(texts[1]));
        // The log line names the handler.
        QCOMPARE(db.errorLog().size(), 1);
        // One line in all means that the row without an order number wrote nothing to the log;
        // only the failed statement did.
        QCOMPARE(db.errorLog().first().at(2), QStringLiteral("Msfg벌크삭제_DblClick"));
        // The table needs its old name again before the lines can be read to see that nothing was
        // changed.
        db.exec(Db::Plant, "alter table d_sorder_x rename to d_sorder");
        QCOMPARE(db.rows(Db::Plant, "select make_flag || out_flag || insert_flag from d_sorder"), QStringList{"NNN"});
        // Under another program's write lock: the page's text, then the database's reason.
        const auto lock = db.holdWriteLock(Db::Plant);
        // Without the lock the update would go through and the messages below would be compared
        // for the wrong reason, so the test stops here if it was not obtained.
        QVERIFY(lock);
        db.msgs.clear();
        db.msgs.answers.enqueue(MsgButton::Ok);
        xovtest::DoubleClickCell(*g, 1, 2);
        QCOMPARE(db.msgs.texts(), (QStringList{"N을 D로 업데이트하시겠습니까?",
                                               "벌크데이타 수정중 오류가 발생하였습니다.\n" + HeldLockReason()}));
        QCOMPARE(db.rows(Db::Plant, "select make_flag || out_flag || insert_flag from d_sorder"), QStringList{"NNN"});
    }
};

XOV_TEST_CLASS(TestBulkSchedule)
#include "tst_bulk.moc"
