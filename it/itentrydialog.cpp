#include "itentrydialog.h"

#include "connections.h"
#include "frmit1.h"
#include "itcontrols.h"
#include "itrules.h"
#include "messages.h"
#include "ownwrite.h"
#include "recordset.h"
#include "pagefit.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>

ItEntryDialog::ItEntryDialog(const QString& name, const QString& tabCaption, int width, int height,
                             QWidget* parent)
    : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(QStringLiteral("등록"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFixedSize(px(width), px(height));

    Image1 = Named<QLabel>(this, "Image1", QStringLiteral("TESMAR"));
    QFont logo = Image1->font();
    logo.setBold(true);
    logo.setItalic(true);
    logo.setPointSize(14);
    Image1->setFont(logo);
    Image1->setStyleSheet(QStringLiteral("color: %1").arg(Bgr(0x00800000).name()));
    Place(Image1, 150, 120, 2400, 540);

    CmdSave = Named<QPushButton>(this, "CmdSave", QStringLiteral("저장"));
    CmdSave->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    CmdSave->setToolTip(QStringLiteral("저장한다"));
    CmdSave->setDefault(true);
    CmdExit = Named<QPushButton>(this, "CmdExit", QStringLiteral("종료"));
    CmdExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    CmdExit->setToolTip(QStringLiteral("종료"));
    CmdExit->setAutoDefault(false);
    Place(CmdSave, width - 2500, 150, 1100, 480);
    Place(CmdExit, width - 1320, 150, 1100, 480);

    SSTab1 = Named<QTabWidget>(this, "SSTab1");
    KeepGridsInside(SSTab1);
    m_page = new QWidget;
    m_page->setObjectName(QStringLiteral("Page1"));
    m_page->setAutoFillBackground(true);
    m_page->setPalette(pal);
    SSTab1->addTab(m_page, tabCaption);
    Place(SSTab1, 90, 780, width - 240, height - 900);

    Chk01 = Named<QCheckBox>(m_page, "Chk01", QStringLiteral("신규"));

    connect(CmdExit, &QPushButton::clicked, this, &ItEntryDialog::CmdExit_Click);
    connect(Chk01, &QCheckBox::clicked, this, &ItEntryDialog::Chk01_Click);
}

void ItEntryDialog::setKeyBox(QLineEdit* box)
{
    m_keyBox = box;
    box->setEnabled(false);
    box->setAlignment(Qt::AlignCenter);
}

void ItEntryDialog::CmdExit_Click()
{
    reject();
}

void ItEntryDialog::Chk01_Click()
{
    if (Chk01->isChecked()) {
        m_keptKey = m_keyBox->text();
        m_keyBox->clear();
    } else {
        m_keyBox->setText(m_keptKey);
    }
}

void ItEntryDialog::saveEntry(const QString& table, const QString& keyColumn, const std::function<bool()>& read,
                              const std::function<SqlBuilder(int key, bool isNew)>& write)
{
    const QString saveError = QStringLiteral("저장오류 발생!!!");
    if (!FrmIT1::HasItMenuRight()) {
        MsgBox(QStringLiteral("권한이 없습니다."));
        return;
    }
    // The values are checked before the question: a refused value is told without asking first.
    if (!read())
        return;
    if (MsgBox(QStringLiteral("저장하시겠습니까?"), MsgButton::Yes | MsgButton::No, MsgIcon::Exclamation)
        != MsgButton::Yes)
        return;
    m_keyBox->setText(m_keyBox->text().trimmed());
    const bool isNew = m_keyBox->text().isEmpty();
    int key = 0;
    const OwnWriteOutcome saved = RunOwnWrite(
        QStringLiteral("saveEntry"), saveError,
        [&](Transaction& t, SqlBuilder& q, QString&) {
            bool keyOk = true;
            if (isNew) {
                // The next free key, read inside the save (the key is unique: of two users adding an
                // entry at once the second save fails and stores nothing).
                RecordSet rs;
                keyOk = t.query(NextKeyQuery(keyColumn, table), rs)
                        == QueryOutcome::Rows;
                key = keyOk ? rs.value(0).toInt() : 0;
                keyOk = keyOk && key > 0;
            } else {
                key = m_keyBox->text().toInt(&keyOk);
            }
            if (keyOk)
                q = write(key, isNew);
            return keyOk;
        },
        nullptr, nullptr, {.commit = OwnWriteCommit::Always});
    if (!saved)
        return;
    if (isNew && saved.rows > 0) {
        // The new entry is the one shown now: the next save changes it, and 신규 says so.
        m_keyBox->setText(QString::number(key));
        m_keptKey = m_keyBox->text();
        Chk01->setChecked(false);
    }
    // An entry another user deleted meanwhile is changed by no row: nothing was saved.
    SaySaved(saved, QStringLiteral("저장하였습니다."));
}

void ItEntryDialog::selectOnFocus(QLineEdit* box)
{
    box->installEventFilter(this);
}

bool ItEntryDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}
