#pragma once
// Page "장비관리" of the IT window: the equipment register.
#include "itpage.h"

class FlexGrid;

class PageEquipment : public ItPage {
    Q_OBJECT
public:
    explicit PageEquipment(QWidget* parent = nullptr);

    void LayoutGrids() override;

    FlexGrid* Msfg02;
};
