#pragma once
// Page "ERP ID" of the IT window: the ERP's users with their roles.
#include "itrules.h"
#include "itpage.h"

class FlexGrid;
class QLabel;
class QLineEdit;

class PageErpId : public ItPage {
    Q_OBJECT
public:
    explicit PageErpId(QWidget* parent = nullptr);

    void LayoutGrids() override;
    void Query() override;
    FlexGrid* ExportGrid() override;

    QLabel* Label12;
    QLineEdit* Txt041;      // role
    QLabel* Label13;
    QLineEdit* Txt042;      // user id
    FlexGrid* Msfg04;
};
