#pragma once
// The report-selection window "Print": the user picks one of the fixed reports, fills its
// filters and prints it through the report dispatcher, which shows it in the viewer.
#include <QMap>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class FrmPrint1 : public QWidget {
    Q_OBJECT
public:
    explicit FrmPrint1(QWidget* parent = nullptr);

    void Form_Load();
    void TxtCust_KeyPress(int keyAscii);
    void CmdPrint_Click();
    void CmdExit_Click();

    QLabel* LblTitle = nullptr;
    QDateEdit* Dt_1 = nullptr;
    QDateEdit* Dt_2 = nullptr;
    QDateEdit* Dt_3 = nullptr;
    QLineEdit* TxtCars = nullptr;
    QLineEdit* TxtCust = nullptr;
    QComboBox* CboCust = nullptr;
    QComboBox* CboDept = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdExit = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QCheckBox* Chk1 = nullptr;
    // The option buttons of the tabs by their index (one group: one choice at a time).
    QMap<int, QRadioButton*> Opt1;

private:
    QButtonGroup* m_group = nullptr;
};
