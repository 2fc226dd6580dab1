#pragma once
// The rules of the common-work window that need no widgets: the period a month entry gives, the
// year-month list of the tally frame, the office code of an HR row, the resize rules, who may
// choose offices, and the window's statements (fuel prices and amounts, outing totals, the
// visit, meal and outing lists).
#include "decimal.h"
#include "sqlbuilder.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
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

// Whether a visit's support time is one: up to four digits (hhmm) whose number is below 2400.
// Only the range is read, so 0960 is one; a sign, a fraction, a separator or nothing is none.
bool IsSupportTime(const QString& text);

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
Decimal RoundUpToTen(const Decimal& won);

// The fuel prices of `month` (yyyymm), a row per region, with last month (sysdt) by the server's clock.
SqlBuilder FuelPricesQuery(const QString& month);
// The fuel amounts (by each outing's oil: petrol, diesel, gas) and the wear of `month`'s outings
// of business unit `unit`, from that region's three prices.
SqlBuilder FuelAmountUpdate(const QString& month, int unit, const QList<Decimal>& prices);
// How many price rows `yearMonth` (yyyymm) and `region` have.
SqlBuilder FuelPriceCountQuery(const QString& yearMonth, const QString& region);
// The three prices of a month and region as typed (exact decimals), written by `user`.
SqlBuilder FuelPriceInsert(const QString& yearMonth, const QString& region, const QString (&prices)[3], const QString& user);
// A month's prices closed (`flag` "1") or opened again ("0") by `user` now.
SqlBuilder FuelCloseUpdate(const QString& month, const QString& flag, const QString& user);
// The price rows of the last twelve months, the newest first.
SqlBuilder FuelPriceListQuery();
// Columns of the price list that FuelPriceListQuery fills (no running number).
namespace FuelPriceColumn {
enum : int { Month = 0, Petrol = 1, Diesel = 2, Gas = 3, Closed = 4, Region = 5 };
}
// The month's outing totals per employee: distances, costs and fuel amounts by fuel kind; offices
// empty for every office.
SqlBuilder OutingTotalsStatement(const QString& month, int fuelKind, const QStringList& offices, const QString& name);
// Columns of the per-employee totals that OutingTotalsStatement fills: the distances and fuel
// amounts by fuel kind, the fuel amount, the other costs, their sum, the wear and the whole.
namespace OutingTotalsColumn {
enum : int {
    Name = 1,
    PetrolDistance = 2,
    GasDistance = 4,
    PetrolAmount = 5,
    GasAmount = 7,
    Fuel = 8,
    Toll = 9,
    OtherCost = 12,
    Costs = 13,
    Wear = 14,
    Total = 15,
};
}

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

// The meal inquiry's filters: the period 'yyyymmdd', the user's department and whether the user
// is on the purchasing list that sees every visitor card.
struct MealFilter {
    QString from;
    QString to;
    QString deptName;
    bool purchasingListed = false;
};
// The meals of the period taken with the visitor cards the user's department may see (the IT
// department: every card holder's meals).
SqlBuilder MealStatement(const MealFilter& f);
// Columns of the meal list that MealStatement fills.
namespace MealColumn {
enum : int { Day = 1, Time = 2, Department = 3, Position = 4, Name = 5, Breakfast = 6, Lunch = 7, Dinner = 8, Special = 9, Note = 10 };
}

// The outing inquiry's filters: the period 'yyyymmdd', the fuel kind (0 to 2, 3 every kind), the
// offices (empty: every office), the reason and the name, trimmed.
struct OutingFilter {
    QString from;
    QString to;
    int fuelKind = 3;
    QStringList offices;
    QString reason;
    QString name;
};
// The outings of the filter, by date; a name finds the outings of employees still employed.
SqlBuilder OutingStatement(const OutingFilter& f);
// Columns of the outing list that OutingStatement fills.
namespace OutingColumn {
enum : int {
    Key = 1, Day = 2, Department = 3, EmployeeNo = 4, Name = 5, Destination = 6, Reason = 7, DepartureOdometer = 8,
    ArrivalOdometer = 9, Distance = 10, Fuel = 11, Toll = 12, Parking = 13, PublicTransport = 14, OtherCost = 15,
    OtherDetail = 16, EnteredBy = 17, EnteredOn = 18
};
}

// The visit inquiry's filters: the period 'yyyymmdd', the name and company boxes as typed, the
// user's department.
struct VisitFilter {
    QString from;
    QString to;
    QString name;
    QString company;
    QString deptName;
};
// The visits of the period, of the user's department unless it sees every department's.
SqlBuilder VisitStatement(const VisitFilter& f);
// Columns of the visit list that VisitStatement fills.
namespace VisitColumn {
enum : int {
    Day = 1, Name = 2, Company = 3, Title = 4, Content = 5, Time1 = 6, Time2 = 7, Remark = 8, Visited = 9, Maintenance = 10,
    EnteredDept = 11, EnteredOn = 12, EnteredBy = 13
};
}

// The window's other statements.
// The employee's office code (wc_cd) and the day a month before the server's today, 'yyyymmdd'.
SqlBuilder EmployeeOfficeStatement(const QString& empNo);
// The closing marks of the fuel prices of a month 'yyyymm' for the two regions: 마감1, 마감2.
SqlBuilder FuelClosingStatement(const QString& month);
// How many fuel price rows of a month 'yyyymm' are closed (마감 '1').
SqlBuilder ClosedFuelMonthStatement(const QString& month);
// The outing of a key, every column.
SqlBuilder OutingByKeyStatement(qint64 key);
// The remark of the code-table row of a description (the destination's kind).
SqlBuilder CodeRemarkStatement(const QString& description);
// How many employees in service of the sales offices (wc_cd '2' or '7') have the number.
SqlBuilder SalesOfficeStaffCountStatement(const QString& empNo);
// The entry dialog's saves.
// A visit as the dialog writes it: its key (the day 'yyyymmdd', the name and the company), the
// content and remark, the support times hhmm as typed, the title and the two marks.
struct VisitEntry {
    QString day;
    QString name;
    QString company;
    QString content;
    QString remark;
    QString from;
    QString to;
    QString title;
    int visit = 0;
    int maintenance = 0;
};
// How many visits a day, name and company hold (a), and the server's today 'yyyymmdd' (b).
SqlBuilder VisitCountStatement(const QString& day, const QString& name, const QString& company);
// The visit of its day, name and company rewritten.
SqlBuilder VisitUpdate(const VisitEntry& v);
// The visit added, entered now by `user` of the department `dept`.
SqlBuilder VisitInsert(const VisitEntry& v, const QString& user, const QString& dept);

// The fields of an outing the dialog writes: its boxes in order, then the date and the fuel.
namespace OutingField {
enum : int {
    EmpNo, Destination, Reason, Departure, Arrival, Distance, Toll, OtherAmount, Parking, Transit, OtherNote,
    Boxes,
    Date = Boxes, Fuel,
};
}
// The employee in service of a number: the business (entp_cd 11 gives 1, 31 gives 2, any other
// 9), the department's name (부서), the name (emp_nm) and the office (wc_cd, trimmed).
SqlBuilder OutingEmployeeStatement(const QString& empNo);
// An outing as the dialog writes it: the day 'yyyymmdd', the boxes (texts trimmed, figures as
// their exact decimals), the fuel kind, and what the employee's number names: the business,
// department, name and office.
struct OutingEntry {
    QString day;
    QString boxes[OutingField::Boxes];
    int fuel = 0;
    QVariant business;
    QString dept;
    QString name;
    QVariant office;
};
// The outing added under the sequence's next key, entered now by `user`.
SqlBuilder OutingInsert(const OutingEntry& o, const QString& user);
// The outing of `key` (a null key finds none) with the fields `changed` (OutingField) rewritten,
// changed now by `user`: a new employee number brings its employee's department, name, office and
// business. With `ownerEmpNo` only when the outing is that employee's (an empty number is none's).
SqlBuilder OutingUpdate(const OutingEntry& o, const QList<int>& changed, const QVariant& key, const QString& user,
                        const std::optional<QString>& ownerEmpNo);

// The visit of a day 'yyyymmdd', name and company removed.
SqlBuilder VisitDelete(const QString& day, const QString& name, const QString& company);
// The outing of a key removed; with `ownerEmpNo` only when it is that employee's.
SqlBuilder OutingDelete(qint64 key, const QString& ownerEmpNo);
// The note (기타) of a meal of a name, day 'yyyymmdd' and time 'hhmmss' set.
SqlBuilder MealNoteUpdate(const QString& name, const QString& day, const QString& time, const QString& note);
// The days from a day 'yyyymmdd' to the server's now, to two decimals.
SqlBuilder DaysSinceStatement(const QString& day);
