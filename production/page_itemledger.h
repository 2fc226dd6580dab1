#pragma once
// Page 1 "품목마스터조회": the ERP item ledger of any range totalled by GL class, document type
// and unit in kilograms and amounts, folded by GL class and document type and by GL class, with
// the grand totals cross-checked against both folds.
#include "productionrules.h"
#include "propage.h"

#include <QList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// A total kept in hundredths (kilograms or won), so that sums never round apart.
struct LedgerFold {
    QString glClass;
    QString docType;   // empty in the fold by GL class
    qint64 kilos = 0;  // hundredths of a kilogram
    qint64 amount = 0; // hundredths of a won
};

class PageItemLedger : public ProPage {
    Q_OBJECT
public:
    explicit PageItemLedger(QWidget* parent = nullptr);

    void LayoutGrids() override;
    void Query(const ProQueryContext& context) override;
    FlexGrid* ExportGrid() override;

    void Cmd21_Click();
    void TxtDct_LostFocus();

    QLabel* LblCboDct;      // "구분"
    QComboBox* CboDct;
    QLabel* LblTxtDct;      // "복수선택"
    QLineEdit* TxtDct;
    QLabel* LblDctHint;     // "예) IC,RI,IM"
    QLabel* LblTQCaption;   // "물량합계"
    QLabel* LblTQ;
    QLabel* LblTACaption;   // "금액합계"
    QLabel* LblTA;
    QPushButton* Cmd21;     // "품목원장 조회"
    FlexGrid* Msfg2;
    FlexGrid* Msfg21;
    FlexGrid* Msfg22;
    QGroupBox* Fme21;       // "품목원장조회"
    QPushButton* Cmd22;     // "조회", without an action
    FlexGrid* Msfg23;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
