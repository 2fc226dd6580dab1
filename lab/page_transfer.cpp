#include "page_transfer.h"

#include "connections.h"
#include "flexgrid.h"
#include "frmlab1.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "messages.h"
#include "recordset.h"
#include "routines.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

namespace {
QRadioButton* option(QWidget* page, QButtonGroup* group, const char* name, const QString& caption, int left, int width)
{
    auto* o = new QRadioButton(caption, page);
    o->setObjectName(QString::fromUtf8(name));
    group->addButton(o);
    PlaceOnPage(o, left, 440, width, 270);
    return o;
}

QToolButton* excelButton(QWidget* parent, const char* name)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setIcon(parent->style()->standardIcon(QStyle::SP_DialogSaveButton));
    b->setToolTip(QStringLiteral("엑셀로 저장"));
    return b;
}
} // namespace

SqlBuilder BomProductsQuery(const QString& item, const QDate& from, const QDate& to, FormulaKind kind)
{
    SqlBuilder q;
    q.line(QStringLiteral("select trim(ixkitl) itemcode, f_get_item('18',ixkitl) itemnm, sum(ixqnty) / 100.0 weight,"))
        .line(QStringLiteral("       ") + lab::BomDateText(QStringLiteral("ixefft")) + QStringLiteral(" enddt"))
        .line(QStringLiteral("from   proddta.f3002"))
        .line(QStringLiteral("where  ixefff >= ") + q.bind(qint64(ToJulian(from))))
        .line(QStringLiteral("and    ixefft = ") + q.bind(qint64(ToJulian(to))));
    lab::AddFormulaKind(q, kind);
    lab::AddProductLike(q, item);
    q.line(QStringLiteral("group  by ixkitl, ixefft"))
        .line(QStringLiteral("order  by ixkitl, ixefft"));
    return q;
}

SqlBuilder IngredientLinesQuery(const QString& product, const QDate& from, const QDate& to)
{
    auto yyyymmdd = [](const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); };
    SqlBuilder q;
    q.line(QStringLiteral("select trim(ixlitm) ingredcode, f_get_item('18',ixlitm) ingrednm, ixqnty / 100.0 weight,"))
        .line(QStringLiteral("       ") + lab::BomDateText(QStringLiteral("ixefff")) + QStringLiteral(" stdt, ")
              + lab::BomDateText(QStringLiteral("ixefft")) + QStringLiteral(" enddt"))
        .line(QStringLiteral("from   proddta.f3002"))
        .line(QStringLiteral("where  ixefff >= f_get_dj(") + q.bind(yyyymmdd(from)) + QStringLiteral(")"))
        .line(QStringLiteral("and    ixefft = f_get_dj(") + q.bind(yyyymmdd(to)) + QStringLiteral(")"))
        .line(QStringLiteral("and    ixkitl = ") + q.bindItem(product))
        .line(QStringLiteral("order  by ixopsq, ixlitm"));
    return q;
}

void FillBomLines(FlexGrid& grid, RecordSet& rs)
{
    const QList<GridColumn> columns{
        {.col = 1, .field = QStringLiteral("itemcode"), .align = flexAlignCenterCenter},
        {.col = 2, .field = QStringLiteral("itemnm"), .align = flexAlignLeftCenter},
        {.col = 3, .field = QStringLiteral("ingredcode"), .align = flexAlignCenterCenter},
        {.col = 4, .field = QStringLiteral("ingrednm"), .align = flexAlignLeftCenter},
        {.col = 5, .field = QStringLiteral("weight"), .format = QStringLiteral("#,##0.000")},
        {.col = 6, .field = QStringLiteral("stdt"), .align = flexAlignLeftCenter, .prefix = QStringLiteral(" ")},
        {.col = 7, .field = QStringLiteral("enddt"), .align = flexAlignLeftCenter},
        {.col = 8, .field = QStringLiteral("ixopsq"), .align = flexAlignCenterCenter},
    };
    GridFillOptions options;
    options.rowHeight = 300;
    FillGrid(grid, rs, columns, options);
}

PageTransfer::PageTransfer(FrmLab1* window)
    : LabPage(window, QStringLiteral("배합비전송(임시)"))
{
    setObjectName(QStringLiteral("PageTransfer"));

    m_lines = new QButtonGroup(this);
    Opt21 = option(this, m_lines, "Opt21", QStringLiteral("원료포함"), 120, 1100);
    Opt22 = option(this, m_lines, "Opt22", QStringLiteral("제품만 조회"), 1230, 1350);
    Opt21->setChecked(true);
    m_kinds = new QButtonGroup(this);
    Opt23 = option(this, m_kinds, "Opt23", QStringLiteral("DOSING"), 2700, 1000);
    Opt24 = option(this, m_kinds, "Opt24", QStringLiteral("MICRO"), 3700, 900);
    Opt25 = option(this, m_kinds, "Opt25", QStringLiteral("ALL"), 4600, 700);
    Opt25->setChecked(true);
    Command1 = addButton("Command1", QStringLiteral("블럭삭제"), 5350, 405, 1050, 330);
    Command1->setToolTip(QStringLiteral("여러라인 삭제합니다."));
    Cmd12 = addButton("Cmd12", QStringLiteral("선택제품삭제"), 6430, 405, 1300, 330);
    Cmd21 = addButton("Cmd21", QStringLiteral("▷▶▷ POP 전송"), 7760, 405, 1350, 330);
    Msfg21 = lab::AddGrid(this, "Msfg21", 9, 60, 780, 9050, 7800);

    m_tempKinds = new QButtonGroup(this);
    Opt26 = option(this, m_tempKinds, "Opt26", QStringLiteral("DOSING"), 9300, 1000);
    Opt27 = option(this, m_tempKinds, "Opt27", QStringLiteral("MICRO"), 10300, 900);
    Opt28 = option(this, m_tempKinds, "Opt28", QStringLiteral("ALL"), 11200, 700);
    Opt28->setChecked(true);
    Cmd22 = addButton("Cmd22", QStringLiteral("POP임시배합비조회"), 11950, 405, 1900, 330);
    Cmd23 = addButton("Cmd23", QStringLiteral("POP임시삭제"), 13880, 405, 1400, 330);
    Cmd24 = excelButton(this, "Cmd24");
    PlaceOnPage(Cmd24, 15310, 405, 450, 330);
    Msfg22 = lab::AddGrid(this, "Msfg22", 11, 9200, 780, 7500, 7800);

    Cmd25 = addButton("Cmd25", QStringLiteral("▷▶▷ 실배합비 전송"), 16800, 780, 2000, 600);
    ChkR = new QCheckBox(QStringLiteral("배합비 전송 예약"), this);
    ChkR->setObjectName(QStringLiteral("ChkR"));
    PlaceOnPage(ChkR, 16800, 1500, 2000, 270);
    TxtTime = new QLineEdit(this);
    TxtTime->setObjectName(QStringLiteral("TxtTime"));
    TxtTime->setMaxLength(4);
    PlaceOnPage(TxtTime, 16800, 1850, 700, 330);
    Label30 = addLabel("Label30", QStringLiteral("시간(예 2100)"), 17550, 1890);
    Lbl시간 = addLabel("Lbl시간", QString(), 16800, 2250);
    Lbl시간->setStyleSheet(QStringLiteral("color: #ff0000;"));
    Lbl시간->setWordWrap(true);
    Lbl시간->resize(px(2000), px(700));

    Fme21 = new QFrame(this);
    Fme21->setObjectName(QStringLiteral("Fme21"));
    Fme21->setFrameShape(QFrame::Box);
    Fme21->setAutoFillBackground(true);
    PlaceOnPage(Fme21, 1200, 1500, 6600, 5400);
    Lbl원료조회 = new QLabel(Fme21);
    Lbl원료조회->setObjectName(QStringLiteral("Lbl원료조회"));
    Lbl원료조회->setGeometry(px(120), px(90), px(4500), px(300));
    QFont bold = Lbl원료조회->font();
    bold.setBold(true);
    Lbl원료조회->setFont(bold);
    Cmd17 = excelButton(Fme21, "Cmd17");
    Cmd17->setGeometry(px(5400), px(60), px(450), px(330));
    Label40 = new QLabel(QStringLiteral("X"), Fme21);
    Label40->setObjectName(QStringLiteral("Label40"));
    Label40->setAlignment(Qt::AlignCenter);
    Label40->setFont(bold);
    Label40->setCursor(Qt::PointingHandCursor);
    Label40->setGeometry(px(6000), px(60), px(450), px(330));
    Msfg211 = new FlexGrid(Fme21);
    Msfg211->setObjectName(QStringLiteral("Msfg211"));
    Msfg211->setRows(1);
    Msfg211->setCols(6);
    Msfg211->setGeometry(px(60), px(480), px(6480), px(4800));
    Fme21->hide();

    Label40->installEventFilter(this);

    connect(Msfg21, &FlexGrid::DblClick, this, &PageTransfer::Msfg21_DblClick);
    connect(Msfg22, &FlexGrid::Click, this, &PageTransfer::Msfg22_Click);
    connect(Command1, &QPushButton::clicked, this, &PageTransfer::Command1_Click);
    connect(Cmd17, &QToolButton::clicked, this, &PageTransfer::Cmd17_Click);
}

void PageTransfer::LayoutGrids()
{
    SetGridHeadings(*Msfg21, {{"No", 500}, {"제품", 800}, {"제품명", 1600}, {"원료", 850}, {"원료명", 1750},
                                   {"사용량", 800}, {"시작일", 1100}, {"종료일", 1000}, {"구분", 400}});
    SetGridHeadings(*Msfg211, {{"No", 500}, {"원료", 850}, {"원료명", 1700}, {"사용량", 800}, {"시작일", 1000},
                                    {"종료일", 1000}});
    SetGridHeadings(*Msfg22, {{"No", 500}, {"제품", 850}, {"분배", 300}, {"원료", 850}, {"사용량", 900},
                                    {"구분", 800}, {"VER", 500}, {"폼코드", 800}, {"폼일자", 900}, {"%", 500},
                                    {"F구분", 500}});
}

FormulaKind PageTransfer::ChosenKind() const
{
    return Opt23->isChecked() ? FormulaKind::Dosing : Opt24->isChecked() ? FormulaKind::Micro : FormulaKind::All;
}

void PageTransfer::Query(const LabQuery& q)
{
    RecordSet rs;
    if (Opt21->isChecked()) {
        if (OpenQuery(lab::BomLinesQuery(q.item, q.from, q.to, ChosenKind()), rs))
            FillBomLines(*Msfg21, rs);
        else
            Msfg21->setRows(1);
        return;
    }
    if (!OpenQuery(BomProductsQuery(q.item, q.from, q.to, ChosenKind()), rs)) {
        Msfg21->setRows(1);
        return;
    }
    const QList<GridColumn> columns{
        {.col = 1, .field = QStringLiteral("itemcode"), .align = flexAlignCenterCenter},
        {.col = 2, .field = QStringLiteral("itemnm"), .align = flexAlignLeftCenter},
        {.col = 5, .field = QStringLiteral("weight"), .format = QStringLiteral("#,##0.00")},
        {.col = 7, .field = QStringLiteral("enddt"), .align = flexAlignLeftCenter},
    };
    GridFillOptions options;
    options.rowHeight = 300;
    FillGrid(*Msfg21, rs, columns, options);
}

void PageTransfer::Msfg21_DblClick()
{
    if (!Opt22->isChecked())
        return;
    const int row = Msfg21->MouseRow();
    if (row < 1 || row >= Msfg21->Rows())
        return;
    Msfg21->setRow(row);
    const QString product = Msfg21->TextMatrix(row, 1).trimmed();
    const LabQuery range = window()->CurrentQuery();
    BusyCursor busy;
    lab::RunGuarded(QStringLiteral("FrmLab1"), MsgIcon::Exclamation, [&] {
        RecordSet rs;
        if (!OpenQuery(IngredientLinesQuery(product, range.from, range.to), rs)) {
            Msfg211->setRows(1);
            return;
        }
        Fme21->show();
        Fme21->raise();
        Lbl원료조회->setText(product);
        const QList<GridColumn> columns{
            {.col = 1, .field = QStringLiteral("ingredcode"), .align = flexAlignCenterCenter},
            {.col = 2, .field = QStringLiteral("ingrednm"), .align = flexAlignLeftCenter, .totalText = QStringLiteral(" 합계")},
            {.col = 3, .field = QStringLiteral("weight"), .format = QStringLiteral("#,##0.00"), .total = GridTotal::Sum},
            {.col = 4, .field = QStringLiteral("stdt"), .align = flexAlignLeftCenter},
            {.col = 5, .field = QStringLiteral("enddt"), .align = flexAlignLeftCenter},
        };
        GridFillOptions options;
        options.rowHeight = 300;
        options.totalRow = true;
        options.totalBackColor = lab::TotalYellow();
        FillGrid(*Msfg211, rs, columns, options);
    });
}

void PageTransfer::Label40_Click()
{
    Fme21->hide();
}

void PageTransfer::Command1_Click()
{
    // The rows of the selected block, whichever way it was dragged, by their running numbers.
    const int first = std::max(1, std::min(Msfg21->Row(), Msfg21->RowSel()));
    const int last = std::min(Msfg21->Rows() - 1, std::max(Msfg21->Row(), Msfg21->RowSel()));
    QStringList numbers;
    for (int r = first; r <= last; ++r)
        numbers << Msfg21->TextMatrix(r, 0);
    bool lastLineRefused = false;
    {
        RedrawOff off(*Msfg21);
        Msfg21->setCol(0);
        for (const QString& number : numbers) {
            int found = -1;
            for (int r = Msfg21->Rows() - 1; r >= 1; --r) {
                if (Msfg21->TextMatrix(r, 0) == number) {
                    found = r;
                    break;
                }
            }
            if (found < 0)
                continue;
            if (Msfg21->Rows() <= 2) {
                lastLineRefused = true;
                break;
            }
            Msfg21->setRow(found);
            Msfg21->RemoveItem(found);
        }
    }
    if (lastLineRefused)
        MsgBox(QStringLiteral("마지막라인은 삭제할 수 없습니다."), MsgButton::Ok);
}

void PageTransfer::Cmd17_Click()
{
    int lastCol = 0;
    GridToExcel(*Msfg211, lastCol);
}

bool PageTransfer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label40 && event->type() == QEvent::MouseButtonRelease)
        Label40_Click();
    return LabPage::eventFilter(watched, event);
}

QList<FlexGrid*> PageTransfer::ExportGrids()
{
    return {Msfg21};
}

void PageTransfer::FitHeight(int windowHeightTwips)
{
    for (FlexGrid* g : {Msfg21, Msfg22})
        g->resize(g->width(), px(windowHeightTwips - 3150));
}

void PageTransfer::Msfg22_Click()
{
    GridSortByHeaderNum(*Msfg22);
}
