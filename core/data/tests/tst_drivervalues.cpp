// Values through the driver under test: what a page binds comes back as it was written, each
// placeholder takes its own value, and a DATE reads the same on both drivers. Runs on the embedded
// engine and, in the ODBC run, through Qt's ODBC driver over the SQLite ODBC stand-in.
#include "connections.h"
#include "engine.h"
#include "testdatabase.h"
#include "testmain.h"

#include <QTest>

class TestDriverValues : public QObject {
    Q_OBJECT

    // Writes one row of tesmar.lab_amt in a Transaction, its values bound.
    static bool writeRow(const QVariant& day, const QVariant& name, const QVariant& price, const QVariant& applied)
    {
        Transaction t(Db::Erp, "test");
        SqlBuilder ins;
        ins.line("insert into tesmar.lab_amt (일자, 품명, 단가, 적용일)")
           .line("values (" + ins.bind(day) + ", " + ins.bind(name) + ", " + ins.bind(price) + ", " + ins.bind(applied) + ")");
        return t.execute(ins) && t.commit();
    }

private slots:
    void init() { OracleSqlite::setClock(QDateTime(QDate(2024, 7, 15), QTime(10, 20, 30))); }

    // Texts with Korean and apostrophes, NULLs (an empty text is NULL), and numbers with
    // fractions, bound on the way in and read back through the query routine.
    void boundValuesComeBackAsWritten_data()
    {
        QTest::addColumn<QVariant>("name");
        QTest::addColumn<QVariant>("price");
        QTest::addColumn<QString>("nameText");   // "<null>" for NULL
        QTest::addColumn<QString>("priceText");
        QTest::addColumn<double>("priceNumber");
        QTest::newRow("korean, apostrophes") << QVariant(QStringLiteral("홍'길동 ''자돈'' 사료")) << QVariant(1250)
                                              << QStringLiteral("홍'길동 ''자돈'' 사료") << QStringLiteral("1250") << 1250.0;
        QTest::newRow("fraction") << QVariant(QStringLiteral("양계")) << QVariant(1234.5625) << QStringLiteral("양계")
                                  << QStringLiteral("1234.5625") << 1234.5625;
        QTest::newRow("negative fraction") << QVariant(QStringLiteral("O'Brien")) << QVariant(-0.125)
                                           << QStringLiteral("O'Brien") << QStringLiteral("-0.125") << -0.125;
        QTest::newRow("null text, null number") << QVariant() << QVariant() << QStringLiteral("<null>") << QStringLiteral("<null>") << 0.0;
        QTest::newRow("empty text is null") << QVariant(QString()) << QVariant(0.5) << QStringLiteral("<null>")
                                            << QStringLiteral("0.5") << 0.5;
    }
    void boundValuesComeBackAsWritten()
    {
        QFETCH(QVariant, name);
        QFETCH(QVariant, price);
        QFETCH(QString, nameText);
        QFETCH(QString, priceText);
        QFETCH(double, priceNumber);
        TestDatabase db;
        QVERIFY(writeRow(124061, name, price, QVariant()));
        SqlBuilder q;
        q.line("select 품명, 단가, 일자 from tesmar.lab_amt where 일자 = " + q.bind(124061));
        RecordSet rs;
        QVERIFY(OpenQuery(q, rs));
        QCOMPARE(rs.recordCount(), 1);
        QCOMPARE(rs.isNull("품명") ? QStringLiteral("<null>") : rs.text("품명"), nameText);
        QCOMPARE(rs.isNull("단가") ? QStringLiteral("<null>") : rs.text("단가"), priceText);
        QCOMPARE(rs.number("단가"), priceNumber);
        QCOMPARE(rs.value("일자").toLongLong(), 124061);
        // The bound text finds its row again.
        if (!name.toString().isEmpty()) {
            SqlBuilder byName;
            byName.line("select count(*) from tesmar.lab_amt where 품명 = " + byName.bind(name));
            QVERIFY(OpenQuery(byName, rs));
            QCOMPARE(rs.value(0).toInt(), 1);
        }
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // Each placeholder takes the value bound to its own name (":p1" is not a part of ":p10"); a
    // placeholder left unbound or a bound name the statement does not hold is refused, as the
    // server refuses it.
    void placeholdersBindByExactName_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("expected");   // the row, or "fails: <start of the error>"
        QTest::newRow("p1 and p10") << "select :p10 || '-' || :p1 as v from dual" << QStringList{":p1", ":p10"} << "p10-p1";
        QTest::newRow("one name twice") << "select :p2 || :p2 as v from dual" << QStringList{":p2"} << "p2p2";
        QTest::newRow("in a literal it is text") << "select ':p1' || :p1 as v from dual" << QStringList{":p1"} << ":p1p1";
        QTest::newRow("in a comment it is nothing") << "select /* :p3 */ :p1 as v from dual -- :p4" << QStringList{":p1"} << "p1";
        QTest::newRow("p10 bound, p1 not") << "select :p1 as v from dual" << QStringList{":p10"} << "fails: ORA-01008";
        QTest::newRow("p1 bound, p10 written") << "select :p10 as v from dual" << QStringList{":p1", ":p10"} << "fails: ORA-01036";
    }
    void placeholdersBindByExactName()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, names);
        QFETCH(QString, expected);
        TestDatabase db;
        SqlBinds binds;
        for (const QString& n : names)
            binds.append({n, n.mid(1)});
        RecordSet rs;
        DbError e;
        const bool ok = gConErp->query(sql, binds, rs, &e);
        if (expected.startsWith(QLatin1String("fails: "))) {
            QVERIFY(!ok);
            QVERIFY2(e.description.startsWith(expected.mid(7)), qPrintable(e.description));
            QVERIFY(!e.lost);
            return;
        }
        QVERIFY2(ok, qPrintable(e.description));
        QCOMPARE(rs.text("v"), expected);
    }

    // A ledger amount written and read back through the query routine keeps every digit the
    // connection keeps (18 whole digits, 15 significant ones with a fraction, as the amount rule
    // tells the user): its text, its figure, and the sum of two lines of it read exactly.
    void ledgerAmountsReadExactly_data()
    {
        QTest::addColumn<QVariant>("bound");    // as a page binds a typed amount
        QTest::addColumn<QString>("shown");     // read back, and the figure it reads as
        QTest::addColumn<QString>("twice");     // the sum of two lines of it
        QTest::newRow("17 digits") << QVariant(qlonglong(12345678901234567LL)) << "12345678901234567" << "24691357802469134";
        QTest::newRow("18 digits") << QVariant(qlonglong(999999999999999999LL)) << "999999999999999999"
                                   << "1999999999999999998";
        QTest::newRow("18 digits negative") << QVariant(qlonglong(-123456789012345678LL)) << "-123456789012345678"
                                            << "-246913578024691356";
        QTest::newRow("2^53 + 1") << QVariant(qlonglong(9007199254740993LL)) << "9007199254740993" << "18014398509481986";
        QTest::newRow("fraction of 15 figures") << QVariant(QStringLiteral("1234567890123.45")) << "1234567890123.45"
                                                << "2469135780246.9";
        QTest::newRow("small fraction") << QVariant(QStringLiteral("-0.000123456789012345")) << "-0.000123456789012345"
                                        << "-0.00024691357802469";
    }
    void ledgerAmountsReadExactly()
    {
        QFETCH(QVariant, bound);
        QFETCH(QString, shown);
        QFETCH(QString, twice);
        TestDatabase db;
        {
            Transaction t(Db::Erp, "test");
            for (int line = 1; line <= 2; ++line) {
                SqlBuilder ins;
                ins.line("insert into proddta.f0911 (GLDOC, GLJELN, GLAA) values (77, " + ins.bind(line) + ", "
                         + ins.bind(bound) + ")");
                QVERIFY(t.execute(ins));
            }
            QVERIFY(t.commit());
        }
        RecordSet rs;
        QVERIFY(OpenQuery("select glaa from proddta.f0911 where gldoc = 77 order by gljeln", rs));
        QCOMPARE(rs.recordCount(), 2);
        QCOMPARE(rs.text(0), shown);
        Decimal figure;
        QCOMPARE(rs.decimalAt(0, 0, &figure), Decimal::Read::Number);
        QCOMPARE(figure.text(), shown);
        // The rows added as a grid's total row adds them, and the database's own sum.
        Decimal total;
        for (int row = 0; row < rs.recordCount(); ++row) {
            Decimal d;
            QCOMPARE(rs.decimalAt(row, 0, &d), Decimal::Read::Number);
            QVERIFY(total.add(d));
        }
        QCOMPARE(total.text(), twice);
        // The amount typed again finds its lines.
        SqlBuilder q;
        q.line("select count(*), sum(glaa) from proddta.f0911 where glaa = " + q.bind(bound));
        QVERIFY(OpenQuery(q, rs));
        QCOMPARE(rs.text(0), QStringLiteral("2"));
        QCOMPARE(rs.text(1), twice);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // A DATE read back: a day, a day with its time, and the server's clock.
    void datesReadTheSame()
    {
        TestDatabase db;
        QVERIFY(writeRow(1, QStringLiteral("day"), 1, QDate(2024, 3, 1)));
        RecordSet rs;
        QVERIFY(OpenQuery("select 적용일, sysdate as now from tesmar.lab_amt where 일자 = 1", rs));
        QCOMPARE(rs.value("적용일").toDate(), QDate(2024, 3, 1));
        QCOMPARE(rs.value("now").toDateTime(), QDateTime(QDate(2024, 7, 15), QTime(10, 20, 30)));
        QCOMPARE(rs.text("now"), QStringLiteral("2024-07-15 10:20:30"));
        // The bound day finds its row.
        SqlBuilder q;
        q.line("select count(*) from tesmar.lab_amt where 적용일 = " + q.bind(QDate(2024, 3, 1)));
        QVERIFY(OpenQuery(q, rs));
        QCOMPARE(rs.value(0).toInt(), 1);
    }

    void dateKeepsItsTimeOfDay()
    {
        TestDatabase db;
        QVERIFY(writeRow(2, QStringLiteral("time"), 1, QDateTime(QDate(2024, 3, 1), QTime(8, 30, 5))));
        RecordSet rs;
        QVERIFY(OpenQuery("select 적용일 from tesmar.lab_amt where 일자 = 2", rs));
        QCOMPARE(rs.value(0).toDateTime(), QDateTime(QDate(2024, 3, 1), QTime(8, 30, 5)));
        QCOMPARE(rs.text(0), QStringLiteral("2024-03-01 08:30:05"));
    }
};

XOV_TEST_CLASS(TestDriverValues)
#include "tst_drivervalues.moc"
