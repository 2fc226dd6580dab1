// Page 0 of the lab window: sales against the standard prices per month, product and unit, the
// detail of a product per business unit, customer and price, and the customer options.
#include "appsettings.h"
#include "labtest.h"
#include "page_discount.h"
#include "routines.h"
#include "numberformat.h"
#include "screenshot.h"
#include "testmain.h"
#include "textfit.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {
const QDate kMar1(2024, 3, 1);
const QDate kMar4(2024, 3, 4);
const QDate kMar5(2024, 3, 5);
const QDate kMar11(2024, 3, 11);
const QDate kMar12(2024, 3, 12);
const QDate kApr1(2024, 4, 1);
const QDate kApr2(2024, 4, 2);

void names(TestDatabase& db, const QList<std::pair<int, QString>>& customers)
{
    db.exec(Db::Erp, "insert into proddta.f0006 (MCMCU,MCDC) values (?,?)", {QStringLiteral("       18000"), QStringLiteral("본사직매")});
    for (const auto& [an8, name] : customers)
        db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1) values (?,?,'C')", {an8, name});
}

// The standard price of a product on a day, in force since `since`.
void price(TestDatabase& db, const QDate& day, const QString& product, double amount, const QDate& since)
{
    db.exec(Db::Erp, "insert into tesmar.lab_amt (일자,품명,단가,적용일) values (?,?,?,?)",
            {qint64(ToJulian(day)), product, amount, since});
}

struct Sale {
    int an8;
    QDate day;
    QString product;
    QString uom;
    double qty;          // in the unit
    double unitPrice;
    double amount;
    QString dcto = QStringLiteral("SO");
    QString lttr = QStringLiteral("620");
};

void sell(TestDatabase& db, const Sale& s)
{
    static int doco = 0;
    ++doco;
    db.exec(Db::Erp,
            "insert into proddta.f4211 (SDDOCO,SDDCTO,SDLNID,SDAN8,SDEMCU,SDTRDJ,SDLTTR,SDLITM,SDUOM,SDUORG,SDUPRC,SDAEXP) "
            "values (?,?,1000,?,'       18000',?,?,?,?,?,?,?)",
            {doco, s.dcto, s.an8, qint64(ToJulian(s.day)), s.lttr, s.product.leftJustified(25, QLatin1Char(' ')), s.uom,
             qRound64(s.qty * 100), qRound64(s.unitPrice * 10000), s.amount});
}

// Sales of March and April 2024 with their standard prices, and lines that do not count.
void sales(TestDatabase& db)
{
    names(db, {{40001, QStringLiteral("한빛농장")}});
    price(db, kMar4, "3102F1P", 10000, kMar1);
    price(db, kMar5, "3102F1P", 10000, kMar1);
    price(db, kMar11, "3102F1P", 9000, kMar11);
    price(db, kApr2, "3102F1P", 10000, kApr1);
    price(db, kMar4, "2101M1B", 500, kMar1);
    price(db, kMar4, "1103C1P", 100, kMar1);
    price(db, kMar4, "4101P1P", 0, kMar1);
    // 3102F1P in bags of 25 kg: two days at one standard price.
    sell(db, {40001, kMar4, "3102F1P", "EA", 10, 9500, 95000});
    sell(db, {40001, kMar5, "3102F1P", "EA", 2, 9500, 19000});
    // A return on a day of another standard price: its month, product, unit and price add up to
    // less than nothing and stay out of the list (never out of the detail).
    sell(db, {40001, kMar11, "3102F1P", "EA", -1, 9500, -9500, QStringLiteral("CO")});
    // A unit without kilograms: no weight, so its row stays out of the list.
    sell(db, {40001, kMar4, "3102F1P", "BG", 3, 1000, 3000});
    sell(db, {40001, kApr2, "3102F1P", "EA", 1, 9000, 9000});
    sell(db, {40001, kMar4, "2101M1B", "KG", 1000, 480, 480000});
    sell(db, {40001, kMar4, "4101P1P", "KG", 10, 500, 5000});
    // Lines that do not count: a day without a standard price, a sample, a cancelled order, an
    // order not yet shipped, one a stage past invoicing, and lines of priced days just before and
    // after the range.
    sell(db, {40001, kMar12, "3102F1P", "EA", 100, 9500, 950000});
    sell(db, {40001, kMar4, "3102F1P", "EA", 100, 9500, 950000, QStringLiteral("SJ")});
    sell(db, {40001, kMar4, "3102F1P", "EA", 100, 9500, 950000, QStringLiteral("SO"), QStringLiteral("980")});
    sell(db, {40001, kMar4, "3102F1P", "EA", 100, 9500, 950000, QStringLiteral("SO"), QStringLiteral("501")});
    sell(db, {40001, kMar4, "3102F1P", "EA", 100, 9500, 950000, QStringLiteral("SO"), QStringLiteral("913")});
    price(db, QDate(2024, 2, 29), "3102F1P", 10000, QDate(2024, 2, 1));
    sell(db, {40001, QDate(2024, 2, 29), "3102F1P", "EA", 100, 9500, 950000});
    price(db, QDate(2024, 5, 1), "3102F1P", 10000, kApr1);
    sell(db, {40001, QDate(2024, 5, 1), "3102F1P", "EA", 100, 9500, 950000});
}

std::unique_ptr<FrmLab1> page0(const QDate& from, const QDate& to, LabCustomers option = LabCustomers::All)
{
    auto w = OpenLab();
    w->DTPicker1->setDate(from);
    w->DTPicker2->setDate(to);
    w->Page0->Opt00[int(option)]->setChecked(true);
    return w;
}
// One sales line of 2101M1B at 1 won to 한빛농장 on 4 March: its quantity in hundredths of a
// kilogram and its amount, as stored.
void kilogramsAtOneWon(TestDatabase& db, const char* hundredths, const char* amount)
{
    names(db, {{40001, QStringLiteral("한빛농장")}});
    price(db, kMar4, "2101M1B", 1, kMar1);
    db.exec(Db::Erp,
            "insert into proddta.f4211 (SDDOCO,SDDCTO,SDLNID,SDAN8,SDEMCU,SDTRDJ,SDLTTR,SDLITM,SDUOM,SDUORG,SDUPRC,SDAEXP) "
            "values (1,'SO',1000,40001,'       18000',?,'620',?,'KG',?,10000,?)",
            {qint64(ToJulian(kMar4)), QStringLiteral("2101M1B").leftJustified(25, QLatin1Char(' ')),
             ExactNumberValue(QString::fromLatin1(hundredths)), ExactNumberValue(QString::fromLatin1(amount))});
}
} // namespace

class TestDiscount : public QObject {
    Q_OBJECT

private slots:
    void summaryPerMonthProductAndUnit()
    {
        TestDatabase db;
        sales(db);
        auto w = page0(kMar1, QDate(2024, 4, 30));
        PageDiscount& p = *w->Page0;
        p.Msfg0->setRows(3);
        w->CmdQry_Click();
        QCOMPARE(DataRows(*p.Msfg),
                 (QList<QStringList>{
                     {"1", " 2024/03 ", " 2101M1B", "1,000", " KG", "1,000", "480,000", "500,000", "96.0000"},
                     {"2", " 2024/03 ", " 3102F1P", "12", " EA", "300", "114,000", "120,000", "95.0000"},
                     // A standard value of 0 leaves the percentage empty; the list is shown.
                     {"3", " 2024/03 ", " 4101P1P", "10", " KG", "10", "5,000", "0", ""},
                     {"4", " 2024/04 ", " 3102F1P", "1", " EA", "25", "9,000", "10,000", "90.0000"},
                 }));
        QCOMPARE(p.LblWt->text(), QStringLiteral("1,335 Kg"));
        QCOMPARE(p.LblAmt->text(), QStringLiteral("630,000 원"));
        QCOMPARE(p.Msfg0->Rows(), 1);
        QVERIFY(db.msgs.texts().isEmpty());

        // A product typed in small letters between blanks lists the same rows of that product.
        w->TxtItem->setText(QStringLiteral(" 3102f1p "));
        w->CmdQry_Click();
        QCOMPARE(DataRows(*p.Msfg),
                 (QList<QStringList>{
                     {"1", " 2024/03 ", " 3102F1P", "12", " EA", "300", "114,000", "120,000", "95.0000"},
                     {"2", " 2024/04 ", " 3102F1P", "1", " EA", "25", "9,000", "10,000", "90.0000"},
                 }));
        QCOMPARE(p.LblWt->text(), QStringLiteral("325 Kg"));
        QCOMPARE(p.LblAmt->text(), QStringLiteral("130,000 원"));

        // A range without sales: the header row alone and both labels empty.
        w->TxtItem->clear();
        w->DTPicker1->setDate(QDate(2024, 6, 1));
        w->CmdQry_Click();
        QCOMPARE(p.Msfg->Rows(), 1);
        QCOMPARE(p.LblWt->text(), QString());
        QCOMPARE(p.LblAmt->text(), QString());
    }

    // Weights and amounts past what a double holds: the labels add them to the last digit.
    void totalsPastADouble()
    {
        TestDatabase db;
        // 12,345,678,901,234,567 kg at 1 won.
        kilogramsAtOneWon(db, "1234567890123456700", "12345678901234567");
        auto w = page0(kMar1, QDate(2024, 4, 30));
        PageDiscount& p = *w->Page0;
        w->CmdQry_Click();
        QCOMPARE(p.LblWt->text(), QStringLiteral("12,345,678,901,234,567 Kg"));
        QCOMPARE(p.LblAmt->text(), QStringLiteral("12,345,678,901,234,567 원"));
    }

    // The weight and the amount show figures of 22 characters whole: every digit in the label's
    // room, past nothing. (They are never below zero: the page lists the groups whose sales and
    // weight add up to more than 0.)
    void totalsShowLongFiguresWhole_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::newRow("LblWt") << "LblWt" << "12,345,678,901,234,567 Kg";
        QTest::newRow("LblAmt") << "LblAmt" << "12,345,678,901,234,567 원";
    }
    void totalsShowLongFiguresWhole()
    {
        QFETCH(QString, label);
        QFETCH(QString, text);
        TestDatabase db;
        kilogramsAtOneWon(db, "1234567890123456700", "12345678901234567");
        auto w = page0(kMar1, QDate(2024, 4, 30));
        w->resize(1280, 720);
        w->show();
        w->CmdQry_Click();
        xovtest::ShootWidget(*w, QStringLiteral("labdiscount-long-figure-%1.png").arg(label));
        auto* l = w->Page0->findChild<QLabel*>(label);
        QVERIFY(l);
        QCOMPARE(l->text(), text);
        QCOMPARE(xovtest::LabelFaults(l).join(QLatin1Char('\n')), QString());
    }

    void detailOfADoubleClickedProduct()
    {
        TestDatabase db;
        sales(db);
        auto w = page0(kMar1, QDate(2024, 4, 30));
        PageDiscount& p = *w->Page0;
        w->CmdQry_Click();
        DoubleClickCell(*p.Msfg, 2, 2);
        // The product's lines over the whole range, per unit, price and standard price; a unit
        // without kilograms has no weight, a return keeps its row.
        QCOMPARE(DataRows(*p.Msfg0),
                 (QList<QStringList>{
                     {"1", "본사직매", "한빛농장", "3102F1P", "3", "BG", "1,000", "", "3,000", "2024-03-01", "10,000"},
                     {"2", "본사직매", "한빛농장", "3102F1P", "1", "EA", "9,000", "25", "9,000", "2024-04-01", "10,000"},
                     {"3", "본사직매", "한빛농장", "3102F1P", "12", "EA", "9,500", "300", "114,000", "2024-03-01", "10,000"},
                     {"4", "본사직매", "한빛농장", "3102F1P", "-1", "EA", "9,500", "-25", "-9,500", "2024-03-11", "9,000"},
                     {"", "", " 합계", "", "", "", "", "300", "116,500", "", ""},
                 }));
        for (int c = 0; c <= 10; ++c)
            QCOMPARE(p.Msfg0->CellBackColor(5, c), lab::TotalYellow());
        QCOMPARE(p.Msfg->Row(), 2);

        // The header row does nothing.
        p.Msfg0->setRows(1);
        QHeaderView* h = p.Msfg->horizontalHeader();
        const QPoint at(h->sectionViewportPosition(2) + h->sectionSize(2) / 2, h->height() / 2);
        SendMouse(h->viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        SendMouse(h->viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        SendMouse(h->viewport(), QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        SendMouse(h->viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(p.Msfg0->Rows(), 1);
        QVERIFY(db.msgs.texts().isEmpty());
    }

    void customerOptions_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QStringList>("detailCustomers");
        // Quantities by customer: 32005 1, 32001 2, 32002 4, 32003 8, 32004 16, 33037 32, 40001 64.
        QTest::newRow("소백") << int(LabCustomers::Sobaek) << "1" << QStringList{"C32001", "C32002", "C32003", "C32004"};
        QTest::newRow("소백 외") << int(LabCustomers::OtherThanSobaek) << "126" << QStringList{"C32005", "C40001"};
        QTest::newRow("전체") << int(LabCustomers::All) << "127"
                            << QStringList{"C32001", "C32002", "C32003", "C32004", "C32005", "C33037", "C40001"};
    }

    void customerOptions()
    {
        QFETCH(int, option);
        QFETCH(QString, quantity);
        QFETCH(QStringList, detailCustomers);
        TestDatabase db;
        const QList<int> customers{32005, 32001, 32002, 32003, 32004, 33037, 40001};
        QList<std::pair<int, QString>> named;
        for (int an8 : customers)
            named << std::pair{an8, QStringLiteral("C%1").arg(an8)};
        names(db, named);
        price(db, kMar4, "3102F1P", 10000, kMar1);
        for (int i = 0; i < customers.size(); ++i)
            sell(db, {customers[i], kMar4, "3102F1P", "EA", double(1 << i), 9500, 9500.0 * (1 << i)});
        auto w = page0(kMar1, QDate(2024, 3, 31), LabCustomers(option));
        PageDiscount& p = *w->Page0;
        w->CmdQry_Click();
        QCOMPARE(p.Msfg->Rows(), 2);
        QCOMPARE(p.Msfg->TextMatrix(1, DiscountSummaryColumn::Quantity), quantity);
        DoubleClickCell(*p.Msfg, 1, 2);
        QCOMPARE(ColumnTexts(*p.Msfg0, 2), detailCustomers + QStringList{" 합계"});
    }

    void customersFromTheSettings()
    {
        // The option's customers are those of the setting when it is there.
        TestDatabase db;
        names(db, {{32005, QStringLiteral("C32005")}, {32001, QStringLiteral("C32001")}});
        price(db, kMar4, "3102F1P", 10000, kMar1);
        sell(db, {32005, kMar4, "3102F1P", "EA", 1, 9500, 9500});
        sell(db, {32001, kMar4, "3102F1P", "EA", 2, 9500, 19000});
        SaveSetting(QStringLiteral("Lab"), QStringLiteral("SobaekCustomers"), QStringLiteral("32001, 32005"));
        SaveSetting(QStringLiteral("Lab"), QStringLiteral("SobaekDetailCustomers"), QStringLiteral("32005"));
        auto w = page0(kMar1, QDate(2024, 3, 31), LabCustomers::Sobaek);
        w->CmdQry_Click();
        QCOMPARE(w->Page0->Msfg->TextMatrix(1, DiscountSummaryColumn::Quantity), QStringLiteral("3"));
        DoubleClickCell(*w->Page0->Msfg, 1, 2);
        QCOMPARE(ColumnTexts(*w->Page0->Msfg0, 2), (QStringList{"C32005", " 합계"}));
    }
};

XOV_TEST_CLASS(TestDiscount)
#include "tst_discount.moc"
