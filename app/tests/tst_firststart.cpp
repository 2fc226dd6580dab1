// The first start on the embedded engine: a small window says the demo database is being made
// until it is made, and goes before the login window comes; a later start shows no such window.
#include "appsettings.h"
#include "connections.h"
#include "firststart.h"
#include "messages.h"
#include "screenshot.h"
#include "testmain.h"

#include <QApplication>
#include <QDir>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TestFirstStart : public QObject {
    Q_OBJECT

    // The texts of the progress windows on the screen, looked at while `run` works.
    static QStringList ProgressTextsWhile(const std::function<void()>& run, const QString& picture = QString())
    {
        QStringList seen;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<QProgressDialog*>(w);
                if (!d || !d->isVisible())
                    continue;
                if (seen.isEmpty() && !picture.isEmpty()) {
                    // On a screen of the users' size, the window where the program puts it.
                    xovtest::Shoot(picture);
                }
                seen << d->labelText();
            }
        });
        poll.start();
        run();
        poll.stop();
        return seen;
    }

    static bool ProgressWindowShown()
    {
        const auto windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(),
                           [](QWidget* w) { return qobject_cast<QProgressDialog*>(w) && w->isVisible(); });
    }

private slots:
    void progressWindowWhileTheDemoIsMade()
    {
        QTemporaryDir dir;
        ResetConnectionsForTests();
        AppPaths::useSettingsFile(dir.filePath(QStringLiteral("DEZ.ini")));
        AppPaths::init(dir.path());
        ScriptedMessageService msgs;
        bool made = false;
        const QStringList seen = ProgressTextsWhile([&] { made = EnsureDemoDatabaseShown(dir.path()); },
                                                    QStringLiteral("firststart.png"));
        QVERIFY(made);
        QVERIFY(msgs.boxes.isEmpty());
        QVERIFY(!seen.isEmpty());
        QCOMPARE(seen.first(), QStringLiteral("데모 자료를 만드는 중..."));
        QCOMPARE(seen.count(DemoProgressText()), seen.size());
        // Gone once the database is made: the login window comes next.
        QVERIFY(!ProgressWindowShown());
        QVERIFY(!QDir(dir.path()).entryList({QStringLiteral("zarev*.db")}).isEmpty());
        // The next start finds the files and shows nothing.
        const QStringList again = ProgressTextsWhile([&] { made = EnsureDemoDatabaseShown(dir.path()); });
        QVERIFY(made);
        QVERIFY(again.isEmpty());
        QVERIFY(msgs.boxes.isEmpty());
    }
};

XOV_TEST_CLASS(TestFirstStart)
#include "tst_firststart.moc"
