#include "widgetmessages.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTranslator>

namespace {
WidgetMessageService g_widgetService;
}

MsgButton WidgetMessageService::box(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons)
{
    QMessageBox::Icon qi = QMessageBox::NoIcon;
    switch (icon) {
    case MsgIcon::None: qi = QMessageBox::NoIcon; break;
    case MsgIcon::Information: qi = QMessageBox::Information; break;
    case MsgIcon::Exclamation: qi = QMessageBox::Warning; break;
    case MsgIcon::Critical: qi = QMessageBox::Critical; break;
    case MsgIcon::Question: qi = QMessageBox::Question; break;
    }
    // A box shown over the busy cursor must still be usable.
    const bool busy = QApplication::overrideCursor() != nullptr;
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    QMessageBox mb(qi, title, text, QMessageBox::StandardButtons::fromInt(int(buttons.toInt())), QApplication::activeWindow());
    const auto chosen = static_cast<MsgButton>(mb.exec());
    if (busy)
        QApplication::restoreOverrideCursor();
    return chosen;
}

bool WidgetMessageService::input(const QString& prompt, const QString& title, const QString& defaultText, QString* text)
{
    bool ok = false;
    const QString t = QInputDialog::getText(QApplication::activeWindow(), title, prompt, QLineEdit::Normal, defaultText, &ok);
    if (ok && text)
        *text = t;
    return ok;
}

QString WidgetMessageService::openFile(const QString& title, const QString& dir, const QString& filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, dir, filter, nullptr,
                                        QFileDialog::HideNameFilterDetails);
}

QString WidgetMessageService::saveFile(const QString& title, const QString& dir, const QString& filter)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, dir, filter, nullptr,
                                        QFileDialog::HideNameFilterDetails);
}

QString WidgetMessageService::directory(const QString& title, const QString& dir)
{
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, dir);
}

QList<QTranslator*> InstallQtTranslations(const QLocale& locale)
{
    QList<QTranslator*> installed;
    if (!qApp)
        return installed;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // "qt" is the catalogue of every Qt module's texts; "qtbase" alone where it is missing.
    for (const char* name : {"qt", "qtbase"}) {
        auto* t = new QTranslator(qApp);
        if (t->load(locale, QString::fromLatin1(name), QStringLiteral("_"), folder) && QCoreApplication::installTranslator(t)) {
            installed << t;
            break;
        }
        delete t;
    }
    return installed;
}

void InstallWidgetServices()
{
    SetDefaultMessageService(&g_widgetService);
    BusyCursorHooks hooks;
    // The busy cursor is the wait cursor over the whole application.
    hooks.isBusy = [] {
        if (!qApp)
            return true;   // no application: nothing to show it on
        const QCursor* c = QApplication::overrideCursor();
        return c && c->shape() == Qt::WaitCursor;
    };
    hooks.show = [] { QApplication::setOverrideCursor(Qt::WaitCursor); };
    hooks.restore = [] { QApplication::restoreOverrideCursor(); };
    SetBusyCursorHooks(hooks);
}
