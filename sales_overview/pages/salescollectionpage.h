#pragma once
// Page 3 "판매/수금 집계": sales and collection totals with their label bar, the balances per
// customer or store (FmeJan) with the forced balance correction, and the realtime customer
// ledger (Fme실시간판수).
#include "numberformat.h"
#include "sale2page.h"

class FlexGrid;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

class SalesCollectionPage : public Sale2Page {
    Q_OBJECT
public:
    explicit SalesCollectionPage(Sale2Context& context, QWidget* parent = nullptr);

    void LayoutGrids() override;
    // The balance frame's grid while that frame shows, else the totals.
    FlexGrid* ExportGrid() override;
    void FitHeight(int windowHeightTwips) override;
    void FitWidth(int windowWidthTwips) override;

    // The totals of the filter bar's days; the last aggregation day afterwards.
    void CmdTot_Click();
    void CmdTot1_Click();
    // A date in Lbl_ip: both days of the filter bar become that day and the totals run.
    void Lbl_ip_Click();
    // The balances on the filter bar's last day, per customer or per store.
    void CmdTot2_Click();
    void CmdCls_Click();
    // Forces the balances kept in tesmar.code into the receivable summary.
    void Cmd미수강제_Click();
    // Enter in Txt3거래처: the customers whose names hold the text, into Cbo실판수거래처.
    void Txt3거래처_KeyPress(int keyAscii);
    // Swaps the totals for the realtime ledger and back.
    void Chk3실시간_Click();
    // The realtime ledger of the customer of Cbo실판수거래처 for the days of Dtp3일자1 to Dtp3일자2.
    void Cmd3조회_Click();
    void Cmd3엑셀_Click();

    QCheckBox* Chk3실시간;
    QGroupBox* Frame7;
    QPushButton* CmdTot1;
    QCheckBox* ChkTest;
    QCheckBox* Chk31;
    QLabel* Label_ip;
    QLabel* Lbl_ip;
    QLabel* LabelWt;
    QLabel* LblWt;
    QLabel* LabelAmt;
    QLabel* LblAmt;
    QLabel* LabelTax;
    QLabel* LblTax;
    QLabel* LabelTot;
    QLabel* LblTot;
    QLabel* LabelSale;
    QLabel* LblSale;
    QLabel* LabelMoney;
    QLabel* Lblmoney;
    QLabel* LabelEom;
    QLabel* Lbleom;
    QPushButton* Cmd미수강제;
    FlexGrid* Msfg3;

    QGroupBox* FmeJan;
    QRadioButton* OptDept;
    QRadioButton* OptCust;
    QPushButton* CmdTot2;
    QPushButton* CmdCls;
    FlexGrid* Msfg31;
    QLabel* LabelMi;
    QLabel* LblMi;
    QLabel* LabelBudo;
    QLabel* LblBudo;
    QLabel* LabelJan;
    QLabel* LblJan;
    QLabel* LabelRDay;
    QLabel* LblRDay;

    QGroupBox* Fme실시간판수;
    QDateEdit* Dtp3일자1;
    QDateEdit* Dtp3일자2;
    QLineEdit* Txt3거래처;
    QComboBox* Cbo실판수거래처;
    QLabel* Label57;
    QLabel* Lbl3거래처명;
    QLabel* Label66;
    QToolButton* Cmd3조회;
    QToolButton* Cmd3엑셀;
    FlexGrid* Msfg03;
    FlexGrid* Msfg031;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setTotals(const FigureTotal (&sums)[7]);
    void refreshLastAggregationDay();
    void layoutLedgerGrids(int frameHeightTwips);
};
