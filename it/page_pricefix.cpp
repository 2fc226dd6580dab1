/*
 * Lays out a form for moving the start and expiry dates of prices, with one grid below it. The
 * constructor makes and places the widgets, some at fixed positions and some in rows, and connects
 * no signal. LayoutGrids formats the grid and dereferences it, so it relies on the constructor
 * having made it.
 */
#include "page_pricefix.h"

#include "flexgrid.h"
#include "itcontrols.h"
#include "itgrids.h"
#include "itwidgets.h"

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PagePriceFix::PagePriceFix(QWidget* parent)
    : ItPage(QStringLiteral("test1"), parent)
{
    setObjectName(QStringLiteral("PagePriceFix"));
    Label7 = Named<QLabel>(this, "Label7",
                           QStringLiteral("1. 단가변동에 따른 시작/종료 일자 수정   (위 거래일자의 첫번째일자를 단가수정되는 "
                                          "일자 입력할것)   제외 직매소 ☞"));
    Label7->setWordWrap(true);
    PlaceOnPage(Label7, 120, 700, 6600, 645);
    Txt11 = Named<QLineEdit>(this, "Txt11");
    PlaceOnPage(Txt11, 6800, 1030, 2100, 315);
    Label23 = Named<QLabel>(this, "Label23", QStringLiteral("무입력시 전체 해당됨"));
    // name() gives the colour as #rrggbb text, the form a style sheet takes. The red and blue
    // bytes are equal here, so the result is #800080 in either byte order.
    Label23->setStyleSheet(QStringLiteral("color: %1; font-weight: bold").arg(Bgr(0x00800080).name()));
    PlaceOnPage(Label23, 6800, 700, 2100, 315);

    Label22 = Named<QLabel>(this, "Label22", QStringLiteral("수정할 직매소☞"));
    Txt12 = Named<QLineEdit>(this, "Txt12");
    Label28 = Named<QLabel>(this, "Label28", QStringLiteral("거래처"));
    TxtCust = Named<QLineEdit>(this, "TxtCust");
    PlaceRowOnPage(9100, 1030, 315, 60, {{Label22}, {Txt12, 2000}, {Label28}, {TxtCust, 1300}});
    Label26 = Named<QLabel>(this, "Label26", QStringLiteral("예)  13010,13110"));
    // This has to follow PlaceRowOnPage, which gives Txt12 its position. x() is in pixels, and
    // kTwips turns it back into the units PlaceOnPage takes, so the example stands above the box
    // it explains.
    PlaceOnPage(Label26, Txt12->x() * kTwips, 700, 2000, 315);

    Label25 = Named<QLabel>(this, "Label25", QStringLiteral("품목"));
    TxtLitm = Named<QLineEdit>(this, "TxtLitm");
    Lbl1Cnt = Named<QLabel>(this, "Lbl1Cnt", QStringLiteral("인상일자"));
    Dtp11 = MakeDatePicker(this, "Dtp11");
    Label24 = Named<QLabel>(this, "Label24", QStringLiteral("만료일자"));
    Dtp12 = MakeDatePicker(this, "Dtp12");
    Dtp12->setDate(QDate(2050, 12, 31));
    // The price dates have no rules in this program: the list and the correction stay off.
    Cmd11 = Named<QPushButton>(this, "Cmd11", QStringLiteral("대상 조회"));
    Cmd11->setEnabled(false);
    Lbl11 = Named<QLabel>(this, "Lbl11");
    SetBackColor(Lbl11, Bgr(0x00C0FFFF));
    Lbl11->setAlignment(Qt::AlignCenter);
    Cmd1Up = Named<QPushButton>(this, "Cmd1Up", QStringLiteral("일자수정"));
    Cmd1Up->setEnabled(false);
    PlaceRowOnPage(120, 1360, 315, 60,
                   {{Label25}, {TxtLitm, 1400}, {Lbl1Cnt}, {Dtp11, 1500}, {Label24}, {Dtp12, 1500}, {Cmd11, 1100},
                    {Lbl11, 900}, {Cmd1Up, 1100}});

    Line1 = Named<QFrame>(this, "Line1");
    SetBackColor(Line1, Qt::white);
    PlaceOnPage(Line1, 60, 1700, 14605, 15);
    // Line2 starts at 1715, where Line1 ends (1700 + 15), so the white and the grey strip touch
    // and look like one engraved line. Line2 ends at 1730, and the grid begins 10 units lower at
    // 1740.
    Line2 = Named<QFrame>(this, "Line2");
    SetBackColor(Line2, Bgr(0x00808080));
    PlaceOnPage(Line2, 60, 1715, 14605, 15);

    Msfg11 = MakeItGrid(this, QStringLiteral("Msfg11"));
    PlaceOnPage(Msfg11, 60, 1740, 14605, 7665);
}

void PagePriceFix::LayoutGrids()
{
    LayoutItGrid(*Msfg11);
}
