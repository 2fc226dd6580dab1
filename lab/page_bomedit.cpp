/*
 * Lists the bill-of-material rows that start on a date and corrects the rows of such a date in
 * three ways: deleting them, moving the flake lines, and splitting the molasses lines. The list
 * takes its date from the query it is given, the corrections take theirs from the window's first
 * date picker, and each asks for that date to be confirmed before it writes. No correction
 * refreshes the grid, so Query has to run again to show the result. Lbl1 and Lbl2 hold the outcome
 * of the last flake and molasses runs.
 */
#include "page_bomedit.h"

#include "bomlists.h"
#include "connections.h"
#include "decimal.h"
#include "digits.h"
#include "flexgrid.h"
#include "frmlab1.h"
#include "loginstate.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "messages.h"
#include "ownwrite.h"
#include "recordset.h"
#include "routines.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The two empty results differ: an empty list means no restriction, while nullopt means the text
// can't be read and the search must not run. "3000, 5000" gives {3000, 5000}; one bad part such as
// "30a" rejects the whole text.
std::optional<QList<qint64>> ParseSequenceList(const QString& text)
{
    QList<qint64> out;
    if (text.trimmed().isEmpty())
        return out;
    for (const QString& part : text.split(QLatin1Char(','))) {
        const QString t = part.trimmed();
        // Nine digits at most keep each value below 1,000,000,000, so the conversion can't
        // overflow.
        if (!IsDigitsOnly(t) || t.size() > 9)
            return std::nullopt;
        out << t.toLongLong();
    }
    return out;
}

PageBomEdit::PageBomEdit(FrmLab1* window)
    : LabPage(window, QStringLiteral("배합비수정"))
{
    setObjectName(QStringLiteral("PageBomEdit"));

    Chk20 = new QCheckBox(QStringLiteral("제품별 1t 조회"), this);
    Chk20->setObjectName(QStringLiteral("Chk20"));
    Chk20->setChecked(true);
    PlaceOnPage(Chk20, 150, 440, 1700, 270);
    Label20 = addLabel("Label20", QStringLiteral("순번("), 2000, 450);
    TxtSeq = new QLineEdit(this);
    TxtSeq->setObjectName(QStringLiteral("TxtSeq"));
    PlaceOnPage(TxtSeq, 2550, 405, 1500, 330);
    Label21 = addLabel("Label21", QStringLiteral(" )예(3000,5000)"), 4100, 450);
    Label22 = addLabel("Label22", QStringLiteral("거래일자의 첫일자 참조"), 6600, 450);

    Msfg1t = lab::AddGrid(this, "Msfg1t", 7, 60, 780, 6300, 7800);

    CmdDel = addButton("CmdDel", QStringLiteral("삭제"), 6600, 900, 1300, 390);
    CmdFlake = addButton("CmdFlake", QStringLiteral("옥수수 Flake 작업순서 수정"), 6600, 1450, 3600, 390);
    QFont large = font();
    large.setBold(true);
    large.setPointSizeF(15.75);
    Lbl1 = addLabel("Lbl1", QString(), 10350, 1450);
    Lbl1->setFont(large);
    Lbl1->resize(px(6500), px(450));
    CmdMol = addButton("CmdMol", QStringLiteral("포장당밀 작업순서 수정 및 추가"), 6600, 2000, 3600, 390);
    Lbl2 = addLabel("Lbl2", QString(), 10350, 2000);
    Lbl2->setFont(large);
    Lbl2->resize(px(6500), px(450));

    connect(Msfg1t, &FlexGrid::Click, this, &PageBomEdit::Msfg1t_Click);
    connect(CmdDel, &QPushButton::clicked, this, &PageBomEdit::CmdDel_Click);
    connect(CmdFlake, &QPushButton::clicked, this, &PageBomEdit::CmdFlake_Click);
    connect(CmdMol, &QPushButton::clicked, this, &PageBomEdit::CmdMol_Click);
}

void PageBomEdit::LayoutGrids()
{
    // The position of a heading is its column number: "No" is column 0, and the rest must stay in
    // the order of BomEditColumn, by which Query fills the grid.
    SetGridHeadings(*Msfg1t, {{"No", 500}, {"제품", 1000}, {"원료", 1000}, {"순번", 400}, {"사용량", 750},
                                   {"시작일", 1100}, {"종료일", 1100}});
}

void PageBomEdit::Query(const LabQuery& q)
{
    // The sequence box is read first, so a typing error leaves the listed rows standing; only a
    // query that gives nothing clears them, further down.
    const std::optional<QList<qint64>> sequences = ParseSequenceList(TxtSeq->text());
    if (!sequences) {
        MsgBox(QStringLiteral("순번에는 숫자만 입력하세요(예:3000,5000)"), MsgButton::Ok, MsgIcon::Exclamation);
        return;
    }
    RecordSet rs;
    if (!OpenQuery(BomEditQuery(q.item, q.from, Chk20->isChecked(), *sequences), rs)) {
        Msfg1t->setRows(1);
        return;
    }
    const QList<GridColumn> columns{
        {.col = BomEditColumn::Product, .field = QStringLiteral("item"), .align = flexAlignCenterCenter},
        {.col = BomEditColumn::Ingredient, .field = QStringLiteral("itm"), .align = flexAlignLeftCenter},
        {.col = BomEditColumn::Sequence, .field = QStringLiteral("ixopsq"), .align = flexAlignLeftCenter},
        {.col = BomEditColumn::Quantity, .field = QStringLiteral("qty"), .format = QStringLiteral("#,##0")},
        {.col = BomEditColumn::Start, .field = QStringLiteral("stdt"), .align = flexAlignLeftCenter, .prefix = QStringLiteral(" ")},
        {.col = BomEditColumn::End, .field = QStringLiteral("eddt"), .align = flexAlignLeftCenter},
    };
    GridFillOptions options;
    options.rowHeight = 300;
    FillGrid(*Msfg1t, rs, columns, options);
    rs.close();
}

QList<FlexGrid*> PageBomEdit::ExportGrids()
{
    return {Msfg1t};
}

void PageBomEdit::FitHeight(int windowHeightTwips)
{
    AskHeight(Msfg1t, windowHeightTwips - 3150);
}

void PageBomEdit::Msfg1t_Click()
{
    GridSortByHeaderNum(*Msfg1t);
}

bool PageBomEdit::confirmDate() const
{
    return MsgBox(window()->DTPicker1->date().toString(QStringLiteral("yyyy/MM/dd")) + QStringLiteral(" 일자가 맞습니까?"),
                  MsgButton::Yes | MsgButton::No, MsgIcon::Exclamation)
        == MsgButton::Yes;
}

void PageBomEdit::CmdDel_Click()
{
    if (!lab::WriteAllowed() || !confirmDate())
        return;
    const QDate day = window()->DTPicker1->date();
    int deleted = 0;
    if (!RunOwnWrite(
            QStringLiteral("CmdDel_Click"), QStringLiteral("배합비삭제오류 발생!!!"),
            [&](Transaction&, SqlBuilder& q, QString&) {
                q = BomDayDelete(day);
                return true;
            },
            &deleted, nullptr, {.commit = OwnWriteCommit::Always}))
        return;
    // The results of earlier corrections no longer describe the day's rows once these are deleted.
    Lbl1->clear();
    Lbl2->clear();
    // The count is shown as it comes, 0 included; the flake correction has a box of its own for no
    // change.
    MsgBox(QString::number(deleted) + QStringLiteral("건 삭제되었습니다."));
}

void PageBomEdit::CmdFlake_Click()
{
    if (!lab::WriteAllowed())
        return;
    // Cleared before the question, so that after a refused date no old count stands there as if it
    // belonged to this click.
    Lbl1->clear();
    if (!confirmDate())
        return;
    const QDate day = window()->DTPicker1->date();
    int changed = 0;
    if (!RunOwnWrite(
            QStringLiteral("CmdFlake_Click"), QStringLiteral("옥수수후레이크순번 변경저장오류 발생!!!"),
            [&](Transaction&, SqlBuilder& q, QString&) {
                q = BomFlakeSequenceUpdate(day);
                return true;
            },
            &changed))
        return;
    if (changed <= 0)
        MsgBox(QStringLiteral("저장할 내용이 없습니다."));
    else
        Lbl1->setText(QString::number(changed) + QStringLiteral("건 저장하였습니다."));
}

// Splits each molasses line of the day in two: 1500 comes off the line at sequence 30 and goes to
// a new line at sequence 50. A line of 4000 becomes 2500 and 1500, so the product's total stays
// the same. All checks come before the first change, and the whole run is one write, so that no
// line is left lowered without its copy.
void PageBomEdit::CmdMol_Click()
{
    if (!lab::WriteAllowed())
        return;
    Lbl2->clear();
    if (!confirmDate())
        return;
    const QDate day = window()->DTPicker1->date();
    const qint64 julian = qint64(ToJulian(day));
    const QString dayText = day.toString(QStringLiteral("yyyyMMdd"));
    // Carries the reason for a stop out of the write, so that the message boxes open after it has
    // ended and no row stays locked while one waits for an answer.
    enum class End { Done, NoProducts, NoMolasses, PastDay, TooLittle };
    End end = End::Done;
    QString shortProduct;
    int changed = 0;
    int added = 0;
    // A stop before any change ends the write with nothing to commit; its box follows, below.
    const bool done = RunOwnWriteBody(
        QStringLiteral("CmdMol_Click"), QStringLiteral("당밀순번 변경 및 추가시 저장오류 발생!!!"), [&](OwnWrite& w) {
            // Returns true because a stop is not an error; false would end the write as failed.
            auto stop = [&](End e) {
                end = e;
                return true;
            };
            RecordSet rs;
            if (w.query(MolassesProductCount(julian), rs) == QueryOutcome::Failed)
                return false;
            if (rs.value(0).toLongLong() == 0)
                return stop(End::NoProducts);
            // The molasses lines at sequence 30, locked for this click.
            const QueryOutcome found = w.query(MolassesLinesLocked(julian), rs);
            if (found == QueryOutcome::Failed)
                return false;
            if (found == QueryOutcome::Empty)
                return stop(End::NoMolasses);
            // Both texts are yyyyMMdd, so comparing them as text orders them as dates: "20250102"
            // is greater than "20241231". Today itself is still allowed. The date comes from the
            // server, so the workstation's clock has no say.
            if (rs.text(QStringLiteral("sysdt")) > dayText)
                return stop(End::PastDay);
            struct Line { QVariant kit, plant, number; };
            QList<Line> molasses;
            // Every line is checked and its keys are kept before any is changed. The keys must be
            // copied out because the loop below uses the same record set for the line numbers.
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                Decimal quantity;
                // Exactly 1500 passes and leaves 0; 1499, or a value that is no number, stops the
                // run for all products, and the box names the first such product. The stored 1500
                // is the 15 of that message.
                if (Decimal::fromValue(rs.value(QStringLiteral("ixqnty")), &quantity) != Decimal::Read::Number
                    || quantity < Decimal::fromInteger(1500)) {
                    shortProduct = rs.text(QStringLiteral("kitl"));
                    return stop(End::TooLittle);
                }
                molasses << Line{rs.value(QStringLiteral("ixkit")), rs.value(QStringLiteral("ixmmcu")), rs.value(QStringLiteral("ixcpnb"))};
            }
            for (const Line& l : molasses) {
                int n = 0;
                if (!w.execute(MolassesLineLowering(day, l.kit, l.plant, l.number), &n))
                    return false;
                // A negative count, which database drivers use for "unknown", must not lower the
                // total.
                changed += std::max(n, 0);
                // The new line's number: the product's highest of the day as it stands now, plus 100.
                if (w.query(BomNextLineNumber(julian, l.kit), rs) != QueryOutcome::Rows)
                    return false;
                if (!w.execute(MolassesLineCopy(day, l.kit, l.plant, l.number, rs.value(0), gUserId), &n))
                    return false;
                added += std::max(n, 0);
            }
            return true;
        });
    if (!done)
        return;
    switch (end) {
    case End::Done:
        Lbl2->setText(QString::number(changed) + QStringLiteral(" 건을 수정하였고, ") + QString::number(added)
                      + QStringLiteral(" 건을 추가하였습니다."));
        break;
    case End::NoProducts:
        MsgBox(QStringLiteral("데이타가 없습니다."));
        break;
    case End::NoMolasses:
        break;
    case End::PastDay:
        MsgBox(QStringLiteral("지나간 날짜는 작업할 수 없습니다."));
        break;
    case End::TooLittle:
        MsgBox(shortProduct + QStringLiteral(" 제품의 당밀(61101AZ) 사용량이 15보다 적어 작업할 수 없습니다."), MsgButton::Ok,
               MsgIcon::Exclamation);
        break;
    }
}
