#include "twips.h"

#include "writefailedbox.h"

#include "database.h"
#include "messages.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QStackedWidget>
#include <QProxyStyle>
#include <QSet>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>

void Place(QWidget* w, int left, int top, int width, int height)
{
    const QSize hint = w->sizeHint();
    int wide = width > 0 ? px(width) : hint.width();
    // A date or number box is never narrower than its longest text and its arrows: the widths
    // were made for a smaller screen font, and a date must not run under the picker's arrow.
    if (qobject_cast<QAbstractSpinBox*>(w))
        wide = std::max(wide, w->minimumSizeHint().width());
    w->setGeometry(px(left), px(top), wide, height > 0 ? px(height) : hint.height());
}

void PlaceOnPage(QWidget* w, int left, int top, int width, int height)
{
    Place(w, left, top - kTabRowTwips, width, height);
}

namespace {
// The application's style, but the tab row of a tab set is kTabRowTwips high and its pages start
// right below it, as wide and as deep as the tab set (its frame lines are drawn under them).
class TabRowStyle : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        QSize out = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_TabBarTab && widget && qobject_cast<const QTabWidget*>(widget->parentWidget()))
            if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
                tab && tab->shape == QTabBar::RoundedNorth)
                out.setHeight(px(kTabRowTwips));
        return out;
    }
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        if (element == SE_TabWidgetTabContents) {
            const auto* tabs = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(option);
            if (tabs && tabs->shape == QTabBar::RoundedNorth) {
                QRect pane = QProxyStyle::subElementRect(SE_TabWidgetTabPane, option, widget);
                pane.setTop(std::max(pane.top(), tabs->tabBarSize.height()));
                return pane;
            }
        }
        return QProxyStyle::subElementRect(element, option, widget);
    }
};

// The tab set whose page `w` is, or null.
QTabWidget* tabSetOfPage(const QWidget* w)
{
    const QWidget* stack = w ? w->parentWidget() : nullptr;
    if (!stack || !qobject_cast<const QStackedWidget*>(stack))
        return nullptr;
    return qobject_cast<QTabWidget*>(stack->parentWidget());
}

// The properties in which the page fitting below keeps, on a control it fits, the size the window
// gave it and the size it was shown at.
constexpr const char* kWanted = "xovPageFitWanted";
constexpr const char* kFitted = "xovPageFitFitted";

// Keeps the grids, lists and tab sets of a tab page or a frame inside it. The windows' sizes were
// drawn for tab sets and frames that hid what ran a little past their foot or right edge; here the
// last column, the scroll bar or the lowest row of such a grid would be cut. Each such control
// keeps the size the window gave it (`wanted`) and is shown at that size bounded by its page or
// frame; when the page grows again, or the window gives it another size, it is fitted anew. One
// that would keep less than kLeast pixels of a side lies mostly outside and is left as it is.
class PageFitter : public QObject {
public:
    using QObject::QObject;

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
                if (child->isWidgetType() && fits(static_cast<QWidget*>(child)))
                    fit(static_cast<QWidget*>(child), w);
        }
        if (fits(w) && holds(w->parentWidget()))
            fit(w, w->parentWidget());
        return false;
    }

private:
    static constexpr int kLeast = 40;

    static bool fits(const QWidget* w)
    {
        return !w->isWindow() && (qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QTabWidget*>(w));
    }
    static bool holds(const QWidget* w)
    {
        return w && !w->isWindow() && (tabSetOfPage(w) || qobject_cast<const QGroupBox*>(w));
    }

    void fit(QWidget* w, QWidget* holder)
    {
        // A page or frame has its size when it is shown (a tab set sizes the current page alone).
        if (!holder->isVisible())
            return;
        const QSize now = w->size();
        const QSize wanted = SizeGiven(w);
        QSize fitted = wanted.boundedTo(QSize(holder->width() - w->x(), holder->height() - w->y()));
        if (fitted.width() < std::min(kLeast, wanted.width()) || fitted.height() < std::min(kLeast, wanted.height()))
            fitted = wanted;
        w->setProperty(kWanted, wanted);
        w->setProperty(kFitted, fitted);
        if (fitted != now) {
            // The control's own resize is not heard again; a tab set's pages and their grids
            // are fitted as it gets its size.
            m_fitting.insert(w);
            w->resize(fitted);
            m_fitting.remove(w);
        }
    }

    QSet<QObject*> m_fitting;
};
} // namespace

// A side other than the one fitted last was given by the window (which often sets one side and
// hands the other back as it stands); a fitted side stands for the one given before.
QSize SizeGiven(const QWidget* w)
{
    const QSize now = w->size();
    const QVariant wantedBefore = w->property(kWanted);
    QSize wanted = now;
    if (wantedBefore.isValid()) {
        const QSize fittedBefore = w->property(kFitted).toSize();
        if (now.width() == fittedBefore.width())
            wanted.setWidth(wantedBefore.toSize().width());
        if (now.height() == fittedBefore.height())
            wanted.setHeight(wantedBefore.toSize().height());
    }
    return wanted;
}

void UseTabRowsAsLaidOut()
{
    if (!qApp || dynamic_cast<TabRowStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new TabRowStyle);
    qApp->installEventFilter(new PageFitter(qApp));
}

QColor Bgr(unsigned int bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

void WriteFailedBox(const DbError& error, MsgButtons buttons, const QString& lineBreak, const QString& step)
{
    if (error.lost)
        return;   // the lost-connection box was shown
    MsgBox(QStringLiteral("Error occured at [") + step + QLatin1Char(']') + lineBreak + QString::number(error.number)
               + QLatin1Char(' ') + error.description,
           buttons, MsgIcon::Exclamation);
}

void SaveFailedBox(const DbError& error, const QString& step)
{
    WriteFailedBox(error, MsgButton::Abort | MsgButton::Retry | MsgButton::Ignore, QStringLiteral("\r\n"), step);
}
