// The daily order lines of page 0: the quick and the full grid with their marks and total row,
// the hold orders, the cap on the lines shown and the checks before a query.
#include "dailysalesfill.h"
#include "dailysalespage.h"
#include "dailysalesquery.h"
#include "flexgrid.h"
#include "numberformat.h"
#include "recordset.h"
#include "routines.h"
#include "sale2filterbar.h"
#include "sale2test.h"
#include "testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace DailyQuickColumn = dailysales::DailyQuickColumn;
namespace DailyFullColumn = dailysales::DailyFullColumn;

namespace {
// The day the tests hang on: Window sets the range from kDay - 7 to kDay, and addLine dates a line
// by its distance from it. A fixed day keeps the expected texts the same whenever the tests run.
const QDate kDay{2024, 3, 15};

// Days go into the tables as the numbers ToJulian gives. The cast to qint64 lets them stand as
// integers among the bound values of addLine and addOrdered.
qint64 jd(const QDate& d)
{
    return qint64(ToJulian(d));
}

// Makes the text the current entry of the box, adding it at the end when no entry equals it. The
// whole text has to match, so a spelling the box lacks becomes a new entry rather than a failed
// test. An empty text selects or adds a blank entry, which the data rows use for "no filter".
void choose(QComboBox* c, const QString& text)
{
    const int i = c->findText(text);
    // findText gives -1 when nothing matches, and 0 is a valid first entry.
    if (i >= 0) {
        c->setCurrentIndex(i);
        return;
    }
    c->addItem(text);
    c->setCurrentIndex(c->count() - 1);
}

// One order line with defaults for an ordinary shipped sale: 1,000 KG at 500 won, so 500,000 won
// on kDay. Tests name just the fields that matter to them. Designated initialisers have to follow
// the order of declaration, so moving a field here breaks the calls that name it.
struct Line {
    // No default: each test gives its own number, by which it finds the line in the grid again.
    int doco;
    QString dcto = QStringLiteral("SO");
    int lnid = 1;
    int an8 = 30012;
    QString store = QStringLiteral("11000");
    QString item = QStringLiteral("2101M1B");
    QString uom = QStringLiteral("KG");
    double units = 1000;          // in the unit
    double price = 500;           // won per unit
    // "V " makes the line carry a VAT of a tenth, as quickGrid expects. Two blanks mean no VAT,
    // which keeps total and amount equal in capOfLines.
    QString tax = QStringLiteral("V ");
    // Last and next status of the line, shown as " 620/999" in the quick grid. The stage filter
    // and the hold orders are tested by changing the last one.
    QString last = QStringLiteral("620");
    QString next = QStringLiteral("999");
    int days = 0;                 // from kDay
    qint64 amount = -1;           // -1: units * price
};

// Inserts the line into the sales order table. Quantities are stored times 100, prices and weights
// times 10,000: the default line gives 100000, 5000000 and 10000000. The customer goes in twice,
// as sold-to and ship-to number, and the one day fills all three date columns, so a test cannot
// tell those columns apart with this helper.
void addLine(TestDatabase& db, const Line& l)
{
    // The cast drops the fraction and does not round: 105 units at 512.5 give 53,812.5, stored as
    // 53812, the figure quickGrid adds up. A negative amount cannot be passed, since anything
    // below 0 selects the product.
    const qint64 amount = l.amount >= 0 ? l.amount : qint64(l.units * l.price);
    // A unit other than KG counts as 25 kg, so the stored weight differs from the quantity for
    // those lines.
    const int kg = l.uom == u"KG" ? 1 : 25;
    db.exec(Db::Erp,
            "insert into proddta.f4211 (SDDOCO,SDDCTO,SDLNID,SDAN8,SDSHAN,SDEMCU,SDTRDJ,SDADDJ,SDDGL,SDLTTR,SDNXTR,SDLITM,"
            "SDITM,SDDSC1,SDUOM,SDUORG,SDUPRC,SDAEXP,SDEXR1,SDITWT,SDCARS) "
            "values (?,?,?,?,?,?,?,?,?,?,?,?,1001,'양돈 자돈사료',?,?,?,?,?,?,0)",
            {l.doco, l.dcto, l.lnid, l.an8, l.an8, Unit12(l.store), jd(kDay.addDays(l.days)), jd(kDay.addDays(l.days)),
             jd(kDay.addDays(l.days)), l.last, l.next, l.item.leftJustified(25), l.uom, qint64(l.units * 100),
             qint64(l.price * 10000), amount, l.tax, qint64(l.units * kg * 10000)});
}

// The quantity the line had when it went from 520 to 524 (or another step), in its unit.
void addOrdered(TestDatabase& db, const Line& l, double units, const QString& last = QStringLiteral("520"),
                const QString& next = QStringLiteral("524"))
{
    // The row is tied to the line by order number, order type and the item padded to 25 characters
    // as in addLine; the line number is not stored. Its day is kDay whatever the line's own days
    // field says.
    db.exec(Db::Erp,
            "insert into proddta.f42199 (SLDOCO,SLDCTO,SLLITM,SLLTTR,SLNXTR,SLUORG,SLTRDJ) values (?,?,?,?,?,?,?)",
            {l.doco, l.dcto, l.item.leftJustified(25), last, next, qint64(units * 100), jd(kDay)});
}

// The stores, customers and groups the queries join to. The three customers differ in store and
// group on purpose: 30012 and 30014 share group "1" and 20002, while 30013 has "2" and 21001.
// Region 01 holds 14220 in use and 18000 out of use, and 11000 lies in region 06, which is what
// the region cases of filters rest on.
void customers(TestDatabase& db)
{
    AddStore(db, "11000", "본사영업");
    AddStore(db, "14220", "전주영업소");
    AddStore(db, "18000", "직판");
    AddCustomer(db, 30012, "은빛농장", "11000");
    AddCustomer(db, 30013, "솔밭축산", "14220");
    AddCustomer(db, 30014, "큰들목장", "18000");
    AddGroup(db, 30012, "1", "20002");
    AddGroup(db, 30013, "2", "21001");
    AddGroup(db, 30014, "1", "20002");
    db.exec(Db::Erp, "insert into tesmar.sales_dept (직매소,사용유무,사업장코드) values ('14220','Y','01')");
    db.exec(Db::Erp, "insert into tesmar.sales_dept (직매소,사용유무,사업장코드) values ('11000','Y','06')");
    // A store of region 01 no longer in use.
    db.exec(Db::Erp, "insert into tesmar.sales_dept (직매소,사용유무,사업장코드) values ('18000','N','01')");
}

// An open sales window with its daily page, ready to query. The tests declare the TestDatabase
// before it, so the window is destroyed first and the database outlives it.
struct Window {
    // Has to stay declared before page: members are initialised in the order of declaration, and
    // page is read from w.
    std::unique_ptr<FrmSale2> w;
    // Borrowed from the window, not owned here.
    DailySalesPage* page;
    explicit Window(const Sale2User& u = Sale2User())
        : w(OpenSalesOverview(u))
        , page(w->Page0)
    {
        // Sets both ends, so that the range does not depend on the day the test runs. It covers
        // eight days, as kindsStagesAndDays finds lines on kDay - 7 and on kDay alike.
        w->Filters->DTPicker1->setDate(kDay.addDays(-7));
        w->Filters->DTPicker2->setDate(kDay);
    }
    // Switches from the quick grid Msfg01 to the full grid Msfg. It does not query, so tests call
    // CmdQry_Click afterwards.
    void full()
    {
        // Setting the state from code does not emit clicked(), so the handler is called by hand.
        page->Chk빠른조회->setChecked(false);
        page->Chk빠른조회_Click();
    }
    // Reads one column from row 1 on, as row 0 is the heading. The total row comes last in the
    // list, so callers that want just the lines drop it. A grid with the heading alone gives an
    // empty list.
    QStringList column(FlexGrid* g, int col) const
    {
        QStringList out;
        for (int r = 1; r < g->Rows(); ++r)
            out << g->TextMatrix(r, col);
        return out;
    }
    // Looks the order up in column 2, which holds the order number in both grids. With several
    // lines of one order it gives the first row; without a match it gives -1, which is no valid
    // row.
    int rowOf(FlexGrid* g, int doco) const
    {
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, 2) == QString::number(doco))
                return r;
        return -1;
    }
};
} // namespace

// Most tests build a fresh database and window, set the filters, call CmdQry_Click directly and
// read the grid back as text and colours. fullGridDays and fullGridLineTotal need neither: they
// hand a record set straight to FillFullGrid. A slot ending in _data fills the rows for the slot
// of the same name without it, so the two have to be renamed together. As the class with Q_OBJECT
// lives in a .cpp file, the generated .moc is included at the end.
class TestDailySales : public QObject {
    Q_OBJECT

private slots:
    // The order day shows as the grids show a day, " yyyy-mm-dd", in both grids: the fill
    // never copies the stored DATE with its time.
    void orderDayShownAsADay()
    {
        TestDatabase db;
        customers(db);
        // A day inside the range but at neither end, so the text expected cannot come from the
        // filter dates.
        addLine(db, Line{.doco = 1001, .days = -1});
        addOrdered(db, Line{.doco = 1001, .days = -1}, 1000);
        Window x;
        x.page->CmdQry_Click();
        // Gives " 2024-03-14", with the leading blank the grids put before a day.
        const QString day = QLatin1Char(' ') + kDay.addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(x.page->Msfg01->TextMatrix(1, DailyQuickColumn::Day), day);
        x.full();
        // The second query is needed because the first filled the quick grid alone; the full grid
        // is filled once it is on show.
        x.page->CmdQry_Click();
        QCOMPARE(x.page->Msfg->TextMatrix(1, DailyFullColumn::Day), day);
    }

    // With the full grid on show, the legend of its marks and the caption of the weight
    // difference stand in their frame, whole and readable.
    void fullGridLegend()
    {
        TestDatabase db;
        Window x;
        // A low window of 1280 by 648, so that the frame has to fit in little height.
        x.w->resize(1280, 768 - 120);
        // isVisible() is true only when every parent is shown as well, so without this the checks
        // below would fail whatever the layout.
        x.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(x.w.get()));
        // Before the switch the weight caption must not be on show: either it is hidden itself or
        // its frame is.
        QVERIFY(x.page->LblDiff->isHidden() || !x.page->Fme00->isVisible());
        x.full();
        QVERIFY(x.page->Fme00->isVisible());
        const QList<QPair<QLabel*, QString>> texts{{x.page->LblDiff, QStringLiteral("kg이상 차이나면 색상표기")},
                                                   {x.page->LblPopSent, QStringLiteral("POP전송")},
                                                   {x.page->LblWeighed, QStringLiteral("계량완료")}};
        const QRect frame = x.page->Fme00->rect();
        for (const auto& [label, text] : texts) {
            QVERIFY2(label->isVisible(), qPrintable(text));
            QCOMPARE(label->text(), text);
            // The text's width in the label's own font has to fit, otherwise the caption would be
            // cut although the label counts as visible.
            QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(text), qPrintable(text));
            // Maps the label into the frame's coordinates, as the label may sit in a nested
            // widget; its own position would then be relative to another parent.
            QVERIFY2(frame.contains(QRect(label->mapTo(x.page->Fme00, QPoint(0, 0)), label->size())), qPrintable(text));
        }
        QCOMPARE(x.page->Fme00Legend->palette().color(QPalette::Window), QColor(227, 252, 255));
        // The colour patches are looked up by object name, so renaming them in the page makes
        // these pointers null and the check after them fail.
        auto* green = x.page->findChild<QLabel*>(QStringLiteral("LblPopSentColour"));
        auto* cyan = x.page->findChild<QLabel*>(QStringLiteral("LblWeighedColour"));
        QVERIFY(green && cyan);
        QCOMPARE(green->palette().color(QPalette::Window), QColor(0, 255, 0));
        QCOMPARE(cyan->palette().color(QPalette::Window), QColor(0, 255, 255));
        QVERIFY(x.page->rect().contains(x.page->Fme00->geometry()));
    }

    // The two sides of the limit: 91 days back from kDay is 15 December 2023, exactly three
    // months, and gives no message; one day more does.
    void rangeWarning_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("warned");
        QTest::newRow("91 days") << 91 << false;
        QTest::newRow("92 days") << 92 << true;
    }
    void rangeWarning()
    {
        QFETCH(int, days);
        QFETCH(bool, warned);
        TestDatabase db;
        customers(db);
        // The only line lies on the first day of the range, so finding it shows that the start was
        // not moved up.
        addLine(db, Line{.doco = 1001, .days = -days});
        Window x;
        x.w->Filters->DTPicker1->setDate(kDay.addDays(-days));
        x.w->Filters->DTPicker2->setDate(kDay);
        // Starts on another tab, so that the check of index 0 shows the query itself brought page
        // 0 forward.
        x.w->SSTab1->setCurrentIndex(3);
        x.page->CmdQry_Click();
        QCOMPARE(db.msgs.texts(),
                 warned ? QStringList{"주문횟수가 많아 최대 석달기간만 조회되고,최대 10000 line만 보여드립니다."} : QStringList{});
        // The query ran over the whole range, on page 0.
        QCOMPARE(x.page->Msfg01->Rows(), 3);
        QCOMPARE(x.w->SSTab1->currentIndex(), 0);
        QCOMPARE(x.w->LblH->text(), QStringLiteral("총 1 건"));
    }

    // The full grid's line total (amount and VAT, to the won) and its sum, and the red price of a
    // line priced 0, for two equal lines.
    // The order day and the day sent to the plant show as days, whether the driver hands a DATE
    // over as a date and time (a server) or as the text of a day.
    void fullGridDays_data()
    {
        QTest::addColumn<QVariant>("orderDay");
        QTest::addColumn<QVariant>("sentDay");
        // A DATE column read as date and time carries midnight, and that time must not reach the
        // grid.
        const QDateTime midnight(QDate(2026, 11, 13), QTime(0, 0));
        QTest::newRow("DATE values") << QVariant(midnight) << QVariant(midnight);
        QTest::newRow("texts of days") << QVariant(QStringLiteral("2026-11-13")) << QVariant(QStringLiteral("2026-11-13"));
    }
    void fullGridDays()
    {
        QFETCH(QVariant, orderDay);
        QFETCH(QVariant, sentDay);
        RecordSet rs;
        // Names the columns FillFullGrid reads. The values below are appended cell by cell in
        // exactly this order, so a column added here needs its value at the same place.
        rs.reset({"sdtrdj", "trdj", "shipj", "sddoco", "sydoco", "syaddj", "syadtm", "usnm", "sduprc", "qty", "wt", "weight",
                  "sdaexp", "tax1"});
        // 126317 is 13 November 2026 in day-number form: the year less 1900, then day 317 of the
        // year. It agrees with the two days under test, so all the dates of the row name one day.
        for (const QVariant& v : {orderDay, QVariant(qint64(126317)), QVariant(qint64(126317)), QVariant(qint64(1001)),
                                  QVariant(qint64(1001)), sentDay, QVariant(QStringLiteral("093000")), QVariant(QStringLiteral("은빛농장")),
                                  QVariant(500.0), QVariant(1000.0), QVariant(1000.0), QVariant(1000.0), QVariant(500000.0),
                                  QVariant(50000.0)})
            rs.appendCell(v);
        // Appending cells only collects values; the rows are closed here, before the fill reads
        // them.
        rs.finishRows();
        FlexGrid g;
        g.setCols(20);
        // The result counts the lines and leaves out the total row: 1 here, and 2 in
        // fullGridLineTotal, where the total stands in row 3.
        QCOMPARE(dailysales::FillFullGrid(g, rs, Decimal::fromInteger(50), false), 1);
        QCOMPARE(g.TextMatrix(1, DailyFullColumn::Day), QStringLiteral(" 2026-11-13"));
        QCOMPARE(g.TextMatrix(1, DailyFullColumn::ShipDay), QStringLiteral(" 2026-11-13"));
        // The text "093000" is split into hours, minutes and seconds. fullGridMarks covers the
        // same time column stored as a number without its leading zero.
        QCOMPARE(g.TextMatrix(1, DailyFullColumn::ShipTime), QStringLiteral("09:30:00"));
    }

    // Each row gives one line's amount, VAT and price, and the expected texts for that line and
    // for the sum of two such lines.
    void fullGridLineTotal_data()
    {
        QTest::addColumn<QVariant>("amount");
        QTest::addColumn<QVariant>("tax");
        QTest::addColumn<QVariant>("price");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<bool>("red");
        QTest::newRow("amount and VAT") << QVariant(1234000.0) << QVariant(123400.0) << QVariant(617.0) << "1,357,400"
                                        << "2,714,800" << false;
        // A missing VAT counts as nothing, so the line total is the bare amount. The price is a
        // real 0 and turns red.
        QTest::newRow("VAT missing, price 0") << QVariant(qint64(5000)) << QVariant() << QVariant(0.0) << "5,000" << "10,000"
                                              << true;
        // With amount and VAT both missing the line stays blank, while the sum shows 0. A missing
        // price is not a price of 0 and gets no red mark.
        QTest::newRow("both missing") << QVariant() << QVariant() << QVariant() << "" << "0" << false;
        // 1000.4 + 100.3 = 1100.7, shown as 1,101. The sum is 2,202, twice the rounded line;
        // adding first and rounding last would give 2201.4 and so 2,201. The total row therefore
        // agrees with the lines a reader can add up.
        QTest::newRow("to the won") << QVariant(1000.4) << QVariant(100.3) << QVariant(qint64(500)) << "1,101" << "2,202"
                                    << false;
        // A returned line keeps its sign in the line and in the sum.
        QTest::newRow("returned") << QVariant(-2000.0) << QVariant(-200.0) << QVariant(500.0) << "-2,200" << "-4,400" << false;
        // Every digit past what a double holds, in the line and in the total.
        QTest::newRow("17 digits") << QVariant(qint64(12345678901234567)) << QVariant(qint64(2)) << QVariant(qint64(500))
                                   << "12,345,678,901,234,569" << "24,691,357,802,469,138" << false;
    }
    void fullGridLineTotal()
    {
        QFETCH(QVariant, amount);
        QFETCH(QVariant, tax);
        QFETCH(QVariant, price);
        QFETCH(QString, line);
        QFETCH(QString, sum);
        QFETCH(bool, red);
        RecordSet rs;
        rs.reset({"sdtrdj", "trdj", "shipj", "sddoco", "sydoco", "syaddj", "syadtm", "usnm", "sduprc", "qty", "wt", "weight",
                  "sdaexp", "tax1"});
        // Two identical lines, so the sum is easy to derive and both rows must look alike. The
        // cells for the plant transfer are empty, as for an order not sent.
        for (int i = 0; i < 2; ++i)
            for (const QVariant& v : {QVariant(QStringLiteral("2024-03-15")), QVariant(qint64(124075)), QVariant(), QVariant(qint64(1001)),
                                      QVariant(), QVariant(), QVariant(), QVariant(QStringLiteral("은빛농장")), price, QVariant(1000.0),
                                      QVariant(1000.0), QVariant(1000.0), amount, tax})
                rs.appendCell(v);
        rs.finishRows();
        FlexGrid g;
        g.setCols(20);
        QCOMPARE(dailysales::FillFullGrid(g, rs, Decimal::fromInteger(50), false), 2);
        QCOMPARE(g.TextMatrix(1, DailyFullColumn::Total), line);
        QCOMPARE(g.TextMatrix(2, DailyFullColumn::Total), line);
        QCOMPARE(g.TextMatrix(3, DailyFullColumn::Total), sum);
        QCOMPARE(g.TextMatrix(3, DailyFullColumn::CustomerName), QStringLiteral("합계"));
        // Compares whether the cell is red with whether it should be, so an unwanted mark fails as
        // well as a missing one.
        QCOMPARE(g.CellBackColor(1, DailyFullColumn::Price) == dailysales::kRed, red);
        QCOMPARE(g.CellBackColor(2, DailyFullColumn::Price) == dailysales::kRed, red);
        QCOMPARE(g.CellBackColor(1, DailyFullColumn::Shipped), g.BackColor());   // equal weights, no mark
    }

    // Statuses, zero prices, the summed form and the total row of the quick grid.
    void quickGrid()
    {
        TestDatabase db;
        customers(db);
        // 100 at 512.5 gives 51,250 with a VAT of 5,125. The next line of the same order gives
        // 53,812, whose VAT of 5,381.2 is rounded to 5,381. Together they make the 105,062 and
        // 10,506 of the total row.
        addLine(db, Line{.doco = 1001, .lnid = 1, .units = 100, .price = 512.5, .next = QStringLiteral("999")});
        addLine(db, Line{.doco = 1001, .lnid = 2, .units = 105, .price = 512.5, .last = QStringLiteral("540"),
                         .next = QStringLiteral("560")});
        addLine(db, Line{.doco = 1002, .an8 = 30013, .store = QStringLiteral("14220"), .units = 10, .price = 0,
                         .tax = QStringLiteral("  ")});
        addLine(db, Line{.doco = 1003, .an8 = 30014, .store = QStringLiteral("18000"), .price = 0});
        addLine(db, Line{.doco = 1004, .an8 = 30014, .store = QStringLiteral("18000"), .price = 0, .days = -1});
        Window x;
        x.page->CmdQry_Click();
        const QString zero = QStringLiteral("단가가 0원인 주문이 있습니다. 확인하시기 바랍니다.");
        // One message for each line priced 0: orders 1002, 1003 and 1004.
        QCOMPARE(db.msgs.texts(), (QStringList{zero, zero, zero}));
        FlexGrid* g = x.page->Msfg01;
        // The heading, five lines and the total row.
        QCOMPARE(g->Rows(), 7);
        QCOMPARE(x.w->LblH->text(), QStringLiteral("총 5 건"));
        // The first row of the order; its second line is expected directly below, so r + 1 relies
        // on the lines of an order staying together.
        const int r = x.rowOf(g, 1001);
        QCOMPARE(g->TextMatrix(r, DailyQuickColumn::Status), QStringLiteral(" 620/999"));
        // Of the two statuses tried, 620/999 is marked yellow and 540/560 is not.
        QCOMPARE(g->CellBackColor(r, DailyQuickColumn::Status), dailysales::kYellow);
        QCOMPARE(g->TextMatrix(r + 1, DailyQuickColumn::Status), QStringLiteral(" 540/560"));
        QVERIFY(g->CellBackColor(r + 1, DailyQuickColumn::Status) != dailysales::kYellow);
        QCOMPARE(g->TextMatrix(r, DailyQuickColumn::CustomerName), QStringLiteral("은빛농장"));
        QCOMPARE(g->TextMatrix(r, DailyQuickColumn::ItemCode), QStringLiteral("2101M1B"));
        // 512.5 is rounded up for display only. The amount still comes from the stored figure: 100
        // times 513 would be 51,300.
        QCOMPARE(g->TextMatrix(r, DailyQuickColumn::Price), QStringLiteral("513"));
        QCOMPARE(g->TextMatrix(r, DailyQuickColumn::Amount), QStringLiteral("51,250"));
        QCOMPARE(g->TextMatrix(r, DailyQuickColumn::Vat), QStringLiteral("5,125"));
        QCOMPARE(g->TextMatrix(r, DailyQuickColumn::Total), QStringLiteral("56,375"));
        int red = 0;
        // Counts over all five lines, so the check holds whatever order the rows come in.
        for (int i = 1; i <= 5; ++i)
            red += g->CellBackColor(i, DailyQuickColumn::Price) == dailysales::kRed;
        QCOMPARE(red, 3);
        // The total row: yellow, "합계" in column 11, the sums of the lines shown.
        QCOMPARE(g->TextMatrix(6, DailyQuickColumn::ItemName), QStringLiteral("합계"));
        QCOMPARE(g->CellBackColor(6, 0), dailysales::kYellow);
        QCOMPARE(g->CellBackColor(6, DailyQuickColumn::Total), dailysales::kYellow);
        // 100 + 105 + 10 + 1,000 + 1,000: the lines without a price still count by weight.
        QCOMPARE(g->TextMatrix(6, DailyQuickColumn::Weight), QStringLiteral("2,215"));
        QCOMPARE(g->TextMatrix(6, DailyQuickColumn::Amount), QStringLiteral("105,062"));   // 51,250 + 53,812
        QCOMPARE(g->TextMatrix(6, DailyQuickColumn::Vat), QStringLiteral("10,506"));

        // Summed: the two lines of order 1001 become one row, blank status, VAT on the sum.
        db.msgs.clear();
        // With the status box off, the query groups the lines of an order that differ just in
        // status.
        x.page->Chk상태코드->setChecked(false);
        x.page->CmdQry_Click();
        // One row fewer than before, because order 1001 now takes a single row.
        QCOMPARE(g->Rows(), 6);
        const int s = x.rowOf(g, 1001);
        QCOMPARE(g->TextMatrix(s, DailyQuickColumn::Status), QStringLiteral("  "));
        QCOMPARE(g->TextMatrix(s, DailyQuickColumn::Weight), QStringLiteral("205"));
        QCOMPARE(g->TextMatrix(s, DailyQuickColumn::Amount), QStringLiteral("105,062"));
        QCOMPARE(g->TextMatrix(s, DailyQuickColumn::Vat), QStringLiteral("10,506"));   // 5,125 + 5,381 line by line
    }

    // An amount of 18 digits: its VAT (a tenth, rounded) and the line's total to the last digit,
    // the day listed as the server lists it.
    void eighteenDigitAmount()
    {
        TestDatabase db;
        customers(db);
        // The amount is given outright, so it does not follow from units and price. It is beyond
        // the 53 bits in which a double holds whole numbers exactly, so a step through double
        // would change its last digits.
        addLine(db, Line{.doco = 1001, .units = 1, .price = 1, .amount = 999999999999999999});
        Window x;
        x.page->CmdQry_Click();
        QCOMPARE(db.msgs.texts(), QStringList());
        FlexGrid* g = x.page->Msfg01;
        const int r = x.rowOf(g, 1001);
        // Stops here when the order is missing, before -1 is used as a row.
        QVERIFY(r > 0);
        QCOMPARE(g->TextMatrix(r, DailyQuickColumn::Amount), QStringLiteral("999,999,999,999,999,999"));
        // A tenth is 99,999,999,999,999,999.9, which rounds up to the next whole won and carries
        // through every digit.
        QCOMPARE(g->TextMatrix(r, DailyQuickColumn::Vat), QStringLiteral("100,000,000,000,000,000"));
        QCOMPARE(g->TextMatrix(r, DailyQuickColumn::Total), QStringLiteral("1,099,999,999,999,999,999"));
    }

    // 10,500 lines: 10,000 shown with their total row, the count gives every line found.
    void capOfLines()
    {
        TestDatabase db;
        customers(db);
        // 105 seed lines of 100 won without VAT. They are multiplied inside the database below,
        // which spares thousands of single inserts.
        for (int i = 1; i <= 105; ++i)
            addLine(db, Line{.doco = i, .units = 1, .price = 100, .tax = QStringLiteral("  ")});
        // Pairs the 105 seeds with the first 100 of them: 105 * 100 = 10,500 lines. The new number
        // is a * 1000 + b; with b at most 100, no two pairs give the same one, and they run from
        // 1001 to 105100.
        db.exec(Db::Erp,
                "insert into proddta.f4211 (SDDOCO,SDDCTO,SDLNID,SDAN8,SDSHAN,SDEMCU,SDTRDJ,SDADDJ,SDDGL,SDLTTR,SDNXTR,SDLITM,"
                "SDITM,SDDSC1,SDUOM,SDUORG,SDUPRC,SDAEXP,SDEXR1,SDITWT,SDCARS) "
                "select a.sddoco * 1000 + b.sddoco,a.sddcto,a.sdlnid,a.sdan8,a.sdshan,a.sdemcu,a.sdtrdj,a.sdaddj,a.sddgl,"
                "a.sdlttr,a.sdnxtr,a.sdlitm,a.sditm,a.sddsc1,a.sduom,a.sduorg,a.sduprc,a.sdaexp,a.sdexr1,a.sditwt,a.sdcars "
                "from proddta.f4211 a, proddta.f4211 b where b.sddoco <= 100");
        // Removes the seeds, which would otherwise add 105 to the count. No copy is touched, since
        // the lowest copied number is 1001.
        db.exec(Db::Erp, "delete from proddta.f4211 where sddoco <= 105");
        Window x;
        x.page->CmdQry_Click();
        FlexGrid* g = x.page->Msfg01;
        QCOMPARE(x.w->LblH->text(), QStringLiteral("총 10500 건"));
        // The heading and the total row come on top of the lines shown.
        QCOMPARE(g->Rows(), dailysales::kMaxLines + 2);
        QCOMPARE(g->TextMatrix(10001, DailyQuickColumn::ItemName), QStringLiteral("합계"));
        // 10,000 lines of 100 won. All 10,500 would give 1,050,000, so the total covers the lines
        // shown and not the lines found.
        QCOMPARE(g->TextMatrix(10001, DailyQuickColumn::Amount), QStringLiteral("1,000,000"));
        QCOMPARE(g->TextMatrix(10001, DailyQuickColumn::Total), QStringLiteral("1,000,000"));
    }

    // Each row gives the text typed as the allowed difference, the two weights, the expected
    // colour and the text left in the box. An invalid QColor stands for "no mark".
    void weightMarks_data()
    {
        QTest::addColumn<QString>("diff");
        QTest::addColumn<double>("shipped");
        QTest::addColumn<double>("ordered");
        QTest::addColumn<QColor>("mark");
        QTest::addColumn<QString>("diffAfter");
        // The limit itself counts: a difference of exactly 50 is marked.
        QTest::newRow("50 over") << "50" << 1000.0 << 950.0 << dailysales::kOverWeight << "50";
        QTest::newRow("51 under") << "50" << 949.0 << 1000.0 << dailysales::kUnderWeight << "50";
        QTest::newRow("40 under") << "50" << 960.0 << 1000.0 << QColor() << "50";
        // A text that is no number is replaced by 0 in the box. With a limit of 0 even equal
        // weights reach it, and with nothing over they take the colour for too little.
        QTest::newRow("not a number, equal") << "abc" << 1000.0 << 1000.0 << dailysales::kUnderWeight << "0";
        // The limit is kept as typed, and equal weights stay unmarked.
        QTest::newRow("beyond 16 bits") << "70000" << 1000.0 << 1000.0 << QColor() << "70000";
        QTest::newRow("rounded") << "49.6" << 1000.0 << 950.0 << dailysales::kOverWeight << "49.6";
    }
    void weightMarks()
    {
        QFETCH(QString, diff);
        QFETCH(double, shipped);
        QFETCH(double, ordered);
        QFETCH(QColor, mark);
        QFETCH(QString, diffAfter);
        TestDatabase db;
        customers(db);
        const Line l{.doco = 1001, .units = shipped};
        addLine(db, l);
        // Other steps of the line, found first: only the step from 520 to 524 gives the ordered quantity.
        addOrdered(db, l, 7, QStringLiteral("540"), QStringLiteral("524"));
        addOrdered(db, l, 9, QStringLiteral("520"), QStringLiteral("540"));
        // The step that counts, added last, so that taking the first row found would give 7 and
        // not the ordered quantity.
        addOrdered(db, l, ordered);
        Window x;
        x.full();
        // Typed before the query, because the marks are set while the grid is filled.
        x.page->TxtDiff->setText(diff);
        x.page->CmdQry_Click();
        FlexGrid* g = x.page->Msfg;
        QCOMPARE(g->Rows(), 3);
        QCOMPARE(g->TextMatrix(1, DailyFullColumn::Ordered), FormatNumber(ordered, "###,##0"));
        QCOMPARE(g->TextMatrix(1, DailyFullColumn::Shipped), FormatNumber(shipped, "###,##0"));
        // Turns the grid's ordinary background into an invalid QColor, so that an unmarked cell
        // compares equal to the QColor() of the data row.
        QCOMPARE(g->CellBackColor(1, DailyFullColumn::Shipped).isValid() && g->CellBackColor(1, DailyFullColumn::Shipped) != g->BackColor() ? g->CellBackColor(1, DailyFullColumn::Shipped) : QColor(),
                 mark);
        QCOMPARE(x.page->TxtDiff->text(), diffAfter);
        QCOMPARE(g->TextMatrix(2, DailyFullColumn::CustomerName), QStringLiteral("합계"));
        QCOMPARE(g->TextMatrix(2, DailyFullColumn::Ordered), FormatNumber(ordered, "#,##0"));
    }

    // Marks of the plant transfer and the weighing, the shipping date, and the old status form.
    void fullGridMarks()
    {
        TestDatabase db;
        customers(db);
        for (int doco : {1001, 1002, 1003})
            addLine(db, Line{.doco = doco});
        // A second line of order 1001 with another status, to show the summing in the new form and
        // the separate rows in the old one.
        addLine(db, Line{.doco = 1001, .lnid = 2, .last = QStringLiteral("540"), .next = QStringLiteral("560")});
        // Orders 1001 and 1002 are sent to the plant; 1001 alone gets the second record below.
        // 1003 has neither, so the three orders cover the three states.
        for (int doco : {1001, 1002})
            db.exec(Db::Erp, "insert into proddta.f47146 (SYDOCO,SYDCTO) values (?,'SO')", {doco});
        db.exec(Db::Erp, "insert into proddta.f47131 (SYDOCO,SYDCTO,SYADDJ,SYADTM) values (1001,'SO',?,83005)", {jd(kDay.addDays(-1))});
        Window x;
        x.full();
        x.page->CmdQry_Click();
        FlexGrid* g = x.page->Msfg;
        // The heading, three orders and the total row: the two lines of 1001 share a row although
        // their statuses differ.
        QCOMPARE(g->Rows(), 5);
        const int r1 = x.rowOf(g, 1001), r2 = x.rowOf(g, 1002), r3 = x.rowOf(g, 1003);
        // Order 1001 has both records, and the colour for weighed wins over the one for sent.
        QCOMPARE(g->CellBackColor(r1, DailyFullColumn::Order), dailysales::kWeighed);
        QCOMPARE(g->CellBackColor(r2, DailyFullColumn::Order), dailysales::kPopSent);
        QVERIFY(g->CellBackColor(r3, DailyFullColumn::Order) != dailysales::kPopSent && g->CellBackColor(r3, DailyFullColumn::Order) != dailysales::kWeighed);
        // The time is stored as the number 83005, so it has to be padded to six digits before it
        // is split.
        QCOMPARE(g->TextMatrix(r1, DailyFullColumn::ShipTime), QStringLiteral("08:30:05"));
        QVERIFY(g->TextMatrix(r1, DailyFullColumn::ShipDay).startsWith(QLatin1Char(' ')));
        QCOMPARE(g->CellBackColor(r1, DailyFullColumn::Day), dailysales::kYellow);   // shipped the day before the transaction
        // Sent but without a record of its own day, so the cell stays blank.
        QCOMPARE(g->TextMatrix(r2, DailyFullColumn::ShipDay), QString());
        QCOMPARE(g->TextMatrix(r1, DailyFullColumn::Status), QString());
        QCOMPARE(g->TextMatrix(r1, DailyFullColumn::CustomerName), QStringLiteral(" 은빛농장"));
        QCOMPARE(g->TextMatrix(r1, DailyFullColumn::Amount), QStringLiteral("1,000,000"));   // the two lines summed
        // "구": statuses stay apart.
        x.page->OptOld->setChecked(true);
        // Setting the option changes nothing shown until the query runs again.
        x.page->CmdQry_Click();
        QCOMPARE(g->Rows(), 6);
        // Takes the four lines without the total row and counts the texts with " / ": each line
        // must carry its status pair.
        QCOMPARE(x.column(g, 3).mid(0, 4).filter(" / ").size(), 4);
        QVERIFY(x.column(g, 3).contains(QStringLiteral("540 / 560")));
    }

    // Orders on hold of 18000: status 502 to 524 of the range whatever the other filters; for a
    // store-limited user only the customers (from 30000) of his stores; the box is cleared afterwards.
    void holdOrders_data()
    {
        QTest::addColumn<QString>("mngDept");
        QTest::addColumn<QList<int>>("orders");
        // The four orders whose store is 18000, whose type is SO and whose status and day fit. The
        // first row shows that 2009 and 2010 do qualify, so their absence in the second is due to
        // the limit on customers.
        QTest::newRow("every store") << QString() << QList<int>{2001, 2002, 2009, 2010};
        // Of those four, 2002 belongs to a customer of store 14220, 2009 to a number below 30000
        // and 2010 to an address that is no customer's, which leaves 2001.
        QTest::newRow("store 11000") << QStringLiteral("'11000'") << QList<int>{2001};
    }
    void holdOrders()
    {
        QFETCH(QString, mngDept);
        QFETCH(QList<int>, orders);
        TestDatabase db;
        customers(db);
        addLine(db, Line{.doco = 2001, .store = QStringLiteral("18000"), .last = QStringLiteral("520"), .next = QStringLiteral("524")});
        addLine(db, Line{.doco = 2002, .an8 = 30013, .store = QStringLiteral("18000"), .last = QStringLiteral("502"),
                         .next = QStringLiteral("520")});
        // Past 524. The orders after it fail in one respect each: 2004 by its store and 2005 by
        // its type SJ.
        addLine(db, Line{.doco = 2003, .store = QStringLiteral("18000"), .last = QStringLiteral("540")});
        addLine(db, Line{.doco = 2004, .store = QStringLiteral("11000"), .last = QStringLiteral("520")});
        addLine(db, Line{.doco = 2005, .dcto = QStringLiteral("SJ"), .store = QStringLiteral("18000"), .last = QStringLiteral("520")});
        // Below 502, and the days either side of the range.
        addLine(db, Line{.doco = 2006, .store = QStringLiteral("18000"), .last = QStringLiteral("501")});
        addLine(db, Line{.doco = 2007, .store = QStringLiteral("18000"), .last = QStringLiteral("520"), .days = -8});
        addLine(db, Line{.doco = 2008, .store = QStringLiteral("18000"), .last = QStringLiteral("520"), .days = 1});
        // Of store 11000 too: a number below 30000 and an address that is no customer's.
        AddCustomer(db, 29999, "번호밖농장", "11000");
        AddCustomer(db, 30019, "공급처", "11000");
        // Changes the address type, so that 30019 differs from a customer in that alone.
        db.exec(Db::Erp, "update proddta.f0101 set abat1 = 'V' where aban8 = 30019");
        addLine(db, Line{.doco = 2009, .an8 = 29999, .store = QStringLiteral("18000"), .last = QStringLiteral("520")});
        addLine(db, Line{.doco = 2010, .an8 = 30019, .store = QStringLiteral("18000"), .last = QStringLiteral("520")});
        Sale2User u;
        u.mngDept = mngDept;
        Window x(u);
        x.full();
        // A kind and an order number that would shut out every expected order, were the hold query
        // to use them.
        choose(x.w->Filters->CboGB, QStringLiteral("3 SJ,CJ"));
        x.w->Filters->TxtNo->setText(QStringLiteral("2003"));
        x.page->Chk00->setChecked(true);
        x.page->CmdQry_Click();
        FlexGrid* g = x.page->Msfg;
        QStringList got = x.column(g, 2);
        // Drops the total row; both data rows expect at least one order, so there is one.
        got.removeLast();
        QStringList want;
        for (int o : orders)
            want << QString::number(o);
        QCOMPARE(got, want);
        // The hold query is good for one click: the box is cleared, so the next click takes the
        // other path.
        QVERIFY(!x.page->Chk00->isChecked());
        // The next click runs the ordinary full query with the filters.
        x.page->CmdQry_Click();
        // The heading alone. Order 2003 is of type SO while the kind asks for SJ and CJ, so
        // nothing fits, and an empty result gets no total row.
        QCOMPARE(g->Rows(), 1);
    }

    // The order kind and stage of the filter bar and the days of the range, in both grids: each
    // lists its lines and leaves out the other kinds, the statuses past the stage's edges and the
    // days either side of the range. Ordered by the customer's store, a line of an address that is
    // no customer's is left out.
    void kindsStagesAndDays_data()
    {
        QTest::addColumn<bool>("quick");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("etc1");
        QTest::addColumn<QList<int>>("orders");
        const QString k1 = QStringLiteral("1.정상출고(SO,SU)"), k2 = QStringLiteral("2.정상+반품(SO,SU,CO,CU)"),
                      k3 = QStringLiteral("3.샘플(SJ,CJ)"), k4 = QStringLiteral("4.반품(CO,CU)");
        const QString s1 = QStringLiteral("1.오더전체(502~912)"), s2 = QStringLiteral("2.거래명세표(540~912)"),
                      s3 = QStringLiteral("3.매출확정(620)");
        // The same expectations run against both grids, so a filter changed in one query and not
        // in the other shows up.
        for (const bool quick : {true, false}) {
            const char* form = quick ? "quick" : "full";
            QTest::addRow("%s: every kind and stage", form) << quick << "" << "" << "" << QList<int>{1002, 1003, 1004, 1005, 1006, 1009, 1010, 1001};
            QTest::addRow("%s: kind 1", form) << quick << k1 << "" << "" << QList<int>{1002, 1005, 1006, 1010, 1001};
            QTest::addRow("%s: kind 2", form) << quick << k2 << "" << "" << QList<int>{1002, 1003, 1005, 1006, 1009, 1010, 1001};
            QTest::addRow("%s: kind 3", form) << quick << k3 << "" << "" << QList<int>{1004};
            QTest::addRow("%s: kind 4", form) << quick << k4 << "" << "" << QList<int>{1003, 1009};
            // Both edges belong to the stage: 1003 at 502 and 1009 at 912 stay in, 1006 at 501 and
            // 1005 at 980 drop out.
            QTest::addRow("%s: stage 1", form) << quick << "" << s1 << "" << QList<int>{1002, 1003, 1004, 1009, 1010, 1001};
            QTest::addRow("%s: stage 2", form) << quick << "" << s2 << "" << QList<int>{1002, 1004, 1009, 1010, 1001};
            QTest::addRow("%s: stage 3", form) << quick << "" << s3 << "" << QList<int>{1004, 1001};
        }
        // The tag in the user's etc1 field switches the query to the customer's store. Against the
        // row without filters just 1010 is gone, whose address 30019 is no customer's.
        QTest::newRow("full by the customer's store") << false << "" << "" << QString::fromUtf16(dailysales::kByCustomerStoreTag)
                                                      << QList<int>{1002, 1003, 1004, 1005, 1006, 1009, 1001};
    }
    void kindsStagesAndDays()
    {
        QFETCH(bool, quick);
        QFETCH(QString, kind);
        QFETCH(QString, stage);
        QFETCH(QString, etc1);
        QFETCH(QList<int>, orders);
        TestDatabase db;
        customers(db);
        AddCustomer(db, 30019, "공급처", "11000");
        db.exec(Db::Erp, "update proddta.f0101 set abat1 = 'V' where aban8 = 30019");
        // 30019 gets a name, a store and a group like the rest, so its address type alone can keep
        // order 1010 out.
        AddGroup(db, 30019, "1", "20002");
        // The range is kDay - 7 to kDay.
        addLine(db, Line{.doco = 1001});
        addLine(db, Line{.doco = 1002, .dcto = QStringLiteral("SU"), .last = QStringLiteral("540"), .days = -7});
        addLine(db, Line{.doco = 1003, .dcto = QStringLiteral("CO"), .last = QStringLiteral("502"), .days = -3});
        addLine(db, Line{.doco = 1004, .dcto = QStringLiteral("SJ"), .days = -3});
        addLine(db, Line{.doco = 1005, .last = QStringLiteral("980"), .days = -3});
        addLine(db, Line{.doco = 1006, .last = QStringLiteral("501"), .days = -3});
        // 1007 and 1008 lie one day before and one day after the range, next to 1002 and 1001 on
        // its edges.
        addLine(db, Line{.doco = 1007, .days = -8});
        addLine(db, Line{.doco = 1008, .days = 1});
        addLine(db, Line{.doco = 1009, .dcto = QStringLiteral("CU"), .last = QStringLiteral("912"), .days = -2});
        addLine(db, Line{.doco = 1010, .dcto = QStringLiteral("SU"), .an8 = 30019, .last = QStringLiteral("540"), .days = -1});
        Sale2User u;
        u.etc1 = etc1;
        Window x(u);
        if (!quick)
            x.full();
        choose(x.w->Filters->CboGB, kind);
        choose(x.w->Filters->CboType, stage);
        x.page->CmdQry_Click();
        // No row may raise a message, so an empty or short list cannot come from a refused query.
        QCOMPARE(db.msgs.texts(), QStringList{});
        FlexGrid* g = quick ? x.page->Msfg01 : x.page->Msfg;
        QStringList got = x.column(g, 2);
        // An empty result has no total row to drop.
        if (!got.isEmpty())
            got.removeLast();   // the total row
        QStringList want;
        for (int o : orders)
            want << QString::number(o);
        QCOMPARE(got, want);
    }

    // The checks before a query, the region beside a store, and a customer-group user.
    void filters_data()
    {
        QTest::addColumn<bool>("quick");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("mngDept");
        QTest::addColumn<QString>("custGroups");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<int>>("orders");
        // Store 11000 belongs to region 06, so region 01 contradicts it. The quick query goes by
        // the store and lists 1001; the full one applies both and finds nothing.
        QTest::newRow("quick: store ignores the region") << true << "11000" << "01" << "" << "" << "" << QList<int>{1001};
        QTest::newRow("full: store and region") << false << "11000" << "01" << "" << "" << "" << QList<int>{};
        // Region 01 alone gives 1002 of store 14220. Order 1003 stays out, because 18000 is in
        // that region but no longer in use.
        QTest::newRow("full: region") << false << "" << "01" << "" << "" << "" << QList<int>{1002};
        // The user manages 11000 only, so the choice of 14220 is refused with a message and
        // nothing is listed.
        QTest::newRow("unmanaged store") << true << "14220" << "" << "'11000'" << ""
                                         << "직매소 선택이 잘못되었습니다." << QList<int>{};
        // The group list holds "1" and "2", yet 1002 is left out: its customer 30013 has 21001,
        // while the user's id ends in 20002 like the entry of the other two.
        QTest::newRow("customer-group user") << true << "" << "" << "" << "'1','2'" << "" << QList<int>{1001, 1003};
    }
    void filters()
    {
        QFETCH(bool, quick);
        QFETCH(QString, store);
        QFETCH(QString, region);
        QFETCH(QString, mngDept);
        QFETCH(QString, custGroups);
        QFETCH(QString, message);
        QFETCH(QList<int>, orders);
        TestDatabase db;
        customers(db);
        addLine(db, Line{.doco = 1001});
        addLine(db, Line{.doco = 1002, .an8 = 30013, .store = QStringLiteral("14220")});
        addLine(db, Line{.doco = 1003, .an8 = 30014, .store = QStringLiteral("18000")});
        Sale2User u;
        // The same id in every row; the group list alone makes the user a customer-group user.
        u.id = QStringLiteral("DEM20002");
        u.mngDept = mngDept;
        u.custGroups = custGroups;
        Window x(u);
        if (!quick)
            x.full();
        // The code comes first in the text and the same name follows it for either store, so the
        // rows differ by the code alone.
        if (!store.isEmpty())
            choose(x.w->Filters->CboDept, store + QStringLiteral(" [본사]"));
        if (!region.isEmpty())
            choose(x.w->Filters->CboDept1, region + QStringLiteral(" 지역"));
        x.page->CmdQry_Click();
        // Compares the whole list of messages, so an extra one fails too.
        QCOMPARE(db.msgs.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        FlexGrid* g = quick ? x.page->Msfg01 : x.page->Msfg;
        QStringList got = x.column(g, 2);
        if (!got.isEmpty())
            got.removeLast();
        QStringList want;
        for (int o : orders)
            want << QString::number(o);
        QCOMPARE(got, want);
        // With nothing listed the count stays blank and does not read as a count of 0.
        if (orders.isEmpty())
            QCOMPARE(x.w->LblH->text(), QString());
        // Checks both grids at once: one heading each, plus the lines and the total row in the
        // grid in use. For two orders that is 2 + 3 = 5, so lines written to the other grid would
        // show here.
        QCOMPARE(x.page->Msfg->Rows() + x.page->Msfg01->Rows(), 2 + (orders.isEmpty() ? 0 : int(orders.size()) + 1));
    }
};

XOV_TEST_CLASS(TestDailySales)
#include "tst_dailysales.moc"
