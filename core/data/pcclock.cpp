#include "pcclock.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex g_mutex;
QDateTime g_fixed;
} // namespace

QDateTime PcNow()
{
    {
        QMutexLocker lock(&g_mutex);
        if (g_fixed.isValid())
            return g_fixed;
    }
    return QDateTime::currentDateTime();
}

QDate PcToday()
{
    return PcNow().date();
}

void SetPcClock(const QDateTime& now)
{
    QMutexLocker lock(&g_mutex);
    g_fixed = now;
}

void ClearPcClock()
{
    SetPcClock(QDateTime());
}
