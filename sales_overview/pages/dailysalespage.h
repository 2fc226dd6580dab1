#pragma once
// Page 0 "일일매출조회": the order lines of the filter bar's range, in the quick grid Msfg01 or
// the full grid Msfg, with the invoice selection, the date check, the vehicle check and the
// order pad in frames of their own.
#include "sale2page.h"

class FlexGrid;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class DailySalesPage : public Sale2Page {
    Q_OBJECT
public:
    explicit DailySalesPage(Sale2Context& context, QWidget* parent = nullptr);

    void LayoutGrids() override;
    FlexGrid* ExportGrid() override;
    void FitHeight(int windowHeightTwips) override;
    void FitWidth(int windowWidthTwips) override;

    void CmdQry_Click();
    void Chk빠른조회_Click();
    void Chk거래명세표_Click();
    // The invoice: order numbers collected by a drag over the quick grid, printed by code 30.
    void Msfg01_MouseDown();
    void Msfg01_MouseUp();
    void Cmd거래명세표_Click();
    // The date check and correction, the vehicle check and the order pad.
    void CmdDtChk_Click();
    void CmdDtChk1_Click();
    void CmdDtChk2_Click();
    void Command1_Click();
    void Cmd배송차량오류조회_Click();
    void CmdOrder_Click();
    void CboCustOrder_Change();
    void CboItem_Change();
    void TxtOrder_Change(int index);

    QCheckBox* Chk빠른조회;
    QGroupBox* FrameStatus;
    QCheckBox* Chk상태코드;
    QCheckBox* Chk거래명세표;
    QPushButton* Cmd거래명세표;
    QLabel* Label52;
    FlexGrid* Msfg01;
    FlexGrid* Msfg;

    QGroupBox* Fme00;
    QLineEdit* TxtDiff;
    QLabel* LblDiff;        // "kg이상 차이나면 색상표기"
    QFrame* Fme00Legend;    // the marks of the full grid's order numbers
    QLabel* LblPopSent;     // "POP전송" beside its green swatch
    QLabel* LblWeighed;     // "계량완료" beside its cyan swatch
    QRadioButton* OptNew;
    QRadioButton* OptOld;
    QCheckBox* Chk00;
    QPushButton* CmdOrder;
    QPushButton* CmdDtChk;
    QPushButton* Command1;

    QGroupBox* FmeDtChk;
    QPushButton* CmdDtChk1;
    QPushButton* CmdDtChk2;
    FlexGrid* MsfgDtChk;

    QGroupBox* Frame5;
    QLabel* Label55;
    QLabel* Label54;
    QLabel* Label56;
    QPushButton* Cmd배송차량오류조회;
    FlexGrid* Msfg배송차량오류;

    QGroupBox* FmeOrder;
    QDateEdit* DtpOrder;
    QComboBox* CboCustOrder;
    QComboBox* CboItem;
    // The order pad's texts: the quantity (주문량), the message passed on (전달), the addition (첨가).
    enum OrderText { OrderQuantity = 0, OrderMessage = 1, OrderAddition = 2 };
    QLineEdit* TxtOrder[3];
    QLabel* LblUnit;
    QLabel* LblDanga;
    QLabel* LblDAmt;
    QPushButton* CmdOrder1;

private:
    // The frames of the tools, hidden at load.
    void BuildTools();
};
