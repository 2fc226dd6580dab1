#pragma once
// A command button with its caption, named as the window names it (the picture buttons are in
// picturebutton.h).
#include <QString>

class QPushButton;
class QWidget;

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text);
