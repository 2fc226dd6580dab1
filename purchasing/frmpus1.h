#pragma once
// The purchasing window "구매팀 업무조회": the purchasing team's read-only view of the ERP's
// purchase data. A filter bar (period, supplier, item, lot, carrier, order number, order type)
// serves the ten pages below it; the query button runs the query of the page in view, the Excel
// button exports its grid. Nothing in this window writes data.
#include "purchasingpage.h"

#include <QWidget>

class FlexGrid;
class PageCarriers;
class PageImportOrders;
class PageItems;
class PageLedger;
class PageLots;
class PageReceiptLines;
class PageReport;
class PageSupplierItems;
class PageSuppliers;
class PageSupplierSums;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QToolButton;

// The message of a period too long for every page but the supplier page.
QString PeriodTooLongText();
// The start date a preset of the import-order page gives on `today`: 0 "올해" January 1,
// 1 "전월" the first of the previous month, 2 "금월" the first of this month.
QDate PresetStart(int index, const QDate& today);

class FrmPus1 : public QWidget {
    Q_OBJECT
public:
    explicit FrmPus1(QWidget* parent = nullptr);
    ~FrmPus1() override;

    enum PageIndex {
        PageReportIndex = 0, PageSuppliersIndex, PageReceiptLinesIndex, PageItemsIndex, PageLotsIndex,
        PageSupplierSumsIndex, PageCarriersIndex, PageSupplierItemsIndex, PageImportOrdersIndex, PageLedgerIndex,
        PageCount
    };

    void Form_Load();
    void Form_Resize();
    void CmdQry_Click();
    void CmdEx_Click();
    void CmdPrint_Click();
    void CmdExit_Click();
    void DTPicker1_Change();
    void Optilja_Click(int index);
    void iMg1_DblClick();
    void Image1_Click();

    // The filter values as the controls hold them now; `orderNoValid` is false when the order
    // number box holds something other than a whole number.
    PurchaseFilter ReadFilter(bool* orderNoValid) const;

    PurchasingPage* Page(int index) const { return m_pages[index]; }
    // The window's size in twips, its border included, as the layout rules read it.
    int HeightTwips() const;
    int WidthTwips() const;

    QLabel* Label1;
    QDateEdit* DTPicker1;
    QLabel* Label2;
    QDateEdit* DTPicker2;
    QLabel* Label4;
    QComboBox* CboCust;
    QLabel* Label5;
    QLineEdit* TxtItem;
    QLineEdit* TxtItemNm;
    QLabel* Label3;
    QLineEdit* TxtLot;
    QLabel* Label6;
    QLineEdit* TxtCar;
    QLabel* Label13;
    QLineEdit* TxtNo;
    QGroupBox* Frame1;
    QRadioButton* OptOF;
    QRadioButton* OptoP;
    QRadioButton* OptOFOP;
    QLabel* Label7;
    QLabel* LblSum;
    QLabel* iMg1;
    QLabel* Image1;
    QToolButton* CmdQry;
    QToolButton* CmdEx;
    QToolButton* CmdPrint;
    QToolButton* CmdExit;
    QTabWidget* SSTab1;
    PageReport* Page0;
    PageSuppliers* Page1;
    PageReceiptLines* Page2;
    PageItems* Page3;
    PageLots* Page4;
    PageSupplierSums* Page5;
    PageCarriers* Page6;
    PageSupplierItems* Page7;
    PageImportOrders* Page8;
    PageLedger* Page9;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadSuppliers();
    // Sort on a header click, and on the grids that sum a dragged block, the sum into LblSum.
    void wireGrid(FlexGrid* grid, bool selectionSum);

    PurchasingPage* m_pages[PageCount] = {};
    FilterBar m_bar;
};
