#pragma once
// Page "POP재전송": the lines of one sales order that the ERP marks as sent to the plant beside
// the lines the plant holds, the re-send of those the plant lacks (their sent flags cleared, so
// that the plant interface sends them again), and the orders of the band's days that carry
// freight without a vehicle. The sales analysis window hosts it with two options of its own.
#include "salesstatuspage.h"

class FlexGrid;
class QLabel;
class QLineEdit;
class QPushButton;
class RecordSet;

// The options of the page only the sales analysis window turns on.
struct PopResendOptions {
    bool enterResends = false;      // Enter in TxtDoco runs the re-send
    bool doubleClickMarks = false;  // a double click on column 1 of Msfg80 marks "선택"
};

class PopResendPage : public SalesStatusPage {
    Q_OBJECT
public:
    explicit PopResendPage(SalesStatusContext& context, QWidget* parent = nullptr,
                           PopResendOptions options = PopResendOptions());

    bool HasQuery() const override { return true; }
    void Query(const SalesStatusFilter& filter) override;
    void LayoutGrids() override;

    void Cmd재전송_Click();
    void CmdCar_Click();
    void Msfg80_DblClick();

    QLabel* Label35;
    QLineEdit* TxtDoco;
    QPushButton* Cmd재전송;
    QLabel* Label34;
    FlexGrid* Msfg80;
    QLabel* Label33;
    FlexGrid* Msfg81;
    QPushButton* CmdCar;
    FlexGrid* Msfg82;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The order number typed: digits only; else "전표번호 입력오류" and false.
    bool orderNumber(qint64* order) const;
    // The server's day of the login as the ERP's Julian number.
    qint64 julianToday() const;
    PopResendOptions m_options;
};
