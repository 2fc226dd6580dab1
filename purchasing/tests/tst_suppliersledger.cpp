// Page 1 "거래처" (the suppliers of business unit 16010 with address and first telephone, the
// frame of all their numbers) and page 9 "월별 수불" (the daily ledger of the imported raw
// materials per vessel lot, by movement kind or condensed).
#include "appsettings.h"
#include "addressgrids.h"
#include "datetyping.h"
#include "flexgrid.h"
#include "page_ledger.h"
#include "numberformat.h"
#include "page_suppliers.h"
#include "purchasingtest.h"
#include "testmain.h"
#include "twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {
// A supplier of business unit 16010 with its status, address, postcode and telephone rows
// (line number, area code, number, kind).
struct Phone {
    int line;
    const char* area;
    const char* number;
    const char* kind;
};

// The addresses go in as typed: the engine pads a CHAR column to its width in bytes.
void AddDirectorySupplier(TestDatabase& db, qint64 an8, const QString& name, const QString& status,
                          const QVariant& address, const QVariant& postcode, const QList<Phone>& phones = {},
                          const QString& unit = QStringLiteral("16010"))
{
    db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX,ABSIC) values (?,?,'V',?,?,?)",
            {an8, name.leftJustified(40), unit.rightJustified(12), QStringLiteral("617-81-%1").arg(an8),
             status.leftJustified(10)});
    if (!address.isNull() || !postcode.isNull())
        db.exec(Db::Erp, "insert into proddta.f0116 (ALAN8,ALADD1,ALADD4) values (?,?,?)",
                {an8, address, postcode});
    for (const Phone& p : phones)
        db.exec(Db::Erp, "insert into proddta.f0115 (WPAN8,WPRCK7,WPAR1,WPPH1,WPPHTP) values (?,?,?,?,?)",
                {an8, p.line, QString::fromLatin1(p.area).leftJustified(6), QString::fromLatin1(p.number).leftJustified(20),
                 QString::fromLatin1(p.kind).leftJustified(4)});
}

// Five suppliers of 16010 and one of another unit.
void directoryFixture(TestDatabase& db)
{
    db.exec(Db::Erp, "insert into proddta.f0006 (MCMCU,MCDC,MCSTYL) values (?,?,'BS')", {QStringLiteral("16010").rightJustified(12), QStringLiteral("구매팀")});
    AddDirectorySupplier(db, 65001, "Alpha Grain", "", QStringLiteral("인천광역시 중구 서해대로 366"), QStringLiteral("400201"),
                         {{1, "032", "881-2345", ""}, {2, "032", "881-2346", "FAX"}, {5, "010", "9876-5432", "HP"}});
    AddDirectorySupplier(db, 65002, "O'Neill Trading", "J", QStringLiteral("부산광역시 중구 중앙대로 70"), QStringLiteral("48940"),
                         {{1, "051", "123-4567", ""}});
    AddDirectorySupplier(db, 65003, "Mill 1234", "D", QVariant(), QVariant());
    AddDirectorySupplier(db, 65004, "Beta Feed", "X", QStringLiteral("인천광역시 동구 송림로 12"), QStringLiteral("4010"),
                         {{2, "032", "555-0000", "FAX"}});
    AddDirectorySupplier(db, 12345, "Short Number", "", QVariant(), QStringLiteral("123456"));
    AddDirectorySupplier(db, 65005, "Alpha Port", "", QStringLiteral("인천광역시 중구"), QVariant(), {}, QStringLiteral("14130"));
}

std::unique_ptr<FrmPus1> OpenDirectory(const QString& supplier = QString(), const QString& address = QString())
{
    // The period does not bind this page, even beyond what the other pages refuse.
    auto w = OpenPurchasingOn(FrmPus1::PageSuppliersIndex, QDate(2015, 1, 1), QDate(2024, 3, 1));
    w->CboCust->setEditText(supplier);
    w->Page1->TxtAddr->setText(address);
    w->CmdQry_Click();
    return w;
}

QStringList Column(const FlexGrid& g, int col)
{
    QStringList out;
    for (int r = 1; r < g.Rows(); ++r)
        out << g.TextMatrix(r, col);
    return out;
}

// A ledger line of the item ledger: quantity in hundredths, signed.
void AddLedgerLine(TestDatabase& db, qint64 itm, const QString& lot, const QDate& day, const QString& dct, qint64 quantity)
{
    db.exec(Db::Erp, "insert into proddta.f4111 (ILDOC,ILDCT,ILITM,ILTRDJ,ILTRQT,ILLOTN) values (1,?,?,?,?,?)",
            {dct, itm, qint64(ToJulian(day)), quantity, lot.leftJustified(30)});
}

// A yearly balance row: brought forward and the movements of months 1 to 11 (hundredths).
void AddBalance(TestDatabase& db, qint64 itm, int year, const QString& lot, qint64 carried, const QList<qint64>& months = {})
{
    QVariantList v{itm, year, lot.leftJustified(30), carried};
    for (int m = 0; m < 11; ++m)
        v << (m < months.size() ? months[m] : 0);
    db.exec(Db::Erp,
            "insert into proddta.f58k4103 (Z1ITM,Z1CFY,Z1LOTN,Z1KRQTYAPYC,Z1KRTRQT01,Z1KRTRQT02,Z1KRTRQT03,Z1KRTRQT04,Z1KRTRQT05,"
            "Z1KRTRQT06,Z1KRTRQT07,Z1KRTRQT08,Z1KRTRQT09,Z1KRTRQT10,Z1KRTRQT11) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
            v);
}

void AddMaterials(TestDatabase& db)
{
    AddItem(db, 665, QStringLiteral("R665M1B"), QStringLiteral("도입옥수수"));
    AddItem(db, 675, QStringLiteral("R675M1B"), QStringLiteral("도입대두박"));
}

std::unique_ptr<FrmPus1> OpenLedger(const QDate& month)
{
    auto w = OpenPurchasingOn(FrmPus1::PageLedgerIndex, QDate(2024, 3, 1), QDate(2024, 3, 1));
    w->Page9->Dtp원재료수불->setDate(month);
    return w;
}
} // namespace

class TestSuppliersLedger : public QObject {
    Q_OBJECT

private slots:
    // One row per supplier of 16010 by number: unit name, tax code, status, postcode only of six
    // characters, address, the first telephone with the area code's padding kept.
    void directoryRows()
    {
        TestDatabase db;
        directoryFixture(db);
        auto w = OpenDirectory();
        QCOMPARE(db.msgs.texts(), QStringList());
        const FlexGrid& g = *w->Page1->Msfg1;
        QCOMPARE(Column(g, 4), (QStringList{"12345", "65001", "65002", "65003", "65004"}));
        QCOMPARE(RowTexts(g, 2), (QStringList{"2", "구매팀", "617-81-65001", QString(10, u' '), "65001", "Alpha Grain", "400-201",
                                              "인천광역시 중구 서해대로 366", "032   881-2345"}));
        // 'J' and 'D' named, any other code as stored; five characters and "401-03" no postcode.
        QCOMPARE(Column(g, 3).mid(2), (QStringList{"중단자", "대손자", "X         "}));
        QCOMPARE(Column(g, 6), (QStringList{"123-456", "400-201", "", "", ""}));
        // No address, no telephone row, or none on line 1: empty cells, the supplier listed.
        QCOMPARE(RowTexts(g, 4, 5), (QStringList{"Mill 1234", "", "", ""}));
        QCOMPARE(g.TextMatrix(5, 8), QString());
        QCOMPARE(g.TextMatrix(1, 7), QString());
        QCOMPARE(g.ColAlignment(5), flexAlignLeftCenter);
        QCOMPARE(g.ColAlignment(6), flexAlignCenterCenter);
    }

    void supplierAndAddressFilters_data()
    {
        QTest::addColumn<QString>("supplier");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("entry of the list") << "65001 [Alpha Grain]" << "" << QStringList{"65001"};
        QTest::newRow("five digits typed") << "  65002  " << "" << QStringList{"65002"};
        QTest::newRow("five digits") << "12345" << "" << QStringList{"12345"};
        QTest::newRow("four digits and a blank: supplier 1234") << "1234 [Mill]" << "" << QStringList();
        QTest::newRow("four digits search the names") << "1234" << "" << QStringList{"65003"};
        QTest::newRow("name part, 16010 only") << "Alpha" << "" << QStringList{"65001"};
        QTest::newRow("an apostrophe is searched as typed") << "O'Neill" << "" << QStringList{"65002"};
        QTest::newRow("five characters, not a number") << "6500x" << "" << QStringList();
        QTest::newRow("address") << "" << " 인천광역시 " << QStringList{"65001", "65004"};
        QTest::newRow("address and supplier") << "Beta" << "인천" << QStringList{"65004"};
    }

    void supplierAndAddressFilters()
    {
        QFETCH(QString, supplier);
        QFETCH(QString, address);
        QFETCH(QStringList, numbers);
        TestDatabase db;
        directoryFixture(db);
        auto w = OpenDirectory(supplier, address);
        QCOMPARE(db.msgs.texts(), QStringList());
        QCOMPARE(Column(*w->Page1->Msfg1, 4), numbers);
    }

    // A double-click on a filled telephone cell lists every number of the supplier beside the
    // cell; another column, an empty telephone cell or the close button close the frame.
    void telephoneFrame()
    {
        TestDatabase db;
        directoryFixture(db);
        auto w = OpenDirectory();
        w->resize(1280, 720);
        PageSuppliers& p = *w->Page1;
        const FlexGrid& tel = *p.Msfg1tel;
        p.Msfg1_DblClick(2, 8);
        QVERIFY(!p.Fme01->isHidden());
        QCOMPARE(p.Fme01->title(), QStringLiteral("65001 [Alpha Grain]"));
        QCOMPARE(tel.Rows(), 4);
        QCOMPARE(RowTexts(tel, 1), (QStringList{"", "032 881-2345"}));
        QCOMPARE(RowTexts(tel, 2), (QStringList{"FAX", "032 881-2346"}));
        QCOMPARE(RowTexts(tel, 3), (QStringList{"HP", "010 9876-5432"}));
        for (int r = 1; r <= 3; ++r) {
            QCOMPARE(tel.CellBackColor(r, AddressPhoneColumn::Number), QColor(255, 255, 0));
            QVERIFY(tel.CellBackColor(r, AddressPhoneColumn::Type) != QColor(255, 255, 0));
        }
        // Over the cell, 500 twips right and 20 below its corner, kept inside the page.
        const QRect cell = p.Msfg1->visualRect(p.Msfg1->gridModel()->index(1, 8));
        const QPoint over = p.Msfg1->viewport()->mapTo(&p, cell.topLeft()) + QPoint(px(500), px(20));
        QCOMPARE(p.Fme01->pos(), QPoint(std::min(over.x(), p.width() - p.Fme01->width()), std::min(over.y(), p.height() - p.Fme01->height())));
        QVERIFY(p.rect().contains(p.Fme01->geometry()));

        // Another supplier's telephone refills the frame.
        p.Msfg1_DblClick(3, 8);
        QCOMPARE(p.Fme01->title(), QStringLiteral("65002 [O'Neill Trading]"));
        QCOMPARE(tel.Rows(), 2);
        QCOMPARE(RowTexts(tel, 1), (QStringList{"", "051 123-4567"}));
        QCOMPARE(db.msgs.texts(), QStringList());

        // The header does nothing; another column closes the frame.
        p.Msfg1_DblClick(0, 8);
        QVERIFY(!p.Fme01->isHidden());
        p.Msfg1_DblClick(3, 5);
        QVERIFY(p.Fme01->isHidden());
        QCOMPARE(p.Fme01->title(), QString());
        QCOMPARE(tel.Rows(), 2);
        QCOMPARE(RowTexts(tel, 1), (QStringList{"", ""}));
        QCOMPARE(tel.CellBackColor(1, AddressPhoneColumn::Number) == QColor(255, 255, 0), false);

        // Telephone rows but none on line 1: an empty cell, which closes the frame.
        p.Msfg1_DblClick(2, 8);
        QVERIFY(!p.Fme01->isHidden());
        p.Msfg1_DblClick(5, 8);
        QVERIFY(p.Fme01->isHidden());

        p.Msfg1_DblClick(2, 8);
        p.Cmd01->click();
        QVERIFY(p.Fme01->isHidden());
        QCOMPARE(tel.Rows(), 2);
    }

    // The opening balance of the month: January the brought-forward quantity alone, each later
    // month adds the months before it, December months 1 to 11.
    void openingBalanceOfTheMonth_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("before");
        QTest::newRow("January") << 1 << "1,000.00";
        QTest::newRow("February") << 2 << "1,001.00";
        QTest::newRow("March") << 3 << "1,003.00";
        QTest::newRow("December") << 12 << "1,066.00";   // 1000 + 1 + 2 + ... + 11
    }

    void openingBalanceOfTheMonth()
    {
        QFETCH(int, month);
        QFETCH(QString, before);
        TestDatabase db;
        AddMaterials(db);
        QList<qint64> months;
        for (int m = 1; m <= 11; ++m)
            months << m * 100;
        AddBalance(db, 665, 2024, QStringLiteral("VESSEL-A"), 100000, months);
        AddBalance(db, 665, 2023, QStringLiteral("VESSEL-A"), 900000);
        AddLedgerLine(db, 665, QStringLiteral("VESSEL-A"), QDate(2024, month, 10), QStringLiteral("IM"), -2500);
        auto w = OpenLedger(QDate(2024, month, 20));
        w->CmdQry_Click();
        QCOMPARE(db.msgs.texts(), QStringList());
        const FlexGrid& g = *w->Page9->Msfg9;
        QCOMPARE(g.Rows(), 2);
        QCOMPARE(g.TextMatrix(1, 4), before);
        QCOMPARE(NumberOf(g.TextMatrix(1, 12)), NumberOf(before) - 25);
    }

    // The month is read alone: any day gives the same rows; the last day (29 February of a leap
    // year) belongs to it, the first day of the next month does not.
    void monthBounds_data()
    {
        QTest::addColumn<QDate>("picked");
        QTest::newRow("first day") << QDate(2024, 2, 1);
        QTest::newRow("middle") << QDate(2024, 2, 14);
        QTest::newRow("leap day") << QDate(2024, 2, 29);
    }

    void monthBounds()
    {
        QFETCH(QDate, picked);
        TestDatabase db;
        AddMaterials(db);
        AddBalance(db, 675, 2024, QStringLiteral("SBM-1"), 500000);
        AddLedgerLine(db, 675, QStringLiteral("SBM-1"), QDate(2024, 1, 31), QStringLiteral("IM"), -100);
        AddLedgerLine(db, 675, QStringLiteral("SBM-1"), QDate(2024, 2, 1), QStringLiteral("IM"), -200);
        AddLedgerLine(db, 675, QStringLiteral("SBM-1"), QDate(2024, 2, 29), QStringLiteral("IM"), -300);
        AddLedgerLine(db, 675, QStringLiteral("SBM-1"), QDate(2024, 3, 1), QStringLiteral("IM"), -400);
        auto w = OpenLedger(picked);
        w->CmdQry_Click();
        const FlexGrid& g = *w->Page9->Msfg9;
        QCOMPARE(Column(g, 1), (QStringList{"2024-02-01", "2024-02-29"}));
        QCOMPARE(Column(g, 2), (QStringList{"도입대두박", "도입대두박"}));
        QCOMPARE(Column(g, 12), (QStringList{"4,998.00", "4,995.00"}));
    }

    // A typed month that does not exist is refused and the box keeps its month; a good one is taken.
    void typedMonth_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("boxes");
        QTest::newRow("year 5000") << "5000-01" << "2024-03" << 1;
        QTest::newRow("month 13") << "2024-13" << "2024-03" << 1;
        QTest::newRow("good month") << "2024-02" << "2024-02" << 0;
    }
    void typedMonth()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, boxes);
        TestDatabase db;
        auto w = OpenLedger(QDate(2024, 3, 14));
        QDateEdit* box = w->Page9->Dtp원재료수불;
        xovtest::TypeDate(box, typed, db.msgs);
        QCOMPARE(db.msgs.texts(), boxes ? QStringList{"년월: 올바른 날짜가 아닙니다."} : QStringList());
        QCOMPARE(box->text(), shown);
        QCOMPARE(box->date().toString(QStringLiteral("yyyy-MM")), shown);
    }

    // The ledger by movement kind: the running balance per lot, each kind in its column, the
    // scrap in whole numbers, the colours; blank lots, lots without movement, a lot without a
    // balance row and a zero lot of other document types left out. The condensed ledger sums
    // receipts and issues before the division, so the scrap counts with its decimals.
    void ledgerByKindAndCondensed()
    {
        TestDatabase db;
        AddMaterials(db);
        const QString a = QStringLiteral("PAN OCEAN-A"), b = QStringLiteral("STAR LUNA-B");
        AddBalance(db, 665, 2024, a, 10000000, {500000});   // 100,000 + 5,000 in January
        AddBalance(db, 675, 2024, b, 2000000);
        AddBalance(db, 665, 2024, QStringLiteral("IDLE"), 3000000);        // no movement in February
        AddBalance(db, 665, 2024, QStringLiteral("OTHER-ZERO"), 0);        // only another document type
        AddBalance(db, 675, 2024, QStringLiteral("OTHER-KEPT"), 100000);   // the same with a balance
        AddBalance(db, 665, 2023, a, 7777700);                             // last year's: not read
        const QDate d1(2024, 2, 5), d2(2024, 2, 6);
        AddLedgerLine(db, 665, a, d1, QStringLiteral("OV"), 2500000);
        AddLedgerLine(db, 665, a, d1, QStringLiteral("IM"), -800000);
        AddLedgerLine(db, 665, a, d1, QStringLiteral("IM"), -200000);
        AddLedgerLine(db, 665, a, d2, QStringLiteral("II"), -1234);
        AddLedgerLine(db, 665, a, d2, QStringLiteral("I7"), -100);
        AddLedgerLine(db, 665, a, d2, QStringLiteral("I8"), 300);
        AddLedgerLine(db, 665, a, d2, QStringLiteral("IU"), -5000);
        AddLedgerLine(db, 665, a, d2, QStringLiteral("PI"), 700);
        AddLedgerLine(db, 675, b, d1, QStringLiteral("IM"), -50000);
        AddLedgerLine(db, 665, QString(), d1, QStringLiteral("IM"), -99900);            // blank lot
        AddLedgerLine(db, 665, QStringLiteral("NO-BALANCE"), d1, QStringLiteral("IM"), -100);
        AddLedgerLine(db, 665, QStringLiteral("OTHER-ZERO"), d1, QStringLiteral("IT"), -100);
        AddLedgerLine(db, 675, QStringLiteral("OTHER-KEPT"), d2, QStringLiteral("IT"), -100);
        AddLedgerLine(db, 668, a, d1, QStringLiteral("OV"), 100000);                    // another item
        auto w = OpenLedger(QDate(2024, 2, 17));
        PageLedger& p = *w->Page9;
        w->CmdQry_Click();
        QCOMPARE(db.msgs.texts(), QStringList());
        const FlexGrid& g = *p.Msfg9;
        QCOMPARE(g.Rows(), 5);
        QCOMPARE(RowTexts(g, 1), (QStringList{"1", "2024-02-05", "도입옥수수", "PAN OCEAN-A", "105,000.00", "25,000.00",
                                              "-10,000.00", "0.00", "0", "0.00", "0.00", "0.00", "120,000.00"}));
        QCOMPARE(RowTexts(g, 2, 1, 4), (QStringList{"2024-02-05", "도입대두박", "STAR LUNA-B", "20,000.00"}));
        QCOMPARE(g.TextMatrix(2, 12), QStringLiteral("19,500.00"));
        // The second day starts from the first day's balance.
        QCOMPARE(RowTexts(g, 3), (QStringList{"3", "2024-02-06", "도입옥수수", "PAN OCEAN-A", "120,000.00", "0.00", "0.00", "-1.00",
                                              "-12", "3.00", "-50.00", "7.00", "119,946.66"}));
        QCOMPARE(RowTexts(g, 4, 3), (QStringList{"OTHER-KEPT", "1,000.00", "0.00", "0.00", "0.00", "0", "0.00", "0.00", "0.00", "1,000.00"}));
        const QColor before(230, 255, 255), movement(224, 255, 219), after(255, 234, 234);
        for (int r = 1; r < g.Rows(); ++r) {
            QCOMPARE(g.CellBackColor(r, 4), before);
            for (int c = 5; c <= 11; ++c)
                QCOMPARE(g.CellBackColor(r, c), movement);
            QCOMPARE(g.CellBackColor(r, 12), after);
            QVERIFY(g.CellBackColor(r, 3) != movement);
        }

        // Ticking shows the condensed ledger as it was (its header alone) and queries nothing.
        const FlexGrid& c = *p.Msfg91;
        db.exec(Db::Erp, "delete from proddta.f4111");
        p.Chk항목합->click();
        QVERIFY(p.Msfg9->isHidden());
        QVERIFY(!p.Msfg91->isHidden());
        QCOMPARE(c.Rows(), 1);
        QCOMPARE(g.Rows(), 5);

        // Queried while ticked: receipts with the unloading adjustment, every issue together.
        AddLedgerLine(db, 665, a, d2, QStringLiteral("II"), -1234);
        AddLedgerLine(db, 665, a, d2, QStringLiteral("IM"), -1000);
        AddLedgerLine(db, 665, a, d2, QStringLiteral("IU"), 500);
        AddLedgerLine(db, 665, a, d2, QStringLiteral("OV"), 10000);
        w->CmdQry_Click();
        QCOMPARE(c.Rows(), 2);
        QCOMPARE(RowTexts(c, 1), (QStringList{"1", "2024-02-06", "도입옥수수", "PAN OCEAN-A", "105,000.00", "105.00", "-22.34",
                                              "105,082.66"}));
        QCOMPARE(c.CellBackColor(1, 5), movement);
        QCOMPARE(c.CellBackColor(1, 7), after);
        // The other ledger keeps its earlier rows.
        QCOMPARE(g.Rows(), 5);
        p.Chk항목합->click();
        QVERIFY(!p.Msfg9->isHidden());
        QVERIFY(p.Msfg91->isHidden());
        QCOMPARE(g.TextMatrix(3, 8), QStringLiteral("-12"));

        // A month without movements empties both, with no box.
        p.Dtp원재료수불->setDate(QDate(2024, 3, 1));
        w->CmdQry_Click();
        QCOMPARE(g.Rows(), 1);
        QCOMPARE(c.Rows(), 1);
        QCOMPARE(db.msgs.texts(), QStringList());
    }

    // The materials are a setting: with 675 alone, the corn's lot is left out.
    void materialsFromTheSetting()
    {
        TestDatabase db;
        AddMaterials(db);
        AddBalance(db, 665, 2024, QStringLiteral("CORN-1"), 100000);
        AddBalance(db, 675, 2024, QStringLiteral("SBM-1"), 100000);
        AddLedgerLine(db, 665, QStringLiteral("CORN-1"), QDate(2024, 5, 2), QStringLiteral("IM"), -100);
        AddLedgerLine(db, 675, QStringLiteral("SBM-1"), QDate(2024, 5, 3), QStringLiteral("IM"), -100);
        SaveSetting(QStringLiteral("Purchasing"), QStringLiteral("ImportedLedgerItems"), QStringLiteral(" 675 "));
        auto w = OpenLedger(QDate(2024, 5, 1));
        w->CmdQry_Click();
        SaveSetting(QStringLiteral("Purchasing"), QStringLiteral("ImportedLedgerItems"), QStringLiteral("665,675"));
        QCOMPARE(Column(*w->Page9->Msfg9, 3), QStringList{"SBM-1"});
        w->CmdQry_Click();
        QCOMPARE(Column(*w->Page9->Msfg9, 3), (QStringList{"CORN-1", "SBM-1"}));
    }
};

XOV_TEST_CLASS(TestSuppliersLedger)
#include "tst_suppliersledger.moc"
