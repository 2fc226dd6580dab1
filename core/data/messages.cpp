#include "messages.h"

#include "connections.h"
#include "errorlog.h"

#include <QDebug>

#include <exception>
#include <utility>

namespace {

// The service of a program that installed none: shows nothing, answers as the scripted service
// does with an empty queue, and leaves the text in the log.
class SilentMessageService : public MessageService {
public:
    MsgButton box(const QString& text, const QString& title, MsgIcon, MsgButtons buttons, MsgButton) override
    {
        qWarning().noquote() << title << ":" << text;
        for (auto b : {MsgButton::Ok, MsgButton::Cancel, MsgButton::Abort, MsgButton::No})
            if (buttons.testFlag(b))
                return b;
        return MsgButton::Ok;
    }
    QString openFile(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFile(const QString&, const QString&, const QString&) override { return {}; }
    QString directory(const QString&, const QString&) override { return {}; }
    bool input(const QString&, const QString&, const QString&, QString*) override { return false; }
};

SilentMessageService g_silentService;
MessageService* g_default = nullptr;
MessageService* g_service = nullptr;
BusyCursorHooks g_cursor;

} // namespace

QString AppTitle()
{
    return QStringLiteral("XOV");
}

MessageService& Messages()
{
    if (g_service)
        return *g_service;
    return g_default ? *g_default : g_silentService;
}

void SetDefaultMessageService(MessageService* service)
{
    g_default = service;
}

void SetMessageService(MessageService* service)
{
    g_service = service;
}

namespace {
QStringList g_boxesUnderWrite;

// A box shown while a write is open keeps the database's write lock for as long as it stays: such
// a box is a fault of its handler, kept here for the tests (BoxesShownUnderWrite) and logged.
void noteBoxUnderWrite(const QString& text)
{
    if (!AnyWriteOpen())
        return;
    g_boxesUnderWrite << text;
    qWarning("a box was shown while a write held the database's lock: %s", qUtf8Printable(text));
}
}

QStringList TakeBoxesShownUnderWrite()
{
    return std::exchange(g_boxesUnderWrite, {});
}

MsgButton MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title, MsgButton defaultButton)
{
    noteBoxUnderWrite(text);
    return Messages().box(text, title.isEmpty() ? AppTitle() : title, icon, buttons, defaultButton);
}


QString InputBox(const QString& prompt, const QString& title, const QString& defaultText, bool* cancelled)
{
    noteBoxUnderWrite(prompt);
    QString text;
    const bool ok = Messages().input(prompt, title.isEmpty() ? AppTitle() : title, defaultText, &text);
    if (cancelled)
        *cancelled = !ok;
    return ok ? text : QString();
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

MsgButton ScriptedMessageService::box(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons,
                                      MsgButton defaultButton)
{
    boxes.append({text, title, icon, buttons, defaultButton});
    if (onBox)
        onBox(boxes.last());
    if (!answers.isEmpty())
        return answers.dequeue();
    for (auto b : {MsgButton::Ok, MsgButton::Cancel, MsgButton::Abort, MsgButton::No})
        if (buttons.testFlag(b))
            return b;
    return MsgButton::Ok;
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



void SetBusyCursorHooks(const BusyCursorHooks& hooks)
{
    g_cursor = hooks;
}

BusyCursor::BusyCursor()
{
    if (!g_cursor.isBusy || !g_cursor.show)
        return;
    if (!g_cursor.isBusy()) {
        g_cursor.show();
        m_set = true;
    }
}

BusyCursor::~BusyCursor()
{
    if (m_set && g_cursor.restore)
        g_cursor.restore();
}

void RunGuarded(const QString& source, MsgIcon icon, const std::function<void()>& work)
{
    QString description;
    try {
        work();
        return;
    } catch (const std::exception& e) {
        description = QString::fromLocal8Bit(e.what());
    } catch (...) {
        description = QStringLiteral("알 수 없는 오류");
    }
    ProgramFaultBox(source, icon, description);
}

void ProgramFaultBox(const QString& source, MsgIcon icon, const QString& description, qint64 number)
{
    AppendErrorLog(source, QString(), DbError{number, description, source, false});
    MsgBox(description + QStringLiteral(" : ") + QString::number(number), MsgButton::Ok, icon);
}
