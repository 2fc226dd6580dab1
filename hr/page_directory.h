#pragma once
// Page 0 "거래처조회" of the HR window: the customers of the ERP address book by number, name or
// address, with the pop-up of a customer's telephones.
#include "hrpage.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

class PageDirectory : public HrPage {
    Q_OBJECT
public:
    explicit PageDirectory(QWidget* parent = nullptr);
    void LayoutGrids() override;

    // The query button on this page: the directory under the two filters.
    void Query();
    // A double click on the grid: on a telephone cell of a data row the pop-up lists every
    // telephone of that customer over the cell.
    void Msfg0_DblClick();
    void Cmd01_Click();

    QLabel* Label18;
    QLineEdit* Txt00;
    QLabel* Lbladdr;
    QLineEdit* Txt01;
    QLabel* LblAmt;
    FlexGrid* Msfg0;
    // The telephone pop-up, hidden until a telephone is double-clicked; its title is its caption.
    QGroupBox* Fme01;
    FlexGrid* Msfg1tel;
    QToolButton* Cmd01;
};
