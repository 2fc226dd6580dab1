#pragma once
// Page 2 "기간별실적집계": totals of the period per store or per salesman, with the customer
// summary and this month's totals by customer group in frames of their own.
#include "sale2page.h"

class FlexGrid;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class PeriodTotalsPage : public Sale2Page {
    Q_OBJECT
public:
    explicit PeriodTotalsPage(Sale2Context& context, QWidget* parent = nullptr);

    void LayoutGrids() override;
    FlexGrid* ExportGrid() override { return Msfg1; }
    void FitHeight(int windowHeightTwips) override;
    void FitWidth(int windowWidthTwips) override;

    void CmdS_Click();
    void Opt직매소_Click();
    void Opt담당자_Click();
    void Msfg1_DblClick();
    // A frame that drags itself (FrmSDt, FmeNu) dropped on Msfg1 at (x, y) of the grid moves
    // there; anything else stays where it is.
    void Msfg1_DragDrop(QWidget* source, int x, int y);
    void MsfgSdt_Click();
    void MsfgSdt_DblClick();
    void CmdSDt_Click();
    void CmdSdtex_Click();
    void CmdNu_Click();
    void CmdNuEx_Click();
    void Label40_Click();

    // The mode of the rows now in Msfg1: "1" stores, "2" salesmen, empty before the first fill.
    QString ModeTag() const;

    QGroupBox* Fme직매소담당자구분;
    QRadioButton* Opt직매소;
    QRadioButton* Opt담당자;
    QCheckBox* Chk02;
    QPushButton* CmdNu;
    QCheckBox* ChkNu;
    FlexGrid* Msfg1;
    QGroupBox* FmeNu;
    QRadioButton* Opt21;
    QRadioButton* Option1;
    QPushButton* CmdNuEx;
    QLabel* Label40;
    FlexGrid* Msfg11;

    QGroupBox* FrmSDt;
    QPushButton* CmdSDt;
    QPushButton* CmdSdtex;
    FlexGrid* MsfgSdt;
    QGroupBox* frmHando;
    QLabel* LblAn8;
    QLabel* LblMisu;
    QLabel* LblHando;
    QLabel* LblJHando;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setModeTag(const QString& tag);
};
