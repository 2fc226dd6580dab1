#pragma once
// Page 5 "영업관리팀", the sales administration's bad-debt register: a customer whose trade
// stopped with a receivable open is registered once with the stop date and the amount
// outstanding (the base row); each later payment is registered as a deposit with the balance left
// after it. The list shows every row or each customer's latest, with totals.
#include "salesstatuspage.h"
#include "sqlbuilder.h"

class FlexGrid;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RecordSet;

namespace baddebt {

// The register's rows narrowed by the filter's store (the customer's office, or else the user's
// managed stores) and customer; with `latestOnly` each customer's rows of its latest day only.
// In the order of customer and day.
SqlBuilder Query(const SalesStatusFilter& filter, bool latestOnly);
// Fills Msfg5 with the total row; returns the rows filled.
int Fill(FlexGrid& grid, RecordSet& rs);

// The base row of a customer: stop date `day` ('yyyymmdd') and the amount outstanding, the
// exact decimal text the user typed (ReadAmount).
SqlBuilder InsertBase(qint64 customer, const QString& day, const QString& amount);
// The customer's base row, read and locked inside the save.
SqlBuilder LockBase(qint64 customer);
// The customer's deposit rows of a day (never the base row).
SqlBuilder DeleteDeposits(qint64 customer, const QString& day);
// A deposit with the balance left after it: the base amount less the deposits from the stop date
// to the day, this one included. The amount is the exact decimal text the user typed.
SqlBuilder InsertDeposit(qint64 customer, const QString& day, const QString& amount, const QString& note);
// The balances of the customer's deposits after the day, worked out again.
SqlBuilder UpdateLaterBalances(qint64 customer, const QString& day);

// The deposits to post into the receivable summary, of customers with a base row: every one, or
// those of the customer number or name piece typed; in the order of customer and day.
SqlBuilder PostedDeposits(const QString& customer);
// The rows of the customer's summary on a day (Julian).
SqlBuilder SummaryRowsOfDay(qint64 customer, qint64 julianDay);
// The posting of a deposit of `amount` on `day` ('yyyymmdd', Julian `julianDay`): the day's rows
// take the amount as their cash collection and the balance after it.
SqlBuilder PostOnDay(qint64 customer, const QString& day, qint64 julianDay, double amount);
// A day without rows: one row per row of the customer's latest earlier day, stamped by the writer.
struct PostStamp {
    QString user;
    qint64 julianDay = 0;   // the server's day
    int time = 0;           // hhmmss
};
SqlBuilder PostNewDay(qint64 customer, const QString& day, qint64 julianDay, double amount, const PostStamp& stamp);
// The balance after the deposit on every later day of the customer.
SqlBuilder PostLaterDays(qint64 customer, const QString& day, qint64 julianDay, double amount);

} // namespace baddebt

class BadDebtPage : public SalesStatusPage {
    Q_OBJECT
public:
    explicit BadDebtPage(SalesStatusContext& context, QWidget* parent = nullptr);

    bool HasQuery() const override { return true; }
    void Query(const SalesStatusFilter& filter) override;
    FlexGrid* ExportGrid() override { return Msfg5; }
    void LayoutGrids() override;

    void Cmd51_Click();
    void Cmd52_Click();
    void Cmd53_Click();
    void Cmd54_Click();
    void Cmd55_Click();
    void Txt54_Change();
    void Msfg5_Click();

    QPushButton* Cmd51;
    QPushButton* Cmd52;
    QGroupBox* Fme51;
    QLabel* Label9;
    QLineEdit* Txt51;
    QLabel* Label10;
    QDateEdit* Dtp51;
    QLabel* Label11;
    QLineEdit* Txt52;
    QCheckBox* Chk51;
    QPushButton* Cmd53;
    QPushButton* Cmd54;
    QGroupBox* Fme52;
    QLabel* Label14;
    QLineEdit* Txt53;
    QLabel* Label13;
    QDateEdit* Dtp52;
    QLabel* Label12;
    QLineEdit* Txt54;
    QLabel* Label15;
    QLineEdit* Txt55;
    QLabel* Label29;
    QLineEdit* Txt56;
    QPushButton* Cmd55;
    FlexGrid* Msfg5;

private:
    // Whether the user's department may write the register and post it.
    bool mayWrite() const;
    // The checks before a save: the frame open, the page's right, a customer code of five digits.
    bool readyToSave(const QGroupBox* frame, const QLineEdit* codeBox, qint64* code) const;
    bool m_clearingTxt54 = false;
};
