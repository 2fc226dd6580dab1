/*
 * Builds a tab set with two working grids and two empty pages, then hides it. The tab index
 * decides which grid ExportGrid returns, so the order of the addTab calls and the cases of its
 * switch belong together. The signals connected here are those of the two radio buttons, and both
 * lead to a reset of one column's width.
 */
#include "page_stock.h"

#include "flexgrid.h"
#include "itcontrols.h"
#include "itgrids.h"
#include "pagefit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

PageStock::PageStock(QWidget* parent)
    : ItPage(QStringLiteral("test2"), parent)
{
    setObjectName(QStringLiteral("PageStock"));
    SSTab03 = Named<QTabWidget>(this, "SSTab03");
    KeepGridsInside(SSTab03);
    PlaceOnPage(SSTab03, 60, 690, 14705, 8665);

    // The card list and the stock tools have no rules in this program: their buttons stay off.
    auto* cards = new QWidget;
    Cmd21 = Named<QPushButton>(cards, "Cmd21", QStringLiteral("조회"));
    Cmd22 = Named<QPushButton>(cards, "Cmd22", QStringLiteral("엑셀"));
    Cmd23 = Named<QPushButton>(cards, "Cmd23", QStringLiteral("중복조회"));
    Label11 = Named<QLabel>(cards, "Label11");
    PlaceRowOnPage(120, 420, 330, 90, {{Cmd21, 900}, {Cmd22, 900}, {Cmd23, 1100}, {Label11, 3000}});
    Msfg20 = MakeItGrid(cards, QStringLiteral("Msfg20"));
    PlaceOnPage(Msfg20, 60, 780, 14575, 7865);

    auto* stock = new QWidget;
    ChkF4111 = Named<QCheckBox>(stock, "ChkF4111", QStringLiteral("F4111"));
    ChkF4111->setChecked(true);
    Cmd26 = Named<QPushButton>(stock, "Cmd26", QStringLiteral("조회"));
    PlaceRowOnPage(120, 420, 330, 90, {{ChkF4111}, {Cmd26, 900}});
    Frame2 = Named<QGroupBox>(stock, "Frame2", QString());
    PlaceOnPage(Frame2, 2600, 330, 2200, 450);
    // Both radio buttons are children of Frame2, which makes them exclude each other. The first
    // ends at 120 + 900 = 1020, before the second starts at 1100.
    Opt210 = Named<QRadioButton>(Frame2, "Opt210", QStringLiteral("원료"));
    Place(Opt210, 120, 90, 900, 300);
    Opt211 = Named<QRadioButton>(Frame2, "Opt211", QStringLiteral("제품"));
    Place(Opt211, 1100, 90, 900, 300);
    // setChecked does not emit clicked, so the preset choice does not run Opt21_Click.
    Opt211->setChecked(true);
    Cmd27 = Named<QPushButton>(stock, "Cmd27", QStringLiteral("집계데이타 생성"));
    PlaceOnPage(Cmd27, 5000, 420, 1600, 330);
    Msfg21 = MakeItGrid(stock, QStringLiteral("Msfg21"));
    PlaceOnPage(Msfg21, 60, 780, 14575, 7865);

    for (QPushButton* b : {Cmd21, Cmd22, Cmd23, Cmd26, Cmd27})
        b->setEnabled(false);

    // addTab takes over the pages, which were made without a parent. The cards get index 0 and the
    // stock page index 1, as ExportGrid expects.
    SSTab03->addTab(cards, QStringLiteral("RFID 카드조회"));
    SSTab03->addTab(stock, QStringLiteral("ERP 재고조회"));
    SSTab03->addTab(new QWidget, QStringLiteral("개발중"));
    SSTab03->addTab(new QWidget, QStringLiteral("개발중"));
    // An explicit hide() lasts when the page itself is shown later. The current index still works
    // while hidden: it starts at 0, so ExportGrid gives Msfg20.
    SSTab03->hide();

    connect(Opt210, &QRadioButton::clicked, this, &PageStock::Opt21_Click);
    connect(Opt211, &QRadioButton::clicked, this, &PageStock::Opt21_Click);
}

void PageStock::LayoutGrids()
{
    LayoutItGrid(*Msfg20);
    LayoutItGrid(*Msfg21);
}

// The result is null on the two empty tabs, so a caller has to test it before use.
FlexGrid* PageStock::ExportGrid()
{
    switch (SSTab03->currentIndex()) {
    case 0:
        return Msfg20;
    case 1:
        return Msfg21;
    default:
        return nullptr;
    }
}

void PageStock::Opt21_Click()
{
    Msfg21->setColWidth(6, 3500);
}
