#pragma once
// A small database for one test: the ERP, plant and MIS databases created from the schema files
// (the server clock stays as the test set it, and is cleared at the end)
// in a temporary folder, the settings pointed at them, the connections open and a scripted
// message service installed. Each test inserts the few rows its case needs.
#include "connections.h"
#include "messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QMap>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>
#include <functional>
#include <initializer_list>

namespace xovtest {
// Files that a test program makes once and every test gets a copy of: the first call with `key`
// has `make` fill a folder of its own (which lives as long as the program), and each call copies
// every file of that folder into `dataDir`, writable. False with the reason when making or copying
// failed.
bool CopyMadeOnce(const QString& key, const std::function<bool(const QString& folder, QString* error)>& make,
                  const QString& dataDir, QString* error);

// The ERP, plant and MIS files of a data folder (and its sequence file) in `dataDir` as the
// program makes them, of the earlier program's form when `earlier`: made once per test program,
// with the file names of the settings at that first call, and copied after (making them syncs
// every file to the disk, seconds a folder on a busy machine). False with the reason.
bool MakeFolderFiles(const QString& dataDir, QString* error, bool earlier = false);

// Turns the closed files of `profile` into the form the program made before it stamped its
// files: no stamp, the rollback journal, CHAR(n) values and their triggers padding to n
// characters instead of bytes ('가나다' in CHAR(10) takes 13 bytes), no VARCHAR2 width triggers.
// `writes` run on the files before their values are padded: rows as that program let them in.
bool MakeEarlierForm(const ConnectionProfile& profile, QString* error, const QStringList& writes = {});
// The company's fixed-form texts of a closed tesmar file declared as the programs before their
// widths declared them (`text`), the file's values as they are.
bool DeclareWithoutWidths(const QString& tesmarFile, QString* error);

// The rows of a statement on one file, read by a handle of its own (not through the engine):
// cells joined by '|'.
QStringList FileRows(const QString& file, const QString& sql);

// Every file under `dir` (hidden ones and those of its folders too), by its path relative to
// `dir`, with the time it was last written and its bytes: a folder left byte for byte, none of
// its files written, compares equal.
QMap<QString, QByteArray> FolderBytes(const QString& dir);
}

// The reason a write's box gives when another program held the write lock past the wait
// (TestDatabase::holdWriteLock): the server's ORA-00054 in the user's words, " : " and 54.
inline QString HeldLockReason()
{
    return QStringLiteral("다른 사용자가 같은 자료를 저장하고 있습니다. 잠시 후 다시 하십시오. "
                          "(ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired) : 54");
}

// The words of the box that tells a file of the embedded engine's database gone from its place
// (removed or moved away) while the program runs.
inline QString MissingFileWords(const QString& file)
{
    return QStringLiteral("자료 파일 %1이(가) 없어 데이터베이스를 열지 못했습니다. 그 파일을 지웠거나 옮겼으면 제자리에 "
                          "돌려놓은 뒤 다시 하십시오.")
        .arg(QDir::toNativeSeparators(file));
}

// The end of the user's action: control back to the event loop, which delivers what waited for it
// (posted events, deferred deletes). What the test does next is the user's next action.
inline void EndUserAction()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// `action` made as the user makes one: from the running event loop, which it returns to at its end.
inline void RunAsUserAction(const std::function<void()>& action)
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        action();
        loop.quit();
    });
    loop.exec();
    EndUserAction();
}

class TestDatabase {
public:
    // Opens gConErp and gConPlant unless `open` is false.
    explicit TestDatabase(bool open = true);
    ~TestDatabase();

    QString dir() const { return m_dir.path(); }
    // The main file of a database, whichever driver the connections go through.
    QString mainFile(Db kind) const { return m_mainFiles[int(kind)]; }
    ScriptedMessageService msgs;

    // Runs a fixture statement with values bound by position (?); fails the test on an error.
    // Db::Erp runs on the ERP files even while the main connection is switched elsewhere, Db::Mis
    // on the MIS files whichever way it is switched.
    bool exec(Db db, const QString& sql, const QVariantList& values = {});
    bool execMis(const QString& sql, const QVariantList& values = {});
    // The first column of the first row (a null QVariant when there is none).
    QVariant scalar(Db db, const QString& sql, const QVariantList& values = {});
    // All rows, each as its cells joined by '|' (nulls as "<null>").
    QStringList rows(Db db, const QString& sql, const QVariantList& values = {});
    // The same for a statement of the program, with its values bound as it binds them.
    QStringList statementRows(Db db, const SqlBuilder& q);
    // The lines of today's error log, each as its fields: time, user, handler, statement, error.
    QList<QStringList> errorLog() const;
    // Another program's write held open on the files of `db` (a connection of its own, begun) for
    // as long as the returned connection lives; the program's own connection waits `waitMs` for
    // it, so that a write begun meanwhile fails at its start with the server's ORA-00054. Null
    // (with a warning) where the connection is no embedded engine's or the lock was not taken.
    std::unique_ptr<DbConnection> holdWriteLock(Db db, int waitMs = 50);
    // The ERP's file of the tesmar schema moved away while the program runs and, with `drop`, the
    // connection found lost at its next statement: the words of the box that tells it (empty when
    // the file could not be moved).
    QString loseErpFile(bool drop = true);

private:
    DbConnection& fixtureConnection(Db kind);
    QTemporaryDir m_dir;
    QString m_mainFiles[3];
    std::unique_ptr<DbConnection> m_erp, m_plant, m_mis;
};
