#pragma once
// Page "단가일자수정": the customer prices of the ERP that end on an expiry date, narrowed by
// stores to leave out, stores to change, an item prefix and customers, and the move of exactly
// those prices' expiry to the day before the raise date, in one transaction.
#include "salesstatuspage.h"
#include "salesstatusrules.h"

class FlexGrid;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class RecordSet;

namespace priceexpiry {

// The numbers of a list box: digits separated by commas, blanks around them allowed; an empty box
// gives an empty list. False for anything else.
bool ReadNumberList(const QString& text, QStringList* numbers);

// Fills Msfg8; returns the rows filled.
int Fill(FlexGrid& grid, RecordSet& rs);

} // namespace priceexpiry

class PriceExpiryPage : public SalesStatusPage {
    Q_OBJECT
public:
    explicit PriceExpiryPage(SalesStatusContext& context, QWidget* parent = nullptr);

    void LayoutGrids() override;

    void Cmd80_Click();
    void Cmd81_Click();
    void Msfg8_Click();

    QLabel* Label20;
    QLabel* Lbl1Cnt;
    QDateEdit* Dtp81;
    QLabel* Label24;
    QDateEdit* Dtp82;
    QPushButton* Cmd80;
    QLabel* Lbl81;
    QPushButton* Cmd81;
    QLabel* Label23;
    QLabel* Label22;
    QLineEdit* Txt81;
    QLineEdit* Txt82;
    QLabel* Label26;
    QLabel* Label25;
    QLineEdit* TxtLitm;
    QLabel* Label28;
    QLineEdit* TxtCust;
    FlexGrid* Msfg8;

private:
    // The boxes read; "숫자만 입력하세요" and false when a list box holds anything but numbers.
    bool readFilter(priceexpiry::Filter* f) const;
};
