#pragma once
// Web pages opened in the desktop's browser: the company's web site (the logos of the windows)
// and the addresses of the main window's menu.
#include <QString>
#include <functional>

// True for an address the browser may be handed: an http or https address.
bool IsWebAddress(const QString& address);
// Hands an address to the desktop's browser. An address that is no web address, or one the
// desktop cannot open, shows "익스플로러를 실행할 수 없습니다" (OK); false then.
bool OpenWebAddress(const QString& address);
// Opens the company's web address (CompanyWebAddress(), appsettings.h) as OpenWebAddress does;
// with no address set it opens nothing and shows nothing.
void OpenCompanyWebAddress();
// The text shown when the browser cannot be started.
QString ExplorerFailText();
// Test hook: the function that hands an address to the browser (QDesktopServices when unset).
using WebAddressOpener = std::function<bool(const QString& address)>;
void SetWebAddressOpener(WebAddressOpener opener);
