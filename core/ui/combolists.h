#pragma once
// The open list of every combo box as wide as its widest entry: Qt opens the list of a box that
// can be typed into at the box's own width, which cuts longer entries ("code [name]" lists of
// accounts, units and customers). Installed once at start-up with the widget services.
class QComboBox;

void InstallComboListWidths();

// The width in pixels the open list of `box` needs for its widest entry, its frame and, when the
// list scrolls, its scroll bar.
int ComboListWidth(const QComboBox* box);
