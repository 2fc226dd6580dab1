// Every window of the program at its default size on a 1280 x 768 screen: each button and frame it
// shows lies inside it, so nothing needs a larger screen to be reached.
#include "frm1main.h"
#include "loginstate.h"
#include "screenshot.h"
#include "teamwindows.h"
#include "testdatabase.h"
#include "testmain.h"
#include "windowfit.h"
#include "windowregistry.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QScreen>
#include <QTest>

class TestScreenFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        UseProgramFont(*qApp);
        RegisterTeamWindows();
    }

    // The windows shown in the workspace or beside it (a modal one has its own test).
    void buttonsInsideTheWindow_data()
    {
        QTest::addColumn<QString>("window");
        RegisterTeamWindows();
        for (WindowKind kind : {WindowKind::MdiChild, WindowKind::MdiChildMaximized, WindowKind::TopLevel})
            for (const QString& name : RegisteredWindowNames(kind))
                QTest::newRow(qPrintable(name)) << name;
    }
    void buttonsInsideTheWindow()
    {
        QFETCH(QString, window);
        TestDatabase db;
        xovtest::LogInToOpenEveryWindow();
        const QStringList outside = xovtest::RegisteredWindowOutside(window);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char('\n'))));
    }

    // A team window opened maximised in the main window and restored: it keeps its design width
    // (the sales overview's holds its head, VAT note, warning and logo) and as much of its height
    // as the workspace holds, never a bare title bar; the window menu's arrangements are Korean. With XOV_SHOT_DIR set (and a
    // display of 1280 x 768) the screen is saved there as a picture, the window menu open.
    void restoredWindowInTheMainWindow()
    {
        TestDatabase db;
        LoginState s;
        s.gUserId = QStringLiteral("TST00001");
        s.gUserName = QStringLiteral("홍길동");
        s.gDeptName = QStringLiteral("전산");
        s.gServerDate = QStringLiteral("20240315");
        SetLoginState(s);
        Frm1Main main;
        main.Form_Load();
        if (qEnvironmentVariableIsSet("XOV_SHOT_DIR"))
            main.setGeometry(main.screen()->availableGeometry());   // the whole screen, with or without a window manager
        else
            main.resize(1280, 768 - 40);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QWidget* w = ShowWindow(QStringLiteral("FrmSale2"));
        QVERIFY(w);
        auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        QVERIFY(frame && frame->isMaximized());
        frame->showNormal();
        QApplication::processEvents();
        const QRect area = main.mdiArea()->viewport()->rect();
        QVERIFY(area.contains(frame->geometry()));
        // The head above the tab set (filters, buttons, VAT note, warning, logo) lies inside the
        // window; the window is no narrower than its first design of 892 pixels.
        QVERIFY(w->width() >= std::min(892, area.width() - (frame->width() - w->width())));
        for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!c->isHidden() && !qobject_cast<QTabWidget*>(c))
                QVERIFY2(w->rect().contains(c->geometry()),
                         qPrintable(QStringLiteral("%1 at %2..%3 of %4").arg(c->objectName()).arg(c->x())
                                        .arg(c->geometry().right()).arg(w->width())));
        QCOMPARE(frame->height(), std::min(area.height(), frame->height() - w->height() + 731));
        QMenu* list = main.findChild<QMenu*>(QStringLiteral("m_List"));
        QVERIFY(list);
        QStringList captions;
        for (QAction* a : list->actions())
            if (!a->isSeparator())
                captions << a->text();
        QCOMPARE(captions.mid(0, 3), (QStringList{"가로 바둑판식", "세로 바둑판식", "계단식"}));
        if (qEnvironmentVariableIsSet("XOV_SHOT_DIR")) {
            main.menuBar()->setActiveAction(list->menuAction());
            xovtest::Shoot(QStringLiteral("restored.png"));
            list->close();
        }
        UnloadWindow(QStringLiteral("FrmSale2"));
    }
};

XOV_TEST_CLASS(TestScreenFit)
#include "tst_screenfit.moc"
