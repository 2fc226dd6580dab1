#pragma once
// The open list of every combo box as wide as its widest entry: Qt opens the list of a box that
// can be typed into at the box's own width, which cuts longer entries ("code [name]" lists of
// accounts, units and customers). Its rows keep room above and below their texts: Qt makes the
// rows of such a list exactly as high as the font, which cuts the syllables of a Korean font that
// fill that height (the fixed-pitch font of the employee and customer boxes). Installed once at
// start-up with the widget services.
class QComboBox;

void InstallComboListWidths();

// The width in pixels the open list of `box` needs for its widest entry, its frame and, when the
// list scrolls, its scroll bar.
int ComboListWidth(const QComboBox* box);
