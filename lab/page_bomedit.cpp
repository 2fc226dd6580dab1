#include "page_bomedit.h"

#include "bomlists.h"
#include "connections.h"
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

std::optional<QList<qint64>> ParseSequenceList(const QString& text)
{
    QList<qint64> out;
    if (text.trimmed().isEmpty())
        return out;
    for (const QString& part : text.split(QLatin1Char(','))) {
        const QString t = part.trimmed();
        if (!IsDigitsOnly(t) || t.size() > 9)
            return std::nullopt;
        out << t.toLongLong();
    }
    return out;
}

SqlBuilder BomEditQuery(const QString& item, const QDate& from, bool perProduct, const QList<qint64>& sequences)
{
    SqlBuilder q;
    if (perProduct)
        q.line(QStringLiteral("select trim(ixkitl) item, null itm, null ixopsq, sum(ixqnty) / 100.0 qty,"));
    else
        q.line(QStringLiteral("select trim(ixkitl) item, trim(ixlitm) itm, ixqnty / 100.0 qty, ixopsq / 100.0 ixopsq,"));
    q.line(QStringLiteral("       ") + lab::BomDateText(QStringLiteral("ixefff")) + QStringLiteral(" stdt, ")
           + lab::BomDateText(QStringLiteral("ixefft")) + QStringLiteral(" eddt"))
        .line(QStringLiteral("from   proddta.f3002"))
        .line(QStringLiteral("where  ixefff = ") + q.bind(qint64(ToJulian(from))));
    lab::AddProductLike(q, item);
    if (!sequences.isEmpty()) {
        QStringList binds;
        for (qint64 s : sequences)
            binds << q.bind(s);
        q.line(QStringLiteral("and    ixopsq in (") + binds.join(QLatin1Char(',')) + QStringLiteral(")"));
    }
    if (perProduct)
        q.line(QStringLiteral("group  by ixkitl, ixefff, ixefft"))
            .line(QStringLiteral("order  by ixkitl, ixefff, ixefft"));
    else
        q.line(QStringLiteral("order  by 1, 4, 2"));
    return q;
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
    SetGridHeadings(*Msfg1t, {{"No", 500}, {"제품", 1000}, {"원료", 1000}, {"순번", 400}, {"사용량", 750},
                                   {"시작일", 1100}, {"종료일", 1100}});
}

void PageBomEdit::Query(const LabQuery& q)
{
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
        {.col = 1, .field = QStringLiteral("item"), .align = flexAlignCenterCenter},
        {.col = 2, .field = QStringLiteral("itm"), .align = flexAlignLeftCenter},
        {.col = 3, .field = QStringLiteral("ixopsq"), .align = flexAlignLeftCenter},
        {.col = 4, .field = QStringLiteral("qty"), .format = QStringLiteral("#,##0")},
        {.col = 5, .field = QStringLiteral("stdt"), .align = flexAlignLeftCenter, .prefix = QStringLiteral(" ")},
        {.col = 6, .field = QStringLiteral("eddt"), .align = flexAlignLeftCenter},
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

namespace {
// The condition of every correction: the version starting on the day, and never a day before
// the server's today.
QString dayCondition(SqlBuilder& q, const QDate& day)
{
    return QStringLiteral("ixefff = ") + q.bind(qint64(ToJulian(day))) + QStringLiteral(" and to_char(sysdate,'yyyymmdd') <= ")
        + q.bind(day.toString(QStringLiteral("yyyyMMdd")));
}

// A paper-bag flake product's molasses line at sequence 30 (the line's own keys).
QString molassesLine(SqlBuilder& q, const QDate& day, const QVariant& kit, const QVariant& plant, const QVariant& line)
{
    return QStringLiteral("WHERE  ixefff = ") + q.bind(qint64(ToJulian(day)))
        + QStringLiteral(" and ixkitl like '____F_P%' and trim(ixlitm) = '61101AZ' and ixopsq = 3000 and ixkit = ") + q.bind(kit)
        + QStringLiteral(" and ixmmcu = ") + q.bind(plant) + QStringLiteral(" and ixcpnb = ") + q.bind(line);
}
} // namespace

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
                q.line(QStringLiteral("Delete from proddta.f3002 where ") + dayCondition(q, day));
                return true;
            },
            &deleted, nullptr, {.commit = OwnWriteCommit::Always}))
        return;
    Lbl1->clear();
    Lbl2->clear();
    MsgBox(QString::number(deleted) + QStringLiteral("건 삭제되었습니다."));
}

void PageBomEdit::CmdFlake_Click()
{
    if (!lab::WriteAllowed())
        return;
    Lbl1->clear();
    if (!confirmDate())
        return;
    const QDate day = window()->DTPicker1->date();
    int changed = 0;
    if (!RunOwnWrite(
            QStringLiteral("CmdFlake_Click"), QStringLiteral("옥수수후레이크순번 변경저장오류 발생!!!"),
            [&](Transaction&, SqlBuilder& q, QString&) {
                q.line(QStringLiteral("UPDATE proddta.f3002 SET ixopsq = 5000"))
                    .line(QStringLiteral("WHERE  ") + dayCondition(q, day)
                          + QStringLiteral(" and ixkitl like '____F__%' and trim(ixlitm) = '11001BF'"));
                return true;
            },
            &changed))
        return;
    if (changed <= 0)
        MsgBox(QStringLiteral("저장할 내용이 없습니다."));
    else
        Lbl1->setText(QString::number(changed) + QStringLiteral("건 저장하였습니다."));
}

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
    enum class End { Done, Failed, NoProducts, NoMolasses, PastDay, TooLittle };
    End end = End::Done;
    QString shortProduct;
    int changed = 0;
    int added = 0;
    DbError failure;
    // Several reads and statements in one transaction: written by hand, not through RunOwnWrite.
    {
        BusyCursor busy;
        // The failure's one box is the page's, below: a start refused too.
        Transaction t(Db::Erp, QStringLiteral("CmdMol_Click"), Transaction::OwnErrorBox);
        auto run = [&]() -> End {
            if (!t.ok())
                return End::Failed;
            SqlBuilder products;
            products.line(QStringLiteral("select count(*) from proddta.f3002 where ixefff = ") + products.bind(julian)
                          + QStringLiteral(" and ixkitl like '____F_P%'"));
            RecordSet rs;
            if (t.query(products, rs) == QueryOutcome::Failed)
                return End::Failed;
            if (rs.value(0).toLongLong() == 0)
                return End::NoProducts;
            // The molasses lines at sequence 30, locked for this click.
            SqlBuilder lines;
            lines.line(QStringLiteral("select ixkit, trim(ixkitl) kitl, ixmmcu, ixcpnb, ixqnty, to_char(sysdate,'yyyymmdd') sysdt"))
                .line(QStringLiteral("from   proddta.f3002"))
                .line(QStringLiteral("where  ixefff = ") + lines.bind(julian)
                      + QStringLiteral(" and ixkitl like '____F_P%' and trim(ixlitm) = '61101AZ' and ixopsq = 3000"))
                .line(QStringLiteral("order  by ixkit, ixmmcu, ixcpnb"))
                .line(QStringLiteral("for update"));
            const QueryOutcome found = t.query(lines, rs);
            if (found == QueryOutcome::Failed)
                return End::Failed;
            if (found == QueryOutcome::Empty)
                return End::NoMolasses;
            if (rs.text(QStringLiteral("sysdt")) > dayText)
                return End::PastDay;
            struct Line { QVariant kit, plant, number; };
            QList<Line> molasses;
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                if (rs.value(QStringLiteral("ixqnty")).toDouble() < 1500) {
                    shortProduct = rs.text(QStringLiteral("kitl"));
                    return End::TooLittle;
                }
                molasses << Line{rs.value(QStringLiteral("ixkit")), rs.value(QStringLiteral("ixmmcu")), rs.value(QStringLiteral("ixcpnb"))};
            }
            for (const Line& l : molasses) {
                SqlBuilder update;
                update.line(QStringLiteral("UPDATE proddta.f3002 SET ixqnty = ixqnty - 1500"))
                    .line(molassesLine(update, day, l.kit, l.plant, l.number));
                int n = 0;
                if (!t.execute(update, &n))
                    return End::Failed;
                changed += std::max(n, 0);
                // The new line's number: the product's highest of the day as it stands now, plus 100.
                SqlBuilder next;
                next.line(QStringLiteral("select max(ixcpnb) + 100 from proddta.f3002 where ixefff = ") + next.bind(julian)
                          + QStringLiteral(" and ixkit = ") + next.bind(l.kit));
                if (t.query(next, rs) != QueryOutcome::Rows)
                    return End::Failed;
                const QVariant lineNumber = rs.value(0);
                SqlBuilder copy;
                copy.line(QStringLiteral("INSERT INTO proddta.f3002"))
                    .line(QStringLiteral("select IXTBM,IXKIT,IXKITL,IXKITA,IXMMCU,IXITM,IXLITM,IXAITM,IXCMCU,IXCPNT,IXSBNT,IXPRTA,1500"))
                    .line(QStringLiteral("      ,IXUM,IXBQTY,IXUOM,IXFVBT,IXEFFF,IXEFFT,IXFSER,IXTSER,IXITC,IXFTRC,IXOPTK,IXFORV,IXCSTM,IXCSMP,IXORDW,IXFORQ,IXCOBY,IXCOTY"))
                    .line(QStringLiteral("      ,IXFRMP,IXTHRP,IXFRGD,IXTHGD,5000,IXBSEQ,IXFTRP,IXF$RP,IXRSCP,IXSCRP,IXREWP,IXASIP,IXCPYP,IXSTPP,IXLOVD,IXECO,IXECTY,IXECOD"))
                    .line(QStringLiteral("      ,IXDSC1,IXLNTY,IXPRIC,IXUNCS,IXPCTK,IXSHNO,IXOMCU,IXOBJ,IXSUB,IXBREV,IXCMRV,IXRVNO,IXUUPG,IXURCD,IXURDT,IXURAT,IXURRF,IXURAB"))
                    .line(QStringLiteral("      ,") + copy.bind(gUserId)
                          + QStringLiteral(",'xov.exe',IXJOBN,f_get_dj(to_char(sysdate,'yyyymmdd')),to_char(sysdate,'hh24miss'),IXAING,IXSUCO,IXSTRC,IXENDC,IXAPSC,")
                          + copy.bind(lineNumber) + QStringLiteral(",IXBSEQAN,IXBCHAR,IXBOSTR"))
                    .line(QStringLiteral("From  proddta.f3002 ") + molassesLine(copy, day, l.kit, l.plant, l.number));
                if (!t.execute(copy, &n))
                    return End::Failed;
                added += std::max(n, 0);
            }
            return t.commit() ? End::Done : End::Failed;
        };
        end = run();
        if (end != End::Done)
            t.rollback();
        failure = t.error();
    }
    switch (end) {
    case End::Done:
        Lbl2->setText(QString::number(changed) + QStringLiteral(" 건을 수정하였고, ") + QString::number(added)
                      + QStringLiteral(" 건을 추가하였습니다."));
        break;
    case End::Failed:
        ShowOwnFailure(QStringLiteral("당밀순번 변경 및 추가시 저장오류 발생!!!"), failure);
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
