/*
 * Lists the employees due for a pay step in a month, carries out that step for the whole list, and
 * answers two inquiries on attendance and annual leave. Query and Cmd21_Click use the same target
 * statement, so the grid previews the people the batch will take. The batch runs in one
 * transaction and refreshes the page through runQueryButton once it is saved. The inquiries stand
 * apart from it: they read, fill their own grids and fit the columns, and their grids are laid out
 * by a separate call.
 */
#include "page_promotion.h"

#include "connections.h"
#include "controls.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "hrgrids.h"
#include "hrrules.h"
#include "loginstate.h"
#include "messages.h"
#include "numberformat.h"
#include "ownwrite.h"
#include "recordset.h"
#include "twips.h"
#include "writeprogress.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace hr;

namespace {
// Left edges (twips) of the page's columns: promotion grid, frame, kinds list, attendance grid,
// leave grid. The three grids share the page's width by what their columns need in the program's
// Korean font (with a vertical scroll bar): the promotion grid 550 twips narrower than drawn for
// the old screen font, the attendance grid 150 and the leave grid 400 wider.
constexpr int kPromotionLeft = 60;
// The columns are chained: a left edge is the previous left edge plus its width plus a gap. The
// attendance grid starts at 5660 + 1400 + 60 = 7120 and the leave grid at 7120 + 5600 + 60 =
// 12780, so widening one column means moving those to its right.
constexpr int kPromotionWidth = 5450;
constexpr int kFrameLeft = 5570;
constexpr int kKindsLeft = 5660;
constexpr int kKindsWidth = 1400;
constexpr int kAttendanceLeft = 7120;
constexpr int kAttendanceWidth = 5600;
constexpr int kLeaveLeft = 12780;
constexpr int kLeaveWidth = 6050;
constexpr int kGridHeight = 8665;
} // namespace

PagePromotion::PagePromotion(QWidget* parent)
    : HrPage(QStringLiteral("정기승급"), parent)
{
    setObjectName(QStringLiteral("PagePromotion"));
    Label3 = MakeLabel(this, "Label3", QStringLiteral("승급월"));
    PlaceOnPage(Label3, 120, kRowTop + 45);
    Dtp2 = MakeDatePicker(this, "Dtp2");
    // Only the display is cut to year and month; the picker still holds a full date, which is what
    // the target statement receives.
    Dtp2->setDisplayFormat(QStringLiteral("yyyy-MM"));
    PlaceOnPage(Dtp2, 750, kRowTop, 1200, kBoxHeight);
    Cmd21 = NewPageButton(this, "Cmd21", QStringLiteral("정기승급"), 2100, 1100);
    Msfg2 = NewPageGrid(this, "Msfg2", kPromotionLeft, kGridTop, kPromotionWidth, kGridHeight);

    Frame8 = new QFrame(this);
    Frame8->setObjectName(QStringLiteral("Frame8"));
    Frame8->setFrameShape(QFrame::VLine);
    Frame8->setFrameShadow(QFrame::Sunken);
    // The line runs from the top of the button row down to the bottom edge of the grids.
    PlaceOnPage(Frame8, kFrameLeft, kRowTop, 60, kGridHeight + kGridTop - kRowTop);

    Label19 = MakeLabel(this, "Label19", QStringLiteral("근태조회"));
    PlaceOnPage(Label19, kKindsLeft + 60, kRowTop + 45);
    Lst근태구분 = new QListWidget(this);
    Lst근태구분->setObjectName(QStringLiteral("Lst근태구분"));
    Lst근태구분->setAutoFillBackground(true);
    Lst근태구분->setStyleSheet(QStringLiteral("QListWidget { background-color: rgb(218, 254, 226); }"));
    PlaceOnPage(Lst근태구분, kKindsLeft, kGridTop, kKindsWidth, 4000);

    Chk조퇴 = new QCheckBox(QStringLiteral("조퇴만 조회됨"), this);
    Chk조퇴->setObjectName(QStringLiteral("Chk조퇴"));
    PlaceOnPage(Chk조퇴, kAttendanceLeft + 30, kRowTop, 2000, kBoxHeight);
    Cmd근태조회 = NewPageButton(this, "Cmd근태조회", QStringLiteral("근태조회"), kAttendanceLeft + kAttendanceWidth - 1100, 1100);
    Msfg근태 = NewPageGrid(this, "Msfg근태", kAttendanceLeft, kGridTop, kAttendanceWidth, kGridHeight);

    Lbl연차 = MakeLabel(this, "Lbl연차", QString());
    QFont f(QStringLiteral("돋움체"));
    f.setPointSizeF(14.25);
    f.setBold(true);
    Lbl연차->setFont(f);
    PlaceOnPage(Lbl연차, kLeaveLeft + 30, kRowTop - 30, 4300, kGridTop - kRowTop + 15);
    Cmd휴가사용조회 = NewPageButton(this, "Cmd휴가사용조회", QStringLiteral("연차조회"), kLeaveLeft + kLeaveWidth - 1000, 1000);
    Msfg연차사용 = NewPageGrid(this, "Msfg연차사용", kLeaveLeft, kGridTop, kLeaveWidth, kGridHeight);

    // Cmd근태조회 isn't connected here, because its handler takes two dates and an employee filter
    // that a click signal doesn't carry.
    connect(Cmd21, &QPushButton::clicked, this, &PagePromotion::Cmd21_Click);
    connect(Cmd휴가사용조회, &QPushButton::clicked, this, &PagePromotion::Cmd휴가사용조회_Click);
    // Ticking or unticking a kind unticks "only early leaves".
    connect(Lst근태구분, &QListWidget::itemChanged, this, [this] { Chk조퇴->setChecked(false); });
}

void PagePromotion::LayoutGrids()
{
    LayoutGrid(*Msfg2, PromotionHeadings());
}

// LayoutGrids leaves these two grids out, so they have no headings until this is called.
void PagePromotion::LayoutInquiryGrids()
{
    LayoutGrid(*Msfg근태, AttendanceHeadings());
    CentreHeadings(*Msfg근태, 1, 6);
    LayoutGrid(*Msfg연차사용, AnnualLeaveHeadings());
    CentreHeadings(*Msfg연차사용, 1, 6);
}

void PagePromotion::Query()
{
    // The old list goes first, so a failed query doesn't leave another month's employees on view.
    Msfg2->setRows(1);
    RecordSet rs;
    if (!OpenQuery(PromotionTargetsStatement(Dtp2->date()), rs))
        return;
    const int centre = flexAlignCenterCenter;
    GridFillOptions options;
    options.rowHeight = 300;
    FillGrid(*Msfg2, rs,
             {{.col = PromotionColumn::EmployeeNo, .field = "emp_id", .align = centre},
              {.col = PromotionColumn::Name, .field = "emp_nm", .align = centre},
              {.col = PromotionColumn::Day, .field = "dt", .format = "####/##/##", .prefix = QStringLiteral(" ")},
              {.col = PromotionColumn::Department, .field = "af_dept_nm"},
              {.col = PromotionColumn::Remark, .field = "rmk_txt"}},
             options);
    // The page's three grids stand side by side: each column as wide as its texts, so that the
    // last ones stay in view.
    FitColumnsToTexts(*Msfg2);
}

void PagePromotion::Cmd21_Click()
{
    if (MsgBox(QStringLiteral("당월 일괄승급작업을 하시겠습니까?"), MsgButton::Yes | MsgButton::No, MsgIcon::Exclamation)
        != MsgButton::Yes)
        return;
    // Read once before the write starts, so that the order number, the targets and the step date
    // belong to the same month.
    const QDate month = Dtp2->date();
    const QString m = month.toString(QStringLiteral("yyyyMM"));
    // A loop over the employees with progress, several statements each, in one transaction. Its
    // one box comes after the rollback, with the pointer back to normal; a failure of the database
    // adds its description under the text.
    const bool saved = RunOwnWriteBody(QStringLiteral("Cmd21_Click"), QStringLiteral("저장오류 발생!!!"), [&](OwnWrite& w) {
        // The order number of the batch.
        RecordSet rs;
        // An order number needs a row to start from, so an empty answer stops the batch just as a
        // failed query does.
        if (w.query(PromotionOrderNumberStatement(), rs) != QueryOutcome::Rows)
            return w.fail(QStringLiteral("오류!!!   전산실 연락바람"));
        // One number is made for the whole batch and goes into the order of each target.
        const qint64 orderNo = PromotionOrderNumber(rs.value(0).toLongLong(), month);
        // The targets, each employee once.
        const QueryOutcome found = w.query(PromotionTargetsStatement(month), rs);
        // A database failure ends with plain false. An empty list is no such failure, so it passes
        // its own text to the box.
        if (found == QueryOutcome::Failed)
            return false;
        if (found == QueryOutcome::Empty)
            return w.fail(QStringLiteral("대상자가 없습니다."));
        // The list is complete before the first write, so the updates can't disturb the rows being
        // read. Rows A, B, A give A, B; without the test, A would go through the order, pay and
        // date statements twice.
        QStringList targets;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            if (const QString e = rs.text(QStringLiteral("emp_id")); !targets.contains(e))
                targets << e;
        rs.close();
        const QString user = EmpNoOf(gUserId);
        WriteProgressDialog progress(window(), QStringLiteral("정기승급"), QStringLiteral("정기승급 작업 중입니다."),
                                     int(targets.size()));
        int done = 0;
        for (const QString& e : targets) {
            // The three writes run in this order and the first failure skips the rest. Returning
            // false undoes the whole batch, including the employees already finished.
            if (!w.execute(PromotionOrderInsert(e, orderNo, m, user)) || !w.execute(PromotionPayMasterUpdate(e))
                || !w.execute(PromotionStepDateUpdate(e, m)))
                return false;
            // No amount is written empty: a step the pay table lacks stops the batch.
            RecordSet missing;
            // Here an empty result is the good one: the statement looks for amounts missing from
            // the order just inserted. Both a row found and a failed query end the batch.
            if (w.query(PromotionMissingAmountStatement(e, orderNo), missing) != QueryOutcome::Empty)
                return false;
            // The count moves on only after the employee's amounts have passed the check.
            progress.step(++done);
        }
        return true;
    }, {.commit = OwnWriteCommit::Always});
    if (!saved)
        return;
    // The callback may be unset. It runs before the box, so the page is already up to date when
    // the message appears.
    if (runQueryButton)
        runQueryButton();
    MsgBox(QStringLiteral("저장하였습니다."));
}

void PagePromotion::Cmd근태조회_Click(const QDate& from, const QDate& to, const EmployeeFilter& filter)
{
    // The ticked kinds, as the codes the list read.
    QStringList kinds;
    // The item's text is for the reader; the code that goes into the query is kept in the item's
    // data, one role above Qt::UserRole.
    for (int i = 0; i < Lst근태구분->count(); ++i)
        if (Lst근태구분->item(i)->checkState() == Qt::Checked)
            kinds << Lst근태구분->item(i)->data(Qt::UserRole + 1).toString();
    // Lives until the method returns, so it also covers the early return after a failed query.
    BusyCursor busy;
    Msfg근태->setRows(1);
    RecordSet rs;
    if (!OpenQuery(AttendanceInquiryStatement(from, to, Chk조퇴->isChecked(), kinds, filter), rs))
        return;
    const int centre = flexAlignCenterCenter;
    // Both the early-leave mark and the leaving time depend on this test. A row without "Y" shows
    // neither, even if the record has a leaving time.
    const auto early = [](const RecordSet& r) { return r.text(QStringLiteral("조퇴")) == QStringLiteral("Y"); };
    GridFillOptions options;
    options.rowHeight = 300;
    FillGrid(*Msfg근태, rs,
             {{.col = AttendanceInquiryColumn::EmployeeNo, .field = "emp_id", .align = centre},
              {.col = AttendanceInquiryColumn::Name, .field = "이름"},
              {.col = AttendanceInquiryColumn::Day, .text = [](const RecordSet& r) {
                   // A missing day gives an empty cell rather than a blank followed by bare
                   // separators.
                   const QString d = r.text(QStringLiteral("day_detail_dt"));
                   return d.isEmpty() ? QString() : QLatin1Char(' ') + FormatText(d, QStringLiteral("####/##/##"));
               }},
              {.col = AttendanceInquiryColumn::Kind, .field = "근태명", .align = centre,
               .backColor = [](const RecordSet& r) {
                   // Annual leave stands out in yellow; for other kinds the invalid QColor means
                   // no colour.
                   return r.text(QStringLiteral("근태명")) == QStringLiteral("년차휴가") ? QColor(255, 255, 0) : QColor();
               }},
              {.col = AttendanceInquiryColumn::EarlyLeave, .align = centre,
               .text = [early](const RecordSet& r) { return early(r) ? QStringLiteral("조퇴") : QString(); },
               .foreColor = [](const RecordSet&) { return QColor(0, 0, 255); }},
              {.col = AttendanceInquiryColumn::LeftAt, .align = centre,
               .text = [early](const RecordSet& r) { return early(r) ? r.text(QStringLiteral("퇴근시")) : QString(); }}},
             options);
    // Comes after the fill, because the widths depend on the texts now in the grid.
    FitColumnsToTexts(*Msfg근태);
}

void PagePromotion::Cmd휴가사용조회_Click()
{
    BusyCursor busy;
    Msfg연차사용->setRows(1);
    RecordSet rs;
    if (!OpenQuery(AnnualLeaveStatement(), rs))
        return;
    const int centre = flexAlignCenterCenter;
    GridFillOptions options;
    options.rowHeight = 300;
    FillGrid(*Msfg연차사용, rs,
             {{.col = AnnualLeaveColumn::EmployeeNo, .field = "emp_id", .align = centre},
              {.col = AnnualLeaveColumn::Name, .field = "이름", .align = centre},
              {.col = AnnualLeaveColumn::Joined, .text = [](const RecordSet& r) {
                   const QString d = r.text(QStringLiteral("comp_in_dt"));
                   return d.isEmpty() ? QString() : QLatin1Char(' ') + FormatText(d, QStringLiteral("####/##/##"));
               }},
              {.col = AnnualLeaveColumn::Due, .text = [](const RecordSet& r) {
                   // A null entitlement stays blank, which keeps it apart from a real 0. Otherwise
                   // the fraction is dropped and the cap applied before the number is shown.
                   return r.isNull(QStringLiteral("연차")) ? QString()
                                                          : QString::number(CappedLeaveDays(int(r.number(QStringLiteral("연차")))));
               }},
              {.col = AnnualLeaveColumn::Taken, .field = "연차사용"},
              {.col = AnnualLeaveColumn::Left, .text = [](const RecordSet& r) {
                   // Without an entitlement there is nothing to subtract from, so the rest is
                   // blank too, whatever was taken.
                   if (r.isNull(QStringLiteral("연차")))
                       return QString();
                   const int due = int(r.number(QStringLiteral("연차")));
                   const int taken = int(r.number(QStringLiteral("연차사용")));
                   // The cap comes before the subtraction, so the rest agrees with the entitlement
                   // shown beside it. If the capped days are 10 and 12 were taken, the cell shows
                   // -2. An entitlement of 0 or less shows 0, whatever was taken.
                   return due > 0 ? QString::number(CappedLeaveDays(due) - taken) : QStringLiteral("0");
               }}},
             options);
    FitColumnsToTexts(*Msfg연차사용);
}
