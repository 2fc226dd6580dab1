#include "page_dispatch.h"

#include "connections.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "loginstate.h"
#include "messages.h"
#include "numberformat.h"
#include "recordset.h"
#include "weighingrules.h"

#include <QComboBox>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

using namespace weighing;

namespace {
const QString kMark = QStringLiteral("V");
constexpr int kCols = 8;
constexpr int kDayCol = 1;
constexpr int kVehicleCol = 2;
constexpr int kOrderCol = 3;
constexpr int kFirstCol = 4;
constexpr int kRemarkCol = 7;
constexpr int kBoxTop = 760;       // twips, in the tab set's coordinates
constexpr int kBoxHeight = 330;

QString withSlashes(const QString& ymd)
{
    return ymd.left(4) + QLatin1Char('/') + ymd.mid(4, 2) + QLatin1Char('/') + ymd.mid(6, 2);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Statements

SqlBuilder DispatchQuery(const QString& fromDay, const QString& toDay)
{
    SqlBuilder q;
    q.line(QStringLiteral("select a.설명,a.소분류,b.일자,b.차량번호,b.순번,b.일차원료명,b.이차원료명,b.삼차원료명,b.비고"))
        .line(QStringLiteral("from   tesmar_cd a"))
        .line(QStringLiteral("left   join tesmar_baecha b"))
        .line(QStringLiteral("       on  b.차량번호 = a.설명"))
        .line(QStringLiteral("       and b.일자 >= ") + q.bind(WithoutSlashes(fromDay)))
        .line(QStringLiteral("       and b.일자 <= ") + q.bind(WithoutSlashes(toDay)))
        .line(QStringLiteral("where  a.대분류 = 8"))
        .line(QStringLiteral("order  by b.일자 nulls last, b.순번 nulls last, a.소분류 nulls last"));
    return q;
}

SqlBuilder ServerDayQuery()
{
    return SqlBuilder("select to_char(sysdate,'yyyymmdd') sysdt from dual");
}

SqlBuilder DispatchCountQuery(const QString& day, const QString& vehicle)
{
    SqlBuilder q;
    q.line(QStringLiteral("select count(*) cnt from tesmar_baecha "))
        .line(QStringLiteral("where  일자 = ") + q.bind(day) + QStringLiteral(" and 차량번호 = ") + q.bind(vehicle));
    return q;
}

QVariant DispatchOrderValue(const QString& order)
{
    const QString t = order.trimmed();
    if (t.isEmpty())
        return QVariant();
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (ok)
        return n;
    double v = 0;
    if (ParseNumber(t, &v))
        return v;
    return t;
}

SqlBuilder DispatchUpdate(const DispatchRow& r)
{
    SqlBuilder q;
    q.line(QStringLiteral("UPDATE TESMAR_baecha SET 일차원료명 = ") + q.bind(r.first) + QStringLiteral(","))
        .line(QStringLiteral("                 이차원료명 = ") + q.bind(r.second) + QStringLiteral(","))
        .line(QStringLiteral("                 삼차원료명 = ") + q.bind(r.third) + QStringLiteral(","))
        .line(QStringLiteral("                 비고 = ") + q.bind(r.remark))
        .line(QStringLiteral("WHERE  일자 = ") + q.bind(r.day))
        .line(QStringLiteral("AND    차량번호 = ") + q.bind(r.vehicle));
    return q;
}

SqlBuilder DispatchInsert(const DispatchRow& r)
{
    SqlBuilder q;
    q.line(QStringLiteral("INSERT INTO TESMAR_BAECHA(일자,차량번호,순번,일차원료명,이차원료명,삼차원료명,비고)"))
        .line(QStringLiteral("VALUES(") + q.bind(r.day) + QLatin1Char(',') + q.bind(r.vehicle) + QLatin1Char(',')
              + q.bind(DispatchOrderValue(r.order)) + QLatin1Char(',') + q.bind(r.first) + QLatin1Char(',')
              + q.bind(r.second) + QLatin1Char(',') + q.bind(r.third) + QLatin1Char(',') + q.bind(r.remark)
              + QLatin1Char(')'));
    return q;
}

SqlBuilder DispatchOrderUpdate(const QString& day, const QString& vehicle, const QString& order)
{
    SqlBuilder q;
    q.line(QStringLiteral("UPDATE tesmar_baecha SET 순번 = ") + q.bind(DispatchOrderValue(order)))
        .line(QStringLiteral("WHERE  일자 = ") + q.bind(day))
        .line(QStringLiteral("AND    차량번호 = ") + q.bind(vehicle));
    return q;
}

// ---------------------------------------------------------------------------------------------
// The page

PageDispatch::PageDispatch(QWidget* parent)
    : WeighingPage(QStringLiteral("소펠배차등록"), parent)
{
    setObjectName(QStringLiteral("PageDispatch"));

    CmdUp = new QPushButton(QStringLiteral("▲"), this);
    CmdUp->setObjectName(QStringLiteral("CmdUp"));
    CmdUp->setToolTip(QStringLiteral("위로"));
    PlaceOnPage(CmdUp, 90, kBoxTop - 30, 480, kBoxHeight + 60);
    CmdDown = new QPushButton(QStringLiteral("▼"), this);
    CmdDown->setObjectName(QStringLiteral("CmdDown"));
    CmdDown->setToolTip(QStringLiteral("아래로"));
    PlaceOnPage(CmdDown, 600, kBoxTop - 30, 480, kBoxHeight + 60);
    Cmd40저장 = new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("저장"), this);
    Cmd40저장->setObjectName(QStringLiteral("Cmd40저장"));
    PlaceOnPage(Cmd40저장, 1170, kBoxTop - 30, 1500, kBoxHeight + 60);

    for (int i = 0; i < 3; ++i) {
        auto* c = new QComboBox(this);
        c->setObjectName(QStringLiteral("cbo40_%1").arg(i));
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        PlaceOnPage(c, 2860 + 2000 * i, kBoxTop, 2000, kBoxHeight);
        cbo40[i] = c;
        connect(c, &QComboBox::activated, this, [this, i] { cbo40_Click(i); });
        connect(c, &QComboBox::editTextChanged, this, [this, i] { cbo40_Change(i); });
    }
    Txt40 = new QLineEdit(this);
    Txt40->setObjectName(QStringLiteral("Txt40"));
    PlaceOnPage(Txt40, 8860, kBoxTop, 4100, kBoxHeight);
    connect(Txt40, &QLineEdit::textChanged, this, [this] { Txt40_Change(); });

    Msfg4 = new FlexGrid(this);
    Msfg4->setObjectName(QStringLiteral("Msfg4"));
    Msfg4->setCols(kCols);
    PlaceOnPage(Msfg4, 60, 1115, 14460, 8935);

    Msfg4t = new FlexGrid(this);
    Msfg4t->setObjectName(QStringLiteral("Msfg4t"));
    Msfg4t->setRows(2);
    Msfg4t->setCols(kCols);
    Msfg4t->hide();

    connect(CmdUp, &QPushButton::clicked, this, [this] { CmdUp_Click(); });
    connect(CmdDown, &QPushButton::clicked, this, [this] { CmdDown_Click(); });
    connect(Cmd40저장, &QPushButton::clicked, this, [this] { Cmd40저장_Click(); });
    connect(Msfg4->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { placeEditBoxes(); });
    connect(Msfg4->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeEditBoxes(); });
}

void PageDispatch::LayoutGrids()
{
    static const struct {
        const char* head;
        int width;
    } cols[] = {
        {"V", 500},           {"일자", 1000},       {"차량번호", 800},    {"순번", 500},
        {"1차 원료명", 2000}, {"2차 원료명", 2000}, {"3차 원료명", 2000}, {"비고", 4100},
    };
    Msfg4->setRows(1);
    Msfg4->setCols(kCols);
    Msfg4->setBackColor(Bgr(0x00E8FFE6));
    Msfg4->setBackColorFixed(Bgr(0x00C0FFFF));
    for (int c = 0; c < kCols; ++c) {
        Msfg4->setTextMatrix(0, c, QString::fromUtf8(cols[c].head));
        Msfg4->setColWidth(c, cols[c].width);
    }
    Msfg4->setColAlignmentFixed(0, flexAlignCenterCenter);
    Msfg4->setColAlignment(0, flexAlignCenterCenter);   // the edit marks
    Msfg4->setRowHeight(0, 300);
    placeEditBoxes();
}

void PageDispatch::CodeListsLoaded(const QStringList& ships, const QStringList& materials, bool materialsFound)
{
    Q_UNUSED(ships);
    // Without any raw-material name the lists keep what they hold.
    if (!materialsFound)
        return;
    for (QComboBox* c : cbo40) {
        const QSignalBlocker block(c);
        c->clear();
        c->addItems(materials);
        c->setCurrentIndex(-1);
        c->clearEditText();
    }
}

void PageDispatch::Query(const QString& fromDay, const QString& toDay)
{
    BusyCursor busy;
    Msfg4->setRows(1);
    RecordSet rs;
    if (!OpenSubQuery(DispatchQuery(fromDay, toDay), rs))
        return;
    const QList<GridColumn> columns{
        {.col = kDayCol, .field = QStringLiteral("일자"), .format = QStringLiteral("####/##/##")},
        {.col = kVehicleCol, .field = QStringLiteral("설명")},
        {.col = kOrderCol, .field = QStringLiteral("순번")},
        {.col = 4, .field = QStringLiteral("일차원료명")},
        {.col = 5, .field = QStringLiteral("이차원료명")},
        {.col = 6, .field = QStringLiteral("삼차원료명")},
        {.col = kRemarkCol, .field = QStringLiteral("비고")},
    };
    GridFillOptions options;
    options.runningNumber = false;
    options.rowHeight = 250;
    FillGrid(*Msfg4, rs, columns, options);
    rs.close();
    placeEditBoxes();
}

FlexGrid* PageDispatch::ExportGrid()
{
    return Msfg4;
}

void PageDispatch::FitHeight(int windowHeightTwips)
{
    AskHeight(Msfg4, windowHeightTwips - 2600);
}

void PageDispatch::FitWidth(int windowWidthTwips)
{
    AskWidth(Msfg4, windowWidthTwips - 450);
}

void PageDispatch::showEvent(QShowEvent* event)
{
    WeighingPage::showEvent(event);
    placeEditBoxes();
}

void PageDispatch::placeEditBoxes()
{
    // Column c starts at the grid's left edge, its frame and the columns before it, less what
    // the grid has scrolled sideways.
    const auto place = [this](QWidget* box, int col) {
        const int left = Msfg4->x() + Msfg4->frameWidth() + Msfg4->columnViewportPosition(col);
        box->setGeometry(left, box->y(), Msfg4->columnWidth(col), box->height());
    };
    for (int i = 0; i < 3; ++i)
        place(cbo40[i], kFirstCol + i);
    place(Txt40, kRemarkCol);
}

int PageDispatch::SelectedRow() const
{
    return Msfg4->RowSel();
}

void PageDispatch::editSelectedRow(int col, const QString& text)
{
    const int row = SelectedRow();
    if (row < 1 || row >= Msfg4->Rows())
        return;   // no listed row chosen: the header row is never written
    Msfg4->setRow(row);
    Msfg4->setTextMatrix(row, col, text);
    Msfg4->setTextMatrix(row, 0, kMark);
}

void PageDispatch::cbo40_Click(int index)
{
    editSelectedRow(kFirstCol + index, cbo40[index]->currentText());
}

void PageDispatch::cbo40_Change(int index)
{
    editSelectedRow(kFirstCol + index, cbo40[index]->currentText());
}

void PageDispatch::Txt40_Change()
{
    editSelectedRow(kRemarkCol, Txt40->text());
}

QString PageDispatch::rowDay(int row) const
{
    const QString day = WithoutSlashes(Msfg4->TextMatrix(row, kDayCol).trimmed());
    return day.isEmpty() ? WithoutSlashes(StartDayText()) : day;
}

void PageDispatch::RenumberDispatch(const QString& day)
{
    QHash<QString, int> counts;
    for (int r = 1; r < Msfg4->Rows(); ++r) {
        if (Msfg4->TextMatrix(r, kFirstCol).isEmpty())
            continue;
        const QString d = rowDay(r);
        if (!day.isEmpty() && d != day)
            continue;
        Msfg4->setTextMatrix(r, kOrderCol, QString::number(++counts[d]));
    }
}

void PageDispatch::CmdUp_Click()
{
    moveSelectedRow(-1);
}

void PageDispatch::CmdDown_Click()
{
    moveSelectedRow(+1);
}

void PageDispatch::moveSelectedRow(int step)
{
    const int s = SelectedRow();
    const int n = s + step;
    if (s < 1 || s >= Msfg4->Rows() || n < 1 || n >= Msfg4->Rows())
        return;
    // The order runs per day: the first row of a day does not go up into the day before.
    const QString day = rowDay(s);
    if (rowDay(n) != day)
        return;

    bool stored = false;
    QString failure;
    bool lost = false;   // the lost-connection box was shown
    {
        BusyCursor busy;
        RedrawOff off(*Msfg4);
        RedrawOff offBuffer(*Msfg4t);
        // The two rows change places through the buffer, their edit marks with them.
        Msfg4t->setRows(2);
        Msfg4t->setCols(kCols);
        for (int c = 0; c < kCols; ++c) {
            Msfg4t->setTextMatrix(0, c, Msfg4->TextMatrix(s, c));
            Msfg4t->setTextMatrix(1, c, Msfg4->TextMatrix(n, c));
        }
        for (int c = 0; c < kCols; ++c) {
            Msfg4->setTextMatrix(n, c, Msfg4t->TextMatrix(0, c));
            Msfg4->setTextMatrix(s, c, Msfg4t->TextMatrix(1, c));
        }
        RenumberDispatch(day);

        // The day's order as the grid now shows it, every planned row of that day; the other
        // days are neither renumbered nor written.
        // One statement for each row of the day in one transaction: written by hand, not through RunOwnWrite.
        Transaction t(Db::Plant, QStringLiteral("moveSelectedRow"), Transaction::OwnErrorBox);
        for (int r = 1; r < Msfg4->Rows() && t.ok(); ++r) {
            if (Msfg4->TextMatrix(r, kDayCol).trimmed().isEmpty() || rowDay(r) != day)
                continue;
            t.execute(DispatchOrderUpdate(day, Msfg4->TextMatrix(r, kVehicleCol).trimmed(),
                                          Msfg4->TextMatrix(r, kOrderCol)));
        }
        stored = t.commit();
        if (!stored) {
            failure = t.error().description;
            lost = t.error().lost;
        }

        Msfg4->setRow(n);
        Msfg4->setCol(kVehicleCol);
        Msfg4t->Clear();
    }
    if (!stored && !lost)
        MsgBox(failure.isEmpty() ? QStringLiteral("소펠차량배차오류") : QStringLiteral("소펠차량배차오류\r\n") + failure,
               MsgButton::Ok, MsgIcon::Exclamation);
}

void PageDispatch::Cmd40저장_Click()
{
    RenumberDispatch();

    // The marked rows, each under its own day; a row without a day under the start date.
    const QString startDay = WithoutSlashes(StartDayText());
    QList<DispatchRow> edits;
    for (int r = 1; r < Msfg4->Rows(); ++r) {
        const auto cell = [this, r](int c) { return Msfg4->TextMatrix(r, c).trimmed(); };
        if (cell(0) != kMark)
            continue;
        DispatchRow row{.day = WithoutSlashes(cell(kDayCol)), .vehicle = cell(kVehicleCol), .order = cell(kOrderCol),
                        .first = cell(kFirstCol), .second = cell(kFirstCol + 1), .third = cell(kFirstCol + 2),
                        .remark = cell(kRemarkCol)};
        if (row.day.isEmpty())
            row.day = startDay;
        edits << row;
    }

    // Days before the server's date only for purchasing and IT, checked before anything is written.
    if (!edits.isEmpty()) {
        RecordSet rs;
        if (!OpenSubQuery(ServerDayQuery(), rs))
            return;
        const QString today = rs.text(QStringLiteral("sysdt"));
        rs.close();
        if (gDeptName != QStringLiteral("구매") && gDeptName != QStringLiteral("전산")) {
            for (const DispatchRow& e : edits) {
                if (e.day < today) {
                    MsgBox(QStringLiteral("지난 일자(") + withSlashes(e.day) + QStringLiteral(")는 구매, 전산만 저장할 수 있습니다."),
                           MsgButton::Ok, MsgIcon::Exclamation);
                    return;
                }
            }
        }
    }

    DbError failure;
    bool saved = false;
    {
        // A loop over the edited rows, a read and a statement each, in one transaction: written by hand, not through RunOwnWrite.
        BusyCursor busy;
        RedrawOff off(*Msfg4);
        Transaction t(Db::Plant, QStringLiteral("Cmd40저장_Click"), Transaction::OwnErrorBox);
        for (const DispatchRow& e : edits) {
            RecordSet rs;
            if (t.query(DispatchCountQuery(e.day, e.vehicle), rs) == QueryOutcome::Failed)
                break;
            const bool exists = rs.number(QStringLiteral("cnt")) == 1;
            rs.close();
            if (!(exists ? t.executeChanging(DispatchUpdate(e)) : t.execute(DispatchInsert(e))))
                break;
        }
        saved = t.commit();
        if (!saved)
            failure = t.error();
    }
    if (!saved) {
        // The transaction is gone: whichever button is chosen, the save ends here.
        SaveFailedBox(failure);
        return;
    }
    MsgBox(QStringLiteral("저장되었습니다."));
    Query(StartDayText(), EndDayText());
}
