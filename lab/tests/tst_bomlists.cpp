// Pages 2, 3 and 4 of the lab window: the bill-of-material lists, the ingredient pop-up and the
// block delete.
#include "labtest.h"
#include "page_applied.h"
#include "page_bomedit.h"
#include "page_transfer.h"
#include "routines.h"
#include "testmain.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {
// Default end date for both the fixture's lines and the pages' end picker, so lines added without
// an explicit end match the end date the list queries look for.
const QDate kOpenEnd(2040, 12, 31);
const QDate kNew(2018, 7, 3);        // the newer versions start here
const QDate kOld(2017, 1, 2);        // the older versions start here and end the day before kNew

// The product's short number: its code's characters folded into a number.
int kitNumber(const QString& code)
{
    // Taking the remainder at each step keeps n below 1,000,000, so the next n * 31 + character
    // stays far inside an int. For "F1" the steps are 70, then 70 * 31 + 49 = 2219. Different
    // codes may share a number, so it is no unique key.
    int n = 0;
    for (QChar c : code)
        n = (n * 31 + c.unicode()) % 1000000;
    return n;
}

// One component line; quantity and sequence as the page shows them (kilograms per tonne, 30).
void addLine(TestDatabase& db, const QString& parent, const QString& component, double kg, int sequence,
             const QDate& from = kNew, const QDate& to = kOpenEnd)
{
    // The counter is static and runs on from one test's database to the next, so every inserted
    // line gets an IXCPNB of its own: 100, 200, 300 and so on.
    static int line = 0;
    ++line;
    // Values go in as stored, not as shown: codes padded with blanks to 25 characters, quantity
    // and sequence times 100, dates as Julian numbers. 298.5 kg at sequence 30 becomes 29850 and
    // 3000. Rounding instead of truncating keeps a product that falls just under a whole number
    // from losing a unit.
    db.exec(Db::Erp,
            "insert into proddta.f3002 (IXKIT,IXKITL,IXMMCU,IXLITM,IXQNTY,IXOPSQ,IXEFFF,IXEFFT,IXCPNB,IXUM) "
            "values (?,?,?,?,?,?,?,?,?,'KG')",
            {kitNumber(parent), parent.leftJustified(25, QLatin1Char(' ')), QStringLiteral("       18000"),
             component.leftJustified(25, QLatin1Char(' ')), qRound64(kg * 100), sequence * 100,
             qint64(ToJulian(from)), qint64(ToJulian(to)), line * 100});
}

// The code is padded to the same 25 characters as in addLine, so that an item and its component
// lines carry equal codes.
void addItem(TestDatabase& db, int number, const QString& code, const QString& name)
{
    db.exec(Db::Erp, "insert into proddta.f4101 (IMITM,IMLITM,IMDSC1,IMUOM1) values (?,?,?,'KG')",
            {number, code.leftJustified(25, QLatin1Char(' ')), name});
}

// A letter-led (DOSING) and two digit-led (MICRO) formulas of the new version, and the old
// version of the first.
void formulas(TestDatabase& db)
{
    addItem(db, 1, "F10101", "양돈 육성");
    addItem(db, 2, "1101FBP", "비육 후레이크");
    addItem(db, 3, "11001BF", "옥수수 후레이크");
    addItem(db, 4, "61101AZ", "당밀");
    addItem(db, 5, "9100001", "양돈 프리믹스");
    // The quantities of each product and version add up to 1000, for example 700 + 298.5 + 1.5 for
    // 1101FBP. The per-product tests expect exactly that total, so a changed quantity needs a
    // matching change in the same version.
    addLine(db, "F10101", "11001BF", 600, 30);
    addLine(db, "F10101", "9100001", 400, 50);
    addLine(db, "F10101", "11001BF", 550, 30, kOld, kNew.addDays(-1));
    addLine(db, "F10101", "9100001", 450, 50, kOld, kNew.addDays(-1));
    addLine(db, "1101FBP", "11001BF", 700, 30);
    addLine(db, "1101FBP", "61101AZ", 298.5, 30);
    addLine(db, "1101FBP", "9100001", 1.5, 50);
    // This product has no addItem, so it exists only as a parent in the component lines and has no
    // name on record.
    addLine(db, "2201MBP", "9100001", 1000, 70);
}

// The tab must be chosen before CmdQry_Click, because the same click fills the grid of whichever
// page is current, and both date pickers are shared by the pages. The window is shown because a
// child of a hidden window never counts as visible, which the pop-up test depends on.
std::unique_ptr<FrmLab1> openPage(int page, const QDate& from, const QDate& to = kOpenEnd)
{
    auto w = OpenLab();
    w->show();
    w->SSTab1->setCurrentIndex(page);
    w->DTPicker1->setDate(from);
    w->DTPicker2->setDate(to);
    return w;
}

// A grid of `rows` data rows numbered 1 to rows, the product in column 1.
void numberedRows(FlexGrid& g, int rows)
{
    // One row more than asked for, since row 0 is the header. Number and product both carry the
    // original row, so after a delete they tell which rows are left.
    g.setRows(rows + 1);
    for (int r = 1; r <= rows; ++r) {
        g.setTextMatrix(r, lab::BomLineColumn::No, QString::number(r));
        g.setTextMatrix(r, lab::BomLineColumn::Product, QStringLiteral("P%1").arg(r));
    }
}
} // namespace

// Tests of the bill-of-material pages against a database that each test builds for itself. A test
// adds component lines, opens a page, sets its options, calls CmdQry_Click and compares the grid's
// texts; message boxes are collected in db.msgs instead of being answered. The database is
// declared before the window, so the window is destroyed first. Functions ending in _data supply
// the rows for the test of the same name.
class TestBomLists : public QObject {
    Q_OBJECT

private slots:
    void perProductOneTonneCheck()
    {
        TestDatabase db;
        formulas(db);
        auto w = openPage(FrmLab1::PageBomEditIndex, kNew);
        QVERIFY(w->Page2->Chk20->isChecked());
        w->CmdQry_Click();
        FlexGrid* g = w->Page2->Msfg1t;
        QCOMPARE(g->Rows(), 4);
        // Component and sequence stay empty because the row sums several lines. The start date is
        // expected with a leading blank, the end date without one.
        QCOMPARE(RowTexts(*g, 1), (QStringList{"1", "1101FBP", "", "", "1,000", " 2018-07-03", "2040-12-31"}));
        QCOMPARE(ColumnTexts(*g, 1), (QStringList{"1101FBP", "2201MBP", "F10101"}));
        QCOMPARE(ColumnTexts(*g, 4), (QStringList{"1,000", "1,000", "1,000"}));
        QCOMPARE(g->CellAlignment(1, BomEditColumn::Product), flexAlignCenterCenter);
        // The older version starts on its own day.
        w->DTPicker1->setDate(kOld);
        w->CmdQry_Click();
        // The end picker still holds 2040-12-31, yet a row ending 2018-07-02 is listed: this page
        // selects by the exact start date and leaves the end date out.
        QCOMPARE(RowTexts(*g, 1), (QStringList{"1", "F10101", "", "", "1,000", " 2017-01-02", "2018-07-02"}));
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void componentLinesAndSequences_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("sequences");
        // Products come in code order, digits before letters: 1101FBP gives 30, 30, 50, then
        // 2201MBP 70, then F10101 30, 50.
        QTest::newRow("all") << "" << QStringList{"30", "30", "50", "70", "30", "50"};
        // Sequences are typed in stored units but shown divided by 100, so 3000 finds the lines
        // shown as 30. Only the 70 of 2201MBP drops out.
        QTest::newRow("two") << "3000,5000" << QStringList{"30", "30", "50", "30", "50"};
        QTest::newRow("blanks") << " 5000 , 7000 " << QStringList{"50", "70", "50"};
    }
    void componentLinesAndSequences()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, sequences);
        TestDatabase db;
        formulas(db);
        auto w = openPage(FrmLab1::PageBomEditIndex, kNew);
        w->Page2->Chk20->setChecked(false);
        w->Page2->TxtSeq->setText(typed);
        w->CmdQry_Click();
        FlexGrid* g = w->Page2->Msfg1t;
        QCOMPARE(ColumnTexts(*g, 3), sequences);
        if (typed.isEmpty()) {
            // The stored 298.5 kg appears as 299, since this grid shows whole kilograms.
            QCOMPARE(RowTexts(*g, 2), (QStringList{"2", "1101FBP", "61101AZ", "30", "299", " 2018-07-03", "2040-12-31"}));
            QCOMPARE(ColumnTexts(*g, 1).first(), QStringLiteral("1101FBP"));
            QCOMPARE(ColumnTexts(*g, 1).last(), QStringLiteral("F10101"));
        }
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void sequenceTextThatIsNoList_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("semicolon") << "3000;x";
        QTest::newRow("letter") << "30a0";
        // An empty item between commas is refused, whereas a wholly blank text is a valid empty
        // list that filters nothing.
        QTest::newRow("empty item") << "3000,,5000";
        QTest::newRow("sign") << "-3000";
        QTest::newRow("quote") << "3000') or ('1'='1";
    }
    void sequenceTextThatIsNoList()
    {
        QFETCH(QString, typed);
        TestDatabase db;
        formulas(db);
        auto w = openPage(FrmLab1::PageBomEditIndex, kNew);
        // A valid query first fills the grid, so that the row count after the refused text can
        // show that the old list was left standing.
        w->CmdQry_Click();
        FlexGrid* g = w->Page2->Msfg1t;
        QCOMPARE(g->Rows(), 4);
        w->Page2->TxtSeq->setText(typed);
        w->CmdQry_Click();
        QCOMPARE(db.msgs.texts(), QStringList{"순번에는 숫자만 입력하세요(예:3000,5000)"});
        QCOMPARE(db.msgs.boxes.first().icon, MsgIcon::Exclamation);
        QCOMPARE(g->Rows(), 4);
        QVERIFY(!ParseSequenceList(typed));
    }

    void sendListByKind_data()
    {
        QTest::addColumn<int>("kind");   // 23, 24, 25
        QTest::addColumn<QStringList>("products");
        // Beside the fixture, products led by the characters at and just outside the kinds' ends:
        // '/' and ':' around the digits, '@' and '{' around the letters.
        QTest::newRow("DOSING") << 23 << QStringList{"A0101", "F10101", "F10101", "z0101"};
        QTest::newRow("MICRO") << 24 << QStringList{"00101", "1101FBP", "1101FBP", "1101FBP", "2201MBP", "90101"};
        // Rows follow the character codes: '/' before the digits, ':' and '@' between digits and
        // capitals, '{' after 'z'. The eight added lines and the six new-version lines of the
        // fixture make 14.
        QTest::newRow("ALL") << 25 << QStringList{"/0101", "00101", "1101FBP", "1101FBP", "1101FBP", "2201MBP", "90101",
                                                   ":0101", "@0101", "A0101", "F10101", "F10101", "z0101", "{0101"};
    }
    void sendListByKind()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, products);
        TestDatabase db;
        formulas(db);
        for (const char* led : {"/0101", "00101", "90101", ":0101", "@0101", "A0101", "z0101", "{0101"})
            addLine(db, QString::fromLatin1(led), "11001BF", 1000, 30);
        auto w = openPage(FrmLab1::PageTransferIndex, kNew);
        QRadioButton* option = kind == 23 ? w->Page3->Opt23 : kind == 24 ? w->Page3->Opt24 : w->Page3->Opt25;
        option->setChecked(true);
        w->CmdQry_Click();
        FlexGrid* g = w->Page3->Msfg21;
        QCOMPARE(ColumnTexts(*g, 1), products);
        if (kind == 24)
            QCOMPARE(RowTexts(*g, 2), (QStringList{"2", "1101FBP", "비육 후레이크", "11001BF", "옥수수 후레이크", "700.000",
                                                   " 2018-07-03", "2040-12-31", "30"}));
        // Per product: the same kind's products, once each.
        w->Page3->Opt22->setChecked(true);
        w->CmdQry_Click();
        // Only the first of each repeated product is kept and the order stays, which turns the
        // expected line list into the expected product list.
        products.removeDuplicates();
        QCOMPARE(ColumnTexts(*g, 1), products);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void sendListRangeAndProductText()
    {
        TestDatabase db;
        formulas(db);
        addLine(db, "F10102", "11001BF", 1000, 30, kNew.addDays(7));
        // Ending on the end date, but starting the day before the start date; starting on the
        // start date, but ending before the end date.
        addLine(db, "F10103", "11001BF", 1000, 30, kNew.addDays(-1));
        addLine(db, "F10104", "11001BF", 1000, 30, kNew, kNew.addDays(30));
        auto w = openPage(FrmLab1::PageTransferIndex, kNew);
        // Anywhere in the parent code, in capitals.
        w->TxtItem->setText(QStringLiteral("01fb"));
        w->CmdQry_Click();
        FlexGrid* g = w->Page3->Msfg21;
        QCOMPARE(ColumnTexts(*g, 1), (QStringList{"1101FBP", "1101FBP", "1101FBP"}));
        QCOMPARE(ColumnTexts(*g, 5), (QStringList{"700.000", "298.500", "1.500"}));
        // Lines in force from the start date on, ending on the end date.
        w->TxtItem->setText(QStringLiteral("F101"));
        w->CmdQry_Click();
        // F10102 starts a week after the start date and is listed, so the start is a lower bound
        // here. F10103 starts a day too early and F10104 ends too soon.
        QCOMPARE(ColumnTexts(*g, 1), (QStringList{"F10101", "F10101", "F10102"}));
        QCOMPARE(g->TextMatrix(3, lab::BomLineColumn::Start), QStringLiteral(" 2018-07-10"));
        w->DTPicker2->setDate(kNew.addDays(-1));
        w->DTPicker1->setDate(kOld);
        // The end date is set again after the start date, so the query runs with 2017-01-02 to
        // 2018-07-02 even if changing the start moved the end.
        w->DTPicker2->setDate(kNew.addDays(-1));
        w->CmdQry_Click();
        QCOMPARE(ColumnTexts(*g, 5), (QStringList{"550.000", "450.000"}));
        // Nothing found: the header row alone.
        w->TxtItem->setText(QStringLiteral("ZZZ"));
        w->CmdQry_Click();
        QCOMPARE(g->Rows(), 1);
    }

    void sendListPerProduct()
    {
        TestDatabase db;
        formulas(db);
        // Ending on the end date, but starting the day before the start date, and starting on the
        // start date, but ending before the end date: not listed.
        addLine(db, "F10103", "11001BF", 1000, 30, kNew.addDays(-1));
        addLine(db, "F10104", "11001BF", 1000, 30, kNew, kNew.addDays(30));
        auto w = openPage(FrmLab1::PageTransferIndex, kNew);
        w->Page3->Opt22->setChecked(true);
        w->CmdQry_Click();
        FlexGrid* g = w->Page3->Msfg21;
        QCOMPARE(g->Rows(), 4);
        // A product row leaves component, start date and sequence empty and shows its total with
        // two decimals, where component lines have three.
        QCOMPARE(RowTexts(*g, 1), (QStringList{"1", "1101FBP", "비육 후레이크", "", "", "1,000.00", "", "2040-12-31", ""}));
        QCOMPARE(ColumnTexts(*g, 1), (QStringList{"1101FBP", "2201MBP", "F10101"}));
    }

    void ingredientPopUp()
    {
        TestDatabase db;
        formulas(db);
        addItem(db, 6, "3300BEA", "과립");
        addLine(db, "3300BEA", "11001BF", 1.5, 30);
        addLine(db, "3300BEA", "61101AZ", 2, 40);
        addLine(db, "3300BEA", "9100001", 0.25, 50);
        // The product's lines of other versions: one starting the day before the start date, one
        // ending before the end date.
        addLine(db, "3300BEA", "11003AC", 5, 30, kNew.addDays(-1));
        addLine(db, "3300BEA", "11003AC", 7, 30, kNew, kNew.addDays(30));
        auto w = openPage(FrmLab1::PageTransferIndex, kNew);
        PageTransfer* p = w->Page3;

        // With the component lines listed a double-click does nothing.
        w->CmdQry_Click();
        DoubleClickCell(*p->Msfg21, 1, 1);
        QVERIFY(!p->Fme21->isVisible());

        p->Opt22->setChecked(true);
        w->CmdQry_Click();
        QCOMPARE(p->Msfg21->TextMatrix(3, lab::BomLineColumn::Product), QStringLiteral("3300BEA"));
        DoubleClickCell(*p->Msfg21, 3, 2);
        QVERIFY(p->Fme21->isVisible());
        QCOMPARE(p->Lbl원료조회->text(), QStringLiteral("3300BEA"));
        FlexGrid* g = p->Msfg211;
        // Header, three components and the total row.
        QCOMPARE(g->Rows(), 5);
        QCOMPARE(ColumnTexts(*g, 3), (QStringList{"1.50", "2.00", "0.25", "3.75"}));
        QCOMPARE(RowTexts(*g, 1), (QStringList{"1", "11001BF", "옥수수 후레이크", "1.50", "2018-07-03", "2040-12-31"}));
        QCOMPARE(RowTexts(*g, 4), (QStringList{"", "", " 합계", "3.75", "", ""}));
        for (int c = 0; c < 6; ++c)
            QCOMPARE(g->CellBackColor(4, c), QColor(255, 255, 0));

        // A product without lines in the window's dates: the open frame keeps its title.
        w->DTPicker2->setDate(QDate(2030, 1, 1));
        DoubleClickCell(*p->Msfg21, 1, 2);
        QVERIFY(p->Fme21->isVisible());
        QCOMPARE(p->Lbl원료조회->text(), QStringLiteral("3300BEA"));
        QCOMPARE(g->Rows(), 1);

        // "X" closes it; a product without lines leaves it closed.
        QTest::mouseClick(p->Label40, Qt::LeftButton);
        QVERIFY(!p->Fme21->isVisible());
        // The same double-click as before, now with the frame closed: finding no lines must not
        // open it.
        DoubleClickCell(*p->Msfg21, 1, 2);
        QVERIFY(!p->Fme21->isVisible());
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void blockDelete_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("dragged down") << 3 << 5;
        QTest::newRow("dragged up") << 5 << 3;
    }
    void blockDelete()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        TestDatabase db;
        auto w = OpenLab();
        FlexGrid* g = w->Page3->Msfg21;
        numberedRows(*g, 10);
        // The row is where the selection began and RowSel where it ended, so dragging up leaves
        // RowSel the smaller. Both directions must delete rows 3 to 5.
        g->setRow(from);
        g->setRowSel(to);
        w->Page3->Command1_Click();
        // The remaining rows keep their old numbers; the delete does not renumber them.
        QCOMPARE(ColumnTexts(*g, 0), (QStringList{"1", "2", "6", "7", "8", "9", "10"}));
        QCOMPARE(ColumnTexts(*g, 1), (QStringList{"P1", "P2", "P6", "P7", "P8", "P9", "P10"}));
        QVERIFY(db.msgs.boxes.isEmpty());
        QVERIFY(g->Redraw());
    }

    void blockDeleteKeepsTheLastLine()
    {
        TestDatabase db;
        auto w = OpenLab();
        FlexGrid* g = w->Page3->Msfg21;
        numberedRows(*g, 4);
        g->setRow(1);
        g->setRowSel(4);
        w->Page3->Command1_Click();
        // With every data row selected, rows 1 to 3 go and the last one stays, with a message.
        // Redraw must be on again on this path too.
        QCOMPARE(ColumnTexts(*g, 0), QStringList{"4"});
        QCOMPARE(db.msgs.texts(), QStringList{"마지막라인은 삭제할 수 없습니다."});
        QVERIFY(g->Redraw());
    }

    void appliedListFollowsItsOwnOptions()
    {
        TestDatabase db;
        formulas(db);
        auto w = openPage(FrmLab1::PageAppliedIndex, kNew);
        FlexGrid* g = w->Page4->Msfg31;
        w->CmdQry_Click();
        // Without touching an option, page 4 lists the letter-led products; Opt32 switches to the
        // digit-led ones.
        QCOMPARE(ColumnTexts(*g, 1), (QStringList{"F10101", "F10101"}));
        QCOMPARE(RowTexts(*g, 0), RowTexts(*w->Page3->Msfg21, 0));
        w->Page4->Opt32->setChecked(true);
        w->CmdQry_Click();
        QCOMPARE(ColumnTexts(*g, 1), (QStringList{"1101FBP", "1101FBP", "1101FBP", "2201MBP"}));
        QCOMPARE(g->TextMatrix(1, lab::BomLineColumn::Start), QStringLiteral(" 2018-07-03"));
        // Page 3's kind does not narrow page 4.
        w->Page3->Opt23->setChecked(true);
        w->CmdQry_Click();
        // Still the header and four digit-led lines, although Opt23 alone would call for
        // letter-led products.
        QCOMPARE(g->Rows(), 5);
    }

    void statementsBindTheirValues()
    {
        const SqlBuilder q = BomEditQuery(QStringLiteral("F1'0"), kNew, false, {3000, 5000});
        QVERIFY(!q.text().contains(QStringLiteral("F1'0")));
        QVERIFY(!q.text().contains(QStringLiteral("3000")));
        // The product text, the date and one bind for each of the two sequences.
        QCOMPARE(q.binds().size(), 4);
        const SqlBuilder p = IngredientLinesQuery(QStringLiteral("3300BEA"), kNew, kOpenEnd);
        // Seven characters and 18 blanks make the 25 of the stored code; the padded text is what
        // gets compared.
        QCOMPARE(p.binds().last().second.toString(), QStringLiteral("3300BEA") + QString(18, QLatin1Char(' ')));
        // Blank text gives an empty list, not a missing value: the caller can tell "no filter"
        // from text that was refused.
        QCOMPARE(ParseSequenceList(QStringLiteral(" ")), std::optional<QList<qint64>>(QList<qint64>{}));
        QCOMPARE(ParseSequenceList(QStringLiteral("3000, 5000")), std::optional<QList<qint64>>(QList<qint64>{3000, 5000}));
    }
};

XOV_TEST_CLASS(TestBomLists)
#include "tst_bomlists.moc"
