#pragma once
// Page "소프트웨어" of the IT window: the software licences, entry by entry or summed per
// product, and the sum of a dragged block of the list.
#include "itrules.h"
#include "itpage.h"

class FlexGrid;
class QCheckBox;
class QLabel;
class QLineEdit;

class PageSoftware : public ItPage {
    Q_OBJECT
public:
    explicit PageSoftware(QWidget* parent = nullptr);

    void LayoutGrids() override;
    void Query() override;
    FlexGrid* ExportGrid() override;

    SoftwareFilter Filter() const;

    QLabel* LblSum;
    QCheckBox* ChkSw0;      // "상세조회"
    QLabel* Label36;
    QLineEdit* TxtSw1;      // 제품종류
    QLabel* Label8;
    QLineEdit* TxtSw0;      // 제품명
    QCheckBox* ChkSw1;      // "정상"
    FlexGrid* Msfg01;
};
