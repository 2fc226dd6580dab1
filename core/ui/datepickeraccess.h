#pragma once
// What a screen reader and other assistive tools are told of the date pickers (datepicker.h).

#include <QString>

class QWidget;

// Has every date picker describe itself to the accessibility tree: named by the caption it stands
// for, its text read and edited as a text box's, its calendar opened by the pop-up action and,
// while open, its child. Installed by the first picker made.
void DescribeDatePickersToAssistiveTools();

// The name a date picker is heard by: the accessible name the window gave it, else the caption
// it stands for (see datepicker.h), else what its object name says ("Dtp원재료수불": 원재료수불),
// else "일자".
QString DatePickerName(const QWidget* box);
