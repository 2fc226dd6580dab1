#pragma once
// Checks the IT window's handlers share.
#include "digits.h"

#include <QString>

// The companies of the IT registers (회사구분): '0' "TESMAR", '1' "VOLANTA", '2' "BRISOL",
// '3' "소펠", '9' "기타". The code of a name (the empty text for a name not in the table) and the
// name of a code (the empty text for a code not in it).
QString CompanyCode(const QString& name);
QString CompanyName(const QString& code);
