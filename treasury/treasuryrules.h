#pragma once
// The rules of the treasury window's load that need no widgets: who is a department user, the
// default dates, the statements of its lists and how its controls follow the window's size.
#include "sqlbuilder.h"

#include <QDate>
#include <QString>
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
