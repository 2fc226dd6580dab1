/*
 * Shows the bulk loading jobs, the batches of one job, and a panel in which order lines can be
 * marked as withdrawn. Query fills the job list, including two columns of zero width with the
 * job's day and number; a double click on a job reads these back to fetch its batches. The panel
 * has its own list by vehicle, and a double click there asks, then writes one order's change to
 * the plant database. The grids themselves carry the state between these steps, so the column
 * order set in LayoutGrids must agree with the column constants used in the fills.
 */
#include "page_bulk.h"

#include "connections.h"
#include "controls.h"
#include "digits.h"
#include "flexgrid.h"
#include "frmpro1.h"
#include "gridfill.h"
#include "messages.h"
#include "ownwrite.h"
#include "recordset.h"
#include "pagefit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// These two are compared with the status field of the job query and must match its text exactly.
// The list shows a finished job with the shorter 완료, so code that reads the grid has to compare
// with that instead.
const QString kDone = QStringLiteral("작업완료");
const QString kRunning = QStringLiteral("작업중");
const QColor kGrey(200, 200, 200);
const QColor kWhite(255, 255, 255);
// Marks the weight cell of the job whose batches are on show.
const QColor kMarked(183, 240, 177);
const QColor kYellow(255, 255, 0);
} // namespace

PageBulkSchedule::PageBulkSchedule(QWidget* parent)
    : ProPage(QStringLiteral("벌크스케쥴"), parent)
{
    setObjectName(QStringLiteral("PageBulkSchedule"));
    Label30 = new QLabel(QStringLiteral("조건선택이 없습니다. 조회버튼 누르시면 항상 금일만 조회됩니다."), this);
    Label30->setObjectName(QStringLiteral("Label30"));
    PlaceOnPage(Label30, 120, 480, 6500, 270);
    Cmd벌크삭제 = new QPushButton(QStringLiteral("벌크실 삭제"), this);
    Cmd벌크삭제->setObjectName(QStringLiteral("Cmd벌크삭제"));
    PlaceOnPage(Cmd벌크삭제, 6800, 420, 1500, 360);
    Msfg벌크 = new FlexGrid(this);
    Msfg벌크->setObjectName(QStringLiteral("Msfg벌크"));
    PlaceOnPage(Msfg벌크, 120, 900, 13200, 5350);
    Msfg배치 = new FlexGrid(this);
    Msfg배치->setObjectName(QStringLiteral("Msfg배치"));
    PlaceOnPage(Msfg배치, 13440, 900, 1900, 5350);

    // The panel lies over the job list: its own ground hides what is under it.
    Fme벌크삭제 = new QGroupBox(QStringLiteral("벌크 조회"), this);
    KeepGridsInside(Fme벌크삭제);
    Fme벌크삭제->setObjectName(QStringLiteral("Fme벌크삭제"));
    Fme벌크삭제->setAutoFillBackground(true);
    PlaceOnPage(Fme벌크삭제, 1200, 1500, 10500, 5200);
    // From here on the parent is the panel, so the positions count from the panel's corner and the
    // widgets show and hide with it.
    Lbl차량 = new QLabel(QStringLiteral("차량번호"), Fme벌크삭제);
    Lbl차량->setObjectName(QStringLiteral("Lbl차량"));
    Place(Lbl차량, 150, 330, 900, 270);
    Txt차량 = new QLineEdit(Fme벌크삭제);
    Txt차량->setObjectName(QStringLiteral("Txt차량"));
    Place(Txt차량, 1100, 300, 1200, 300);
    Cmd벌크조회 = new QPushButton(QStringLiteral("조회"), Fme벌크삭제);
    Cmd벌크조회->setObjectName(QStringLiteral("Cmd벌크조회"));
    Place(Cmd벌크조회, 2400, 270, 900, 360);
    Msfg벌크삭제 = new FlexGrid(Fme벌크삭제);
    Msfg벌크삭제->setObjectName(QStringLiteral("Msfg벌크삭제"));
    Place(Msfg벌크삭제, 150, 750, 10200, 4300);
    // The panel starts hidden, and Cmd벌크삭제_Click switches it.
    Fme벌크삭제->hide();

    connect(Cmd벌크삭제, &QPushButton::clicked, this, &PageBulkSchedule::Cmd벌크삭제_Click);
    connect(Cmd벌크조회, &QPushButton::clicked, this, &PageBulkSchedule::Cmd벌크조회_Click);
    // Enter in the vehicle box lists, as the button does.
    // Enter in the vehicle box lists its lines; the window's Enter (its query) does not take it.
    RunOnEnter(Txt차량, [this] { Cmd벌크조회_Click(); });
    connect(Msfg벌크, &FlexGrid::DblClick, this, [this] { Msfg벌크_DblClick(Msfg벌크->RowSel()); });
    connect(Msfg벌크삭제, &FlexGrid::DblClick, this, &PageBulkSchedule::Msfg벌크삭제_DblClick);
}

void PageBulkSchedule::LayoutGrids()
{
    // The last two columns have no heading and no width. They hold the job's day and number, which
    // Msfg벌크_DblClick needs but the user does not see.
    SetGridHeadings(*Msfg벌크, {{"No", 600}, {"상차", 600}, {"빈", 500}, {"차량", 900}, {"거래처", 3000}, {"제품", 3000},
                                {"주문량", 1100}, {"실중량", 1100}, {"상차시간", 1900}, {"", 0}, {"", 0}},
                    300);
    for (int c : {1, 2, 3})
        Msfg벌크->setColAlignment(c, flexAlignCenterCenter);
    for (int c : {4, 8})
        Msfg벌크->setColAlignment(c, flexAlignLeftCenter);
    SetGridHeadings(*Msfg배치, {{"배치", 500}, {"실중량", 1000}}, 300);
    SetGridHeadings(*Msfg벌크삭제, {{"No", 500}, {"일자", 1500}, {"문서번호", 1100}, {"거래처", 900}, {"제품", 1200},
                                   {"상차량", 1100}, {"차량", 800}, {"제조", 700}, {"상차", 700}, {"출고", 700}},
                    300);
    for (int c : {3, 4, 6, 7, 8, 9})
        Msfg벌크삭제->setColAlignment(c, flexAlignCenterCenter);
    for (FlexGrid* g : {Msfg벌크, Msfg벌크삭제})
        for (int c = 0; c < g->Cols(); ++c)
            g->setColAlignmentFixed(c, flexAlignCenterCenter);
}

FlexGrid* PageBulkSchedule::ExportGrid()
{
    return Msfg벌크;
}

// The shared filters are deliberately left unnamed: the job query takes no conditions, as the
// label at the top of the page tells the user.
void PageBulkSchedule::Query(const ProQueryContext&)
{
    // Drawing stays off until the function is left, also through the early return, so the emptied
    // list and its refill appear as one change.
    RedrawOff off(*Msfg벌크);
    // A list without rows shows the header alone: yesterday's jobs never pass for today's.
    Msfg벌크->setRows(1);
    RecordSet rs;
    if (!OpenPlantQuery(BulkJobsQuery(), rs))
        return;
    auto status = [](const RecordSet& r) { return r.text(QStringLiteral("status")); };
    GridFillOptions options;
    options.rowHeight = 300;
    // Keeps the widths from LayoutGrids, so the two hidden columns stay at zero.
    options.widenToFit = false;
    // An invalid QColor stands for no colour of its own. A row has one status, so it is either
    // grey when finished, red in its text when running, or plain.
    options.rowBackColor = [status](const RecordSet& r) { return status(r) == kDone ? kGrey : QColor(); };
    options.rowForeColor = [status](const RecordSet& r) { return status(r) == kRunning ? QColor(255, 0, 0) : QColor(); };
    FillGrid(*Msfg벌크, rs,
             {{.col = BulkJobColumn::Status, .text = [status](const RecordSet& r) {
                   // An unfinished job shows its scale here, a finished one the word 완료, which
                   // Msfg벌크_DblClick later reads to choose the row's grey.
                   return status(r) == kDone ? QStringLiteral("완료") : r.text(QStringLiteral("scale"));
               }},
              {.col = BulkJobColumn::Bin, .field = QStringLiteral("bin")},
              {.col = BulkJobColumn::Vehicle, .field = QStringLiteral("carcode")},
              {.col = BulkJobColumn::Customer, .text = [](const RecordSet& r) {
                   return r.text(QStringLiteral("custcode")) + QStringLiteral("-") + r.text(QStringLiteral("custname"));
               }},
              {.col = BulkJobColumn::Item, .text = [](const RecordSet& r) {
                   return r.text(QStringLiteral("item")) + QStringLiteral("-") + r.text(QStringLiteral("itemname"));
               }},
              {.col = BulkJobColumn::Planned, .field = QStringLiteral("planqty"), .format = QStringLiteral("#,##0")},
              {.col = BulkJobColumn::Produced, .field = QStringLiteral("product"), .format = QStringLiteral("#,##0")},
              {.col = BulkJobColumn::Times, .text = [](const RecordSet& r) {
                   // A lone "~" is a range with neither end filled in and is shown as blank; a
                   // range with only one end keeps its sign.
                   const QString times = r.text(QStringLiteral("timetf"));
                   return times == QLatin1String("~") ? QString() : times;
               }},
              {.col = BulkJobColumn::JobDate, .field = QStringLiteral("jobdate")},
              {.col = BulkJobColumn::JobNo, .field = QStringLiteral("jobno")}},
             options);
    // The row colours stop before the job's day.
    for (int r = 1; r < Msfg벌크->Rows(); ++r) {
        // The fill colours whole rows, so the number column and the columns from JobDate to the
        // end are set back here. This relies on JobDate being the first of the trailing columns.
        Msfg벌크->setCellBackColor(r, 0, QColor());
        Msfg벌크->setCellForeColor(r, 0, QColor());
        for (int c = BulkJobColumn::JobDate; c < Msfg벌크->Cols(); ++c) {
            Msfg벌크->setCellBackColor(r, c, QColor());
            Msfg벌크->setCellForeColor(r, c, QColor());
        }
    }
}

// Only switches the panel. No query runs here, so the list in it holds what Cmd벌크조회_Click last put
// there.
void PageBulkSchedule::Cmd벌크삭제_Click()
{
    ToggleFrame(Fme벌크삭제);
}

void PageBulkSchedule::Cmd벌크조회_Click()
{
    RedrawOff off(*Msfg벌크삭제);
    // The old lines go before the query runs, so a failed query cannot leave another vehicle's
    // orders open to a double click.
    Msfg벌크삭제->setRows(1);
    RecordSet rs;
    if (!OpenPlantQuery(BulkDeleteListQuery(Txt차량->text()), rs))
        return;
    GridFillOptions options;
    options.rowHeight = 300;
    // The columns widen once the day has its blank.
    options.widenToFit = false;
    FillGrid(*Msfg벌크삭제, rs,
             {{.col = BulkDeleteColumn::Day, .field = QStringLiteral("sztrdj")},
              {.col = BulkDeleteColumn::Order, .field = QStringLiteral("szdoco")},
              {.col = BulkDeleteColumn::Customer, .field = QStringLiteral("szan8")},
              {.col = BulkDeleteColumn::Item, .field = QStringLiteral("szlitm")},
              {.col = BulkDeleteColumn::Quantity, .field = QStringLiteral("szuorg"), .format = QStringLiteral("#,###")},
              {.col = BulkDeleteColumn::Vehicle, .field = QStringLiteral("szcars")},
              {.col = BulkDeleteColumn::Made, .field = QStringLiteral("make_flag")},
              {.col = BulkDeleteColumn::Out, .field = QStringLiteral("out_flag")},
              {.col = BulkDeleteColumn::Inserted, .field = QStringLiteral("insert_flag")}},
             options);
    // The order day is followed by one blank.
    for (int r = 1; r < Msfg벌크삭제->Rows(); ++r)
        Msfg벌크삭제->setTextMatrix(r, BulkDeleteColumn::Day, Msfg벌크삭제->TextMatrix(r, BulkDeleteColumn::Day) + QStringLiteral(" "));
    WidenColumnsToFit(*Msfg벌크삭제);
}

// Moves the mark to the chosen job and lists its batches. All rows are reset first, because the
// previously marked row is not remembered anywhere.
void PageBulkSchedule::Msfg벌크_DblClick(int row)
{
    // A list of the header alone has no job to show.
    if (row < 1 || row >= Msfg벌크->Rows())
        return;
    QString jobDate;
    bool numbered = false;
    int jobNo = 0;
    {
        // The inner block ends the drawing stop on the job list before the batch query starts, so
        // the mark can be seen while the query runs.
        RedrawOff off(*Msfg벌크);
        for (int r = 1; r < Msfg벌크->Rows(); ++r)
            Msfg벌크->setCellBackColor(r, BulkJobColumn::Produced, Msfg벌크->TextMatrix(r, BulkJobColumn::Status) == QStringLiteral("완료") ? kGrey : kWhite);
        // Has to follow the loop, which would otherwise paint over the mark. Only the background
        // changes, so a running job keeps its red text.
        Msfg벌크->setCellBackColor(row, BulkJobColumn::Produced, kMarked);
        jobDate = Msfg벌크->TextMatrix(row, BulkJobColumn::JobDate);
        // An empty or non-numeric cell leaves numbered false. The batch list has then already been
        // emptied below, so no batches of another job stand beside the marked row.
        jobNo = Msfg벌크->TextMatrix(row, BulkJobColumn::JobNo).trimmed().toInt(&numbered);
    }
    RedrawOff off(*Msfg배치);
    Msfg배치->setRows(1);
    if (!numbered)
        return;
    RecordSet rs;
    if (!OpenPlantQuery(BulkBatchQuery(jobDate, jobNo), rs))
        return;
    GridFillOptions options;
    // The first column already holds the batch sequence, so no running number may be written
    // there.
    options.runningNumber = false;
    options.rowHeight = 300;
    options.widenToFit = false;
    options.totalRow = true;
    options.totalBackColor = kYellow;
    options.totalRowHeight = 300;
    // Adds a yellow row below the batches with the sum of the weights: batches of 1,200 and 800
    // end in 합계 and 2,000.
    FillGrid(*Msfg배치, rs,
             {{.col = BulkBatchColumn::Sequence, .field = QStringLiteral("seq"), .totalText = QStringLiteral("합계")},
              {.col = BulkBatchColumn::Quantity, .field = QStringLiteral("realqty"), .format = QStringLiteral("#,##0"), .total = GridTotal::Sum}},
             options);
}

void PageBulkSchedule::Msfg벌크삭제_DblClick()
{
    // The order under the mouse: a double click on the header changes nothing.
    const int row = Msfg벌크삭제->MouseRow();
    if (row < 1 || row >= Msfg벌크삭제->Rows())
        return;
    // The page's right, asked again at the write.
    if (!CurrentProductionRights().pageEnabled[FrmPro1::PageBulkScheduleIndex])
        return;
    if (MsgBox(QStringLiteral("N을 D로 업데이트하시겠습니까?"), MsgButton::Ok | MsgButton::Cancel, MsgIcon::Exclamation,
               QStringLiteral("확인"))
        != MsgButton::Ok)
        return;
    const QString failed = QStringLiteral("벌크데이타 수정중 오류가 발생하였습니다.");
    bool numbered = false;
    // The order number goes into the statement as a number and not as the cell's text. A cell that
    // does not convert ends with the failure message, and nothing is written.
    const qlonglong order = Msfg벌크삭제->TextMatrix(row, BulkDeleteColumn::Order).trimmed().toLongLong(&numbered);
    if (!numbered) {
        MsgBox(failed, MsgButton::Ok);
        return;
    }
    int changed = 0;
    const bool saved = RunOwnWrite(
        QStringLiteral("Msfg벌크삭제_DblClick"), failed,
        [order](Transaction&, SqlBuilder& q, QString&) {
            // The body only supplies the statement; RunOwnWrite carries it out and reports the
            // number of changed rows in changed.
            q = BulkWithdrawStatement(order);
            return true;
        },
        &changed, nullptr, {.db = Db::Plant, .commit = OwnWriteCommit::Always});
    if (!saved)
        return;
    // A write can succeed and still change no row, which is told apart here by the count. The list
    // is not read again, so it shows the earlier flags until the next 조회.
    MsgBox(changed > 0 ? QStringLiteral("업데이트 완료") : QStringLiteral("업데이트된 라인이 없습니다."), MsgButton::Ok);
}
