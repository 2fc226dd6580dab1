#pragma once
// Page 2 "일일판매": the order lines of the customers of the user's customer groups in the band's
// days, one row per day, order, delivery instruction, vehicle, item, unit, price, tax code and
// customer, with quantity, amount, VAT and a total row. Beside it the panel "하위거래처" sums the
// ordered weight of the grape-beef customer per sub-customer, the name its orders' first delivery
// instruction carries.
#include "salesstatuspage.h"
#include "sqlbuilder.h"

class FlexGrid;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RecordSet;

namespace groupsales {

// The customer whose orders name their sub-customers in the first delivery instruction.
constexpr int kGrapeBeefCustomer = 44155;

// The lines of the customers of the user's groups (every customer with a group row when he has
// none) in the filter's days, status 502 to 912, narrowed by the customer, the store (or else the
// customers of the user's managed stores) and a piece of the delivery instruction.
SqlBuilder Query(const SalesStatusFilter& filter, const QString& instruction);
// Fills Msfg2 with a total row; returns the rows filled.
int Fill(FlexGrid& grid, RecordSet& rs);

// The grape-beef customer's ordered kilograms per sub-customer and unit in the days, narrowed by
// a piece of the sub-customer's name.
SqlBuilder PanelQuery(const QDate& start, const QDate& end, const QString& name);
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
