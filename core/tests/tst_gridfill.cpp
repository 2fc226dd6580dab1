// Filling a grid from a query's result by a table of columns.
#include "gridfill.h"
#include "testdatabase.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>

namespace {
// 거래처 (text), 일자 (text yyyymmdd), 수량 (integer), 금액 (real), 비고 (text or null)
void makeResult(RecordSet& rs)
{
    rs.reset({"거래처", "일자", "수량", "금액", "비고"});
    struct Row {
        const char* name;
        const char* date;
        qint64 qty;
        double amount;
        const char* note;
    };
    const Row rows[] = {
        {"가나상사", "20240105", 1200, 1500.4, "급송"},
        {"다라농장", "20240106", 0, 0.5, nullptr},
        {"마바축산", "20240107", 35, 12000.6, ""},
    };
    for (const Row& r : rows) {
        const QByteArray n = QByteArray(r.name), d = QByteArray(r.date);
        rs.appendText(n.constData(), int(n.size()));
        rs.appendText(d.constData(), int(d.size()));
        rs.appendInt(r.qty);
        rs.appendReal(r.amount);
        if (r.note)
            rs.appendText(r.note, int(qstrlen(r.note)));
        else
            rs.appendNull();
    }
    rs.finishRows();
}

QStringList row(FlexGrid& g, int r)
{
    QStringList out;
    for (int c = 0; c < g.Cols(); ++c)
        out << g.TextMatrix(r, c);
    return out;
}
}

class TestGridFill : public QObject {
    Q_OBJECT

private slots:
    // A DATE from the database shows as yyyy-mm-dd unless its column gives a pattern; a DATE
    // computed by the query (no declared type) as well; a text column that holds such a text stays.
    void dateColumnsShowTheShortForm()
    {
        TestDatabase db;
        QVERIFY(db.exec(Db::Erp, "insert into tesmar.schedule (일자, 순번, 입력일, 제목) values ('20240301', 1, ?, ?)",
                        {QDateTime(QDate(2024, 3, 1), QTime(8, 30)), "2024-03-01 08:30:00"}));
        RecordSet rs;
        QVERIFY(OpenQuery(SqlBuilder("select 입력일 a, 입력일 b, trunc(입력일) c, 제목 d "
                                     "from tesmar.schedule"),
                          rs));
        QCOMPARE(rs.text("a"), QStringLiteral("2024-03-01 08:30:00"));
        QCOMPARE(rs.dateTime("c"), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
        FlexGrid g;
        g.setCols(5);
        FillGrid(g, rs,
                 {{.col = 1, .field = "a"}, {.col = 2, .field = "b", .format = "yyyy/mm/dd hh:nn"},
                  {.col = 3, .field = "c"}, {.col = 4, .field = "d"}});
        QCOMPARE(row(g, 1), QStringList({"1", "2024-03-01", "2024/03/01 08:30", "2024-03-01", "2024-03-01 08:30:00"}));
        QVERIFY(db.msgs.texts().isEmpty());
    }

    void columnsFormatsAndTotals()
    {
        RecordSet rs;
        makeResult(rs);
        rs.move(1);
        FlexGrid g;
        g.setCols(7);
        g.setTextMatrix(0, 1, QStringLiteral("거래처"));
        const QColor yellow(255, 255, 0), pink(255, 192, 203), red(255, 0, 0);
        const QList<GridColumn> columns{
            {.col = 0, .align = flexAlignCenterCenter},   // keeps the running number
            {.col = 1, .field = "거래처", .align = flexAlignLeftCenter, .totalText = "합  계"},
            {.col = 2, .field = "일자", .format = "@@@@/@@/@@", .prefix = " "},
            {.col = 3, .field = "수량", .format = "#,###", .total = GridTotal::Sum, .totalFormat = "#,##0"},
            {.col = 4, .field = "금액", .format = "#,##0", .align = flexAlignRightCenter,
             .foreColor = [red](const RecordSet& r) { return r.number("금액") > 10000 ? red : QColor(); },
             .total = GridTotal::SumShown},
            // Both colours of a cell from two rules: the third row gets both, the first only the
            // text colour (its ground is the row rule's), the second neither.
            {.col = 5, .field = "비고",
             .backColor = [yellow](const RecordSet& r) { return r.number("금액") > 10000 ? yellow : QColor(); },
             .foreColor = [red](const RecordSet& r) { return r.number("금액") > 1000 ? red : QColor(); }},
            {.col = 6, .format = "#,##0.0", .text = [](const RecordSet& r) { return QString::number(r.number("금액") / 10); },
             .total = GridTotal::Sum},
            {.col = 9, .field = "거래처"},   // beyond the grid: skipped
        };
        GridFillOptions options;
        options.rowHeight = 300;
        options.totalRow = true;
        options.totalBackColor = yellow;
        options.rowBackColor = [pink](const RecordSet& r) { return r.text("비고") == "급송" ? pink : QColor(); };
        QCOMPARE(FillGrid(g, rs, columns, options), 3);

        QCOMPARE(g.Rows(), 5);
        QCOMPARE(g.TextMatrix(0, 1), QStringLiteral("거래처"));
        QCOMPARE(row(g, 1), QStringList({"1", "가나상사", " 2024/01/05", "1,200", "1,500", "급송", "150.0"}));
        QCOMPARE(row(g, 2), QStringList({"2", "다라농장", " 2024/01/06", "", "1", "", "0.1"}));
        QCOMPARE(row(g, 3), QStringList({"3", "마바축산", " 2024/01/07", "35", "12,001", "", "1,200.1"}));
        // The value sum of 수량, the shown sum of 금액, the sum of the computed column (150.04 + 0.05 +
        // 1200.06 = 1350.15 exactly, half rounded away from zero).
        QCOMPARE(row(g, 4), QStringList({"", "합  계", "", "1,235", "13,502", "", "1,350.2"}));
        QCOMPARE(g.CellBackColor(1, 0), pink);
        QCOMPARE(g.CellBackColor(2, 0), g.BackColor());
        QCOMPARE(g.CellForeColor(3, 4), red);
        QCOMPARE(g.CellForeColor(1, 4), g.ForeColor());
        QCOMPARE(g.CellBackColor(4, 6), yellow);
        QCOMPARE(g.CellBackColor(3, 5), yellow);
        QCOMPARE(g.CellForeColor(3, 5), red);
        QCOMPARE(g.CellBackColor(1, 5), pink);
        QCOMPARE(g.CellForeColor(1, 5), red);
        QCOMPARE(g.CellBackColor(2, 5), g.BackColor());
        QCOMPARE(g.CellForeColor(2, 5), g.ForeColor());
        QCOMPARE(g.ColAlignment(0), flexAlignCenterCenter);
        QCOMPARE(g.ColAlignment(1), flexAlignLeftCenter);
        QCOMPARE(g.ColAlignment(4), flexAlignRightCenter);
        QVERIFY(g.Redraw());
        QCOMPARE(rs.position(), 1);
    }

    // The stored bytes of a row's text or DATE field, and nothing for a null or a number.
    void storedBytesOfAField()
    {
        RecordSet rs;
        rs.reset({"이름", "일자", "수량", "비고"});
        const QByteArray name = QByteArray("은빛농장"), day = QByteArray("2024-03-15 00:00:00");
        rs.appendText(name.constData(), int(name.size()));
        rs.appendDate(day.constData(), int(day.size()));
        rs.appendInt(7);
        rs.appendNull();
        rs.finishRows();
        QCOMPARE(QString::fromUtf8(rs.bytesAt(0, 0)), QStringLiteral("은빛농장"));
        QCOMPARE(rs.bytesAt(0, 1), QByteArrayView("2024-03-15 00:00:00"));
        QVERIFY(rs.bytesAt(0, 2).isEmpty());
        QVERIFY(rs.bytesAt(0, 3).isEmpty());
        QVERIFY(rs.bytesAt(1, 0).isEmpty());
        QVERIFY(rs.bytesAt(0, 4).isEmpty());
        // Null and number read without a QVariant, as at() reads them.
        const QList<bool> nulls{rs.isNullAt(0, 0), rs.isNullAt(0, 1), rs.isNullAt(0, 2), rs.isNullAt(0, 3),
                                rs.isNullAt(1, 0), rs.isNullAt(0, 4)};
        QCOMPARE(nulls, (QList<bool>{false, false, false, true, true, true}));
        QCOMPARE(rs.numberAt(0, 2), 7.0);
        QCOMPARE(rs.numberAt(0, 3), 0.0);
        QCOMPARE(rs.numberAt(0, 0), 0.0);
    }

    void refillLeavesNothingOfTheLastFill()
    {
        RecordSet rs;
        makeResult(rs);
        FlexGrid g;
        g.setCols(3);
        g.setRows(10);
        for (int r = 1; r < 10; ++r) {
            g.setTextMatrix(r, 2, QStringLiteral("old"));
            g.setRowBackColor(r, Qt::cyan);
        }
        FillGrid(g, rs, {{.col = 1, .field = "거래처"}});
        QCOMPARE(g.Rows(), 4);
        QCOMPARE(row(g, 3), QStringList({"3", "마바축산", ""}));
        QCOMPARE(g.CellBackColor(3, 2), g.BackColor());
        // Appending continues the running number below the rows already there.
        GridFillOptions more;
        more.append = true;
        FillGrid(g, rs, {{.col = 2, .field = "수량", .format = "#,##0"}}, more);
        QCOMPARE(g.Rows(), 7);
        QCOMPARE(row(g, 4), QStringList({"4", "", "1,200"}));
        QCOMPARE(row(g, 3), QStringList({"3", "마바축산", ""}));
    }

    void fillingTellsTheViewOnce()
    {
        RecordSet rs;
        rs.reset({"n", "t"});
        for (int i = 0; i < 2000; ++i) {
            rs.appendInt(i);
            const QByteArray t = QByteArray::number(i * 7);
            rs.appendText(t.constData(), int(t.size()));
        }
        rs.finishRows();
        FlexGrid g;
        g.setCols(3);
        g.show();
        QSignalSpy changed(g.model(), &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(g.model(), &QAbstractItemModel::rowsInserted);
        GridFillOptions o;
        o.runningNumber = false;
        o.rowBackColor = [](const RecordSet& r) { return r.number("n") == 10 ? QColor(Qt::yellow) : QColor(); };
        FillGrid(g, rs, {{.col = 0, .field = "n"}, {.col = 2, .fieldIndex = 1}}, o);
        QCOMPARE(inserted.count(), 1);
        QVERIFY(changed.count() <= 1);
        QCOMPARE(g.model()->rowCount(), 2000);
        QCOMPARE(g.TextMatrix(2000, 2), QStringLiteral("13993"));
        QCOMPARE(g.CellBackColor(11, 1), QColor(Qt::yellow));
    }

    // A field shows as its stored value reads, under the column's pattern where one is given:
    // texts (one that ends like a time, bytes that are no UTF-8, an empty one), integers, reals,
    // dates (as a date, not as their stored text) and nulls.
    void fieldShowsItsStoredValue_data()
    {
        QTest::addColumn<QVariant>("stored");   // a QByteArray is stored as UTF-8 text
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Korean text") << QVariant(QByteArray("사료 상담")) << QString() << QStringLiteral("사료 상담");
        QTest::newRow("text ending like a time") << QVariant(QByteArray("09:30")) << QString() << QStringLiteral("09:30");
        QTest::newRow("bytes that are no UTF-8") << QVariant(QByteArray("a\xFF" "b")) << QString()
                                                << QStringLiteral("a\uFFFDb");
        QTest::newRow("figure text under a pattern") << QVariant(QByteArray("12345")) << QStringLiteral("#,##0")
                                                    << QStringLiteral("12,345");
        QTest::newRow("negative integer") << QVariant(qlonglong(-1234567)) << QString() << QStringLiteral("-1234567");
        QTest::newRow("integer under a pattern") << QVariant(qlonglong(1234567)) << QStringLiteral("#,##0")
                                                << QStringLiteral("1,234,567");
        QTest::newRow("real") << QVariant(0.1) << QString() << QStringLiteral("0.1");
        QTest::newRow("real under a pattern") << QVariant(2.25) << QStringLiteral("#,##0.0") << QStringLiteral("2.3");
        QTest::newRow("empty text") << QVariant(QByteArray("")) << QString() << QString();
        QTest::newRow("date") << QVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 30))) << QString()
                              << QStringLiteral("2024-03-05");
        QTest::newRow("date under a pattern") << QVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 30)))
                                              << QStringLiteral("yyyy.mm.dd") << QStringLiteral("2024.03.05");
        QTest::newRow("null") << QVariant() << QString() << QString();
        QTest::newRow("null under a pattern") << QVariant() << QStringLiteral("#,##0") << QString();
        // Figures of more digits than a double keeps show every digit.
        QTest::newRow("17-digit integer under a pattern") << QVariant(qlonglong(12345678901234567)) << QStringLiteral("#,##0")
                                                         << QStringLiteral("12,345,678,901,234,567");
        QTest::newRow("18-digit integer under a pattern") << QVariant(qlonglong(999999999999999999)) << QStringLiteral("#,##0")
                                                         << QStringLiteral("999,999,999,999,999,999");
        QTest::newRow("64-bit minimum under a pattern") << QVariant(qlonglong(std::numeric_limits<qint64>::min()))
                                                       << QStringLiteral("#,##0") << QStringLiteral("-9,223,372,036,854,775,808");
        QTest::newRow("integer under a percent") << QVariant(qlonglong(12345678901234567)) << QStringLiteral("0%")
                                                << QStringLiteral("1234567890123456700%");
        QTest::newRow("integer in thousands") << QVariant(qlonglong(12345678901234567)) << QStringLiteral("#,##0,")
                                             << QStringLiteral("12,345,678,901,235");
        QTest::newRow("22-digit text under a pattern") << QVariant(QByteArray("1234567890123456789012")) << QStringLiteral("#,##0")
                                                      << QStringLiteral("1,234,567,890,123,456,789,012");
        QTest::newRow("large real without a pattern") << QVariant(1e20) << QString() << QStringLiteral("100000000000000000000");
        QTest::newRow("small real without a pattern") << QVariant(1e-06) << QString() << QStringLiteral("0.000001");
        QTest::newRow("real under a percent") << QVariant(0.0725) << QStringLiteral("0.00%") << QStringLiteral("7.25%");
    }

    // A total row adds its column's figures exactly: stored integers of 17 and 18 digits, reals
    // and texts, as stored (Sum) and as shown (SumShown).
    void totalRowsAddExactly_data()
    {
        QTest::addColumn<QVariantList>("stored");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("shownTotal");
        QTest::newRow("17- and 18-digit integers")
            << QVariantList{qlonglong(999999999999999999), qlonglong(999999999999999999), qlonglong(12345678901234567)}
            << QStringLiteral("2,012,345,678,901,234,565.00") << QStringLiteral("2,012,345,678,901,234,565");
        QTest::newRow("a debit and a credit that cancel")
            << QVariantList{qlonglong(9999999999999999), qlonglong(-9999999999999999), qlonglong(1)}
            << QStringLiteral("1.00") << QStringLiteral("1");
        QTest::newRow("reals") << QVariantList{0.25, 1234567890123.5, 0.5} << QStringLiteral("1,234,567,890,124.25")
                               << QStringLiteral("1,234,567,890,125");
        QTest::newRow("texts past 64 bits")
            << QVariantList{QByteArray("99999999999999999999"), QByteArray("1")}
            << QStringLiteral("100,000,000,000,000,000,000.00") << QStringLiteral("100,000,000,000,000,000,000");
        QTest::newRow("a figure past what is held")
            << QVariantList{QByteArray("1"), QByteArray("123456789012345678901234567890123456789")}
            << QStringLiteral("####") << QStringLiteral("####");
    }
    void totalRowsAddExactly()
    {
        QFETCH(QVariantList, stored);
        QFETCH(QString, total);
        QFETCH(QString, shownTotal);
        RecordSet rs;
        rs.reset({"값"});
        for (const QVariant& v : stored) {
            if (v.typeId() == QMetaType::QByteArray)
                rs.appendText(v.toByteArray().constData(), int(v.toByteArray().size()));
            else if (v.typeId() == QMetaType::Double)
                rs.appendReal(v.toDouble());
            else
                rs.appendInt(v.toLongLong());
        }
        rs.finishRows();
        FlexGrid g;
        g.setCols(3);
        GridFillOptions options;
        options.totalRow = true;
        FillGrid(g, rs,
                 {{.col = 1, .field = "값", .format = "#,##0.00", .total = GridTotal::Sum},
                  {.col = 2, .field = "값", .format = "#,##0", .total = GridTotal::SumShown}},
                 options);
        const int last = g.Rows() - 1;
        QCOMPARE(last, int(stored.size()) + 1);
        QCOMPARE(g.TextMatrix(last, 1), total);
        QCOMPARE(g.TextMatrix(last, 2), shownTotal);
    }
    // A stored double shows one text in its cell and in the total row of its column alone: its
    // shortest decimal, past 2^53 too (never 1,499,999,999,999,999,889,... beside 1,500,...).
    void storedDoubleShowsAsItsTotal_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1.5e30 grouped") << 1.5e30 << "#,##0" << "1,500,000,000,000,000,000,000,000,000,000";
        QTest::newRow("1.5e30 plain") << 1.5e30 << "" << "1500000000000000000000000000000";
        QTest::newRow("2^60 grouped") << 1152921504606846976.0 << "#,##0" << "1,152,921,504,606,847,000";
        QTest::newRow("-1e25 with decimals") << -1e25 << "#,##0.00" << "-10,000,000,000,000,000,000,000,000.00";
        QTest::newRow("a tenth") << 0.1 << "#,##0.0" << "0.1";
    }
    void storedDoubleShowsAsItsTotal()
    {
        QFETCH(double, stored);
        QFETCH(QString, pattern);
        QFETCH(QString, shown);
        RecordSet rs;
        rs.reset({"값"});
        rs.appendReal(stored);
        rs.finishRows();
        FlexGrid g;
        g.setCols(2);
        GridFillOptions options;
        options.totalRow = true;
        FillGrid(g, rs, {{.col = 1, .field = "값", .format = pattern, .total = GridTotal::Sum}}, options);
        QCOMPARE(g.TextMatrix(1, 1), shown);
        if (!pattern.isEmpty())
            QCOMPARE(g.TextMatrix(2, 1), shown);
    }

    // Numbers a driver handed over as their text (the server's NUMBER through ODBC) show and add
    // with every digit: past 64 bits and past what a double gives back.
    void numberTextsShowEveryDigit()
    {
        RecordSet rs;
        rs.reset({"값"});
        for (const char* text : {"123456789012345678901234.5", "9999999999.999999", "12345678901234567", "-0.000001"})
            rs.appendNumberText(QString::fromLatin1(text));
        rs.finishRows();
        FlexGrid g;
        g.setCols(3);
        GridFillOptions options;
        options.totalRow = true;
        FillGrid(g, rs,
                 {{.col = 1, .field = "값", .format = "#,##0.000000", .total = GridTotal::Sum},
                  {.col = 2, .field = "값", .total = GridTotal::Sum}},
                 options);
        QCOMPARE(g.TextMatrix(1, 1), QStringLiteral("123,456,789,012,345,678,901,234.500000"));
        QCOMPARE(g.TextMatrix(2, 1), QStringLiteral("9,999,999,999.999999"));
        QCOMPARE(g.TextMatrix(3, 1), QStringLiteral("12,345,678,901,234,567.000000"));
        QCOMPARE(g.TextMatrix(4, 1), QStringLiteral("-0.000001"));
        QCOMPARE(g.TextMatrix(2, 2), QStringLiteral("9999999999.999999"));
        QCOMPARE(g.TextMatrix(5, 1), QStringLiteral("123,456,801,358,034,580,135,801.499998"));
    }

    void fieldShowsItsStoredValue()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, pattern);
        QFETCH(QString, shown);
        RecordSet rs;
        rs.reset({"값"});
        for (int r = 0; r < 2; ++r) {   // the second row as the first: a kept buffer leaves nothing behind
            if (stored.typeId() == QMetaType::QByteArray)
                rs.appendText(stored.toByteArray().constData(), int(stored.toByteArray().size()));
            else if (stored.typeId() == QMetaType::LongLong)
                rs.appendInt(stored.toLongLong());
            else if (stored.typeId() == QMetaType::Double)
                rs.appendReal(stored.toDouble());
            else if (stored.typeId() == QMetaType::QDateTime)
                rs.appendCell(stored);
            else
                rs.appendNull();
        }
        rs.finishRows();
        FlexGrid g;
        g.setCols(2);
        FillGrid(g, rs, {{.col = 1, .field = "값", .format = pattern}});
        QCOMPARE(g.TextMatrix(1, 1), shown);
        QCOMPARE(g.TextMatrix(2, 1), shown);
    }

    void missingFieldLeavesTheColumnEmpty()
    {
        RecordSet rs;
        makeResult(rs);
        FlexGrid g;
        g.setCols(2);
        QTest::ignoreMessage(QtWarningMsg, "FillGrid: no field 없는필드 for column 1");
        FillGrid(g, rs, {{.col = 1, .field = "없는필드"}});
        QCOMPARE(row(g, 1), QStringList({"1", ""}));
    }

    void narrowColumnsGrowToTheirTexts()
    {
        RecordSet rs;
        makeResult(rs);
        FlexGrid g;
        g.setCols(3);
        g.setColWidth(1, 300);       // far too narrow for a customer name
        g.setColWidth(2, 0);         // hidden on purpose
        FillGrid(g, rs, {{.col = 1, .field = "거래처"}, {.col = 2, .field = "거래처"}});
        const QFontMetrics fm(g.font());
        int widest = 0;
        for (int r = 1; r < g.Rows(); ++r)
            widest = qMax(widest, fm.horizontalAdvance(g.TextMatrix(r, 1)));
        QVERIFY(g.ColWidth(1) >= widest * FlexGrid::TwipsPerPixel);
        QCOMPARE(g.ColWidth(2), 0);
        // Wide enough already: left as it is.
        g.setColWidth(1, 30000);
        FillGrid(g, rs, {{.col = 1, .field = "거래처"}});
        QCOMPARE(g.ColWidth(1), 30000);
    }

    // A text of 4,000 bytes (a remark, a name) widens its column no further than the grid shows
    // at once: the header and the columns after it stay in view, the text ends in "…" in its
    // cell. A column the page drew wider keeps its width; a grid not yet given a size has no bound.
    void longTextGrowsNoWiderThanTheGrid_data()
    {
        QTest::addColumn<bool>("sized");
        QTest::addColumn<bool>("fitToTexts");   // FitColumnsToTexts, else FillGrid's widening
        QTest::newRow("filled") << true << false;
        QTest::newRow("fitted to its texts") << true << true;
        QTest::newRow("no size yet") << false << false;
    }
    void longTextGrowsNoWiderThanTheGrid()
    {
        QFETCH(bool, sized);
        QFETCH(bool, fitToTexts);
        RecordSet rs;
        rs.reset({"차량번호", "비고"});
        const QByteArray remark = QString(2000, QChar(0xAC00)).toUtf8();
        rs.appendText("4521", 4);
        rs.appendText(remark.constData(), int(remark.size()));
        rs.finishRows();
        FlexGrid g;
        g.setCols(4);
        g.setTextMatrix(0, 1, QStringLiteral("차량번호"));
        g.setTextMatrix(0, 2, QStringLiteral("비고"));
        g.setTextMatrix(0, 3, QStringLiteral("입력자"));
        for (int c = 0; c < 4; ++c)
            g.setColWidth(c, 1000);
        if (sized)
            g.resize(640, 300);
        FillGrid(g, rs, {{.col = 1, .field = "차량번호"}, {.col = 2, .field = "비고"}});
        if (fitToTexts)
            FitColumnsToTexts(g);
        const int inside = (640 - 2 * g.frameWidth()) * FlexGrid::TwipsPerPixel;
        if (!sized) {
            QVERIFY(g.ColWidth(2) > 100000);
            return;
        }
        QVERIFY2(g.ColWidth(2) <= inside, qPrintable(QString::number(g.ColWidth(2))));
        QVERIFY(g.ColWidth(2) > 1000);
        // The long column takes the room the others leave: the last column's edge stays in view.
        int row = 0;
        for (int c = 0; c < g.Cols(); ++c)
            row += g.ColWidth(c);
        QVERIFY2(row <= inside, qPrintable(QStringLiteral("%1 > %2").arg(row).arg(inside)));
        QVERIFY(g.ColWidth(1) > 0);
        // The drawn width a page gave wider than the grid stays.
        g.setColWidth(2, 20000);
        FillGrid(g, rs, {{.col = 1, .field = "차량번호"}, {.col = 2, .field = "비고"}});
        QCOMPARE(g.ColWidth(2), 20000);
    }

    // A page that keeps its drawn widths (widenToFit off) keeps them for its texts and its
    // headers; a column it formats as a number, or totals, still widens to its figures and its
    // total row, drawn bold or not, so that none is cut.
    void figureColumnsWidenWhereWideningIsOff_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("total");   // a GridTotal
        QTest::addColumn<bool>("bold");   // the total row drawn bold afterwards, and widened again
        QTest::addColumn<bool>("widens");
        QTest::newRow("formatted") << "#,##0" << int(GridTotal::None) << false << true;
        QTest::newRow("formatted, total row") << "#,###" << int(GridTotal::Sum) << false << true;
        QTest::newRow("unformatted, total row") << "" << int(GridTotal::Sum) << false << true;
        QTest::newRow("formatted, bold total row") << "#,##0" << int(GridTotal::Sum) << true << true;
        QTest::newRow("text pattern") << "@@@@" << int(GridTotal::None) << false << false;
        QTest::newRow("unformatted") << "" << int(GridTotal::None) << false << false;
    }
    void figureColumnsWidenWhereWideningIsOff()
    {
        QFETCH(QString, format);
        QFETCH(int, total);
        QFETCH(bool, bold);
        QFETCH(bool, widens);
        RecordSet rs;
        rs.reset({"거래처", "금액"});
        for (const char* amount : {"1234567890", "123456789012345"}) {
            rs.appendText("가나상사", int(qstrlen("가나상사")));
            rs.appendText(amount, int(qstrlen(amount)));
        }
        rs.finishRows();
        FlexGrid g;
        g.setCols(3);
        g.setTextMatrix(0, 1, QStringLiteral("거래처명칭"));
        g.setTextMatrix(0, 2, QStringLiteral("잔액합계금액"));
        g.setColWidth(1, 300);
        g.setColWidth(2, 300);
        GridFillOptions options;
        options.widenToFit = false;
        options.totalRow = total != int(GridTotal::None);
        FillGrid(g, rs, {{.col = 1, .field = "거래처"}, {.col = 2, .field = "금액", .format = format, .total = GridTotal(total)}}, options);
        const int last = g.Rows() - 1;
        if (bold) {
            g.setCellFontBold(last, 2, true);
            WidenColumnsToFit(g);
        }
        // The names and the headers keep the drawn width (but where the whole widening ran).
        if (!bold)
            QCOMPARE(g.ColWidth(1), 300);
        QFont boldFont = g.font();
        boldFont.setBold(true);
        const QFontMetrics fm(g.font()), bm(boldFont);
        int widest = 0;
        for (int r = 1; r <= last; ++r)
            widest = qMax(widest, (g.CellFontBold(r, 2) ? bm : fm).horizontalAdvance(g.TextMatrix(r, 2)));
        if (format != u"@@@@")
            QCOMPARE(g.TextMatrix(2, 2), format.isEmpty() ? QStringLiteral("123456789012345") : QStringLiteral("123,456,789,012,345"));
        if (options.totalRow)
            QCOMPARE(g.TextMatrix(last, 2), format.isEmpty() ? QStringLiteral("123458023580235") : QStringLiteral("123,458,023,580,235"));
        if (widens) {
            QVERIFY2(g.columnWidth(2) >= widest, qPrintable(QStringLiteral("%1 < %2").arg(g.columnWidth(2)).arg(widest)));
        } else {
            QCOMPARE(g.ColWidth(2), 300);
        }
    }

    // Below the first 300 rows the texts longer than those above count too: running numbers of
    // five digits (the top rows once a header sort turns the grid round) and a rare long name.
    void textsBelowTheSampledRowsFit()
    {
        RecordSet rs;
        rs.reset({"계정명"});
        for (int i = 0; i < 12000; ++i) {
            const QByteArray t = i == 11000 ? QByteArray("원재료-국내운반비 및 하역비") : QByteArray("현금");
            rs.appendText(t.constData(), int(t.size()));
        }
        rs.finishRows();
        FlexGrid g;
        g.setCols(2);
        g.setColWidth(0, 500);
        g.setColWidth(1, 600);
        FillGrid(g, rs, {{.col = 1, .field = "계정명"}});
        const QFontMetrics fm(g.font());
        QVERIFY(g.ColWidth(0) >= fm.horizontalAdvance(QStringLiteral("12000")) * FlexGrid::TwipsPerPixel);
        QVERIFY(g.ColWidth(1) >= fm.horizontalAdvance(QStringLiteral("원재료-국내운반비 및 하역비")) * FlexGrid::TwipsPerPixel);
        // After a header sort the largest numbers stand on top, whole.
        g.Sort(1, g.Rows() - 1, 0, 0, flexSortNumericDescending);
        QCOMPARE(g.TextMatrix(1, 0), QStringLiteral("12000"));
        QVERIFY(g.columnWidth(0) >= fm.horizontalAdvance(QStringLiteral("12000")));
    }
};

XOV_TEST_CLASS(TestGridFill)
#include "tst_gridfill.moc"
