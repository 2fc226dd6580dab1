// The realtime customer ledger of page 3: the checks, the customer lookup, the opening balance,
// the sales and receipts since the first day of last month with their running balance, the
// display window with its total row, the EDI pricing of recent bulk lines and the view switch.
#include "flexgrid.h"
#include "routines.h"
#include "sale2filterbar.h"
#include "sale2test.h"
#include "salescollectionpage.h"
#include "salescollectionquery.h"
#include "engine.h"
#include "testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace LedgerColumn = salescollection::LedgerColumn;

namespace {
// The helpers below bind each day through this one conversion, so the day columns of the different
// tables hold comparable Julian numbers.
qint64 jd(const QDate& d)
{
    return qint64(ToJulian(d));
}

// The defaults describe a line the ledger counts: a taxed SO line of 1,000 kg, past shipping,
// whose amount of 100,000 shows as 110,000. A test names the fields that differ, and must keep
// them in the order declared here, as designated initializers demand.
struct Line {
    int doco;
    QDate day;
    int an8 = 30012;
    QString item = QStringLiteral("2101M1B");
    QString tax = QStringLiteral("V ");
    qint64 amount = 100000;
    qint64 kg = 1000;
    QString dcto = QStringLiteral("SO");
    QString last = QStringLiteral("620");
};

// Quantities are stored scaled: 1,000 kg become 100,000 in SDUORG and 10,000,000 in SDITWT. The
// line number is fixed at 1, so lines of one database are told apart by their doco alone; give
// each its own.
void addLine(TestDatabase& db, const Line& l)
{
    db.exec(Db::Erp,
            "insert into proddta.f4211 (SDDOCO,SDDCTO,SDLNID,SDAN8,SDSHAN,SDEMCU,SDTRDJ,SDADDJ,SDDGL,SDLTTR,SDNXTR,SDLITM,"
            "SDITM,SDDSC1,SDUOM,SDUORG,SDUPRC,SDAEXP,SDEXR1,SDITWT,SDCARS) "
            "values (?,?,1,?,?,?,?,?,?,?,'999',?,1001,'양돈 벌크사료','KG',?,0,?,?,?,0)",
            {l.doco, l.dcto, l.an8, l.an8, Unit12(QStringLiteral("11000")), jd(l.day), jd(l.day), jd(l.day), l.last,
             l.item.leftJustified(25), l.kg * 100, l.amount, l.tax, l.kg * 10000});
}

// An EDI record of the line, unprocessed (' ') unless `flag` says otherwise.
void addEdi(TestDatabase& db, int doco, const QDate& day, qint64 kg, const QString& flag = QStringLiteral(" "))
{
    // The literal 1 is the line number addLine() writes, so an EDI record meets its order line
    // through the same doco.
    db.exec(Db::Erp, "insert into proddta.f47132 (SZDOCO,SZLNID,SZADDJ,SZEDSP,SZUORG) values (?,1,?,?,?)",
            {doco, jd(day), flag, kg * 100});
}

// The price is stored times 10,000, so 500 becomes 5,000,000, and holds for one year from `from`.
// Item number 1001 and the code padded to 25 characters match what addLine() writes; if either
// side changed alone, price and line would name different items.
void addPrice(TestDatabase& db, int an8, const QString& item, double price, const QDate& from)
{
    db.exec(Db::Erp, "insert into proddta.f4106 (BPAN8,BPITM,BPLITM,BPEFTJ,BPEXDJ,BPUPRC) values (?,1001,?,?,?,?)",
            {an8, item.leftJustified(25), jd(from), jd(from.addYears(1)), qint64(price * 10000)});
}

// The amount is stored as given, whatever `voided` says. With "N" the ledger is expected to turn
// the sign: 50,000 stored shows as -50,000 and raises the balance by 50,000.
void addReceipt(TestDatabase& db, int an8, const QDate& day, qint64 amount, const QString& voided = QStringLiteral(" "),
                const QString& company = QStringLiteral("00001"))
{
    db.exec(Db::Erp,
            "insert into proddta.f03b13 (RYAN8,RYALPH,RYCO,RYDMTJ,RYDGJ,RYCKAM,RYNFVD,RYICUT,RYICU) "
            "values (?,'x',?,?,?,?,?,'RB',71001)",
            {an8, company, jd(day), jd(day), amount, voided});
}

void addBalance(TestDatabase& db, int an8, const QDate& day, qint64 balance)
{
    db.exec(Db::Erp, "insert into proddta.f58k4252 (KRDGJ,KRMCU,KRAN8,KRENBL) values (?,?,?,?)",
            {jd(day), Unit12(QStringLiteral("11000")), an8, balance});
}

// Three customers share the start of their name, which the lookup test counts on. 30016 gets no
// group on purpose: startsAndGaps() uses it as the customer whose sales stay out of the ledger.
void customers(TestDatabase& db)
{
    AddStore(db, "11000", "본사영업");
    AddCustomer(db, 30012, "은빛농장", "11000");
    AddCustomer(db, 30014, "은빛목장", "11000");
    AddCustomer(db, 30016, "은빛축산", "11000");
    // An address that is no customer's, of a name like theirs.
    AddCustomer(db, 30017, "은빛사료", "11000");
    db.exec(Db::Erp, "update proddta.f0101 set abat1 = 'V' where aban8 = 30017");
    // The second code is matched with the user in checks(): DEM20002 may see 30012, under 20002,
    // but not 30014, under 21001.
    AddGroup(db, 30012, "1", "20002");
    AddGroup(db, 30014, "1", "21001");
}

// Server on 2024-03-15: the ledger starts on 2024-02-01 from the balance of 2024-01-31.
const QDate kToday{2024, 3, 15};

void ledger(TestDatabase& db)
{
    customers(db);
    addBalance(db, 30012, QDate(2024, 1, 31), 1000000);
    addBalance(db, 30012, QDate(2024, 2, 29), 777);   // a later balance plays no part
    addLine(db, Line{.doco = 1, .day = QDate(2024, 1, 20)});                                   // before the start
    addLine(db, Line{.doco = 2, .day = QDate(2024, 2, 5)});                                    // 110,000 with VAT
    addLine(db, Line{.doco = 3, .day = QDate(2024, 2, 5), .tax = QStringLiteral("  "), .amount = 50000});
    addLine(db, Line{.doco = 4, .day = QDate(2024, 2, 5), .last = QStringLiteral("980")});    // cancelled
    addLine(db, Line{.doco = 5, .day = QDate(2024, 2, 5), .dcto = QStringLiteral("SJ")});     // a sample
    addLine(db, Line{.doco = 8, .day = QDate(2024, 2, 5), .last = QStringLiteral("501")});    // not yet shipped
    addLine(db, Line{.doco = 9, .day = QDate(2024, 1, 31)});                                   // the day before
    addReceipt(db, 30012, QDate(2024, 2, 5), 200000);
    addReceipt(db, 30012, QDate(2024, 2, 5), 50000, QStringLiteral("N"));
    addReceipt(db, 30012, QDate(2024, 2, 20), 300000);
    addReceipt(db, 30012, QDate(2024, 1, 31), 4000);                            // the day before
    addReceipt(db, 30012, QDate(2024, 2, 20), 6000, QStringLiteral(" "), QStringLiteral("00002"));   // another company
    // Bulk lines with unprocessed EDI records: six days old (amount and VAT) and three days old
    // (1,200 kg at the customer's price of 500, no VAT).
    addLine(db, Line{.doco = 6, .day = QDate(2024, 3, 9), .amount = 300000});
    // The record says 1,100 kg where the line says 1,000, so using it would show. Six days is too
    // old, and the row keeps 1,000 kg and 300,000 plus VAT, 330,000.
    addEdi(db, 6, QDate(2024, 3, 9), 1100);
    addLine(db, Line{.doco = 7, .day = QDate(2024, 3, 12), .amount = 480000});
    // Here the record wins: 1,200 x 500 = 600,000 replaces the line's 480,000 with VAT, and the
    // quantity shows as 1,200 instead of 1,000.
    addEdi(db, 7, QDate(2024, 3, 12), 1200);
    addPrice(db, 30012, QStringLiteral("2101M1B"), 500, QDate(2024, 1, 1));
}

struct Window {
    // Must stay declared before `page`: members are initialized in this order, and `page` is read
    // out of the window that `w` owns. The pointer is good only as long as this Window lives.
    std::unique_ptr<FrmSale2> w;
    SalesCollectionPage* page;
    explicit Window(const Sale2User& u = Sale2User())
        : w(OpenSalesOverview(u))
        , page(w->Page3)
    {
    }
    // Fills the three inputs and calls the button's handler directly, so the grids and messages
    // can be checked as soon as this returns.
    void run(const QString& customer, const QDate& first, const QDate& last)
    {
        page->Cbo실판수거래처->setEditText(customer);
        page->Dtp3일자1->setDate(first);
        page->Dtp3일자2->setDate(last);
        page->Cmd3조회_Click();
    }
    // Each row as "code|name|qty|amount|receipt|balance" from column 2 on.
    static QStringList rows(FlexGrid* g)
    {
        QStringList out;
        // Row 0 holds the headers. The total row is included as the last entry.
        for (int r = 1; r < g->Rows(); ++r) {
            QStringList cells;
            // Column 1 is the day, so a joined row has seven fields, with the balance as field 6
            // counted from 0.
            for (int c = 1; c <= 7; ++c)
                cells << g->TextMatrix(r, c);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
};
} // namespace

// Each test pairs with a _data function and runs once per row of it, on a database and window of
// its own. A failed QCOMPARE or QVERIFY returns from the test function at once, so later lines may
// rely on what earlier ones checked.
class TestRealtimeLedger : public QObject {
    Q_OBJECT

private slots:
    // The whole ledger, the window's rows with their running balance and the total row.
    void ledgerRows_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("from the balance day") << QDate(2024, 1, 31) << QStringList{
            "2024-01-31|잔액|||||1,000,000",
            "2024-02-05|2101M1B|양돈 벌크사료|1,000|50,000||1,050,000",
            "2024-02-05|2101M1B|양돈 벌크사료|1,000|110,000||1,160,000",
            "2024-02-05|입금||||-50,000|1,210,000",
            "2024-02-05|입금||||200,000|1,010,000",
            "2024-02-20|입금||||300,000|710,000",
            "2024-03-09|2101M1B|양돈 벌크사료|1,000|330,000||1,040,000",
            "2024-03-12|2101M1B|양돈 벌크사료|1,200|600,000||1,640,000",
            "||합계|4,200|1,090,000|450,000|"};
        // The window hides the earlier rows but does not restart the balance: the first row still
        // shows 710,000. The totals cover the shown rows only: 330,000 + 600,000 = 930,000 sold,
        // 300,000 received.
        QTest::newRow("without the first days") << QDate(2024, 2, 20) << QStringList{
            "2024-02-20|입금||||300,000|710,000",
            "2024-03-09|2101M1B|양돈 벌크사료|1,000|330,000||1,040,000",
            "2024-03-12|2101M1B|양돈 벌크사료|1,200|600,000||1,640,000",
            "||합계|2,200|930,000|300,000|"};
    }
    void ledgerRows()
    {
        QFETCH(QDate, first);
        QFETCH(QStringList, shown);
        TestDatabase db;
        ServerDay server(kToday);
        ledger(db);
        Window x;
        x.run(QStringLiteral("30012"), first, kToday);
        QCOMPARE(db.msgs.texts(), QStringList{});
        QStringList got = Window::rows(x.page->Msfg031);
        QStringList want = shown;
        // Only the data row starting on 31 January shows the four rows of 5 February, at indexes 1
        // to 4, whose order may vary.
        if (first.day() == 31) {
            // Two rows of one day and code come in either order: the balance after the day is
            // fixed, the balances of the rows before it follow their order.
            QCOMPARE(got.value(4).section(QLatin1Char('|'), 6), QStringLiteral("1,010,000"));
            // Both lists lose the balance of those four rows and have them sorted the same way, so
            // only their content is compared. The check above has already stopped the test if the
            // list is too short to index here.
            for (QStringList* l : {&got, &want}) {
                for (int i = 1; i < 5; ++i)
                    (*l)[i] = (*l)[i].section(QLatin1Char('|'), 0, 5);
                std::sort(l->begin() + 1, l->begin() + 5);
            }
        }
        QCOMPARE(got, want);
        QCOMPARE(x.page->Lbl3거래처명->text(), QStringLiteral("은빛농장"));
        FlexGrid* g = x.page->Msfg031;
        const int total = g->Rows() - 1;
        for (int c = 3; c <= 6; ++c)
            QCOMPARE(g->CellBackColor(total, c), QColor(255, 255, 0));
        // Compares two conditions, so it works both ways: a receipt row must be green, and a row
        // of any other kind must not be.
        for (int r = 1; r < total; ++r)
            QCOMPARE(g->CellBackColor(r, LedgerColumn::ItemCode) == QColor(0, 255, 0), g->TextMatrix(r, LedgerColumn::ItemCode) == u"입금");
        // The full ledger holds every row since the start, with the day after a blank.
        QCOMPARE(x.page->Msfg03->Rows(), 9);
        // Row 8 is the last: the header, the opening balance and seven movements make nine rows.
        // The count is the same for both data rows, since the window narrows Msfg031 alone, and
        // there is no total row here.
        QCOMPARE(x.page->Msfg03->TextMatrix(8, LedgerColumn::Day), QStringLiteral(" 2024-03-12"));
        QCOMPARE(x.page->Msfg03->TextMatrix(8, LedgerColumn::Balance), QStringLiteral("1,640,000"));
    }

    // The EDI window is the last five days by the server's calendar, across the new year too.
    void ediWindow_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("amount");
        // Priced from the record, 1,200 x 500 = 600,000; otherwise the line's 480,000 plus 10%
        // VAT, 528,000. The amount alone tells which path was taken, and the 5-day and 6-day rows
        // fix the limit between them.
        QTest::newRow("5 days back, unprocessed") << QDate(2024, 3, 15) << QDate(2024, 3, 10) << " " << "600,000";
        QTest::newRow("6 days back") << QDate(2024, 3, 15) << QDate(2024, 3, 9) << " " << "528,000";
        QTest::newRow("processed") << QDate(2024, 3, 15) << QDate(2024, 3, 12) << "Y" << "528,000";
        QTest::newRow("30 December on 3 January") << QDate(2024, 1, 3) << QDate(2023, 12, 30) << " " << "600,000";
    }
    void ediWindow()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, day);
        QFETCH(QString, flag);
        QFETCH(QString, amount);
        TestDatabase db;
        ServerDay server(today);
        customers(db);
        addLine(db, Line{.doco = 7, .day = day, .amount = 480000});
        addEdi(db, 7, day, 1200, flag);
        // Starting two months before the server's day keeps the price valid on the line's day in
        // each data row, so 528,000 can't come from a missing price.
        addPrice(db, 30012, QStringLiteral("2101M1B"), 500, today.addMonths(-2));
        Window x;
        x.run(QStringLiteral("30012"), day, today);
        // Header, sale and total: without a balance row in the database no opening row appears.
        QCOMPARE(x.page->Msfg031->Rows(), 3);
        QCOMPARE(x.page->Msfg031->TextMatrix(1, LedgerColumn::Sales), amount);
    }

    // A customer without a balance row starts from 0; one outside tesmar.custgb shows no sales.
    void startsAndGaps_data()
    {
        QTest::addColumn<int>("an8");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("no balance row") << 30014 << QStringList{"2024-02-10|2101M1B|양돈 벌크사료|1,000|110,000||110,000",
                                                                 "2024-02-12|입금||||40,000|70,000",
                                                                 "||합계|1,000|110,000|40,000|"};
        // The sale of 110,000 is in the database but stays out of rows and total, so the balance
        // goes 5,000 - 40,000 = -35,000.
        QTest::newRow("not in tesmar.custgb") << 30016 << QStringList{"2024-01-31|잔액|||||5,000",
                                                                       "2024-02-12|입금||||40,000|-35,000",
                                                                       "||합계|||40,000|"};
    }
    void startsAndGaps()
    {
        QFETCH(int, an8);
        QFETCH(QStringList, shown);
        TestDatabase db;
        ServerDay server(kToday);
        customers(db);
        addBalance(db, 30016, QDate(2024, 1, 31), 5000);
        addLine(db, Line{.doco = 1, .day = QDate(2024, 2, 10), .an8 = an8});
        addReceipt(db, an8, QDate(2024, 2, 12), 40000);
        Window x;
        // The window opens before the opening day of 31 January, so it cuts nothing off the
        // ledger.
        x.run(QString::number(an8), QDate(2024, 1, 1), kToday);
        QCOMPARE(Window::rows(x.page->Msfg031), shown);
    }

    // The checks before the ledger and the customer lookup.
    void checks_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("custGroups");
        QTest::addColumn<QString>("etc1");
        QTest::addColumn<int>("daysBetween");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("name");   // Lbl3거래처명 afterwards
        const QString three = QStringLiteral("입력하신 거래처는3개 존재합니다. 정확하게 입력하세요");
        QTest::newRow("reversed days") << "30012" << "" << "" << -1 << "일자를 확인하세요" << "이전";
        QTest::newRow("no customer") << " " << "" << "" << 0 << "거래처를 입력하세요" << "이전";
        QTest::newRow("three names") << "은빛" << "" << "" << 0 << three << "이전";
        QTest::newRow("no match") << "없는거래처" << "" << "" << 0 << "" << "이전";
        // The name fits three customers, but the user's own group and number leave only 30012, so
        // the lookup succeeds without a message.
        QTest::newRow("own customers of a group user") << "은빛" << "'1','2'" << "" << 0 << "" << "은빛농장";
        QTest::newRow("a group user who sees every customer") << "은빛" << "'1','2'" << "1" << 0 << three << "이전";
    }
    void checks()
    {
        QFETCH(QString, customer);
        QFETCH(QString, custGroups);
        QFETCH(QString, etc1);
        QFETCH(int, daysBetween);
        QFETCH(QString, message);
        QFETCH(QString, name);
        TestDatabase db;
        ServerDay server(kToday);
        ledger(db);
        Sale2User u;
        u.id = QStringLiteral("DEM20002");
        u.custGroups = custGroups;
        u.etc1 = etc1;
        Window x(u);
        // The label and both row counts are set to marks a successful run would not leave, so the
        // test can tell what a refused run touched.
        x.page->Lbl3거래처명->setText(QStringLiteral("이전"));
        x.page->Msfg03->setRows(4);
        x.page->Msfg031->setRows(3);
        x.run(customer, kToday, kToday.addDays(daysBetween));
        QCOMPARE(db.msgs.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(x.page->Lbl3거래처명->text(), name);
        if (name == u"이전") {
            QCOMPARE(x.page->Msfg031->Rows(), 3);
            // A name that matches nobody gives no message but has already cut the full ledger to
            // its header. A run stopped by a message leaves its 4 rows. The displayed grid keeps
            // its 3 rows in both cases.
            QCOMPARE(x.page->Msfg03->Rows(), message.isEmpty() ? 1 : 4);
        } else {
            QCOMPARE(x.page->Msfg031->Rows(), 2);   // nothing on the day but the total row
            QCOMPARE(x.page->Msfg031->TextMatrix(1, LedgerColumn::ItemName), QStringLiteral("합계"));
        }
    }

    // The check box swaps the totals for the ledger; FmeJan stays hidden when it is cleared.
    void viewSwitch()
    {
        TestDatabase db;
        Sale2User u;
        u.dept = QStringLiteral("전산");
        Window x(u);
        SalesCollectionPage* p = x.page;
        QVERIFY(!p->Chk3실시간->isHidden());
        p->CmdTot1_Click();
        p->Chk3실시간->setChecked(true);
        // setChecked() does not emit clicked(), so the handler is called by hand after the state
        // it reads has been set.
        p->Chk3실시간_Click();
        QVERIFY(!p->Fme실시간판수->isHidden());
        // isHidden() tells a widget's own state and does not depend on its parents being shown,
        // which isVisible() would.
        QVERIFY(p->Frame7->isHidden() && p->Msfg3->isHidden() && p->FmeJan->isHidden());
        p->Chk3실시간->setChecked(false);
        p->Chk3실시간_Click();
        QVERIFY(p->Fme실시간판수->isHidden());
        QVERIFY(!p->Frame7->isHidden() && !p->Msfg3->isHidden());
        QVERIFY(p->FmeJan->isHidden());
        // Only the first 12 characters, the fixed caption, are compared; the title may go on after
        // them.
        QCOMPARE(p->Fme실시간판수->title().left(12), QStringLiteral("▒ 실시간 판수집계 ▒"));
    }
};

XOV_TEST_CLASS(TestRealtimeLedger)
#include "tst_realtimeledger.moc"
