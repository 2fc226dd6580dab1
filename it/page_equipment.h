#pragma once
// Page "장비관리" of the IT window: the equipment register.
#include "itrules.h"
#include "itpage.h"

class FlexGrid;

class PageEquipment : public ItPage {
    Q_OBJECT
public:
    explicit PageEquipment(QWidget* parent = nullptr);

    void LayoutGrids() override;
    void Query() override;
    FlexGrid* ExportGrid() override;

    FlexGrid* Msfg02;
};
