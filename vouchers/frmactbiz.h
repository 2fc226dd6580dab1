#pragma once
// The accounting team's card-work window "카드내역 전송": the card company's approvals and the
// sales tax invoices uploaded from workbooks, and the register of corporate cards. The shared
// strip above the pages (date, query, Excel, exit) and the workbook reading and progress steps
// the upload pages share.
#include "workbook.h"

#include <QWidget>

class FlexGrid;
class PageCardUpload;
class QDateEdit;
class QProgressBar;
class QTabWidget;
class QToolButton;

// The sizes the window's resize gives its tab set and grids, in twips; -1 leaves a size as
// designed. Heights follow a window taller than 6000 twips, widths one wider than 9000.
struct ActBizSizes {
    int tabHeight = -1;
    int msfg05Height = -1;
    int msfg01Height = -1;
    int msfg06Height = -1;   // and Msfg07
    int tabWidth = -1;
    int msfg01Width = -1;
};
ActBizSizes ActBizResize(int heightTwips, int widthTwips);

class FrmActBiz : public QWidget {
    Q_OBJECT
public:
    enum Page { PageCards = 0, PageCardUsers = 1, PageSales = 2 };

    explicit FrmActBiz(QWidget* parent = nullptr);
    ~FrmActBiz() override;

    void Form_Load();
    void Form_Resize();
    void CmdQry_Click();
    void CmdEx_Click();
    void CmdExit_Click();

    // Opens the workbook at `path` and loads its first sheet into hh1; V_rows its last used row.
    // A file that is no workbook gets the reader's box (a cancelled read none) and leaves V_rows
    // 0 and no sheet.
    void Pipes(const QString& path);
    // Closes the workbook.
    void Pipe_Close();
    // One step of an upload page's progress bar (shown; a full bar back to 0; hidden at 0).
    void P_Bar(QProgressBar* bar, int percent);

    // The window's writes are the card-work menu's: false, after "권한이 없습니다.", for a user
    // whose menus do not reach it. Every write handler asks first.
    static bool CheckWriteRight();

    Workbook hh1;
    int V_rows = 0;
    int My_Pt = 0;

    QDateEdit* Dtp1;
    QToolButton* CmdQry;
    QToolButton* CmdEx;
    QToolButton* CmdExit;
    QTabWidget* SSTab1;

    // Page 0 "카드내역 Upload".
    PageCardUpload* CardUpload;
    // Page 1 "카드사용자": the card register.
    QWidget* PageUsers;
    FlexGrid* Msfg01;
    // Page 2 "매출채권 Upload": the uploaded invoices and the inquiry.
    QWidget* PageSalesBonds;
    FlexGrid* Msfg06;
    FlexGrid* Msfg07;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
