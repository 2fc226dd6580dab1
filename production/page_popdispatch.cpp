#include "page_popdispatch.h"

#include "connections.h"
#include "flexgrid.h"
#include "frmprint.h"
#include "frmpro1.h"
#include "gridfill.h"
#include "messages.h"
#include "numberformat.h"
#include "ownwrite.h"
#include "recordset.h"
#include "report.h"
#include "routines.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace {
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, int left, int width)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    PlaceOnPage(b, left, 405, width, 345);
    b->hide();
    return b;
}

QString quoted(const QString& text)
{
    return QStringLiteral("'") + text + QStringLiteral("'");
}
} // namespace

OrderFilter ParseOrderNumber(const QString& text)
{
    OrderFilter f;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return f;
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    f.valid = ok;
    if (ok)
        f.order = n;
    return f;
}

PagePopDispatch::PagePopDispatch(QWidget* parent)
    : ProPage(QStringLiteral("POP 배차조회"), parent)
{
    setObjectName(QStringLiteral("PagePopDispatch"));
    ChkCar = new QCheckBox(QStringLiteral("배차조회전체"), this);
    ChkCar->setObjectName(QStringLiteral("ChkCar"));
    ChkCar->setChecked(true);
    PlaceOnPage(ChkCar, 120, 450, 1700, 270);
    Chkcar1 = new QCheckBox(QStringLiteral("출하일자기준 조회"), this);
    Chkcar1->setObjectName(QStringLiteral("Chkcar1"));
    PlaceOnPage(Chkcar1, 1900, 450, 2200, 270);
    CmdPrint0 = makeButton(this, "CmdPrint0", QStringLiteral("사료성분표출력 미리보기"), 4400, 2700);
    CmdPrint1 = makeButton(this, "CmdPrint1", QStringLiteral("거래명세서출력 미리보기"), 7200, 2700);
    CmdPrint2 = makeButton(this, "CmdPrint2", QStringLiteral("명세서/성분표 바로출력"), 10000, 2700);
    CmdES = makeButton(this, "CmdES", QStringLiteral("zuzi 단가수정"), 12800, 1700);
    MsfgCar = new FlexGrid(this);
    MsfgCar->setObjectName(QStringLiteral("MsfgCar"));
    PlaceOnPage(MsfgCar, 120, 810, 18000, 7000);

    connect(CmdPrint0, &QPushButton::clicked, this, &PagePopDispatch::CmdPrint0_Click);
    connect(CmdPrint1, &QPushButton::clicked, this, &PagePopDispatch::CmdPrint1_Click);
    connect(CmdPrint2, &QPushButton::clicked, this, &PagePopDispatch::CmdPrint2_Click);
    connect(CmdES, &QPushButton::clicked, this, &PagePopDispatch::CmdES_Click);
}

void PagePopDispatch::ApplyRights(const ProductionRights& rights)
{
    for (QPushButton* b : {CmdPrint0, CmdPrint1, CmdPrint2, CmdES})
        b->setVisible(rights.statementButtons);
}

void PagePopDispatch::LayoutGrids()
{
    SetGridHeadings(*MsfgCar, {
        {"No", 300},     {"주문일", 1100},   {"전표", 800},  {"구분", 400},   {"차량", 500},    {"거래처", 800},
        {"거래처명", 1800}, {"제품코드", 1000}, {"제품명", 1800}, {"주문량", 1000}, {"출하량", 1000}, {"첨가", 4000},
        {"상태", 2000},   {"출하일", 1100},   {"출하시간", 1000}, {"", 0}
    }, 300);
}

FlexGrid* PagePopDispatch::ExportGrid()
{
    return MsfgCar;
}

void PagePopDispatch::Query(const ProQueryContext& context)
{
    RedrawOff off(*MsfgCar);
    MsfgCar->setRows(1);
    // An order number that is no whole number finds no line.
    const OrderFilter order = ParseOrderNumber(Frame()->TxtNo->text());
    if (!order.valid)
        return;
    const bool all = ChkCar->isChecked();
    RecordSet rs;
    if (!OpenPlantQuery(DispatchQuery(context.fromDay, context.toDay, Chkcar1->isChecked(), !all, order.order), rs))
        return;
    const bool prices = CurrentProductionRights().statementButtons;
    const QString quantity = QStringLiteral("###,##0");
    const QList<GridColumn> columns{
        {.col = PopDispatchColumn::Day, .field = QStringLiteral("sztrdj"), .backColor = [](const RecordSet& r) {
             // Only an order day later than a known ship day.
             const QString ordered = r.text(QStringLiteral("sztrdj"));
             const QString shipped = r.text(QStringLiteral("szaddj"));
             return !shipped.isEmpty() && ordered > shipped ? QColor(255, 255, 0) : QColor();
         }},
        {.col = PopDispatchColumn::Order, .field = QStringLiteral("szdoco")},
        {.col = PopDispatchColumn::Type, .field = QStringLiteral("szdcto")},
        {.col = PopDispatchColumn::Vehicle, .field = QStringLiteral("szcars"), .backColor = [](const RecordSet&) { return QColor(0, 255, 0); }},
        {.col = PopDispatchColumn::Customer, .field = QStringLiteral("szan8")},
        {.col = PopDispatchColumn::CustomerName, .text = [](const RecordSet& r) {
             const QString name = r.text(QStringLiteral("custname"));
             return name.isEmpty() ? QStringLiteral(" ") : name;
         }},
        {.col = PopDispatchColumn::Item, .field = QStringLiteral("szlitm")},
        {.col = PopDispatchColumn::ItemName, .field = QStringLiteral("itemname")},
        {.col = PopDispatchColumn::Ordered, .field = QStringLiteral("o_szuorg"), .format = quantity},
        {.col = PopDispatchColumn::Quantity, .field = QStringLiteral("szuorg"), .format = quantity},
        {.col = PopDispatchColumn::Remark, .field = QStringLiteral("szdsc2")},
        {.col = PopDispatchColumn::Status, .text = [all](const RecordSet& r) {
             // Bulk work, then loading, then weighing: a later state replaces an earlier one.
             QString state = r.text(QStringLiteral("make"));
             if (r.text(QStringLiteral("out")) == QStringLiteral("상차완료"))
                 state = QStringLiteral("상차완료");
             if (r.text(QStringLiteral("insert_flag")) == QLatin1String("Y") && all)
                 state = QStringLiteral("계량(ERP전송)완료");
             return state;
         }},
        {.col = PopDispatchColumn::WeighDay, .field = QStringLiteral("szaddj"), .prefix = QStringLiteral(" ")},
        {.col = PopDispatchColumn::WeighTime, .field = QStringLiteral("szadtm"), .prefix = QStringLiteral(" ")},
        {.col = PopDispatchColumn::Price, .text = [prices](const RecordSet& r) {
             return prices ? FigureOf(r, QStringLiteral("단가")).text() : QString();
         }},
    };
    GridFillOptions options;
    options.rowHeight = 300;
    options.widenToFit = false;
    FillGrid(*MsfgCar, rs, columns, options);
    // Order days carry the blank of their column too.
    for (int r = 1; r < MsfgCar->Rows(); ++r)
        MsfgCar->setTextMatrix(r, PopDispatchColumn::Day, MsfgCar->TextMatrix(r, PopDispatchColumn::Day) + QStringLiteral(" "));
    MsfgCar->setColWidth(PopDispatchColumn::Price, prices ? 800 : 0);
    WidenColumnsToFit(*MsfgCar);
}

bool PagePopDispatch::selected(Selected* row) const
{
    const int r = MsfgCar->RowSel();
    if (r < 1 || r >= MsfgCar->Rows())
        return false;
    row->order = MsfgCar->TextMatrix(r, PopDispatchColumn::Order).trimmed();
    row->type = MsfgCar->TextMatrix(r, PopDispatchColumn::Type).trimmed();
    row->customer = MsfgCar->TextMatrix(r, PopDispatchColumn::Customer).trimmed();
    row->item = MsfgCar->TextMatrix(r, PopDispatchColumn::Item).trimmed();
    return !row->order.isEmpty();
}

bool PagePopDispatch::orderLoaded(const QString& order)
{
    RecordSet rs;
    if (RunQuery(Db::Plant, OrderNotLoadedCountQuery(order.toLongLong()), rs) == QueryOutcome::Failed)
        return false;
    if (rs.number(0) > 0) {
        MsgBox(QStringLiteral("상차완료가 되지 않았습니다."), MsgButton::Ok);
        return false;
    }
    return true;
}

void PagePopDispatch::CmdPrint0_Click()
{
    Selected row;
    if (!CurrentProductionRights().statementButtons || !selected(&row) || !orderLoaded(row.order))
        return;
    qint16 code = 1002;
    QString p1 = row.order, p2 = quoted(row.type), p3 = quoted(row.item), p4;
    if (!ShowReport(code, p1, p2, p3, p4)) {
        MsgBox(QStringLiteral("성분분석표 파일이 없습니다."), MsgButton::Ok);
        return;
    }
    FrmPrint::showModal();
}

void PagePopDispatch::CmdPrint1_Click()
{
    Selected row;
    if (!CurrentProductionRights().statementButtons || !selected(&row))
        return;
    const bool coopBulk = row.customer == QString::number(kCoopCustomer) && row.item.endsWith(QLatin1Char('B'));
    qint16 code = coopBulk ? 1006 : 1001;
    QString p1 = row.order, p2 = quoted(row.type), p3, p4;
    if (!ShowReport(code, p1, p2, p3, p4)) {
        MsgBox(coopBulk ? QStringLiteral("zuzi_거래명세서파일이 없습니다.") : QStringLiteral("거래명세서파일이 없습니다."),
               MsgButton::Ok);
        return;
    }
    if (!orderLoaded(row.order))
        return;
    FrmPrint::showModal();
}

void PagePopDispatch::CmdPrint2_Click()
{
    Selected row;
    if (!CurrentProductionRights().statementButtons || MsfgCar->Rows() <= 1 || !selected(&row)
        || !orderLoaded(row.order))
        return;
    qint16 statement = 1003;
    QString p1 = row.order, p2 = quoted(row.type), p3, p4;
    if (!ShowReport(statement, p1, p2, p3, p4)) {
        MsgBox(QStringLiteral("거래명세서파일이 없습니다."), MsgButton::Ok);
        return;
    }
    qint16 sheet = 1004;
    p1 = row.order;
    p2 = quoted(row.type);
    p3 = quoted(row.item);
    p4.clear();
    if (!ShowReport(sheet, p1, p2, p3, p4))
        MsgBox(QStringLiteral("성분표분석표파일이 없습니다."), MsgButton::Ok);
}

void PagePopDispatch::CmdES_Click()
{
    if (!CurrentProductionRights().statementButtons)
        return;
    if (MsgBox(QStringLiteral("zuzi 단가를 12원 더할까요?"), MsgButton::Ok | MsgButton::Cancel, MsgIcon::Exclamation,
               QStringLiteral("확인"))
        != MsgButton::Ok)
        return;
    int changed = 0;
    const qint64 from = qint64(ToJulian(Frame()->DTPicker1->date()));
    const qint64 to = qint64(ToJulian(Frame()->DTPicker2->date()));
    // One box: the page's text with the database's reason.
    const bool saved = RunOwnWrite(
        QStringLiteral("CmdES_Click"), QStringLiteral("zuzi 단가 수정중 오류가 발생하였습니다."),
        [from, to](Transaction&, SqlBuilder& q, QString&) {
            q = CoopPriceCorrectionStatement(from, to);
            return true;
        },
        &changed, nullptr, {.db = Db::Plant, .commit = OwnWriteCommit::Always});
    if (!saved)
        return;
    MsgBox(QStringLiteral("zuzi 단가 수정이 완료되었습니다. (") + QString::number(changed) + QStringLiteral("개 수정됨)"),
           MsgButton::Ok);
}
