#pragma once
// Start-up checks of the program: one running copy per user, and the install folder.
#include <QString>

class QLockFile;

// Takes the single-copy lock in the user's runtime folder; false when another copy holds it.
// Taken once (the start takes it before it touches the data folder, the login finds it taken),
// and released when the program ends (or found stale after a crash).
bool AcquireSingleCopyLock(const QString& lockDir = QString());
void ReleaseSingleCopyLock();

// Whether the program runs from the install folder (or from the build folder of a developer).
bool RunsFromInstallFolder(const QString& programDir);

// The build folder accepted besides the install folder.
QString BuildFolder();
