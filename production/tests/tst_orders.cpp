// Page 0: the order lines of the range with their marks, the item totals and the kilogram total.
#include "flexgrid.h"
#include "page_orders.h"
#include "protest.h"
#include "engine.h"
#include "screenshot.h"
#include "testmain.h"
#include "textfit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {
// Both ends of the queried range as well as the date of the pinned clock. The range is a single
// day, so one day either way is already outside.
const QDate kToday(2024, 5, 16);

int jd(const QDate& d)
{
    return OracleSqlite::toJulian(d);
}

// The defaults describe a plain line that the page lists: a sale of 50 bags ordered and shipped on
// kToday, at status 540. At 25 kg a bag it weighs 1,250 kg. A test changes just the fields it is
// about.
struct Line {
    int doco = 120045;
    QString dcto = QStringLiteral("SO");
    int an8 = 30010;
    QString unit = QStringLiteral("11000");
    QDate ordered = kToday;
    // Goes into the order header, and an invalid date is stored as null. The ship-day column of
    // the grid follows this one.
    QDate shipped = kToday;        // the header's ship date
    // Goes into the detail row, likewise null when invalid. The ship-date mode selects by this
    // one.
    QDate lineShipped = kToday;    // the line's own
    QString last = QStringLiteral("540");
    QString next = QStringLiteral("560");
    QString item = QStringLiteral("2130P1P");
    int itm = 3001;
    QString uom = QStringLiteral("EA");
    // In whole units; addLine stores hundredths, so 50 becomes 5000.
    double units = 50;
    int cars = 4521;
};

// One order line with its header (the header once per order).
void addLine(TestDatabase& db, const Line& l, int lnid = 1)
{
    // The header is looked up by number and type and written for the first line only. A second
    // line of the same order therefore can't change its customer or dates.
    if (!db.scalar(Db::Erp, "select count(*) from proddta.f4201 where shdoco = ? and shdcto = ?", {l.doco, l.dcto}).toInt())
        db.exec(Db::Erp, "insert into proddta.f4201 (SHDOCO,SHDCTO,SHAN8,SHTRDJ,SHADDJ) values (?,?,?,?,?)",
                {l.doco, l.dcto, l.an8, jd(l.ordered), l.shipped.isValid() ? QVariant(jd(l.shipped)) : QVariant()});
    // The description, price and remark are the same for all lines. The description differs from
    // the names in f4101, which lets a test tell the two sources apart. The unit is right-aligned
    // to 12 characters and the item padded to 25, and llround keeps a fractional quantity from
    // being cut.
    db.exec(Db::Erp,
            "insert into proddta.f4211 (SDDOCO,SDDCTO,SDLNID,SDAN8,SDEMCU,SDTRDJ,SDADDJ,SDLTTR,SDNXTR,SDLITM,SDITM,SDDSC1,"
            "SDUOM,SDUORG,SDUPRC,SDEXR1,SDCARS) values (?,?,?,?,?,?,?,?,?,?,?,'배합사료',?,?,135000000,'V ',?)",
            {l.doco, l.dcto, lnid, l.an8, l.unit.rightJustified(12), jd(l.ordered),
             l.lineShipped.isValid() ? QVariant(jd(l.lineShipped)) : QVariant(), l.last, l.next, l.item.leftJustified(25),
             l.itm, l.uom, qint64(std::llround(l.units * 100)), l.cars});
}

// The codes the joins look up. Tests that skip this call get lines whose codes have no name.
void names(TestDatabase& db)
{
    db.exec(Db::Erp, "insert into proddta.f0006 (MCMCU,MCDC,MCSTYL) values ('       11000','본사영업','OS')");
    db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1) values (30010,'은빛농장','C')");
    // The doubled quote is SQL's way to write one apostrophe: the stored name is 김's 목장, which the
    // filter test searches for.
    db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1) values (30011,'김''s 목장','C')");
    db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1) values (30012,'은빛농장2','C')");
    // This entry and the next are staff, marked E instead of C. Their numbers are the digits
    // behind DEM in the user names of movedByTwoUsers.
    db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1) values (10001,'김데모','E')");
    db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1) values (20002,'이영업','E')");
    db.exec(Db::Erp, "insert into proddta.f4101 (IMITM,IMLITM,IMDSC1) values (3001,'2130P1P','양돈 육성사료')");
    db.exec(Db::Erp, "insert into proddta.f4101 (IMITM,IMLITM,IMDSC1) values (3002,'2130M1B','양돈 벌크사료')");
}

// Sets page and range without querying. The boxes and options keep their initial state until a
// test changes them.
std::unique_ptr<FrmPro1> openPage0()
{
    auto w = OpenProduction(QStringLiteral("전산"));
    w->SSTab1->setCurrentIndex(FrmPro1::PageOrdersIndex);
    w->DTPicker1->setDate(kToday);
    w->DTPicker2->setDate(kToday);
    return w;
}

// The texts of one column from top to bottom without the header, in grid order, so comparing them
// also checks the sorting.
QStringList column(FlexGrid* g, int c)
{
    QStringList out;
    for (int r = 1; r < g->Rows(); ++r)
        out << g->TextMatrix(r, c);
    return out;
}

int rowOf(FlexGrid* g, const QString& doco)
{
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, OrderLineColumn::Order) == doco)
            return r;
    return -1;
}
} // namespace

class TestOrders : public QObject {
    Q_OBJECT

private slots:
    void init() { OracleSqlite::setClock(QDateTime(kToday, QTime(10, 30))); }
    void cleanup() { OracleSqlite::clearClock(); }

    void layoutAndSwitches()
    {
        TestDatabase db;
        auto w = openPage0();
        PageOrders* p = w->Page0;
        QCOMPARE(p->Msfg->Cols(), 20);
        QCOMPARE(p->Msfg->TextMatrix(0, OrderLineColumn::LoadingTime), QStringLiteral("출고시간"));
        QCOMPARE(p->Msfg->TextMatrix(0, OrderLineColumn::Time), QStringLiteral("시간"));
        QVERIFY(p->Opt1->isChecked());
        // The total has its text before the first query.
        QCOMPARE(p->LblWt->text(), QStringLiteral("실중량 합계 :  0 KG"));
        // Ship-date mode: the label and the bulk packing; unticking keeps the packing.
        w->OptT->setChecked(true);
        // Ticking the box has to override the packing chosen on the line before, while unticking
        // it further down restores the label but not the packing.
        w->ChkC->setChecked(true);
        QCOMPARE(w->Label1->text(), QStringLiteral("출하일자"));
        QVERIFY(w->OptB->isChecked());
        w->ChkC->setChecked(false);
        QCOMPARE(w->Label1->text(), QStringLiteral("주문일자"));
        QVERIFY(w->OptB->isChecked());
        p->ChkRow->setChecked(true);
        QCOMPARE(p->Msfg->SelectionMode(), flexSelectionByRow);
        p->ChkRow->setChecked(false);
        QCOMPARE(p->Msfg->SelectionMode(), flexSelectionFree);
    }

    // The kilogram total shows a figure of 20 characters whole: the minus sign and every digit in
    // the label's room, past nothing (the label's own setText cut it at its right).
    void weightShowsALongFigureWhole_data()
    {
        // The first column is the object name of the label, used to find it in the page and to
        // name the screenshot.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::newRow("LblWt") << "LblWt" << "실중량 합계 :  -123,456,789,012,345 KG";
    }
    void weightShowsALongFigureWhole()
    {
        QFETCH(QString, label);
        QFETCH(QString, text);
        TestDatabase db;
        names(db);
        // Multiplied by 100 this is 12,345,678,901,234,500. That is past 2^53, where a double can
        // hold only even numbers, but it is even and so reaches the table exactly.
        addLine(db, Line{.uom = QStringLiteral("KG"), .units = -123456789012345.0});
        auto w = openPage0();
        // The window gets a fixed size and is shown before the query, because whether the figure
        // fits depends on the room the layout gives the label.
        w->resize(1280, 720);
        w->show();
        w->CmdQry_Click();
        QVERIFY(db.msgs.boxes.isEmpty());
        xovtest::ShootWidget(*w, QStringLiteral("orders-long-figure-%1.png").arg(label));
        auto* l = w->Page0->findChild<QLabel*>(label);
        QVERIFY(l);
        QCOMPARE(l->text(), text);
        // LabelFaults returns a list of texts; joining them puts every fault into the failure
        // message, and an empty string means there were none.
        QCOMPARE(xovtest::LabelFaults(l).join(QLatin1Char('\n')), QString());
    }

    void noRows()
    {
        TestDatabase db;
        auto w = openPage0();
        // All three views have to cope with an empty result in the same way: the header alone, a
        // total of zero and no message box.
        for (QRadioButton* view : {w->Page0->Opt1, w->Page0->Opt2, w->Page0->Opt3}) {
            view->setChecked(true);
            w->CmdQry_Click();
            QCOMPARE(w->Page0->Msfg->Rows(), 1);
            QCOMPARE(w->Page0->LblWt->text(), QStringLiteral("실중량 합계 :  0 KG"));
        }
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void capOfTenThousand()
    {
        TestDatabase db;
        // 10500 orders of one 40 kg line each (2 EB bags); 10 of them in a unit outside the weights.
        QStringList digits;
        for (int d = 0; d < 10; ++d)
            digits << QStringLiteral("select %1 d from dual").arg(d);
        const QString digit = "(" + digits.join(" union all ") + ")";
        // Five copies of the digits are cross-joined into the numbers 0 to 99,999, and the
        // condition keeps the first 10,500. The alias d is left out for a table because it names
        // the column.
        const QString numbers = "(select a.d + 10 * b.d + 100 * c.d + 1000 * e.d + 10000 * f.d n from " + digit + " a cross join "
                                + digit + " b cross join " + digit + " c cross join " + digit + " e cross join " + digit
                                + " f) x where n < 10500";
        // The orders are numbered 200001 to 210500, all on kToday.
        db.exec(Db::Erp,
                "insert into proddta.f4201 (SHDOCO,SHDCTO,SHAN8,SHTRDJ,SHADDJ) select 200001 + n,'SO',30010,?,? from " + numbers,
                {jd(kToday), jd(kToday)});
        // 200 hundredths are 2 units. Orders 200001 to 200010 get BG, which has no weight, and the
        // rest EB at 20 kg, so that the first ten rows show how a missing weight is treated.
        db.exec(Db::Erp,
                "insert into proddta.f4211 (SDDOCO,SDDCTO,SDLNID,SDAN8,SDEMCU,SDTRDJ,SDADDJ,SDLTTR,SDNXTR,SDLITM,SDITM,"
                "SDUOM,SDUORG,SDUPRC,SDCARS) select 200001 + n,'SO',1,30010,'       11000',?,?,'540','560','2130P1P',3001,"
                "case when n < 10 then 'BG' else 'EB' end,200,0,0 from " + numbers,
                {jd(kToday), jd(kToday)});
        auto w = openPage0();
        w->CmdQry_Click();
        FlexGrid* g = w->Page0->Msfg;
        // The header plus 10,000 lines; the other 500 are not shown.
        QCOMPARE(g->Rows(), 10001);
        // The count gives the lines found, not the lines shown.
        QCOMPARE(w->LblH->text(), QStringLiteral("총 10500 건"));
        // The ten lines without a weight show none and count 0: 9990 x 40 kg.
        QCOMPARE(g->TextMatrix(1, OrderLineColumn::Weight), QString());
        QCOMPARE(g->TextMatrix(1, OrderLineColumn::Quantity), QStringLiteral("2"));
        // Row 11 is order 200011, the first one in EB: 2 x 20 kg.
        QCOMPARE(g->TextMatrix(11, OrderLineColumn::Weight), QStringLiteral("40"));
        // The total covers the lines shown. With the 500 beyond the cap it would be 10,490 x 40 =
        // 419,600.
        QCOMPARE(w->Page0->LblWt->text(), QStringLiteral("실중량 합계 :  399,600 KG"));
        // The cap keeps the lowest order numbers: 200001 + 9,999 = 210000.
        QCOMPARE(g->TextMatrix(10000, OrderLineColumn::Order), QStringLiteral("210000"));
    }

    // Runs the three views one after another in the same window, so each also has to replace what
    // the previous one left in the grid, the count and the stage box.
    void views()
    {
        TestDatabase db;
        names(db);
        Line open;
        addLine(db, open);
        Line cancelled;
        cancelled.doco = 120046;
        cancelled.last = QStringLiteral("980");
        cancelled.next = QStringLiteral("999");
        addLine(db, cancelled);
        auto w = openPage0();
        FlexGrid* g = w->Page0->Msfg;
        // Stage 0 is the choice that also takes in cancelled lines.
        w->CboType->setCurrentIndex(0);

        // All lines with stage 0: the cancelled line in red with its status.
        w->CmdQry_Click();
        QCOMPARE(column(g, OrderLineColumn::Order), (QStringList{"120045", "120046"}));
        QCOMPARE(column(g, OrderLineColumn::Letter), (QStringList{"540 / 560", "980 / 999"}));
        QCOMPARE(g->CellBackColor(2, OrderLineColumn::Order), QColor(255, 0, 0));
        QCOMPARE(w->LblH->text(), QStringLiteral("총 2 건"));

        // The loading-time view: stage 1 whatever the box says, and the box shows it.
        w->Page0->Opt3->setChecked(true);
        w->CmdQry_Click();
        // The cancelled line has status 980, outside 502 to 912, and drops out.
        QCOMPARE(column(g, 2), QStringList{"120045"});
        QCOMPARE(column(g, 3), QStringList{" "});
        QCOMPARE(w->CboType->currentText(), QStringLiteral("1.오더전체(502~912)"));

        // Item totals with stage 0: no status condition, the line columns empty, no count.
        w->CboType->setCurrentIndex(0);
        // The stage had to be set back to 0 first, because the loading-time view had moved the box
        // to 1.
        w->Page0->Opt2->setChecked(true);
        w->CmdQry_Click();
        QCOMPARE(g->Rows(), 2);
        // Both orders count, the cancelled one too: 50 + 50 bags, and 100 x 25 = 2,500 kg.
        QCOMPARE(g->TextMatrix(1, OrderItemTotalsColumn::Quantity), QStringLiteral("100"));
        QCOMPARE(g->TextMatrix(1, OrderItemTotalsColumn::Item), QStringLiteral("2130P1P"));
        QCOMPARE(g->TextMatrix(1, OrderItemTotalsColumn::Weight), QStringLiteral("2,500"));
        QCOMPARE(g->TextMatrix(1, OrderItemTotalsColumn::Unit), QStringLiteral("EA"));
        // The name comes from the order line; f4101 has 양돈 육성사료 for this item.
        QCOMPARE(g->TextMatrix(1, OrderItemTotalsColumn::ItemName), QStringLiteral("배합사료"));
        // Columns that have a meaning for a single line only must not keep text from the view
        // before.
        for (int c : {int(OrderLineColumn::Day), int(OrderLineColumn::Order), int(OrderLineColumn::LoadingTime)})
            QCOMPARE(g->TextMatrix(1, c), QString());
        QCOMPARE(w->LblH->text(), QString());
        QCOMPARE(w->Page0->LblWt->text(), QStringLiteral("실중량 합계 :  2,500 KG"));
        QCOMPARE(w->CboType->currentIndex(), 0);
    }

    // Weights past what a double holds: the total every digit, the quantity mark decided exactly.
    void exactWeights_data()
    {
        QTest::addColumn<qlonglong>("qty");
        QTest::addColumn<bool>("pink");
        QTest::addColumn<QString>("total");
        // The line weighs 9,007,199,254,740,993, which is 2^53 + 1, and the quantity is 99 more.
        // As doubles the two would round to ...992 and ...1092, a difference of 100, and the mark
        // would appear wrongly. Summed as doubles the two lines would end in 984 instead of 986.
        QTest::newRow("99 over: no mark") << 9007199254741092LL << false << "실중량 합계 :  18,014,398,509,481,986 KG";
        QTest::newRow("100 over: marked") << 9007199254741093LL << true << "실중량 합계 :  18,014,398,509,481,986 KG";
    }
    void exactWeights()
    {
        QFETCH(qlonglong, qty);
        QFETCH(bool, pink);
        // The record set is filled by hand and passed straight to FillOrderLines, so no database
        // or window takes part and the integers arrive unrounded.
        RecordSet rs;
        // The twenty values appended per row below follow this order exactly; a field added here
        // needs its value at the same place there.
        rs.reset({"sdtrdj", "sddoco", "sydoco", "syadtm", "sdlttr", "sdemcu", "sdan8", "usnm", "sdcars", "sddcto", "sdlitm",
                  "wt", "qty", "sduom", "sddsc2", "sdaddj", "sddsc1", "ip", "ipil", "hhmm"});
        // Two lines that differ in the order number alone, so the total is twice the weight,
        // 18,014,398,509,481,986.
        for (int i = 0; i < 2; ++i)
            for (const QVariant& v : {QVariant(QStringLiteral("2024-05-16")), QVariant(qint64(120045 + i)), QVariant(), QVariant(),
                                      QVariant(QStringLiteral("540")), QVariant(QStringLiteral("11000")), QVariant(qint64(30010)),
                                      QVariant(QStringLiteral("은빛농장")), QVariant(qint64(4521)), QVariant(QStringLiteral("SO")),
                                      QVariant(QStringLiteral("2130P1P")), QVariant(qint64(9007199254740993)), QVariant(qint64(qty)),
                                      QVariant(QStringLiteral("KG")), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                                      QVariant()})
                rs.appendCell(v);
        rs.finishRows();
        FlexGrid g;
        g.setCols(20);
        const FigureTotal kg = FillOrderLines(g, rs);
        QCOMPARE(g.TextMatrix(1, OrderLineColumn::Weight), QStringLiteral("9,007,199,254,740,993"));
        // Comparing the equality with the flag tests both ways: the colour must be there when
        // expected and absent when not.
        QCOMPARE(g.CellBackColor(1, OrderLineColumn::Quantity) == orderscolors::QuantityOff, pink);
        QTEST(OrdersWeightText(kg), "total");
    }

    void marks_data()
    {
        QTest::addColumn<QString>("uom");
        QTest::addColumn<double>("units");
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("sent");
        // The time as a number hhmmss without a leading zero: 71505 is 07:15:05. A null QVariant
        // means that no weighing row is written.
        QTest::addColumn<QVariant>("weighed");      // f47131's time
        QTest::addColumn<QString>("loadedTime");    // tesmar.pjtime's, empty: none
        QTest::addColumn<int>("shipBack");          // days the header's ship date lies before the order date
        QTest::addColumn<QString>("weight");        // column 10
        QTest::addColumn<QColor>("order");          // column 2
        QTest::addColumn<bool>("pink");             // column 11
        QTest::addColumn<QString>("time");          // column 14
        QTest::addColumn<QString>("ship");          // column 15
        QTest::addColumn<bool>("yellow");           // column 15
        const QString day = QStringLiteral(" 2024-05-16");
        // An invalid colour stands for "none of the marks" and is checked separately in marks().
        const QColor none;
        // Five bags of 25 kg. The quantity is far below the weight, 5 - 125 = -120, so it gets no
        // mark.
        QTest::newRow("plain") << "EA" << 5.0 << "540" << false << QVariant() << "" << 0 << "125" << none << false
                               << " " << day << false;
        // The quantity mark takes the sign into account: -5 - (-125) = 120 reaches the limit of
        // 100, although the same bags sold do not.
        QTest::newRow("return of five bags")
            << "EA" << -5.0 << "540" << false << QVariant() << "" << 0 << "-125" << none << true << " " << day << false;
        QTest::newRow("sent") << "EA" << 5.0 << "540" << true << QVariant() << "" << 0 << "125" << QColor(0, 255, 0)
                              << false << " " << day << false;
        // A loading time turns the order cell from the green of a sent order to cyan, and the ship
        // column shows the date and time of the pjtime row instead of the header's date.
        QTest::newRow("loading time typed by hand")
            << "KG" << 800.0 << "540" << true << QVariant() << "93000" << 0 << "800" << QColor(0, 255, 255) << false
            << " 09:30:00" << " 2024-05-16 01:00:00" << false;
        // The time column prefers the weighing over the typed time, while the ship column still
        // shows the pjtime row.
        QTest::newRow("weighing time wins")
            << "KG" << 800.0 << "540" << true << QVariant(71505) << "93000" << 0 << "800" << QColor(0, 255, 255) << false
            << " 07:15:05" << " 2024-05-16 01:00:00" << false;
        // Status 980 outranks both the sent and the loaded colour, but the times are still filled
        // in.
        QTest::newRow("cancelled stays red")
            << "EB" << 10.0 << "980" << true << QVariant() << "93000" << 0 << "200" << QColor(255, 0, 0) << false
            << " 09:30:00" << " 2024-05-16 01:00:00" << false;
        // The header's date is 2024-05-15 while the line's own stays on the 16th, so the row also
        // shows which of the two the column uses.
        QTest::newRow("shipped before the order date")
            << "KG" << 800.0 << "540" << false << QVariant() << "" << 1 << "800" << none << false << " "
            << " 2024-05-15" << true;
        // Without a weight the cell stays blank, and the quantity is not compared with anything,
        // so no mark appears.
        QTest::newRow("unit outside the weights")
            << "BG" << 7.0 << "540" << false << QVariant() << "" << 0 << "" << none << false << " " << day << false;
    }

    void marks()
    {
        QFETCH(QString, uom);
        QFETCH(double, units);
        QFETCH(QString, last);
        QFETCH(bool, sent);
        QFETCH(QVariant, weighed);
        QFETCH(QString, loadedTime);
        QFETCH(int, shipBack);
        TestDatabase db;
        names(db);
        Line l;
        l.uom = uom;
        l.units = units;
        l.last = last;
        // Moves the header's ship date only; the line's own keeps its default.
        l.shipped = kToday.addDays(-shipBack);
        addLine(db, l);
        // The order counts as sent once f47146 has a row with its number and type.
        if (sent)
            db.exec(Db::Erp, "insert into proddta.f47146 (SYDOCO,SYDCTO) values (120045,'SO')");
        if (!weighed.isNull())
            db.exec(Db::Erp, "insert into proddta.f47131 (SYDOCO,SYDCTO,SYADTM) values (120045,'SO',?)", {weighed});
        if (!loadedTime.isEmpty())
            db.exec(Db::Erp,
                    "insert into tesmar.pjtime (TRDJ,DOCO,DCTO,PJDATE,PJTIME,PJIP) "
                    "values ('20240516',120045,'SO',to_date('2024-05-16 01:00:00','yyyy-mm-dd hh24:mi:ss'),?,'10.0.0.9')",
                    {loadedTime});
        auto w = openPage0();
        // Stage 0, as otherwise the row with status 980 would not be listed.
        w->CboType->setCurrentIndex(0);
        w->CmdQry_Click();
        FlexGrid* g = w->Page0->Msfg;
        QCOMPARE(g->Rows(), 2);
        QTEST(g->TextMatrix(1, OrderLineColumn::Weight), "weight");
        QFETCH(QColor, order);
        // Where no mark is expected, the cell is compared with the three mark colours instead of a
        // fixed one, so the test does not depend on the grid's background.
        if (order.isValid())
            QCOMPARE(g->CellBackColor(1, OrderLineColumn::Order), order);
        else
            for (const QColor& mark : {QColor(0, 255, 0), QColor(0, 255, 255), QColor(255, 0, 0)})
                QVERIFY(g->CellBackColor(1, OrderLineColumn::Order) != mark);
        QFETCH(bool, pink);
        QCOMPARE(g->CellBackColor(1, OrderLineColumn::Quantity) == QColor(255, 192, 255), pink);
        QTEST(g->TextMatrix(1, OrderLineColumn::LoadingTime), "time");
        QTEST(g->TextMatrix(1, OrderLineColumn::ShipDay), "ship");
        QFETCH(bool, yellow);
        QCOMPARE(g->CellBackColor(1, OrderLineColumn::ShipDay) == QColor(255, 255, 0), yellow);
        // The fixed columns of every line.
        QCOMPARE(g->TextMatrix(1, OrderLineColumn::Day), QStringLiteral(" 2024-05-16"));
        QCOMPARE(g->TextMatrix(1, OrderLineColumn::BizUnit), QStringLiteral("본사영업"));
        QCOMPARE(g->TextMatrix(1, OrderLineColumn::CustomerName), QStringLiteral(" 은빛농장"));
        QCOMPARE(g->TextMatrix(1, OrderLineColumn::Vehicle), QStringLiteral("4521"));
        QCOMPARE(g->TextMatrix(1, OrderLineColumn::Remark), QStringLiteral(" "));
        QCOMPARE(g->TextMatrix(1, OrderLineColumn::ItemName), QStringLiteral("배합사료"));
        // The label must agree with the single weight cell as shown. For the unit without a weight
        // that cell is blank.
        FigureTotal kg;
        kg.addText(g->TextMatrix(1, OrderLineColumn::Weight));
        QCOMPARE(w->Page0->LblWt->text(), OrdersWeightText(kg));
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // The fixture leaves out names(), so neither the customer nor the business unit has an entry.
    // The line must be listed all the same, with its customer code.
    void unknownCodesLeaveNamesEmpty()
    {
        TestDatabase db;
        Line l;
        l.an8 = 39999;
        l.unit = QStringLiteral("99999");
        // Vehicle number 0 means none and shows as a blank.
        l.cars = 0;
        addLine(db, l);
        auto w = openPage0();
        w->CmdQry_Click();
        FlexGrid* g = w->Page0->Msfg;
        QCOMPARE(g->Rows(), 2);
        QCOMPARE(g->TextMatrix(1, OrderLineColumn::BizUnit), QString());
        QCOMPARE(g->TextMatrix(1, OrderLineColumn::Customer), QStringLiteral("39999"));
        // Some columns show a single space when there is nothing to tell and others an empty text;
        // the comparisons are exact, so the two must not be swapped.
        QCOMPARE(g->TextMatrix(1, OrderLineColumn::CustomerName), QStringLiteral(" "));
        QCOMPARE(g->TextMatrix(1, OrderLineColumn::Vehicle), QStringLiteral(" "));
        QCOMPARE(g->TextMatrix(1, OrderLineColumn::Ip), QString());
        QCOMPARE(g->TextMatrix(1, OrderLineColumn::Changed), QStringLiteral(" "));
        QCOMPARE(g->TextMatrix(1, OrderLineColumn::Time), QString());
    }

    void filters_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("itemName");
        QTest::addColumn<QString>("orderNo");
        QTest::addColumn<QString>("form");     // object name of the option, empty: 전체
        QTest::addColumn<QStringList>("orders");
        // 120045 is the plain line, 120046 the mash item of the customer with the apostrophe,
        // 120047 belongs to unit 18000, and 120048 to an address entry of type E.
        const QStringList all{"120045", "120046", "120047", "120048"};
        QTest::newRow("none") << "" << "" << "" << "" << "" << "" << all;
        // An entry of the form "code [name]" selects by the code. The name would also fit 은빛농장2,
        // the customer of 120047, which has to stay out.
        QTest::newRow("customer code") << "30010 [은빛농장]" << "" << "" << "" << "" << "" << QStringList{"120045"};
        // 120048's 은빛상사 is an entry of the address book that is not a customer.
        QTest::newRow("customer name fragment") << "은빛" << "" << "" << "" << "" << "" << QStringList{"120045", "120047"};
        QTest::newRow("name with an apostrophe") << "김's" << "" << "" << "" << "" << "" << QStringList{"120046"};
        QTest::newRow("business unit") << "" << "18000 [지점]" << "" << "" << "" << "" << QStringList{"120047"};
        // The remaining M1 matches inside 2130M1B, so the code is searched as a fragment.
        QTest::newRow("item code, = dropped") << "" << "" << "=M1" << "" << "" << "" << QStringList{"120046"};
        QTest::newRow("item name") << "" << "" << "" << "벌크" << "" << "" << QStringList{"120046"};
        // The blanks around the number are ignored.
        QTest::newRow("order number") << "" << "" << "" << "" << " 120047 " << "" << QStringList{"120047"};
        // An entry that is not a number does not restrict the list, so all four orders remain.
        QTest::newRow("letters in the order number") << "" << "" << "" << "" << "12004X" << "" << all;
        QTest::newRow("mash") << "" << "" << "" << "" << "" << "OptM" << QStringList{"120046"};
        QTest::newRow("paper bags") << "" << "" << "" << "" << "" << "OptPj" << QStringList{"120045", "120047", "120048"};
    }

    void filters()
    {
        QFETCH(QString, customer);
        QFETCH(QString, unit);
        QFETCH(QString, item);
        QFETCH(QString, itemName);
        QFETCH(QString, orderNo);
        QFETCH(QString, form);
        TestDatabase db;
        names(db);
        db.exec(Db::Erp, "insert into proddta.f0006 (MCMCU,MCDC,MCSTYL) values ('       18000','지점','OS')");
        Line a;
        addLine(db, a);
        Line b;
        b.doco = 120046;
        b.an8 = 30011;
        b.item = QStringLiteral("2130M1B");
        b.itm = 3002;
        addLine(db, b);
        Line c;
        c.doco = 120047;
        c.an8 = 30012;
        c.unit = QStringLiteral("18000");
        addLine(db, c);
        // Added here and not in names(), because this test alone needs an address entry of type E
        // that has an order.
        db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1) values (30013,'은빛상사','E')");
        Line d;
        d.doco = 120048;
        d.an8 = 30013;
        addLine(db, d);
        auto w = openPage0();
        w->CboCust->setEditText(customer);
        w->CboDept->setEditText(unit);
        w->TxtItem->setText(item);
        w->txtlitmNm->setText(itemName);
        w->TxtNo->setText(orderNo);
        // An empty name leaves the packing option at its initial choice.
        if (!form.isEmpty())
            w->findChild<QRadioButton*>(form)->setChecked(true);
        w->CmdQry_Click();
        QTEST(column(w->Page0->Msfg, 2), "orders");
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // The order kind and stage boxes: each line of the fixture is one type or stage a box must
    // take in or leave out, listed as order numbers (the order lines) or items (the item totals).
    void kindAndStage_data()
    {
        QTest::addColumn<int>("kind");      // index of 주문구분
        QTest::addColumn<int>("stage");     // index of 주문유형
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("totals");
        // The expected lists are in text order, since the test sorts what it reads. The numbers
        // 1001 to 1007 stand for the order types, and 2000 plus a status for the sales at that
        // status.
        const QStringList normal{"1001", "1002"};
        const QStringList returns{"1003", "1004"};
        const QStringList samples{"1005", "1006"};
        // Of the statuses in the fixture 501 lies just below the stage and 913 just above, so both
        // ends are tested as inclusive.
        const QStringList stage1{"2502", "2539", "2620", "2912"};
        // 539 is the neighbour that has to drop out here.
        const QStringList stage2{"2620", "2912"};
        const QStringList both = normal + returns;
        QTest::newRow("normal, 502~912") << 0 << 1 << normal + stage1 << normal + stage1;
        QTest::newRow("normal and returns, 502~912") << 1 << 1 << both + stage1 << both + stage1;
        QTest::newRow("samples, 502~912") << 2 << 1 << samples << samples;
        QTest::newRow("returns, 502~912") << 3 << 1 << returns << returns;
        // The two views differ at stage 0: the order lines still leave out status 501, while the
        // item totals have no status condition and include it.
        QTest::newRow("normal and returns, cancelled too")
            << 1 << 0 << both + QStringList{"2502", "2539", "2620", "2912", "2913", "2999"}
            << both + QStringList{"2501", "2502", "2539", "2620", "2912", "2913", "2999"};
        QTest::newRow("normal and returns, 540~912") << 1 << 2 << both + stage2 << both + stage2;
        QTest::newRow("normal and returns, 620") << 1 << 3 << QStringList{"2620"} << QStringList{"2620"};
    }

    void kindAndStage()
    {
        QFETCH(int, kind);
        QFETCH(int, stage);
        TestDatabase db;
        names(db);
        // One line of each type at 540 (ST: a type no kind takes), and sales at the stages' edges.
        const QList<std::pair<int, QString>> types{{1001, "SO"}, {1002, "SU"}, {1003, "CO"}, {1004, "CU"},
                                                   {1005, "SJ"}, {1006, "CJ"}, {1007, "ST"}};
        for (const auto& [doco, dcto] : types) {
            Line l;
            l.doco = doco;
            l.dcto = dcto;
            // Every order gets an item code made from its number, so a row of the item totals can
            // be traced back to one order. The item number is the same for all, which leaves the
            // code to tell them apart.
            l.item = QStringLiteral("X%1").arg(doco);
            addLine(db, l);
        }
        // The day before and the day after the range: in no kind and no stage.
        for (int back : {1, -1}) {
            Line l;
            // Gives 4001 for the day before and 3999 for the day after; neither appears in an
            // expected list.
            l.doco = 4000 + back;
            l.ordered = kToday.addDays(-back);
            l.item = QStringLiteral("X%1").arg(l.doco);
            addLine(db, l);
        }
        for (int last : {501, 502, 539, 620, 912, 913, 999}) {
            Line l;
            l.doco = 2000 + last;
            l.last = QString::number(last);
            l.item = QStringLiteral("X%1").arg(l.doco);
            addLine(db, l);
        }
        auto w = openPage0();
        w->CboGB->setCurrentIndex(kind);
        w->CboType->setCurrentIndex(stage);
        w->CmdQry_Click();
        QStringList lines = column(w->Page0->Msfg, OrderLineColumn::Order);
        lines.sort();
        QTEST(lines, "lines");
        w->Page0->Opt2->setChecked(true);
        w->CmdQry_Click();
        QStringList totals = column(w->Page0->Msfg, OrderItemTotalsColumn::Item);
        // Takes off the X, so that the items can be compared with the same numbers as the order
        // lines.
        for (QString& t : totals)
            t.remove(0, 1);
        totals.sort();
        QTEST(totals, "totals");
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // A line appears once for each user who moved its order from 520 to 524. Two lines and two
    // such users give four rows.
    void movedByTwoUsers()
    {
        TestDatabase db;
        names(db);
        Line l;
        addLine(db, l);
        Line second = l;
        second.item = QStringLiteral("2130M1B");
        second.itm = 3002;
        addLine(db, second, 2);
        // The change log is keyed by order number and type without a line number, so its rows
        // apply to both lines.
        const QString changes =
            "insert into proddta.f42199 (SLDOCO,SLDCTO,SLLTTR,SLNXTR,SLTRDJ,SLUPMJ,SLTDAY,SLTORG) values (120045,'SO',?,?,?,?,?,?)";
        // An earlier move by the same user, on the day before. It must neither add a row nor be
        // the one shown: the move at 09:15:30 is later.
        db.exec(Db::Erp, changes, {"520", "524", jd(kToday), jd(kToday.addDays(-1)), 80500, "DEM10001"});
        db.exec(Db::Erp, changes, {"520", "524", jd(kToday), jd(kToday), 91530, "DEM10001"});
        db.exec(Db::Erp, changes, {"520", "524", jd(kToday), jd(kToday), 143000, "DEM20002"});
        // A different step by a third user, who therefore must not appear.
        db.exec(Db::Erp, changes, {"524", "540", jd(kToday), jd(kToday), 150000, "DEM30003"});
        // Later moves of 김데모 that are not from 520 to 524, or of another day: not shown.
        db.exec(Db::Erp, changes, {"520", "540", jd(kToday), jd(kToday), 160000, "DEM10001"});
        db.exec(Db::Erp, changes, {"522", "524", jd(kToday), jd(kToday), 170000, "DEM10001"});
        // This row and the next have the right step but another order date in SLTRDJ, so they
        // belong to a different order with the same number. Their times are later than 09:15:30
        // and would replace it if the date were not compared.
        db.exec(Db::Erp, changes, {"520", "524", jd(kToday.addDays(-1)), jd(kToday), 180000, "DEM10001"});
        db.exec(Db::Erp, changes, {"520", "524", jd(kToday.addDays(1)), jd(kToday), 190000, "DEM10001"});
        auto w = openPage0();
        w->CmdQry_Click();
        FlexGrid* g = w->Page0->Msfg;
        QCOMPARE(g->Rows(), 5);
        // Sorted by item within the order and not by line number: 2130M1B was added second.
        QCOMPARE(column(g, 9), (QStringList{"2130M1B", "2130M1B", "2130P1P", "2130P1P"}));
        QCOMPARE(column(g, 17), (QStringList{"김데모", "이영업", "김데모", "이영업"}));
        QCOMPARE(column(g, 18), (QStringList{" 05/16", " 05/16", " 05/16", " 05/16"}));
        // The time is filled up to six digits: 91530 becomes 091530.
        QCOMPARE(column(g, 19), (QStringList{"091530", "143000", "091530", "143000"}));
        // Counts the rows of the grid; there is a single order.
        QCOMPARE(w->LblH->text(), QStringLiteral("총 4 건"));
    }

    void shipDateMode()
    {
        TestDatabase db;
        names(db);
        // Both arguments count days back from kToday. A negative shippedBack means no ship date at
        // all, so a later date has to be set on the line afterwards, as for 130009. The header's
        // ship date stays kToday throughout, which shows that the selection uses the line's own.
        auto bulk = [](int doco, int orderedBack, int shippedBack) {
            Line l;
            l.doco = doco;
            l.item = QStringLiteral("2130M1B");
            l.uom = QStringLiteral("KG");
            l.units = 1000;
            l.ordered = kToday.addDays(-orderedBack);
            l.lineShipped = shippedBack < 0 ? QDate() : kToday.addDays(-shippedBack);
            return l;
        };
        // The order date may lie up to seven days either side of the ship date. The lines at seven
        // and eight days test that limit in both directions.
        addLine(db, bulk(130001, 7, 0));    // ordered a week before: listed
        addLine(db, bulk(130002, 8, 0));    // eight days before: not
        addLine(db, bulk(130003, 0, 1));    // shipped yesterday: not
        addLine(db, bulk(130004, 0, -1));   // no ship date of its own: not
        addLine(db, bulk(130005, 0, 0));
        addLine(db, bulk(130007, -7, 0));   // ordered a week after: listed
        addLine(db, bulk(130008, -8, 0));   // eight days after: not
        Line later = bulk(130009, 0, 0);    // shipped tomorrow: not
        later.lineShipped = kToday.addDays(1);
        addLine(db, later);
        Line bag = bulk(130006, 0, 0);      // a bag line: left out by the packing
        bag.item = QStringLiteral("2130P1P");
        addLine(db, bag);
        auto w = openPage0();
        // The tick switches the dates to ship dates and also selects the bulk packing, which is
        // what removes 130006.
        w->ChkC->setChecked(true);
        w->CmdQry_Click();
        QCOMPARE(column(w->Page0->Msfg, 2), (QStringList{"130001", "130005", "130007"}));
    }
};

// As the Q_OBJECT class is local to this .cpp, the moc include has to come after its definition.
XOV_TEST_CLASS(TestOrders)
#include "tst_orders.moc"
