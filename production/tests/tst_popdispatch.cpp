// Page 2: the plant's order lines with their progress and prices, the loading check, the
// statement and composition-sheet previews and prints, and the co-op price correction.
#include "appsettings.h"
#include "flexgrid.h"
#include "frmprint.h"
#include "page_popdispatch.h"
#include "protest.h"
#include "report.h"
#include "engine.h"
#include "testmain.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The order and shipping days are stored as numbers, so a test date has to pass through this
// conversion before it is bound.
int jd(const QDate& d)
{
    return OracleSqlite::toJulian(d);
}

// The two date pickers are set to this day, so the queried range is one day long. A line dated one
// day earlier or later lies outside it.
const QDate kDay(2024, 5, 10);

// The defaults describe a complete line of order 7001 that matches the master rows, falls on kDay
// and is not loaded yet. A test sets just the fields it is about.
struct Line {
    int order = 7001;
    QString type = QStringLiteral("SO");
    int customer = 30011;
    QString item = QStringLiteral("F1010MB");
    QDate ordered = kDay;
    QDate shipped = kDay;
    // The three flags follow the line's progress. Y in the first gives 벌크작업중, Y in the second as
    // well gives 상차완료, and Y in all three gives 계량(ERP전송)완료.
    QString make = QStringLiteral("N");
    QString out = QStringLiteral("N");
    QString weighed = QStringLiteral("N");
    // Prices are stored as 10,000 times the shown value: 4800000 stands for 480.
    int price = 4800000;
    // Left unset, this and the note are bound as null. The price correction must treat a null here
    // like "0", as a line not yet corrected.
    QVariant changed;
    QVariant note;
    QString car = QStringLiteral("4521");
};

void addLine(TestDatabase& db, const Line& l)
{
    // The list has 17 columns but 16 bound values, because 'KG' is written into the statement
    // between the ninth and the tenth. A new column needs its value at the matching place. An
    // invalid shipping date is stored as null.
    db.exec(Db::Plant,
            "insert into d_sorder (szdoco,szdcto,szan8,szlitm,sztrdj,szaddj,szadtm,o_szuorg,szuorg,szuom,szdsc2,szcars,"
            "szuprc,szchgc,make_flag,out_flag,insert_flag) values (?,?,?,?,?,?,?,?,?,'KG',?,?,?,?,?,?,?)",
            {l.order, l.type, l.customer, l.item, jd(l.ordered), l.shipped.isValid() ? QVariant(jd(l.shipped)) : QVariant(),
             93005, 25000, 24000, l.note, l.car, l.price, l.changed, l.make, l.out, l.weighed});
}

// Lines need these rows to be shown in full. Without its item a line is not listed, while without
// its customer it is listed with a blank name.
void masters(TestDatabase& db)
{
    for (const char* item : {"F1010MB", "F2020PT", "F3030CB"})
        db.exec(Db::Plant, "insert into item (itemcode,itemname) values (?,?)",
                {QString::fromLatin1(item), QStringLiteral("제품 ") + QString::fromLatin1(item)});
    db.exec(Db::Plant, "insert into customer (custcode,custname) values ('30011','행복농장')");
    db.exec(Db::Plant, "insert into customer (custcode,custname) values ('33043','주지조합')");
}

// The default etc2 gives the user the statement right. Tests of a user without it pass an empty
// string, which hides the price and makes the print and correction buttons do nothing.
std::unique_ptr<FrmPro1> openPage2(const QString& etc2 = QStringLiteral("거래명세표"))
{
    auto w = OpenProduction(ProUser(QStringLiteral("TST00001"), QStringLiteral("생산"), QString(), etc2));
    w->SSTab1->setCurrentIndex(2);
    w->DTPicker1->setDate(kDay);
    w->DTPicker2->setDate(kDay);
    return w;
}

// Skips the header in row 0, so an empty grid gives an empty list.
QStringList column(FlexGrid* g, int c)
{
    QStringList out;
    for (int r = 1; r < g->Rows(); ++r)
        out << g->TextMatrix(r, c);
    return out;
}

// The print buttons work on the grid's current row, so a test has to select one first. Row 0
// selects the header.
void selectRow(FlexGrid* g, int r)
{
    g->setRow(r);
    g->setCol(1);
}

// The report folder of the source tree, or one without the named files.
struct Reports {
    // The folder is deleted together with this object, so a test must keep its Reports alive until
    // the last preview or print.
    QTemporaryDir install;
    explicit Reports(const QStringList& leaveOut = {})
    {
        QDir(install.path()).mkpath(QStringLiteral("report"));
        for (const char* name : {"POP거래명세서.rpt", "POP거래명세서_zuzi.rpt", "POP성분분석표.rpt"}) {
            const QString n = QString::fromUtf8(name);
            // A file left out here is simply absent from the install folder, which is how
            // missingFiles brings about its error boxes.
            if (!leaveOut.contains(n))
                QFile::copy(QStringLiteral(XOV_REPORT_SOURCE "/") + n, install.path() + QStringLiteral("/report/") + n);
        }
        // Has to happen before a print button is clicked, since this setting leads the page to the
        // folder filled above.
        SaveSetting(QStringLiteral("Initialize"), QStringLiteral("InstallDir"), install.path());
    }
};
}

class TestPopDispatch : public QObject {
    Q_OBJECT

private:
    int m_previews = 0;
    int m_prints = 0;
    // Takes the PDF files of the prints. It is a member and not a local, so the path stays valid
    // while the hook can still be called.
    QTemporaryDir m_out;

private slots:
    // Qt Test runs this before each test function and again for each data row, so the counters
    // start from zero every time.
    void init()
    {
        m_previews = 0;
        m_prints = 0;
        // The hook counts the previews, and the test goes on without anyone closing a window.
        FrmPrint::setModalHook([this](FrmPrint*) { ++m_previews; });
        // Sends the output to numbered PDF files, print1.pdf, print2.pdf and so on, so no real
        // printer is needed and one print does not overwrite another.
        SetReportPrinterHook([this](QPrinter& printer) {
            ++m_prints;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(m_out.filePath(QStringLiteral("print%1.pdf").arg(m_prints)));
        });
    }
    void cleanup()
    {
        // Both hooks capture this test object, so they are taken out before it can go away. The
        // preview window outlives the click that opened it and is deleted here, so that the next
        // test does not find it through existing(). Deleting a null pointer is harmless.
        FrmPrint::setModalHook({});
        SetReportPrinterHook({});
        delete FrmPrint::existing();
    }

    void layout()
    {
        TestDatabase db;
        auto w = openPage2(QString());
        FlexGrid* g = w->Page2->MsfgCar;
        QCOMPARE(g->Cols(), 16);
        QCOMPARE(g->TextMatrix(0, PopDispatchColumn::Status), QStringLiteral("상태"));
        QCOMPARE(g->ColWidth(PopDispatchColumn::Remark), 4000);
        QVERIFY(w->Page2->ChkCar->isChecked());
        QVERIFY(!w->Page2->Chkcar1->isChecked());
        QVERIFY(w->Page2->CmdPrint1->isHidden());
    }

    void progress_data()
    {
        QTest::addColumn<bool>("all");
        QTest::addColumn<QStringList>("states");
        QTest::newRow("배차조회전체") << true
                                 << QStringList{"벌크작업중", "상차완료", "계량(ERP전송)완료", " ", " "};
        // The three states left are those of the flag sets ending in N: YNN, YYN and NNN. YYY and
        // DND drop out.
        QTest::newRow("not weighed only") << false << QStringList{"벌크작업중", "상차완료", " "};
    }
    void progress()
    {
        QFETCH(bool, all);
        TestDatabase db;
        masters(db);
        const QStringList flags{"YNN", "YYN", "YYY", "DND", "NNN"};
        int car = 1000;
        for (const QString& f : flags) {
            Line l;
            // Order and car number grow together: the first line gets order 8000 and car 1001, the
            // second 8001 and 1002. Sorting by either one keeps the lines in the order of the
            // flags, which the expected states follow.
            l.order = 7000 + car;
            l.car = QString::number(++car);
            l.make = f.mid(0, 1);
            l.out = f.mid(1, 1);
            l.weighed = f.mid(2, 1);
            addLine(db, l);
        }
        auto w = openPage2();
        w->Page2->ChkCar->setChecked(all);
        w->CmdQry_Click();
        QTEST(column(w->Page2->MsfgCar, 12), "states");
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void linesOfTheRange()
    {
        TestDatabase db;
        masters(db);
        Line shippedLater;   // ordered before the range, shipped inside it
        shippedLater.order = 7101;
        shippedLater.ordered = kDay.addDays(-3);
        addLine(db, shippedLater);
        // In the range by both of its dates but without an item row, so it must be missing from
        // both lists below.
        Line noItem;
        noItem.order = 7102;
        noItem.item = QStringLiteral("XXXXXXX");
        addLine(db, noItem);
        Line noCustomer;
        noCustomer.order = 7103;
        noCustomer.customer = 39999;
        noCustomer.note = QStringLiteral("비타민 추가");
        addLine(db, noCustomer);
        Line shippedBefore;   // shipped before its order day
        shippedBefore.order = 7104;
        shippedBefore.shipped = kDay.addDays(-1);
        shippedBefore.car = QStringLiteral("9999");
        addLine(db, shippedBefore);
        Line dayBefore;   // ordered and shipped the day before the range
        dayBefore.order = 7105;
        dayBefore.ordered = dayBefore.shipped = kDay.addDays(-1);
        addLine(db, dayBefore);
        Line dayAfter;   // ordered and shipped the day after it
        dayAfter.order = 7106;
        dayAfter.ordered = dayAfter.shipped = kDay.addDays(1);
        addLine(db, dayAfter);
        Line shippedAfter;   // ordered inside, shipped the day after
        shippedAfter.order = 7107;
        shippedAfter.shipped = kDay.addDays(1);
        shippedAfter.car = QStringLiteral("99999");
        addLine(db, shippedAfter);

        auto w = openPage2(QString());
        w->CmdQry_Click();
        FlexGrid* g = w->Page2->MsfgCar;
        // By order day: 7101 was ordered three days earlier, 7102 has no item, and 7105 and 7106
        // lie a day outside. 7104 and 7107 stay in, because their shipping day does not matter
        // here.
        QCOMPARE(column(g, 2), (QStringList{"7103", "7104", "7107"}));
        QCOMPARE(g->TextMatrix(1, PopDispatchColumn::Day), QStringLiteral("2024-05-10 "));
        QCOMPARE(g->TextMatrix(1, PopDispatchColumn::CustomerName), QStringLiteral(" "));
        QCOMPARE(g->TextMatrix(1, PopDispatchColumn::Remark), QStringLiteral("비타민 추가"));
        QCOMPARE(g->TextMatrix(1, PopDispatchColumn::Ordered), QStringLiteral("25,000"));
        // The time is stored as the number 93005, which has lost its leading zero. The grid pads
        // it back to six digits and puts a blank in front.
        QCOMPARE(g->TextMatrix(1, PopDispatchColumn::WeighTime), QStringLiteral(" 093005"));
        QCOMPARE(g->CellBackColor(1, PopDispatchColumn::Vehicle), QColor(0, 255, 0));
        QVERIFY(g->CellBackColor(1, PopDispatchColumn::Day) != QColor(255, 255, 0));
        // Row 2 is 7104, shipped on 9 May against an order of 10 May, which turns its day cell
        // yellow. Row 1 ships on its order day and must not be marked.
        QCOMPARE(g->CellBackColor(2, PopDispatchColumn::Day), QColor(255, 255, 0));
        // Without the statement right the price stays empty and hidden.
        QCOMPARE(g->TextMatrix(1, PopDispatchColumn::Price), QString());
        QCOMPARE(g->ColWidth(15), 0);

        w->Page2->Chkcar1->setChecked(true);
        w->CmdQry_Click();
        // Chkcar1 switches the range to the shipping day. 7101 comes in, 7104 and 7107 go out
        // because they ship a day before and a day after, and 7103 has both dates on kDay.
        QCOMPARE(column(g, 2), (QStringList{"7101", "7103"}));
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void pricesForTheStatementRight()
    {
        TestDatabase db;
        masters(db);
        Line l;
        l.price = 4805000;
        addLine(db, l);
        auto w = openPage2();
        w->CmdQry_Click();
        // 4805000 divided by 10,000 is 480.5, so the decimal place has to survive the formatting.
        QCOMPARE(w->Page2->MsfgCar->TextMatrix(1, PopDispatchColumn::Price), QStringLiteral("480.5"));
        QCOMPARE(w->Page2->MsfgCar->ColWidth(15), 800);
        QCOMPARE(w->Page2->MsfgCar->TextMatrix(1, PopDispatchColumn::CustomerName), QStringLiteral(" 행복농장"));
    }

    void orderNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("orders");
        QTest::newRow("none") << "" << QStringList{"7001", "7002"};
        // Blanks around the typed number are ignored, unlike in an ordinary text comparison, and
        // the order is found.
        QTest::newRow("7002") << " 7002 " << QStringList{"7002"};
        // A text that is not a number gives an empty list. It must neither be skipped as if
        // nothing were typed nor raise a box.
        QTest::newRow("12a") << "12a" << QStringList{};
        QTest::newRow("apostrophe") << "1'" << QStringList{};
    }
    void orderNumber()
    {
        QFETCH(QString, typed);
        TestDatabase db;
        masters(db);
        addLine(db, Line{});
        Line second;
        second.order = 7002;
        second.car = QStringLiteral("4522");
        addLine(db, second);
        auto w = openPage2();
        w->TxtNo->setText(typed);
        w->CmdQry_Click();
        QTEST(column(w->Page2->MsfgCar, 2), "orders");
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // An order with a line not loaded yet: no preview, no print.
    void loadingCheck()
    {
        TestDatabase db;
        masters(db);
        Reports reports;
        Line loaded;
        loaded.out = QStringLiteral("Y");
        addLine(db, loaded);
        // Belongs to order 7001 like the line above, but keeps the default out flag N. This one
        // line is enough to hold back the papers of the whole order.
        Line waiting;
        waiting.item = QStringLiteral("F2020PT");
        waiting.car = QStringLiteral("4530");
        addLine(db, waiting);
        // Another order, of the next day, not loaded: it holds back none of this order's papers.
        Line other;
        other.order = 7002;
        other.ordered = other.shipped = kDay.addDays(1);
        addLine(db, other);
        auto w = openPage2();
        w->CmdQry_Click();
        selectRow(w->Page2->MsfgCar, 1);
        w->Page2->CmdPrint0_Click();
        w->Page2->CmdPrint1_Click();
        w->Page2->CmdPrint2_Click();
        // One box per button, three in total, which shows that the preview and the print buttons
        // make the same check.
        QCOMPARE(db.msgs.texts(), QStringList(3, QStringLiteral("상차완료가 되지 않았습니다.")));
        QCOMPARE(m_previews, 0);
        QCOMPARE(m_prints, 0);

        // Once every line is loaded all three work.
        db.exec(Db::Plant, "update d_sorder set out_flag = 'Y' where szdoco = 7001");
        // Empties the recorded boxes, so that the check further down covers just the clicks made
        // after the loading.
        db.msgs.clear();
        w->Page2->CmdPrint0_Click();
        // The two previews are told apart by the code of the last report call: 1002 for CmdPrint0
        // and 1001 for CmdPrint1.
        QCOMPARE(LastReportCall().code, qint16(1002));
        // The value reaches the report with its quotes, as a text literal. The item is that of the
        // selected row, not of the order's other line.
        QCOMPARE(LastReportCall().params.value(2).second.toString(), QStringLiteral("'F1010MB'"));
        w->Page2->CmdPrint1_Click();
        QCOMPARE(LastReportCall().code, qint16(1001));
        QCOMPARE(LastReportCall().params.value(1).second.toString(), QStringLiteral("'SO'"));
        QCOMPARE(m_previews, 2);
        QVERIFY(FrmPrint::existing() && FrmPrint::existing()->report());
        w->Page2->CmdPrint2_Click();
        // One click makes two prints, the statement and the composition sheet.
        QCOMPARE(m_prints, 2);
        QVERIFY(db.msgs.boxes.isEmpty());
        // The header row does nothing.
        selectRow(w->Page2->MsfgCar, 0);
        w->Page2->CmdPrint1_Click();
        QCOMPARE(m_previews, 2);
    }

    void coopStatement_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("code");
        // The co-op customer gets its own statement, code 1006, for the bulk item. For the ton bag
        // the code is 1001, the same as for other customers.
        QTest::newRow("bulk") << "F3030CB" << 1006;
        QTest::newRow("ton bag") << "F2020PT" << 1001;
    }
    void coopStatement()
    {
        QFETCH(QString, item);
        TestDatabase db;
        masters(db);
        Reports reports;
        Line l;
        l.customer = kCoopCustomer;
        l.item = item;
        l.out = QStringLiteral("Y");
        addLine(db, l);
        auto w = openPage2();
        w->CmdQry_Click();
        selectRow(w->Page2->MsfgCar, 1);
        w->Page2->CmdPrint1_Click();
        QTEST(int(LastReportCall().code), "code");
        QCOMPARE(m_previews, 1);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void missingFiles_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<int>("prints");
        QTest::addColumn<QStringList>("texts");
        // The statement comes first, so when its file is missing the composition sheet is not
        // printed either. When the sheet's file is missing, the statement has already gone out and
        // one print is counted.
        QTest::newRow("statement") << "POP거래명세서.rpt" << 0
                                   << QStringList{"POP거래명세서파일이 존재하지 않습니다.", "거래명세서파일이 없습니다."};
        QTest::newRow("composition sheet") << "POP성분분석표.rpt" << 1
                                           << QStringList{"POP성분분석표파일이 존재하지 않습니다.", "성분표분석표파일이 없습니다."};
    }
    void missingFiles()
    {
        QFETCH(QString, missing);
        TestDatabase db;
        masters(db);
        Reports reports({missing});
        Line l;
        l.out = QStringLiteral("Y");
        addLine(db, l);
        auto w = openPage2();
        w->CmdQry_Click();
        selectRow(w->Page2->MsfgCar, 1);
        w->Page2->CmdPrint2_Click();
        QTEST(m_prints, "prints");
        QTEST(db.msgs.texts(), "texts");
    }

    void coopPriceCorrection()
    {
        TestDatabase db;
        masters(db);
        auto add = [&](int order, int customer, const QDate& day, const QVariant& changed) {
            Line l;
            l.order = order;
            l.customer = customer;
            l.ordered = day;
            l.changed = changed;
            addLine(db, l);
        };
        // Of the six lines, 7201 and 7205 qualify: co-op customer, ordered on kDay, mark null or
        // "0". 7202 is already marked, 7203 and 7206 were ordered on other days, and 7204 belongs
        // to another customer.
        add(7201, kCoopCustomer, kDay, QVariant());
        add(7202, kCoopCustomer, kDay, QStringLiteral("1"));
        add(7203, kCoopCustomer, kDay.addDays(1), QVariant());
        add(7204, 30011, kDay, QVariant());
        add(7205, kCoopCustomer, kDay, QStringLiteral("0"));
        add(7206, kCoopCustomer, kDay.addDays(-1), QVariant());
        auto w = openPage2();
        // The answer has to be queued before the click, because the question box takes it while
        // the handler is running.
        db.msgs.answers.enqueue(MsgButton::Cancel);
        w->Page2->CmdES_Click();
        QCOMPARE(db.msgs.boxes.first().title, QStringLiteral("확인"));
        QCOMPARE(db.rows(Db::Plant, "select szdoco, szuprc, nvl(szchgc,'-') from d_sorder order by szdoco"),
                 (QStringList{"7201|4800000|-", "7202|4800000|1", "7203|4800000|-", "7204|4800000|-", "7205|4800000|0",
                              "7206|4800000|-"}));
        db.msgs.answers.enqueue(MsgButton::Ok);
        w->Page2->CmdES_Click();
        // 12 won at the stored scale are 120000, so 4800000 becomes 4920000. The mark is set to 1
        // together with the price.
        QCOMPARE(db.rows(Db::Plant, "select szdoco, szuprc, nvl(szchgc,'-') from d_sorder order by szdoco"),
                 (QStringList{"7201|4920000|1", "7202|4800000|1", "7203|4800000|-", "7204|4800000|-", "7205|4920000|1",
                              "7206|4800000|-"}));
        db.msgs.answers.enqueue(MsgButton::Ok);
        // The third run finds the two lines marked and reports 0 corrected. Without the mark a
        // second click would add the 12 won again.
        w->Page2->CmdES_Click();
        QCOMPARE(db.msgs.texts(), (QStringList{"zuzi 단가를 12원 더할까요?", "zuzi 단가를 12원 더할까요?",
                                               "zuzi 단가 수정이 완료되었습니다. (2개 수정됨)", "zuzi 단가를 12원 더할까요?",
                                               "zuzi 단가 수정이 완료되었습니다. (0개 수정됨)"}));
    }

    // A refused row rolls the others back; the failure shows one box, the page's text with the
    // database's reason.
    void correctionFailureRollsBack()
    {
        TestDatabase db;
        masters(db);
        for (int order : {7201, 7202}) {
            Line l;
            l.order = order;
            l.customer = kCoopCustomer;
            l.ordered = kDay;
            addLine(db, l);
        }
        // In SQLite raise(abort) undoes the failing statement but leaves the transaction open. If
        // 7201 was updated by an earlier statement, it gets its old price back only through a
        // rollback.
        db.exec(Db::Plant, "create trigger refuse before update on d_sorder when old.szdoco = 7202 "
                         "begin select raise(abort, 'row locked'); end");
        auto w = openPage2();
        db.msgs.answers.enqueue(MsgButton::Ok);
        w->Page2->CmdES_Click();
        const QStringList texts = db.msgs.texts();
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[0], QStringLiteral("zuzi 단가를 12원 더할까요?"));
        // The reason must follow on a new line right after the page's text. What comes after "row
        // locked" is left open.
        QVERIFY2(texts[1].startsWith(QStringLiteral("zuzi 단가 수정중 오류가 발생하였습니다.\nrow locked")), qPrintable(texts[1]));
        QCOMPARE(db.rows(Db::Plant, "select szdoco, szuprc, nvl(szchgc,'-') from d_sorder order by szdoco"),
                 (QStringList{"7201|4800000|-", "7202|4800000|-"}));
        // A table gone: one box as well.
        db.exec(Db::Plant, "drop table d_sorder");
        db.msgs.clear();
        db.msgs.answers.enqueue(MsgButton::Ok);
        w->Page2->CmdES_Click();
        // The question and one failure box. A second box for the same error would make it three.
        QCOMPARE(db.msgs.texts().size(), 2);
        QVERIFY(db.msgs.texts()[1].startsWith(QStringLiteral("zuzi 단가 수정중 오류가 발생하였습니다.\n")));
    }

    // Without the statement right the buttons do nothing.
    void buttonsRecheckTheRight()
    {
        TestDatabase db;
        masters(db);
        Reports reports;
        Line l;
        // The line is loaded and the report files are in place, so nothing but the missing right
        // can stop the buttons.
        l.out = QStringLiteral("Y");
        addLine(db, l);
        auto w = openPage2(QString());
        w->CmdQry_Click();
        selectRow(w->Page2->MsfgCar, 1);
        w->Page2->CmdPrint0_Click();
        w->Page2->CmdPrint1_Click();
        w->Page2->CmdPrint2_Click();
        w->Page2->CmdES_Click();
        QCOMPARE(m_previews + m_prints, 0);
        // No answer is queued for CmdES_Click, since without the right even its question must not
        // appear.
        QVERIFY(db.msgs.boxes.isEmpty());
    }
};

// As the class is defined in this .cpp file, its moc output is included after it.
XOV_TEST_CLASS(TestPopDispatch)
#include "tst_popdispatch.moc"
