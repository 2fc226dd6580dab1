#pragma once
// Page 10 "제품생산내역": the closed mash batches of the period per dosing line, day and product:
// target, production, their difference and its rate, with a total row. The page only reads the
// plant database; a dragged block shows its sum beside the grid.
#include "productionrules.h"
#include "propage.h"

class QGroupBox;
class QLabel;
class QRadioButton;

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
