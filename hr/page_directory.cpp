/*
 * Looks up customers in an address book and shows their telephones in a small frame over the grid.
 * The two filter boxes feed one query that fills Msfg0. A double click on a filled telephone cell
 * takes the customer number from that row, runs a second query and fills Msfg1tel inside the
 * hidden frame Fme01. The frame is then moved over the cell and shown until its button empties and
 * hides it again.
 */
#include "page_directory.h"

#include "addressdirectory.h"
#include "addressgrids.h"
#include "connections.h"
#include "controls.h"
#include "flexgrid.h"
#include "hrgrids.h"
#include "recordset.h"
#include "twips.h"
#include "pagefit.h"

#include <QGroupBox>
#include <QHeaderView>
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

    // The pop-up: light green, its caption blue, the telephone grid and the close button.
    Fme01 = new QGroupBox(this);
    KeepGridsInside(Fme01);
    Fme01->setObjectName(QStringLiteral("Fme01"));
    Fme01->setStyleSheet(QStringLiteral(
        "QGroupBox#Fme01 { background-color: rgb(192,255,192); border: 1px solid gray; margin-top: 0px; padding-top: 1.2em; }"
        "QGroupBox#Fme01::title { color: rgb(0,0,255); subcontrol-origin: padding; subcontrol-position: top left; left: 4px; top: 2px; }"));
    PlaceOnPage(Fme01, 4000, 2000, 3405, 1440);
    Msfg1tel = new FlexGrid(Fme01);
    Msfg1tel->setObjectName(QStringLiteral("Msfg1tel"));
    Place(Msfg1tel, 30, 270, 3330, 1125);
    Cmd01 = PictureButton(Fme01, "Cmd01", QStyle::SP_TitleBarCloseButton, QString(), QString());
    Cmd01->setIconSize(QSize(12, 12));
    Cmd01->setAutoRaise(true);
    Place(Cmd01, 3405 - 300 - 30, 0, 300, 285);
    Fme01->hide();

    connect(Msfg0, &FlexGrid::DblClick, this, &PageDirectory::Msfg0_DblClick);
    connect(Cmd01, &QToolButton::clicked, this, &PageDirectory::Cmd01_Click);
}

void PageDirectory::LayoutGrids()
{
    LayoutGrid(*Msfg0, DirectoryHeadings());
    // No header row: the telephones start at the top.
    LayoutGrid(*Msfg1tel, PhoneHeadings(), 2);
    Msfg1tel->horizontalHeader()->hide();
    Msfg1tel->setRow(0);
}

void PageDirectory::Query()
{
    // The heading row stays and the old rows go before the query runs, so a failed query leaves an
    // empty grid and not the answer to earlier filters.
    Msfg0->setRows(1);
    RecordSet rs;
    // The address box is passed before the name box, the reverse of their order on the page.
    if (OpenQuery(AddressDirectoryStatement(Txt01->text(), Txt00->text(), DirectoryNumberRule::WholeFive, false), rs))
        FillAddressDirectory(*Msfg0, rs);
}

void PageDirectory::Cmd01_Click()
{
    Fme01->setTitle(QString());
    Msfg1tel->setRows(1);   // no number or colour stays behind
    Msfg1tel->setRows(2);
    Fme01->hide();
}

void PageDirectory::Msfg0_DblClick()
{
    // The row under the pointer must be a data row: with 11 rows, 1 to 10 pass, while the heading
    // (0) and the space outside the rows end here.
    const int row = Msfg0->MouseRow();
    if (row < 1 || row >= Msfg0->Rows())
        return;
    // From here on the row comes from the selection, not from the pointer test above.
    Msfg0->setRow(Msfg0->RowSel());
    const int r = Msfg0->Row();
    if (Msfg0->Col() != AddressDirectoryColumn::Phone || Msfg0->TextMatrix(r, AddressDirectoryColumn::Phone).trimmed().isEmpty())
        return;
    bool isNumber = false;
    // The query needs a whole number, so a cell that holds none opens no pop-up. "00123" is looked
    // up as 123, while the title below keeps the cell's own text.
    const qint64 number = Msfg0->TextMatrix(r, AddressDirectoryColumn::Number).trimmed().toLongLong(&isNumber);
    if (!isNumber)
        return;
    RedrawOff off(*Msfg0);
    Fme01->setTitle(Msfg0->TextMatrix(r, AddressDirectoryColumn::Number) + QStringLiteral(" [") + Msfg0->TextMatrix(r, AddressDirectoryColumn::Name) + QStringLiteral("]"));

    // One row per telephone of the customer; one empty row when there is none.
    {
        // This guard ends with its block, before the frame is placed and shown.
        RedrawOff offTel(*Msfg1tel);
        Msfg1tel->setRows(1);
        Msfg1tel->setRows(2);
        RecordSet rs;
        if (OpenQuery(AddressPhonesStatement(number), rs))
            FillAddressPhones(*Msfg1tel, rs);
        rs.close();
    }

    // Over the cell: 500 twips right of its left edge, 20 twips below its top.
    Fme01->move(PopupPointOverCell(*Msfg0, r, AddressDirectoryColumn::Phone, this, Fme01->size()));
    Fme01->show();
    Fme01->raise();
}
