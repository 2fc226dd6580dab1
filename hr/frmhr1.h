#pragma once
// The HR window "인사/급여" of general affairs, IT and the executives: a date range, the employee
// box and the picture buttons above five tab pages (customer directory, retirement pay, pay-step
// promotion with the attendance inquiry, meal cards, HR record card). It opens maximised on the
// meal page; its grids follow its size.
#include "hrrules.h"

#include <QWidget>

class FlexGrid;
class PageDirectory;
class HrMealsPage;
class PagePromotion;
class PageRecordCard;
class PageRetirement;
class QComboBox;
class QDateEdit;
class QLabel;
class QTabWidget;
class QToolButton;

class FrmHR1 : public QWidget {
    Q_OBJECT
public:
    explicit FrmHR1(QWidget* parent = nullptr);
    ~FrmHR1() override;

    enum PageIndex { PageDirectoryIndex = 0, PageRetirementIndex, PagePromotionIndex, PageMealsIndex, PageRecordCardIndex };

    // The load. False when the user may not open the window: nothing else is prepared, and the
    // window is not shown.
    bool Form_Load();
    void Form_Resize();
    void SSTab1_Click();
    // The query button (also Enter): the query of the page in view.
    void CmdQry_Click();
    void CmdEx_Click();
    void CmdExit_Click();
    void Cmd근태_Click();

    // The employee filter of the employee box, as the pages read it.
    EmployeeFilter EmployeeFilterOf() const;
    // The values the query button reads before it looks at the page.
    HrQueryValues QueryValuesOf() const;

    QLabel* Label1;
    QDateEdit* DTPicker1;
    QLabel* Label2;
    QDateEdit* DTPicker2;
    QLabel* Label4;
    QComboBox* CboCust;
    QToolButton* CmdQry;
    QToolButton* CmdEx;
    QToolButton* CmdPrint;
    QToolButton* Cmd근태;
    QToolButton* CmdExit;

    QTabWidget* SSTab1;
    PageDirectory* Page0;
    PageRetirement* Page1;
    PagePromotion* Page2;
    HrMealsPage* Page3;
    PageRecordCard* Page4;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void loadEmployees();
    void loadAttendanceKinds();
    bool m_loaded = false;
};
