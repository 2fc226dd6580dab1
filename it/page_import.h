#pragma once
// Page "test12" of the IT window: reads a sheet of a workbook into the grid under the columns of
// a table of the ERP or the plant database, and saves the lines as rows of that table.
#include "itpage.h"

class FlexGrid;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QToolButton;

class PageImport : public ItPage {
    Q_OBJECT
public:
    explicit PageImport(QWidget* parent = nullptr);

    // Entering the page chooses the first owner ("PRODDTA").
    void Entered();

    QGroupBox* Fme51;
    QRadioButton* OptErp;
    QRadioButton* OptPop;
    QComboBox* CboOwner;
    QLabel* Label15;
    QLineEdit* TxtTable;
    QGroupBox* Fme52;
    QLineEdit* TxtSheet;
    QLabel* Label14;
    QLineEdit* TxtRow;      // hidden
    QLineEdit* TxtCol;      // hidden
    QToolButton* Cmd51;     // "엑셀불러오기"
    QToolButton* Cmd53;     // "DB저장하기"
    QToolButton* Cmd52;     // "선택한 라인 삭제함"
    QLabel* Label16;
    QLabel* Label17;
    QLabel* Lbl_Path;
    QLabel* Lbl_Stat;
    QProgressBar* ProgressBar1;
    QLabel* Label18;
    FlexGrid* Msfg05;
};
