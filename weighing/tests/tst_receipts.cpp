// Page 0 of the weighing room: incoming passes with their receipts, net weights, differences and
// totals, the filters, the receipts-only list, the forced exit and the duplicate delete.
#include "flexgrid.h"
#include "page_receipts.h"
#include "recordset.h"
#include "engine.h"
#include "figurefit.h"
#include "testmain.h"
#include "screenshot.h"
#include "textfit.h"
#include "weighingrules.h"
#include "weighingtest.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// The two tables keep the day in different forms: passes (truckschedule) are added with slashes,
// receipts with the bare eight digits. A test that mixes them up gets a pass without its receipt.
const QString kDay = QStringLiteral("2024/03/05");
const QString kYmd = QStringLiteral("20240305");

// Opens the window on the receipts page with the date set, but runs no query: each test calls
// CmdQry_Click itself once filters and rows are in place. The caller owns the window. Tests
// declare their TestDatabase before it, so the window, destroyed first, never outlives the
// database.
std::unique_ptr<FrmSale2Truck> openOn(const QDate& day, const QString& dept = QStringLiteral("구매"))
{
    auto w = OpenWeighingRoom(dept);
    w->SSTab1->setCurrentIndex(FrmSale2Truck::PageReceiptsIndex);
    w->DTPicker1->setDate(day);
    return w;
}

// Reads one column top to bottom, skipping row 0, the header. Entry i of the result is therefore
// grid row i + 1, which matters when an index found here is used on the grid again.
QStringList column(FlexGrid* g, int col)
{
    QStringList out;
    for (int r = 1; r < g->Rows(); ++r)
        out << g->TextMatrix(r, col);
    return out;
}

// For tests that care which rows are listed and not in what order; the expected lists must be
// written in sorted order too.
QStringList sortedColumn(FlexGrid* g, int col)
{
    QStringList out = column(g, col);
    out.sort();
    return out;
}
} // namespace

// Each slot builds its own database, fills it with AddPass and AddReceipt, opens the window, then
// calls the same click handlers the buttons use and checks the grid, the total labels, the
// recorded message boxes and the stored rows. Nothing is shared between slots except the day
// constants, so they can run alone or in any order. Because Q_OBJECT sits in a .cpp, the generated
// tst_receipts.moc has to be included at the end.
class TestPageReceipts : public QObject {
    Q_OBJECT

private slots:
    // A pass with no receipt must still be listed, with the receipt columns blank. Its net weight
    // is plain gross less tare, 30,000 - 12,000 = 18,000, since there is no packing to deduct.
    void passWithoutReceipt()
    {
        TestDatabase db;
        AddPass(db, kDay, "입고", "4521", "09:12", "14:25", 30000, 12000);
        auto w = openOn(QDate(2024, 3, 5));
        w->CmdQry_Click();
        FlexGrid* g = w->Page0->Msfg;
        // Rows() counts the header, so one pass gives 2.
        QCOMPARE(g->Rows(), 2);
        // The whole row in column order, 0 to 16. The blank at index 2 is the kind: it stays empty
        // until a receipt is found, although the pass itself was stored with a kind.
        const QStringList expected{"1", "2024/03/05", "", "4521", "09:12", "14:25", "12,000", "18,000", "", "",
                                   "30,000", "", "", "", "", "", ""};
        for (int c = 0; c < 17; ++c)
            QCOMPARE(g->TextMatrix(1, c), expected[c]);
        QCOMPARE(g->CellBackColor(1, ReceiptColumn::Vehicle), QColor(255, 255, 0));
        QCOMPARE(g->CellBackColor(1, ReceiptColumn::Invoice), QColor(240, 200, 250));
        QCOMPARE(g->RowHeight(1), 250);
        // The net total includes passes without a receipt; the invoice total has nothing to add
        // and reads "0", not blank.
        QCOMPARE(w->Page0->Lbl실중량합->text(), QStringLiteral("18,000"));
        QCOMPARE(w->Page0->Lbl송장합->text(), QStringLiteral("0"));
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // One pass and one receipt per row; only packing, counts and invoice vary. The expected
    // figures fit a deduction of 4 kg per ton bag and 19 kg per pallet: 3 x 4 + 2 x 19 = 50, so
    // 18,000 becomes 17,950. Counts and invoice are QVariant so that a row can store null as well
    // as zero.
    void receiptFigures_data()
    {
        QTest::addColumn<QString>("packing");
        QTest::addColumn<QVariant>("count");
        QTest::addColumn<QVariant>("packing1");
        QTest::addColumn<QVariant>("count1");
        QTest::addColumn<QVariant>("invoice");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("invoiceText");
        QTest::addColumn<QString>("diff");
        QTest::addColumn<bool>("red");
        QTest::addColumn<QString>("countText");
        // Gross 30,000, tare 12,000.
        QTest::newRow("3 ton bags, 2 pallets") << "톤백" << QVariant(3) << QVariant("파레트") << QVariant(2)
                                               << QVariant(17950) << "17,950" << "17,950" << "0" << false << "3";
        // Same net as the row above, but 17,950 - 18,000 = -50: only a negative difference is
        // drawn in red.
        QTest::newRow("below invoice") << "톤백" << QVariant(3) << QVariant("파레트") << QVariant(2) << QVariant(18000)
                                       << "17,950" << "18,000" << "-50" << true << "3";
        QTest::newRow("bulk above invoice") << "벌크" << QVariant(0) << QVariant() << QVariant(0) << QVariant(17900)
                                            << "18,000" << "17,900" << "100" << false << "0";
        // Packing other than ton bags may carry a count without changing the net weight: 100 PP
        // bags leave 18,000 as it is, while the count is still shown.
        QTest::newRow("PP deducts nothing here") << "PP" << QVariant(100) << QVariant() << QVariant(0)
                                                 << QVariant(18000) << "18,000" << "18,000" << "0" << false << "100";
        // 10 ton bags take off 40 kg, giving 17,960. An invoice of 0 is treated like a missing
        // one: both the invoice and the difference stay blank instead of showing a difference of
        // 17,960.
        QTest::newRow("zero invoice") << "톤백" << QVariant(10) << QVariant() << QVariant(0) << QVariant(0) << "17,960"
                                      << "" << "" << false << "10";
        // Null invoice, zero count: the count shows as "0", whereas a null count, as in the next
        // row, shows as blank.
        QTest::newRow("no invoice") << "벌크" << QVariant(0) << QVariant() << QVariant(0) << QVariant() << "18,000"
                                    << "" << "" << false << "0";
        // Null counts deduct nothing even though both packings are named, so the net stays 18,000.
        // The difference is 18,000 - 1,234, and the expected text "16766" has no thousands
        // separator, unlike the other weight columns.
        QTest::newRow("ton bags without count") << "톤백" << QVariant() << QVariant("파레트") << QVariant()
                                                << QVariant(1234) << "18,000" << "1,234" << "16766" << false << "";
    }
    void receiptFigures()
    {
        QFETCH(QVariant, count);
        QFETCH(QVariant, packing1);
        QFETCH(QVariant, count1);
        QFETCH(QString, net);
        QFETCH(QString, invoiceText);
        QFETCH(QString, diff);
        QFETCH(bool, red);
        QFETCH(QString, countText);
        QFETCH(QString, packing);
        QFETCH(QVariant, invoice);
        TestDatabase db;
        AddPass(db, kDay, "입고", "4521", "09:12", "14:25", 30000, 12000);
        // Car, day and entry time repeat the pass's own values; these are what tie the receipt to
        // it. The day is in the receipt form.
        ReceiptRow r{.car = "4521", .day = kYmd, .time = "09:12", .material = "대두박", .packing = packing,
                     .count = count, .packing1 = packing1,
                     .count1 = count1, .ship = "대한제분", .invoice = invoice, .gross = 30000,
                     .bin = "4", .remark = "샘플"};
        AddReceipt(db, r);
        auto w = openOn(QDate(2024, 3, 5));
        w->CmdQry_Click();
        FlexGrid* g = w->Page0->Msfg;
        QCOMPARE(g->Rows(), 2);
        QCOMPARE(g->TextMatrix(1, ReceiptColumn::Kind), QStringLiteral("입고"));
        QCOMPARE(g->TextMatrix(1, ReceiptColumn::Net), net);
        QCOMPARE(g->TextMatrix(1, ReceiptColumn::Invoice), invoiceText);
        QCOMPARE(g->TextMatrix(1, ReceiptColumn::Difference), diff);
        // Compares two booleans, so the rows with red = false also prove that the colour is
        // absent.
        QCOMPARE(g->CellForeColor(1, ReceiptColumn::Difference) == QColor(255, 0, 0), red);
        QCOMPARE(g->TextMatrix(1, ReceiptColumn::Material), QStringLiteral("대두박"));
        QCOMPARE(g->TextMatrix(1, ReceiptColumn::Packing), packing);
        QCOMPARE(g->TextMatrix(1, ReceiptColumn::PackCount), countText);
        QCOMPARE(g->TextMatrix(1, ReceiptColumn::Ship), QStringLiteral("대한제분"));
        QCOMPARE(g->TextMatrix(1, ReceiptColumn::Bin), QStringLiteral("4"));
        QCOMPARE(g->TextMatrix(1, ReceiptColumn::Remark), QStringLiteral("샘플"));
        // A null QVariant converts to 0, so both the zero and the missing invoice expect "0" in
        // the total while their cell is blank. Otherwise the total of a single row must equal the
        // cell, separators included.
        QCOMPARE(w->Page0->Lbl송장합->text(), invoice.toInt() > 0 ? g->TextMatrix(1, ReceiptColumn::Invoice) : QStringLiteral("0"));
        QCOMPARE(w->Page0->Lbl실중량합->text(), g->TextMatrix(1, ReceiptColumn::Net));
    }

    // The weights read, worked out and added exactly: 17 digits stay whole, and a total past 2^53
    // is every digit of the sum.
    void exactWeights_data()
    {
        QTest::addColumn<qlonglong>("gross");
        QTest::addColumn<qlonglong>("tare");
        QTest::addColumn<int>("bags");
        QTest::addColumn<qlonglong>("invoice");
        QTest::addColumn<int>("passes");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("diff");
        QTest::addColumn<QString>("netTotal");
        QTest::addColumn<QString>("invoiceTotal");
        // 12,345,678,901,234,567 less tare 2 and 4 for one ton bag is ...561, and less the invoice
        // ...500 leaves 61. The gross is odd and above 2^53, so a double could not hold it and the
        // last digit would already be off.
        QTest::newRow("17 digits") << 12345678901234567LL << 2LL << 1 << 12345678901234500LL << 1
                                   << "12,345,678,901,234,561" << "61" << "12,345,678,901,234,561"
                                   << "12,345,678,901,234,500";
        // 9,007,199,254,740,993 is 2^53 + 1, the first whole number a double cannot represent. Two
        // passes must add up to ...986; rounded to doubles first, they would give ...984.
        QTest::newRow("totals past 2^53") << 9007199254740993LL << 0LL << 0 << 9007199254740993LL << 2
                                          << "9,007,199,254,740,993" << "0" << "18,014,398,509,481,986"
                                          << "18,014,398,509,481,986";
    }
    void exactWeights()
    {
        QFETCH(qlonglong, gross);
        QFETCH(qlonglong, tare);
        QFETCH(int, bags);
        QFETCH(qlonglong, invoice);
        QFETCH(int, passes);
        TestDatabase db;
        for (int i = 0; i < passes; ++i) {
            // Consecutive car numbers (4521, 4522) keep the passes apart, so each receipt, which
            // shares day and entry time with the others, belongs to one pass only.
            const QString car = QString::number(4521 + i);
            AddPass(db, kDay, "입고", car, "09:12", "14:25", gross, tare);
            AddReceipt(db, {.car = car, .day = kYmd, .time = "09:12", .material = "대두박", .packing = "톤백",
                            .count = bags, .invoice = invoice});
        }
        auto w = openOn(QDate(2024, 3, 5));
        w->CmdQry_Click();
        FlexGrid* g = w->Page0->Msfg;
        QCOMPARE(g->Rows(), passes + 1);
        // QTEST looks up the expected value in the data row by column name, which is why these
        // columns are not fetched above.
        QTEST(g->TextMatrix(1, ReceiptColumn::Net), "net");
        QTEST(g->TextMatrix(1, ReceiptColumn::Difference), "diff");
        // A figure too wide for its row at readable letters goes on two lines.
        QTEST(QString(w->Page0->Lbl실중량합->text()).remove(QLatin1Char('\n')), "netTotal");
        QTEST(QString(w->Page0->Lbl송장합->text()).remove(QLatin1Char('\n')), "invoiceTotal");
    }

    // The two total labels (68 px, right-aligned, between captions) show a month of 100,000,000 kg
    // and totals of 22 and 26 characters whole: grown into free room only, then narrowed; never
    // cut at the left, never over "실중량 합계", "송장량 합계" or each other.
    void totalLabelsShowWholeFigures_data()
    {
        QTest::addColumn<qlonglong>("gross");
        QTest::addColumn<int>("passes");
        QTest::addColumn<QString>("total");
        QTest::newRow("100,000,000") << 100000000LL << 1 << "100,000,000";
        QTest::newRow("22 characters") << 12345678901290336LL << 1 << "12,345,678,901,290,336";
        // Each of the two weights fits a signed 64-bit integer, but their sum,
        // 12,345,678,901,234,567,890, does not (the limit is about 9.22 x 10^18). The total
        // therefore has to be added in something wider than qlonglong.
        QTest::newRow("26 characters") << 6172839450617283945LL << 2 << "12,345,678,901,234,567,890";
    }
    // Tare is 0 and no packing is given, so net equals gross and, with the invoice set to the
    // gross as well, both labels must show the same total.
    void totalLabelsShowWholeFigures()
    {
        QFETCH(qlonglong, gross);
        QFETCH(int, passes);
        QFETCH(QString, total);
        TestDatabase db;
        for (int i = 0; i < passes; ++i) {
            const QString car = QString::number(4521 + i);
            AddPass(db, kDay, "입고", car, "09:12", "14:25", gross, 0);
            AddReceipt(db, {.car = car, .day = kYmd, .time = "09:12", .material = "대두박", .invoice = gross});
        }
        auto w = openOn(QDate(2024, 3, 5));
        w->show();
        PageReceipts* p = w->Page0;
        // Taken before the first query, while the label still has the font it was built with; the
        // end of the test compares against it.
        const QFont own = p->Lbl실중량합->font();
        w->CmdQry_Click();
        // Comparing the message texts with an empty list, instead of testing for emptiness, prints
        // any unexpected message when the test fails.
        QCOMPARE(db.msgs.texts(), QStringList());
        // The line break a wide figure may contain is removed before comparing, so only the digits
        // and separators count here; how they are laid out is checked by the lines that follow.
        QCOMPARE(QString(p->Lbl실중량합->text()).remove(QLatin1Char('\n')), total);
        QCOMPARE(QString(p->Lbl송장합->text()).remove(QLatin1Char('\n')), total);
        QCOMPARE(xovtest::LabelFaults(p->Lbl실중량합) + xovtest::LabelFaults(p->Lbl송장합), QStringList());
        // Letters no smaller than the readable end of the figure rule (8 points, 85 %).
        for (QLabel* l : {p->Lbl실중량합, p->Lbl송장합}) {
            QVERIFY2(l->font().pointSizeF() >= kFigureLeastReadablePoints, qPrintable(l->font().toString()));
            // AnyStretch means no stretch was set and has the value 0, so it must be accepted
            // separately or an unnarrowed font would fail the lower limit.
            QVERIFY(l->font().stretch() == QFont::AnyStretch || l->font().stretch() >= kFigureLinesLeastStretch);
        }
        QVERIFY(!p->Lbl실중량합->geometry().intersects(p->Lbl송장합->geometry()));
        xovtest::ShootWidget(*w, QStringLiteral("receipts-totals-%1.png").arg(total.size()));
        // A small total again: the labels' own font.
        db.exec(Db::Plant, "delete from truckschedule");
        w->CmdQry_Click();
        QCOMPARE(p->Lbl실중량합->text(), QStringLiteral("0"));
        QCOMPARE(p->Lbl실중량합->font(), own);
    }

    // Three cases in one list: a complete pass with an invoice, one whose receipt has a null
    // invoice, and one that has not left. Missing figures must add nothing to either total and
    // must not keep their row out of the list.
    void totals()
    {
        TestDatabase db;
        AddPass(db, kDay, "입고", "4521", "09:12", "14:25", 30000, 12000);
        AddPass(db, kDay, "입고", "7788", "10:05", "10:40", 25500, 10250);
        AddPass(db, kDay, "입고", "3310", "11:30", QVariant(), 28000, QVariant());   // still in the yard
        AddReceipt(db, {.car = "4521", .day = kYmd, .time = "09:12", .material = "대두박", .invoice = 18100});
        AddReceipt(db, {.car = "7788", .day = kYmd, .time = "10:05", .material = "소맥", .invoice = QVariant()});
        auto w = openOn(QDate(2024, 3, 5));
        w->CmdQry_Click();
        QCOMPARE(w->Page0->Msfg->Rows(), 4);
        QCOMPARE(w->Page0->Lbl송장합->text(), QStringLiteral("18,100"));
        QCOMPARE(w->Page0->Lbl실중량합->text(), QStringLiteral("33,250"));   // 18,000 + 15,250
        // The open pass shows its gross weight, no tare and no net weight, and a blank exit time.
        const int open = column(w->Page0->Msfg, 3).indexOf(QStringLiteral("3310")) + 1;
        // An open pass shows a single space as exit time, not an empty string; the comparison is
        // exact, so the two are not interchangeable here.
        QCOMPARE(w->Page0->Msfg->TextMatrix(open, ReceiptColumn::OutTime), QStringLiteral(" "));
        QCOMPARE(w->Page0->Msfg->TextMatrix(open, ReceiptColumn::Empty), QString());
        QCOMPARE(w->Page0->Msfg->TextMatrix(open, ReceiptColumn::Net), QString());
        QCOMPARE(w->Page0->Msfg->TextMatrix(open, ReceiptColumn::Gross), QStringLiteral("28,000"));
    }

    // First fills the totals, then queries a day without passes. The labels must go back to "0";
    // if the query left them alone when no row is found, they would keep the 18,100 and 18,000 of
    // the day before.
    void emptyResultResetsTotals()
    {
        TestDatabase db;
        AddPass(db, kDay, "입고", "4521", "09:12", "14:25", 30000, 12000);
        AddReceipt(db, {.car = "4521", .day = kYmd, .time = "09:12", .material = "대두박", .invoice = 18100});
        auto w = openOn(QDate(2024, 3, 5));
        w->CmdQry_Click();
        QCOMPARE(w->Page0->Lbl송장합->text(), QStringLiteral("18,100"));
        w->DTPicker1->setDate(QDate(2024, 3, 6));
        w->CmdQry_Click();
        // Only the header remains, and finding nothing raises no message.
        QCOMPARE(w->Page0->Msfg->Rows(), 1);
        QCOMPARE(w->Page0->Lbl송장합->text(), QStringLiteral("0"));
        QCOMPARE(w->Page0->Lbl실중량합->text(), QStringLiteral("0"));
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // The expected cars are sorted as text, to match sortedColumn. The list of five under "none"
    // is every incoming pass of the day, including 3310, which has no receipt.
    void filters_data()
    {
        QTest::addColumn<QString>("vehicle");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("ship");
        QTest::addColumn<QStringList>("cars");
        QTest::newRow("none") << "" << "" << "" << QStringList{"3310", "4521", "5538", "7788", "9175"};
        // Filters are trimmed before use, so spaces alone count as no filter. Otherwise the
        // material or ship filter would drop 3310, which has neither.
        QTest::newRow("blanks") << "  " << "   " << " " << QStringList{"3310", "4521", "5538", "7788", "9175"};
        QTest::newRow("vehicle") << " 3310 " << "" << "" << QStringList{"3310"};
        QTest::newRow("material") << "" << "옥수수" << "" << QStringList{"4521"};
        // The material is matched exactly as typed: "ddgs" does not find "DDGS", while part of the
        // text is enough, as "DDG" in the next row shows.
        QTest::newRow("material as typed") << "" << "ddgs" << "" << QStringList{};
        QTest::newRow("material in capitals") << "" << "DDG" << "" << QStringList{"5538"};
        // The ship is turned to upper case before matching, so "pan" finds "PAN OCEAN". The
        // material filter gets no such treatment.
        QTest::newRow("ship upper-cased") << "" << "" << "pan" << QStringList{"4521"};
        // An apostrophe in a filter has to reach the database as part of the value; here "o'neil"
        // becomes "O'NEIL" and finds car 9175.
        QTest::newRow("ship with apostrophe") << "" << "" << "o'neil" << QStringList{"9175"};
        QTest::newRow("material with apostrophe") << "" << "소맥'피" << "" << QStringList{"9175"};
        // Filters combine with "and": "대두" alone also matches only 7788, and the vehicle filter
        // must not widen that.
        QTest::newRow("material and vehicle") << "7788" << "대두" << "" << QStringList{"7788"};
        QTest::newRow("vehicle without match") << "1234" << "" << "" << QStringList{};
    }
    void filters()
    {
        QFETCH(QString, vehicle);
        QFETCH(QString, material);
        QFETCH(QString, ship);
        QFETCH(QStringList, cars);
        TestDatabase db;
        AddPass(db, kDay, "입고", "4521", "09:12", "14:25", 30000, 12000);
        AddPass(db, kDay, "입고", "7788", "10:05", "10:40", 25500, 10250);
        AddPass(db, kDay, "입고", "3310", "11:30", "12:10", 28000, 11000);   // no receipt
        AddPass(db, kDay, "입고", "9175", "13:00", "13:30", 27000, 11000);
        AddPass(db, kDay, "입고", "5538", "14:00", "14:30", 26000, 11000);
        // Three passes that must never appear: an outgoing one, whose receipt below would match
        // both the "DDG" and the "pan" filter, and incoming ones of the day before and the day
        // after for cars that are also in the list. A leak would show as an extra or doubled car
        // number.
        AddPass(db, kDay, "출고", "2201", "08:00", "08:40", 21000, 11000, 10000);
        AddPass(db, "2024/03/04", "입고", "4521", "09:00", "09:30", 30000, 12000);
        AddPass(db, "2024/03/06", "입고", "7788", "09:00", "09:30", 30000, 12000);
        AddReceipt(db, {.car = "4521", .day = kYmd, .time = "09:12", .material = "수입옥수수", .ship = "PAN OCEAN"});
        AddReceipt(db, {.car = "7788", .day = kYmd, .time = "10:05", .material = "대두박", .ship = "대한제분"});
        AddReceipt(db, {.car = "9175", .day = kYmd, .time = "13:00", .material = "소맥'피", .ship = "O'NEIL TRADING"});
        AddReceipt(db, {.car = "5538", .day = kYmd, .time = "14:00", .material = "DDGS"});
        AddReceipt(db, {.car = "2201", .day = kYmd, .time = "08:00", .material = "DDGS", .ship = "PAN OCEAN"});
        auto w = openOn(QDate(2024, 3, 5));
        w->Page0->Txt입고차->setText(vehicle);
        w->Page0->TxtItem->setText(material);
        w->Page0->TxtShip->setText(ship);
        w->CmdQry_Click();
        QCOMPARE(sortedColumn(w->Page0->Msfg, 3), cars);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // Works on the query builder alone, without database or window: filter values must travel as
    // bound parameters and not appear in the SQL text.
    void valuesAreBound()
    {
        ReceiptFilter f{.fromDay = kDay, .toDay = kDay, .vehicle = " 4521 ", .material = "소맥'피", .ship = "o'neil"};
        const SqlBuilder q = ReceiptsQuery(f);
        // The left join is what keeps passes without a receipt in the list. The match is on the
        // exact text, including the three spaces, so reformatting the query makes this check fail.
        QVERIFY(q.text().contains(QStringLiteral("left   join tesmar_ipgo")));
        // Looks for fragments, such as "NEIL" for "O'NEIL", so that a value pasted in with its
        // apostrophe doubled or escaped would be found as well.
        for (const QString& value : {QStringLiteral("4521"), QStringLiteral("소맥"), QStringLiteral("NEIL"), kDay})
            QVERIFY2(!q.text().contains(value), qPrintable(value));
        QStringList bound;
        for (const auto& b : q.binds())
            bound << b.second.toString();
        // The order of the binds is part of the check: from, to, vehicle, material, ship. The
        // vehicle arrives trimmed and the ship in upper case; the material is unchanged.
        QCOMPARE(bound, (QStringList{kDay, kDay, "4521", "소맥'피", "O'NEIL"}));

        // The same filter, now for the receipts-only list. Its dates are still given with slashes,
        // but must be bound without them, since that query compares against the receipts' own day.
        f.receiptsOnly = true;
        bound.clear();
        const SqlBuilder q2 = ReceiptsQuery(f);
        for (const auto& b : q2.binds())
            bound << b.second.toString();
        QCOMPARE(bound, (QStringList{kYmd, kYmd, "4521", "소맥'피", "O'NEIL"}));
    }

    // In this mode the rows come from the receipts and not from the passes: 3310 has a pass on the
    // day but no receipt, so it is missing from the list.
    void receiptsOnly()
    {
        TestDatabase db;
        AddPass(db, kDay, "입고", "4521", "09:12", "14:25", 30000, 12000);
        AddPass(db, kDay, "입고", "3310", "11:30", "12:10", 28000, 11000);
        AddReceipt(db, {.car = "4521", .day = kYmd, .time = "09:12", .material = "DDGS", .packing = "톤백", .count = 3,
                        .packing1 = "파레트", .count1 = 2, .invoice = 29900, .gross = 30000, .receivedAt = "09:20"});
        // Receipts of the days just after and before the range.
        AddReceipt(db, {.car = "7788", .day = "20240306", .time = "10:00", .material = "소맥", .gross = 20000});
        AddReceipt(db, {.car = "9175", .day = "20240304", .time = "10:00", .material = "소맥", .gross = 20000});
        auto w = openOn(QDate(2024, 3, 5));
        w->Page0->Chk_ipgo->setChecked(true);
        w->CmdQry_Click();
        FlexGrid* g = w->Page0->Msfg;
        QCOMPARE(g->Rows(), 2);
        QCOMPARE(g->TextMatrix(1, ReceiptColumn::Day), QStringLiteral("2024/03/05"));
        QCOMPARE(g->TextMatrix(1, ReceiptColumn::Kind), QStringLiteral("입고"));
        QCOMPARE(g->TextMatrix(1, ReceiptColumn::Vehicle), QStringLiteral("4521"));
        // The entry time shown is the receipt's receivedAt, not the 09:12 that links it to the
        // pass.
        QCOMPARE(g->TextMatrix(1, ReceiptColumn::InTime), QStringLiteral("09:20"));
        QCOMPARE(g->TextMatrix(1, ReceiptColumn::OutTime), QStringLiteral(" "));
        // The tare of 12,000 known from the pass is not used: the column shows "0", and the net is
        // the receipt's gross less packing, 30,000 - 50 = 29,950. Against the invoice of 29,900
        // that leaves 50.
        QCOMPARE(g->TextMatrix(1, ReceiptColumn::Empty), QStringLiteral("0"));
        QCOMPARE(g->TextMatrix(1, ReceiptColumn::Net), QStringLiteral("29,950"));
        QCOMPARE(g->TextMatrix(1, ReceiptColumn::Difference), QStringLiteral("50"));
        QCOMPARE(g->TextMatrix(1, ReceiptColumn::Gross), QStringLiteral("30,000"));

        // 3310 does have a pass on this day, so an empty list shows that the vehicle filter too
        // works on receipts here.
        w->Page0->Txt입고차->setText(QStringLiteral("3310"));
        w->CmdQry_Click();
        QCOMPARE(g->Rows(), 1);
    }

    // Ticking the box disables the register button and unticking enables it again. The list stays
    // as it was until the next query.
    void receiptsOnlySwitchesTheRegisterButton()
    {
        TestDatabase db;
        AddPass(db, kDay, "입고", "4521", "09:12", "14:25", 30000, 12000);
        auto w = openOn(QDate(2024, 3, 5));
        w->CmdQry_Click();
        // A button of the test's own is put in Cmd0Ent so its state can be watched. Fme0 is its
        // parent and deletes it, so the test must not.
        auto* reg = new QPushButton(QStringLiteral("등록"), w->Page0->Fme0);
        w->Page0->Cmd0Ent = reg;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Clicks near the left edge, on the box itself: a QCheckBox ignores clicks in the empty
        // space to the right of its text. A real click also runs the handlers a user would
        // trigger.
        QTest::mouseClick(w->Page0->Chk_ipgo, Qt::LeftButton, {}, QPoint(8, w->Page0->Chk_ipgo->height() / 2));
        QVERIFY(w->Page0->Chk_ipgo->isChecked());
        QVERIFY(!reg->isEnabled());
        QCOMPARE(w->Page0->Msfg->TextMatrix(1, ReceiptColumn::Kind), QString());   // not queried again
        QTest::mouseClick(w->Page0->Chk_ipgo, Qt::LeftButton, {}, QPoint(8, w->Page0->Chk_ipgo->height() / 2));
        QVERIFY(reg->isEnabled());
    }

    // A pass with a receipt cannot be forced out: the click gives the message and the exit time
    // stays null in the table.
    void forcedExitRefusedForReceipt()
    {
        TestDatabase db;
        AddPass(db, kDay, "입고", "4521", "09:12", QVariant(), 30000, QVariant());
        AddReceipt(db, {.car = "4521", .day = kYmd, .time = "09:12", .material = "대두박"});
        auto w = openOn(QDate(2024, 3, 5));
        w->CmdQry_Click();
        w->Page0->Msfg->setRow(1);
        w->Page0->Cmd00_Click();
        QCOMPARE(db.msgs.texts(), QStringList{QStringLiteral("입고차량은 강제출고되지 않습니다.")});
        QCOMPARE(db.scalar(Db::Plant, "select count(*) from truckschedule where outtime is null").toInt(), 1);
    }

    // The exit time must be written to one pass only. Each of the other three differs from the
    // selected one in a single part of its key: entry time, car or day. An update that left out
    // one of the three would change one of them too.
    void forcedExit()
    {
        TestDatabase db;
        AddPass(db, kDay, "입고", "4521", "09:12", QVariant(), 30000, QVariant());
        AddPass(db, kDay, "입고", "4521", "15:40", QVariant(), 31000, QVariant());
        AddPass(db, kDay, "입고", "7788", "09:12", QVariant(), 25000, QVariant());
        // The same car and time the day before, still open.
        AddPass(db, "2024/03/04", "입고", "4521", "09:12", QVariant(), 30000, QVariant());
        auto w = openOn(QDate(2024, 3, 5));
        w->CmdQry_Click();
        FlexGrid* g = w->Page0->Msfg;
        // Row 0 is the header, so it can stand for "not found" until the loop finds the pass.
        int row = 0;
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, ReceiptColumn::Vehicle) == QStringLiteral("4521") && g->TextMatrix(r, ReceiptColumn::InTime) == QStringLiteral("09:12"))
                row = r;
        QVERIFY(row > 0);
        g->setRow(row);
        // A fixed clock makes the expected time certain. With 30 seconds past 23:59 the result
        // also shows that seconds are cut off: rounding up would give 00:00.
        w->Page0->SetClock([] { return QDateTime(QDate(2024, 3, 5), QTime(23, 59, 30)); });
        w->Page0->Cmd00_Click();
        QVERIFY(db.msgs.boxes.isEmpty());
        const QStringList rows = db.rows(Db::Plant, "select carcode,intime,nvl(outtime,'-') from truckschedule where jobdate = ? "
                                                  "order by carcode,intime",
                                         {kDay});
        QCOMPARE(rows.size(), 3);
        // The third field of "car|entry|exit". rows[0] is the 09:12 pass because the query sorts
        // by car and then entry time.
        const QString out = rows[0].section('|', 2);
        // The PC's time of the click, to the minute.
        QCOMPARE(out, QStringLiteral("23:59"));
        QCOMPARE(rows[1], QStringLiteral("4521|15:40|-"));
        QCOMPARE(rows[2], QStringLiteral("7788|09:12|-"));
        QCOMPARE(db.rows(Db::Plant, "select carcode,intime,nvl(outtime,'-') from truckschedule where jobdate = '2024/03/04'"),
                 QStringList{"4521|09:12|-"});
        // The list was queried again and shows the exit time.
        bool shown = false;
        for (int r = 1; r < g->Rows(); ++r)
            shown |= g->TextMatrix(r, ReceiptColumn::Vehicle) == QStringLiteral("4521") && g->TextMatrix(r, ReceiptColumn::OutTime) == out;
        QVERIFY(shown);
    }

    // Nothing was queried or selected before the click, so there is no pass to force out. The
    // click must change nothing in the table and give no message, yet it fills the list: 2 rows,
    // the header and the open pass.
    void forcedExitOnHeaderRowQueriesAgain()
    {
        TestDatabase db;
        AddPass(db, kDay, "입고", "4521", "09:12", QVariant(), 30000, QVariant());
        auto w = openOn(QDate(2024, 3, 5));
        w->Page0->Cmd00_Click();
        QVERIFY(db.msgs.boxes.isEmpty());
        QCOMPARE(w->Page0->Msfg->Rows(), 2);
        QCOMPARE(db.scalar(Db::Plant, "select count(*) from truckschedule where outtime is null").toInt(), 1);
    }

    void forcedExitFailure()
    {
        TestDatabase db;
        AddPass(db, kDay, "입고", "4521", "09:12", QVariant(), 30000, QVariant());
        // The trigger makes every update of the table fail with the text "locked", which lets the
        // test see the database's own error text in the message after the fixed first line.
        db.exec(Db::Plant, "create trigger no_update before update on truckschedule begin select raise(abort, 'locked'); end");
        auto w = openOn(QDate(2024, 3, 5));
        w->CmdQry_Click();
        w->Page0->Msfg->setRow(1);
        w->Page0->Cmd00_Click();
        QCOMPARE(db.msgs.texts(), QStringList{QStringLiteral("구매차량강제출고시 오류발생\r\nlocked")});
        QCOMPARE(db.scalar(Db::Plant, "select count(*) from truckschedule where outtime is null").toInt(), 1);
    }

    // A pass removed since the list was read is not "forced out".
    void forcedExitOfAPassGoneMeanwhile()
    {
        TestDatabase db;
        AddPass(db, kDay, "입고", "4521", "09:12", QVariant(), 30000, QVariant());
        auto w = openOn(QDate(2024, 3, 5));
        w->CmdQry_Click();
        db.exec(Db::Plant, "delete from truckschedule");
        w->Page0->Msfg->setRow(1);
        w->Page0->Cmd00_Click();
        QCOMPARE(db.msgs.texts(), QStringList{"구매차량강제출고시 오류발생\r\n" + NoRowChangedText()});
    }

    // A car with two or more open passes on the day loses all of them, not all but one. Here that
    // is 6603 and 2201, two passes each. An open pass has an entry time and no exit time; the
    // other rows each miss one of the conditions and must survive.
    void duplicateDelete()
    {
        TestDatabase db;
        // The clock of the test database and the date in the window are both set to 5 March, so
        // the day worked on is the same whichever of the two is read.
        OracleSqlite::setClock(QDateTime(QDate(2024, 3, 5), QTime(16, 0)));
        AddPass(db, kDay, "입고", "6603", "10:01", QVariant(), 27350, QVariant());
        AddPass(db, kDay, "입고", "6603", "10:04", QVariant(), 27350, QVariant());
        AddPass(db, kDay, "입고", "4521", "09:12", QVariant(), 30000, QVariant());    // one open pass
        AddPass(db, kDay, "입고", "7788", "08:00", "08:30", 25000, 10000);            // left
        AddPass(db, kDay, "입고", "7788", "11:00", QVariant(), 25000, QVariant());    // one open pass
        // Two open passes of one car, but on the day before: they stay, so the day limits the
        // delete.
        AddPass(db, "2024/03/04", "입고", "3310", "09:00", QVariant(), 28000, QVariant());
        AddPass(db, "2024/03/04", "입고", "3310", "09:05", QVariant(), 28000, QVariant());
        // An outgoing car is treated the same way as an incoming one: both of 2201's passes are
        // removed.
        AddPass(db, kDay, "출고", "2201", "08:00", QVariant(), QVariant(), 11000);
        AddPass(db, kDay, "출고", "2201", "08:10", QVariant(), QVariant(), 11000);
        // Beside 6603's open passes: its pass of the day that has left, its open pass of the day before.
        AddPass(db, kDay, "입고", "6603", "08:00", "08:30", 27350, 10000);
        AddPass(db, "2024/03/04", "입고", "6603", "10:01", QVariant(), 27350, QVariant());
        // Beside 4521's one open pass of the day: its open pass of the day before, and a pass of
        // the day without an entry time; neither makes it a duplicate.
        AddPass(db, "2024/03/04", "입고", "4521", "17:30", QVariant(), 30000, QVariant());
        const QString noEntry = "insert into truckschedule (jobdate,gubun,carcode,intime,outtime) values (?,'입고',?,null,null)";
        db.exec(Db::Plant, noEntry, {kDay, "4521"});
        // 6603's pass of the day without an entry time is no open pass: it stays.
        db.exec(Db::Plant, noEntry, {kDay, "6603"});
        auto w = openOn(QDate(2024, 3, 5));
        // 14 rows at this point; the delete below takes 4 and leaves the 10 listed.
        const int before = db.scalar(Db::Plant, "select count(*) from truckschedule").toInt();

        // The answer must be queued before the click, because the handler asks its question while
        // CmdDel_Click is still running. No has to end it there, with no second message and no row
        // removed.
        db.msgs.answers.enqueue(MsgButton::No);
        w->CmdDel_Click();
        QCOMPARE(db.msgs.texts(), QStringList{QStringLiteral("삭제하시겠습니까?")});
        QCOMPARE(db.scalar(Db::Plant, "select count(*) from truckschedule").toInt(), before);

        db.msgs.clear();
        db.msgs.answers.enqueue(MsgButton::Yes);
        w->CmdDel_Click();
        // The number in the message counts deleted passes, not cars: 4 passes of 2 cars.
        QCOMPARE(db.msgs.texts(), (QStringList{"삭제하시겠습니까?", "4대 삭제되었습니다."}));
        // Within a car, the pass without an entry time is expected last, which is where Oracle
        // puts nulls in ascending order.
        QCOMPARE(db.rows(Db::Plant, "select jobdate,carcode,nvl(intime,'-') from truckschedule order by jobdate,carcode,intime"),
                 (QStringList{"2024/03/04|3310|09:00", "2024/03/04|3310|09:05", "2024/03/04|4521|17:30", "2024/03/04|6603|10:01",
                              "2024/03/05|4521|09:12", "2024/03/05|4521|-", "2024/03/05|6603|08:00", "2024/03/05|6603|-",
                              "2024/03/05|7788|08:00", "2024/03/05|7788|11:00"}));

        // Nothing left to remove.
        db.msgs.clear();
        db.msgs.answers.enqueue(MsgButton::Yes);
        // A second run finds no duplicates and still reports, with 0. The survivors, such as 6603
        // with one departed pass and one without an entry time, do not count as duplicates now
        // either.
        w->CmdDel_Click();
        QCOMPARE(db.msgs.texts(), (QStringList{"삭제하시겠습니까?", "0대 삭제되었습니다."}));
    }

    // The trigger refuses the delete after the question was answered with Yes. The second box must
    // be the error instead of the count, and both passes must still be there.
    void duplicateDeleteFailure()
    {
        TestDatabase db;
        OracleSqlite::setClock(QDateTime(QDate(2024, 3, 5), QTime(16, 0)));
        AddPass(db, kDay, "입고", "6603", "10:01", QVariant(), 27350, QVariant());
        AddPass(db, kDay, "입고", "6603", "10:04", QVariant(), 27350, QVariant());
        db.exec(Db::Plant, "create trigger no_delete before delete on truckschedule begin select raise(abort, 'locked'); end");
        auto w = openOn(QDate(2024, 3, 5));
        db.msgs.answers.enqueue(MsgButton::Yes);
        w->CmdDel_Click();
        QCOMPARE(db.msgs.boxes.size(), 2);
        // Only the start is compared; what follows it in the message is left open.
        QVERIFY(db.msgs.boxes[1].text.startsWith(QStringLiteral("출차안한 차량 삭제시 오류발생")));
        QCOMPARE(db.scalar(Db::Plant, "select count(*) from truckschedule").toInt(), 2);
    }

    // The gross weights have one, two and three digits before the comma, so sorting them as text
    // would give "128,000", "30,000", "9,500". The expected order is by number.
    void sortByHeader()
    {
        TestDatabase db;
        AddPass(db, kDay, "입고", "4521", "09:12", "14:25", 30000, 12000);
        AddPass(db, kDay, "입고", "7788", "10:05", "10:40", 9500, 1250);
        AddPass(db, kDay, "입고", "3310", "11:30", "12:10", 128000, 11000);
        auto w = openOn(QDate(2024, 3, 5));
        w->CmdQry_Click();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        FlexGrid* g = w->Page0->Msfg;
        QHeaderView* h = g->horizontalHeader();
        // Column 10 is the gross weight. The click lands 10 pixels inside the section, away from
        // its edge, where a header may take it as the start of a resize.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(10) + 10, h->height() / 2));
        QCOMPARE(column(g, 10), (QStringList{"9,500", "30,000", "128,000"}));
        // Whole rows have to move together: the cars follow their weights, and the vehicle cell in
        // the new first row is still yellow.
        QCOMPARE(column(g, 3), (QStringList{"7788", "4521", "3310"}));
        QCOMPARE(g->CellBackColor(1, ReceiptColumn::Vehicle), QColor(255, 255, 0));
    }
};

XOV_TEST_CLASS(TestPageReceipts)
#include "tst_receipts.moc"
