#pragma once
// A tab page of the production window. The window owns its pages and hands each of them what
// they share: the query button (the query context of the filter strip), the Excel button, the
// rights of the user and the grid layouts of the load. A page that has no query of its own leaves
// the query and Excel buttons doing nothing.
#include "controls.h"
#include "prorights.h"
#include "querycontext.h"
#include "twips.h"

#include <QString>
#include <QWidget>

class FlexGrid;
class FrmPro1;

// A frame of a page that a button shows and hides: hidden it shows (over what it covers), shown
// it hides. A frame shown comes inside the page (ShowOverPage).
inline void ToggleFrame(QWidget* frame)
{
    if (frame->isHidden())
        ShowOverPage(frame);
    else
        frame->hide();
}

class ProPage : public QWidget {
    Q_OBJECT
public:
    explicit ProPage(const QString& caption, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_caption(caption)
    {
    }

    // The caption of the page's tab.
    QString caption() const { return m_caption; }
    // The window the page lies in (its filter strip, labels and clock).
    void SetFrame(FrmPro1* frame) { m_frame = frame; }
    FrmPro1* Frame() const { return m_frame; }

    // The window's load: the page's date pickers show today.
    virtual void LoadDates(const QDate& today) { Q_UNUSED(today); }
    // The window's load: what the rights show, hide or disable on the page.
    virtual void ApplyRights(const ProductionRights& rights) { Q_UNUSED(rights); }
    // The window's load: grid layouts and header texts.
    virtual void LayoutGrids() {}
    // The page's branch of the query button, with the filters read once for the press.
    virtual void Query(const ProQueryContext& context) { Q_UNUSED(context); }
    // The grid the Excel button exports; nullptr: the button does nothing on this page.
    virtual FlexGrid* ExportGrid() { return nullptr; }

signals:
    // The page asks the window to run its query button again (after a write of the page).
    void requeryRequested();

private:
    QString m_caption;
    FrmPro1* m_frame = nullptr;
};
