#pragma once
// Page 7 "전월 주문량": each item's average, count and total per weekday over the month that ended
// three days ago (whatever the pickers say), split by customer on a double-click; and, in a frame,
// the previous calendar month against this month so far (or the month ending 16 days ago against
// the last 15 days) item by item and weekday by weekday.
#include "productionrules.h"
#include "propage.h"

#include <QDate>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

// The days of the page, from the server's day and its months back as the database gives them.
struct PrevMonthDays {
    QDate today;
    QDate monthAgo;         // add_months(today, -1)
    QDate previousFirst;    // the first day of the previous calendar month
    QDate previousLast;     // its last day
    // The first view: from two days before the same day last month to three days ago.
    QDate windowFrom() const { return monthAgo.addDays(-2); }
    QDate windowTo() const { return today.addDays(-3); }
};

// Reads the server's day and the previous month through the query routine; false when the read
// failed (the routine has shown its box).
bool ReadPrevMonthDays(PrevMonthDays* days);
// The periods of "전월과 당월비교" (`lastFifteen` false) or "45일전한달과 15일전 비교"; the
// latter reads the month before the day fifteen days back from the server. False on a failed read.
bool ReadComparePeriods(const PrevMonthDays& days, bool lastFifteen, ComparePeriods* periods);

class PagePrevMonth : public ProPage {
    Q_OBJECT
public:
    explicit PagePrevMonth(QWidget* parent = nullptr);

    void LayoutGrids() override;
    void Query(const ProQueryContext& context) override;
    FlexGrid* ExportGrid() override;

    void Chk전당월_Click();
    void Cmd71_Click();
    void Cmd72_Click();
    void Command4_Click();
    void Cmd73_Click();
    // The customers of the item of data row `row` (the header row does nothing).
    void Msfg7_DblClick(int row);

    QToolButton* Cmd71;
    QToolButton* Cmd72;
    QLabel* Label28;           // "3일전 기준 한달데이타"
    QCheckBox* Chk전당월;      // "전월대비 당월 주문량 조회"
    FlexGrid* Msfg7;
    FlexGrid* Msfg71;
    QGroupBox* Fme전당월;      // "전월대비 당월 주문량"
    QPushButton* Cmd73;        // "주문량 조회"
    QToolButton* Command4;
    QRadioButton* Opt73;       // "전월과 당월비교"
    QRadioButton* Opt74;       // "45일전한달과 15일전 비교"
    QLabel* LblDt12;
    QLabel* LblDt34;
    FlexGrid* Msfg72;
};
