#pragma once
// The production team's window "생산팀(영업주문조회)": a strip of shared filters and buttons above
// twelve tab pages over the ERP's sales orders, item ledger and bins and over the plant database.
// The window keeps what the pages share: the filters and the query context read from them, the
// buttons that act on the page in view, the rights and lists of its load, the clock and the
// layout rules on resize.
#include "prorights.h"
#include "querycontext.h"

#include <QDateTime>
#include <QLabel>
#include <QWidget>
#include <functional>

class FlexGrid;
class PageBulkSchedule;
class PageDosing;
class PageErpBin;
class PageItemLedger;
class PageMonthlyOrders;
class PageOrders;
class PagePopBin;
class PagePopCustomers;
class PagePopDispatch;
class PagePrevMonth;
class PageProductionDiff;
class PageProducts;
class ProPage;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QTimer;
class QToolButton;

// A picture of the window that answers clicks and double clicks.
class ProPicture : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void Click();
    void DblClick();
protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

class FrmPro1 : public QWidget {
    Q_OBJECT
public:
    explicit FrmPro1(QWidget* parent = nullptr);
    ~FrmPro1() override;

    enum PageIndex {
        PageOrdersIndex = 0, PageItemLedgerIndex, PagePopDispatchIndex, PageErpBinIndex, PageProductionDiffIndex,
        PageMonthlyOrdersIndex, PagePopBinIndex, PagePrevMonthIndex, PageDosingIndex, PagePopCustomersIndex,
        PageProductsIndex, PageBulkScheduleIndex, PageCount
    };

    // --- handlers ---
    void Form_Load();
    void Form_Resize();
    void CmdQry_Click();
    // The weighing room (double click on its picture) and the company site (click on the logo).
    void iMg1_DblClick();
    void Image1_Click();
    void CmdEx_Click();
    void CmdExit_Click();
    void CmdOralce_Click();
    void CmdPrint_Click();
    void CmdPrint3_Click();
    void DTPicker1_Change();
    // The ship-date mode of page 0: the range's label, and the bulk packing when ticked.
    void ChkC_Click();
    void Timer1_Timer();
    // The reserved daily close: at the reserved minute the close, the shutdown request, then the
    // timer off; once per reservation.
    void Timer2_Timer();

    // The layout rules for a window of h x w twips (heights only above 6000, widths only above 5000).
    void FitToSize(int heightTwips, int widthTwips);
    // The window's size in twips, as the layout rules read it (its frame in the workspace).
    int HeightTwips() const;
    int WidthTwips() const;

    // The query context as the filter strip gives it now.
    ProQueryContext QueryContext() const;
    // The rights worked out by the load.
    const ProductionRights& Rights() const { return m_rights; }
    ProPage* Page(int index) const { return m_pages[index]; }
    // True while the query button's branch runs.
    bool QueryRunning() const { return m_querying; }

    // The window's clock (the machine's time); tests set their own.
    void SetClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    QDateTime Now() const { return m_clock(); }
    // The clock's text: the time of day in the system's time format, with seconds.
    static QString ClockText(const QTime& time);

    // --- the filter strip ---
    QCheckBox* ChkC;
    QLabel* Label1;          // "주문일자" / "출하일자"
    QDateEdit* DTPicker1;
    QLabel* Label2;          // "~"
    QDateEdit* DTPicker2;
    QLabel* Label3;          // "주문유형"
    QComboBox* CboType;
    QLabel* Label4;          // "주문구분"
    QComboBox* CboGB;
    QLabel* Label5;          // "거 래  처"
    QComboBox* CboCust;
    QLabel* Label6;          // "직 매  소"
    QComboBox* CboDept;
    QLabel* Label7;          // "품      목"
    QLineEdit* TxtItem;
    QLineEdit* txtlitmNm;
    QLabel* Label8;          // "전표"
    QLineEdit* TxtNo;
    QGroupBox* Frame1;       // "제품구분"
    QRadioButton* OptAll;
    QRadioButton* OptM;
    QRadioButton* OptP;
    QRadioButton* OptC;
    QRadioButton* OptF;
    QGroupBox* Frame2;       // "포장구분"
    QRadioButton* OptAll2;
    QRadioButton* OptB;
    QRadioButton* OptT;
    QRadioButton* OptPj;
    QToolButton* CmdQry;
    QToolButton* CmdEx;
    QToolButton* CmdPrint;
    QToolButton* CmdPrint3;
    QToolButton* CmdExit;
    QToolButton* CmdOralce;
    ProPicture* Image1;
    ProPicture* iMg1;
    QLabel* LblTime;
    QLabel* LblH;
    QLabel* LblItem;
    QFrame* Legend;          // the colours of page 0's rows
    QLabel* LblLegend;
    QLabel* LblDct;
    QTabWidget* SSTab1;
    QTimer* Timer1;
    QTimer* Timer2;

    // --- the pages ---
    PageOrders* Page0;
    PageItemLedger* Page1;
    PagePopDispatch* Page2;
    PageErpBin* Page3;
    PageProductionDiff* Page4;
    PageMonthlyOrders* Page5;
    PagePopBin* Page6;
    PagePrevMonth* Page7;
    PageDosing* Page8;
    PagePopCustomers* Page9;
    PageProducts* Page10;
    PageBulkSchedule* Page11;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void applyRights();
    void loadLists();
    void wireGrids();

    ProPage* m_pages[PageCount] = {};
    ProductionRights m_rights;
    bool m_querying = false;
    bool m_closing = false;
    std::function<QDateTime()> m_clock;
};

// The production window's grids: which header columns do not sort on a click and which label
// shows the sum of a dragged block. A page's grids take their wiring from here when they exist.
struct ProGridWiring {
    const char* grid;
    int page;
    QList<int> unsortedColumns;
    const char* sumLabel;       // nullptr: no selection sum
};
const QList<ProGridWiring>& ProductionGridWiring();

// The layout rules: a control (by name) and what its height or width becomes, window size minus
// the offset, in twips.
struct ProFit {
    const char* control;
    int offset;
};
const QList<ProFit>& ProductionHeightRules();
const QList<ProFit>& ProductionWidthRules();
