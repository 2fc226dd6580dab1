#pragma once
// The sales and collection overview "[판매/수금]종합현황": the filter bar and the toolbar across the
// top, nine tab pages below. The window keeps what the pages share: the filter values, the query
// button of the page in view (which Enter presses), the rights worked out at load, the export,
// the links to the report chooser, the ERP web client, the weighing room and the company's site,
// the clock and the layout rules.
#include "sale2page.h"

#include <QLabel>
#include <QWidget>

class CollectionsPage;
class CustomerDirectoryPage;
class DailySalesPage;
class LivestockSalesPage;
class MonthlySalesPage;
class PeriodTotalsPage;
class PriceListPage;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolButton;
class ReceivablesPage;
class Sale2FilterBar;
class SalesCollectionPage;

// A picture that answers clicks (the weighing-room truck, the company logo).
class PictureLink : public QLabel {
    Q_OBJECT
public:
    explicit PictureLink(QWidget* parent = nullptr)
        : QLabel(parent)
    {
    }
signals:
    void clicked();
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

class FrmSale2 : public QWidget, public Sale2Context {
    Q_OBJECT
public:
    explicit FrmSale2(QWidget* parent = nullptr);
    ~FrmSale2() override;

    enum PageIndex { PageDaily, PageMonthly, PagePeriod, PageSalesCollection, PagePrices, PageCollections,
                     PageReceivables, PageDirectory, PageLivestock, PageCount };

    // The rights lists of the window (section "Rights" of the settings).
    static const char* const kOrderPadUserIds;
    static const char* const kInvoiceUserIds;
    static const char* const kTruckIconHiddenUserIds;

    void Form_Load();
    void Form_Resize();
    void SSTab1_Click();
    void Timer1_Timer();
    void CmdEx_Click();
    void CmdPrint_Click();
    void CmdExit_Click();
    void CmdOralce_Click();
    void Image1_Click();
    void iMg1_DblClick();

    // Sale2Context
    Sale2Filter Filter() const override;
    QLabel* RowCountLabel() const override { return LblH; }
    QLabel* SelectionSumLabel() const override { return lblsum; }
    QLabel* DateCaptionLabel() const override;
    int CurrentPage() const override;
    void ShowPage(int page) override;
    void SetDates(const QDate& first, const QDate& last) override;
    void SetCustomerText(const QString& text) override;
    QLabel* DocumentListLabel() const override { return Lbl문서번호; }

    // The page at a tab index; the button Enter presses now.
    Sale2Page* Page(int index) const { return m_pages[index]; }
    QToolButton* DefaultButton() const { return m_default; }
    // The query button of a page.
    QToolButton* QueryButton(int page) const { return m_queryButtons[page]; }

    // The window's outer size in twips, as the layout rules read it.
    int HeightTwips() const;
    int WidthTwips() const;

    Sale2FilterBar* Filters;
    QToolButton* CmdQry;
    QToolButton* CmdM;
    QToolButton* CmdS;
    QToolButton* CmdTot;
    QToolButton* CmdUnit;
    QToolButton* CmdSu;
    QToolButton* CmdMisu;
    QToolButton* CmdAddr;
    QToolButton* Cmd8;
    QToolButton* CmdEx;
    QToolButton* CmdPrint;
    QToolButton* CmdExit;
    QToolButton* CmdOralce;
    PictureLink* iMg1;
    PictureLink* Image1;
    QLabel* LblTime;
    QLabel* LblH;
    QLabel* lblsum;
    QLabel* Label58;
    QLabel* Label63;
    QLabel* Lbl문서번호;
    QPushButton* Command2;
    QTimer* Timer1;
    QTabWidget* SSTab1;

    DailySalesPage* Page0;
    MonthlySalesPage* Page1;
    PeriodTotalsPage* Page2;
    SalesCollectionPage* Page3;
    PriceListPage* Page4;
    CollectionsPage* Page5;
    ReceivablesPage* Page6;
    CustomerDirectoryPage* Page7;
    LivestockSalesPage* Page8;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setDefault(QToolButton* button);
    QWidget* outerWindow() const;

    Sale2Page* m_pages[PageCount] = {};
    QToolButton* m_queryButtons[PageCount] = {};
    QToolButton* m_default = nullptr;
};
