// Monthly sales by customer (page 1): the months by the server's date, the three sources merged
// per customer, store and month, the colour bands and grey block ends, the filters and the sum of
// a dragged block.
#include "flexgrid.h"
#include "monthlysalespage.h"
#include "monthlysalesquery.h"
#include "salesrows.h"
#include "sale2filterbar.h"
#include "engine.h"
#include "testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace MonthlySalesColumn = monthlysales::MonthlySalesColumn;

namespace {
// With this as the server's date, May 2024 is the unfinished month: one complete month means
// April, three mean February to April.
const QDate kToday{2024, 5, 15};

// Salesman 20002 has 30012 and 30015, salesman 21001 has 30013 and 30014. The stores get no names
// here; the tests that expect store names add them with AddStore.
void customers(TestDatabase& db)
{
    AddCustomer(db, 30012, "은빛농장", "11000");
    AddCustomer(db, 30013, "솔밭축산영농", "14220");
    AddCustomer(db, 30014, "큰들목장", "13010");
    AddCustomer(db, 30015, "샘골양돈", "11000");
    // This status marks a bad-debt customer. His group row is complete like the others, so the
    // status alone keeps him out of the grid.
    db.exec(Db::Erp, "update proddta.f0101 set absic = 'D' where aban8 = 30015");
    AddGroup(db, 30012, "1", "20002");
    // The last argument ties 30013 to 30012, which the group filter follows.
    AddGroup(db, 30013, "2", "21001", 30012);
    AddGroup(db, 30014, "1", "21001");
    AddGroup(db, 30015, "1", "20002");
}

// Owns the window and turns it to the monthly page. It sets no dates, since the page takes its
// months from the server's clock.
struct Window {
    std::unique_ptr<FrmSale2> w;
    // Belongs to w, and must stay declared after it because its initialiser reads w->Page1.
    MonthlySalesPage* page;
    explicit Window(const Sale2User& u = Sale2User())
        : w(OpenSalesOverview(u))
        , page(w->Page1)
    {
        w->SSTab1->setCurrentIndex(FrmSale2::PageMonthly);
    }
    // Months count from 1 and Opt3M from 0, so query(3) checks Opt3M[2]. The option has to be
    // checked before the click that runs the query.
    void query(int months = 3)
    {
        page->Opt3M[months - 1]->setChecked(true);
        page->CmdM_Click();
    }
    // Runs to the last row, because this grid has no total row. Month and store are trimmed of the
    // blank that leads their cells; the receivable keeps its separators and is empty where there
    // is none.
    QStringList rows() const
    {
        QStringList out;
        for (int r = 1; r < page->Msfg2->Rows(); ++r)
            out << page->Msfg2->TextMatrix(r, MonthlySalesColumn::Customer) + QLatin1Char('|') + page->Msfg2->TextMatrix(r, MonthlySalesColumn::Month).trimmed()
                       + QLatin1Char('|') + page->Msfg2->TextMatrix(r, MonthlySalesColumn::Store).trimmed() + QLatin1Char('|')
                       + page->Msfg2->TextMatrix(r, MonthlySalesColumn::Receivable);
        return out;
    }
};
} // namespace

class TestMonthlySales : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. Without the fixed clock the
    // expected months would shift with the real date.
    void init() { OracleSqlite::setClock(QDateTime(kToday, QTime(9, 0))); }

    // The complete months before the server's month, whatever the pickers say.
    void months_data()
    {
        QTest::addColumn<int>("months");
        QTest::addColumn<QStringList>("rows");
        // The sales of 31 January and 1 February lie on either side of the limit: the first is
        // left out, the second gives the February row.
        QTest::newRow("3 months") << 3 << QStringList{"30012|2024/02|본사영업|", "30012|2024/03|본사영업|", "30012|2024/04|본사영업|"};
        QTest::newRow("1 month") << 1 << QStringList{"30012|2024/04|본사영업|"};
        // The month end of twelve months back gives its balance; a mid-month row only its collections.
        QTest::newRow("12 months") << 12
                                   << QStringList{"30012|2023/05|본사영업|700", "30012|2023/06|본사영업|", "30012|2024/01|본사영업|",
                                                  "30012|2024/02|본사영업|", "30012|2024/03|본사영업|", "30012|2024/04|본사영업|"};
    }
    void months()
    {
        QFETCH(int, months);
        QFETCH(QStringList, rows);
        TestDatabase db;
        customers(db);
        AddStore(db, "11000", "본사영업");
        // The outer days test both ends of twelve months: 30 April 2023 is one day before their
        // start on 1 May 2023, and 2 May 2024 falls in the unfinished month.
        for (const QDate& d : {QDate(2023, 4, 30), QDate(2024, 1, 31), QDate(2024, 2, 1), QDate(2024, 3, 10), QDate(2024, 4, 30),
                               QDate(2024, 5, 2)})
            AddSummary(db, SummaryRow{.day = d, .kg = 100, .amount = 1000});
        // A month end of twelve months back, and a mid-month balance row that is no month end.
        AddBalance(db, BalanceRow{.day = QDate(2023, 5, 31), .balance = 700});
        // June 2023 still gets a row from this, but with an empty receivable, because 800 is not
        // the balance of a month end.
        AddBalance(db, BalanceRow{.day = QDate(2023, 6, 15), .balance = 800});
        // Collections of the server's month are no complete month's.
        AddBalance(db, BalanceRow{.day = QDate(2024, 5, 2), .cash = 300, .balance = 900});
        Window x;
        // January 2023 has no data at all, so a page that followed the pickers would show an empty
        // grid.
        x.w->Filters->DTPicker1->setDate(QDate(2023, 1, 1));
        x.w->Filters->DTPicker2->setDate(QDate(2023, 1, 31));
        x.query(months);
        QCOMPARE(x.rows(), rows);
        QCOMPARE(db.msgs.texts(), QStringList{});
    }

    // One row per customer, month and store, the three sources merged; bad-debt customers left out.
    void mergedRows()
    {
        TestDatabase db;
        customers(db);
        AddStore(db, "11000", "본사영업");
        AddStore(db, "18000", "직판");
        const QDate mar(2024, 3, 10), apr(2024, 4, 10);
        // This sale and the next share customer, month and store and become one row: 1,250.5 + 10
        // = 1,260.5 kg, shown as 1,261, and 1,000,000 + 20,000 = 1,020,000 before tax.
        AddSummary(db, SummaryRow{.day = mar, .kg = 1250.5, .amount = 1000000, .vat = 100000});
        AddSummary(db, SummaryRow{.day = mar.addDays(1), .kg = 10, .amount = 20000, .vat = 2000});
        // The same customer and month under another store make a row of their own, which takes no
        // part of the collections booked for store 11000.
        AddSummary(db, SummaryRow{.day = mar, .store = "18000", .kg = 300, .amount = 300000});
        // Collections come from this mid-month row and the balance from the month-end row after
        // it; both land in the March row of store 11000. The figures agree: 1,122,000 sold less
        // 650,000 collected leaves 472,000.
        AddBalance(db, BalanceRow{.day = mar, .cash = 400000, .bills = 250000});
        AddBalance(db, BalanceRow{.day = QDate(2024, 3, 31), .openBills = 250000, .dishonoured = 0, .balance = 472000, .turnover = 35});
        // April: only a month-end row; the bad-debt customer's sales.
        AddBalance(db, BalanceRow{.day = QDate(2024, 4, 30), .openBills = 5000, .dishonoured = 70, .balance = 9000, .turnover = 3});
        AddSummary(db, SummaryRow{.day = apr, .an8 = 30015, .kg = 50, .amount = 50000});
        Window x;
        x.query(2);
        FlexGrid* g = x.page->Msfg2;
        QCOMPARE(x.rows(), (QStringList{"30012|2024/03|본사영업|472,000", "30012|2024/03|직판|", "30012|2024/04|본사영업|9,000"}));
        QCOMPARE(g->TextMatrix(1, MonthlySalesColumn::CustomerName), QStringLiteral(" 은빛농장"));
        QCOMPARE(g->TextMatrix(1, MonthlySalesColumn::Month), QStringLiteral(" 2024/03"));
        QStringList r1;
        // Columns 5 to 15 hold weight, amount, tax, total, cash, bills, collected, open bills,
        // dishonoured bills, receivable and turnover days. A zero shows as empty text, as the
        // dishonoured bills do here.
        for (int c = 5; c <= 15; ++c)
            r1 << g->TextMatrix(1, c);
        QCOMPARE(r1, (QStringList{"1,261", "1,020,000", "102,000", "1,122,000", "400,000", "250,000", "650,000", "250,000", "",
                                  "472,000", "35"}));
        // Sales without collections: columns 9 to 11 empty.
        QCOMPARE((QStringList{g->TextMatrix(2, MonthlySalesColumn::Total), g->TextMatrix(2, MonthlySalesColumn::Cash), g->TextMatrix(2, MonthlySalesColumn::Bills), g->TextMatrix(2, MonthlySalesColumn::Collected)}),
                 (QStringList{"300,000", "", "", ""}));
        // Only a month-end row: columns 12 to 15.
        QStringList r3;
        // April has neither sales nor collections for this customer, so columns 5 to 11 are empty
        // although the row exists.
        for (int c = 5; c <= 15; ++c)
            r3 << g->TextMatrix(3, c);
        QCOMPARE(r3, (QStringList{"", "", "", "", "", "", "", "5,000", "70", "9,000", "3"}));
    }

    // Colour bands by column; with more than one month the last row of each block but the
    // grid's last is grey.
    void colours_data()
    {
        QTest::addColumn<int>("months");
        QTest::addColumn<bool>("grey");
        QTest::newRow("2 months") << 2 << true;
        QTest::newRow("1 month") << 1 << false;
    }
    void colours()
    {
        QFETCH(int, months);
        QFETCH(bool, grey);
        TestDatabase db;
        customers(db);
        // Two customers with two months each: rows 1 and 2 belong to 30012, rows 3 and 4 to 30014.
        for (int an8 : {30012, 30014})
            for (const QDate& d : {QDate(2024, 3, 5), QDate(2024, 4, 5)})
                AddSummary(db, SummaryRow{.day = d, .an8 = an8, .store = an8 == 30012 ? "11000" : "13010", .kg = 1, .amount = 10});
        if (months == 1)   // two stores in April, one customer block of two rows
            AddSummary(db, SummaryRow{.day = QDate(2024, 4, 5), .store = "18000", .amount = 10});
        Window x;
        x.query(months);
        FlexGrid* g = x.page->Msfg2;
        // The header and four rows for two months. For April alone it is the header, two store
        // rows of 30012 and one row of 30014.
        QCOMPARE(g->Rows(), months == 2 ? 5 : 4);
        const QColor sales(254, 232, 255), paid(192, 255, 192), position(242, 238, 255);
        // The first entry is for column 4 and the last for column 14, hence the index c - 4 below.
        const QList<QColor> bands{sales, sales, sales, sales, paid, paid, paid, position, position, position, paid};
        // Row 2 ends the block of 30012 in both cases. It must be grey in all 16 columns with two
        // months and in none with one month.
        for (int c = 0; c < 16; ++c)
            QCOMPARE(g->CellBackColor(2, c) == monthlysales::kBlockEnd, grey);
        // With one month, row 3 is also the last row.
        for (int r : {1, 3, g->Rows() - 1}) {
            if (grey && r == 2)
                continue;
            for (int c = 4; c <= 14; ++c)
                QCOMPARE(g->CellBackColor(r, c), bands[c - 4]);
        }
        // The bands stop at column 14, so the last column is checked here: the grid's last row
        // ends a block too, yet it must not turn grey.
        QVERIFY(g->CellBackColor(g->Rows() - 1, MonthlySalesColumn::TurnoverDays) != monthlysales::kBlockEnd);
    }

    // The customer, group, salesman, store and region filters; a store outside the user's stores.
    void filters_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<bool>("byGroup");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("mngDept");
        QTest::addColumn<QString>("mngBiz");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("customers");
        QTest::newRow("customer") << "30012 [은빛농장]" << false << "" << "" << "" << "" << "" << QStringList{"30012"};
        // 30013 comes in through its tie to 30012.
        QTest::newRow("its group") << "30012 [은빛농장]" << true << "" << "" << "" << "" << "" << QStringList{"30012", "30013"};
        // The text is one letter longer than the stored name 솔밭축산영농 and must still find it.
        QTest::newRow("name of seven letters") << "솔밭축산영농조" << false << "" << "" << "" << "" << "" << QStringList{"30013"};
        // The region is not held against the user's own: he manages 01, picks 04 and gets its
        // customer 30014 without a message.
        QTest::newRow("region 04, not managed") << "" << false << "" << "04 충청" << "" << "'01'" << "" << QStringList{"30014"};
        // Picking region 06 does not narrow the result; the customers of stores 14220 and 13010
        // stay.
        QTest::newRow("region 06 adds nothing") << "" << false << "" << "06 본사" << "" << "" << ""
                                                << QStringList{"30012", "30013", "30014"};
        // Both filters apply together. Store 11000 is not in region 01, so nothing is left, and no
        // message appears.
        QTest::newRow("store and region") << "" << false << "11000" << "01 전북" << "" << "" << "" << QStringList{};
        QTest::newRow("store") << "" << false << "14220" << "" << "" << "" << "" << QStringList{"30013"};
        // With no store picked, the user's stores limit the rows silently; picking a store outside
        // them, as in the last case, is refused with a message.
        QTest::newRow("managed stores") << "" << false << "" << "" << "'11000','13010'" << "" << ""
                                        << QStringList{"30012", "30014"};
        QTest::newRow("unmanaged store") << "" << false << "14220" << "" << "'11000'" << "" << "직매소 선택이 잘못되었습니다."
                                         << QStringList{"30012"};
    }
    void filters()
    {
        QFETCH(QString, customer);
        QFETCH(bool, byGroup);
        QFETCH(QString, store);
        QFETCH(QString, region);
        QFETCH(QString, mngDept);
        QFETCH(QString, mngBiz);
        QFETCH(QString, message);
        // This declares a local variable that hides the function customers(), so the call below
        // needs the leading ::.
        QFETCH(QStringList, customers);
        TestDatabase db;
        ::customers(db);
        AddSummary(db, SummaryRow{.day = QDate(2024, 4, 1), .an8 = 30012, .store = "11000", .amount = 10});
        AddSummary(db, SummaryRow{.day = QDate(2024, 4, 1), .an8 = 30013, .store = "14220", .amount = 10});
        AddSummary(db, SummaryRow{.day = QDate(2024, 4, 1), .an8 = 30014, .store = "13010", .amount = 10});
        Sale2User u;
        // The rights must be filled in before the window is built, because its constructor takes
        // the user.
        u.mngDept = mngDept;
        u.mngBiz = mngBiz;
        Window x(u);
        if (!message.isEmpty()) {   // the rows of an earlier query stay
            x.query(1);
            x.w->Filters->CboCust->setEditText(QString());
        }
        const QStringList before = x.rows();
        x.w->Filters->CboCust->setEditText(customer);
        x.w->Filters->ChkGrp->setChecked(byGroup);
        if (!store.isEmpty())
            ChooseText(x.w->Filters->CboDept, store + QStringLiteral(" [직매소]"));
        if (!region.isEmpty())
            ChooseText(x.w->Filters->CboDept1, region);
        x.query(1);
        QCOMPARE(db.msgs.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        if (!message.isEmpty()) {
            // A refused query must leave the grid as it was, not clear it; the earlier query
            // supplied the row of 30012 to keep.
            QCOMPARE(x.rows(), before);
            return;
        }
        // The list is compared unsorted, so the ascending order of the customers is checked as
        // well.
        QCOMPARE(GridColumnTexts(*x.page->Msfg2, MonthlySalesColumn::Customer), customers);
    }

    // A user tied to customer groups sees only his own customers.
    void salesmanOwnCustomers()
    {
        TestDatabase db;
        customers(db);
        // Two customers each fail one condition: 30012 is in group 1 but has salesman 20002, and
        // 30013 has salesman 21001 but is in group 2. Only 30014 meets both.
        for (int an8 : {30012, 30013, 30014})
            AddSummary(db, SummaryRow{.day = QDate(2024, 4, 1), .an8 = an8, .amount = 10});
        Sale2User u;
        u.id = QStringLiteral("DEM21001");
        u.custGroups = QStringLiteral("'1'");
        Window x(u);
        x.query(1);
        QCOMPARE(GridColumnTexts(*x.page->Msfg2, MonthlySalesColumn::Customer), QStringList{"30014"});
    }

    // A drag over 1,250 and 750 shows 2,000.
    void selectionSum()
    {
        TestDatabase db;
        customers(db);
        AddSummary(db, SummaryRow{.day = QDate(2024, 4, 1), .kg = 1250, .amount = 10});
        AddSummary(db, SummaryRow{.day = QDate(2024, 4, 1), .an8 = 30014, .kg = 750, .amount = 10});
        Window x;
        // The window is sized and shown before the drag, which needs cells laid out on the screen.
        x.w->resize(1200, 700);
        x.w->show();
        x.query(1);
        FlexGrid* g = x.page->Msfg2;
        // The first weight carries a separator, so the sum has to read it as 1250; stopping at the
        // comma would give 1 + 750 = 751.
        QCOMPARE(GridColumnTexts(*g, MonthlySalesColumn::Weight), (QStringList{"1,250", "750"}));
        // The arguments are the row and column of the start, then of the end; column 5 is the
        // weight.
        DragOver(*g, 1, 5, 2, 5);
        QCOMPARE(x.w->lblsum->text(), QStringLiteral("2,000"));
    }
};

XOV_TEST_CLASS(TestMonthlySales)
#include "tst_monthlysales.moc"
