#pragma once
// Page "계약서관리" of the IT window: the contracts, ended ones on request.
#include "itrules.h"
#include "itpage.h"

class FlexGrid;
class QCheckBox;

class PageContracts : public ItPage {
    Q_OBJECT
public:
    explicit PageContracts(QWidget* parent = nullptr);

    void LayoutGrids() override;
    void Query() override;
    FlexGrid* ExportGrid() override;

    QCheckBox* Chk030;      // "종료포함"
    FlexGrid* Msfg03;
};
