#pragma once
// Page 4 "제품원가" of the treasury window: the product unit costs, with the inner tab set of the
// cost lines, their summary and the bill-of-material pages. The load switches the page off for
// every user; it is laid out all the same, since the load and the resize work on it.
#include "treasuryrules.h"
#include "sqlbuilder.h"
#include "treasurypage.h"

#include <QDate>

class QDateEdit;
class QFrame;
class QGroupBox;
class QRadioButton;
class QTabWidget;
class QToolButton;

class PageUnitCost : public TreasuryPage {
    Q_OBJECT
public:
    explicit PageUnitCost(QWidget* parent = nullptr);
    void LayoutGrids() override;

    // "단가생성" (both buttons): the month of DTP3 rebuilt in the chosen mode after a question;
    // only while the page's tab is enabled.
    void Cmd42_Click();
    // The inquiry of the inner page in view: the list, the roll-forward, or the BOM grid emptied.
    void Cmd41_Click();
    // The chosen accumulation mode.
    int CostMode() const;
    // A double click on a listed product: the breakdown of its work orders in Msfg40s (nothing
    // on a raw material's row, the total row or a grid without rows); on Msfg40s: hidden.
    void Msfg40_DblClick();
    void Msfg40s_DblClick();

    // The top of the lower bill-of-material grid in the inner tab set's coordinates.
    static constexpr int kMsfg40sTop = 6800;

    QGroupBox* Frame4;
    // The span of the figures (OptCum), by its captions.
    enum Span { Cumulative = 0, ThisMonth = 1, SpanCount };
    QRadioButton* OptCum[SpanCount];
    QToolButton* Cmd41;
    QDateEdit* DTP3;
    QLabel* Label26;
    QDateEdit* DTP4;
    QLabel* Label25;
    QFrame* Shape2;
    QTabWidget* SSTab2;
    // Inner page "원료~제품 원가".
    QWidget* SSTab2Page0;
    QLabel* Label27;
    QLabel* Label28;
    QLineEdit* TxtKc;
    QLabel* Label29;
    QLineEdit* TxtItem0;
    QPushButton* Cmd42;
    QPushButton* Command2;
    FlexGrid* Msfg40;
    FlexGrid* Msfg40s;
    // Inner pages "집계내역" and "BOM".
    FlexGrid* Msfg41;
    FlexGrid* Msfg42;

private:
    void listCosts();
    void rollForward();
};
