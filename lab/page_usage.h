#pragma once
// Page 1 "원료/제품 사용량" of the lab window: the premix kilograms that the feed sold in the
// period contained, and the kilograms sold per product class, each list run by its own box.
#include "labpage.h"
#include "sqlbuilder.h"

class FlexGrid;
class QCheckBox;
class QDateEdit;
class QLabel;

// Premix usage: the kilograms of each premix component (a code beginning with '9', never in
// pieces) that the products sold in the Julian day range contained, by the bill-of-material
// version that expires on `expiry`; each usage rounded to whole kilograms.
SqlBuilder PremixUsageQuery(const QDate& from, const QDate& to, const QDate& expiry);
// The kilograms sold in the Julian day range per product class; a product under two classes
// counts in both.
SqlBuilder ClassUsageQuery(const QDate& from, const QDate& to);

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
