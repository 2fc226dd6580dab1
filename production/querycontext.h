#pragma once
// The filters of the production window's strip as the query button reads them once per press and
// hands them to the branch of the current page, as values to bind.
#include <QDate>
#include <QString>

struct ProFilterTexts {
    QString orderKind;      // text of CboGB
    QString orderStage;     // text of CboType
    QString bizUnit;        // text of CboDept
    QString customer;       // text of CboCust
    QString itemCode;       // text of TxtItem
    QString itemName;       // text of txtlitmNm
    QDate from;             // DTPicker1
    QDate to;               // DTPicker2
};

struct ProQueryContext {
    QString orderKind;      // "1" to "4": first character of the order kind
    QString orderStage;     // "0" to "3": first character of the order stage
    QString bizUnit;        // business-unit code: first five characters, "=" dropped
    QString customer;       // customer code, the same way
    QString itemCode;       // item-code filter: trimmed, upper case, "=" dropped
    QString itemName;       // item-name filter, the same way
    QDate from;
    QDate to;
    int fromDay = 0;        // yyyymmdd as a number
    int toDay = 0;
    QString fromDayText;    // 'yyyy-mm-dd'
    QString toDayText;
};

ProQueryContext MakeQueryContext(const ProFilterTexts& filters);

// The code of a list entry "code [name]" or of typed text: the first five characters of the
// trimmed text, every "=" dropped.
QString ListCode(const QString& text);
// An item filter: trimmed, upper case, every "=" dropped.
QString ItemFilter(const QString& text);
// The range check of the query button: a range of 305 days or more is refused on every page but
// page 1 (the item ledger); a range that ends before it starts passes.
bool RangeTooLong(int page, const QDate& from, const QDate& to);
