#include "combolists.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionComboBox>

namespace {
// Pixels of room a row of an open list keeps above and below its text.
constexpr int kRowRoom = 2;

// The rows of a list as high as its delegate makes them, and at least the font's height with
// room above and below. Qt's list of a box that opens a list (not a menu) makes each row exactly
// as high as the font; the syllables of a Korean font that fill that height (the fixed-pitch
// font of the employee and customer boxes) then touch the highlight and the rows beside them.
class RoomyRows : public QAbstractItemDelegate {
public:
    RoomyRows(QAbstractItemDelegate* inner, QObject* parent)
        : QAbstractItemDelegate(parent)
        , m_inner(inner)
    {
        inner->setParent(this);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        m_inner->paint(painter, option, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = m_inner->sizeHint(option, index);
        // A separator line keeps its own height.
        if (index.data(Qt::AccessibleDescriptionRole).toString() != QLatin1String("separator"))
            size.setHeight(qMax(size.height(), QFontMetrics(option.font).height() + 2 * kRowRoom));
        return size;
    }
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        return m_inner->editorEvent(event, model, option, index);
    }
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        return m_inner->helpEvent(event, view, option, index);
    }

private:
    QAbstractItemDelegate* m_inner;
};

// A box being readied for its first showing: the rows of its list get their room (a box whose
// list the style draws as a menu has roomy rows already).
void giveRowsRoom(QComboBox* box)
{
    QAbstractItemDelegate* inner = box->itemDelegate();
    if (!inner || dynamic_cast<RoomyRows*>(inner))
        return;
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.editable = box->isEditable();
    if (box->style()->styleHint(QStyle::SH_ComboBox_Popup, &opt, box))
        return;
    box->setItemDelegate(new RoomyRows(inner, box->view()));
}

// Widens a combo box's list window as it opens, within the screen; gives the rows of a box's list
// their room when the box is readied.
class ComboListWidths : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto* box = qobject_cast<QComboBox*>(watched))
                giveRowsRoom(box);
            return false;
        }
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* popup = static_cast<QWidget*>(watched);
        auto* box = qobject_cast<QComboBox*>(popup->parentWidget());
        if (!popup->isWindow() || !box || !box->view() || !popup->isAncestorOf(box->view()))
            return false;
        const int need = ComboListWidth(box) + (popup->width() - box->view()->width());
        if (popup->width() >= need)
            return false;
        QRect g = popup->geometry();
        g.setWidth(need);
        if (const QScreen* screen = box->screen()) {
            const QRect room = screen->availableGeometry();
            if (g.right() > room.right())
                g.moveRight(room.right());
            if (g.left() < room.left())
                g.moveLeft(room.left());
            g.setWidth(qMin(g.width(), room.width()));
        }
        popup->setGeometry(g);
        return false;
    }
};
} // namespace

int ComboListWidth(const QComboBox* box)
{
    const QAbstractItemView* view = box->view();
    int need = view->sizeHintForColumn(box->modelColumn()) + 2 * view->frameWidth();
    if (box->count() > box->maxVisibleItems())
        need += view->verticalScrollBar()->sizeHint().width();
    return need;
}

void InstallComboListWidths()
{
    static ComboListWidths* filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new ComboListWidths(qApp);
    qApp->installEventFilter(filter);
}
