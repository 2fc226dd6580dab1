#include "controls.h"

#include "twips.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>

QDateEdit* MakeDatePicker(QWidget* parent, const char* name)
{
    auto* d = new QDateEdit(parent);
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
