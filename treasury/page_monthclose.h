#pragma once
// Pages 5 "회계마감조회" and 6 "생산마감조회" of the treasury window: the month-end copies of the
// ledger lines and of the item-ledger lines, each with its save button and month-end date, and
// the lists of the copies that the query button shows.
#include "treasuryrules.h"
#include "ledgerquery.h"
#include "treasurypage.h"

#include <optional>

class QDateEdit;

class PageLedgerClose : public TreasuryPage {
    Q_OBJECT
public:
    explicit PageLedgerClose(QWidget* parent = nullptr);
    void LayoutGrids() override;

    void Cmd50_Click();
    // The query button's list of the copy; what the count and total labels show, or nothing.
    std::optional<treasury::LedgerFill> Query(const treasury::LedgerFilter& f);

    QPushButton* Cmd50;
    QDateEdit* Dtp50;
    FlexGrid* Msfg50;
};

class PageStockClose : public TreasuryPage {
    Q_OBJECT
public:
    explicit PageStockClose(QWidget* parent = nullptr);
    void LayoutGrids() override;

    void Cmd60_Click();
    // The query button's list of the copy; the count the count label shows, or nothing.
    std::optional<treasury::LedgerFill> Query(const treasury::LedgerFilter& f);

    QPushButton* Cmd60;
    QDateEdit* Dtp60;
    QLabel* Label30;
    QLineEdit* Txt60;
    QLabel* Label32;
    QLineEdit* Txt61;
    QLabel* Label33;
    FlexGrid* Msfg60;
};
