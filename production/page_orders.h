#pragma once
// Page 0 "일일주문조회": the ERP's sales-order lines of a range of days with the plant's weighing
// time or the registered loading time, the ship date and who moved the order from 520 to 524;
// the item totals of the range; the loading-time registration of the packing team and the forced
// loading of bulk orders; the packaging frames.
#include "numberformat.h"
#include "productionrules.h"
#include "propage.h"

#include <QColor>
#include <QDateTime>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class RecordSet;
struct DbError;

// The row colours of the daily orders grid.
namespace orderscolors {
inline const QColor SentToPlant(0, 255, 0);
inline const QColor Loaded(0, 255, 255);
inline const QColor Cancelled(255, 0, 0);
inline const QColor QuantityOff(255, 192, 255);
inline const QColor ShippedEarly(255, 255, 0);
}

// The most rows the order-line views put in the grid.
constexpr int kOrderLinesCap = 10000;
// Fills the grid from the order lines (at most kOrderLinesCap of them, in the order given) and
// returns the kilograms of the rows shown.
FigureTotal FillOrderLines(FlexGrid& grid, RecordSet& rs);
// Fills the grid from the item totals and returns their kilograms.
FigureTotal FillOrderItemTotals(FlexGrid& grid, RecordSet& rs);
// "실중량 합계 :  " + the kilograms + " KG".
QString OrdersWeightText(const FigureTotal& kilograms);

// The order of a line of the grid (see LoadingOrder).
LoadingOrder ReadLoadingOrder(const FlexGrid& grid, int row);

enum class LoadingOutcome { Inserted, AlreadyLoaded, Failed, Lost };   // Lost: its box is shown
// Writes the order's loading time with the server's clock and this PC's address, one row per
// order: a row of the order already there (or written meanwhile by another PC) leaves the
// table as it is. The transaction has ended when it returns; on Failed, `failure` (when given)
// holds the database's error, to be shown after the page's words.
LoadingOutcome InsertLoadingTime(const LoadingOrder& order, const QString& localIp, DbError* failure = nullptr);
// Whether a failed write broke a unique key.
bool IsDuplicateKey(const DbError& error);

// The current date and time + " 현재 조회".
QString PackQueriedText(const QDateTime& now);

class PageOrders : public ProPage {
    Q_OBJECT
public:
    explicit PageOrders(QWidget* parent = nullptr);

    void ApplyRights(const ProductionRights& rights) override;
    void LayoutGrids() override;
    void Query(const ProQueryContext& context) override;
    FlexGrid* ExportGrid() override;

    // The page's options as the controls show them now.
    OrdersOptions Options() const;

    void ChkRow_Click();
    // The grid's double click on a column: 9 the item's order total, 14 the loading-time
    // registration, any other nothing.
    void Msfg_DblClick(int col);
    void CmdBulk_Click();
    void CmdPT_Click();
    void CmdPT1_Click();
    void CmdPTQry_Click();
    void CmdPTQry1_Click();

    FlexGrid* Msfg;
    QRadioButton* Opt1;     // "전체조회"
    QRadioButton* Opt2;     // "품목별합계"
    QRadioButton* Opt3;     // "포장상차 시간등록(취소분 조회안됨)"
    QCheckBox* ChkRow;      // "행선택-->셀합계 안맞음"
    QCheckBox* ChkItem;
    QLabel* LblWt;
    QLabel* LblSumCaption;  // "선택한 셀의 합계"
    QLabel* LblSum;
    QPushButton* CmdBulk;   // "벌크강제출고", shown by the rights
    QPushButton* CmdPT;     // "포장출고조회"
    QPushButton* CmdPT1;    // "포장생산량조회"

    QGroupBox* FmePT;       // "[포장/톤백]의 출고조회"
    QDateEdit* DTPicker3;
    QCheckBox* ChkCh;       // "출고일 기준"
    QPushButton* CmdPTQry;  // "출고조회"
    QPushButton* Command1;  // Excel
    QPushButton* CmdExit1;
    QLabel* Label18;
    FlexGrid* MsfgPT;

    QGroupBox* FmePT1;      // "[포장/톤백]의 생산량 조회"
    QPushButton* CmdPTQry1; // "생산조회"
    QPushButton* Command3;  // Excel
    QPushButton* CmdExit2;
    QLabel* Label23;
    FlexGrid* MsfgPT1;

    void LoadDates(const QDate& today) override;

private:
    void buildFrames();
    // The item's total order over the window's range, in one box.
    void showItemTotal(int row);
    // Registers the loading time of the order of `row` after the question; `failure` is the
    // writer's own text.
    void registerLoadingTime(int row, const QString& failure);
};
