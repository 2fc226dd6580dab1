#pragma once
// Whether the texts of a window can be read whole: no caption, label, box text, tab caption or
// grid cell is wider than the room its widget or column gives it. Header only, next to the check
// that the controls lie inside their window (windowfit.h).
#include "flexgrid.h"
#include "windowfit.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace xovtest {

// The smallest font size a text is read at without effort.
constexpr double kSmallestReadablePoints = 8.0;
// The narrowest letters (per cent of their width) read without effort.
constexpr int kNarrowestReadableStretch = 85;

// The width of the widest line of `text` (lines split at line breaks; '&' of a mnemonic dropped
// where the widget shows one).
inline int TextWidth(const QFontMetrics& fm, const QString& text, bool mnemonic = false)
{
    int widest = 0;
    for (QString line : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        if (mnemonic)
            line.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
        widest = qMax(widest, fm.horizontalAdvance(line));
    }
    return widest;
}

// Shown to the user: neither it nor a parent below `top` is hidden, and it has a size.
inline bool ShownIn(const QWidget* w, const QWidget* top)
{
    for (const QWidget* p = w; p && p != top; p = p->parentWidget())
        if (p->isHidden())
            return false;
    if (w->width() <= 0 || w->height() <= 0)
        return false;
    // A widget stacked behind the current page of a tab or stack is not on screen.
    return w->isVisibleTo(top);
}

// The part of `w` (in its own coordinates) that the frames and pages holding it (up to `top`) leave
// in view: a control placed past its frame's edge shows only the part inside.
inline QRect SeenPart(const QWidget* w, const QWidget* top)
{
    QRect seen = w->rect();
    QPoint offset;
    for (const QWidget* p = w; p && p != top && p->parentWidget(); p = p->parentWidget()) {
        offset += p->pos();
        seen.translate(p->pos());
        seen &= p->parentWidget()->rect();
        if (seen.isEmpty())
            return QRect();
    }
    return seen.translated(-offset);
}

// How many pixels of `w`'s width the frames and pages that hold it (up to `top`) cut off.
inline int WidthCutByFrames(const QWidget* w, const QWidget* top)
{
    return w->width() - SeenPart(w, top).width();
}

// What a grid, list or tab set runs past the frame or page holding it (or the window), in pixels
// past the right edge and past the foot; empty when it lies inside. Its last column, scroll bar or
// lowest row would be cut there.
inline QString AreaPastItsFrame(const QWidget* w, const QWidget* top)
{
    const QRect seen = SeenPart(w, top);
    if (seen == w->rect())
        return QString();
    return QStringLiteral("%1 px past the right edge and %2 px past the foot of its frame")
        .arg(w->width() - seen.width()).arg(w->height() - seen.height());
}

// Where a control shows its text or takes input, in its parent's coordinates: a label's text as
// aligned in it, an option or check box's mark and caption, any other control whole. Empty for a
// label without a plain text.
inline QRect DrawnPart(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->text().isEmpty() || Qt::mightBeRichText(l->text()) || l->textFormat() == Qt::RichText || l->wordWrap())
            return QRect();
        const QFontMetrics fm(l->font());
        const int lines = l->text().count(QLatin1Char('\n')) + 1;
        const QSize text(TextWidth(fm, l->text(), l->buddy() != nullptr) + 2 * l->margin() + qMax(0, l->indent()),
                         fm.height() * lines);
        const QRect room = l->contentsRect();
        return QStyle::alignedRect(l->layoutDirection(), QStyle::visualAlignment(l->layoutDirection(), l->alignment()),
                                   text.boundedTo(room.size()), room)
            .translated(l->pos());
    }
    if (qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w))
        return QRect(w->pos(), QSize(qMin(w->width(), w->sizeHint().width()), w->height()));
    return w->geometry();
}

// A control the user types into, picks from or presses.
inline bool TakesInput(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w)
           || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w);
}

// The controls of `window` that lie on one another: of two shown controls side by side in one
// frame or page, one taking input and the other taking input or showing a text, the one's box,
// mark or caption reaches into the other's (a date box widened over the "~" after it, options
// whose captions run into the next option's mark); and a control on the title of its frame.
inline QStringList ControlsOnOneAnother(QWidget* window)
{
    QStringList out;
    QList<QWidget*> parents{window};
    parents << window->findChildren<QWidget*>();
    for (QWidget* parent : parents) {
        if (parent != window && !ShownIn(parent, window))
            continue;
        // The parts of Qt's own composite controls are Qt's business.
        if (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent)
            || qobject_cast<QAbstractScrollArea*>(parent) || qobject_cast<QTabBar*>(parent))
            continue;
        QList<QWidget*> controls;
        for (QWidget* c : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if ((TakesInput(c) || qobject_cast<QLabel*>(c)) && ShownIn(c, window) && !DrawnPart(c).isEmpty())
                controls << c;
        // A frame's title line holds its title alone.
        if (auto* g = qobject_cast<QGroupBox*>(parent); g && !g->title().isEmpty()) {
            QStyleOptionGroupBox opt;
            opt.initFrom(g);
            opt.text = g->title();
            opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect title = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
            for (QWidget* c : controls)
                if (DrawnPart(c).intersects(title))
                    out << QStringLiteral("%1 lies on the title \"%2\" of its frame").arg(WidgetPath(c, window), g->title());
        }
        for (int i = 0; i < controls.size(); ++i)
            for (int j = i + 1; j < controls.size(); ++j) {
                QWidget* a = controls[i];
                QWidget* b = controls[j];
                if (!TakesInput(a) && !TakesInput(b))
                    continue;
                if (DrawnPart(a).intersects(DrawnPart(b)))
                    out << QStringLiteral("%1 and %2 lie on one another").arg(WidgetPath(a, window), WidgetPath(b, window));
            }
    }
    return out;
}

// The cells of a grid whose text is wider than its column (the first `sampleRows` rows, header
// row included, and the last rows, where the totals stand; hidden columns and rows left out; a
// cell spilling over merged neighbours is not looked at).
inline QStringList GridCellsCut(const FlexGrid& g, const QString& path, int sampleRows = 300)
{
    QStringList out;
    const QFontMetrics fm(g.font());
    // The item view draws a cell's text inside the focus frame's margin on either side.
    const int pad = 2 * (g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1);
    QList<int> rows;
    for (int r = 0; r < g.Rows(); r = r < sampleRows ? r + 1 : qMax(r + 1, g.Rows() - 3))
        rows << r;
    // A text in (nearly) the colour of its cell is kept out of sight on purpose.
    auto unseen = [&g](int r, int c) {
        if (r == 0)
            return false;
        const QColor f = g.CellForeColor(r, c), b = g.CellBackColor(r, c);
        return qAbs(f.red() - b.red()) + qAbs(f.green() - b.green()) + qAbs(f.blue() - b.blue()) < 30;
    };
    for (int c = 0; c < g.Cols(); ++c) {
        const int room = g.columnWidth(c);
        // A column folded to a sliver is not there to be read. A key column may keep its texts
        // out of sight (for sorting, sums and the sheet): those are left out below, but a text it
        // shows (a total in the grid's colour) is read like any other.
        if (g.ColWidth(c) == 0 || g.isColumnHidden(c) || room < 20)
            continue;
        int cut = 0;
        QString example;
        for (int r : rows) {
            if (r > 0 && g.isRowHidden(r - 1))
                continue;
            const QString t = g.TextMatrix(r, c);
            if (t.isEmpty() || unseen(r, c))
                continue;
            if (TextWidth(fm, t) + pad > room) {
                if (cut++ == 0)
                    example = QStringLiteral("row %1 \"%2\" needs %3 px").arg(r).arg(t).arg(TextWidth(fm, t) + pad);
            }
        }
        if (cut > 0)
            out << QStringLiteral("%1 column %2 \"%3\" (%4 px): %5 cells cut, %6")
                       .arg(path).arg(c).arg(g.TextMatrix(0, c)).arg(room).arg(cut).arg(example);
    }
    return out;
}

// The rows of a table of cases for a label showing long figures, under the column "figure": a
// sum of 19 characters and one of 26.
inline void AddLongFigureRows()
{
    QTest::addColumn<QString>("figure");
    QTest::newRow("19 characters") << QStringLiteral("123,456,789,012,345");
    QTest::newRow("26 characters") << QStringLiteral("12,345,678,901,234,567,890");
}

// What cuts the text of label `l` where it stands: wider in the label's letters than its room, or
// the label standing outside its parent; none when the text is shown whole.
inline QStringList LabelTextCut(const QLabel* l)
{
    QStringList out;
    const QString name = l->objectName();
    // A figure on several lines: its widest line, and all its lines within the label's height.
    const QStringList lines = l->text().split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, l->fontMetrics().horizontalAdvance(line));
    const int need = l->sizeHint().width();
    if (need > l->width() || widest > l->contentsRect().width() || (lines.size() > 1 && l->sizeHint().height() > l->height()))
        out << QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(name, l->text()).arg(need).arg(l->width());
    const QWidget* parent = l->parentWidget();
    if (parent && !parent->rect().contains(l->geometry()))
        out << QStringLiteral("%1 at %2..%3 outside its parent of %4 px")
                   .arg(name).arg(l->x()).arg(l->geometry().right()).arg(parent->width());
    return out;
}

// What a label showing a figure does wrong, as the user would see it: its text wider than the room
// the label gives it in the font it is shown in (cut), part of the label outside its parent, or
// the label lying on a shown sibling (its caption, a neighbour box, a button); a frame the label
// stands on whole, drawn behind it, is no neighbour. Empty when it does none of these.
inline QStringList LabelFaults(const QLabel* l)
{
    QStringList out = LabelTextCut(l);
    const QString name = l->objectName();
    const QWidget* parent = l->parentWidget();
    if (!parent)
        return out;
    for (const QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != l && !w->isWindow() && w->isVisibleTo(parent) && !w->geometry().contains(l->geometry())
            && w->geometry().intersects(l->geometry()))
            out << QStringLiteral("%1 at %2..%3 lies on %4 at %5..%6")
                       .arg(name).arg(l->x()).arg(l->geometry().right())
                       .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName())
                       .arg(w->x()).arg(w->geometry().right());
    return out;
}

// A frame a button shows over its page lies inside the page and hides what lies under it.
inline QStringList FrameOutOfItsPage(QWidget* frame, QWidget* window)
{
    QStringList out;
    const QWidget* page = frame->parentWidget();
    if (!page->rect().contains(frame->geometry()))
        out << QStringLiteral("%1 at %2,%3 %4x%5 outside its page of %6x%7")
                   .arg(WidgetPath(frame, window))
                   .arg(frame->x()).arg(frame->y()).arg(frame->width()).arg(frame->height())
                   .arg(page->width()).arg(page->height());
    if (frame->autoFillBackground() || frame->styleSheet().contains(QStringLiteral("background")))
        return out;
    for (const QWidget* sibling : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (sibling != frame && ShownIn(sibling, window) && sibling->geometry().intersects(frame->geometry())
            && page->children().indexOf(sibling) < page->children().indexOf(frame))
            out << QStringLiteral("%1 lets %2 show through").arg(WidgetPath(frame, window), WidgetPath(sibling, window));
    return out;
}

// As FrameOutOfItsPage, and the frame covers a control behind it whole or not at all: never half a
// caption, box or button, nor the lower part of a grid's header row (a frame reaching up into the
// header row of the grid it covers).
inline QStringList FrameOutOfPlace(QWidget* frame, QWidget* window)
{
    QStringList out = FrameOutOfItsPage(frame, window);
    const QWidget* page = frame->parentWidget();
    const QRect over = frame->geometry();
    for (const QWidget* sibling : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (sibling == frame || !ShownIn(sibling, window) || !sibling->geometry().intersects(over)
            || page->children().indexOf(sibling) > page->children().indexOf(frame))
            continue;
        if (TakesInput(sibling) || qobject_cast<const QLabel*>(sibling)) {
            const QRect drawn = DrawnPart(sibling);
            if (drawn.intersects(over) && !over.contains(drawn))
                out << QStringLiteral("%1 covers part of %2").arg(WidgetPath(frame, window), WidgetPath(sibling, window));
        } else if (const auto* g = qobject_cast<const FlexGrid*>(sibling)) {
            const QHeaderView* hh = g->horizontalHeader();
            const int headerHeight = hh->isHidden() ? 0 : std::max(hh->height(), hh->sizeHint().height());
            const QRect header(g->x(), g->y(), g->width(), g->frameWidth() + headerHeight);
            const QRect covered = header & over;
            if (!covered.isEmpty() && covered.height() < header.height())
                out << QStringLiteral("%1 covers the lower part of the header row of %2")
                           .arg(WidgetPath(frame, window), WidgetPath(sibling, window));
        }
    }
    return out;
}

// The texts of `window` (as it stands: the current page of each tab) that do not fit their
// widgets, whose widgets run past the frame or page holding them, or that are shown in a font too
// small to read: labels, buttons, check and option boxes, text boxes, the current text of a list
// box, frame titles, tab captions and grid cells; and grids, lists and tab sets that run past their
// frame or page. Hidden widgets are left out.
inline QStringList TextsCutOff(QWidget* window)
{
    QStringList out;
    auto note = [&out, window](const QWidget* w, const QString& text, int need, int room) {
        // What lies outside the frame holding the control is not on the screen (a tab set's
        // captions sit at its left end).
        const int cut = qobject_cast<const QTabWidget*>(w) ? 0 : WidthCutByFrames(w, window);
        if (cut > 0)
            out << QStringLiteral("%1 \"%2\": %3 of its %4 px outside its frame")
                       .arg(WidgetPath(w, window), text).arg(cut).arg(w->width());
        else if (need > room)
            out << QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(WidgetPath(w, window), text).arg(need).arg(room);
        // A text squeezed into a smaller or narrower font must still be read.
        else if (w->font().pointSizeF() > 0 && w->font().pointSizeF() < kSmallestReadablePoints)
            out << QStringLiteral("%1 \"%2\": in %3 pt, too small to read").arg(WidgetPath(w, window), text).arg(w->font().pointSizeF());
        else if (w->font().stretch() > 0 && w->font().stretch() < kNarrowestReadableStretch)
            out << QStringLiteral("%1 \"%2\": letters at %3 %, too narrow to read").arg(WidgetPath(w, window), text).arg(w->font().stretch());
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!ShownIn(w, window))
            continue;
        // The parts of Qt's own composite controls are Qt's business.
        bool part = false;
        for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            if (qobject_cast<const QAbstractItemView*>(p) && !qobject_cast<const FlexGrid*>(w)) {
                part = true;
                break;
            }
        if (part)
            continue;
        // A grid, list or tab set that runs past its page or frame: whatever scrolls inside a scroll
        // area is the area's business, and a window shorter than its design cuts all it holds alike.
        if ((qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QTabWidget*>(w)) && w->parentWidget() != window) {
            bool scrolls = false;
            for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
                scrolls = scrolls || qobject_cast<const QAbstractScrollArea*>(p);
            if (const QString past = AreaPastItsFrame(w, window); !scrolls && !past.isEmpty())
                out << WidgetPath(w, window) + QStringLiteral(": ") + past;
        }
        const QFontMetrics fm(w->font());
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->wordWrap() || l->text().isEmpty() || Qt::mightBeRichText(l->text()) || l->textFormat() == Qt::RichText)
                continue;
            const int indent = l->indent() > 0 ? l->indent() : 0;
            note(l, l->text(), TextWidth(fm, l->text(), l->buddy() != nullptr) + 2 * l->margin() + indent,
                 l->contentsRect().width());
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            if (b->text().isEmpty())
                continue;
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            const QRect contents = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
            const bool beside = !b->icon().isNull() && !b->property("pictureAbove").toBool();
            const int icon = beside ? b->iconSize().width() + 4 : 0;
            note(b, b->text(), TextWidth(fm, b->text(), true) + icon, contents.width());
        } else if (auto* tb = qobject_cast<QToolButton*>(w)) {
            // A caption under or beside the picture, inside the button's frame.
            if (tb->text().isEmpty() || tb->toolButtonStyle() == Qt::ToolButtonIconOnly)
                continue;
            const int icon = tb->toolButtonStyle() == Qt::ToolButtonTextBesideIcon ? tb->iconSize().width() + 4 : 0;
            note(tb, tb->text(), TextWidth(fm, tb->text(), true) + icon + 4, tb->width());
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            if (c->text().isEmpty())
                continue;
            QStyleOptionButton opt;
            opt.initFrom(c);
            opt.text = c->text();
            const QRect contents = c->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, c);
            note(c, c->text(), TextWidth(fm, c->text(), true), contents.width());
        } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
            if (r->text().isEmpty())
                continue;
            QStyleOptionButton opt;
            opt.initFrom(r);
            opt.text = r->text();
            const QRect contents = r->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, r);
            note(r, r->text(), TextWidth(fm, r->text(), true), contents.width());
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (e->text().isEmpty() || e->echoMode() != QLineEdit::Normal
                || qobject_cast<QComboBox*>(e->parentWidget()) || qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
                continue;
            // The box's frame, its text margins and the two pixels Qt keeps on either side.
            QStyleOptionFrame opt;
            opt.initFrom(e);
            opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
            const QRect contents = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e)
                                       .marginsRemoved(e->textMargins());
            note(e, e->text(), fm.horizontalAdvance(e->text()) + 4, contents.width());
        } else if (auto* sb = qobject_cast<QAbstractSpinBox*>(w)) {
            // Date and number boxes: the text in the field beside the arrows.
            if (sb->text().isEmpty())
                continue;
            QStyleOptionSpinBox opt;
            opt.initFrom(sb);
            opt.buttonSymbols = sb->buttonSymbols();
            opt.frame = sb->hasFrame();
            opt.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField;
            if (sb->buttonSymbols() != QAbstractSpinBox::NoButtons)
                opt.subControls |= QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
            const QRect field = sb->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxEditField, sb);
            note(sb, sb->text(), fm.horizontalAdvance(sb->text()) + 4, field.width());
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            if (cb->currentText().isEmpty())
                continue;
            QStyleOptionComboBox opt;
            opt.initFrom(cb);
            opt.editable = cb->isEditable();
            const QRect field = cb->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, cb);
            note(cb, cb->currentText(), fm.horizontalAdvance(cb->currentText()) + (cb->isEditable() ? 4 : 0), field.width());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (g->title().isEmpty())
                continue;
            QStyleOptionGroupBox opt;
            opt.initFrom(g);
            opt.text = g->title();
            opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            if (g->isCheckable())
                opt.subControls |= QStyle::SC_GroupBoxCheckBox;
            const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
            const int room = qMin(label.width(), g->width() - label.left());
            note(g, g->title(), TextWidth(fm, g->title(), true), room);
        } else if (auto* t = qobject_cast<QTabWidget*>(w)) {
            const QTabBar* bar = t->tabBar();
            const QFontMetrics tf(bar->font());
            for (int i = 0; i < t->count(); ++i) {
                if (!bar->isTabVisible(i))
                    continue;
                const int need = TextWidth(tf, bar->tabText(i), true);
                // The caption's room: the tab less the style's padding on either side.
                const int room = bar->tabRect(i).width() - bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
                note(t, bar->tabText(i), need, room);
            }
        } else if (auto* fg = qobject_cast<FlexGrid*>(w)) {
            out << GridCellsCut(*fg, WidgetPath(fg, window));
        }
    }
    return out;
}

}
