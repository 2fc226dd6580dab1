#pragma once
// Statements a user types (the treasury window's query tool) run on a connection of their own that
// cannot change data: the main connection's database (ERP, or MIS while switched) opened read-only,
// on the server with the account of the settings section QueryTool (user, password) when one is set.
#include "connections.h"

// The profile of that connection.
ConnectionProfile ReadOnlyProfile();
// Runs a query there into `rs`. A failure (of the open or of the query) shows the box OpenQuery
// shows: the database's description, " : " and its number, titled with the database's name.
QueryOutcome RunReadOnlyQuery(const QString& sql, RecordSet& rs);
