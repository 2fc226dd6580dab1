// A DATE reads the same whatever the driver hands over: the embedded engine's text or the ODBC
// driver's date and time.
#include "recordset.h"
#include "testmain.h"

#include <QTest>

class TestRecordSet : public QObject {
    Q_OBJECT

private slots:
    void dateIsOneFormWhateverTheDriver()
    {
        RecordSet rs;
        rs.reset({"engine", "odbc", "day", "none"});
        const QByteArray engine("2024-03-01 08:30:00");
        rs.appendDate(engine.constData(), int(engine.size()));
        rs.appendCell(QDateTime(QDate(2024, 3, 1), QTime(8, 30)));
        rs.appendCell(QDate(2024, 3, 1));
        rs.appendCell(QVariant(QMetaType(QMetaType::QDateTime)));
        rs.finishRows();

        const QDateTime at(QDate(2024, 3, 1), QTime(8, 30));
        QCOMPARE(rs.text("engine"), QStringLiteral("2024-03-01 08:30:00"));
        QCOMPARE(rs.text("odbc"), QStringLiteral("2024-03-01 08:30:00"));
        QCOMPARE(rs.text("day"), QStringLiteral("2024-03-01 00:00:00"));
        QCOMPARE(rs.value("engine"), QVariant(at));
        QCOMPARE(rs.value("odbc"), QVariant(at));
        QCOMPARE(rs.dateTime("day"), QDate(2024, 3, 1).startOfDay());
        QVERIFY(rs.isNull("none"));
        QCOMPARE(rs.text("none"), QString());

        // The usual filter compares the DATE's text.
        rs.setFilter("odbc", "2024-03-01 08:30:00");
        QCOMPARE(rs.recordCount(), 1);
        rs.setFilter("odbc", "2024-03-01T08:30:00.000");
        QCOMPARE(rs.recordCount(), 0);
    }

    // A real reads with every digit it holds and no exponent: in the program's form (0.5) and as
    // the server writes it (.5), which the statement console and the result files print.
    void realsWithoutExponent_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("server");
        QTest::newRow("a millionth") << 1e-6 << QStringLiteral("0.000001") << QStringLiteral(".000001");
        QTest::newRow("ten to the twentieth") << 1e20 << QStringLiteral("100000000000000000000")
                                              << QStringLiteral("100000000000000000000");
        QTest::newRow("a negative quarter") << -0.25 << QStringLiteral("-0.25") << QStringLiteral("-.25");
        QTest::newRow("seventeen digits") << 123456789012345.61 << QStringLiteral("123456789012345.61")
                                          << QStringLiteral("123456789012345.61");
        QTest::newRow("a whole real") << 12.0 << QStringLiteral("12") << QStringLiteral("12");
    }

    void realsWithoutExponent()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QFETCH(QString, server);
        RecordSet rs;
        rs.reset({"n", "i"});
        rs.appendReal(value);
        rs.appendInt(-7);
        rs.finishRows();
        QCOMPARE(rs.text(0), text);
        QString line;
        rs.appendServerTextTo(0, line);
        line += QLatin1Char('|');
        rs.appendServerTextTo(1, line);
        QCOMPARE(line, server + QStringLiteral("|-7"));
    }
};

XOV_TEST_CLASS(TestRecordSet)
#include "tst_recordset.moc"
