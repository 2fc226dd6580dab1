#pragma once
// Checks the IT window's handlers share.
#include <QString>

// Whether a text is one or more of the digits 0 to 9 and nothing else (no sign, point, blank or
// exponent).
bool IsDigitsOnly(const QString& text);
