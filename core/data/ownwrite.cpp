#include "ownwrite.h"

#include "messages.h"

bool RunOwnWrite(const QString& handler, const QString& failureText,
                 const std::function<bool(Transaction& t, SqlBuilder& q, QString& refusal)>& build, int* rows,
                 QString* refusal, const OwnWriteOptions& options)
{
    QString refused;
    bool done = false;
    DbError failure;
    int changed = 0;
    bool started = false;
    {
        BusyCursor busy;
        // Refused at its start (another program holds the write lock past the wait), the write
        // has begun nothing: its box is the page's, as for any later failure.
        Transaction t(options.db, handler, Transaction::OwnErrorBox);
        started = t.ok();
        if (!started) {
            failure = t.error();
        } else {
            SqlBuilder q;
            const bool ok = build(t, q, refused);
            if (ok && refused.isEmpty())
                done = t.execute(q, &changed)
                    && ((options.commit == OwnWriteCommit::WhenChanged && changed < 1) || t.commit());
            if (!done) {
                failure = t.error();
                t.rollback();
            }
        }
    }
    if (rows && started)
        *rows = changed;
    if (!refused.isEmpty()) {
        if (refusal)
            *refusal = refused;
        return false;
    }
    if (!done)
        ShowOwnFailure(failureText, failure);
    return done;
}
