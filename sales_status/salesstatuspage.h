#pragma once
// A tab page shared by the sales status window and the sales analysis window. Each page is
// written once; the window that hosts it owns it, and the page reaches that window only through
// the small context below: the band's filter values, the login, and the window's query
// procedure. The window keeps its own rights, tab order, resize table and store check.
#include <QDate>
#include <QString>
#include <QWidget>

class FlexGrid;
struct LoginState;

// The values a query takes from the window's band, read afresh on every press of the query button.
struct SalesStatusFilter {
    QString kindDigit;    // first character of CboGB's trimmed text ("1" to "4" choose an order kind)
    QString stageDigit;   // first character of CboType's trimmed text ("1" to "3" choose a stage)
    QString store;        // first five characters of CboDept's trimmed text; empty: no store chosen
    QString customer;     // CboCust: its first five characters when they are five digits (an entry
                          // of the list, or a number typed), else the whole trimmed text (a name piece)
    QString item;         // txtItem, trimmed, in capitals
    QDate start;          // DTPicker1
    QDate end;            // DTPicker2
};

class SalesStatusContext {
public:
    virtual ~SalesStatusContext() = default;
    // The band's values, read now.
    virtual SalesStatusFilter Filter() const = 0;
    // The login the window was opened for.
    virtual const LoginState& UserLogin() const = 0;
    // Runs the window's query procedure again: the store check and the branch of the page in view
    // (a page's saves call it after their commit).
    virtual void RerunQuery() = 0;
};

class SalesStatusPage : public QWidget {
    Q_OBJECT
public:
    SalesStatusPage(const QString& caption, SalesStatusContext& context, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_caption(caption)
        , m_context(context)
    {
    }

    QString caption() const { return m_caption; }

    // Whether the query button serves the page (a page with buttons of its own has no branch).
    virtual bool HasQuery() const { return false; }
    // The page's branch of the query button, with the filter values already read and the store
    // checked. A failure it does not handle itself ends in the window's error path.
    virtual void Query(const SalesStatusFilter& filter) { Q_UNUSED(filter); }
    // The grid the Excel button exports while the page is in view; none: nothing happens.
    virtual FlexGrid* ExportGrid() { return nullptr; }
    // The window's load: the widths and header rows of the page's grids.
    virtual void LayoutGrids() {}
    // The page has become the page in view.
    virtual void Selected() {}

protected:
    SalesStatusContext& Context() const { return m_context; }

private:
    QString m_caption;
    SalesStatusContext& m_context;
};
