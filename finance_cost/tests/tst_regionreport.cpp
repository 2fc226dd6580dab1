// Page 1 "지역별 손익 자료 조회": per month and region with the stores' expenses (upper grid) and per
// region, store and customer (lower grid); the region of a store from its class-05 code row, the
// interest of a customer's month once, the upper button's refusal and question and the lower
// grid refilled after every completed upper run.
#include "financecostfixture.h"
#include "costmodel.h"
#include "financecosttest.h"
#include "page_customerreport.h"
#include "page_regionreport.h"
#include "testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {
std::unique_ptr<Frm재무원가> openOnPage1(const QDate& from, const QDate& to)
{
    // Today is in June: May is a past month for the total-average basis.
    return OpenOnPage(Frm재무원가::PageRegionReportIndex, from, to, QDate(2024, 6, 10));
}

// The fixture's May with two regions: 서울 of the stores 18100 and 18200 (30012 buys through both),
// 부산 of 18400 (30014), and 18300 without a region row (30013); expenses of 18100 and 18300 only.
void twoRegions(TestDatabase& db)
{
    CostFixture::oneMonth(db);
    CostFixture::store(db, "18100", nullptr, "01-서울");
    CostFixture::store(db, "18200", "강남직매소", "01-서울");
    CostFixture::store(db, "18300", "대전직매소");
    CostFixture::store(db, "18400", "부산직매소", "02-부산");
    db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1) values (30014,'바다농장','C')");
    CostFixture::sale(db, 30012, "2101M1B", 100, 50000, "18200");
    CostFixture::sale(db, 30013, "2101M1B", 100, 60000, "18300");
    CostFixture::sale(db, 30014, "2101M1B", 200, 100000, "18400");
    db.exec(Db::Erp, "insert into tesmar.a_dexp (년월,직매소,급여,상여,차량유지비,통신비,복리후생비,접대비,지급임차료,소모품비,잡비,"
                     "수도광열비) values ('202405','18100',1234.6,0,1000,1000,1000,1000,1000,1000,1000,1000)");
    db.exec(Db::Erp, "insert into tesmar.a_dexp (년월,직매소,급여,상여,차량유지비,통신비,복리후생비,접대비,지급임차료,소모품비,잡비,"
                     "수도광열비) values ('202405','18300',99999,1,1,1,1,1,1,1,1,1)");
    // April's expenses of a store, and a code row of another class naming the store without a
    // region: neither is May's region report.
    db.exec(Db::Erp, "insert into tesmar.a_dexp (년월,직매소,급여,상여,차량유지비,통신비,복리후생비,접대비,지급임차료,소모품비,잡비,"
                     "수도광열비) values ('202404','18100',500000,5,5,5,5,5,5,5,5,5)");
    db.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명,비고1) values ('06','18300','18300','03-대전')");
}
} // namespace

class TestRegionReport : public QObject {
    Q_OBJECT

private slots:
    // One click on the upper button fills both grids: regions with their stores' expenses above,
    // region, store and customer below; a store without a region row nowhere.
    void bothGrids()
    {
        TestDatabase db;
        twoRegions(db);
        auto w = openOnPage1(QDate(2024, 5, 1), QDate(2024, 5, 31));
        w->Page1->Cmd조회1->click();
        QVERIFY2(db.msgs.boxes.isEmpty(), qPrintable(db.msgs.texts().join(QLatin1Char('\n'))));
        QCOMPARE(w->Page0->LblMsg0->text(), QStringLiteral("OEM단가 기준"));
        const FlexGrid& up = *w->Page1->Msfg결과보고1;
        QCOMPARE(up.Rows(), 4);
        QCOMPARE(CellTexts(up, 1, 0, 5), (QStringList{"1", "부산", "", "", "200", "100,000"}));
        QCOMPARE(CellTexts(up, 2, 0, 5), (QStringList{"2", "서울", "", "", "2,035", "1,250,000"}));
        // No expense row in the region: "0"; exactly 0: empty; 1,234.6 counts 1,235.
        QCOMPARE(CellTexts(up, 1, 23, 34), (QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "", ""}));
        QCOMPARE(CellTexts(up, 2, 23, 34), (QStringList{"1,235", "", "1,000", "1,000", "1,000", "1,000", "1,000", "1,000",
                                                    "1,000", "1,000", "9,235", ""}));
        // The month's interest of 30012 once in its region's row.
        QCOMPARE(up.TextMatrix(2, ReportFigureColumn::BondInterest), QStringLiteral("5,945"));
        QCOMPARE(up.TextMatrix(2, ReportFigureColumn::OtherIncome), QStringLiteral("90,000"));
        QCOMPARE(CellTexts(up, 3, 1, 5), (QStringList{"합계", "", "", "2,235", "1,350,000"}));
        QCOMPARE(CellTexts(up, 3, 23, 34), (QStringList{"1,235", "", "1,000", "1,000", "1,000", "1,000", "1,000", "1,000",
                                                    "1,000", "1,000", "9,235", ""}));
        for (int c = 1; c <= 33; ++c)
            QCOMPARE(up.CellBackColor(3, c), QColor(255, 255, 0));
        QVERIFY(up.CellBackColor(3, 34) != QColor(255, 255, 0));
        QCOMPARE(up.CellBackColor(1, ReportFigureColumn::Iomc), QColor(178, 235, 244));
        QCOMPARE(up.RowHeight(2), 300);

        const FlexGrid& low = *w->Page1->Msfg결과보고2;
        QCOMPARE(low.Rows(), 5);
        QCOMPARE(CellTexts(low, 1, 0, 4), (QStringList{"1", "부산", "부산직매소", "바다농장", "200"}));
        QCOMPARE(CellTexts(low, 2, 1, 4), (QStringList{"서울", "강남직매소", "한우농장", "100"}));
        QCOMPARE(CellTexts(low, 3, 1, 4), (QStringList{"서울", "서울직매소", "한우농장", "1,935"}));
        // The interest split between the customer's two stores by weight.
        const double a = ShownNumber(low.TextMatrix(2, ReportFigureColumn::BondInterest)), b = ShownNumber(low.TextMatrix(3, ReportFigureColumn::BondInterest));
        QVERIFY2(a > 0 && b > a && qAbs(a + b - 5945) <= 1, qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
        QCOMPARE(CellTexts(low, 4, 3, 5), (QStringList{"합계", "2,235", "1,350,000"}));
        QCOMPARE(low.TextMatrix(4, ReportFigureColumn::BondInterest), QStringLiteral("5,945"));
        for (int c = 1; c <= 22; ++c)
            QCOMPARE(low.CellBackColor(4, c), QColor(255, 255, 0));
        QCOMPARE(low.CellBackColor(2, ReportFigureColumn::IomcLessInterest), QColor(92, 209, 229));

        // "직매소비용 상세" hides the detail of the filled grid, the sum stays.
        w->Page1->Chk직매소->click();
        QCOMPARE(up.ColWidth(23), 0);
        QVERIFY(up.ColWidth(33) > 0);
    }

    // Two months: a row per month above, one row per region, store and customer below with the
    // two months' interest.
    void twoMonths()
    {
        TestDatabase db;
        CostFixture::oneMonth(db);
        CostFixture::june(db);
        CostFixture::store(db, "18100", nullptr, "01-서울");
        db.exec(Db::Erp, "delete from proddta.f58k4250");
        db.exec(Db::Erp, "delete from tesmar.a_interest");
        db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1) values (30030,'두달농장','C')");
        CostFixture::sale(db, 30030, "2101M1B", 100, 50000);
        CostFixture::sale(db, 30030, "2101M1B", 100, 50000, "18100", 124162);
        CostFixture::interestOfTwoMonths(db, 30030);
        auto w = openOnPage1(QDate(2024, 5, 1), QDate(2024, 6, 30));
        w->Page1->Cmd조회1->click();
        QVERIFY2(db.msgs.boxes.isEmpty(), qPrintable(db.msgs.texts().join(QLatin1Char('\n'))));
        const FlexGrid& up = *w->Page1->Msfg결과보고1;
        QCOMPARE(up.Rows(), 4);
        QCOMPARE(CellTexts(up, 1, 1, 4), (QStringList{"서울", "", "", "100"}));
        QCOMPARE(up.TextMatrix(1, ReportFigureColumn::BondInterest), QStringLiteral("1,000"));
        QCOMPARE(up.TextMatrix(2, ReportFigureColumn::BondInterest), QStringLiteral("1,000"));
        const FlexGrid& low = *w->Page1->Msfg결과보고2;
        QCOMPARE(low.Rows(), 3);
        QCOMPARE(CellTexts(low, 1, 1, 4), (QStringList{"서울", "서울직매소", "두달농장", "200"}));
        QCOMPARE(low.TextMatrix(1, ReportFigureColumn::BondInterest), QStringLiteral("2,000"));
    }

    // The upper button refuses the total-average basis in the current month and asks about an
    // excluded customer; the lower one neither refuses nor asks. A failing upper statement still
    // lets the lower grid fill.
    void refusalQuestionAndFollowUp()
    {
        TestDatabase db;
        twoRegions(db);
        auto w = openOnPage1(QDate(2024, 5, 1), QDate(2024, 6, 30));
        w->OptStd[Frm재무원가::StdTotalAverage]->setChecked(true);
        w->Page1->Cmd조회1->click();
        QCOMPARE(db.msgs.texts(), QStringList{"총평균단가는 당월내역이 조회되지 않습니다."});
        QCOMPARE(w->Page1->Msfg결과보고2->Rows(), 1);
        QCOMPARE(w->Page0->LblMsg0->text(), QString());
        // The lower button runs, an excluded customer without a question.
        w->CboCust1->addItem(QStringLiteral("30014 [바다농장]"));
        db.msgs.clear();
        w->Page1->Cmd조회2->click();
        QVERIFY2(db.msgs.boxes.isEmpty(), qPrintable(db.msgs.texts().join(QLatin1Char('\n'))));
        QCOMPARE(w->Page0->LblMsg0->text(), QStringLiteral("총평균단가 기준 (당월이후는 조회 되지 않습니다.당월 원재료값이 없음!!!)"));
        QCOMPARE(w->Page1->Msfg결과보고2->Rows(), 4);
        QCOMPARE(w->Page1->Msfg결과보고1->Rows(), 1);

        // May alone: the question; No leaves both grids.
        w->DTPicker2->setDate(QDate(2024, 5, 31));
        db.msgs.answers << MsgButton::No;
        w->Page1->Cmd조회1->click();
        QCOMPARE(db.msgs.texts(), QStringList{"제외할 거래처가 있을 경우엔 1달 단위로 기간을 정하셔야 합니다. 계속하시겠습니까?"});
        QCOMPARE(w->Page1->Msfg결과보고1->Rows(), 1);
        QCOMPARE(w->Page1->Msfg결과보고2->Rows(), 4);

        // A failing upper statement: its box, the header alone above, the lower grid refilled.
        w->CboCust1->clear();
        db.exec(Db::Erp, "drop table tesmar.a_dexp");
        w->Page1->Msfg결과보고2->setRows(1);
        db.msgs.clear();
        w->Page1->Cmd조회1->click();
        QCOMPARE(db.msgs.boxes.size(), 1);
        QCOMPARE(w->Page1->Msfg결과보고1->Rows(), 1);
        QCOMPARE(w->Page1->Msfg결과보고2->Rows(), 5);
    }

    // Off page 1 neither button changes a grid.
    void onlyOnPage1()
    {
        TestDatabase db;
        twoRegions(db);
        auto w = openOnPage1(QDate(2024, 5, 1), QDate(2024, 5, 31));
        w->SSTab1->setCurrentIndex(Frm재무원가::PageCustomerReportIndex);
        w->Cmd조회1_Click();
        w->Cmd조회2_Click();
        QVERIFY(db.msgs.boxes.isEmpty());
        QCOMPARE(w->Page1->Msfg결과보고1->Rows(), 1);
        QCOMPARE(w->Page1->Msfg결과보고2->Rows(), 1);
        QCOMPARE(w->Page0->LblMsg0->text(), QString());
    }
};

XOV_TEST_CLASS(TestRegionReport)
#include "tst_regionreport.moc"
