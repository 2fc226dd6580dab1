#pragma once
// A page's own write: one statement in its own transaction, its failure shown in the page's own
// box (ShowOwnFailure) once the transaction has ended.
#include "connections.h"
#include "sqlbuilder.h"

#include <QString>

#include <functional>

// How a write runs beyond its statement: on which connection, and when its transaction is
// committed (only when the statement changed a row, anything else rolled back, or whenever the
// statement ran).
enum class OwnWriteCommit { WhenChanged, Always };
struct OwnWriteOptions {
    Db db = Db::Erp;
    OwnWriteCommit commit = OwnWriteCommit::WhenChanged;
};

// Runs a write in its own transaction, named `handler` in the error log, under the busy cursor:
// `build` reads through the transaction what the statement needs and builds it into `q`, or sets
// `refusal` (then nothing runs); it returns false when one of its queries failed. True when the
// statement ran, `rows` (when given) the rows it changed; false with the refusal set, or after the
// one box of the failure, shown once the transaction ended: `failureText`, then the database's
// reason (ShowOwnFailure), whatever failed: the transaction's start (another program holding the
// write lock past the wait), a read, the statement or the commit.
bool RunOwnWrite(const QString& handler, const QString& failureText,
                 const std::function<bool(Transaction& t, SqlBuilder& q, QString& refusal)>& build, int* rows,
                 QString* refusal = nullptr, const OwnWriteOptions& options = {});
