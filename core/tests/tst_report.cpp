// The report dispatcher, report definitions, their layout and the viewer.
#include "appsettings.h"
#include "frmprint.h"
#include "report.h"
#include "reportdef.h"
#include "reportpaint.h"
#include "testdatabase.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QScreen>
#include <QToolBar>
#include <QAction>
#include <QTest>

namespace {

// A report folder of its own, with the install folder setting pointed at it.
struct ReportFolder {
    // QTemporaryDir deletes the folder with this object, so a test keeps its ReportFolder alive
    // until the last report is loaded. The setting saved in the constructor still names the
    // deleted path afterwards, so a test that looks files up through ShowReport needs a
    // ReportFolder of its own.
    QTemporaryDir install;
    ReportFolder()
    {
        // QTemporaryDir makes only the top folder; without this step the open in write() would
        // fail for want of "report".
        QDir(install.path()).mkpath(QStringLiteral("report"));
        SaveSetting(QStringLiteral("Initialize"), QStringLiteral("InstallDir"), install.path());
    }
    QString dir() const { return install.path() + QStringLiteral("/report"); }
    // A failed QVERIFY marks the test as failed but returns from this function only; the calling
    // test goes on to its next line. QFile closes on return, so the definition is on disk before
    // the test loads it.
    void write(const QString& name, const QByteArray& json) const
    {
        QFile f(dir() + QLatin1Char('/') + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(json);
    }
};

// Shared by several tests, so a change here moves their expected texts too. The query sorts by mcu
// first, which keeps the rows of a group together for its subtotal. The parameter names date1 and
// date2 are the ones code 7 sends, which lets savesThePdf use this definition under that code's
// file name. groupWithPageBreakStartsANewPage searches for the footer entry by its exact spelling.
const QByteArray kSalesReport = R"({
  "title": "지점별 판매",
  "database": "erp",
  "parameters": [ {"name": "date1", "unquote": true}, {"name": "date2", "unquote": true} ],
  "sql": [ "select mcu, cust, item, qty, amt from main.t_sales",
           "where  day between :date1 and :date2",
           "order by mcu, cust, item" ],
  "header": [ "기간: {date1:date} ~ {date2:date}" ],
  "columns": [ {"field": "cust", "title": "거래처", "width": 20},
               {"field": "item", "title": "품목", "width": 20},
               {"field": "qty",  "title": "수량", "width": 10, "format": "#,##0", "sum": true},
               {"field": "amt",  "title": "금액", "width": 14, "format": "#,##0", "sum": true} ],
  "groups": [ {"field": "mcu", "header": "직매소 {value}", "footer": "{value} 소계"} ],
  "grandTotal": "합계"
})";

// A narrow column of cash between two wide texts, the cash summed per customer and in all.
const QByteArray kCashReport = R"({
  "title": "현금 원장",
  "parameters": [ {"name": "an8"} ],
  "sql": "select day, cust, item, cash, memo from main.t_cash where :an8 is null order by day",
  "columns": [ {"field": "day", "title": "일자", "width": 10, "format": "@@@@-@@-@@", "align": "center"},
               {"field": "item", "title": "품목", "width": 30},
               {"field": "cash", "title": "현금", "width": 10, "format": "#,##0", "sum": true},
               {"field": "memo", "title": "비고", "width": 30} ],
  "groups": [ {"field": "cust", "header": "거래처: {value}", "footer": "거래처 계"} ],
  "grandTotal": "합계"
})";

// One form per row with the cash in its value box.
const QByteArray kCashSlip = R"({
  "title": "입금표", "layout": "record", "paper": {"width": 72, "height": 135},
  "parameters": [ {"name": "an8"} ],
  "sql": "select cust, cash from main.t_cash where :an8 is null and day = '20240301'",
  "columns": [ {"field": "cust", "title": "거래처"}, {"field": "cash", "title": "입금액", "format": "#,##0 원"} ]
})";

// Flattens the parameters to "name=value;name=value" in the order they are sent, so one string
// comparison covers names, values, count and order.
QString params(const ReportCall& c)
{
    QStringList out;
    // A null value is written as "<null>" to tell it from an empty text, which gives "an8=" in the
    // table below.
    for (const auto& [name, value] : c.params) {
        QString v = value.isNull() ? QStringLiteral("<null>") : value.toString();
        // The mark makes a double visible: a batch number turned into one would read
        // "glicu=#60786" and fail against "glicu=60786".
        if (value.typeId() == QMetaType::Double)
            v = QStringLiteral("#") + v;
        out << name + QLatin1Char('=') + v;
    }
    return out.join(QLatin1Char(';'));
}

// Rows for both units with totals easy to check: 11000 has 10 + 5 + 20 = 35 pieces for 510,000,
// 18000 has 7 for 91,000, together 42 for 601,000. The April row has figures large enough to spoil
// every total if the period filter let it through.
void salesTable(TestDatabase& db)
{
    // The day is text in year, month, day order, so "between" on texts selects the same rows as it
    // would on dates.
    QVERIFY(db.exec(Db::Erp, "create table main.t_sales (day text, mcu text, cust text, item text, qty integer, amt integer)"));
    const QList<QVariantList> rows = {
        {"20240301", "11000", "한빛농장", "한우사료", 10, 150000},
        {"20240302", "11000", "한빛농장", "양돈사료", 5, 60000},
        {"20240303", "11000", "푸른목장", "한우사료", 20, 300000},
        {"20240305", "18000", "들녘축산", "낙농사료", 7, 91000},
        {"20240401", "18000", "들녘축산", "낙농사료", 99, 999000},   // outside the period
    };
    for (const QVariantList& r : rows)
        QVERIFY(db.exec(Db::Erp, "insert into main.t_sales values (?,?,?,?,?,?)", r));
}

} // namespace

// Qt Test runs each private slot as a test and repeats it for each row of the slot with the same
// name and the ending _data. Q_OBJECT in a .cpp file needs the moc include at the end, or the
// class has no meta-object to find the slots by.
class TestReport : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test and each data row, also after a failed one. The printer
    // hook must go because it may hold references to locals of the test that has just ended. The
    // viewer must go because later tests check that it holds no report; deleting a null pointer
    // does nothing, so tests without a viewer are fine too.
    void cleanup()
    {
        SetReportPrinterHook({});
        delete FrmPrint::existing();
    }

    void dispatcherTable_data()
    {
        // The values of a row are matched to these columns by position and type, so the order of
        // the << chain below must follow this one. "texts" holds the four texts of the caller and
        // "sent" the parameters in the form params() gives.
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<bool>("plant");
        QTest::addColumn<bool>("printer");
        QTest::addColumn<int>("copies");
        const QString ledger = "거래원장1.rpt";
        // One text can feed two parameters: the first goes to qzan8 and kran8, the fourth to qzmcu
        // and krmcu. An empty customer sends each parameter its own name in place of a value.
        QTest::newRow("11 no customer") << 11 << QStringList{"", "'20240301'", "'20240331'", "18000"} << ledger
            << "qzan8=qzan8;kran8=kran8;date1='20240301';date2='20240331';qzmcu=18000;krmcu=18000" << false << false << 1;
        // "sdemcu" stands for all units and is replaced in the same way, by qzmcu and krmcu, while
        // the customer typed goes to both customer parameters unchanged.
        QTest::newRow("11 all units") << 11 << QStringList{"33043", "'20240301'", "'20240331'", "sdemcu"} << ledger
            << "qzan8=33043;kran8=33043;date1='20240301';date2='20240331';qzmcu=qzmcu;krmcu=krmcu" << false << false << 1;
        QTest::newRow("19 as 11") << 19 << QStringList{"", "a", "b", "sdemcu"} << "거래원장1_1.rpt"
            << "qzan8=qzan8;kran8=kran8;date1=a;date2=b;qzmcu=qzmcu;krmcu=krmcu" << false << false << 1;
        // The replacement need not be the parameter's own name: here mcu receives "krmcu". The
        // texts also come in another order than for code 11, with the unit second and the date
        // third.
        QTest::newRow("13 all units") << 13 << QStringList{"33043", "sdemcu", "'20240301'", ""} << "3개월영업현황.rpt"
            << "an8=33043;mcu=krmcu;date1='20240301'" << false << false << 1;
        QTest::newRow("14 no customer") << 14 << QStringList{"", "11000", "d", ""} << "3개월영업현황(직매소별).rpt"
            << "an8=kran8;mcu=11000;date1=d" << false << false << 1;
        // The replacement differs by code: an empty customer becomes "aban8" here and "kran8" for
        // code 14. The date is passed as typed, with no quotes added.
        QTest::newRow("16 no customer") << 16 << QStringList{"20240301", "", "", ""} << "외상잔액확인의뢰서.rpt"
            << "date1=20240301;an8=aban8" << false << false << 1;
        // For this code an empty customer stays empty, in contrast to 11, 14 and 16.
        QTest::newRow("18 empty an8") << 18 << QStringList{"", "d1", "d2", ""} << "거래원장3.rpt"
            << "an8=;date1=d1;date2=d2" << false << false << 1;
        // Every apostrophe is removed, also the doubled one inside: '2024''0331' arrives as
        // 20240331. The codes below 1000 in this table keep the quotes they are given.
        QTest::newRow("1009 unquoted") << 1009 << QStringList{"'20240301'", "'2024''0331'", "", ""} << "원료사용량.rpt"
            << "dt1=20240301;dt2=20240331" << true << false << 1;
        QTest::newRow("1011 unquoted") << 1011 << QStringList{"'x'", "'y'", "", ""} << "지대일일현황.rpt"
            << "dt1=x;dt2=y" << true << false << 1;
        // The batch number as typed, every digit of it, never a double.
        QTest::newRow("9 a number") << 9 << QStringList{"60786", "", "", ""} << "채무발생분개장.rpt"
            << "glicu=60786" << false << false << 1;
        // The blanks around the number are dropped. At this size neighbouring doubles lie 16
        // apart, so a detour through one would turn the last digits 679 into 680.
        QTest::newRow("9 eighteen digits") << 9 << QStringList{" 123456789012345679 ", "", "", ""} << "채무발생분개장.rpt"
            << "glicu=123456789012345679" << false << false << 1;
        QTest::newRow("3 vehicle") << 3 << QStringList{"'1234'", "'20240301'", "'20240331'", ""} << "차량별출하리스트.rpt"
            << "cars='1234';dt1='20240301';dt2='20240331'" << false << false << 1;
        QTest::newRow("7 dates") << 7 << QStringList{"a", "b", "", ""} << "직매소별운임합계1.rpt"
            << "date1=a;date2=b" << false << false << 1;
        QTest::newRow("501 ERP") << 501 << QStringList{"12345", "홍길동", "", ""} << "인사기록카드.rpt"
            << "empno=12345;nm=홍길동" << false << false << 1;
        QTest::newRow("901 ERP") << 901 << QStringList{"d", "g", "", ""} << "외출부.rpt" << "dt1=d;gb=g" << false << false << 1;
        // The fourth text is the number of copies, which counts only for the printer: the same "3"
        // gives 1 copy here and 3 under code 1003, which shares the file.
        QTest::newRow("1001 viewer") << 1001 << QStringList{"SO1", "A", "", "3"} << "POP거래명세서.rpt"
            << "so_no=SO1;so_dc=A" << true << false << 1;
        QTest::newRow("1003 printer") << 1003 << QStringList{"SO1", "A", "", "3"} << "POP거래명세서.rpt"
            << "so_no=SO1;so_dc=A" << true << true << 3;
        // An empty number of copies means one, and so does the negative number in the next row.
        QTest::newRow("1004 empty copies") << 1004 << QStringList{"SO1", "A", "I1", ""} << "POP성분분석표.rpt"
            << "so_no=SO1;so_dc=A;itemcd=I1" << true << true << 1;
        QTest::newRow("30 bad copies") << 30 << QStringList{"1", "a", "b", "-2"} << "거래명세표ERP양식무.rpt"
            << "doco=1;dt1=a;dt2=b" << false << true << 1;
        QTest::newRow("9002 ERP") << 9002 << QStringList{"", "", "", ""} << "컴퓨터리스트.rpt" << "" << false << false << 1;
        QTest::newRow("2001 plant") << 2001 << QStringList{"c", "d", "", ""} << "volanta거래명세표.rpt"
            << "cust=c;dt=d" << true << false << 1;
    }
    // Checks the resolving alone: no database and no report folder exist here, so nothing is
    // loaded or run.
    void dispatcherTable()
    {
        QFETCH(int, code);
        QFETCH(QStringList, texts);
        QFETCH(QString, file);
        QFETCH(QString, sent);
        QFETCH(bool, plant);
        QFETCH(bool, printer);
        QFETCH(int, copies);
        ReportCall c;
        QVERIFY(ResolveReport(qint16(code), texts[0], texts[1], texts[2], texts[3], &c));
        QCOMPARE(c.file, file);
        QCOMPARE(params(c), sent);
        QCOMPARE(c.db == Db::Plant, plant);
        QCOMPARE(c.output == ReportOutput::Printer, printer);
        QCOMPARE(c.copies, copies);
        // Among the rows of this table only 501 names a provider; the others leave it empty.
        QCOMPARE(c.provider.isEmpty(), code != 501);
    }

    // Codes from each range: those tried below 1000 and from 9001 up use the ERP database, those
    // tried from 1001 to 2001 the plant one. The one ReportCall is used throughout, so each call
    // has to set the database anew.
    void profileByCodeRange()
    {
        ReportCall c;
        for (int code : {2, 31, 501, 901, 9001, 9004}) {
            QVERIFY(ResolveReport(qint16(code), "", "", "", "", &c));
            QCOMPARE(c.db, Db::Erp);
        }
        for (int code : {1001, 1011, 2001}) {
            QVERIFY(ResolveReport(qint16(code), "", "", "", "", &c));
            QCOMPARE(c.db, Db::Plant);
        }
        // The call before this one was for 2001, which sends two parameters; a size of 0 shows
        // both that "x" is ignored and that the old parameters are cleared.
        QVERIFY(ResolveReport(9004, "x", "", "", "", &c));
        QCOMPARE(c.params.size(), 0);   // the IT lists take no parameter
    }

    // A code without a report gives only the return value false. The empty box list matters: the
    // user sees no message, so a caller that wants one must act on the result.
    void reservedAndUnknownCodes()
    {
        TestDatabase db;
        ReportFolder folder;
        for (qint16 code : {qint16(0), qint16(1), qint16(10), qint16(9005)}) {
            QString p1, p2, p3, p4;
            QVERIFY(!ShowReport(code, p1, p2, p3, p4));
        }
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // A batch number that is no number is refused with words, before anything is looked up.
    void batchNumberThatIsNoNumberIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("letters") << "abc";
        QTest::newRow("empty") << "";
        QTest::newRow("two points") << "1.2.3";
    }
    void batchNumberThatIsNoNumberIsRefused()
    {
        QFETCH(QString, typed);
        TestDatabase db;
        ReportFolder folder;
        qint16 code = 9;
        QString p1 = typed, p2, p3, p4;
        QVERIFY(!ShowReport(code, p1, p2, p3, p4));
        QCOMPARE(db.msgs.texts(), QStringList{"배치번호에 숫자를 입력하십시오."});
        // The refusal came before loading, so the viewer holds no report.
        QVERIFY(!FrmPrint::instance()->report());
        ReportCall c;
        // Resolving still succeeds for a refused number and carries the words in "refusal"; it is
        // ShowReport that makes a box and false of them. Whoever calls ResolveReport directly must
        // look at both.
        QVERIFY(ResolveReport(9, typed, "", "", "", &c));
        QCOMPARE(c.refusal, QStringLiteral("배치번호에 숫자를 입력하십시오."));
    }

    // The folder is left empty on purpose. The message is the wording that belongs to code 7, not
    // a general one with the file name.
    void missingFileShowsTheCodesMessage()
    {
        TestDatabase db;
        ReportFolder folder;
        qint16 code = 7;
        QString p1 = "'20240301'", p2 = "'20240331'", p3, p4;
        QVERIFY(!ShowReport(code, p1, p2, p3, p4));
        QCOMPARE(db.msgs.texts(), QStringList{"차량별 운임 내역(합계)파일이 존재하지 않습니다."});
        QVERIFY(!FrmPrint::instance()->report());
    }

    void rendersRowsSubtotalsAndGrandTotal()
    {
        TestDatabase db;
        ReportFolder folder;
        salesTable(db);
        ReportDefinition def;
        QString error;
        folder.write("sales.rpt", kSalesReport);
        QVERIFY2(LoadReportDefinition(folder.dir() + "/sales.rpt", &def, &error), qPrintable(error));
        ReportDocument doc;
        // The dates come with the quotes a caller adds; "unquote" in the definition takes them
        // off, otherwise neither the period filter nor the date format of the header would see
        // plain digits.
        QVERIFY(doc.run(def, {{"date1", "'20240301'"}, {"date2", "'20240331'"}}, Db::Erp, &error));
        QCOMPARE(doc.pageCount(), 1);
        // pageTexts() gives one string per page, with a line break between lines and a tab between
        // cells.
        const QStringList lines = doc.pageTexts().first().split('\n');
        // The rows follow the query's order, not the order of insertion. A sum line has its label
        // in the first column and nothing under the item, hence two tabs before the quantity. The
        // subtotals 35 and 7 add up to 42, and 510,000 and 91,000 to 601,000.
        const QStringList expected = {
            "지점별 판매",
            "기간: 2024-03-01 ~ 2024-03-31",
            "거래처\t품목\t수량\t금액",
            "직매소 11000",
            "푸른목장\t한우사료\t20\t300,000",
            "한빛농장\t양돈사료\t5\t60,000",
            "한빛농장\t한우사료\t10\t150,000",
            "11000 소계\t\t35\t510,000",
            "직매소 18000",
            "들녘축산\t낙농사료\t7\t91,000",
            "18000 소계\t\t7\t91,000",
            "합계\t\t42\t601,000",
            "1 / 1",
        };
        QCOMPARE(lines, expected);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // A figure wider than its column is printed whole inside its own cell, never cut and never
    // over its neighbours: ten lines of one amount in a narrow column, their customer's subtotal
    // and the grand total (14, 18 and 26 characters), on a table and on a form.
    void figuresArePrintedWholeInTheirCells_data()
    {
        // "total" is ten times "line", because the test inserts the amount ten times for one
        // customer. The row names count the characters of the total, the widest figure.
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("total");
        QTest::newRow("14 characters") << "1000000000" << "1,000,000,000" << "10,000,000,000";
        QTest::newRow("18 characters") << "1000000000000" << "1,000,000,000,000" << "10,000,000,000,000";
        // Each line still fits a signed 64-bit integer, but the sum, a one with nineteen zeros, is
        // above its limit of about 9.22 times ten to the eighteenth. Summing in such an integer
        // would fail here.
        QTest::newRow("26 characters") << "1000000000000000000" << "1,000,000,000,000,000,000"
                                       << "10,000,000,000,000,000,000";
    }
    void figuresArePrintedWholeInTheirCells()
    {
        QFETCH(QString, amount);
        QFETCH(QString, line);
        QFETCH(QString, total);
        TestDatabase db;
        ReportFolder folder;
        QVERIFY(db.exec(Db::Erp, "create table main.t_cash (day text, cust text, item text, cash number, memo text)"));
        // The day is padded to two digits, from 20240301 for i = 0 to 20240310 for i = 9, so
        // sorting by text keeps the order of insertion.
        for (int i = 0; i < 10; ++i)
            QVERIFY(db.exec(Db::Erp, "insert into main.t_cash values (?, '한빛농장', '한우사료 비육후기', ?, '현금 입금 확인분')",
                            {QString("202403%1").arg(i + 1, 2, 10, QChar('0')), amount}));
        folder.write("cash.rpt", kCashReport);
        ReportDefinition def;
        QString error;
        QVERIFY2(LoadReportDefinition(folder.dir() + "/cash.rpt", &def, &error), qPrintable(error));
        ReportDocument doc;
        // The null value makes ":an8 is null" true, so all ten rows are selected; any real value
        // would select none.
        QVERIFY(doc.run(def, {{"an8", QString()}}, Db::Erp, &error));
        QCOMPARE(doc.pageCount(), 1);
        // With a single customer the subtotal equals the grand total. The cash is the third
        // column, so two tabs follow the label, and the empty memo cell after it adds nothing to
        // the text.
        QVERIFY2(doc.pageTexts().first().contains("거래처 계\t\t" + total + "\n합계\t\t" + total), qPrintable(doc.pageTexts().first()));

        // What the cash column prints, line by line, and where it is drawn.
        const QVector<xovtest::DrawnText> drawn = xovtest::DrawnTexts(doc, 0);
        QStringList printed;
        // Column 2 is the cash, counted from 0. The column heading is skipped because it is a
        // title, not a figure.
        for (const ReportCell& c : doc.cells(0))
            if (c.column == 2 && doc.pages()[0].lines[c.line].kind != ReportLine::ColumnHeader) {
                printed << c.text;
                // Cells tell what the layout planned, the drawn texts what reached the page. They
                // are matched by place: the boxes must overlap and the middle of the text must lie
                // within the height of the cell, which keeps out a text of the line above or below
                // that only touches it.
                for (const xovtest::DrawnText& d : drawn)
                    if (d.box.intersects(c.room) && d.box.center().y() > c.room.top() && d.box.center().y() < c.room.bottom()) {
                        // A text of a neighbouring column that ran into this cell would be matched
                        // as well and fail here, since it differs from the figure.
                        QCOMPARE(d.text, c.text);
                        // The hundredth allows for rounding in the coordinates; it is too small to
                        // hide a real overrun.
                        QVERIFY2(d.box.left() >= c.room.left() - 0.01 && d.box.right() <= c.room.right() + 0.01,
                                 qPrintable(QString("%1 drawn from %2 to %3 in a cell from %4 to %5").arg(d.text)
                                                .arg(d.box.left()).arg(d.box.right()).arg(c.room.left()).arg(c.room.right())));
                    }
            }
        // Ten rows, then the customer's subtotal and the grand total, each with its full text.
        QCOMPARE(printed, (QStringList(10, line) + QStringList{total, total}));
        int figures = 0;
        const QStringList faults = xovtest::FigureFaults(doc, 0, &figures);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // Ten lines and two sums. The count shows that the check did look at the figures; an empty
        // list of faults alone would also come from a page where none were found.
        QCOMPARE(figures, 12);
        // The texts beside keep their room: a long text still ends in "…" inside its column.
        for (const ReportCell& c : doc.cells(0))
            if (c.column == 3 && doc.pages()[0].lines[c.line].kind == ReportLine::Row)
                QVERIFY(c.extent.right() <= c.room.right() + 0.01);

        // The same figure on a form (one page per row) is printed whole in its value box.
        folder.write("slip.rpt", kCashSlip);
        // The same definition object is filled again, now with the form, so nothing of the table
        // layout may remain in it.
        QVERIFY2(LoadReportDefinition(folder.dir() + "/slip.rpt", &def, &error), qPrintable(error));
        ReportDocument slip;
        QVERIFY(slip.run(def, {{"an8", QString()}}, Db::Erp, &error));
        // The query of the form asks for one day only, so one of the ten rows is left and makes
        // one page.
        QCOMPARE(slip.pageCount(), 1);
        QVERIFY2(slip.pageTexts().first().contains("입금액\t" + line + " 원"), qPrintable(slip.pageTexts().first()));
        const QStringList slipFaults = xovtest::FigureFaults(slip, 0, &figures);
        QVERIFY2(slipFaults.isEmpty(), qPrintable(slipFaults.join('\n')));
        // The count starts afresh on each call: 1 for the form, not 13 together with the table.
        QCOMPARE(figures, 1);
    }

    void longReportBreaksIntoNumberedPages()
    {
        TestDatabase db;
        ReportFolder folder;
        QVERIFY(db.exec(Db::Erp, "create table main.t_sales (day text, mcu text, cust text, item text, qty integer, amt integer)"));
        // The padded number gives 120 different customers, from 000 to 119, so no two rows are
        // alike.
        for (int i = 0; i < 120; ++i)
            QVERIFY(db.exec(Db::Erp, "insert into main.t_sales values ('20240310','11000',?,'사료',1,1000)",
                            {QString("농장%1").arg(i, 3, 10, QChar('0'))}));
        folder.write("sales.rpt", kSalesReport);
        ReportDefinition def;
        QVERIFY(LoadReportDefinition(folder.dir() + "/sales.rpt", &def, nullptr));
        ReportDocument doc;
        // Dates without quotes work too: "unquote" leaves them as they are. The error text can be
        // left out, as it is here, or be null, as in the load above.
        QVERIFY(doc.run(def, {{"date1", "20240301"}, {"date2", "20240331"}}, Db::Erp));
        // The exact number of pages depends on how many lines fit on one, so only a break is
        // required.
        QVERIFY(doc.pageCount() >= 2);
        const QStringList pages = doc.pageTexts();
        for (int i = 0; i < pages.size(); ++i) {
            QVERIFY(pages[i].startsWith("지점별 판매\n"));   // title and column header on every page
            QVERIFY(pages[i].contains("거래처\t품목\t수량\t금액"));
            QVERIFY(pages[i].endsWith(QString("%1 / %2").arg(i + 1).arg(pages.size())));
        }
        // The sums run on across the page breaks: 120 times 1 piece and 120 times 1,000.
        QVERIFY(pages.last().contains("합계\t\t120\t120,000"));
        // Counted over all pages together, so a row lost or printed twice at a break would show.
        QCOMPARE(pages.join('\n').count("\t사료\t1\t1,000"), 120);
    }

    // The viewer opens inside the screen's free area with its title and every toolbar button
    // on the screen, whatever the screen's size.
    void viewerFitsTheScreen()
    {
        TestDatabase db;
        FrmPrint* v = FrmPrint::instance();
        v->show();
        // The size of the frame is known only once the window system has shown the window;
        // measured earlier it could lack the title bar.
        QVERIFY(QTest::qWaitForWindowExposed(v));
        const QRect avail = v->screen()->availableGeometry();
        // The frame includes title bar and borders, so a window whose contents fit but whose title
        // is off the screen fails.
        QVERIFY2(avail.contains(v->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6").arg(v->frameGeometry().x()).arg(v->frameGeometry().y())
                                .arg(v->frameGeometry().width()).arg(v->frameGeometry().height())
                                .arg(avail.width()).arg(avail.height())));
        // An upper limit for large screens, where the free area alone would allow any size.
        QVERIFY(v->width() <= 1026 && v->height() <= 849);
        for (QAction* a : v->ToolBar1->actions()) {
            if (a->isSeparator())
                continue;
            QWidget* b = v->ToolBar1->widgetForAction(a);
            // A toolbar that is too narrow hides the buttons that do not fit behind its extension
            // arrow; such a button is not visible and fails here.
            QVERIFY2(b && b->isVisible(), qPrintable(a->text()));
            // The button's position is relative to its parent, so it is converted to the viewer's
            // coordinates before the two are compared.
            QVERIFY2(v->rect().contains(QRect(b->mapTo(v, QPoint(0, 0)), b->size())), qPrintable(a->text()));
        }
        // cleanup() would delete the viewer as well, but only after the test database of this test
        // is gone.
        delete FrmPrint::existing();
    }

    void viewerCodeOpensTheViewerAt110()
    {
        TestDatabase db;
        ReportFolder folder;
        // The file name is the one codes 1001 and 1003 share, and the parameters are those they
        // send. The query returns them as fields, so the page shows what was passed.
        folder.write("POP거래명세서.rpt", R"({
            "title": "POP 거래명세서", "database": "plant",
            "parameters": [{"name": "so_no"}, {"name": "so_dc"}],
            "sql": "select :so_no as so_no, :so_dc as so_dc, 3 as qty from dual",
            "columns": [{"field": "so_no", "title": "주문"}, {"field": "so_dc"}, {"field": "qty", "sum": true}],
            "grandTotal": "합계"})");
        qint16 code = 1001;
        // The fourth text asks for two copies; the viewer ignores it, the print code below uses
        // it.
        QString p1 = "SO-77", p2 = "A", p3, p4 = "2";
        QVERIFY(ShowReport(code, p1, p2, p3, p4));
        FrmPrint* v = FrmPrint::existing();
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), QString("TESMAR_REPORT"));
        QVERIFY(v->report());
        QVERIFY(v->report()->pageTexts().first().contains("SO-77\tA\t3"));
        // The zoom is a fraction and may be slightly off 110, hence the rounding.
        QCOMPARE(qRound(v->zoomPercent()), 110);
        QVERIFY(!v->isVisible());   // the caller shows it

        // The same file on the print code goes to the printer, with the copies asked, no viewer.
        delete FrmPrint::existing();
        QTemporaryDir out;
        const QString pdf = out.filePath("print.pdf");
        int copies = 0;
        // The hook gets the printer before the pages are drawn, which lets the test read the
        // copies and send the output to a file instead of a device. It refers to locals of this
        // test and must not be called after it; cleanup() removes it.
        SetReportPrinterHook([&](QPrinter& printer) {
            copies = printer.copyCount();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        });
        code = 1003;
        QVERIFY(ShowReport(code, p1, p2, p3, p4));
        QCOMPARE(copies, 2);
        QVERIFY(QFileInfo(pdf).size() > 0);
        // Printing leaves a viewer object behind, but with no report in it.
        QVERIFY(!FrmPrint::existing()->report());
        QCOMPARE(LastReportCall().file, QString("POP거래명세서.rpt"));
        QVERIFY(db.msgs.boxes.isEmpty());

        // A printer that cannot be opened: one box and false.
        SetReportPrinterHook([&](QPrinter& printer) {
            // None of the folders in this path exist, so the PDF cannot be opened for writing. The
            // code is still 1003, so the only change from the printing that succeeded is the
            // target.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(out.filePath("no/such/folder/print.pdf"));
        });
        QVERIFY(!ShowReport(code, p1, p2, p3, p4));
        QCOMPARE(db.msgs.texts(), QStringList{"리포트를 인쇄하지 못했습니다."});
    }

    void savesThePdf()
    {
        TestDatabase db;
        ReportFolder folder;
        salesTable(db);
        // Code 7 looks for this file name and sends date1 and date2, which are the parameters of
        // the sales definition.
        folder.write("직매소별운임합계1.rpt", kSalesReport);
        qint16 code = 7;
        QString p1 = "'20240301'", p2 = "'20240331'", p3, p4;
        QVERIFY(ShowReport(code, p1, p2, p3, p4));
        QTemporaryDir out;
        // The answer to the file dialog has to be queued before the click, which asks for the name
        // at once.
        db.msgs.files.enqueue(out.filePath("saved.pdf"));
        QVERIFY(FrmPrint::existing()->CmdSavePdf_Click());
        QFile f(out.filePath("saved.pdf"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A PDF file begins with these five characters, so an empty file or one of another format
        // fails.
        QVERIFY(f.read(5) == "%PDF-");
    }

    void brokenDefinitionsGiveOneBox_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        // The messages here are compared as parts of the box text, which may hold more, such as
        // details of the error.
        QTest::newRow("not json") << QByteArray("title = x") << "리포트 파일의 형식이 잘못되었습니다";
        QTest::newRow("no columns") << QByteArray(R"({"parameters":[{"name":"date1"},{"name":"date2"}],"sql":"select 1 from dual"})")
            << "리포트 파일에 열이 없습니다";
        // Code 7 sends date2 but the file declares only date1. The next row is the reverse: both
        // are declared, but the query uses a date3 that nobody declared.
        QTest::newRow("field missing") << QByteArray(R"({"parameters":[{"name":"date1"}],"sql":"select 1 a from dual","columns":[{"field":"a"}]})")
            << "리포트 직매소별운임합계1.rpt에 매개변수 date2이(가) 없습니다.";
        QTest::newRow("query names an unknown field") << QByteArray(R"({"parameters":[{"name":"date1"},{"name":"date2"}],
            "sql":"select :date3 a from dual","columns":[{"field":"a"}]})") << "정의되지 않은 매개변수가 있습니다: date3";
    }
    void brokenDefinitionsGiveOneBox()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        TestDatabase db;
        ReportFolder folder;
        folder.write("직매소별운임합계1.rpt", json);
        qint16 code = 7;
        QString p1 = "a", p2 = "b", p3, p4;
        QVERIFY(!ShowReport(code, p1, p2, p3, p4));
        // Whatever step fails, the user gets one box, not one from each level the error passes
        // through.
        QCOMPARE(db.msgs.boxes.size(), 1);
        QVERIFY2(db.msgs.boxes.first().text.contains(message), qPrintable(db.msgs.boxes.first().text));
    }

    // A list parameter: one placeholder per value, the rows of exactly those values; the header
    // shows the values; an empty list selects nothing.
    void listParameterSelectsItsValues_data()
    {
        QTest::addColumn<QVariant>("custs");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("binds");
        QTest::addColumn<QString>("header");
        // The text is split at the commas, blanks are trimmed and the empty piece between two
        // commas is dropped, which leaves three values. The header keeps the order typed, while
        // the rows come in the order of the query.
        QTest::newRow("three in a text") << QVariant(" 한빛농장, 들녘축산 ,,푸른목장 ")
                                         << QStringList{"들녘축산\t낙농사료\t7", "푸른목장\t한우사료\t20", "한빛농장\t양돈사료\t5",
                                                        "한빛농장\t한우사료\t10"}
                                         << 3 << "거래처: 한빛농장, 들녘축산, 푸른목장";
        // A blank entry is dropped from a list just as from a text, so one of the two values
        // remains.
        QTest::newRow("a list") << QVariant(QStringList{"푸른목장", " "}) << QStringList{"푸른목장\t한우사료\t20"} << 1
                                << "거래처: 푸른목장";
        // There is no comma in it, so the whole text is one value and is compared as a customer's
        // name, which matches nobody. The header shows it without its apostrophes.
        QTest::newRow("hostile value") << QVariant("한빛농장' or '1'='1") << QStringList{} << 1
                                       << "거래처: 한빛농장 or 1=1";
        // No value means no placeholder, yet the query must still run and return no rows, rather
        // than fail or drop the condition and return all.
        QTest::newRow("empty") << QVariant(QString()) << QStringList{} << 0 << "거래처: ";
        QTest::newRow("only commas") << QVariant(", ,") << QStringList{} << 0 << "거래처: ";
    }

    void listParameterSelectsItsValues()
    {
        QFETCH(QVariant, custs);
        QFETCH(QStringList, rows);
        QFETCH(int, binds);
        QFETCH(QString, header);
        TestDatabase db;
        ReportFolder folder;
        salesTable(db);
        folder.write("custs.rpt", R"({
  "title": "거래처별 판매",
  "parameters": [ {"name": "custs", "list": true} ],
  "sql": [ "select cust, item, qty from main.t_sales where cust in (:custs) and qty < 50 order by cust, item" ],
  "header": [ "거래처: {custs}" ],
  "columns": [ {"field": "cust", "title": "거래처"}, {"field": "item", "title": "품목"},
               {"field": "qty", "title": "수량"} ]
})");
        ReportDefinition def;
        QString error;
        QVERIFY2(LoadReportDefinition(folder.dir() + "/custs.rpt", &def, &error), qPrintable(error));
        QVERIFY(def.params.first().list);
        // Built separately to count the placeholders; the document below is run with the same
        // values.
        SqlBuilder q;
        QVERIFY(BuildReportQuery(def, {{"custs", custs}}, &q, &error));
        QCOMPARE(int(q.binds().size()), binds);
        ReportDocument doc;
        QVERIFY(doc.run(def, {{"custs", custs}}, Db::Erp, &error));
        QStringList lines = doc.pageTexts().first().split('\n');
        QCOMPARE(lines.at(1), header);
        // Three lines go from the front and one from the end: with four rows, 8 lines give mid(3,
        // 4). With no rows there are 4 lines and mid(3, 0) is empty. The definition has no sums,
        // so no total line gets in the way.
        lines = lines.mid(3, lines.size() - 4);   // title, header, column heads; the page number
        QCOMPARE(lines, rows);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // A group with a page break starts each of its values after the first on a new page; the
    // subtotal stays with its rows.
    void groupWithPageBreakStartsANewPage()
    {
        TestDatabase db;
        ReportFolder folder;
        salesTable(db);
        QByteArray json = kSalesReport;
        // The replacement finds the footer by its exact text and changes nothing if that text
        // differs; the check of pageBreak after loading catches this.
        json.replace("\"footer\": \"{value} 소계\"}", "\"footer\": \"{value} 소계\", \"pageBreak\": true}");
        folder.write("sales.rpt", json);
        ReportDefinition def;
        QString error;
        QVERIFY2(LoadReportDefinition(folder.dir() + "/sales.rpt", &def, &error), qPrintable(error));
        QVERIFY(def.groups.first().pageBreak);
        ReportDocument doc;
        QVERIFY(doc.run(def, {{"date1", "20240301"}, {"date2", "20240331"}}, Db::Erp, &error));
        QCOMPARE(doc.pageCount(), 2);
        const QStringList pages = doc.pageTexts();
        QVERIFY2(pages[0].contains("직매소 11000") && pages[0].contains("11000 소계\t\t35\t510,000"), qPrintable(pages[0]));
        // No figure of the first unit contains these digits, so finding them could only mean that
        // the second group began on this page.
        QVERIFY2(!pages[0].contains("18000"), qPrintable(pages[0]));
        // The new page repeats title, period and column heads before the group's own header.
        QVERIFY2(pages[1].startsWith("지점별 판매\n기간: 2024-03-01 ~ 2024-03-31\n거래처\t품목\t수량\t금액\n직매소 18000\n"),
                 qPrintable(pages[1]));
        QVERIFY(pages[1].contains("합계\t\t42\t601,000\n2 / 2"));
        // Without the break the same rows fit on one page.
        def.groups.first().pageBreak = false;
        // Running the same document again replaces its pages; added to the two from before they
        // would make three.
        QVERIFY(doc.run(def, {{"date1", "20240301"}, {"date2", "20240331"}}, Db::Erp, &error));
        QCOMPARE(doc.pageCount(), 1);
    }

    // Needs no database: only the text of the query and its bound values are examined.
    void parametersAreBoundNotPasted()
    {
        ReportDefinition def;
        def.params = {{"an8", false}, {"dt1", true}};
        // The first :an8 stands inside a quoted text and must stay as it is; the other three
        // places are real placeholders.
        def.sql = "select ':an8' x from t where a = :an8 and (b = :dt1 or :an8 = 'kran8')";
        SqlBuilder q;
        QVERIFY(BuildReportQuery(def, {{"an8", "1' or '1'='1"}, {"dt1", "'20240301'"}}, &q, nullptr));
        // Each place gets a number of its own, even for the same parameter: an8 becomes :p1 and
        // :p3, so two parameters give three bound values.
        QCOMPARE(q.text(), QString("select ':an8' x from t where a = :p1 and (b = :p2 or :p3 = 'kran8')"));
        QCOMPARE(q.binds().size(), 3);
        // Without "unquote" the value is bound with its apostrophes unchanged; only dt1, declared
        // with it, loses them.
        QCOMPARE(q.binds()[0].second.toString(), QString("1' or '1'='1"));
        QCOMPARE(q.binds()[1].second.toString(), QString("20240301"));
        // A placeholder in a comment or a quoted name is none; one after a doubled apostrophe is.
        def.sql = "select \"x:an8\" /* :dt1 */ from t -- :an8\n where a = 'it''s' || :an8";
        SqlBuilder commented;
        // dt1 appears only in a comment, so it is given but not used. That is no error and binds
        // nothing, and the fresh builder starts again at :p1.
        QVERIFY(BuildReportQuery(def, {{"an8", "7"}, {"dt1", "1"}}, &commented, nullptr));
        QCOMPARE(commented.text(), QString("select \"x:an8\" /* :dt1 */ from t -- :an8\n where a = 'it''s' || :p1"));
        QCOMPARE(commented.binds().size(), 1);
    }
};

XOV_TEST_CLASS(TestReport)
#include "tst_report.moc"
