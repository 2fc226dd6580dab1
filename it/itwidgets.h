#pragma once
// Small widget pieces of the IT window and its dialogs.
#include <QFont>
#include <QString>
#include <QStyle>

class QToolButton;
class QWidget;

// A picture button of the window's strips: a standard icon with a short text under it.
QToolButton* MakePictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const QString& text,
                               const QString& tip);

// The fixed-pitch Korean font of the lists that line their entries up ("굴림체" 9 pt where the
// system has it, else the nearest fixed-pitch font).
QFont FixedPitchFont();

class QDateEdit;
class QColor;

// A date picker with its calendar drop-down, showing yyyy-MM-dd.
QDateEdit* MakeDatePicker(QWidget* parent, const char* name);

// Paints a widget's background in one colour (labels, bars, lines).
void SetBackColor(QWidget* w, const QColor& color);
