#include "page_tab7.h"

#include "filelist.h"
#include "flexgrid.h"
#include "twips.h"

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
}
