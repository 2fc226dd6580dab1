#include "itsettings.h"

#include "appsettings.h"

#include <QDir>

namespace {
const QString kSection = QStringLiteral("IT");

QString withSeparator(const QString& folder)
{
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
    if (folder.isEmpty())
        folder = QDir::home().filePath(QStringLiteral("test"));
    return withSeparator(folder);
}
