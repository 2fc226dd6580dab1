#pragma once
// The start on the embedded engine: the data folder's step from its lock to the login, the
// demo database made while a small window says so.
#include "demo.h"

#include <QString>

// The text of the window shown while the demo database is made.
QString DemoProgressText();
// The text of the window shown while the start waits for a file of `dataDir` another program holds.
QString WaitingText(const QString& dataDir);
// The question asked when a demo folder of an earlier program cannot be brought up to date, or
// lacks some of its files.
QString RebuildDemoQuestion();
// The free room the making of the demo database needs on the data folder's disk, with a margin.
qint64 DemoRoom();

// The data folder's step at the start, in the order it happens: the one copy of the program per
// user (another copy of the account: the short box, and the start ends before any data folder is
// touched); the folder's lock taken (a folder another copy of the program holds: its box, and the
// start ends without touching the folder; a folder that cannot be made or opened: its cause); the
// folder found writable, with the room its files need to be opened (else a box says why and what
// to do); a making or move of the demo cut short at an earlier start thrown away or finished;
// every file's form read, writing nothing, then the files of an earlier program brought up (a
// later program's file, a file that cannot be read or one another program holds: a box, nothing
// changed); the demo made where its databases are missing, with the room DemoRoom() asks (a small
// window, DemoProgressText(), from before its first file is made until it is made; a making that
// fails leaves nothing of it, a full disk or one out of files gets the box of its cause); the
// folder's `Excel` and `log` folders; the demo's settings. Only the program's own demo folder is
// ever made anew (a folder that lacks one of its files, the sequence file too, or holds a file with
// no database, another program's database or a file cut short), and only when the user answers
// RebuildDemoQuestion(), asked after the cause, with 예 (아니요 the default); its files are removed
// only once the disk has the room the making needs. While the step waits for a file another program
// holds, a window (WaitingText()) says so. False after a box: the start ends. The demo is made of
// `parts`.
bool StartOnDataFolder(const QString& dataDir, const QList<DemoPart>& parts = DemoParts());
