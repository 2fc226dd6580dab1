#pragma once
// A small disk of its own for a test: a tmpfs mounted on a new folder `disk` under `dir` while
// the object lives, with the mount's options (its room, its count of files: "size=16m",
// "nr_inodes=12"). Mounting needs the test to run as root; mounted() says whether it is. Header
// only.
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/mount.h>
#include <unistd.h>

namespace xovtest {

class SmallDisk {
public:
    SmallDisk(const QString& dir, const char* options)
        : m_path(QDir(dir).filePath(QStringLiteral("disk")))
    {
        m_mounted = QDir().mkpath(m_path) && ::geteuid() == 0
            && ::mount("tmpfs", QFile::encodeName(m_path).constData(), "tmpfs", 0, options) == 0;
    }
    ~SmallDisk() { unmount(); }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    const QString& path() const { return m_path; }
    // Takes the disk away, with what is on it.
    void unmount()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
        m_mounted = false;
    }

private:
    QString m_path;
    bool m_mounted = false;
};

} // namespace xovtest
