#pragma once
// Page 7 "Tab 7" of the treasury window: the voucher tools over a worksheet of a network folder.
// The load switches the page off for every user and leaves its grid as designed.
#include "treasurypage.h"

class FileList;
class QProgressBar;

class PageTab7 : public TreasuryPage {
    Q_OBJECT
public:
    explicit PageTab7(QWidget* parent = nullptr);

    // The file list on the folder of Txt경로1 (trimmed); a folder that cannot be listed says
    // "경로오류입니다." and leaves the list as it was.
    void Cmd새로고침_Click();
    // One step of the progress bar with its status label ("NN.00% Complete").
    void P_Bar(int percent);

    QPushButton* Cmd생성;
    QPushButton* Cmd새로고침;
    QLineEdit* Txt경로1;
    QLineEdit* TxtSheet;
    QLabel* Label35;
    QProgressBar* ProgressBar1;
    QLabel* Lbl_Stat;
    FileList* File2;
    FlexGrid* Msfg전표;
};
