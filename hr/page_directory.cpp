#include "page_directory.h"

#include "controls.h"
#include "flexgrid.h"
#include "hrgrids.h"
#include "twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace hr;

PageDirectory::PageDirectory(QWidget* parent)
    : HrPage(QStringLiteral("거래처조회"), parent)
{
    setObjectName(QStringLiteral("PageDirectory"));
    Label18 = MakeLabel(this, "Label18", QStringLiteral("거래처명"));
    PlaceOnPage(Label18, 120, kRowTop + 45);
    Txt00 = MakeTextBox(this, "Txt00");
    PlaceOnPage(Txt00, 900, kRowTop, 2000, kBoxHeight);
    Lbladdr = MakeLabel(this, "Lbladdr", QStringLiteral("주소"));
    PlaceOnPage(Lbladdr, 3100, kRowTop + 45);
    Txt01 = MakeTextBox(this, "Txt01");
    PlaceOnPage(Txt01, 3600, kRowTop, 3000, kBoxHeight);
    LblAmt = MakeLabel(this, "LblAmt", QString());
    PlaceOnPage(LblAmt, 6800, kRowTop + 45, 3000, 240);
    Msfg0 = NewPageGrid(this, "Msfg0", 60, kGridTop, 14745, 8665);
    Msfg0->setFixedCols(1);

    // The pop-up: light green, a blue caption, the telephone grid and the close button.
    Fme01 = new QFrame(this);
    Fme01->setObjectName(QStringLiteral("Fme01"));
    Fme01->setFrameShape(QFrame::Box);
    Fme01->setAutoFillBackground(true);
    QPalette pal = Fme01->palette();
    pal.setColor(QPalette::Window, QColor(192, 255, 192));
    Fme01->setPalette(pal);
    PlaceOnPage(Fme01, 4000, 2000, 3405, 1440);
    Fme01Caption = MakeLabel(Fme01, "Fme01Caption", QString());
    Fme01Caption->setStyleSheet(QStringLiteral("color: blue;"));
    Place(Fme01Caption, 60, 15, 3000, 240);
    Msfg1tel = new FlexGrid(Fme01);
    Msfg1tel->setObjectName(QStringLiteral("Msfg1tel"));
    Place(Msfg1tel, 30, 270, 3330, 1125);
    Cmd01 = PictureButton(Fme01, "Cmd01", QStyle::SP_TitleBarCloseButton, QString(), QString());
    Cmd01->setIconSize(QSize(12, 12));
    Place(Cmd01, 3405 - 300 - 30, 0, 300, 285);
    Fme01->hide();
}

void PageDirectory::LayoutGrids()
{
    LayoutGrid(*Msfg0, DirectoryHeadings());
    LayoutGrid(*Msfg1tel, PhoneHeadings(), 2);
    Msfg1tel->setRow(0);
}
