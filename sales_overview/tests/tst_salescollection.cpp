// Page 3 totals: the sales rows of the summary with the collection rows, the label bar, the last
// aggregation day, the balances per customer or store, the forced balance correction and the
// customer picker of the realtime ledger.
#include "flexgrid.h"
#include "routines.h"
#include "sale2filterbar.h"
#include "sale2test.h"
#include "salescollectionpage.h"
#include "salescollectionquery.h"
#include "engine.h"
#include "numberformat.h"
#include "testmain.h"
#include "screenshot.h"
#include "textfit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace SalesCollectionColumn = salescollection::SalesCollectionColumn;

namespace {
const QDate kDay{2024, 3, 15};

qint64 jd(const QDate& d)
{
    return qint64(ToJulian(d));
}

void choose(QComboBox* c, const QString& text)
{
    c->addItem(text);
    c->setCurrentIndex(c->count() - 1);
}

struct Sale {
    int an8 = 30012;
    int days = 0;                     // from kDay
    QString store = QStringLiteral("11000");
    QString item = QStringLiteral("2101M1B");
    QVariant price = 12345000;        // stored times 10000
    QVariant qty = 1250;              // times 100
    QVariant supply = 100000;
    QVariant vat = 10000;
    QVariant gross = 110000;
};

void addSale(TestDatabase& db, const Sale& s)
{
    db.exec(Db::Erp,
            "insert into proddta.f58k4250 (QZDGJ,QZAN8,QZMCU,QZLITM,QZUPRC,QZUORG,QZITWT,QZATXA,QZSTAM,QZAG) "
            "values (?,?,?,?,?,?,?,?,?,?)",
            {jd(kDay.addDays(s.days)), s.an8, Unit12(s.store), s.item.leftJustified(25), s.price, s.qty, 250000, s.supply,
             s.vat, s.gross});
}

struct Balance {
    int an8 = 30012;
    int days = 0;
    qint64 cash = 0;
    qint64 bills = 0;
    qint64 balance = 500000;
    QString store = QStringLiteral("11000");
    qint64 sales = 110000;
    QString turnover = QStringLiteral("45");   // days
};

void addBalance(TestDatabase& db, const Balance& b)
{
    db.exec(Db::Erp,
            "insert into proddta.f58k4252 (KRDGJ,KRMCU,KRAN8,KRAG,KRATXA,KRATXN,KRSTAM,KRPAAP,KRENBL,KRICU) "
            "values (?,?,?,?,?,?,30000,1000,?,?)",
            {jd(kDay.addDays(b.days)), Unit12(b.store), b.an8, b.sales, b.cash, b.bills, b.balance, ExactNumberValue(b.turnover)});
}

void customers(TestDatabase& db)
{
    AddStore(db, "11000", "본사영업");
    AddStore(db, "14220", "전주영업소");
    AddCustomer(db, 30012, "은빛농장", "11000");
    AddCustomer(db, 30013, "솔밭축산", "14220");
    AddCustomer(db, 30014, "은빛목장", "11000");
    AddCustomer(db, 30015, "3001상회", "14220");
    AddGroup(db, 30012, "1", "20002");
    AddGroup(db, 30013, "2", "21001");
    AddGroup(db, 30014, "1", "21001", 30012);
    AddGroup(db, 30015, "2", "21001");
    db.exec(Db::Erp, "insert into tesmar.sales_dept (직매소,사용유무,사업장코드) values ('14220','Y','01')");
}

struct Window {
    std::unique_ptr<FrmSale2> w;
    SalesCollectionPage* page;
    explicit Window(const Sale2User& u = Sale2User())
        : w(OpenSalesOverview(u))
        , page(w->Page3)
    {
        w->Filters->DTPicker1->setDate(kDay.addDays(-7));
        w->Filters->DTPicker2->setDate(kDay);
    }
    QStringList column(FlexGrid* g, int col) const
    {
        QStringList out;
        for (int r = 1; r < g->Rows(); ++r)
            out << g->TextMatrix(r, col);
        return out;
    }
    QStringList totals() const
    {
        QStringList out;
        for (QLabel* l : {page->LblWt, page->LblAmt, page->LblTax, page->LblTot, page->LblSale, page->Lblmoney, page->Lbleom})
            out << l->text();
        return out;
    }
};

} // namespace

class TestSalesCollection : public QObject {
    Q_OBJECT

private slots:
    // Customer code, name piece, group of a representative customer and a customer-group user.
    void customerFilter_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<bool>("byGroup");
        QTest::addColumn<QString>("custGroups");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("code") << "30012" << false << "" << QStringList{"은빛농장 ", "은빛농장 "};
        QTest::newRow("four digits search names") << "3001" << false << "" << QStringList{"3001상회 "};
        QTest::newRow("name piece") << "은빛" << false << "" << QStringList{"은빛농장 ", "은빛농장 ", "은빛목장 "};
        QTest::newRow("group of 30012") << "30012" << true << "" << QStringList{"은빛농장 ", "은빛농장 ", "은빛목장 "};
        QTest::newRow("own customers only") << "" << false << "'1','2'" << QStringList{"은빛농장 ", "은빛농장 "};
    }
    void customerFilter()
    {
        QFETCH(QString, customer);
        QFETCH(bool, byGroup);
        QFETCH(QString, custGroups);
        QFETCH(QStringList, names);
        TestDatabase db;
        customers(db);
        for (int an8 : {30012, 30013, 30014, 30015})
            addSale(db, Sale{.an8 = an8, .store = an8 % 2 ? QStringLiteral("14220") : QStringLiteral("11000")});
        addBalance(db, Balance{.an8 = 30012, .days = -1, .cash = 50000});
        Sale2User u;
        u.id = QStringLiteral("DEM20002");
        u.custGroups = custGroups;
        Window x(u);
        if (!customer.isEmpty())
            choose(x.w->Filters->CboCust, customer);
        x.w->Filters->ChkGrp->setChecked(byGroup);
        x.page->CmdTot_Click();
        QStringList got = x.column(x.page->Msfg3, 3);
        got.sort();
        QCOMPARE(got, names);
        QCOMPARE(x.w->SSTab1->currentIndex(), 3);
    }

    // Sales rows and green and grey collection rows, zero prices, nulls, equal rows and the totals.
    void dailyRows()
    {
        TestDatabase db;
        customers(db);
        ServerDay server(kDay);
        addSale(db, Sale{.days = -2});
        addSale(db, Sale{.days = -2});   // the same row twice: both count
        addSale(db, Sale{.an8 = 30014, .days = -1, .price = 0});
        addSale(db, Sale{.an8 = 30014, .days = -1, .item = QStringLiteral("2102P1B"), .price = 0});
        addSale(db, Sale{.an8 = 30014, .days = -1, .item = QStringLiteral("2103P1B"), .price = 0, .vat = QVariant()});
        addBalance(db, Balance{.days = -1});                              // nothing collected: 잔고
        addBalance(db, Balance{.an8 = 30014, .days = -1, .bills = -20000}); // a bill returned: 입금
        addBalance(db, Balance{.days = 0, .cash = 70000, .bills = 30000});
        // Left out: the days either side of the range (kDay - 7 to kDay), a summary row of no amount.
        addSale(db, Sale{.days = -8});
        addSale(db, Sale{.days = 1});
        addSale(db, Sale{.days = -2, .item = QStringLiteral("2109P1B"), .supply = 0, .vat = 0, .gross = 0});
        addBalance(db, Balance{.days = -8, .cash = 1000});
        addBalance(db, Balance{.days = 1, .cash = 2000});
        Window x;
        x.page->CmdTot_Click();
        const QString zero = QStringLiteral("단가가 0인 주문이 있습니다. 확인하시기 바랍니다.");
        QCOMPARE(db.msgs.texts(), (QStringList{zero, zero, zero}));
        FlexGrid* g = x.page->Msfg3;
        QCOMPARE(g->Rows(), 9);
        QCOMPARE(x.column(g, SalesCollectionColumn::Day).first(), QStringLiteral("2024-03-13 "));
        QCOMPARE(x.column(g, SalesCollectionColumn::Item), (QStringList{"2101M1B", "2101M1B", "잔고", "2101M1B", "2102P1B", "2103P1B", "입금", "입금"}));
        // A sales row: the scaled price, quantity and weight, blanks under the collection columns.
        QCOMPARE(g->TextMatrix(1, SalesCollectionColumn::Price), QStringLiteral("1,235"));
        QCOMPARE(g->TextMatrix(1, SalesCollectionColumn::Quantity), QStringLiteral("13"));
        QCOMPARE(g->TextMatrix(1, SalesCollectionColumn::Weight), QStringLiteral("25"));
        QCOMPARE(g->TextMatrix(1, SalesCollectionColumn::SalesTotal), QStringLiteral("110,000"));
        QCOMPARE(g->TextMatrix(1, SalesCollectionColumn::Cash), QStringLiteral(" "));
        // The zero prices in red; a null VAT an empty cell.
        for (int r : {4, 5, 6})
            QCOMPARE(g->CellBackColor(r, SalesCollectionColumn::Price), QColor(255, 0, 0));
        QVERIFY(g->CellBackColor(1, SalesCollectionColumn::Price) != QColor(255, 0, 0));
        QCOMPARE(g->TextMatrix(6, SalesCollectionColumn::Vat), QString());
        // 잔고: grey over columns 4 to 17; 입금 green in column 4 only; the balance red, turnover centred.
        for (int c = SalesCollectionColumn::Item; c <= SalesCollectionColumn::TurnoverDays; ++c)
            QCOMPARE(g->CellBackColor(3, c), QColor(230, 230, 230));
        QCOMPARE(g->CellBackColor(7, SalesCollectionColumn::Item), QColor(170, 240, 100));
        QVERIFY(g->CellBackColor(7, SalesCollectionColumn::Price) != QColor(230, 230, 230));
        QCOMPARE(g->TextMatrix(3, SalesCollectionColumn::Price), QStringLiteral(" "));
        QCOMPARE(g->TextMatrix(7, SalesCollectionColumn::Bills), QStringLiteral("-20,000"));
        QCOMPARE(g->TextMatrix(7, SalesCollectionColumn::Balance), QStringLiteral("500,000"));
        QCOMPARE(g->CellForeColor(7, SalesCollectionColumn::Balance), QColor(255, 0, 0));
        QCOMPARE(g->ColAlignment(SalesCollectionColumn::TurnoverDays), flexAlignCenterCenter);
        // Weight, supply, VAT, gross of five sales rows (one VAT null); sales, cash, bills of three collection rows.
        QCOMPARE(x.totals(), (QStringList{"125", "500,000", "40,000", "550,000", "330,000", "70,000", "10,000"}));

        // The statement gives the stored scales as fractions.
        RecordSet rs;
        QVERIFY(OpenQuery(salescollection::TotalsQuery(x.w->Filter(), false), rs));
        QCOMPARE(rs.number(QStringLiteral("qzuprc")), 1234.5);
        QCOMPARE(rs.number(QStringLiteral("qzuorg")), 12.5);
    }

    // Totals of 19 and 26 characters in the label bar: each box shows its figure whole, in letters
    // as narrow as it needs, never over its neighbour box or a caption.
    void totalLabelsCoverNothing_data()
    {
        QTest::addColumn<qlonglong>("amount");
        QTest::addColumn<QString>("total");
        QTest::newRow("19 characters") << 61728394506172LL << "123,456,789,012,344";
        QTest::newRow("26 characters") << 6172839450617283945LL << "12,345,678,901,234,567,890";
    }
    void totalLabelsCoverNothing()
    {
        QFETCH(qlonglong, amount);
        QFETCH(QString, total);
        TestDatabase db;
        customers(db);
        addSale(db, Sale{.days = -2, .supply = amount, .vat = amount, .gross = amount});
        addSale(db, Sale{.days = -1, .supply = amount, .vat = amount, .gross = amount});
        Window x;
        x.w->show();
        x.page->CmdTot_Click();
        QCOMPARE(db.msgs.texts(), QStringList());
        QCOMPARE(x.totals().mid(1, 3), (QStringList{total, total, total}));
        QStringList faults;
        for (QLabel* l : {x.page->LblWt, x.page->LblAmt, x.page->LblTax, x.page->LblTot, x.page->LblSale, x.page->Lblmoney, x.page->Lbleom})
            faults << xovtest::LabelFaults(l);
        QCOMPARE(faults, QStringList());
        xovtest::ShootWidget(*x.w, QStringLiteral("salescollection-totals-%1.png").arg(total.size()));
    }

    // By product: the sales summed per store, customer, item and price; no collection row, no day.
    void productRows()
    {
        TestDatabase db;
        customers(db);
        addSale(db, Sale{.days = -2});
        addSale(db, Sale{.days = -1});
        addSale(db, Sale{.days = -1, .price = 12000000});
        addBalance(db, Balance{.days = -1, .cash = 10000});
        // Left out: the days either side of the range, a summary row of no amount.
        addSale(db, Sale{.days = -8});
        addSale(db, Sale{.days = 1});
        addSale(db, Sale{.days = -1, .price = 11000000, .supply = 0, .vat = 0, .gross = 0});
        Window x;
        x.page->Chk31->setChecked(true);
        x.page->CmdTot_Click();
        FlexGrid* g = x.page->Msfg3;
        QCOMPARE(g->Rows(), 3);
        QCOMPARE(x.column(g, 1), (QStringList{"", ""}));
        QCOMPARE(x.column(g, 4), (QStringList{"2101M1B", "2101M1B"}));
        QCOMPARE(x.column(g, 5), (QStringList{"1,200", "1,235"}));
        QCOMPARE(x.column(g, 6), (QStringList{"13", "25"}));
        QCOMPARE(x.column(g, 10), (QStringList{"110,000", "220,000"}));
        QCOMPARE(x.totals(), (QStringList{"75", "300,000", "30,000", "330,000", "0", "0", "0"}));
    }

    // Lbl_ip: the latest of the last ten days with 31 summary rows or more.
    void lastAggregationDay_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("daysBack");
        QTest::addColumn<QString>("shown");
        QTest::newRow("31 rows 3 days back") << 31 << 3 << "2024-03-12";
        QTest::newRow("30 rows") << 30 << 3 << "0";
        QTest::newRow("31 rows 10 days back") << 31 << 10 << "2024-03-05";
        QTest::newRow("31 rows 11 days back") << 31 << 11 << "0";
    }
    void lastAggregationDay()
    {
        QFETCH(int, rows);
        QFETCH(int, daysBack);
        QFETCH(QString, shown);
        TestDatabase db;
        customers(db);
        ServerDay server(kDay);
        for (int i = 0; i < rows; ++i)
            addSale(db, Sale{.days = -daysBack, .item = QStringLiteral("21%1").arg(i, 2, 10, QLatin1Char('0'))});
        Window x;
        x.w->Filters->DTPicker1->setDate(kDay.addDays(-1));
        x.page->CmdTot_Click();
        QCOMPARE(x.page->Lbl_ip->text(), shown);
        QCOMPARE(x.page->Msfg3->Rows(), 1);
        // A click on the day lists that day; on "0" nothing happens.
        x.page->Lbl_ip_Click();
        if (shown == u"0") {
            QCOMPARE(x.page->Msfg3->Rows(), 1);
            QCOMPARE(x.w->Filters->DTPicker1->date(), kDay.addDays(-1));
        } else {
            QCOMPARE(x.page->Msfg3->Rows(), rows + 1);
            QCOMPARE(x.w->Filters->DTPicker1->date(), kDay.addDays(-daysBack));
            QCOMPARE(x.w->Filters->DTPicker2->date(), kDay.addDays(-daysBack));
        }
        // A refused store leaves the labels as they were.
        db.exec(Db::Erp, "delete from proddta.f58k4250");
        Sale2User limited;
        limited.mngDept = QStringLiteral("'11000'");
        LoginAs(limited);
        choose(x.w->Filters->CboDept, QStringLiteral("14220 [전주영업소]"));
        const QStringList before = x.totals();
        x.page->CmdTot_Click();
        QCOMPARE(db.msgs.texts().last(), QStringLiteral("직매소 선택이 잘못되었습니다."));
        QCOMPARE(x.page->Lbl_ip->text(), shown);
        QCOMPARE(x.totals(), before);
    }

    // The balance frame: each customer's latest balance, or the non-zero ones per store.
    void balances_data()
    {
        QTest::addColumn<bool>("byCustomer");
        QTest::addColumn<qlonglong>("balance");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("balances");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("turnover");   // the turnover days of the three rows
        const QStringList days{"45", "45", "45"};
        QTest::newRow("customers") << true << 400000LL << QStringList{"은빛농장 ", "은빛목장 ", "솔밭축산 "}
                                   << QStringList{"400,000", "0", "0"} << QStringList{"90,000", "3,000", "400,000", "45"} << days;
        QTest::newRow("stores") << false << 400000LL << QStringList{"", ""} << QStringList{"400,000"}
                                << QStringList{"30,000", "1,000", "400,000", "45"} << days;
        // A balance past what a double holds, every digit in its cell and the total.
        QTest::newRow("17 digits") << true << 12345678901234567LL << QStringList{"은빛농장 ", "은빛목장 ", "솔밭축산 "}
                                   << QStringList{"12,345,678,901,234,567", "0", "0"}
                                   << QStringList{"90,000", "3,000", "12,345,678,901,234,567", "45"} << days;
        // Days with decimals averaged exactly: 1.5 / 3 is 0.5, shown 1 (through doubles 0.49999999999999994, shown 0).
        QTest::newRow("turnover days with decimals") << true << 400000LL << QStringList{"은빛농장 ", "은빛목장 ", "솔밭축산 "}
                                                     << QStringList{"400,000", "0", "0"} << QStringList{"90,000", "3,000", "400,000", "1"}
                                                     << QStringList{"0.6", "0.7", "0.2"};
    }
    void balances()
    {
        QFETCH(bool, byCustomer);
        QFETCH(qlonglong, balance);
        QFETCH(QStringList, names);
        QFETCH(QStringList, balances);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, turnover);
        TestDatabase db;
        customers(db);
        // 30012: its latest row before the start of the range; a later row after the end.
        addBalance(db, Balance{.days = -30, .balance = balance, .turnover = turnover[0]});
        addBalance(db, Balance{.days = 1, .balance = 999999});
        addBalance(db, Balance{.an8 = 30014, .days = -3, .balance = 0, .turnover = turnover[1]});
        addBalance(db, Balance{.an8 = 30013, .days = -2, .balance = 0, .store = QStringLiteral("14220"), .turnover = turnover[2]});
        Window x;
        x.page->CmdTot1_Click();
        QVERIFY(!x.page->FmeJan->isHidden());
        x.page->OptCust->setChecked(byCustomer);
        x.page->OptDept->setChecked(!byCustomer);
        x.page->CmdTot2_Click();
        FlexGrid* g = x.page->Msfg31;
        QCOMPARE(x.column(g, 6), balances);
        QCOMPARE(x.column(g, 3), names.mid(0, balances.size()));
        if (byCustomer)
            QCOMPARE(g->TextMatrix(1, 1), QStringLiteral("2024-02-14 "));
        else
            QCOMPARE(g->TextMatrix(1, 2), QStringLiteral("본사영업 "));
        QStringList got;
        // (A figure too wide for its row at readable letters goes on two lines.)
        for (QLabel* l : {x.page->LblMi, x.page->LblBudo, x.page->LblJan, x.page->LblRDay})
            got << QString(l->text()).remove(QLatin1Char('\n'));
        QCOMPARE(got, labels);
        // A day before every balance: an empty grid and zero totals.
        x.w->Filters->DTPicker2->setDate(kDay.addDays(-60));
        x.page->CmdTot2_Click();
        QCOMPARE(g->Rows(), 1);
        QCOMPARE(x.page->LblJan->text(), QStringLiteral("0"));
        QCOMPARE(x.page->LblRDay->text(), QStringLiteral("0"));
        x.page->CmdCls_Click();
        QVERIFY(x.page->FmeJan->isHidden());
    }

    // The forced correction: confirmation, the rows rewritten, and the cases that change nothing.
    void forcedCorrection_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QStringList>("codes");   // 코드|비고 (a day back from kDay)|비고1
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("after");   // kran8|day back|krenbl, by customer and day
        const QString ask = QStringLiteral("특정거래처의 미수금을 강제로 수정하시겠습니까?)");
        const QString failed = QStringLiteral("미수금 수정중 오류발생했습니다. 전산팀으로 연락바랍니다.");
        const QStringList untouched{"30012|-20|500000", "30012|-10|500000", "30012|0|500000", "30013|0|500000"};
        QTest::newRow("cancel") << "전산" << false << QStringList{"30012|-10|1234"} << QStringList{ask} << untouched;
        QTest::newRow("another department") << "영업" << true << QStringList{"30012|-10|1234"} << QStringList{} << untouched;
        QTest::newRow("first day after every balance")
            << "영업관리" << true << QStringList{"30012|1|1234"} << QStringList{ask, "0개가 수정되었습니다."} << untouched;
        QTest::newRow("from the first day on")
            << "전산" << true << QStringList{"30012|-10|1234"} << QStringList{ask, "2개가 수정되었습니다."}
            << QStringList{"30012|-20|500000", "30012|-10|1234", "30012|0|1234", "30013|0|500000"};
        // A customer of its own forced balance beside the first: each takes its own.
        QTest::newRow("two customers")
            << "전산" << true << QStringList{"30012|-10|1234", "30013|0|4321"} << QStringList{ask, "3개가 수정되었습니다."}
            << QStringList{"30012|-20|500000", "30012|-10|1234", "30012|0|1234", "30013|0|4321"};
        QTest::newRow("two rows for one customer")
            << "전산" << true << QStringList{"30012|-10|1234", "030012|-15|777"} << QStringList{ask, failed} << untouched;
        // A second row of the customer whose first day comes after every balance row is no second
        // forced balance of any of them.
        QTest::newRow("second row after every balance")
            << "전산" << true << QStringList{"30012|-10|1234", "030012|1|777"} << QStringList{ask, "2개가 수정되었습니다."}
            << QStringList{"30012|-20|500000", "30012|-10|1234", "30012|0|1234", "30013|0|500000"};
        QTest::newRow("a balance that is no number")
            << "전산" << true << QStringList{"30013|-10|abc"} << QStringList{ask, failed} << untouched;
    }
    void forcedCorrection()
    {
        QFETCH(QString, dept);
        QFETCH(bool, confirm);
        QFETCH(QStringList, codes);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, after);
        TestDatabase db;
        customers(db);
        for (int d : {-20, -10, 0})
            addBalance(db, Balance{.days = d});
        addBalance(db, Balance{.an8 = 30013, .days = 0, .store = QStringLiteral("14220")});
        for (const QString& c : codes) {
            const QStringList p = c.split(QLatin1Char('|'));
            db.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명,비고,비고1) values ('15',?,'강제잔액',?,?)",
                    {p[0], QString::number(jd(kDay.addDays(p[1].toInt()))), p[2]});
        }
        // A code of another class that reads as a customer's number is no forced balance, neither
        // beside a customer's own forced balance (no second row for that customer).
        db.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명,비고,비고1) select '16','30013','다른 분류',?,'999' from dual union all "
                         "select '16','30012','다른 분류',?,'999' from dual",
                {QString::number(jd(kDay.addDays(-10))), QString::number(jd(kDay.addDays(-10)))});
        Sale2User u;
        u.dept = dept;
        Window x(u);
        db.msgs.answers.enqueue(confirm ? MsgButton::Ok : MsgButton::Cancel);
        x.page->Cmd미수강제_Click();
        // One box per failure: the page's text, the database's reason (if any) on the line below.
        QStringList shown = db.msgs.texts();
        for (QString& t : shown)
            t = t.section(QLatin1Char('\n'), 0, 0);
        QCOMPARE(shown, messages);
        QCOMPARE(db.msgs.texts().size(), messages.size());
        QStringList got;
        for (const QString& r : db.rows(Db::Erp, "select kran8, krdgj, krenbl from proddta.f58k4252 order by kran8, krdgj")) {
            const QStringList p = r.split(QLatin1Char('|'));
            got << p[0] + QLatin1Char('|') + QString::number(kDay.daysTo(OracleSqlite::fromJulian(p[1].toInt()))) + QLatin1Char('|') + p[2];
        }
        QCOMPARE(got, after);
    }

    // Enter in Txt3거래처: the customers whose names hold the text, by name.
    void customerPicker_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("custGroups");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("empty") << "  " << "" << QStringList{};
        QTest::newRow("name piece") << "은빛" << "" << QStringList{"30012 [은빛농장]", "30014 [은빛목장]"};
        QTest::newRow("groups of the user") << "산" << "'2'" << QStringList{"30013 [솔밭축산]"};
        QTest::newRow("other groups") << "은빛" << "'2'" << QStringList{};
        QTest::newRow("no match") << "없는" << "" << QStringList{};
    }
    void customerPicker()
    {
        QFETCH(QString, text);
        QFETCH(QString, custGroups);
        QFETCH(QStringList, items);
        TestDatabase db;
        customers(db);
        Sale2User u;
        u.custGroups = custGroups;
        Window x(u);
        x.w->SSTab1->setCurrentIndex(3);
        x.page->Cbo실판수거래처->addItem(QStringLiteral("이전 항목"));
        x.page->Txt3거래처->setText(text);
        QTest::keyClick(x.page->Txt3거래처, Qt::Key_Return, Qt::ShiftModifier);
        QStringList got;
        for (int i = 0; i < x.page->Cbo실판수거래처->count(); ++i)
            got << x.page->Cbo실판수거래처->itemText(i);
        QCOMPARE(got, items);
        QCOMPARE(x.page->Cbo실판수거래처->currentIndex(), items.isEmpty() ? -1 : 0);
        // Enter stays with the box: the totals did not run.
        QCOMPARE(x.page->Lbl_ip->text(), QString());
    }
};

XOV_TEST_CLASS(TestSalesCollection)
#include "tst_salescollection.moc"
