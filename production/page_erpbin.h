#pragma once
// Page 3 "빈(ERP)": the ERP's stock of finished products per item and location (bin), the
// positive balances only; a double-click totals the location over the whole list.
#include "productionrules.h"
#include "propage.h"

class PageErpBin : public ProPage {
    Q_OBJECT
public:
    explicit PageErpBin(QWidget* parent = nullptr);

    void LayoutGrids() override;
    void Query(const ProQueryContext& context) override;
    FlexGrid* ExportGrid() override;

    // The total of the location of data row `row` in the window's `LblItem` (the header row or
    // no row only empties it).
    void MsfgBin1_DblClick(int row);

    FlexGrid* MsfgBin1;
};
