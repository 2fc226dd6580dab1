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
    void Msfg_MouseDown();
    void Msfg_MouseUp();
    // The entry frame dropped on the grid at (x, y), twips within the grid.
    void Msfg_DragDrop(QWidget* source, int x, int y);
    void Chk_ipgo_Click();
    void Cmd00_Click();
    void Image1_Click();
    // The window's CmdDel: today's duplicated open passes.
    void DeleteDuplicateOpenPasses();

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
    QPushButton* Cmd0Ent = nullptr;   // the entry's register button, when the entry has one
    WeighingCertificate* Fme계량증명서;   // the weighing certificate, hidden until one is made

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showTotals();

    double m_invoiceTotal = 0;
    double m_netTotal = 0;
    bool m_framePressed = false;
};
