#pragma once
// Page 9 "월별 수불" of the purchasing window: the daily stock ledger of the imported raw
// materials of one month per vessel lot, by movement kind or condensed into receipts and issues.
#include "purchasingpage.h"
#include "sqlbuilder.h"

class QCheckBox;
class QDateEdit;
class QLabel;

// The days of the ledger's month: its first and last day as ERP Julian numbers, and its year.
// Only the year and month of `picked` count.
struct LedgerMonth {
    int year = 0;
    int month = 0;
    qint64 firstDay = 0;
    qint64 lastDay = 0;
};
LedgerMonth LedgerMonthOf(const QDate& picked);
// The balance at the start of month `month` (1 to 12) as the yearly balance table keeps it: the
// quantity brought forward into the year plus the movements of the months before, "(...) 재고".
QString OpeningBalanceColumn(int month);
// The short item numbers of the ledger (setting Purchasing/ImportedLedgerItems, "665,675").
QStringList ImportedLedgerItems();
// The page's statement: one row per item, lot and day with movements in the month of `picked`,
// the balance before and after the day and the day's sums per movement kind (quantities times
// 100), by day, item and lot.
SqlBuilder LedgerStatement(const QDate& picked, const QStringList& items);

class PageLedger : public PurchasingPage {
    Q_OBJECT
public:
    explicit PageLedger(QWidget* parent = nullptr);

    void LoadDates(const QDate& today) override;
    void LayoutGrids() override;
    void Query(const PurchaseFilter& filter) override;
    // Swaps the two ledgers; queries nothing.
    void Chk항목합_Click();
    // The ledger shown: by movement kind, or condensed with "항목합" ticked.
    FlexGrid* ExportGrid() override;
    QList<FlexGrid*> PageGrids() override { return {Msfg9, Msfg91}; }
    int GridDrop() const override { return purchasing::kControlRowDrop; }

    QLabel* Label9;
    QDateEdit* Dtp원재료수불;
    QLabel* Label10;
    QCheckBox* Chk항목합;
    FlexGrid* Msfg9;
    FlexGrid* Msfg91;
};
