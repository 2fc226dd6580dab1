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

namespace {
WebAddressOpener& opener()
{
    static WebAddressOpener o;
    return o;
}
} // namespace

void SetWebAddressOpener(WebAddressOpener o)
{
    opener() = std::move(o);
}

bool OpenWebAddress(const QString& address)
{
    const QString a = address.trimmed();
    if (IsWebAddress(a) && (opener() ? opener()(a) : QDesktopServices::openUrl(QUrl(a))))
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
