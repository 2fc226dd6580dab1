#pragma once
// Page 3 "배합비전송(임시)" of the lab window: the bill-of-material lines to send to the plant's
// temporary formulas, the temporary formulas themselves, and their apply to the plant's formulas
// at once or at a booked time.
#include "bomlists.h"
#include "labpage.h"
#include "labrules.h"

#include <QDateTime>

class FlexGrid;
class RecordSet;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// The columns of a bill-of-material list in the grids of pages 3 and 4.
void FillBomLines(FlexGrid& grid, RecordSet& rs);

class PageTransfer : public LabPage {
    Q_OBJECT
public:
    explicit PageTransfer(FrmLab1* window);

    void LayoutGrids() override;
    void Query(const LabQuery& q) override;
    QList<FlexGrid*> ExportGrids() override;
    void FitHeight(int windowHeightTwips) override;

    // The kind chosen for the lines to send.
    FormulaKind ChosenKind() const;

    void Msfg21_DblClick();
    void Msfg22_Click();
    void Label40_Click();
    void Command1_Click();
    void Cmd17_Click();
    // The send of the listed lines into the plant's temporary formulas.
    void Cmd21_Click();
    // The listing of the temporary formulas; false when its query failed.
    bool Cmd22_Click();
    void Cmd23_Click();
    void Cmd24_Click();
    // The apply of the temporary formulas to the plant's formulas.
    void Cmd25_Click();
    void Cmd12_Click();
    // The check of the booked time.
    void ChkR_Click();
    void TxtTime_Change();
    // The window's timer tick with the time of day: the booked apply.
    void BookingTick(const QDateTime& now);

    // True while a send has its transaction open.
    bool Sending() const { return m_sending; }

    // The lines to send.
    QRadioButton* Opt21;   // "원료포함"
    QRadioButton* Opt22;   // "제품만 조회"
    QRadioButton* Opt23;   // "DOSING"
    QRadioButton* Opt24;   // "MICRO"
    QRadioButton* Opt25;   // "ALL"
    QPushButton* Command1;
    QPushButton* Cmd12;
    QPushButton* Cmd21;
    FlexGrid* Msfg21;
    // The plant's temporary formulas.
    QRadioButton* Opt26;
    QRadioButton* Opt27;
    QRadioButton* Opt28;
    QPushButton* Cmd22;
    QPushButton* Cmd23;
    QToolButton* Cmd24;
    FlexGrid* Msfg22;
    // The apply, at once or booked.
    QPushButton* Cmd25;
    QCheckBox* ChkR;
    QLineEdit* TxtTime;
    QLabel* Label30;       // "시간(예 2100)"
    QLabel* Lbl시간;
    // The ingredient pop-up over the lines, hidden at first.
    QFrame* Fme21;
    QLabel* Lbl원료조회;
    QLabel* Label40;       // "X"
    QToolButton* Cmd17;
    FlexGrid* Msfg211;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The buttons that write or change the list are off while a send runs.
    void setSendControlsEnabled(bool enabled);
    // The outcome of an apply: Busy when another apply was still running (nothing done).
    enum class ApplyOutcome { Busy, Committed, NotDone };
    ApplyOutcome runApply();
    // The booked apply, run now; the day counts as done once it committed.
    void runBookedApply(const QDateTime& now);

    QButtonGroup* m_lines;
    QButtonGroup* m_kinds;
    QButtonGroup* m_tempKinds;
    bool m_sending = false;
    bool m_applying = false;
    bool m_applyPending = false;   // a booked apply came due during a send or an apply
    QDate m_bookedRunDay;          // the day the booked apply last committed
    QDateTime m_bookedTriedMinute; // the minute of the last booked apply that ended without a commit
    QDateTime m_pendingSince;      // when the waiting booked apply came due
};
