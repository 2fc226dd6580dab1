#pragma once
// A tab page of a team window: the caption of its tab and the layout of its grids, which the
// window's load asks for. A window keeps what its pages share; each page holds its own controls.
#include <QString>
#include <QWidget>

class TabPage : public QWidget {
    Q_OBJECT
public:
    explicit TabPage(const QString& caption, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_caption(caption)
    {
    }

    // The caption of the page's tab.
    QString caption() const { return m_caption; }
    // The window's load: header texts and widths of the page's grids.
    virtual void LayoutGrids() {}

private:
    QString m_caption;
};
