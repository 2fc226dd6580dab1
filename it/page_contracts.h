#pragma once
// Page "계약서관리" of the IT window: the contracts, ended ones on request.
#include "itpage.h"
#include "sqlbuilder.h"

class FlexGrid;
class QCheckBox;

// The contracts by their end, the ended ones ("종료") only with `withEnded`.
SqlBuilder ContractListQuery(bool withEnded);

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
