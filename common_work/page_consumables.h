#pragma once
// Page 1 "소모품관리" of the common-work window: the consumables grid (its entries come through
// the entry dialog).
#include <QWidget>

class FlexGrid;

class PageConsumables : public QWidget {
    Q_OBJECT
public:
    explicit PageConsumables(QWidget* parent = nullptr);

    FlexGrid* Msfg01;
};
