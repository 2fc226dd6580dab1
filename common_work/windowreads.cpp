/*
 * Runs the window's reads on the Erp connection through RunQuery, handing back its outcome
 * unchanged while the DbError decides whether the action's words follow.
 */
#include "windowreads.h"

#include "messages.h"
#include "recordset.h"

namespace commonwork {

QueryOutcome ActionRead(const SqlBuilder& q, RecordSet& rs, bool* lost)
{
    DbError failure;
    const QueryOutcome outcome = RunQuery(Db::Erp, q, rs, &failure);
    // Written after a successful read too, so the caller's flag keeps no value from before.
    if (lost)
        *lost = failure.lost;
    return outcome;
}

void SayReadFailed(const QString& text, const DbError& readFailure)
{
    if (!readFailure.lost)
        MsgBox(text);
}

QueryOutcome GuardRead(const SqlBuilder& q, RecordSet& rs, const QString& failureText)
{
    DbError failure;
    const QueryOutcome outcome = RunQuery(Db::Erp, q, rs, &failure);
    if (outcome == QueryOutcome::Failed)
        SayReadFailed(failureText, failure);
    return outcome;
}

} // namespace commonwork
