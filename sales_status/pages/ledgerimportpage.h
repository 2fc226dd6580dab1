#pragma once
// The ledger page ("ONLY영업관리"): customer transaction-ledger lines brought from a workbook into
// the company ledger, and the stored lines of the band's days and customer listed, deleted by
// mark, printed as one customer's ledger and exported. The left half holds the workbook's lines
// until they are saved; the right half the stored lines. The sales status window and the sales
// analysis window host it alike; it works only through its own buttons.
#include "amountinput.h"
#include "salesstatuspage.h"

#include <QVariant>
#include <array>
#include <QVector>

class FlexGrid;
class QFrame;
class QLabel;
class QProgressBar;
class QToolButton;

namespace ledgerimport {

// The most lines a workbook may bring.
constexpr int kMaxLines = 10000;

// A cell's value for a column: NULL when the trimmed text is empty, the text for the item, and for
// the others the exact decimal the cell writes (thousands separators allowed): a whole number
// within 64 bits as an integer, any other as its plain text, which the database converts into the
// column without rounding. NotNumber when a number column's text reads as no number; Refused, with
// the reason naming the column in *refusal, for a number the column cannot hold exactly. The
// columns' rules and names are looked up once, for a load or a save. `value` may be null (a load
// asks only whether the cell is refused).
class CellReader {
public:
    CellReader();
    AmountRead value(int column, QStringView cell, QVariant* value, QString* refusal = nullptr) const;

private:
    std::array<AmountRule, 12> m_rules;
    std::array<QString, 12> m_names;
};

} // namespace ledgerimport

class LedgerImportPage : public SalesStatusPage {
    Q_OBJECT
public:
    explicit LedgerImportPage(SalesStatusContext& context, QWidget* parent = nullptr);

    void LayoutGrids() override;

    void Cmd11_Click();
    void Cmd12_Click();
    void Cmd13_Click();
    void Cmd14_Click();
    void Cmd15_Click();
    void Cmd16_Click();
    void Cmd17_Click();
    void Msfg11_Click();

    // The row identities of Msfg11's lines, line 1 first.
    const QVector<QVariant>& StoredLineIds() const { return m_rowIds; }

    QFrame* Shape1;
    QLabel* Label7;
    QToolButton* Cmd11;
    QToolButton* Cmd12;
    QLabel* Lbl_Path;
    FlexGrid* Msfg1;
    QToolButton* Cmd13;
    QFrame* Shape2;
    QLabel* Label8;
    QToolButton* Cmd14;
    QToolButton* Cmd15;
    QToolButton* Cmd16;
    QToolButton* Cmd17;
    FlexGrid* Msfg11;
    QProgressBar* ProgressBar1;

private:
    // The page's right: the departments of the sales office.
    bool mayWrite() const;
    // Empties the loaded lines and shows why the workbook was not taken.
    void importRefused(const QString& why);
    void hideProgress();

    QVector<QVariant> m_rowIds;
    // The sheet's row of each of Msfg1's lines.
    SheetRows m_sheetRows;
};
