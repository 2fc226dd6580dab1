#pragma once
// Page 9 "POP 거래처": the plant's customers with their three switches (delivery statement,
// composition sheet, shipment approval), narrowed by a part of the name and by the switches;
// users of the 전산 department or with the role tag 출력 flip a switch by double-clicking it.
#include "productionrules.h"
#include "propage.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The switch of a column of the grid (3 to 5), or nullptr for the other columns.
const char* CustomerFlagColumn(int col);

class PagePopCustomers : public ProPage {
    Q_OBJECT
public:
    explicit PagePopCustomers(QWidget* parent = nullptr);

    void ApplyRights(const ProductionRights& rights) override;
    void LayoutGrids() override;
    // The Excel button does nothing on this page, and the query button runs nothing here.

    void Cmd100_Click();
    // The cell under the mouse: a switch of columns 3 to 5 of a data row flips.
    void Msfg100_DblClick(int row, int col);

    QLineEdit* Txt100;
    QCheckBox* Chk100;   // "거래명세표"
    QCheckBox* Chk101;   // "성분분석표"
    QCheckBox* Chk102;   // "출고미승인"
    QPushButton* Cmd100; // "거래처조회"
    FlexGrid* Msfg100;
    QLabel* Lbl100;      // the hint on changing the flags
};
