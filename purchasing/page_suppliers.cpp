/*
 * Lists the suppliers that match an address and the supplier box, and opens a small frame with all
 * telephone numbers of one of them. The address comes from the page's own box, the supplier text
 * from the shared filter; the period and the other filter values play no part. A double-click on a
 * filled telephone cell runs a second query for that supplier, fills the inner grid and places the
 * frame beside the cell. Closing goes through Cmd01_Click, by the button or by a double-click on
 * another cell, so the frame is emptied in one place.
 */
#include "page_suppliers.h"

#include "addressdirectory.h"
#include "addressgrids.h"
#include "connections.h"
#include "flexgrid.h"
#include "purchasingrules.h"
#include "recordset.h"
#include "pagefit.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

using namespace purchasing;

std::optional<qint64> DirectorySupplierNumber(const QString& supplierText)
{
    // SupplierDirectoryStatement passes the same FirstFive rule. The two have to change together,
    // or this function would name another supplier than the list shows.
    return DirectoryAddressNumber(supplierText, DirectoryNumberRule::FirstFive);
}

PageSuppliers::PageSuppliers(QWidget* parent)
    : PurchasingPage(QStringLiteral("거래처"), parent)
{
    setObjectName(QStringLiteral("PageSuppliers"));
    Lbladdr = new QLabel(QStringLiteral("주소"), this);
    Lbladdr->setObjectName(QStringLiteral("Lbladdr"));
    PlaceOnPage(Lbladdr, 120, 480);
    TxtAddr = new QLineEdit(this);
    TxtAddr->setObjectName(QStringLiteral("TxtAddr"));
    PlaceOnPage(TxtAddr, 660, 435, 4200, 315);
    Msfg1 = MakePageGrid(this, "Msfg1", kControlRowDrop);

    // The telephone frame, shown over the grid beside a telephone cell.
    Fme01 = new QGroupBox(this);
    KeepGridsInside(Fme01);
    Fme01->setObjectName(QStringLiteral("Fme01"));
    Fme01->setStyleSheet(QStringLiteral(
        "QGroupBox#Fme01 { background-color: rgb(192,255,192); border: 1px solid gray; margin-top: 0px; padding-top: 1.4em; }"
        "QGroupBox#Fme01::title { color: rgb(0,0,255); subcontrol-origin: padding; subcontrol-position: top left; left: 6px; top: 3px; }"));
    PlaceOnPage(Fme01, 3000, 1500, 3900, 2100);
    Cmd01 = new QToolButton(Fme01);
    Cmd01->setObjectName(QStringLiteral("Cmd01"));
    Cmd01->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    Cmd01->setAutoRaise(true);
    // Positions inside the frame count from its own corner: 3900 - 330 = 3570, and with a width of
    // 300 the button ends 30 twips short of the right edge.
    Place(Cmd01, 3900 - 330, 0, 300, 300);
    Msfg1tel = new FlexGrid(Fme01);
    Msfg1tel->setObjectName(QStringLiteral("Msfg1tel"));
    Place(Msfg1tel, 60, 360, 3780, 1680);
    Fme01->hide();

    connect(Msfg1, &FlexGrid::DblClick, this, [this] { Msfg1_DblClick(Msfg1->MouseRow(), Msfg1->MouseCol()); });
    connect(Cmd01, &QToolButton::clicked, this, &PageSuppliers::Cmd01_Click);
}

void PageSuppliers::LayoutGrids()
{
    GridLook look;
    look.back = QColor(242, 238, 255);
    look.backFixed = QColor(255, 224, 192);
    look.backBkg = QColor(254, 255, 232);
    look.lines = QColor(128, 128, 255);
    LayoutGrid(*Msfg1, {{"No", 500}, {"직매소", 1500}, {"주민/법인코드", 1500}, {"구분", 800}, {"거래처코드", 800}, {"거래처명", 2500},
               {"우편번호", 1000}, {"주소", 5000}, {"전화번호", 2500}}, look);

    // No header row and no fixed column: the numbers start at the top; one empty row.
    GridLook tel;
    tel.backBkg = QColor(192, 255, 255);
    tel.lines = QColor(192, 192, 192);
    LayoutGrid(*Msfg1tel, {{"", 500}, {"", 3000}}, tel, 0);
    // The hidden header row still counts in setRows, so 2 means one row on view.
    Msfg1tel->horizontalHeader()->hide();
    Msfg1tel->setRows(2);
}

void PageSuppliers::Query(const PurchaseFilter& filter)
{
    // An unsuccessful query then shows no suppliers instead of those of the previous search.
    Msfg1->setRows(1);
    RecordSet rs;
    if (!OpenQuery(SupplierDirectoryStatement(TxtAddr->text(), filter.supplierText), rs))
        return;
    FillAddressDirectory(*Msfg1, rs);
}

void PageSuppliers::Cmd01_Click()
{
    Fme01->setTitle(QString());
    // Going down to the header row drops the old row with its contents, and going up again adds a
    // fresh one; setRows(2) alone would keep the first row.
    Msfg1tel->setRows(1);   // no number or colour stays behind
    Msfg1tel->setRows(2);
    Fme01->hide();
}

void PageSuppliers::Msfg1_DblClick(int row, int col)
{
    if (row < 1 || row >= Msfg1->Rows())
        return;
    Msfg1->setRow(row);
    // The cell is trimmed first, so a telephone of blanks counts as empty and closes the frame.
    if (col != AddressDirectoryColumn::Phone
        || Msfg1->TextMatrix(row, AddressDirectoryColumn::Phone).trimmed().isEmpty()) {
        Cmd01_Click();
        return;
    }
    const QString number = Msfg1->TextMatrix(row, AddressDirectoryColumn::Number);
    const QString name = Msfg1->TextMatrix(row, AddressDirectoryColumn::Name);
    Fme01->setTitle(number + QStringLiteral(" [") + name + QStringLiteral("]"));

    // One row per telephone row of the supplier; one empty row when there is none.
    {
        // The inner block ends the redraw lock before the frame is shown, so the grid can paint
        // its new rows by then.
        RedrawOff off(*Msfg1tel);
        Msfg1tel->setRows(1);
        Msfg1tel->setRows(2);
        RecordSet rs;
        // The supplier number is read back from the grid text; toLongLong gives 0 for a text that
        // is no number.
        if (OpenQuery(AddressPhonesStatement(number.trimmed().toLongLong()), rs))
            FillAddressPhones(*Msfg1tel, rs);
        rs.close();
    }

    // Beside the cell: 500 twips right of its left edge, 20 twips below the row's top.
    Fme01->move(PopupPointOverCell(*Msfg1, row, AddressDirectoryColumn::Phone, this, Fme01->size()));
    Fme01->show();
    // The frame and the main grid are siblings on the page, so it is raised to lie on top.
    Fme01->raise();
}
