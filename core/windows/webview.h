#pragma once
// The web page shown inside a window (the ERP web client), on Qt WebEngine where the build has
// it. The header needs none of WebEngine: the windows that show a page use these functions.
class QString;
class QUrl;
class QWidget;

// Whether this build shows web pages itself; without, the windows offer a link instead.
bool HasWebView();
// Call before the application object is made: the engine shares its drawing contexts, and as
// the root user Chromium's sandbox cannot start.
void PrepareWebView();
// A view inside parent, or nullptr when the build has no web engine. The view has the signals
// loadFinished(bool) and titleChanged(QString).
QWidget* CreateWebView(QWidget* parent);
void LoadWebView(QWidget* view, const QUrl& url);
QUrl WebViewUrl(const QWidget* view);
QString WebViewTitle(const QWidget* view);
