/*
 * Runs one caller-built statement in its own transaction and commits it only when at least one row
 * changed; a refusal or a failed step leaves the database as it was.
 */
#include "commonworkwrite.h"

#include "connections.h"
#include "messages.h"

namespace commonwork {

bool RunOwnWrite(const QString& handler, const QString& failureText,
                 const std::function<bool(Transaction& t, SqlBuilder& q, QString& refusal)>& build, int* rows,
                 QString* refusal)
{
    QString refused;
    bool done = false;
    DbError failure;
    {
        BusyCursor busy;
        Transaction t(Db::Erp, handler, Transaction::OwnErrorBox);
        if (!t.ok()) {
            ShowOwnFailure(failureText, t.error());
            return false;
        }
        SqlBuilder q;
        const bool ok = build(t, q, refused);
        // The row count is dereferenced here, so rows must not be null; zero changed rows still
        // count as done, without a commit.
        if (ok && refused.isEmpty())
            done = t.execute(q, rows) && (*rows < 1 || t.commit());
        if (!done) {
            failure = t.error();
            t.rollback();
        }
    }
    if (!refused.isEmpty()) {
        if (refusal)
            *refusal = refused;
        return false;
    }
    if (!done)
        ShowOwnFailure(failureText, failure);
    return done;
}

} // namespace commonwork
