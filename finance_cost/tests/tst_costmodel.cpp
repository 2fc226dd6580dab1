// The cost model without widgets: the line valuation of one month's sales with every figure, the
// step bands, the OEM other cost, the spread of interest and sundry income, the excluded
// customer's volumes, and the customer-group summary of page 0.
#include "costmodel.h"
#include "financecostfixture.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "recordset.h"
#include "testmain.h"

#include <QTest>

namespace {
// The valued lines of a run, by item code.
QList<QVariantMap> lines(const CostInputs& in, const ExcludedVolumes& ex, const CostVariant& v)
{
    SqlBuilder q;
    q.line(QStringLiteral("select * from ") + LineValuation(q, in, ex, v) + QStringLiteral(" z order by litm"));
    RecordSet rs;
    QList<QVariantMap> out;
    if (RunQuery(Db::Erp, q, rs) == QueryOutcome::Rows)
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            QVariantMap m;
            for (int c = 0; c < rs.fieldCount(); ++c)
                m.insert(rs.fieldName(c).toLower(), rs.value(c));
            out << m;
        }
    return out;
}

double n(const QVariantMap& m, const char* field)
{
    return m.value(QString::fromUtf8(field).toLower()).toDouble();
}
bool isNull(const QVariantMap& m, const char* field)
{
    return m.value(QString::fromUtf8(field).toLower()).isNull();
}
} // namespace

class TestCostModel : public QObject {
    Q_OBJECT

private slots:
    // Every figure of a QZ30, a QZ40 and a QZ50 line of one month.
    void figuresOfOneMonth()
    {
        TestDatabase db;
        CostFixture::oneMonth(db);
        // Sales and balances of the day before May and the day after it, and bands of another kind
        // and of April below and above every volume: none of them counts.
        CostFixture::sale(db, 30012, "2101M1B", 700, 900000, "18100", 124121);
        CostFixture::sale(db, 30012, "2104C1P", 700, 900000, "18100", 124153);
        for (const char* day : {"20240430", "20240601"})
            db.exec(Db::Erp, "insert into tesmar.a_interest (일자,거래처,채권액) values (?,'30012',50000000)", {QString::fromLatin1(day)});
        db.exec(Db::Erp, "insert into tesmar.a_stepexp (년월,구분,물량1,물량2,kg단가) values ('202405','3',-100000,100000,99)");
        db.exec(Db::Erp, "insert into tesmar.a_stepexp (년월,구분,물량1,물량2,kg단가) values ('202404','1',-100000,100000,88)");
        db.exec(Db::Erp, "insert into tesmar.a_stepexp (년월,구분,물량1,물량2,kg단가) values ('202404','2',-100000,100000,88)");
        const QList<QVariantMap> l = lines(CostFixture::may(PriceBasis::Oem), {}, CostVariant::CustomerGroups());
        QVERIFY2(l.size() == 3, qPrintable(db.msgs.texts().join(QLatin1Char('\n'))));
        const QVariantMap& own = l[1];   // 2101M1B
        QCOMPARE(own.value("litm").toString(), QStringLiteral("2101M1B"));
        QCOMPARE(n(own, "wt"), 1234.5678);
        QCOMPARE(n(own, "amt"), 800000.0);
        QCOMPARE(n(own, "원재료비"), 493827.0);
        QCOMPARE(n(own, "전력비배부액"), 12346.0);
        QCOMPARE(n(own, "연료비배부액"), 6173.0);
        QCOMPARE(n(own, "가공인건비"), 14815.0);
        QCOMPARE(n(own, "최종운반비"), 24691.0);
        QCOMPARE(n(own, "판매장려금"), 10469.0);
        QCOMPARE(n(own, "주선위탁"), 2835.0);
        QCOMPARE(n(own, "제조비배부액"), 8642.0);
        QCOMPARE(n(own, "판관비배부액"), 3704.0);   // the volume 10,000 on a shared bound: the lower band
        QCOMPARE(n(own, "채권이자"), 3963.0);
        QCOMPARE(qRound(n(own, "잡이익")), 57435);
        // The OEM product: its other cost (the average of two customers' rows), no selling step cost.
        const QVariantMap& oem = l[2];   // 2104C1P
        QCOMPARE(n(oem, "원재료비"), 75000.0);
        QVERIFY(isNull(oem, "판관비배부액"));
        QCOMPARE(n(oem, "제조비배부액"), 3500.0);
        // Goods: no power, fuel, processing or manufacturing cost.
        const QVariantMap& goods = l[0];   // 1104M2T
        for (const char* f : {"전력비배부액", "연료비배부액", "가공인건비", "제조비배부액"})
            QCOMPARE(n(goods, f), 0.0);
        QVERIFY(isNull(goods, "판관비배부액"));
        QCOMPARE(n(goods, "원재료비"), 80000.0);
        // The sundry income of the month is spread, not repeated.
        QCOMPARE(qRound(n(l[0], "잡이익") + n(l[1], "잡이익") + n(l[2], "잡이익")), 90000);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // The total-average basis adds the second freight part; the detail variant prices raw
    // material by the basis alone and spreads the month's interest over the month's lines.
    void basesAndVariants()
    {
        TestDatabase db;
        CostFixture::oneMonth(db);
        QList<QVariantMap> l = lines(CostFixture::may(PriceBasis::TotalAverage), {}, CostVariant::CustomerGroups());
        QVERIFY2(l.size() == 3, qPrintable(db.msgs.texts().join(QLatin1Char('\n'))));
        QCOMPARE(n(l[1], "최종운반비"), 28395.0);
        QCOMPARE(n(l[1], "원재료비"), 518518.0);   // 1234.5678 x 420
        l = lines(CostFixture::may(PriceBasis::Accounting), {}, CostVariant::Detail());
        QVERIFY2(l.size() == 3, qPrintable(db.msgs.texts().join(QLatin1Char('\n'))));
        QCOMPARE(n(l[2], "원재료비"), 205000.0);    // 500 x 410, the other cost unused
        // The month's interest spread over the month's lines by weight.
        QCOMPARE(qRound(n(l[0], "채권이자") + n(l[1], "채권이자") + n(l[2], "채권이자")), 5945);
        QVERIFY(qAbs(n(l[2], "채권이자") - 5945.0 * 500 / 1934.5678) < 1e-6);
    }

    // Step bands: the lowest band holding the volume, less the excluded customer's volumes.
    void stepBands_data()
    {
        QTest::addColumn<qint64>("own");
        QTest::addColumn<qint64>("oem");
        QTest::addColumn<double>("rate");   // 0: the month drops out
        QTest::newRow("on the shared bound") << qint64(0) << qint64(0) << 3.0;
        QTest::newRow("excluded below it") << qint64(10) << qint64(0) << 3.0;
        QTest::newRow("excluded: no own band, a total band") << qint64(12000) << qint64(0) << -1.0;
        QTest::newRow("net returns excluded: the upper band") << qint64(-5000) << qint64(0) << 5.0;
    }
    void stepBands()
    {
        QFETCH(qint64, own);
        QFETCH(qint64, oem);
        QFETCH(double, rate);
        TestDatabase db;
        CostFixture::oneMonth(db);
        const QList<QVariantMap> l = lines(CostFixture::may(PriceBasis::Oem), {Decimal::fromInteger(own), Decimal::fromInteger(oem)},
                                              CostVariant::MonthRegion());
        QVERIFY2(l.size() == 3, qPrintable(db.msgs.texts().join(QLatin1Char('\n'))));
        if (rate < 0)
            QVERIFY(isNull(l[1], "판관비배부액"));
        else
            QCOMPARE(n(l[1], "자물량단가"), rate);
    }

    // A month without a plant volume drops out.
    void monthWithoutVolume()
    {
        TestDatabase db;
        CostFixture::oneMonth(db);
        db.exec(Db::Erp, "delete from tesmar.a_operate");
        QVERIFY(lines(CostFixture::may(PriceBasis::Oem), {}, CostVariant::MonthRegion()).isEmpty());
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // The profit ladder of figures past what a double holds: every digit in the cells and the
    // total row.
    void profitLadderExact()
    {
        const QStringList fields{"amt", "판매장려금", "원재료비", "최종운반비", "주선위탁", "전력비배부액", "연료비배부액",
                                 "가공인건비", "제조비배부액", "판관비배부액", "채권이자", "잡이익"};
        RecordSet rs;
        rs.reset(fields);
        for (int row = 0; row < 2; ++row)
            for (const QString& f : fields)
                rs.appendCell(f == u"amt" ? QVariant(qint64(12345678901234567)) : f == u"채권이자" ? QVariant(qint64(1)) : QVariant(0));
        rs.finishRows();
        FlexGrid g;
        g.setCols(7);
        GridFillOptions options;
        options.totalRow = true;
        FillGrid(g, rs, ProfitColumns({1, 2, 3, 4, 5, 6}), options);
        QCOMPARE(g.TextMatrix(1, 1), QStringLiteral("12,345,678,901,234,567"));   // iomc
        QCOMPARE(g.TextMatrix(1, 5), QStringLiteral("12,345,678,901,234,566"));   // less the interest
        QCOMPARE(g.TextMatrix(1, 6), QStringLiteral("12,345,678,901,234,566"));
        QCOMPARE(g.TextMatrix(3, 1), QStringLiteral("24,691,357,802,469,134"));
        QCOMPARE(g.TextMatrix(3, 5), QStringLiteral("24,691,357,802,469,132"));
    }

    // The excluded customer's volumes by class.
    void excludedVolumes()
    {
        TestDatabase db;
        CostFixture::oneMonth(db);
        // The customer's sales of the day before May and the day after it: not in May's volumes.
        CostFixture::sale(db, 30012, "2101M1B", 700, 900000, "18100", 124121);
        CostFixture::sale(db, 30012, "2104C1P", 700, 900000, "18100", 124153);
        CostInputs in = CostFixture::may(PriceBasis::Oem);
        in.excludedCustomer = 30012;
        RecordSet rs;
        QCOMPARE(RunQuery(Db::Erp, ExcludedVolumeStatement(in), rs), QueryOutcome::Rows);
        const ExcludedVolumes v = ExcludedVolumesOf(rs);
        QCOMPARE(v.own.text(), QStringLiteral("1234.5678"));
        QCOMPARE(v.oem.text(), QStringLiteral("500"));
        in.excludedCustomer = 99999;
        RecordSet none;
        RunQuery(Db::Erp, ExcludedVolumeStatement(in), none);
        const ExcludedVolumes zero = ExcludedVolumesOf(none);
        QVERIFY(zero.own.isZero());
        QVERIFY(zero.oem.isZero());
        // The excluded customer's lines are gone.
        in.excludedCustomer = 30012;
        QVERIFY(lines(in, v, CostVariant::CustomerGroups()).isEmpty());
    }

    // A customer whose period amounts net to 0 no longer fails the statement.
    void customerNettingToZero()
    {
        TestDatabase db;
        CostFixture::oneMonth(db);
        CostFixture::sale(db, 30013, "2101M1B", 100, 50000);
        CostFixture::sale(db, 30013, "5101M1B", 10, -50000);
        const QList<QVariantMap> l = lines(CostFixture::may(PriceBasis::Oem), {}, CostVariant::CustomerGroups());
        QVERIFY2(l.size() == 4, qPrintable(db.msgs.texts().join(QLatin1Char('\n'))));
    }
};

XOV_TEST_CLASS(TestCostModel)
#include "tst_costmodel.moc"
