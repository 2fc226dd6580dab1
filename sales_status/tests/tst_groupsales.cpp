// Page 2 "일일판매" with its sub-customer panel and page 3 "양계협동조합", through the window's
// query button: the customer groups, the band's customer and store, the delivery instruction
// that narrows one query, the cells and the total rows, the panel's rows per sub-customer and
// unit, and the co-op's rows per member farm whatever the band shows.
#include "coopsalespage.h"
#include "groupsalespage.h"
#include "salesstatusrules.h"
#include "salesstatustest.h"
#include "testmain.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace GroupPanelColumn = groupsales::GroupPanelColumn;

namespace {
// The one day that openOn sets as both start and end of the range. The fixture puts lines on the
// day before and the day after it, so a bound that slips by one day changes the rows found.
const QDate kDay(2024, 3, 15);

// One order line, filled by position. A caller that wants another status must therefore also give
// shipTo, as in "..., 0, "980"}". Lines left at the default 540 are found by the pages, those with
// 501 or 980 are not.
struct TestLine {
    int doco;
    QString dcto;
    int an8;
    QString store;
    QDate day;
    QString item;
    QString uom;
    double quantity;   // in the unit
    double price;      // won
    QString tax;       // "V" or ""
    int car;
    QString instruction;
    // 0 stands for the customer itself: addLine then stores an8 as the ship-to number. The co-op's
    // lines give the farm here, which page 3 shows by name.
    int shipTo = 0;
    QString last = QStringLiteral("540");
};

// Stores one line, and the order's header if it has none yet. The line number is the count of
// lines already under that order number plus one, so further lines of an order need no number from
// the caller. The second description is null for item 3101F1B and filled for the others.
void addLine(TestDatabase& db, const TestLine& l)
{
    // Quantity is stored times 100 and price times 10000, but the amount is not scaled: 20 at
    // 12,345 becomes 2000, 123450000 and 246900. The item is padded to 25 characters.
    db.exec(Db::Erp,
            "insert into proddta.f4211 (SDDOCO,SDDCTO,SDLNID,SDAN8,SDSHAN,SDEMCU,SDTRDJ,SDLTTR,SDNXTR,SDLITM,SDDSC1,SDDSC2,"
            "SDUOM,SDUORG,SDUPRC,SDAEXP,SDEXR1,SDCARS) "
            "values (?,?,(select count(*) + 1 from proddta.f4211 where sddoco = ?),?,?,?,?,?,'999',?,?,?,?,?,?,?,?,?)",
            {l.doco, l.dcto, l.doco, l.an8, l.shipTo ? l.shipTo : l.an8, Unit12(l.store), qint64(ToJulian(l.day)), l.last,
             l.item.leftJustified(25), QStringLiteral("사료 ") + l.item, l.item == u"3101F1B" ? QVariant() : QVariant("설명"),
             l.uom, qint64(l.quantity * 100), qint64(l.price * 10000), qint64(l.quantity * l.price), l.tax, l.car});
    // The instruction belongs to the order and not to the line. The header goes in once per order
    // number and type, so the first line of an order decides the instruction and that of later
    // lines is ignored.
    db.exec(Db::Erp,
            "insert into proddta.f4201 (SHDOCO,SHDCTO,SHAN8,SHTRDJ,SHDEL1) select ?,?,?,?,? from dual "
            "where not exists (select 1 from proddta.f4201 where shdoco = ? and shdcto = ?)",
            {l.doco, l.dcto, l.an8, qint64(ToJulian(l.day)), l.instruction, l.doco, l.dcto});
}

// Puts a customer into a group, with itself as its representative customer.
void group(TestDatabase& db, int an8, const QString& grp)
{
    db.exec(Db::Erp, "insert into tesmar.custgb (그룹,거래처,대표거래처) values (?,?,?)", {grp, an8, an8});
}

// The tests count rows and compare sums against exactly these lines, so a line added here can
// change the expected orders, row counts and totals of several tests at once.
void fixture(TestDatabase& db)
{
    AddStore(db, "14220", "영천");
    AddStore(db, "11000", "본사");
    AddStore(db, "14130", "포도");
    AddCustomer(db, 30012, "O'Ne 농장", "11000");
    AddCustomer(db, 30013, "두레목장", "14220");
    AddCustomer(db, 30014, "큰들목장", "14220");
    AddCustomer(db, 30015, "무리목장", "11000");   // without a group row
    AddCustomer(db, 44155, "포도한우", "14130");
    AddCustomer(db, 33033, "양계조합", "14220");
    AddCustomer(db, 45001, "가나양계", "14220");
    AddCustomer(db, 45002, "다라농장", "14220");
    // The co-op 33033 and its farms get no group row, just like 30015. That keeps orders 3001 to
    // 3006 off page 2, where a customer without a group is not listed.
    group(db, 30012, "1");
    group(db, 30013, "2");
    group(db, 30014, "3");
    group(db, 44155, "3");
    // Customers of groups 1 to 3; two lines of one order in one item are one row.
    addLine(db, {1001, "SO", 30012, "11000", kDay, "2101M1B", "KG", 1000, 500, "", 0, "비타민 추가"});
    addLine(db, {1001, "SO", 30012, "11000", kDay, "2101M1B", "KG", 500, 500, "", 0, "비타민 추가"});
    addLine(db, {1002, "SO", 30013, "14220", kDay, "2102P1P", "EA", 20, 12345, "V", 4521, ""});
    addLine(db, {1003, "CO", 30014, "14220", kDay, "1103C1P", "EC", -5, 9000, "V", 7788, "반품 처리"});
    addLine(db, {1004, "SO", 30015, "11000", kDay, "2101M1B", "KG", 300, 500, "", 1234, ""});
    addLine(db, {1005, "SO", 30013, "14220", kDay, "2101M1B", "KG", 100, 500, "", 1234, "", 0, "980"});
    addLine(db, {1006, "SO", 30013, "14220", kDay.addDays(1), "2101M1B", "KG", 100, 500, "", 1234, ""});
    addLine(db, {1007, "SO", 30013, "14220", kDay, "2101M1B", "KG", 100, 500, "", 1234, "", 0, "501"});   // not yet shipped
    // The grape-beef customer's sub-customers: 김포도 in two units, an order without a name.
    addLine(db, {2001, "SO", 44155, "14130", kDay, "3101F1B", "KG", 2000, 600, "", 4521, "김포도"});
    // Another unit than order 2001 for the same name, so the panel keeps it as a row of its own.
    // The 40 EA are expected there as a weight of 1,000.
    addLine(db, {2002, "SO", 44155, "14130", kDay, "3102F1P", "EA", 40, 15000, "V", 4521, "김포도"});
    addLine(db, {2003, "SO", 44155, "14130", kDay, "3101F1B", "KG", 1500, 600, "", 4521, "이한우"});
    addLine(db, {2004, "SO", 44155, "14130", kDay, "3101F1B", "KG", 700, 600, "", 4521, "이한우"});
    // Left out: a line not yet shipped and one past the shipped statuses.
    addLine(db, {2007, "SO", 44155, "14130", kDay, "3101F1B", "KG", 400, 600, "", 4521, "김포도", 0, "501"});
    addLine(db, {2008, "SO", 44155, "14130", kDay, "3101F1B", "KG", 800, 600, "", 4521, "김포도", 0, "980"});
    // No instruction, hence the panel row without a name, with a weight of 300. Its type SU shows
    // that the panel does not stop at SO.
    addLine(db, {2005, "SU", 44155, "14130", kDay, "3101F1B", "KG", 300, 600, "", 0, ""});
    addLine(db, {2006, "SO", 44155, "14130", kDay.addDays(-1), "3101F1B", "KG", 900, 600, "", 0, "박목장"});
    addLine(db, {2009, "SO", 44155, "14130", kDay.addDays(1), "3101F1B", "KG", 600, 600, "", 0, "박목장"});   // the day after
    // The co-op to its farms: two farms in one order, two lines of one farm alike, a return; a
    // cancelled line, one not yet shipped and the days either side of the range stay out.
    addLine(db, {3001, "SO", 33033, "14220", kDay, "1101M1B", "KG", 3000, 480, "", 7788, "조합", 45001});
    addLine(db, {3001, "SO", 33033, "14220", kDay, "1101M1B", "KG", 2500, 480, "", 7788, "조합", 45002});
    // This line and the next agree in order, farm, item and price, so page 3 adds them up to one
    // row: 60 + 20 = 80 EA, 880,000 won.
    addLine(db, {3001, "SO", 33033, "14220", kDay, "1102P1P", "EA", 60, 11000, "", 7788, "조합", 45001});
    addLine(db, {3001, "SO", 33033, "14220", kDay, "1102P1P", "EA", 20, 11000, "", 7788, "조합", 45001});
    addLine(db, {3002, "CO", 33033, "14220", kDay, "1102P1P", "EA", -10, 11000, "", 7788, "반품", 45002});
    addLine(db, {3003, "SO", 33033, "14220", kDay, "1101M1B", "KG", 100, 480, "", 7788, "조합", 45002, "980"});
    addLine(db, {3004, "SO", 33033, "14220", kDay, "1101M1B", "KG", 100, 480, "", 7788, "조합", 45002, "501"});
    addLine(db, {3005, "SO", 33033, "14220", kDay.addDays(-1), "1101M1B", "KG", 100, 480, "", 7788, "조합", 45002});
    addLine(db, {3006, "SO", 33033, "14220", kDay.addDays(1), "1101M1B", "KG", 100, 480, "", 7788, "조합", 45002});
}

// Opens the window with both dates on kDay and the given tab in front. The tab has to be chosen
// before the query, since the same CmdQry_Click fills the grid of page 2 or of page 3.
std::unique_ptr<FrmSale3> openOn(int page, const SalesStatusUser& u = SalesStatusUser())
{
    auto w = OpenSalesStatus(u);
    w->DTPicker1->setDate(kDay);
    w->DTPicker2->setDate(kDay);
    w->SSTab1->setCurrentIndex(page);
    return w;
}

// The texts of a column of the data rows (without the total row), sorted.
QStringList column(const FlexGrid& g, int col, bool totalRow = true)
{
    QStringList out;
    // The last row is skipped when it is a total row. A test that expects nothing passes false, so
    // that even a single stray row would show up in the result.
    for (int r = 1; r < g.Rows() - (totalRow ? 1 : 0); ++r)
        out << g.TextMatrix(r, col);
    // Sorted so that the comparison does not depend on the order in which the query returns the
    // rows.
    out.sort();
    return out;
}
} // namespace

class TestGroupSales : public QObject {
    Q_OBJECT

private slots:
    // Groups and managed stores are lists of quoted codes, and an empty one does not narrow. The
    // orders column holds the order numbers expected in the grid; empty means that no data row may
    // appear.
    void customersOfTheGroups_data()
    {
        QTest::addColumn<QString>("groups");
        QTest::addColumn<QString>("mngDept");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("orders");
        QTest::newRow("every group") << "" << "" << "" << "" << "1001,1002,1003,2001,2002,2003,2004,2005";
        QTest::newRow("groups 1 and 2") << "'1','2'" << "" << "" << "" << "1001,1002";
        QTest::newRow("customer entry") << "" << "" << "30013 [두레목장]" << "" << "1002";
        // The piece also fits 무리목장, but that customer has no group, so order 1004 stays out.
        QTest::newRow("name piece") << "" << "" << "목장" << "" << "1002,1003";
        QTest::newRow("name with apostrophe") << "" << "" << "O'Ne" << "" << "1001";
        QTest::newRow("customer without a group") << "" << "" << "30015" << "" << "";
        QTest::newRow("store picked") << "" << "" << "" << "14220 [영천]" << "1002,1003";
        QTest::newRow("customers of managed stores") << "" << "'11000','14130'" << "" << ""
                                                     << "1001,2001,2002,2003,2004,2005";
        // Store 11000 is managed too and would bring order 1001. The picked store narrows the
        // managed ones further, which leaves the two orders of 14220.
        QTest::newRow("store over managed stores") << "" << "'11000','14220'" << "" << "14220" << "1002,1003";
    }
    void customersOfTheGroups()
    {
        QFETCH(QString, groups);
        QFETCH(QString, mngDept);
        QFETCH(QString, customer);
        QFETCH(QString, store);
        QFETCH(QString, orders);
        TestDatabase db;
        fixture(db);
        SalesStatusUser u;
        u.custGroups = groups;
        u.mngDept = mngDept;
        auto w = openOn(FrmSale3::PageDailySales, u);
        w->CboCust->setEditText(customer);
        w->CboDept->setEditText(store);
        // The band's kind and stage do not apply.
        w->CboGB->setEditText("3.샘플(SJ,CJ)");
        // The fixture has no SJ or CJ order, so a query that did apply the kind would come back
        // empty and fail the cases that expect orders.
        w->CboType->setEditText("3.매출확정(620)");
        w->CmdQry_Click();
        QStringList found = column(*w->Page2->Msfg2, 2, !orders.isEmpty());
        found.removeDuplicates();
        QCOMPARE(found.join(QLatin1Char(',')), orders);
        QVERIFY(db.msgs.boxes.isEmpty());
        // The entered customer text and the five-digit store code must not stand in the SQL text,
        // which means they travel as bound values; an apostrophe as in O'Ne then cannot end a
        // literal. In the last data row this covers the managed stores as well, because 14220 is
        // also in that list.
        const QString text = groupsales::Query(w->Filter(), QString()).text();
        // Empty values are passed over, because contains() is true for an empty string and the
        // check would fail.
        for (const QString& v : {customer, store.left(5)})
            if (!v.isEmpty())
                QVERIFY2(!text.contains(v), qPrintable(text));
    }

    // The cells of a row and of the total row.
    void rowsAndTotal()
    {
        TestDatabase db;
        fixture(db);
        SalesStatusUser u;
        u.custGroups = "'1','2','3'";
        auto w = openOn(FrmSale3::PageDailySales, u);
        w->CboCust->setEditText("목장");
        w->CmdQry_Click();
        FlexGrid& g = *w->Page2->Msfg2;
        // The header, orders 1002 and 1003, and the total row.
        QCOMPARE(g.Rows(), 4);
        const int taxed = RowOf(g, 2, "1002");
        const int back = RowOf(g, 2, "1003");
        // With the tax mark V a tenth is added: 20 x 12,345 = 246,900, VAT 24,690, together
        // 271,590.
        QCOMPARE(RowTexts(g, taxed).mid(1),
                 (QStringList{" 2024-03-15", "1002", "", "4521", "2102P1P", "사료 2102P1P", "설명", "12,345", "20", "EA",
                              "246,900", "24,690", "271,590", "30013", "두레목장"}));
        QCOMPARE(RowTexts(g, back).mid(8, 6), (QStringList{"9,000", "-5", "EC", "-45,000", "-4,500", "-49,500"}));
        QCOMPARE(g.TextMatrix(back, 3), QStringLiteral("반품 처리"));
        QCOMPARE(g.RowHeight(1), 250);
        QCOMPARE(g.CellForeColor(taxed, 7), QColor(0, 0, 255));
        QVERIFY(g.CellBackColor(taxed, 4) != QColor(255, 0, 0));
        // The total row: 합계 and the four sums in yellow, with column 15.
        const int t = 3;
        QCOMPARE(g.TextMatrix(t, 6), QStringLiteral("합계"));
        // The return counts negative: 20 - 5 = 15, 246,900 - 45,000 = 201,900 and 24,690 - 4,500 =
        // 20,190. Quantities are added as plain numbers, here EA and EC together.
        QCOMPARE((QStringList{g.TextMatrix(t, 9), g.TextMatrix(t, 11), g.TextMatrix(t, 12), g.TextMatrix(t, 13)}),
                 (QStringList{"15", "201,900", "20,190", "222,090"}));
        QCOMPARE(g.TextMatrix(t, 0), QString());
        for (int c = 1; c < 16; ++c)
            QCOMPARE(g.CellBackColor(t, c) == QColor(255, 255, 0), QList<int>({6, 9, 11, 12, 13, 15}).contains(c));
        QCOMPARE(g.RowHeight(t), 250);
        QCOMPARE(g.BackColor(), QColor(255, 235, 232));

        // Without VAT the amount alone; a vehicle 0 in red; an empty description 2 stays empty.
        w->CboCust->setEditText("30012");
        w->CmdQry_Click();
        QCOMPARE(g.Rows(), 3);
        // The two lines of order 1001 come as one row: 1,000 + 500 = 1,500 KG at 500 won is
        // 750,000. Without the mark V the VAT is 0 and the last amount equals the first.
        QCOMPARE(RowTexts(g, 1).mid(4, 12),
                 (QStringList{"0", "2101M1B", "사료 2101M1B", "설명", "500", "1,500", "KG", "750,000", "0", "750,000", "30012",
                              "O'Ne 농장"}));
        QCOMPARE(g.CellBackColor(1, 4), QColor(255, 0, 0));
        w->CboCust->setEditText("44155");
        w->CmdQry_Click();
        QCOMPARE(g.TextMatrix(RowOf(g, 3, "김포도"), 7), QString());
        // Nothing found: the header alone.
        w->CboCust->setEditText("없는농장");
        w->CmdQry_Click();
        QCOMPARE(g.Rows(), 1);
        QCOMPARE(g.TextMatrix(0, 3), QStringLiteral("거래처 OR 납품지시"));
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // The delivery instruction narrows the next query only.
    void instructionNarrowsOneQuery()
    {
        TestDatabase db;
        fixture(db);
        auto w = openOn(FrmSale3::PageDailySales);
        w->Page2->Txt지시사항->setText("  포도 ");
        // The blanks around the word must be dropped for it to match 김포도. The word is also part of
        // the customer name 포도한우, yet orders 2003 to 2005 of that customer are not expected: only
        // the instruction is searched.
        w->CmdQry_Click();
        QCOMPARE(column(*w->Page2->Msfg2, 2), (QStringList{"2001", "2002"}));
        QCOMPARE(w->Page2->Txt지시사항->text(), QString());
        w->CmdQry_Click();
        // The header, eight data rows (the two lines of order 1001 are one) and the total row.
        QCOMPARE(w->Page2->Msfg2->Rows(), 10);
        w->Page2->Txt지시사항->setText("없는 지시");
        w->CmdQry_Click();
        // The text is cleared after a query that finds nothing, too.
        QCOMPARE(w->Page2->Msfg2->Rows(), 1);
        QCOMPARE(w->Page2->Txt지시사항->text(), QString());
    }

    // The panel: every sub-customer of 44155 per unit, the order without a name, the total;
    // closed and opened again with its rows.
    void subCustomerPanel()
    {
        TestDatabase db;
        fixture(db);
        auto w = openOn(FrmSale3::PageDailySales);
        GroupSalesPage& p = *w->Page2;
        // isHidden() tells whether the widget itself was hidden, whereas isVisible() would also be
        // false while the window around it is not shown.
        QVERIFY(p.Frame21->isHidden());
        QVERIFY(!p.Cmd2->isHidden());
        p.Cmd2->click();
        QVERIFY(!p.Frame21->isHidden());
        QCOMPARE(RowTexts(*p.Msfg21, 0), (QStringList{"No", "고객명", "주문량", ""}));
        // The fourth column repeats the weight without thousands separators. It is kept out of
        // sight by the width 0 and by white text, which is checked further down.
        QCOMPARE(p.Msfg21->ColWidth(3), 0);
        QCOMPARE(p.Lbl21->text(), QString(QChar(0x24E7)));
        // The band's customer, store and groups do not apply; the days do.
        w->CboCust->setEditText("30012");
        p.Cmd21->click();
        FlexGrid& g = *p.Msfg21;
        // The header, four sub-customer rows and the total row. Orders 2003 and 2004 share name
        // and unit and become one row: 1,500 + 700 = 2,200. The total is 2,000 + 1,000 + 2,200 +
        // 300 = 5,500.
        QCOMPARE(g.Rows(), 6);
        QStringList rows;
        for (int r = 1; r < g.Rows() - 1; ++r)
            rows << g.TextMatrix(r, GroupPanelColumn::Customer) + '|' + g.TextMatrix(r, GroupPanelColumn::Weight) + '|' + g.TextMatrix(r, GroupPanelColumn::WeightPlain);
        rows.sort();
        QCOMPARE(rows, (QStringList{"|300|300", "김포도|1,000|1000", "김포도|2,000|2000", "이한우|2,200|2200"}));
        QCOMPARE(RowTexts(g, 5).mid(1), (QStringList{"합계", "5,500", "5500"}));
        for (int c = 1; c < 4; ++c)
            QCOMPARE(g.CellBackColor(5, c), QColor(255, 255, 0));
        QCOMPARE(g.CellForeColor(5, GroupPanelColumn::WeightPlain), QColor(255, 255, 255));
        QCOMPARE(g.CellForeColor(1, GroupPanelColumn::WeightPlain), QColor(255, 255, 255));
        QCOMPARE(g.RowHeight(1), 300);
        // A piece of the name.
        p.Txt21->setText("이한");
        p.Cmd21->click();
        QCOMPARE(g.Rows(), 3);
        QCOMPARE(g.TextMatrix(1, GroupPanelColumn::Customer), QStringLiteral("이한우"));
        // Closed, opened again: the rows stay.
        QTest::mouseClick(p.Lbl21, Qt::LeftButton);
        QVERIFY(p.Frame21->isHidden());
        p.Cmd2->click();
        QCOMPARE(g.Rows(), 3);
        // Nothing found: the header alone.
        p.Txt21->setText("없는이름");
        p.Cmd21->click();
        QCOMPARE(g.Rows(), 1);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // A weight the database cannot give (an unknown unit) shows empty and adds nothing.
    void panelWeightWithoutUnit()
    {
        TestDatabase db;
        fixture(db);
        addLine(db, {2010, "SO", 44155, "14130", kDay, "3101F1B", "XX", 10, 600, "", 4521, "최농원"});
        auto w = openOn(FrmSale3::PageDailySales);
        w->Page2->Cmd2->click();
        w->Page2->Cmd21->click();
        FlexGrid& g = *w->Page2->Msfg21;
        const int r = RowOf(g, 1, "최농원");
        // Row 0 is the header, so a real match is above it. The row has to be there even though
        // its weight is unknown.
        QVERIFY(r > 0);
        QCOMPARE(g.TextMatrix(r, GroupPanelColumn::Weight), QString());
        QCOMPARE(g.TextMatrix(g.Rows() - 1, GroupPanelColumn::Weight), QStringLiteral("5,500"));
    }

    // The stores 14220 hide "포도한우 집계"; 14130 keeps it.
    void grapeBeefButton_data()
    {
        QTest::addColumn<QString>("mngDept");
        QTest::addColumn<bool>("shown");
        QTest::newRow("14130") << "'14130'" << true;
        QTest::newRow("14220") << "'14220'" << false;
        // One managed store 14220 is enough to hide the button, even with 14130 beside it.
        QTest::newRow("both") << "'14130','14220'" << false;
        QTest::newRow("none") << "" << true;
    }
    void grapeBeefButton()
    {
        QFETCH(QString, mngDept);
        QFETCH(bool, shown);
        TestDatabase db;
        fixture(db);
        SalesStatusUser u;
        u.dept = QStringLiteral("영업");
        u.mngDept = mngDept;
        auto w = OpenSalesStatus(u);
        QCOMPARE(!w->Page2->Cmd2->isHidden(), shown);
    }

    // Page 3: the co-op's lines per farm whatever the band's customer and store show.
    void coopRows_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("store");
        QTest::newRow("empty band") << "" << "";
        QTest::newRow("another customer and store") << "30012 [O'Ne 농장]" << "11000";
    }
    void coopRows()
    {
        QFETCH(QString, customer);
        QFETCH(QString, store);
        TestDatabase db;
        fixture(db);
        auto w = openOn(FrmSale3::PagePoultry);
        w->CboCust->setEditText(customer);
        w->CboDept->setEditText(store);
        // This kind names only SO and SU, yet the CO return 3002 is among the rows expected below:
        // the band's kind does not narrow page 3 either.
        w->CboGB->setEditText("1.정상출고(SO,SU)");
        w->CmdQry_Click();
        FlexGrid& g = *w->Page3->Msfg3;
        QCOMPARE(g.Rows(), 6);
        QStringList rows;
        // (The description comes as the column stores it, padded.)
        for (int r = 1; r < 5; ++r) {
            QStringList cells = RowTexts(g, r).mid(1);
            QVERIFY(cells[5].endsWith(QLatin1Char(' ')));
            // Trimmed only after the padding was checked, so that the expected texts below can be
            // written without it.
            cells[5] = cells[5].trimmed();
            rows << cells.join('|');
        }
        rows.sort();
        QCOMPARE(rows, (QStringList{"2024-03-15|3001|가나양계|7788|1101M1B|사료 1101M1B|480|3,000|KG|1,440,000",
                                    "2024-03-15|3001|가나양계|7788|1102P1P|사료 1102P1P|11,000|80|EA|880,000",
                                    "2024-03-15|3001|다라농장|7788|1101M1B|사료 1101M1B|480|2,500|KG|1,200,000",
                                    "2024-03-15|3002|다라농장|7788|1102P1P|사료 1102P1P|11,000|-10|EA|-110,000"}));
        // Quantity 3,000 + 80 + 2,500 - 10 = 5,570, KG and EA added as plain numbers; amount
        // 1,440,000 + 880,000 + 1,200,000 - 110,000 = 3,410,000.
        QCOMPARE(RowTexts(g, 5).mid(6), (QStringList{"합계", "", "5,570", "", "3,410,000"}));
        // Just the three cells that carry text are yellow; on page 2 the empty column 15 is
        // coloured as well.
        for (int c = 1; c < 11; ++c)
            QCOMPARE(g.CellBackColor(5, c) == QColor(255, 255, 0), c == 6 || c == 8 || c == 10);
        QCOMPARE(g.BackColor(), QColor(192, 255, 192));
        QCOMPARE(g.RowHeight(1), 250);
        QVERIFY(db.msgs.boxes.isEmpty());
        // Another day: the header alone.
        w->DTPicker1->setDate(kDay.addDays(5));
        w->DTPicker2->setDate(kDay.addDays(5));
        w->CmdQry_Click();
        QCOMPARE(g.Rows(), 1);
    }
};

XOV_TEST_CLASS(TestGroupSales)
#include "tst_groupsales.moc"
