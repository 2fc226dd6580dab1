#pragma once
// Page 10 "제품생산내역": the closed mash batches of the period per dosing line, day and product:
// target, production, their difference and its rate, with a total row. The page only reads the
// plant database; a dragged block shows its sum beside the grid.
#include "propage.h"
#include "sqlbuilder.h"

class QGroupBox;
class QLabel;
class QRadioButton;

// Which lines the page reads: both, line 1 ("A도징") or line 2 ("B도징").
enum class DosingLines { Both = 0, A = 1, B = 2 };

// The page's statement for the days 'yyyy-mm-dd' (both included), the lines and the item filters
// of the strip (matched anywhere in the product's code and name; empty: every product).
SqlBuilder ProductsQuery(const QString& fromDay, const QString& toDay, DosingLines lines, const QString& itemCode,
                         const QString& itemName);

class PageProducts : public ProPage {
    Q_OBJECT
public:
    explicit PageProducts(QWidget* parent = nullptr);

    void LayoutGrids() override;
    void Query(const ProQueryContext& context) override;
    FlexGrid* ExportGrid() override;

    DosingLines SelectedLines() const;

    QGroupBox* FrameDos;
    QRadioButton* OptDos[3];   // "전체", "A도징", "B도징": by the DosingLines they choose
    QLabel* Label31;           // "선택한 셀의 합계"
    QLabel* Lbl제품합계;
    FlexGrid* Msfg제품생산;
};
