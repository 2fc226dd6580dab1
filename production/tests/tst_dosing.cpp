// Page 8 (dosing work of the mash and flake lines, with the material-usage reports) and page 10
// (closed mash batches with their rates).
#include "appsettings.h"
#include "flexgrid.h"
#include "frmprint.h"
#include "page_dosing.h"
#include "page_products.h"
#include "protest.h"
#include "report.h"
#include "engine.h"
#include "testmain.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {
void dose(TestDatabase& db, const QString& table, const QString& day, const QString& code, double set, double act)
{
    // Tables ending in "_c" are dated by cdate, the others by pdate: mashschdetail1_c uses cdate
    // and mashschdetail1 uses pdate. A table name with another ending falls under pdate.
    const QString dayColumn = table.endsWith(QLatin1String("_c")) ? QStringLiteral("cdate") : QStringLiteral("pdate");
    db.exec(Db::Plant,
            QStringLiteral("insert into %1 (%2,material_code,material_name,set_qty,act_qty) values (?,?,?,?,?)")
                .arg(table, dayColumn),
            {day, code, QStringLiteral("원료 ") + code, set, act});
}

// Unlike the text days that dose() stores, start_time is a date with a time, so `start` must be a
// full text such as "2024-05-10 07:00:00" to match the format in the statement.
void flake(TestDatabase& db, const QString& start, const QString& code, double set, double act)
{
    db.exec(Db::Plant,
            "insert into flakeschdetail (start_time,material_code,material_name,set_qty,act_qty) "
            "values (to_date(?,'yyyy-mm-dd hh24:mi:ss'),?,?,?,?)",
            {start, code, QStringLiteral("원료 ") + code, set, act});
}

// Both day columns get the same day, so the outcome does not depend on which of them a query
// reads. `size` is the target and `total` the produced amount; the product name is built from the
// code, which the name filter test uses.
void batch(TestDatabase& db, const QString& table, const QString& day, const QString& code, const QVariant& size,
           const QVariant& total)
{
    db.exec(Db::Plant,
            QStringLiteral("insert into %1 (cdate,pdate,prod_code,prod_name,act_size,act_total) values (?,?,?,?,?,?)")
                .arg(table),
            {day, day, code, QStringLiteral("제품 ") + code, size, total});
}

// Includes column 0, the running number; callers that do not check it skip it with mid(1).
QStringList row(FlexGrid* g, int r)
{
    QStringList out;
    for (int c = 0; c < g->Cols(); ++c)
        out << g->TextMatrix(r, c);
    return out;
}

// The dates are set after OpenProduction has loaded the form, so the period of the test is the one
// the query button reads.
std::unique_ptr<FrmPro1> openOn(int page, const QDate& from, const QDate& to)
{
    auto w = OpenProduction();
    w->SSTab1->setCurrentIndex(page);
    w->DTPicker1->setDate(from);
    w->DTPicker2->setDate(to);
    return w;
}
}

class TestDosing : public QObject {
    Q_OBJECT

private slots:
    // Only flakeRowsAndCorn() sets the clock, but clearing it here also covers the case where one
    // of its checks fails and leaves early.
    void cleanup() { OracleSqlite::clearClock(); }

    void layout()
    {
        TestDatabase db;
        auto w = OpenProduction();
        FlexGrid* g = w->Page8->Msfg8;
        QCOMPARE(row(g, 0), (QStringList{"No", "일자", "원료코드", "원료명", "A도징설정값", "A도징사용량", "B도징설정값",
                                         "B도징사용량", "합계사용량"}));
        // The two setting columns are hidden by their zero width only; their cells are filled, and
        // row() still returns them.
        QCOMPARE(g->ColWidth(4), 0);
        QCOMPARE(g->ColWidth(6), 0);
        QCOMPARE(g->RowHeight(0), 500);
        QVERIFY(!w->Page8->ChkFlake->isChecked());
        QVERIFY(!w->Page8->Chk옥수수->isChecked());
        FlexGrid* p = w->Page10->Msfg제품생산;
        QCOMPARE(row(p, 0), (QStringList{"No", "도징", "일자", "제품코드", "제품명", "목표량", "생산량", "오차", "오차율"}));
        QVERIFY(w->Page10->OptDos[int(DosingLines::Both)]->isChecked());
    }

    // Line 1 alone; a day kept in the open and the closed table of line 1 with equal sums counts once.
    void lineOneAndDuplicateDay()
    {
        TestDatabase db;
        dose(db, "mashschdetail1_c", "2024-05-02", "12001A0", 1000, 1002.5);
        // Equal to the closed row in day, material and both quantities. Counted twice, the day
        // would show 2,005.00 in place of 1,002.50.
        dose(db, "mashschdetail1", "2024-05-02", "12001A0", 1000, 1002.5);
        dose(db, "mashschdetail1_c", "2024-05-03", "11001BB", 500, 498);
        dose(db, "mashschdetail1_c", "2024-06-01", "11001BB", 700, 700);   // outside the period
        auto w = openOn(8, QDate(2024, 5, 1), QDate(2024, 5, 31));
        w->CmdQry_Click();
        FlexGrid* g = w->Page8->Msfg8;
        // The header, two days and the sum row; the June row lies outside the period.
        QCOMPARE(g->Rows(), 4);
        // The material code starts with a blank. Where line B has no dosing, its setting shows "0"
        // but its used amount stays empty.
        QCOMPARE(row(g, 1), (QStringList{"1", "2024-05-02", " 12001A0", "원료 12001A0", "1000", "1,002.50", "0", "",
                                         "1,002.50"}));
        QCOMPARE(row(g, 2).mid(1), (QStringList{"2024-05-03", " 11001BB", "원료 11001BB", "500", "498.00", "0", "", "498.00"}));
        // 1,002.50 + 498.00 = 1,500.50. The sum row shows "0.00" for line B although the cells
        // above it are empty.
        QCOMPARE(row(g, 3), (QStringList{"", "", "", "합계", "", "1,500.50", "", "0.00", "1,500.50"}));
        QCOMPARE(g->CellBackColor(3, DosingColumn::Total), QColor(255, 255, 0));
        QVERIFY(g->CellFontBold(3, DosingColumn::Total));
        QVERIFY(g->CellFontBold(1, DosingColumn::Material));
        QCOMPARE(g->CellBackColor(1, DosingColumn::Material), QColor(190, 250, 200));
        QCOMPARE(g->CellForeColor(1, DosingColumn::Day), QColor(150, 150, 150));
        QCOMPARE(g->RowHeight(1), 450);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void flakeRowsAndCorn_data()
    {
        QTest::addColumn<bool>("corn");
        QTest::newRow("FLAKE 포함") << false;
        QTest::newRow("FLAKE 포함, 옥수수만 조회") << true;
    }
    void flakeRowsAndCorn()
    {
        QFETCH(bool, corn);
        TestDatabase db;
        // The row for the current flake records carries the server's day, so the clock must be
        // fixed for that day to be known.
        OracleSqlite::setClock(QDateTime(QDate(2024, 5, 20), QTime(9, 30)));
        dose(db, "mashschdetail1_c", "2024-05-02", "11001BB", 1000, 1000);
        dose(db, "mashschdetail2_c", "2024-05-02", "12001A0", 800, 810);
        flake(db, "2024-05-10 07:00:00", "11001BF", 300, 299);
        flake(db, "2024-05-11 07:00:00", "11001BF", 300, 301);
        db.exec(Db::Plant, "insert into flakeschdetail_c (cdate,material_code,material_name,set_qty,act_qty) "
                         "values ('2024-05-03','11001BK','원료 11001BK',200,205)");
        // The day before and the day after the period, in every table: not shown.
        for (const char* day : {"2024-04-30", "2024-06-01"}) {
            for (const char* table : {"mashschdetail1_c", "mashschdetail1", "mashschdetail2_c", "mashschdetail2",
                                      "flakeschdetail_c"})
                dose(db, QString::fromLatin1(table), QString::fromLatin1(day), QStringLiteral("11001BB"), 50, 50);
            // The time is added because flake() converts a full date and time; a bare day would
            // not fit its format.
            flake(db, QString::fromLatin1(day) + QStringLiteral(" 07:00:00"), QStringLiteral("11001BF"), 50, 50);
        }
        auto w = openOn(8, QDate(2024, 5, 1), QDate(2024, 5, 31));
        // The flake box is ticked in both data rows; only the corn box differs between them.
        w->Page8->ChkFlake->setChecked(true);
        w->Page8->Chk옥수수->setChecked(corn);
        w->CmdQry_Click();
        FlexGrid* g = w->Page8->Msfg8;
        QStringList codes;
        // The last row is the sum and is left out; trimming removes the blank in front of the
        // code.
        for (int r = 1; r < g->Rows() - 1; ++r)
            codes << g->TextMatrix(r, DosingColumn::Material).trimmed();
        if (corn)
            QCOMPARE(codes, (QStringList{"11001BB", "11001BK", "11001BF"}));
        else
            QCOMPARE(codes, (QStringList{"11001BB", "12001A0", "11001BK", "11001BF"}));
        // The current flake records of several days: one row, under the server's today.
        const int f = codes.indexOf(QStringLiteral("11001BF")) + 1;
        QCOMPARE(g->TextMatrix(f, DosingColumn::Day), QStringLiteral("2024-05-20"));
        // Flake belongs to neither dosing line, so both used cells are empty and the amount stands
        // only in the total: 299 + 301 = 600.00.
        QCOMPARE(g->TextMatrix(f, DosingColumn::Used1), QString());
        QCOMPARE(g->TextMatrix(f, DosingColumn::Used2), QString());
        QCOMPARE(g->TextMatrix(f, DosingColumn::Total), QStringLiteral("600.00"));
        for (int c : {0, int(DosingColumn::Day), int(DosingColumn::MaterialName), int(DosingColumn::Used1), int(DosingColumn::Used2)})
            QCOMPARE(g->CellBackColor(f, c), QColor(240, 240, 240));
        const int t = g->Rows() - 1;
        QCOMPARE(g->TextMatrix(t, DosingColumn::Used1), QStringLiteral("1,000.00"));
        QCOMPARE(g->TextMatrix(t, DosingColumn::Used2), corn ? QStringLiteral("0.00") : QStringLiteral("810.00"));
        // Without the corn filter 1000 + 810 + 205 + 600 = 2,615. With it the 810 of material
        // 12001A0 drops out, which leaves 1,805 and nothing for line B.
        QCOMPARE(g->TextMatrix(t, DosingColumn::Total), corn ? QStringLiteral("1,805.00") : QStringLiteral("2,615.00"));
    }

    void noRowsKeepsTheHeader()
    {
        TestDatabase db;
        auto w = openOn(8, QDate(2024, 5, 1), QDate(2024, 5, 31));
        w->CmdQry_Click();
        // No sum row is added when nothing was found.
        QCOMPARE(w->Page8->Msfg8->Rows(), 1);
        QVERIFY(db.msgs.boxes.isEmpty());
        // Page(8) must return the same object as the member Page8, so the number and the name
        // cannot lead to different pages.
        QCOMPARE(w->Page8, static_cast<QObject*>(w->Page(8)));
    }

    void usageReports_data()
    {
        QTest::addColumn<bool>("first");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("Cmd81") << true << 1009 << "원료사용량 REPORT파일이 없습니다.";
        QTest::newRow("Cmd82") << false << 1010 << "기간별 생산원료사용량합계 REPORT파일이 없습니다.";
    }
    void usageReports()
    {
        QFETCH(bool, first);
        QFETCH(int, code);
        QFETCH(QString, message);
        TestDatabase db;
        // Points the install folder at the folder of the test database, where no report file is
        // found; that is what brings up the two messages expected below.
        SaveSetting(QStringLiteral("Initialize"), QStringLiteral("InstallDir"), db.dir());
        auto w = openOn(8, QDate(2024, 5, 1), QDate(2024, 5, 31));
        first ? w->Page8->Cmd81_Click() : w->Page8->Cmd82_Click();
        // Both sides of QCOMPARE need the same type, hence the cast of the int from the data row.
        QCOMPARE(LastReportCall().code, qint16(code));
        const ReportValues params = LastReportCall().params;
        // The count is checked first because the next lines read both entries by index.
        QCOMPARE(params.size(), 2);
        QCOMPARE(params[0].second.toString(), QStringLiteral("20240501"));
        QCOMPARE(params[1].second.toString(), QStringLiteral("20240531"));
        // The general message comes first, then the one of the button that was pressed.
        QCOMPARE(db.msgs.texts(), (QStringList{"원료사용량리포트파일이 존재하지 않습니다.", message}));
    }

    void productsRatesAndTotal()
    {
        TestDatabase db;
        batch(db, "mashsch1_c", "2024-05-02", "F10101", 600, 590);
        // Same line, day and product as the batch above, so the two are added into one row: target
        // 600 + 400 = 1,000 and produced 590 + 400 = 990.
        batch(db, "mashsch1_c", "2024-05-02", "F10101", 400, 400);
        batch(db, "mashsch2_c", "2024-05-02", "F20101", 2000, 2040);
        batch(db, "mashsch2_c", "2024-05-03", "F30102", 2000, 0);   // nothing produced: not listed
        auto w = openOn(10, QDate(2024, 5, 1), QDate(2024, 5, 31));
        w->CmdQry_Click();
        FlexGrid* g = w->Page10->Msfg제품생산;
        QCOMPARE(g->Rows(), 4);
        // The difference is produced minus target, 990 - 1,000 = -10, and the rate is its
        // percentage of the target: -10 / 1,000 gives -1.000.
        QCOMPARE(row(g, 1), (QStringList{"1", "A", "2024-05-02", "F10101", "제품 F10101", "1,000", "990.00", "-10",
                                         "-1.000"}));
        QCOMPARE(row(g, 2).mid(1), (QStringList{"B", "2024-05-02", "F20101", "제품 F20101", "2,000", "2,040.00", "40",
                                                "2.000"}));
        // The rate of the sum row comes from the sums, 30 / 3,000 = 1.000 percent; averaging the
        // rates -1.000 and 2.000 would give 0.500.
        QCOMPARE(row(g, 3), (QStringList{"", "", "", "", "합계", "3,000", "3,030", "30", "1.000"}));
        for (int c = 4; c <= 8; ++c)
            QCOMPARE(g->CellBackColor(3, c), QColor(255, 255, 0));
        QCOMPARE(g->CellBackColor(1, ProductsColumn::Difference), QColor(250, 250, 190));
    }

    void productsWithoutTarget()
    {
        TestDatabase db;
        batch(db, "mashsch1_c", "2024-05-02", "F10101", 0, 1480);
        auto w = openOn(10, QDate(2024, 5, 1), QDate(2024, 5, 31));
        w->CmdQry_Click();
        FlexGrid* g = w->Page10->Msfg제품생산;
        // With a target of 0 there is nothing to divide by, so the rate stays empty and its cell
        // turns red. The target is empty in the product row but "0" in the sum row.
        QCOMPARE(row(g, 1).mid(5), (QStringList{"", "1,480.00", "1,480", ""}));
        QCOMPARE(g->CellBackColor(1, ProductsColumn::DifferenceRate), QColor(255, 0, 0));
        QCOMPARE(row(g, 2).mid(5), (QStringList{"0", "1,480", "1,480", ""}));
    }

    void productsLinesAndItemFilters_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("전체") << int(DosingLines::Both) << "" << "" << QStringList{"A:F1CM01", "A:F1PX02", "A:f1cm09", "B:F2CM03"};
        QTest::newRow("A도징") << int(DosingLines::A) << "" << "" << QStringList{"A:F1CM01", "A:F1PX02", "A:f1cm09"};
        QTest::newRow("B도징") << int(DosingLines::B) << "" << "" << QStringList{"B:F2CM03"};
        // The text is put in upper case before it is compared, while the stored code is taken as
        // it is: "cm" finds F1CM01 and F2CM03 in the middle of the code but not f1cm09.
        QTest::newRow("cm in the item box") << int(DosingLines::Both) << "cm" << "" << QStringList{"A:F1CM01", "B:F2CM03"};
        QTest::newRow("name") << int(DosingLines::Both) << "" << "제품 F1P" << QStringList{"A:F1PX02"};
        // An apostrophe must act as an ordinary character of the filter: it finds nothing and
        // raises no database error, which the check for no messages at the end of the test
        // confirms.
        QTest::newRow("apostrophe") << int(DosingLines::Both) << "o'" << "" << QStringList{};
    }
    void productsLinesAndItemFilters()
    {
        QFETCH(int, option);
        QFETCH(QString, item);
        QFETCH(QString, name);
        TestDatabase db;
        batch(db, "mashsch1_c", "2024-05-02", "F1CM01", 1000, 1000);
        batch(db, "mashsch1_c", "2024-05-02", "F1PX02", 1000, 1000);
        batch(db, "mashsch1_c", "2024-05-02", "f1cm09", 1000, 1000);
        batch(db, "mashsch2_c", "2024-05-02", "F2CM03", 1000, 1000);
        // The day before and the day after the period: not listed.
        for (const char* day : {"2024-04-30", "2024-06-01"}) {
            batch(db, "mashsch1_c", QString::fromLatin1(day), "F1CM01", 1000, 1000);
            batch(db, "mashsch2_c", QString::fromLatin1(day), "F2CM03", 1000, 1000);
        }
        auto w = openOn(10, QDate(2024, 5, 1), QDate(2024, 5, 31));
        // The option buttons are indexed by the DosingLines value that the data row carries.
        w->Page10->OptDos[option]->setChecked(true);
        w->TxtItem->setText(item);
        w->txtlitmNm->setText(name);
        w->CmdQry_Click();
        FlexGrid* g = w->Page10->Msfg제품생산;
        QStringList codes;
        // Leaves out the sum row. When only the header is left, the loop does not run and the list
        // stays empty, as the apostrophe case expects.
        for (int r = 1; r < g->Rows() - 1; ++r)
            codes << g->TextMatrix(r, ProductsColumn::Dosing) + ":" + g->TextMatrix(r, ProductsColumn::Product);
        // The sort goes by character code, so capitals come before small letters; the expected
        // lists put "A:f1cm09" after "A:F1PX02" for this reason.
        codes.sort();
        QTEST(codes, "codes");
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void productsSelectionSum()
    {
        TestDatabase db;
        batch(db, "mashsch1_c", "2024-05-02", "F10101", 1000, 990);
        batch(db, "mashsch2_c", "2024-05-02", "F20101", 2000, 2040);
        auto w = openOn(10, QDate(2024, 5, 1), QDate(2024, 5, 31));
        w->resize(1200, 800);
        w->show();
        // The mouse positions below come from the laid-out cells, so the window must be on screen
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->CmdQry_Click();
        FlexGrid* g = w->Page10->Msfg제품생산;
        // The grid counts its header as row 0 but the model does not, so grid row 1 is model row
        // 0.
        const auto centre = [g](int r, int c) { return g->visualRect(g->gridModel()->index(r - 1, c)).center(); };
        QTest::mousePress(g->viewport(), Qt::LeftButton, {}, centre(1, 6));
        // Dragging from row 1 to row 2 in the produced column selects 990 and 2,040, and the label
        // must show their sum, 3,030.
        QTest::mouseMove(g->viewport(), centre(2, 6));
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, centre(2, 6));
        QCOMPARE(w->Page10->Lbl제품합계->text(), QStringLiteral("3,030"));
    }

    // A failing branch: the query routine's box, the grid drawing again, the window usable.
    void failingBranch()
    {
        TestDatabase db;
        auto w = openOn(10, QDate(2024, 5, 1), QDate(2024, 5, 31));
        // Dropped only after the window has opened, so the failure falls in the query itself. Both
        // lines are chosen by default, so the query needs this table.
        db.exec(Db::Plant, "drop table mashsch2_c");
        w->CmdQry_Click();
        QCOMPARE(db.msgs.boxes.size(), 1);
        QVERIFY(db.msgs.texts().first().contains(QStringLiteral(" : ")));
        // An error part way through must not leave the grid frozen, the query marked as running or
        // the wait cursor set.
        QVERIFY(w->Page10->Msfg제품생산->Redraw());
        QVERIFY(!w->QueryRunning());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }
};

XOV_TEST_CLASS(TestDosing)
#include "tst_dosing.moc"
