// The first start on the embedded engine: a small window says the demo database is being made
// until it is made, and goes before the login window comes; a later start shows no such window.
#include "appsettings.h"
#include "connections.h"
#include "datafolder.h"
#include "demo.h"
#include "firststart.h"
#include "messages.h"
#include "otherprogram.h"
#include "schema.h"
#include "screenshot.h"
#include "testdatabase.h"
#include "testmain.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <sqlite3.h>

class TestFirstStart : public QObject {
    Q_OBJECT

    // The first parts of the generator: a demo that the window shows the making of, without
    // making the whole demo.
    static QList<DemoPart> firstParts() { return DemoParts().mid(0, 2); }

    // The texts of the progress windows on the screen, looked at while `run` works; `seenOne`,
    // when given, is told of each, and the looking stops when it answers false.
    static QStringList ProgressTextsWhile(const std::function<void()>& run, const QString& picture = QString(),
                                          const std::function<bool()>& seenOne = {})
    {
        QStringList seen;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<QProgressDialog*>(w);
                if (!d || !d->isVisible() || !poll.isActive())
                    continue;
                if (seen.isEmpty() && !picture.isEmpty()) {
                    // On a screen of the users' size, the window where the program puts it.
                    xovtest::Shoot(picture);
                }
                seen << d->labelText();
                if (seenOne && !seenOne())
                    poll.stop();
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
    // that the server's widths no longer let in, unless `fits`; marked as the program's demo when `demo`.
    static void makeEarlierFolder(const QString& dir, bool demo, bool fits = false)
    {
        QString error;
        for (DbKind kind : {DbKind::Erp, DbKind::Plant, DbKind::Mis})
            QVERIFY2(CreateDatabaseFiles(ConnectionProfile::fromSettings(kind), &error), qPrintable(error));
        if (demo)
            QVERIFY2(MarkDemoFiles(dir, &error), qPrintable(error));
        QStringList rows;
        if (!fits)
            rows << QStringLiteral("insert into prodctl.f0005 (DRSY,DRRT,DRKY) values ('XOVT','02','가나다라마바')");
        QVERIFY2(xovtest::MakeEarlierForm(ConnectionProfile::fromSettings(DbKind::Erp), &error, rows), qPrintable(error));
    }

    // Every file and folder under `dir` (the folder's lock file left out): its name, size and
    // time of its last change.
    static QStringList folderState(const QString& dir)
    {
        QStringList out;
        QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo f(it.next());
            if (f.fileName() == QLatin1String(".lock"))
                continue;
            out << QStringLiteral("%1|%2|%3")
                       .arg(QDir(dir).relativeFilePath(f.filePath()))
                       .arg(f.isDir() ? 0 : f.size())
                       .arg(f.lastModified().toMSecsSinceEpoch());
        }
        out.sort();
        return out;
    }

    // The demo as a start that went on after the other copy leaves it: made whole, its logins there.
    static void checkWholeDemo(const QString& dir)
    {
        QVERIFY(!QFileInfo::exists(QDir(dir).filePath(QStringLiteral(".demo-making"))));
        for (const QString& f : DatabaseFilesOf(dir))
            QVERIFY2(QFile::exists(f), qPrintable(f));
        QVERIFY(IsDemoFolder(dir));
        const QString tesmar = ConnectionProfile::fromSettings(DbKind::Erp).schemaFile(QStringLiteral("tesmar"));
        QCOMPARE(xovtest::FileRows(tesmar, "select count(*) from users where 사번 = 'DEM10001'"), QStringList{QStringLiteral("1")});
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
        const QStringList seen = ProgressTextsWhile([&] { made = StartOnDataFolder(dir.path(), firstParts()); },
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
        const QStringList again = ProgressTextsWhile([&] { made = StartOnDataFolder(dir.path(), firstParts()); });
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
        QCOMPARE(StartOnDataFolder(dir.path(), firstParts()), yes);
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
        QVERIFY(!StartOnDataFolder(dir.path(), firstParts()));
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
        QVERIFY(!StartOnDataFolder(dir.path(), firstParts()));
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
        QVERIFY(StartOnDataFolder(dir.path(), firstParts()));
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
        // The first file not yet moved in when the move was cut short.
        QString fourth;
        if (!whileMoving) {
            // The making stops after its first part, as a process killed there would.
            struct Killed {};
            QList<DemoPart> cut = firstParts().mid(0, 1);
            cut << DemoPart{QStringLiteral("killed"), [](DemoContext&) { throw Killed{}; }};
            bool killed = false;
            try {
                StartOnDataFolder(dir.path(), cut);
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
            fourth = made.at(3);
            for (const QString& f : made.mid(0, 3))
                QVERIFY(QFile::rename(QDir(making).filePath(f), dir.filePath(f)));
            // The log an earlier file of that name left where a file still to be moved goes would
            // be read into it; a log beside a file of another name is not the move's business.
            QTemporaryDir scratch;
            const QByteArray earlier = scratch.filePath(QStringLiteral("earlier.db")).toUtf8();
            sqlite3* h = nullptr;
            QCOMPARE(sqlite3_open(earlier.constData(), &h), SQLITE_OK);
            QCOMPARE(sqlite3_exec(h,
                                  "pragma journal_mode = wal; pragma wal_autocheckpoint = 0; "
                                  "create table t (x); insert into t values (1)",
                                  nullptr, nullptr, nullptr),
                     SQLITE_OK);
            QVERIFY(QFile::copy(QString::fromUtf8(earlier) + QStringLiteral("-wal"), dir.filePath(fourth) + QStringLiteral("-wal")));
            sqlite3_close(h);
            QFile other(dir.filePath(QStringLiteral("notes.db-journal")));
            QVERIFY(other.open(QIODevice::WriteOnly));
            other.write("kept");
        }
        // Whatever was cut short, the data folder holds no database a start would open half made.
        if (!whileMoving)
            QCOMPARE(dbFilesIn(dir.path()), QStringList());
        ResetConnectionsForTests();
        bool made = false;
        const QStringList seen = ProgressTextsWhile([&] { made = StartOnDataFolder(dir.path(), firstParts()); });
        QVERIFY(made);
        QCOMPARE(msgs.texts(), QStringList());
        QCOMPARE(seen.isEmpty(), whileMoving);
        if (!whileMoving)
            QCOMPARE(seen.first(), DemoProgressText());
        QVERIFY(!QFileInfo::exists(making));
        for (const QString& f : DatabaseFilesOf(dir.path()))
            QVERIFY2(QFile::exists(f), qPrintable(f));
        QVERIFY(IsDemoFolder(dir.path()));
        if (whileMoving) {
            // The moved file is the demo's (the mark checked above), not the earlier file's tables.
            QCOMPARE(xovtest::FileRows(dir.filePath(fourth), "select count(*) from sqlite_master where name = 't'"),
                     QStringList{QStringLiteral("0")});
            QFile other(dir.filePath(QStringLiteral("notes.db-journal")));
            QVERIFY(other.open(QIODevice::ReadOnly));
            QCOMPARE(other.readAll(), QByteArray("kept"));
        }
        // The demo logins are there.
        const QString tesmar = ConnectionProfile::fromSettings(DbKind::Erp).schemaFile(QStringLiteral("tesmar"));
        QCOMPARE(xovtest::FileRows(tesmar, "select count(*) from users where 사번 = 'DEM10001'"), QStringList{QStringLiteral("1")});
    }

    // A second start on a folder another copy of the program holds, of this account or another,
    // whatever the first copy is doing (making the demo, moving it in, at the login): a box says
    // so and the start ends with the folder as it was. Once the first copy is killed, the next
    // start is not held up by its lock and goes on as that copy would have.
    void secondStartLeavesTheFolderAlone_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::addColumn<bool>("otherAccount");
        for (const char* moment : {"making", "moving in", "at the login"}) {
            QTest::newRow(moment) << QString::fromLatin1(moment) << false;
            QTest::newRow((QByteArray(moment) + ", another account").constData()) << QString::fromLatin1(moment) << true;
        }
    }

    void secondStartLeavesTheFolderAlone()
    {
        QFETCH(QString, moment);
        QFETCH(bool, otherAccount);
        if (otherAccount && ::geteuid() != 0)
            QSKIP("another account's program needs the test to run as root");
        QTemporaryDir dir;
        useFolder(dir);
        // A folder the two accounts share.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
        const QString making = dir.filePath(QStringLiteral(".demo-making"));
        QString error;
        if (moment == QLatin1String("at the login")) {
            QVERIFY2(MakeDemoDatabase(dir.path(), &error, {}, firstParts()), qPrintable(error));
        } else {
            // The first copy's making folder: its files being written, or made, marked and three
            // of them moved in.
            QVERIFY(QDir().mkpath(making));
            QVERIFY2(CreateDemoDatabase(making, QDate::currentDate(), &error, firstParts()), qPrintable(error));
            if (moment == QLatin1String("moving in")) {
                QFile mark(QDir(making).filePath(QStringLiteral("made")));
                QVERIFY(mark.open(QIODevice::WriteOnly));
                mark.close();
                for (const QString& f : dbFilesIn(making).mid(0, 3))
                    QVERIFY(QFile::rename(QDir(making).filePath(f), dir.filePath(f)));
            }
        }
        xovtest::LockingProgram first(dir.path(), otherAccount ? xovtest::kOtherAccount : 0);
        QVERIFY(first.holds());
        const QStringList before = folderState(dir.path());
        ScriptedMessageService msgs;
        QVERIFY(!StartOnDataFolder(dir.path(), firstParts()));
        const QString inUse = QStringLiteral("프로그램이 실행중입니다.\r\n실행 중인 다른 프로그램(다른 사용자의 것일 수도 "
                                             "있습니다)이 자료 폴더 %1을(를) 쓰고 있어, 이 프로그램은 자료 폴더를 건드리지 "
                                             "않고 끝납니다. 그 프로그램을 끝낸 뒤 다시 시작하십시오.");
        QCOMPARE(msgs.texts(), QStringList{inUse.arg(QDir::toNativeSeparators(dir.path()))});
        QCOMPARE(folderState(dir.path()), before);
        // The first copy killed (kill -9): its lock holds up nothing.
        first.kill();
        msgs.clear();
        ResetConnectionsForTests();
        QVERIFY(StartOnDataFolder(dir.path(), firstParts()));
        QCOMPARE(msgs.texts(), QStringList());
        checkWholeDemo(dir.path());
    }

    // While the start waits for a file another program holds, a window says what it waits for;
    // when that program is done, the start goes on and brings the folder up.
    void waitForAnotherProgramIsShown()
    {
        QTemporaryDir dir;
        useFolder(dir);
        makeEarlierFolder(dir.path(), true, true);
        const ConnectionProfile erp = ConnectionProfile::fromSettings(DbKind::Erp);
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open_v2(erp.mainFile().toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "begin immediate", nullptr, nullptr, nullptr), SQLITE_OK);
        ScriptedMessageService msgs;
        bool started = false;
        const QStringList seen = ProgressTextsWhile([&] { started = StartOnDataFolder(dir.path(), firstParts()); },
                                                    QStringLiteral("firststart-waiting.png"), [&] {
                                                        // The other program ends its write.
                                                        sqlite3_exec(other, "rollback", nullptr, nullptr, nullptr);
                                                        sqlite3_close(other);
                                                        other = nullptr;
                                                        return false;
                                                    });
        sqlite3_close(other);
        QVERIFY(started);
        QCOMPARE(msgs.texts(), QStringList());
        QCOMPARE(seen, QStringList{WaitingText(dir.path())});
        QCOMPARE(WaitingText(dir.path()), QStringLiteral("다른 프로그램이 자료 폴더 %1의 파일을 쓰고 있어, 그 일이 끝나기를 "
                                                         "기다리는 중입니다...")
                                              .arg(QDir::toNativeSeparators(dir.path())));
        QVERIFY(!ProgressWindowShown());
        QCOMPARE(xovtest::FileRows(erp.mainFile(), "select user_version from pragma_user_version"),
                 QStringList{QString::number(kDatabaseFilesVersion)});
    }

    // A folder the program cannot write (no permission, no room left on its disk), empty or made:
    // before the login a box says what is wrong and what to do, and nothing is made or changed.
    // The check's write meets the system's error (the tests run as root, whom no permission stops).
    void folderThatCannotBeWrittenIsSaid_data()
    {
        QTest::addColumn<bool>("made");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("text");
        const QString noPermission = QStringLiteral("자료 폴더 %1에 쓸 권한이 없습니다. 이 사용자가 그 폴더와 그 안의 파일에 "
                                                    "쓸 수 있게 권한을 고치거나, --data-dir로 쓸 수 있는 다른 폴더를 정한 뒤 "
                                                    "다시 시작하십시오.");
        const QString noRoom = QStringLiteral("자료 폴더 %1이(가) 있는 디스크에 남은 공간이 없습니다. 필요 없는 파일을 지워 "
                                              "공간을 만들거나, --data-dir로 다른 디스크의 폴더를 정한 뒤 다시 시작하십시오.");
        QTest::newRow("empty, no permission") << false << EACCES << noPermission;
        QTest::newRow("made, no permission") << true << EACCES << noPermission;
        QTest::newRow("made, read-only disk") << true << EROFS << noPermission;
        QTest::newRow("empty, full disk") << false << ENOSPC << noRoom;
        QTest::newRow("made, full disk") << true << ENOSPC << noRoom;
    }

    void folderThatCannotBeWrittenIsSaid()
    {
        QFETCH(bool, made);
        QFETCH(int, fault);
        QFETCH(QString, text);
        QTemporaryDir dir;
        useFolder(dir);
        QString error;
        if (made)
            QVERIFY2(MakeDemoDatabase(dir.path(), &error, {}, firstParts()), qPrintable(error));
        const QStringList before = folderState(dir.path());
        ScriptedMessageService msgs;
        SetDataFolderWriteFault(fault);
        const bool started = StartOnDataFolder(dir.path(), firstParts());
        SetDataFolderWriteFault(0);
        QVERIFY(!started);
        QCOMPARE(msgs.texts(), QStringList{text.arg(QDir::toNativeSeparators(dir.path()))});
        QCOMPARE(msgs.boxes.first().icon, MsgIcon::Critical);
        QCOMPARE(folderState(dir.path()), before);
        // Put right, the next start opens the login.
        msgs.clear();
        QVERIFY(StartOnDataFolder(dir.path(), firstParts()));
        QCOMPARE(msgs.texts(), QStringList());
    }

    // A folder of the program's demo that lacks one of its files is made anew only when the user
    // agrees (아니요 the default); any other folder that lacks one is left as it is.
    void folderLackingAFile_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<bool>("yes");
        QTest::newRow("demo, no") << true << false;
        QTest::newRow("demo, yes") << true << true;
        QTest::newRow("not the demo") << false << true;
    }

    void folderLackingAFile()
    {
        QFETCH(bool, demo);
        QFETCH(bool, yes);
        QTemporaryDir dir;
        useFolder(dir);
        QString error;
        QVERIFY2(MakeDemoDatabase(dir.path(), &error, {}, firstParts()), qPrintable(error));
        const ConnectionProfile erp = ConnectionProfile::fromSettings(DbKind::Erp);
        if (!demo) {
            for (const QString& f : DatabaseFilesOf(dir.path())) {
                sqlite3* h = nullptr;
                QCOMPARE(sqlite3_open(f.toUtf8().constData(), &h), SQLITE_OK);
                QCOMPARE(sqlite3_exec(h, "pragma application_id = 0", nullptr, nullptr, nullptr), SQLITE_OK);
                sqlite3_close(h);
            }
        }
        QVERIFY(QFile::remove(erp.schemaFile(QStringLiteral("sy811"))));
        const QStringList before = folderState(dir.path());
        ScriptedMessageService msgs;
        msgs.answers.enqueue(yes ? MsgButton::Yes : MsgButton::No);
        QCOMPARE(StartOnDataFolder(dir.path(), firstParts()), demo && yes);
        const QString lacks = QStringLiteral("자료 폴더 %1에 자료 파일 %2이(가) 없습니다.")
                                  .arg(QDir::toNativeSeparators(dir.path()),
                                       QDir::toNativeSeparators(erp.schemaFile(QStringLiteral("sy811"))));
        QCOMPARE(msgs.texts(), QStringList{demo ? lacks + QStringLiteral("\r\n\r\n") + RebuildDemoQuestion()
                                                : lacks + QStringLiteral(" 이 폴더는 프로그램이 데모로 만든 것이 아니어서 새로 "
                                                                         "만들지 않았습니다. 자료 폴더는 바뀌지 않았습니다.")});
        if (demo && yes) {
            checkWholeDemo(dir.path());
            // The demo login's rights come from the start.
            QVERIFY(GetSetting(QStringLiteral("Rights"), QStringLiteral("SiloPastDayEditors")).contains(QLatin1String("DEM10001")));
        } else {
            QCOMPARE(folderState(dir.path()), before);
        }
    }
};

XOV_TEST_CLASS(TestFirstStart)
#include "tst_firststart.moc"
