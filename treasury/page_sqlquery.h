#pragma once
// Page 3 "SQL QUERY" of the treasury window: the stored queries, the statement to run in a large
// text box, the buttons that run it into a text file and switch the main connection, and the
// Julian-date tools. The load fills the two lists and shows or hides the connection buttons.
#include "treasurypage.h"

class QCalendarWidget;
class QComboBox;
class QPlainTextEdit;
class QToolButton;

class PageSqlQuery : public TreasuryPage {
    Q_OBJECT
public:
    explicit PageSqlQuery(QWidget* parent = nullptr);

    QComboBox* CboSql;
    QLineEdit* TxtSql;
    QToolButton* CmdSql;
    QComboBox* CboSql1;
    QPushButton* CmdBinEx;
    QPushButton* Command3;
    QPushButton* Command4;
    QLabel* Label24;
    QLabel* LblTT;
    QLabel* LblSqlCnt;
    QToolButton* CmdMv1;
    QCalendarWidget* Mv1;
    QPlainTextEdit* TxtBigEx;
    QLineEdit* TxtTgt;
    QLineEdit* TxtTgt1;
    QPushButton* CmdCvt;
    QPushButton* CmdCvt1;
    QPushButton* Command1;
};
