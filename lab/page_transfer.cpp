#include "page_transfer.h"

#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"

#include <QButtonGroup>
#include <QCheckBox>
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

    connect(Msfg22, &FlexGrid::Click, this, &PageTransfer::Msfg22_Click);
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
