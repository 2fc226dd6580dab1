#pragma once
// A tab page of the purchasing window. The window keeps the filter bar that every page reads and
// the buttons that act on the page in view; it hands each page the filter values read at the
// press of the query button.
#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

#include "gridfill.h"
#include "twips.h"

class FlexGrid;
class QComboBox;
class QLabel;
class QLineEdit;

// The filter bar's controls, which the pages' double-clicks fill for the next query.
struct FilterBar {
    QLabel* Label1 = nullptr;      // the period's label
    QComboBox* CboCust = nullptr;
    QLineEdit* TxtItem = nullptr;
    QLineEdit* TxtItemNm = nullptr;
    QLineEdit* TxtLot = nullptr;
    QLineEdit* TxtCar = nullptr;
    QLineEdit* TxtNo = nullptr;
};

// The filter values of the window, read afresh at each press of the query button.
struct PurchaseFilter {
    enum class OrderType { All, OF, OP };

    QDate from;
    QDate to;
    QString supplierText;   // the supplier box's text, blanks cut at both ends
    QString supplierKey;    // its first five characters
    QString item;           // item code part, trimmed, upper case
    QString itemName;       // item name part, trimmed, upper case
    QString lot;            // lot part, trimmed, upper case
    QString carrier;        // carrier name part, trimmed, case kept
    std::optional<qint64> orderNo;   // the order number box, when it holds one
    OrderType orderType = OrderType::All;

    // The period's dates as the numbers yyyymmdd.
    int fromNumber() const { return DayNumber(from); }
    int toNumber() const { return DayNumber(to); }
    static int DayNumber(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }
};

class PurchasingPage : public QWidget {
    Q_OBJECT
public:
    explicit PurchasingPage(const QString& caption, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_caption(caption)
    {
    }

    // The caption of the page's tab.
    QString caption() const { return m_caption; }

    // The window hands every page its filter bar.
    void SetFilterBar(const FilterBar* bar) { m_bar = bar; }
    const FilterBar& Bar() const { return *m_bar; }

    // The window's load: the page's own pickers show today.
    virtual void LoadDates(const QDate& today) { Q_UNUSED(today); }
    // The window's load: column widths, header row and colours of the page's grids.
    virtual void LayoutGrids() {}
    // The page's query. The window has refused a long period, read the filter values and shown
    // the busy cursor; a page without a query of its own runs nothing.
    virtual void Query(const PurchaseFilter& filter) { Q_UNUSED(filter); }
    // The grid the Excel button exports; nullptr: the button does nothing on this page.
    virtual FlexGrid* ExportGrid() { return nullptr; }
    // The grids that follow the window's size. Each one's height is the window's height minus
    // 3150 twips when it stands at the page's usual top, less what stands above it on its page.
    virtual QList<FlexGrid*> PageGrids() { return {}; }
    // Twips the grids of the page stand below the usual top (controls of the page above them).
    virtual int GridDrop() const { return 0; }

private:
    QString m_caption;
    const FilterBar* m_bar = nullptr;
};

namespace purchasing {
// Top of a page's grids in the tab set's coordinates, with no control of the page above them.
constexpr int kGridTop = 450;
constexpr int kGridLeft = 60;
// Twips the grids of a page with one row of its own controls stand lower.
constexpr int kControlRowDrop = 360;

// The colours a grid of the window takes at load.
struct GridLook {
    QColor back;        // cells
    QColor backFixed;   // header row and fixed column
    QColor foreFixed;
    QColor backBkg;     // below the rows
    QColor lines;
    QColor backSel;
    QColor foreSel;
};

// Header texts and widths (twips) of a grid, its header row 300 twips high, one fixed column
// unless `fixedCols` says otherwise, and its colours.
void LayoutGrid(FlexGrid& grid, const QList<GridHeading>& headings, const GridLook& look, int fixedCols = 1);
// The white background of the name cells of the receipt pages.
GridColorRule WhiteCell();
// A supplier as the supplier box's own entries show it: "number [name]", the name trimmed.
QString SupplierEntry(const QString& number, const QString& name);
// A grid of a page at the usual top, `drop` twips lower.
FlexGrid* MakePageGrid(QWidget* page, const char* name, int drop = 0);
} // namespace purchasing
