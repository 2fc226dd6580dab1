#pragma once
// Page "카드사용자" of the card-work window: the corporate cards in use with their holders, the
// correction of a card's department code, the check of the holders whose approvals of a month
// carry another department, and the list's export.
#include <QWidget>

class FlexGrid;
class FrmActBiz;
class QLabel;
class QToolButton;

class PageCardHolders : public QWidget {
    Q_OBJECT
public:
    explicit PageCardHolders(FrmActBiz* window);

    // The grid's columns and caption row, as the window's load sets them.
    void LayoutGrid();

    void Inquiry();            // the query button on this page
    void Export();             // the Excel button on this page
    void Msfg01_DblClick();    // the department correction
    void CmdChk_Click();       // the department check

    QToolButton* CmdChk;
    QLabel* Label1;            // "부서는 매월 변동될 수 있음"
    QLabel* Label2;            // "조회버튼 옆 해당월 선택하고 부서코드 오기입력 체크"
    FlexGrid* Msfg01;

private:
    FrmActBiz* m_window;
};
