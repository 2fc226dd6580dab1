// Sales by livestock kind (page 8): the kind grid, its drill-down to stores and customers and to
// days and items, the item classes, the scope of a salesman and the checks before a query.
#include "flexgrid.h"
#include "gridroutines.h"
#include "livestocksalespage.h"
#include "livestocksalesquery.h"
#include "salesrows.h"
#include "sale2filterbar.h"
#include "testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace LivestockKindColumn = livestocksales::LivestockKindColumn;
namespace LivestockStoreColumn = livestocksales::LivestockStoreColumn;
namespace LivestockDayColumn = livestocksales::LivestockDayColumn;

namespace {
// The fixture's sales lie on this day or the next, apart from two rows six days to either side.
const QDate kDay{2024, 4, 10};

// The code is padded to 25 characters, but the item name is built from the unpadded code, which
// gives the text expected in the day grid, such as "2101M1B 사료".
void item(TestDatabase& db, int itm, const QString& code, const QString& glpt, const QString& kind)
{
    db.exec(Db::Erp, "insert into proddta.f4101 (IMITM,IMLITM,IMDSC1,IMUOM1,IMGLPT,IMSRP2) values (?,?,?,'KG',?,?)",
            {itm, code.leftJustified(25), code + QStringLiteral(" 사료"), glpt, kind});
}

// The key is padded to ten characters while item() writes the kind as given; the names expected in
// the kind grid show that the two still have to meet.
void kindName(TestDatabase& db, const QString& kind, const QString& name)
{
    db.exec(Db::Erp, "insert into prodctl.f0005 (DRSY,DRRT,DRKY,DRDL01) values ('41  ','S2',?,?)", {kind.leftJustified(10), name});
}

// Within the window's range the rows add up to 230: kind 110 has 100 + 50 + 30 + 20 + 10 + 5 = 215
// in six rows, kind 210 has 8 and kind 999 has 7. Rows that name no customer or store count for
// 30012 and store 11000. A changed or added row alters the expected figures of several tests.
void fixture(TestDatabase& db)
{
    AddStoresAndCustomers(db);
    AddCustomer(db, 30017, "노을목장", "11000");   // not in tesmar.custgb
    AddGroup(db, 30012, "1", "20002");
    // The last argument ties 30013 to 30012, so a query for the group of 30012 finds both.
    AddGroup(db, 30013, "2", "21001", 30012);
    // Store 14220 belongs to region 01 and store 11000 to region 06; the region cases of scope()
    // rest on this.
    db.exec(Db::Erp, "insert into tesmar.sales_dept (직매소,사용유무,사업장코드) values ('14220','Y','01')");
    db.exec(Db::Erp, "insert into tesmar.sales_dept (직매소,사용유무,사업장코드) values ('11000','Y','06')");
    // Kind 110 has an item in each of three classes: QZ30 counts as 자물량, QZ40 as OEM, and QZ50 as
    // neither, so it appears under 전체 alone.
    item(db, 1001, "2101M1B", "QZ30", "110");
    item(db, 1002, "3101M1B", "QZ40", "110");
    item(db, 1003, "5101M1B", "QZ50", "110");
    item(db, 1004, "6101M1B", "QZ30", "210");
    item(db, 1005, "9101M1B", "QZ30", "999");   // a kind without a name
    kindName(db, "110", "양돈자돈");
    kindName(db, "210", "산란계");
    AddSummary(db, SummaryRow{.day = kDay, .kg = 100, .item = "2101M1B"});
    AddSummary(db, SummaryRow{.day = kDay.addDays(1), .kg = 50, .item = "2101M1B"});
    AddSummary(db, SummaryRow{.day = kDay, .kg = 30, .item = "3101M1B"});
    AddSummary(db, SummaryRow{.day = kDay, .kg = 20, .item = "5101M1B"});
    AddSummary(db, SummaryRow{.day = kDay, .kg = 7, .item = "9101M1B"});
    AddSummary(db, SummaryRow{.day = kDay, .an8 = 30013, .store = "14220", .kg = 10, .item = "2101M1B"});
    AddSummary(db, SummaryRow{.day = kDay, .an8 = 30013, .store = "14220", .kg = 8, .item = "6101M1B"});
    AddSummary(db, SummaryRow{.day = kDay, .an8 = 30017, .kg = 5, .item = "2101M1B"});
    // The days either side of the window's range (kDay - 5 to kDay + 5).
    AddSummary(db, SummaryRow{.day = kDay.addDays(-6), .kg = 1000, .item = "2101M1B"});
    // The weights tell which end of a range is a day too wide: the total of 230 would become 1230
    // or 2230.
    AddSummary(db, SummaryRow{.day = kDay.addDays(6), .kg = 2000, .item = "2101M1B"});
}

// Owns the overview window and sets its dates. The tests declare it after their TestDatabase, so
// it is destroyed first, while the database still exists.
struct Window {
    std::unique_ptr<FrmSale2> w;
    // Belongs to w and is valid only as long as w. It must stay declared after w, because members
    // are initialised in order of declaration and its initialiser reads w->Page8.
    LivestockSalesPage* page;
    explicit Window(const Sale2User& u = Sale2User())
        : w(OpenSalesOverview(u))
        , page(w->Page8)
    {
        w->Filters->DTPicker1->setDate(kDay.addDays(-5));
        w->Filters->DTPicker2->setDate(kDay.addDays(5));
    }
    // "name|kind|weight|count" of each data row, sorted; the total row apart.
    QStringList kinds() const
    {
        FlexGrid* g = page->Msfg8;
        QStringList out;
        // Starts below the header and stops before the last row; a grid with the header alone
        // gives an empty list.
        for (int r = 1; r < g->Rows() - 1; ++r)
            out << QStringList{g->TextMatrix(r, LivestockKindColumn::Kind), g->TextMatrix(r, LivestockKindColumn::KindCode), g->TextMatrix(r, LivestockKindColumn::Weight), g->TextMatrix(r, LivestockKindColumn::Orders)}.join('|');
        // Makes the comparison independent of the grid's order. The kind without a name comes
        // first, because its text begins with the separator, which sorts before Hangul.
        out.sort();
        return out;
    }
    // Returns the first row below the header whose cell equals the text exactly, or -1 if there is
    // none. The total row is searched too.
    int rowOf(FlexGrid* g, int col, const QString& text) const
    {
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, col) == text)
                return r;
        return -1;
    }
};
} // namespace

class TestLivestockSales : public QObject {
    Q_OBJECT

private slots:
    // The kind grid per item class; the number of summary rows without separators.
    void kinds_data()
    {
        // The option is the index into Opt80.
        QTest::addColumn<int>("option");
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QString>("total");
        QTest::newRow("전체") << 0 << QStringList{"|999|7|1", "산란계|210|8|1", "양돈자돈|110|215|6"} << "230";
        // Without the QZ40 row of 30 and the QZ50 row of 20, kind 110 falls from 215 to 165 and
        // from six rows to four, and the total from 230 to 180.
        QTest::newRow("자물량") << 1 << QStringList{"|999|7|1", "산란계|210|8|1", "양돈자돈|110|165|4"} << "180";
        // Kinds 210 and 999 have no QZ40 item, so they are missing rather than shown with zero.
        QTest::newRow("OEM") << 2 << QStringList{"양돈자돈|110|30|1"} << "30";
    }
    void kinds()
    {
        QFETCH(int, option);
        QFETCH(QStringList, kinds);
        QFETCH(QString, total);
        TestDatabase db;
        fixture(db);
        Window x;
        x.page->Opt80[option]->setChecked(true);
        x.page->Cmd8_Click();
        // Window itself selects no tab; after the query the livestock page must be the current
        // one.
        QCOMPARE(x.w->SSTab1->currentIndex(), int(FrmSale2::PageLivestock));
        QCOMPARE(x.kinds(), kinds);
        FlexGrid* g = x.page->Msfg8;
        const int t = g->Rows() - 1;
        // The total row sums the weights only; its count cell stays empty.
        QCOMPARE((QStringList{g->TextMatrix(t, LivestockKindColumn::Kind), g->TextMatrix(t, LivestockKindColumn::Weight), g->TextMatrix(t, LivestockKindColumn::Orders)}), (QStringList{"합계", total, ""}));
        QCOMPARE(g->CellBackColor(t, LivestockKindColumn::Kind), QColor(255, 255, 0));
        QCOMPARE(g->CellBackColor(t, LivestockKindColumn::Weight), QColor(255, 255, 0));
    }

    // The drill-downs: customers of tesmar.custgb only; the day grid counts QZ30 and QZ40 only.
    void drillDown()
    {
        TestDatabase db;
        fixture(db);
        Window x;
        x.page->Cmd8_Click();
        FlexGrid* g = x.page->Msfg8;
        DoubleClickCell(*g, x.rowOf(g, LivestockKindColumn::KindCode, "110"), LivestockKindColumn::Kind);
        FlexGrid* s = x.page->Msfg81;
        // Header, two customers and total. 30017 bought 5 kg of this kind but has no group row, so
        // the sum is 210 here against 215 in the kind grid.
        QCOMPARE(s->Rows(), 4);
        // Looked up by customer number, so the order of the rows does not matter. The same r
        // serves again after the grid is refilled, which relies on the same query giving the same
        // order.
        const int r = x.rowOf(s, LivestockStoreColumn::Customer, "30012");
        QCOMPARE((QStringList{s->TextMatrix(r, LivestockStoreColumn::Kind), s->TextMatrix(r, LivestockStoreColumn::Store), s->TextMatrix(r, LivestockStoreColumn::CustomerName), s->TextMatrix(r, LivestockStoreColumn::Weight),
                              s->TextMatrix(r, LivestockStoreColumn::KindCode), s->TextMatrix(r, LivestockStoreColumn::StoreCode)}),
                 (QStringList{"양돈자돈", "본사영업", "은빛농장", "200", "110", "11000"}));
        QCOMPARE((QStringList{s->TextMatrix(3, LivestockStoreColumn::CustomerName), s->TextMatrix(3, LivestockStoreColumn::Weight)}), (QStringList{"합계", "210"}));
        DoubleClickCell(*s, r, LivestockStoreColumn::CustomerName);
        FlexGrid* d = x.page->Msfg82;
        // Header, three rows and total. The 20 kg of the QZ50 item are part of the customer's 200
        // but not of this grid, which leaves 100 + 50 + 30 = 180.
        QCOMPARE(d->Rows(), 5);
        QStringList days;
        for (int i = 1; i <= 3; ++i)
            days << d->TextMatrix(i, LivestockDayColumn::Day) + QLatin1Char('|') + d->TextMatrix(i, LivestockDayColumn::Item) + QLatin1Char('|') + d->TextMatrix(i, LivestockDayColumn::Weight);
        days.sort();
        QCOMPARE(days, (QStringList{" 2024-04-10|2101M1B 사료|100", " 2024-04-10|3101M1B 사료|30", " 2024-04-11|2101M1B 사료|50"}));
        QCOMPARE((QStringList{d->TextMatrix(4, LivestockDayColumn::Item), d->TextMatrix(4, LivestockDayColumn::Weight)}), (QStringList{"합계", "180"}));
        QCOMPARE(d->CellBackColor(4, LivestockDayColumn::Item), QColor(0, 255, 0));
        // The total row of Msfg81 opens nothing; that of Msfg8 lists nothing.
        DoubleClickCell(*s, 3, LivestockStoreColumn::CustomerName);
        QCOMPARE(d->Rows(), 5);
        DoubleClickCell(*g, g->Rows() - 1, LivestockKindColumn::Kind);
        // Here the old customer rows are cleared down to the header, whereas the total row of
        // Msfg81 left the day grid as it was.
        QCOMPARE(s->Rows(), 1);
        // A double click on a header acts on no row, whatever row is current.
        DoubleClickCell(*g, x.rowOf(g, LivestockKindColumn::KindCode, "110"), LivestockKindColumn::Kind);
        QCOMPARE(s->Rows(), 4);
        DoubleClickCell(*s, r, LivestockStoreColumn::CustomerName);
        // Cutting the target grid down to its header first makes a wrong reaction visible: a
        // drill-down from the header click would add rows again.
        d->setRows(1);
        xovtest::DoubleClickHeader(*s, 3);
        QCOMPARE(d->Rows(), 1);
        s->setRows(1);
        xovtest::DoubleClickHeader(*g, 1);
        QCOMPARE(s->Rows(), 1);
        QCOMPARE(db.msgs.texts(), QStringList{});
    }

    // A kind code shorter than its column drills down as well.
    void shortKindCode()
    {
        TestDatabase db;
        fixture(db);
        // Code 21 is the beginning of 210. A comparison by prefix would bring in the 8 kg of kind
        // 210 sold to 30013 and turn the total of 4 into 12.
        item(db, 1006, "7101M1B", "QZ30", "21");
        kindName(db, "21", "육계");
        AddSummary(db, SummaryRow{.day = kDay, .kg = 4, .item = "7101M1B"});
        Window x;
        x.page->Cmd8_Click();
        FlexGrid* g = x.page->Msfg8;
        DoubleClickCell(*g, x.rowOf(g, LivestockKindColumn::Kind, "육계"), LivestockKindColumn::Kind);
        FlexGrid* s = x.page->Msfg81;
        QCOMPARE(GridColumnTexts(*s, LivestockStoreColumn::Weight), (QStringList{"4", "4"}));
        DoubleClickCell(*s, 1, LivestockStoreColumn::CustomerName);
        QCOMPARE(GridColumnTexts(*x.page->Msfg82, 6), (QStringList{"4", "4"}));
    }

    // Who sees what: a salesman's drill-downs, a customer group, and the checks of store and region.
    void scope_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("custGroups");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<bool>("byGroup");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("kindTotal");
        QTest::addColumn<QStringList>("customers");
        QTest::newRow("every customer") << "TST00001" << "" << "" << false << "" << "" << "" << "230"
                                        << QStringList{"30012", "30013"};
        // The kind total stays at 230 although the user is tied to group 1; only the drill-down
        // narrows to his customers. The digits of his id are the salesman number in the group row
        // of 30012.
        QTest::newRow("salesman's own") << "DEM20002" << "'1'" << "" << false << "" << "" << "" << "230" << QStringList{"30012"};
        // 225 is 230 less the 5 kg of 30017, who is not in the group.
        QTest::newRow("group of 30012") << "TST00001" << "" << "30012" << true << "" << "" << "" << "225"
                                        << QStringList{"30012", "30013"};
        QTest::newRow("customer 30013") << "TST00001" << "" << "30013" << false << "" << "" << "" << "18" << QStringList{"30013"};
        // Both rows of 30013 lie in store 14220 of region 01, hence 10 + 8 = 18.
        QTest::newRow("region 01") << "TST00001" << "" << "" << false << "" << "01" << "" << "18" << QStringList{"30013"};
        // 212 is 230 less the 18 of store 14220. It includes the 5 kg of 30017, although the
        // drill-down leaves that customer out.
        QTest::newRow("store 11000") << "TST00001" << "" << "" << false << "11000" << "" << "" << "212"
                                     << QStringList{"30012"};
        QTest::newRow("store outside") << "TST00001" << "" << "" << false << "14220" << "" << "직매소 선택이 잘못되었습니다."
                                       << "" << QStringList{};
        QTest::newRow("region outside") << "TST00001" << "" << "" << false << "" << "01" << "지역본부 선택이 잘못되었습니다."
                                        << "" << QStringList{};
    }
    void scope()
    {
        QFETCH(QString, user);
        QFETCH(QString, custGroups);
        QFETCH(QString, customer);
        QFETCH(bool, byGroup);
        QFETCH(QString, store);
        QFETCH(QString, region);
        QFETCH(QString, message);
        QFETCH(QString, kindTotal);
        QFETCH(QStringList, customers);
        TestDatabase db;
        fixture(db);
        Sale2User u;
        u.id = user;
        u.custGroups = custGroups;
        // Only the cases that expect a message limit the user, to store 11000 and region 06. The
        // limits must be set before Window is built, because its constructor takes the user.
        if (!message.isEmpty()) {
            u.mngDept = QStringLiteral("'11000'");
            u.mngBiz = QStringLiteral("'06'");
        }
        Window x(u);
        x.w->Filters->CboCust->setEditText(customer);
        x.w->Filters->ChkGrp->setChecked(byGroup);
        if (!store.isEmpty())
            ChooseText(x.w->Filters->CboDept, store + QStringLiteral(" [직매소]"));
        if (!region.isEmpty())
            ChooseText(x.w->Filters->CboDept1, region + QStringLiteral(" 지역"));
        x.page->Cmd8_Click();
        QCOMPARE(db.msgs.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        FlexGrid* g = x.page->Msfg8;
        if (!message.isEmpty()) {
            // A refused query leaves no kind to open, so the test ends here and the expected total
            // and customers go unread.
            QCOMPARE(g->Rows(), 1);
            return;
        }
        QCOMPARE(g->TextMatrix(g->Rows() - 1, LivestockKindColumn::Weight), kindTotal);
        DoubleClickCell(*g, x.rowOf(g, LivestockKindColumn::KindCode, "110"), LivestockKindColumn::Kind);
        QStringList got = GridColumnTexts(*x.page->Msfg81, 7);
        // The cell of the total row comes last and must go before the sort, which could move it.
        got.removeLast();
        got.sort();
        QCOMPARE(got, customers);
    }

    // A range without sales: the header row alone; an export of it writes nothing.
    void nothingFound()
    {
        TestDatabase db;
        fixture(db);
        Window x;
        x.w->Filters->DTPicker1->setDate(kDay.addDays(30));
        x.w->Filters->DTPicker2->setDate(kDay.addDays(31));
        x.page->Cmd8_Click();
        QCOMPARE(x.page->Msfg8->Rows(), 1);
        bool opened = false;
        SetFileOpener([&opened](const QString&) { return opened = true; });
        x.page->Cmd80_Click();
        x.page->Cmd81_Click();
        // Reset before the check, because a failing QVERIFY returns at once and the opener would
        // then keep a reference to a local variable that no longer exists.
        SetFileOpener({});
        QVERIFY(!opened);
        QCOMPARE(db.msgs.texts(), QStringList{});
    }
};

// The .moc file included below is needed because a class with Q_OBJECT is defined in a .cpp file.
XOV_TEST_CLASS(TestLivestockSales)
#include "tst_livestocksales.moc"
