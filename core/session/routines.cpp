/*
 * Gathers small helpers for the windows: a file check, the exit question, the PC's IPv4 address,
 * Julian dates and the check of a resident number.
 */
#include "routines.h"

#include "messages.h"
#include "engine.h"

#include <QDir>
#include <QFileInfo>
#include <arpa/inet.h>
#include <cstring>
#include <ifaddrs.h>
#include <netinet/in.h>

bool FileExistsIn(const QString& folder, const QString& fileName)
{
    // An absolute fileName is used as it is, without the folder.
    return QFileInfo::exists(QDir(folder).filePath(fileName));
}

bool ConfirmExit()
{
    return MsgBox(QStringLiteral("프로그램을 종료하시겠습니까?"), MsgButton::Ok | MsgButton::Cancel,
                  MsgIcon::Exclamation, QStringLiteral("화면종료"))
        == MsgButton::Ok;
}

QString IpToText(const std::array<quint8, 4>& bytes)
{
    return QStringLiteral("%1.%2.%3.%4").arg(bytes[0]).arg(bytes[1]).arg(bytes[2]).arg(bytes[3]);
}

QString FirstUsableIp(const QList<std::array<quint8, 4>>& addresses)
{
    QString last;
    for (const auto& a : addresses) {
        last = IpToText(a);
        if (last != QLatin1String("127.0.0.1") && last != QLatin1String("0.0.0.0"))
            return last;
    }
    return last;
}

QString GetLocalIp()
{
    QList<std::array<quint8, 4>> list;
    ifaddrs* all = nullptr;
    if (getifaddrs(&all) != 0)
        return QString();
    for (ifaddrs* i = all; i; i = i->ifa_next) {
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET)
            continue;
        const auto* in = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
        std::array<quint8, 4> b{};
        // The address is in network byte order, so the first byte copied is the first number of
        // the dotted text.
        std::memcpy(b.data(), &in->sin_addr.s_addr, 4);
        list.append(b);
    }
    freeifaddrs(all);
    return FirstUsableIp(list);
}

double ToJulian(const QDate& date)
{
    if (!date.isValid())
        return 0;
    return OracleSqlite::toJulian(date);
}

bool IsValidResidentNo(const QString& number)
{
    if (number.size() != 13)
        return false;
    // isDigit also accepts digits of other scripts; the upper bound excludes them, which the
    // arithmetic on '0' below relies on.
    for (QChar c : number)
        if (!c.isDigit() || c.unicode() > '9')
            return false;
    const int month = number.mid(2, 2).toInt();
    const int day = number.mid(4, 2).toInt();
    const int gender = number.mid(6, 1).toInt();
    if (month < 0 || month > 12 || day < 0 || day > 31 || gender < 0 || gender > 4)
        return false;
    static const int weights[12] = {2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5};
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += (number[i].unicode() - '0') * weights[i];
    // A sum of 120 leaves 10, giving 1; a remainder of 1 gives 10, reduced to 0; a remainder of 0
    // gives 11, reduced to 1.
    int check = 11 - sum % 11;
    if (check >= 10)
        check -= 10;
    return number[12].unicode() - '0' == check;
}
