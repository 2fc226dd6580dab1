#include "page_bomedit.h"

#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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
