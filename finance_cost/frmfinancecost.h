#pragma once
// The finance-cost window "재무팀 원가 작업": profit and loss per customer, store, region and
// product over a period, and the base data the cost tables need. A header of inputs that every
// inquiry reads (period, raw-material price basis, one customer to leave out) serves four tab
// pages; the load decides which pages the user gets, sets the dates and month texts, lays out
// the grids and shows the notice of the cost data.
#include "financecostrules.h"

#include <QDate>
#include <QWidget>
#include <array>

class FlexGrid;
class PageBaseData;
class PageCustomerReport;
class PageRegionReport;
class PageResult;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

// Without Q_OBJECT: the meta-object compiler takes no Hangul class name, and the window declares
// no signals or slots of its own (its handlers are connected as member functions).
class Frm재무원가 : public QWidget {
public:
    explicit Frm재무원가(QWidget* parent = nullptr);
    ~Frm재무원가() override;

    enum PageIndex { PageCustomerReportIndex = 0, PageRegionReportIndex, PageBaseDataIndex, PageResultIndex, PageCount };

    // The load. `today` stands for the PC's clock (tests give one); an invalid date reads the
    // clock whenever the window needs today.
    void Form_Load(const QDate& today = QDate());
    void Form_Resize();
    int HeightTwips() const;
    int WidthTwips() const;
    // The design size, which the workspace gives the window when it opens.
    QSize sizeHint() const override;

    // Handlers of the header.
    void Cbo월_Click();
    void TxtCust1_Enter();
    void CmdEx_Click();
    void CmdEx1_Click();
    // Page 0's inquiry and the notice editor.
    void Cmd조회_Click();
    void Cmd설명_Click();
    // Page 3's inquiry (the picture button 조회).
    void Cmd결과조회_Click();
    // Page 1's inquiries: the upper "조회" (by month and region, then the lower grid's inquiry too)
    // and the lower one (by region, store and customer, without a question).
    void Cmd조회1_Click();
    void Cmd조회2_Click();
    // Page 2's runs: the monthly copy of the cost tables, the daily receivable balances from the
    // last day of the previous month to the server's today and over the period, and the split of
    // the stores' expenses over their customers.
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void Command3_Click();

    // Whether an inquiry may run on these inputs: with "총평균단가" an end of the period in the
    // current month is refused (`refuseCurrentMonth`); with a customer left out the user is asked
    // to go on (`askExclusion`). Shows the boxes.
    bool MayRunInquiry(const CostInputs& in, bool refuseCurrentMonth, bool askExclusion) const;

    // What an inquiry reads of the header when it starts.
    CostInputs Inputs() const;
    PriceBasis Basis() const;
    // The rights the load worked out.
    const FinanceCostRights& Rights() const { return m_rights; }
    QDate Today() const;

    // Header.
    QLabel* Label6;
    QLabel* Label3;
    QLabel* Lbl안내;
    QLabel* Label13;
    QComboBox* Cbo월;
    QLabel* Label1;
    QDateEdit* DTPicker1;
    QDateEdit* DTPicker2;
    QGroupBox* Frame2;
    // The price basis (OptStd), by its captions.
    enum StdOption { StdOem = 0, StdAccounting = 1, StdTotalAverage = 2, StdOptionCount };
    std::array<QRadioButton*, StdOptionCount> OptStd;
    QGroupBox* Frame1;
    QLabel* Label14;
    QLineEdit* TxtCust1;
    QComboBox* CboCust1;
    QLabel* Label4;
    QComboBox* CboCust;
    QLabel* Label5;
    QLineEdit* txtItem;
    QPushButton* Cmd설명;
    QLabel* Label12;
    QLabel* LblSum;
    QToolButton* CmdEx;

    QTabWidget* SSTab1;
    PageCustomerReport* Page0;
    PageRegionReport* Page1;
    PageBaseData* Page2;
    PageResult* Page3;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showNotice();
    void runRegionByCustomer(const CostInputs& in);
    // Whether the user may run the writes of page 2 (the page's right, worked out anew).
    bool mayWriteBaseData() const;
    void rebuildInterest(const QDate& from, const QDate& to, const QString& handler);
    QDate m_today;
    FinanceCostRights m_rights;
};
