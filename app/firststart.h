#pragma once
// The first start on the embedded engine: the demo database is made while a small window says so.
#include <QString>

// The text of the window shown while the demo database is made.
QString DemoProgressText();

// Makes the demo database in `dataDir` when it is missing, showing a small progress window
// (DemoProgressText()) until it is made; nothing shows when the files are there. A failure shows
// its box and gives false.
bool EnsureDemoDatabaseShown(const QString& dataDir);
