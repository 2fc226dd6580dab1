#pragma once
// Page "test1" of the IT window: the price rows whose start and expiry dates a price rise moves.
// The list and the correction have no rules in this program yet: their buttons stay off.
#include "itpage.h"

class FlexGrid;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class PagePriceFix : public ItPage {
    Q_OBJECT
public:
    explicit PagePriceFix(QWidget* parent = nullptr);

    void LayoutGrids() override;

    QLabel* Label7;
    QLineEdit* Txt11;       // direct stores to leave out
    QLabel* Label23;
    QLabel* Label26;
    QLabel* Label25;
    QLineEdit* TxtLitm;
    QLabel* Lbl1Cnt;
    QDateEdit* Dtp11;       // 인상일자
    QLabel* Label24;
    QDateEdit* Dtp12;       // 만료일자
    QPushButton* Cmd11;     // "대상 조회"
    QLabel* Lbl11;
    QPushButton* Cmd1Up;    // "일자수정"
    QLabel* Label22;
    QLineEdit* Txt12;       // direct stores to correct
    QLabel* Label28;
    QLineEdit* TxtCust;
    QFrame* Line1;
    QFrame* Line2;
    FlexGrid* Msfg11;
};
