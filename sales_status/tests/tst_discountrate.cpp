// Page 7 "할인율조회": months and stores against the standard prices of the day, a store's
// products over the whole range, the customers' order lines in the floating frame by option,
// the formats of data and total rows, the empty rate of a standard amount of 0, and double
// clicks on total rows.
#include "discountratepage.h"
#include "gridmouse.h"
#include "salesstatusrules.h"
#include "salesstatustest.h"
#include "testmain.h"

#include <QDateEdit>
#include <QFrame>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace DiscountMonthColumn = discountrate::DiscountMonthColumn;
namespace DiscountProductColumn = discountrate::DiscountProductColumn;
namespace DiscountLineColumn = discountrate::DiscountLineColumn;

namespace {
qint64 jd(const QDate& d)
{
    return qint64(ToJulian(d));
}

QString item25(const QString& code)
{
    return code.leftJustified(25);
}

void addItem(TestDatabase& db, int itm, const QString& code, const QString& uom, const QString& name)
{
    db.exec(Db::Erp, "insert into proddta.f4101 (IMITM,IMLITM,IMDSC1,IMUOM1) values (?,?,?,?)", {itm, item25(code), name, uom});
}

// The standard price of an item on every day of a month.
void standardMonth(TestDatabase& db, const QString& code, int year, int month, double price)
{
    const QDate first(year, month, 1);
    for (QDate d = first; d.month() == month; d = d.addDays(1))
        db.exec(Db::Erp, "insert into tesmar.lab_amt (일자,품명,단가,적용일) values (?,?,?,?)",
                {jd(d), code, price, QDate(year, 1, 2).startOfDay()});
}

// A row of the daily sales summary: kilograms and amount of a day, store and item.
void summary(TestDatabase& db, const QDate& day, const QString& store, const QString& code, double kg, double amount)
{
    db.exec(Db::Erp, "insert into proddta.f58k4250 (QZDGJ,QZAN8,QZMCU,QZLITM,QZITWT,QZATXA) values (?,30012,?,?,?,?)",
            {jd(day), Unit12(store), item25(code), qint64(kg * 10000), amount});
}

// An order line with quantity (in its unit), unit, price and amount, of an order type and last status.
void orderLine(TestDatabase& db, int doco, int an8, const QString& store, const QDate& day, const QString& code,
               const QString& uom, double quantity, double price, const QString& dcto = QStringLiteral("SO"),
               const QString& last = QStringLiteral("560"))
{
    db.exec(Db::Erp,
            "insert into proddta.f4211 (SDDOCO,SDDCTO,SDLNID,SDAN8,SDEMCU,SDTRDJ,SDLTTR,SDNXTR,SDLITM,SDUOM,SDUORG,SDUPRC,SDAEXP) "
            "values (?,?,1,?,?,?,?,'580',?,?,?,?,?)",
            {doco, dcto, an8, Unit12(store), jd(day), last, item25(code), uom, qint64(quantity * 100), qint64(price * 10000),
             quantity * price});
}

// Stores, items, standard prices of March to May 2024, the summary and order lines.
void fixture(TestDatabase& db)
{
    AddStore(db, "11000", "본점");
    AddStore(db, "14220", "의성");
    AddStore(db, "13010", "제외점");
    addItem(db, 1001, "2101M1B", "EA", "양돈 포대");
    addItem(db, 1002, "1101M1B", "KG", "양계 벌크");
    addItem(db, 1003, "3101F1B", "KG", "반추 벌크");
    addItem(db, 1004, "9104M2B", "BX", "상자 사료");
    for (int m : {3, 4, 5}) {
        standardMonth(db, "2101M1B", 2024, m, 10000);   // per 25 kg: 400 won a kilogram
        standardMonth(db, "1101M1B", 2024, m, 400);
        standardMonth(db, "3101F1B", 2024, m, 0);
        standardMonth(db, "9104M2B", 2024, m, 5000);
    }
    // No standard price on 4 May for the bulk poultry feed.
    db.exec(Db::Erp, "delete from tesmar.lab_amt where 일자 = ? and 품명 = '1101M1B'", {jd(QDate(2024, 5, 4))});

    summary(db, QDate(2024, 3, 5), "11000", "2101M1B", 1000, 380000);    // standard 400,000
    summary(db, QDate(2024, 4, 10), "11000", "1101M1B", 500, 199000);    // standard 200,000
    summary(db, QDate(2024, 5, 3), "11000", "2101M1B", 250, 95000);      // standard 100,000
    summary(db, QDate(2024, 5, 4), "11000", "1101M1B", 900, 1000000);    // no standard price that day
    summary(db, QDate(2024, 5, 6), "11000", "9104M2B", 40, 8000);        // a unit outside the five
    summary(db, QDate(2024, 4, 11), "14220", "3101F1B", 300, 30000);     // every standard price 0
    summary(db, QDate(2024, 3, 7), "14220", "2101M1B", 100, 50000);      // nets to less than 0
    summary(db, QDate(2024, 3, 8), "14220", "2101M1B", -100, -60000);
    summary(db, QDate(2024, 3, 9), "13010", "2101M1B", 800, 300000);     // the store left out
    summary(db, QDate(2024, 2, 29), "11000", "2101M1B", 100, 39000);     // the day before the band, and the day after
    summary(db, QDate(2024, 6, 1), "11000", "2101M1B", 100, 39000);

    AddCustomer(db, 32001, "소백농장", "11000");
    AddCustomer(db, 42120, "오성축산", "11000");
    AddCustomer(db, 30012, "일반농장", "11000");
    orderLine(db, 614001, 32001, "11000", QDate(2024, 3, 5), "2101M1B", "EA", 20, 9500);
    orderLine(db, 614002, 42120, "11000", QDate(2024, 3, 5), "2101M1B", "EA", 10, 9800);
    orderLine(db, 614003, 30012, "11000", QDate(2024, 5, 3), "2101M1B", "EA", 10, 9500);
    orderLine(db, 614004, 30012, "14220", QDate(2024, 5, 3), "2101M1B", "EA", 10, 9000);
    // Lines of the customers' list leaves out, each at a price of its own: another order type, a
    // line not yet shipped and one past the shipped statuses, a day either side of the range (with
    // its standard price).
    for (const QDate& d : {QDate(2024, 2, 29), QDate(2024, 6, 1)})
        db.exec(Db::Erp, "insert into tesmar.lab_amt (일자,품명,단가,적용일) values (?,'2101M1B',10000,?)",
                {jd(d), QDate(2024, 1, 2).startOfDay()});
    orderLine(db, 614005, 30012, "11000", QDate(2024, 3, 6), "2101M1B", "EA", 10, 9100, "SJ");
    orderLine(db, 614006, 30012, "11000", QDate(2024, 3, 6), "2101M1B", "EA", 10, 9200, "SO", "501");
    orderLine(db, 614007, 30012, "11000", QDate(2024, 3, 6), "2101M1B", "EA", 10, 9300, "SO", "913");
    orderLine(db, 614008, 30012, "11000", QDate(2024, 2, 29), "2101M1B", "EA", 10, 9400);
    orderLine(db, 614009, 30012, "11000", QDate(2024, 6, 1), "2101M1B", "EA", 10, 9600);
}

std::unique_ptr<FrmSale3> openPage(const QDate& start, const QDate& end)
{
    SalesStatusUser u;
    u.dept = QStringLiteral("전산");
    auto w = OpenSalesStatus(u);
    w->resize(1280, 700);
    w->show();
    w->SSTab1->setCurrentIndex(FrmSale3::PageDiscount);
    w->DTPicker1->setDate(start);
    w->DTPicker2->setDate(end);
    return w;
}
} // namespace

class TestDiscountRate : public QObject {
    Q_OBJECT

private slots:
    // Months and stores, then the May row's products over the whole range.
    void monthsAndProducts()
    {
        TestDatabase db;
        fixture(db);
        auto w = openPage(QDate(2024, 3, 1), QDate(2024, 5, 31));
        DiscountRatePage& p = *w->Page7;
        w->CmdQry_Click();
        QCOMPARE(RowsOf(*p.Msfg7),
                 (QList<QStringList>{{"2024/03", "11000", "본점", "1,000", "400,000", "380,000", "95.00"},
                                     {"2024/04", "11000", "본점", "500", "200,000", "199,000", "99.50"},
                                     {"2024/04", "14220", "의성", "300", "", "30,000", ""},
                                     {"2024/05", "11000", "본점", "290", "100,000", "103,000", "103.00"},
                                     {"", "", "합계", "2,090", "700,000", "712,000", "101.71"}}));
        QCOMPARE(p.Msfg7->CellBackColor(p.Msfg7->Rows() - 1, DiscountMonthColumn::StandardAmount), QColor(255, 255, 0));
        QCOMPARE(p.Msfg7->RowHeight(1), 300);

        // The dates changed after the query are the ones the double click reads.
        xovtest::DoubleClickCell(*p.Msfg7, 4, 2);
        QCOMPARE(RowsOf(*p.Msfg70),
                 (QList<QStringList>{{"11000", "본점", "2024/05", " 1101M1B", " 양계 벌크", "500", "KG", "500", "200,000", "199,000", "99.50"},
                                     {"11000", "본점", "2024/05", " 2101M1B", " 양돈 포대", "50", "EA", "1,250", "500,000", "475,000", "95.00"},
                                     {"11000", "본점", "2024/05", " 9104M2B", " 상자 사료", "", "BX", "40", "", "8,000", ""},
                                     {"", "", "", "", "합계", "", "", "1,790", "700,000", "682,000", "97.43"}}));
        w->DTPicker1->setDate(QDate(2024, 5, 1));
        w->DTPicker2->setDate(QDate(2024, 5, 31));
        xovtest::DoubleClickCell(*p.Msfg7, 4, 2);
        QCOMPARE(p.Msfg70->Rows(), 4);
        QCOMPARE(p.Msfg70->TextMatrix(1, DiscountProductColumn::Weight), QStringLiteral("250"));

        // A double click on a total row changes nothing.
        const QList<QStringList> products = RowsOf(*p.Msfg70);
        xovtest::DoubleClickCell(*p.Msfg7, p.Msfg7->Rows() - 1, 2);
        QCOMPARE(RowsOf(*p.Msfg70), products);
        xovtest::DoubleClickCell(*p.Msfg70, p.Msfg70->Rows() - 1, 4);
        QVERIFY(p.Fme7->isHidden());
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // A rate below 1: no leading zero in a data row, one in the total row.
    void smallRate()
    {
        TestDatabase db;
        fixture(db);
        db.exec(Db::Erp, "delete from proddta.f58k4250");
        summary(db, QDate(2024, 4, 10), "11000", "1101M1B", 500, 1000);   // 1,000 of 200,000: 0.5
        auto w = openPage(QDate(2024, 4, 1), QDate(2024, 4, 30));
        w->CmdQry_Click();
        QCOMPARE(w->Page7->Msfg7->TextMatrix(1, DiscountMonthColumn::Rate), QStringLiteral(".50"));
        QCOMPARE(w->Page7->Msfg7->TextMatrix(2, DiscountMonthColumn::Rate), QStringLiteral("0.50"));
    }

    // The customers' lines by option; the frame opens with no line too and a query empties it.
    void lines_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QStringList>("customers");
        QTest::newRow("소백") << 0 << QStringList{"소백농장"};
        QTest::newRow("오성") << 1 << QStringList{"오성축산"};
        QTest::newRow("그외") << 2 << QStringList{"일반농장"};
        QTest::newRow("전체") << 3 << QStringList{"소백농장", "오성축산", "일반농장"};
    }
    void lines()
    {
        QFETCH(int, option);
        QFETCH(QStringList, customers);
        TestDatabase db;
        fixture(db);
        auto w = openPage(QDate(2024, 3, 1), QDate(2024, 5, 31));
        DiscountRatePage& p = *w->Page7;
        w->CmdQry_Click();
        xovtest::DoubleClickCell(*p.Msfg7, 1, 2);
        p.Opt00[option]->setChecked(true);
        xovtest::DoubleClickCell(*p.Msfg70, RowOf(*p.Msfg70, 4, " 2101M1B"), 4);
        QVERIFY(p.Fme7->isVisible());
        QStringList names;
        for (int r = 1; r < p.Msfg71->Rows() - 1; ++r)
            names << p.Msfg71->TextMatrix(r, DiscountLineColumn::Customer);
        QCOMPARE(names, customers);
        if (option == 3) {
            QCOMPARE(RowTexts(*p.Msfg71, 1).mid(1, 8),
                     (QStringList{"본점", "소백농장", "2101M1B", "20", "EA", "9,500", "500", "190,000"}));
            QCOMPARE(p.Msfg71->TextMatrix(1, DiscountLineColumn::StandardPrice), QStringLiteral("10,000"));
            QCOMPARE(RowTexts(*p.Msfg71, 4).mid(2, 7), (QStringList{" 합계", "", "", "", "", "1,000", "383,000"}));
            QCOMPARE(p.Msfg71->CellBackColor(4, 0), QColor(255, 255, 0));
        }
        // A new query empties the frame's grid and leaves it open.
        w->CmdQry_Click();
        QCOMPARE(p.Msfg71->Rows(), 1);
        QVERIFY(p.Fme7->isVisible());
        p.CmdExit7->click();
        QVERIFY(p.Fme7->isHidden());
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // A product without order lines in the range opens the frame with an empty grid.
    void productWithoutLines()
    {
        TestDatabase db;
        fixture(db);
        auto w = openPage(QDate(2024, 3, 1), QDate(2024, 5, 31));
        DiscountRatePage& p = *w->Page7;
        w->CmdQry_Click();
        xovtest::DoubleClickCell(*p.Msfg7, 2, 2);
        xovtest::DoubleClickCell(*p.Msfg70, RowOf(*p.Msfg70, 4, " 1101M1B"), 4);
        QVERIFY(p.Fme7->isVisible());
        QCOMPARE(p.Msfg71->Rows(), 1);
        QVERIFY(db.msgs.boxes.isEmpty());
    }
};

XOV_TEST_CLASS(TestDiscountRate)
#include "tst_discountrate.moc"
