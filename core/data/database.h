#pragma once
// One database connection of the program: the company's Oracle server through ODBC, or the
// embedded engine (SQLite files in the data folder) that speaks the same SQL.
#include "dberror.h"
#include "recordset.h"
#include "sqlbuilder.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

struct sqlite3;

enum class DbKind { Erp, Plant, Mis };

struct ConnectionProfile {
    DbKind kind = DbKind::Erp;
    QString engine = QStringLiteral("sqlite");   // "sqlite" or "odbc"
    QString dataSource;                          // ODBC data source, or the base name of the files
    QString user;
    QString password;
    QString directory;                           // folder of the embedded engine's files

    // The schemas attached to the main file on the embedded engine.
    QStringList schemas() const;
    // The embedded engine's file of the main database and of a schema.
    QString mainFile() const;
    QString schemaFile(const QString& schema) const;

    // The profile of the settings section "ERP", "PLANT" or "MIS"; the files live in the data folder.
    static ConnectionProfile fromSettings(DbKind kind);
    static QString sectionName(DbKind kind);
};

class DbConnection {
public:
    enum State { StateClosed = 0, StateOpen = 1, StateConnecting = 2 };

    explicit DbConnection(ConnectionProfile profile);
    ~DbConnection();
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    bool open(DbError* err);
    void close();
    State state() const;
    const ConnectionProfile& profile() const { return m_profile; }
    bool isSqlite() const { return m_profile.engine.compare(QLatin1String("odbc"), Qt::CaseInsensitive) != 0; }

    // Runs a query and fetches the whole result into `out` (opened, positioned at the first row).
    bool query(const QString& sql, const SqlBinds& binds, RecordSet& out, DbError* err);
    bool query(const SqlBuilder& q, RecordSet& out, DbError* err) { return query(q.text(), q.binds(), out, err); }
    // Runs a statement that returns no rows.
    bool execute(const QString& sql, const SqlBinds& binds, int* rowsAffected, DbError* err);
    bool execute(const SqlBuilder& q, int* rowsAffected, DbError* err) { return execute(q.text(), q.binds(), rowsAffected, err); }

    bool begin(DbError* err);
    bool commit(DbError* err);
    void rollback();
    bool inTransaction() const { return m_inTransaction; }

    // The server's clock: the engine's clock on SQLite, sysdate on the server.
    QDateTime serverNow();

    // Test hook: the server drops the connection; the next statement finds it unusable.
    void simulateDrop();

    sqlite3* sqliteHandle() const { return m_sqlite; }

private:
    bool openSqlite(DbError* err);
    bool openOdbc(DbError* err);
    bool sqliteQuery(const QString& sql, const SqlBinds& binds, RecordSet* out, int* rows, DbError* err);
    bool odbcQuery(const QString& sql, const SqlBinds& binds, RecordSet* out, int* rows, DbError* err);
    DbError closedError() const;
    DbError engineError(qint64 number, const QString& description) const;
    // Runs fixed engine text (transactions) without the statement check.
    bool rawExec(const char* sql, DbError* err);
    // The write lock on every file of the connection, for a locked read (for update).
    bool lockForWrite(QString* why);
    QString source() const;

    ConnectionProfile m_profile;
    QString m_name;                 // Qt's connection name
    QSqlDatabase m_db;
    sqlite3* m_sqlite = nullptr;
    bool m_inTransaction = false;
};
