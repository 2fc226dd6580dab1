#pragma once
// Page 1 "제품출고" of the weighing-room window: the outgoing truck-scale passes of a day range
// with the customer and the product of each pass. The page only reads.
#include "weighingrules.h"
#include "weighingpage.h"

class FlexGrid;
class QLabel;
class QLineEdit;

class PageShipments : public WeighingPage {
    Q_OBJECT
public:
    explicit PageShipments(QWidget* parent = nullptr);

    void LayoutGrids() override;
    void Query(const QString& fromDay, const QString& toDay) override;
    FlexGrid* ExportGrid() override;
    void FitHeight(int windowHeightTwips) override;
    void FitWidth(int windowWidthTwips) override;

    void Msfg1_Click();

    QLabel* Label38;
    QLineEdit* TxtCar;
    QLabel* Label33;    // the legend
    QLabel* Image2;
    FlexGrid* Msfg1;
};
