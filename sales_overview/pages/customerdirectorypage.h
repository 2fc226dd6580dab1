#pragma once
// Page 7 "거래처주소": the customer directory with addresses and telephones (Fme07), and the
// plant's customers whose unit prices are not printed (Fme71).
#include "sale2page.h"

class FlexGrid;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CustomerDirectoryPage : public Sale2Page {
    Q_OBJECT
public:
    explicit CustomerDirectoryPage(Sale2Context& context, QWidget* parent = nullptr);

    void LayoutGrids() override;
    FlexGrid* ExportGrid() override { return Msfg7; }
    void FitHeight(int windowHeightTwips) override;
    void FitWidth(int windowWidthTwips) override;

    void CmdAddr_Click();
    void Msfg7_Click();
    void Msfg7_DblClick();
    void Cmd07_Click();
    void Cmd71_Click();
    void Cmd72_Click();
    void Msfg71_Click();
    void Msfg71_DblClick();

    QCheckBox* Chk72;
    QLabel* Lbladdr;
    QLineEdit* TxtAddr;
    QCheckBox* ChkAddr;
    FlexGrid* Msfg7;
    QGroupBox* Fme07;
    FlexGrid* Msfg7tel;
    QPushButton* Cmd07;
    QPushButton* Cmd71;
    QGroupBox* Fme71;
    QLabel* Label50;
    FlexGrid* Msfg71;
    QPushButton* Cmd72;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Fills the plant's list on the plant connection, which the caller holds.
    void fillPopList();
    // The directory beside the plant's list when that is shown, else across the page.
    void arrange();
    int m_widthTwips = 0;
};
