#pragma once
// Page 0 "원료입고" of the weighing-room window: the incoming truck-scale passes of a day range
// with the raw-material receipts registered for them, their net weights after the packing
// deduction, the differences from the invoices and the two totals; the forced exit of a truck
// and the removal of today's duplicated open passes.
#include "sqlbuilder.h"
#include "weighingpage.h"

#include <QString>

class FlexGrid;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RecordSet;
class WeighingCertificate;

// The filters of the page-0 query.
struct ReceiptFilter {
    QString fromDay;            // 'yyyy/mm/dd'
    QString toDay;              // 'yyyy/mm/dd'
    bool receiptsOnly = false;  // "원료차량": the registered receipts alone
    QString vehicle;            // Txt입고차
    QString material;           // TxtItem
    QString ship;               // TxtShip
};

// The page-0 statement: the incoming passes of the range with their receipts (or, with
// `receiptsOnly`, the receipts of the range), the filters that hold more than blanks appended.
SqlBuilder ReceiptsQuery(const ReceiptFilter& filter);

// The packing deduction of a receipt in whole kilograms: 4 per ton bag ("톤백") and 19 per
// pallet ("파레트"); a missing count counts 0.
double PackingDeduction(const QVariant& kind, const QVariant& count, const QVariant& kind1, const QVariant& count1);

// The figures of one row of the page-0 result (the record set standing on it).
struct PassFigures {
    bool hasNet = false;   // false when the gross or the tare weight is missing
    double net = 0;        // tot_weight - empty_weight - packing deduction
    double invoice = 0;    // 송장량, 0 when missing
    bool hasDiff = false;  // only when 송장량 > 0 and the net weight is known
    double diff = 0;       // net - 송장량
};
PassFigures FiguresOf(const RecordSet& rs);

// The forced exit of a pass: its exit time set to `outTime` ('hh:mm').
SqlBuilder ForcedExitStatement(const QString& day, const QString& vehicle, const QString& inTime,
                               const QString& outTime);
// Today's (the server's date) open passes of every vehicle that has more than one of them.
SqlBuilder DuplicateOpenPassDelete();

// ---- The receipt entry

// The net weight of a receipt in whole kilograms: gross - empty - packing - pallets, where the
// packing deduction is 4 kg per ton bag ("톤백") and 0.2 kg per PP bag ("PP"), and the pallets
// ("파레트" as the second packing) 19 kg each, rounded half to even.
double EntryNetWeight(double gross, double empty, const QString& packing, double count, const QString& packing1,
                      double count1);

// What the entry saves: the values of its boxes, numbers already read.
struct ReceiptEntry {
    QString car;          // 차량번호
    QString day;          // 입고일자 'yyyymmdd'
    QString weighTime;    // 계량시간, the pass's entry time
    QString material;     // 원료명
    QString packing;      // 포장구분
    double count = 0;     // 포장수량
    QString packing1;     // 포장구분1
    double count1 = 0;    // 포장수량1
    QString ship;         // 모선명
    double gross = 0;     // 계량중량
    double invoice = 0;   // 송장량
    double net = 0;       // 실중량
    double empty = 0;     // 공차중량
    QString receivedAt;   // 입고시간
    QString bin;          // 빈번호
    QString remark;       // 비고
};

// The stored receipt of a pass, found by its entry time (or, with `byReceiptTime`, by 입고시간).
SqlBuilder StoredReceiptQuery(const QString& car, const QString& day, const QString& time, bool byReceiptTime);
// One row (with the server's day as `sysdt` and the bin it was stored under) when the receipt exists.
SqlBuilder ReceiptExistsQuery(const QString& car, const QString& day, const QString& weighTime);
SqlBuilder ReceiptUpdate(const ReceiptEntry& e);
SqlBuilder ReceiptInsert(const ReceiptEntry& e, const QString& userId, const QString& localIp);
// One row (with `sysdt`) when the silo book has a row for the bin and day.
SqlBuilder SiloRowExistsQuery(const QString& day, const QString& bin);
// The silo row's receipts: the sum of the net weights of the day's receipts into the bin.
SqlBuilder SiloReceiptsUpdate(const QString& day, const QString& bin);
// The day's first silo row of the bin, made by a receipt: its receipts are the receipt's invoice
// quantity (a truck still in the yard has no net weight yet); the next save of any receipt of the
// day and bin sets them to the sum of the net weights.
SqlBuilder SiloReceiptsInsert(const QString& day, const QString& bin, double invoice, const QString& remark,
                              const QString& material, const QString& userId, const QString& localIp);
// The material now assigned to a silo bin.
SqlBuilder BinMaterialQuery(int bin);

class PageReceipts : public WeighingPage {
    Q_OBJECT
public:
    explicit PageReceipts(QWidget* parent = nullptr);

    void LayoutGrids() override;
    void ApplyRights(const WeighingRights& rights) override;
    void QueryPrologue() override;
    void Query(const QString& fromDay, const QString& toDay) override;
    FlexGrid* ExportGrid() override;
    void FitHeight(int windowHeightTwips) override;
    void FitWidth(int windowWidthTwips) override;

    // The filters as the boxes hold them.
    ReceiptFilter Filter(const QString& fromDay, const QString& toDay) const;

    // Handlers.
    void Msfg_Click();
    // The entry frame dropped on the grid at (x, y), twips within the grid.
    void Msfg_DragDrop(QWidget* source, int x, int y);
    void Chk_ipgo_Click();
    void Cmd00_Click();
    void Image1_Click();
    // The window's CmdDel: today's duplicated open passes.
    void DeleteDuplicateOpenPasses();

    // The receipt entry.
    void Msfg_DblClick();
    void Combo2_Click();
    void Combo4_Click();
    // A box of the entry lost the focus.
    void Txt0_LostFocus(int index);
    void Cmd0Ent_Click();
    void Cmd0Ex_Click();

    // The running sums of the last query.
    double InvoiceTotal() const { return m_invoiceTotal; }
    double NetTotal() const { return m_netTotal; }

    QLabel* Label31;            // the local address
    QLabel* Image1;
    QLabel* LblSumCaption;      // "선택한 셀의 합"
    QLabel* LblSum;
    QPushButton* Cmd00;         // "강제출고"
    QPushButton* Cmd계량증명서;
    QCheckBox* Chk_ipgo;
    QLabel* Label;
    QLineEdit* TxtItem;
    QLabel* Label35;
    QLineEdit* TxtShip;
    QLabel* Label43;
    QLineEdit* Txt입고차;
    QLabel* Lbl;
    QLabel* Lbl실중량합;
    QLabel* Label36;
    QLabel* Lbl송장합;
    QLabel* Label34;            // the legend
    FlexGrid* Msfg;
    QGroupBox* Fme0;            // the receipt entry frame, hidden until a pass is opened
    // Boxes of the entry: 0 차량번호, 1 계량중량, 2 송장량, 3 실중량, 4 공차중량, 5 비고, 6 입고일자,
    // 7 입고시간, 8 계량시간, 9 빈번호, 10 포장 개수, 11 (hidden), 12 파레트 개수.
    QLineEdit* Txt0[13] = {};
    QComboBox* Combo1;          // 모선 / 거래처
    QComboBox* Combo2;          // 포장종류
    QComboBox* Combo3;          // 원료명
    QComboBox* Combo4;          // second packing: "" or "파레트"
    QLabel* Lbl_diff;
    QLabel* Lbl_intime;
    QPushButton* Cmd0Ent;       // "등록"
    QPushButton* Cmd0Ex;        // "종료"
    WeighingCertificate* Fme계량증명서;   // the weighing certificate, hidden until one is made

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    void CodeListsLoaded(const QStringList& ships, const QStringList& materials, bool materialsFound) override;

private:
    void showTotals();
    void buildEntry();
    void recomputeNet();
    bool saveReceipt(const ReceiptEntry& e);

    double m_invoiceTotal = 0;
    double m_netTotal = 0;
    bool m_framePressed = false;
    int m_widthBeforeNarrowing = 0;   // pixels; 0 while the window is not narrowed by Image1
};
