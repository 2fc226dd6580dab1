// The statement console on a scratch data folder, and two programs on one database file: the
// second waits for the first one's write lock (the busy timeout) instead of failing.
#include "testmain.h"

#include "appsettings.h"
#include "database.h"
#include "datafolder.h"
#include "otherprogram.h"
#include "schema.h"
#include "testdatabase.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestXovSql : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QProcess* start(const QStringList& args, const QString& dataDir = QString())
    {
        auto* p = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        p->setProcessEnvironment(env);
        p->start(QStringLiteral(XOV_SQL_PATH),
                 QStringList{QStringLiteral("--data-dir"), dataDir.isEmpty() ? dir.path() : dataDir} + args);
        return p;
    }

    // Reads the console's standard error until `text` shows (kept for later reads); false when it
    // ends or stays silent for 20 s.
    bool waitForError(QProcess* p, const char* text)
    {
        p->setReadChannel(QProcess::StandardError);
        bool shown = false;
        while (!(shown = m_error.contains(QString::fromUtf8(text)))) {
            if (p->state() != QProcess::Running || !p->waitForReadyRead(20000))
                break;
            m_error += QString::fromUtf8(p->readAllStandardError());
        }
        p->setReadChannel(QProcess::StandardOutput);
        return shown;
    }
    QString m_error;

private slots:
    void init() { m_error.clear(); }

    void initTestCase()
    {
        AppPaths::useSettingsFile(dir.filePath(QStringLiteral("DEZ.ini")));
        AppPaths::init(dir.path());
        QString error;
        QVERIFY2(CreateDatabaseFiles(ConnectionProfile::fromSettings(DbKind::Erp), &error), qPrintable(error));
        QVERIFY2(CreateDatabaseFiles(ConnectionProfile::fromSettings(DbKind::Plant), &error), qPrintable(error));
    }

    void queryPrintsHeaderAndRows()
    {
        QProcess* p = start({QStringLiteral("select dummy, 7/2 half, :n || '번' n from dual"), QStringLiteral("--bind"),
                             QStringLiteral("n=1")});
        QVERIFY(p->waitForFinished(20000));
        QCOMPARE(p->exitCode(), 0);
        QCOMPARE(QString::fromUtf8(p->readAllStandardOutput()), QStringLiteral("DUMMY\thalf\tn\nX\t3.5\t1번\n"));
    }

    // A statement refused or failed prints the engine's error, in the server's words where the
    // server fails it too.
    void refusalPrintsTheReasonAndFails_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("error");
        QTest::newRow("limit") << QStringLiteral("select dummy from dual limit 1")
                               << QStringLiteral("not supported by the embedded engine: limit (write fetch first <n> rows only)");
        QTest::newRow("misspelled column") << QStringLiteral("select dummyx from dual")
                                           << QStringLiteral("ORA-00904: \"DUMMYX\": invalid identifier");
        QTest::newRow("subquery of two rows")
            << QStringLiteral("select (select dummy from dual union all select dummy from dual) from dual")
            << QStringLiteral("ORA-01427: single-row subquery returns more than one row");
        QTest::newRow("where without a condition") << QStringLiteral("select 1 from dual where")
                                                   << QStringLiteral("ORA-00936: missing expression");
        QTest::newRow("alias in where") << QStringLiteral("select dummy k from dual where k = 'X'")
                                        << QStringLiteral("ORA-00904: \"K\": invalid identifier");
    }

    void refusalPrintsTheReasonAndFails()
    {
        QFETCH(QString, sql);
        QFETCH(QString, error);
        QProcess* p = start({sql});
        QVERIFY(p->waitForFinished(20000));
        QCOMPARE(p->exitCode(), 1);
        QVERIFY(p->readAllStandardOutput().isEmpty());
        QCOMPARE(QString::fromUtf8(p->readAllStandardError()).trimmed(), error);
    }

    void statementsFromStandardInput()
    {
        QProcess* p = start({QStringLiteral("--db"), QStringLiteral("plant")});
        p->write("insert into customer (custcode, custname) values ('C1', '가나농장')\n"
                 "select custname from customer\n");
        p->closeWriteChannel();
        QVERIFY(p->waitForFinished(20000));
        QCOMPARE(p->exitCode(), 0);
        QCOMPARE(QString::fromUtf8(p->readAllStandardOutput()), QStringLiteral("1 row\ncustname\n가나농장\n"));
    }

    void secondProgramWaitsForTheWriteLock()
    {
        DbConnection first(ConnectionProfile::fromSettings(DbKind::Plant));
        DbError e;
        QVERIFY(first.open(&e));
        QVERIFY(first.begin(&e));
        QVERIFY(first.execute(QStringLiteral("insert into customer (custcode, custname) values ('C2', '다라농장')"), {},
                              nullptr, &e));
        QProcess* p = start({QStringLiteral("--db"), QStringLiteral("plant"),
                             QStringLiteral("update customer set custname = '마바농장' where custcode = 'C2'")});
        QVERIFY(p->waitForStarted());
        QVERIFY(waitForError(p, "xov-sql: waiting for another program's write to end"));
        QCOMPARE(p->state(), QProcess::Running); // waiting for the lock, not failed
        QVERIFY(first.commit(&e));
        QVERIFY(p->waitForFinished(20000));
        QCOMPARE(p->exitCode(), 0);
        QCOMPARE(QString::fromUtf8(p->readAllStandardOutput()), QStringLiteral("1 row\n"));
        RecordSet rs;
        QVERIFY(first.query(QStringLiteral("select custname from customer where custcode = 'C2'"), {}, rs, &e));
        QCOMPARE(rs.text(0), QStringLiteral("마바농장"));
    }

    // On a folder a running program holds while it brings the files of an earlier program up, the
    // console waits until they are brought up, and runs its statement then.
    void waitsWhileTheProgramBringsTheFolderUp()
    {
        QTemporaryDir held;
        QString error;
        QStringList mainFiles;
        for (DbKind kind : {DbKind::Erp, DbKind::Plant, DbKind::Mis}) {
            ConnectionProfile p = ConnectionProfile::fromSettings(kind);
            p.directory = held.path();
            QVERIFY2(CreateDatabaseFiles(p, &error), qPrintable(error));
            QVERIFY2(xovtest::MakeEarlierForm(p, &error), qPrintable(error));
            mainFiles << p.mainFile();
        }
        xovtest::LockingProgram program(held.path());
        QVERIFY(program.holds());
        QProcess* p = start({QStringLiteral("select dummy from dual")}, held.path());
        QVERIFY(p->waitForStarted());
        QVERIFY(waitForError(p, "xov-sql: waiting while the program makes or brings up"));
        QCOMPARE(p->state(), QProcess::Running);   // waiting, not failed, nothing opened
        QCOMPARE(xovtest::FileRows(mainFiles.first(), QStringLiteral("pragma user_version")), QStringList{QStringLiteral("0")});
        // The program brings the folder up.
        QString message;
        QCOMPARE(UpdateDataFolder(held.path(), &message), FilesForm::Updated);
        QVERIFY(p->waitForFinished(20000));
        QCOMPARE(p->exitCode(), 0);
        QCOMPARE(QString::fromUtf8(p->readAllStandardOutput()), QStringLiteral("DUMMY\nX\n"));
    }
};

XOV_TEST_CLASS(TestXovSql)
#include "tst_xovsql.moc"
