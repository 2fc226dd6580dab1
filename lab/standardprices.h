#pragma once
// The lab's standard-price table tesmar.lab_amt: the standard prices of the ERP's 'PS' price rows
// spread out per calendar day, one row per day and price row in force that day, so that a sales
// line finds its standard price by its own day and product. Rebuilt a month at a time.
#include "sqlbuilder.h"

#include <QDate>

// A day as the number yyyymmdd that f_get_dj turns into the ERP's Julian day.
int DayNumber(const QDate& d);

// The month the rebuild works on for a picked day: the calendar month before the day's month
// (a day in January gives December of the year before), its first and last day.
struct StandardPriceMonth {
    QDate first;
    QDate last;
};
StandardPriceMonth StandardPriceMonthBefore(const QDate& picked);

// Removes the rows of the days from `first` to `last`, both included.
SqlBuilder StandardPriceDeleteQuery(const QDate& first, const QDate& last);
// Writes the rows of the company calendar's days from `first` to `last`: for each day, every
// 'PS' price row whose date is the latest 'PS' date on or before the day among the rows of the
// same item number, plant and item code, where that row's price is above 0 (the latest row is
// chosen before the price is looked at). Columns in the table's order: the day (Julian), the
// trimmed item code, the price, the date of the price row.
SqlBuilder StandardPriceInsertQuery(const QDate& first, const QDate& last);
