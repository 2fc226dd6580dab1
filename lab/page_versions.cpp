#include "page_versions.h"

#include "flexgrid.h"
#include "gridfill.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PageVersions::PageVersions(FrmLab1* window)
    : LabPage(window, QStringLiteral("적용배합비 복사"))
{
    setObjectName(QStringLiteral("PageVersions"));

    Label50 = addLabel("Label50", QStringLiteral("주의 : POP의 내용입니다.!"), 150, 450);
    Label50->setStyleSheet(QStringLiteral("color: #ff0000; font-weight: bold;"));
    Label51 = addLabel("Label51", QStringLiteral("제품"), 3400, 450);
    Combo30 = new QComboBox(this);
    Combo30->setObjectName(QStringLiteral("Combo30"));
    PlaceOnPage(Combo30, 4000, 400, 4000, 330);
    Label52 = addLabel("Label52", QStringLiteral("배합비"), 8200, 450);
    Combo31 = new QComboBox(this);
    Combo31->setObjectName(QStringLiteral("Combo31"));
    PlaceOnPage(Combo31, 8900, 400, 1600, 330);

    Label53 = addLabel("Label53", QStringLiteral("→ 버전"), 3400, 790);
    Txt30 = new QLineEdit(this);
    Txt30->setObjectName(QStringLiteral("Txt30"));
    PlaceOnPage(Txt30, 4200, 740, 450, 330);
    Label54 = addLabel("Label54", QStringLiteral("번을"), 4720, 790);
    Cmd30 = addButton("Cmd30", QStringLiteral("복사"), 5250, 740, 800, 330);
    Cmd31 = addButton("Cmd31", QStringLiteral("삭제"), 6100, 740, 800, 330);
    Label55 = addLabel("Label55", QStringLiteral("→ 배합비 복사"), 7300, 790);
    Txt31 = new QLineEdit(this);
    Txt31->setObjectName(QStringLiteral("Txt31"));
    PlaceOnPage(Txt31, 8700, 740, 1000, 330);
    Cmd32 = addButton("Cmd32", QStringLiteral("복사"), 9750, 740, 800, 330);

    Msfg30 = lab::AddGrid(this, "Msfg30", 13, 60, 1100, 12300, 7400);
}

void PageVersions::LayoutGrids()
{
    SetGridHeadings(*Msfg30, {{"No", 500}, {"원료코드", 1000}, {"원료명", 2000}, {"구분", 800}, {"", 800},
                                    {"", 800}, {"", 800}, {"", 800}, {"", 800}, {"", 800}, {"", 800}, {"", 800}, {"", -1}});
}

QList<FlexGrid*> PageVersions::ExportGrids()
{
    return {Msfg30};
}

void PageVersions::FitHeight(int windowHeightTwips)
{
    Msfg30->resize(Msfg30->width(), px(windowHeightTwips - 3500));
}
