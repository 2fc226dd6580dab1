#pragma once
// A date picker that may hold no date: it shows an empty box until a date is picked or typed,
// and gives the empty text back; a typed date is checked as in every picker, and the user enters
// the days the other pickers take (a stored day of an earlier year is shown and kept). The IT dialogs store
// dates as 'yyyymmdd' texts that may be empty; an empty one stays empty when the entry is saved
// again.
#include "datepicker.h"

class DateBox : public DatePicker {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);

    bool isEmpty() const;
    void clear() override;
    void setDay(const QDate& day);   // an invalid date empties the box
    QDate day() const;               // invalid while empty
    // The date as 'yyyymmdd', the empty text while empty.
    QString ymd() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A stored 'yyyymmdd' text as a date: the empty text (or null) reads as no date; `ok` is false
// for a text that is no date.
QDate DateOfYmd(const QString& text, bool* ok);
