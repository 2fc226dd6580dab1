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

    // The boxes of the record frame (Txt산란입력, captioned by Lbl산란입력), by their captions.
    enum RecordBox {
        RecordDay,           // 일자
        RecordWeekAge,       // 주령
        RecordDayAge,        // 일령
        RecordFeedPerBird,   // 수당급이량
        RecordDeaths,        // 폐사
        RecordTotalEggs,     // 총산란수
        RecordJumbo,         // 왕란, the first of the seven grades
        RecordExtraLarge,    // 특란
        RecordLarge,         // 대란
        RecordMedium,        // 중란
        RecordSmall,         // 소란
        RecordLightEggs,     // 경란
        RecordOffGrade,      // 등외란, the last grade
        RecordCaution,       // 주의사항
        RecordNotice,        // 공지사항
        RecordHenHouse,      // 헨하우스
        RecordHenDay,        // 헨데이
        kBoxes
    };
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
    // The weekday headings (Label5), by their captions; Sunday's stands left.
    enum WeekdayHeading { HeadingMon, HeadingTue, HeadingWed, HeadingThu, HeadingFri, HeadingSat, HeadingSun, WeekdayHeadings };
    QLabel* Label5[WeekdayHeadings];      // 월 화 수 목 금 토 일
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
