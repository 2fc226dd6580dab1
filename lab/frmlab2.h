#pragma once
// The lab's plant code window "연구소 POP관련": an ingredient or product code taken out of the
// plant's master (parked in the plant code table under group 5 or 6) and put back with the
// master's default values.
#include "labrules.h"

#include <QWidget>

class FlexGrid;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QToolButton;

class FrmLab2 : public QWidget {
    Q_OBJECT
public:
    explicit FrmLab2(QWidget* parent = nullptr);
    ~FrmLab2() override;

    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    // Index 0 "원료", 1 "제품": the master and the parked codes of that kind.
    void Opt00_Click(int index);
    void Cmd00_Click();
    void Cmd01_Click();
    void CmdEx_Click();
    void CmdExit_Click();
    void DTPicker1_Change();
    void Image1_Click();

    // The header strip (only the dates, the exit, Excel and the logo act here).
    QLabel* Label1;
    QDateEdit* DTPicker1;
    QLabel* Label2;
    QDateEdit* DTPicker2;
    QLabel* Label3;
    QComboBox* CboCust;
    QLabel* Label4;
    QLineEdit* TxtItem;
    QToolButton* CmdQry;
    QToolButton* CmdEx;
    QToolButton* CmdPrint;
    QToolButton* CmdExit;
    QLabel* Image1;

    QTabWidget* SSTab1;
    QFrame* Frame1;
    // The kind choice (Opt00), by its captions.
    enum KindChoice { KindMaterial, KindProduct, KindChoices };   // 원료, 제품
    QRadioButton* Opt00[KindChoices];
    QLabel* Label5;        // "관계자외 절대 손대지 마시오.!!!"
    FlexGrid* Msfg00;      // the master's codes
    FlexGrid* Msfg01;      // the parked codes
    QToolButton* Cmd00;    // park
    QToolButton* Cmd01;    // restore

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PlantCodeKind chosenKind() const;
    void list(PlantCodeKind kind);
    // The code and name of the selected data row of a list; false without one.
    static bool selectedCode(FlexGrid& grid, QString* code, QString* name);

    FlexGrid* m_exportList = nullptr;
    bool m_unloaded = false;
};
