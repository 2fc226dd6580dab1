#pragma once
// Pages 5 "회계마감조회" and 6 "생산마감조회" of the treasury window: the month-end copies of the
// ledger lines and of the item-ledger lines, each with its save button and month-end date, and
// the lists of the copies that the query button shows.
#include "ledgerquery.h"
#include "treasurypage.h"

#include <optional>

class QDateEdit;

namespace treasury {
// The copies of one calendar month (the month of `day`): the old copy deleted, the ERP's rows of
// the month inserted. The ledger copy takes the actual-amount lines of company '00001' with their
// address-book data; the stock copy the item-ledger rows not marked 'X', in kilograms.
SqlBuilder LedgerCopyDelete(const QDate& day);
SqlBuilder LedgerCopyInsert(const QDate& day);
SqlBuilder StockCopyDelete(const QDate& day);
SqlBuilder StockCopyInsert(const QDate& day);

// The list of the ledger copy by the header's filters; refused as page 0 refuses an account code
// or a batch or document number.
LedgerStatement LedgerCopyListStatement(const LedgerFilter& f);
// The list of the stock copy: the period, the document types of `docTypes` (one, or several
// separated by commas) and the order type.
SqlBuilder StockCopyListStatement(const LedgerFilter& f, const QString& docTypes, const QString& orderType);
// The document types of the box: one comma at the start and one at the end dropped, the rest
// split on commas, in capitals; blanks stay part of a code.
QStringList DocTypeList(const QString& text);

// The kilograms of one unit of the item ledger's unit column `unitColumn`: EA 25, EB 20, EC 15,
// ED 10, KG 1, TN 1000, PC 1, any other 0 (a decode of the column).
QString KilogramsPerUnit(const QString& unitColumn);

// The right to copy: the departments "전산" and "자금".
bool MayCopyMonth(const QString& deptName);
} // namespace treasury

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
