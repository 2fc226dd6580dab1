#pragma once
// The date picker that MakeDatePicker (controls.h) makes, for a box that builds on it: one that may
// stay empty, with the minimum date and a special text standing for "no date" (a refused date
// that goes back to it shows that text).
//
// What the user enters is checked once, as a whole, when the entry ends. An entry begins with the
// user's first key, step or calendar opened (a date the window sets before is the box's, not the
// user's); it ends when the user presses Enter, when the focus goes anywhere but the box's own
// calendar, and when the calendar closes, with a day picked or without. At its end
// the text must be a date the user may enter whose day is the day the user last gave (typed,
// stepped to or picked in the calendar) or, when the user gave none, the day the box held when the
// entry began; a text that is not is refused ("<box>: 올바른 날짜가 아닙니다.", the box named as
// DatePickerName names it) and the box goes back to
// the date it held. So a typed month or year never changes a day the user did not give: 31
// January with the month typed as 02 shows 28 February, and is refused however the entry ends.
#include <QDateEdit>

#include <optional>

class DatePicker : public QDateEdit {
public:
    explicit DatePicker(QWidget* parent = nullptr);

    // The pickers' days: the years 2000 to 2099 (the ERP's day numbers).
    static QDate FirstDay();
    static QDate LastDay();
    // The days the user may type, step to or pick in the calendar: the box's range unless set. A
    // box whose range reaches further, for its "no date" minimum or a stored day of an earlier
    // year, still shows such a day; one the user enters outside these is refused as a day that
    // does not exist is.
    void setEntryRange(const QDate& first, const QDate& last);

    void stepBy(int steps) override;

    // Opens the calendar as a click on the box's arrow opens it.
    void showCalendar();
    // The box's own text box, whose text assistive tools read and edit.
    QLineEdit* textBox() const { return lineEdit(); }

protected:
    // Begins an entry unless one is under way (a box that changes its own date before the user's
    // typing begins one first, so that a refusal goes back to the date held before).
    void beginEntry();

    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The entry under way: the date the box held when it began, and the day the entry must end
    // with (0: any, when the box held no date or shows no day).
    struct Entry {
        QDate held;
        int day = 0;
    };
    // Digits being typed into one section: the section, its digits so far, and whether the last
    // digit completed it and moved the cursor on.
    struct SectionTyping {
        Section section = NoSection;
        QString digits;
        bool advanced = false;
    };

    bool isEntryDay(const QDate& day) const;
    bool acceptable() const;
    // Ends the entry under way: false, after the box, when its text was refused.
    bool endEntry();
    void refuse(const QDate& back);
    void watchCalendar();
    void limitCalendar();
    void calendarOpenedOrClosed();
    void dayPicked(const QDate& day);
    void giveShownDay();
    void typeDigit(QKeyEvent* e);

    QDate m_entryFirst, m_entryLast;   // invalid: the box's range
    std::optional<Entry> m_entry;
    SectionTyping m_typing;
};
