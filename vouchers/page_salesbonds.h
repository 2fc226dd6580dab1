#pragma once
// Page "매출채권 Upload" of the card-work window: the month's issued sales tax invoices read from
// a workbook (first sheet, columns A to G, no heading row) with the totals of their amounts, the
// new ones saved into tesmar.엑셀매출전표 as not yet sent, and the inquiry of a month of the table.
#include "frmactbiz.h"
#include "sqlbuilder.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <QWidget>

class FlexGrid;
class QLabel;
class QProgressBar;
class QToolButton;

// One tax invoice as the save writes it.
struct SalesBondRow {
    QString number;       // the last 8 characters of the approval number
    QString date;         // yyyymmdd
    QString businessNo;   // without "-"
    QString totalText;    // the three amounts as the exact decimals the save writes
    QString supplyText;
    QString taxText;
    QString remark;       // trimmed
};

// The grid's seven texts (date, approval number, business number, total, supply, tax, remark) as
// the table takes them. The date (a date cell with a time: its day) loses every "-", "/" and "."
// and must then be a day written yyyymmdd; amounts lose their "," and must read as numbers; the
// remark must fit the columns the sales run writes it to. False otherwise, with the reason in
// `why` ("작성일이 날짜가 아닙니다: 2018-7-3", "비고의 길이가 ...").
bool ReadSalesBondRow(QStringView date, QStringView number, QStringView businessNo, QStringView total,
                      QStringView supply, QStringView tax, QStringView remark, SalesBondRow* out, QString* why = nullptr);
// Columns of the upload grid the sales bond sheet is loaded into (the sheet's columns A to G).
namespace SalesBondUploadColumn {
enum : int { Date = 1, Number = 2, BusinessNo = 3, Total = 4, Supply = 5, Tax = 6, Remark = 7 };
}

// Binds an invoice (and the uploading user) into SalesBondCount() and SalesBondInsert().
void BindSalesBondRow(SqlBuilder& count, SqlBuilder& insert, const SalesBondRow& row, const QString& userId);

class PageSalesBondUpload : public QWidget {
    Q_OBJECT
public:
    explicit PageSalesBondUpload(FrmActBiz* window);

    // The grids' columns and caption rows, as the window's load sets them.
    void LayoutGrids();

    void Cmd54_Click();     // reads a workbook into the grid, with the totals
    void Cmd55_Click();     // saves the grid's new invoices
    // The query button on this page: the month of the window's date in Msfg07.
    void Inquiry();

    QLabel* Label1;         // "엑셀파일은 반드시 데이타만 있고(제목X), 순서가 맞아야 합니다."
    QLabel* Label2;         // "카드취소건은 세트로 반드시 삭제한 후 엑셀불러오기 해야 합니다."
    QLabel* Label3;         // "엑셀파일 선택   ☞"
    QLabel* Label4;         // "엑셀 업로드한 내용 조회"
    QLabel* LblTotals;      // the captions of the three totals
    QToolButton* Cmd54;     // "엑셀불러오기"
    QToolButton* Cmd55;     // "DB저장하기"
    QLabel* Lbl_Path2;
    QProgressBar* ProgressBar2;
    QLabel* Lbl합계액;
    QLabel* Lbl공급가;
    QLabel* Lbl세액;
    FlexGrid* Msfg06;
    FlexGrid* Msfg07;

private:
    UploadPageParts parts() const;
    void clearTotals();
    FrmActBiz* m_window;
};
