#pragma once
// Page 5 "적용배합비 복사" of the lab window: the plant's applied formula of a product and form
// code, one quantity column per version, with copies and deletes of versions.
#include "labpage.h"

class FlexGrid;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class PageVersions : public LabPage {
    Q_OBJECT
public:
    explicit PageVersions(FrmLab1* window);

    void LayoutGrids() override;
    QList<FlexGrid*> ExportGrids() override;
    void FitHeight(int windowHeightTwips) override;

    QLabel* Label50;      // "주의 : POP의 내용입니다.!"
    QLabel* Label51;      // "제품"
    QComboBox* Combo30;
    QLabel* Label52;      // "배합비"
    QComboBox* Combo31;
    QLabel* Label53;      // "→ 버전"
    QLineEdit* Txt30;
    QLabel* Label54;      // "번을"
    QPushButton* Cmd30;
    QPushButton* Cmd31;
    QLabel* Label55;      // "→ 배합비 복사"
    QLineEdit* Txt31;
    QPushButton* Cmd32;
    FlexGrid* Msfg30;
};
