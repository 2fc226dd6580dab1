#include "messages.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>

namespace {
WidgetMessageService g_widgetService;
MessageService* g_service = nullptr;
}

QString AppTitle()
{
    return QStringLiteral("XOV");
}

MessageService& Messages()
{
    return g_service ? *g_service : g_widgetService;
}

void SetMessageService(MessageService* service)
{
    g_service = service;
}

MsgButton MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title)
{
    return Messages().box(text, title.isEmpty() ? AppTitle() : title, icon, buttons);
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
    QMessageBox mb(qi, title, text, buttons, QApplication::activeWindow());
    const auto chosen = static_cast<MsgButton>(mb.exec());
    if (busy)
        QApplication::restoreOverrideCursor();
    return chosen;
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText, bool* cancelled)
{
    QString text;
    const bool ok = Messages().input(prompt, title.isEmpty() ? AppTitle() : title, defaultText, &text);
    if (cancelled)
        *cancelled = !ok;
    return ok ? text : QString();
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

ScriptedMessageService::ScriptedMessageService()
{
    SetMessageService(this);
}

ScriptedMessageService::~ScriptedMessageService()
{
    if (&Messages() == this)
        SetMessageService(nullptr);
}

QStringList ScriptedMessageService::texts() const
{
    QStringList out;
    for (const auto& b : boxes)
        out << b.text;
    return out;
}

void ScriptedMessageService::clear()
{
    boxes.clear();
    answers.clear();
    files.clear();
    fileDialogTitles.clear();
    fileDialogFilters.clear();
    inputs.clear();
    inputPrompts.clear();
}

MsgButton ScriptedMessageService::box(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons)
{
    boxes.append({text, title, icon, buttons});
    if (!answers.isEmpty())
        return answers.dequeue();
    for (auto b : {QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Abort, QMessageBox::No})
        if (buttons.testFlag(b))
            return b;
    return QMessageBox::Ok;
}

QString ScriptedMessageService::openFile(const QString& title, const QString&, const QString& filter)
{
    fileDialogTitles << title;
    fileDialogFilters << filter;
    return files.isEmpty() ? QString() : files.dequeue();
}

QString ScriptedMessageService::saveFile(const QString& title, const QString& dir, const QString& filter)
{
    return openFile(title, dir, filter);
}

bool ScriptedMessageService::input(const QString& prompt, const QString&, const QString&, QString* text)
{
    inputPrompts << prompt;
    if (inputs.isEmpty())
        return false;
    const std::optional<QString> answer = inputs.dequeue();
    if (!answer)
        return false;
    if (text)
        *text = *answer;
    return true;
}

QString ScriptedMessageService::directory(const QString& title, const QString& dir)
{
    return openFile(title, dir, QString());
}

BusyCursor::BusyCursor()
{
    if (!qApp)
        return;
    const QCursor* c = QApplication::overrideCursor();
    if (!c || c->shape() != Qt::WaitCursor) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_set = true;
    }
}

BusyCursor::~BusyCursor()
{
    if (m_set)
        QApplication::restoreOverrideCursor();
}
