#pragma once
// The sizes a window's resize rule asks for its controls, and how the grids of a page or frame
// that keeps them inside (KeepGridsInside) are shown there.
//
// The windows' sizes were drawn for tab sets and frames that hid what ran a little past their foot
// or right edge; here the last column, the scroll bar or the lowest row of such a grid would be
// cut. A grid, list, tab set or print preview of a page or frame that keeps its grids inside is
// shown at the size asked for it bounded by the page or frame, and gets that size back whole when
// the page grows. One that would keep less than 40 pixels of a side lies mostly outside and is
// shown as asked. A grid grows only into room the page leaves free: past the size it was first
// given (where the page drew it) its width stops 120 twips short of the nearest control the page
// placed to its right, beside its rows, and its height short of the nearest placed under it, as
// wide as it is shown (or as close as the page drew them). A control drawn over the grid (a frame
// a button shows over it) and a hidden one take no room; the grids are fitted again when a
// control of the page moves, is shown, hidden or resized.
// A window's rule asks a size through Place, GiveGeometry or the Ask functions below. A plain
// resize or setGeometry is heard as asked too, with one exception: a size equal to the one the
// fitting last showed the grid at is taken for the fitting's own. Qt tells nothing of a resize to
// the size a widget already has, and tells a resize made while the widget was hidden only when it
// is shown, late, at that size; so such a resize leaves the size asked as it was. A rule that
// wants the size a grid is shown at asks it through those functions.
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

// Keeps the grids, lists and tab sets of `holder` (a tab page, a frame or a dialog) inside it, those
// it holds now and those it gets later; for a tab set, those of each of its pages, added now or
// later. Called once, where the window builds the page, frame or tab set.
void KeepGridsInside(QWidget* holder);
