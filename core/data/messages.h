#pragma once
// Message boxes and file dialogs of the whole program go through one service, so that
// tests can record every box and answer it from a queue.
#include <QFlags>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

enum class MsgIcon { None, Information, Exclamation, Critical, Question };

// The standard buttons of a box, with the values Qt's message box gives them, so the widget
// service hands them over unchanged.
enum class MsgButton : unsigned {
    NoButton = 0,
    Ok = 0x00000400,
    Save = 0x00000800,
    Open = 0x00002000,
    Yes = 0x00004000,
    No = 0x00010000,
    Abort = 0x00040000,
    Retry = 0x00080000,
    Ignore = 0x00100000,
    Close = 0x00200000,
    Cancel = 0x00400000,
    Discard = 0x00800000,
};
Q_DECLARE_FLAGS(MsgButtons, MsgButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(MsgButtons)

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows a modal box and returns the button chosen; `defaultButton`, when one of `buttons`, is
    // the one Enter presses (else the box's own choice).
    virtual MsgButton box(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons,
                          MsgButton defaultButton = MsgButton::NoButton) = 0;
    // File dialogs: the chosen path, or the empty text when nothing was chosen.
    // A filter is Qt's form: "설명 (*.a *.b);;설명 (*.c)".
    virtual QString openFile(const QString& title, const QString& dir, const QString& filter) = 0;
    virtual QString saveFile(const QString& title, const QString& dir, const QString& filter) = 0;
    virtual QString directory(const QString& title, const QString& dir) = 0;
    // A small box asking for one text; false when the user cancelled.
    virtual bool input(const QString& prompt, const QString& title, const QString& defaultText, QString* text) = 0;
};

// The application's title: the title of every box that has none of its own.
QString AppTitle();

// The service in use: the one installed, else the default service (the widget service once the
// program installed it), else a service that shows nothing, answers as ScriptedMessageService
// does with an empty queue and writes the text to the log.
MessageService& Messages();
// Installs a service; nullptr restores the default service. The caller keeps ownership.
void SetMessageService(MessageService* service);
// The service that nullptr restores (the program sets the widget service at start-up).
void SetDefaultMessageService(MessageService* service);

// Shows a box; an empty title becomes AppTitle().
MsgButton MsgBox(const QString& text, MsgButtons buttons = MsgButton::Ok,
                 MsgIcon icon = MsgIcon::None, const QString& title = QString(),
                 MsgButton defaultButton = MsgButton::NoButton);

// Runs a handler's work; a failure of the program inside it (an exception, not a database error,
// which the query routines report themselves) ends the work with ProgramFaultBox (number 0: such
// a failure has none). What the work already did stays.
void RunGuarded(const QString& source, MsgIcon icon, const std::function<void()>& work);
// The box of a failure of the program: the description, " : " and the number, titled with the
// program's title (AppTitle); `source`, the window's code name ("FrmLab1"), goes with the failure
// into the error log only.
void ProgramFaultBox(const QString& source, MsgIcon icon, const QString& description, qint64 number = 0);

// The texts of the boxes (and input boxes) shown while a write held the database's lock since the
// last call, then forgotten. The tests' runner fails a run that showed any.
QStringList TakeBoxesShownUnderWrite();

// Asks for one text: the text typed, or the empty text with *cancelled set when the user cancelled.
QString InputBox(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString(),
                 bool* cancelled = nullptr);

// Test double: records every box and answers from queues. With an empty answer queue a box is
// answered with the first of OK, Cancel, Abort, No that it offers (never Retry, so nothing loops).
// Installs itself on construction and restores the default service on destruction.
class ScriptedMessageService : public MessageService {
public:
    struct Box {
        QString text;
        QString title;
        MsgIcon icon;
        MsgButtons buttons;
        MsgButton defaultButton = MsgButton::NoButton;
    };
    ScriptedMessageService();
    ~ScriptedMessageService() override;
    ScriptedMessageService(const ScriptedMessageService&) = delete;
    ScriptedMessageService& operator=(const ScriptedMessageService&) = delete;

    QList<Box> boxes;
    QQueue<MsgButton> answers;
    QQueue<QString> files;        // answers of the file and folder dialogs; empty queue = cancelled
    QStringList fileDialogTitles; // titles of the dialogs shown
    QStringList fileDialogFilters;
    QQueue<std::optional<QString>> inputs;   // answers of input boxes; nullopt (or an empty queue) = Cancel
    QStringList inputPrompts;
    // Called as each box is shown (a test looks at the program's state at that moment).
    std::function<void(const Box&)> onBox;

    QStringList texts() const;    // the texts of the boxes shown, in order
    void clear();

    MsgButton box(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons,
                  MsgButton defaultButton = MsgButton::NoButton) override;
    QString openFile(const QString& title, const QString& dir, const QString& filter) override;
    QString saveFile(const QString& title, const QString& dir, const QString& filter) override;
    QString directory(const QString& title, const QString& dir) override;
    bool input(const QString& prompt, const QString& title, const QString& defaultText, QString* text) override;
};

// How the busy cursor is shown: the program installs the widget cursor at start-up; without it
// the busy cursor is a no-op (the data layer runs without a display).
struct BusyCursorHooks {
    bool (*isBusy)() = nullptr;   // the busy cursor shows now
    void (*show)() = nullptr;
    void (*restore)() = nullptr;
};
void SetBusyCursorHooks(const BusyCursorHooks& hooks);

// Shows the busy cursor for its lifetime unless it already shows, then restores what was there.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
private:
    bool m_set = false;
};
