// Period totals by store or salesman (page 2), the customer summary and the credit line.
#include "appsettings.h"
#include "flexgrid.h"
#include "gridroutines.h"
#include "periodtotalspage.h"
#include "periodtotalsquery.h"
#include "salesrows.h"
#include "sale2filterbar.h"
#include "engine.h"
#include "screenshot.h"
#include "testmain.h"
#include "textfit.h"
#include "workbook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace PeriodTotalsColumn = periodtotals::PeriodTotalsColumn;
namespace PeriodCustomerColumn = periodtotals::PeriodCustomerColumn;
namespace MonthByGroupColumn = periodtotals::MonthByGroupColumn;

namespace {
const QDate kToday{2024, 5, 20};
const QDate kDay{2024, 4, 10};

void customers(TestDatabase& db)
{
    AddStoresAndCustomers(db);
    AddCustomer(db, 30016, "다온농장", "18000");
    AddGroup(db, 30012, "1", "20002", 0, "이영업");
    AddGroup(db, 30013, "2", "21001", 0, "김판매");
    AddGroup(db, 30014, "1", "20002", 0, "이영업");
    AddGroup(db, 30016, "1", QString(), 0, QString());
}

// Lines of this month for the group panel: group 1 (양계) 30012 and 30015, group 2 (양돈) 30013 with two
// samples, group 4 (특수) 30014 in another unit, and a customer without a group row.
void groupLines(TestDatabase& db)
{
    AddStoresAndCustomers(db);
    AddCustomer(db, 30017, "노을목장", "11000");
    AddGroup(db, 30012, "1", "20002");
    AddGroup(db, 30013, "2", "21001");
    AddGroup(db, 30014, "4", "21001");
    AddOrderLine(db, OrderLine{.doco = 1, .day = QDate(2024, 5, 15), .units = 1500, .amount = 1000000});
    AddOrderLine(db, OrderLine{.doco = 2, .day = QDate(2024, 5, 3), .units = 2600, .amount = 500000, .tax = "  "});
    AddOrderLine(db, OrderLine{.doco = 3, .day = QDate(2024, 5, 3), .an8 = 30013, .units = 1000, .amount = 301600});
    AddOrderLine(db, OrderLine{.doco = 4, .day = QDate(2024, 5, 4), .an8 = 30013, .dcto = "SJ", .units = 200, .amount = 90000});
    AddOrderLine(db, OrderLine{.doco = 5, .day = QDate(2024, 5, 15), .an8 = 30014, .uom = "EA", .units = 10, .amount = 40000,
                               .tax = "  "});
    AddOrderLine(db, OrderLine{.doco = 6, .day = QDate(2024, 5, 15), .an8 = 30017, .units = 999, .amount = 5000});
    AddOrderLine(db, OrderLine{.doco = 7, .day = QDate(2024, 5, 1), .units = 700, .amount = 70000, .tax = "  "});
    AddOrderLine(db, OrderLine{.doco = 8, .day = QDate(2024, 4, 30), .units = 5000, .amount = 1000});
    AddOrderLine(db, OrderLine{.doco = 9, .day = QDate(2024, 5, 15), .units = 5000, .amount = 1000, .last = "980"});
    AddOrderLine(db, OrderLine{.doco = 10, .day = QDate(2024, 5, 4), .an8 = 30013, .dcto = "CJ", .units = 0, .amount = 7000});
    // The day after every day the panel is asked for.
    AddOrderLine(db, OrderLine{.doco = 11, .day = QDate(2024, 5, 16), .units = 3000, .amount = 60000});
}

// "label|col 2|...|col 6" of each row of the group panel.
QStringList groupRows(FlexGrid& g)
{
    QStringList out;
    for (int r = 1; r < g.Rows(); ++r) {
        QStringList cells;
        for (int c = 1; c <= 6; ++c)
            cells << g.TextMatrix(r, c);
        out << cells.join('|');
    }
    return out;
}

struct Window {
    std::unique_ptr<FrmSale2> w;
    PeriodTotalsPage* page;
    explicit Window(const Sale2User& u = Sale2User())
        : w(OpenSalesOverview(u))
        , page(w->Page2)
    {
        w->SSTab1->setCurrentIndex(FrmSale2::PagePeriod);
        w->Filters->DTPicker1->setDate(kDay.addDays(-9));
        w->Filters->DTPicker2->setDate(kDay.addDays(20));
    }
    QStringList row(FlexGrid* g, int r, int from, int to) const
    {
        QStringList out;
        for (int c = from; c <= to; ++c)
            out << g->TextMatrix(r, c);
        return out;
    }
    int rowOf(FlexGrid* g, int col, const QString& text) const
    {
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, col).trimmed() == text)
                return r;
        return -1;
    }
};
} // namespace

class TestPeriodTotals : public QObject {
    Q_OBJECT

private slots:
    void init() { OracleSqlite::setClock(QDateTime(kToday, QTime(9, 0))); }

    void range_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("rows");
        QTest::newRow("122 days") << 122 << "" << 4;
        QTest::newRow("123 days") << 123 << "주문횟수가 많아 최대 3개월간만 조회됩니다." << 4;
        QTest::newRow("start after end") << -1 << "" << 1;
    }
    void range()
    {
        QFETCH(int, days);
        QFETCH(QString, message);
        QFETCH(int, rows);
        TestDatabase db;
        customers(db);
        AddOrderLine(db, OrderLine{.day = kDay});
        AddOrderLine(db, OrderLine{.doco = 2, .day = kDay, .an8 = 30014, .store = "18000"});
        Window x;
        x.page->CmdS_Click();   // an earlier query with its summary open
        DoubleClickCell(*x.page->Msfg1, 1, 2);
        QVERIFY(x.page->FrmSDt->isVisible() || !x.page->FrmSDt->isHidden());
        x.w->Filters->DTPicker1->setDate(kDay);
        x.w->Filters->DTPicker2->setDate(kDay.addDays(days));
        x.page->CmdS_Click();
        QCOMPARE(db.msgs.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(x.page->Msfg1->Rows(), rows);
        QCOMPARE(x.page->FrmSDt->isHidden(), message.isEmpty());
    }

    // Store totals: sales under the order's store, receipts under the customer's home store,
    // zeros where a half has nothing, an empty weight for an unknown unit, the yellow total row.
    void storeTotals_data()
    {
        QTest::addColumn<QString>("region");
        QTest::newRow("no region") << QString();
        QTest::newRow("region 06 adds nothing") << QStringLiteral("06 본사");
    }
    void storeTotals()
    {
        QFETCH(QString, region);
        TestDatabase db;
        customers(db);
        AddOrderLine(db, OrderLine{.doco = 1, .day = kDay, .units = 1000, .amount = 500000});
        AddOrderLine(db, OrderLine{.doco = 1, .lnid = 2, .day = kDay, .uom = "EA", .units = 10, .amount = 100005});
        AddOrderLine(db, OrderLine{.doco = 2, .day = kDay, .an8 = 30014, .store = "18000", .uom = "XX", .units = 3,
                                   .amount = 30000, .tax = "  "});
        // 30013 of 14220: bills only, no sales.
        AddReceipt(db, Receipt{.day = kDay, .an8 = 30013, .amount = 70000, .bill = true});
        AddReceipt(db, Receipt{.day = kDay, .an8 = 30012, .amount = 40000});
        AddReceipt(db, Receipt{.day = kDay, .an8 = 30012, .amount = 999, .voided = kDay});
        // Left out: lines and receipts of the days either side of the range (kDay - 9 to kDay + 20), a
        // sample and a cancelled line of the default kind and stage, the receipt of a customer of a
        // unit that is no store.
        for (const int days : {-10, 21}) {
            AddOrderLine(db, OrderLine{.doco = days < 0 ? 3 : 6, .day = kDay.addDays(days), .amount = 7000});
            AddReceipt(db, Receipt{.day = kDay.addDays(days), .an8 = 30012, .amount = 7000});
        }
        AddOrderLine(db, OrderLine{.doco = 4, .day = kDay, .dcto = "SJ", .amount = 8000});
        AddOrderLine(db, OrderLine{.doco = 5, .day = kDay, .amount = 9000, .last = "980"});
        AddStore(db, "16010", "공장", "X");
        AddCustomer(db, 30019, "공장농장", "16010");
        AddGroup(db, 30019, "1", "20002");
        AddReceipt(db, Receipt{.day = kDay, .an8 = 30019, .amount = 6000});
        Window x;
        if (!region.isEmpty())
            ChooseText(x.w->Filters->CboDept1, region);
        x.page->CmdS_Click();
        QCOMPARE(db.msgs.texts(), QStringList{});
        FlexGrid* g = x.page->Msfg1;
        QCOMPARE(g->Rows(), 5);
        QCOMPARE(x.page->ModeTag(), QStringLiteral("1"));
        QCOMPARE(x.row(g, 1, 2, 10), (QStringList{"11000", " 본사영업", "1,250", "600,005", "60,001", "660,006", "40,000", "0",
                                                  "40,000"}));
        QCOMPARE(x.row(g, 2, 2, 10), (QStringList{"14220", " 전주영업소", "0", "0", "0", "0", "0", "70,000", "70,000"}));
        QCOMPARE(x.row(g, 3, 2, 10), (QStringList{"18000", " 직판", "", "30,000", "0", "30,000", "0", "0", "0"}));
        QCOMPARE(x.row(g, 4, 3, 10), (QStringList{"  합계", "1,250", "630,005", "60,001", "690,006", "40,000", "70,000",
                                                  "110,000"}));
        for (int c = 1; c <= 10; ++c)
            QCOMPARE(g->CellBackColor(4, c), QColor(255, 255, 0));
    }

    // Salesman mode: one row per salesman, the customers without one last; the labels follow the
    // options without a query, the rows keep their mode.
    void salesmanRows()
    {
        TestDatabase db;
        customers(db);
        for (int an8 : {30012, 30013, 30014, 30016})
            AddOrderLine(db, OrderLine{.doco = an8, .day = kDay, .an8 = an8, .amount = 1000, .tax = "  "});
        Window x;
        x.page->Opt담당자->setChecked(true);
        x.page->Opt담당자_Click();
        QCOMPARE(x.page->Msfg1->TextMatrix(0, PeriodTotalsColumn::Key), QStringLiteral("담당사번"));
        x.page->CmdS_Click();
        FlexGrid* g = x.page->Msfg1;
        QCOMPARE(x.page->ModeTag(), QStringLiteral("2"));
        QCOMPARE(GridColumnTexts(*g, 2), (QStringList{"20002", "21001", "", ""}));
        QCOMPARE(GridColumnTexts(*g, 3), (QStringList{"이영업", "김판매", "", "  합계"}));
        QCOMPARE(g->TextMatrix(1, PeriodTotalsColumn::Amount), QStringLiteral("2,000"));
        // The salesman's summary: his customers in every store.
        DoubleClickCell(*g, 1, 2);
        QCOMPARE(GridColumnTexts(*x.page->MsfgSdt, 10), (QStringList{"30012", "30014", ""}));
        QCOMPARE(x.page->FrmSDt->title(), QStringLiteral("▒ 거래처별 실적집계 ▒ 이영업"));
        // The row without a salesman opens an empty summary.
        DoubleClickCell(*g, 3, 2);
        QCOMPARE(x.page->MsfgSdt->Rows(), 1);

        // Back to stores: relabelled, rows unchanged until the next query.
        x.page->Opt직매소->setChecked(true);
        x.page->Opt직매소_Click();
        QCOMPARE(g->TextMatrix(0, PeriodTotalsColumn::Name), QStringLiteral("직매소"));
        QCOMPARE(x.page->ModeTag(), QStringLiteral("2"));
        x.page->CmdS_Click();
        x.page->Opt담당자->setChecked(true);
        x.page->Opt담당자_Click();
        QCOMPARE((QStringList{g->TextMatrix(0, PeriodTotalsColumn::Key), g->TextMatrix(0, PeriodTotalsColumn::Name)}), (QStringList{"담당사번", "담당직원"}));
        QCOMPARE(GridColumnTexts(*g, 2), (QStringList{"11000", ""}));
        DoubleClickCell(*g, 1, 2);
        QCOMPARE(GridColumnTexts(*x.page->MsfgSdt, 10), (QStringList{"30016", "30013", "30012", "30014", ""}));
    }

    // A user tied to groups sees his own customers only, in his own stores.
    void salesmanOwnRow()
    {
        TestDatabase db;
        customers(db);
        for (int an8 : {30012, 30013, 30014})
            AddOrderLine(db, OrderLine{.doco = an8, .day = kDay, .an8 = an8, .amount = 1000});
        Sale2User u;
        u.id = QStringLiteral("DEM20002");
        u.custGroups = QStringLiteral("'1'");
        u.mngDept = QStringLiteral("'11000','18000'");
        Window x(u);
        x.page->Opt담당자->setChecked(true);
        x.page->CmdS_Click();
        QCOMPARE(GridColumnTexts(*x.page->Msfg1, 2), (QStringList{"20002", ""}));
    }

    // The summary: nothing on the header or total row; a customer ordering under another store
    // than its home store shows twice; later dates apply without a range limit; the store of
    // CboDept must be the user's.
    void summary()
    {
        TestDatabase db;
        customers(db);
        // 30014 lives in 18000 and orders under 11000.
        AddOrderLine(db, OrderLine{.doco = 1, .day = kDay, .an8 = 30014, .store = "11000", .amount = 1000});
        AddOrderLine(db, OrderLine{.doco = 2, .day = kDay, .an8 = 30012, .amount = 2000});
        AddReceipt(db, Receipt{.day = kDay, .an8 = 30014, .amount = 500});
        AddOrderLine(db, OrderLine{.doco = 3, .day = QDate(2023, 10, 1), .an8 = 30012, .amount = 7000});
        Window x;
        x.page->CmdS_Click();
        FlexGrid* g = x.page->Msfg1;
        QCOMPARE(GridColumnTexts(*g, 2), (QStringList{"11000", "18000", ""}));
        DoubleClickCell(*g, 0, 2);
        DoubleClickCell(*g, 3, 2);
        QVERIFY(x.page->FrmSDt->isHidden());
        DoubleClickCell(*g, 1, 2);
        FlexGrid* s = x.page->MsfgSdt;
        QVERIFY(!x.page->FrmSDt->isHidden());
        QCOMPARE(GridColumnTexts(*s, 2), (QStringList{" 은빛농장", " 큰들목장", "  합계"}));
        QCOMPARE(x.row(s, 2, 1, 9), (QStringList{" 본사영업", " 큰들목장", "1,000", "1,000", "100", "1,100", "0", "0", "0"}));
        DoubleClickCell(*g, 2, 2);
        QCOMPARE(x.row(s, 1, 1, 10), (QStringList{" 직판", " 큰들목장", "0", "0", "0", "0", "500", "0", "500", "30014"}));
        QCOMPARE(s->ColWidth(10), 0);
        // Dates moved after the period query, beyond 122 days.
        x.w->Filters->DTPicker1->setDate(QDate(2023, 9, 1));
        x.w->Filters->DTPicker2->setDate(kDay.addDays(20));
        DoubleClickCell(*g, 1, 2);
        QCOMPARE(GridColumnTexts(*s, 6), (QStringList{"9,900", "1,100", "11,000"}));
        // A double click on a header acts on no row, whatever row is current.
        x.page->FrmSDt->hide();
        xovtest::DoubleClickHeader(*g, 2);
        QVERIFY(x.page->FrmSDt->isHidden());
        QCOMPARE(db.msgs.texts(), QStringList{});
    }

    void summaryStoreRight()
    {
        TestDatabase db;
        customers(db);
        AddOrderLine(db, OrderLine{.day = kDay});
        Sale2User u;
        u.mngDept = QStringLiteral("'11000'");
        Window x(u);
        x.page->CmdS_Click();
        ChooseText(x.w->Filters->CboDept, QStringLiteral("14220 [전주영업소]"));
        DoubleClickCell(*x.page->Msfg1, 1, 2);
        QCOMPARE(db.msgs.texts(), QStringList{"직매소 선택이 잘못되었습니다."});
        QVERIFY(x.page->FrmSDt->isHidden());
    }

    // The credit line: last month's closing, this month's sales of every tax code, receipts.
    void creditLine_data()
    {
        QTest::addColumn<bool>("limitRow");
        QTest::addColumn<qlonglong>("balance");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("limit") << true << 1000000LL << QStringList{" 은빛농장", "1,170,000", "2,000,000", "830,000"};
        QTest::newRow("no limit row") << false << 1000000LL << QStringList{" 은빛농장", "1,170,000", "0", "-1,170,000"};
        // A balance past what a double holds: every digit, and the limit's rest to the won.
        QTest::newRow("17 digits") << true << 12345678901234567LL
                                   << QStringList{" 은빛농장", "12,345,678,901,404,567", "2,000,000", "-12,345,678,899,404,567"};
        // A customer without last month's closing: this month's balance does not stand in for it.
        QTest::newRow("no closing") << true << 0LL << QStringList{" 은빛농장", "170,000", "2,000,000", "1,830,000"};
    }
    void creditLine()
    {
        QFETCH(bool, limitRow);
        QFETCH(qlonglong, balance);
        QFETCH(QStringList, labels);
        TestDatabase db;
        customers(db);
        // Balances of this month and of the month before: only last month's closing counts.
        AddBalance(db, BalanceRow{.day = QDate(2024, 5, 2), .balance = 70});
        if (balance)
            AddBalance(db, BalanceRow{.day = QDate(2024, 4, 30), .balance = balance});
        AddBalance(db, BalanceRow{.day = QDate(2024, 3, 31), .balance = 5});
        const QDate may(2024, 5, 3);
        AddOrderLine(db, OrderLine{.doco = 1, .day = may, .amount = 200000});
        AddOrderLine(db, OrderLine{.doco = 2, .day = may, .amount = 100000, .tax = "  "});
        AddOrderLine(db, OrderLine{.doco = 3, .day = QDate(2024, 5, 21), .amount = 100000});   // after today
        AddOrderLine(db, OrderLine{.doco = 4, .day = QDate(2024, 4, 30), .amount = 300});      // last month
        AddOrderLine(db, OrderLine{.doco = 5, .day = may, .dcto = "SJ", .amount = 500});       // a sample
        AddOrderLine(db, OrderLine{.doco = 6, .day = may, .amount = 700, .last = "980"});     // cancelled
        AddReceipt(db, Receipt{.day = may, .amount = 150000});
        AddReceipt(db, Receipt{.day = may, .amount = 40000, .voided = may});
        AddReceipt(db, Receipt{.day = QDate(2024, 4, 30), .amount = 900});                     // last month
        AddReceipt(db, Receipt{.day = QDate(2024, 5, 21), .amount = 1100});                    // after today
        if (limitRow)
            // A row per company, as the customer creation writes them: one limit.
            db.exec(Db::Erp, "insert into proddta.f03012 (AIAN8,AICO,AIACL) select 30012,'00000',2000000 from dual union all "
                             "select 30012,'00001',2000000 from dual");
        Window x;
        x.w->Filters->DTPicker1->setDate(may);
        x.w->Filters->DTPicker2->setDate(may);
        x.page->CmdS_Click();
        DoubleClickCell(*x.page->Msfg1, 1, 2);
        FlexGrid* s = x.page->MsfgSdt;
        QCOMPARE(s->Rows(), 3);
        DoubleClickCell(*s, 1, 2);
        const auto shown = [&x] {
            return QStringList{x.page->LblAn8->text(), x.page->LblMisu->text(), x.page->LblHando->text(),
                               x.page->LblJHando->text()};
        };
        QCOMPARE(shown(), labels);
        // A double click on a header that does not sort, whatever row is current, leaves them.
        for (const int col : {4, 9}) {
            s->setRow(2);
            xovtest::DoubleClickHeader(*s, col);
            QCOMPARE(shown(), labels);
        }
        // The total row, or a number of four digits, clears the labels.
        DoubleClickCell(*s, 2, 2);
        QCOMPARE(x.page->LblMisu->text() + x.page->LblAn8->text(), QString());
        DoubleClickCell(*s, 1, 2);
        s->setTextMatrix(1, PeriodCustomerColumn::Customer, QStringLiteral("3001"));
        DoubleClickCell(*s, 1, 2);
        QCOMPARE(x.page->LblHando->text() + x.page->LblJHando->text(), QString());
    }

    // The credit line shows figures of 20 characters whole: the minus sign and every digit in the
    // label's room, past nothing.
    void creditLineShowsLongFiguresWhole_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("figure");
        QTest::newRow("LblMisu") << "LblMisu" << "-123,456,789,012,345";
        QTest::newRow("LblHando") << "LblHando" << "-246,913,578,024,690";
        QTest::newRow("LblJHando") << "LblJHando" << "-123,456,789,012,345";
    }
    void creditLineShowsLongFiguresWhole()
    {
        QFETCH(QString, label);
        QFETCH(QString, figure);
        TestDatabase db;
        customers(db);
        // Last month's closing, this month's sale and its receipt: the receivable the closing.
        const QDate may(2024, 5, 3);
        AddBalance(db, BalanceRow{.day = QDate(2024, 4, 30), .balance = -123456789012345LL});
        AddOrderLine(db, OrderLine{.doco = 1, .day = may, .amount = 100000, .tax = "  "});
        AddReceipt(db, Receipt{.day = may, .amount = 100000});
        db.exec(Db::Erp, "insert into proddta.f03012 (AIAN8,AICO,AIACL) values (30012,'00000',-246913578024690)");
        Window x;
        x.w->resize(1280, 720);
        x.w->show();
        x.w->Filters->DTPicker1->setDate(may);
        x.w->Filters->DTPicker2->setDate(may);
        x.page->CmdS_Click();
        DoubleClickCell(*x.page->Msfg1, 1, 2);
        DoubleClickCell(*x.page->MsfgSdt, 1, 2);
        QCOMPARE(db.msgs.texts(), QStringList());
        xovtest::ShootWidget(*x.w, QStringLiteral("periodtotals-long-figure-%1.png").arg(label));
        auto* l = x.page->findChild<QLabel*>(label);
        QVERIFY(l);
        QCOMPARE(l->text(), figure);
        QCOMPARE(xovtest::LabelFaults(l).join(QLatin1Char('\n')), QString());
    }

    // Header sorts of the first three columns only; the export writes every column.
    void summarySortAndExport()
    {
        TestDatabase db;
        customers(db);
        AddOrderLine(db, OrderLine{.doco = 1, .day = kDay, .amount = 1000});
        AddOrderLine(db, OrderLine{.doco = 2, .day = kDay, .an8 = 30014, .store = "11000", .amount = 3000});
        Window x;
        x.w->resize(1200, 760);
        x.w->show();
        x.page->CmdS_Click();
        DoubleClickCell(*x.page->Msfg1, 1, 2);
        FlexGrid* s = x.page->MsfgSdt;
        QCOMPARE(GridColumnTexts(*s, 10), (QStringList{"30012", "30014", ""}));
        ClickHeader(*s, 4);
        QCOMPARE(GridColumnTexts(*s, 10), (QStringList{"30012", "30014", ""}));
        ClickHeader(*s, 2);
        ClickHeader(*s, 2);
        const QStringList sorted = GridColumnTexts(*s, 10);
        QVERIFY(sorted.indexOf("30014") < sorted.indexOf("30012"));
        QString written;
        SetFileOpener([&written](const QString& path) {
            written = path;
            return true;
        });
        x.page->CmdSDt_Click();
        SetFileOpener({});
        QCOMPARE(db.msgs.texts(), QStringList{QStringLiteral("엑셀파일 작성완료!!!\n") + written});
        Workbook wb;
        QVERIFY(wb.open(written));
        QVERIFY(wb.selectSheet(0));
        QCOMPARE(wb.usedCols(), 11);
        QCOMPARE(wb.text(2, 11), s->TextMatrix(1, PeriodCustomerColumn::Customer));
    }

    // A frame that drags itself moves to the drop point on the grid; another widget does not.
    void dropOnGrid_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("moves");
        QTest::newRow("summary") << "FrmSDt" << true;
        QTest::newRow("group panel") << "FmeNu" << true;
        QTest::newRow("a check box") << "Chk02" << false;
    }
    void dropOnGrid()
    {
        QFETCH(QString, name);
        QFETCH(bool, moves);
        TestDatabase db;
        Window x;
        PeriodTotalsPage* p = x.page;
        QWidget* source = p->findChild<QWidget*>(name);
        QVERIFY(source);
        const QPoint before = source->pos();
        p->Msfg1_DragDrop(source, 40, 50);
        QCOMPARE(source->pos(), moves ? p->Msfg1->viewport()->mapTo(p, QPoint(40, 50)) : before);
    }

    // This month by customer group: the day and the month, rounded to thousands, samples without
    // an amount, customers without a group row left out, ordered by the label.
    void groupMonth_data()
    {
        QTest::addColumn<bool>("fromStart");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("this month") << false << QDate(2024, 4, 1) << QDate(2024, 5, 15)
                                    << QStringList{"1_특수|250|0|250|0|40,000", "2_양계|1,500|2,000|4,800|5,000|1,670,000",
                                                   "3_양돈|0|0|1,200|1,000|332,000", "합계|1,750|2,000|6,250|6,000|2,042,000"};
        QTest::newRow("on the 1st") << false << QDate(2024, 4, 1) << QDate(2024, 5, 1)
                                    << QStringList{"2_양계|700|1,000|700|1,000|70,000", "합계|700|1,000|700|1,000|70,000"};
        QTest::newRow("from the start date") << true << QDate(2024, 5, 2) << QDate(2024, 5, 4)
                                             << QStringList{"2_양계|0|0|2,600|3,000|500,000", "3_양돈|200|0|1,200|1,000|332,000",
                                                            "합계|200|0|3,800|4,000|832,000"};
        QTest::newRow("start after the day") << true << QDate(2024, 5, 16) << QDate(2024, 5, 15) << QStringList{};
    }
    void groupMonth()
    {
        QFETCH(bool, fromStart);
        QFETCH(QDate, start);
        QFETCH(QDate, day);
        QFETCH(QStringList, rows);
        TestDatabase db;
        groupLines(db);
        Window x;
        x.w->Filters->DTPicker1->setDate(start);
        x.w->Filters->DTPicker2->setDate(day);
        (fromStart ? x.page->Option1 : x.page->Opt21)->setChecked(true);
        x.page->CmdNu_Click();
        QCOMPARE(db.msgs.texts(), QStringList{});
        QVERIFY(!x.page->FmeNu->isHidden());
        QCOMPARE(groupRows(*x.page->Msfg11), rows);
        if (rows.isEmpty())
            return;
        FlexGrid* g = x.page->Msfg11;
        QCOMPARE(g->CellBackColor(1, MonthByGroupColumn::DayRounded), QColor(70, 250, 70));
        QCOMPARE(g->CellBackColor(1, MonthByGroupColumn::MonthWeight), QColor(140, 160, 250));
        QCOMPARE(g->CellBackColor(g->Rows() - 1, MonthByGroupColumn::MonthTotal), QColor(255, 255, 0));
    }

    // Who sees which groups: the group of Cbo축종, a salesman's own customers; a store is only checked.
    void groupMonthScope_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("custGroups");
        QTest::addColumn<QString>("mngDept");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("one group") << "TST00001" << "" << "" << "2" << "" << "" << QStringList{"3_양돈", "합계"};
        QTest::newRow("salesman's own") << "DEM21001" << "'1','2','4'" << "" << "그룹" << "" << ""
                                        << QStringList{"1_특수", "3_양돈", "합계"};
        QTest::newRow("managed store") << "TST00001" << "" << "'14220'" << "그룹" << "14220" << ""
                                       << QStringList{"1_특수", "2_양계", "3_양돈", "합계"};
        QTest::newRow("store outside") << "TST00001" << "" << "'14220'" << "그룹" << "11000"
                                       << "직매소 선택이 잘못되었습니다." << QStringList{};
    }
    void groupMonthScope()
    {
        QFETCH(QString, user);
        QFETCH(QString, custGroups);
        QFETCH(QString, mngDept);
        QFETCH(QString, group);
        QFETCH(QString, store);
        QFETCH(QString, message);
        QFETCH(QStringList, labels);
        TestDatabase db;
        groupLines(db);
        Sale2User u;
        u.id = user;
        u.custGroups = custGroups;
        u.mngDept = mngDept;
        Window x(u);
        x.w->Filters->DTPicker2->setDate(QDate(2024, 5, 15));
        x.w->Filters->mCustGroupCode = group;
        if (!store.isEmpty())
            ChooseText(x.w->Filters->CboDept, store + QStringLiteral(" [직매소]"));
        x.page->CmdNu_Click();
        QCOMPARE(db.msgs.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(GridColumnTexts(*x.page->Msfg11, 1), labels);
    }

    // A drag over the panel's grid sums into lblsum; the close mark hides the panel.
    void groupMonthPanel()
    {
        TestDatabase db;
        groupLines(db);
        Window x;
        x.w->resize(1200, 760);
        x.w->show();
        x.w->Filters->DTPicker2->setDate(QDate(2024, 5, 15));
        x.page->CmdNu_Click();
        FlexGrid* g = x.page->Msfg11;
        QCOMPARE(g->TextMatrix(2, MonthByGroupColumn::DayWeight), QStringLiteral("1,500"));
        DragOver(*g, 1, 2, 2, 2);
        QCOMPARE(x.w->lblsum->text(), QStringLiteral("1,750"));
        x.page->Label40_Click();
        QVERIFY(x.page->FmeNu->isHidden());
        QCOMPARE(g->Rows(), 5);
    }
};

XOV_TEST_CLASS(TestPeriodTotals)
#include "tst_periodtotals.moc"
