#include "frmact3.h"

#include "connections.h"
#include "controls.h"
#include "flexgrid.h"
#include "frmact2.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "loginstate.h"
#include "messages.h"
#include "ownwrite.h"
#include "picturebutton.h"
#include "twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QToolButton>

using namespace treasury;

namespace {
QLineEdit* batchBox(QWidget* parent, const char* name, int left, int width, int maxLength)
{
    QLineEdit* t = MakeTextBox(parent, name);
    t->setAlignment(Qt::AlignCenter);
    t->setMaxLength(maxLength);
    Place(t, left, 420, width, 285);
    return t;
}

QLabel* dialogLabel(QWidget* parent, const char* name, const QString& text, int left)
{
    QLabel* l = MakeLabel(parent, name, text);
    Place(l, left, 450);
    return l;
}
} // namespace

FrmAct3::FrmAct3(QWidget* parent)
    : QDialog(parent)
{
    SetUpLedgerDialog(*this, "FrmAct3", QStringLiteral("상태코드95변경"), 5100, 5400);

    TxtBatch = batchBox(this, "TxtBatch", 90, 900, 4);
    Label1 = dialogLabel(this, "Label1", QStringLiteral("년"), 1020);
    Text1 = batchBox(this, "Text1", 1290, 450, 2);
    Label2 = dialogLabel(this, "Label2", QStringLiteral("월"), 1770);
    LblH = MakeLabel(this, "LblH", QString());
    LblH->setAlignment(Qt::AlignCenter);
    LblH->setAutoFillBackground(true);
    LblH->setStyleSheet(QStringLiteral("background-color: rgb(192,255,255);"));
    Place(LblH, 2040, 450, 855, 225);
    Label3 = dialogLabel(this, "Label3", QStringLiteral("건"), 2940);
    CmdExe = PictureButton(this, "CmdExe", QStyle::SP_DialogApplyButton, QStringLiteral("실행"), QString());
    Place(CmdExe, 3240, 240, 585, 555);
    CmdQry = PictureButton(this, "CmdQry", QStyle::SP_BrowserReload, QStringLiteral("조회"), QStringLiteral("일일매출조회"));
    Place(CmdQry, 3840, 240, 585, 555);
    Command1 = PictureButton(this, "Command1", QStyle::SP_DialogSaveButton, QStringLiteral("엑셀"), QStringLiteral("일일매출조회"));
    Place(Command1, 4440, 240, 555, 555);

    Msfg1 = new FlexGrid(this);
    Msfg1->setObjectName(QStringLiteral("Msfg1"));
    Place(Msfg1, 90, 960, 4920, 4320);
    // The load: widths, heights and headers.
    SetGridHeadings(*Msfg1, {{"No", 700}, {"문서번호", 1200}, {" 1번금액", 1200}, {"합계금액", 1200}});

    connect(CmdQry, &QToolButton::clicked, this, &FrmAct3::CmdQry_Click);
    connect(CmdExe, &QToolButton::clicked, this, &FrmAct3::CmdExe_Click);
    connect(Command1, &QToolButton::clicked, this, &FrmAct3::Command1_Click);
    connect(Msfg1, &FlexGrid::Click, this, [this] { GridSortByHeaderNum(*Msfg1); });
    // The inquiry button is the default button: Enter presses it.
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* s = new QShortcut(QKeySequence(key), this);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, CmdQry, &QToolButton::click);
    }
}

void FrmAct3::CmdQry_Click()
{
    ListOneWonDocuments(TxtBatch->text(), LblH, Msfg1);
}

void FrmAct3::CmdExe_Click()
{
    // Nothing else guards the run: the right of the one-won dialog's runs, before the question.
    if (!MayCorrectLedger(gDeptName)) {
        MsgBox(QStringLiteral("자금팀만 사용가능합니다."));
        return;
    }
    if (MsgBox(TxtBatch->text() + QStringLiteral(" 배치번호를 update 하시겠습니까?"), MsgButton::Ok | MsgButton::Cancel,
               MsgIcon::Exclamation, QStringLiteral("확인"))
        != MsgButton::Ok)
        return;
    const auto batch = ReadBatchNumber(TxtBatch->text());
    if (!batch) {
        MsgBox(QStringLiteral("배치번호는 번호만 입력합니다."));
        return;
    }
    // Its box is a text without the database's reason.
    RunOwnWrite(
        QStringLiteral("FrmAct3"), QString(),
        [&](Transaction&, SqlBuilder& q, QString&) {
            q = OneWonUpdate(*batch);
            return true;
        },
        nullptr, nullptr,
        {.commit = OwnWriteCommit::Always,
         .failureBox = [](const QString&, const DbError&) { MsgBox(QStringLiteral("1원차이 UPDATE중 오류가 발생하였습니다.")); }});
}

void FrmAct3::Command1_Click()
{
    int last = 0;
    GridToExcel(*Msfg1, last);
}
