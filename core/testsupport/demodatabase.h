#pragma once
// The demo database as the program makes it at its first start, in a folder of its own made on a
// given day (the server clock stands at 09:00 of that day, or at `clock`), the connections open on it. For the
// tests that look at what the demo shows; header only, for the test programs that link the demo.
#include "appsettings.h"
#include "connections.h"
#include "demo.h"
#include "loginstate.h"
#include "messages.h"
#include "recordset.h"
#include "sqlbuilder.h"
#include "sqlite_oracle.h"

#include <QDate>
#include <QTemporaryDir>

class DemoDatabase {
public:
    explicit DemoDatabase(const QDate& today, bool openSub = true, const QTime& clock = QTime(9, 0))
    {
        ResetConnectionsForTests();
        ResetLoginState();
        AppPaths::useSettingsFile(m_dir.filePath(QStringLiteral("DEZ.ini")));
        AppPaths::init(m_dir.path());
        OracleSqlite::setClock(QDateTime(today, clock));
        QString error;
        m_ok = CreateDemoDatabase(m_dir.path(), today, &error);
        if (!m_ok)
            qWarning("%s", qPrintable(error));
        OpenErpConnection();
        if (openSub)
            OpenSubConnection();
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
