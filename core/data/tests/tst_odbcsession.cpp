// An ODBC connection to the company's Oracle server: the session set-up it runs after it opens,
// and the errors that count as a lost connection.
#include "database.h"
#include "engine.h"
#include "testmain.h"

#include <QTemporaryDir>
#include <QTest>

class TestOdbcSession : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // A profile for the Oracle server whose data source is the SQLite ODBC driver with the
    // engine's extension: it opens like the server and runs what the server would be sent.
    ConnectionProfile oracleProfile() const
    {
        ConnectionProfile p;
        p.engine = QStringLiteral("odbc");
        p.dialect = QStringLiteral("oracle");
        p.dataSource = xovtest::standInConnection(dir.filePath(QStringLiteral("server.db"))) + QStringLiteral(";PWD=secret");
        return p;
    }

private slots:
    void cleanup() { DbConnection::setSessionStandIn({}); }

    // After it opens, the connection sets the session's territory, date language, date format
    // and number characters, in that order (the territory would reset the formats after it); a
    // set-up statement the server refuses fails the open with the server's error.
    void sessionSetUpAfterOpen_data()
    {
        QTest::addColumn<int>("refused");   // the statement the server refuses, -1 for none
        QTest::newRow("all set") << -1;
        QTest::newRow("date language refused") << 1;
    }
    void sessionSetUpAfterOpen()
    {
        QFETCH(int, refused);
        if (const QString missing = xovtest::odbcMissing(); !missing.isEmpty())
            QSKIP(qPrintable(QStringLiteral("needs ") + missing));
        QStringList sent;
        DbConnection::setSessionStandIn([&](const QString& statement) {
            sent << statement;
            if (sent.size() - 1 == refused)
                return DbError{12705, QStringLiteral("ORA-12705: Cannot access NLS data files or invalid environment specified"),
                               QStringLiteral("ODBC"), false};
            return DbError{};
        });
        DbConnection con(oracleProfile());
        DbError e;
        const bool opened = con.open(&e);
        const QStringList all{QStringLiteral("alter session set nls_territory = 'KOREA'"),
                              QStringLiteral("alter session set nls_date_language = 'KOREAN'"),
                              QStringLiteral("alter session set nls_date_format = 'YYYY-MM-DD HH24:MI:SS'"),
                              QStringLiteral("alter session set nls_numeric_characters = '.,'")};
        if (refused < 0) {
            QVERIFY2(opened, qPrintable(e.description));
            QCOMPARE(sent, all);
            QCOMPARE(con.state(), DbConnection::StateOpen);
            return;
        }
        QVERIFY(!opened);
        QCOMPARE(sent, all.mid(0, refused + 1));
        QCOMPARE(e.number, 12705);
        QVERIFY(e.description.startsWith(QLatin1String("ORA-12705")));
        QVERIFY(!e.lost);
        QCOMPARE(con.state(), DbConnection::StateClosed);
    }

    // Statements go to the server as written (no rewrite for the embedded engine: sysdate is
    // the server's own), and its error comes back with its number and text; the error box's
    // title names the driver, never the connection string (it may hold a password). A value is
    // what the server says it is: a text or bytes that begin with the byte the embedded engine
    // marks its exact numbers with are that text and those bytes, never a number.
    void statementsGoAsWritten_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("bound");   // the value of :p1, none when empty
        QTest::addColumn<QVariant>("value");  // column v's, or (a text) the error's words
        QTest::addColumn<bool>("fails");
        QTest::newRow("sysdate is the server's") << QStringLiteral("select sysdate from dual") << QString()
                                                 << QVariant(QStringLiteral("no such column: sysdate")) << true;
        QTest::newRow("a bound text") << QStringLiteral("select dummy || :p1 as v from dual") << QStringLiteral("가")
                                      << QVariant(QStringLiteral("X가")) << false;
        QTest::newRow("a text beginning with chr(29)") << QStringLiteral("select char(29) || '0012' as v from dual") << QString()
                                                       << QVariant(QStringLiteral("\x1d" "0012")) << false;
        QTest::newRow("bytes beginning with 1D") << QStringLiteral("select x'1d3132' as v from dual") << QString()
                                                 << QVariant(QByteArray("\x1d" "12")) << false;
    }
    void statementsGoAsWritten()
    {
        QFETCH(QString, sql);
        QFETCH(QString, bound);
        QFETCH(QVariant, value);
        QFETCH(bool, fails);
        if (const QString missing = xovtest::odbcMissing(); !missing.isEmpty())
            QSKIP(qPrintable(QStringLiteral("needs ") + missing));
        DbConnection::setSessionStandIn([](const QString&) { return DbError{}; });
        DbConnection con(oracleProfile());
        DbError e;
        QVERIFY2(con.open(&e), qPrintable(e.description));
        RecordSet rs;
        SqlBinds binds;
        if (!bound.isEmpty())
            binds.append({QStringLiteral(":p1"), bound});
        const bool ok = con.query(sql, binds, rs, &e);
        if (fails) {
            QVERIFY(!ok);
            QVERIFY2(e.description.contains(value.toString()), qPrintable(e.description));
            QCOMPARE(e.number, 1);
            QVERIFY(!e.lost);
            QCOMPARE(e.source, QStringLiteral("ODBC"));
            return;
        }
        QVERIFY2(ok, qPrintable(e.description));
        QCOMPARE(rs.value(QStringLiteral("v")), value);
    }

    // Which errors of the ODBC driver count as a lost connection (the program reconnects after
    // them): Oracle's numbers as the native number or in the text, and ODBC's communication-link
    // states by their code or standard text.
    void lostConnectionErrors_data()
    {
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("lost");
        const char* const oracle[][2] = {
            {"3113", "ORA-03113: end-of-file on communication channel"},
            {"3114", "ORA-03114: not connected to ORACLE"},
            {"3135", "ORA-03135: connection lost contact"},
            {"2396", "ORA-02396: exceeded maximum idle time, please connect again"},
            {"1012", "ORA-01012: not logged on"},
            {"12170", "ORA-12170: TNS:Connect timeout occurred"},
            {"12537", "ORA-12537: TNS:connection closed"},
            {"12541", "ORA-12541: TNS:no listener"},
            {"12571", "ORA-12571: TNS:packet writer failure"},
        };
        for (const auto& row : oracle) {
            QTest::addRow("ORA-%s by number", row[0]) << QString::fromLatin1(row[0]).toLongLong() << QString() << true;
            QTest::addRow("ORA-%s in the text", row[0]) << qint64(-1)
                << QStringLiteral("[Oracle][ODBC][Ora]") + QString::fromLatin1(row[1]) << true;
        }
        QTest::newRow("08S01 by state") << qint64(0) << "[unixODBC]State: 08S01, link down" << true;
        QTest::newRow("08S01 by text") << qint64(0) << "[Oracle][ODBC]Communication link failure." << true;
        QTest::newRow("08003 by text") << qint64(0) << "[unixODBC][Driver Manager]Connection does not exist" << true;
        QTest::newRow("08003 not open") << qint64(0) << "[unixODBC][Driver Manager]Connection not open" << true;
        QTest::newRow("08007 by text") << qint64(0) << "Connection failure during transaction" << true;
        QTest::newRow("08007 by state") << qint64(0) << "SQLSTATE=08007" << true;
        QTest::newRow("second record") << qint64(942)
            << "[Oracle][ODBC][Ora]ORA-00942: table or view does not exist\nORA-03113: end-of-file on communication channel" << true;

        QTest::newRow("table missing") << qint64(942) << "[Oracle][ODBC][Ora]ORA-00942: table or view does not exist" << false;
        QTest::newRow("unique key") << qint64(1) << "ORA-00001: unique constraint (TESMAR.PK) violated" << false;
        QTest::newRow("divisor zero") << qint64(1476) << "ORA-01476: divisor is equal to zero" << false;
        QTest::newRow("cancelled") << qint64(1013) << "ORA-01013: user requested cancel of current operation" << false;
        QTest::newRow("unknown service") << qint64(12154) << "ORA-12154: TNS:could not resolve the connect identifier" << false;
        QTest::newRow("longer number") << qint64(0) << "ORA-031130: no such error" << false;
        QTest::newRow("state in a longer code") << qint64(0) << "code 108S01X" << false;
        QTest::newRow("syntax") << qint64(0) << "[unixODBC]Syntax error or access violation" << false;
    }
    void lostConnectionErrors()
    {
        QFETCH(qint64, number);
        QFETCH(QString, text);
        QFETCH(bool, lost);
        QCOMPARE(IsLostConnectionError(number, text), lost);
    }
};

XOV_TEST_CLASS(TestOdbcSession)
#include "tst_odbcsession.moc"
