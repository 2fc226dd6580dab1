#include "pagefit.h"

#include "twips.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QPointer>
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

// The tab set whose page `w` is, or null.
QTabWidget* tabSetOfPage(const QWidget* w)
{
    const QWidget* stack = w ? w->parentWidget() : nullptr;
    if (!stack || !qobject_cast<const QStackedWidget*>(stack))
        return nullptr;
    return qobject_cast<QTabWidget*>(stack->parentWidget());
}
// A grid, list or tab set: shown bounded by its page or frame.
bool fits(const QWidget* w)
{
    return !w->isWindow() && (qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QTabWidget*>(w));
}
// A tab page or a frame.
bool holds(const QWidget* w)
{
    return w && !w->isWindow() && (tabSetOfPage(w) || qobject_cast<const QGroupBox*>(w));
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

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Resize && type != QEvent::Move && type != QEvent::Show) || !watched->isWidgetType()
            || m_fitting.contains(watched))
            return false;
        auto* w = static_cast<QWidget*>(watched);
        // A page or frame shown again may have changed while hidden, its grids too.
        if ((type == QEvent::Resize || type == QEvent::Show) && holds(w)) {
            for (QObject* child : w->children())
                if (child->isWidgetType() && fits(static_cast<QWidget*>(child))) {
                    // A grid of a style of its own is not polished by the application's.
                    child->installEventFilter(this);
                    fit(static_cast<QWidget*>(child), w, SizeGiven(static_cast<QWidget*>(child)));
                }
        }
        if (fits(w) && holds(w->parentWidget()))
            fit(w, w->parentWidget(), SizeGiven(w));
        return false;
    }

    // Shows `w` at the size asked: bounded by its page or frame when that is shown, whole otherwise.
    void show(QWidget* w, QSize asked)
    {
        w->setProperty(kAsked, asked);
        QWidget* holder = w->parentWidget();
        if (fits(w) && holds(holder) && holder->isVisible()) {
            fit(w, holder, asked);
            return;
        }
        resize(w, asked);
    }

private:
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
        if (size == w->size())
            return;
        m_fitting.insert(w);
        w->resize(size);
        m_fitting.remove(w);
    }

    QSet<QObject*> m_fitting;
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

void FitToPage(QWidget* w)
{
    if (!w->isWindow() && (fits(w) || qobject_cast<QGroupBox*>(w) || qobject_cast<QStackedWidget*>(w->parentWidget())))
        w->installEventFilter(PageFitter::instance());
}
