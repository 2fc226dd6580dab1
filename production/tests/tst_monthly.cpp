// Page 5: the orders of the range per feed or per item and unit, and the drill-downs to the
// customers of an item and the orders of a customer.
#include "flexgrid.h"
#include "gridroutines.h"
#include "page_monthly.h"
#include "protest.h"
#include "engine.h"
#include "testmain.h"
#include "workbook.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {
// Anchors the pinned clock, the queried range and the order dates alike. The pickers run from ten
// days before it to the day itself, 2024-05-06 to 2024-05-16.
const QDate kToday(2024, 5, 16);

// An aggregate filled by position in orders(), so the order of the fields matters and the ones
// without a default have to come first.
struct Line {
    int doco;
    const char* item;
    const char* uom;
    // The quantity goes into SDUORG in hundredths of the unit: 2400000 with KG reads as 24,000 in
    // the grids.
    qint64 hundredths;
    int an8 = 34001;
    const char* dcto = "SO";
    const char* status = "540";
    // Days the order date lies before kToday; a negative value puts it after, so -1 is the day
    // past the end of the range.
    int back = 0;
    const char* desc = "양돈 비육후기";
};

// Writes one detail row and no order header. The line number is fixed at 1, so the fixture gives
// every line an order number of its own.
void addLine(TestDatabase& db, const Line& l)
{
    // The codes are stored padded: the business unit is right-aligned to 12 characters and the
    // item filled with blanks to 25. The item number depends on the code: 31 for 2105PAB and 30
    // for the rest, which thereby share one entry of f4101.
    db.exec(Db::Erp,
            "insert into proddta.f4211 (SDDOCO,SDDCTO,SDLNID,SDAN8,SDEMCU,SDTRDJ,SDLTTR,SDLITM,SDITM,SDDSC1,SDUOM,SDUORG) "
            "values (?,?,1,?,?,?,?,?,?,?,?,?)",
            {l.doco, QString::fromLatin1(l.dcto), l.an8, QStringLiteral("       12020"),
             OracleSqlite::toJulian(kToday.addDays(-l.back)), QString::fromLatin1(l.status),
             QString::fromLatin1(l.item).leftJustified(25), qstrcmp(l.item, "2105PAB") == 0 ? 31 : 30,
             QString::fromUtf8(l.desc), QString::fromLatin1(l.uom), l.hundredths});
}

// One feed in three packings, one of them in two units and one in a unit without a weight, an
// own-volume item, a return, a cancelled line and a line before the range.
void orders(TestDatabase& db)
{
    db.exec(Db::Erp, "insert into proddta.f0006 (MCMCU,MCDC,MCSTYL) values ('       12020','경기직매장','OS')");
    db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1) select 34001,'행복농장','C' from dual union all select 34002,'푸른축산','C' from dual union all "
                     "select 34003,'대한목장','C' from dual");
    db.exec(Db::Erp, "insert into proddta.f4101 (IMITM,IMLITM,IMDSC1) select 30,'2106P1B','양돈 비육후기' from dual union all "
                     "select 31,'2105PAB','자물량 사료' from dual");
    // Together with the return in order 8 this gives 24,000 - 500 = 23,500 kg for 2106P1B.
    addLine(db, {1, "2106P1B", "KG", 2400000});
    addLine(db, {2, "2106P1T", "KG", 150000, 34002});
    // 40 EA are expected as 1,000 kg, so a bag counts 25 kg. The next line has the same item in KG
    // and must stay a row of its own.
    addLine(db, {3, "2106P1P", "EA", 4000});
    addLine(db, {4, "2106P1P", "KG", 50000});
    addLine(db, {5, "2105PAB", "KG", 1000000, 34002, "SO", "540", 0, "자물량 사료"});
    // Two TN, the unit without a weight: the row is listed with its quantity, but its kilograms
    // stay blank and the totals do not include it.
    addLine(db, {6, "2106P1T", "TN", 200, 34003});
    addLine(db, {7, "2106P1B", "KG", 100000, 34001, "SO", "980"});
    addLine(db, {8, "2106P1B", "KG", -50000, 34001, "CO", "540", 2});
    // This line and the excluded ones after it carry large quantities, 55,000 to 99,000, that
    // differ from one another, so a total shows which of them slipped in.
    addLine(db, {9, "2106P1B", "KG", 9900000, 34001, "SO", "540", 40});
    // Left out too: a sample order, a line not yet shipped and the days either side of the range.
    addLine(db, {10, "2106P1B", "KG", 8800000, 34001, "SJ"});
    // Status 501 is the last one before the shipped stages; the lines that count are at 540.
    addLine(db, {11, "2106P1B", "KG", 7700000, 34001, "SO", "501"});
    // Eleven days back is 2024-05-05, one day before the range, and -1 on the next line is
    // 2024-05-17, one day after it. Both ends are thereby tested at their edge.
    addLine(db, {12, "2106P1B", "KG", 6600000, 34001, "SO", "540", 11});
    addLine(db, {13, "2106P1B", "KG", 5500000, 34001, "SO", "540", -1});
}

// Sets the page and the range but runs no query. The tests create their TestDatabase before
// calling this, so the window is also destroyed before the database.
std::unique_ptr<FrmPro1> openPage5()
{
    auto w = OpenProduction(QStringLiteral("전산"));
    w->SSTab1->setCurrentIndex(FrmPro1::PageMonthlyOrdersIndex);
    w->DTPicker1->setDate(kToday.addDays(-10));
    w->DTPicker2->setDate(kToday);
    return w;
}

// Column 0 holds the running number, which depends on the sort order, so the default starts at
// column 1.
QString rowText(FlexGrid* g, int r, int from = 1)
{
    QStringList cells;
    for (int c = from; c < g->Cols(); ++c)
        cells << g->TextMatrix(r, c);
    return cells.join(QLatin1Char('|'));
}

// The data rows (without the running number) in text order, then the total row as it stands.
QStringList rows(FlexGrid* g)
{
    // Sorting makes the comparison independent of the order in which the query returns rows. The
    // total row is read from column 0 and prefixed with "=", so it cannot be mistaken for data. A
    // grid with a header alone gives an empty list.
    QStringList data;
    for (int r = 1; r < g->Rows() - 1; ++r)
        data << rowText(g, r);
    data.sort();
    if (g->Rows() > 1)
        data << QStringLiteral("=") + rowText(g, g->Rows() - 1, 0);
    return data;
}

// Returns the first match, or -1 if the text is not there. The search includes the total row.
int findRow(FlexGrid* g, int col, const QString& text)
{
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, col) == text)
            return r;
    return -1;
}

} // namespace

class TestMonthlyOrders : public QObject {
    Q_OBJECT

private slots:
    // QTest runs this before each test function and each of its data rows, and cleanup() after
    // them even when a check failed, so the pinned clock does not leak into another test.
    void init() { OracleSqlite::setClock(QDateTime(kToday, QTime(9, 0))); }
    void cleanup() { OracleSqlite::clearClock(); }

    void perFeedAndPerItem_data()
    {
        QTest::addColumn<bool>("perItem");
        QTest::addColumn<int>("own");   // 0 전체, 1 자물량, 2 자물량제외
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("expected");
        // Per feed the code is cut to six characters, so 2106P1B, 2106P1T and 2106P1P fall into
        // one row: 23,500 + 1,500 + 1,000 + 500 = 26,500. The quantity and unit stay blank because
        // the units differ.
        const QStringList perFeed{"2105PA|자물량 사료|||10,000", "2106P1|양돈 비육후기|||26,500",
                                  "=|| 합  계|||36,500"};
        QTest::newRow("per feed") << false << 0 << "" << "" << perFeed;
        // The three filters are set to values that would change or empty a per-item result; the
        // per-feed list has to come out the same.
        QTest::newRow("per feed ignores the filters") << false << 1 << "ZZZ" << "없는이름" << perFeed;
        QTest::newRow("per item")
            << true << 0 << "" << ""
            << QStringList{"2105PAB|자물량 사료|10,000|KG|10,000", "2106P1B|양돈 비육후기|23,500|KG|23,500",
                           "2106P1P|양돈 비육후기|40|EA|1,000", "2106P1P|양돈 비육후기|500|KG|500",
                           "2106P1T|양돈 비육후기|1,500|KG|1,500", "2106P1T|양돈 비육후기|2|TN|",
                           "=|| 합  계|||36,500"};
        QTest::newRow("own volume only") << true << 1 << "" << ""
                                         << QStringList{"2105PAB|자물량 사료|10,000|KG|10,000", "=|| 합  계|||10,000"};
        QTest::newRow("own volume left out")
            << true << 2 << "" << ""
            << QStringList{"2106P1B|양돈 비육후기|23,500|KG|23,500", "2106P1P|양돈 비육후기|40|EA|1,000",
                           "2106P1P|양돈 비육후기|500|KG|500", "2106P1T|양돈 비육후기|1,500|KG|1,500",
                           "2106P1T|양돈 비육후기|2|TN|", "=|| 합  계|||26,500"};
        // The code is typed in lower case and matches in the middle of 2106P1P, so the filter
        // ignores case and position.
        QTest::newRow("item code") << true << 0 << "p1p" << ""
                                   << QStringList{"2106P1P|양돈 비육후기|40|EA|1,000", "2106P1P|양돈 비육후기|500|KG|500",
                                                  "=|| 합  계|||1,500"};
        QTest::newRow("item name") << true << 0 << "" << "자물량"
                                   << QStringList{"2105PAB|자물량 사료|10,000|KG|10,000", "=|| 합  계|||10,000"};
        // An empty expected list means that no total row is written either.
        QTest::newRow("nothing") << true << 0 << "ZZZ" << "" << QStringList{};
    }

    void perFeedAndPerItem()
    {
        QFETCH(bool, perItem);
        QFETCH(int, own);
        QFETCH(QString, code);
        QFETCH(QString, name);
        TestDatabase db;
        orders(db);
        auto w = openPage5();
        PageMonthlyOrders* p = w->Page5;
        (perItem ? p->Opt55 : p->OPt54)->setChecked(true);
        // The order matches the values 0, 1 and 2 of the "own" column.
        QRadioButton* owns[] = {p->Opt51, p->Opt52, p->Opt53};
        owns[own]->setChecked(true);
        w->TxtItem->setText(code);
        w->txtlitmNm->setText(name);
        // Leftover text from another page; the query has to clear it.
        w->LblItem->setText(QStringLiteral("B-07 bin의 합계 1"));
        w->CmdQry_Click();
        QTEST(rows(p->Msfg51), "expected");
        QCOMPARE(w->LblItem->text(), QString());
        QCOMPARE(p->LblDt1->text(), QStringLiteral("2024-05-06"));
        QCOMPARE(p->LblDt2->text(), QStringLiteral("2024-05-16"));
        QVERIFY(db.msgs.boxes.isEmpty());
        // Without results there is no total row whose colour could be checked.
        if (p->Msfg51->Rows() > 1) {
            const int total = p->Msfg51->Rows() - 1;
            for (int c = 0; c <= 5; ++c)
                QCOMPARE(p->Msfg51->CellBackColor(total, c), QColor(255, 255, 0));
        }
    }

    // The drill-downs keep to the period last queried; header and total rows query nothing.
    void drillDowns()
    {
        // Msfg51 lists the feeds, a double click there fills Msfg52 with the customers, and one
        // there fills Msfg53 with the orders. No option is set, so the lookups of 2106P1 and
        // 2105PA rely on the page starting in the per-feed view.
        TestDatabase db;
        orders(db);
        auto w = openPage5();
        PageMonthlyOrders* p = w->Page5;
        w->CmdQry_Click();
        // The pickers move on; the labels and the drill-downs stay on the queried period.
        w->DTPicker1->setDate(kToday.addDays(-100));
        // The fixture has no order between 100 and 90 days back, so a drill-down that read the
        // pickers would come back empty.
        w->DTPicker2->setDate(kToday.addDays(-90));
        QCOMPARE(p->LblDt1->text(), QStringLiteral("2024-05-06"));

        p->Msfg51_DblClick(findRow(p->Msfg51, 1, QStringLiteral("2106P1")));
        // The kilograms add up to 26,500, the figure of the clicked feed. The last column is the
        // customer number.
        QCOMPARE(rows(p->Msfg52),
                 (QStringList{"경기직매장|대한목장|2106P1T|2|TN||34003", "경기직매장|푸른축산|2106P1T|1,500|KG|1,500|34002",
                              "경기직매장|행복농장|2106P1B|23,500|KG|23,500|34001",
                              "경기직매장|행복농장|2106P1P|40|EA|1,000|34001",
                              "경기직매장|행복농장|2106P1P|500|KG|500|34001", "=||| 합계|||26,500|"}));
        const int total52 = p->Msfg52->Rows() - 1;
        for (int c = 0; c <= 6; ++c)
            QCOMPARE(p->Msfg52->CellBackColor(total52, c), QColor(255, 255, 0));
        // The customer number in column 7 is hidden by zero width but can still be read through
        // TextMatrix, as rows() does above.
        QCOMPARE(p->Msfg52->ColWidth(7), 0);

        int row = -1;
        for (int r = 1; r < p->Msfg52->Rows(); ++r)
            if (p->Msfg52->TextMatrix(r, MonthlyItemCustomersColumn::Item) == QLatin1String("2106P1B"))
                row = r;
        p->Msfg52_DblClick(row);
        const QString d0 = kToday.toString(QStringLiteral("yyyy-MM-dd"));
        const QString d2 = kToday.addDays(-2).toString(QStringLiteral("yyyy-MM-dd"));
        // The return is listed with its negative quantity, so the total is 24,000 - 500 = 23,500,
        // the same as the clicked row of Msfg52.
        QCOMPARE(rows(p->Msfg53), (QStringList{"행복농장|2106P1B|" + d2 + "|8|-500|KG|-500",
                                                "행복농장|2106P1B|" + d0 + "|1|24,000|KG|24,000", "=||| 합계||||23,500"}));

        // The total row of Msfg52 (no customer) and its header empty Msfg53 and query nothing.
        p->Msfg52_DblClick(total52);
        QCOMPARE(p->Msfg53->Rows(), 1);
        // Fills Msfg53 again first, so that the header click has something to empty.
        p->Msfg52_DblClick(row);
        p->Msfg52_DblClick(0);
        QCOMPARE(p->Msfg53->Rows(), 1);
        // The total row and the header of Msfg51 empty both grids.
        p->Msfg52_DblClick(row);
        p->Msfg51_DblClick(p->Msfg51->Rows() - 1);
        QCOMPARE(p->Msfg52->Rows(), 1);
        QCOMPARE(p->Msfg53->Rows(), 1);
        p->Msfg51_DblClick(findRow(p->Msfg51, 1, QStringLiteral("2105PA")));
        // The header, the one customer of order 5 and the total row.
        QCOMPARE(p->Msfg52->Rows(), 3);
        p->Msfg51_DblClick(0);
        QCOMPARE(p->Msfg52->Rows(), 1);
        QVERIFY(db.msgs.boxes.isEmpty());

        // Per item the whole code is the prefix: an item without orders in the period leaves the
        // header alone.
        db.exec(Db::Erp, "delete from proddta.f4211 where sddoco = 5");
        // Msfg51 still shows the feed because it was not queried again. The drill-down reads the
        // table anew, finds nothing and writes no total row.
        p->Msfg51_DblClick(findRow(p->Msfg51, 1, QStringLiteral("2105PA")));
        QCOMPARE(p->Msfg52->Rows(), 1);
    }

    // Header clicks sort except on the quantity and kilogram columns; the Excel buttons write
    // the grids beside them.
    void sortAndExport()
    {
        TestDatabase db;
        orders(db);
        auto w = openPage5();
        PageMonthlyOrders* p = w->Page5;
        p->Opt55->setChecked(true);
        w->resize(1280, 768);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->CmdQry_Click();
        QStringList before;
        for (int r = 1; r < p->Msfg51->Rows(); ++r)
            before << p->Msfg51->TextMatrix(r, MonthlyOrdersColumn::Item);
        // The lists include the total row, so the comparison also shows that it stayed in place.
        ProClickHeader(*p->Msfg51, MonthlyOrdersColumn::Weight);
        QStringList after;
        for (int r = 1; r < p->Msfg51->Rows(); ++r)
            after << p->Msfg51->TextMatrix(r, MonthlyOrdersColumn::Item);
        QCOMPARE(after, before);
        // The second click on the same column turns the order to descending. The checks use >=
        // because 2106P1P and 2106P1T each occur twice, once per unit.
        ProClickHeader(*p->Msfg51, MonthlyOrdersColumn::Item);
        ProClickHeader(*p->Msfg51, MonthlyOrdersColumn::Item);
        QVERIFY(p->Msfg51->TextMatrix(1, MonthlyOrdersColumn::Item) >= p->Msfg51->TextMatrix(2, MonthlyOrdersColumn::Item));
        QVERIFY(p->Msfg51->TextMatrix(1, MonthlyOrdersColumn::Item) >= p->Msfg51->TextMatrix(3, MonthlyOrdersColumn::Item));

        // 2106P1B has a single customer, so row 1 of Msfg52 is that one. Msfg53 then holds the
        // header, orders 1 and 8 and the total: four rows.
        p->Msfg51_DblClick(findRow(p->Msfg51, 1, QStringLiteral("2106P1B")));
        p->Msfg52_DblClick(1);
        QCOMPARE(p->Msfg53->Rows(), 4);
        QString written;
        // Replaces the opening of the finished file and keeps its path. The lambda refers to a
        // local variable, so it is taken out again right after the export.
        SetFileOpener([&written](const QString& path) {
            written = path;
            return true;
        });
        p->CmdEx52_Click();
        SetFileOpener({});
        QVERIFY(written.endsWith(QStringLiteral(".xlsx")));
        QCOMPARE(db.msgs.texts(), QStringList{QStringLiteral("엑셀파일 작성완료!!!\n") + written});
        Workbook wb;
        QVERIFY(wb.open(written));
        QVERIFY(wb.selectSheet(0));
        // Four rows identify the exported grid as Msfg53; Msfg52 has three here, the header, one
        // customer and the total.
        QCOMPARE(wb.usedRows(), 4);
        // The workbook counts rows and columns from 1, so its column 8 is grid column 7.
        QCOMPARE(wb.text(1, 8), QStringLiteral("KG환산"));
        // The total arrives without the thousands separator that the grid shows.
        QCOMPARE(wb.text(4, 8), QStringLiteral("23500"));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included here,
// after the definition.
XOV_TEST_CLASS(TestMonthlyOrders)
#include "tst_monthly.moc"
