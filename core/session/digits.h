#pragma once
// A check the windows share on typed codes, numbers and times.
#include <QStringView>

// Whether a text is one or more of the digits 0 to 9 and nothing else (no sign, point, blank,
// exponent or digit of another script).
bool IsDigitsOnly(QStringView text);
