// Realtime receivables (page 6): the opening balance, the movements since, the open bills and
// the credit limit per customer, the customer kinds, the six totals, the sorts and the checks.
#include "flexgrid.h"
#include "gridroutines.h"
#include "receivablespage.h"
#include "receivablesquery.h"
#include "salesrows.h"
#include "sale2filterbar.h"
#include "engine.h"
#include "screenshot.h"
#include "figurefit.h"
#include "testmain.h"
#include "textfit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

namespace ReceivablesColumn = receivables::ReceivablesColumn;

namespace {
// The tests count in months from this day: May is this month, April last month, March the month
// before last. init() sets the database clock to it.
const QDate kToday{2024, 5, 20};
const QDate kLastMonthEnd{2024, 4, 30};

// An empty status is stored as ten blanks and makes an ordinary customer; "J" is a stopped one and
// "D" a bad debt. The address must be added before the update, which would otherwise find no row
// to change.
void customer(TestDatabase& db, int an8, const QString& name, const QString& status = QString(), const QString& store = "11000")
{
    AddCustomer(db, an8, name, store);
    db.exec(Db::Erp, "update proddta.f0101 set absic = ? where aban8 = ?", {status.leftJustified(10), an8});
    AddGroup(db, an8, "1", "20002");
}

// Of these customers only 30012, 30013 and 30016 belong in the list. The others each fail one
// condition: bad debt, hidden, number out of range, or no customer's address.
void fixture(TestDatabase& db)
{
    AddStore(db, "11000", "본사영업");
    AddStore(db, "14220", "전주영업소");
    customer(db, 30012, "은빛농장");
    customer(db, 30013, "솔밭축산", "J", "14220");
    customer(db, 30014, "큰들목장", "D");
    customer(db, 30015, "숨은농장");
    // The update works on the group row that customer() has just added; without that row nothing
    // would be marked hidden.
    db.exec(Db::Erp, "update tesmar.custgb set 숨김 = 'Y' where 거래처 = 30015");
    customer(db, 30000, "범위밖농장");
    customer(db, 60002, "범위밖목장");
    customer(db, 30016, "어음농장");
    // The customers to be left out get the same 1,000,000 as the others, so one let in by mistake
    // raises the opening total above the expected 2,000,000 of 30012 and 30013.
    for (int an8 : {30012, 30013, 30014, 30015, 30000, 60002})
        AddBalance(db, BalanceRow{.day = kLastMonthEnd, .an8 = an8, .balance = 1000000});
    // 30016 owes nothing but holds an open bill; a bill paid, a voided bill and cash in collection are none.
    AddReceipt(db, Receipt{.day = QDate(2024, 3, 5), .an8 = 30016, .amount = 80000, .bill = true, .state = "3"});
    AddReceipt(db, Receipt{.day = QDate(2024, 3, 6), .an8 = 30016, .amount = 1000, .bill = true, .state = "0"});
    AddReceipt(db, Receipt{.day = QDate(2024, 3, 7), .an8 = 30016, .amount = 2000, .bill = true, .voided = QDate(2024, 3, 8),
                           .state = "3"});
    AddReceipt(db, Receipt{.day = QDate(2024, 3, 9), .an8 = 30016, .amount = 4000, .state = "3"});
    // An opening of 0 with an open bill of 80,000 tells the two receivables apart: 0 without
    // bills, 80,000 with them.
    AddBalance(db, BalanceRow{.day = kLastMonthEnd, .an8 = 30016, .balance = 0});
    // An address that is no customer's, and a balance of this month that is no opening.
    customer(db, 30017, "사료공급처");
    db.exec(Db::Erp, "update proddta.f0101 set abat1 = 'V' where aban8 = 30017");
    AddBalance(db, BalanceRow{.day = kLastMonthEnd, .an8 = 30017, .balance = 1000000});
    // Dated within May, so it must not be taken for the opening; 30012 keeps its 1,000,000 of 30
    // April.
    AddBalance(db, BalanceRow{.day = QDate(2024, 5, 15), .an8 = 30012, .balance = 3000});
}

// Bad-debt entries of customers of three stores; amounts as typed into the remark.
void badDebts(TestDatabase& db)
{
    AddStoresAndCustomers(db);
    AddGroup(db, 30012, "1", "20002");
    AddGroup(db, 30013, "1", "21001");
    AddGroup(db, 30014, "2", "20002");
    // Four entries count: 10 + 2 + 2,500,000 + 300 = 2,500,312. Left out are the empty text, "1"
    // itself, "05", which as text sorts before "1", "-3", "12a", which sorts after "1" but is not
    // all digits, and 999, which is of kind K4.
    const QList<std::tuple<int, QString, QString>> entries{
        {30012, "K5 ", "10"}, {30012, "K5 ", "2"}, {30012, "K5 ", ""}, {30012, "K5 ", "1"}, {30013, "K5 ", "05"},
        {30013, "K5 ", "-3"}, {30013, "K5 ", "12a"}, {30013, "K5 ", "2500000"}, {30014, "K5 ", "300"}, {30012, "K4 ", "999"}};
    for (const auto& [an8, kind, amount] : entries)
        db.exec(Db::Erp,
                "insert into proddta.f0150 (MAAN8,MAOSTP,MARMK,MABEFD,MAUSER,MAUPMJ,MAUPMT) values (?,?,?,?,'KIMJH',?,90507)",
                {an8, kind, amount, Jd(QDate(2024, 5, 2)), Jd(QDate(2024, 5, 3))});
}

struct Window {
    // Owns the whole window; `page` points into it, and must be declared after it because its
    // initializer reads `w`.
    std::unique_ptr<FrmSale2> w;
    ReceivablesPage* page;
    explicit Window(const Sale2User& u = Sale2User())
        : w(OpenSalesOverview(u))
        , page(w->Page6)
    {
    }
    // Column `col` of the customer's row.
    QString cell(int an8, int col) const
    {
        for (int r = 1; r < page->Msfg6->Rows(); ++r)
            if (page->Msfg6->TextMatrix(r, ReceivablesColumn::Customer) == QString::number(an8))
                return page->Msfg6->TextMatrix(r, col);
        return QStringLiteral("<none>");
    }
    // Sorted, so that only membership is compared and not the order of the rows.
    QStringList customers() const
    {
        QStringList out = GridColumnTexts(*page->Msfg6, ReceivablesColumn::Customer);
        out.sort();
        return out;
    }
    QStringList totals() const
    {
        // The order the expected lists follow: opening, sales, receipts, receivable, open bills,
        // receivable with bills.
        QStringList out;
        for (QLabel* l : {page->LblJM, page->LblDp, page->LblDi, page->LblHmisu, page->LblME, page->LblMpe})
            out << l->text();
        return out;
    }
};
} // namespace

class TestReceivables : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this before each test and each of its data rows, so no run depends on a clock
    // left by another.
    void init() { OracleSqlite::setClock(QDateTime(kToday, QTime(9, 0))); }

    // The movements since the opening, with and without the lines and receipts after this month.
    void movements_data()
    {
        QTest::addColumn<bool>("thisMonthOnly");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QStringList>("totals");
        // Sales are 200,000 plus 10% VAT and 50,000 untaxed, 270,000; receipts 100,000 + 30,000.
        // So 30012 owes 1,000,000 + 270,000 - 130,000 = 1,140,000. The totals add the 1,000,000 of
        // 30013 and the 80,000 bill of 30016.
        QTest::newRow("default ticks") << false << QStringList{"당월이후판매액", "당월이후입금액"}
                                       << QStringList{"1,000,000", "270,000", "130,000", "1,140,000", "0", "1,140,000"}
                                       << QStringList{"2,000,000", "270,000", "130,000", "2,140,000", "80,000", "2,220,000"};
        // Without June, sales fall to 220,000 and receipts to 100,000, which gives 1,120,000; the
        // headers change their wording with the tick.
        QTest::newRow("this month only") << true << QStringList{"당월판매액", "당월입금액"}
                                         << QStringList{"1,000,000", "220,000", "100,000", "1,120,000", "0", "1,120,000"}
                                         << QStringList{"2,000,000", "220,000", "100,000", "2,120,000", "80,000", "2,200,000"};
    }
    void movements()
    {
        QFETCH(bool, thisMonthOnly);
        QFETCH(QStringList, headers);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, totals);
        TestDatabase db;
        fixture(db);
        AddOrderLine(db, OrderLine{.doco = 1, .day = QDate(2024, 5, 3), .amount = 200000});
        AddOrderLine(db, OrderLine{.doco = 2, .day = QDate(2024, 6, 2), .amount = 50000, .tax = "  "});
        AddOrderLine(db, OrderLine{.doco = 3, .day = QDate(2024, 5, 3), .amount = 9000, .last = "980"});   // cancelled
        AddOrderLine(db, OrderLine{.doco = 4, .day = QDate(2024, 4, 3), .amount = 7000});                  // last month
        AddReceipt(db, Receipt{.day = QDate(2024, 5, 10), .amount = 100000});
        AddReceipt(db, Receipt{.day = QDate(2024, 6, 1), .amount = 30000});
        // Left out: a sample, a line not yet past 501, a line and a receipt of last month's last day, one of
        // another company.
        AddOrderLine(db, OrderLine{.doco = 7, .day = kLastMonthEnd, .amount = 6000});
        AddOrderLine(db, OrderLine{.doco = 5, .day = QDate(2024, 5, 3), .dcto = "SJ", .amount = 3000});
        AddOrderLine(db, OrderLine{.doco = 6, .day = QDate(2024, 5, 3), .amount = 4000, .last = "501"});
        AddReceipt(db, Receipt{.day = QDate(2024, 4, 30), .amount = 8000});
        AddReceipt(db, Receipt{.day = QDate(2024, 5, 10), .amount = 16000, .company = "00002"});
        Window x;
        // Set before the click, since the query is run by the handler and the box has to be in its
        // final state by then.
        x.page->Chk당월->setChecked(thisMonthOnly);
        x.page->CmdMisu_Click();
        QCOMPARE(db.msgs.texts(), QStringList{});
        QCOMPARE(x.w->SSTab1->currentIndex(), int(FrmSale2::PageReceivables));
        FlexGrid* g = x.page->Msfg6;
        QCOMPARE((QStringList{g->TextMatrix(0, ReceivablesColumn::Sales), g->TextMatrix(0, ReceivablesColumn::Receipts)}), headers);
        // Every customer of the range but the bad debts and the hidden one, zero receivables too.
        QCOMPARE(x.customers(), (QStringList{"30012", "30013", "30016"}));
        // Columns 6, 8, 10, 12, 14 and 17 hold the formatted amounts: opening, sales, receipts,
        // receivable, bills and receivable with bills.
        QCOMPARE((QStringList{x.cell(30012, 6), x.cell(30012, 8), x.cell(30012, 10), x.cell(30012, 12), x.cell(30012, 14),
                              x.cell(30012, 17)}),
                 cells);
        // Column 7 is the companion of column 6, the same amount divided by 100 and without
        // commas: 1,000,000 gives 10000. For column 13 the expected text is made from "1,140,000"
        // by dropping the commas and the last two digits, 11400, which works because the amount is
        // a multiple of 100. remove() changes cells[3] itself, so this must come after the
        // comparison with `cells`.
        QCOMPARE((QStringList{x.cell(30012, 2), x.cell(30012, 3), x.cell(30012, 4), x.cell(30012, 7), x.cell(30012, 13)}),
                 (QStringList{" 은빛농장", "11000", " 본사영업", "10000", cells[3].remove(',').chopped(2)}));
        // Of the four receipts of 30016 only the open bill counts, hence a bill count of 1 in
        // column 16.
        QCOMPARE((QStringList{x.cell(30016, 12), x.cell(30016, 14), x.cell(30016, 16), x.cell(30016, 17)}),
                 (QStringList{"0", "80,000", "1", "80,000"}));
        QCOMPARE(g->CellBackColor(1, ReceivablesColumn::WithoutBills), receivables::kWithoutBills);
        QCOMPARE(g->CellBackColor(1, ReceivablesColumn::WithBills), receivables::kWithBills);
        QCOMPARE(g->CellForeColor(1, ReceivablesColumn::Opening + 1), receivables::kCompanion);   // its companion
        QCOMPARE(x.totals(), totals);
    }

    // Balances past what a double holds: every digit in the cells, their companions and the totals.
    void exactBalances_data()
    {
        QTest::addColumn<qlonglong>("balance");   // of 30012 and 30013
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("companion");
        QTest::addColumn<QStringList>("totals");
        // The total of the two customers is twice the balance, and the last figure adds the 80,000
        // bill of 30016. One rounding through a double on the way would change the closing digits.
        QTest::newRow("17 digits") << 12345678901234567LL << "12,345,678,901,234,567" << "123456789012345.67"
                                   << QStringList{"24,691,357,802,469,134", "0", "0", "24,691,357,802,469,134", "80,000",
                                                  "24,691,357,802,549,134"};
        // This is 2^53 + 1, the first whole number a double can't hold; it would come back as
        // ...992.
        QTest::newRow("a total past 2^53") << 9007199254740993LL << "9,007,199,254,740,993" << "90071992547409.93"
                                           << QStringList{"18,014,398,509,481,986", "0", "0", "18,014,398,509,481,986",
                                                          "80,000", "18,014,398,509,561,986"};
    }
    void exactBalances()
    {
        QFETCH(qlonglong, balance);
        QFETCH(QString, cell);
        QFETCH(QString, companion);
        QFETCH(QStringList, totals);
        TestDatabase db;
        fixture(db);
        // There are no movements in this test, so the receivable in column 12 must repeat the
        // opening digit for digit, and the sales and receipts totals are 0.
        db.exec(Db::Erp, "update proddta.f58k4252 set krenbl = ? where kran8 in (30012, 30013)", {balance});
        Window x;
        x.page->CmdMisu_Click();
        QCOMPARE(db.msgs.texts(), QStringList{});
        QCOMPARE(x.cell(30012, 6), cell);
        QCOMPARE(x.cell(30012, 7), companion);
        QCOMPARE(x.cell(30012, 12), cell);
        QCOMPARE(x.totals(), totals);
    }

    // The customer kinds of the two boxes, and the receivables of 0 without bills.
    void kinds_data()
    {
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<bool>("ordinary");
        QTest::addColumn<bool>("zeroIncluded");
        QTest::addColumn<QStringList>("customers");
        // Of the fixture only 30013 has the status "J".
        QTest::newRow("stopped only") << true << false << true << QStringList{"30013"};
        QTest::newRow("ordinary only") << false << true << true << QStringList{"30012", "30016"};
        QTest::newRow("neither") << false << false << true << QStringList{};
        // 30016 drops out although it holds a bill of 80,000: the receivable without bills
        // decides, and that is 0.
        QTest::newRow("without zero") << true << true << false << QStringList{"30012", "30013"};
    }
    void kinds()
    {
        QFETCH(bool, stopped);
        QFETCH(bool, ordinary);
        QFETCH(bool, zeroIncluded);
        QFETCH(QStringList, customers);
        TestDatabase db;
        fixture(db);
        Window x;
        x.page->ChkJ->setChecked(stopped);
        x.page->ChkN->setChecked(ordinary);
        x.page->Chk0w->setChecked(zeroIncluded);
        x.page->CmdMisu_Click();
        QCOMPARE(db.msgs.texts(), QStringList{});
        QCOMPARE(x.customers(), customers);
        // With no customer listed the six labels are empty, not "0".
        if (customers.isEmpty())
            QCOMPARE(x.totals(), QStringList(6, QString()));
        // 30013 is the only customer here, so row 1 is its row and carries the colour of the
        // stopped kind.
        if (stopped && !ordinary) {
            QCOMPARE(x.cell(30013, 5), QStringLiteral("중단자"));
            QCOMPARE(x.page->Msfg6->CellBackColor(1, ReceivablesColumn::Kind), receivables::kStopped);
        }
        if (ordinary && !stopped)
            QCOMPARE(x.cell(30012, 5), QString());
    }

    // The credit limit: an excess only above a limit of more than 1.
    void limits_data()
    {
        QTest::addColumn<QVariant>("limit");
        QTest::addColumn<int>("receivable");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("at the limit") << QVariant(500) << 500 << QStringList{"500", "5", "", ""};
        // 501 - 500 leaves an excess of 1, and its companion is 1 / 100 = 0.01. The row before
        // shows that reaching the limit exactly is no excess.
        QTest::newRow("one over") << QVariant(500) << 501 << QStringList{"500", "5", "1", "0.01"};
        // 900 is far above a limit of 1, and still no excess is shown.
        QTest::newRow("limit of 1") << QVariant(1) << 900 << QStringList{"1", "0.01", "", ""};
        // An invalid QVariant stands for a customer without a limit row. All four cells are then
        // empty, which differs from a limit of 0.
        QTest::newRow("no limit row") << QVariant() << 900 << QStringList{"", "", "", ""};
    }
    void limits()
    {
        QFETCH(QVariant, limit);
        QFETCH(int, receivable);
        QFETCH(QStringList, cells);
        TestDatabase db;
        customer(db, 30020, "한도농장");
        // With no movements the opening is the receivable, so the limit is compared with exactly
        // this number.
        AddBalance(db, BalanceRow{.day = kLastMonthEnd, .an8 = 30020, .balance = receivable});
        if (limit.isValid())
            db.exec(Db::Erp, "insert into proddta.f03012 (AIAN8,AIACL) values (30020,?)", {limit});
        Window x;
        x.page->CmdMisu_Click();
        // Columns 19 to 22: the limit, its companion, the excess and its companion.
        QCOMPARE((QStringList{x.cell(30020, 19), x.cell(30020, 20), x.cell(30020, 21), x.cell(30020, 22)}), cells);
    }

    // The customer master holds a row per company: a customer of both companies shows once, with
    // its limit.
    void limitOfTwoCompanies()
    {
        TestDatabase db;
        customer(db, 30020, "한도농장");
        AddBalance(db, BalanceRow{.day = kLastMonthEnd, .an8 = 30020, .balance = 501});
        // Both rows carry the same limit of 500. A plain join would list the customer twice, and
        // adding the rows up would make the limit 1,000 and hide the excess of 1.
        db.exec(Db::Erp, "insert into proddta.f03012 (AIAN8,AICO,AIACL) select 30020,'00000',500 from dual union all select 30020,'00001',500 from dual");
        Window x;
        x.page->CmdMisu_Click();
        QCOMPARE(x.customers().count(QStringLiteral("30020")), 1);
        QCOMPARE((QStringList{x.cell(30020, 19), x.cell(30020, 20), x.cell(30020, 21), x.cell(30020, 22)}),
                 (QStringList{"500", "5", "1", "0.01"}));
    }

    // ChkErr: the opening from the closing of the month before last and last month's movements;
    // a receipt voided this month lowers this month's receipts whatever its day.
    void openingOfMonthBeforeLast_data()
    {
        QTest::addColumn<bool>("fromMonthBeforeLast");
        QTest::addColumn<QStringList>("cells");
        // The receipts of -40,000 are the same in both rows: the tick changes where the opening
        // comes from and leaves this month's movements alone.
        QTest::newRow("last month's closing") << false << QStringList{"1,000,000", "-40,000"};
        // 700,000 + 110,000 - 60,000 + 5,000
        QTest::newRow("month before last") << true << QStringList{"755,000", "-40,000"};
    }
    void openingOfMonthBeforeLast()
    {
        QFETCH(bool, fromMonthBeforeLast);
        QFETCH(QStringList, cells);
        TestDatabase db;
        customer(db, 30012, "은빛농장");
        // Both closings are present and differ, so the opening cell shows which of them was used.
        AddBalance(db, BalanceRow{.day = QDate(2024, 3, 31), .balance = 700000});
        AddBalance(db, BalanceRow{.day = kLastMonthEnd, .balance = 1000000});
        AddOrderLine(db, OrderLine{.doco = 1, .day = QDate(2024, 4, 8), .amount = 100000});
        AddReceipt(db, Receipt{.day = QDate(2024, 4, 9), .amount = 60000});
        // Received in March and voided in April, so it counts as a movement of April and adds its
        // 5,000 back to the opening.
        AddReceipt(db, Receipt{.day = QDate(2024, 3, 20), .amount = 5000, .voided = QDate(2024, 4, 2)});
        // Voided in May. There is no other receipt in May, so the cell goes below zero, to
        // -40,000.
        AddReceipt(db, Receipt{.day = QDate(2024, 4, 25), .amount = 40000, .voided = QDate(2024, 5, 2)});
        // Lines of the days either side of last month are no part of last month's movements.
        AddOrderLine(db, OrderLine{.doco = 2, .day = QDate(2024, 3, 31), .amount = 3000});
        // Together with the line of 31 March this checks both ends of April; either one let in
        // would move the opening away from 755,000.
        AddOrderLine(db, OrderLine{.doco = 3, .day = QDate(2024, 5, 1), .amount = 2000});
        Window x;
        x.page->ChkErr->setChecked(fromMonthBeforeLast);
        x.page->CmdMisu_Click();
        QCOMPARE(db.msgs.texts(), QStringList{});
        QCOMPARE((QStringList{x.cell(30012, 6), x.cell(30012, 10)}), cells);
    }

    // The filters of the bar; a store or region outside the user's leaves the page as it was.
    void filters_data()
    {
        QTest::addColumn<QString>("mngDept");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("customers");
        // 30013 is the one customer of the fixture in store 14220, so the store and the region row
        // both expect it alone.
        QTest::newRow("store") << "" << "14220" << "" << "" << "" << QStringList{"30013"};
        QTest::newRow("managed stores") << "'11000'" << "" << "" << "" << "" << QStringList{"30012", "30016"};
        QTest::newRow("region") << "" << "" << "01" << "" << "" << QStringList{"30013"};
        QTest::newRow("name piece") << "" << "" << "" << "어음" << "" << QStringList{"30016"};
        // The store is refused before anything is listed: a message, an empty grid, and the tab
        // that was open stays open.
        QTest::newRow("store outside") << "'11000'" << "14220" << "" << "" << "직매소 선택이 잘못되었습니다." << QStringList{};
    }
    void filters()
    {
        QFETCH(QString, mngDept);
        QFETCH(QString, store);
        QFETCH(QString, region);
        QFETCH(QString, customer);
        QFETCH(QString, message);
        QFETCH(QStringList, customers);
        TestDatabase db;
        fixture(db);
        // Ties store 14220 to region 01, which the region filter needs to reach 30013.
        db.exec(Db::Erp, "insert into tesmar.sales_dept (직매소,사용유무,사업장코드) values ('14220','Y','01')");
        Sale2User u;
        u.mngDept = mngDept;
        Window x(u);
        // Starts on another page, so that moving to the receivables after a good run, and staying
        // put after a refused one, can both be seen.
        x.w->SSTab1->setCurrentIndex(FrmSale2::PageDaily);
        if (!store.isEmpty())
            ChooseText(x.w->Filters->CboDept, store + QStringLiteral(" [직매소]"));
        if (!region.isEmpty())
            ChooseText(x.w->Filters->CboDept1, region + QStringLiteral(" 지역"));
        x.w->Filters->CboCust->setEditText(customer);
        x.page->CmdMisu_Click();
        QCOMPARE(db.msgs.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(x.customers(), customers);
        QCOMPARE(x.w->SSTab1->currentIndex(), int(message.isEmpty() ? FrmSale2::PageReceivables : FrmSale2::PageDaily));
    }

    // Header clicks: the formatted amounts do not sort, their companions do; a drag sums.
    void sortAndSum()
    {
        TestDatabase db;
        // The balances are chosen so that text order and number order differ: as text "1,250"
        // comes before "100,000" and "750" last, as numbers 750 comes first.
        for (auto [an8, balance] : {std::pair{30021, 750}, std::pair{30022, 1250}, std::pair{30023, 100000}}) {
            customer(db, an8, QStringLiteral("농장%1").arg(an8));
            AddBalance(db, BalanceRow{.day = kLastMonthEnd, .an8 = an8, .balance = balance});
        }
        Window x;
        x.w->resize(1200, 760);
        x.w->show();
        x.w->SSTab1->setCurrentIndex(FrmSale2::PageReceivables);
        x.page->CmdMisu_Click();
        FlexGrid* g = x.page->Msfg6;
        const QStringList before = GridColumnTexts(*g, ReceivablesColumn::Opening);
        // Column 6 holds the formatted text, so a click on it must leave the rows as they are.
        ClickHeader(*g, 6);
        QCOMPARE(GridColumnTexts(*g, ReceivablesColumn::Opening), before);
        // The companion holds 7.5, 12.5 and 1000, so sorting by it puts the amounts in true order,
        // ascending at first; the second click turns it round.
        ClickHeader(*g, 7);
        QCOMPARE(GridColumnTexts(*g, ReceivablesColumn::Opening), (QStringList{"750", "1,250", "100,000"}));
        ClickHeader(*g, 7);
        QCOMPARE(GridColumnTexts(*g, ReceivablesColumn::Opening), (QStringList{"100,000", "1,250", "750"}));
        // After the descending sort rows 2 and 3 hold 1,250 and 750, which add up to 2,000. The
        // test depends on the sort before it.
        DragOver(*g, 2, 6, 3, 6);
        QCOMPARE(x.w->lblsum->text(), QStringLiteral("2,000"));
    }

    // The final bad debts: entries whose amount text is digits above '1', of the customers in scope.
    void badDebtList_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("custGroups");
        QTest::addColumn<QString>("mngDept");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QString>("total");
        // "그룹" is the group box without a choice, so no group is filtered out.
        QTest::newRow("every store") << "TST00001" << "" << "" << "그룹" << "" << "" << QStringList{"10", "2", "2,500,000", "300"}
                                     << "2,500,312";
        QTest::newRow("group 2") << "TST00001" << "" << "" << "2" << "" << "" << QStringList{"300"} << "300";
        // The user's number 20002 and group 1 leave 30012 only: 30013 belongs to 21001 and 30014
        // to group 2. So 10 + 2 = 12.
        QTest::newRow("salesman's own") << "DEM20002" << "'1'" << "" << "1" << "" << "" << QStringList{"10", "2"} << "12";
        QTest::newRow("store 18000") << "TST00001" << "" << "" << "그룹" << "18000" << "" << QStringList{"300"} << "300";
        // Without a chosen store the user's managed stores still limit the list, and the 300 of
        // store 18000 is missing from the total.
        QTest::newRow("managed stores") << "TST00001" << "" << "'11000','14220'" << "그룹" << "" << ""
                                        << QStringList{"10", "2", "2,500,000"} << "2,500,012";
        QTest::newRow("store outside") << "TST00001" << "" << "'11000'" << "그룹" << "18000" << "직매소 선택이 잘못되었습니다."
                                       << QStringList{} << "";
    }
    void badDebtList()
    {
        QFETCH(QString, user);
        QFETCH(QString, custGroups);
        QFETCH(QString, mngDept);
        QFETCH(QString, group);
        QFETCH(QString, store);
        QFETCH(QString, message);
        QFETCH(QStringList, amounts);
        QFETCH(QString, total);
        TestDatabase db;
        badDebts(db);
        Sale2User u;
        u.id = user;
        u.custGroups = custGroups;
        u.mngDept = mngDept;
        Window x(u);
        // Set directly in the filter bar's field, without going through its box.
        x.w->Filters->mCustGroupCode = group;
        if (!store.isEmpty())
            ChooseText(x.w->Filters->CboDept, store + QStringLiteral(" [직매소]"));
        x.page->Cmd60_Click();
        QCOMPARE(db.msgs.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        // The frame opens in every case of the table, even when the store is refused; the list and
        // the total are then empty.
        QVERIFY(!x.page->Fme60->isHidden());
        FlexGrid* g = x.page->Msfg61;
        QCOMPARE(GridColumnTexts(*g, 6), amounts);
        QCOMPARE(x.page->Lbl_dstot->text(), total);
        // Nothing is left to compare, and the lines below read amounts[0] and row 1, which exist
        // only for a filled list.
        if (amounts.isEmpty())
            return;
        // The first row belongs to store 18000 when the store or group 2 is chosen, and to 11000
        // otherwise. Column 7 is the amount without commas, and the stored time 90507 shows as
        // 09:05:07. The expected amount is built on a copy, so `amounts` stays unchanged.
        QCOMPARE((QStringList{g->TextMatrix(1, 1), g->TextMatrix(1, 5), g->TextMatrix(1, 7), g->TextMatrix(1, 8),
                              g->TextMatrix(1, 9), g->TextMatrix(1, 10)}),
                 (QStringList{store.isEmpty() && group != u"2" ? "11000" : "18000", " 2024-05-02", QString(amounts[0]).remove(','),
                              " KIMJH", " 2024-05-03", "09:05:07"}));
        QCOMPARE(g->CellBackColor(1, 7), QColor(1, 1, 1));
    }

    // A second click closes the frame without asking again; a click that lists nothing clears the
    // total; an empty list exports nothing.
    void badDebtFrame()
    {
        TestDatabase db;
        badDebts(db);
        Window x;
        x.page->Cmd60_Click();
        // The header and the four entries that count.
        QCOMPARE(x.page->Msfg61->Rows(), 5);
        db.exec(Db::Erp, "delete from proddta.f0150");
        // The entries are gone by now, so the 5 rows still present after this click prove that
        // closing ran no query.
        x.page->Cmd60_Click();
        QVERIFY(x.page->Fme60->isHidden());
        QCOMPARE(x.page->Msfg61->Rows(), 5);
        // Opens the frame again and asks the database, which now has nothing: only the header
        // stays, and the old total is cleared.
        x.page->Cmd60_Click();
        QCOMPARE(x.page->Msfg61->Rows(), 1);
        QCOMPARE(x.page->Lbl_dstot->text(), QString());
        bool opened = false;
        // Replaces the opener with one that only records the call, so no program is started; the
        // assignment also returns true, as for a file that opened.
        SetFileOpener([&opened](const QString&) { return opened = true; });
        x.page->Cmd61_Click();
        // The lambda refers to the local `opened`, so it is taken out before that variable ends,
        // and before the check, whose failure would leave the function early.
        SetFileOpener({});
        QVERIFY(!opened);
        x.page->CmdExit1_Click();
        QVERIFY(x.page->Fme60->isHidden());
        QCOMPARE(db.msgs.texts(), QStringList{});
    }

    // Every total of the page shows a figure of 20 characters whole: its minus sign and every
    // digit, in the label's room, inside the page (a figure set by the label's own setText was cut
    // at its left, the sign and the leading digits gone).
    void totalsShowLongFiguresWhole_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("figure");
        // Twenty characters: the sign, fifteen digits and four commas.
        const QString b = QStringLiteral("-123,456,789,012,345");
        QTest::newRow("LblJM") << "LblJM" << b;
        QTest::newRow("LblDp") << "LblDp" << b;
        QTest::newRow("LblDi") << "LblDi" << b;
        QTest::newRow("LblHmisu") << "LblHmisu" << b;
        QTest::newRow("LblME") << "LblME" << b;
        // The receivable b and the open bill b add up to 2 x b.
        QTest::newRow("LblMpe") << "LblMpe" << "-246,913,578,024,690";
        // Bad debts are written as digits alone (15 at most): two of the largest.
        QTest::newRow("Lbl_dstot") << "Lbl_dstot" << "1,999,999,999,999,998";
    }
    void totalsShowLongFiguresWhole()
    {
        QFETCH(QString, label);
        QFETCH(QString, figure);
        // Negative, so that the sign is shown too; it stands at the left, where a figure too wide
        // for its label would lose it first.
        const qint64 b = -123456789012345LL;
        TestDatabase db;
        AddStore(db, "11000", "본사영업");
        customer(db, 30012, "은빛농장");
        // Opening b; sales b (no tax), receipts b: the receivable b; an open bill of b.
        AddBalance(db, BalanceRow{.day = kLastMonthEnd, .balance = b});
        // Without tax the sales stay exactly b. Opening, sales and receipts then give b + b - b =
        // b, the same figure for four labels.
        AddOrderLine(db, OrderLine{.doco = 1, .day = QDate(2024, 5, 3), .amount = b, .tax = "  "});
        AddReceipt(db, Receipt{.day = QDate(2024, 5, 10), .amount = b});
        // An open bill from March: too early to count among May's receipts, it reaches only the
        // bill total and the one that includes bills.
        AddReceipt(db, Receipt{.day = QDate(2024, 3, 5), .amount = b, .bill = true, .state = "3"});
        // Two entries of 999,999,999,999,999 make the expected 1,999,999,999,999,998.
        for (int k = 0; k < 2; ++k)
            db.exec(Db::Erp,
                    "insert into proddta.f0150 (MAAN8,MAOSTP,MARMK,MABEFD,MAUSER,MAUPMJ,MAUPMT) values (30012,'K5 ','999999999999999',?,'KIMJH',?,90507)",
                    {Jd(QDate(2024, 5, 2)), Jd(QDate(2024, 5, 3))});
        Window x;
        // A fixed size keeps the room of the labels the same from run to run.
        x.w->resize(1280, 720);
        x.w->show();
        x.page->CmdMisu_Click();
        // This total is filled by the bad-debt list and not by the receivables query, so it needs
        // its own click.
        if (label == u"Lbl_dstot")
            x.page->Cmd60_Click();
        QCOMPARE(db.msgs.texts(), QStringList());
        xovtest::ShootWidget(*x.w, QStringLiteral("receivables-long-figure-%1.png").arg(label));
        // Finds the label by its object name, which must equal the name in the data table; the
        // check after it stops the test before a null pointer is used.
        auto* l = x.page->findChild<QLabel*>(label);
        QVERIFY(l);
        // Line breaks are taken out first, so that a wrong digit is reported here and a broken
        // line by the last check.
        QCOMPARE(QString(l->text()).remove(QLatin1Char('\n')), figure);
        // (The page's design puts the totals' row a pixel into their captions' and the note's: that
        // is no cut.)
        QCOMPARE(xovtest::LabelTextCut(l).join(QLatin1Char('\n')), QString());
        // The first total stood on the edge of the button beside it, its minus sign touching it.
        QVERIFY(!l->geometry().intersects(x.page->Cmd60->geometry()));
        // Readable letters, the figure on one line where its row holds it.
        QVERIFY2(l->font().pointSizeF() >= kFigureLeastReadablePoints, qPrintable(l->font().toString()));
        // AnyStretch is 0 and means that no stretch was set; without the first condition an
        // untouched font would fail the comparison.
        QVERIFY(l->font().stretch() == QFont::AnyStretch || l->font().stretch() >= kFigureLinesLeastStretch);
        QVERIFY2(!l->text().contains(QLatin1Char('\n')), qPrintable(l->text()));
    }
};

XOV_TEST_CLASS(TestReceivables)
#include "tst_receivables.moc"
