#include "webview.h"

#include <QCoreApplication>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <unistd.h>

#ifdef XOV_HAVE_WEBENGINE
#include <QWebEngineView>
#endif

bool HasWebView()
{
#ifdef XOV_HAVE_WEBENGINE
    return true;
#else
    return false;
#endif
}

void PrepareWebView()
{
#ifdef XOV_HAVE_WEBENGINE
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The engine's own pages (a site that cannot be reached) speak Korean as the program does.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--lang="))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --lang=ko").trimmed());
#endif
}

QWidget* CreateWebView(QWidget* parent)
{
#ifdef XOV_HAVE_WEBENGINE
    return new QWebEngineView(parent);
#else
    Q_UNUSED(parent);
    return nullptr;
#endif
}

void LoadWebView(QWidget* view, const QUrl& url)
{
#ifdef XOV_HAVE_WEBENGINE
    if (auto* v = qobject_cast<QWebEngineView*>(view))
        v->load(url);
#else
    Q_UNUSED(view);
    Q_UNUSED(url);
#endif
}

QUrl WebViewUrl(const QWidget* view)
{
#ifdef XOV_HAVE_WEBENGINE
    if (auto* v = qobject_cast<const QWebEngineView*>(view))
        return v->url();
#else
    Q_UNUSED(view);
#endif
    return {};
}

QString WebViewTitle(const QWidget* view)
{
#ifdef XOV_HAVE_WEBENGINE
    if (auto* v = qobject_cast<const QWebEngineView*>(view))
        return v->title();
#else
    Q_UNUSED(view);
#endif
    return {};
}
