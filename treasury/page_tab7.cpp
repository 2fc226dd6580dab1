#include "page_tab7.h"

#include "appsettings.h"
#include "controls.h"
#include "filelist.h"
#include "flexgrid.h"
#include "messages.h"
#include "twips.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

using namespace treasury;

PageTab7::PageTab7(QWidget* parent)
    : TreasuryPage(QStringLiteral("Tab 7"), parent)
{
    setObjectName(QStringLiteral("PageTab7"));
    Cmd생성 = PageButton(this, "Cmd생성", QStringLiteral("전표생성"), 120, kRowTop - 15, 1200);
    Cmd새로고침 = PageButton(this, "Cmd새로고침", QStringLiteral("새로고침"), 1400, kRowTop - 15, 1200);
    Txt경로1 = PageTextBox(this, "Txt경로1", 2700, kRowTop, 5000);
    Txt경로1->setStyleSheet(QStringLiteral("background-color: rgb(192,255,255);"));
    // The share of the voucher workbooks is the deployment's.
    Txt경로1->setText(GetSetting(QStringLiteral("Treasury"), QStringLiteral("VoucherShareFolder")));
    TxtSheet = PageTextBox(this, "TxtSheet", 7800, kRowTop, 450, 0, Qt::AlignCenter);
    TxtSheet->setText(QStringLiteral("1"));
    Label35 = PageLabel(this, "Label35", QStringLiteral("번째 시트"), 8300, kRowTop + 45);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);
    PlaceOnPage(ProgressBar1, 9400, kRowTop + 30, 3000, 255);
    Lbl_Stat = PageLabel(this, "Lbl_Stat", QString(), 12500, kRowTop + 45);
    PlaceOnPage(Lbl_Stat, 12500, kRowTop + 45, 4000, 240);
    File2 = new FileList(this);
    File2->setObjectName(QStringLiteral("File2"));
    PlaceOnPage(File2, kGridLeft, kGridTop, 3000, 5000);
    // The voucher grid keeps its design: two rows, two columns, one fixed row and column.
    Msfg전표 = new FlexGrid(this);
    Msfg전표->setObjectName(QStringLiteral("Msfg전표"));
    Msfg전표->setFixedCols(1);
    PlaceOnPage(Msfg전표, 3150, kGridTop, 14900, 5000);
    // The voucher button has no work of its own.
    connect(Cmd새로고침, &QPushButton::clicked, this, &PageTab7::Cmd새로고침_Click);
}

void PageTab7::Cmd새로고침_Click()
{
    const QString folder = Txt경로1->text().trimmed();
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir() || !info.isReadable() || !QDir(folder).isReadable()) {
        MsgBox(QStringLiteral("경로오류입니다."));
        return;
    }
    File2->setPath(folder);
}

void PageTab7::P_Bar(int percent)
{
    StepProgressBar(ProgressBar1, percent, Lbl_Stat);
}
