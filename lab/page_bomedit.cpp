#include "page_bomedit.h"

#include "bomlists.h"
#include "connections.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "messages.h"
#include "recordset.h"
#include "routines.h"

#include <QCheckBox>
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
        if (t.isEmpty() || t.size() > 9)
            return std::nullopt;
        for (QChar c : t)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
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
    Lbl1 = addLabel("Lbl1", QString(), 10350, 1500);
    Lbl1->resize(px(4500), Lbl1->sizeHint().height());
    CmdMol = addButton("CmdMol", QStringLiteral("포장당밀 작업순서 수정 및 추가"), 6600, 2000, 3600, 390);
    Lbl2 = addLabel("Lbl2", QString(), 10350, 2050);
    Lbl2->resize(px(4500), Lbl2->sizeHint().height());

    connect(Msfg1t, &FlexGrid::Click, this, &PageBomEdit::Msfg1t_Click);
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
    Msfg1t->resize(Msfg1t->width(), px(windowHeightTwips - 3150));
}

void PageBomEdit::Msfg1t_Click()
{
    GridSortByHeaderNum(*Msfg1t);
}
