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
    {
        BusyCursor busy;
        Transaction t(options.db, handler, options.coreBoxAtStart ? Transaction::CoreErrorBox : Transaction::OwnErrorBox);
        if (!t.ok()) {
            if (!options.coreBoxAtStart)
                ShowOwnFailure(failureText, t.error());
            return false;
        }
        t.setOwnErrorBox();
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
    if (rows)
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
