#include "webaddress.h"

#include "appsettings.h"
#include "messages.h"

#include <QDesktopServices>
#include <QUrl>

QString ExplorerFailText()
{
    return QStringLiteral("익스플로러를 실행할 수 없습니다");
}

bool IsWebAddress(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty()
        && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

bool OpenWebAddress(const QString& address)
{
    if (IsWebAddress(address) && QDesktopServices::openUrl(QUrl(address.trimmed())))
        return true;
    MsgBox(ExplorerFailText(), MsgButton::Ok);
    return false;
}

void OpenCompanyWebAddress()
{
    const QString address = CompanyWebAddress();
    if (!address.isEmpty())
        OpenWebAddress(address);
}
