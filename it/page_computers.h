#pragma once
// Page "컴퓨터관리" of the IT window: the computer register with its filters, the switch that
// shows the IT team's hidden computers, and the buttons that register and scrap an entry.
#include "itrules.h"
#include "itpage.h"

class FlexGrid;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class PageComputers : public ItPage {
    Q_OBJECT
public:
    explicit PageComputers(QWidget* parent = nullptr);

    void LayoutGrids() override;
    void Query() override;
    FlexGrid* ExportGrid() override;

    // The filters as the controls give them.
    ComputerFilter Filter() const;
    // "삭제": marks the entry of the current row "폐기" after a question.
    void Cmd02_Click();

    // The hidden-row switch: its caption "전산팀" while the hidden computers are listed too.
    void LblHid_DblClick();
    bool HiddenRowsShown() const;

    QPushButton* Cmd01;     // "등록"
    QPushButton* Cmd02;     // "삭제"
    QLabel* Label32;
    QComboBox* Combo02;     // 제품종류
    QLabel* LblHid;
    QLabel* Label37;
    QComboBox* Combo03;     // 상태
    QLabel* Label3;
    QComboBox* Combo01;     // 현재위치
    QLabel* Label6;
    QLineEdit* Txt01;       // 네트워크명
    QLabel* Label29;
    QLineEdit* Txt02;       // 사용자
    QLabel* Label30;
    QLineEdit* Txt03;       // IP
    QLabel* Label31;
    QLineEdit* Txt04;       // 사용부서
    QLabel* Label33;
    QLineEdit* Txt05;       // OS
    QLabel* Label34;
    QComboBox* Cbo회사;
    FlexGrid* Msfg00;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
