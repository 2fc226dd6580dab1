/*
 * Joins three tools in one tab set: a user grid, a check of a number typed in two parts, and a
 * card reader with a version button. For the reader, Port_Open opens the chosen port, arriving
 * bytes go to m_reading, and its two signals fill the text box and the large label. m_reading
 * exists from the constructor on, but MSComm1 is null until the first Port_Open. The other buttons
 * work on their own and share no state with the reader, except that one clears its two displays.
 */
#include "page_tests.h"

#include "flexgrid.h"
#include "itcontrols.h"
#include "itgrids.h"
#include "itrules.h"
#include "connections.h"
#include "frm1main.h"
#include "itsettings.h"
#include "messages.h"
#include "ownwrite.h"
#include "pcclock.h"
#include "rfidreading.h"
#include "rightslists.h"
#include "routines.h"
#include "pagefit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QTabWidget>

PageTests::PageTests(QWidget* parent)
    : ItPage(QStringLiteral("test4"), parent)
{
    setObjectName(QStringLiteral("PageTests"));
    SSTab2 = Named<QTabWidget>(this, "SSTab2");
    KeepGridsInside(SSTab2);
    PlaceOnPage(SSTab2, 60, 690, 14785, 8815);

    auto* users = new QWidget;
    Msfg40 = MakeItGrid(users, QStringLiteral("Msfg40"));
    PlaceOnPage(Msfg40, 60, 480, 14500, 6000);

    auto* resident = new QWidget;
    Label19 = Named<QLabel>(resident, "Label19", QStringLiteral(" 주민번호체크"));
    Text2 = Named<QLineEdit>(resident, "Text2");
    Text2->setMaxLength(6);
    Label20 = Named<QLabel>(resident, "Label20", QStringLiteral("-"));
    Text3 = Named<QLineEdit>(resident, "Text3");
    Text3->setMaxLength(7);
    Command2 = Named<QPushButton>(resident, "Command2", QStringLiteral("check"));
    PlaceRowOnPage(240, 720, 330, 90, {{Label19}, {Text2, 1100}, {Label20}, {Text3, 1300}, {Command2, 1000}});

    auto* reader = new QWidget;
    Label27 = Named<QLabel>(reader, "Label27", QStringLiteral("포트번호"));
    Port1 = Named<QComboBox>(reader, "Port1");
    Port1->setEditable(true);
    for (int i = 1; i <= 9; ++i)
        Port1->addItem(QString::number(i));
    Port1->setCurrentText(QStringLiteral("1"));
    Check3 = Named<QCheckBox>(reader, "Check3", QStringLiteral("RS232일때 반드시 CHECK"));
    Check3->setStyleSheet(QStringLiteral("color: red"));
    Check3->setChecked(true);
    PlaceRowOnPage(240, 720, 330, 120, {{Label27}, {Port1, 800}, {Check3}});
    TxtRfid = Named<QLineEdit>(reader, "TxtRfid");
    TxtRfid->setReadOnly(true);
    PlaceOnPage(TxtRfid, 240, 1200, 5000, 330);
    LblRfid1 = Named<QLabel>(reader, "LblRfid1");
    LblRfid1->setFrameShape(QFrame::Box);
    LblRfid1->setAlignment(Qt::AlignCenter);
    QFont big = LblRfid1->font();
    big.setFamilies({QStringLiteral("HY견고딕"), QStringLiteral("NanumGothic ExtraBold"), QStringLiteral("NanumGothic")});
    big.setBold(true);
    big.setPointSizeF(20.25);
    LblRfid1->setFont(big);
    PlaceOnPage(LblRfid1, 240, 1650, 5000, 750);
    Command5 = Named<QPushButton>(reader, "Command5", QStringLiteral("지우기"));
    Command3 = Named<QPushButton>(reader, "Command3", QStringLiteral("Command3"));
    Command4 = Named<QPushButton>(reader, "Command4", QStringLiteral("Command3"));
    Label21 = Named<QLabel>(reader, "Label21", QStringLiteral("Label21"));
    PlaceRowOnPage(240, 2600, 390, 120, {{Command5, 1100}, {Command3, 1300}, {Command4, 1300}, {Label21, 1500}});
    Command6 = Named<QPushButton>(reader, "Command6", QStringLiteral("버전업데이트"));
    PlaceOnPage(Command6, 240, 3200, 1800, 390);

    SSTab2->addTab(users, QStringLiteral("XOV 사용자"));
    SSTab2->addTab(resident, QStringLiteral("Tab 1"));
    SSTab2->addTab(reader, QStringLiteral("rfid카드리더"));
    SSTab2->setCurrentIndex(1);

    m_reading = new RfidReading(this);
    // toggled reports later changes only, and Check3 was checked before the connection, so its
    // present state is handed over here.
    m_reading->setPaced(Check3->isChecked());
    connect(Check3, &QCheckBox::toggled, m_reading, &RfidReading::setPaced);
    connect(m_reading, &RfidReading::textChanged, TxtRfid, &QLineEdit::setText);
    connect(m_reading, &RfidReading::numberChanged, LblRfid1, &QLabel::setText);
    // activated comes from the user's choice, not from setCurrentText, so showing "1" at the start
    // opens no port. It also comes when the same entry is picked again, which closes and reopens
    // that port.
    connect(Port1, &QComboBox::activated, this, &PageTests::Port_Open);

    connect(Command2, &QPushButton::clicked, this, &PageTests::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &PageTests::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &PageTests::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &PageTests::Command6_Click);
    connect(Text2, &QLineEdit::textChanged, this, &PageTests::Text2_Change);
    connect(Text3, &QLineEdit::textChanged, this, &PageTests::Text3_Change);
}

void PageTests::LayoutGrids()
{
    LayoutItGrid(*Msfg40);
}

// Runs on every change but acts only at the full six characters. "123456" moves the focus on to
// Text3; "12a456" keeps it here with the text selected, so the next key replaces it.
void PageTests::Text2_Change()
{
    if (Text2->text().size() != 6)
        return;
    if (IsDigitsOnly(Text2->text())) {
        Text3->setFocus();
    } else {
        Text2->setFocus();
        Text2->selectAll();
    }
}

// Acts at seven characters only, so typing is not interrupted earlier. Digits move the focus to
// the check button; anything else brings a message and leaves the focus where it was.
void PageTests::Text3_Change()
{
    if (Text3->text().size() != 7)
        return;
    if (IsDigitsOnly(Text3->text()))
        Command2->setFocus();
    else
        MsgBox(QStringLiteral("숫자만 입력가능합니다."));
}

// The change handlers guide the focus but reject nothing, so the digits are tested again here. The
// parts are joined without the hyphen: "123456" and "7890123" are checked as "1234567890123".
void PageTests::Command2_Click()
{
    if (!IsDigitsOnly(Text2->text()) || !IsDigitsOnly(Text3->text())) {
        MsgBox(QStringLiteral("숫자만 입력하세요"));
        return;
    }
    MsgBox(IsValidResidentNo(Text2->text() + Text3->text()) ? QStringLiteral("맞는 주민번호")
                                                            : QStringLiteral("맞지 않는 주민번호"));
}

// The day is not padded with zeros, so the length varies: 5 March 2024 is day 31 + 29 + 5 = 65 and
// gives "12465", while 31 December 2024 gives "124366".
QString PageTests::DayOfYearText(const QDate& day)
{
    return QStringLiteral("1") + day.toString(QStringLiteral("yy")) + QString::number(day.dayOfYear());
}

void PageTests::Command3_Click()
{
    Label21->setText(DayOfYearText(PcToday()));
}

// Clears the displays but not the buffer of m_reading, so a paced reading still under way appears
// when it ends.
void PageTests::Command5_Click()
{
    TxtRfid->clear();
    LblRfid1->clear();
}

void PageTests::Command6_Click()
{
    PublishVersion(ProgramVersion());
}

void PageTests::PublishVersion(const QString& version)
{
    // The button shows only for the publishers; the handler asks again.
    if (!IsInRightsList(QStringLiteral("VersionPublishers")))
        return;
    const OwnWriteOutcome published = RunOwnWrite(QStringLiteral("PublishVersion"), VersionPublishStatement(version),
                                                  QueryFailureBoxOptions(Db::Erp));
    // The message needs both a successful write and exactly one changed row; a statement that
    // matched no row ends without this box.
    if (published && published.rows == 1)
        MsgBox(QStringLiteral("업데이트완료"));
}

// Port numbers count from 1 and device numbers from 0: port 1 is the prefix followed by 0, port 9
// the prefix followed by 8.
QString PageTests::PortDevice(int n)
{
    return ItSerialDevicePrefix() + QString::number(n - 1);
}

bool PageTests::PortIsOpen() const
{
    return MSComm1 && MSComm1->isOpen();
}

void PageTests::Port_Open()
{
    // The port object is made once and reused, so its two handlers are connected once; connecting
    // them at every opening would run them several times for each arrival.
    if (!MSComm1) {
        MSComm1 = new QSerialPort(this);
        connect(MSComm1, &QSerialPort::readyRead, this, [this] { m_reading->received(MSComm1->readAll()); });
        connect(MSComm1, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
            // The signal can also carry NoError, which is no event of the line and must not empty
            // the text box.
            if (e != QSerialPort::NoError)
                m_reading->otherEvent();
        });
    }
    // An open port cannot be opened again, so the old one is closed first, even when the new
    // choice then fails.
    if (MSComm1->isOpen())
        MSComm1->close();
    bool ok = false;
    // The box is editable, so its text may be no number; ok is then false and control goes
    // straight to the message.
    const int port = Port1->currentText().trimmed().toInt(&ok);
    if (ok && port >= 1) {
        MSComm1->setPortName(PortDevice(port));
        MSComm1->setReadBufferSize(1024);
        // The chain stops at the first step that fails. The port may be open by then, for example
        // when the parity is refused, which is why the failure branch below asks isOpen() before
        // closing.
        ok = MSComm1->open(QIODevice::ReadOnly) && MSComm1->setBaudRate(QSerialPort::Baud9600)
             && MSComm1->setParity(QSerialPort::NoParity) && MSComm1->setDataBits(QSerialPort::Data8)
             && MSComm1->setStopBits(QSerialPort::OneStop) && MSComm1->setFlowControl(QSerialPort::NoFlowControl);
        // The lines stay off; a device without them (a pseudo-terminal) is no failure.
        if (ok) {
            MSComm1->setDataTerminalReady(false);
            MSComm1->setRequestToSend(false);
            MSComm1->clearError();
        }
    }
    if (!ok) {
        if (MSComm1->isOpen())
            MSComm1->close();
        MsgBox(QStringLiteral("포트연결오류입니다. 전산팀 문의"));
    }
}
