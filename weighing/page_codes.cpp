#include "page_codes.h"

#include "connections.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "loginstate.h"
#include "messages.h"
#include "numberformat.h"
#include "recordset.h"
#include "textinput.h"
#include "weighingwrites.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace weighing;

namespace {
const QString kInUse = QStringLiteral("사용");

// Runs one statement in a transaction of its own.
bool writeOne(const SqlBuilder& q, const QString& what, const QString& handler, bool mustChange = false)
{
    return RunOwnWriteBody(
        handler, what, [&](OwnWrite& w) { return mustChange ? w.executeChanging(q) : w.execute(q); }, PlantWrite());
}

// Adds a code: the group's names are read locked in the write, so that the name is checked and
// its number drawn with no other addition in between.
bool insertCode(int group, const QString& name)
{
    return RunOwnWriteBody(
        QStringLiteral("Cmd40_Click"), QStringLiteral("등록하지 못했습니다."),
        [&](OwnWrite& w) {
            RecordSet rs;
            if (w.query(CodeGroupLock(group), rs) == QueryOutcome::Failed)
                return false;
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                if (rs.text(0) == name)
                    return w.refuse(QStringLiteral("이미 등록되어 있습니다."));
            }
            return w.execute(CodeInsert(group, name));
        },
        PlantWrite());
}
} // namespace

PageCodes::PageCodes(QWidget* parent)
    : WeighingPage(QStringLiteral("코드등록"), parent)
{
    setObjectName(QStringLiteral("PageCodes"));

    Frame3 = new QGroupBox(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    PlaceOnPage(Frame3, 120, 420, 2400, 600);
    Opt모선 = new QRadioButton(QStringLiteral("모선"), Frame3);
    Opt모선->setObjectName(QStringLiteral("Opt모선"));
    Place(Opt모선, 150, 150, 1000, 300);
    Opt원료 = new QRadioButton(QStringLiteral("원료"), Frame3);
    Opt원료->setObjectName(QStringLiteral("Opt원료"));
    Place(Opt원료, 1250, 150, 1000, 300);
    Opt모선->setChecked(true);

    Txt30 = new QLineEdit(this);
    Txt30->setObjectName(QStringLiteral("Txt30"));
    PlaceOnPage(Txt30, 2700, 555, 3300, 330);

    Cmd40 = new QPushButton(QStringLiteral("저장"), this);
    Cmd40->setObjectName(QStringLiteral("Cmd40"));
    PlaceOnPage(Cmd40, 6120, 525, 1000, 390);
    Cmd41 = new QPushButton(QStringLiteral("삭제"), this);
    Cmd41->setObjectName(QStringLiteral("Cmd41"));
    PlaceOnPage(Cmd41, 7200, 525, 1000, 390);

    Msfg3 = new FlexGrid(this);
    Msfg3->setObjectName(QStringLiteral("Msfg3"));
    Msfg3->setCols(4);
    Msfg3->setFixedCols(1);
    PlaceOnPage(Msfg3, 60, 1115, 14460, 8935);

    // Choosing the other group lists it at once.
    connect(Opt원료, &QRadioButton::toggled, this, [this] { Query(StartDayText(), EndDayText()); });
    connect(Cmd40, &QPushButton::clicked, this, [this] { Cmd40_Click(); });
    connect(Cmd41, &QPushButton::clicked, this, [this] { Cmd41_Click(); });
    connect(Msfg3, &FlexGrid::Click, this, &PageCodes::Msfg3_Click);
    connect(Msfg3, &FlexGrid::DblClick, this, [this] { Msfg3_DblClick(Msfg3->MouseRow(), Msfg3->MouseCol()); });
}

void PageCodes::LayoutGrids()
{
    static const struct {
        const char* head;
        int width;
    } cols[] = {{"No", 500}, {"원료/모선 명", 4000}, {"사용여부", 1000}, {"CHECK", 1000}};
    Msfg3->setRows(1);
    Msfg3->setCols(4);
    Msfg3->setFixedCols(1);
    Msfg3->setBackColor(palette().color(QPalette::Base));
    Msfg3->setBackColorFixed(Bgr(0x00FFC0C0));
    for (int c = 0; c < 4; ++c) {
        Msfg3->setTextMatrix(0, c, QString::fromUtf8(cols[c].head));
        Msfg3->setColWidth(c, cols[c].width);
    }
    Msfg3->setRowHeight(0, 300);
}

int PageCodes::ChosenGroup() const
{
    return Opt원료->isChecked() ? kMaterialGroup : kShipGroup;
}

void PageCodes::Query(const QString& fromDay, const QString& toDay)
{
    Q_UNUSED(fromDay);
    Q_UNUSED(toDay);
    BusyCursor busy;
    Msfg3->setRows(1);
    m_listedGroup = ChosenGroup();
    RecordSet rs;
    if (!OpenPlantQuery(CodeListQuery(m_listedGroup), rs))
        return;
    const QList<GridColumn> columns{
        {.col = CodeListColumn::Name, .field = QStringLiteral("설명")},
        {.col = CodeListColumn::InUse, .text = [](const RecordSet& r) {
             Decimal v;
             return Decimal::fromText(r.text(QStringLiteral("비고")), &v) == Decimal::Read::Number && v == Decimal::fromInteger(1)
                        ? kInUse
                        : QString();
         }},
    };
    GridFillOptions options;
    options.rowHeight = 250;
    FillGrid(*Msfg3, rs, columns, options);
    rs.close();
}

FlexGrid* PageCodes::ExportGrid()
{
    return Msfg3;
}

void PageCodes::FitHeight(int windowHeightTwips)
{
    AskHeight(Msfg3, windowHeightTwips - 2600);
}

void PageCodes::FitWidth(int windowWidthTwips)
{
    AskWidth(Msfg3, windowWidthTwips - 450);
}

QString PageCodes::typedName() const
{
    const QString name = Txt30->text().trimmed().toUpper();
    if (name.isEmpty())
        MsgBox(QStringLiteral("원료/모선 명을 입력하세요."), MsgButton::Ok, MsgIcon::Exclamation);
    return name;
}

bool PageCodes::prepare(const QString& question, bool stores, int* group, QString* name, bool* known) const
{
    *name = typedName();
    if (name->isEmpty())
        return false;
    // A name to store is held to its column's width before the question; the box has no caption
    // of its own, the list's header names it.
    if (stores && !TypedTextsFit(QStringLiteral("tesmar_cd"), {{Msfg3->TextMatrix(0, CodeListColumn::Name), QStringLiteral("설명"), *name, Txt30}}))
        return false;
    if (MsgBox(question, MsgButton::Yes | MsgButton::No, MsgIcon::Exclamation) != MsgButton::Yes)
        return false;
    *group = ChosenGroup();
    RecordSet rs;
    BusyCursor busy;
    if (!OpenPlantQuery(CodeCountQuery(*group, *name), rs))
        return false;
    *known = rs.number(0) > 0;
    return true;
}

void PageCodes::Cmd40_Click()
{
    int group = 0;
    QString name;
    bool known = false;
    if (!prepare(QStringLiteral("저장하시겠습니까?"), true, &group, &name, &known))
        return;
    if (known) {
        MsgBox(QStringLiteral("이미 등록되어 있습니다."));
        return;
    }
    if (!insertCode(group, name))
        return;
    MsgBox(QStringLiteral("등록되었습니다."));
    // The list shows the new code at once, in the form it was stored (trimmed, upper case).
    Txt30->setText(name);
    listAgain(name);
}

void PageCodes::Cmd41_Click()
{
    int group = 0;
    QString name;
    bool known = false;
    if (!prepare(QStringLiteral("삭제하시겠습니까?"), false, &group, &name, &known))
        return;
    if (!known) {
        MsgBox(gUserName + QStringLiteral("님. 입력한 내용은 처음봅니다. 잘 좀 입력하세요."));
        return;
    }
    if (!writeOne(CodeDelete(group, name), QStringLiteral("삭제하지 못했습니다."), QStringLiteral("Cmd41_Click")))
        return;
    MsgBox(QStringLiteral("삭제되었습니다."));
    listAgain(QString());
}

void PageCodes::listAgain(const QString& name)
{
    Query(StartDayText(), EndDayText());
    for (int r = 1; r < Msfg3->Rows() && !name.isEmpty(); ++r) {
        if (Msfg3->TextMatrix(r, CodeListColumn::Name) == name) {
            Msfg3->setRow(r);
            Msfg3->setCol(CodeListColumn::Name);
            Msfg3->scrollTo(Msfg3->gridModel()->index(r - 1, CodeListColumn::Name));
            break;
        }
    }
}

void PageCodes::Msfg3_Click()
{
    GridSortByHeaderNum(*Msfg3);
}

void PageCodes::Msfg3_DblClick(int row, int col)
{
    // Only the listed rows: a double click on the header sorts, as its clicks do.
    if (row < 1 || row >= Msfg3->Rows())
        return;
    Msfg3->setRow(row);
    const QString name = Msfg3->TextMatrix(row, CodeListColumn::Name);
    Txt30->setText(name.trimmed());
    if (col != CodeListColumn::InUse)
        return;
    // The switch acts on the group the grid shows, with the name as listed.
    const QString inUse = Msfg3->TextMatrix(row, CodeListColumn::InUse).isEmpty() ? QStringLiteral("1") : QStringLiteral("0");
    // The row must change: a code removed since the list was read is an error, not a switch.
    if (!writeOne(CodeInUseUpdate(m_listedGroup, name, inUse), QStringLiteral("사용여부를 바꾸지 못했습니다."),
                  QStringLiteral("Msfg3_DblClick"), true))
        return;
    Msfg3->setTextMatrix(row, CodeListColumn::InUse, inUse == QStringLiteral("1") ? kInUse : QString());
}
