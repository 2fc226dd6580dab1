#pragma once
// A tab page of the weighing-room window. The window owns its pages and hands each of them what
// they share: the query button (with the day range of the filter bar), the Excel button, the
// rights of the user, the code lists read at load, and the window's size for the layout rules.
#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "twips.h"

class FlexGrid;
class QDate;
struct DbError;

// The rights the window's load works out from the login state.
struct WeighingRights {
    bool purchasing = false;   // department "전산" or "구매": duplicate delete, weighing certificate
    bool codes = false;        // those, or the role tag "연구구매": code page and forced exit
};

class WeighingPage : public QWidget {
    Q_OBJECT
public:
    explicit WeighingPage(const QString& caption, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_caption(caption)
    {
    }

    // The caption of the page's tab.
    QString caption() const { return m_caption; }

    // The window's load: the page's date pickers show today.
    virtual void LoadDates(const QDate& today) { Q_UNUSED(today); }
    // The window's load: grid layouts and header texts.
    virtual void LayoutGrids() {}
    // The window's load: what the user's rights show or hide on the page.
    virtual void ApplyRights(const WeighingRights& rights) { Q_UNUSED(rights); }
    // The window's load: the names in use of code group 3 (ships and suppliers) and group 4
    // (raw materials). `materialsFound` is false when group 4 returned no row or failed.
    virtual void CodeListsLoaded(const QStringList& ships, const QStringList& materials, bool materialsFound)
    {
        Q_UNUSED(ships);
        Q_UNUSED(materials);
        Q_UNUSED(materialsFound);
    }
    // The query button's common start, run on every page before the page in view queries.
    virtual void QueryPrologue() {}
    // The page's query; the days are 'yyyy/mm/dd' texts of the window's two date pickers.
    virtual void Query(const QString& fromDay, const QString& toDay)
    {
        Q_UNUSED(fromDay);
        Q_UNUSED(toDay);
    }
    // The grid the Excel button exports; nullptr: the button does nothing on this page.
    virtual FlexGrid* ExportGrid() { return nullptr; }
    // The layout rules, called with the window's size in twips when the rule applies
    // (height above 3000, width above 5000).
    virtual void FitHeight(int windowHeightTwips) { Q_UNUSED(windowHeightTwips); }
    virtual void FitWidth(int windowWidthTwips) { Q_UNUSED(windowWidthTwips); }

    // The window hands the page its day range ('yyyy/mm/dd' texts of the two pickers), read at
    // the moment a page action needs it.
    void SetDayRange(std::function<QString()> fromDay, std::function<QString()> toDay)
    {
        m_fromDay = std::move(fromDay);
        m_toDay = std::move(toDay);
    }
    QString StartDayText() const { return m_fromDay ? m_fromDay() : QString(); }
    QString EndDayText() const { return m_toDay ? m_toDay() : QString(); }

signals:
    // The page asks the window to run its query button (after a write of the page).
    void requeryRequested();

private:
    QString m_caption;
    std::function<QString()> m_fromDay;
    std::function<QString()> m_toDay;
};

namespace weighing {
// The core's twips layout, colours and save-failure box, under the names the pages use.
using ::kTabRowTwips;
using ::kTwips;
using ::Place;
using ::PlaceOnPage;
using ::px;
using ::Bgr;
using ::SaveFailedBox;
} // namespace weighing
