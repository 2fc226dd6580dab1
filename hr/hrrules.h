#pragma once
// The HR window's rules that need no widgets: who may open it, how the employee box is read as a
// filter, and the statements of its load and of the attendance list.
#include "sqlbuilder.h"

#include <QDate>
#include <QString>
#include <functional>

// General affairs, IT and the executives, and the general-affairs staff of other departments (a
// role tag that ends in 총무, such as 자금총무).
bool HasHrAccess(const QString& deptName, const QString& etc1);

// The employee filter of the employee box: its text trimmed, the first five characters trimmed
// again; a number there is an employee-number fragment, anything else makes the whole trimmed text
// a name fragment; an empty text filters nothing.
struct EmployeeFilter {
    enum Kind { None, Number, Name };
    Kind kind = None;
    QString text;
    bool operator==(const EmployeeFilter& o) const { return kind == o.kind && text == o.text; }
};
EmployeeFilter ReadEmployeeFilter(const QString& boxText);

// The values the query button works out before it looks at the page: the employee filter, the
// days of the date range as yyyymmdd numbers and the promotion month 'yyyymm'.
struct HrQueryValues {
    EmployeeFilter employee;
    int fromDay = 0;
    int toDay = 0;
    QString promotionMonth;
};
HrQueryValues ReadHrQueryValues(const QString& boxText, const QDate& from, const QDate& to, const QDate& month);

// The query button's frame around a page's work: the busy pointer while it runs (back to normal
// on every way out) and the box of a failure of the program itself (description, " : ", number,
// titled with `source`); what the page already wrote into its grid stays.
void RunHrQuery(const QString& source, const std::function<void()>& work);

// The personnel record card (page 4). Its employee key: the box's text trimmed, its first five
// characters trimmed again (a longer name is cut, never widened). The two values the card's
// definitions take: `empno` the key when it is a number, `nm` the key when it is anything else;
// the other one (both for an empty key) the empty text, which selects every employee.
QString RecordCardKey(const QString& boxText);
struct RecordCardSelection {
    QString empno;
    QString nm;
};
RecordCardSelection RecordCardSelectionOf(const QString& key);
// Who may see the card: executives, the president's office and general affairs, and the users
// of the rights list "HrRecordCardUsers".
bool HasRecordCardRight(const QString& deptName);

// The retirement pay settlements: every one, or those of the employees the filter names (an
// employee number containing the number fragment, or a name containing the name fragment).
SqlBuilder RetirementStatement(const EmployeeFilter& filter);
// Columns of the grid that RetirementStatement fills.
namespace RetirementColumn {
enum : int {
    Month = 1, Department = 2, Position = 3, EmployeeNo = 4, Name = 5, Kind = 6, Joined = 7, Resigned = 8,
    InterimPaid = 9, TotalPay = 10, IncomeTax = 11, ResidentTax = 12, Deductions = 13, NetPay = 14
};
}

// The regular pay-step promotion of the month of `month` (its day plays no part): the employees in
// service, engaged as regulars (ENGAGE_FG 1) in positions above 51, whose latest order of the kinds
// that start a year toward the next step took effect from the 2nd day of the month 13 months
// before up to the 1st day of the month 12 months before; one row per such order of that day.
SqlBuilder PromotionTargetsStatement(const QDate& month);
// Columns of the grid that PromotionTargetsStatement fills.
namespace PromotionColumn {
enum : int { EmployeeNo = 1, Name = 2, Day = 3, Department = 4, Remark = 5 };
}
// The two bounds of that window as 'yyyymmdd'.
QString PromotionWindowFrom(const QDate& month);
QString PromotionWindowTo(const QDate& month);
// The batch's statements for the employee `emp`: the new order 'D3' "정기승급" under `orderNo`
// copied from his latest order, with the next step and its amount of the current pay table; the
// pay master moved to the next step and its amount; the day of the step change.
SqlBuilder PromotionOrderNumberStatement();
SqlBuilder PromotionOrderInsert(const QString& emp, qint64 orderNo, const QString& month, const QString& userEmpNo);
SqlBuilder PromotionPayMasterUpdate(const QString& emp);
SqlBuilder PromotionStepDateUpdate(const QString& emp, const QString& month);
// The amounts the batch wrote for `emp` that the pay table lacked: a row when the new order of
// `orderNo` or the pay master holds no amount.
SqlBuilder PromotionMissingAmountStatement(const QString& emp, qint64 orderNo);
// The order number of a batch: `next` (the highest number of the server's year plus 1), or the
// year of the month followed by 00001 when that year has none yet (`next` is 1).
qint64 PromotionOrderNumber(qint64 next, const QDate& month);

// The attendance inquiry: the attendance details of the days `from` .. `to`, only the early leaves
// (`earlyOnly`, the kinds then ignored) or those of the kinds `kinds` (codes as the list read them;
// none: every kind), of the employees the filter names.
SqlBuilder AttendanceInquiryStatement(const QDate& from, const QDate& to, bool earlyOnly, const QStringList& kinds,
                                      const EmployeeFilter& filter);
// Columns of the grid that AttendanceInquiryStatement fills.
namespace AttendanceInquiryColumn {
enum : int { EmployeeNo = 1, Name = 2, Day = 3, Kind = 4, EarlyLeave = 5, LeftAt = 6 };
}
// The annual leave of the server's year: every employee in service who took a day of annual leave
// ('24') from 1 January to the server's today, with the days taken and the days due by his year of
// joining.
SqlBuilder AnnualLeaveStatement();
// Columns of the grid that AnnualLeaveStatement fills.
namespace AnnualLeaveColumn {
enum : int { EmployeeNo = 1, Name = 2, Joined = 3, Due = 4, Taken = 5, Left = 6 };
}
// The days due as the leave grid shows them: at most 25.
inline int CappedLeaveDays(int due) { return due > 25 ? 25 : due; }

// A manual attendance entry may be made only on the user's registered PC: the PC's own address
// (not empty) equal to the registered one.
bool IsRegisteredPc(const QString& localIp, const QString& userIp);
enum class ManualAttendance { CheckIn, CheckOut, Leave };
// The entry for the day 'yyyymmdd' and the employee, stamped with the server's time and the card
// number "수기입력"; the update of an existing record of that day (check-out and leave only).
SqlBuilder ManualAttendanceInsert(ManualAttendance kind, const QString& day, const QString& emp);
SqlBuilder ManualAttendanceUpdate(ManualAttendance kind, const QString& day, const QString& emp);

// The meal count of the days from .. to ('yyyymmdd'): the lunch and dinner sums of every meal; the
// meals per employee with a card (`payClass` 1 to 4 the card's class, 0 every class) or per person
// and day (the meals' class), of the names containing `name` when it is not empty.
SqlBuilder MealTotalsStatement(const QString& from, const QString& to);
SqlBuilder MealsPerEmployeeStatement(const QString& from, const QString& to, int payClass, const QString& name);
SqlBuilder MealsPerDayStatement(const QString& from, const QString& to, int payClass, const QString& name);
// Columns of the meal grid that MealsPerEmployeeStatement and MealsPerDayStatement fill (the day
// and the two meal times per day only).
namespace EmployeeMealColumn {
enum : int { Day = 1, LunchTime = 2, DinnerTime = 3, Name = 4, Breakfast = 5, Lunch = 6, Dinner = 7, Special = 8, Kind = 9 };
}
// The meal and ID cards: the visitor, access and drivers' cards (`visitorsOnly`), else those whose
// holder's name contains `name` when it is not empty, else every card.
SqlBuilder CardListStatement(bool visitorsOnly, const QString& name);
// Columns of the card grid that CardListStatement fills.
namespace MealCardColumn {
enum : int {
    CardNo = 1, DeptNo = 2, DeptName = 3, Position = 4, EmployeeNo = 5, CardKind = 6, Name = 7, InUse = 8, PayClass = 9
};
}
// Whether a card holder's number has the form of one: five characters, digits or capital letters
// (an employee's number, or a visitor or access card's own code such as V4701).
bool IsCardHolderNumber(const QString& text);
// The save of one card's holder, department name, position, in-use flag and pay-day class,
// stamped with the user, the PC's address and the server's time.
struct MealCardEdit {
    QString card, emp, deptName, name, position, inUse, payClass;
};
SqlBuilder CardSaveStatement(const MealCardEdit& e, const QString& user, const QString& ip);

// The load's lists: every employee as "emp_id emp_nm", and the attendance kinds.
SqlBuilder EmployeeListStatement();
SqlBuilder AttendanceKindsStatement();
// The code of an attendance kind as the list keeps it: a whole number (blanks around it allowed),
// or false when the code is none.
bool AttendanceKindCode(const QString& code, int* value);

// The attendance list of the dialog "근태조회": every employee on the list (사용 'Y', and whose name
// contains `name` when it is not empty after trimming) with each of his records of the days
// `from` .. `to`, once without a record when he has none; ordered by the check-in, those without
// one last.
SqlBuilder AttendanceListStatement(const QDate& from, const QDate& to, const QString& name);
// Columns of the attendance grid that AttendanceListStatement fills.
namespace AttendanceColumn {
enum : int { Day = 1, Name = 4, CheckIn = 5, CheckOut = 6, Out = 7, Back = 8, Leave = 9, EmployeeNo = 10 };
}
