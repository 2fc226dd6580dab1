#pragma once
// The error of a database call: number, description and source, and whether the connection
// was lost.
#include <QString>

struct DbError {
    qint64 number = 0;
    QString description;
    QString source;
    bool lost = false;       // the connection is closed or unusable (reconnect needed)
    bool isSet() const { return number != 0 || !description.isEmpty(); }
};

// Error number of a connection that is closed or unusable.
constexpr qint64 kErrConnectionClosed = 3709;
