#pragma once
// Page 4 "제품원가" of the treasury window: the product unit costs, with the inner tab set of the
// cost lines, their summary and the bill-of-material pages. The load switches the page off for
// every user; it is laid out all the same, since the load and the resize work on it.
#include "treasurypage.h"

class QDateEdit;
class QFrame;
class QGroupBox;
class QRadioButton;
class QTabWidget;
class QToolButton;

class PageUnitCost : public TreasuryPage {
    Q_OBJECT
public:
    explicit PageUnitCost(QWidget* parent = nullptr);
    void LayoutGrids() override;

    // The top of the lower bill-of-material grid in the inner tab set's coordinates.
    static constexpr int kMsfg40sTop = 6800;

    QGroupBox* Frame4;
    QRadioButton* OptCum[2];
    QToolButton* Cmd41;
    QDateEdit* DTP3;
    QLabel* Label26;
    QDateEdit* DTP4;
    QLabel* Label25;
    QFrame* Shape2;
    QTabWidget* SSTab2;
    // Inner page "원료~제품 원가".
    QWidget* SSTab2Page0;
    QLabel* Label27;
    QLabel* Label28;
    QLineEdit* TxtKc;
    QLabel* Label29;
    QLineEdit* TxtItem0;
    QPushButton* Cmd42;
    QPushButton* Command2;
    FlexGrid* Msfg40;
    FlexGrid* Msfg40s;
    // Inner pages "집계내역" and "BOM".
    FlexGrid* Msfg41;
    FlexGrid* Msfg42;
};
