// The shared rules of the sales tables on small fixtures: the tax of a line, kilograms and scales,
// the status comparison, the customer price from the price table, the address in force, the
// address book's directory and its unit comparison.
#include "addressdirectory.h"
#include "addressrules.h"
#include "recordset.h"
#include "salesrules.h"
#include "testdatabase.h"
#include "testmain.h"

#include <QTest>

#include <tuple>

namespace {
QString Unit12(const QString& code)
{
    return code.rightJustified(12, QLatin1Char(' '));
}

QStringList rows(const QString& sql)
{
    RecordSet rs;
    if (RunQuery(Db::Erp, SqlBuilder(sql), rs) == QueryOutcome::Failed)
        return {QStringLiteral("failed")};
    QStringList out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QStringList cells;
        for (int c = 0; c < rs.fieldCount(); ++c)
            cells << rs.text(c);
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

void priceRow(TestDatabase& db, const char* type, int an8, int itm, const QString& mcu, int day, const QVariant& fam,
              const QVariant& fqt, const QVariant& uorg)
{
    db.exec(Db::Erp,
            "insert into proddta.f3460 (MFTYPF,MFAN8,MFITM,MFLITM,MFMCU,MFDRQJ,MFFAM,MFFQT,MFUORG) values (?,?,?,?,?,?,?,?,?)",
            {type, an8, itm, QStringLiteral("2101M1B").leftJustified(25), Unit12(mcu), day, fam, fqt, uorg});
}
} // namespace

class TestSalesRules : public QObject {
    Q_OBJECT

private slots:
    void taxAndScales()
    {
        TestDatabase db;
        struct Line { int lnid; const char* tax; int uorg; int uprc; int aexp; const char* uom; const char* status; };
        const QList<Line> lines{
            {1, "V ", 12345, 4567, 100005, "EA", "540"}, {2, "  ", 100, 10000, 100005, "KG", "620"},
            {3, "X ", 250, 5000, 333, "ED", "980"},      {4, nullptr, 50, 15, 99, "EC", "502"},
            {5, "V ", 300, 100, 10, "BX", "999"},
        };
        for (const Line& l : lines)
            db.exec(Db::Erp,
                    "insert into proddta.f4211 (SDDOCO,SDDCTO,SDLNID,SDEXR1,SDUORG,SDUPRC,SDAEXP,SDUOM,SDLTTR) "
                    "values (7,'SO',?,?,?,?,?,?,?)",
                    {l.lnid, l.tax ? QVariant(QString::fromLatin1(l.tax)) : QVariant(), l.uorg, l.uprc, l.aexp, l.uom,
                     l.status});
        const QString sql = QStringLiteral("select %1, %2, %3, %4 from proddta.f4211 order by sdlnid")
                                .arg(salesrules::Vat(), salesrules::Kilograms(), salesrules::Quantity(),
                                     salesrules::UnitPrice());
        // A unit outside the five has no kilograms.
        QCOMPARE(rows(sql), (QStringList{"10001|3086.25|123.45|0.4567", "0|1|1|1", "0|25|2.5|0.5", "0|7.5|0.5|0.0015",
                                         "1||3|0.01"}));
        QCOMPARE(rows("select sdlnid, " + salesrules::KilogramFactor("sduom") + " from proddta.f4211 order by sdlnid"),
                 (QStringList{"1|25", "2|1", "3|10", "4|15", "5|"}));
        // The group form: the tax of a sum.
        QCOMPARE(rows("select " + salesrules::Vat("max(sdexr1)", "sum(sdaexp)") + " from proddta.f4211 where sdlnid = 1"),
                 QStringList{"10001"});
        // Status codes are three digits: compared with numbers as written in the statements.
        QCOMPARE(rows("select sdlnid from proddta.f4211 where sdlttr >= 502 and sdlttr <= 912 order by sdlnid"),
                 (QStringList{"1", "2", "4"}));
        QCOMPARE(rows("select sdlnid from proddta.f4211 where sdlttr >= 540 and sdlttr <= 912 order by sdlnid"),
                 (QStringList{"1", "2"}));
        QCOMPARE(rows("select sdlnid from proddta.f4211 where sdlttr = 620"), QStringList{"2"});
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void customerPrice_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fixed discount and rate") << "rate";
        QTest::newRow("customer row older than the standard") << "older";
        QTest::newRow("standard rows in two stores") << "two stores";
    }
    void customerPrice()
    {
        QFETCH(QString, kind);
        TestDatabase db;
        const QString sql = "select trim(mfmcu), mfan8, mffam, mffqt, mfuorg, danga from " + salesrules::CustomerPrices()
                            + " p order by mfmcu, mfan8";
        if (kind == u"rate") {
            // Standard 10000, a discount of 500 won (-50000 stored) and -3 % (-300 stored): 9200.
            priceRow(db, "PS", 0, 1001, "14220", 124001, 9000, 0, 0);
            priceRow(db, "PS", 0, 1001, "14220", 124030, 10000, 0, 0);
            priceRow(db, "PE", 30012, 1001, "14220", 124020, QVariant(), -10000, 0);
            priceRow(db, "PE", 30012, 1001, "14220", 124040, QVariant(), -50000, -300);
            // A fraction of a won rounds the whole price.
            priceRow(db, "PE", 30013, 1001, "14220", 124040, QVariant(), -12345, 0);
            // A customer row of the standard's own day counts.
            priceRow(db, "PE", 30014, 1001, "14220", 124030, QVariant(), 0, 0);
            // Rows of other types and a standard row of a customer, each on a day that would win
            // were the type or the customer not looked at.
            priceRow(db, "PS", 30012, 1001, "14220", 124050, 20000, -70000, 0);
            priceRow(db, "BF", 30012, 1001, "14220", 124040, QVariant(), -90000, 0);
            priceRow(db, "PS", 30013, 1001, "14220", 124030, 30000, 0, 0);
            priceRow(db, "BF", 0, 1001, "14220", 124060, 40000, 0, 0);
            priceRow(db, "BF", 0, 1001, "14220", 124030, 50000, 0, 0);
            QCOMPARE(rows(sql), (QStringList{"14220|30012|10000|-500|-3|9200", "14220|30013|10000|-123.45|0|9877",
                                             "14220|30014|10000|0|0|10000"}));
        } else if (kind == u"older") {
            priceRow(db, "PS", 0, 1001, "14220", 124030, 10000, 0, 0);
            priceRow(db, "PE", 30012, 1001, "14220", 124029, QVariant(), -50000, 0);
            QCOMPARE(rows(sql), QStringList());
        } else {
            // The latest standard day has rows in two stores; the customer has rows in one of them
            // and in a third store without a standard row of that day.
            priceRow(db, "PS", 0, 1001, "14220", 124030, 10000, 0, 0);
            priceRow(db, "PS", 0, 1001, "11000", 124030, 11000, 0, 0);
            priceRow(db, "PS", 0, 1001, "18000", 124010, 12000, 0, 0);
            priceRow(db, "PE", 30012, 1001, "11000", 124050, QVariant(), -20000, 0);
            priceRow(db, "PE", 30013, 1001, "14220", 124050, QVariant(), 0, -100);
            priceRow(db, "PE", 30013, 1001, "11000", 124050, QVariant(), 0, -100);
            priceRow(db, "PE", 30014, 1001, "18000", 124050, QVariant(), 0, -100);
            QCOMPARE(rows(sql), (QStringList{"11000|30012|11000|-200|0|10800", "11000|30013|11000|0|-1|10890",
                                             "14220|30013|10000|0|-1|9900"}));
        }
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // An address book's address in force is its row of the latest effective day: the older rows of
    // the same customer are left out, another customer's later row changes nothing.
    void addressInForce()
    {
        TestDatabase db;
        for (const auto& [an8, line, day] : {std::tuple{30012, "옛 주소", 0}, std::tuple{30012, "새 주소", 124040},
                                             std::tuple{30012, "전 주소", 124039}, std::tuple{30013, "한 주소", 0},
                                             std::tuple{30014, "먼 주소", 124090}})
            db.exec(Db::Erp, "insert into proddta.f0116 (ALAN8,ALADD1,ALEFTB) values (?,?,?)",
                    {an8, QString::fromUtf8(line), day});
        for (int an8 : {30012, 30013})
            db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1) values (?,'x','C')", {an8});
        QCOMPARE(rows("select ab.aban8, trim(al.aladd1) from proddta.f0101 ab join proddta.f0116 al on al.alan8 = ab.aban8 "
                      "where " + erp::AddressInForce(QStringLiteral("al"), QStringLiteral("ab.aban8")) + " order by ab.aban8"),
                 (QStringList{"30012|새 주소", "30013|한 주소"}));
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // The directory's entries: the telephone of line 1 alone (the area code as stored, six wide);
    // the purchasing unit's entries alone when asked; a name looked up in that unit only, whatever
    // else is listed.
    void addressDirectory_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<bool>("unitOnly");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("every unit") << "" << false << QStringList{"65001|031   5550001", "65002|<null>", "65003|02    5550003"};
        QTest::newRow("the unit alone") << "" << true << QStringList{"65001|031   5550001", "65002|<null>"};
        QTest::newRow("a name in the unit") << "농장" << false << QStringList{"65002|<null>"};
    }
    void addressDirectory()
    {
        QFETCH(QString, customer);
        QFETCH(bool, unitOnly);
        QFETCH(QStringList, found);
        TestDatabase db;
        for (const auto& [an8, name, unit] : {std::tuple{65001, "알파곡물", "16010"}, std::tuple{65002, "푸른농장", "16010"},
                                              std::tuple{65003, "큰농장", "11000"}})
            db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU) values (?,?,'V',?)",
                    {an8, QString::fromUtf8(name), Unit12(QString::fromLatin1(unit))});
        for (const auto& [an8, line, area, number] : {std::tuple{65001, 2, "010", "99998888"}, std::tuple{65001, 1, "031", "5550001"},
                                                      std::tuple{65003, 1, "02", "5550003"}, std::tuple{65002, 3, "010", "77776666"}})
            db.exec(Db::Erp, "insert into proddta.f0115 (WPAN8,WPRCK7,WPAR1,WPPH1,WPPHTP) values (?,?,?,?,'TEL')",
                    {an8, line, area, number});
        RecordSet rs;
        QVERIFY(RunQuery(Db::Erp, AddressDirectoryStatement(QString(), customer, DirectoryNumberRule::WholeFive, unitOnly), rs)
                != QueryOutcome::Failed);
        QStringList rows;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            rows << rs.text(QStringLiteral("aban8")) + QLatin1Char('|')
                        + (rs.isNull(QStringLiteral("phone")) ? QStringLiteral("<null>") : rs.text(QStringLiteral("phone")));
        QCOMPARE(rows, found);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // Units below 30000 by their digits; a unit with a letter is never below and fails nothing,
    // also when it is the only row the other conditions leave.
    void unitBelow()
    {
        TestDatabase db;
        const QList<QPair<int, QVariant>> units{
            {1, Unit12(QStringLiteral("12020"))}, {2, Unit12(QStringLiteral("30000"))}, {3, Unit12(QStringLiteral("29999"))},
            {4, Unit12(QStringLiteral("9"))},     {5, Unit12(QStringLiteral("PLANT"))}, {6, Unit12(QStringLiteral("1202A"))},
            {7, QVariant()},                      {8, Unit12(QStringLiteral("100000"))}, {9, QStringLiteral("18000       ")},
        };
        for (const auto& [an8, unit] : units)
            db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU) values (?,'x','V',?)", {an8, unit});
        SqlBuilder q;
        q.line(QStringLiteral("select aban8 from proddta.f0101 where ") + erp::UnitBelow(q, QStringLiteral("abmcu"), 30000)
               + QStringLiteral(" order by aban8"));
        RecordSet rs;
        QCOMPARE(RunQuery(Db::Erp, q, rs), QueryOutcome::Rows);
        QStringList found;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            found << rs.text(0);
        QCOMPARE(found, (QStringList{"1", "3", "4", "9"}));
        // Only the unit with a letter left by the other condition: no row, no failure.
        SqlBuilder letter;
        letter.line(QStringLiteral("select aban8 from proddta.f0101 where aban8 = 5 and ")
                    + erp::UnitBelow(letter, QStringLiteral("abmcu"), 30000));
        QCOMPARE(RunQuery(Db::Erp, letter, rs), QueryOutcome::Empty);
        QVERIFY(db.msgs.boxes.isEmpty());
    }
};

XOV_TEST_CLASS(TestSalesRules)
#include "tst_salesrules.moc"
