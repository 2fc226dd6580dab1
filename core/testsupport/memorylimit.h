#pragma once
// A ceiling on the memory a test may take: the process's address space held, while the object
// lives, to what it has mapped when the object is made and a given room more. A reader that
// would take more than its room fails its allocation there instead of taking the machine's
// memory. Where no such ceiling can be imposed, `set()` is false and `whyNot()` says why, for
// the test to skip with:
//     xovtest::MemoryCeiling ceiling(qint64(256) << 20);
//     if (!ceiling.set())
//         QSKIP(qPrintable(ceiling.whyNot()));
// Header only.
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define XOV_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer) \
    || __has_feature(hwaddress_sanitizer)
#define XOV_TEST_SANITIZED 1
#endif
#endif

namespace xovtest {

class MemoryCeiling {
public:
    explicit MemoryCeiling(qint64 roomBytes)
    {
#ifdef XOV_TEST_SANITIZED
        // A sanitizer reserves terabytes of shadow address space and serves large allocations
        // by mappings of its own; a refused one ends the process instead of failing the
        // allocation. The address space bounds nothing here.
        Q_UNUSED(roomBytes);
        m_whyNot = QStringLiteral("built with a sanitizer: its shadow memory and allocator leave no ceiling on the "
                                  "address space to impose");
        return;
#else
        if (::getrlimit(RLIMIT_AS, &m_before) != 0) {
            m_whyNot = QStringLiteral("the process's limit on its address space cannot be read");
            return;
        }
        const qint64 mapped = mappedBytes();
        if (mapped <= 0) {
            m_whyNot = QStringLiteral("the address space the process has mapped cannot be read (/proc/self/status)");
            return;
        }
        const rlim_t ceiling = rlim_t(mapped + roomBytes);
        // A limit set before this test (ulimit -v, a CI's hard limit) lower than the ceiling:
        // the reader could fail under it for want of its own room, which would prove nothing.
        if (m_before.rlim_cur != RLIM_INFINITY && ceiling > m_before.rlim_cur) {
            m_whyNot = QStringLiteral("a limit on the address space of %1 MB set outside the test leaves less than "
                                      "the %2 MB the ceiling needs (%3 MB mapped and %4 MB of room)")
                           .arg(qint64(m_before.rlim_cur) >> 20)
                           .arg(qint64(ceiling) >> 20)
                           .arg(mapped >> 20)
                           .arg(roomBytes >> 20);
            return;
        }
        rlimit limit = m_before;
        limit.rlim_cur = ceiling;
        m_set = ::setrlimit(RLIMIT_AS, &limit) == 0;
        if (!m_set)
            m_whyNot = QStringLiteral("the limit on the address space cannot be set to %1 MB").arg(qint64(ceiling) >> 20);
#endif
    }
    ~MemoryCeiling()
    {
        if (m_set)
            ::setrlimit(RLIMIT_AS, &m_before);
    }
    MemoryCeiling(const MemoryCeiling&) = delete;
    MemoryCeiling& operator=(const MemoryCeiling&) = delete;

    bool set() const { return m_set; }
    // Why no ceiling was set; empty when it was.
    QString whyNot() const { return m_whyNot; }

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
    QString m_whyNot;
};

} // namespace xovtest
