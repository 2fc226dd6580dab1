#pragma once
// Page "test4" of the IT window: a tab set with the (unfilled) user list, the resident-number
// check and the RFID card reader with the version publishing.
#include "itpage.h"

class FlexGrid;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class PageTests : public ItPage {
    Q_OBJECT
public:
    explicit PageTests(QWidget* parent = nullptr);

    void LayoutGrids() override;

    // The resident-number boxes' advance and check.
    void Text2_Change();
    void Text3_Change();

    QTabWidget* SSTab2;
    // Page "XOV 사용자"
    FlexGrid* Msfg40;
    // Page "Tab 1"
    QLabel* Label19;
    QLineEdit* Text2;       // the six digits before the hyphen
    QLabel* Label20;
    QLineEdit* Text3;       // the seven after it
    QPushButton* Command2;  // "check"
    // Page "rfid카드리더"
    QLabel* Label27;
    QComboBox* Port1;
    QCheckBox* Check3;
    QLineEdit* TxtRfid;
    QLabel* LblRfid1;
    QPushButton* Command5;  // "지우기"
    QPushButton* Command3;
    QPushButton* Command4;
    QLabel* Label21;
    QPushButton* Command6;  // "버전업데이트"
};
