#pragma once
// Page 1 "원료/제품 사용량" of the lab window: the premix kilograms that the feed sold in the
// period contained, and the kilograms sold per product class, each list run by its own box.
#include "labpage.h"
#include "labrules.h"

class FlexGrid;
class QCheckBox;
class QDateEdit;
class QLabel;

class PageUsage : public LabPage {
    Q_OBJECT
public:
    explicit PageUsage(FrmLab1* window);

    void LayoutGrids() override;
    void Query(const LabQuery& q) override;
    QList<FlexGrid*> ExportGrids() override;
    void FitHeight(int windowHeightTwips) override;

    void Msfg10_Click();
    void Msfg11_Click();

    QLabel* Label10;      // "프리믹스 사용량"
    QCheckBox* Chk12;
    QLabel* Label11;      // "많은시간 소요됨"
    QLabel* Label12;      // "배합비만료일자"
    QDateEdit* Dtp3;
    QLabel* Label13;      // "제품군 사용량"
    QCheckBox* Chk11;
    FlexGrid* Msfg10;
    FlexGrid* Msfg11;
};
