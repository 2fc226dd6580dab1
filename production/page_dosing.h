#pragma once
// Page 8 "New 도징작업조회": per day and raw material, what the two mash dosing lines used, with
// the flake line's usage as rows of their own or the corn materials alone on request, and the
// two material-usage reports of the period. The page only reads the plant database.
#include "productionrules.h"
#include "propage.h"

class QCheckBox;
class QPushButton;

class PageDosing : public ProPage {
    Q_OBJECT
public:
    explicit PageDosing(QWidget* parent = nullptr);

    void LayoutGrids() override;
    void Query(const ProQueryContext& context) override;
    FlexGrid* ExportGrid() override;

    void Cmd81_Click();
    void Cmd82_Click();

    QCheckBox* ChkFlake;
    QCheckBox* Chk옥수수;
    QPushButton* Cmd81;
    QPushButton* Cmd82;
    FlexGrid* Msfg8;

private:
    void showUsageReport(qint16 code, const QString& missing);
};
