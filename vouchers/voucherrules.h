#pragma once
// The rules the voucher windows and runs share that need no widgets: how a text loses its blanks,
// what reads as a day, how a row reader refuses a row, and the statements of the pages.
#include "sqlbuilder.h"

#include <QDate>
#include <QString>

// A text without any blank.
QString WithoutBlanks(const QString& text);
// Whether a text is a day written yyyymmdd.
bool IsDayText(const QString& text);
// A row refused: `reason` into *why (when given); false, for the row reader to return.
bool RefuseRow(QString* why, const QString& reason);

// The card holders page: the cards in use with their holders' names, by name (nameless holders last) and card number.
SqlBuilder CardHolderList();
// Columns of the grid that CardHolderList fills.
namespace CardHolderColumn {
enum : int { Name = 1, EmployeeNo = 2, Department = 3, Card = 4, GlCode = 5, Company = 6, InUse = 7 };
}
// The change of a card's department code, stamped with the user and the database's time.
SqlBuilder CardDeptUpdate(const QString& code, const QString& userId, const QString& card);
// Whether a code is one of the ERP's business units that is no work centre (a count).
SqlBuilder CardDeptUnitKnown(const QString& code);
// The holders' names of the approvals of a month whose department differs from their card's.
SqlBuilder CardDeptCheck(const QDate& month);

// The card upload's save: its statements, built once with their values bound by name (rebound for every
// row): the count of stored rows with an approval's date and number (approval_day, approval_no), and the
// insert of one approval (the same, card_no, amount, vat, business_no, writer).
SqlBuilder CardApprovalCount();
SqlBuilder CardApprovalInsert();

// The sales bond upload's save: its statements, built once and rebound by name for every row: the count of
// stored rows with an invoice's approval number, date and business number (approval_no, written_day,
// business_no), and the insert of one invoice (the same, total, supply, tax, remark; 'N', the uploading
// user as writer, the database's time).
SqlBuilder SalesBondCount();
SqlBuilder SalesBondInsert();
// The invoices of a month with their customer's name, by day and approval number.
SqlBuilder SalesBondInquiry(const QDate& month);
// Columns of the grid that SalesBondInquiry fills.
namespace SalesBondColumn {
enum : int {
    Number = 1, Date = 2, BusinessNo = 3, Total = 4, Supply = 5, Tax = 6, Remark = 7, CustomerName = 8, Saved = 9
};
}
