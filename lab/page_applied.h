#pragma once
// Page 4 "배합비전송(적용)" of the lab window: the bill-of-material lines to apply, beside the
// applied formulas.
#include "labpage.h"

class FlexGrid;
class QButtonGroup;
class QLabel;
class QRadioButton;

class PageApplied : public LabPage {
    Q_OBJECT
public:
    explicit PageApplied(FrmLab1* window);

    void Query(const LabQuery& q) override;
    void FitHeight(int windowHeightTwips) override;

    QLabel* Label31;      // "임시배합비"
    QRadioButton* Opt31;  // "DOSING"
    QRadioButton* Opt32;  // "MICRO"
    FlexGrid* Msfg31;
    QLabel* Label32;      // "적용배합비"
    FlexGrid* Msfg32;

private:
    QButtonGroup* m_kinds;
};
