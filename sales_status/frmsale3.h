#pragma once
// The sales status window "영업현황(회의용)", the sales administration's workbench: a band of
// order filters and four tool buttons over ten tab pages. The window keeps what the pages share:
// the band, the rights worked out at load, the query button with its store check and error path,
// the Excel export of the page in view, the resize table and the plant connection.
#include "salesbandwindow.h"
#include "salesstatusrights.h"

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

class FrmSale3 : public SalesBandWindow {
    Q_OBJECT
public:
    explicit FrmSale3(QWidget* parent = nullptr);
    ~FrmSale3() override;

    static constexpr int kPageCount = SalesStatusRights::kPages;
    enum PageIndex { PageDailyClosing = 0, PageLedger, PageDailySales, PagePoultry, PageFeedBin, PageAdmin, PageEtax,
                     PageDiscount, PagePriceDates, PageResend };

    void Form_Load();
    void Form_Resize() override;
    void Form_Unload();

    // The rights worked out at load (the pages that come later read their buttons' rights here).
    const SalesStatusRights& Rights() const { return m_rights; }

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
    void closeEvent(QCloseEvent* event) override;

private:
    SalesStatusRights m_rights;
    bool m_unloaded = false;
};
