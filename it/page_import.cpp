#include "page_import.h"

#include "flexgrid.h"
#include "itcontrols.h"
#include "itgrids.h"
#include "itwidgets.h"
#include "picturebutton.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QToolButton>

PageImport::PageImport(QWidget* parent)
    : ItPage(QStringLiteral("test12"), parent)
{
    setObjectName(QStringLiteral("PageImport"));
    Fme51 = Named<QGroupBox>(this, "Fme51", QString());
    PlaceOnPage(Fme51, 60, 380, 1900, 690);
    OptErp = Named<QRadioButton>(Fme51, "OptErp", QStringLiteral("ERP"));
    Place(OptErp, 120, 240, 800, 330);
    OptPop = Named<QRadioButton>(Fme51, "OptPop", QStringLiteral("POP"));
    Place(OptPop, 960, 240, 800, 330);
    OptPop->setStyleSheet(QStringLiteral("color: %1").arg(Bgr(0x00800000).name()));
    OptErp->setChecked(true);

    CboOwner = Named<QComboBox>(this, "CboOwner");
    CboOwner->addItems({"PRODDTA", "VODI", "CRPDTA", "SY811", "DD811"});
    CboOwner->setFont(FixedPitchFont());
    Label15 = Named<QLabel>(this, "Label15", QStringLiteral("table명"));
    TxtTable = Named<QLineEdit>(this, "TxtTable");
    TxtTable->setAlignment(Qt::AlignCenter);
    const int afterTable = PlaceRowOnPage(2060, 560, 330, 90, {{CboOwner, 1500}, {Label15}, {TxtTable, 2000}});

    Fme52 = Named<QGroupBox>(this, "Fme52", QString());
    PlaceOnPage(Fme52, afterTable + 150, 380, 1900, 690);
    TxtSheet = Named<QLineEdit>(Fme52, "TxtSheet");
    TxtSheet->setText(QStringLiteral("1"));
    TxtSheet->setAlignment(Qt::AlignCenter);
    Place(TxtSheet, 120, 220, 450, 330);
    Label14 = Named<QLabel>(Fme52, "Label14", QStringLiteral("번째 시트"));
    Place(Label14, 650, 250, 1150, 300);
    TxtRow = Named<QLineEdit>(Fme52, "TxtRow");
    TxtRow->setText(QStringLiteral("1"));
    TxtRow->hide();
    TxtCol = Named<QLineEdit>(Fme52, "TxtCol");
    TxtCol->setText(QStringLiteral("1"));
    TxtCol->hide();

    const int buttons = afterTable + 150 + 1900 + 150;
    Cmd51 = PictureButton(this, "Cmd51", QStyle::SP_DialogOpenButton, QStringLiteral("불러오기"),
                              QStringLiteral("엑셀불러오기"));
    PlaceOnPage(Cmd51, buttons, 380, 900, 690);
    Cmd53 = PictureButton(this, "Cmd53", QStyle::SP_DialogSaveButton, QStringLiteral("DB저장"),
                              QStringLiteral("DB저장하기"));
    PlaceOnPage(Cmd53, buttons + 960, 380, 900, 690);
    Cmd52 = PictureButton(this, "Cmd52", QStyle::SP_TrashIcon, QString(), QStringLiteral("선택한 라인 삭제함"));
    PlaceOnPage(Cmd52, buttons + 2100, 560, 450, 330);
    Label16 = Named<QLabel>(this, "Label16", QStringLiteral("선택라인삭제"));
    PlaceRowOnPage(buttons + 2600, 560, 330, 0, {{Label16}});

    Label17 = Named<QLabel>(this, "Label17", QStringLiteral("엑셀파일 선택 ☞"));
    Lbl_Path = Named<QLabel>(this, "Lbl_Path");
    SetBackColor(Lbl_Path, Bgr(0x00C0FFFF));
    Lbl_Path->setFrameShape(QFrame::Panel);
    Lbl_Path->setFrameShadow(QFrame::Sunken);
    Lbl_Stat = Named<QLabel>(this, "Lbl_Stat");
    ProgressBar1 = Named<QProgressBar>(this, "ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    PlaceRowOnPage(120, 1150, 330, 90, {{Label17}, {Lbl_Path, 7500}, {Lbl_Stat, 1900}, {ProgressBar1, 3000}});

    Label18 = Named<QLabel>(this, "Label18",
                           QStringLiteral("엑셀읽을때에는 제목이 존재하게 하고, 저장할때에는 반드시 제목라인을 없애고 "
                                          "저장해야 합니다.(순번은 읽을때나 저장할때 반드시 필요합니다.)"));
    Label18->setStyleSheet(QStringLiteral("color: red"));
    PlaceRowOnPage(120, 1580, 330, 0, {{Label18}});

    // Six columns and one row; the import writes its headers and lines.
    Msfg05 = MakeItGrid(this, QStringLiteral("Msfg05"), 6);
    PlaceOnPage(Msfg05, 60, 2030, 14575, 6615);
}

void PageImport::Entered()
{
    CboOwner->setCurrentIndex(0);
}
