#include "controls.h"
#include "commandbutton.h"

#include "twips.h"

#include "messages.h"
#include "numberformat.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QScrollBar>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMdiSubWindow>
#include <QProgressBar>

#include <algorithm>

bool CheckDateRange(QDateEdit* from, QDateEdit* to)
{
    if (from->date() <= to->date())
        return true;
    MsgBox(QStringLiteral("시작일이 종료일보다 늦습니다."), MsgButton::Ok, MsgIcon::Exclamation);
    from->setFocus();
    return false;
}

void ShowOverPage(QWidget* frame)
{
    if (const QWidget* page = frame->parentWidget()) {
        // A frame taller or wider than the page loses the difference; a frame that keeps its
        // grids inside (KeepGridsInside) takes them in with it.
        frame->resize(std::min(frame->width(), page->width()), std::min(frame->height(), page->height()));
        const int left = std::max(0, std::min(frame->x(), page->width() - frame->width()));
        const int top = std::max(0, std::min(frame->y(), page->height() - frame->height()));
        frame->move(left, top);
    }
    frame->setAutoFillBackground(true);
    frame->show();
    frame->raise();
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

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromUtf8(name));
    return b;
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

int WidthOfAllColumns(const QAbstractScrollArea& view, const QHeaderView& header)
{
    return header.length() + 2 * view.frameWidth() + view.verticalScrollBar()->sizeHint().width();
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

void StepProgressBar(QProgressBar* bar, int percent, QLabel* status)
{
    bar->setVisible(true);
    if (bar->value() == bar->maximum())
        bar->setValue(bar->minimum());
    else
        bar->setValue(percent);
    if (bar->value() == bar->minimum()) {
        bar->setVisible(false);
        return;
    }
    if (status) {
        status->setText(FormatNumber(percent, QStringLiteral("###.00")) + QStringLiteral("% Complete"));
        status->repaint();
    }
    bar->repaint();
}

namespace {
// Below 8 points a figure is no longer read right: past that its letters narrow a little (to
// 85 %), and past that the label grows.
constexpr double kFittedLeastPoints = 8.0;
constexpr int kFittedLeastStretch = 85;

// The label's own font, kept on the label the first time a text is fitted to it: every text
// starts from it.
QFont fittedFont(QLabel* label)
{
    static const char* const kFont = "xovFittedFont";
    QVariant kept = label->property(kFont);
    if (!kept.isValid()) {
        kept = label->font();
        label->setProperty(kFont, kept);
    }
    return kept.value<QFont>();
}

// The width the label needs for its text in `font`, as its size hint counts it (its frame,
// margins and indent included); the label keeps that font.
int needsIn(QLabel* label, const QFont& font)
{
    label->setFont(font);
    return label->sizeHint().width();
}
} // namespace

void SetFittedText(QLabel* label, const QString& text)
{
    QFont f = fittedFont(label);
    label->setText(text);
    const int room = label->width();
    while (needsIn(label, f) > room && f.pointSizeF() > kFittedLeastPoints)
        f.setPointSizeF(std::max(kFittedLeastPoints, f.pointSizeF() - 0.5));
    for (int stretch = 95; needsIn(label, f) > room && stretch >= kFittedLeastStretch; stretch -= 5)
        f.setStretch(stretch);
    label->setFont(f);
    SetGrownText(label, text);
}

int FittedTextWidth(QLabel* label, bool least)
{
    const QFont shown = label->font();
    QFont f = fittedFont(label);
    if (least) {
        if (f.pointSizeF() > kFittedLeastPoints)
            f.setPointSizeF(kFittedLeastPoints);
        f.setStretch(kFittedLeastStretch);
    }
    const int width = needsIn(label, f);
    label->setFont(shown);
    return width;
}

void SetGrownText(QLabel* label, const QString& text)
{
    label->setText(text);
    const int wanted = label->sizeHint().width();
    QRect r = label->geometry();
    if (wanted <= r.width())
        return;
    // A right-aligned label keeps its right edge while there is room to its left; whatever the
    // alignment, the whole width is kept and the label moves back inside its parent.
    if (label->alignment() & Qt::AlignRight)
        r.setLeft(r.right() + 1 - wanted);
    else
        r.setWidth(wanted);
    if (r.left() < 0)
        r.moveLeft(0);
    const QWidget* parent = label->parentWidget();
    if (parent && r.right() >= parent->width())
        r.moveLeft(std::max(0, parent->width() - wanted));
    label->setGeometry(r);
}
