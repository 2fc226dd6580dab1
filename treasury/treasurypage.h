#pragma once
// A tab page of the treasury window. The window keeps the header (filters, buttons, file list)
// and the load; each page holds its own controls and lays its grids out at the load.
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class FlexGrid;
class SqlBuilder;
struct DbError;
class QLabel;
class QLineEdit;
class QPushButton;

class TreasuryPage : public QWidget {
    Q_OBJECT
public:
    explicit TreasuryPage(const QString& caption, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_caption(caption)
    {
    }

    // The caption of the page's tab.
    QString caption() const { return m_caption; }
    // The window's load: header texts, widths and looks of the page's grids.
    virtual void LayoutGrids() {}

private:
    QString m_caption;
};

namespace treasury {
// Top of a page's controls, and of its grids below one row of controls (tab set coordinates).
constexpr int kRowTop = 420;
constexpr int kGridTop = 780;
constexpr int kGridLeft = 60;
// Height of a text box or button of a row.
constexpr int kBoxHeight = 315;

// A label of a page at (left, top) in the tab set's coordinates; its width the text's.
QLabel* PageLabel(QWidget* page, const char* name, const QString& text, int left, int top);
// A text box of a page, at most `maxLength` characters (0: no limit).
QLineEdit* PageTextBox(QWidget* page, const char* name, int left, int top, int width, int maxLength = 0,
                       Qt::Alignment align = Qt::AlignLeft);
// A command button of a page.
QPushButton* PageButton(QWidget* page, const char* name, const QString& caption, int left, int top, int width);
// A grid of a page at (left, top), `width` x `height` twips.
FlexGrid* PageGrid(QWidget* page, const char* name, int left, int top, int width, int height);
// Runs the statements in one transaction of the main connection (named `handler` in the log)
// while an application-modal progress dialog with `label` shows, so that no window runs a
// statement before the commit. False when a statement or the commit failed: rolled back, then
// `failureBox` shown (only the lost-connection box when the connection was lost).
bool WriteUnderProgress(QWidget* page, const QString& handler, const QString& label, const QList<SqlBuilder>& statements,
                        const std::function<void(const DbError& e)>& failureBox);
} // namespace treasury
