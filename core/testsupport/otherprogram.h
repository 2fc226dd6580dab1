#pragma once
// Another program on a data folder, in a process of its own: one that holds the folder's lock
// as a running copy of the program does (killed with SIGKILL as a copy killed by the user or the
// machine), or a look at the folder from another account. Header only.
#include "datafolder.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <sqlite3.h>

#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace xovtest {

// The account tests use as another user's ("nobody").
constexpr uid_t kOtherAccount = 65534;

// Runs `run` in a process of its own, of the account `account` when it is set (the test runs as
// root), and gives its result (0 to 255), or -1 when the process could not run it.
inline int RunInOtherProcess(const std::function<int()>& run, uid_t account = 0)
{
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        if (account && (::setgid(account) != 0 || ::setuid(account) != 0))
            ::_exit(255);
        ::_exit(run() & 0xff);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// A program holding the lock of `dataDir` until it is killed, or what `take` takes (true when
// it took it), under the umask `mask` when it is given.
class LockingProgram {
public:
    explicit LockingProgram(const QString& dataDir, uid_t account = 0)
        : LockingProgram([dataDir] {
              static DataFolderLock lock;
              return lock.take(dataDir) == FolderLock::Taken;
          },
                         account)
    {
    }
    explicit LockingProgram(const std::function<bool()>& take, uid_t account = 0, int mask = -1)
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            if (account && (::setgid(account) != 0 || ::setuid(account) != 0))
                ::_exit(255);
            if (mask >= 0)
                ::umask(mode_t(mask));
            const char taken = take() ? 1 : 0;
            (void)::write(ready[1], &taken, 1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char taken = 0;
        m_holds = m_pid > 0 && ::read(ready[0], &taken, 1) == 1 && taken == 1;
        ::close(ready[0]);
    }
    ~LockingProgram() { kill(); }
    LockingProgram(const LockingProgram&) = delete;
    LockingProgram& operator=(const LockingProgram&) = delete;

    bool holds() const { return m_holds; }
    // kill -9, as the user or the machine ends a program.
    void kill()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    bool m_holds = false;
};

// Another program's database in the place of `file` (which it replaces): a table of its own
// (`table`) with rows in it, or with `empty` a database that holds no table; stamped `stamp` (its
// user_version). It keeps the rollback journal.
inline bool PutOtherProgramsDatabase(const QString& file, bool empty, const QString& table = QStringLiteral("notes"), int stamp = 0)
{
    QFile::remove(file);
    sqlite3* h = nullptr;
    const QByteArray sql = empty ? QByteArray("pragma user_version = ") + QByteArray::number(stamp)
                                 : "create table " + table.toUtf8() + " (id integer primary key, body text);"
                                   "with recursive n(i) as (select 1 union all select i + 1 from n where i < 200) "
                                   "insert into " + table.toUtf8() + " (body) select printf('%0500d', i) from n;"
                                   "pragma user_version = " + QByteArray::number(stamp);
    const bool ok = sqlite3_open(QFile::encodeName(file).constData(), &h) == SQLITE_OK
        && sqlite3_exec(h, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(h);
    return ok && QFile(file).size() > 0;
}

// Another program killed halfway through a write on `file` (a database of the rollback journal's
// mode), after its changed pages reached the file: the journal it left beside it is hot, and the
// first writing handle on the file rolls it back. False when no such journal was left.
inline bool LeaveWriteCutShort(const QString& file)
{
    LockingProgram writer([file] {
        sqlite3* h = nullptr;
        // A cache of a few pages spills the write's pages into the file before its commit.
        return sqlite3_open(QFile::encodeName(file).constData(), &h) == SQLITE_OK
            && sqlite3_exec(h, "pragma cache_size = 2; begin; create table written_halfway (body text);"
                               "with recursive n(i) as (select 1 union all select i + 1 from n where i < 400) "
                               "insert into written_halfway select printf('%0500d', i) from n",
                            nullptr, nullptr, nullptr)
            == SQLITE_OK;
    });
    if (!writer.holds())
        return false;
    writer.kill();
    return QFile(file + QStringLiteral("-journal")).size() > 0;
}

// Another SQLite client on this machine (the sqlite3 command, which scripts/setup installs) runs
// one statement on `file`, opening and closing it: its output, or "failed: " and its error. A
// client that finds itself the file's last user folds its log into it and deletes the log.
inline QString OutsideClient(const QString& file, const QString& sql)
{
    const QString client = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (client.isEmpty())
        return QStringLiteral("failed: no sqlite3 command");
    QProcess p;
    p.start(client, {file, sql});
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace xovtest
