#pragma once
// Page "소프트웨어" of the IT window: the software licences, entry by entry or summed per
// product, and the sum of a dragged block of the list.
#include "itpage.h"
#include "sqlbuilder.h"

class FlexGrid;
class QCheckBox;
class QLabel;
class QLineEdit;

// The filters of the software list.
struct SoftwareFilter {
    bool detail = true;       // "상세조회": the entries; otherwise one line per product
    QString name;             // 제품명 contains it, without regard to case; empty: no filter
    QString kind;             // 제품종류 contains it, without regard to case
    bool normalOnly = false;  // "정상": only the entries in the state "정상"
};

// The software list: with `detail` the entries held (보유수량 > 0) of the filters by kind and
// name; otherwise one line per kind, name and maker with the summed quantity held and no key.
SqlBuilder SoftwareListQuery(const SoftwareFilter& filter);

class PageSoftware : public ItPage {
    Q_OBJECT
public:
    explicit PageSoftware(QWidget* parent = nullptr);

    void LayoutGrids() override;
    void Query() override;
    FlexGrid* ExportGrid() override;

    SoftwareFilter Filter() const;

    QLabel* LblSum;
    QCheckBox* ChkSw0;      // "상세조회"
    QLabel* Label36;
    QLineEdit* TxtSw1;      // 제품종류
    QLabel* Label8;
    QLineEdit* TxtSw0;      // 제품명
    QCheckBox* ChkSw1;      // "정상"
    FlexGrid* Msfg01;
};
