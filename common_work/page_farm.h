#pragma once
// Page 2 "농장산란관리" of the common-work window: one farm's daily egg-laying. A month calendar
// whose day cells carry each day's eggs, deaths, feed and caution note, the day picker with "오늘",
// the frame of the chosen day's record (also the entry of a new day) and the frame of the totals
// since stocking.
#include "farmrules.h"

#include <QWidget>

class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class PageFarm : public QWidget {
    Q_OBJECT
public:
    explicit PageFarm(QWidget* parent = nullptr);

    static constexpr int kBoxes = 17;
    static constexpr int kTotals = 14;

    // Lays the cells out for the frame height (twips) the month needs, inside the page: the
    // designed places where the page is large enough, the rows and columns closer together where
    // it is not. Runs again whenever the page changes size.
    void PlaceCalendar(int frameHeightTwips);
    int CalendarFrameTwips() const { return m_frameTwips; }
    // Shows a day's caution note in the last line of its cell: as much as the line holds, with
    // "…" where it is cut; the whole note as the line's tip, which the mouse resting on the line
    // sees (the line lets the mouse through to its cell). Laid out again, the line shows what its
    // new width holds.
    void ShowNote(int cell, const QString& note);

    QDateEdit* DtpCar;
    QPushButton* CmdToday;
    QFrame* Shape1;                       // the frame around the calendar
    QLabel* Label5[7];                    // weekday headings: 0 월 .. 5 토, 6 일 (left)
    QLabel* LblDt[commonwork::kCalendarCells];   // the day cells
    QLabel* Lbl1[commonwork::kCalendarCells];    // their four text lines
    QLabel* Lbl2[commonwork::kCalendarCells];
    QLabel* Lbl3[commonwork::kCalendarCells];
    QLabel* Lbl4[commonwork::kCalendarCells];
    QGroupBox* fme산란;
    QLabel* Lbl산란입력[kBoxes];
    QLineEdit* Txt산란입력[kBoxes];
    QPushButton* Cmd산란;
    QGroupBox* Frame1;
    QLabel* LblTot[kTotals];

signals:
    // A click on a day cell of the shown month.
    void dayCellClicked(int index);

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_frameTwips = commonwork::kCalendarFiveRows;
};
