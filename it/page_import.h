#pragma once
// Page "test12" of the IT window: reads a sheet of a workbook into the grid under the columns of
// a table of the ERP or the plant database, and saves the lines as rows of that table.
#include "amountinput.h"
#include "itrules.h"
#include "connections.h"
#include "itpage.h"
#include "workbook.h"

#include <QStringList>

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

    void OptErp_Click();
    void OptPop_Click();
    // The grid headed "순번" and the target table's columns; "x" when there are none.
    QString Col_Qry();
    // Opens the workbook of Lbl_Path and the sheet of TxtSheet; V_rows its last used row, -1 when
    // the workbook or sheet cannot be read (the reader's box naming the file has said why; a sheet
    // number that names no sheet gets none).
    void Pipes();
    void Pipe_Close();
    // The progress bar at `percent`: hidden at the minimum (and after a full bar), else shown
    // with "NN.00% Complete".
    void P_Bar(int percent);

    void Cmd51_Click();     // reads the sheet into the grid
    void Cmd52_Click();     // removes the selected line
    void Cmd53_Click();     // saves the lines into the table

    int V_cols = 0;
    int V_rows = 0;
    int My_Pt = 0;
    Workbook hh1;
    // The table whose columns head the grid.
    const ImportTarget& Target() const { return m_target; }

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

private:
    // Empties the grid and closes the workbook; "오류" unless the user was `told` why already.
    void readFailed(bool told = false);
    ImportTarget m_target;
    // The sheet's row of each of Msfg05's lines.
    SheetRows m_sheetRows;
};
