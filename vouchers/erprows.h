#pragma once
// The rows the voucher runs write into the ERP: the interface rows its batch programs turn into
// documents (supplier voucher headers, customer invoice headers and their distribution lines) and
// the rows of a new supplier or customer in the address book. Every column of each row is written,
// as the ERP's batch programs expect: a column that gets no value of its own holds one blank (a
// text) or 0 (a number). Each row kind is a table of its columns; one insert per row, every value
// bound, run through the caller's transaction. The columns' widths are those of the schema files
// (SchemaColumn), the ones the server holds a write to.
#include "decimal.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>
#include <span>

class Transaction;

// The values a row kind takes from its caller.
enum class ErpValue : int {
    Key,              // the batch key (9 characters)
    Counter,          // the transaction number of a voucher in its batch ("1", "2", ...)
    Company,          // the company ("00001"; the customer master's "00000" and "00001")
    AddressNumber,    // the supplier, customer or new party
    Name,             // the merchant's, customer's or company's name
    Date,             // the approval or invoice date (Julian)
    Gross,            // the gross amount, the invoice total
    Net,              // the net amount, the supply amount
    MinusNet,         // the supply amount with a minus sign (the revenue line)
    Tax,
    TaxExplanation,   // "V" or "E"
    PayablesOffset,   // the card's GL code
    ShortId,          // the account's 8-character short id
    Account,          // seven blanks and the long account number
    Unit,             // seven blanks and a business unit of five characters
    Remark,
    ErpUser,
    Subledger,        // "000" and the employee number
    BusinessNo,       // 3-2-5 digits with dashes
    SearchType,
    Address,
    Representative,
    Count
};
using ErpValues = std::array<QVariant, size_t(ErpValue::Count)>;

// How a column gets its value.
enum class ErpFill : quint8 {
    Blank,        // one blank
    Zero,         // 0
    Text,         // a fixed text of the row kind
    Number,       // a fixed number of the row kind
    Value,        // a value of the caller
    Today,        // the database's day, Julian
    Time,         // the database's time of day as the number hhmmss
    Workstation,  // the ERP server workstation of the batch
    Sysdate       // the database's date and time
};

struct ErpColumn {
    const char* name;
    int place;                 // the column's place in the ERP's row (1 = first)
    ErpFill fill;
    const char* text = nullptr;
    double number = 0;
    ErpValue value = ErpValue::Count;
    // A value that only explains the line (a name beside the amount): cut to the column's width
    // on a whole character, never the reason to leave a row out.
    bool explains = false;
};

// One kind of row: its table, the columns with a value of their own, and the rest of the row.
struct ErpRowKind {
    const char* table;
    std::span<const ErpColumn> own;
    std::span<const char* const> blanks;
    std::span<const char* const> zeros;
    // Every column the insert names, in the order it names them.
    QStringList columns() const;
};

// The server's width, in its bytes, of a column of a row kind, as the schema files declare it; 0
// for a column of no width (a number).
int ErpColumnWidth(const ErpRowKind& kind, const char* column);

// The row kinds.
const ErpRowKind& CardVoucherHeader();     // proddta.f0411z1
const ErpRowKind& CardVoucherLine();       // proddta.f0911z1, the expense
const ErpRowKind& SalesInvoiceHeader();    // proddta.f03b11z1
const ErpRowKind& SalesInvoiceLine();      // proddta.f0911z1, the revenue
const ErpRowKind& SupplierAddressBook();   // proddta.f0101
const ErpRowKind& SupplierMaster();        // proddta.f0401
const ErpRowKind& SupplierAddress();       // proddta.f0116
const ErpRowKind& SupplierWhosWho();       // proddta.f0111 line 0
const ErpRowKind& CustomerAddressBook();   // proddta.f0101
const ErpRowKind& CustomerAddress();       // proddta.f0116
const ErpRowKind& CustomerWhosWho(int line);   // proddta.f0111 line 0 (the company) or 1 (the representative)
const ErpRowKind& CustomerMaster();        // proddta.f03012, once per company

// The stamp of a run: the database's day and time, read once, and the workstation the ERP records.
struct ErpStamp {
    double today = 0;      // Julian
    int time = 0;          // hhmmss as a number (09:05:07 is 90507)
    QString workstation;   // setting Vouchers/ErpWorkstationId, "ZAREV2" unless set
    bool isValid() const { return today > 0; }
};
// The stamp of a moment of the database's clock.
ErpStamp MakeErpStamp(const QDateTime& serverNow);
// The stamp of now: the database's clock (ServerNow); invalid when the database is unreachable.
ErpStamp ReadErpStamp();
// The workstation setting.
QString ErpWorkstationId();

// Writes one row through the transaction; false when the insert failed (the transaction has then
// failed). A value passed as null stays null: an interface column refuses it.
bool WriteErpRow(Transaction& t, const ErpRowKind& kind, const ErpValues& values, const ErpStamp& stamp);

// A supplier voucher of a card approval: its header and its expense line.
struct CardVoucher {
    QString batchKey;
    QString company;          // of the card; "00001" when the card has none
    QVariant supplier;
    QVariant approvalDate;    // Julian
    QVariant gross;
    QVariant net;
    QVariant tax;
    QString payablesOffset;   // the card's GL code
    QString account;          // unit.object.subsidiary of the expense
    QString shortId;          // the account's short id
    QString cardUnit;         // five characters
    QString remark;           // at most 30 bytes
    QString erpUser;
    QString employee;         // the card user's employee number (five digits)
    QString merchant;
};
bool WriteCardVoucher(Transaction& t, const CardVoucher& v, const ErpStamp& stamp);

// A customer invoice of the sales run: its header and its revenue line.
struct SalesInvoice {
    QString batchKey;
    QString counter;          // "1" for the run's first invoice, "2" for the second, ...
    QVariant customer;
    QString customerName;
    QVariant invoiceDate;     // Julian
    QVariant total;
    QVariant supply;
    QVariant tax;
    QString remark;
};
bool WriteSalesInvoice(Transaction& t, const SalesInvoice& v, const ErpStamp& stamp);

// A new supplier of a card merchant: address book, supplier master, address, who's who line 0.
struct NewSupplier {
    qint64 addressNumber = 0;
    QString businessNo;       // the ten digits
    QString name;
    QString erpUser;
};
bool WriteSupplier(Transaction& t, const NewSupplier& s, const ErpStamp& stamp);

// A new customer of the uploaded partners: address book, address, who's who lines 0 and 1, and for
// the search type "C" the customer master of the companies "00000" and "00001".
struct NewCustomer {
    qint64 addressNumber = 0;
    QString businessNo;       // the ten digits
    QString name;
    QString representative;
    QString address;
    QString department;       // five characters
    QString searchType;
};
bool WriteCustomer(Transaction& t, const NewCustomer& c, const ErpStamp& stamp);

// A text of a row wider than its column (in the server's bytes, a Hangul syllable two): the
// value, the width the narrowest column it goes to leaves it, and the text as the caller gave it.
// The width counts what is written: a business unit or an account written after seven blanks has
// seven bytes less than its column. The runs check a row with TooWideText before they write it,
// so that a text too wide for any column the row writes it to (a value that only explains a line
// is cut instead) leaves that row out instead of failing the run with the server's ORA-12899.
struct ErpTextTooWide {
    ErpValue value;
    int width = 0;
    QString text;
};
std::optional<ErpTextTooWide> TooWideText(const CardVoucher& v);
std::optional<ErpTextTooWide> TooWideText(const SalesInvoice& v);
std::optional<ErpTextTooWide> TooWideText(const NewSupplier& s);
std::optional<ErpTextTooWide> TooWideText(const NewCustomer& c);
// An exact figure as a bound value: a whole number within 64 bits as an integer, any other as its
// plain text, which the database converts into the column without rounding.
QVariant FigureValue(const Decimal& figure);
// The figure of a field's value with its sign turned; null for a value that is no number (a null)
// or that the program does not hold.
QVariant NegatedFigure(const QVariant& value);

// The name a run's log gives a value whose source has no name of its own for it ("배치번호",
// "회사코드", ...).
QString ErpValueName(ErpValue value);

// A business number of ten digits as the address book stores it: "@@@-@@-@@@@@".
QString DashedBusinessNo(const QString& digits);
