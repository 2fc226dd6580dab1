#pragma once
// The statements of the card page of the common-work window: the ERP card vouchers of a period,
// the card service's approvals beside the card companies' amounts, the totals per employee and
// card; who sees which employees' rows; the VAT check of an approval.
#include "decimal.h"
#include "sqlbuilder.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace commonwork {

// Whose card rows a user sees: everybody's (executives, IT, treasury), or only the employees of
// the user's list, as sub-ledger codes '000' followed by the employee's address number.
struct CardVisibility {
    bool everyone = true;
    QStringList codes;
    // The list's read found the connection or its data file lost (its box has told it): nothing is
    // read with this visibility.
    bool lost = false;
};

// The departments that see every card row: the whole name "임원", "전산" or "자금".
bool SeesEveryCardRow(const QString& deptName);
// The sub-ledger codes of a visibility list text ('00047001','00047002'): the items that are '000'
// followed by digits; anything else is dropped.
QStringList CardVisibilityCodes(const QString& listText);
// The user's visibility: everyone for the three departments, else the list of the code table
// (class '16', code = the login id); no row, or a failing read, leaves the list empty.
CardVisibility ReadCardVisibility(const QString& deptName, const QString& userId);

// The filters of the card page.
struct CardUsageFilter {
    QDate from;
    QDate to;
    QString merchant;     // part of a merchant name or voucher remark; trimmed, empty: none
    QString employee;     // an address number, or part of an employee's name; trimmed, empty: none
    CardVisibility visibility;
    int sent = 1;         // 0 every approval, 1 those with a voucher, 2 those without
};

// Whether the employee filter is an address number (else part of a name).
bool IsEmployeeNumberFilter(const QString& employee);

// The period's 'PQ' vouchers: the payables lines with their ledger lines, ordered by day,
// sub-ledger and name.
SqlBuilder CardVoucherStatement(const CardUsageFilter& f);
// Columns of the voucher grid that CardVoucherStatement fills.
namespace CardVoucherColumn {
enum : int {
    DocType = 1, Document = 2, Day = 3, Batch = 4, Posted = 5, AccountCode = 6, AccountName = 7, Holder = 8, Remark = 9,
    Gross = 10, Taxable = 11, Vat = 12, AddressNo = 13, CustomerName = 14, Explanation = 15, CardNo = 16, PurchaseNo = 17,
    OrderType = 18, BusinessNo = 19, GlCode = 20
};
}
// The period's approvals of the card service with the card companies' amount and VAT (none when
// the card company reported none) and `om`, not 0 for a merchant that is no known supplier.
SqlBuilder CardServiceStatement(const CardUsageFilter& f);
// Columns of the approval grid that CardServiceStatement fills; the total row shows the card
// companies' amount under the merchant.
namespace CardServiceColumn {
enum : int {
    Card = 1,
    No = 2,
    Day = 3,
    Time = 4,
    Amount = 5,
    Supply = 6,
    Vat = 7,
    Merchant = 8,
    MerchantRegNo = 9,
    Representative = 10,
    Phone = 11,
    Address = 12,
    Industry = 13,
    AccountKind = 14,
    Summary = 15,
    UserId = 16,
    HolderNo = 17,
    Holder = 18,
    DeptCode = 19,
    DeptErpCode = 20,
    Account = 21,
    Approval = 22,
    Sent = 23,
    CardAmount = 24,
    CardVat = 25,
    VatDifference = 26,
    CardAmountTotal = Merchant,
};
}
// The totals per employee and card: the vouchers beside the approvals not yet sent, the latter's
// amount as the card companies (`cardCompanyAmounts`) or the card service reported it.
SqlBuilder CardTotalsStatement(const CardUsageFilter& f, bool cardCompanyAmounts);
// Columns of the totals grid that CardTotalsStatement fills.
namespace CardTotalsColumn {
enum : int {
    EmployeeNo = 1, Name = 2, CardNo = 3, VoucherAmount = 4, VoucherSupply = 5, VoucherVat = 6, UnsentAmount = 7,
    UnsentSupply = 8, UnsentVat = 9, Total = 10
};
}

// The corrections of the card page.
// Every ledger line of card-company batch `batch` takes the purchase number, of order type 'OF'.
SqlBuilder CardPurchaseNoUpdate(qint64 batch, const QString& purchaseNo);
// An approval of the card service (its number and day 'yyyymmdd') takes the description.
SqlBuilder CardSummaryUpdate(const QString& approvalNo, const QString& approvalDay, const QString& summary);
// The card company's amount of an approval set (its VAT to 0), stamped with the user and the
// server's time.
SqlBuilder CardCompanyAmountUpdate(const QString& approvalNo, const QString& approvalDay, const QString& exactAmount,
                                   const QString& userId);
// The card company's VAT of an approval set to 0, stamped likewise.
SqlBuilder CardCompanyVatClear(const QString& approvalNo, const QString& approvalDay, const QString& userId);
// The card company's amount and VAT of an approval: 승인금액, 부가세.
SqlBuilder CardCompanyAmountsStatement(const QString& approvalNo, const QString& approvalDay);
// The first supplier ('V') of the address book with the registration number (blanks and dashes
// left out on both sides): 사업번호, 거래처명.
SqlBuilder SupplierByRegNoStatement(const QString& regNo);
// The merchant of an approval as the frame saves it; `trade` (the line of business) only for a
// merchant the ERP does not know as a supplier (empty: left as it is).
struct CardMerchant {
    QString name, regNo, representative, phone, address, trade;
};
SqlBuilder CardMerchantUpdate(const CardMerchant& m, const QString& approvalNo, const QString& approvalDay);
// The approvals of the days 'yyyymmdd' without an employee number take the number the card
// service's user has, where he has one.
SqlBuilder CardEmployeeNoFill(const QDate& from, const QDate& to);

// A number rounded to 2 decimals, a half going to the even digit, exactly.
Decimal RoundCents(Decimal value);
// The VAT check of an approval: R(R((amount - vat) x 0.1) - vat), exactly.
Decimal CardVatDifference(const Decimal& amount, const Decimal& vat);
// Whether a shown VAT difference is 10 or more either way: the VAT the ERP cannot post.
bool CardVatDifferenceRefused(QStringView shown);

} // namespace commonwork
