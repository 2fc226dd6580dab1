#pragma once
// "법인카드 자동 전표생성": the corporate-card voucher run of the IT team. The approval dates, the
// employee numbers to include or leave out, the run and the message log.
#include "voucherrunwindow.h"

class FrmITCard : public VoucherRunWindow {
    Q_OBJECT
public:
    explicit FrmITCard(QWidget* parent = nullptr);

    // "ERP 자료생성": the card voucher run.
    void Cmd전송_Click();

    QLabel* Label5;          // "생성대상"
    QLineEdit* Txt생성대상;  // employee numbers to include
    QLabel* Label6;          // "제외대상"
    QLineEdit* Txt제외대상;  // employee numbers to leave out
    QLabel* Label7;          // an example list
    QLabel* Label8;
    QLabel* Label9;

protected:
    void layoutLower() override;
};
