// Display patterns of grid cells and the test of whether a text reads as a number.
#include "numberformat.h"
#include "testmain.h"

#include <QTest>

class TestNumberFormat : public QObject {
    Q_OBJECT

private slots:
    void readsAsNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<double>("value");
        QTest::newRow("digits") << "12" << true << 12.0;
        QTest::newRow("sign, separators, point") << "-1,234.5" << true << -1234.5;
        QTest::newRow("plus sign") << "+7" << true << 7.0;
        QTest::newRow("blanks around") << "  0.5 " << true << 0.5;
        QTest::newRow("tabs around") << "\t42\t" << true << 42.0;
        QTest::newRow("point first") << ".5" << true << 0.5;
        QTest::newRow("point last") << "3." << true << 3.0;
        QTest::newRow("grouped with decimals") << "12,000.6" << true << 12000.6;
        QTest::newRow("leading zeros") << "000123" << true << 123.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blank") << "   " << false << 0.0;
        QTest::newRow("sign only") << "-" << false << 0.0;
        QTest::newRow("point only") << "." << false << 0.0;
        QTest::newRow("comma first") << ",123" << false << 0.0;
        QTest::newRow("comma last") << "123," << false << 0.0;
        QTest::newRow("two commas") << "1,,2" << false << 0.0;
        QTest::newRow("comma among decimals") << "1.234,5" << false << 0.0;
        QTest::newRow("two points") << "1.2.3" << false << 0.0;
        QTest::newRow("letter") << "12a" << false << 0.0;
        QTest::newRow("exponent") << "1e5" << false << 0.0;
        QTest::newRow("blank after sign") << "- 5" << false << 0.0;
        QTest::newRow("hangul") << "합계" << false << 0.0;
        QTest::newRow("date text") << "2024/01/05" << false << 0.0;
    }
    void readsAsNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, reads);
        QFETCH(double, value);
        double v = -99;
        QCOMPARE(ParseNumber(text, &v), reads);
        QCOMPARE(ReadsAsNumber(text), reads);
        if (reads)
            QCOMPARE(v, value);
        QCOMPARE(NumberOf(text), value);
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("#,##0 grouped") << "#,##0" << 1234567.0 << "1,234,567";
        QTest::newRow("#,##0 zero") << "#,##0" << 0.0 << "0";
        QTest::newRow("#,##0 negative rounds") << "#,##0" << -1234.5 << "-1,235";
        QTest::newRow("#,##0 half away from zero") << "#,##0" << 2.5 << "3";
        QTest::newRow("#,##0 small negative") << "#,##0" << -0.4 << "0";
        QTest::newRow("#,### zero empty") << "#,###" << 0.0 << "";
        QTest::newRow("#,### rounds to zero") << "#,###" << 0.4 << "";
        QTest::newRow("#,### value") << "#,###" << 1234.0 << "1,234";
        QTest::newRow("###,##0") << "###,##0" << 999.0 << "999";
        QTest::newRow("### no separators") << "###" << 12000.6 << "12001";
        QTest::newRow("### zero") << "###" << 0.0 << "";
        QTest::newRow("###,# grouped") << "###,#" << 12000.6 << "12,001";
        QTest::newRow("###,# zero") << "###,#" << 0.0 << "";
        QTest::newRow("###,##0.0") << "###,##0.0" << 1234.56 << "1,234.6";
        QTest::newRow("#,###.### some decimals") << "#,###.###" << 1234.5 << "1,234.5";
        QTest::newRow("#,###.### rounded") << "#,###.###" << 1.23456 << "1.235";
        QTest::newRow("#,###.### whole keeps point") << "#,###.###" << 2.0 << "2.";
        QTest::newRow("#,##0.00") << "#,##0.00" << 0.5 << "0.50";
        QTest::newRow("#,##0.00 decimal half") << "#,##0.00" << 1.005 << "1.01";
        QTest::newRow("#,###.000 no leading zero") << "#,###.000" << 0.5 << ".500";
        QTest::newRow("#,###.00 zero") << "#,###.00" << 0.0 << ".00";
        QTest::newRow("#,###.###0") << "#,###.###0" << 12.5 << "12.5000";
        QTest::newRow("#,#0.00") << "#,#0.00" << 1234.5 << "1,234.50";
        QTest::newRow("###.00") << "###.00" << 42.0 << "42.00";
        QTest::newRow("###.00 hundred") << "###.00" << 100.0 << "100.00";
        QTest::newRow("0") << "0" << 3.7 << "4";
        QTest::newRow("00") << "00" << 5.0 << "05";
        QTest::newRow("000") << "000" << 7.0 << "007";
        QTest::newRow("0#:##:## time") << "0#:##:##" << 93000.0 << "09:30:00";
        QTest::newRow("0#:##:## afternoon") << "0#:##:##" << 235959.0 << "23:59:59";
        QTest::newRow("0#:##:## midnight") << "0#:##:##" << 0.0 << "00:00:00";
        QTest::newRow("####/##/## date") << "####/##/##" << 20240105.0 << "2024/01/05";
        QTest::newRow("####-## month") << "####-##" << 202401.0 << "2024-01";
        QTest::newRow("00/00/00") << "00/00/00" << 240105.0 << "24/01/05";
        QTest::newRow("more digits than places") << "##:##" << 123456.0 << "1234:56";
        QTest::newRow("negative section") << "#,##0;(#,##0)" << -1234.0 << "(1,234)";
        QTest::newRow("zero section") << "#,##0;-#,##0;\"-\"" << 0.0 << "-";
        QTest::newRow("percent") << "0.0%" << 0.123 << "12.3%";
        QTest::newRow("thousands scaling") << "#,##0," << 1234567.0 << "1,235";
        QTest::newRow("literal text") << "#,##0\"원\"" << 1500.0 << "1,500원";
        QTest::newRow("large") << "#,##0" << 123456789012.0 << "123,456,789,012";
    }
    void numbers()
    {
        QFETCH(QString, pattern);
        QFETCH(double, value);
        QFETCH(QString, shown);
        QCOMPARE(FormatNumber(value, pattern), shown);
        QCOMPARE(DisplayPattern(pattern).format(QVariant(value)), shown);
    }

    void texts_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("date text") << "@@@@/@@/@@" << "20240105" << "2024/01/05";
        QTest::newRow("date text, page with '-'") << "@@@@-@@-@@" << "20240105" << "2024-01-05";
        QTest::newRow("short text filled from the right") << "@@@@/@@/@@" << "123" << "    / 1/23";
        QTest::newRow("empty text") << "@@@@/@@/@@" << "" << "    /  /  ";
        QTest::newRow("longer text") << "@@@@/@@" << "12345678" << "123456/78";
        QTest::newRow("time text keeps zero") << "@@:@@:@@" << "093000" << "09:30:00";
        QTest::newRow("optional places") << "&&&-&&" << "1234" << "12-34";
        QTest::newRow("left to right") << "!@@@@" << "ab" << "ab  ";
        QTest::newRow("upper case") << ">@@@" << "abc" << "ABC";
        QTest::newRow("number pattern on number text") << "####/##/##" << "20240105" << "2024/01/05";
        QTest::newRow("number pattern on padded time") << "0#:##:##" << "093000" << "09:30:00";
        QTest::newRow("number pattern on grouped text") << "###" << "1,234" << "1234";
        QTest::newRow("number pattern, blanks around") << "#,##0" << "  12 " << "12";
        QTest::newRow("number pattern leaves other text") << "#,##0" << "합계" << "합계";
        QTest::newRow("number pattern leaves empty text") << "####/##/##" << "" << "";
        QTest::newRow("no pattern") << "" << " as is " << " as is ";
    }
    void texts()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(FormatText(text, pattern), shown);
        QCOMPARE(FormatValue(QVariant(text), pattern), shown);
    }

    void datePatterns_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("shown");
        const QVariant at(QDateTime(QDate(2024, 3, 1), QTime(8, 30, 5)));
        QTest::newRow("date, no pattern") << at << "" << "2024-03-01";
        QTest::newRow("yyyy-mm-dd") << at << "yyyy-mm-dd" << "2024-03-01";
        QTest::newRow("yyyy/mm/dd") << at << "yyyy/mm/dd" << "2024/03/01";
        QTest::newRow("hh:nn") << at << "hh:nn" << "08:30";
        QTest::newRow("yyyy-mm-dd hh:nn") << at << "yyyy-mm-dd hh:nn" << "2024-03-01 08:30";
        QTest::newRow("upper-case pattern") << at << "YYYY/MM/DD" << "2024/03/01";
        QTest::newRow("DATE text") << QVariant("2024-03-01 08:30:05") << "yyyy/mm/dd" << "2024/03/01";
        QTest::newRow("day text") << QVariant("20240301") << "yyyy-mm-dd" << "2024-03-01";
        QTest::newRow("text that is no date") << QVariant("미정") << "yyyy-mm-dd" << "미정";
        QTest::newRow("null") << QVariant() << "yyyy-mm-dd" << "";
        QTest::newRow("date under a number pattern") << at << "#,##0" << "2024-03-01 08:30:05";
    }
    void datePatterns()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, pattern);
        QFETCH(QString, shown);
        QCOMPARE(FormatValue(value, pattern), shown);
    }

    void fieldValues()
    {
        QCOMPARE(FormatValue(QVariant(), "#,##0"), QString());
        QCOMPARE(FormatValue(QVariant(), "@@@@/@@/@@"), QString());
        QCOMPARE(FormatValue(QVariant(qlonglong(1234)), "#,##0"), QStringLiteral("1,234"));
        QCOMPARE(FormatValue(QVariant(20240105), "@@@@/@@/@@"), QStringLiteral("2024/01/05"));
        QCOMPARE(FormatValue(QVariant(12000.6), QString()), QStringLiteral("12000.6"));
        QCOMPARE(FormatValue(QVariant(), "#,##0;-#,##0;0;\"없음\""), QStringLiteral("없음"));
        QCOMPARE(PlainNumberText(-0.0), QStringLiteral("0"));
        QCOMPARE(PlainNumberText(1e20), QStringLiteral("100000000000000000000"));
    }
};

XOV_TEST_CLASS(TestNumberFormat)
#include "tst_numberformat.moc"
