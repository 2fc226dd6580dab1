#pragma once
// The date picker that MakeDatePicker (controls.h) makes, for a box that builds on it: one that may
// stay empty, with the minimum date and a special text standing for "no date" (a refused date
// that goes back to it shows that text).
#include <QDateEdit>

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

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool typedIsAcceptable() const;
    bool isEntryDay(const QDate& day) const;
    void limitCalendar();
    // After digits typed into `typed`: a day typed, or the day the box showed (`dayBefore`) when
    // the typed month or year changed it (31 January shows as 28 February once 02 is typed).
    void noteDay(Section typed, const QString& dayBefore);
    bool checkTyped();
    void refuse();

    QDate m_beforeTyping;
    QDate m_entryFirst, m_entryLast;   // invalid: the box's range
    QString m_dayNotRetyped;          // the day a typed month or year changed, until a day is typed
    Section m_typing = NoSection;   // the section the user is typing digits into
    QString m_digits;                // the digits typed into it
    bool m_advanced = false;         // the last digit completed its section and moved on
    bool m_checking = false;
};
