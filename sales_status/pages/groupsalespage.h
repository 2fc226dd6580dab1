#pragma once
// Page 2 "일일판매": the order lines of the customers of the user's customer groups in the band's
// days, one row per day, order, delivery instruction, vehicle, item, unit, price, tax code and
// customer, with quantity, amount, VAT and a total row. Beside it the panel "하위거래처" sums the
// ordered weight of the grape-beef customer per sub-customer, the name its orders' first delivery
// instruction carries.
#include "salesstatuspage.h"

class FlexGrid;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RecordSet;

namespace groupsales {

// Fills Msfg2 with a total row; returns the rows filled.
int Fill(FlexGrid& grid, RecordSet& rs);

// Fills Msfg21 with a total row; returns the rows filled.
int FillPanel(FlexGrid& grid, RecordSet& rs);

} // namespace groupsales

class GroupSalesPage : public SalesStatusPage {
    Q_OBJECT
public:
    explicit GroupSalesPage(SalesStatusContext& context, QWidget* parent = nullptr);

    bool HasQuery() const override { return true; }
    void Query(const SalesStatusFilter& filter) override;
    FlexGrid* ExportGrid() override { return Msfg2; }
    void LayoutGrids() override;

    void Cmd2_Click();
    void Cmd21_Click();
    void Lbl21_Click();
    void Msfg2_Click();
    void Msfg21_Click();

    QLabel* Label32;
    QLineEdit* Txt지시사항;
    QPushButton* Cmd2;
    FlexGrid* Msfg2;
    QGroupBox* Frame21;
    QLabel* Label27;
    QLineEdit* Txt21;
    QPushButton* Cmd21;
    QLabel* Lbl21;
    FlexGrid* Msfg21;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
