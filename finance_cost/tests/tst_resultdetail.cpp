// Page 3 "재무팀 결과조회": one row per customer, store, product and month with the rates behind it,
// the interest and sundry income of a customer's month spread over its lines by weight, the zero
// filters, the question, the page test and the total row.
#include "financecostfixture.h"
#include "financecosttest.h"
#include "messages.h"
#include "page_result.h"
#include "testmain.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {
std::unique_ptr<Frm재무원가> openOnPage3(const QDate& from = QDate(2024, 5, 1), const QDate& to = QDate(2024, 5, 31))
{
    return OpenOnPage(Frm재무원가::PageResultIndex, from, to, QDate(2024, 5, 10));
}

// The texts of one column's data rows.
QStringList column(const FlexGrid& g, int col)
{
    QStringList out;
    for (int r = 1; r < g.Rows() - 1; ++r)
        out << g.TextMatrix(r, col);
    return out;
}

// Counts the wait cursors shown while installed (the program's own cursor otherwise).
struct BusyCount {
    static inline int shown = 0;
    static bool busy()
    {
        const QCursor* c = QApplication::overrideCursor();
        return c && c->shape() == Qt::WaitCursor;
    }
    static void install(void (*show)())
    {
        SetBusyCursorHooks({busy, show, [] { QApplication::restoreOverrideCursor(); }});
    }
    BusyCount()
    {
        shown = 0;
        install([] {
            ++shown;
            QApplication::setOverrideCursor(Qt::WaitCursor);
        });
    }
    ~BusyCount()
    {
        install([] { QApplication::setOverrideCursor(Qt::WaitCursor); });
    }
};

} // namespace

class TestResultDetail : public QObject {
    Q_OBJECT

private slots:
    // The fixture's three lines of May: item by item, the figures, the rates, the colours and the
    // total row; the interest shares add up to the month's interest.
    void linesOfOneMonth()
    {
        TestDatabase db;
        CostFixture::oneMonth(db);
        auto w = openOnPage3();
        w->Page3->Cmd결과조회->click();
        QVERIFY2(db.msgs.boxes.isEmpty(), qPrintable(db.msgs.texts().join(QLatin1Char('\n'))));
        const FlexGrid& g = *w->Page3->Msfg결과조회;
        QCOMPARE(w->Page3->LblMsg3->text(), QStringLiteral("OEM단가 기준"));
        QCOMPARE(g.Rows(), 5);
        QCOMPARE(column(g, 4), (QStringList{"1104M2T", "2101M1B", "2104C1P"}));
        QCOMPARE(column(g, 1), (QStringList{"30012", "30012", "30012"}));
        QCOMPARE(column(g, 2), (QStringList{" 한우농장", " 한우농장", " 한우농장"}));
        QCOMPARE(column(g, 3), (QStringList{"2024년05월", "2024년05월", "2024년05월"}));
        QCOMPARE(column(g, 5), (QStringList{"산란 전기사료", "양돈 자돈사료", "양돈 포유사료"}));
        // The own product: every figure.
        QStringList own;
        for (int c = 6; c <= 20; ++c)
            own << g.TextMatrix(2, c);
        QCOMPARE(own, (QStringList{"1,235", "800,000", "10,469", "493,827", "24,691", "2,835", "268,178", "12,346",
                                   "6,173", "14,815", "234,844", "8,642", "226,202", "3,704", "222,498"}));
        // The OEM product prices raw material by the basis, its other cost unused.
        QCOMPARE(g.TextMatrix(3, 9), QStringLiteral("200,000"));
        QCOMPARE(g.TextMatrix(3, 19), QString());
        // Goods: no power, fuel, processing or manufacturing cost.
        for (int c : {13, 14, 15, 17, 19})
            QCOMPARE(g.TextMatrix(1, c), QString());
        // The month's interest (5,945) and sundry income (90,000) spread by weight: shares add up.
        double interest = 0, sundry = 0;
        for (int r = 1; r <= 3; ++r) {
            interest += ShownNumber(g.TextMatrix(r, 21));
            sundry += ShownNumber(g.TextMatrix(r, 22));
        }
        QVERIFY2(qAbs(interest - 5945) <= 1, qPrintable(QString::number(interest)));
        QVERIFY2(qAbs(sundry - 90000) <= 1, qPrintable(QString::number(sundry)));
        QCOMPARE(g.TextMatrix(4, 21), QStringLiteral("5,945"));
        QCOMPARE(g.TextMatrix(4, 22), QStringLiteral("90,000"));
        // The ladder's last steps on the row's shares: 손익계산4 and IOMC-채권이자.
        const double iomc = ShownNumber(g.TextMatrix(2, 12));
        QVERIFY(qAbs(ShownNumber(g.TextMatrix(2, 38)) - (iomc - ShownNumber(g.TextMatrix(2, 21)))) <= 1);
        QVERIFY(qAbs(ShownNumber(g.TextMatrix(2, 23))
                     - (ShownNumber(g.TextMatrix(2, 20)) - ShownNumber(g.TextMatrix(2, 21)) - ShownNumber(g.TextMatrix(2, 22)))) <= 1);
        // The rates behind the own product's row.
        QStringList rates;
        for (int c = 24; c <= 37; ++c)
            rates << g.TextMatrix(2, c);
        QCOMPARE(rates, (QStringList{"M", "10", "5", "20", "3", "3.00", "7.00", "2.000", "0.010", "1.000", "0.002", "400",
                                     "QZ30", "서울직매소"}));
        // Colours and the total row.
        QCOMPARE(g.CellBackColor(1, 12), QColor(178, 235, 244));
        QCOMPARE(g.CellBackColor(1, 23), QColor(255, 216, 216));
        QCOMPARE(g.CellBackColor(1, 38), QColor(92, 209, 229));
        QCOMPARE(g.TextMatrix(4, 5), QStringLiteral("합계"));
        QCOMPARE(g.TextMatrix(4, 6), QStringLiteral("1,935"));
        QCOMPARE(g.TextMatrix(4, 7), QStringLiteral("1,200,000"));
        for (int c = 5; c <= 23; ++c)
            QCOMPARE(g.CellBackColor(4, c), QColor(255, 255, 0));
        QCOMPARE(g.CellBackColor(4, 38), QColor(255, 255, 0));
        QVERIFY(g.CellBackColor(4, 24) != QColor(255, 255, 0));
        QVERIFY(g.CellBackColor(4, 4) != QColor(255, 255, 0));
        QCOMPARE(g.TextMatrix(4, 24), QString());
        QCOMPARE(g.RowHeight(1), 300);
        QCOMPARE(g.RowHeight(4), 300);
        // The rates stay hidden until asked for; column 37 always.
        QCOMPARE(g.ColWidth(24), 0);
        w->Page3->Cmd넓게->click();
        for (int c = 24; c <= 36; ++c)
            QCOMPARE(g.ColWidth(c), 1100);
        QCOMPARE(g.ColWidth(37), 0);
        w->Page3->Cmd좁게->click();
        for (int c = 24; c <= 37; ++c)
            QCOMPARE(g.ColWidth(c), 0);
    }

    // Interest of 1,000 won in each of two months on 100 kg a month: each month's row carries its
    // month's 1,000, the total 2,000.
    void interestOfTwoMonths()
    {
        TestDatabase db;
        CostFixture::oneMonth(db);
        CostFixture::june(db);
        db.exec(Db::Erp, "delete from proddta.f58k4250");
        db.exec(Db::Erp, "delete from tesmar.a_interest");
        db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1) values (30030,'두달농장','C')");
        CostFixture::sale(db, 30030, "2101M1B", 100, 50000);
        CostFixture::sale(db, 30030, "2101M1B", 100, 50000, "18100", 124162);
        CostFixture::interestOfTwoMonths(db, 30030);
        auto w = openOnPage3(QDate(2024, 5, 1), QDate(2024, 6, 30));
        w->Page3->Cmd결과조회->click();
        QVERIFY2(db.msgs.boxes.isEmpty(), qPrintable(db.msgs.texts().join(QLatin1Char('\n'))));
        const FlexGrid& g = *w->Page3->Msfg결과조회;
        QCOMPARE(column(g, 3), (QStringList{"2024년05월", "2024년06월"}));
        QCOMPARE(column(g, 21), (QStringList{"1,000", "1,000"}));
        QCOMPARE(g.TextMatrix(3, 21), QStringLiteral("2,000"));
    }

    // A line with an amount but no weight and every line of a customer whose weight nets to 0 are
    // absent; a total weight of 0 shows "0" and a negative figure its sign.
    void zeroFilters()
    {
        TestDatabase db;
        CostFixture::oneMonth(db);
        db.exec(Db::Erp, "delete from proddta.f58k4250");
        CostFixture::sale(db, 30040, "2101M1B", 0, 50000);
        CostFixture::sale(db, 30040, "2104C1P", 1234, 100000);
        CostFixture::sale(db, 30041, "2101M1B", 100, 50000);
        CostFixture::sale(db, 30041, "2104C1P", -100, -50000);
        CostFixture::sale(db, 30042, "2101M1B", -1234, -100000);
        auto w = openOnPage3();
        w->Page3->Cmd결과조회->click();
        QVERIFY2(db.msgs.boxes.isEmpty(), qPrintable(db.msgs.texts().join(QLatin1Char('\n'))));
        const FlexGrid& g = *w->Page3->Msfg결과조회;
        QCOMPARE(column(g, 1), (QStringList{"30040", "30042"}));
        QCOMPARE(column(g, 4), (QStringList{"2104C1P", "2101M1B"}));
        QCOMPARE(column(g, 6), (QStringList{"1,234", "-1,234"}));
        QCOMPARE(g.TextMatrix(3, 6), QStringLiteral("0"));
        QCOMPARE(g.TextMatrix(2, 7), QStringLiteral("-100,000"));
    }

    // The total-average basis runs for the current month under its caption; no question without
    // an exclusion.
    void totalAverageInTheCurrentMonth()
    {
        TestDatabase db;
        CostFixture::oneMonth(db);
        auto w = openOnPage3();
        w->OptStd[Frm재무원가::StdTotalAverage]->setChecked(true);
        w->Page3->Cmd결과조회->click();
        QVERIFY(db.msgs.boxes.isEmpty());
        QCOMPARE(w->Page3->LblMsg3->text(), QStringLiteral("총평균법단가 기준 (당월이후는 조회 되지 않습니다.당월 원재료값이 없음!!!)"));
        QCOMPARE(w->Page3->Msfg결과조회->Rows(), 5);
        QCOMPARE(w->Page3->Msfg결과조회->TextMatrix(2, 10), QStringLiteral("28,395"));   // 운반비 and 운반비1
        // A failing statement keeps the caption and leaves the header row.
        w->OptStd[Frm재무원가::StdAccounting]->setChecked(true);
        db.exec(Db::Erp, "drop table tesmar.a_fuel");
        w->Page3->Cmd결과조회->click();
        QCOMPARE(db.msgs.boxes.size(), 1);
        QCOMPARE(w->Page3->LblMsg3->text(), QStringLiteral("경리단가 기준"));
        QCOMPARE(w->Page3->Msfg결과조회->Rows(), 1);
    }

    // With a customer left out: No changes nothing (not even the pointer); Yes runs without the
    // customer. Off page 3 the pointer shows and goes, nothing else.
    void questionAndPage()
    {
        TestDatabase db;
        CostFixture::oneMonth(db);
        CostFixture::sale(db, 30013, "2101M1B", 100, 50000);
        db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1) values (30013,'두번째농장','C')");
        auto w = openOnPage3();
        w->Page3->Cmd결과조회->click();
        const FlexGrid& g = *w->Page3->Msfg결과조회;
        QCOMPARE(g.Rows(), 6);
        w->Page3->LblMsg3->setText(QStringLiteral("이전"));
        w->CboCust1->addItem(QStringLiteral("30012 [한우농장]"));
        BusyCount counter;
        db.msgs.answers << MsgButton::No;
        w->Page3->Cmd결과조회->click();
        QCOMPARE(db.msgs.boxes.size(), 1);
        QCOMPARE(db.msgs.boxes[0].text, QStringLiteral("제외할 거래처가 있을 경우엔 1달 단위로 기간을 정하셔야 합니다. 계속하시겠습니까?"));
        QCOMPARE(db.msgs.boxes[0].icon, MsgIcon::Exclamation);
        QCOMPARE(db.msgs.boxes[0].buttons, MsgButton::Yes | MsgButton::No);
        QCOMPARE(BusyCount::shown, 0);
        QCOMPARE(g.Rows(), 6);
        QCOMPARE(w->Page3->LblMsg3->text(), QStringLiteral("이전"));

        // Not on page 3: the pointer only.
        w->SSTab1->setCurrentIndex(Frm재무원가::PageCustomerReportIndex);
        db.msgs.answers << MsgButton::Yes;
        w->Cmd결과조회_Click();
        QCOMPARE(BusyCount::shown, 1);
        QVERIFY(!BusyCount::busy());
        QCOMPARE(g.Rows(), 6);
        QCOMPARE(w->Page3->LblMsg3->text(), QStringLiteral("이전"));

        w->SSTab1->setCurrentIndex(Frm재무원가::PageResultIndex);
        db.msgs.answers << MsgButton::Yes;
        w->Page3->Cmd결과조회->click();
        QCOMPARE(db.msgs.boxes.size(), 3);
        QCOMPARE(column(g, 1), QStringList{"30013"});
        QCOMPARE(w->Page3->LblMsg3->text(), QStringLiteral("OEM단가 기준"));
    }
};

XOV_TEST_CLASS(TestResultDetail)
#include "tst_resultdetail.moc"
