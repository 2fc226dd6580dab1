#pragma once
// Page 4 "제품원가" of the treasury window: the product unit costs, with the inner tab set of the
// cost lines, their summary and the bill-of-material pages. The load switches the page off for
// every user; it is laid out all the same, since the load and the resize work on it.
#include "sqlbuilder.h"
#include "treasurypage.h"

#include <QDate>

class QDateEdit;
class QFrame;
class QGroupBox;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace treasury {
// The accumulation modes of the unit-cost table: 1 cumulative from 1 January ("누적"), 2 the
// month's own window ("해당월").
constexpr int kCostCumulative = 1;
constexpr int kCostMonth = 2;

// The question of the rebuild of `month`: "2024년 03월의 내용을 삭제하고 다시 생성하시겠습니까?".
QString UnitCostQuestion(const QDate& month);
// The rebuild of the month of `month` in `mode`: the month's QZ10 rows of that mode deleted, then
// one QZ10 row per item written from the ERP's receipts of 1 January of the month's year to the
// month's end (the kilograms of every unit, the purchase amount once per item), the stored
// cumulative QZ10 rows from December of the previous year to the month before (mode 1), and
// the deemed-input (JT), import (JE on XRL, by import order) and transport (PV on 50TRAN)
// costs; the unit cost is their sum over the kilograms, to 4 decimals, in 단가 and 금액.
SqlBuilder UnitCostDelete(const QDate& month, int mode);
SqlBuilder UnitCostInsert(const QDate& month, int mode, const QString& userId, const QString& ip);

// The kinds of the list's kind box: trimmed, in capitals, split on commas; blanks after a comma
// stay part of the next kind.
QStringList UnitCostKinds(const QString& text);
// The stored rows of the months `from` to `to` in `mode`, with the item name (cdnm); of the
// kinds of `kinds` and the items matching the pattern `item` (both trimmed, in capitals) when
// they are not blank.
SqlBuilder UnitCostListStatement(const QDate& from, const QDate& to, int mode, const QString& kinds, const QString& item);
// The month's roll-forward per item of the classes QZ10 to QZ50: opening (December of the year
// before, a1 a2), the month's rows (b1 b2, negative for QZ20 to QZ40), its issues (QZ99, c1 c2)
// and its reclassifications (I9 lines priced at the month's unit cost, d1 d2), of the
// cumulative rows.
SqlBuilder UnitCostRollForwardStatement(const QDate& month);
// The raw materials and intermediates (QZ10, QZ20) that the work orders of the days `from` to
// `to` issued together with an item whose code begins with `item`: per order, day, upper and
// lower item the weight (0 for a QZ10 material whose code begins with "9") and the amount at the
// average cumulative unit cost of December of the year before `from` to the month of `to`.
SqlBuilder BomBreakdownStatement(const QDate& from, const QDate& to, const QString& item);
} // namespace treasury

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
    QRadioButton* OptCum[2];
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
