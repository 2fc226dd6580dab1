#include "datepicker.h"
#include "amountinput.h"
#include "controls.h"
#include "datepickeraccess.h"

#include "messages.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace {
// The years the pickers take: the ERP's day numbers (ToJulian) hold the years 2000 to 2099.
const QDate kFirstPickerDay(2000, 1, 1);
const QDate kLastPickerDay(2099, 12, 31);
} // namespace

DatePicker::DatePicker(QWidget* parent)
    : QDateEdit(parent)
{
    setDateRange(kFirstPickerDay, kLastPickerDay);
    // A text that is not a whole date yet stays as typed until the entry ends.
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    DescribeDatePickersToAssistiveTools();
}

QDate DatePicker::FirstDay()
{
    return kFirstPickerDay;
}

QDate DatePicker::LastDay()
{
    return kLastPickerDay;
}

void DatePicker::setEntryRange(const QDate& first, const QDate& last)
{
    m_entryFirst = first;
    m_entryLast = last;
}

bool DatePicker::isEntryDay(const QDate& day) const
{
    return (!m_entryFirst.isValid() || day >= m_entryFirst) && (!m_entryLast.isValid() || day <= m_entryLast);
}

void DatePicker::beginEntry()
{
    if (m_entry)
        return;
    const QDate held = date();
    // A box that shows no day (a month box), or no date, has no day to keep.
    const bool noDay = !(displayedSections() & DaySection)
                       || (held == minimumDate() && !specialValueText().isEmpty());
    m_entry = Entry{held, noDay ? 0 : held.day()};
}

// The day the box shows now is the one the user gave.
void DatePicker::giveShownDay()
{
    bool number = false;
    const int day = sectionText(DaySection).toInt(&number);
    if (m_entry && number && day > 0)
        m_entry->day = day;
}

void DatePicker::dayPicked(const QDate& day)
{
    if (m_entry && day.isValid())
        m_entry->day = day.day();
}

bool DatePicker::acceptable() const
{
    QString text = lineEdit()->text();
    int pos = lineEdit()->cursorPosition();
    if (validate(text, pos) != QValidator::Acceptable)
        return false;
    const QDate shown = QDate::fromString(text, displayFormat());
    if (!shown.isValid() || !m_entry)
        return true;   // "no date", or nothing entered
    if (m_entry->day != 0 && shown.day() != m_entry->day)
        return false;
    // A day the box held already stays, though the user could not enter it.
    return shown == m_entry->held || isEntryDay(shown);
}

bool DatePicker::endEntry()
{
    if (!m_entry)
        return true;
    const bool ok = acceptable();
    const QDate held = m_entry->held;
    m_entry.reset();
    m_typing = {};
    if (!ok) {
        refuse(held);
        return false;
    }
    const QDate shown = QDate::fromString(lineEdit()->text(), displayFormat());
    if (shown.isValid() && shown != date())
        setDate(shown);
    return true;
}

// The box goes back to `back` (shown as the "no date" text when it stands for none), then says why.
void DatePicker::refuse(const QDate& back)
{
    m_entry.reset();
    m_typing = {};
    setDate(back);
    const bool special = back == minimumDate() && !specialValueText().isEmpty();
    lineEdit()->setText(special ? specialValueText() : textFromDateTime(back.startOfDay()));
    setSelectedSection(YearSection);
    MsgBox(InvalidDateText(DatePickerName(this)), MsgButton::Ok, MsgIcon::Exclamation);
}

// The box hears its calendar open, close and have a day picked.
void DatePicker::watchCalendar()
{
    if (!calendarPopup())
        return;
    QCalendarWidget* calendar = calendarWidget();
    if (!calendar)
        return;
    calendar->installEventFilter(this);
    connect(calendar, &QCalendarWidget::clicked, this, &DatePicker::dayPicked, Qt::UniqueConnection);
    connect(calendar, &QCalendarWidget::activated, this, &DatePicker::dayPicked, Qt::UniqueConnection);
}

bool DatePicker::eventFilter(QObject* watched, QEvent* e)
{
    if (calendarPopup() && watched == calendarWidget()) {
        if (e->type() == QEvent::Show) {
            beginEntry();
            limitCalendar();
            calendarWidget()->window()->setAccessibleName(DatePickerName(this) + QStringLiteral(" 달력"));
            calendarOpenedOrClosed();
        } else if (e->type() == QEvent::Hide) {
            calendarOpenedOrClosed();
            // The calendar closes before it tells which day was picked: the entry ends after.
            QMetaObject::invokeMethod(this, [this] { endEntry(); }, Qt::QueuedConnection);
        }
    }
    return QDateEdit::eventFilter(watched, e);
}

// Assistive tools hear that the box's calendar opened or closed (it is the box's child while open).
void DatePicker::calendarOpenedOrClosed()
{
    QAccessible::State changed;
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

// The open calendar offers the days the user may enter only.
void DatePicker::limitCalendar()
{
    if (!m_entryFirst.isValid() && !m_entryLast.isValid())
        return;
    QCalendarWidget* calendar = calendarWidget();
    if (!calendar)
        return;
    // Quietly: the calendar's choice would otherwise become the box's date.
    const QSignalBlocker quiet(calendar);
    calendar->setDateRange(m_entryFirst.isValid() ? std::max(m_entryFirst, minimumDate()) : minimumDate(),
                           m_entryLast.isValid() ? std::min(m_entryLast, maximumDate()) : maximumDate());
}

void DatePicker::focusInEvent(QFocusEvent* e)
{
    m_typing = {};
    QDateEdit::focusInEvent(e);
}

void DatePicker::focusOutEvent(QFocusEvent* e)
{
    // The box's own calendar continues the entry; anywhere else ends it.
    if (e->reason() != Qt::PopupFocusReason)
        endEntry();
    QDateEdit::focusOutEvent(e);
}

void DatePicker::mousePressEvent(QMouseEvent* e)
{
    watchCalendar();
    m_typing = {};
    QDateEdit::mousePressEvent(e);
}

void DatePicker::stepBy(int steps)
{
    beginEntry();
    QDateEdit::stepBy(steps);
    giveShownDay();
}

bool DatePicker::event(QEvent* e)
{
    // Enter on a text that is no date yet is the box's (it refuses it), not the window's.
    if (e->type() == QEvent::ShortcutOverride) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !acceptable()) {
            e->accept();
            return true;
        }
    }
    return QDateEdit::event(e);
}

void DatePicker::keyPressEvent(QKeyEvent* e)
{
    beginEntry();
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (!endEntry()) {
            e->accept();   // a refused date runs nothing
            return;
        }
        QDateEdit::keyPressEvent(e);
        return;
    }
    const QString text = e->text();
    if (text.size() == 1 && text.at(0).isDigit()) {
        typeDigit(e);
        return;
    }
    // The separator typed after a section that the last digit completed (and so left already)
    // stays in the next section.
    const bool separator = text == QLatin1String("-") || text == QLatin1String("/") || text == QLatin1String(".");
    const bool advanced = m_typing.advanced;
    m_typing = {};
    if (separator && advanced) {
        e->accept();
        return;
    }
    // F4 and Alt+Down open the calendar, as they open a list box's list (the box itself would
    // step the day on Alt+Down and ignore F4).
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (calendarPopup() && ((e->key() == Qt::Key_F4 && mods == Qt::NoModifier)
                            || (e->key() == Qt::Key_Down && mods == Qt::AltModifier))) {
        e->accept();
        showCalendar();
        return;
    }
    watchCalendar();
    QDateEdit::keyPressEvent(e);
}

void DatePicker::showCalendar()
{
    if (isReadOnly() || !isEnabled())
        return;
    QStyleOptionComboBox opt;
    opt.initFrom(this);
    opt.editable = true;
    opt.frame = hasFrame();
    opt.subControls = QStyle::SC_All;
    const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, this);
    if (!arrow.isValid())
        return;
    const QPointF at = arrow.center();
    QMouseEvent press(QEvent::MouseButtonPress, at, mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    mousePressEvent(&press);
}

// A digit typed: into the section under the cursor, or, when it does not fit there, as the start
// of that section; a digit that makes the section another number, or that no date can have there,
// is refused.
void DatePicker::typeDigit(QKeyEvent* e)
{
    m_typing.advanced = false;
    // The whole text selected: the typing starts with the year.
    if (!lineEdit()->text().isEmpty() && lineEdit()->selectedText() == lineEdit()->text())
        setSelectedSection(YearSection);
    const QString before = lineEdit()->text();
    const int beforeCursor = lineEdit()->cursorPosition();
    const Section sectionBefore = currentSection();
    // The digits typed into this section so far, when the typing covers the whole section.
    const bool continuing = m_typing.section == sectionBefore;
    const bool fromStart = continuing || (sectionBefore != NoSection && lineEdit()->hasSelectedText()
                                          && lineEdit()->selectedText() == sectionText(sectionBefore));
    const QString typed = (continuing ? m_typing.digits : QString()) + e->text();
    // After the digit went into `section`: the day typed is the user's; the typing goes on in the
    // section the cursor now stands in.
    const auto typedInto = [this](Section section, const QString& digits) {
        if (section == DaySection)
            giveShownDay();
        m_typing.section = currentSection();
        m_typing.advanced = m_typing.section != section;
        m_typing.digits = m_typing.advanced ? QString() : digits;
    };
    QDateEdit::keyPressEvent(e);
    if (lineEdit()->text() != before || lineEdit()->cursorPosition() != beforeCursor) {
        // The box may make the typed digits another number (31 April shows as 30): refused.
        const QString shown = sectionText(sectionBefore);
        if (fromStart && shown != typed && shown != typed.rightJustified(shown.size(), u'0')) {
            refuse(m_entry ? m_entry->held : date());
            return;
        }
        typedInto(sectionBefore, fromStart ? typed : QString());
        return;
    }
    const Section section = currentSection();
    if (section == NoSection)
        return;
    // A digit that does not fit a section being typed (month 13, 30 February) is refused.
    if (m_typing.section == section) {
        refuse(m_entry ? m_entry->held : date());
        return;
    }
    // One that does not fit where the cursor stood (inside the day "13") starts the section, as
    // typing over it would.
    setSelectedSection(section);
    QKeyEvent again(e->type(), e->key(), e->modifiers(), e->text());
    QDateEdit::keyPressEvent(&again);
    if (lineEdit()->text() == before)
        refuse(m_entry ? m_entry->held : date());   // no date starts with it there (a year 5)
    else
        typedInto(section, sectionText(section));
}

QString InvalidDateText(const QString& box)
{
    return NamedBoxText(box, QStringLiteral("올바른 날짜가 아닙니다."));
}

QDateEdit* MakeDatePicker(QWidget* parent, const char* name)
{
    auto* d = new DatePicker(parent);
    d->setObjectName(QString::fromUtf8(name));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return d;
}
