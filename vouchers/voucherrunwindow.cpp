#include "voucherrunwindow.h"

#include "appsettings.h"
#include "connections.h"
#include "controls.h"
#include "menurights.h"
#include "messages.h"
#include "routines.h"
#include "twips.h"
#include "windowregistry.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

VoucherRange DefaultVoucherRange(const QDate& today)
{
    const QString f = QStringLiteral("yyyyMMdd");
    if (today.day() <= 15) {
        const QDate first = QDate(today.year(), today.month(), 1).addMonths(-1);
        return {first.toString(f), first.addDays(first.daysInMonth() - 1).toString(f)};
    }
    return {QDate(today.year(), today.month(), 1).toString(f), today.toString(f)};
}

QString LogStamp(const QDateTime& at)
{
    return at.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
}

VoucherRunWindow::VoucherRunWindow(const QString& name, const QString& caption, const QString& title,
                                   const QString& menuEntry, QWidget* parent)
    : QWidget(parent)
    , m_menuEntry(menuEntry)
{
    setObjectName(name);
    setWindowTitle(caption);
    resize(px(12000), px(9000));

    Label1 = MakeLabel(this, "Label1", title);
    QFont big = Label1->font();
    big.setPointSize(18);
    big.setBold(true);
    Label1->setFont(big);
    Label1->adjustSize();
    Place(Label1, 240, 200);

    Label3 = MakeLabel(this, "Label3", QString());
    Txt승인일1 = MakeTextBox(this, "Txt승인일1");
    Label2 = MakeLabel(this, "Label2", QStringLiteral("~"));
    Txt승인일2 = MakeTextBox(this, "Txt승인일2");
    for (QLineEdit* t : {Txt승인일1, Txt승인일2}) {
        t->setAlignment(Qt::AlignCenter);
        t->setText(QStringLiteral("20170101"));
    }

    Cmd전송 = new QPushButton(QStringLiteral("ERP 자료생성"), this);
    Cmd전송->setObjectName(QStringLiteral("Cmd전송"));
    Cmd메시지삭제 = new QPushButton(QStringLiteral("메시지 삭제"), this);
    Cmd메시지삭제->setObjectName(QStringLiteral("Cmd메시지삭제"));
    CmdFilesave = new QPushButton(QStringLiteral("메시지 저장"), this);
    CmdFilesave->setObjectName(QStringLiteral("CmdFilesave"));
    CmdFilesave->setVisible(false);

    Label4 = MakeLabel(this, "Label4", QString());

    Txt메시지 = new QPlainTextEdit(this);
    Txt메시지->setObjectName(QStringLiteral("Txt메시지"));
    Txt메시지->setLineWrapMode(QPlainTextEdit::NoWrap);
    Txt메시지->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Txt메시지->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    connect(Cmd메시지삭제, &QPushButton::clicked, this, &VoucherRunWindow::Cmd메시지삭제_Click);
}

QLabel* VoucherRunWindow::ColouredLabel(QWidget* parent, const char* name, const QString& text, unsigned bgr)
{
    QLabel* l = MakeLabel(parent, name, text);
    SetTextColour(l, bgr);
    l->adjustSize();
    return l;
}

void VoucherRunWindow::SetTextColour(QLabel* label, unsigned bgr)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Bgr(bgr));
    label->setPalette(p);
}

void VoucherRunWindow::Form_Load()
{
    // A fresh main connection, which also ends a switch to the MIS database; a write that is
    // open on it keeps the connection as it is.
    if (!(gConErp && gConErp->inTransaction()))
        OpenErpConnection();
    if (!gConErp || gConErp->state() != DbConnection::StateOpen) {
        loadFailed(kErrConnectionClosed, QStringLiteral("ERP 데이터베이스에 연결할 수 없습니다."));
        return;
    }
    const VoucherRange r = DefaultVoucherRange(QDate::currentDate());
    Txt승인일1->setText(r.from);
    Txt승인일2->setText(r.to);
    loadMore();
    layoutLower();
}

void VoucherRunWindow::loadFailed(qint64 number, const QString& description)
{
    const QString text = QStringLiteral("Error occured at [ert_cmdOK_Click]\n") + QString::number(number)
        + QLatin1Char(' ') + description;
    MsgBox(text, MsgButton::Ok, MsgIcon::Exclamation);
    PutLogLine(LogStamp(QDateTime::currentDateTime()) + QLatin1Char(' ') + text);
    // Only this window closes; the others keep working.
    QTimer::singleShot(0, this, [this] { CloseWindow(this); });
}

void VoucherRunWindow::Cmd메시지삭제_Click()
{
    Txt메시지->clear();
}

void VoucherRunWindow::PutLogLine(const QString& line)
{
    Txt메시지->setPlainText(line + QLatin1Char('\n') + Txt메시지->toPlainText());
}

bool VoucherRunWindow::CmdFilesave_Click(QString* error)
{
    const QString folder = AppPaths::logDir();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = folder + QStringLiteral(" 폴더를 만들 수 없습니다.");
        return false;
    }
    const QString path = QDir(folder).filePath(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"))
                                               + QStringLiteral(".txt"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(Txt메시지->toPlainText().toUtf8()) < 0) {
        if (error)
            *error = f.errorString();
        return false;
    }
    f.close();
    m_lastLogFile = path;
    return true;
}

double VoucherRunWindow::F_get_dj(const QDate& date) const
{
    return ToJulian(date);
}

bool VoucherRunWindow::CheckWriteRight() const
{
    if (IsMenuEnabled(QStringLiteral("m_it")) && IsMenuEnabled(m_menuEntry))
        return true;
    MsgBox(QStringLiteral("권한이 없습니다."));
    return false;
}

void VoucherRunWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutLower();
}
