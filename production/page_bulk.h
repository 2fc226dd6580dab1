#pragma once
// Page 11 "벌크스케쥴": the plant's bulk-truck loading jobs of today and later, the batches of a
// job, and the bulk-room delete: the order lines of the fifteen days before today that were never
// weighed, of one vehicle or all, an order of which is withdrawn after a confirmation.
#include "productionrules.h"
#include "propage.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class PageBulkSchedule : public ProPage {
    Q_OBJECT
public:
    explicit PageBulkSchedule(QWidget* parent = nullptr);

    void LayoutGrids() override;
    void Query(const ProQueryContext& context) override;
    FlexGrid* ExportGrid() override;

    void Cmd벌크삭제_Click();
    void Cmd벌크조회_Click();
    // The job of the row: its column 7 marked, its batches listed.
    void Msfg벌크_DblClick(int row);
    // The order of the selected row withdrawn, after the question.
    void Msfg벌크삭제_DblClick();

    FlexGrid* Msfg벌크;
    FlexGrid* Msfg배치;
    QLabel* Label30;
    QPushButton* Cmd벌크삭제;   // "벌크실 삭제"
    QGroupBox* Fme벌크삭제;     // "벌크 조회"
    QLabel* Lbl차량;
    QLineEdit* Txt차량;
    QPushButton* Cmd벌크조회;   // "조회"
    FlexGrid* Msfg벌크삭제;
};
