#pragma once
// Page 5 "카드 사용내역" of the common-work window: the card vouchers, the card-service rows, the
// totals per card and the merchant frame.
#include <QWidget>

class FlexGrid;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class PageCards : public QWidget {
    Q_OBJECT
public:
    explicit PageCards(QWidget* parent = nullptr);
    void LayoutGrids();

    QLabel* Label27;
    QLineEdit* Txt직원;
    QLabel* Label39;
    QLineEdit* Txt거래처명;
    QLabel* Label35;
    QLabel* LblSum;
    QGroupBox* FmeBiz;
    QRadioButton* OptBiz[3];
    FlexGrid* MsfgBiz;
    FlexGrid* MsfgBiz1;
    QPushButton* Cmd대;
    QPushButton* CmdEXBiz;
    QPushButton* CmdBiz카드집계;
    QPushButton* Cmd사번생성;
    // The totals per card (hidden at opening).
    QGroupBox* FmeBiz집계;
    FlexGrid* Msfg비즈집계;
    QRadioButton* Opt승인금액[2];
    QPushButton* Cmd비즈집계조회;
    QLabel* LblDt1;
    QLabel* LblDt2;
    QLabel* Label37;
    QLabel* Label38;
    // The merchant frame (hidden at opening).
    QGroupBox* Fme거래처저장;
    QLineEdit* Txt거래처[6];
    QPushButton* Cmd사업자저장;
    QPushButton* Cmd거래처취소;
};
