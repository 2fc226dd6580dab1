#pragma once
// Page "리포트" of the IT window: the IT team's four lists in the report viewer, and the
// weighbridge password box.
#include "itpage.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

class PageReports : public ItPage {
    Q_OBJECT
public:
    explicit PageReports(QWidget* parent = nullptr);

    // Shows the first chosen list in the report viewer.
    void Cmd전산리포트_Click();

    QGroupBox* Frame3;                  // "전산팀 리포트"
    QRadioButton* Opt전산리포트[4];
    QToolButton* Cmd전산리포트;          // "프린트(출력)"
    QLabel* Label35;
    QLineEdit* TxtPass;
    QPushButton* CmdPass;               // "변경"
};
