#pragma once
// Page 9 "월별 수불" of the purchasing window: the daily stock ledger of the imported raw
// materials of one month per vessel lot, by movement kind or condensed into receipts and issues.
#include "purchasingpage.h"

class QCheckBox;
class QDateEdit;
class QLabel;

// The short item numbers of the ledger (setting Purchasing/ImportedLedgerItems, "665,675").
QStringList ImportedLedgerItems();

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
