#pragma once
// Page 0 "제품할인율 조회" of the lab window: per month, product and unit the quantity, the
// kilograms, the sales amount, the value at the lab's standard prices and the sales amount as a
// percentage of it; a double-click on a row lists that product's sales per business unit,
// customer, price and standard-price date. The page only reads.
#include "labpage.h"
#include "sqlbuilder.h"

class FlexGrid;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

// The customer options of the page, by their index.
enum class LabCustomers { Sobaek = 0, Osung = 1, OtherThanSobaek = 2, All = 3 };

// The customer numbers of a setting of section Lab (a comma-separated list), with the default
// the setting has when it is missing: SobaekCustomers "32005", SobaekDetailCustomers
// "32001,32002,32003,32004", OsungCustomers "42120", OsungDetailCustomers "33037".
QStringList LabCustomerList(const QString& key);
// Adds the customer condition of an option on `sdan8` of alias a: the summary's set, or with
// `detail` the detail's set. "전체" adds nothing; an exclusion with an empty set adds nothing.
void AddCustomerFilter(SqlBuilder& q, LabCustomers option, bool detail);

// The summary: sales lines of the Julian day range (both ends included) joined with the standard
// price of their day and product, grouped per month, product and unit. `item` (trimmed, in
// capitals; empty: every product) is compared as the ERP holds codes: followed by 18 blanks.
SqlBuilder DiscountSummaryQuery(const QString& item, const QDate& from, const QDate& to, LabCustomers option);
// The detail of one product over the day range: per business unit, customer, unit, price and
// standard price.
SqlBuilder DiscountDetailQuery(const QString& product, const QDate& from, const QDate& to, LabCustomers option);

// The same sales per month and livestock kind (the kind of the product's item master row): the
// weight, the sales amount, the standard value and the sales as a percentage of it.
SqlBuilder SpeciesDiscountQuery(const QString& item, const QDate& from, const QDate& to, LabCustomers option);

class PageDiscount : public LabPage {
    Q_OBJECT
public:
    explicit PageDiscount(FrmLab1* window);

    void LayoutGrids() override;
    void Query(const LabQuery& q) override;
    QList<FlexGrid*> ExportGrids() override;
    void FitHeight(int windowHeightTwips) override;
    void FitWidth(int windowWidthTwips);

    // The query button's common start: both total labels empty.
    void ClearTotals();
    // The chosen customer option.
    LabCustomers CustomerOption() const;

    // Rebuilds the standard prices per day of the month before DTPicker1's month.
    void CmdCrete_Click();
    void Msfg_Click();
    void Msfg_DblClick();
    void Msfg0_Click();
    // The species panel: opened and closed (closing empties its grid), filled and exported.
    void CmdCJV_Click();
    void Cmdexit1_Click();
    void CmdCJ_Click();
    void CmdExCJ_Click();

    QRadioButton* Opt00[4];
    QPushButton* CmdCrete;
    QLabel* Label5;       // "첫번째 거래일자의 月참조"
    QPushButton* CmdCJV;
    QLabel* Label6;       // "중량 : ... 금액 :"
    QLabel* LblWt;
    QLabel* LblAmt;
    FlexGrid* Msfg;
    FlexGrid* Msfg0;
    // The species panel over the grids, hidden at first.
    QFrame* Frame1;
    QLabel* Label7;       // its blue bar
    QPushButton* CmdExCJ;
    QPushButton* CmdCJ;
    QPushButton* Cmdexit1;
    FlexGrid* MsfgCJ;
};
