#pragma once
// Page "test2" of the IT window: a tab set for the RFID card list and the ERP stock that is
// built but never shown; the page shows only its bar.
#include "itpage.h"

class FlexGrid;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

class PageStock : public ItPage {
    Q_OBJECT
public:
    explicit PageStock(QWidget* parent = nullptr);

    void LayoutGrids() override;
    // The Excel button: the grid of SSTab03's page in view.
    FlexGrid* ExportGrid() override;

    // Choosing a stock kind sets the lot column back to its width.
    void Opt21_Click();

    QTabWidget* SSTab03;
    // Page "RFID 카드조회"
    QPushButton* Cmd21;     // "조회"
    QPushButton* Cmd22;     // "엑셀"
    QPushButton* Cmd23;     // "중복조회"
    QLabel* Label11;
    FlexGrid* Msfg20;
    // Page "ERP 재고조회"
    QCheckBox* ChkF4111;
    QPushButton* Cmd26;     // "조회"
    QGroupBox* Frame2;
    QRadioButton* Opt210;   // "원료"
    QRadioButton* Opt211;   // "제품"
    QPushButton* Cmd27;     // "집계데이타 생성"
    FlexGrid* Msfg21;
};
