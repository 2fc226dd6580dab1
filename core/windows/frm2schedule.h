#pragma once
// The department's schedule: dated entries with priority, listed by period and kept in a frame.
#include <QDate>
#include <QDialog>

class FlexGrid;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class Frm2Schedule : public QDialog {
    Q_OBJECT
public:
    explicit Frm2Schedule(QWidget* parent = nullptr);

    void Form_Load();
    void CmdQry_Click();
    void Msfg0_Click();
    void Msfg0_DblClick();
    void CmdSave1_Click();
    void CmdNew_Click();
    void CmdSave_Click();
    void CmdExit_Click();
    void CmdDel_Click();
    void CmdExit1_Click();
    void ChkPu_Click();

    // Loads the entry of a grid row into the frame (the double click's work).
    void LoadEntry(int row);

    QDateEdit* Dtp1;
    QDateEdit* Dtp2;
    QLineEdit* TxtTitle;
    QLineEdit* TxtCont;
    QPushButton* CmdQry;
    QPushButton* CmdSave1;
    QPushButton* CmdDel;
    QPushButton* CmdExit1;
    QCheckBox* ChkPu;
    QCheckBox* ChkTB;
    FlexGrid* Msfg0;
    QGroupBox* FmeSch;
    QDateEdit* Dtp3;
    QLabel* LblSeq;
    QLineEdit* TxtSave0;        // title
    QPlainTextEdit* TxtSave1;   // content
    QPlainTextEdit* TxtSave2;   // remarks
    QLineEdit* TxtSave3;        // days of notice
    // The entry's colour (OptColor), by its caption: an option's index is the priority less one.
    enum EntryColour { ColourRed, ColourBlue, ColourBlack, EntryColours };   // RED, BLUE, BLACK
    QRadioButton* OptColor[EntryColours];
    QCheckBox* Chk1;
    QLabel* LblEmp;
    QLabel* LblTime;
    QPushButton* CmdNew;
    QPushButton* CmdSave;
    QPushButton* CmdExit;

private:
    void ClearEntry();
    void colourRows();
    void setHeightTwips(int twips);
    void keepOnScreen();
    void fitTitleColumn();
    static QString dayOfRow(const QString& shown);

    QDate m_loadedDate;         // the date of the loaded entry
};
