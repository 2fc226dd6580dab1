// The rules of the finance-cost window without widgets: pages by department, role tag and id,
// the period of a month choice, the excluded customer of a list entry and the resize rules.
#include "financecostrules.h"
#include "rightslists.h"
#include "testmain.h"

#include <QTest>

using Pages = QList<int>;

class TestFinanceCostRules : public QObject {
    Q_OBJECT

private slots:
    void rights_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("etc1");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<Pages>("pages");
        QTest::addColumn<int>("first");
        QTest::addColumn<bool>("editor");
        const Pages all{0, 1, 2, 3}, exec{0, 1}, none{};
        QTest::newRow("자금") << "자금" << "" << "TST00001" << all << 1 << false;
        QTest::newRow("전산") << "전산" << "" << "TST00001" << all << 1 << false;
        QTest::newRow("임원") << "임원" << "" << "TST00001" << exec << 1 << false;
        QTest::newRow("회장") << "회장" << "" << "TST00001" << exec << 1 << false;
        QTest::newRow("연구") << "연구" << "" << "TST00001" << Pages{0} << 0 << false;
        QTest::newRow("영업, cost tag") << "영업" << "원가" << "TST00001" << exec << 1 << false;
        QTest::newRow("영업, cost-page list") << "영업" << "" << "DAW85297" << exec << 1 << false;
        // The first rule comes first: a listed 전산 user loses pages 2 and 3.
        QTest::newRow("전산, cost-page list") << "전산" << "" << "DAW85297" << exec << 1 << false;
        QTest::newRow("전산, cost tag") << "전산" << "원가" << "TST00001" << exec << 1 << false;
        QTest::newRow("영업") << "영업" << "" << "TST00001" << none << 0 << false;
        QTest::newRow("영업, notice editor") << "영업" << "" << "VIZ48316" << none << 0 << false;
        QTest::newRow("자금, notice editor") << "자금" << "" << "VIZ48316" << all << 1 << true;
        QTest::newRow("연구, notice editor") << "연구" << "" << "VIZ48316" << Pages{0} << 0 << true;
        QTest::newRow("자금팀") << "자금팀" << "" << "TST00001" << none << 0 << false;
        QTest::newRow("blank after 연구") << "연구 " << "" << "TST00001" << none << 0 << false;
        QTest::newRow("lower-case id") << "영업" << "" << "daw85297" << none << 0 << false;
        QTest::newRow("원가팀 tag") << "영업" << "원가팀" << "TST00001" << none << 0 << false;
    }
    void rights()
    {
        QFETCH(QString, dept);
        QFETCH(QString, etc1);
        QFETCH(QString, userId);
        QFETCH(Pages, pages);
        QFETCH(int, first);
        QFETCH(bool, editor);
        const FinanceCostRights r = WorkOutFinanceCostRights(dept, etc1, userId, RightsLists::withDefaults());
        Pages on;
        for (int p = 0; p < FinanceCostRights::kPages; ++p)
            if (r.pageEnabled[size_t(p)])
                on << p;
        QCOMPARE(on, pages);
        QCOMPARE(r.firstPage, first);
        QCOMPARE(r.loadGoesOn, !pages.isEmpty());
        QCOMPARE(r.noticeEditor, editor);
    }

    // Lists of the settings take the place of the defaults.
    void rightsFromOtherLists()
    {
        RightsLists lists = RightsLists::withDefaults();
        lists.set(QString::fromLatin1(kCostPageUserIds), {QStringLiteral("ABC12345")});
        lists.set(QString::fromLatin1(kNoticeEditorUserIds), {QStringLiteral("ABC12345")});
        FinanceCostRights r = WorkOutFinanceCostRights(QStringLiteral("영업"), QString(), QStringLiteral("ABC12345"), lists);
        QVERIFY(r.pageEnabled[0] && r.pageEnabled[1] && !r.pageEnabled[2]);
        QVERIFY(r.noticeEditor);
        r = WorkOutFinanceCostRights(QStringLiteral("영업"), QString(), QStringLiteral("DAW85297"), lists);
        QVERIFY(!r.loadGoesOn);
    }

    void monthChoice_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        const QDate d(2024, 5, 10);
        QTest::newRow("leap February") << d << "2월" << QDate(2024, 2, 1) << QDate(2024, 2, 29);
        QTest::newRow("this month") << d << "5월" << QDate(2024, 5, 1) << QDate(2024, 5, 31);
        QTest::newRow("later month: last year") << d << "12월" << QDate(2023, 12, 1) << QDate(2023, 12, 31);
        QTest::newRow("June: last year") << d << "6월" << QDate(2023, 6, 1) << QDate(2023, 6, 30);
        QTest::newRow("February of a common year") << QDate(2025, 3, 1) << "2월" << QDate(2025, 2, 1) << QDate(2025, 2, 28);
        QTest::newRow("later February, last year a leap year") << QDate(2025, 1, 15) << "2월" << QDate(2024, 2, 1) << QDate(2024, 2, 29);
        QTest::newRow("1 January, January") << QDate(2025, 1, 1) << "1월" << QDate(2025, 1, 1) << QDate(2025, 1, 31);
        QTest::newRow("no month") << d << "" << d << d;
        QTest::newRow("13월") << d << "13월" << d << d;
        QTest::newRow("0월") << d << "0월" << d << d;
        QTest::newRow("no 월") << d << "5" << d << d;
        QTest::newRow("text") << d << "오월" << d << d;
    }
    void monthChoice()
    {
        QFETCH(QDate, today);
        QFETCH(QString, choice);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        const DatePeriod p = MonthChoicePeriod(choice, today);
        QCOMPARE(p.from, from);
        QCOMPARE(p.to, to);
    }

    void monthTexts()
    {
        QCOMPARE(PreviousMonthText(QDate(2025, 1, 1)), QStringLiteral("202412"));
        QCOMPARE(MonthText(QDate(2025, 1, 1)), QStringLiteral("202501"));
        QCOMPARE(PreviousMonthText(QDate(2024, 3, 31)), QStringLiteral("202402"));
    }

    void excludedCustomer_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<qint64>("an8");   // 0: none
        QTest::newRow("five digits") << "30012 [한우농장]" << qint64(30012);
        QTest::newRow("six digits") << "300125 [한우농장]" << qint64(300125);
        QTest::newRow("four digits") << "3001 [한우농장]" << qint64(3001);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("no bracket") << "30012" << qint64(0);
        QTest::newRow("a name first") << "농장 [30012]" << qint64(0);
        QTest::newRow("an apostrophe") << "3001' [x]" << qint64(0);
        QTest::newRow("a blank in front") << " 30012 [x]" << qint64(0);
    }
    void excludedCustomer()
    {
        QFETCH(QString, entry);
        QFETCH(qint64, an8);
        const std::optional<qint64> got = ExcludedCustomerOf(entry);
        QCOMPARE(got.value_or(0), an8);
        QCOMPARE(MakeCostInputs(QDate(2024, 5, 1), QDate(2024, 5, 31), PriceBasis::Oem, entry).excludedCustomer, got);
    }

    void inputs()
    {
        const CostInputs in = MakeCostInputs(QDate(2023, 12, 31), QDate(2024, 2, 29), PriceBasis::TotalAverage, QString());
        QCOMPARE(in.julianFrom, 123365);
        QCOMPARE(in.julianTo, 124060);
        QCOMPARE(in.dayFrom, QStringLiteral("20231231"));
        QCOMPARE(in.dayTo, QStringLiteral("20240229"));
        QCOMPARE(in.monthFrom, QStringLiteral("202312"));
        QCOMPARE(in.monthTo, QStringLiteral("202402"));
        QCOMPARE(in.basis, PriceBasis::TotalAverage);
        QVERIFY(!in.excludedCustomer);
    }

    void resize_data()
    {
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("tabHeight");   // -1: kept
        QTest::addColumn<int>("tabWidth");
        QTest::newRow("large") << 9000 << 15600 << 7000 << 15250;
        QTest::newRow("at the thresholds") << 6000 << 5000 << -1 << -1;
        QTest::newRow("just above") << 6001 << 5001 << 4001 << 4651;
    }
    void resize()
    {
        QFETCH(int, h);
        QFETCH(int, w);
        QFETCH(int, tabHeight);
        QFETCH(int, tabWidth);
        const FinanceCostSizes s = FinanceCostResize(h, w);
        QCOMPARE(s.ssTab1Height.value_or(-1), tabHeight);
        QCOMPARE(s.reportGridsHeight.value_or(-1), tabHeight < 0 ? -1 : h - 3200);
        QCOMPARE(s.lowerGridHeight.value_or(-1), tabHeight < 0 ? -1 : h - 5900);
        QCOMPARE(s.ssTab1Width.value_or(-1), tabWidth);
        QCOMPARE(s.gridsWidth.value_or(-1), tabWidth < 0 ? -1 : w - 500);
    }
};

XOV_TEST_CLASS(TestFinanceCostRules)
#include "tst_financecostrules.moc"
