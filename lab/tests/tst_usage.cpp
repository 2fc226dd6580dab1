// The discount rates per livestock kind of page 0's panel, and page 1: the premix the sold feed
// contained and the kilograms sold per product class.
#include "appsettings.h"
#include "datetyping.h"
#include "labtest.h"
#include "page_discount.h"
#include "page_usage.h"
#include "routines.h"
#include "testmain.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {
// Expiry days of the two formula versions: the lines that formulas() inserts differ by these, and
// usageLists enters the older one in Dtp3 to switch versions.
const QDate kOpenEnd(2040, 12, 31);
const QDate kOldEnd(2024, 2, 29);

// Pads a code to the 25 characters used for item columns of the ERP tables here. Product codes,
// components and class keys all pass through it, so that they match one another.
QString item(const QString& code)
{
    return code.leftJustified(25, QLatin1Char(' '));
}

// Adds one sales line. The quantity is stored in hundredths, so 0.3 becomes 30, and rounding
// matters because a product such as 0.29 * 100 falls just below 29 in floating point. The default
// stage 620 lies inside the range 502 to 912 that page 1 counts.
void sell(TestDatabase& db, int an8, const QDate& day, const QString& product, const QString& uom, double qty, double amount,
          const QString& dcto = QStringLiteral("SO"), const QString& lttr = QStringLiteral("620"))
{
    // Counts on through the whole run, across tests, so that each line gets its own order number
    // although the line number is fixed at 1000.
    static int doco = 0;
    ++doco;
    db.exec(Db::Erp,
            "insert into proddta.f4211 (SDDOCO,SDDCTO,SDLNID,SDAN8,SDEMCU,SDTRDJ,SDLTTR,SDLITM,SDUOM,SDUORG,SDUPRC,SDAEXP) "
            "values (?,?,1000,?,'       18000',?,?,?,?,?,0,?)",
            {doco, dcto, an8, qint64(ToJulian(day)), lttr, item(product), uom, qRound64(qty * 100), amount});
}

// The product goes in without padding, unlike the codes in the sales lines, so the panel has to
// match "2101M1B" with its 25-character form.
void price(TestDatabase& db, const QDate& day, const QString& product, double amount)
{
    db.exec(Db::Erp, "insert into tesmar.lab_amt (일자,품명,단가,적용일) values (?,?,?,?)",
            {qint64(ToJulian(day)), product, amount, QDate(day.year(), day.month(), 1)});
}

// Three products of three livestock kinds, sold in March and April 2024 to a customer of the
// "소백" option and to another; May has no standard prices.
void speciesSales(TestDatabase& db)
{
    // The kind's key is padded to 10 characters in f0005, while the items below carry it as three
    // bare characters; a kind's name is found only if the comparison allows for this.
    const QList<std::pair<QString, QString>> kinds{{"100", "양계"}, {"200", "양돈"}, {"300", "반추"}};
    for (const auto& [key, name] : kinds)
        db.exec(Db::Erp, "insert into prodctl.f0005 (DRSY,DRRT,DRKY,DRDL01) values ('41  ','S2',?,?)",
                {key.leftJustified(10, QLatin1Char(' ')), name});
    const QList<std::tuple<int, QString, QString>> items{{1, "2101M1B", "200"}, {2, "1101M1B", "100"}, {3, "3101F1B", "300"}};
    for (const auto& [itm, code, kind] : items)
        db.exec(Db::Erp, "insert into proddta.f4101 (IMITM,IMLITM,IMDSC1,IMUOM1,IMSRP2) values (?,?,?,'KG',?)",
                {itm, item(code), code, kind});
    const QDate mar(2024, 3, 4);
    const QDate apr(2024, 4, 8);
    // The price counts per unit sold, not per kilogram: 10 EA of 1101M1B at 10000 give a standard
    // amount of 100,000, although they weigh 250 kg. The 0 for 3101F1B gives a kind with sales but
    // no standard amount.
    price(db, mar, "2101M1B", 500);
    price(db, mar, "1101M1B", 10000);
    price(db, mar, "3101F1B", 0);
    price(db, apr, "2101M1B", 500);
    sell(db, 40001, mar, "2101M1B", "KG", 1000, 450000);
    // The only sale to customer 32005, and so the only one that the "소백" option may find.
    sell(db, 32005, mar, "1101M1B", "EA", 10, 95000);
    sell(db, 40001, mar, "3101F1B", "KG", 100, 40000);
    sell(db, 40001, apr, "2101M1B", "KG", 200, 96000);
    // Lies within the range that the tests query but has no price row for its day, so it must not
    // appear in the list or in the total.
    sell(db, 40001, QDate(2024, 5, 6), "2101M1B", "KG", 300, 150000);
}

// Both ends of the range count: the sales of the day before 1 March and of the day after 31 March
// are there to prove that nothing beyond them does.
std::unique_ptr<FrmLab1> window(const QDate& from, const QDate& to)
{
    auto w = OpenLab();
    w->DTPicker1->setDate(from);
    w->DTPicker2->setDate(to);
    return w;
}

// Bills of material: the version in force (open-ended) and the one before it.
void formulas(TestDatabase& db)
{
    // Here qty is in hundredths of a kilogram per tonne of the parent, so 500 means 5 kg a tonne.
    struct Line { const char* parent; const char* component; const char* uom; qint64 qty; QDate to; };
    const QList<Line> lines{
        {"2101M1B", "9100001", "KG", 1000, kOpenEnd},   // 10 kg a tonne
        {"2101M1B", "9400001", "PC", 500, kOpenEnd},    // in pieces: never counted
        {"2101M1B", "12002AC", "KG", 25000, kOpenEnd},  // no premix
        {"1101M1B", "9100001", "KG", 500, kOpenEnd},
        {"1101M1B", "9200001", "KG", 1500, kOpenEnd},
        {"2101M1B", "9100001", "KG", 2000, kOldEnd},
        {"2101M1B", "9200001", "KG", 300, kOldEnd},
    };
    int n = 0;
    // All lines share IXKIT 1 and the start day 1 January 2020. The parent is therefore told only
    // by its code and the version only by its end day; a choice by start day would mix the two
    // versions.
    for (const Line& l : lines)
        db.exec(Db::Erp,
                "insert into proddta.f3002 (IXKIT,IXKITL,IXMMCU,IXLITM,IXQNTY,IXUM,IXOPSQ,IXEFFF,IXEFFT,IXCPNB) "
                "values (1,?,'       18000',?,?,?,5000,?,?,?)",
                {item(QString::fromLatin1(l.parent)), item(QString::fromLatin1(l.component)), l.qty, QString::fromLatin1(l.uom),
                 qint64(ToJulian(QDate(2020, 1, 1))), qint64(ToJulian(l.to)), ++n * 100});
    for (const auto& [code, name] : QList<std::pair<QString, QString>>{{"9100001", "양계 프리믹스"}, {"9200001", "양돈 프리믹스"}})
        db.exec(Db::Erp, "insert into proddta.f4101 (IMITM,IMLITM,IMDSC1,IMUOM1) values (?,?,?,'KG')",
                {code.toInt(), item(code), name});
    // Classes: 2101M1B under two, 1101M1B under one, 3101F1B under none.
    db.exec(Db::Erp, "insert into proddta.f58kbm01 (BMQZKITL1,BMQZKITL2) values (?,?)", {item("K1"), item("A")});
    db.exec(Db::Erp, "insert into proddta.f58kbm01 (BMQZKITL1,BMQZKITL2) values (?,?)", {item("K2"), item("B")});
    // The key links a class to its products: K1 reaches both products through A, and K2 reaches
    // 2101M1B through B. A product under two classes counts in full in each.
    for (const auto& [key, product] : QList<std::pair<QString, QString>>{{"A", "2101M1B"}, {"A", "1101M1B"}, {"B", "2101M1B"}})
        db.exec(Db::Erp, "insert into proddta.f58kbm04 (BMQZKITL2,BMQZKITL4) values (?,?)", {item(key), item(product)});
}

// March 2024: 2,500.3 kg of 2101M1B over every order type, 1,025 kg of 1101M1B, 3101F1B without
// formula or class; lines of the stages just outside 502 to 912, one past invoicing and those of
// the days just before and after the range do not count.
void usageSales(TestDatabase& db)
{
    const QDate mar(2024, 3, 4);
    sell(db, 40001, mar, "2101M1B", "KG", 1000, 0);
    // An EB counts as 20 kg: 1,000 + 75 * 20 + 0.3 gives the 2,500.3 kg of 2101M1B. The next two
    // lines stand exactly on the stages 502 and 912, which both count.
    sell(db, 40001, mar, "2101M1B", "EB", 75, 0, QStringLiteral("SJ"));
    sell(db, 40001, mar, "2101M1B", "KG", 0.3, 0, QStringLiteral("CO"), QStringLiteral("502"));
    // An EA counts as 25 kg, so 41 of them are 1,025 kg.
    sell(db, 40001, mar, "1101M1B", "EA", 41, 0, QStringLiteral("SO"), QStringLiteral("912"));
    sell(db, 40001, mar, "3101F1B", "KG", 5000, 0);
    // The lines that must not count have 9,000 kg each, enough to change the shown figures if one
    // slipped in: at 10 kg a tonne it would add 90 kg of premix.
    sell(db, 40001, mar, "2101M1B", "KG", 9000, 0, QStringLiteral("SO"), QStringLiteral("980"));
    sell(db, 40001, QDate(2024, 4, 1), "2101M1B", "KG", 9000, 0);
    sell(db, 40001, QDate(2024, 2, 29), "2101M1B", "KG", 9000, 0);
    sell(db, 40001, mar, "2101M1B", "KG", 9000, 0, QStringLiteral("SO"), QStringLiteral("501"));
    sell(db, 40001, mar, "1101M1B", "KG", 9000, 0, QStringLiteral("SO"), QStringLiteral("913"));
}
} // namespace

class TestUsage : public QObject {
    Q_OBJECT

private slots:
    void speciesPanel()
    {
        TestDatabase db;
        speciesSales(db);
        auto w = window(QDate(2024, 3, 1), QDate(2024, 5, 31));
        PageDiscount& p = *w->Page0;
        QVERIFY(p.Frame1->isHidden());
        // CmdCJV_Click only opens the panel; the list is filled by CmdCJ_Click.
        p.CmdCJV_Click();
        QVERIFY(!p.Frame1->isHidden());
        p.CmdCJ_Click();
        // Sorted by month, then by the kind's name. The total rate is taken from the summed
        // amounts, 681,000 / 700,000 = 97.2857 %, not from the mean of the rates, and it includes
        // the 40,000 of the kind without a rate.
        QCOMPARE(DataRows(*p.MsfgCJ),
                 (QList<QStringList>{
                     // A kind whose standard amount is 0 has no rate; the others are listed.
                     {"1", " 2024/03 ", " 반추", "100", "40,000", "0", ""},
                     {"2", " 2024/03 ", " 양계", "250", "95,000", "100,000", "95.0000"},
                     {"3", " 2024/03 ", " 양돈", "1,000", "450,000", "500,000", "90.0000"},
                     {"4", " 2024/04 ", " 양돈", "200", "96,000", "100,000", "96.0000"},
                     {"", "", " 합계", "1,550", "681,000", "700,000", "97.2857"},
                 }));
        // Comparing two booleans checks both sides: columns 2 to 6 of the total row are yellow,
        // and columns 0 and 1 are not.
        for (int c = 0; c < 7; ++c)
            QCOMPARE(p.MsfgCJ->CellBackColor(5, c) == lab::TotalYellow(), c >= 2);
        QCOMPARE(p.MsfgCJ->RowHeight(5), 300);

        // Closing empties the grid; opened again it stays empty, and its export writes nothing.
        p.Cmdexit1_Click();
        QVERIFY(p.Frame1->isHidden());
        QCOMPARE(p.MsfgCJ->Rows(), 1);
        p.CmdCJV_Click();
        QVERIFY(!p.Frame1->isHidden());
        QCOMPARE(p.MsfgCJ->Rows(), 1);
        p.CmdExCJ_Click();
        QVERIFY(db.msgs.texts().isEmpty());
        // Holds only if the export directory had no files when the test began.
        QVERIFY(QDir(AppPaths::excelDir()).entryList(QDir::Files).isEmpty());
    }

    void speciesFilters_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("kinds");
        QTest::newRow("소백") << int(LabCustomers::Sobaek) << "" << QStringList{" 양계", " 합계"};
        QTest::newRow("소백 외") << int(LabCustomers::OtherThanSobaek) << "" << QStringList{" 반추", " 양돈", " 양돈", " 합계"};
        // A leading blank and small letters still find the product.
        QTest::newRow("product") << int(LabCustomers::All) << " 2101m1b" << QStringList{" 양돈", " 양돈", " 합계"};
        // Part of a code finds nothing, and an empty result has no total row either.
        QTest::newRow("six characters") << int(LabCustomers::All) << "2101M1" << QStringList{};
    }

    void speciesFilters()
    {
        QFETCH(int, option);
        QFETCH(QString, item);
        QFETCH(QStringList, kinds);
        TestDatabase db;
        speciesSales(db);
        auto w = window(QDate(2024, 3, 1), QDate(2024, 5, 31));
        w->Page0->Opt00[option]->setChecked(true);
        w->TxtItem->setText(item);
        w->Page0->CmdCJV_Click();
        w->Page0->CmdCJ_Click();
        QCOMPARE(ColumnTexts(*w->Page0->MsfgCJ, 2), kinds);
        QVERIFY(db.msgs.texts().isEmpty());
    }

    void usageLists()
    {
        TestDatabase db;
        formulas(db);
        usageSales(db);
        auto w = window(QDate(2024, 3, 1), QDate(2024, 3, 31));
        // The query button belongs to the window, not to the page, so the page is brought to the
        // front first.
        w->SSTab1->setCurrentIndex(FrmLab1::PageUsageIndex);
        PageUsage& p = *w->Page1;
        // Chk12 asks for the premix list and Chk11 for the class list; Chk11 is already ticked
        // when the window opens.
        p.Chk12->setChecked(true);
        // Premix 9100001 comes from both products: 2,500.3 kg at 10 kg a tonne is 25.003, and
        // 1,025 kg at 5 kg a tonne is 5.125, together 30.128. Premix 9200001 comes from 1101M1B
        // alone: 1,025 kg at 15 kg a tonne is 15.375.
        w->CmdQry_Click();
        // Premix: 30.128 and 15.375 kg shown whole; the total adds the whole kilograms shown.
        QCOMPARE(DataRows(*p.Msfg10), (QList<QStringList>{
                                          {"1", "9100001", "양계 프리믹스", "30"},
                                          {"2", "9200001", "양돈 프리믹스", "15"},
                                          {"", "", " 합계", "45"},
                                      }));
        QCOMPARE(p.Msfg10->ColAlignment(1), flexAlignCenterCenter);
        for (int c = 0; c < 4; ++c)
            QCOMPARE(p.Msfg10->CellBackColor(3, c) == lab::TotalYellow(), c == 3);
        // Classes: 3,525.3 and 2,500.3 kg; the total adds the unrounded weights.
        QCOMPARE(DataRows(*p.Msfg11), (QList<QStringList>{
                                          {"1", "K1", "3,525"},
                                          {"2", "K2", "2,500"},
                                          {"", " 합계", "6,026"},
                                      }));
        for (int c = 0; c < 3; ++c)
            QCOMPARE(p.Msfg11->CellBackColor(3, c) == lab::TotalYellow(), c == 2);

        // The older version by its expiry day: 50.006 and 7.5009 kg.
        p.Dtp3->setDate(kOldEnd);
        p.Chk11->setChecked(false);
        // Emptied by hand, so that a class list run in spite of the cleared box would show up as
        // new rows.
        p.Msfg11->setRows(1);
        w->CmdQry_Click();
        // Only 2101M1B has lines in the older version: 2,500.3 kg at 20 and at 3 kg a tonne. The
        // second weight, 7.5009, is rounded up to 8, and the total adds 50 and 8.
        QCOMPARE(DataRows(*p.Msfg10), (QList<QStringList>{
                                          {"1", "9100001", "양계 프리믹스", "50"},
                                          {"2", "9200001", "양돈 프리믹스", "8"},
                                          {"", "", " 합계", "58"},
                                      }));
        QCOMPARE(p.Msfg11->Rows(), 1);

        // Neither box ticked: the lists stay as they are.
        p.Chk12->setChecked(false);
        w->CmdQry_Click();
        // Caption row, two premixes and the total: the query has not even emptied the list.
        QCOMPARE(p.Msfg10->Rows(), 4);
        QVERIFY(db.msgs.texts().isEmpty());
    }

    // The premix's expiry day: a typed day that does not exist is refused and the box keeps its
    // day; a good one is taken.
    void typedExpiryDay_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("boxes");
        QTest::newRow("30 February") << "2024-02-30" << QDate(2024, 3, 31) << 1;
        // This day exists in the calendar, yet it is refused like one that does not.
        QTest::newRow("year 5000") << "5000-01-01" << QDate(2024, 3, 31) << 1;
        QTest::newRow("leap day") << "2024-02-29" << kOldEnd << 0;
    }
    void typedExpiryDay()
    {
        QFETCH(QString, typed);
        QFETCH(QDate, day);
        QFETCH(int, boxes);
        TestDatabase db;
        auto w = window(QDate(2024, 3, 1), QDate(2024, 3, 31));
        w->SSTab1->setCurrentIndex(FrmLab1::PageUsageIndex);
        PageUsage& p = *w->Page1;
        // Gives the box a known day, the one a refused entry has to leave standing.
        p.Dtp3->setDate(QDate(2024, 3, 31));
        xovtest::TypeDate(p.Dtp3, typed, db.msgs);
        QCOMPARE(db.msgs.texts(), boxes ? QStringList{"배합비만료일자: 올바른 날짜가 아닙니다."} : QStringList());
        QCOMPARE(p.Dtp3->date(), day);
    }

    void aFailedPremixListStillRunsTheClasses()
    {
        TestDatabase db;
        formulas(db);
        usageSales(db);
        // Only the premix list reads the formulas, so the class list can still be built.
        QVERIFY(db.exec(Db::Erp, "drop table proddta.f3002"));
        auto w = window(QDate(2024, 3, 1), QDate(2024, 3, 31));
        w->SSTab1->setCurrentIndex(FrmLab1::PageUsageIndex);
        PageUsage& p = *w->Page1;
        p.Chk12->setChecked(true);
        // Adds rows by hand, so that the single row left afterwards proves that a failed list is
        // emptied and shows no earlier result.
        p.Msfg10->setRows(3);
        w->CmdQry_Click();
        QCOMPARE(p.Msfg10->Rows(), 1);
        // Caption row, K1, K2 and the total: the failure of the first list did not end the query.
        // The one message belongs to the premix list.
        QCOMPARE(p.Msfg11->Rows(), 4);
        QCOMPARE(db.msgs.texts().size(), 1);
    }
};

XOV_TEST_CLASS(TestUsage)
#include "tst_usage.moc"
