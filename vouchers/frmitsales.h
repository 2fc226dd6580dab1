#pragma once
// "매출전표 일괄 생성": the sales voucher run and the creation of the uploaded customers, with the
// message log and the memo of the statements to run in the ERP afterwards.
#include "voucherrunwindow.h"

// The memo's lines, the ERP user id being the setting Vouchers/MemoErpUserId.
QString SalesMemoText();

// Without Q_OBJECT: the meta-object compiler takes no Hangul in a class name, and the window
// declares no signals or slots of its own (its handlers are connected as functions).
class FrmIT매출 : public VoucherRunWindow {
public:
    explicit FrmIT매출(QWidget* parent = nullptr);

    // "ERP 자료생성": the sales voucher run.
    void Cmd전송_Click();
    // "매출거래처 생성": the uploaded partners as ERP parties.
    void CmdCust_Click();

    QPushButton* CmdCust;    // "매출거래처 생성"
    QLabel* Label5;          // older notes
    QLabel* Label6;
    QPlainTextEdit* Text1;   // the memo, rebuilt at each load

protected:
    void loadMore() override;
    void layoutLower() override;
};
