#include "pagefit.h"

#include "twips.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QChildEvent>
#include <QEvent>
#include <QResizeEvent>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace {
// A control that would keep less than this many pixels of a side lies mostly outside.
constexpr int kLeast = 40;
constexpr const char* kAsked = "xovSizeAsked";
// The size the fitting last showed a grid at: a resize to it is the fitting's own.
constexpr const char* kShown = "xovSizeShown";
constexpr const char* kKeeps = "xovKeepsGridsInside";

// A grid, list, tab set or print preview: shown bounded by its page or frame.
bool fits(const QWidget* w)
{
    return !w->isWindow()
        && (qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QTabWidget*>(w)
            || qobject_cast<const QPrintPreviewWidget*>(w));
}
// A page or frame that keeps its grids inside.
bool keeps(const QWidget* w)
{
    return w && w->property(kKeeps).toBool();
}

// Shows the grids of a page or frame at the size asked bounded by it: fits a grid when it moves or
// is given a size, and the grids of a page or frame when that is shown or gets its size.
class PageFitter : public QObject {
public:
    using QObject::QObject;

    static PageFitter* instance()
    {
        static QPointer<PageFitter> one;
        if (!one)
            one = new PageFitter(qApp);
        return one;
    }

    void keep(QWidget* holder)
    {
        if (auto* tabs = qobject_cast<QTabWidget*>(holder)) {
            for (int i = 0; i < tabs->count(); ++i)
                keep(tabs->widget(i));
            // The pages added later come to the tab set's stack.
            if (auto* stack = tabs->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                m_tabStacks.insert(stack);
                connect(stack, &QObject::destroyed, this, [this, stack] { m_tabStacks.remove(stack); });
                stack->installEventFilter(this);
            }
            return;
        }
        holder->setProperty(kKeeps, true);
        holder->installEventFilter(this);
        for (QObject* child : holder->children())
            if (child->isWidgetType() && fits(static_cast<QWidget*>(child)))
                watch(static_cast<QWidget*>(child));
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::ChildAdded && m_tabStacks.contains(watched)) {
            QObject* page = static_cast<QChildEvent*>(event)->child();
            if (page->isWidgetType())
                keep(static_cast<QWidget*>(page));
            return false;
        }
        if (!watched->isWidgetType() || m_fitting.contains(watched))
            return false;
        auto* w = static_cast<QWidget*>(watched);
        // A grid made after the page was, polished as it is first shown.
        if (type == QEvent::ChildPolished && keeps(w)) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType() && fits(static_cast<QWidget*>(child))) {
                watch(static_cast<QWidget*>(child));
                fit(static_cast<QWidget*>(child), w, SizeGiven(static_cast<QWidget*>(child)));
            }
            return false;
        }
        if (type != QEvent::Resize && type != QEvent::Move && type != QEvent::Show)
            return false;
        // A page or frame shown again may have changed while hidden, its grids too.
        if ((type == QEvent::Resize || type == QEvent::Show) && keeps(w)) {
            for (QObject* child : w->children())
                if (child->isWidgetType() && fits(static_cast<QWidget*>(child))) {
                    watch(static_cast<QWidget*>(child));
                    fit(static_cast<QWidget*>(child), w, SizeGiven(static_cast<QWidget*>(child)));
                }
        }
        if (fits(w) && keeps(w->parentWidget())) {
            // A size given by a plain resize is asked as well; the fitting's own is not.
            if (type == QEvent::Resize) {
                const QSize now = static_cast<QResizeEvent*>(event)->size();
                if (now != w->property(kShown).toSize() && now != SizeGiven(w))
                    w->setProperty(kAsked, now);
            }
            fit(w, w->parentWidget(), SizeGiven(w));
        }
        return false;
    }

    // Shows `w` at the size asked: bounded by its page or frame when that is shown, whole otherwise.
    void show(QWidget* w, QSize asked)
    {
        w->setProperty(kAsked, asked);
        QWidget* holder = w->parentWidget();
        if (fits(w) && keeps(holder) && holder->isVisible()) {
            fit(w, holder, asked);
            return;
        }
        resize(w, asked);
    }

private:
    // A grid of the page: its own resizes and moves are heard, and the size it stands at is the
    // one asked when none was.
    void watch(QWidget* w)
    {
        if (!w->property(kAsked).isValid())
            w->setProperty(kAsked, w->size());
        if (!w->property(kShown).isValid())
            w->setProperty(kShown, w->size());
        w->installEventFilter(this);
    }
    void fit(QWidget* w, QWidget* holder, QSize asked)
    {
        // A page or frame has its size when it is shown (a tab set sizes the current page alone).
        if (!holder->isVisible())
            return;
        QSize shown = asked.boundedTo(QSize(holder->width() - w->x(), holder->height() - w->y()));
        if (shown.width() < std::min(kLeast, asked.width()) || shown.height() < std::min(kLeast, asked.height()))
            shown = asked;
        resize(w, shown);
    }
    // The control's own resize is not heard again; a tab set's pages and their grids are fitted
    // as it gets its size.
    void resize(QWidget* w, QSize size)
    {
        w->setProperty(kShown, size);
        if (size == w->size())
            return;
        m_fitting.insert(w);
        w->resize(size);
        m_fitting.remove(w);
    }

    QSet<QObject*> m_fitting;
    QSet<QObject*> m_tabStacks;
};

constexpr int kKept = std::numeric_limits<int>::min();

// A side of kKept keeps the one asked before; a side below 0 is asked as 0, as a widget takes it.
void ask(QWidget* w, int width, int height)
{
    QSize asked = SizeGiven(w);
    if (width != kKept)
        asked.setWidth(std::max(0, width));
    if (height != kKept)
        asked.setHeight(std::max(0, height));
    PageFitter::instance()->show(w, asked);
}
} // namespace

void AskSize(QWidget* w, int widthTwips, int heightTwips)
{
    ask(w, px(widthTwips), px(heightTwips));
}

void AskWidth(QWidget* w, int widthTwips)
{
    ask(w, px(widthTwips), kKept);
}

void AskHeight(QWidget* w, int heightTwips)
{
    ask(w, kKept, px(heightTwips));
}

void AskWidth(QWidget* w, const std::optional<int>& widthTwips)
{
    if (widthTwips)
        AskWidth(w, *widthTwips);
}

void AskHeight(QWidget* w, const std::optional<int>& heightTwips)
{
    if (heightTwips)
        AskHeight(w, *heightTwips);
}

void AskPixelWidth(QWidget* w, int width)
{
    ask(w, width, kKept);
}

void AskPixelHeight(QWidget* w, int height)
{
    ask(w, kKept, height);
}

void GiveGeometry(QWidget* w, const QRect& r)
{
    // Asked before the control hears its move and resize, which fit it to that size.
    if (fits(w))
        w->setProperty(kAsked, r.size());
    w->setGeometry(r);
}

QSize SizeGiven(const QWidget* w)
{
    const QVariant asked = w->property(kAsked);
    return asked.isValid() ? asked.toSize() : w->size();
}

void KeepGridsInside(QWidget* holder)
{
    PageFitter::instance()->keep(holder);
}
