#pragma once
// The sales status window "영업현황(회의용)", the sales administration's workbench: a band of
// order filters and four tool buttons over ten tab pages. The window keeps what the pages share:
// the band, the rights worked out at load, the query button with its store check and error path,
// the Excel export of the page in view, the resize table and the plant connection.
#include "salesstatuspage.h"
#include "salesstatusrights.h"

#include <QWidget>

class BadDebtPage;
class CoopSalesPage;
class DailyClosingPage;
class DiscountRatePage;
class EtaxSheetPage;
class FeedBinPage;
class LedgerImportPage;
class GroupSalesPage;
class PlantCustomerTool;
class PopResendPage;
class PriceExpiryPage;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;

class FrmSale3 : public QWidget, public SalesStatusContext {
    Q_OBJECT
public:
    explicit FrmSale3(QWidget* parent = nullptr);
    ~FrmSale3() override;

    static constexpr int kPageCount = SalesStatusRights::kPages;
    enum PageIndex { PageDailyClosing = 0, PageLedger, PageDailySales, PagePoultry, PageFeedBin, PageAdmin, PageEtax,
                     PageDiscount, PagePriceDates, PageResend };

    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void SSTab1_Click();
    void CmdQry_Click();
    void CmdEx_Click();
    void CmdPrint_Click();
    void CmdExit_Click();
    void Image1_Click();
    void DTPicker1_Change();

    // SalesStatusContext
    SalesStatusFilter Filter() const override;
    const LoginState& UserLogin() const override;
    void RerunQuery() override { CmdQry_Click(); }

    SalesStatusPage* Page(int index) const { return m_pages[index]; }
    // Test hook: hosts `page` in place of the page at `index` (the window owns it from then on).
    void ReplacePageForTests(int index, SalesStatusPage* page);
    // The rights worked out at load (the pages that come later read their buttons' rights here).
    const SalesStatusRights& Rights() const { return m_rights; }

    // The band.
    QLabel* Label1;
    QDateEdit* DTPicker1;
    QLabel* Label2;
    QDateEdit* DTPicker2;
    QLabel* Label4;
    QComboBox* CboCust;
    QLabel* Label6;
    QComboBox* CboDept;
    QLabel* Label3;
    QComboBox* CboType;
    QComboBox* CboGB;
    QLabel* Label5;
    QLineEdit* txtItem;
    QToolButton* CmdQry;
    QToolButton* CmdEx;
    QToolButton* CmdPrint;
    QToolButton* CmdExit;
    QLabel* Image1;

    QTabWidget* SSTab1;
    DailyClosingPage* Page0;
    LedgerImportPage* Page1;
    GroupSalesPage* Page2;
    CoopSalesPage* Page3;
    FeedBinPage* Page4;
    BadDebtPage* Page5;
    PlantCustomerTool* PlantCustomers;   // page 5's right-hand tool
    EtaxSheetPage* Page6;
    DiscountRatePage* Page7;
    PriceExpiryPage* Page8;
    PopResendPage* Page9;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SalesStatusPage* m_pages[kPageCount] = {};
    SalesStatusRights m_rights;
    bool m_unloaded = false;
};
