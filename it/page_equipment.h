#pragma once
// Page "장비관리" of the IT window: the equipment register.
#include "itpage.h"
#include "sqlbuilder.h"

class FlexGrid;

// The equipment list, by kind and name.
SqlBuilder EquipmentListQuery();

class PageEquipment : public ItPage {
    Q_OBJECT
public:
    explicit PageEquipment(QWidget* parent = nullptr);

    void LayoutGrids() override;
    void Query() override;
    FlexGrid* ExportGrid() override;

    FlexGrid* Msfg02;
};
