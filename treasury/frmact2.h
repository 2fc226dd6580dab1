#pragma once
// The dialog "1원차이 조정" of the treasury window: three corrections of ERP rows, each with an
// inquiry that lists the rows concerned and a run that changes them in one transaction after a
// question. Page 0 balances the first line of a batch's unposted IH documents, page 1 moves the
// month's work orders from status 94 to 95, page 2 gives the posted XRL lines of a batch the order
// type OF. Anybody who opens the dialog may look; only "전산" and "자금" may run a correction.
#include "treasuryrules.h"
#include "sqlbuilder.h"

#include <QDate>
#include <QDialog>
#include <optional>

class FlexGrid;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace treasury {
// The look of the ledger dialogs: white, `width` x `height` twips of fixed size, a title bar with
// a close button only.
void SetUpLedgerDialog(QDialog& d, const char* name, const QString& title, int width, int height);
// The one-won inquiry into `grid`: the batch box checked ("배치번호에 숫자를 입력하십시오."), the
// count and the grid emptied, then the documents with their count ("#,##0건"), or
// "조회내용이 없습니다.".
void ListOneWonDocuments(const QString& batchText, QLabel* count, FlexGrid* grid);
} // namespace treasury

class FrmAct2 : public QDialog {
    Q_OBJECT
public:
    explicit FrmAct2(QWidget* parent = nullptr);

    enum Page { PageOneWon = 0, PageStatus, PageOf, Page3, Page4 };

    void CmdQry_Click();     // page 0's inquiry
    void cmdSt_Click();      // page 1's inquiry
    void Command3_Click();   // page 2's inquiry
    void CmdExe_Click();     // the run of the page in view
    void Command1_Click();   // Msfg1 to Excel

    QToolButton* CmdExe;
    QToolButton* CmdQry;
    QToolButton* cmdSt;
    QToolButton* Command1;
    QToolButton* Command2;
    QLabel* LblH;
    QLabel* Label2;
    QTabWidget* SSTab1;
    // Page 0.
    QLabel* Label1;
    QLineEdit* TxtBatch;
    QLabel* Label5;
    FlexGrid* Msfg1;
    // Page 1.
    QLineEdit* TxtYYYY;
    QLabel* Label3;
    QLineEdit* TxtMM;
    QLabel* Label4;
    QLabel* Label6;
    QCheckBox* Chk94;
    QLineEdit* TxtStat;
    FlexGrid* Msfg2;
    // Page 2.
    QLabel* Label7;
    QLineEdit* Txticu;
    QPushButton* Command3;
    FlexGrid* Msfg3;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SSTab1_Click(int page);
    bool runStatement(const SqlBuilder& q, bool guarded, const QDate& month);
};
