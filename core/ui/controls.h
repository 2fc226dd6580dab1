#pragma once
// Controls that the windows build alike (beside the picture buttons of picturebutton.h), and a
// window's size as their layout rules read it.
#include "picturebutton.h"

#include <QFont>
#include <QString>
#include <functional>

class QAbstractScrollArea;
class QDateEdit;
class QHeaderView;
class QLabel;
class QLineEdit;
class QProgressBar;
class QWidget;

// A date picker with a drop-down calendar, showing yyyy-MM-dd, for the years 2000 to 2099 (the
// ERP's day numbers). Arrows step the section under the cursor; typing works as the user expects:
// a digit that does not fit where the cursor stands starts the section (click into the day and
// type "20", select all and type "2026-12-20", type a year digit by digit). The date is checked
// once when the entry ends (datepicker.h): the user leaves the box, presses Enter or closes its
// calendar, with a day picked or without. A text that is no date of the range, or whose day is not
// the one the user gave (a typed month turned 31 January into 28 February), or a digit no date can
// start with there (a year 5), brings "<box>: 올바른 날짜가 아닙니다." naming the box as assistive
// tools hear it (DatePickerName: its caption, "거래일자 부터"), and the picker goes back to the date
// it held before the entry began.
QDateEdit* MakeDatePicker(QWidget* parent, const char* name);
// The text shown when a typed date is refused in the box named `box`.
QString InvalidDateText(const QString& box);
// False, after "시작일이 종료일보다 늦습니다." with the start picker in focus, when the period
// `from` .. `to` runs backwards.
bool CheckDateRange(QDateEdit* from, QDateEdit* to);
// A label and a text box named as the window names them.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text);
// A label showing a figure never cuts it and never covers anything. Both setters below give a
// text that fits the label its own font (the font it had, or got back for a short text); a text
// too wide grows the label into free room only: a right-aligned label to the left first, any
// other to the right first, then into the room on its other side, up to a small gap before the
// nearest shown sibling whose height meets its own (its caption, a neighbour box, a button) and
// within its parent. A label never gets narrower than it stands, but for the part of it placed on
// a neighbour's edge, which it gives up. A text wider than that room is shown in the letters the
// core's figure rule gives it (figurefit.h: smaller down to 8 points, narrower down to 85 %); a
// figure wider still goes on two or three lines, broken after a thousands separator, where the
// label can grow taller into free room above and below it; else the rule goes on (down to 60 %
// and smaller still) as far as the figure needs to fit whole, and the whole figure is the label's
// tip.
//
// SetFittedText first takes the rule to its readable end (8 points, 85 % letters) within the label
// as it stands, and grows the label only when the text is wider still. Every label that shows a
// figure is given it through one of them, never by its own setText.
void SetFittedText(QLabel* label, const QString& text);
// The width a label needs for its text (its frame, margins and indent counted) in the label's own
// font, or (`least`) in the smallest size and 85 % letters SetFittedText shows it in before the
// label grows.
int FittedTextWidth(QLabel* label, bool least);
// Sets a label's text; a text wider than the label grows it first, then narrows its letters.
void SetGrownText(QLabel* label, const QString& text);
// Shows a file's path in a label: whole where it fits, the label growing into free room first
// (as SetGrownText grows it); a path wider still keeps its start and the file's name and leaves
// out the folders between them ("…"), never cutting a letter. The whole path is the label's tip
// and is read back with ShownPath(). An empty path clears the label.
void SetPathText(QLabel* label, const QString& path);
// The whole path SetPathText last showed in `label` (the label's text when it never did).
QString ShownPath(const QLabel* label);
QLineEdit* MakeTextBox(QWidget* parent, const char* name);
// Shows a frame that a button opens over its page: in front of what it covers, with its background
// filled, moved left and up from its design place as far as it must to lie inside the page (on a
// smaller screen the page ends before the design place does); a frame larger than the page is cut
// to it, and its grids with it when it keeps them inside (KeepGridsInside).
void ShowOverPage(QWidget* frame);
// Enter (or Return) pressed in a filter box runs `action` (the window's query) and goes no
// further, so it never reaches a default button; with Ctrl, Shift or Alt the key is the box's own.
void RunOnEnter(QWidget* box, std::function<void()> action);
// The fixed-pitch Korean font of the lists that line their entries up ("굴림체" 9 pt where the
// system has it, else the nearest fixed-pitch font).
QFont FixedPitchFont();
// The pixels a grid or list needs to show every column of `header` whole: the columns, its
// frame on either side and a vertical scroll bar.
int WidthOfAllColumns(const QAbstractScrollArea& view, const QHeaderView& header);
// The window's height and width in twips, its border included: of its frame in the main window's
// workspace, of the window itself when it stands alone, else of the widget.
int WindowHeightTwips(const QWidget* window);
int WindowWidthTwips(const QWidget* window);
// One step of a page's progress bar, as the upload pages move it: the bar shows; a full bar goes
// back to its minimum, any other takes `percent`; a bar that now stands at its minimum is hidden
// (so 0 hides it, and the call after a full bar resets and hides it). `status`, when given, reads
// "NN.00% Complete" while the bar shows. Only the bar and the label are painted again.
void StepProgressBar(QProgressBar* bar, int percent, QLabel* status = nullptr);
