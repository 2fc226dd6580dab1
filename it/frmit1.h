#pragma once
// The IT team's window "전산팀업무": a strip of common filters and buttons along the top and the
// tab set SSTab1 below it with five pages. Page "전산" holds the tab set SSTab01 of the registers
// and tools (one page class each); pages "test1" to "test4" hold the price dates, a hidden tab
// set, the file tests and the tab set SSTab2 of the checks and the card reader. The window keeps
// what the pages share: the strip, the query and Excel buttons that act on the page in view, the
// load and the layout rule.
#include <QWidget>

class FlexGrid;
class ItPage;
class PageComputers;
class PageContracts;
class PageEquipment;
class PageErpId;
class PageFiles;
class PageImport;
class PageLocks;
class PagePriceFix;
class PageReports;
class PageSoftware;
class PageStock;
class PageTests;
class QCalendarWidget;
class QComboBox;
class QDate;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;

class FrmIT1 : public QWidget {
    Q_OBJECT
public:
    explicit FrmIT1(QWidget* parent = nullptr);
    ~FrmIT1() override;

    // Pages of SSTab1 and of SSTab01.
    enum { Tab전산 = 0, TabTest1 = 1, TabTest2 = 2, TabTest3 = 3, TabTest4 = 4 };
    enum { Sub컴퓨터 = 0, Sub소프트웨어 = 1, Sub장비 = 2, Sub계약서 = 3, SubErpId = 4, SubTest12 = 5, SubLock = 6,
           Sub리포트 = 7 };

    void Form_Load();
    // The layout rule for the window's outer size in twips (height test first: H > 6000 sets the
    // heights, W > 9000 the widths).
    void Form_Resize();
    void ApplyLayout(int heightTwips, int widthTwips);

    // Whether the logged-in user holds the IT menu's right (the main window's menu "전산팀" and
    // its entry "전산팀업무" enabled for this login). The IT writes check it before writing.
    static bool HasItMenuRight();

    // Handlers of the strip.
    void DTPicker1_Change();
    void TxtItem_LostFocus();
    void Mv1_Click(const QDate& day);
    void CmdMv1_Click();
    void CmdQry_Click();
    void CmdEx_Click();
    void CmdPrint_Click();
    void CmdExit_Click();
    void Image1_Click();
    void SSTab1_Click(int page);
    void SSTab01_Click(int page);
    // The ERP day number of DTPicker1's date in a box.
    void Command4_Click();

    // "등록" of the computer page: the entry of the current row (or a new one) in the dialog.
    void Cmd01_Click();
    // The key of the computer entry the dialog opens with (0: a new entry).
    int ComNo = 0;
    // The key of the software entry its dialog opens with (0: a new entry).
    int SwNo = 0;

    // The register lists: a double click on a computer or a licence opens its dialog; a drag
    // over the licences sums the numbers it covers.
    void Msfg00_DblClick();
    void Msfg01_DblClick();
    void Msfg01_MouseDown();
    void Msfg01_MouseUp();

    // The page of SSTab01 (or of SSTab1 outside "전산") in view.
    ItPage* CurrentPage() const;

    // Top strip.
    QLabel* Label1;
    QDateEdit* DTPicker1;
    QLabel* Label2;
    QDateEdit* DTPicker2;
    QLabel* Label4;
    QComboBox* CboCust;
    QLabel* Label5;
    QLineEdit* TxtItem;
    QToolButton* CmdMv1;
    QCalendarWidget* Mv1;
    QToolButton* CmdQry;
    QToolButton* CmdEx;
    QToolButton* CmdPrint;
    QToolButton* CmdExit;
    QLabel* Image1;

    QTabWidget* SSTab1;
    QFrame* Shape1[5];
    QWidget* Page전산;
    QLabel* LblWt;
    QTabWidget* SSTab01;
    PageComputers* Computers;
    PageSoftware* Software;
    PageEquipment* Equipment;
    PageContracts* Contracts;
    PageErpId* ErpId;
    PageImport* Import;
    PageLocks* Locks;
    PageReports* Reports;
    PagePriceFix* PriceFix;
    PageStock* Stock;
    PageFiles* Files;
    PageTests* Tests;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadCustomers();
    QList<ItPage*> subPages() const;
};
