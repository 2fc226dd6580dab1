#pragma once
// The farm page's rules that need no widgets: the month calendar's cells and the statements of
// the day record, the month's counts and the day entry. The farm and the flock are fixed.
#include "decimal.h"
#include "sqlbuilder.h"

#include <QString>
#include <optional>

namespace commonwork {

inline const char* const kFarmNo = "46027";
inline const char* const kFlockNo = "0805";

// The number of cells of the calendar (five rows of seven and two cells of a sixth row).
constexpr int kCalendarCells = 37;
// The heights of the calendar's frame (twips): five rows of cells, six rows.
constexpr int kCalendarFiveRows = 8565;
constexpr int kCalendarSixRows = 10185;

// February's days of `year`: 29 in a year divisible by 4 but not by 100, and in one divisible by
// 400; 28 in every other.
int FebruaryDays(int year);

// The layout of a month in the calendar's cells, the week starting on Sunday.
struct FarmMonthLayout {
    int firstWeekday = 1;   // weekday of the 1st, Sunday 1 to Saturday 7
    int days = 0;           // days of the month
    int firstCell = 0;      // cell of the 1st
    int lastCell = 0;       // cell of the last day
    int frameHeight = kCalendarFiveRows;
    int cellOf(int day) const { return day + firstWeekday - 2; }
};
// Lays the month out with the days of `monthDays` (January first); February's entry is set by the
// year's rule first when `month` is 2.
FarmMonthLayout LayOutFarmMonth(int year, int month, int monthDays[12]);

// The day record of `day` ('yyyymmdd') with the week age's standard rates; for today also the
// flock's stocking and its sums since stocking (p the deaths).
SqlBuilder FarmDayStatement(const QString& day, bool today);
// The records of the month 'yyyymm' on the company's calendar days, by day.
SqlBuilder FarmMonthStatement(const QString& month);

// The laying rate 100 × eggs ÷ birds as the day boxes show it (two decimals and " %");
// empty when a value is missing or the divisor is not above 0.
QString FarmLayingRate(const QVariant& eggs, const QVariant& birds);

// The values of one day's entry, the figures exactly as typed; an empty optional is stored as NULL.
struct FarmDayEntry {
    QString day;                  // 'yyyymmdd'
    std::optional<Decimal> dayAge, weekAge, deaths, feed;
    std::optional<Decimal> grades[7];   // 왕란, 특란, 대란, 중란, 소란, 경란, 등외란1
    QString caution, notice;
    QString user;
    // The day's eggs: the sum of the grades given, exactly (none given: NULL).
    std::optional<Decimal> eggs() const;
};
// The stored records of the entry's day (one at most).
SqlBuilder FarmDayCountStatement(const QString& day);
SqlBuilder FarmDayInsert(const FarmDayEntry& e);

} // namespace commonwork
