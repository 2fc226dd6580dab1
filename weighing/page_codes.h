#pragma once
// Page 3 "코드등록" of the weighing-room window: the ship/supplier names (code group 3) and the
// raw-material names (group 4) of the plant's company code table. The user lists a group, adds
// and deletes names and switches a name between in use and not in use.
#include "weighingrules.h"
#include "weighingpage.h"

class FlexGrid;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class PageCodes : public WeighingPage {
    Q_OBJECT
public:
    explicit PageCodes(QWidget* parent = nullptr);

    void LayoutGrids() override;
    void Query(const QString& fromDay, const QString& toDay) override;
    FlexGrid* ExportGrid() override;
    void FitHeight(int windowHeightTwips) override;
    void FitWidth(int windowWidthTwips) override;

    // The group the options choose: 4 for "원료", otherwise 3.
    int ChosenGroup() const;
    // The group of the last listing (the rows the grid shows); 0 before the first one.
    int ListedGroup() const { return m_listedGroup; }

    // Handlers.
    void Cmd40_Click();
    void Cmd41_Click();
    void Msfg3_Click();
    // A double click on a cell of the grid (row 0 is the header row).
    void Msfg3_DblClick(int row, int col);

    QGroupBox* Frame3;
    QRadioButton* Opt모선;
    QRadioButton* Opt원료;
    QLineEdit* Txt30;
    QPushButton* Cmd40;   // "저장"
    QPushButton* Cmd41;   // "삭제"
    FlexGrid* Msfg3;

private:
    // Lists the chosen group again after a write, the row of `name` (as stored) made current.
    void listAgain(const QString& name);
    // The name in Txt30 as stored: trimmed, in upper case; empty (after a box) when there is none.
    QString typedName() const;
    // The common start of an addition and a deletion: the name, the question answered Yes, and
    // whether the chosen group holds the name; a name the action `stores` held to its column's
    // width before the question. False when the action ends there (every box shown).
    bool prepare(const QString& question, bool stores, int* group, QString* name, bool* known) const;
    int m_listedGroup = 0;
};
