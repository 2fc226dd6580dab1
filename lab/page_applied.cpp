/*
 * Shows the bill-of-material lines of one kind, dosing or micro, in a grid that borrows its
 * columns from the grid Msfg21 of Page3. Query therefore needs Page3 to exist with its headings
 * laid out, and copies them anew at each call.
 */
#include "page_applied.h"

#include "bomlists.h"
#include "connections.h"
#include "flexgrid.h"
#include "frmlab1.h"
#include "page_transfer.h"
#include "recordset.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

PageApplied::PageApplied(FrmLab1* window)
    : LabPage(window, QStringLiteral("배합비전송(적용)"))
{
    setObjectName(QStringLiteral("PageApplied"));

    Label31 = addLabel("Label31", QStringLiteral("임시배합비"), 150, 450);
    m_kinds = new QButtonGroup(this);
    Opt31 = new QRadioButton(QStringLiteral("DOSING"), this);
    Opt31->setObjectName(QStringLiteral("Opt31"));
    Opt31->setChecked(true);
    PlaceOnPage(Opt31, 1500, 440, 1000, 270);
    Opt32 = new QRadioButton(QStringLiteral("MICRO"), this);
    Opt32->setObjectName(QStringLiteral("Opt32"));
    PlaceOnPage(Opt32, 2600, 440, 1000, 270);
    m_kinds->addButton(Opt31);
    m_kinds->addButton(Opt32);
    Msfg31 = lab::AddGrid(this, "Msfg31", 9, 60, 780, 9050, 7800);

    Label32 = addLabel("Label32", QStringLiteral("적용배합비"), 9350, 450);
    Msfg32 = lab::AddGrid(this, "Msfg32", 11, 9200, 780, 7500, 7800);
}

void PageApplied::Query(const LabQuery& q)
{
    // The lines to apply take the headers of the lines to send; the page's own options choose
    // the kind.
    const FlexGrid& lines = *window()->Page3->Msfg21;
    // Old lines go before the query runs, so a query that fails leaves the headings alone and not
    // the lines of an earlier search.
    Msfg31->setRows(1);
    Msfg31->setCols(lines.Cols());
    for (int c = 0; c < lines.Cols(); ++c) {
        Msfg31->setTextMatrix(0, c, lines.TextMatrix(0, c));
        Msfg31->setColWidth(c, lines.ColWidth(c));
    }
    Msfg31->setRowHeight(0, 300);
    RecordSet rs;
    // Opt31 starts checked and the two options exclude each other, so anything but MICRO counts as
    // dosing.
    if (OpenQuery(lab::BomLinesQuery(q.item, q.from, q.to, Opt32->isChecked() ? FormulaKind::Micro : FormulaKind::Dosing), rs))
        FillBomLines(*Msfg31, rs);
}

void PageApplied::FitHeight(int windowHeightTwips)
{
    // Both grids start at 780, so the same height keeps their lower edges level.
    for (FlexGrid* g : {Msfg31, Msfg32})
        AskHeight(g, windowHeightTwips - 3150);
}
