#include "controls.h"

#include "figurefit.h"
#include "commandbutton.h"

#include "twips.h"

#include "messages.h"
#include "numberformat.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QScrollBar>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMdiSubWindow>
#include <QProgressBar>

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

bool CheckDateRange(QDateEdit* from, QDateEdit* to)
{
    if (from->date() <= to->date())
        return true;
    MsgBox(QStringLiteral("시작일이 종료일보다 늦습니다."), MsgButton::Ok, MsgIcon::Exclamation);
    from->setFocus();
    return false;
}

void ShowOverPage(QWidget* frame)
{
    if (const QWidget* page = frame->parentWidget()) {
        // A frame taller or wider than the page loses the difference; a frame that keeps its
        // grids inside (KeepGridsInside) takes them in with it.
        frame->resize(std::min(frame->width(), page->width()), std::min(frame->height(), page->height()));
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
        SetFittedText(status, FormatNumber(percent, QStringLiteral("###.00")) + QStringLiteral("% Complete"));
        status->repaint();
    }
    bar->repaint();
}

namespace {
// A label that grows stops this many pixels short of a neighbour.
constexpr int kNeighbourGap = 2;

const char* const kOwnFont = "xovFittedFont";
const char* const kShownFont = "xovFittedShown";

// The label's own font, the one every text starts from: the font it had when a text was first
// fitted to it, or the one its window gave it since (a font other than the one last fitted).
QFont fittedFont(QLabel* label)
{
    const QVariant own = label->property(kOwnFont);
    const QVariant shown = label->property(kShownFont);
    if (own.isValid() && shown.isValid() && shown.value<QFont>() == label->font())
        return own.value<QFont>();
    label->setProperty(kOwnFont, label->font());
    return label->font();
}

// Gives the label `font` and keeps it as the one fitted last.
void showIn(QLabel* label, const QFont& font)
{
    label->setFont(font);
    label->setProperty(kShownFont, font);
}

// The width the label needs for its text in `font`, as its size hint counts it (its frame,
// margins and indent included); the label keeps that font.
int needsIn(QLabel* label, const QFont& font)
{
    label->setFont(font);
    return label->sizeHint().width();
}

// The letters of a font, and a font in other letters.
FigureLetters lettersOf(const QFont& font)
{
    return {font.pointSizeF(), font.stretch() == QFont::AnyStretch ? 100 : font.stretch()};
}
QFont inLetters(QFont font, const FigureLetters& l)
{
    if (l.points > 0 && l.points != font.pointSizeF())
        font.setPointSizeF(l.points);
    if (l.stretch != lettersOf(font).stretch)
        font.setStretch(l.stretch);
    return font;
}

// `font` brought down by the figure rule (figurefit.h), as far as `reach`, until the label's text
// fits `room` pixels; the label is left in the font returned.
QFont fittedTo(QLabel* label, const QFont& font, int room, FigureFitReach reach)
{
    const FigureLetters l = FitFigure(
        lettersOf(font), room, [&](const FigureLetters& in) { return double(needsIn(label, inLetters(font, in))); }, reach);
    const QFont fitted = inLetters(font, l);
    label->setFont(fitted);
    return fitted;
}

// The part of the label's row (Qt::Horizontal) or column (Qt::Vertical) it may grow into: from
// the nearest shown sibling on one side to the nearest on the other, each less a small gap, within
// its parent. A sibling beside the label counts where its extent across meets the label's; one
// the label already overlaps (a frame drawn behind it) takes no room.
std::pair<int, int> freeSpan(const QLabel* label, const QWidget* parent, Qt::Orientation along = Qt::Horizontal)
{
    const bool row = along == Qt::Horizontal;
    const QRect r = label->geometry();
    // The label's and a sibling's extent along and across, first and last pixel.
    const auto span = [row](const QRect& q) { return row ? std::pair(q.left(), q.right()) : std::pair(q.top(), q.bottom()); };
    const auto across = [row](const QRect& q) { return row ? std::pair(q.top(), q.bottom()) : std::pair(q.left(), q.right()); };
    const auto [first, last] = span(r);
    const auto [acrossFirst, acrossLast] = across(r);
    int low = 0;
    int high = row ? parent->width() : parent->height();
    const int end = high;
    for (const QObject* child : parent->children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        if (!w || w == label || w->isWindow() || !w->isVisibleTo(parent))
            continue;
        const QRect g = w->geometry();
        const auto [gFirst, gLast] = span(g);
        const auto [gAcrossFirst, gAcrossLast] = across(g);
        if (g.isEmpty() || gAcrossLast < acrossFirst || gAcrossFirst > acrossLast)
            continue;
        if (gLast < first)
            low = std::max(low, gLast + 1 + kNeighbourGap);
        else if (gFirst > last)
            high = std::min(high, gFirst - kNeighbourGap);
    }
    // The label never gives up room it stands in.
    return {std::min(low, std::max(0, first)), std::max(high, std::min(end, last + 1))};
}

// Widens the label towards `wanted` pixels, into free room only (freeSpan): a right-aligned label
// grows to the left first, any other to the right first, then each into the room on its other
// side. A label standing partly outside its parent comes inside it. Never narrower, but where
// it stood outside.
void growInto(QLabel* label, int wanted)
{
    QRect r = label->geometry();
    const QWidget* parent = label->parentWidget();
    if (!parent || label->isWindow()) {
        r.setWidth(std::max(r.width(), wanted));
        label->setGeometry(r);
        return;
    }
    const auto [left, right] = freeSpan(label, parent);
    int extra = wanted - r.width();
    const auto takeLeft = [&] {
        const int take = std::clamp(r.left() - left, 0, std::max(0, extra));
        r.setLeft(r.left() - take);
        extra -= take;
    };
    const auto takeRight = [&] {
        const int take = std::clamp(right - (r.right() + 1), 0, std::max(0, extra));
        r.setRight(r.right() + take);
        extra -= take;
    };
    if (label->alignment() & Qt::AlignRight) {
        takeLeft();
        takeRight();
    } else {
        takeRight();
        takeLeft();
    }
    r.setLeft(std::max(0, r.left()));
    r.setRight(std::min(parent->width() - 1, r.right()));
    if (r.width() > 0 && r != label->geometry())
        label->setGeometry(r);
}

// A label placed partly on a neighbour beside it (a button whose edge reaches into it) gives up
// the part it covers, so that its text never touches the neighbour. A neighbour it lies wholly on
// (a frame drawn behind it), one that lies wholly inside it and one above or below it that
// reaches a pixel into it stay as they are.
void clearOfNeighbours(QLabel* label)
{
    const QWidget* parent = label->parentWidget();
    if (!parent || label->isWindow())
        return;
    QRect r = label->geometry();
    for (const QObject* child : parent->children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        if (!w || w == label || w->isWindow() || !w->isVisibleTo(parent))
            continue;
        const QRect g = w->geometry();
        // A neighbour beside the label, across its middle line; one that reaches a pixel into its
        // top or bottom (a caption above it) is no neighbour on its edge.
        if (g.isEmpty() || !g.intersects(r) || g.contains(r) || r.contains(g) || g.top() > r.center().y()
            || g.bottom() < r.center().y())
            continue;
        if (g.left() <= r.left() && g.right() < r.right())
            r.setLeft(g.right() + 1 + kNeighbourGap);
        else if (g.right() >= r.right() && g.left() > r.left())
            r.setRight(g.left() - 1 - kNeighbourGap);
    }
    if (r.width() > 0 && r != label->geometry())
        label->setGeometry(r);
}

const char* const kFigureTip = "xovFigureTip";

// The whole figure as the label's tip, or no tip where the label showed its figure readably (a tip
// of the page's own stays).
void tipWholeFigure(QLabel* label, bool tip)
{
    if (tip) {
        label->setToolTip(label->text());
        label->setProperty(kFigureTip, true);
    } else if (label->property(kFigureTip).toBool()) {
        label->setToolTip(QString());
        label->setProperty(kFigureTip, false);
    }
}

// `parts` in `n` lines, each part whole and in order, the longest line as short as it can be;
// empty when there are fewer parts than lines.
QString balancedLines(const QStringList& parts, int n)
{
    if (parts.size() < n)
        return QString();
    // Every way of breaking between parts, n - 1 breaks (a few parts and two breaks at most).
    QList<int> best;
    qsizetype bestLongest = std::numeric_limits<qsizetype>::max();
    QList<int> breaks(n - 1);
    const auto longest = [&](const QList<int>& at) {
        qsizetype widest = 0;
        int from = 0;
        for (int k = 0; k <= at.size(); ++k) {
            const int to = k < at.size() ? at[k] : int(parts.size());
            qsizetype chars = 0;
            for (int i = from; i < to; ++i)
                chars += parts[i].size();
            widest = std::max(widest, chars);
            from = to;
        }
        return widest;
    };
    const std::function<void(int, int)> choose = [&](int k, int from) {
        if (k == n - 1) {
            if (const qsizetype l = longest(breaks); l < bestLongest) {
                bestLongest = l;
                best = breaks;
            }
            return;
        }
        for (int at = from; at <= int(parts.size()) - (n - 1 - k); ++at) {
            breaks[k] = at;
            choose(k + 1, at + 1);
        }
    };
    choose(0, 1);
    QStringList lines;
    int from = 0;
    for (int k = 0; k <= best.size(); ++k) {
        const int to = k < best.size() ? best[k] : int(parts.size());
        lines << parts.mid(from, to - from).join(QString());
        from = to;
    }
    return lines.join(QLatin1Char('\n'));
}

// A figure too wide for its row in `font` (the readable end of the rule) goes on two or three
// lines of like length, broken after a thousands separator or a blank, its letters narrowed no
// further than kFigureLinesLeastStretch, where the label can grow into the free room above and
// below it. False, with the label's text as it was, where it cannot.
bool onSeveralLines(QLabel* label, const QFont& font)
{
    const QString text = label->text();
    const QWidget* parent = label->parentWidget();
    if (!parent || label->isWindow() || text.contains(QLatin1Char('\n')))
        return false;
    QStringList parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text.at(i) == QLatin1Char(',') || text.at(i) == QLatin1Char(' ')) {
            parts << text.mid(start, i + 1 - start);
            start = i + 1;
        }
    parts << text.mid(start);
    for (int n = 2; n <= 3; ++n) {
        const QString broken = balancedLines(parts, n);
        if (broken.isEmpty())
            break;
        label->setText(broken);
        FigureLetters l = lettersOf(font);
        while (needsIn(label, inLetters(font, l)) > label->width() && l.stretch > kFigureLinesLeastStretch)
            --l.stretch;
        const QFont lettered = inLetters(font, l);
        if (needsIn(label, lettered) > label->width())
            continue;
        const int height = label->sizeHint().height();
        QRect r = label->geometry();
        if (height > r.height()) {
            const auto [top, bottom] = freeSpan(label, parent, Qt::Vertical);
            if (bottom - top < height)
                continue;
            // Half of the height above and half below, or what room either side leaves.
            const int extra = height - r.height();
            const int up = std::clamp(extra / 2, extra - (bottom - 1 - r.bottom()), r.top() - top);
            r.setTop(r.top() - up);
            r.setBottom(r.bottom() + extra - up);
            label->setGeometry(r);
        }
        showIn(label, lettered);
        return true;
    }
    label->setText(text);
    return false;
}

// What both setters share once the label's own font is too wide for the text: the label grows
// into free room, then the rule goes on from `font` (where the setter has already brought it) to
// its readable end. A figure still too wide goes on several lines where the label can grow
// taller; else the rule goes on as far as the text needs, so that the text is never cut and
// covers nothing, and the whole figure is the label's tip.
void growThenFit(QLabel* label, const QFont& font)
{
    clearOfNeighbours(label);
    const int wanted = needsIn(label, font);
    if (wanted > label->width())
        growInto(label, wanted);
    const QFont readable = fittedTo(label, font, label->width(), FigureFitReach::Readable);
    if (needsIn(label, readable) <= label->width()) {
        showIn(label, readable);
        tipWholeFigure(label, false);
        return;
    }
    if (onSeveralLines(label, readable)) {
        tipWholeFigure(label, false);
        return;
    }
    showIn(label, fittedTo(label, readable, label->width(), FigureFitReach::Whole));
    tipWholeFigure(label, true);
}
} // namespace

void SetFittedText(QLabel* label, const QString& text)
{
    const QFont own = fittedFont(label);
    label->setText(text);
    growThenFit(label, fittedTo(label, own, label->width(), FigureFitReach::Readable));
}

int FittedTextWidth(QLabel* label, bool least)
{
    const QFont shown = label->font();
    QFont f = fittedFont(label);
    if (least)
        f = inLetters(f, LeastReadableLetters(lettersOf(f)));
    const int width = needsIn(label, f);
    label->setFont(shown);
    return width;
}

void SetGrownText(QLabel* label, const QString& text)
{
    const QFont own = fittedFont(label);
    label->setText(text);
    growThenFit(label, own);
}

namespace {
const char* const kShownPath = "xovShownPath";

// The pixels a label gives its text: its contents less its margins and the indent it draws with
// (a framed label without an indent of its own indents by half an "x").
int textRoom(const QLabel* label)
{
    int indent = label->indent();
    if (indent < 0)
        indent = label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    return label->contentsRect().width() - 2 * label->margin() - indent;
}

// `path` shortened to `room` pixels: its first letters, "…" and the file's name (with the
// separator before it); with no room for that, the name's own middle left out.
QString pathInRoom(const QFontMetrics& fm, const QString& path, int room)
{
    if (fm.horizontalAdvance(path) <= room)
        return path;
    const QString gap = QStringLiteral("…");
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString name = slash >= 0 ? path.mid(slash) : QString();
    if (slash <= 0 || fm.horizontalAdvance(gap + name) > room)
        return fm.elidedText(path, Qt::ElideMiddle, room);
    // The longest start that fits beside the name, a whole letter at a time.
    qsizetype lo = 0, hi = slash;
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (fm.horizontalAdvance(path.left(mid) + gap + name) <= room)
            lo = mid;
        else
            hi = mid - 1;
    }
    if (lo > 0 && path.at(lo - 1).isHighSurrogate())
        --lo;
    return path.left(lo) + gap + name;
}
} // namespace

void SetPathText(QLabel* label, const QString& path)
{
    label->setProperty(kShownPath, path);
    label->setToolTip(path);
    if (path.isEmpty()) {
        label->clear();
        return;
    }
    label->setText(path);
    const int wanted = label->sizeHint().width();
    if (wanted > label->width())
        growInto(label, wanted);
    label->setText(pathInRoom(label->fontMetrics(), path, textRoom(label)));
}

QString ShownPath(const QLabel* label)
{
    // A label cleared since shows no path.
    const QVariant path = label->property(kShownPath);
    return path.isValid() && !label->text().isEmpty() ? path.toString() : label->text();
}
