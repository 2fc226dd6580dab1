/*
 * Opens one of four reports, chosen by radio button, in the print window, beside a password box
 * whose button is disabled. The index i ties the page together: the captions, the radio buttons
 * and the handler's table of codes and messages are all read with the same i, so a change of order
 * in one has to be made in the others.
 */
#include "page_reports.h"

#include "frmprint.h"
#include "messages.h"
#include "report.h"

#include "itcontrols.h"
#include "itwidgets.h"
#include "picturebutton.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

PageReports::PageReports(QWidget* parent)
    : ItPage(QStringLiteral("리포트"), parent)
{
    setObjectName(QStringLiteral("PageReports"));
    Frame3 = Named<QGroupBox>(this, "Frame3", QStringLiteral("전산팀 리포트"));
    PlaceOnPage(Frame3, 240, 600, 4200, 2400);
    const char* captions[4] = {"ERP ID 사용현황", "컴퓨터 사용현황", "IP 사용현황", "SW 라이센스 현황"};
    for (int i = 0; i < 4; ++i) {
        // Frame3 as common parent makes the four buttons exclude each other: checking one clears
        // the rest.
        Opt전산리포트[i] = new QRadioButton(QString::fromUtf8(captions[i]), Frame3);
        Opt전산리포트[i]->setObjectName(QStringLiteral("Opt전산리포트(%1)").arg(i));
        // The buttons stand 450 apart: the last, i = 3, starts at 360 + 3 * 450 = 1710 and ends at
        // 2040, inside the frame's height of 2400.
        Place(Opt전산리포트[i], 240, 360 + i * 450, 2500, 330);
    }
    Opt전산리포트[0]->setChecked(true);
    Cmd전산리포트 = PictureButton(Frame3, "Cmd전산리포트", QStyle::SP_FileDialogDetailedView,
                                      QStringLiteral("출력"), QStringLiteral("프린트(출력)"));
    Place(Cmd전산리포트, 3000, 900, 900, 750);
    connect(Cmd전산리포트, &QToolButton::clicked, this, &PageReports::Cmd전산리포트_Click);

    // The weighbridge password has no change of its own in this program: the button stays off.
    Label35 = Named<QLabel>(this, "Label35", QStringLiteral("계근대 수동비밀번호변경"));
    TxtPass = Named<QLineEdit>(this, "TxtPass");
    TxtPass->setEchoMode(QLineEdit::Password);
    CmdPass = Named<QPushButton>(this, "CmdPass", QStringLiteral("변경"));
    CmdPass->setEnabled(false);
    PlaceRowOnPage(240, 3300, 330, 90, {{Label35}, {TxtPass, 1800}, {CmdPass, 900}});
}

void PageReports::Cmd전산리포트_Click()
{
    struct List {
        qint16 code;
        const char* missing;
    };
    static const List lists[4] = {{9001, "ERP ID 사용현황 리포트파일이 없습니다."},
                                  {9002, "컴퓨터 사용현황 리포트파일이 없습니다."},
                                  {9003, "IP 사용현황 리포트파일이 없습니다."},
                                  {9004, "소프트웨어 라이센스 현황 리포트파일이 없습니다."}};
    for (int i = 0; i < 4; ++i) {
        if (!Opt전산리포트[i]->isChecked())
            continue;
        qint16 code = lists[i].code;
        QString p1, p2, p3, p4;
        if (ShowReport(code, p1, p2, p3, p4))
            FrmPrint::showModal();
        else
            MsgBox(QString::fromUtf8(lists[i].missing));
        return;
    }
    // Reached only when no button is checked. The constructor checks the first and the group keeps
    // one checked, so an ordinary click ends at the return in the loop.
    MsgBox(QStringLiteral("리포트를 선택하지 않았습니다."));
}
