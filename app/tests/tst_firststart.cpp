// The first start on the embedded engine: a small window says the demo database is being made
// until it is made, and goes before the login window comes; a later start shows no such window.
#include "appsettings.h"
#include "connections.h"
#include "datafolder.h"
#include "firststart.h"
#include "messages.h"
#include "schema.h"
#include "screenshot.h"
#include "testdatabase.h"
#include "testmain.h"

#include <QApplication>
#include <QDir>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sqlite3.h>

class TestFirstStart : public QObject {
    Q_OBJECT

    // The first parts of the generator: a demo that the window shows the making of, without
    // making the whole demo.
    static QList<DemoPart> firstParts() { return DemoParts().mid(0, 2); }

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
        const QStringList seen = ProgressTextsWhile([&] { made = EnsureDemoDatabaseShown(dir.path(), firstParts()); },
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
        const QStringList again = ProgressTextsWhile([&] { made = EnsureDemoDatabaseShown(dir.path(), firstParts()); });
        QVERIFY(made);
        QVERIFY(again.isEmpty());
        QVERIFY(msgs.boxes.isEmpty());
    }

    // A demo folder of an earlier program holding a value the server's widths no longer let in
    // cannot be brought up to date: the start says why and asks; no ends the start with the
    // folder as it was, yes makes the demo anew.
    void earlierDemoThatCannotBeBroughtUpIsMadeAnewOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }

    void earlierDemoThatCannotBeBroughtUpIsMadeAnewOnlyWhenAsked()
    {
        QFETCH(bool, yes);
        QTemporaryDir dir;
        ResetConnectionsForTests();
        AppPaths::useSettingsFile(dir.filePath(QStringLiteral("DEZ.ini")));
        AppPaths::init(dir.path());
        QString error;
        for (DbKind kind : {DbKind::Erp, DbKind::Plant, DbKind::Mis})
            QVERIFY2(CreateDatabaseFiles(ConnectionProfile::fromSettings(kind), &error), qPrintable(error));
        const ConnectionProfile erp = ConnectionProfile::fromSettings(DbKind::Erp);
        QVERIFY2(xovtest::MakeEarlierForm(erp, &error,
                                          {QStringLiteral("insert into prodctl.f0005 (DRSY,DRRT,DRKY) values ('XOVT','02','가나다라마바')")}),
                 qPrintable(error));
        ScriptedMessageService msgs;
        msgs.answers.enqueue(yes ? MsgButton::Yes : MsgButton::No);
        QCOMPARE(EnsureDemoDatabaseShown(dir.path(), firstParts()), yes);
        QCOMPARE(msgs.boxes.size(), 1);
        const QString prodctl = QDir::toNativeSeparators(erp.schemaFile(QStringLiteral("prodctl")));
        QVERIFY2(msgs.boxes.first().text.startsWith(QStringLiteral("이전 버전의 프로그램이 만든 자료 파일 %1을(를) 이 버전에 맞게 "
                                                                   "고치지 못했습니다.").arg(prodctl)),
                 qPrintable(msgs.boxes.first().text));
        QVERIFY(msgs.boxes.first().text.endsWith(QStringLiteral("\r\n\r\n") + RebuildDemoQuestion()));
        QCOMPARE(RebuildDemoQuestion(), QStringLiteral("데모 데이터베이스를 새로 만들까요? 지금의 데모 자료는 모두 지워집니다."));
        QCOMPARE(msgs.boxes.first().icon, MsgIcon::Question);
        // Read by a handle of its own: the earlier row is there until the demo is made anew.
        sqlite3* h = nullptr;
        QCOMPARE(sqlite3_open_v2(erp.schemaFile(QStringLiteral("prodctl")).toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr),
                 SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        const char* const sql = "select (select count(*) from f0005 where DRSY = 'XOVT'), "
                                "(select user_version from pragma_user_version)";
        QCOMPARE(sqlite3_prepare_v2(h, sql, -1, &st, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_step(st), SQLITE_ROW);
        const int earlierRows = sqlite3_column_int(st, 0), version = sqlite3_column_int(st, 1);
        sqlite3_finalize(st);
        sqlite3_close(h);
        QCOMPARE(earlierRows, yes ? 0 : 1);
        QCOMPARE(version, yes ? kDatabaseFilesVersion : 0);
    }
};

XOV_TEST_CLASS(TestFirstStart)
#include "tst_firststart.moc"
