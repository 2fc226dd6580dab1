#pragma once
// The dialog "상태코드95변경": the one-won balancing of a batch's unposted IH documents on its own
// (the same inquiry and run as the first page of "1원차이 조정"). No window or menu opens it.
#include <QDialog>

class FlexGrid;
class QLabel;
class QLineEdit;
class QToolButton;

class FrmAct3 : public QDialog {
    Q_OBJECT
public:
    explicit FrmAct3(QWidget* parent = nullptr);

    // The documents of the batch whose first line is off, with the count.
    void CmdQry_Click();
    // Their first lines rewritten after a question; only "전산" and "자금".
    void CmdExe_Click();
    // Msfg1 to Excel.
    void Command1_Click();

    QLineEdit* TxtBatch;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    QLabel* LblH;
    QLabel* Label3;
    QToolButton* CmdExe;
    QToolButton* CmdQry;
    QToolButton* Command1;
    FlexGrid* Msfg1;
};
