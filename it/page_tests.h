#pragma once
// Page "test4" of the IT window: a tab set with the (unfilled) user list, the resident-number
// check and the RFID card reader with the version publishing.
#include "itpage.h"

#include <QDate>

class FlexGrid;
class QSerialPort;
class RfidReading;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class PageTests : public ItPage {
    Q_OBJECT
public:
    explicit PageTests(QWidget* parent = nullptr);

    void LayoutGrids() override;

    // The resident-number boxes' advance and check.
    void Text2_Change();
    void Text3_Change();
    void Command2_Click();
    // Label21: "1", the two-digit year and the day of the year of `day`.
    void Command3_Click();
    static QString DayOfYearText(const QDate& day);
    void Command5_Click();
    // Publishes the running program's version for the other PCs.
    void Command6_Click();
    // Sets the published version (the code row 분류 '10', 코드 '03') when the user is one of
    // the version publishers; "업데이트완료" when the row changed.
    void PublishVersion(const QString& version);

    // The card reader: opens the port of Port1 (any failure "포트연결오류입니다. 전산팀 문의",
    // the port closed).
    void Port_Open();
    bool PortIsOpen() const;
    // The device of port number n.
    static QString PortDevice(int n);
    RfidReading* Reading() const { return m_reading; }

    QTabWidget* SSTab2;
    // Page "XOV 사용자"
    FlexGrid* Msfg40;
    // Page "Tab 1"
    QLabel* Label19;
    QLineEdit* Text2;       // the six digits before the hyphen
    QLabel* Label20;
    QLineEdit* Text3;       // the seven after it
    QPushButton* Command2;  // "check"
    // Page "rfid카드리더"
    QLabel* Label27;
    QComboBox* Port1;
    QCheckBox* Check3;
    QLineEdit* TxtRfid;
    QLabel* LblRfid1;
    QPushButton* Command5;  // "지우기"
    QPushButton* Command3;
    QPushButton* Command4;
    QLabel* Label21;
    QPushButton* Command6;  // "버전업데이트"

private:
    QSerialPort* MSComm1 = nullptr;
    RfidReading* m_reading = nullptr;
};
