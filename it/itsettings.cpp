/*
 * Reads the IT settings anew on each call, trims them and falls back to a default where there is
 * one. Folders pass through withSeparator, so a file name can be appended directly.
 */
#include "itsettings.h"

#include "appsettings.h"

#include <QDir>
#include <QStandardPaths>

namespace {
const QString kSection = QStringLiteral("IT");

QString withSeparator(const QString& folder)
{
    // An empty folder must stay empty, because a separator alone would name the root folder.
    if (folder.isEmpty())
        return folder;
    const QString native = QDir::toNativeSeparators(folder);
    return native.endsWith(QDir::separator()) ? native : native + QDir::separator();
}
} // namespace

QString ItShareFolder()
{
    return withSeparator(GetSetting(kSection, QStringLiteral("ShareFolder")).trimmed());
}

QString ItTestFolder()
{
    QString folder = GetSetting(kSection, QStringLiteral("TestFolder")).trimmed();
    // The test follows the trimming, so a value of blanks also gets the default.
    if (folder.isEmpty())
        folder = QDir::home().filePath(QStringLiteral("test"));
    return withSeparator(folder);
}

QString ItNetworkPrefix()
{
    return GetSetting(kSection, QStringLiteral("NetworkPrefix"), QStringLiteral("192.168.0.")).trimmed();
}

QString ItSerialDevicePrefix()
{
    const QString prefix = GetSetting(kSection, QStringLiteral("SerialDevicePrefix")).trimmed();
    return prefix.isEmpty() ? QStringLiteral("/dev/ttyS") : prefix;
}

QString ItPictureFile()
{
    const QString file = GetSetting(kSection, QStringLiteral("PictureFile")).trimmed();
    if (!file.isEmpty())
        return file;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).filePath(QStringLiteral("커피.bmp"));
}
