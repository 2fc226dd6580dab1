#pragma once
// The rules of the common-work window that need no widgets: the period a month entry gives, the
// year-month list of the tally frame, the office code of an HR row, the resize rules and who may
// choose offices.
#include <QDate>
#include <QDateTime>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

namespace commonwork {

// The period of an entry of the month list on `now`: "1월" to "12월" give the first and the last
// day of that month of this year, or of last year when its first day lies after `now`; the empty
// entry (or any other text) gives today to today.
QPair<QDate, QDate> MonthChoicePeriod(const QString& entry, const QDateTime& now);

// The month entries: the empty entry, then "1월" to "12월".
QStringList MonthEntries();

// The year-month list of the tally frame on `today`: December of last year, then January to
// December of this year, each as "yyyy년MM월"; and the entry chosen at the load (last month's,
// in January the leading entry).
QStringList YearMonthEntries(const QDate& today);
int YearMonthDefaultIndex(const QDate& today);
// The month 'yyyymm' of an entry of that list ("2024년03월" -> "202403"); empty for another text.
QString YearMonthOfEntry(const QString& entry);

// The office code of an HR row's wc_cd: the whole number it holds, 0 when it is empty or no
// whole number.
int OfficeCodeOf(const QString& wcCd);

// The departments that see every office's outings, calculate fuel and keep the prices.
bool IsGeneralAffairsOrIt(const QString& deptName);

// The role tag of the sales field staff, who choose between the offices 영업 and 영업외근.
inline QString SalesOutingTag() { return QStringLiteral("영업외출"); }

// The offices whose outings a user sees (the outing list and its report). `ticked` holds the ten
// office boxes (box 0 "전체"). IT and general affairs: the ticked offices 1 to 9, none (no
// filter) when "전체" or no box is ticked. Everybody else: the own office; the sales field staff
// the ticked offices of 2 and 7, or the office "99" that has no outing when neither is ticked.
struct OutingOffices {
    QStringList codes;     // empty: every office
    QString reportText;    // the report's office parameter: "3", "'2','7'", "1,2,5" or "사무실"
};
OutingOffices OutingOfficesOf(const QString& deptName, const QString& etc1, int officeCode, const bool ticked[10]);

// A month written 'yyyymm' (January to December).
bool IsYearMonth(const QString& month);
// The name of a fuel-price region as the price list shows it: "1" 본사, any other 거창.
QString FuelRegionName(const QString& region);
// The per-employee totals' rounding: up to the next 10 won from a remainder of 1 won (1,231 -> 1,240;
// 1,230.5 -> 1,230).
double RoundUpToTen(double won);

// The sizes the window's resize gives (twips); an empty value leaves the size as it is.
struct CommonWorkSizes {
    std::optional<int> tabHeight;       // SSTab1
    std::optional<int> pageGridHeight;  // Msfg00, Msfg01, Msfg03
    std::optional<int> outingGridHeight;  // Msfg04
    std::optional<int> cardGridHeight;  // MsfgBiz1
    std::optional<int> tabWidth;        // SSTab1
    std::optional<int> gridWidth;       // Msfg00, Msfg01, Msfg04, MsfgBiz, MsfgBiz1
};
CommonWorkSizes CommonWorkResize(int heightTwips, int widthTwips);

} // namespace commonwork
