#pragma once
// Page 2 "기초자료2": the monthly roll of the cost tables, the daily receivable balances on which
// interest is charged, and the split of the stores' expenses over their customers.
#include "financecostpage.h"

class QLabel;
class QLineEdit;
class QPushButton;

class PageBaseData : public FinanceCostPage {
    Q_OBJECT
public:
    explicit PageBaseData(QWidget* parent = nullptr);

    QPushButton* Command1;
    QLabel* Label10;
    QLineEdit* Txt전월;
    QLabel* Label21;
    QLineEdit* Txt당월;
    QPushButton* Command2;
    QLabel* Label20;
    QPushButton* Command4;
    QLabel* Label19;
    QPushButton* Command3;
    QLabel* Label17;
};
