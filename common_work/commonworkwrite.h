#pragma once
// The writes of the common-work windows: one statement in its own transaction on the main
// connection.
#include "sqlbuilder.h"

#include <QString>

#include <functional>

class Transaction;

namespace commonwork {

// Runs a write in its own transaction, named `handler` in the error log: `build` reads through the
// transaction what the statement needs and builds it into `q`, or sets `refusal` (then nothing
// runs); it returns false when one of its queries failed. The statement runs and is committed when
// it changed a row; anything else is rolled back. True when it ran, `rows` the rows it changed;
// false with the refusal set, or after the box of the failure (`failureText` and the database's
// reason).
bool RunOwnWrite(const QString& handler, const QString& failureText,
                 const std::function<bool(Transaction& t, SqlBuilder& q, QString& refusal)>& build, int* rows,
                 QString* refusal = nullptr);

} // namespace commonwork
