#pragma once
// The rules the voucher windows and runs share that need no widgets: how a text loses its blanks,
// what reads as a day, and how a row reader refuses a row.
#include <QString>

// A text without any blank.
QString WithoutBlanks(const QString& text);
// Whether a text is a day written yyyymmdd.
bool IsDayText(const QString& text);
// A row refused: `reason` into *why (when given); false, for the row reader to return.
bool RefuseRow(QString* why, const QString& reason);
