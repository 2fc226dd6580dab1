#pragma once
// A tab page of the lab window. The window owns its pages and hands each of them what they
// share: the header strip's dates and product text at the moment of the query button, the
// Excel button, and the window's size for the layout rules.
#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

#include "dberror.h"
#include "messages.h"
#include "ownwrite.h"
#include "twips.h"

#include <functional>

class FlexGrid;
class FrmLab1;
class QLabel;
class QPushButton;

// What the query button reads from the header strip.
struct LabQuery {
    QString item;      // the product text, trimmed and in capitals (empty: no product filter)
    QDate from;        // DTPicker1
    QDate to;          // DTPicker2
};

class LabPage : public QWidget {
    Q_OBJECT
public:
    LabPage(FrmLab1* window, const QString& caption);

    QString caption() const { return m_caption; }
    FrmLab1* window() const { return m_window; }

    // The window's load: widths and header rows of the page's grids.
    virtual void LayoutGrids() {}
    // The page's part of the query button (the window has emptied the total labels and shows
    // the busy cursor).
    virtual void Query(const LabQuery& q) { Q_UNUSED(q); }
    // The grids the Excel button exports, each into a workbook of its own; none: nothing.
    virtual QList<FlexGrid*> ExportGrids() { return {}; }
    // The layout rule of the window's height (above 6000 twips): the grids' heights.
    virtual void FitHeight(int windowHeightTwips) { Q_UNUSED(windowHeightTwips); }

protected:
    // A label of the page at twips (left, top).
    QLabel* addLabel(const char* name, const QString& text, int left, int top);
    // A button of the page at twips.
    QPushButton* addButton(const char* name, const QString& caption, int left, int top, int width, int height);

private:
    FrmLab1* m_window;
    QString m_caption;
};

namespace lab {
// A grid of the page at twips, with `cols` columns and an empty header row.
FlexGrid* AddGrid(QWidget* page, const char* name, int cols, int left, int top, int width, int height);
// The yellow of the total rows.
QColor TotalYellow();
// The check every write handler of the lab window makes first: the login's menu rights still
// enable the lab menu "m_Lab"; otherwise the box "권한이 없습니다." and false.
bool WriteAllowed();
// The options of a lab write on `db`, committed whenever its statements ran, whose failure shows
// the write-failure box naming `step` (WriteFailedBox) once its transaction has been rolled back.
OwnWriteOptions WriteFailedOptions(Db db, const QString& step = QStringLiteral("ert_cmdOK_Click"));
} // namespace lab
