/*
 * Creates the named controls of the window's pages in two parallel families that differ only in
 * how they are placed. The Page functions hand PlaceOnPage and the Frame functions hand Place to
 * the same private helpers, which create the control, give it its object name and set its position
 * in twips. Options and check boxes exist only inside frames and are built directly. Each control
 * gets its parent in the constructor, so Qt deletes it together with that page or frame.
 */
#include "commonworkpage.h"

#include "controls.h"
#include "flexgrid.h"
#include "twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace commonwork {

namespace {
using Placer = void (*)(QWidget*, int, int, int, int);

// Returns the pointer with its own type, so that a control can be created and named in one
// expression. The name is read as UTF-8, which lets object names contain Korean.
template <typename W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromUtf8(name));
    return w;
}

// Labels pass 0 for width and height: the caller gives no size, only the position.
QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top, Placer place)
{
    QLabel* l = MakeLabel(parent, name, text);
    place(l, left, top, 0, 0);
    return l;
}

QLineEdit* textBox(QWidget* parent, const char* name, int left, int top, int width, Placer place)
{
    QLineEdit* t = MakeTextBox(parent, name);
    place(t, left, top, width, kBoxHeight);
    return t;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left, int top, int width, int height,
                    Placer place)
{
    auto* b = named(new QPushButton(caption, parent), name);
    place(b, left, top, width, height);
    return b;
}

// A new grid starts with a single row; its columns and headings are left to the caller.
FlexGrid* grid(QWidget* parent, const char* name, int left, int top, int width, int height, Placer place)
{
    auto* g = named(new FlexGrid(parent), name);
    g->setRows(1);
    place(g, left, top, width, height);
    return g;
}

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption, int left, int top, int width, int height,
                 Placer place)
{
    auto* f = named(new QGroupBox(caption, parent), name);
    place(f, left, top, width, height);
    return f;
}
} // namespace

QLabel* PageLabel(QWidget* page, const char* name, const QString& text, int left, int top)
{
    return label(page, name, text, left, top, PlaceOnPage);
}
QLineEdit* PageTextBox(QWidget* page, const char* name, int left, int top, int width)
{
    return textBox(page, name, left, top, width, PlaceOnPage);
}
QPushButton* PageButton(QWidget* page, const char* name, const QString& caption, int left, int top, int width, int height)
{
    return button(page, name, caption, left, top, width, height, PlaceOnPage);
}
FlexGrid* PageGrid(QWidget* page, const char* name, int left, int top, int width, int height)
{
    return grid(page, name, left, top, width, height, PlaceOnPage);
}
QGroupBox* PageFrame(QWidget* page, const char* name, const QString& caption, int left, int top, int width, int height)
{
    return frame(page, name, caption, left, top, width, height, PlaceOnPage);
}

QLabel* FrameLabel(QWidget* f, const char* name, const QString& text, int left, int top)
{
    return label(f, name, text, left, top, Place);
}
QLineEdit* FrameTextBox(QWidget* f, const char* name, int left, int top, int width)
{
    return textBox(f, name, left, top, width, Place);
}
QPushButton* FrameButton(QWidget* f, const char* name, const QString& caption, int left, int top, int width, int height)
{
    return button(f, name, caption, left, top, width, height, Place);
}
QRadioButton* FrameOption(QWidget* f, const char* name, const QString& caption, int left, int top)
{
    auto* o = named(new QRadioButton(caption, f), name);
    Place(o, left, top, 0, 0);
    return o;
}
QCheckBox* FrameCheck(QWidget* f, const char* name, const QString& caption, int left, int top)
{
    auto* c = named(new QCheckBox(caption, f), name);
    Place(c, left, top, 0, 0);
    return c;
}
FlexGrid* FrameGrid(QWidget* f, const char* name, int left, int top, int width, int height)
{
    return grid(f, name, left, top, width, height, Place);
}
QGroupBox* FrameFrame(QWidget* f, const char* name, const QString& caption, int left, int top, int width, int height)
{
    return frame(f, name, caption, left, top, width, height, Place);
}

// Works from the geometry the control has now, so it must be placed before this is called. Qt's
// pixels are turned back into twips and the gap is added in twips: x 100 and width 50 with the
// default gap give 150 * kTwips + 90.
int RightOf(const QWidget* w, int gap)
{
    return (w->x() + w->width()) * kTwips + gap;
}

} // namespace commonwork
