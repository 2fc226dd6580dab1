#pragma once
// A ceiling on the memory a test may take: the process's address space held, while the object
// lives, to what it has mapped when the object is made and a given room more. A reader that
// would take more than its room fails its allocation there instead of taking the machine's
// memory. Header only.
#include <QFile>
#include <QtGlobal>

#include <sys/resource.h>

namespace xovtest {

class MemoryCeiling {
public:
    explicit MemoryCeiling(qint64 roomBytes)
    {
        m_set = ::getrlimit(RLIMIT_AS, &m_before) == 0;
        if (!m_set)
            return;
        rlimit limit = m_before;
        const qint64 mapped = mappedBytes();
        if (mapped <= 0) {
            m_set = false;
            return;
        }
        const rlim_t ceiling = rlim_t(mapped + roomBytes);
        if (m_before.rlim_max != RLIM_INFINITY && ceiling > m_before.rlim_max) {
            m_set = false;
            return;
        }
        limit.rlim_cur = ceiling;
        m_set = ::setrlimit(RLIMIT_AS, &limit) == 0;
    }
    ~MemoryCeiling()
    {
        if (m_set)
            ::setrlimit(RLIMIT_AS, &m_before);
    }
    MemoryCeiling(const MemoryCeiling&) = delete;
    MemoryCeiling& operator=(const MemoryCeiling&) = delete;

    bool set() const { return m_set; }

    // The bytes of address space the process has mapped now (VmSize); 0 when unknown.
    static qint64 mappedBytes()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmSize:"))
                return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
        return 0;
    }

private:
    rlimit m_before{};
    bool m_set = false;
};

} // namespace xovtest
