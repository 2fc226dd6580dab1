/*
 * Gives the lab window's tab pages their common parts: child widgets placed in twips under a fixed
 * object name, and grids that start with a single header row. The functions in lab serve the write
 * handlers: WriteAllowed is asked first, then WriteFailedOptions supplies the commit mode and
 * failure box for the write itself.
 */
#include "labpage.h"

#include "flexgrid.h"
#include "menurights.h"
#include "writefailedbox.h"

#include <QLabel>
#include <QPushButton>


LabPage::LabPage(FrmLab1* window, const QString& caption)
    : m_window(window)
    , m_caption(caption)
{
}

QLabel* LabPage::addLabel(const char* name, const QString& text, int left, int top)
{
    auto* l = new QLabel(text, this);
    l->setObjectName(QString::fromUtf8(name));
    PlaceOnPage(l, left, top);
    return l;
}

QPushButton* LabPage::addButton(const char* name, const QString& caption, int left, int top, int width, int height)
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromUtf8(name));
    PlaceOnPage(b, left, top, width, height);
    return b;
}

namespace lab {

FlexGrid* AddGrid(QWidget* page, const char* name, int cols, int left, int top, int width, int height)
{
    auto* g = new FlexGrid(page);
    g->setObjectName(QString::fromUtf8(name));
    g->setRows(1);
    g->setCols(cols);
    PlaceOnPage(g, left, top, width, height);
    return g;
}

QColor TotalYellow()
{
    return Bgr(0x0000FFFF);
}

bool WriteAllowed()
{
    if (IsMenuEnabled(QStringLiteral("m_Lab")))
        return true;
    MsgBox(QStringLiteral("권한이 없습니다."));
    return false;
}

// The box callback keeps its own copy of step, because it may run after the caller's string is
// gone. It ignores its first argument and builds the box from the database error alone.
OwnWriteOptions WriteFailedOptions(Db db, const QString& step)
{
    return {.db = db, .commit = OwnWriteCommit::Always,
            .failureBox = [step](const QString&, const DbError& e) { WriteFailedBox(e, MsgButton::Ok, QStringLiteral("\n"), step); }};
}

} // namespace lab
