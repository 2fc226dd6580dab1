#pragma once
// The sales analysis window "판수집계_분석": the band of order filters and four tool buttons over
// nine tab pages, the twelve-month chart first, then pages the sales status window shows too. The
// window keeps the rights of its tabs, its own resize table and the options it gives the shared
// pages; the query button is its default button.
#include "salesbandwindow.h"

class BadDebtPage;
class CoopDailySalesPage;
class CoopSalesPage;
class DiscountRatePage;
class EtaxSheetPage;
class FeedBinPage;
class LedgerImportPage;
class PopResendPage;
class YearSalesPage;

class FrmSale5 : public SalesBandWindow {
    Q_OBJECT
public:
    explicit FrmSale5(QWidget* parent = nullptr);
    ~FrmSale5() override;

    enum TabIndex { TabYear = 0, TabLedger, TabHanwoo, TabPoultry, TabFeedBin, TabAdmin, TabEtax, TabDiscount, TabResend,
                    TabCount };

    void Form_Load();
    void Form_Resize() override;

    YearSalesPage* Page0;
    LedgerImportPage* Page1;
    CoopDailySalesPage* Page2;
    CoopSalesPage* Page3;
    FeedBinPage* Page4;
    BadDebtPage* Page5;
    EtaxSheetPage* Page6;
    DiscountRatePage* Page7;
    PopResendPage* Page8;
};
