#include "datepickeraccess.h"

#include "datepicker.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>

namespace {
// The farthest a caption stands before its box, in pixels.
constexpr int kCaptionReach = 140;

// A label's text as read: the mnemonic's '&' dropped, the marks around it ("↓입력일") left off, and
// a caption spread out one letter at a time ("일      자") read as one word.
QString spoken(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char('&'))
            text.remove(i, 1);
    QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString& w : words) {
        while (!w.isEmpty() && !w.front().isLetterOrNumber())
            w.remove(0, 1);
        while (!w.isEmpty() && !w.back().isLetterOrNumber() && w.back() != QLatin1Char(')'))
            w.chop(1);
    }
    words.removeAll(QString());
    const bool spread = words.size() > 1 && std::all_of(words.cbegin(), words.cend(), [](const QString& w) { return w.size() == 1; });
    return words.join(spread ? QString() : QStringLiteral(" "));
}

// The mark between the two boxes of a range.
bool rangeMark(const QWidget* w)
{
    const auto* l = qobject_cast<const QLabel*>(w);
    return l && spoken(l->text()).isEmpty() && l->text().trimmed() == QLatin1String("~");
}

bool datePicker(const QWidget* w)
{
    return dynamic_cast<const DatePicker*>(w) != nullptr;
}

// The control nearest before (`before`) or after `box` on its row, among those shown beside it,
// within reach.
const QWidget* beside(const QWidget* box, bool before)
{
    const QWidget* parent = box->parentWidget();
    if (!parent)
        return nullptr;
    const QRect r = box->geometry();
    const QWidget* nearest = nullptr;
    int gap = kCaptionReach + 1;
    for (const QObject* child : parent->children()) {
        if (!child || !child->isWidgetType() || child == box)
            continue;
        const auto* w = static_cast<const QWidget*>(child);
        if (w->isWindow() || w->isHidden())
            continue;
        const QRect o = w->geometry();
        if (o.center().y() < r.top() || o.center().y() > r.bottom())
            continue;
        const int apart = before ? r.left() - o.right() - 1 : o.left() - r.right() - 1;
        if (apart >= -2 && apart < gap) {
            gap = apart;
            nearest = w;
        }
    }
    return nearest;
}

// The caption a box stands for, without what says which end of a range it is.
QString ownCaption(const QWidget* box)
{
    if (const QWidget* parent = box->parentWidget())
        for (const QLabel* l : parent->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (l->buddy() == box && !spoken(l->text()).isEmpty())
                return spoken(l->text());
    const QWidget* before = beside(box, true);
    if (const auto* l = qobject_cast<const QLabel*>(before))
        return spoken(l->text());
    return {};
}

// What the object name says after the picker's prefix: its Korean words.
QString nameCaption(const QWidget* box)
{
    static const QRegularExpression prefix(QStringLiteral("^(dtpicker|dtp|dt)_?"), QRegularExpression::CaseInsensitiveOption);
    QString rest = box->objectName();
    rest.remove(prefix);
    rest.remove(QRegularExpression(QStringLiteral("[0-9_]")));
    const bool korean = std::any_of(rest.cbegin(), rest.cend(), [](QChar c) { return c.script() == QChar::Script_Hangul; });
    return korean ? rest : QString();
}

// The caption a box stands for, else what its object name says, else "일자".
QString baseCaption(const QWidget* box)
{
    QString caption = ownCaption(box);
    if (caption.isEmpty())
        caption = nameCaption(box);
    return caption.isEmpty() ? QStringLiteral("일자") : caption;
}

// A date picker in the accessibility tree.
class DatePickerInterface : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit DatePickerInterface(DatePicker* box) : QAccessibleWidget(box, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return DatePickerName(box());
        if (t == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !box()->isReadOnly();
        if (box()->calendarPopup()) {
            s.hasPopup = true;
            s.expandable = true;
            s.expanded = calendar() != nullptr;
            s.collapsed = !s.expanded;
        }
        return s;
    }

    // The open calendar is the box's one child.
    int childCount() const override { return calendar() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        QWidget* open = calendar();
        return index == 0 && open ? QAccessible::queryAccessibleInterface(open) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        QWidget* open = calendar();
        return open && child && child->object() == open ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QWidget* open = calendar();
        if (open && QRect(open->mapToGlobal(QPoint(0, 0)), open->size()).contains(x, y))
            return QAccessible::queryAccessibleInterface(open);
        return nullptr;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (box()->calendarPopup() && box()->isEnabled() && !box()->isReadOnly())
            names << showMenuAction();
        return names;
    }
    void doAction(const QString& name) override
    {
        if (name == showMenuAction() && actionNames().contains(name))
            box()->showCalendar();
        else
            QAccessibleWidget::doAction(name);
    }

    // The text is the box's text box's (Qt gives a box's own text box no interface of its own).
    void selection(int index, int* start, int* end) const override
    {
        const QLineEdit* e = edit();
        *start = *end = 0;
        if (index == 0 && e->hasSelectedText()) {
            *start = e->selectionStart();
            *end = e->selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override { return edit()->text().mid(start, end - start); }
    int characterCount() const override { return int(edit()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QLineEdit* e = edit();
        const QString shown = e->text();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics fm(e->font());
        const QRect inside = e->contentsRect();
        const int x = inside.left() + 2 + fm.horizontalAdvance(shown.left(offset));
        const QRect r(x, inside.top() + (inside.height() - fm.height()) / 2, fm.horizontalAdvance(shown.at(offset)), fm.height());
        return QRect(e->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override { return edit()->cursorPositionAt(edit()->mapFromGlobal(point)); }
    void scrollToSubstring(int start, int end) override
    {
        edit()->setCursorPosition(end);
        edit()->setCursorPosition(start);
    }
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }

    void deleteText(int start, int end) override { edit()->setText(edit()->text().remove(start, end - start)); }
    void insertText(int offset, const QString& text) override { edit()->setText(edit()->text().insert(offset, text)); }
    void replaceText(int start, int end, const QString& text) override
    {
        edit()->setText(edit()->text().replace(start, end - start, text));
    }

private:
    DatePicker* box() const { return static_cast<DatePicker*>(widget()); }
    // The calendar's pop-up window, while it is open.
    QWidget* calendar() const
    {
        for (QObject* child : box()->children())
            if (child && child->isWidgetType()) {
                auto* w = static_cast<QWidget*>(child);
                if (w->isWindow() && w->windowType() == Qt::Popup && w->isVisible())
                    return w;
            }
        return nullptr;
    }
    QLineEdit* edit() const { return box()->textBox(); }
};

QAccessibleInterface* datePickerFactory(const QString&, QObject* object)
{
    if (auto* box = object && object->isWidgetType() ? dynamic_cast<DatePicker*>(object) : nullptr)
        return new DatePickerInterface(box);
    return nullptr;
}
} // namespace

void DescribeDatePickersToAssistiveTools()
{
    // Installed once: a factory installed again is not added twice.
    QAccessible::installFactory(datePickerFactory);
}

QString DatePickerName(const QWidget* box)
{
    if (!box->accessibleName().isEmpty())
        return box->accessibleName();
    // The end of a range: "일자 [box] ~ [box]", or two boxes side by side, under one caption.
    const QWidget* before = beside(box, true);
    if (rangeMark(before))
        before = beside(before, true);
    if (datePicker(before) && ownCaption(box).isEmpty())
        return baseCaption(before) + QStringLiteral(" 까지");
    // The start of a range.
    const QWidget* after = beside(box, false);
    if (rangeMark(after))
        after = beside(after, false);
    return baseCaption(box) + (datePicker(after) ? QStringLiteral(" 부터") : QString());
}
