// The first start on the embedded engine: a small window says the demo database is being made
// until it is made, and goes before the login window comes; a later start shows no such window.
#include "appsettings.h"
#include "connections.h"
#include "datafolder.h"
#include "demo.h"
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

    // A folder as a new user has it, the program's settings in it.
    static void useFolder(const QTemporaryDir& dir)
    {
        ResetConnectionsForTests();
        AppPaths::useSettingsFile(dir.filePath(QStringLiteral("DEZ.ini")));
        AppPaths::init(dir.path());
    }

    static QStringList dbFilesIn(const QString& dir)
    {
        return QDir(dir).entryList({QStringLiteral("*.db")}, QDir::Files, QDir::Name);
    }

    // The ERP, plant and MIS files of an earlier program in `dir`: the ERP's holding a Hangul code
    // that the server's widths no longer let in; marked as the program's demo when `demo`.
    static void makeEarlierFolder(const QString& dir, bool demo)
    {
        QString error;
        for (DbKind kind : {DbKind::Erp, DbKind::Plant, DbKind::Mis})
            QVERIFY2(CreateDatabaseFiles(ConnectionProfile::fromSettings(kind), &error), qPrintable(error));
        if (demo)
            QVERIFY2(MarkDemoFiles(dir, &error), qPrintable(error));
        QVERIFY2(xovtest::MakeEarlierForm(ConnectionProfile::fromSettings(DbKind::Erp), &error,
                                          {QStringLiteral("insert into prodctl.f0005 (DRSY,DRRT,DRKY) values ('XOVT','02','가나다라마바')")}),
                 qPrintable(error));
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
        useFolder(dir);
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
        useFolder(dir);
        makeEarlierFolder(dir.path(), true);
        const ConnectionProfile erp = ConnectionProfile::fromSettings(DbKind::Erp);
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
        // Enter keeps the files.
        QCOMPARE(msgs.boxes.first().buttons, MsgButton::Yes | MsgButton::No);
        QCOMPARE(msgs.boxes.first().defaultButton, MsgButton::No);
        // The earlier row is there until the demo is made anew.
        QCOMPARE(xovtest::FileRows(erp.schemaFile(QStringLiteral("prodctl")),
                                   "select (select count(*) from f0005 where DRSY = 'XOVT'), (select user_version from pragma_user_version)"),
                 QStringList{yes ? QStringLiteral("0|%1").arg(kDatabaseFilesVersion) : QStringLiteral("1|0")});
    }

    // A folder the program did not make as its demo (the user's --data-dir or settings may point
    // at real work) is never offered for remaking: the box names the file, the column and the
    // reason, says the folder was not changed, and the start ends with every file as it was.
    void folderNotMadeAsTheDemoIsNeverOfferedForRemaking()
    {
        QTemporaryDir dir;
        useFolder(dir);
        makeEarlierFolder(dir.path(), false);
        const QStringList files = dbFilesIn(dir.path());
        const QString prodctl = ConnectionProfile::fromSettings(DbKind::Erp).schemaFile(QStringLiteral("prodctl"));
        ScriptedMessageService msgs;
        msgs.answers.enqueue(MsgButton::Yes);
        QVERIFY(!EnsureDemoDatabaseShown(dir.path(), firstParts()));
        QCOMPARE(msgs.boxes.size(), 1);
        QCOMPARE(msgs.boxes.first().text,
                 QStringLiteral("이전 버전의 프로그램이 만든 자료 파일 %1을(를) 이 버전에 맞게 고치지 못했습니다.\r\n"
                                "PRODCTL.F0005.DRKY의 값 '가나다라마바'의 길이가 12바이트로, 최대 10바이트(한글 5자)를 "
                                "넘습니다.\r\n자료 폴더는 바뀌지 않았습니다. 이전 버전의 프로그램에서 그 값을 고친 뒤 "
                                "다시 시작하십시오.")
                     .arg(QDir::toNativeSeparators(prodctl)));
        QCOMPARE(msgs.boxes.first().buttons, MsgButtons(MsgButton::Ok));
        QCOMPARE(msgs.boxes.first().icon, MsgIcon::Critical);
        QCOMPARE(dbFilesIn(dir.path()), files);
        QCOMPARE(xovtest::FileRows(prodctl, "select count(*), (select user_version from pragma_user_version) from f0005 where DRSY = 'XOVT'"),
                 QStringList{QStringLiteral("1|0")});
    }

    // Another program holding the write lock of a demo folder that needs bringing up: a box of
    // its own says so, nothing is asked and nothing deleted, the start ends; once the other
    // program is done, the next start brings the folder up.
    void folderInUseByAnotherProgramIsLeftAlone()
    {
        QTemporaryDir dir;
        useFolder(dir);
        makeEarlierFolder(dir.path(), true);
        // The other program writes: it takes the earlier value away, the folder can then be
        // brought up.
        const ConnectionProfile erp = ConnectionProfile::fromSettings(DbKind::Erp);
        const QString prodctl = erp.schemaFile(QStringLiteral("prodctl"));
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open_v2(prodctl.toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "begin immediate; delete from f0005 where DRSY = 'XOVT'", nullptr, nullptr, nullptr), SQLITE_OK);
        const QStringList files = dbFilesIn(dir.path());
        ScriptedMessageService msgs;
        msgs.answers.enqueue(MsgButton::Yes);
        QVERIFY(!EnsureDemoDatabaseShown(dir.path(), firstParts()));
        QCOMPARE(msgs.boxes.size(), 1);
        QCOMPARE(msgs.boxes.first().text,
                 QStringLiteral("이전 버전의 프로그램이 만든 자료 파일 %1을(를) 이 버전에 맞게 고치려 했으나, 다른 프로그램이 "
                                "이 자료 폴더에 쓰고 있습니다. 자료 폴더는 바뀌지 않았습니다. 그 프로그램이 일을 마친 뒤 "
                                "다시 시작하십시오.")
                     .arg(QDir::toNativeSeparators(erp.mainFile())));
        QCOMPARE(msgs.boxes.first().buttons, MsgButtons(MsgButton::Ok));
        QCOMPARE(dbFilesIn(dir.path()), files);
        // The other program's write is kept.
        QCOMPARE(sqlite3_exec(other, "commit", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
        QCOMPARE(xovtest::FileRows(prodctl, "select count(*), (select user_version from pragma_user_version) from f0005 where DRSY = 'XOVT'"),
                 QStringList{QStringLiteral("0|0")});
        msgs.clear();
        QVERIFY(EnsureDemoDatabaseShown(dir.path(), firstParts()));
        QCOMPARE(msgs.texts(), QStringList());
        QCOMPARE(xovtest::FileRows(prodctl, "select user_version from pragma_user_version"), QStringList{QString::number(kDatabaseFilesVersion)});
    }

    // A first start cut short (the program killed, the machine shut down) leaves no database in
    // the data folder; the next start makes the demo whole behind the same progress window. A
    // start cut short while it moved a made demo in finishes the move.
    void firstStartCutShortIsMadeWholeAtTheNext_data()
    {
        QTest::addColumn<bool>("whileMoving");
        QTest::newRow("while making") << false;
        QTest::newRow("while moving in") << true;
    }

    void firstStartCutShortIsMadeWholeAtTheNext()
    {
        QFETCH(bool, whileMoving);
        QTemporaryDir dir;
        useFolder(dir);
        ScriptedMessageService msgs;
        const QString making = dir.filePath(QStringLiteral(".demo-making"));
        if (!whileMoving) {
            // The making stops after its first part, as a process killed there would.
            struct Killed {};
            QList<DemoPart> cut = firstParts().mid(0, 1);
            cut << DemoPart{QStringLiteral("killed"), [](DemoContext&) { throw Killed{}; }};
            bool killed = false;
            try {
                EnsureDemoDatabaseShown(dir.path(), cut);
            } catch (const Killed&) {
                killed = true;
            }
            QVERIFY(killed);
        } else {
            // Made and marked, three of its files moved in before the program was killed.
            QString error;
            QVERIFY(QDir().mkpath(making));
            QVERIFY2(CreateDemoDatabase(making, QDate::currentDate(), &error, firstParts()), qPrintable(error));
            QFile mark(QDir(making).filePath(QStringLiteral("made")));
            QVERIFY(mark.open(QIODevice::WriteOnly));
            mark.close();
            const QStringList made = dbFilesIn(making);
            QVERIFY(made.size() > 3);
            for (const QString& f : made.mid(0, 3))
                QVERIFY(QFile::rename(QDir(making).filePath(f), dir.filePath(f)));
        }
        // Whatever was cut short, the data folder holds no database a start would open half made.
        if (!whileMoving)
            QCOMPARE(dbFilesIn(dir.path()), QStringList());
        ResetConnectionsForTests();
        bool made = false;
        const QStringList seen = ProgressTextsWhile([&] { made = EnsureDemoDatabaseShown(dir.path(), firstParts()); });
        QVERIFY(made);
        QCOMPARE(msgs.texts(), QStringList());
        QCOMPARE(seen.isEmpty(), whileMoving);
        if (!whileMoving)
            QCOMPARE(seen.first(), DemoProgressText());
        QVERIFY(!QFileInfo::exists(making));
        for (const QString& f : DatabaseFilesOf(dir.path()))
            QVERIFY2(QFile::exists(f), qPrintable(f));
        QVERIFY(IsDemoFolder(dir.path()));
        // The demo logins are there.
        const QString tesmar = ConnectionProfile::fromSettings(DbKind::Erp).schemaFile(QStringLiteral("tesmar"));
        QCOMPARE(xovtest::FileRows(tesmar, "select count(*) from users where 사번 = 'DEM10001'"), QStringList{QStringLiteral("1")});
    }
};

XOV_TEST_CLASS(TestFirstStart)
#include "tst_firststart.moc"
