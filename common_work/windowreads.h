#pragma once
// The reads of the common-work window's actions on the main connection, and the words an action
// adds after one of them failed.
#include "connections.h"

class RecordSet;

namespace commonwork {

// A read of an action (a click, a change, the window's load), as RunQuery runs it: a failure
// shows its box. *lost, when given, tells whether the read found the connection or its data file
// lost: that box then tells the action's failure whole, and the action reads nothing more.
QueryOutcome ActionRead(const SqlBuilder& q, RecordSet& rs, bool* lost = nullptr);

// The action's own words after one of its reads failed ("저장오류 발생!!!" before a save, "삭제오류"
// before a delete), shown after that read's box; left out when the read found the connection or
// its data file lost, whose box alone tells it.
void SayReadFailed(const QString& text, const DbError& readFailure);

// A read an action makes before its write (a count, a month's closing): ActionRead, and after a
// failure the action's words as SayReadFailed shows them.
QueryOutcome GuardRead(const SqlBuilder& q, RecordSet& rs, const QString& failureText);

} // namespace commonwork
