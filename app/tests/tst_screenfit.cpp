// Every window of the program at its default size on a 1280 x 768 screen: each button and frame it
// shows lies inside it, so nothing needs a larger screen to be reached.
#include "loginstate.h"
#include "teamwindows.h"
#include "testdatabase.h"
#include "testmain.h"
#include "windowfit.h"
#include "windowregistry.h"

#include <QApplication>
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
        LoginState s;
        s.gUserId = QStringLiteral("TST00001");
        s.gDeptName = QStringLiteral("전산");
        s.gServerDate = QStringLiteral("20240315");
        SetLoginState(s);
        const QStringList outside = xovtest::RegisteredWindowOutside(window);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char('\n'))));
    }
};

XOV_TEST_CLASS(TestScreenFit)
#include "tst_screenfit.moc"
