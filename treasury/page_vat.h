#pragma once
// Page 1 "부가세조회" of the treasury window: the VAT lines of the period in the upper grid and the
// totals per customer in the lower one, with their own query and export buttons and totals.
#include "ledgerquery.h"
#include "treasurypage.h"

#include <optional>

namespace treasury {
// The tax lines of the period (both ends included), of the document type and tax code typed
// (trimmed; blank: any), each with its customer's registration data: the upper list of the page.
SqlBuilder VatLinesStatement(const QDate& from, const QDate& to, const QString& docType, const QString& taxCode);
// The same lines summed per document type, address number, tax code and tax area.
SqlBuilder VatTotalsStatement(const QDate& from, const QDate& to, const QString& docType, const QString& taxCode);
// The columns of the two grids; `dated` the upper list, whose column 1 holds the line's day.
QList<GridColumn> VatColumns(const RecordSet& rs, bool dated);

// The caps of the two grids of the page and the period limit of the totals.
constexpr int kVatTotalsCap = 30000;
constexpr int kVatTotalsDays = 123;
QString VatPeriodTooLongText();   // "주문횟수가 많아 최대 4개월간 조회되고,최대 30000 line만 보여드립니다."

// The four sums of the totals grid: taxable, tax, non-taxable and gross.
struct VatSums {
    int count = 0;     // groups found (LblH), 0 when nothing was found
    double taxable = 0, tax = 0, exempt = 0, gross = 0;
};
} // namespace treasury

class PageVat : public TreasuryPage {
    Q_OBJECT
public:
    explicit PageVat(QWidget* parent = nullptr);
    void LayoutGrids() override;

    // The query button's list of the tax lines into Msfg1: the full count for LblH, or nothing.
    std::optional<int> Query(const treasury::LedgerFilter& f);
    // The totals per customer into MsfgV and their sums into Lbl1 to Lbl4 (the checks are the
    // window's); the groups found, or 0.
    treasury::VatSums TotalsQuery(const QDate& from, const QDate& to);
    // The Excel export of MsfgV.
    void CmdVex_Click();

    // The top of the totals grid in the tab set's coordinates (its height follows the window).
    static constexpr int kMsfgVTop = 7150;

    QLabel* Label19;
    QLabel* Label22;
    QLineEdit* TxtDcto;
    QLabel* Label23;
    QLineEdit* TxtExr1;
    FlexGrid* Msfg1;
    QLabel* Label20;
    QPushButton* CmdVqry;
    QPushButton* CmdVex;
    QLabel* Label21;
    QLabel* Lbl1;
    QLabel* Lbl2;
    QLabel* Lbl3;
    QLabel* Lbl4;
    FlexGrid* MsfgV;
};
