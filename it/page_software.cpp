/*
 * Lists software licences by the conditions set in the page's boxes. Query builds a new
 * SoftwareFilter through Filter, makes a query of it and loads the result into the grid, and
 * ExportGrid hands out that same grid. The constructor connects none of the boxes, so changing one
 * does not by itself start a query here.
 */
#include "page_software.h"

#include "flexgrid.h"
#include "itcontrols.h"
#include "itgrids.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

PageSoftware::PageSoftware(QWidget* parent)
    : ItPage(QStringLiteral("소프트웨어"), parent)
{
    setObjectName(QStringLiteral("PageSoftware"));
    LblSum = Named<QLabel>(this, "LblSum");
    LblSum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblSum->setFrameShape(QFrame::Panel);
    LblSum->setFrameShadow(QFrame::Sunken);
    ChkSw0 = Named<QCheckBox>(this, "ChkSw0", QStringLiteral("상세조회"));
    ChkSw0->setChecked(true);
    Label36 = Named<QLabel>(this, "Label36", QStringLiteral("제품종류"));
    TxtSw1 = Named<QLineEdit>(this, "TxtSw1");
    Label8 = Named<QLabel>(this, "Label8", QStringLiteral("제품명"));
    TxtSw0 = Named<QLineEdit>(this, "TxtSw0");
    ChkSw1 = Named<QCheckBox>(this, "ChkSw1", QStringLiteral("정상"));
    PlaceRowOnPage(60, 420, 315, 90,
                   {{LblSum, 1500}, {ChkSw0}, {Label36}, {TxtSw1, 1500}, {Label8}, {TxtSw0, 2000}, {ChkSw1}});

    Msfg01 = MakeItGrid(this, QStringLiteral("Msfg01"));
    PlaceOnPage(Msfg01, 60, 780, 14575, 7865);
}

void PageSoftware::LayoutGrids()
{
    LayoutItGrid(*Msfg01);
}

// Texts are trimmed, so a box holding just blanks counts as empty. TxtSw0 is the name and TxtSw1
// the kind, the reverse of their order on the page.
SoftwareFilter PageSoftware::Filter() const
{
    SoftwareFilter f;
    f.detail = ChkSw0->isChecked();
    f.name = TxtSw0->text().trimmed();
    f.kind = TxtSw1->text().trimmed();
    f.normalOnly = ChkSw1->isChecked();
    return f;
}

void PageSoftware::Query()
{
    QueryIntoGrid(*Msfg01, SoftwareListQuery(Filter()));
}

FlexGrid* PageSoftware::ExportGrid()
{
    return Msfg01;
}
