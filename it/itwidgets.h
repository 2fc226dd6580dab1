#pragma once
// Small widget pieces of the IT window and its dialogs (the core's picture buttons and date
// pickers beside them).
#include "controls.h"

#include <QFont>

class QColor;
class QWidget;

// The fixed-pitch Korean font of the lists that line their entries up ("굴림체" 9 pt where the
// system has it, else the nearest fixed-pitch font).
QFont FixedPitchFont();

// Paints a widget's background in one colour (labels, bars, lines).
void SetBackColor(QWidget* w, const QColor& color);
