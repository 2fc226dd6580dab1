#pragma once
// Page 0 "거래처조회" of the HR window: the customers of the ERP address book by name or address,
// with the pop-up of a customer's telephones.
#include "hrpage.h"

class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;

class PageDirectory : public HrPage {
    Q_OBJECT
public:
    explicit PageDirectory(QWidget* parent = nullptr);
    void LayoutGrids() override;

    QLabel* Label18;
    QLineEdit* Txt00;
    QLabel* Lbladdr;
    QLineEdit* Txt01;
    QLabel* LblAmt;
    FlexGrid* Msfg0;
    // The telephone pop-up, hidden until a telephone is double-clicked.
    QFrame* Fme01;
    QLabel* Fme01Caption;
    FlexGrid* Msfg1tel;
    QToolButton* Cmd01;
};
