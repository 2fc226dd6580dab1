#pragma once
// Small widget pieces of the IT window and its dialogs (the core's picture buttons, date pickers
// and fixed-pitch font beside them).
#include "controls.h"

class QColor;
class QWidget;

// Paints a widget's background in one colour (labels, bars, lines).
void SetBackColor(QWidget* w, const QColor& color);
