#include "startup.h"

#include "appsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>

namespace {
std::unique_ptr<QLockFile> g_lock;
qint64 g_lockHolder = 0;   // the process that took it (not a process forked from it)
}

bool AcquireSingleCopyLock(const QString& lockDir)
{
    // Taken once: the start takes it before the data folder, the login window finds it taken.
    if (g_lock) {
        if (g_lockHolder == QCoreApplication::applicationPid())
            return true;
        // A process forked from the holder: the lock is its parent's, never let go here.
        (void)g_lock.release();
    }
    QString dir = lockDir;
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    auto lock = std::make_unique<QLockFile>(QDir(dir).filePath(QStringLiteral("DEZ-xov.lock")));
    lock->setStaleLockTime(0); // a lock is stale only when its process is gone
    if (!lock->tryLock(0))
        return false;
    g_lock = std::move(lock);
    g_lockHolder = QCoreApplication::applicationPid();
    return true;
}

void ReleaseSingleCopyLock()
{
    g_lock.reset();
}

QString BuildFolder()
{
#ifdef XOV_BUILD_DIR
    return QStringLiteral(XOV_BUILD_DIR);
#else
    return QString();
#endif
}

bool RunsFromInstallFolder(const QString& programDir)
{
    const QString here = QDir(programDir.trimmed()).canonicalPath();
    const QString install = QDir(AppPaths::installDir()).canonicalPath();
    if (!install.isEmpty() && here == install)
        return true;
    const QString build = BuildFolder();
    return !build.isEmpty() && here == QDir(build).canonicalPath();
}
