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
        // Past 2^53 a double's shortest digits, as its figure reads (Decimal::fromDouble), never
        // the binary value's own (1499999999999999889...).
        QTest::newRow("1.5e30") << 1.5e30 << QStringLiteral("1500000000000000000000000000000")
                                << QStringLiteral("1500000000000000000000000000000");
        QTest::newRow("2^60") << 1152921504606846976.0 << QStringLiteral("1152921504606847000")
                              << QStringLiteral("1152921504606847000");
        QTest::newRow("a negative 1e25") << -1e25 << QStringLiteral("-10000000000000000000000000")
                                         << QStringLiteral("-10000000000000000000000000");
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
        Decimal figure;
        QCOMPARE(rs.decimalAt(0, 0, &figure), Decimal::Read::Number);
        QCOMPARE(figure.text(), text);
        QString line;
        rs.appendServerTextTo(0, line);
        line += QLatin1Char('|');
        rs.appendServerTextTo(1, line);
        QCOMPARE(line, server + QStringLiteral("|-7"));
    }

    // A number a driver hands over as its text is held as the embedded engine holds one, and
    // reads back with every digit: a whole number as an integer, a figure a double gives back as
    // that double, and any other as its exact decimal.
    void numberTextsKeepEveryDigit_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<int>("kind");   // RecordSet::Field::Kind
        QTest::addColumn<QString>("text");
        QTest::newRow("17 digits") << "12345678901234567" << int(RecordSet::Field::Integer) << "12345678901234567";
        QTest::newRow("negative 19 digits") << "-9223372036854775808" << int(RecordSet::Field::Integer)
                                            << "-9223372036854775808";
        QTest::newRow("20 digits") << "12345678901234567890" << int(RecordSet::Field::Text) << "12345678901234567890";
        QTest::newRow("a fraction") << "-1234.50" << int(RecordSet::Field::Real) << "-1234.5";
        QTest::newRow("the server's point") << ".25" << int(RecordSet::Field::Real) << "0.25";
        QTest::newRow("17 figures a double gives back") << "123456789012345.67" << int(RecordSet::Field::Real)
                                                        << "123456789012345.67";
        QTest::newRow("16 figures a double does not give back") << "9999999999.999999" << int(RecordSet::Field::Text)
                                                                << "9999999999.999999";
        QTest::newRow("38 figures") << "1234567890123456789012345678.9012345678" << int(RecordSet::Field::Text)
                                    << "1234567890123456789012345678.9012345678";
        QTest::newRow("40 figures rounded to 38") << "-.0066666666666666666666666666666666666666667"
                                                  << int(RecordSet::Field::Text) << "-0.0066666666666666666666666666666666666667";
        QTest::newRow("no number") << "1E+40" << int(RecordSet::Field::Text) << "1E+40";
    }
    void numberTextsKeepEveryDigit()
    {
        QFETCH(QString, driver);
        QFETCH(int, kind);
        QFETCH(QString, text);
        RecordSet rs;
        rs.reset({"n"});
        rs.appendNumberText(driver);
        rs.finishRows();
        QCOMPARE(int(rs.fieldAt(0, 0).kind), kind);
        QCOMPARE(rs.text(0), text);
        // Its figure, where the text is one, is that decimal.
        Decimal figure;
        if (Decimal::fromText(text, &figure) == Decimal::Read::Number) {
            QCOMPARE(rs.decimalAt(0, 0, &figure), Decimal::Read::Number);
            QCOMPARE(figure.text(), text);
        } else {
            QCOMPARE(rs.decimalAt(0, 0, &figure), Decimal::Read::NotNumber);
        }
    }
};

XOV_TEST_CLASS(TestRecordSet)
#include "tst_recordset.moc"
