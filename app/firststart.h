#pragma once
// The first start on the embedded engine: the demo database is made while a small window says so.
#include "demo.h"

#include <QString>

// The text of the window shown while the demo database is made.
QString DemoProgressText();

// The question asked when a demo folder of an earlier program cannot be brought up to date.
QString RebuildDemoQuestion();
// Brings the files of `dataDir` made by an earlier program up to date. A failure on the program's
// demo folder shows why and asks RebuildDemoQuestion() (아니요 the default): yes makes the demo
// anew, no ends the start; on any other folder, files of a later program, or a folder another
// program is writing, a box says why and the start ends with nothing deleted. Makes the demo
// database in `dataDir` when it is missing (or was cut short), showing a small progress window
// (DemoProgressText()) until it is made; nothing shows when the files are there. A failure shows
// its box and gives false. The demo is made of `parts`.
bool EnsureDemoDatabaseShown(const QString& dataDir, const QList<DemoPart>& parts = DemoParts());
