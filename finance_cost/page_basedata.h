#pragma once
// Page 2 "기초자료2": the monthly roll of the cost tables, the daily receivable balances on which
// interest is charged, and the split of the stores' expenses over their customers.
#include "financecostpage.h"

#include <QElapsedTimer>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class PageBaseData : public FinanceCostPage {
    Q_OBJECT
public:
    explicit PageBaseData(QWidget* parent = nullptr);

    // A long run of the page: its four buttons off and the progress bar shown over `total` steps
    // until the run ends; `step` moves the bar and lets the window paint now and then.
    void beginRun(int total);
    void step(int done);
    void endRun();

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
    QProgressBar* ProgressBar1;

private:
    QElapsedTimer m_shown;
};
