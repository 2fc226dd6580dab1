// The common-work window's frame: the period of a month entry, the month lists, who gets which
// pages, frames and buttons, the closing state of the fuel saves, the office boxes, the page
// switch, the Excel and exit buttons, the resize rules and the way in from the main window.
#include "commonworkgrids.h"
#include "commonworkrules.h"
#include "commonworktest.h"
#include "commonworkwindows.h"
#include "frm1main.h"
#include "page_cards.h"
#include "page_farm.h"
#include "page_meals.h"
#include "page_outings.h"
#include "page_visits.h"
#include "screenshot.h"
#include "engine.h"
#include "testmain.h"
#include "textfit.h"
#include "twips.h"
#include "windowfit.h"
#include "windowregistry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace commonwork;

namespace {
QList<int> enabledTabs(const QTabWidget* t)
{
    QList<int> out;
    for (int i = 0; i < t->count(); ++i)
        if (t->isTabEnabled(i))
            out << i;
    return out;
}

// The office boxes shown and ticked, as "i" and "i*" (ticked).
QStringList officeBoxes(const PageOutings* p)
{
    QStringList out;
    for (int i = 0; i < 10; ++i)
        if (!p->Chk41[i]->isHidden())
            out << QString::number(i) + (p->Chk41[i]->isChecked() ? QStringLiteral("*") : QString());
    return out;
}

QStringList headerTexts(const FlexGrid& g)
{
    return RowTexts(g, 0);
}
} // namespace

class TestFrmComm1 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setFont(QFont(QStringLiteral("NanumGothic"), 9)); }
    void cleanup() { OracleSqlite::clearClock(); }

    // The period a month entry gives, as a table of days.
    void monthChoice_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        const QDateTime may15(QDate(2024, 5, 15), QTime(11, 0));
        QTest::newRow("12월 on 15 May: last year") << "12월" << may15 << QDate(2023, 12, 1) << QDate(2023, 12, 31);
        QTest::newRow("5월 on 15 May") << "5월" << may15 << QDate(2024, 5, 1) << QDate(2024, 5, 31);
        QTest::newRow("4월 on 15 May") << "4월" << may15 << QDate(2024, 4, 1) << QDate(2024, 4, 30);
        QTest::newRow("3월 on 1 March 08:00") << "3월" << QDateTime(QDate(2023, 3, 1), QTime(8, 0)) << QDate(2023, 3, 1)
                                             << QDate(2023, 3, 31);
        QTest::newRow("2월 in a leap March") << "2월" << QDateTime(QDate(2024, 3, 10), QTime(9, 0)) << QDate(2024, 2, 1)
                                            << QDate(2024, 2, 29);
        QTest::newRow("2월 on 10 January: last year's") << "2월" << QDateTime(QDate(2025, 1, 10), QTime(9, 0))
                                                       << QDate(2024, 2, 1) << QDate(2024, 2, 29);
        QTest::newRow("2월 of a common year") << "2월" << QDateTime(QDate(2023, 6, 1), QTime(9, 0)) << QDate(2023, 2, 1)
                                             << QDate(2023, 2, 28);
        QTest::newRow("empty entry: today") << "" << may15 << QDate(2024, 5, 15) << QDate(2024, 5, 15);
    }
    void monthChoice()
    {
        QFETCH(QString, entry);
        QFETCH(QDateTime, now);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        const auto period = MonthChoicePeriod(entry, now);
        QCOMPARE(period.first, from);
        QCOMPARE(period.second, to);
    }

    // The load sets the month lists, the period and the fuel month by the day.
    void monthLists_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("yearMonth");
        QTest::addColumn<int>("yearMonthIndex");
        QTest::addColumn<QString>("txt년월");
        QTest::addColumn<QDate>("fuelMonth");
        QTest::newRow("January") << QDateTime(QDate(2024, 1, 20), QTime(9, 0)) << "1월" << QDate(2024, 1, 1)
                                 << QDate(2024, 1, 31) << "2023년12월" << 0 << "202312" << QDate(2023, 12, 20);
        QTest::newRow("March") << QDateTime(QDate(2024, 3, 15), QTime(9, 0)) << "3월" << QDate(2024, 3, 1)
                               << QDate(2024, 3, 31) << "2024년02월" << 2 << "202402" << QDate(2024, 2, 15);
    }
    void monthLists()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, month);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, yearMonth);
        QFETCH(int, yearMonthIndex);
        QFETCH(QString, txt년월);
        QFETCH(QDate, fuelMonth);
        TestDatabase db;
        OracleSqlite::setClock(now);
        auto w = OpenCommonWork(db, {}, now);
        QCOMPARE(w->Cbo월->currentText(), month);
        QCOMPARE(w->DTPicker1->date(), from);
        QCOMPARE(w->DTPicker2->date(), to);
        QCOMPARE(w->Page4->Cbo년월->count(), 13);
        QCOMPARE(w->Page4->Cbo년월->currentIndex(), yearMonthIndex);
        QCOMPARE(w->Page4->Cbo년월->currentText(), yearMonth);
        QCOMPARE(w->Page4->Cbo년월->itemText(12), QStringLiteral("%1년12월").arg(now.date().year()));
        QCOMPARE(w->Page4->Txt년월->text(), txt년월);
        QCOMPARE(w->Page4->Dtp연료->date(), fuelMonth);
        QCOMPARE(w->mPrevMonthDate, fuelMonth.toString(QStringLiteral("yyyyMMdd")));
        QCOMPARE(w->SSTab1->currentIndex(), int(FrmComm1::PageOutingsIndex));
        QCOMPARE(w->Page2->DtpCar->date(), now.date());
        QCOMPARE(w->mCalendarMonth, now.date().year() * 100 + now.date().month());
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // Pages, frames and buttons by the granted list, the department and the role tag.
    void rights_data()
    {
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("etc1");
        QTest::addColumn<QList<int>>("tabs");
        QTest::addColumn<bool>("empNoButton");
        QTest::addColumn<bool>("calculation");
        QTest::addColumn<bool>("offices");
        QTest::addColumn<QStringList>("boxes");
        const QList<int> all{0, 1, 2, 3, 4, 5};
        const QList<int> common{0, 3, 4, 5};
        const QStringList everyBox{"0*", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        QTest::newRow("granted list") << "VIZ48316" << "영업" << "" << all << false << false << false << everyBox;
        QTest::newRow("outside the list") << "TST10001" << "영업" << "" << common << false << false << false << everyBox;
        QTest::newRow("전산") << "TST10001" << "전산" << "" << common << true << true << true << everyBox;
        QTest::newRow("전산팀") << "TST10001" << "전산팀" << "" << common << true << false << false << everyBox;
        QTest::newRow("자금") << "TST10001" << "자금" << "" << common << true << false << false << everyBox;
        QTest::newRow("총무") << "TST10001" << "총무" << "" << common << false << true << true << everyBox;
        QTest::newRow("총무 영업외출") << "TST10001" << "총무" << "영업외출" << common << false << true << true
                                      << QStringList{"2*", "7*", "8", "9"};
        QTest::newRow("영업 영업외출") << "TST10001" << "영업" << "영업외출" << common << false << false << true
                                      << QStringList{"2*", "7*", "8", "9"};
    }
    void rights()
    {
        QFETCH(QString, userId);
        QFETCH(QString, dept);
        QFETCH(QString, etc1);
        QFETCH(QList<int>, tabs);
        QFETCH(bool, empNoButton);
        QFETCH(bool, calculation);
        QFETCH(bool, offices);
        QFETCH(QStringList, boxes);
        TestDatabase db;
        CommonWorkUser u;
        u.userId = userId;
        u.dept = dept;
        u.etc1 = etc1;
        auto w = OpenCommonWork(db, u);
        QCOMPARE(enabledTabs(w->SSTab1), tabs);
        QCOMPARE(w->SSTab1->tabText(1), QStringLiteral("소모품관리"));
        QCOMPARE(w->SSTab1->tabText(2), QStringLiteral("농장산란관리"));
        QCOMPARE(!w->Page5->Cmd사번생성->isHidden(), empNoButton);
        QCOMPARE(!w->Page4->Fme금액계산->isHidden(), calculation);
        QCOMPARE(!w->Page4->Fme사무실구분->isHidden(), offices);
        QCOMPARE(officeBoxes(w->Page4), boxes);
        QVERIFY(!w->Page5->FmeBiz->isHidden());
        QVERIFY(w->Page4->Fme집계->isHidden());
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // A load that stops early leaves every rights-bound control denied.
    void loadStops_data()
    {
        QTest::addColumn<QString>("userId");
        QTest::addColumn<bool>("hrRow");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("id not numeric") << "VIZ4A316" << true << QStringList{"id가 이상합니다."};
        QTest::newRow("no HR row") << "VIZ48316" << false << QStringList{};
    }
    void loadStops()
    {
        QFETCH(QString, userId);
        QFETCH(bool, hrRow);
        QFETCH(QStringList, texts);
        TestDatabase db;
        CommonWorkUser u;
        u.userId = userId;
        u.dept = QStringLiteral("전산");
        auto w = OpenCommonWork(db, u, QDateTime(QDate(2024, 3, 15), QTime(10, 0)), hrRow);
        QCOMPARE(db.msgs.texts(), texts);
        if (!texts.isEmpty())
            QCOMPARE(db.msgs.boxes.first().buttons, MsgButtons(MsgButton::Ok));
        QCOMPARE(w->SSTab1->currentIndex(), int(FrmComm1::PageOutingsIndex));
        // The granted pages open only for an id the load accepts.
        QCOMPARE(w->SSTab1->isTabEnabled(1), hrRow ? false : true);
        QVERIFY(w->Page4->Fme금액계산->isHidden());
        QVERIFY(w->Page4->Fme사무실구분->isHidden());
        QVERIFY(!w->Page4->Cmd연료저장->isEnabled());
        QVERIFY(!w->Page4->Cmd연료저장1->isEnabled());
        QCOMPARE(w->Page5->Cmd사번생성->isHidden(), hrRow);
        QCOMPARE(w->mOfficeCode, 0);
        QCOMPARE(w->mPrevMonthDate, QString());
    }

    // An "영업" user without an HR row keeps the office boxes hidden.
    void salesUserWithoutHrRow()
    {
        TestDatabase db;
        CommonWorkUser u;
        u.dept = QStringLiteral("영업");
        u.etc1 = QStringLiteral("영업외출");
        auto w = OpenCommonWork(db, u, QDateTime(QDate(2024, 3, 15), QTime(10, 0)), false);
        QVERIFY(w->Page4->Fme금액계산->isHidden());
        QVERIFY(w->Page4->Fme사무실구분->isHidden());
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // The office code of the HR row: a whole number, else 0 and the load goes on.
    void officeCode_data()
    {
        QTest::addColumn<QVariant>("wcCd");
        QTest::addColumn<int>("code");
        QTest::newRow("3") << QVariant(QStringLiteral("3")) << 3;
        QTest::newRow("blank-padded") << QVariant(QStringLiteral(" 7 ")) << 7;
        QTest::newRow("empty") << QVariant() << 0;
        QTest::newRow("letters") << QVariant(QStringLiteral("A1")) << 0;
    }
    void officeCode()
    {
        QFETCH(QVariant, wcCd);
        QFETCH(int, code);
        TestDatabase db;
        AddEmployee(db, QStringLiteral("10001"), QStringLiteral("시험자"), wcCd);
        auto w = OpenCommonWork(db, {}, QDateTime(QDate(2024, 3, 15), QTime(10, 0)), false);
        QCOMPARE(w->mOfficeCode, code);
        QCOMPARE(w->Page4->Cbo년월->count(), 13);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // The fuel saves by the closing state of last month's prices.
    void fuelClosing_data()
    {
        QTest::addColumn<QStringList>("rows");   // region:마감 of February 2024
        QTest::addColumn<bool>("dropTable");
        QTest::addColumn<bool>("save1");
        QTest::addColumn<bool>("save2");
        QTest::newRow("closed in region 2") << QStringList{"1:0", "2:1"} << false << true << false;
        QTest::newRow("closed in region 1") << QStringList{"1:1", "2:"} << false << false << true;
        QTest::newRow("no price row") << QStringList{} << false << true << true;
        QTest::newRow("query fails") << QStringList{} << true << false << false;
    }
    void fuelClosing()
    {
        QFETCH(QStringList, rows);
        QFETCH(bool, dropTable);
        QFETCH(bool, save1);
        QFETCH(bool, save2);
        TestDatabase db;
        const QDateTime now(QDate(2024, 3, 15), QTime(10, 0));
        OracleSqlite::setClock(now);
        for (const QString& r : rows)
            db.exec(Db::Erp, "insert into tesmar.외출연료비 (년월,지역,휘발유,경유,Gas,마감) values ('202402',?,1600,1500,1000,?)",
                    {r.section(':', 0, 0), r.section(':', 1)});
        // Closed rows of the months before and after change nothing.
        db.exec(Db::Erp, "insert into tesmar.외출연료비 (년월,지역,마감) select '202401','1','1' from dual union all select '202403','1','1' from dual union all select '202403','2','1' from dual");
        if (dropTable)
            db.exec(Db::Erp, "drop table tesmar.외출연료비");
        auto w = OpenCommonWork(db, {}, now);
        QCOMPARE(w->Page4->Cmd연료저장->isEnabled(), save1);
        QCOMPARE(w->Page4->Cmd연료저장1->isEnabled(), save2);
        QCOMPARE(db.msgs.boxes.size(), dropTable ? 1 : 0);
        // The load goes on after a failed closing query.
        QCOMPARE(w->Page4->Cbo년월->count(), 13);
    }

    // The layouts of the grids.
    void gridLayouts()
    {
        TestDatabase db;
        auto w = OpenCommonWork(db);
        const FlexGrid& g = *w->Page4->Msfg04;
        QCOMPARE(g.Rows(), 1);
        QCOMPARE(headerTexts(g), (QStringList{"No", "PK", "일자", "부서", "사번", "성명", "목적지", "사유", "출발(km)",
                                              "도착(km)", "이동거리(km)", "오일구분", "통행료", "주차료", "대중교통", "기타금액",
                                              "기타금액내역", "입력자", "입력일"}));
        QCOMPARE(g.ColWidth(1), 0);
        QCOMPARE(g.RowHeight(0), 300);
        QCOMPARE(headerTexts(*w->Page0->Msfg00).size(), 14);
        QCOMPARE(headerTexts(*w->Page3->Msfg03).last(), QStringLiteral("내용"));
        QCOMPARE(w->Page3->Msfg03->FixedCols(), 1);
        QCOMPARE(headerTexts(*w->Page4->Msfg041).size(), 16);
        QCOMPARE(headerTexts(*w->Page4->Msfg042), (QStringList{"년월", "휘-단가", "경-단가", "L-단가", "마감", "지역"}));
        QCOMPARE(headerTexts(*w->Page5->MsfgBiz).size(), 21);
        QCOMPARE(headerTexts(*w->Page5->MsfgBiz1).size(), 27);
        QCOMPARE(w->Page5->MsfgBiz1->ColWidth(19), 0);
        QCOMPARE(headerTexts(*w->Page5->Msfg비즈집계).size(), 11);
        // The widths as designed, or wider where the header would be cut off.
        QList<int> designed;
        for (const GridHeading& h : OutingHeadings())
            designed << h.widthTwips;
        const QStringList off = xovtest::ColumnsOffTheirDesign(g, designed);
        QVERIFY2(off.isEmpty(), qPrintable(off.join('\n')));
    }

    // "전체" and the single offices exclude each other; the page switch; Excel on page 3.
    void officeBoxesAndPageSwitch()
    {
        TestDatabase db;
        auto w = OpenCommonWork(db);
        PageOutings* p = w->Page4;
        QVERIFY(p->Chk41[PageOutings::OfficeAll]->isChecked());
        p->Chk41[PageOutings::OfficeManagement]->click();
        QCOMPARE(officeBoxes(p), (QStringList{"0", "1*", "2", "3", "4", "5", "6", "7", "8", "9"}));
        p->Chk41[PageOutings::OfficeResearch]->click();
        p->Chk41[PageOutings::OfficeAll]->click();
        QCOMPARE(officeBoxes(p), (QStringList{"0*", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
        p->Chk41[PageOutings::OfficeAll]->click();
        QCOMPARE(officeBoxes(p), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));

        // The meal page shows the period's last day; another page leaves it so.
        QCOMPARE(w->DTPicker1->date(), QDate(2024, 3, 1));
        w->SSTab1->setCurrentIndex(FrmComm1::PageMealsIndex);
        QCOMPARE(w->DTPicker1->date(), QDate(2024, 3, 31));
        QCOMPARE(w->DTPicker2->date(), QDate(2024, 3, 31));
        w->SSTab1->setCurrentIndex(FrmComm1::PageVisitsIndex);
        QCOMPARE(w->DTPicker1->date(), QDate(2024, 3, 31));
        // A change of the first picker is copied into the second.
        w->DTPicker1->setDate(QDate(2024, 2, 10));
        QCOMPARE(w->DTPicker2->date(), QDate(2024, 2, 10));

        // A month entry chosen by the user sets the period.
        w->Cbo월->setCurrentIndex(12);
        emit w->Cbo월->activated(12);
        QCOMPARE(w->DTPicker1->date(), QDate(2023, 12, 1));
        QCOMPARE(w->DTPicker2->date(), QDate(2023, 12, 31));

        w->SSTab1->setCurrentIndex(FrmComm1::PageMealsIndex);
        w->CmdEx->click();
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // The resize rules.
    void resizeRules_data()
    {
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("w");
        QTest::addColumn<QList<int>>("heights");   // tab, page grids, Msfg04, MsfgBiz1 (-1: kept)
        QTest::addColumn<QList<int>>("widths");    // tab, grids
        QTest::newRow("5000 x 8000") << 5000 << 8000 << QList<int>{-1, -1, -1, -1} << QList<int>{-1, -1};
        QTest::newRow("8000 high") << 8000 << 8000 << QList<int>{6400, 5650, 4600, -1} << QList<int>{-1, -1};
        QTest::newRow("9451 high") << 9451 << 9001 << QList<int>{7851, 7101, 6051, 1001} << QList<int>{8681, 8551};
        QTest::newRow("6000 x 9000") << 6000 << 9000 << QList<int>{-1, -1, -1, -1} << QList<int>{-1, -1};
    }
    void resizeRules()
    {
        QFETCH(int, h);
        QFETCH(int, w);
        QFETCH(QList<int>, heights);
        QFETCH(QList<int>, widths);
        const CommonWorkSizes s = CommonWorkResize(h, w);
        const auto v = [](const std::optional<int>& o) { return o ? *o : -1; };
        QCOMPARE((QList<int>{v(s.tabHeight), v(s.pageGridHeight), v(s.outingGridHeight), v(s.cardGridHeight)}), heights);
        QCOMPARE((QList<int>{v(s.tabWidth), v(s.gridWidth)}), widths);
    }

    // The window applies the rules as it is resized; the grids in frames keep their size.
    void resizeWindow()
    {
        TestDatabase db;
        auto w = OpenCommonWork(db);
        const int meals = w->Page3->Msfg03->width();
        const int totals = w->Page4->Msfg041->height();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->resize(px(19200), px(10005));
        QTRY_VERIFY(w->HeightTwips() >= 10005);
        const int h = w->HeightTwips();
        const int wide = w->WidthTwips();
        QCOMPARE(w->SSTab1->height(), px(h - 1600));
        QCOMPARE(w->Page0->Msfg00->height(), px(h - 2350));
        QCOMPARE(w->Page4->Msfg04->height(), px(h - 3400));
        QCOMPARE(w->Page5->MsfgBiz1->height(), px(h - 8450));
        QCOMPARE(w->Page4->Msfg04->width(), px(wide - 450));
        QCOMPARE(w->Page3->Msfg03->width(), meals);
        QCOMPARE(w->Page4->Msfg041->height(), totals);
        const int outings = w->Page4->Msfg04->height();
        w->resize(px(4500), px(5000));
        QTRY_VERIFY(w->HeightTwips() < 6000);
        QCOMPARE(w->Page4->Msfg04->height(), outings);
    }

    // The tally frame on a 1280 screen: over the outings grid from its top, leaving the report
    // note above it whole; the fuel frame at its right place lies beside the totals grid, not
    // over its last columns; "연료 왼쪽으로" moves it over them and back.
    void tallyFrameAt1280()
    {
        TestDatabase db;
        CommonWorkUser u;
        u.dept = QStringLiteral("전산");
        auto w = OpenCommonWork(db, u);
        w->resize(1270, 700);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        PageOutings* p = w->Page4;
        p->Chk집계->click();
        QVERIFY(!p->Fme집계->isHidden());
        const auto totalsRight = [p] { return p->Msfg041->geometry().right(); };
        QVERIFY2(totalsRight() < p->Fme연료->x(), qPrintable(QStringLiteral("%1 %2").arg(totalsRight()).arg(p->Fme연료->x())));
        QVERIFY(p->Fme연료->geometry().right() < p->Fme집계->width());
        QVERIFY(p->Fme집계->geometry().right() < p->width());
        // The frame covers the grid from its top, below the blue report note.
        const QStringList over = xovtest::FrameOutOfPlace(p->Fme집계, w.get());
        QVERIFY2(over.isEmpty(), qPrintable(over.join(QLatin1Char('\n'))));
        p->CmdNB->click();
        QCOMPARE(p->Fme연료->x(), px(PageOutings::kFuelFrameLeft));
        p->CmdNB->click();
        QVERIFY(totalsRight() < p->Fme연료->x());
        xovtest::Shoot(QStringLiteral("commonwork_tally_1280.png"));
    }

    // The main window's entry opens the window once registered; at 1280 x 768 everything fits.
    void fromTheMenu()
    {
        TestDatabase db;
        RegisterCommonWorkWindows();
        CommonWorkUser u;
        u.dept = QStringLiteral("전산");
        u.userId = QStringLiteral("VIZ48316");
        LogIn(u);
        AddEmployee(db, QStringLiteral("48316"), QStringLiteral("시험자"));
        {
            Frm1Main m;
            m.Form_Load();
            QVERIFY(m.action(QStringLiteral("m_comm"))->isEnabled());
            m.action(QStringLiteral("m_comm"))->trigger();
            QMdiSubWindow* sub = m.mdiArea()->activeSubWindow();
            QVERIFY(sub);
            QCOMPARE(sub->widget()->windowTitle(), QStringLiteral("공통업무"));
            QVERIFY(UnloadWindow(QStringLiteral("FrmComm1")));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const QStringList outside = xovtest::RegisteredWindowOutside(QStringLiteral("FrmComm1"));
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char('\n'))));
    }
};

XOV_TEST_CLASS(TestFrmComm1)
#include "tst_frmcomm1.moc"
