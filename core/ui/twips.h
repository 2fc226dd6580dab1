#pragma once
// Layout in twips, as the windows are drawn: 15 twips a pixel. Colours as the windows write them.
#include <QColor>
#include <QString>

#include "appstyle.h"
#include "pagefit.h"
#include "writefailedbox.h"

class QWidget;

constexpr int kTwips = 15;
// Controls of a tab page are laid out in the tab set's coordinates, which include the tab row.
constexpr int kTabRowTwips = 360;

// Twips to pixels, rounded.
inline int px(int twips)
{
    return (twips + kTwips / 2) / kTwips;
}
// Places a widget at twips (left, top, width, height); a width or height of 0 keeps the widget's
// size hint for that side.
void Place(QWidget* w, int left, int top, int width = 0, int height = 0);
// The same for a control of a tab page (its top in the tab set's coordinates).
void PlaceOnPage(QWidget* w, int left, int top, int width = 0, int height = 0);
// A colour as the system writes it: &H00BBGGRR.
QColor Bgr(unsigned int bgr);

