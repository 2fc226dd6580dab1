#pragma once
// Layout in twips, as the windows are drawn: 15 twips a pixel. Colours as the windows write them.
#include <QColor>
#include <QSize>
#include <QString>

class QWidget;
struct DbError;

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
// Makes every tab set draw its tab row px(kTabRowTwips) high and give its pages the whole area
// below it, so that a page's controls stand where the layout puts them; and keeps the grids,
// lists and tab sets of a page or a frame inside it (a size that runs past it is shown bounded by
// it, the size given kept for when the page grows). Called once at start-up, after the application
// object exists.
void UseTabRowsAsLaidOut();
// The size the window last gave a grid, list or tab set of a page or frame, which the page
// fitting above may show smaller: what a window's size rule asked for, apart from what is shown.
QSize SizeGiven(const QWidget* w);
// A colour as the system writes it: &H00BBGGRR.
QColor Bgr(unsigned int bgr);

// The box of a save that failed after its transaction was rolled back ("Error occured at
// [<step>]", the error's number and description; Abort, Retry and Ignore, each of which ends
// the save).
void SaveFailedBox(const DbError& error, const QString& step = QStringLiteral("ert_cmdOK_Click"));
