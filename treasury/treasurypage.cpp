#include "treasurypage.h"

#include "controls.h"
#include "flexgrid.h"
#include "twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace treasury {

QLabel* PageLabel(QWidget* page, const char* name, const QString& text, int left, int top)
{
    QLabel* l = MakeLabel(page, name, text);
    PlaceOnPage(l, left, top);
    return l;
}

QLineEdit* PageTextBox(QWidget* page, const char* name, int left, int top, int width, int maxLength,
                       Qt::Alignment align)
{
    QLineEdit* t = MakeTextBox(page, name);
    if (maxLength > 0)
        t->setMaxLength(maxLength);
    t->setAlignment(align);
    PlaceOnPage(t, left, top, width, kBoxHeight);
    return t;
}

QPushButton* PageButton(QWidget* page, const char* name, const QString& caption, int left, int top, int width)
{
    auto* b = new QPushButton(caption, page);
    b->setObjectName(QString::fromUtf8(name));
    PlaceOnPage(b, left, top, width, kBoxHeight + 30);
    return b;
}

FlexGrid* PageGrid(QWidget* page, const char* name, int left, int top, int width, int height)
{
    auto* g = new FlexGrid(page);
    g->setObjectName(QString::fromUtf8(name));
    g->setRows(1);
    PlaceOnPage(g, left, top, width, height);
    return g;
}

} // namespace treasury
