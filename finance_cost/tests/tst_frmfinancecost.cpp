// The finance-cost window's frame: who gets which pages, the defaults and grid layouts of the
// load, the notice, the month shortcut, the customer to leave out, the column toggles, the
// exports, the grid events, the resize rules and the way in from the main window.
#include "appsettings.h"
#include "costmodel.h"
#include "financecostgrids.h"
#include "financecosttest.h"
#include "financecostwindows.h"
#include "gridmouse.h"
#include "gridroutines.h"
#include "page_basedata.h"
#include "page_customerreport.h"
#include "page_regionreport.h"
#include "page_result.h"
#include "testmain.h"
#include "twips.h"
#include "windowfit.h"
#include "windowregistry.h"
#include "workbook.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using Pages = QList<int>;

namespace {
Pages enabledTabs(const QTabWidget* t)
{
    Pages out;
    for (int i = 0; i < t->count(); ++i)
        if (t->isTabEnabled(i))
            out << i;
    return out;
}

QList<int> widths(const FlexGrid& g)
{
    QList<int> out;
    for (int c = 0; c < g.Cols(); ++c)
        out << g.ColWidth(c);
    return out;
}

QStringList texts(const QList<GridHeading>& h)
{
    QStringList out;
    for (const GridHeading& x : h)
        out << QString::fromUtf8(x.text);
    return out;
}

QList<int> designWidths(const QList<GridHeading>& h)
{
    QList<int> out;
    for (const GridHeading& x : h)
        out << x.widthTwips;
    return out;
}

// Rows of texts below the header, from column 1 (column 0 numbers them).
void fillRows(FlexGrid& g, const QList<QStringList>& rows)
{
    g.setRows(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r) {
        g.setTextMatrix(r + 1, 0, QString::number(r + 1));
        for (int c = 0; c < rows[r].size(); ++c)
            g.setTextMatrix(r + 1, c + 1, rows[r][c]);
    }
}

void addCustomer(TestDatabase& db, int an8, const QString& name, const char* type = "C")
{
    db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1) values (?,?,?)",
            {an8, name, QString::fromLatin1(type)});
}

void pressEnter(QLineEdit* box)
{
    QTest::keyClick(box, Qt::Key_Return);
}
} // namespace

class TestFrmFinanceCost : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setFont(QFont(QStringLiteral("NanumGothic"), 9)); }

    // The pages, the page in front, the notice editor's button and the load's defaults by user.
    void pagesByUser_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("etc1");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<Pages>("pages");
        QTest::addColumn<int>("front");
        QTest::addColumn<bool>("editor");
        QTest::newRow("자금") << "자금" << "" << "TST00001" << Pages{0, 1, 2, 3} << 1 << false;
        QTest::newRow("연구") << "연구" << "" << "TST00001" << Pages{0} << 0 << false;
        QTest::newRow("영업, cost-page list") << "영업" << "" << "DAW85297" << Pages{0, 1} << 1 << false;
        QTest::newRow("영업, cost tag") << "영업" << "원가" << "TST00001" << Pages{0, 1} << 1 << false;
        QTest::newRow("임원, notice editor") << "임원" << "" << "VIZ48316" << Pages{0, 1} << 1 << true;
    }
    void pagesByUser()
    {
        QFETCH(QString, dept);
        QFETCH(QString, etc1);
        QFETCH(QString, userId);
        QFETCH(Pages, pages);
        QFETCH(int, front);
        QFETCH(bool, editor);
        TestDatabase db;
        CostUser u{dept, etc1, userId};
        auto w = OpenFinanceCost(u);
        QCOMPARE(enabledTabs(w->SSTab1), pages);
        QCOMPARE(w->SSTab1->currentIndex(), front);
        QCOMPARE(!w->Cmd설명->isHidden(), editor);
        QVERIFY(w->CmdEx->isEnabled());
        QCOMPARE(w->DTPicker1->date(), QDate(2024, 5, 10));
        QCOMPARE(w->DTPicker2->date(), QDate(2024, 5, 10));
        QCOMPARE(w->Page2->Txt전월->text(), QStringLiteral("202404"));
        QCOMPARE(w->Page2->Txt당월->text(), QStringLiteral("202405"));
        QVERIFY(w->OptStd[Frm재무원가::StdOem]->isChecked());
        QCOMPARE(w->Cbo월->currentIndex(), -1);
        QCOMPARE(w->CboCust1->count(), 0);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // A user that no rule names gets no page, no export and no notice, but the load's dates,
    // month texts and grid layouts (not the year 2000 and a bare header).
    void userOfNoRule()
    {
        TestDatabase db;
        db.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명,비고) values ('11','01','공지','Y')");
        CostUser u{QStringLiteral("영업"), QString(), QStringLiteral("VIZ48316")};
        auto w = OpenFinanceCost(u);
        QCOMPARE(enabledTabs(w->SSTab1), Pages{});
        QCOMPARE(w->SSTab1->currentIndex(), 0);
        QVERIFY(!w->CmdEx->isEnabled());
        QVERIFY(w->Cmd설명->isHidden());
        QVERIFY(!w->Page0->Cmd조회->isEnabled());
        QVERIFY(!w->Page1->CmdEx1->isEnabled());
        QCOMPARE(w->DTPicker1->date(), QDate(2024, 5, 10));
        QCOMPARE(w->DTPicker2->date(), QDate(2024, 5, 10));
        QCOMPARE(w->Page2->Txt전월->text(), QStringLiteral("202404"));
        QCOMPARE(w->Page2->Txt당월->text(), QStringLiteral("202405"));
        QCOMPARE(w->Page0->Msfg결과보고->Rows(), 1);
        QCOMPARE(Headers(*w->Page0->Msfg결과보고), texts(CustomerReportHeadings()));
        QCOMPARE(Headers(*w->Page1->Msfg결과보고1), texts(RegionReportHeadings()));
        QCOMPARE(Headers(*w->Page1->Msfg결과보고2), texts(RegionDetailHeadings()));
        QCOMPARE(Headers(*w->Page3->Msfg결과조회), texts(ResultHeadings()));
        QCOMPARE(w->Lbl안내->text(), QString());
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // In January the previous month is December of the year before.
    void monthTextsInJanuary()
    {
        TestDatabase db;
        auto w = OpenFinanceCost({}, QDate(2025, 1, 1));
        QCOMPARE(w->Page2->Txt전월->text(), QStringLiteral("202412"));
        QCOMPARE(w->Page2->Txt당월->text(), QStringLiteral("202501"));
        w->Cbo월->setCurrentIndex(0);
        w->Cbo월_Click();
        QCOMPARE(w->DTPicker1->date(), QDate(2025, 1, 1));
        QCOMPARE(w->DTPicker2->date(), QDate(2025, 1, 31));
    }

    // The four grids as the load lays them out.
    void gridLayouts()
    {
        TestDatabase db;
        auto w = OpenFinanceCost();
        const struct {
            FlexGrid* grid;
            QList<GridHeading> headings;
            int cols;
        } grids[] = {
            {w->Page0->Msfg결과보고, CustomerReportHeadings(), 23},
            {w->Page1->Msfg결과보고1, RegionReportHeadings(), 35},
            {w->Page1->Msfg결과보고2, RegionDetailHeadings(), 23},
            {w->Page3->Msfg결과조회, ResultHeadings(), 39},
        };
        for (const auto& g : grids) {
            QCOMPARE(g.grid->Cols(), g.cols);
            QCOMPARE(g.grid->Rows(), 1);
            QCOMPARE(Headers(*g.grid), texts(g.headings));
            // As designed, or widened where the header would be cut off.
            const QStringList off = xovtest::ColumnsOffTheirDesign(*g.grid, designWidths(g.headings));
            QVERIFY2(off.isEmpty(), qPrintable(off.join(QLatin1Char('\n'))));
            QCOMPARE(g.grid->RowHeight(0), 300);
            QCOMPARE(g.grid->FixedCols(), 1);
        }
        FlexGrid& result = *w->Page3->Msfg결과조회;
        for (int c = 24; c <= 37; ++c)
            QCOMPARE(result.ColWidth(c), 0);
        QCOMPARE(result.TextMatrix(0, 38), QStringLiteral("IOMC-채권이자"));
        QCOMPARE(w->Page0->Msfg결과보고->TextMatrix(0, 1), QStringLiteral("부서"));
        QCOMPARE(w->Page1->Msfg결과보고1->TextMatrix(0, MonthRegionColumn::Region), QStringLiteral("지역"));
        QCOMPARE(w->Page1->Msfg결과보고1->TextMatrix(0, MonthRegionColumn::StoreExpenseTotal), QStringLiteral("직매소비용계"));
        QCOMPARE(w->Page1->Msfg결과보고1->TextMatrix(0, 34), QStringLiteral("손익5"));
        QCOMPARE(w->Page1->Msfg결과보고2->ColWidth(1), 1000);
        // The fixed notes of the pages.
        const QString note = QStringLiteral("최근일자가 조회되지 않을 경우엔 영업마감이 되지 않은 경우입니다.");
        QCOMPARE(w->Page0->Label15->text(), note);
        QCOMPARE(w->Page1->Label8->text(), note);
        QCOMPARE(w->Page3->Label16->text(), note);
        QCOMPARE(w->Page3->Label11->text(), QStringLiteral("현재는 일자만 선택가능합니다."));
    }

    // The notice shows while its flag is 'Y'.
    void notice_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QVariant>("text");
        QTest::addColumn<QString>("shown");
        const QString t = QStringLiteral("2024/04월까지 원가자료 입력완료되었습니다.");
        QTest::newRow("Y") << "Y" << QVariant(t) << t;
        QTest::newRow("N") << "N" << QVariant(t) << QString();
        QTest::newRow("Y, no text") << "Y" << QVariant() << QString();
        QTest::newRow("no row") << "" << QVariant(t) << QString();
    }
    void notice()
    {
        QFETCH(QString, flag);
        QFETCH(QVariant, text);
        QFETCH(QString, shown);
        TestDatabase db;
        if (!flag.isEmpty())
            db.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명,비고) values ('11','01',?,?)", {text, flag});
        // Rows of other codes, and the code of another class, are no notice.
        db.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명,비고) values ('11','02','다른 코드','Y')");
        db.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명,비고) values ('12','01','다른 분류','Y')");
        auto w = OpenFinanceCost();
        QCOMPARE(w->Lbl안내->text(), shown);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // The month shortcut sets both pickers; a change of the start day copies it to the end day.
    void monthShortcut_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::newRow("2월") << 1 << QDate(2024, 2, 1) << QDate(2024, 2, 29);
        QTest::newRow("5월") << 4 << QDate(2024, 5, 1) << QDate(2024, 5, 31);
        QTest::newRow("12월") << 11 << QDate(2023, 12, 1) << QDate(2023, 12, 31);
    }
    void monthShortcut()
    {
        QFETCH(int, index);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        TestDatabase db;
        auto w = OpenFinanceCost();
        w->Cbo월->setCurrentIndex(index);
        emit w->Cbo월->activated(index);
        QCOMPARE(w->DTPicker1->date(), from);
        QCOMPARE(w->DTPicker2->date(), to);
        w->DTPicker1->setDate(QDate(2024, 3, 7));
        QCOMPARE(w->DTPicker2->date(), QDate(2024, 3, 7));
    }

    // The customer to leave out: found by a part of its name, by number, the first chosen.
    void customerLookup()
    {
        TestDatabase db;
        addCustomer(db, 30013, QStringLiteral("양돈농장"));
        addCustomer(db, 30012, QStringLiteral("한우농장"));
        addCustomer(db, 30020, QStringLiteral("김's 농장"));
        addCustomer(db, 30030, QStringLiteral("사료상회"));
        addCustomer(db, 65001, QStringLiteral("농장자재"), "V");
        auto w = OpenFinanceCost();
        w->TxtCust1->setText(QStringLiteral("농장"));
        pressEnter(w->TxtCust1);
        QCOMPARE(ComboItems(w->CboCust1), (QStringList{"30012 [한우농장]", "30013 [양돈농장]", "30020 [김's 농장]"}));
        QCOMPARE(w->CboCust1->currentIndex(), 0);
        QCOMPARE(w->Inputs().excludedCustomer, std::optional<qint64>(30012));
        // A name holding an apostrophe.
        w->TxtCust1->setText(QStringLiteral("김's"));
        pressEnter(w->TxtCust1);
        QCOMPARE(ComboItems(w->CboCust1), QStringList{"30020 [김's 농장]"});
        // No match empties the list.
        w->TxtCust1->setText(QStringLiteral("없는이름"));
        pressEnter(w->TxtCust1);
        QCOMPARE(w->CboCust1->count(), 0);
        QVERIFY(!w->Inputs().excludedCustomer);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // Blanks empty the list without a query (the address book is gone here: a query would fail).
    void blankLookupRunsNoQuery()
    {
        TestDatabase db;
        addCustomer(db, 30012, QStringLiteral("한우농장"));
        auto w = OpenFinanceCost();
        w->TxtCust1->setText(QStringLiteral("한우"));
        pressEnter(w->TxtCust1);
        QCOMPARE(w->CboCust1->count(), 1);
        db.exec(Db::Erp, "drop table proddta.f0101");
        w->TxtCust1->setText(QStringLiteral("   "));
        pressEnter(w->TxtCust1);
        QCOMPARE(w->CboCust1->count(), 0);
        QVERIFY(db.msgs.boxes.isEmpty());
        // A failed look-up shows the database's box and leaves the list empty.
        w->CboCust1->addItem(QStringLiteral("30012 [한우농장]"));
        w->TxtCust1->setText(QStringLiteral("한우"));
        pressEnter(w->TxtCust1);
        QCOMPARE(w->CboCust1->count(), 0);
        QCOMPARE(db.msgs.boxes.size(), 1);
    }

    // A six-digit customer is excluded as a whole.
    void sixDigitCustomer()
    {
        TestDatabase db;
        addCustomer(db, 300125, QStringLiteral("큰농장"));
        auto w = OpenFinanceCost();
        w->TxtCust1->setText(QStringLiteral("큰농장"));
        pressEnter(w->TxtCust1);
        QCOMPARE(ComboItems(w->CboCust1), QStringList{"300125 [큰농장]"});
        QCOMPARE(w->Inputs().excludedCustomer, std::optional<qint64>(300125));
    }

    // The price basis and the period as an inquiry reads them.
    void inputs()
    {
        TestDatabase db;
        auto w = OpenFinanceCost();
        w->DTPicker1->setDate(QDate(2024, 4, 1));
        w->DTPicker2->setDate(QDate(2024, 4, 30));
        QCOMPARE(w->Inputs().basis, PriceBasis::Oem);
        w->OptStd[Frm재무원가::StdAccounting]->setChecked(true);
        QCOMPARE(w->Inputs().basis, PriceBasis::Accounting);
        w->OptStd[Frm재무원가::StdTotalAverage]->setChecked(true);
        const CostInputs in = w->Inputs();
        QCOMPARE(in.basis, PriceBasis::TotalAverage);
        QCOMPARE(in.julianFrom, 124092);
        QCOMPARE(in.julianTo, 124121);
        QCOMPARE(in.dayTo, QStringLiteral("20240430"));
        QCOMPARE(in.monthFrom, QStringLiteral("202404"));
    }

    // The check boxes freeze columns and show or hide the store expenses.
    void columnToggles()
    {
        TestDatabase db;
        auto w = OpenFinanceCost();
        const struct {
            QCheckBox* box;
            QList<FlexGrid*> grids;
            int on;
        } toggles[] = {
            {w->Page0->Chk고정, {w->Page0->Msfg결과보고}, 3},
            {w->Page3->Chk고정1, {w->Page3->Msfg결과조회}, 8},
            {w->Page1->Chk고정2, {w->Page1->Msfg결과보고1, w->Page1->Msfg결과보고2}, 2},
        };
        w->show();
        for (const auto& t : toggles) {
            QVERIFY(!t.box->isChecked());
            t.box->click();
            for (FlexGrid* g : t.grids)
                QCOMPARE(g->FixedCols(), t.on);
            t.box->click();
            for (FlexGrid* g : t.grids)
                QCOMPARE(g->FixedCols(), 1);
        }

        FlexGrid& upper = *w->Page1->Msfg결과보고1;
        const QList<int> design = widths(upper);
        QVERIFY(w->Page1->Chk직매소->isChecked());
        w->Page1->Chk직매소->click();
        for (int c = 0; c < upper.Cols(); ++c) {
            const bool hidden = c == 2 || c == 3 || (c >= 23 && c <= 32);
            QCOMPARE(upper.ColWidth(c), hidden ? 0 : design[c]);
        }
        w->Page1->Chk직매소->click();
        QCOMPARE(widths(upper), design);

        // The base values of the result page.
        FlexGrid& result = *w->Page3->Msfg결과조회;
        w->Page3->Cmd넓게->click();
        for (int c = 24; c <= 36; ++c)
            QCOMPARE(result.ColWidth(c), 1100);
        QCOMPARE(result.ColWidth(37), 0);
        w->Page3->Cmd좁게->click();
        for (int c = 24; c <= 37; ++c)
            QCOMPARE(result.ColWidth(c), 0);
    }

    // The export writes every column, hidden ones too; the base-data page exports nothing.
    void exports()
    {
        TestDatabase db;
        QStringList opened;
        SetFileOpener([&opened](const QString& path) { opened << path; return true; });
        auto w = OpenFinanceCost();
        fillRows(*w->Page1->Msfg결과보고1, {{"경북", "영천직매소", "한우농장", "1,200"}});
        fillRows(*w->Page1->Msfg결과보고2, {{"경북", "영천직매소", "양돈농장", "900"}});
        w->Page1->Chk직매소->click();

        // Nothing on page 2, nor on page 0 with its header row alone.
        w->SSTab1->setCurrentIndex(Frm재무원가::PageBaseDataIndex);
        w->CmdEx->click();
        w->SSTab1->setCurrentIndex(Frm재무원가::PageCustomerReportIndex);
        w->CmdEx->click();
        QVERIFY(opened.isEmpty());
        QVERIFY(db.msgs.boxes.isEmpty());

        w->SSTab1->setCurrentIndex(Frm재무원가::PageRegionReportIndex);
        w->CmdEx->click();
        w->Page1->CmdEx1->click();
        QCOMPARE(opened.size(), 2);
        Workbook wb;
        QVERIFY(wb.open(opened[0]));
        QVERIFY(wb.selectSheet(0));
        QCOMPARE(wb.usedCols(), 35);
        QCOMPARE(wb.usedRows(), 2);
        QCOMPARE(wb.text(1, 4), QStringLiteral("거래처명"));
        QCOMPARE(wb.text(2, 4), QStringLiteral("한우농장"));
        QCOMPARE(wb.text(1, 24), QStringLiteral("급여"));
        wb.close();
        QVERIFY(wb.open(opened[1]));
        QVERIFY(wb.selectSheet(0));
        QCOMPARE(wb.usedCols(), 23);
        QCOMPARE(wb.text(2, 4), QStringLiteral("양돈농장"));
        SetFileOpener({});
    }

    // A double click on the upper grid of page 1 marks the lower grid's rows of its region.
    void markRegion()
    {
        TestDatabase db;
        auto w = OpenFinanceCost();
        w->resize(px(15600), px(9000));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        FlexGrid& upper = *w->Page1->Msfg결과보고1;
        FlexGrid& lower = *w->Page1->Msfg결과보고2;
        fillRows(upper, {{"경북"}, {"경남"}, {"전남"}});
        QList<QStringList> rows;
        for (int r = 1; r <= 40; ++r)
            rows << QStringList{r == 22 || r == 30 ? QStringLiteral("경남") : QStringLiteral("경북"), QStringLiteral("직매소")};
        fillRows(lower, rows);
        lower.setCellBackColor(22, ReportFigureColumn::Iomc, QColor(255, 0, 0));
        // The yellow total row closes the grid, without a running number or region.
        const QColor yellow(255, 255, 0);
        lower.setRows(42);
        lower.setTextMatrix(41, RegionCustomerColumn::CustomerName, QStringLiteral("합계"));
        for (int c = 1; c <= 22; ++c)
            lower.setCellBackColor(41, c, yellow);
        QApplication::processEvents();
        const QColor cyan(0, 255, 255), white(255, 255, 255);

        xovtest::DoubleClickCell(upper, 2, 3);
        QCOMPARE(lower.TopRow(), 22);
        for (int r = 1; r <= 40; ++r)
            for (int c = 1; c <= 9; ++c)
                QCOMPARE(lower.CellBackColor(r, c), r == 22 || r == 30 ? cyan : white);
        QCOMPARE(lower.CellBackColor(22, ReportFigureColumn::Iomc), QColor(255, 0, 0));
        QCOMPARE(upper.Col(), 1);

        // The header row stands for row 1; "경북" is on most rows of the lower grid.
        lower.setTopRow(35);
        xovtest::SendDoubleClick(upper.horizontalHeader()->viewport(), xovtest::HeaderCellCentre(upper, 0));
        QCOMPARE(lower.TopRow(), 1);
        QCOMPARE(lower.CellBackColor(22, RegionCustomerColumn::Region), white);
        QCOMPARE(lower.CellBackColor(21, 9), cyan);

        // A region without a match whitens every row and keeps the scroll position.
        lower.setTopRow(15);
        xovtest::DoubleClickCell(upper, 3, 1);
        QCOMPARE(lower.TopRow(), 15);
        for (int r = 1; r <= 40; ++r)
            QCOMPARE(lower.CellBackColor(r, 5), white);
        // Through every double click the total row keeps its colour.
        for (int c = 1; c <= 9; ++c)
            QCOMPARE(lower.CellBackColor(41, c), yellow);

        // Nothing while the upper grid holds its header alone.
        upper.setRows(1);
        lower.setCellBackColor(3, 3, QColor(0, 0, 255));
        xovtest::SendDoubleClick(upper.horizontalHeader()->viewport(), xovtest::HeaderCellCentre(upper, 1));
        QCOMPARE(lower.CellBackColor(3, 3), QColor(0, 0, 255));
    }

    // A header click sorts; the two summing grids show the dragged block's sum.
    void gridEvents()
    {
        TestDatabase db;
        auto w = OpenFinanceCost();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->SSTab1->setCurrentIndex(Frm재무원가::PageResultIndex);
        FlexGrid& g = *w->Page3->Msfg결과조회;
        fillRows(g, {{"30013", "양돈농장", "202404", "", "", "1,200"}, {"30012", "한우농장", "202404", "", "", "300"}});
        xovtest::ClickHeader(g, 1);
        QCOMPARE(g.TextMatrix(1, 1), QStringLiteral("30012"));
        // A drag from the first row's weight to the second's.
        w->LblSum->setText(QStringLiteral("x"));
        const auto centre = [&g](int row, int col) { return g.visualRect(g.gridModel()->index(row - 1, col)).center(); };
        xovtest::SendMouse(g.viewport(), QEvent::MouseButtonPress, centre(1, 6), Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(w->LblSum->text(), QString());
        xovtest::SendMouse(g.viewport(), QEvent::MouseMove, centre(2, 6), Qt::NoButton, Qt::LeftButton);
        xovtest::SendMouse(g.viewport(), QEvent::MouseButtonRelease, centre(2, 6), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(w->LblSum->text(), QStringLiteral("1,500"));
        // Filled again, the grid's old sum goes.
        g.setRows(1);
        QCOMPARE(w->LblSum->text(), QString());
    }

    // The controls follow the window above 6000 twips high and 5000 wide only.
    void resizeRules()
    {
        TestDatabase db;
        auto w = OpenFinanceCost();
        w->show();
        w->resize(px(17000), px(10000));
        QApplication::processEvents();
        const int h = w->HeightTwips(), wide = w->WidthTwips();
        QCOMPARE(w->SSTab1->height(), px(h - 2000));
        QCOMPARE(w->Page0->Msfg결과보고->height(), px(h - 3200));
        QCOMPARE(w->Page3->Msfg결과조회->height(), px(h - 3200));
        QCOMPARE(w->Page1->Msfg결과보고2->height(), px(h - 5900));
        QCOMPARE(w->SSTab1->width(), px(wide - 350));
        QCOMPARE(w->Page1->Msfg결과보고1->width(), px(wide - 500));
        const QSize tab = w->SSTab1->size(), upper = w->Page1->Msfg결과보고1->size();
        w->resize(px(4800) - (w->frameGeometry().width() - w->width()), px(5800) - (w->frameGeometry().height() - w->height()));
        QApplication::processEvents();
        QVERIFY(w->HeightTwips() <= 6000 && w->WidthTwips() <= 5000);
        QCOMPARE(w->SSTab1->size(), tab);
        QCOMPARE(w->Page1->Msfg결과보고1->size(), upper);
    }

    // The main window's menu item opens the registered window, loaded, once.
    void openedFromTheMenu()
    {
        TestDatabase db;
        LogIn({});
        RegisterFinanceCostWindows();
        // Every button and frame inside the window on the users' screen.
        const QStringList outside = xovtest::RegisteredWindowOutside(QStringLiteral("Frm재무원가"));
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char('\n'))));
        QMdiArea area;
        area.resize(xovtest::WorkspaceOf1280x768());
        SetMdiArea(&area);
        area.show();
        QWidget* w = ShowWindow(QStringLiteral("Frm재무원가"));
        QVERIFY(w);
        auto* f = dynamic_cast<Frm재무원가*>(w);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("재무팀 원가 작업"));
        QCOMPARE(f->SSTab1->currentIndex(), 1);
        QCOMPARE(ShowWindow(QStringLiteral("Frm재무원가")), w);
        UnloadWindow(QStringLiteral("Frm재무원가"));
        SetMdiArea(nullptr);
        UnregisterWindow(QStringLiteral("Frm재무원가"));
    }
};

XOV_TEST_CLASS(TestFrmFinanceCost)
#include "tst_frmfinancecost.moc"
