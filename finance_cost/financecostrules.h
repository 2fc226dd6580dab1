#pragma once
// The rules of the finance-cost window that need no widgets: who gets which pages, the period a
// month choice gives, the header's values as the inquiries read them, the statements of the
// notice and of the customer look-up, and how the controls follow the window's size.
#include "sqlbuilder.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class RightsLists;

// The rights list whose members get the pages of the executives (0 and 1), and the one whose
// members see the notice editor's button.
inline constexpr const char* kCostPageUserIds = "CostPageUserIds";
inline constexpr const char* kNoticeEditorUserIds = "NoticeEditorUserIds";

struct FinanceCostRights {
    static constexpr int kPages = 4;
    std::array<bool, kPages> pageEnabled{};   // all off: a user that no rule names
    int firstPage = 0;
    bool loadGoesOn = false;     // the defaults, grids and notice are set up
    bool noticeEditor = false;   // Cmd설명 shows
};

// The rights of a user, the first rule that holds deciding:
//  - 임원 or 회장, the role tag 원가, or a member of CostPageUserIds: pages 0 and 1, page 1 first;
//  - then 자금 or 전산: all four pages, page 1 first;
//  - then 연구: page 0 only;
//  - anybody else: no page, and the load ends.
// Departments and ids are compared as whole texts.
FinanceCostRights WorkOutFinanceCostRights(const QString& dept, const QString& etc1, const QString& userId,
                                           const RightsLists& lists);

// The period of a month choice ("1월" to "12월") on `today`: the first and last day of that
// month this year, or last year when the month has not begun yet; a text that is no month
// gives today to today.
struct DatePeriod {
    QDate from;
    QDate to;
};
DatePeriod MonthChoicePeriod(const QString& choice, const QDate& today);

// "yyyymm" of the month before `today`'s and of `today`'s month.
// The ten kinds of a store's monthly expenses (tesmar.a_dexp, tesmar.a_dexpcust), in their order.
const QStringList& StoreExpenseKinds();

QString PreviousMonthText(const QDate& today);
QString MonthText(const QDate& day);

// The raw-material price basis of the header.
enum class PriceBasis { Oem = 0, Accounting = 1, TotalAverage = 2 };

// What an inquiry reads of the header, taken once when it starts.
struct CostInputs {
    QDate from;
    QDate to;
    int julianFrom = 0;       // the ERP's day numbers 1YYDDD
    int julianTo = 0;
    QString dayFrom;          // 'yyyymmdd'
    QString dayTo;
    QString monthFrom;        // 'yyyymm'
    QString monthTo;
    PriceBasis basis = PriceBasis::Oem;
    std::optional<qint64> excludedCustomer;   // address number; none: nobody is left out
};
CostInputs MakeCostInputs(const QDate& from, const QDate& to, PriceBasis basis, const QString& excludedEntry);

// The customer of an entry "30012 [name]" of the exclusion list: the digits in front of " [",
// as a whole number; none for an empty entry or one that does not start that way.
std::optional<qint64> ExcludedCustomerOf(const QString& entry);

// The notice of the cost data (tesmar.code 11/01 while its flag is 'Y').
SqlBuilder NoticeStatement();
// The notice set to `text`.
SqlBuilder NoticeUpdateStatement(const QString& text);
// The customers whose name contains `fragment`, by address number.
SqlBuilder ExclusionLookupStatement(const QString& fragment);
// An entry of the exclusion list: the number, " [", the name and "]".
QString ExclusionEntry(const QString& an8, const QString& name);

// The sizes (twips) the controls take at an outer height `h` and width `w`; a size not set keeps
// its control's size. Heights change only above 6000, widths only above 5000.
struct FinanceCostSizes {
    std::optional<int> ssTab1Height;
    std::optional<int> reportGridsHeight;   // Msfg결과보고, Msfg결과조회
    std::optional<int> lowerGridHeight;     // Msfg결과보고2
    std::optional<int> ssTab1Width;
    std::optional<int> gridsWidth;          // the four grids
};
FinanceCostSizes FinanceCostResize(int h, int w);
