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
enum : int { Document = 2, Batch = 4, Holder = 8, Remark = 9, Gross = 10, Taxable = 11, AddressNo = 13, CardNo = 16, PurchaseNo = 17 };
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
    Vat = 7,
    Merchant = 8,
    MerchantRegNo = 9,
    Summary = 15,
    HolderNo = 17,
    Holder = 18,
    Account = 21,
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
enum : int { EmployeeNo = 1, CardNo = 3, UnsentAmount = 7, UnsentSupply = 8, UnsentVat = 9, Total = 10 };
}

// A number rounded to 2 decimals, a half going to the even digit, exactly.
Decimal RoundCents(Decimal value);
// The VAT check of an approval: R(R((amount - vat) x 0.1) - vat), exactly.
Decimal CardVatDifference(const Decimal& amount, const Decimal& vat);
// Whether a shown VAT difference is 10 or more either way: the VAT the ERP cannot post.
bool CardVatDifferenceRefused(QStringView shown);

} // namespace commonwork
