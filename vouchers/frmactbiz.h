#pragma once
// The accounting team's card-work window "카드내역 전송": the card company's approvals and the
// sales tax invoices uploaded from workbooks, and the register of corporate cards. The shared
// strip above the pages (date, query, Excel, exit) and the workbook reading and progress steps
// the upload pages share.
#include "workbook.h"

#include <QWidget>

#include <functional>
#include <tuple>
#include <utility>

class FlexGrid;
class OwnWrite;
class PageCardHolders;
class PageCardUpload;
class PageSalesBondUpload;
class QDateEdit;
class QLabel;
class QProgressBar;
class QTabWidget;
class QToolButton;

// The parts of an upload page its load and save work on: the grid of the sheet's rows, the label
// of the loaded path, the page's progress bar and the buttons kept off while they run.
struct UploadPageParts {
    FlexGrid* grid = nullptr;
    QLabel* path = nullptr;
    QProgressBar* bar = nullptr;
    QList<QWidget*> buttons;
};

// Columns of an upload grid that FrmActBiz::LoadUploadSheet fills: the row number, then the
// sheet's columns from A on (the sheet's column c in grid column c).
namespace UploadSheetColumn {
enum : int { RowNumber = 0, SheetA = 1 };
}

// The head both upload pages begin with, made on `page` in this order under the names given: the
// caption "엑셀파일 선택   ☞" (Label3) and the buttons "엑셀불러오기" and "DB저장하기", placed where
// both pages have them, then the path label (white on navy) and the progress bar (0 to 100,
// hidden), which each page places.
using UploadPageHead = std::tuple<QLabel*, QToolButton*, QToolButton*, QLabel*, QProgressBar*>;
UploadPageHead MakeUploadPageHead(QWidget* page, const char* load, const char* save, const char* path, const char* bar);
// The two bold notes of an upload page, made on `page`: Label1 in red "엑셀파일은 반드시 데이타만
// 있고(제목X), 순서가 맞아야 합니다." and Label2 in green "카드취소건은 세트로 반드시 삭제한 후
// 엑셀불러오기 해야 합니다.", each as wide as its text.
std::pair<QLabel*, QLabel*> MakeUploadPageNotes(QWidget* page);

// A text without any of the characters `chars` (a sheet's amount without ",", a number without "-").
QString TextWithout(QStringView text, QStringView chars);
// A sheet's date cell as its day: a date cell formatted with a time reads "2018-07-03 10:20:00"
// (the workbook reader's form) and loses its time of day. Any other text stays as it is.
QStringView SheetDayText(QStringView cell);
// Why an upload refuses a cell: `subject` (the field with its particle, "승인일이") and "없습니다."
// for an empty cell, else `kind` ("날짜", "숫자"), "가 아닙니다: " and the cell's text.
QString CellRefusal(const QString& subject, const QString& kind, QStringView text);
// An amount cell for the column `caption` ("승인금액") of `table`, `subject` being that caption with
// its particle ("승인금액이"): the exact decimal the save writes in *exact. False with the reason in
// *why for a cell that is no number (CellRefusal) or a number the column cannot hold exactly
// (CheckSheetAmount's text).
bool ReadSheetAmount(QStringView text, const QString& table, const QString& caption, const QString& subject, QString* exact,
                     QString* why);

// What the save of an upload page made of one grid row.
enum class UploadRowSaved { Inserted, Present, Failed };

// The sizes the window's resize gives its tab set and grids, in twips; -1 leaves a size as
// designed. Heights follow a window taller than 6000 twips, widths one wider than 9000.
struct ActBizSizes {
    int tabHeight = -1;
    int msfg05Height = -1;
    int msfg01Height = -1;
    int msfg06Height = -1;   // and Msfg07
    int tabWidth = -1;
    int msfg01Width = -1;
    int msfg07Width = -1;    // the right grid of the sales-bond page ends where Msfg01 ends
    int msfg07Left = -1;     // 7800, or further left where its columns need the room,
    int msfg06Width = -1;    // the left grid narrowing by as much
};
// `msfg07NeedTwips`: the width the sales-bond inquiry grid needs to show all its columns.
ActBizSizes ActBizResize(int heightTwips, int widthTwips, int msfg07NeedTwips = 0);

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
    // The bar back to 0 and hidden.
    static void EndProgress(QProgressBar* bar);

    // The load of an upload page: the file the user picks, its first sheet's rows (at most 65000;
    // a longer sheet is refused as soon as the reading passes them, the grid empty and `failed`
    // run) in the grid's columns 1 to `columns`, trimmed, column 0 the row number, the bar
    // following the rows up to the first without a column A. `rowRead` is called after each row is
    // written; false fails the load at that row, with a box naming the row followed by `why` when
    // it says why (the column and the cell: "3번째 줄 세액이 숫자가 아닙니다: 12x45"). A cell the
    // sheet does not hold as it shows it (a formula saved without its result,
    // Workbook::unreadable) fails the load at its row with a box naming the row and the column
    // under the grid's heading ("3번째 줄 승인금액 칸의 수식 결과가 ..."). A failed or cancelled load
    // empties the grid, clears the path, runs `failed` and otherwise shows the row followed by
    // "줄 오류". False when nothing was loaded.
    bool LoadUploadSheet(const UploadPageParts& page, int columns, const std::function<bool(int row, QString* why)>& rowRead,
                         const std::function<void()>& failed = {});
    // The save of an upload page: `saveRow` for every grid row in one write on the main connection
    // (RunOwnWriteBody: its statements through `w`), the bar moving; committed when a row was
    // inserted, rolled back otherwise. A row `saveRow` refuses
    // sets `why` (what of the row cannot be stored). The rows inserted, or -1 after the box naming
    // the row that failed (" 번째 저장오류 발생!!!" and the row's or the database's reason), the row's
    // reason also in the error log.
    int SaveUploadRows(const UploadPageParts& page, const QString& handler,
                       const std::function<UploadRowSaved(OwnWrite& w, int row, QString* why)>& saveRow);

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
    PageCardHolders* CardHolders;
    FlexGrid* Msfg01;   // CardHolders' grid
    // Page 2 "매출채권 Upload": the uploaded invoices and the inquiry.
    PageSalesBondUpload* SalesBonds;
    FlexGrid* Msfg06;   // SalesBonds' grids
    FlexGrid* Msfg07;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Empties the page after a failed load and shows the failing row with "줄 오류", unless the
    // user was `told` already why the load stopped.
    void uploadLoadFailed(const UploadPageParts& page, int row, const std::function<void()>& failed, bool told = false);
};
