#include "controls.h"
#include "commandbutton.h"
#include "datepicker.h"

#include "twips.h"

#include "messages.h"
#include "numberformat.h"

#include <QAbstractScrollArea>
#include <QCalendarWidget>
#include <QApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QScrollBar>
#include <QKeyEvent>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QProgressBar>
#include <QSignalBlocker>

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
    // A text that is not a whole date yet stays as typed until the check below.
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

void DatePicker::focusInEvent(QFocusEvent* e)
{
    if (!m_checking) {
        m_beforeTyping = date();
        m_dayNotRetyped.clear();
    }
    m_typing = NoSection;
    m_advanced = false;
    QDateEdit::focusInEvent(e);
}

void DatePicker::focusOutEvent(QFocusEvent* e)
{
    // The date is checked when the user leaves the box.
    if (!m_checking && e->reason() != Qt::PopupFocusReason)
        checkTyped();
    QDateEdit::focusOutEvent(e);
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

// The calendar a press or a key has opened offers the days the user may enter only.
void DatePicker::limitCalendar()
{
    if (!calendarPopup() || (!m_entryFirst.isValid() && !m_entryLast.isValid()))
        return;
    QCalendarWidget* calendar = calendarWidget();
    if (!calendar || !calendar->isVisible())
        return;
    // Quietly: the calendar's choice would otherwise become the box's date.
    const QSignalBlocker quiet(calendar);
    calendar->setDateRange(m_entryFirst.isValid() ? std::max(m_entryFirst, minimumDate()) : minimumDate(),
                           m_entryLast.isValid() ? std::min(m_entryLast, maximumDate()) : maximumDate());
}

void DatePicker::noteDay(Section typed, const QString& dayBefore)
{
    if (typed == DaySection)
        m_dayNotRetyped.clear();
    else if (m_dayNotRetyped.isEmpty() && sectionText(DaySection) != dayBefore)
        m_dayNotRetyped = dayBefore;
}

void DatePicker::mousePressEvent(QMouseEvent* e)
{
    m_typing = NoSection;
    m_advanced = false;
    QDateEdit::mousePressEvent(e);
    limitCalendar();
}

bool DatePicker::event(QEvent* e)
{
    // Enter on a text that is no date yet is the box's (it refuses it), not the window's.
    if (e->type() == QEvent::ShortcutOverride) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !typedIsAcceptable()) {
            e->accept();
            return true;
        }
    }
    return QDateEdit::event(e);
}

void DatePicker::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !checkTyped()) {
        e->accept();   // a refused date runs nothing
        return;
    }
    const QString text = e->text();
    const bool digit = text.size() == 1 && text.at(0).isDigit();
    if (!digit) {
        // The separator typed after a section that the last digit completed (and so left
        // already) stays in the next section.
        const bool separator = text == QLatin1String("-") || text == QLatin1String("/") || text == QLatin1String(".");
        const bool advanced = m_advanced;
        m_typing = NoSection;
        m_advanced = false;
        if (separator && advanced) {
            e->accept();
            return;
        }
        QDateEdit::keyPressEvent(e);
        limitCalendar();   // F4 or Alt+Down opened it
        return;
    }
    m_advanced = false;
    // The whole text selected: the typing starts with the year.
    if (!lineEdit()->text().isEmpty() && lineEdit()->selectedText() == lineEdit()->text())
        setSelectedSection(YearSection);
    const QString before = lineEdit()->text();
    const int beforeCursor = lineEdit()->cursorPosition();
    const Section sectionBefore = currentSection();
    // The digits typed into this section so far, when the typing covers the whole section.
    const bool continuing = m_typing == sectionBefore;
    const bool fromStart = continuing || (sectionBefore != NoSection && lineEdit()->hasSelectedText()
                                          && lineEdit()->selectedText() == sectionText(sectionBefore));
    const QString typed = (continuing ? m_digits : QString()) + text;
    const QString dayBefore = sectionText(DaySection);
    QDateEdit::keyPressEvent(e);
    if (lineEdit()->text() != before || lineEdit()->cursorPosition() != beforeCursor) {
        // The box may make the typed digits another number (31 April shows as 30): refused.
        const QString shown = sectionText(sectionBefore);
        if (fromStart && shown != typed && shown != typed.rightJustified(shown.size(), u'0')) {
            refuse();
            return;
        }
        noteDay(sectionBefore, dayBefore);
        m_typing = currentSection();
        m_advanced = m_typing != sectionBefore;
        m_digits = m_advanced || !fromStart ? QString() : typed;
        return;
    }
    const Section section = currentSection();
    if (section == NoSection)
        return;
    // A digit that does not fit a section being typed (month 13, 30 February) is refused.
    if (m_typing == section) {
        refuse();
        return;
    }
    // One that does not fit where the cursor stood (inside the day "13") starts the section,
    // as typing over it would.
    setSelectedSection(section);
    QKeyEvent again(e->type(), e->key(), e->modifiers(), e->text());
    QDateEdit::keyPressEvent(&again);
    if (lineEdit()->text() == before) {
        refuse();   // no date starts with it there (a year 5)
    } else {
        noteDay(section, dayBefore);
        m_typing = currentSection();
        m_advanced = m_typing != section;
        m_digits = m_advanced ? QString() : sectionText(section);
    }
}

bool DatePicker::typedIsAcceptable() const
{
    QString text = lineEdit()->text();
    int pos = lineEdit()->cursorPosition();
    if (validate(text, pos) != QValidator::Acceptable)
        return false;
    if (!m_dayNotRetyped.isEmpty())
        return false;
    // A day the box held already stays, though the user could not enter it.
    const QDate typed = QDate::fromString(text, displayFormat());
    return !typed.isValid() || typed == m_beforeTyping || isEntryDay(typed);
}

// False, after the box, when the typed text is no date the user may enter, or when a typed month
// or year changed a day the user did not type again (31 January became 28 February); the box goes
// back to the date it held before the typing began.
bool DatePicker::checkTyped()
{
    if (typedIsAcceptable()) {
        const QDate typed = QDate::fromString(lineEdit()->text(), displayFormat());
        if (typed.isValid() && typed != date())
            setDate(typed);
        m_beforeTyping = date();
        return true;
    }
    refuse();
    return false;
}

void DatePicker::refuse()
{
    const QDate back = m_beforeTyping.isValid() ? m_beforeTyping : date();
    m_checking = true;
    MsgBox(InvalidDateText(), MsgButton::Ok, MsgIcon::Exclamation);
    m_checking = false;
    m_typing = NoSection;
    m_dayNotRetyped.clear();
    setDate(back);
    const bool special = back == minimumDate() && !specialValueText().isEmpty();
    lineEdit()->setText(special ? specialValueText() : textFromDateTime(back.startOfDay()));
    setSelectedSection(YearSection);
}

QString InvalidDateText()
{
    return QStringLiteral("올바른 날짜가 아닙니다.");
}

bool CheckDateRange(QDateEdit* from, QDateEdit* to)
{
    if (from->date() <= to->date())
        return true;
    MsgBox(QStringLiteral("시작일이 종료일보다 늦습니다."), MsgButton::Ok, MsgIcon::Exclamation);
    from->setFocus();
    return false;
}

QDateEdit* MakeDatePicker(QWidget* parent, const char* name)
{
    auto* d = new DatePicker(parent);
    d->setObjectName(QString::fromUtf8(name));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return d;
}

void ShowOverPage(QWidget* frame)
{
    if (const QWidget* page = frame->parentWidget()) {
        // A frame taller or wider than the page loses the difference, and so do the grids and
        // lists inside it that reach its lower or right part.
        const int lessWide = std::max(0, frame->width() - page->width());
        const int lessHigh = std::max(0, frame->height() - page->height());
        if (lessWide > 0 || lessHigh > 0) {
            for (QAbstractScrollArea* list : frame->findChildren<QAbstractScrollArea*>(Qt::FindDirectChildrenOnly)) {
                const QRect g = list->geometry();
                const int w = g.right() >= frame->width() - lessWide ? g.width() - lessWide : g.width();
                const int h = g.bottom() >= frame->height() - lessHigh ? g.height() - lessHigh : g.height();
                list->resize(std::max(w, 40), std::max(h, 40));
            }
            frame->resize(frame->width() - lessWide, frame->height() - lessHigh);
        }
        const int left = std::max(0, std::min(frame->x(), page->width() - frame->width()));
        const int top = std::max(0, std::min(frame->y(), page->height() - frame->height()));
        frame->move(left, top);
    }
    frame->setAutoFillBackground(true);
    frame->show();
    frame->raise();
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromUtf8(name));
    return l;
}

namespace {
// Catches Enter in the box it watches and runs the action instead.
class EnterRunsAction : public QObject {
public:
    EnterRunsAction(QWidget* box, std::function<void()> action)
        : QObject(box)
        , m_action(std::move(action))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            const auto mods = key->modifiers() & ~Qt::KeypadModifier;
            if (enter && mods == Qt::NoModifier) {
                event->accept();
                if (event->type() == QEvent::KeyPress)
                    m_action();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};
} // namespace

void RunOnEnter(QWidget* box, std::function<void()> action)
{
    new EnterRunsAction(box, std::move(action));
}

QLineEdit* MakeTextBox(QWidget* parent, const char* name)
{
    auto* t = new QLineEdit(parent);
    t->setObjectName(QString::fromUtf8(name));
    return t;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromUtf8(name));
    return b;
}

QFont FixedPitchFont()
{
    QFont f = QApplication::font();
    f.setFamilies({QStringLiteral("굴림체"), QStringLiteral("GulimChe"), QStringLiteral("NanumGothicCoding"),
                   QStringLiteral("D2Coding"), QStringLiteral("Noto Sans Mono CJK KR"), QStringLiteral("monospace")});
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSize(9);
    return f;
}

int WidthOfAllColumns(const QAbstractScrollArea& view, const QHeaderView& header)
{
    return header.length() + 2 * view.frameWidth() + view.verticalScrollBar()->sizeHint().width();
}

namespace {
QSize outerSize(const QWidget* w)
{
    if (auto* frame = qobject_cast<const QMdiSubWindow*>(w->parentWidget()))
        return frame->size();
    return w->isWindow() ? w->frameGeometry().size() : w->size();
}
} // namespace

int WindowHeightTwips(const QWidget* window)
{
    return outerSize(window).height() * kTwips;
}

int WindowWidthTwips(const QWidget* window)
{
    return outerSize(window).width() * kTwips;
}

void StepProgressBar(QProgressBar* bar, int percent, QLabel* status)
{
    bar->setVisible(true);
    if (bar->value() == bar->maximum())
        bar->setValue(bar->minimum());
    else
        bar->setValue(percent);
    if (bar->value() == bar->minimum()) {
        bar->setVisible(false);
        return;
    }
    if (status) {
        status->setText(FormatNumber(percent, QStringLiteral("###.00")) + QStringLiteral("% Complete"));
        status->repaint();
    }
    bar->repaint();
}

void SetFittedText(QLabel* label, const QString& text)
{
    // The label's own font is kept on the label the first time, and every text starts from it.
    static const char* const kFont = "xovFittedFont";
    QVariant kept = label->property(kFont);
    if (!kept.isValid()) {
        kept = label->font();
        label->setProperty(kFont, kept);
    }
    QFont f = kept.value<QFont>();
    const int room = label->contentsRect().width() - 2 * label->margin() - 2;
    // Below 8 points a figure is no longer read right: past that its letters narrow a little (to
    // 85 %), and past that the label grows.
    while (QFontMetrics(f).horizontalAdvance(text) > room && f.pointSizeF() > 8.0)
        f.setPointSizeF(std::max(8.0, f.pointSizeF() - 0.5));
    for (int stretch = 95; QFontMetrics(f).horizontalAdvance(text) > room && stretch >= 85; stretch -= 5)
        f.setStretch(stretch);
    label->setFont(f);
    SetGrownText(label, text);
}

void SetGrownText(QLabel* label, const QString& text)
{
    label->setText(text);
    const int wanted = label->sizeHint().width();
    QRect r = label->geometry();
    if (wanted <= r.width())
        return;
    if (label->alignment() & Qt::AlignRight) {
        r.setLeft(std::max(0, r.right() + 1 - wanted));
    } else {
        r.setWidth(wanted);
        const QWidget* parent = label->parentWidget();
        if (parent && r.right() >= parent->width())
            r.moveLeft(std::max(0, parent->width() - wanted));
    }
    label->setGeometry(r);
}
