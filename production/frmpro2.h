#pragma once
// The feed-label editor "FrmPro2 배합성분표등록 및 조회": the products that have a statutory feed
// label in a list on the left, the label of one product in its boxes on the right, laid out as the
// printed label in two halves. A double click loads a label, "new" starts one, the tick box sets
// the drug-feed marker, the print button shows the stored label and the save button (for users
// with the save right) stores the label on screen.
#include "feedlabel.h"

#include <QWidget>

class FlexGrid;
class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

class FrmPro2 : public QWidget {
    Q_OBJECT
public:
    explicit FrmPro2(QWidget* parent = nullptr);
    ~FrmPro2() override;

    void Form_Load();
    void CmdQry_Click();
    void CmdPrint_Click();
    void CmdNew_Click();
    void CmdSave_Click();
    void CmdExit_Click();
    void Chk1_Click();
    // A double click on a row of the list loads that product's label.
    void Msfg_DblClick(int row);

    // The code of the label last loaded; empty when none is, and after "new".
    QString LoadedCode() const { return m_loadedCode; }
    // The boxes of one array, and all texts on screen.
    QLineEdit* Box(LabelArray array, int index) const;
    LabelTexts ScreenTexts() const;

    QLineEdit* TxtCd;
    QLineEdit* TxtNm;
    QToolButton* CmdQry;
    QToolButton* CmdPrint;
    QToolButton* CmdNew;
    QToolButton* CmdSave;
    QToolButton* CmdExit;
    QLineEdit* txtItem;
    QLabel* Label4;
    QLabel* Label4Shadow;
    FlexGrid* Msfg;
    QCheckBox* Chk1;
    // The line boxes (Txt01), by the section they fill.
    enum LabelLine {
        LineRegNo,                // 1. 성분등록번호
        LineFeedName,             // 2. 사료의 명칭
        LineUse,                  // 3. 사료의 용도
        LineUseMore,              //    its second line
        LineForm,                 // 4. 사료의 형태
        LineMaterial,             // 6. 사용한 원료의 명칭, the first of its seven lines
        LineDrugMark = LineMaterial + 7,   // 7. 동물용 의약품 첨가 내용, the mark
        LineWithdrawal,           // *휴약기간
        LineNote,                 // the free line below 8. and 9.
        LineMaker,                // 11. 제조원, the first of the maker's three lines
        LineSeller = LineMaker + 3,        // 12. 판매원, the first of the seller's three lines
        LineSellerName            //     the seller's name
    };
    // The registered ingredients (TxtS1): name and amount by turns, a row per ingredient.
    enum IngredientBox { IngredientName, IngredientAmount, IngredientRow };   // 성분명, 성분량
    // The added drugs (TxtS2): drug, dose and unit by turns, a row per drug.
    enum DrugBox { DrugName, DrugDose, DrugUnit, DrugRow };
    QLineEdit* Txt01[kTxt01Count];
    QLineEdit* TxtS1[kTxtS1Count];
    QLineEdit* TxtS2[kTxtS2Count];
    QLineEdit* TxtS3[kTxtS3Count];

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLabelArea();
    QLabel* caption(const QString& text, int left, int top, int width = 0);
    // A box named as the label shows it: its section's caption, and its line where the section
    // has several ("14. 주의사항 (2번째 줄)").
    static QString BoxCaption(LabelArray array, int index);

    QString m_loadedCode;
};
