// The main window: caption, rights of the menus, menu actions and closing.
#include "appsettings.h"
#include "corewindows.h"
#include "frmprint1.h"
#include "frm1main.h"
#include "loginstate.h"
#include "menurights.h"
#include "screenshot.h"
#include "engine.h"
#include "testdatabase.h"
#include "testmain.h"
#include "windowregistry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QTimer>
#include <QMenuBar>
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QDialog>
#include <QSet>
#include <QTest>

namespace {
// Builds a login in memory, without a user row. The address "x" matches no PC and the managed
// departments stay unset, so a test adds just the field whose effect it checks.
LoginState user(const QString& dept, const QString& id = "ABC12345")
{
    LoginState s;
    s.gUserId = id;
    s.gUserName = QStringLiteral("홍길동");
    s.gDeptName = dept;
    s.gAffiliation = QStringLiteral("본사");
    s.gUserIp = QStringLiteral("x");
    s.gCompany = QStringLiteral("FEED");
    return s;
}

}
// Lets a LoginState be a column of a test table. The macro has to stand at global scope, which is
// why the unnamed namespace is closed before it and opened again after it.
Q_DECLARE_METATYPE(LoginState)
namespace {
// The menus that 전산 gets in full and a department without rules gets none of.
const QStringList kTeamMenus{"m_acc", "m_Sale", "m_Pus", "m_pro", "m_Lab", "m_hr", "m_it", "m_재무원가"};
}

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // A row names only the entries it is about. "enabled" means usable and visible, "disabled"
    // says nothing about being visible, and "hidden" says nothing about being enabled.
    void rights_data()
    {
        QTest::addColumn<LoginState>("login");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("disabled");
        QTest::addColumn<QStringList>("hidden");

        QTest::newRow("전산: every team menu") << user("전산") << kTeamMenus + QStringList{"m_schedule", "m_prosms"}
                                               << QStringList{"m_sale100", "m_sale300", "m_m"} << QStringList{"m_sale500"};
        // 경비 has no rules of its own, so this row shows the entries that are open without any;
        // later rows use 경비 again to show what a list or a role adds.
        QTest::newRow("no department row")
            << user("경비") << QStringList{"m_comm", "m_schedule", "m_Oracle", "m_Int", "m_List", "m_Remote", "m_help", "m_cal"}
            << kTeamMenus << QStringList{"m_sale500"};
        QTest::newRow("영업") << user("영업") << QStringList{"m_Sale"} << QStringList{"m_sale400", "m_salPrt", "m_pro"}
                            << QStringList{};
        QTest::newRow("수의") << user("수의") << QStringList{"m_Sale", "m_sale400"} << QStringList{"m_salPrt"} << QStringList{};
        // The same department as the row before last, only at another site: the affiliation alone
        // turns m_sale400 on.
        LoginState yc = user("영업");
        yc.gAffiliation = QStringLiteral("영천");
        QTest::newRow("영업 at 영천") << yc << QStringList{"m_sale400"} << QStringList{"m_salPrt"} << QStringList{};
        LoginState lab = user("연구");
        // The managed departments are given as the quoted text only; the split array and its count
        // keep their defaults.
        lab.gMngDept = QStringLiteral("'11000','14220'");
        QTest::newRow("연구 with 14220") << lab << QStringList{"m_Lab", "m_Sale", "m_pro", "m_sale400"}
                                         << QStringList{"m_sale300", "m_salPrt"} << QStringList{"m_ProPOP", "m_prosms", "m_sale500"};
        // The login is in the sales analysis list, which opens m_sale500 and nothing near it:
        // m_sale400 stays off, while the row above has it on with department 14220.
        QTest::newRow("연구 analysing sales") << user("연구", "VIZ48316") << QStringList{"m_sale500"} << QStringList{"m_sale400"}
                                            << QStringList{"m_ProPOP", "m_prosms"};
        // For this login the id outweighs the department: it keeps the production menu but loses
        // m_comm, m_Oracle and m_Int, which even a department without rules has.
        QTest::newRow("packing team") << user("생산", "DIDOD") << QStringList{"m_pro", "m_Pro01", "m_Pjitem"}
                                      << QStringList{"m_ProPOP", "m_ProPOP1", "m_prosms", "m_acc", "m_comm", "m_Oracle", "m_Int",
                                                     "m_Pus", "m_Lab", "m_it", "m_hr"}
                                      << QStringList{};
        // KIV16483 is in PurchasingMenuUsers and PlantCodeWindowUsers; with RestrictedMenuUsers added
        // only the first list of the chain counts.
        QTest::newRow("first of two lists") << user("경비", "KIV16483") << QStringList{"m_Pus", "m_comm", "m_Int"}
                                            << QStringList{"m_acc", "m_pro"} << QStringList{};
        // The role in gEtc1 opens the cost menu by itself; the department still gives no right to
        // m_acc.
        LoginState cost = user("경비");
        cost.gEtc1 = QStringLiteral("원가");
        QTest::newRow("cost role") << cost << QStringList{"m_재무원가"} << QStringList{"m_acc"} << QStringList{};
        // The address equals the one handed to ComputeMenuRights in rights(), and that brings up
        // m_ProPOP, which is hidden in other rows.
        LoginState prodPc = user("생산");
        prodPc.gUserIp = QStringLiteral("10.1.1.7");
        QTest::newRow("production at its PC") << prodPc << QStringList{"m_Lab", "m_ProPOP"} << QStringList{} << QStringList{};
        QTest::newRow("자금") << user("자금") << QStringList{"m_acc", "m_Sale", "m_Pus", "m_pro", "m_재무원가"}
                            << QStringList{"m_hr", "m_Lab", "m_it"} << QStringList{};
    }
    void rights()
    {
        QFETCH(LoginState, login);
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, disabled);
        QFETCH(QStringList, hidden);
        // The lists are built in memory from the defaults, so no database or settings are needed.
        // The added list holds for every row, but KIV16483 is the only login in the table that it
        // contains.
        RightsLists r = RightsLists::withDefaults();
        r.set("RestrictedMenuUsers", {"RK61847", "KIV16483"});
        const MenuStates st = ComputeMenuRights(login, r, "10.1.1.7");
        // value() returns a default state for a name it does not hold, so a missing entry could
        // pass for one that is off; equal counts rule that out.
        QCOMPARE(st.size(), MainMenuEntries().size());
        for (const auto& e : enabled)
            QVERIFY2(st.value(e).enabled && st.value(e).visible, qPrintable(e + " should be usable"));
        for (const auto& e : disabled)
            QVERIFY2(!st.value(e).enabled, qPrintable(e + " should be off"));
        for (const auto& e : hidden)
            QVERIFY2(!st.value(e).visible, qPrintable(e + " should be hidden"));
    }

    void rightsListsComeFromSettings()
    {
        TestDatabase db(false);
        QVERIFY(!RightsLists::fromSettings().contains("SalesAnalysisUsers", "ABC12345"));
        // Section and key are saved in lower case and read back under "SalesAnalysisUsers", so
        // case must not matter; the blank after the comma must not become part of the id either.
        SaveSetting("rights", "salesanalysisusers", "VIZ48316, ABC12345");
        QVERIFY(RightsLists::fromSettings().contains("SalesAnalysisUsers", "ABC12345"));
        // A list without a saved setting keeps its default logins.
        QVERIFY(RightsLists::fromSettings().contains("PlantCodeWindowUsers", "GUY73640"));

        // One line per list in the table: a list added twice would read its settings twice.
        QSet<QString> names;
        // Names are compared in lower case because the settings are: two names that differ only in
        // case would share one setting.
        for (const RightsListInfo& info : RightsListTable()) {
            QVERIFY2(!names.contains(info.name.toLower()), qPrintable(info.name));
            names.insert(info.name.toLower());
        }
        QCOMPARE(RightsLists::defaults().size(), RightsListTable().size());
        // The login has the default id ABC12345, which the setting saved above put into the list;
        // IsInRightsList takes the user from the global state.
        SetLoginState(user("전산"));
        QVERIFY(IsInRightsList("SalesAnalysisUsers"));
        QVERIFY(!IsInRightsList("SiloPastDayEditors"));
    }

    // A window that checks a menu's right again inside gets the main window's answer.
    void menuRightInsideAWindow()
    {
        TestDatabase db;
        SetLoginState(user("영업"));
        QVERIFY(IsMenuEnabled("m_Sale"));
        QVERIFY(!IsMenuEnabled("m_sale400"));
        QVERIFY(!IsMenuEnabled("m_no_such_entry"));
        // No new login follows: the saved list has to count at the very next question, so the
        // lists cannot be kept from an earlier call.
        SaveSetting("Rights", "SalesWorkbenchUsers", "ABC12345");
        QVERIFY(IsMenuEnabled("m_sale400"));
        for (const char* dept : {"영업", "전산", "생산", "경비"}) {
            SetLoginState(user(dept));
            Frm1Main w;
            w.Form_Load();
            // Compared with rights() and not with the menu actions, because an action is also off
            // when its window is not registered.
            for (const MenuEntry& e : MainMenuEntries())
                QVERIFY2(IsMenuEnabled(e.name) == w.rights().value(e.name).enabled, qPrintable(e.name + " / " + dept));
        }
    }

    void caption()
    {
        TestDatabase db;
        // The clock is fixed, since both the date in the caption and the number of days counted
        // depend on today.
        OracleSqlite::setClock(QDateTime(QDate(2024, 5, 1), QTime(9, 0)));
        // The employee number is the login id without its three letters. The first three days
        // count towards the ♬3 below; 20240502 does not, being one day after the clock.
        for (const char* d : {"20240105", "20240212", "20240430", "20240502"})
            QVERIFY(db.exec(Db::Erp, "insert into vodi.ham_day_detail (emp_id,day_detail_dt,prp_cd) values ('12345',?,'24')", {QString(d)}));
        // Three rows that must not count: a day of last year, another code, and another employee.
        // Each differs from a counted row in one point, so a dropped condition would give 4.
        QVERIFY(db.exec(Db::Erp, "insert into vodi.ham_day_detail (emp_id,day_detail_dt,prp_cd) values ('12345','20231229','24')"));
        QVERIFY(db.exec(Db::Erp, "insert into vodi.ham_day_detail (emp_id,day_detail_dt,prp_cd) values ('12345','20240301','01')"));
        QVERIFY(db.exec(Db::Erp, "insert into vodi.ham_day_detail (emp_id,day_detail_dt,prp_cd) values ('99999','20240301','24')"));
        SetLoginState(user("전산"));
        Frm1Main w;
        w.Form_Load();
        const QString caption = w.windowTitle();
        QVERIFY2(caption.startsWith("[TESMAR]-ERP 본사 홍길동(" + ProgramVersion() + ")"), qPrintable(caption));
        QVERIFY2(caption.contains(" 2024년05월01일 124122"), qPrintable(caption));
        QVERIFY2(caption.endsWith(" ♬3"), qPrintable(caption));

        // This login's caption has no date part, and without any rows the count still appears, as
        // 0. The whole text is compared, so anything extra would fail.
        SetLoginState(user("영업", "ZZZ00000"));
        Frm1Main w2;
        w2.Form_Load();
        QCOMPARE(w2.windowTitle(), "[TESMAR]-ERP 본사 홍길동(" + ProgramVersion() + ") ♬0");
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void oneWindowPerEntry()
    {
        TestDatabase db;
        SetLoginState(user("전산"));
        int made = 0;
        // Counts how often a window is really made. The lambda refers to a local variable, so the
        // entry must be gone from the registry before the test returns.
        RegisterWindow("FrmSale2", [&made] { ++made; auto* w = new QWidget; w->setWindowTitle("판매"); return w; });
        RegisterWindow("FrmPus1", [] { return new QWidget; });
        UnregisterWindow("FrmPrint1");   // an entry whose window is not registered (the core registers it)
        Frm1Main w;
        w.Form_Load();
        QVERIFY(w.action("m_sale200")->isEnabled());
        QVERIFY(!w.action("m_sale400")->isEnabled());     // its window is not in this build
        QVERIFY(!w.action("m_schedule")->isEnabled());
        QVERIFY(!w.action("m_salPrt")->isEnabled());
        w.action("m_sale200")->trigger();
        w.action("m_Pus01")->trigger();
        // A plain QWidget has no object name; it gets its registered name on the way into the
        // workspace, and that name tells the windows apart here.
        QCOMPARE(w.mdiArea()->activeSubWindow()->widget()->objectName(), QStringLiteral("FrmPus1"));
        // The second click on the same entry must bring the open window to the front: made stays 1
        // and the workspace still holds two windows.
        w.action("m_sale200")->trigger();
        QCOMPARE(made, 1);
        QCOMPARE(w.mdiArea()->subWindowList().size(), 2);
        QCOMPARE(w.mdiArea()->activeSubWindow()->widget()->objectName(), QStringLiteral("FrmSale2"));

        // Closing the main window closes its child windows and both connections.
        w.close();
        // Deferred deletions wait for the event loop, which does not run between these lines;
        // without this call FindWindow could still find a window that is about to go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!FindWindow("FrmSale2"));
        QVERIFY(!gConErp);
        QVERIFY(!gConPlant);
        UnregisterWindow("FrmSale2");
        UnregisterWindow("FrmPus1");
    }

    // A window's own exit button closes its frame in the workspace too: the window list never
    // holds an empty frame, and every reopening shows exactly one. A window that refuses to close
    // keeps its frame.
    void ownExitClosesItsFrame()
    {
        TestDatabase db;
        SetLoginState(user("전산"));
        // Makes sure FrmPrint1 is registered, since oneWindowPerEntry takes it out of the
        // registry.
        RegisterCoreWindows();
        // QWidget::close() returns whether the close event was accepted, so the flag decides both
        // the answer and whether the window stays.
        struct Refusing : QWidget {
            bool refuse = true;
            void closeEvent(QCloseEvent* e) override { e->setAccepted(!refuse); }
        };
        RegisterWindow("FrmSale2", [] { auto* w = new Refusing; w->setWindowTitle("판매"); return w; });
        Frm1Main w;
        w.Form_Load();
        w.show();
        QMdiArea* area = w.mdiArea();
        // Three rounds, because a frame left behind by one closing would show up as a second one
        // at the next opening.
        for (int round = 0; round < 3; ++round) {
            w.action("m_salPrt")->trigger();
            QCOMPARE(area->subWindowList().size(), 1);
            QCOMPARE(area->subWindowList().first()->windowTitle(), QStringLiteral("Print"));
            auto* print = qobject_cast<FrmPrint1*>(FindWindow("FrmPrint1"));
            QVERIFY(print);
            print->CmdExit->click();
            // The frame may go only after further events, so the check is repeated until it holds
            // or times out.
            QTRY_COMPARE(area->subWindowList().size(), 0);
            QVERIFY(!FindWindow("FrmPrint1"));
        }
        w.action("m_sale200")->trigger();
        // The struct is local and has no Q_OBJECT, so qobject_cast cannot be used; the factory
        // above guarantees the type.
        auto* sale = static_cast<Refusing*>(FindWindow("FrmSale2"));
        QVERIFY(!sale->close());
        // What the refused close posted (a deferred removal of its frame among them) is handled.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QCOMPARE(area->subWindowList().size(), 1);
        sale->refuse = false;
        QVERIFY(sale->close());
        QTRY_COMPARE(area->subWindowList().size(), 0);
        UnregisterWindow("FrmSale2");
    }

    // The window menu's arrangements, with three windows of which the first two were maximised:
    // every window keeps a usable size inside the workspace; the tiles share it without overlap.
    void arrangeWindows_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("Tile Horizontal") << "m_tileH";
        QTest::newRow("Tile Vertical") << "m_tileV";
        QTest::newRow("Cascade") << "m_cascade";
    }
    void arrangeWindows()
    {
        QFETCH(QString, entry);
        TestDatabase db;
        SetLoginState(user("전산"));
        const QStringList names{"FrmSale2", "FrmPus1", "FrmPro1"};
        // The name is captured by value, as the factory runs later, when the menu entry is
        // triggered. FrmPro1 alone opens at its own size.
        for (const QString& n : names)
            RegisterWindow(n, [n] { auto* w = new QWidget; w->setWindowTitle(n); w->resize(900, 600); return w; },
                           n == "FrmPro1" ? WindowKind::MdiChild : WindowKind::MdiChildMaximized);
        Frm1Main w;
        w.Form_Load();
        // Three windows of 900 by 600 cannot lie side by side in this width, so the tiles have to
        // shrink them.
        w.resize(1280, 768);
        w.show();
        // The workspace has its final size only once the window is on screen, and the arrangements
        // are measured against that size.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (const char* a : {"m_sale200", "m_Pus01", "m_Pro01"})
            w.action(a)->trigger();
        QCOMPARE(w.mdiArea()->subWindowList().size(), 3);
        // Remembered before arranging, because the cascade must leave the same window active and
        // on top.
        QMdiSubWindow* active = w.mdiArea()->activeSubWindow();
        w.action(entry)->trigger();
        const QRect area = w.mdiArea()->viewport()->rect();
        const auto frames = w.mdiArea()->subWindowList();
        for (QMdiSubWindow* f : frames) {
            QVERIFY(!f->isMaximized() && !f->isMinimized());
            QVERIFY2(area.contains(f->geometry()), qPrintable(entry));
            QVERIFY2(f->widget()->height() > 100, qPrintable(QString::number(f->widget()->height())));   // more than a title bar
        }
        if (entry == "m_cascade") {
            // One size, each further down and right; the active window on top and fully in view.
            QList<QRect> g;
            // Stacking order runs from the bottom window to the top one, so each next frame must
            // lie further down and right, and the last must be the active one.
            for (QMdiSubWindow* f : w.mdiArea()->subWindowList(QMdiArea::StackingOrder))
                g << f->geometry();
            for (int i = 1; i < g.size(); ++i) {
                QCOMPARE(g[i].size(), g[0].size());
                QVERIFY(g[i].top() > g[i - 1].top() && g[i].left() > g[i - 1].left());
            }
            QCOMPARE(w.mdiArea()->subWindowList(QMdiArea::StackingOrder).last(), active);
            QVERIFY(g[0].width() > area.width() / 2 && g[0].height() > area.height() / 2);
        } else {
            // The frames lie inside the workspace and do not overlap, so areas that add up to the
            // whole prove there is no gap. Rounding counts too: three tiles of 426 in a width of
            // 1280 cover 1278 and would fail, so the remainder must go to some tile.
            int covered = 0;
            for (int i = 0; i < frames.size(); ++i) {
                covered += frames[i]->width() * frames[i]->height();
                for (int j = i + 1; j < frames.size(); ++j)
                    QVERIFY(!frames[i]->geometry().intersects(frames[j]->geometry()));
                if (entry == "m_tileV")
                    QCOMPARE(frames[i]->height(), area.height());   // side by side, full height
                else
                    QCOMPARE(frames[i]->width(), area.width());     // one above the other, full width
            }
            QCOMPARE(covered, area.width() * area.height());
        }
        for (const QString& n : names)
            UnregisterWindow(n);
    }

    // The window menu's arrangements speak Korean.
    void arrangementCaptions()
    {
        TestDatabase db;
        SetLoginState(user("전산"));
        // Form_Load is not called, so the captions have to be set when the window is constructed.
        Frm1Main w;
        QCOMPARE(w.action("m_tileH")->text(), QStringLiteral("가로 바둑판식"));
        QCOMPARE(w.action("m_tileV")->text(), QStringLiteral("세로 바둑판식"));
        QCOMPARE(w.action("m_cascade")->text(), QStringLiteral("계단식"));
    }

    // A team window restored from maximised (or opened at its own size) takes its design size
    // inside the workspace, never a bare title bar; one larger than the workspace fills it.
    void restoredWindowTakesItsDesignSize_data()
    {
        QTest::addColumn<QSize>("design");
        QTest::addColumn<bool>("maximised");
        // The three rows cover a restore with room to spare, a restore where the design is wider
        // and higher than the main window's 1280 by 768, and a window that was not maximised at
        // all.
        QTest::newRow("maximised, smaller than the workspace") << QSize(900, 500) << true;
        QTest::newRow("maximised, larger than the workspace") << QSize(1510, 813) << true;
        QTest::newRow("at its own size") << QSize(900, 500) << false;
    }
    void restoredWindowTakesItsDesignSize()
    {
        QFETCH(QSize, design);
        QFETCH(bool, maximised);
        TestDatabase db;
        SetLoginState(user("전산"));
        // A window as the team windows are made: controls placed by position, the size set.
        RegisterWindow("FrmSale2", [design] {
            // Without a layout the widget has no size hint; the size set by resize() is the only
            // record of its design, and a frame that went by the hint would shrink to its title
            // bar.
            auto* w = new QWidget;
            auto* b = new QPushButton(QStringLiteral("조회"), w);
            b->setGeometry(10, 10, 80, 25);
            w->resize(design);
            return w;
        }, maximised ? WindowKind::MdiChildMaximized : WindowKind::MdiChild);
        Frm1Main w;
        w.Form_Load();
        w.resize(1280, 768);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.action("m_sale200")->trigger();
        QMdiSubWindow* f = w.mdiArea()->activeSubWindow();
        QVERIFY(f);
        QCOMPARE(f->isMaximized(), maximised);
        f->showNormal();
        QApplication::processEvents();
        const QRect area = w.mdiArea()->viewport()->rect();
        QVERIFY2(area.contains(f->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(f->x()).arg(f->y()).arg(f->width()).arg(f->height())));
        // What the frame adds around the window in its restored state: title bar and borders.
        const QSize chrome = f->size() - f->widget()->size();
        // Width and height are limited separately to the room left inside the frame: 900 by 500
        // stays as it is, 1510 by 813 is cut down to that room.
        QCOMPARE(f->widget()->size(), design.boundedTo(area.size() - chrome));
        // Maximised again and restored once more: the same size.
        f->showMaximized();
        f->showNormal();
        QCOMPARE(f->widget()->size(), design.boundedTo(area.size() - chrome));
        UnregisterWindow("FrmSale2");
    }

    void childThatRefusesKeepsMainOpen()
    {
        TestDatabase db;
        SetLoginState(user("전산"));
        // Stands for a window that will not be closed, for instance because of unsaved input.
        struct Stubborn : QWidget {
            void closeEvent(QCloseEvent* e) override { e->ignore(); }
        };
        RegisterWindow("FrmSale2", [] { return new Stubborn; });
        Frm1Main w;
        w.Form_Load();
        w.show();
        w.action("m_sale200")->trigger();
        // One refusal stops the whole closing, and the connection must still be there, since the
        // child that stayed open may need it.
        QVERIFY(!w.close());
        QVERIFY(gConErp);
        UnregisterWindow("FrmSale2");
    }

    void plantCodeWindowNeedsTheList()
    {
        TestDatabase db;
        int made = 0;
        RegisterWindow("FrmLab2", [&made] { ++made; return new QWidget; });
        SetLoginState(user("전산"));
        Frm1Main w;
        w.Form_Load();
        // A disabled action ignores trigger(), so the message proves that the entry is on for 전산
        // and that the list is asked at the click.
        w.action("m_Labpop")->trigger();
        QCOMPARE(db.msgs.texts(), QStringList{"권한이 없습니다."});
        QCOMPARE(db.msgs.boxes.first().buttons, MsgButtons(MsgButton::Ok));
        QCOMPARE(made, 0);
        // The login changes while the same main window stays open, so the right must be read at
        // each click and not remembered from Form_Load. GUY73640 is in the default list.
        SetLoginState(user("전산", "GUY73640"));
        w.action("m_Labpop")->trigger();
        QCOMPARE(made, 1);
        UnregisterWindow("FrmLab2");
    }

    void outsidePrograms()
    {
        TestDatabase db;
        SetLoginState(user("전산"));
        Frm1Main w;
        // A path inside the test's own directory where no program exists, so the start is sure to
        // fail and the message appears on any machine.
        SaveSetting("Programs", "CalculatorCommand", db.dir() + "/no-such-calculator");
        w.action("m_cal")->trigger();
        // A file address must end in the browser message instead of being opened.
        SaveSetting("Programs", "GroupwareAddress", "file:///etc/passwd");
        w.action("m_Int")->trigger();
        QCOMPARE(db.msgs.texts(), (QStringList{"계산기를 실행할 수 없습니다", "익스플로러를 실행할 수 없습니다"}));
    }

    void helpBox()
    {
        TestDatabase db;
        SetLoginState(user("전산"));
        Frm1Main w;
        w.action("m_help")->trigger();
        QCOMPARE(db.msgs.texts(), QStringList{"홍길동님 사용방법이 너무 쉬워서 도움말 없습니다.\r\n정 필요하시다면 전산팀 연락 바랍니다.\r\n"
                                              "오늘도 좋은하루 보내십시오.\r\n\r\n" + ProgramVersion()});
    }

    void scheduleAtStart()
    {
        TestDatabase db;
        SetLoginState(user("전산"));
        int shown = 0;
        // A modal window blocks Form_Load until it is closed. The timer fires as soon as the
        // dialog's event loop runs and accepts it, so the test does not hang.
        RegisterWindow("Frm2Schedule", [&shown] {
            ++shown;
            auto* d = new QDialog;
            QTimer::singleShot(0, d, &QDialog::accept);
            return d;
        }, WindowKind::Modal);
        {
            Frm1Main w;
            w.Form_Load();
        }
        QCOMPARE(shown, 0);
        // With this setting at "1" Form_Load shows the schedule by itself; the first block shows
        // that without it nothing opens.
        SaveSetting("ToolBar", "pu1", "1");
        {
            Frm1Main w;
            w.Form_Load();
        }
        QCOMPARE(shown, 1);
        UnregisterWindow("Frm2Schedule");
    }

    // 판매실적분석 is for the logins of its list alone: the others do not see it in the sales menu
    // (hidden, as every item that a rights list alone opens), whatever their department; a login
    // in the list sees it and may use it.
    void salesAnalysisItemForItsListOnly_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("shown");
        // Four departments, each with a login outside the list and one inside, so that a right
        // coming from the department would show up.
        for (const char* dept : {"영업", "연구", "전산", "자금"}) {
            QTest::addRow("%s, outside the list", dept) << QString::fromUtf8(dept) << "ABC12345" << false;
            QTest::addRow("%s, in the list", dept) << QString::fromUtf8(dept) << "VIZ48316" << true;
        }
    }
    void salesAnalysisItemForItsListOnly()
    {
        QFETCH(QString, dept);
        QFETCH(QString, id);
        QFETCH(bool, shown);
        TestDatabase db;
        RegisterWindow("FrmSale5", [] { return new QWidget; });
        SetLoginState(user(dept, id));
        Frm1Main w;
        w.Form_Load();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The sales menu as it opens.
        QMenu* sale = w.menu("m_Sale");
        // popup() returns at once, unlike exec(), so the test can look at the open menu.
        sale->popup(w.mapToGlobal(QPoint(0, 0)));
        QTRY_VERIFY(sale->isVisible());
        xovtest::Shoot(QStringLiteral("salesmenu-%1-%2.png").arg(dept, shown ? QStringLiteral("in") : QStringLiteral("out")));
        QStringList seen, usable;
        for (QAction* a : sale->actions()) {
            // An item counts as seen only if it really takes up space in the open menu, not just
            // because its flag says visible.
            if (a->isSeparator() || !a->isVisible() || sale->actionGeometry(a).isEmpty())
                continue;
            seen << a->text();
            if (a->isEnabled())
                usable << a->text();
        }
        sale->close();
        UnregisterWindow("FrmSale5");
        // Compared only after the menu is closed and the window unregistered, because a failed
        // QCOMPARE leaves the test at once.
        QCOMPARE(seen.contains(QStringLiteral("판매실적분석")), shown);
        QCOMPARE(usable.contains(QStringLiteral("판매실적분석")), shown);
    }

    void menuOrder()
    {
        TestDatabase db(false);
        Frm1Main w;
        QStringList bar;
        // actions() also returns hidden entries, so this is the full order of the bar, whatever
        // the login may see.
        for (QAction* a : w.menuBar()->actions())
            bar << a->objectName();
        QCOMPARE(bar, (QStringList{"m_acc", "m_Sale", "m_Pus", "m_pro", "m_Lab", "m_hr", "m_it", "m_재무원가", "m_comm",
                                   "m_schedule", "m_m", "m_Oracle", "m_Int", "m_List", "m_Remote", "m_help", "m_cal"}));
        QStringList sale;
        // A separator has no text to compare, so "-" marks its place. 판매실적분석 is in the list even
        // for logins that do not see it, for the same reason as above.
        for (QAction* a : w.menu("m_Sale")->actions())
            sale << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(sale, (QStringList{"제품가격LIST", "[판매/수금]종합현황", "기타제품 및 판매관련조회", "기타업무", "판매실적분석", "-",
                                    "출력", "예상주문조회"}));
    }
};

XOV_TEST_CLASS(TestMainWindow)
#include "tst_mainwindow.moc"
