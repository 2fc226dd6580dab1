#include "appstyle.h"

#include "twips.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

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
} // namespace

void UseTabRowsAsLaidOut()
{
    if (!qApp || dynamic_cast<TabRowStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new TabRowStyle);
}
