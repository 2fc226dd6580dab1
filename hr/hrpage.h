#pragma once
// A tab page of the HR window. The window keeps the date range, the employee box and the picture
// buttons that all pages share; each page holds its own controls and lays its grids out at the
// window's load.
#include "tabpage.h"

class FlexGrid;
class QPushButton;

class HrPage : public TabPage {
    Q_OBJECT
public:
    using TabPage::TabPage;
};

namespace hr {
// The row of a page's controls and the top of the grids below it (tab set coordinates): the grids
// take the window's height less 2300 twips, so they start right below the one row of controls.
constexpr int kRowTop = 375;
constexpr int kGridTop = 705;
constexpr int kBoxHeight = 315;

// A grid of a page, its header row alone, at (left, top) in the tab set's coordinates.
FlexGrid* NewPageGrid(QWidget* page, const char* name, int left, int top, int width, int height);
// A button in the row of a page's controls, at `left` and `width` twips.
QPushButton* NewPageButton(QWidget* page, const char* name, const QString& caption, int left, int width);
} // namespace hr
