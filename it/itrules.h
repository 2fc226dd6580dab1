#pragma once
// Checks the IT window's handlers share.
#include <QString>

// Whether a text is one or more of the digits 0 to 9 and nothing else (no sign, point, blank or
// exponent).
bool IsDigitsOnly(const QString& text);

// The companies of the IT registers (회사구분): '0' "TESMAR", '1' "VOLANTA", '2' "BRISOL",
// '3' "소펠", '9' "기타". The code of a name (the empty text for a name not in the table) and the
// name of a code (the empty text for a code not in it).
QString CompanyCode(const QString& name);
QString CompanyName(const QString& code);
