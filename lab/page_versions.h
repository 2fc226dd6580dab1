#pragma once
// Page 5 "적용배합비 복사" of the lab window: the plant's applied formula of a product and form
// code, one quantity column per version, with copies and deletes of versions.
#include "labpage.h"
#include "labrules.h"

#include <optional>

// The product code of an entry of the product list: the text before " [", or the whole
// trimmed text when it holds none.
QString ProductOfEntry(const QString& entry);
// The version after the highest one ("04" -> "05"); nothing after "99".
std::optional<QString> NextVersion(const QStringList& versions);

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

    void Combo30_Click();
    void Combo31_Click();
    void Cmd30_Click();
    void Cmd31_Click();
    void Cmd32_Click();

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
    QLabel* Label23;      // "☜ 배합비 복사"
    QLabel* Label24;      // "☜ 투입량 복사"
    FlexGrid* Msfg30;

private:
    // The copy or delete of the version of Txt30, after its question.
    void changeVersion(bool copy);
};
