#pragma once
// The data folder of a benchmark program: its settings file and the empty database files made
// from the schema, in a temporary folder of its own.
#include "appsettings.h"
#include "connections.h"
#include "schema.h"

#include <QTemporaryDir>

#include <cstdio>
#include <initializer_list>

// Points the settings and the data folder at `dir` and makes the files of `kinds`; false, with
// the reason printed, when one of them could not be made.
inline bool MakeBenchDatabases(const QTemporaryDir& dir, std::initializer_list<Db> kinds)
{
    AppPaths::useSettingsFile(dir.filePath(QStringLiteral("DEZ.ini")));
    AppPaths::init(dir.path());
    QString err;
    for (Db kind : kinds)
        if (!CreateDatabaseFiles(ConnectionProfile::fromSettings(kind), &err)) {
            std::fprintf(stderr, "%s\n", qPrintable(err));
            return false;
        }
    return true;
}
