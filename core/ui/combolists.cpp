#include "combolists.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScreen>
#include <QScrollBar>

namespace {
// Widens a combo box's list window as it opens, within the screen.
class ComboListWidths : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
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
