#include "page_silo.h"

#include "amountinput.h"
#include "connections.h"
#include "controls.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "loginstate.h"
#include "messages.h"
#include "numberformat.h"
#include "recordset.h"
#include "routines.h"
#include "weighingrules.h"
#include "weighingwrites.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <utility>

using namespace weighing;

namespace {
// The issue row: the day picker is as wide as the window's own pickers, so that the whole date
// shows; the five boxes and the button stand that much further right.
constexpr int kPickerWidth = 1400;
constexpr int kIssueShift = kPickerWidth - 1275;
const char* const kFilterMessage = "빈번호란에는 빈번호만 입력하세요(예:   1,2,102)";

// Tonnes as "#,###.###" shows them, without the point the pattern leaves after whole tonnes
// ("23", not "23."); a quantity that rounds to zero shows "0".
QString tonnesText(const QVariant& value)
{
    // Tonnes to the kilogram, with the same three decimals on every row so the column lines up.
    if (value.isNull())
        return QString();
    return FormatValue(value, QStringLiteral("#,##0.000"));
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QFrame* makeLine(QWidget* parent, const char* name, const QColor& colour)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::NoFrame);
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, colour);
    f->setPalette(p);
    return f;
}
} // namespace


PageSilo::PageSilo(QWidget* parent)
    : WeighingPage(QStringLiteral("SILO"), parent)
{
    setObjectName(QStringLiteral("PageSilo"));

    Chk21 = new QCheckBox(QStringLiteral("도입옥수수만 조회"), this);
    Chk21->setObjectName(QStringLiteral("Chk21"));
    Chk21->setChecked(true);
    PlaceOnPage(Chk21, 120, 410, 2100, 0);

    TxtBin21 = new QLineEdit(this);
    TxtBin21->setObjectName(QStringLiteral("TxtBin21"));
    PlaceOnPage(TxtBin21, 2310, 365, 1245, 300);
    Label27 = makeLabel(this, QStringLiteral("Label27"), QStringLiteral("빈만 조회(예 1,102)"));
    PlaceOnPage(Label27, 3600, 410);

    // The separator: a black line over a white one.
    Line2 = makeLine(this, "Line2", Qt::black);
    PlaceOnPage(Line2, 150, 665, 6990 + kIssueShift, kTwips);
    Line1 = makeLine(this, "Line1", Qt::white);
    PlaceOnPage(Line1, 150, 680, 6990 + kIssueShift, kTwips);

    Label26 = makeLabel(this, QStringLiteral("Label26"), QStringLiteral("입력일    빈번호"));
    PlaceOnPage(Label26, 330, 740);

    DTPicker3 = MakeDatePicker(this, "DTPicker3");
    PlaceOnPage(DTPicker3, 90, 950, kPickerWidth, 300);
    // Its caption stands above it, at the head of the row of issue boxes.
    DTPicker3->setAccessibleName(QStringLiteral("입력일"));

    QLabel** labels[5] = {&Label21, &Label22, &Label23, &Label24, &Label25};
    const QStringList& bins = SiloIssueBins();
    for (int i = 0; i < 5; ++i) {
        const int left = 1380 + kIssueShift + i * 960;
        QLabel* l = makeLabel(this, QStringLiteral("Label2%1").arg(i + 1), bins[i]);
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        PlaceOnPage(l, left, 740, 945, 0);
        *labels[i] = l;

        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("TxtSilo(%1)").arg(i));
        box->setProperty("Tag", bins[i]);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PlaceOnPage(box, left, 950, 945, 300);
        TxtSilo[i] = box;
    }

    Cmd2Save = new QPushButton(QStringLiteral("출고등록"), this);
    Cmd2Save->setObjectName(QStringLiteral("Cmd2Save"));
    PlaceOnPage(Cmd2Save, 6180 + kIssueShift, 950, 975, 300);

    Msfg2 = new FlexGrid(this);
    Msfg2->setObjectName(QStringLiteral("Msfg2"));
    Msfg2->setCols(9);
    PlaceOnPage(Msfg2, 60, 1250, 14460, 8735);

    connect(Cmd2Save, &QPushButton::clicked, this, [this] { Cmd2Save_Click(); });
    connect(Msfg2, &FlexGrid::Click, this, &PageSilo::Msfg2_Click);
}

void PageSilo::LoadDates(const QDate& today)
{
    DTPicker3->setDate(today);
}

void PageSilo::LayoutGrids()
{
    static const struct {
        const char* head;
        int width;
    } cols[] = {
        {"No", 400},     {"빈번호", 400}, {"원료코드", 900}, {"원료명", 1200}, {"빈용량", 700},
        {"현재량", 700}, {"일자", 1050},  {"입고량", 700},   {"출고량", 700},
    };
    Msfg2->setRows(1);
    Msfg2->setCols(9);
    Msfg2->setFixedCols(1);
    Msfg2->setBackColor(palette().color(QPalette::Base));
    Msfg2->setBackColorFixed(Bgr(0x00FFC0C0));
    for (int c = 0; c < 9; ++c) {
        Msfg2->setTextMatrix(0, c, QString::fromUtf8(cols[c].head));
        Msfg2->setColWidth(c, cols[c].width);
    }
    Msfg2->setRowHeight(0, 300);
    WidenColumnsToFit(*Msfg2, 0);
}

void PageSilo::QueryPrologue()
{
    for (QLineEdit* box : TxtSilo)
        box->clear();
}

void PageSilo::Query(const QString& fromDay, const QString& toDay)
{
    BusyCursor busy;
    SiloFilter f;
    f.fromDay = fromDay;
    f.toDay = toDay;
    f.importedCornOnly = Chk21->isChecked();
    if (!ParseBinFilter(TxtBin21->text(), &f.bins)) {
        MsgBox(QString::fromUtf8(kFilterMessage));
        return;
    }

    RecordSet rs;
    const QueryOutcome outcome = RunQuery(Db::Plant, SiloQuery(f), rs);
    if (outcome == QueryOutcome::Failed)
        return;   // reported; the grid keeps its rows
    if (outcome == QueryOutcome::Empty) {
        Msfg2->setRows(1);
        return;
    }

    const QString whole = QStringLiteral("#,##0");
    const QList<GridColumn> columns{
        {.col = SiloColumn::Bin, .field = QStringLiteral("bin")},
        {.col = SiloColumn::Material, .field = QStringLiteral("mt_code")},
        {.col = SiloColumn::MaterialName, .field = QStringLiteral("mt_nm")},
        {.col = SiloColumn::Capacity, .field = QStringLiteral("capacity"), .format = whole},
        {.col = SiloColumn::Stock, .field = QStringLiteral("stock"), .format = whole},
        {.col = SiloColumn::Day, .field = QStringLiteral("일자"), .format = QStringLiteral("####/##/##")},
        {.col = SiloColumn::Received, .text = [](const RecordSet& r) { return tonnesText(r.value(QStringLiteral("입고"))); }},
        {.col = SiloColumn::Issued, .text = [](const RecordSet& r) { return tonnesText(r.value(QStringLiteral("출고"))); }},
    };
    GridFillOptions options;
    options.rowHeight = 250;
    FillGrid(*Msfg2, rs, columns, options);
    rs.close();
}

FlexGrid* PageSilo::ExportGrid()
{
    return Msfg2;
}

void PageSilo::FitHeight(int windowHeightTwips)
{
    AskHeight(Msfg2, windowHeightTwips - 2800);
}

void PageSilo::FitWidth(int windowWidthTwips)
{
    AskWidth(Msfg2, windowWidthTwips - 450);
}

void PageSilo::Msfg2_Click()
{
    GridSortByHeaderNum(*Msfg2);
}

void PageSilo::Cmd2Save_Click()
{
    const QString day = DTPicker3->date().toString(QStringLiteral("yyyyMMdd"));
    const QStringList& bins = SiloIssueBins();

    // The boxes, trimmed; each filled one must read as a number the issue column holds, which is
    // bound exactly as typed (a whole number as an integer).
    QVariant quantities[5];
    bool any = false;
    for (QLineEdit* box : TxtSilo)
        box->setText(box->text().trimmed());
    for (int i = 0; i < 5; ++i) {
        const QString text = TxtSilo[i]->text();
        if (text.isEmpty())
            continue;
        QString exact;
        // An issue is never below 0: a wrong one is corrected by saving the right one the same day.
        // A box that is no number is named by its bin.
        if (!ReadFigureBox(TxtSilo[i], text, {QStringLiteral("tesmar_silo"), QStringLiteral("출고"), AmountKind::NotNegative},
                           QStringLiteral("빈 %1 출고").arg(bins[i]), &exact, QStringLiteral("입력 오류(출고 중량을 입력하세요)")))
            return;
        quantities[i] = ExactNumberValue(exact);
        any = true;
    }
    if (!any) {
        MsgBox(QStringLiteral("출고 중량을 입력하세요. 입력된 빈이 없습니다."));
        return;
    }

    // The issues belong to the silo room's PC; elsewhere a warning, and the save goes on.
    const QString localIp = GetLocalIp();
    if (localIp != gUserIp)
        MsgBox(QStringLiteral("싸이로실 해당 자리에서 입력해야 합니다."));

    if (MsgBox(QStringLiteral("저장하시겠습니까?"), MsgButton::Yes | MsgButton::No, MsgIcon::Exclamation)
        != MsgButton::Yes)
        return;

    // One transaction; a failed statement or look-up ends the loop and undoes everything.
    // Another day's issue stays as it is and the other bins are saved; it is said, naming its bin,
    // once the transaction has ended (a box now would hold its locks while it waits), before a
    // failure.
    const auto refused = std::make_shared<QStringList>();
    const auto sayRefused = [refused] {
        for (const QString& bin : std::exchange(*refused, {}))
            MsgBox(QStringLiteral("빈 %1 출고는 출고일자일에만 수정할 수 있습니다.").arg(bin));
    };
    int written = 0;
    OwnWriteOptions save = PlantSave();
    save.failureBox = [sayRefused, box = save.failureBox](const QString& text, const DbError& e) {
        sayRefused();
        box(text, e);
    };
    const bool saved = RunOwnWriteBody(QStringLiteral("Cmd2Save_Click"), QString(), [&](OwnWrite& w) {
        for (int i = 0; i < 5; ++i) {
            if (quantities[i].isNull())
                continue;
            RecordSet rs;
            const QueryOutcome found = w.query(SiloRowLookup(bins[i], day), rs);
            if (found == QueryOutcome::Failed)
                return false;
            if (found == QueryOutcome::Empty) {
                if (!w.execute(SiloIssueInsert(bins[i], quantities[i], day, gUserId, localIp)))
                    return false;
                ++written;
            } else if (rs.text(QStringLiteral("sysdt")) == day) {
                if (!w.executeChanging(SiloIssueUpdate(bins[i], quantities[i], day, gUserId)))
                    return false;
                ++written;
            } else {
                *refused << bins[i];
            }
        }
        return true;
    }, save);
    // The refusals a failure's box has not said already; a failed save leaves the grid as it was.
    sayRefused();
    if (!saved || written == 0)
        return;   // nothing saved: the refusals said why

    // Saved: the page reads its rows again.
    MsgBox(QStringLiteral("저장되었습니다."));
    emit requeryRequested();
}
