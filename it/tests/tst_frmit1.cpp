// The IT window's frame: its load, pages and rights, the grids' header rows, the layout rule and
// the small handlers of the strip and the pages.
#include "appsettings.h"
#include "flexgrid.h"
#include "itgrids.h"
#include "ittest.h"
#include "itwindows.h"
#include "menurights.h"
#include "itrules.h"
#include "page_computers.h"
#include "page_contracts.h"
#include "page_equipment.h"
#include "page_erpid.h"
#include "page_files.h"
#include "page_import.h"
#include "page_locks.h"
#include "page_pricefix.h"
#include "page_reports.h"
#include "page_software.h"
#include "page_stock.h"
#include "page_tests.h"
#include "pcclock.h"
#include "testmain.h"
#include "windowregistry.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {
// The PC's clock through the tests: the last second of a month, so that a second reading of the
// machine's clock would fall on another day.
const QDateTime kPcNow(QDate(2024, 6, 30), QTime(23, 59, 59));

// The reports of the computing team's frame (PageReports::Opt전산리포트), by their captions.
namespace report {
constexpr int erpIds = 0;   // ERP ID 사용현황
} // namespace report

QStringList tabCaptions(const QTabWidget* t)
{
    QStringList c;
    for (int i = 0; i < t->count(); ++i)
        c << t->tabText(i);
    return c;
}

QList<FlexGrid*> allGrids(const FrmIT1& w)
{
    return {w.Computers->Msfg00, w.Software->Msfg01, w.Equipment->Msfg02, w.Contracts->Msfg03, w.ErpId->Msfg04,
            w.Import->Msfg05,    w.Locks->Msfg06,    w.PriceFix->Msfg11,  w.Stock->Msfg20,     w.Stock->Msfg21,
            w.Tests->Msfg40};
}
} // namespace

class TestFrmIT1 : public QObject {
    Q_OBJECT

private slots:
    void init() { SetPcClock(kPcNow); }
    void cleanup() { ClearPcClock(); }

    void opensOnTheComputerPage()
    {
        TestDatabase db;
        auto w = OpenItWindow();
        QCOMPARE(w->windowTitle(), QStringLiteral("전산팀업무"));
        QCOMPARE(tabCaptions(w->SSTab1), (QStringList{"전산", "test1", "test2", "test3", "test4"}));
        QCOMPARE(tabCaptions(w->SSTab01), (QStringList{"컴퓨터관리", "소프트웨어", "장비관리", "계약서관리", "ERP ID",
                                                       "test12", "DB lock 조회", "리포트"}));
        QCOMPARE(tabCaptions(w->Stock->SSTab03), (QStringList{"RFID 카드조회", "ERP 재고조회", "개발중", "개발중"}));
        QCOMPARE(tabCaptions(w->Tests->SSTab2), (QStringList{"XOV 사용자", "Tab 1", "rfid카드리더"}));
        QCOMPARE(w->SSTab1->currentIndex(), 0);
        QCOMPARE(w->SSTab01->currentIndex(), 0);
        QCOMPARE(w->Tests->SSTab2->currentIndex(), 1);
        QVERIFY(w->Stock->SSTab03->isHidden());
        QVERIFY(w->SSTab01->isTabEnabled(FrmIT1::SubTest12));

        QCOMPARE(w->Computers->Combo02->currentText(), QStringLiteral("전체"));
        QCOMPARE(w->Computers->Combo03->currentText(), QStringLiteral("사용"));
        QCOMPARE(w->Computers->Combo01->currentText(), QStringLiteral("전체"));
        QCOMPARE(w->Computers->Cbo회사->currentIndex(), -1);
        QCOMPARE(w->Computers->Cbo회사->currentText(), QString());
        QCOMPARE(w->DTPicker1->date(), kPcNow.date());
        QCOMPARE(w->DTPicker2->date(), kPcNow.date());
        QCOMPARE(w->PriceFix->Dtp11->date(), kPcNow.date());
        QCOMPARE(w->PriceFix->Dtp12->date(), QDate(2050, 12, 31));
        QVERIFY(w->Mv1->isHidden());
        QCOMPARE(w->Mv1->pos(), QPoint(px(4740), px(570)));
        QVERIFY(w->Software->ChkSw0->isChecked());
        QVERIFY(w->Import->OptErp->isChecked());
        QVERIFY(w->Stock->Opt211->isChecked());
        QVERIFY(w->Stock->ChkF4111->isChecked());
        QVERIFY(w->Tests->Check3->isChecked());
        QCOMPARE(w->Tests->Port1->currentText(), QStringLiteral("1"));
        QVERIFY(w->Tests->TxtRfid->isReadOnly());
        QVERIFY(w->Reports->Opt전산리포트[report::erpIds]->isChecked());
        QCOMPARE(w->Import->TxtSheet->text(), QStringLiteral("1"));
        QCOMPARE(w->CmdQry->toolTip(), QStringLiteral("일일매출조회"));
        QCOMPARE(w->CmdMv1->toolTip(), QStringLiteral("줄리안데이 계산"));
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void customerList()
    {
        TestDatabase db;
        AddAddress(db, 30012, "한빛농장", "C");
        AddAddress(db, 30011, "가람축산", "C");
        AddAddress(db, 200001, "대한사료원료", "V");
        AddAddress(db, 10001, "김데모", "E");
        AddAddress(db, 30013, "나래목장", "C");
        auto w = OpenItWindow();
        QStringList entries;
        for (int i = 0; i < w->CboCust->count(); ++i)
            entries << w->CboCust->itemText(i);
        QCOMPARE(entries, (QStringList{"30011 [가람축산]", "30013 [나래목장]", "30012 [한빛농장]"}));
        QCOMPARE(w->CboCust->currentIndex(), -1);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // A failed customer list or plant connection leaves the rest of the load done.
    void loadStepsStandOnTheirOwn_data()
    {
        QTest::addColumn<bool>("plantFails");
        QTest::newRow("customer list fails") << false;
        QTest::newRow("plant connection fails") << true;
    }
    void loadStepsStandOnTheirOwn()
    {
        QFETCH(bool, plantFails);
        TestDatabase db;
        AddAddress(db, 30011, "가람축산", "C");
        if (plantFails) {
            ClosePlantConnection();
            const QString file = ConnectionProfile::fromSettings(Db::Plant).mainFile();
            QVERIFY(QFile::rename(file, file + ".away"));
            QVERIFY(QDir().mkdir(file));   // a folder where the file was: it cannot be opened
        } else {
            QVERIFY(db.exec(Db::Erp, "drop table proddta.f0101"));
        }
        auto w = OpenItWindow();
        QCOMPARE(db.msgs.boxes.size(), 1);
        if (plantFails) {
            QCOMPARE(db.msgs.boxes.first().title, QStringLiteral("DB CONNECTION ERROR"));
            QCOMPARE(w->CboCust->count(), 1);
        } else {
            QCOMPARE(w->CboCust->count(), 0);
        }
        QCOMPARE(w->Computers->Combo03->currentText(), QStringLiteral("사용"));
        QCOMPARE(w->PriceFix->Msfg11->TextMatrix(0, 8), QStringLiteral("단가"));
        QCOMPARE(w->Computers->Msfg00->TextMatrix(0, ComputerListColumn::Note), QStringLiteral("비고"));
    }

    void gridHeaderRows_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("Msfg01") << "Msfg01"
                                << QStringList{"No", "제품코드", "제품종류", "제품명", "상태", "PRODUCT KEY", "보유수량",
                                               "유효시작일", "유효종료일", "보유형태", "구입일", "구입처", "구입가격",
                                               "제조회사", "비고"}
                                << QList<int>{400, 0, 1100, 2000, 500, 3000, 450, 1100, 1100, 1300, 1100, 1400, 1200,
                                              1500, 2420};
        QTest::newRow("Msfg03") << "Msfg03"
                                << QStringList{"No", "코드", "종류", "문서명", "보관소", "취득일", "종료일", "금액",
                                               "세금", "월지급액", "관련회사", "상태", "종류1", "비고"}
                                << QList<int>{500, 0, 800, 3000, 0, 1100, 1100, 1300, 1100, 1100, 1500, 500, 0, 4000};
        QTest::newRow("Msfg04") << "Msfg04" << QStringList{"No", "ROLL", "ID", "사번", "이름"}
                                << QList<int>{500, 1500, 1500, 1000, 1500};
        QTest::newRow("Msfg06") << "Msfg06"
                                << QStringList{"No", "SID", "SERIAL#", "USER_NAME", "LOCK_TYPE", "MODE_HELD",
                                               "MODE_REQUESTED", "LOCK_ID1", "LOCK_ID2"}
                                << QList<int>{500, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500};
        QTest::newRow("Msfg21") << "Msfg21" << QStringList{"No", "제품", "전재고", "입고", "출고", "현재고", "LOT NO"}
                                << QList<int>{800, 1500, 1500, 1500, 1500, 1500, 3500};
    }
    void gridHeaderRows()
    {
        QFETCH(QString, grid);
        QFETCH(QStringList, headers);
        QFETCH(QList<int>, widths);
        TestDatabase db;
        auto w = OpenItWindow();
        auto* g = w->findChild<FlexGrid*>(grid);
        QVERIFY(g);
        QCOMPARE(g->Rows(), 1);
        QCOMPARE(g->Cols(), headers.size());
        QCOMPARE(g->RowHeight(0), 300);
        const QFontMetrics fm(g->font());
        for (int c = 0; c < headers.size(); ++c) {
            QCOMPARE(g->TextMatrix(0, c), headers[c]);
            if (widths[c] == 0) {
                QCOMPARE(g->ColWidth(c), 0);
                continue;
            }
            // The layout's width, or wider where the header would be cut off.
            const int headerTwips = (fm.horizontalAdvance(headers[c]) + 2 * fm.horizontalAdvance(QLatin1Char('0'))) * 15;
            QCOMPARE(g->ColWidth(c), std::max(widths[c], headerTwips));
        }
    }

    void everyGridShowsItsHeaderRow()
    {
        TestDatabase db;
        auto w = OpenItWindow();
        const QHash<QString, int> cols{{"Msfg00", 32}, {"Msfg01", 15}, {"Msfg02", 14}, {"Msfg03", 14},
                                       {"Msfg04", 5},  {"Msfg05", 6},  {"Msfg06", 9},  {"Msfg11", 9},
                                       {"Msfg20", 6},  {"Msfg21", 7},  {"Msfg40", 30}};
        for (FlexGrid* g : allGrids(*w)) {
            const QString name = g->objectName();
            QVERIFY2(cols.contains(name), qPrintable(name));
            QCOMPARE(g->Cols(), cols[name]);
            QCOMPARE(g->Rows(), name == QLatin1String("Msfg40") ? 2 : 1);
            if (name != QLatin1String("Msfg05") && name != QLatin1String("Msfg40")) {
                QCOMPARE(g->TextMatrix(0, 0), QStringLiteral("No"));
                QCOMPARE(g->RowHeight(0), 300);
            }
        }
        // The two header texts that differ only in case or spelling stay apart.
        FlexGrid* g00 = w->Computers->Msfg00;
        QCOMPARE(g00->TextMatrix(0, ComputerListColumn::OsNo), QStringLiteral("OSNo"));
        QCOMPARE(g00->TextMatrix(0, ComputerListColumn::OsSerial), QStringLiteral("OS_NO"));
        QCOMPARE(g00->TextMatrix(0, ComputerListColumn::OfficeNo), QStringLiteral("no"));
        QCOMPARE(g00->ColWidth(ComputerListColumn::Key), 0);
        QCOMPARE(g00->ColWidth(ComputerListColumn::Ip), 1600);
        // The user list: its 30 headers in the header row and once more in its first row.
        FlexGrid* g40 = w->Tests->Msfg40;
        for (int c = 0; c < 30; ++c)
            QCOMPARE(g40->TextMatrix(1, c), g40->TextMatrix(0, c));
        QCOMPARE(g40->TextMatrix(0, 29), QStringLiteral("xxx비고"));
        QCOMPARE(g40->TextMatrix(0, 11), QStringLiteral("OS_NO"));
        // The import grid is left as it was made.
        FlexGrid* g05 = w->Import->Msfg05;
        for (int c = 0; c < 6; ++c)
            QCOMPARE(g05->TextMatrix(0, c), QString());
    }

    void versionButtonByItsList_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("setting");   // Rights/VersionPublishers; "-" leaves it unset
        QTest::addColumn<bool>("shown");
        QTest::newRow("default member") << "VIZ48316" << "-" << true;
        QTest::newRow("another user") << "TST00001" << "-" << false;
        QTest::newRow("lower case id") << "viz48316" << "-" << false;
        QTest::newRow("listed in the settings") << "DEM10001" << "VIZ48316,DEM10001" << true;
        QTest::newRow("taken off the list") << "VIZ48316" << "DEM10001" << false;
    }
    void versionButtonByItsList()
    {
        QFETCH(QString, user);
        QFETCH(QString, setting);
        QFETCH(bool, shown);
        TestDatabase db;
        if (setting != QLatin1String("-"))
            SaveSetting(QStringLiteral("Rights"), QStringLiteral("VersionPublishers"), setting);
        auto w = OpenItWindow(QStringLiteral("전산"), user);
        QCOMPARE(!w->Tests->Command6->isHidden(), shown);
        QVERIFY(w->SSTab01->isTabEnabled(FrmIT1::SubTest12));
    }

    void buttonsWithoutRulesStayOff()
    {
        TestDatabase db;
        auto w = OpenItWindow();
        QVERIFY(!w->CmdPrint->isEnabled());
        for (QPushButton* b : {w->PriceFix->Cmd11, w->PriceFix->Cmd1Up, w->Reports->CmdPass, w->Stock->Cmd21,
                               w->Stock->Cmd22, w->Stock->Cmd23, w->Stock->Cmd26, w->Stock->Cmd27})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        QCOMPARE(w->Reports->TxtPass->echoMode(), QLineEdit::Password);
        w->CmdPrint_Click();
        QCOMPARE(db.msgs.texts(), QStringList{"개발중"});
    }

    void itMenuRight_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<bool>("right");
        QTest::newRow("전산") << "전산" << true;
        QTest::newRow("영업") << "영업" << false;
        QTest::newRow("생산") << "생산" << false;
    }
    void itMenuRight()
    {
        QFETCH(QString, dept);
        QFETCH(bool, right);
        TestDatabase db;
        LogInAs(dept);
        QCOMPARE(FrmIT1::HasItMenuRight(), right);
    }

    void layoutRule_data()
    {
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("w");
        QTest::addColumn<bool>("heights");
        QTest::addColumn<bool>("widths");
        QTest::newRow("6000 x 9000") << 6000 << 9000 << false << false;
        QTest::newRow("6001 x 9000") << 6001 << 9000 << true << false;
        QTest::newRow("6000 x 9001") << 6000 << 9001 << false << true;
        QTest::newRow("6001 x 9001") << 6001 << 9001 << true << true;
        QTest::newRow("12000 x 19200") << 12000 << 19200 << true << true;
    }
    void layoutRule()
    {
        QFETCH(int, h);
        QFETCH(int, w);
        QFETCH(bool, heights);
        QFETCH(bool, widths);
        TestDatabase db;
        auto win = OpenItWindow();
        struct Expect {
            QWidget* widget;
            int dh;   // 0: the height never changes
            int dw;   // 0: the width never changes
        };
        const QList<Expect> rules{
            {win->SSTab1, 1500, 280},          {win->SSTab01, 2300, 400},          {win->Stock->SSTab03, 2300, 400},
            {win->Tests->SSTab2, 2150, 320},   {win->Computers->Msfg00, 3100, 530}, {win->Software->Msfg01, 3100, 530},
            {win->Equipment->Msfg02, 3100, 530}, {win->Contracts->Msfg03, 3100, 530}, {win->ErpId->Msfg04, 3100, 530},
            {win->Stock->Msfg20, 3100, 530},   {win->Stock->Msfg21, 3100, 530},    {win->Import->Msfg05, 4350, 530},
            {win->PriceFix->Msfg11, 3300, 500}, {win->Shape1[FrmIT1::Tab전산], 0, 300}, {win->Shape1[FrmIT1::TabTest4], 0, 300},
            {win->Locks->Msfg06, 0, 0},        {win->Tests->Msfg40, 0, 0},
        };
        QList<QSize> before;
        for (const Expect& e : rules)
            before << e.widget->size();
        win->ApplyLayout(h, w);
        for (int i = 0; i < rules.size(); ++i) {
            const Expect& e = rules[i];
            const int wantH = heights && e.dh ? px(h - e.dh) : before[i].height();
            const int wantW = widths && e.dw ? px(w - e.dw) : before[i].width();
            QVERIFY2(e.widget->height() == wantH, qPrintable(e.widget->objectName()));
            QVERIFY2(e.widget->width() == wantW, qPrintable(e.widget->objectName()));
        }
        if (heights) {
            QCOMPARE(win->SSTab1->height(), px(h - 1500));
            QCOMPARE(win->Import->Msfg05->height(), px(h - 4350));
        }
        if (widths)
            QCOMPARE(win->Shape1[FrmIT1::Tab전산]->width(), px(w - 300));
    }

    // The acceptance figures: 6001 gives SSTab1 4501 and Msfg05 1651 twips, 9001 gives Shape1(0) 8701.
    void layoutRuleFigures()
    {
        TestDatabase db;
        auto win = OpenItWindow();
        win->ApplyLayout(6001, 9001);
        QCOMPARE(win->SSTab1->height(), px(4501));
        QCOMPARE(win->Import->Msfg05->height(), px(1651));
        QCOMPARE(win->Shape1[FrmIT1::Tab전산]->width(), px(8701));
    }

    void julianDayOfTheCalendar_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("shown");
        QTest::newRow("2018-01-01") << QDate(2018, 1, 1) << "118001";
        QTest::newRow("2018-07-09") << QDate(2018, 7, 9) << "118190";
        QTest::newRow("2020-12-31") << QDate(2020, 12, 31) << "120366";
    }
    void julianDayOfTheCalendar()
    {
        QFETCH(QDate, day);
        QFETCH(QString, shown);
        TestDatabase db;
        auto w = OpenItWindow();
        w->CmdMv1->click();
        QVERIFY(!w->Mv1->isHidden());
        emit w->Mv1->clicked(day);
        QCOMPARE(db.msgs.texts(), QStringList{shown});
        QCOMPARE(db.msgs.boxes.first().buttons, MsgButtons(MsgButton::Ok));
        w->CmdMv1->click();
        QVERIFY(w->Mv1->isHidden());
    }

    void hiddenRowSwitch()
    {
        TestDatabase db;
        auto w = OpenItWindow();
        w->show();
        QLabel* lbl = w->Computers->LblHid;
        QCOMPARE(lbl->text(), QString());
        QCOMPARE(lbl->frameShape(), QFrame::NoFrame);
        QVERIFY(lbl->width() > 0);
        QTest::mouseDClick(lbl, Qt::LeftButton);
        QCOMPARE(lbl->text(), QStringLiteral("전산팀"));
        QVERIFY(w->Computers->HiddenRowsShown());
        QTest::mouseDClick(lbl, Qt::LeftButton);
        QCOMPARE(lbl->text(), QString());
        QVERIFY(!w->Computers->HiddenRowsShown());
    }

    void residentNumberBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("six digits") << "Text2" << "123456" << "Text3" << QStringList();
        QTest::newRow("a letter among six") << "Text2" << "12a456" << "Text2" << QStringList();
        QTest::newRow("a sign among six") << "Text2" << "-12345" << "Text2" << QStringList();
        QTest::newRow("a point among six") << "Text2" << "1234.5" << "Text2" << QStringList();
        QTest::newRow("seven digits") << "Text3" << "1234567" << "Command2" << QStringList();
        QTest::newRow("letters among seven") << "Text3" << "12345ab" << "Text3"
                                             << QStringList{"숫자만 입력가능합니다."};
        QTest::newRow("an exponent among seven") << "Text3" << "12345e1" << "Text3"
                                                 << QStringList{"숫자만 입력가능합니다."};
        QTest::newRow("six digits in Text3") << "Text3" << "123456" << "Text3" << QStringList();
    }
    void residentNumberBoxes()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, focus);
        QFETCH(QStringList, boxes);
        TestDatabase db;
        auto w = OpenItWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->SSTab1->setCurrentIndex(FrmIT1::TabTest4);
        w->Tests->SSTab2->setCurrentIndex(1);
        db.msgs.clear();
        QLineEdit* edit = box == QLatin1String("Text2") ? w->Tests->Text2 : w->Tests->Text3;
        edit->setFocus();
        QTest::keyClicks(edit, typed);
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);
        QCOMPARE(db.msgs.texts(), boxes);
        if (typed == QLatin1String("12a456"))
            QCOMPARE(edit->selectedText(), typed);
    }

    void datePickers()
    {
        TestDatabase db;
        auto w = OpenItWindow();
        const QDate today = kPcNow.date();
        for (const QDate& d : {today.addDays(-40), today.addDays(25)}) {
            w->DTPicker1->setDate(d);
            QCOMPARE(w->DTPicker2->date(), d);
        }
        const QDate first = w->DTPicker1->date();
        w->DTPicker2->setDate(today.addDays(-3));
        QCOMPARE(w->DTPicker1->date(), first);
    }

    void itemBoxLosingTheFocus()
    {
        TestDatabase db;
        auto w = OpenItWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->TxtItem->setFocus();
        QTest::keyClicks(w->TxtItem, QStringLiteral("  hb2000p "));
        w->DTPicker1->setFocus();
        QCOMPARE(w->TxtItem->text(), QStringLiteral("HB2000P"));
    }

    void enteringTest12ChoosesTheFirstOwner()
    {
        TestDatabase db;
        auto w = OpenItWindow();
        w->Import->CboOwner->setCurrentIndex(3);
        w->SSTab01->setCurrentIndex(FrmIT1::SubTest12);
        QCOMPARE(w->Import->CboOwner->currentText(), QStringLiteral("PRODDTA"));
        QCOMPARE(w->Import->CboOwner->count(), 5);
    }

    void stockKindSetsTheLotColumn()
    {
        TestDatabase db;
        auto w = OpenItWindow();
        for (QRadioButton* opt : {w->Stock->Opt210, w->Stock->Opt211}) {
            w->Stock->Msfg21->setColWidth(6, 800);
            opt->click();
            QCOMPARE(w->Stock->Msfg21->ColWidth(6), 3500);
        }
    }
};

XOV_TEST_CLASS(TestFrmIT1)
#include "tst_frmit1.moc"
