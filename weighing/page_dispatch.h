#pragma once
// Page 4 "소펠배차등록" of the weighing-room window: the daily dispatch plan of the carrier's
// vehicles (code group 8): the materials of the first, second and third trip, the vehicle's
// place in the day's order (순번) and a remark. The user lists the plan of the day range, edits
// rows through the boxes above the grid, moves a vehicle up or down and saves the edited rows.
#include "weighingrules.h"
#include "weighingpage.h"

#include <QVariant>

class FlexGrid;
class QComboBox;
class QLineEdit;
class QPushButton;

class PageDispatch : public WeighingPage {
    Q_OBJECT
public:
    explicit PageDispatch(QWidget* parent = nullptr);

    void LayoutGrids() override;
    void CodeListsLoaded(const QStringList& ships, const QStringList& materials, bool materialsFound) override;
    void Query(const QString& fromDay, const QString& toDay) override;
    FlexGrid* ExportGrid() override;
    void FitHeight(int windowHeightTwips) override;
    void FitWidth(int windowWidthTwips) override;

    // The row the boxes and the move buttons act on: the grid row at the end of the selection.
    int SelectedRow() const;

    // Handlers.
    void cbo40_Click(int index);
    void cbo40_Change(int index);
    void Txt40_Change();
    void CmdUp_Click();
    void CmdDown_Click();
    void Cmd40저장_Click();

    QPushButton* CmdUp;       // "▲"
    QPushButton* CmdDown;     // "▼"
    QPushButton* Cmd40저장;   // "저장"
    // The materials of the trips (cbo40), by trip.
    enum Trip { FirstTrip = 0, SecondTrip = 1, ThirdTrip = 2, TripCount };
    QComboBox* cbo40[TripCount];
    QLineEdit* Txt40;         // remark
    FlexGrid* Msfg4;
    FlexGrid* Msfg4t;         // hidden exchange buffer of the moves

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Numbers the rows with a first-trip material 1, 2, 3, ... in column 3, each day on its own
    // count; with `day`, that day's rows alone.
    void RenumberDispatch(const QString& day = QString());
    // The day ('yyyymmdd') a row is numbered and saved under: its own, or the start date for a
    // vehicle without a plan.
    QString rowDay(int row) const;
    // Writes a box's text into a column of the selected row and marks the row.
    void editSelectedRow(int col, const QString& text);
    // Exchanges the selected row with its neighbour of the same day (-1 above, +1 below) and
    // stores the new order of that day.
    void moveSelectedRow(int step);
    // Keeps each edit box directly above the grid column it fills.
    void placeEditBoxes();
};
