#pragma once
// Page 2 "배합비수정" of the lab window: the ERP bill-of-material rows of a formula version, per
// product with its one-tonne total or per component, and the corrections of a version date.
#include "labpage.h"
#include "labrules.h"

#include <optional>

class FlexGrid;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The sequences typed in the sequence box: comma-separated whole numbers, blanks around them
// allowed; an empty list for a blank box; nothing for any other text.
std::optional<QList<qint64>> ParseSequenceList(const QString& text);

class PageBomEdit : public LabPage {
    Q_OBJECT
public:
    explicit PageBomEdit(FrmLab1* window);

    void LayoutGrids() override;
    void Query(const LabQuery& q) override;
    QList<FlexGrid*> ExportGrids() override;
    void FitHeight(int windowHeightTwips) override;

    void Msfg1t_Click();
    // The corrections of the bill-of-material version that starts on the window's first date.
    void CmdDel_Click();
    void CmdFlake_Click();
    void CmdMol_Click();

    QCheckBox* Chk20;
    QLabel* Label20;      // "순번("
    QLineEdit* TxtSeq;
    QLabel* Label21;      // " )예(3000,5000)"
    QLabel* Label22;      // "거래일자의 첫일자 참조"
    FlexGrid* Msfg1t;
    QPushButton* CmdDel;
    QPushButton* CmdFlake;
    QPushButton* CmdMol;
    QLabel* Lbl1;
    QLabel* Lbl2;

private:
    // The question of the corrections: the date as yyyy/mm/dd and " 일자가 맞습니까?".
    bool confirmDate() const;
};
