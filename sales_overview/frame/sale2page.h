#pragma once
// A tab page of the sales overview window. The window owns its pages; a page reaches the window
// only through the small context below (the filter values, the labels the pages write, the page
// in view).
#include "sale2filter.h"
#include "twips.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class FlexGrid;
class QLabel;

class Sale2Context {
public:
    virtual ~Sale2Context() = default;
    // The filter bar's values, read now.
    virtual Sale2Filter Filter() const = 0;
    // The window's row-count label and its label for the sum of a dragged selection.
    virtual QLabel* RowCountLabel() const = 0;
    virtual QLabel* SelectionSumLabel() const = 0;
    // The caption of the filter bar's date range ("주문일자").
    virtual QLabel* DateCaptionLabel() const = 0;
    // The page in view, and showing a page.
    virtual int CurrentPage() const = 0;
    virtual void ShowPage(int page) = 0;
    // Sets the first and the last day of the filter bar.
    virtual void SetDates(const QDate& first, const QDate& last) = 0;
    // Writes a customer into the filter bar's customer box, for the next query of any page.
    virtual void SetCustomerText(const QString& text) = 0;
    // The window's label that keeps the list of order numbers the invoice prints.
    virtual QLabel* DocumentListLabel() const = 0;
};

class Sale2Page : public QWidget {
    Q_OBJECT
public:
    Sale2Page(const QString& caption, Sale2Context& context, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_caption(caption)
        , m_context(context)
    {
    }

    QString caption() const { return m_caption; }

    // The window's load: the header rows of the page's grids.
    virtual void LayoutGrids() = 0;
    // The grid the Excel button exports while the page is in view.
    virtual FlexGrid* ExportGrid() = 0;
    // The resize rules, called with the window's outer size in twips when the rule applies
    // (height above 6000, width above 5000).
    virtual void FitHeight(int windowHeightTwips) { Q_UNUSED(windowHeightTwips); }
    virtual void FitWidth(int windowWidthTwips) { Q_UNUSED(windowWidthTwips); }

protected:
    Sale2Context& Context() const { return m_context; }
    // A drag over a grid shows the sum of its block in the window's label lblsum ("#,##0"): the
    // press empties the label and marks the anchor, the release sums.
    void SumSelections(FlexGrid* grid);

private:
    QString m_caption;
    Sale2Context& m_context;
};

namespace sale2 {
// One header column of a grid at load: its text and its width in twips (-1: wide enough for the
// text).
struct Header {
    QString text;
    int width = -1;
};
// Gives a grid its header row: one row, the columns of the list, the texts, the widths and a
// header height of 300 twips.
void SetHeaders(FlexGrid& grid, const QList<Header>& headers);
// The same for plain texts, each column wide enough for its text.
void SetHeaders(FlexGrid& grid, const QStringList& texts);

// Controls of a page, named as the window's code names them.
template <typename W, typename... Args>
W* Make(QWidget* parent, const char* name, Args&&... args)
{
    auto* w = new W(std::forward<Args>(args)..., parent);
    w->setObjectName(QString::fromUtf8(name));
    return w;
}
} // namespace sale2
