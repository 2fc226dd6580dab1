// Every registered window as the main window opens it: where it opens (maximised in the workspace,
// at its own size there, beside the main window, or modally), that showing it again brings the same
// window to the front, and for a window whose exit button asks first, the question and that its
// 취소 keeps the window open while 확인 closes it. One row per registered window; a window
// registered without a row of the table below fails, so none is left out.
#include "messages.h"
#include "teamwindows.h"
#include "testdatabase.h"
#include "testmain.h"
#include "windowfit.h"
#include "windowregistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

namespace {
enum class Opens { Maximised, AtItsSize, OwnWindow, Modal };
enum class Exit {
    Asks,              // asks first; 확인 closes the window with its frame
    Closes,            // closes as the workspace closes it (a question of its own answered 예)
};

struct TeamWindow {
    const char* name;
    Opens opens;
    Exit exit;
};

// The registered windows: where each opens and whether its exit button asks before closing.
constexpr TeamWindow kWindows[] = {
    {"Frm2Schedule", Opens::Modal, Exit::Closes},
    {"FrmAct1", Opens::Maximised, Exit::Asks},
    {"FrmActBiz", Opens::Maximised, Exit::Asks},
    {"FrmComm1", Opens::Maximised, Exit::Asks},
    {"FrmHR1", Opens::Maximised, Exit::Asks},
    {"FrmIT1", Opens::Maximised, Exit::Asks},
    {"FrmITCard", Opens::Maximised, Exit::Closes},
    {"FrmIT매출", Opens::Maximised, Exit::Closes},
    {"FrmLab1", Opens::Maximised, Exit::Asks},
    {"FrmLab2", Opens::Maximised, Exit::Asks},
    {"FrmPrint1", Opens::Maximised, Exit::Closes},
    {"FrmPro1", Opens::Maximised, Exit::Asks},
    {"FrmPro2", Opens::Maximised, Exit::Closes},
    {"FrmPro3", Opens::AtItsSize, Exit::Closes},
    {"FrmPro4", Opens::AtItsSize, Exit::Closes},
    {"FrmPro5", Opens::AtItsSize, Exit::Closes},
    {"FrmPus1", Opens::Maximised, Exit::Asks},
    {"FrmSale2", Opens::Maximised, Exit::Asks},
    {"FrmSale2Truck", Opens::OwnWindow, Exit::Closes},
    {"FrmSale3", Opens::Maximised, Exit::Asks},
    {"FrmSale5", Opens::Maximised, Exit::Asks},
    {"FrmSale6", Opens::Maximised, Exit::Asks},
    {"Frm근태", Opens::Modal, Exit::Closes},
    {"Frm재무원가", Opens::AtItsSize, Exit::Closes},
    {"frmBrowser", Opens::Maximised, Exit::Closes},
};

const TeamWindow* rowOf(const QString& name)
{
    for (const TeamWindow& w : kWindows)
        if (name == QString::fromUtf8(w.name))
            return &w;
    return nullptr;
}

QStringList allRegistered()
{
    QStringList names;
    for (WindowKind kind : {WindowKind::MdiChild, WindowKind::MdiChildMaximized, WindowKind::TopLevel, WindowKind::Modal})
        names << RegisteredWindowNames(kind);
    names.sort();
    return names;
}
} // namespace

class TestTeamWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        UseProgramFont(*qApp);
        RegisterTeamWindows();
    }

    // The table names no window that is not registered.
    void tableNamesRegisteredWindows()
    {
        QStringList table;
        for (const TeamWindow& w : kWindows)
            table << QString::fromUtf8(w.name);
        table.sort();
        QCOMPARE(table, allRegistered());
    }

    void openAndExit_data()
    {
        QTest::addColumn<QString>("window");
        RegisterTeamWindows();
        for (const QString& name : allRegistered())
            QTest::newRow(qPrintable(name)) << name;
    }
    void openAndExit()
    {
        QFETCH(QString, window);
        const TeamWindow* row = rowOf(window);
        QVERIFY2(row, qPrintable(window + QStringLiteral(" is registered but has no row in the table")));
        if (row->opens == Opens::Modal) {
            // A modal window runs until it is closed: it is registered as one.
            QVERIFY(RegisteredWindowNames(WindowKind::Modal).contains(window));
            return;
        }
        TestDatabase db;
        xovtest::LogInToOpenEveryWindow();
        QMdiArea area;
        area.resize(1280, 648);
        SetMdiArea(&area);
        area.show();
        QWidget* w = ShowWindow(window);
        QVERIFY(w);
        auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        switch (row->opens) {
        case Opens::Maximised:
            QVERIFY(frame);
            QVERIFY(frame->isMaximized());
            break;
        case Opens::AtItsSize:
            QVERIFY(frame);
            QVERIFY(!frame->isMaximized());
            break;
        case Opens::OwnWindow:
            QVERIFY(!frame);
            QVERIFY(w->isWindow());
            break;
        case Opens::Modal:
            break;
        }
        QCOMPARE(ShowWindow(window), w);
        if (row->exit != Exit::Closes) {
            const QPointer<QWidget> shown(w);
            auto* exit = w->findChild<QAbstractButton*>(QStringLiteral("CmdExit"));
            QVERIFY(exit);
            db.msgs.clear();
            db.msgs.answers.enqueue(MsgButton::Cancel);
            exit->click();
            QCOMPARE(db.msgs.texts(), QStringList{QStringLiteral("프로그램을 종료하시겠습니까?")});
            QCOMPARE(db.msgs.boxes.first().title, QStringLiteral("화면종료"));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(FindWindow(window), w);
            QVERIFY(w->isVisible());
            db.msgs.answers.enqueue(MsgButton::Ok);
            exit->click();
            QCOMPARE(db.msgs.boxes.size(), 2);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QTRY_VERIFY(!FindWindow(window));
            QVERIFY(!shown || !shown->isVisible());
            QVERIFY(area.subWindowList().isEmpty());
        } else {
            db.msgs.answers.enqueue(MsgButton::Yes);
            QVERIFY(UnloadWindow(window));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        SetMdiArea(nullptr);
    }
};

XOV_TEST_CLASS(TestTeamWindows)
#include "tst_teamwindows.moc"
