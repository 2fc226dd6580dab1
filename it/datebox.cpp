#include "datebox.h"

#include "pcclock.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>

namespace {
// The lowest date of the box stands for "no date" and shows as a blank.
const QDate kNoDate(1752, 9, 14);
}

DateBox::DateBox(QWidget* parent)
    : DatePicker(parent)
{
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setCalendarPopup(true);
    setMinimumDate(kNoDate);
    setSpecialValueText(QStringLiteral(" "));
    setDate(kNoDate);
    // The box holds "no date" and a stored day of any year; the user enters the pickers' days.
    setEntryRange(FirstDay(), LastDay());
    calendarWidget()->installEventFilter(this);
}

bool DateBox::eventFilter(QObject* watched, QEvent* event)
{
    // The calendar of an empty box opens on today's month, not on the "no date" one.
    if (watched == calendarWidget() && event->type() == QEvent::Show && isEmpty()) {
        const QDate today = PcToday();
        calendarWidget()->setCurrentPage(today.year(), today.month());
    }
    return DatePicker::eventFilter(watched, event);
}

bool DateBox::isEmpty() const
{
    return date() == kNoDate;
}

void DateBox::clear()
{
    setDate(kNoDate);
}

void DateBox::setDay(const QDate& day)
{
    setDate(day.isValid() && day > kNoDate ? day : kNoDate);
}

QDate DateBox::day() const
{
    return isEmpty() ? QDate() : date();
}

QString DateBox::ymd() const
{
    return isEmpty() ? QString() : date().toString(QStringLiteral("yyyyMMdd"));
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    // Delete empties the box; a digit typed into an empty box starts today's date over, from
    // its year.
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        if (isEmpty() || event->key() == Qt::Key_Delete) {
            clear();
            return;
        }
    }
    if (isEmpty() && !event->text().isEmpty() && event->text().at(0).isDigit()) {
        beginEntry();   // a refused typing empties the box again
        setDate(PcToday());
        lineEdit()->selectAll();
    }
    DatePicker::keyPressEvent(event);
}

QDate DateOfYmd(const QString& text, bool* ok)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        *ok = true;
        return QDate();
    }
    const QDate d = QDate::fromString(t, QStringLiteral("yyyyMMdd"));
    *ok = t.size() == 8 && d.isValid();
    return *ok ? d : QDate();
}
