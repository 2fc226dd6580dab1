#pragma once
// The corporate-card voucher run: the approvals of the card-expense service that are complete,
// approved and not yet sent become ERP supplier vouchers with their expense line, missing
// merchants become ERP suppliers, and each approval is marked with its batch key.
#include "erprows.h"
#include "sqlbuilder.h"

#include <QString>
#include <QStringList>

class RecordSet;

// The employee numbers of an inclusion or exclusion list (blanks removed already): numbers of
// exactly five digits separated by commas. An empty text is an empty list; false when an entry
// is anything else.
bool ReadEmployeeNumbers(const QString& text, QStringList* numbers);

// The approvals to send: complete, approved ('9'), unsent, of the last two months and of the
// period, with the card company's amount, of a card whose holder the lists let through.
SqlBuilder CardRunSelection(const QString& from, const QString& to, const QStringList& include,
                            const QStringList& exclude);

// The values of an approval of the selection as its voucher takes them (batch key and supplier
// left for the run). False with the reason when the approval date reads as no day.
bool ReadCardVoucher(const RecordSet& rs, CardVoucher* v, QString* why);
// The voucher's remark: the summary trimmed, cut to 28 of the column's 30 bytes (a Hangul syllable
// two, never split), then "/4".
QString CardRemark(const QVariant& summary);
// The approval's name of a value of its voucher or its new supplier ("가맹점명", "적요", "부서코드", ...).
QString CardFieldName(ErpValue value);
// The expense's account: the unit of the expense, ".", the account code; "11260.21" always on
// the unit 18000.
QString CardAccount(const QVariant& unit, const QVariant& erpCode);

// The supplier of a merchant's business number (digits): search type 'V', a unit below 30000.
SqlBuilder SupplierLookup(const QString& digits);
// The largest supplier number of 200000-299999.
SqlBuilder LastSupplierNumber();
// A new batch key: the database's yyddd and the sequence's next value in four digits.
SqlBuilder NewBatchKey();
// The mark of a sent approval, while it is still unsent.
SqlBuilder MarkApprovalSent(const QString& key, const QVariant& card, const QVariant& day, const QVariant& number,
                            const QVariant& cancel);
