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

// Whether an error of the ODBC driver means the connection is gone (reconnect needed): Oracle's
// ORA-03113, 03114, 03135, 02396, 01012, 12170, 12537, 12541 and 12571, as the error's number
// or in its text, and the communication-link failures of ODBC (SQLSTATE 08S01, 08003, 08007, by
// the state or its standard text). `oracleNumber` is the driver's native error number when the
// server is Oracle, else 0.
bool IsLostConnectionError(qint64 oracleNumber, const QString& text);

// Error number of a connection that is closed or unusable.
constexpr qint64 kErrConnectionClosed = 3709;
