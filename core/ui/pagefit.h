#pragma once
// The sizes a window's resize rule asks for the controls of its tab pages and frames, and how a
// grid, list or tab set so asked is shown inside its page or frame.
//
// The windows' sizes were drawn for tab sets and frames that hid what ran a little past their foot
// or right edge; here the last column, the scroll bar or the lowest row of such a grid would be
// cut. A grid, list or tab set of a tab page or a frame is shown at the size asked for it bounded
// by its page or frame, and gets that size back whole when the page grows. One that would keep
// less than 40 pixels of a side lies mostly outside and is shown as asked. A window's rule asks a
// size through Place, GiveGeometry or the Ask functions below; a size set any other way (by Qt, a
// layout, the fitting itself) is not taken as asked.
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

// The size a window's rule asks for `w`, in twips: both sides, or one side (the other kept as
// asked before, or as the control stands if none was).
void AskSize(QWidget* w, int widthTwips, int heightTwips);
void AskWidth(QWidget* w, int widthTwips);
void AskHeight(QWidget* w, int heightTwips);
// A rule that gives no size for a side asks nothing: the control stands as it is.
void AskWidth(QWidget* w, const std::optional<int>& widthTwips);
void AskHeight(QWidget* w, const std::optional<int>& heightTwips);
// The same for a rule that measures from other controls, in pixels.
void AskPixelWidth(QWidget* w, int width);
void AskPixelHeight(QWidget* w, int height);

// A place and size a window's rule gives `w` in pixels (Place gives them in twips): the size is
// the one asked.
void GiveGeometry(QWidget* w, const QRect& r);

// The size last asked for `w`, in pixels (the size it stands at if none was): what a window's size
// rule asked for, apart from the size shown.
QSize SizeGiven(const QWidget* w);

// Keeps `w` inside its page or frame if it is a grid, list or tab set, and its grids, lists and
// tab sets inside it if it is a tab page or a frame. The application style calls it for each
// widget it polishes.
void FitToPage(QWidget* w);
