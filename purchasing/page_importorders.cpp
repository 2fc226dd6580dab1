/*
 * Lists import order lines, one grid line per result row, without grouping or a total row. The
 * constructor sets a row of period presets and a hint above the grid; the presets are plain radio
 * buttons here, with no handler attached on this page. A query empties the grid, runs the import
 * order statement with the window's filter and maps its Korean field names to columns.
 */
#include "page_importorders.h"

#include "connections.h"
#include "flexgrid.h"
#include "purchasingrules.h"
#include "receiptfilter.h"
#include "recordset.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using namespace purchasing;

PageImportOrders::PageImportOrders(QWidget* parent)
    : PurchasingPage(QStringLiteral("오더별"), parent)
{
    setObjectName(QStringLiteral("PageImportOrders"));
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    PlaceOnPage(Frame2, 120, 390, 2700, 390);
    // The order must match PeriodPreset and the indexes PresetStart takes, since the position in
    // this array becomes the button's index.
    const char* const captions[] = {"올해", "전월", "금월"};
    // The buttons start at 90, 960 and 1830 twips; the last ends at 2670, just inside the 2700 of
    // the frame. A wider caption or a fourth button needs a wider Frame2, and Label8 moved along.
    // Sharing the parent Frame2 makes the buttons exclude each other.
    for (int i = 0; i < 3; ++i) {
        Optilja[i] = new QRadioButton(QString::fromUtf8(captions[i]), Frame2);
        Optilja[i]->setObjectName(QStringLiteral("Optilja%1").arg(i));
        Place(Optilja[i], 90 + i * 870, 45, 840, 300);
    }
    Label8 = new QLabel(QStringLiteral("☜ 입항일 기준"), this);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setStyleSheet(QStringLiteral("color: rgb(192,0,0);"));
    PlaceOnPage(Label8, 2940, 480);
    // The drop leaves room for the control row above the grid and has to agree with what GridDrop
    // returns.
    Msfg8 = MakePageGrid(this, "Msfg8", kControlRowDrop);
}

void PageImportOrders::LayoutGrids()
{
    GridLook look;
    look.back = QColor(242, 238, 255);
    look.backFixed = QColor(255, 224, 192);
    look.backBkg = QColor(254, 255, 232);
    look.lines = QColor(128, 128, 255);
    // The captions follow the order of ImportOrderColumn; a column moved here must move there too.
    LayoutGrid(*Msfg8, {{"No", 500}, {"오더번호", 900}, {"원료코드", 1000}, {"원료명", 2200}, {"로트", 1500}, {"거래처", 800},
               {"거래처명", 2200}, {"오더수량", 1200}, {"단위원가", 1200}, {"합계", 1200}, {"하역회사", 900}, {"회사명", 2000},
               {"입항일", 1100}, {"신고일", 1100}}, look);
}

void PageImportOrders::Query(const PurchaseFilter& filter)
{
    // Clearing first means that a failed query shows the bare header instead of lines that no
    // longer fit the filter.
    Msfg8->setRows(1);
    RecordSet rs;
    if (!OpenQuery(ImportOrdersStatement(filter), rs))
        return;
    const int left = flexAlignLeftCenter, centre = flexAlignCenterCenter, right = flexAlignRightCenter;
    // Quantities and totals show three decimals, so 1234.5 reads 1,234.500; the unit cost below
    // has four.
    const QString thousandths = QStringLiteral("#,###.000");
    GridFillOptions options;
    options.rowHeight = 300;
    // The field names are the column names of the statement's result, so renaming one there means
    // renaming it here.
    FillGrid(*Msfg8, rs,
             {{.col = ImportOrderColumn::Order, .field = "오더번호", .align = centre},
              {.col = ImportOrderColumn::Material, .field = "원료코드", .align = centre},
              {.col = ImportOrderColumn::MaterialName, .field = "원료명", .align = left, .prefix = " ", .backColor = WhiteCell()},
              {.col = ImportOrderColumn::Lot, .field = "로트", .align = left, .prefix = " "},
              {.col = ImportOrderColumn::Supplier, .field = "거래처", .align = centre},
              {.col = ImportOrderColumn::SupplierName, .field = "거래처명", .align = left},
              {.col = ImportOrderColumn::Quantity, .field = "오더수량", .format = thousandths, .align = right},
              {.col = ImportOrderColumn::UnitCost, .field = "단위원가", .format = QStringLiteral("#,###.0000"), .align = right},
              {.col = ImportOrderColumn::Total, .field = "합계", .format = thousandths, .align = right},
              {.col = ImportOrderColumn::Stevedore, .field = "하역회사", .align = centre},
              {.col = ImportOrderColumn::StevedoreName, .field = "회사명", .align = left},
              {.col = ImportOrderColumn::Arrival, .field = "입항일", .align = centre, .prefix = " "},
              {.col = ImportOrderColumn::Declared, .field = "신고일", .align = centre, .prefix = " "}},
             options);
}
