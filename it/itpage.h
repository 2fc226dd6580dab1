#pragma once
// A tab page of the IT window. The window owns its pages; each page builds its own controls
// (placed in the coordinates of the tab set it sits in), writes its grids' header rows when the
// window loads, and answers the window's query and Excel buttons while it is in view.
#include "twips.h"

#include <QString>
#include <QWidget>

class FlexGrid;

class ItPage : public QWidget {
    Q_OBJECT
public:
    explicit ItPage(const QString& caption, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_caption(caption)
    {
    }

    // The caption of the page's tab.
    QString caption() const { return m_caption; }

    // The window's load: header rows and column widths of the page's grids.
    virtual void LayoutGrids() {}
    // The query button while the page is in view.
    virtual void Query() {}
    // The grid the Excel button exports; nullptr: the button does nothing on this page.
    virtual FlexGrid* ExportGrid() { return nullptr; }

signals:
    // The page asks the window to run its query button again (after a write of the page).
    void requeryRequested();

private:
    QString m_caption;
};
