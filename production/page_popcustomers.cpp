#include "page_popcustomers.h"

#include "connections.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "messages.h"
#include "ownwrite.h"
#include "recordset.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kYes = QStringLiteral("예");
const QString kNo = QStringLiteral("아니오");
} // namespace

const char* CustomerFlagColumn(int col)
{
    switch (col) {
    case CustomerFlagsColumn::Bulk: return "bulk_flag";
    case CustomerFlagsColumn::Ingredient: return "ingred_flag";
    case CustomerFlagsColumn::Approval: return "approve_flag";
    default: return nullptr;
    }
}

PagePopCustomers::PagePopCustomers(QWidget* parent)
    : ProPage(QStringLiteral("POP 거래처"), parent)
{
    setObjectName(QStringLiteral("PagePopCustomers"));
    Txt100 = new QLineEdit(this);
    Txt100->setObjectName(QStringLiteral("Txt100"));
    PlaceOnPage(Txt100, 120, 450, 1800, 300);
    Chk100 = new QCheckBox(QStringLiteral("거래명세표"), this);
    Chk100->setObjectName(QStringLiteral("Chk100"));
    PlaceOnPage(Chk100, 2040, 465, 1300, 270);
    Chk101 = new QCheckBox(QStringLiteral("성분분석표"), this);
    Chk101->setObjectName(QStringLiteral("Chk101"));
    PlaceOnPage(Chk101, 3400, 465, 1300, 270);
    Chk102 = new QCheckBox(QStringLiteral("출고미승인"), this);
    Chk102->setObjectName(QStringLiteral("Chk102"));
    PlaceOnPage(Chk102, 4760, 465, 1300, 270);
    Cmd100 = new QPushButton(QStringLiteral("거래처조회"), this);
    Cmd100->setObjectName(QStringLiteral("Cmd100"));
    PlaceOnPage(Cmd100, 6180, 420, 1400, 360);
    Lbl100 = new QLabel(QStringLiteral("\"거래명세표\", \"성분분석표\", \"출고승인\"을 변경하시려면 해당칸에 더블클릭을 하시면 됩니다."), this);
    Lbl100->setObjectName(QStringLiteral("Lbl100"));
    QPalette pal = Lbl100->palette();
    pal.setColor(QPalette::WindowText, Bgr(0x000000FF));
    Lbl100->setPalette(pal);
    PlaceOnPage(Lbl100, 7800, 480, 8000, 270);
    Msfg100 = new FlexGrid(this);
    Msfg100->setObjectName(QStringLiteral("Msfg100"));
    PlaceOnPage(Msfg100, 120, 900, 7400, 5200);

    connect(Cmd100, &QPushButton::clicked, this, &PagePopCustomers::Cmd100_Click);
    connect(Msfg100, &FlexGrid::DblClick, this, [this] { Msfg100_DblClick(Msfg100->MouseRow(), Msfg100->MouseCol()); });
}

void PagePopCustomers::ApplyRights(const ProductionRights& rights)
{
    Lbl100->setVisible(rights.lbl100);
}

void PagePopCustomers::LayoutGrids()
{
    SetGridHeadings(*Msfg100, {{"No", 500}, {"코드", 800}, {"거래처명", 2940}, {"거래명세표", 1000}, {"성분분석표", 1000},
                               {"출고승인", 1000}},
                    300);
    Msfg100->setColAlignment(CustomerFlagsColumn::Customer, flexAlignCenterCenter);
    Msfg100->setColAlignment(CustomerFlagsColumn::CustomerName, flexAlignLeftCenter);
    for (int c = CustomerFlagsColumn::Bulk; c <= CustomerFlagsColumn::Approval; ++c)
        Msfg100->setColAlignment(c, flexAlignCenterCenter);
}

void PagePopCustomers::Cmd100_Click()
{
    RedrawOff off(*Msfg100);
    Msfg100->setRows(1);
    RecordSet rs;
    if (!OpenPlantQuery(CustomerFlagsQuery(Txt100->text(), Chk100->isChecked(), Chk101->isChecked(), Chk102->isChecked()),
                      rs))
        return;
    GridFillOptions options;
    options.rowHeight = 300;
    options.widenToFit = false;
    FillGrid(*Msfg100, rs,
             {{.col = CustomerFlagsColumn::Customer, .field = QStringLiteral("custcode")},
              {.col = CustomerFlagsColumn::CustomerName, .field = QStringLiteral("custname")},
              {.col = CustomerFlagsColumn::Bulk, .field = QStringLiteral("bulk_flag")},
              {.col = CustomerFlagsColumn::Ingredient, .field = QStringLiteral("ingred_flag")},
              {.col = CustomerFlagsColumn::Approval, .field = QStringLiteral("approve_flag")}},
             options);
}

void PagePopCustomers::Msfg100_DblClick(int row, int col)
{
    // Only the 전산 department and the role tag 출력 switch; nobody else sees anything happen.
    if (!CurrentProductionRights().customerFlags)
        return;
    const char* column = CustomerFlagColumn(col);
    if (row < 1 || row >= Msfg100->Rows() || !column)
        return;
    Msfg100->setRow(row);
    const QString customer = Msfg100->TextMatrix(row, CustomerFlagsColumn::Customer);
    // The opposite of what the grid shows, whatever the table holds by now.
    const QString value = Msfg100->TextMatrix(row, col).trimmed() == kYes ? QStringLiteral("N") : QStringLiteral("Y");
    const OwnWriteOutcome switched = RunOwnWrite(QStringLiteral("Msfg100_DblClick"), CustomerFlagUpdateStatement(column, value, customer),
                                                 QueryFailureBoxOptions(Db::Plant));
    if (!switched)
        return;
    if (switched.rows < 1) {
        MsgBox(QStringLiteral("해당 거래처가 없습니다. 다시 조회하세요."), MsgButton::Ok);
        return;
    }
    Msfg100->setTextMatrix(row, col, value == QLatin1String("Y") ? kYes : kNo);
}
