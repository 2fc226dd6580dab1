// Page 9: the plant's customers with their three switches, the filters and the double click
// that flips a switch in the table and in the cell.
#include "flexgrid.h"
#include "page_popcustomers.h"
#include "protest.h"
#include "testmain.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace {
// code, name, bulk_flag, ingred_flag, approve_flag ("" for null).
void addCustomers(TestDatabase& db)
{
    // The names and flags are picked to tell the filters apart: 34101 has blanks around 농협 while
    // 34102 has none, 34104 carries an apostrophe, and the flags mix Y, N and null. Changing a row
    // here shifts the expected lists of several tests below.
    const QList<QStringList> rows{
        {"34101", "가나 농협 축산", "Y", "Y", "Y"},
        {"34102", "가나농협", "Y", "", "N"},
        {"34103", "다라 목장", "", "Y", ""},
        {"34104", "마바's 농장", "N", "N", "N"},
        {"34105", "사아 양돈", "Y", "N", "N"},
    };
    for (const QStringList& r : rows) {
        QVariantList values;
        // An empty string goes in as a null QVariant, so the column holds a real null and not an
        // empty text. The cases where null and N part ways, such as the filter on approve_flag,
        // depend on this.
        for (const QString& v : r)
            values << (v.isEmpty() ? QVariant() : QVariant(v));
        db.exec(Db::Plant,
                "insert into customer (custcode,custname,bulk_flag,ingred_flag,approve_flag) values (?,?,?,?,?)", values);
    }
}

// The callers create their TestDatabase before this call. As the window is then the later local,
// it is also destroyed first, while the database still exists.
std::unique_ptr<FrmPro1> openPage9(const QString& dept, const QString& etc1 = QString())
{
    auto w = OpenProduction(ProUser(QStringLiteral("TST00001"), dept, etc1));
    w->SSTab1->setCurrentIndex(FrmPro1::PagePopCustomersIndex);
    return w;
}

// Joins the cells of a data row with '|', for example "34102|가나농협|예|아니오|아니오". It starts at row 1
// and column 1, so the header and the running number are left out, and a change in one flag cell
// is enough to make two lists differ.
QStringList listed(FlexGrid* g)
{
    QStringList out;
    for (int r = 1; r < g->Rows(); ++r) {
        QStringList cells;
        for (int c = 1; c < g->Cols(); ++c)
            cells << g->TextMatrix(r, c);
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}
} // namespace

// A slot ending in _data fills the table for the slot of the same name, which then runs once per
// row. The test slots build their own TestDatabase, so flags switched or tables dropped in one run
// do not reach the next.
class TestPopCustomers : public QObject {
    Q_OBJECT

private slots:
    void layout()
    {
        TestDatabase db;
        auto w = openPage9(QStringLiteral("생산"));
        FlexGrid* g = w->Page9->Msfg100;
        QCOMPARE(g->Cols(), 6);
        // One row means the header alone: opening the page runs no query, and the list stays empty
        // until Cmd100_Click.
        QCOMPARE(g->Rows(), 1);
        QCOMPARE(g->TextMatrix(0, CustomerFlagsColumn::Bulk), QStringLiteral("거래명세표"));
        QCOMPARE(g->ColWidth(CustomerFlagsColumn::CustomerName), 2940);
        QCOMPARE(g->ColAlignment(1), flexAlignCenterCenter);
        QCOMPARE(g->ColAlignment(5), flexAlignCenterCenter);
        QCOMPARE(w->Page9->Lbl100->text(),
                 QStringLiteral("\"거래명세표\", \"성분분석표\", \"출고승인\"을 변경하시려면 해당칸에 더블클릭을 하시면 됩니다."));
        // The window's buttons do nothing on this page.
        addCustomers(db);
        // The customers are inserted before this click on purpose. With an empty table the row
        // count would stay at 1 even if the button did query, and the check would prove nothing.
        w->CmdQry_Click();
        QCOMPARE(g->Rows(), 1);
        QVERIFY(w->Page9->ExportGrid() == nullptr);
    }

    void filters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("statement");
        QTest::addColumn<bool>("sheet");
        QTest::addColumn<bool>("notApproved");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("all by name") << "" << false << false << false
                                     << QStringList{"34101", "34102", "34103", "34104", "34105"};
        // No name contains three blanks in a row, so getting the five customers back shows that a
        // text of blanks counts as no filter.
        QTest::newRow("blank name") << "   " << false << false << false
                                    << QStringList{"34101", "34102", "34103", "34104", "34105"};
        // approve_flag is N for 34102, 34104 and 34105. 34103 has null there and is not listed,
        // although the grid shows null and N with the same word.
        QTest::newRow("not approved, null left out") << "" << false << false << true
                                                     << QStringList{"34102", "34104", "34105"};
        // The filters are joined with "and": bulk_flag Y gives 34101, 34102 and 34105,
        // approve_flag N gives 34102, 34104 and 34105, and the two customers in both sets remain.
        QTest::newRow("statement and not approved") << "" << true << false << true << QStringList{"34102", "34105"};
        QTest::newRow("sheet") << "" << false << true << false << QStringList{"34101", "34103"};
        // Blanks around a typed text are part of the search. " 농협 " is found in "가나 농협 축산" but not
        // in "가나농협", so trimming the text would wrongly add 34102.
        QTest::newRow("blanks kept") << " 농협 " << false << false << false << QStringList{"34101"};
        QTest::newRow("without blanks") << "농협" << false << false << false << QStringList{"34101", "34102"};
        // The apostrophe must be searched as a plain character. Put unescaped into the SQL text it
        // would end the string literal, and the query would fail.
        QTest::newRow("apostrophe") << "'s" << false << false << false << QStringList{"34104"};
        // 가나 matches 34101 and 34102, and both have bulk_flag Y. The ingredient switch decides,
        // because 34102 has null there.
        QTest::newRow("name and statement") << "가나" << true << true << false << QStringList{"34101"};
        QTest::newRow("none") << "없음" << false << false << false << QStringList{};
    }
    void filters()
    {
        QFETCH(QString, name);
        TestDatabase db;
        addCustomers(db);
        auto w = openPage9(QStringLiteral("생산"));
        PagePopCustomers* p = w->Page9;
        p->Txt100->setText(name);
        QFETCH(bool, statement);
        QFETCH(bool, sheet);
        QFETCH(bool, notApproved);
        p->Chk100->setChecked(statement);
        p->Chk101->setChecked(sheet);
        p->Chk102->setChecked(notApproved);
        p->Cmd100_Click();
        QStringList codes;
        for (int r = 1; r < p->Msfg100->Rows(); ++r)
            codes << p->Msfg100->TextMatrix(r, CustomerFlagsColumn::Customer);
        // The lists are compared in order, so the expected codes fix the sorting as well as the
        // selection.
        QTEST(codes, "codes");
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void flagsShownAsYesOrNo()
    {
        TestDatabase db;
        addCustomers(db);
        auto w = openPage9(QStringLiteral("생산"));
        w->Page9->Cmd100_Click();
        // Null and N both appear as 아니오: 34102 has null for the ingredient flag and N for the
        // approval, and the two cells read the same.
        QCOMPARE(listed(w->Page9->Msfg100).mid(0, 3),
                 (QStringList{"34101|가나 농협 축산|예|예|예", "34102|가나농협|예|아니오|아니오", "34103|다라 목장|아니오|예|아니오"}));
        QCOMPARE(w->Page9->Msfg100->TextMatrix(1, 0), QStringLiteral("1"));
    }

    void switchFlips_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("stored");
        QTest::newRow("아니오 to 예") << int(CustomerFlagsColumn::Approval) << "아니오" << "예" << "Y";
        QTest::newRow("예 to 아니오") << int(CustomerFlagsColumn::Bulk) << "예" << "아니오" << "N";
        // Text that is neither 예 nor 아니오 is handled like 아니오: the cell becomes 예 and Y is stored.
        // The customer's ingredient flag is null before the click.
        QTest::newRow("other text to 예") << int(CustomerFlagsColumn::Ingredient) << "??" << "예" << "Y";
    }
    void switchFlips()
    {
        QFETCH(int, col);
        QFETCH(QString, shown);
        TestDatabase db;
        addCustomers(db);
        // A column name cannot be bound as a parameter, so it is joined into the SQL text. Taking
        // it from CustomerFlagColumn keeps the test on the same mapping from grid column to table
        // column.
        const QString column = QString::fromLatin1(CustomerFlagColumn(col));
        // Taken before the click and compared after it, to catch an update that reaches more than
        // the one customer. nvl writes null as '-', so a null turned into N would show up too.
        const QStringList others =
            db.rows(Db::Plant, "select custcode, nvl(" + column + ",'-') from customer where custcode <> '34102' order by custcode");
        auto w = openPage9(QStringLiteral("전산"));
        FlexGrid* g = w->Page9->Msfg100;
        w->Page9->Cmd100_Click();
        // Row 2: 34102, flags Y, null, N.
        g->setTextMatrix(2, col, shown);
        w->Page9->Msfg100_DblClick(2, col);
        QTEST(g->TextMatrix(2, col), "cell");
        QTEST(db.scalar(Db::Plant, "select " + column + " from customer where custcode = '34102'").toString(), "stored");
        // The other customers keep theirs.
        QCOMPARE(db.rows(Db::Plant, "select custcode, nvl(" + column + ",'-') from customer where custcode <> '34102' order by custcode"),
                 others);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // Who may switch, and which cells act.
    void switchNeedsTheRightAndAFlagCell_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("etc1");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("flips");
        QTest::newRow("전산") << "전산" << "" << 1 << int(CustomerFlagsColumn::Approval) << true;
        QTest::newRow("출력") << "생산" << "출력" << 1 << int(CustomerFlagsColumn::Approval) << true;
        // Same department as the row above, so the difference lies in etc1 alone: 출력 may switch,
        // 거래처 may not.
        QTest::newRow("거래처 sees the hint only") << "생산" << "거래처" << 1 << int(CustomerFlagsColumn::Approval) << false;
        QTest::newRow("no right") << "영업" << "" << 1 << int(CustomerFlagsColumn::Approval) << false;
        QTest::newRow("name column") << "전산" << "" << 1 << int(CustomerFlagsColumn::CustomerName) << false;
        QTest::newRow("number column") << "전산" << "" << 1 << 0 << false;
        QTest::newRow("header row") << "전산" << "" << 0 << int(CustomerFlagsColumn::Approval) << false;
    }
    void switchNeedsTheRightAndAFlagCell()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(bool, flips);
        TestDatabase db;
        addCustomers(db);
        QFETCH(QString, dept);
        QFETCH(QString, etc1);
        auto w = openPage9(dept, etc1);
        FlexGrid* g = w->Page9->Msfg100;
        w->Page9->Cmd100_Click();
        const QStringList before = listed(g);
        const QStringList table = db.rows(Db::Plant, "select custcode,custname,bulk_flag,ingred_flag,approve_flag from customer order by custcode");
        w->Page9->Msfg100_DblClick(row, col);
        // The grid and the table are both held against the same flag. A switch must change the two
        // together, and a refused one must leave both as they were, without a box.
        QCOMPARE(listed(g) != before, flips);
        QCOMPARE(db.rows(Db::Plant, "select custcode,custname,bulk_flag,ingred_flag,approve_flag from customer order by custcode") != table,
                 flips);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // The customer removed after the list was shown: the cell stays, with a box.
    void customerGoneKeepsTheCell()
    {
        TestDatabase db;
        addCustomers(db);
        auto w = openPage9(QStringLiteral("전산"));
        FlexGrid* g = w->Page9->Msfg100;
        w->Page9->Cmd100_Click();
        // The grid still lists 34101 in row 1, so the double click aims at a customer that the
        // table no longer has.
        db.exec(Db::Plant, "delete from customer where custcode = '34101'");
        w->Page9->Msfg100_DblClick(1, CustomerFlagsColumn::Approval);
        // 34101 starts with approve_flag Y, so 예 is the text from before the double click.
        QCOMPARE(g->TextMatrix(1, CustomerFlagsColumn::Approval), QStringLiteral("예"));
        QCOMPARE(db.msgs.texts(), QStringList{QStringLiteral("해당 거래처가 없습니다. 다시 조회하세요.")});
    }

    // A failed update shows the database's box and keeps the cell.
    void failedUpdateKeepsTheCell()
    {
        TestDatabase db;
        addCustomers(db);
        auto w = openPage9(QStringLiteral("전산"));
        FlexGrid* g = w->Page9->Msfg100;
        w->Page9->Cmd100_Click();
        db.exec(Db::Plant, "drop table customer");
        w->Page9->Msfg100_DblClick(1, CustomerFlagsColumn::Approval);
        QCOMPARE(g->TextMatrix(1, CustomerFlagsColumn::Approval), QStringLiteral("예"));
        QCOMPARE(db.msgs.boxes.size(), 1);
        // The wording of the database's reason is left open; the test asks just for the " : " in
        // the text.
        QVERIFY(db.msgs.texts().first().contains(QStringLiteral(" : ")));
    }

    // With "출고미승인" active a customer switched to approved stays until the next query.
    void listNotQueriedAgain()
    {
        TestDatabase db;
        addCustomers(db);
        auto w = openPage9(QStringLiteral("전산"));
        PagePopCustomers* p = w->Page9;
        p->Chk102->setChecked(true);
        p->Cmd100_Click();
        // The header plus 34102, 34104 and 34105. Switching 34102 in row 1 leaves the count at 4,
        // and the next query drops it, which gives 3.
        QCOMPARE(p->Msfg100->Rows(), 4);
        p->Msfg100_DblClick(1, CustomerFlagsColumn::Approval);
        QCOMPARE(p->Msfg100->Rows(), 4);
        QCOMPARE(p->Msfg100->TextMatrix(1, CustomerFlagsColumn::Approval), QStringLiteral("예"));
        p->Cmd100_Click();
        QCOMPARE(p->Msfg100->Rows(), 3);
    }

    // A real double click reaches the cell under the mouse.
    void doubleClickOnTheGrid()
    {
        TestDatabase db;
        addCustomers(db);
        auto w = openPage9(QStringLiteral("전산"));
        w->resize(1280, 768);
        w->show();
        // The click below goes to a position on the screen, so the window must be shown and laid
        // out before the cell's rectangle is read.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        FlexGrid* g = w->Page9->Msfg100;
        w->Page9->Cmd100_Click();
        // The model does not count the header row while TextMatrix does, so model row 0 is grid
        // row 1, customer 34101.
        const QRect cell = g->visualRect(g->gridModel()->index(0, CustomerFlagsColumn::Ingredient));
        // The event is sent to the viewport because a Qt item view takes its mouse events there,
        // and visualRect gives coordinates of the viewport.
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(g->TextMatrix(1, CustomerFlagsColumn::Ingredient), QStringLiteral("아니오"));
        QCOMPARE(db.scalar(Db::Plant, "select ingred_flag from customer where custcode = '34101'").toString(), QStringLiteral("N"));
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so the moc output has to be included here,
// after the class definition.
XOV_TEST_CLASS(TestPopCustomers)
#include "tst_popcustomers.moc"
