#include "page_suppliers.h"

#include "connections.h"
#include "digits.h"
#include "flexgrid.h"
#include "recordset.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

using namespace purchasing;

namespace {
// The business unit whose address-book rows are the suppliers.
const char* const kSupplierUnit = "16010";
constexpr int kPhoneCol = 8;
} // namespace

std::optional<qint64> DirectorySupplierNumber(const QString& supplierText)
{
    const QString key = supplierText.trimmed().left(5);
    if (key.size() != 5 || !IsDigitsOnly(key.trimmed()))
        return std::nullopt;
    return key.trimmed().toLongLong();
}

SqlBuilder SupplierDirectoryStatement(const QString& address, const QString& supplierText)
{
    const QString unit = QString::fromLatin1(kSupplierUnit);
    SqlBuilder q;
    q.line(QStringLiteral("select f_get_item('1',a.abmcu) abmcu,trim(a.abtax) abtax,"))
        .line(QStringLiteral("       decode(trim(a.absic),'J','중단자','D','대손자',a.absic) absic,a.aban8,trim(a.abalph) abalph,"))
        .line(QStringLiteral("       decode(length(trim(b.aladd4)),6,substr(trim(b.aladd4),1,3)||'-'||substr(trim(b.aladd4),4,3)) aladd4,"))
        .line(QStringLiteral("       trim(b.aladd1) aladd1,trim(d.wpar1||d.wpph1) phone"))
        .line(QStringLiteral("from   proddta.f0101 a"))
        .line(QStringLiteral("left   join proddta.f0116 b on a.aban8 = b.alan8"))
        .line(QStringLiteral("left   join proddta.f0115 d on a.aban8 = d.wpan8 and d.wprck7 = 1"))
        .line(QStringLiteral("where  trim(a.abmcu) = ") + q.bind(unit));
    if (const QString a = address.trimmed(); !a.isEmpty())
        q.line(QStringLiteral("and    b.aladd1 like ") + q.like(a));
    const QString supplier = supplierText.trimmed();
    if (const auto n = DirectorySupplierNumber(supplier))
        q.line(QStringLiteral("and    a.aban8 = ") + q.bind(*n));
    else if (!supplier.isEmpty())
        q.line(QStringLiteral("and    a.aban8 in (select aban8 from proddta.f0101 where trim(abmcu) = ") + q.bind(unit)
               + QStringLiteral(" and trim(abalph) like ") + q.like(supplier) + QStringLiteral(")"));
    q.line(QStringLiteral("order  by a.aban8"));
    return q;
}

SqlBuilder SupplierPhonesStatement(qint64 an8)
{
    SqlBuilder q;
    q.line(QStringLiteral("select trim(wpphtp) wpp,trim(wpar1)||' '||trim(wpph1) tel from proddta.f0115"))
        .line(QStringLiteral("where  wpan8 = ") + q.bind(an8))
        .line(QStringLiteral("order  by wprck7"));
    return q;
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
    Fme01->setObjectName(QStringLiteral("Fme01"));
    Fme01->setStyleSheet(QStringLiteral(
        "QGroupBox#Fme01 { background-color: rgb(192,255,192); border: 1px solid gray; margin-top: 0px; padding-top: 1.4em; }"
        "QGroupBox#Fme01::title { color: rgb(0,0,255); subcontrol-origin: padding; subcontrol-position: top left; left: 6px; top: 3px; }"));
    PlaceOnPage(Fme01, 3000, 1500, 3900, 2100);
    Cmd01 = new QToolButton(Fme01);
    Cmd01->setObjectName(QStringLiteral("Cmd01"));
    Cmd01->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    Cmd01->setAutoRaise(true);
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
    Msfg1tel->horizontalHeader()->hide();
    Msfg1tel->setRows(2);
}

void PageSuppliers::Query(const PurchaseFilter& filter)
{
    Msfg1->setRows(1);
    RecordSet rs;
    if (!OpenQuery(SupplierDirectoryStatement(TxtAddr->text(), filter.supplierText), rs))
        return;
    const int left = flexAlignLeftCenter, centre = flexAlignCenterCenter;
    GridFillOptions options;
    options.rowHeight = 300;
    FillGrid(*Msfg1, rs,
             {{.col = 1, .field = "abmcu", .align = centre},
              {.col = 2, .field = "abtax", .align = centre},
              {.col = 3, .field = "absic", .align = centre},
              {.col = 4, .field = "aban8", .align = centre},
              {.col = 5, .field = "abalph", .align = left},
              {.col = 6, .field = "aladd4", .align = centre},
              {.col = 7, .field = "aladd1", .align = left},
              {.col = kPhoneCol, .field = "phone", .align = left}},
             options);
}

void PageSuppliers::Cmd01_Click()
{
    Fme01->setTitle(QString());
    Msfg1tel->setRows(1);   // no number or colour stays behind
    Msfg1tel->setRows(2);
    Fme01->hide();
}

void PageSuppliers::Msfg1_DblClick(int row, int col)
{
    if (row < 1 || row >= Msfg1->Rows())
        return;
    Msfg1->setRow(row);
    if (col != kPhoneCol || Msfg1->TextMatrix(row, kPhoneCol).trimmed().isEmpty()) {
        Cmd01_Click();
        return;
    }
    const QString number = Msfg1->TextMatrix(row, 4);
    Fme01->setTitle(number + QStringLiteral(" [") + Msfg1->TextMatrix(row, 5) + QStringLiteral("]"));

    // One row per telephone row of the supplier; one empty row when there is none.
    {
        RedrawOff off(*Msfg1tel);
        Msfg1tel->setRows(1);
        Msfg1tel->setRows(2);
        RecordSet rs;
        if (OpenQuery(SupplierPhonesStatement(number.trimmed().toLongLong()), rs)) {
            GridFillOptions options;
            options.runningNumber = false;
            FillGrid(*Msfg1tel, rs,
                     {{.col = 0, .field = "wpp"},
                      {.col = 1, .field = "tel", .backColor = [](const RecordSet&) { return QColor(255, 255, 0); }}},
                     options);
        }
        rs.close();
    }

    // Beside the cell: 500 twips right of its left edge, 20 twips below the row's top.
    const QRect cell = Msfg1->visualRect(Msfg1->gridModel()->index(row - 1, kPhoneCol));
    const QPoint at = Msfg1->viewport()->mapTo(this, cell.topLeft()) + QPoint(px(500), px(20));
    Fme01->move(at);
    Fme01->show();
    Fme01->raise();
}
