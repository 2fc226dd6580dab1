#include "controls.h"

#include "twips.h"

#include "messages.h"

#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>

namespace {
class DatePicker : public QDateEdit {
public:
    using QDateEdit::QDateEdit;

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        m_beforeTyping = date();
        QDateEdit::focusInEvent(e);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        const QString text = e->text();
        const bool digit = text.size() == 1 && text.at(0).isDigit();
        const QString before = lineEdit()->text();
        const int beforeCursor = lineEdit()->cursorPosition();
        const Section section = currentSection();
        QDateEdit::keyPressEvent(e);
        if (!digit || lineEdit()->text() != before || lineEdit()->cursorPosition() != beforeCursor)
            return;
        // The digit was refused: the section cannot hold it. Say so, and start from the date
        // the picker held before.
        const QDate back = m_beforeTyping.isValid() ? m_beforeTyping : date();
        MsgBox(InvalidDateText(), MsgButton::Ok, MsgIcon::Exclamation);
        setDate(back);
        setCurrentSection(section);
        setSelectedSection(section);
    }

private:
    QDate m_beforeTyping;
};
}

QString InvalidDateText()
{
    return QStringLiteral("올바른 날짜가 아닙니다.");
}

bool CheckDateRange(QDateEdit* from, QDateEdit* to)
{
    if (from->date() <= to->date())
        return true;
    MsgBox(QStringLiteral("시작일이 종료일보다 늦습니다."), MsgButton::Ok, MsgIcon::Exclamation);
    from->setFocus();
    return false;
}

QDateEdit* MakeDatePicker(QWidget* parent, const char* name)
{
    auto* d = new DatePicker(parent);
    d->setObjectName(QString::fromUtf8(name));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return d;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromUtf8(name));
    return l;
}

namespace {
// Catches Enter in the box it watches and runs the action instead.
class EnterRunsAction : public QObject {
public:
    EnterRunsAction(QWidget* box, std::function<void()> action)
        : QObject(box)
        , m_action(std::move(action))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            const auto mods = key->modifiers() & ~Qt::KeypadModifier;
            if (enter && mods == Qt::NoModifier) {
                event->accept();
                if (event->type() == QEvent::KeyPress)
                    m_action();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};
} // namespace

void RunOnEnter(QWidget* box, std::function<void()> action)
{
    new EnterRunsAction(box, std::move(action));
}

QLineEdit* MakeTextBox(QWidget* parent, const char* name)
{
    auto* t = new QLineEdit(parent);
    t->setObjectName(QString::fromUtf8(name));
    return t;
}

QFont FixedPitchFont()
{
    QFont f = QApplication::font();
    f.setFamilies({QStringLiteral("굴림체"), QStringLiteral("GulimChe"), QStringLiteral("NanumGothicCoding"),
                   QStringLiteral("D2Coding"), QStringLiteral("Noto Sans Mono CJK KR"), QStringLiteral("monospace")});
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSize(9);
    return f;
}

namespace {
QSize outerSize(const QWidget* w)
{
    if (auto* frame = qobject_cast<const QMdiSubWindow*>(w->parentWidget()))
        return frame->size();
    return w->isWindow() ? w->frameGeometry().size() : w->size();
}
} // namespace

int WindowHeightTwips(const QWidget* window)
{
    return outerSize(window).height() * kTwips;
}

int WindowWidthTwips(const QWidget* window)
{
    return outerSize(window).width() * kTwips;
}
