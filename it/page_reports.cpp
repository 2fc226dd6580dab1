#include "page_reports.h"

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
        Opt전산리포트[i] = new QRadioButton(QString::fromUtf8(captions[i]), Frame3);
        Opt전산리포트[i]->setObjectName(QStringLiteral("Opt전산리포트(%1)").arg(i));
        Place(Opt전산리포트[i], 240, 360 + i * 450, 2500, 330);
    }
    Opt전산리포트[0]->setChecked(true);
    Cmd전산리포트 = PictureButton(Frame3, "Cmd전산리포트", QStyle::SP_FileDialogDetailedView,
                                      QStringLiteral("출력"), QStringLiteral("프린트(출력)"));
    Place(Cmd전산리포트, 3000, 900, 900, 750);

    // The weighbridge password has no change of its own in this program: the button stays off.
    Label35 = Named<QLabel>(this, "Label35", QStringLiteral("계근대 수동비밀번호변경"));
    TxtPass = Named<QLineEdit>(this, "TxtPass");
    TxtPass->setEchoMode(QLineEdit::Password);
    CmdPass = Named<QPushButton>(this, "CmdPass", QStringLiteral("변경"));
    CmdPass->setEnabled(false);
    PlaceRowOnPage(240, 3300, 330, 90, {{Label35}, {TxtPass, 1800}, {CmdPass, 900}});
}
