#include "page_codes.h"

#include "connections.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "loginstate.h"
#include "messages.h"
#include "numberformat.h"
#include "recordset.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace weighing;

namespace {
const QString kInUse = QStringLiteral("사용");

// Shows why a write failed: what was being done and the database's own description.
void writeFailed(const QString& what, const Transaction& t)
{
    if (t.error().lost)
        return;   // the lost-connection box was shown
    QString text = what;
    if (!t.error().description.isEmpty())
        text += QStringLiteral("\r\n") + t.error().description;
    MsgBox(text, MsgButton::Ok, MsgIcon::Exclamation);
}

// Runs one statement in a transaction of its own; the rows it changed in *rows.
bool writeOne(const SqlBuilder& q, const QString& what, const QString& handler, bool mustChange = false)
{
    // A change that must change a row, its box the page's own (writeFailed): written by hand, not through RunOwnWrite.
    Transaction t(Db::Plant, handler, Transaction::OwnErrorBox);
    if ((mustChange ? t.executeChanging(q) : t.execute(q)) && t.commit())
        return true;
    writeFailed(what, t);
    return false;
}
bool insertCode(int group, const QString& name);
} // namespace

// ---------------------------------------------------------------------------------------------
// Statements

SqlBuilder CodeListQuery(int group)
{
    SqlBuilder q;
    q.line(QStringLiteral("select * from tesmar_cd where 대분류 = ") + q.bind(group) + QStringLiteral(" order by 설명"));
    return q;
}

SqlBuilder CodeCountQuery(int group, const QString& name)
{
    SqlBuilder q;
    q.line(QStringLiteral("select count(*) from tesmar_cd where 대분류 = ") + q.bind(group))
        .line(QStringLiteral("and 설명 = ") + q.bind(name));
    return q;
}

SqlBuilder CodeInsert(int group, const QString& name)
{
    SqlBuilder q;
    const QString g = q.bind(group);
    q.line(QStringLiteral("INSERT INTO TESMAR_CD(대분류,소분류,설명,비고,비고1)"))
        .line(QStringLiteral("VALUES(") + g + QStringLiteral(",(SELECT nvl(MAX(소분류),0) +1 FROM TESMAR_CD WHERE 대분류 = ")
              + q.bind(group) + QStringLiteral("),") + q.bind(name) + QStringLiteral(",'1',NULL)"));
    return q;
}

SqlBuilder CodeGroupLock(int group)
{
    SqlBuilder q;
    q.line(QStringLiteral("select 설명 from tesmar_cd where 대분류 = ") + q.bind(group) + QStringLiteral(" for update"));
    return q;
}

namespace {
// Adds a code: the group's names are read locked in the write, so that the name is checked and
// its number drawn with no other addition in between.
bool insertCode(int group, const QString& name)
{
    // Its box the page's own (writeFailed), the refusal shown after the rollback: written by hand, not through RunOwnWrite.
    Transaction t(Db::Plant, QStringLiteral("Cmd40_Click"), Transaction::OwnErrorBox);
    RecordSet rs;
    if (t.query(CodeGroupLock(group), rs) == QueryOutcome::Failed) {
        writeFailed(QStringLiteral("등록하지 못했습니다."), t);
        return false;
    }
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        if (rs.text(0) == name) {
            t.rollback();
            MsgBox(QStringLiteral("이미 등록되어 있습니다."));
            return false;
        }
    }
    if (t.execute(CodeInsert(group, name)) && t.commit())
        return true;
    writeFailed(QStringLiteral("등록하지 못했습니다."), t);
    return false;
}
} // namespace

SqlBuilder CodeDelete(int group, const QString& name)
{
    SqlBuilder q;
    q.line(QStringLiteral("Delete from TESMAR_CD where 대분류 = ") + q.bind(group) + QStringLiteral(" AND 설명 = ")
           + q.bind(name));
    return q;
}

SqlBuilder CodeInUseUpdate(int group, const QString& name, const QString& inUse)
{
    SqlBuilder q;
    q.line(QStringLiteral("UPDATE TESMAR_CD SET 비고 = ") + q.bind(inUse))
        .line(QStringLiteral("WHERE  대분류 = ") + q.bind(group))
        .line(QStringLiteral("AND    설명 = ") + q.bind(name));
    return q;
}

// ---------------------------------------------------------------------------------------------
// The page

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
    if (!OpenSubQuery(CodeListQuery(m_listedGroup), rs))
        return;
    const QList<GridColumn> columns{
        {.col = 1, .field = QStringLiteral("설명")},
        {.col = 2, .text = [](const RecordSet& r) {
             double v = 0;
             return ParseNumber(r.text(QStringLiteral("비고")), &v) && v == 1 ? kInUse : QString();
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

bool PageCodes::prepare(const QString& question, int* group, QString* name, bool* known) const
{
    *name = typedName();
    if (name->isEmpty())
        return false;
    if (MsgBox(question, MsgButton::Yes | MsgButton::No, MsgIcon::Exclamation) != MsgButton::Yes)
        return false;
    *group = ChosenGroup();
    RecordSet rs;
    BusyCursor busy;
    if (!OpenSubQuery(CodeCountQuery(*group, *name), rs))
        return false;
    *known = rs.number(0) > 0;
    return true;
}

void PageCodes::Cmd40_Click()
{
    int group = 0;
    QString name;
    bool known = false;
    if (!prepare(QStringLiteral("저장하시겠습니까?"), &group, &name, &known))
        return;
    if (known) {
        MsgBox(QStringLiteral("이미 등록되어 있습니다."));
        return;
    }
    bool written;
    {
        BusyCursor busy;
        written = insertCode(group, name);
    }
    if (!written)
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
    if (!prepare(QStringLiteral("삭제하시겠습니까?"), &group, &name, &known))
        return;
    if (!known) {
        MsgBox(gUserName + QStringLiteral("님. 입력한 내용은 처음봅니다. 잘 좀 입력하세요."));
        return;
    }
    bool written;
    {
        BusyCursor busy;
        written = writeOne(CodeDelete(group, name), QStringLiteral("삭제하지 못했습니다."), QStringLiteral("Cmd41_Click"));
    }
    if (!written)
        return;
    MsgBox(QStringLiteral("삭제되었습니다."));
    listAgain(QString());
}

void PageCodes::listAgain(const QString& name)
{
    Query(StartDayText(), EndDayText());
    for (int r = 1; r < Msfg3->Rows() && !name.isEmpty(); ++r) {
        if (Msfg3->TextMatrix(r, 1) == name) {
            Msfg3->setRow(r);
            Msfg3->setCol(1);
            Msfg3->scrollTo(Msfg3->gridModel()->index(r - 1, 1));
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
    const QString name = Msfg3->TextMatrix(row, 1);
    Txt30->setText(name.trimmed());
    if (col != 2)
        return;
    // The switch acts on the group the grid shows, with the name as listed.
    const QString inUse = Msfg3->TextMatrix(row, 2).isEmpty() ? QStringLiteral("1") : QStringLiteral("0");
    {
        BusyCursor busy;
        // The row must change: a code removed since the list was read is an error, not a switch.
        if (!writeOne(CodeInUseUpdate(m_listedGroup, name, inUse), QStringLiteral("사용여부를 바꾸지 못했습니다."),
                      QStringLiteral("Msfg3_DblClick"), true))
            return;
    }
    Msfg3->setTextMatrix(row, 2, inUse == QStringLiteral("1") ? kInUse : QString());
}
