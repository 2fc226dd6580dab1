#pragma once
// Page 3 "판매/수금 집계": sales and collection totals with their label bar, the balances per
// customer or store (FmeJan) and the realtime customer ledger (Fme실시간판수).
#include "sale2page.h"

class FlexGrid;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class SalesCollectionPage : public Sale2Page {
    Q_OBJECT
public:
    explicit SalesCollectionPage(Sale2Context& context, QWidget* parent = nullptr);

    void LayoutGrids() override;
    // The balance frame's grid while that frame shows, else the totals.
    FlexGrid* ExportGrid() override;
    void FitHeight(int windowHeightTwips) override;
    void FitWidth(int windowWidthTwips) override;

    void CmdTot_Click();
    void CmdTot1_Click();

    QCheckBox* Chk3실시간;
    QGroupBox* Frame7;
    QPushButton* CmdTot1;
    QCheckBox* ChkTest;
    QCheckBox* Chk31;
    QLabel* Lbl_ip;
    QPushButton* Cmd미수강제;
    FlexGrid* Msfg3;

    QGroupBox* FmeJan;
    FlexGrid* Msfg31;

    QGroupBox* Fme실시간판수;
    QDateEdit* Dtp3일자1;
    QDateEdit* Dtp3일자2;
    QLineEdit* Txt3거래처;
    QComboBox* Cbo실판수거래처;
    FlexGrid* Msfg03;
    FlexGrid* Msfg031;
};
