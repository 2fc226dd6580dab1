#pragma once
// The writes of the base-data page: the monthly copy of four cost tables, the daily receivable
// balances on which interest is charged, and the split of the stores' expenses over their
// customers. Statements only; the window asks, runs them in one transaction and reports.
#include "sqlbuilder.h"

#include <QDate>
#include <QList>
#include <QString>

// Whether a text is a month "yyyymm": four digits of a year, then 01 to 12.
bool IsMonthText(const QString& text);

// The copy of the month `source` into `target` ("yyyymm" both): per table (a_operate, a_stepexp,
// a_fuel, a_oemamt) the target's rows deleted, then the source's copied with the target month. A
// table without rows in the source month keeps the target's rows: its delete finds nothing.
QList<SqlBuilder> MonthCopyStatements(const QString& source, const QString& target);
// The number of rows the month `source` holds in each of the four tables of the copy, in their
// order (one row, four columns).
SqlBuilder MonthCopySourceRows(const QString& source);
// The refusal of a copy whose source month has no row in any of the four tables.
QString MonthCopyEmptySourceText(const QString& source);
// The line after "저장완료" of a copy whose source month lacks rows in some of the tables
// (`counts` as MonthCopySourceRows gives them): those tables named, the target's rows kept; empty
// when the source holds rows in all four.
QString MonthCopyKeptText(const QString& source, const QString& target, const QList<qint64>& counts);

// The store-expense split of month `month` ("yyyymm", from `first` to `last`): the month's earlier
// split deleted, then per store and customer the customer's share of the store's weight (three
// decimals) and each expense times the share, whole won; stores that weigh 0 give nothing.
SqlBuilder StoreExpenseSplitDelete(const QString& month);
SqlBuilder StoreExpenseSplitInsert(const QString& month, const QDate& first, const QDate& last);

// The daily receivable balances of a period (`from` to `to`):
// the customers with a balance record in the period (kran8), with the day of their first one as
// a Julian number (dt) and as 'yyyymmdd' (d1), by number;
SqlBuilder InterestCustomersStatement(const QDate& from, const QDate& to);
// the period's rows deleted;
SqlBuilder InterestDeleteStatement(const QDate& from, const QDate& to);
// every calendar day of a customer from its first record (`firstJulian`, `firstDay`) to `to`,
// with the customer's balance records of that day (ymd, kran8, krenbl; kran8 empty on a day
// without one);
SqlBuilder InterestDaysStatement(qint64 an8, qint64 firstJulian, const QString& firstDay, const QDate& to);
// one day's balance, its values rebound by name for every row: "balance_day" 일자, "customer_no" 거래처 as
// text, "balance" 채권액.
SqlBuilder InterestInsertStatement();

// The question before an interest run: the period as yyyy/mm/dd.
QString InterestRunQuestion(const QDate& from, const QDate& to);
// The note that closes the questions of the base-data runs.
QString BaseDataRunNote();
