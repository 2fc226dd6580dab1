#pragma once
// The rules of the treasury window that need no widgets: who is a department user, the default
// dates, how its controls follow the window's size, and the statements of its lists, pages and
// correction dialogs with the checks and texts that go with them.
#include "ledgerquery.h"
#include "sqlbuilder.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The rights list whose members see the connection buttons of the stored-query page and the
// evening ledger export.
inline constexpr const char* kConnectionSwitchUsers = "ConnectionSwitchUsers";

// Whether the department opens the inquiry pages: exactly "자금", "임원", "전산" or "사장"
// (the whole text, case and blanks included).
bool IsTreasuryDeptUser(const QString& deptName);

// The last day of the month before `today`'s month.
QDate PreviousMonthEnd(const QDate& today);

// The business units of the unit list: every unit but those of style 'WC' and unit 100; with a
// non-empty fund list (`gFundDept`) only its units.
SqlBuilder DeptListStatement(const QString& fundDept);
// The stored queries, by number.
SqlBuilder StoredQueryListStatement();
// An entry of a combo list: the code, a blank and the name in square brackets.
QString ListEntry(const QString& code, const QString& name);

// The sizes (twips) the window's controls take at an outer height `h` and width `w`; a size that
// is not set keeps its control's design size. Heights change only above a height of 6000, widths
// only above a width of 5000.
struct TreasurySizes {
    // Heights.
    std::optional<int> ledgerGridsHeight;   // Msfg, Msfg2, Msfg50, Msfg60
    std::optional<int> msfgVHeight;
    std::optional<int> ssTab1Height;
    std::optional<int> msfgDtTop;           // in the tab set's coordinates
    std::optional<int> txtBigExHeight;
    std::optional<int> ssTab2Height;
    std::optional<int> unitCostGridsHeight; // Msfg40, Msfg41
    std::optional<int> msfg40sHeight;
    // Widths.
    std::optional<int> ssTab1Width;
    std::optional<int> wideControlsWidth;   // the grids (but Msfg42), TxtBigEx and SSTab2
};
TreasurySizes TreasuryResize(int h, int w);

namespace treasury {
// The last day of the month of `day`.
QDate MonthEnd(const QDate& day);
// The evening export and the account list.
// The evening export's lines of one ledger day: the 22 values of the actual-amount lines posted
// through the alternate path, with the address-book data of each line.
SqlBuilder EveningExportStatement(const QDate& day);
// The account list of CboAct: the codes of unit, object and subsidiary joined, and the name.
SqlBuilder AccountListStatement();
QString EveningExportRefusalText();   // "저녁6시이후에 실행하세요. 25 ~ 30분 가량 작업됩니다."
QString FileOpenFailedText();         // "파일이 없거나, 오픈되어 있습니다."

// The ledger corrections.
// A batch box: 1 to 10 digits after trimming.
std::optional<qint64> ReadBatchNumber(const QString& text);
// The month of the two boxes: a year of four digits and a month from 1 to 12.
std::optional<QDate> ReadMonth(const QString& year, const QString& month);

// Page 0: the unposted IH documents of the batch whose first line is not minus the sum of their
// other unposted lines (document, first line, sum of the others).
SqlBuilder OneWonInquiry(qint64 batch);
namespace OneWonColumn {
enum : int { Document = 1, FirstLine = 2, OthersSum = 3 };
}
// Every such first line of batch type '0' rewritten to minus that sum, where the document has
// another such line.
SqlBuilder OneWonUpdate(qint64 batch);
// Page 1: the month's WO orders in status 94, or (without `only94`) every WO order in status 95.
SqlBuilder StatusInquiry(const QDate& month, bool only94);
namespace StatusColumn {
enum : int { Order = 1, Day = 2, Status = 3 };
}
// The WO orders in status 95 dated outside the month.
SqlBuilder StatusGuard(const QDate& month);
// The month's WO orders in status 94 moved to 95.
SqlBuilder StatusUpdate(const QDate& month);
// Page 2: the batch's posted lines on the account 18000.51310.XRL, and their move to OF.
SqlBuilder OfInquiry(qint64 batch);
namespace OfColumn {
enum : int { Batch = 1, PurchaseOrder = 2, Suffix = 3, OrderType = 4 };
}
SqlBuilder OfUpdate(qint64 batch);
// The right to run a correction: the departments "전산" and "자금".
bool MayCorrectLedger(const QString& deptName);

// The general ledger.
// The select list of the ledger lines with their address-book data (the company first, or last)
// and the from clause joining the address book.
void AddLedgerSelect(SqlBuilder& q, bool companyLast);
// The statement of the page: the actual-amount ledger lines of the period with the address-book
// data of each line, narrowed by the header filters; refused when the account code is a number
// of neither 12 nor 5 digits or the batch or document number is not a whole number.
LedgerStatement GeneralLedgerStatement(const LedgerFilter& f);
// Every line of batch `batch` in the chosen company (only those posted through the alternate
// path when `alternatePosted`): the batch detail's statement.
SqlBuilder BatchStatement(qint64 batch, Company company, bool alternatePosted);
// The columns of the batch detail: the ledger's without the address-book ones and the batch day.
QList<GridColumn> BatchColumns(const RecordSet& rs);
namespace BatchColumn {
enum : int {
    Day = 1, DocType = 2, Posted = 3, Batch = 4, Document = 5, BatchType = 6, Account = 7, AccountName = 8, Reversal = 9,
    Debit = 10, Credit = 11, Remark = 12, Explanation = 13, Subledger = 14, Units = 15, PurchaseOrder = 16,
    OrderType = 17, Asset = 18
};
}

// The month copies.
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
// Columns of the stock copy's list.
namespace StockCopyColumn {
enum : int {
    Day = 1, Batch = 2, Order = 3, OrderType = 4, GlClass = 5, DocType = 6, Unit = 7, Item = 8, ItemName = 9,
    ShortItem = 10, Quantity = 11, Paid = 12
};
}
// The document types of the box: one comma at the start and one at the end dropped, the rest
// split on commas, in capitals; blanks stay part of a code.
QStringList DocTypeList(const QString& text);

// The kilograms of one unit of the item ledger's unit column `unitColumn`: EA 25, EB 20, EC 15,
// ED 10, KG 1, TN 1000, PC 1, any other 0 (a decode of the column).
QString KilogramsPerUnit(const QString& unitColumn);

// The right to copy: the departments "전산" and "자금".
bool MayCopyMonth(const QString& deptName);

// The stores' profit and loss.
// The actual-amount lines of the period outside business unit 18000 on the objects 30000 to
// 90000 but 51110, 51120, 51210 and 51220, by the side, business unit and customer of the header.
SqlBuilder StorePlStatement(const LedgerFilter& f);

// The unit costs.
// The accumulation modes of the unit-cost table: 1 cumulative from 1 January ("누적"), 2 the
// month's own window ("해당월").
constexpr int kCostCumulative = 1;
constexpr int kCostMonth = 2;

// The question of the rebuild of `month`: "2024년 03월의 내용을 삭제하고 다시 생성하시겠습니까?".
QString UnitCostQuestion(const QDate& month);
// The rebuild of the month of `month` in `mode`: the month's QZ10 rows of that mode deleted, then
// one QZ10 row per item written from the ERP's receipts of 1 January of the month's year to the
// month's end (the kilograms of every unit, the purchase amount once per item), the stored
// cumulative QZ10 rows from December of the previous year to the month before (mode 1), and
// the deemed-input (JT), import (JE on XRL, by import order) and transport (PV on 50TRAN)
// costs; the unit cost is their sum over the kilograms, to 4 decimals, in 단가 and 금액.
SqlBuilder UnitCostDelete(const QDate& month, int mode);
SqlBuilder UnitCostInsert(const QDate& month, int mode, const QString& userId, const QString& ip);

// The kinds of the list's kind box: trimmed, in capitals, split on commas; blanks after a comma
// stay part of the next kind.
QStringList UnitCostKinds(const QString& text);
// The stored rows of the months `from` to `to` in `mode`, with the item name (cdnm); of the
// kinds of `kinds` and the items matching the pattern `item` (both trimmed, in capitals) when
// they are not blank.
SqlBuilder UnitCostListStatement(const QDate& from, const QDate& to, int mode, const QString& kinds, const QString& item);
// Columns of the grid that UnitCostListStatement fills.
namespace UnitCostColumn {
enum : int {
    Month = 1, Kind = 2, Code = 3, CodeName = 4, Weight = 5, ReceiptAmount = 6, DeemedInput = 7, ImportCosts = 8,
    DomesticFreight = 9, UnitCost = 10, Amount = 11, EnteredBy = 12, EnteredOn = 13
};
}
// The month's roll-forward per item of the classes QZ10 to QZ50: opening (December of the year
// before, a1 a2), the month's rows (b1 b2, negative for QZ20 to QZ40), its issues (QZ99, c1 c2)
// and its reclassifications (I9 lines priced at the month's unit cost, d1 d2), of the
// cumulative rows.
SqlBuilder UnitCostRollForwardStatement(const QDate& month);
// Columns of the grid that UnitCostRollForwardStatement fills.
namespace RollForwardColumn {
enum : int {
    Kind = 1, Item = 2, ItemName = 3, OpeningWeight = 4, OpeningAmount = 5, ReceiptWeight = 6, ReceiptAmount = 7,
    IssueWeight = 8, IssueAmount = 9, ReclassWeight = 10, ReclassAmount = 11, ClosingWeight = 12, ClosingAmount = 13
};
}
// The raw materials and intermediates (QZ10, QZ20) that the work orders of the days `from` to
// `to` issued together with an item whose code begins with `item`: per order, day, upper and
// lower item the weight (0 for a QZ10 material whose code begins with "9") and the amount at the
// average cumulative unit cost of December of the year before `from` to the month of `to`.
SqlBuilder BomBreakdownStatement(const QDate& from, const QDate& to, const QString& item);
// Columns of the breakdown grid that BomBreakdownStatement fills.
namespace BomDetailColumn {
enum : int {
    Order = 1, Day = 2, UpperKind = 3, UpperItem = 4, UpperName = 5, LowerKind = 6, LowerItem = 7, LowerName = 8,
    Weight = 9, UnitCost = 10, Amount = 11
};
}

// The tax lines.
// The tax lines of the period (both ends included), of the document type and tax code typed
// (trimmed; blank: any), each with its customer's registration data: the upper list of the page.
SqlBuilder VatLinesStatement(const QDate& from, const QDate& to, const QString& docType, const QString& taxCode);
// The same lines summed per document type, address number, tax code and tax area.
SqlBuilder VatTotalsStatement(const QDate& from, const QDate& to, const QString& docType, const QString& taxCode);
// The columns of the two grids; `dated` the upper list, whose Day column holds the line's day.
QList<GridColumn> VatColumns(const RecordSet& rs, bool dated);
namespace VatColumn {
enum : int {
    Day = 1, DocType = 2, Customer = 3, Taxable = 4, Tax = 5, Exempt = 6, Total = 7, TaxExplanation = 8, TaxArea = 9,
    RegNo = 10, CustomerName = 11, BizType = 12, BizItem = 13, Address = 14
};
}

// The caps of the two grids of the page and the period limit of the totals.
constexpr int kVatTotalsCap = 30000;
constexpr int kVatTotalsDays = 123;
QString VatPeriodTooLongText();   // "주문횟수가 많아 최대 4개월간 조회되고,최대 30000 line만 보여드립니다."

// The four sums of the totals grid: taxable, tax, non-taxable and gross.
struct VatSums {
    int count = 0;     // groups found (LblH), 0 when nothing was found
    FigureTotal taxable, tax, exempt, gross;   // added exactly
};

// The stored queries.
// The stored query's text (sql, or sql1 for the second list) of number `no`.
SqlBuilder StoredQueryTextStatement(int no, bool second);
// The title search: every stored query, or those whose title holds the fragment (when it is not
// blank), in the order the rows arrive.
SqlBuilder StoredQuerySearchStatement(const QString& fragment);
} // namespace treasury
