#pragma once
// The common-work window "공통업무", for the staff of every department: a shared period and a row
// of picture buttons over six pages (visits, consumables, a farm's egg-laying, visitor meals, the
// outing log with its fuel costs, corporate-card usage). The load works out the user's employee
// number and office, the dates and month lists, which pages, frames and buttons the user gets,
// and the grids' layouts; the window opens maximised on the outing page.
#include "cardusage.h"
#include "commonworkrules.h"
#include "connections.h"
#include "sqlbuilder.h"

#include <QDate>
#include <QDateTime>
#include <QWidget>

class FlexGrid;

class PageCards;
class PageConsumables;
class PageFarm;
class PageMeals;
class PageOutings;
class PageVisits;
class QComboBox;
class QDateEdit;
class QLabel;
class QTabWidget;
class QToolButton;

class FrmComm1 : public QWidget {
    Q_OBJECT
public:
    explicit FrmComm1(QWidget* parent = nullptr);
    ~FrmComm1() override;

    enum PageIndex { PageVisitsIndex = 0, PageConsumablesIndex, PageFarmIndex, PageMealsIndex, PageOutingsIndex,
                     PageCardsIndex, PageCount };

    // The load, at `now` (the PC's clock unless a test gives one; later handlers read the same).
    void Form_Load(const QDateTime& now = QDateTime());
    void Form_Resize();
    void SSTab1_Click();
    void Cbo월_Click();
    void Chk41_Click(int index);
    void DTPicker1_Change();
    void CmdQry_Click();
    void CmdDel_Click();
    void Msfg03_DblClick();
    void CmdPrint_Click();
    void CmdEx_Click();
    void CmdExit_Click();
    void Msfg00_DblClick();
    void Msfg01_DblClick();
    void Msfg04_DblClick();
    void Msfg04_DblClickOffCells();
    // The fuel side (general affairs and IT).
    void Chk집계_Click();
    void CmdNB_Click();
    void Cmd연료계산_Click();
    void Cmd연료저장_Click(int region);
    void Cmd연료조회_Click();
    void Cmd집계조회_Click();
    void Cmd집계엑셀_Click();
    void Msfg042_DblClick();
    // The farm page: the day display (a change of the day picker), a click on a day cell, the
    // "오늘" button and the save of a new day's figures; the calendar's procedures.
    void DtpCar_Change();
    void LblDt_Click(int index);
    void CmdToday_Click();
    void Cmd산란_Click();
    void SetTodayParts();
    void BuildMonthCalendar();
    // The counts of the shown month; false when their read found the connection or its data file
    // lost (its box has told it).
    bool FillMonthCalendar();

    // The card page's filters as the window and the page stand, with the user's visibility.
    commonwork::CardUsageFilter CardFilter() const;

    // The window's size in twips, its border included, as the resize rules read it.
    int HeightTwips() const;
    int WidthTwips() const;

    // The offices whose outings the user sees with the boxes as they stand.
    commonwork::OutingOffices Offices() const;

    // The window's state, set by the load.
    QString mEmpNo;
    int mOfficeCode = 0;
    QString mPrevMonthDate;     // the server's date a month back, 'yyyymmdd'
    int mCalendarMonth = 0;     // yyyymm whose counts the farm calendar's cells carry
    int mMonthDays[12] = {};
    int mCalYear = 0;           // the farm page's shown day
    int mCalMonth = 0;
    int mCalDay = 0;
    int mFirstWeekday = 1;      // of the shown month, Sunday 1 to Saturday 7

    QLabel* Label1;
    QDateEdit* DTPicker1;
    QLabel* Label2;
    QDateEdit* DTPicker2;
    QLabel* Label28;
    QComboBox* Cbo월;
    QToolButton* CmdQry;
    QToolButton* CmdDel;
    QToolButton* CmdEx;
    QToolButton* CmdPrint;
    QToolButton* CmdExit;
    QTabWidget* SSTab1;
    PageVisits* Page0;
    PageConsumables* Page1;
    PageFarm* Page2;
    PageMeals* Page3;
    PageOutings* Page4;
    PageCards* Page5;

protected:
    void resizeEvent(QResizeEvent* event) override;

    // The clock of the window's handlers: the load's `now`, else the PC's.
    QDateTime Now() const;

private:
    void deleteVisit();
    void deleteOuting();
    void denyRightsBoundControls();
    // The header rows of the grids, and their sizes by the window's.
    void layoutGrids();
    QueryOutcome loadEmployee();
    void loadFuelClosing();
    void fillMonthLists();
    void openOuting(const QString& key);

    QDateTime m_now;
};
