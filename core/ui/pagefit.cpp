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
#include <vector>

namespace {
// A control that would keep less than this many pixels of a side lies mostly outside.
constexpr int kLeast = 40;
constexpr const char* kAsked = "xovSizeAsked";
// The size the fitting last showed a grid at: a resize to it is the fitting's own.
constexpr const char* kShown = "xovSizeShown";
constexpr const char* kKeeps = "xovKeepsGridsInside";
// The size a grid was first given, where the page drew it: what lies beside or under that is the
// page's, and the grid grows only up to it.
constexpr const char* kDrawn = "xovSizeDrawn";
// The space a grid keeps from the control it stops at, unless the page drew them closer.
constexpr int kGapTwips = 120;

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

// The first size a window's rule gives a grid is the one the page drew it at.
void askFor(QWidget* w, QSize asked)
{
    w->setProperty(kAsked, asked);
    if (!w->property(kDrawn).isValid())
        w->setProperty(kDrawn, asked);
}

// Where a control of the page stands for the grids beside it: a grid at the place and size the
// page drew it (whatever it is shown at now), any other control as it stands.
QRect standing(const QWidget* w)
{
    const QVariant drawn = w->property(kDrawn);
    return fits(w) && drawn.isValid() ? QRect(w->pos(), drawn.toSize()) : w->geometry();
}

// The size `w`, a grid of `holder`, is shown at for the size asked: bounded by the page's right edge
// and foot, and short of the nearest control the page placed to the right of it or under it. A
// control the page drew over the grid (a frame a button shows over it) does not count; a hidden
// one leaves its room free.
QSize bounded(const QWidget* w, const QWidget* holder, QSize asked)
{
    const QSize page(holder->width() - w->x(), holder->height() - w->y());
    if (page.width() < std::min(kLeast, asked.width()) || page.height() < std::min(kLeast, asked.height()))
        return asked;
    QSize room = page;
    const QRect drawn = standing(w);
    const int gap = px(kGapTwips);
    std::vector<QRect> others;
    for (const QObject* child : holder->children()) {
        if (!child || !child->isWidgetType() || child == w)
            continue;
        const auto* other = static_cast<const QWidget*>(child);
        const QRect r = standing(other);
        if (other->isWindow() || other->isHidden() || r.isEmpty() || r.intersects(drawn))
            continue;
        others.push_back(r);
    }
    // Beside it: a control whose rows meet the grid's stops its width.
    for (const QRect& r : others)
        if (r.left() > drawn.right() && r.top() <= drawn.bottom() && r.bottom() >= drawn.top())
            room.setWidth(std::min(room.width(), r.left() - w->x() - std::min(gap, r.left() - drawn.right() - 1)));
    // Under it: a control whose columns meet the grid's, as wide as it is shown, stops its height.
    const int right = w->x() + std::min(asked.width(), room.width()) - 1;
    for (const QRect& r : others)
        if (r.top() > drawn.bottom() && r.left() <= right && r.right() >= drawn.left())
            room.setHeight(std::min(room.height(), r.top() - w->y() - std::min(gap, r.top() - drawn.bottom() - 1)));
    return asked.boundedTo(room);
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
            if (child && child->isWidgetType())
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
        // A control made after the page was, polished as it is first shown: a grid is fitted, any
        // other may stand in the grids' way.
        if (type == QEvent::ChildPolished && keeps(w)) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child && child->isWidgetType()) {
                watch(static_cast<QWidget*>(child));
                fitAll(w);
            }
            return false;
        }
        if (type != QEvent::Resize && type != QEvent::Move && type != QEvent::Show && type != QEvent::Hide)
            return false;
        // A page or frame shown again may have changed while hidden, its grids too.
        if ((type == QEvent::Resize || type == QEvent::Show) && keeps(w)) {
            for (QObject* child : w->children())
                if (child && child->isWidgetType())
                    watch(static_cast<QWidget*>(child));
            fitAll(w);
        }
        QWidget* holder = w->parentWidget();
        if (w->isWindow() || !keeps(holder))
            return false;
        if (fits(w) && type == QEvent::Resize) {
            // A size given by a plain resize is asked as well; the fitting's own is not. The
            // grids beside it reckon with the size it was drawn at, not this one.
            const QSize now = static_cast<QResizeEvent*>(event)->size();
            if (now != w->property(kShown).toSize() && now != SizeGiven(w))
                askFor(w, now);
            fit(w, holder, SizeGiven(w));
            return false;
        }
        // A control of the page moved, shown, hidden or resized: the room of its grids changes.
        fitAll(holder);
        return false;
    }

    // Shows `w` at the size asked: bounded by its page or frame when that is shown, whole otherwise.
    void show(QWidget* w, QSize asked)
    {
        askFor(w, asked);
        QWidget* holder = w->parentWidget();
        if (fits(w) && keeps(holder) && holder->isVisible()) {
            fit(w, holder, asked);
            return;
        }
        resize(w, asked);
    }

private:
    // A control of the page: its resizes, moves, showing and hiding are heard. A grid's size it
    // stands at is the one asked when none was.
    void watch(QWidget* w)
    {
        w->installEventFilter(this);
        if (!fits(w))
            return;
        if (!w->property(kAsked).isValid())
            w->setProperty(kAsked, w->size());
        // A size given before the grid came to the page is the one the page drew it at.
        if (!w->property(kDrawn).isValid() && w->testAttribute(Qt::WA_Resized))
            w->setProperty(kDrawn, w->size());
        if (!w->property(kShown).isValid())
            w->setProperty(kShown, w->size());
    }
    void fit(QWidget* w, QWidget* holder, QSize asked)
    {
        // A page or frame has its size when it is shown (a tab set sizes the current page alone).
        if (!holder->isVisible())
            return;
        resize(w, bounded(w, holder, asked));
    }
    // The grids of a page or frame, fitted again: a control of it moved, shown, hidden or resized.
    void fitAll(QWidget* holder)
    {
        for (QObject* child : holder->children())
            if (child && child->isWidgetType() && fits(static_cast<QWidget*>(child)))
                fit(static_cast<QWidget*>(child), holder, SizeGiven(static_cast<QWidget*>(child)));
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
        askFor(w, r.size());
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
