#pragma once
// The pages of the common-work window are built from the same few controls, placed in twips in
// the tab set's coordinates (or in a frame's).
#include <QString>

class FlexGrid;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace commonwork {

// Height of a text box of a row.
constexpr int kBoxHeight = 315;

// On a page (top in the tab set's coordinates, the tab row included) ...
QLabel* PageLabel(QWidget* page, const char* name, const QString& text, int left, int top);
QLineEdit* PageTextBox(QWidget* page, const char* name, int left, int top, int width);
QPushButton* PageButton(QWidget* page, const char* name, const QString& caption, int left, int top, int width,
                        int height = kBoxHeight + 30);
FlexGrid* PageGrid(QWidget* page, const char* name, int left, int top, int width, int height);
QGroupBox* PageFrame(QWidget* page, const char* name, const QString& caption, int left, int top, int width, int height);

// ... and inside a frame (its own coordinates).
QLabel* FrameLabel(QWidget* frame, const char* name, const QString& text, int left, int top);
QLineEdit* FrameTextBox(QWidget* frame, const char* name, int left, int top, int width);
QPushButton* FrameButton(QWidget* frame, const char* name, const QString& caption, int left, int top, int width,
                         int height = kBoxHeight + 30);
QRadioButton* FrameOption(QWidget* frame, const char* name, const QString& caption, int left, int top);
QCheckBox* FrameCheck(QWidget* frame, const char* name, const QString& caption, int left, int top);
FlexGrid* FrameGrid(QWidget* frame, const char* name, int left, int top, int width, int height);
QGroupBox* FrameFrame(QWidget* frame, const char* name, const QString& caption, int left, int top, int width, int height);

// A control's right edge in twips within its parent (for placing the next one beside it).
int RightOf(const QWidget* w, int gap = 90);

} // namespace commonwork
