#pragma once
// The demo database as the program makes it at its first start, in a folder of its own made on a
// given day (the server clock stands at 09:00 of that day, or at `clock`), the connections open on it. For the
// tests that look at what the demo shows; header only, for the test programs that link the demo.
//
// A test program makes the demo of a day only once: CopyDemoDatabase makes it in a folder that
// lives as long as the program and gives each test a copy of its files.
#include "appsettings.h"
#include "connections.h"
#include "demo.h"
#include "loginstate.h"
#include "messages.h"
#include "recordset.h"
#include "sqlbuilder.h"
#include "engine.h"

#include "testdatabase.h"

#include <QDate>
#include <QTemporaryDir>

// Puts the files of the demo database made on `today` into `dataDir` (the database files, the
// sequence file and the sample workbooks). The server clock stands at `clock` of that day from then
// on, or follows the machine's when `clock` is null. What the generator writes depends on the day
// and on the clock (rows stamped with sysdate): the demo of each day and clock is made once per test
// program, with the file names of the settings at that first call, and every test gets copies of
// it, so that no test sees another's writes. False with the reason when the demo could not be made
// or copied.
inline bool CopyDemoDatabase(const QString& dataDir, const QDate& today, const QTime& clock, QString* error)
{
    if (clock.isNull())
        OracleSqlite::clearClock();
    else
        OracleSqlite::setClock(QDateTime(today, clock));
    const QString key = QStringLiteral("demo-") + today.toString(QStringLiteral("yyyyMMdd"))
                      + (clock.isNull() ? QStringLiteral("-machine") : clock.toString(QStringLiteral("-HHmmss")));
    return xovtest::CopyMadeOnce(key, [&today](const QString& folder, QString* e) { return CreateDemoDatabase(folder, today, e); },
                                 dataDir, error);
}

class DemoDatabase {
public:
    explicit DemoDatabase(const QDate& today, bool openPlant = true, const QTime& clock = QTime(9, 0))
    {
        ResetConnectionsForTests();
        ResetLoginState();
        AppPaths::useSettingsFile(m_dir.filePath(QStringLiteral("DEZ.ini")));
        AppPaths::init(m_dir.path());
        QString error;
        m_ok = CopyDemoDatabase(m_dir.path(), today, clock, &error);
        if (!m_ok)
            qWarning("%s", qPrintable(error));
        OpenErpConnection();
        if (openPlant)
            OpenPlantConnection();
    }
    ~DemoDatabase()
    {
        ResetConnectionsForTests();
        ResetLoginState();
        OracleSqlite::clearClock();
    }
    DemoDatabase(const DemoDatabase&) = delete;
    DemoDatabase& operator=(const DemoDatabase&) = delete;

    bool ok() const { return m_ok; }
    QString dir() const { return m_dir.path(); }
    // The login state of a demo user, as the login fills it from the user's row.
    bool login(const QString& id)
    {
        SqlBuilder q;
        q.line(QStringLiteral("select * from tesmar.users where 사번 = ") + q.bind(id));
        RecordSet rs;
        if (!OpenQuery(q, rs) || rs.eof())
            return false;
        FillLoginState(rs);
        return true;
    }
    ScriptedMessageService msgs;

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};
