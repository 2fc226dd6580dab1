#include "ownwrite.h"

#include "messages.h"

bool OwnWrite::run(bool (Transaction::*how)(const SqlBuilder&, int*), const SqlBuilder& q, int* changed)
{
    int n = 0;
    const bool ok = (m_t.*how)(q, &n);
    m_rows += n;
    if (changed)
        *changed = n;
    return ok;
}

bool OwnWrite::execute(const SqlBuilder& q, int* changed)
{
    return run(&Transaction::execute, q, changed);
}

bool OwnWrite::executeChanging(const SqlBuilder& q, int* changed)
{
    return run(&Transaction::executeChanging, q, changed);
}

bool OwnWrite::refuse(const QString& text)
{
    m_refusal = text;
    return false;
}

bool OwnWrite::fail(const QString& text)
{
    m_failureText = text;
    return false;
}

bool RunOwnWriteBody(const QString& handler, const QString& failureText, const std::function<bool(OwnWrite& w)>& body,
                     const OwnWriteOptions& options, QString* refusal, int* rows)
{
    QString refused;
    QString failedText = failureText;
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
            OwnWrite w(t);
            const bool ran = body(w);
            changed = w.rows();
            refused = w.refusal();
            if (!w.failureText().isEmpty())
                failedText = w.failureText();
            done = ran && refused.isEmpty()
                && ((options.commit == OwnWriteCommit::WhenChanged && changed < 1) || t.commit());
            if (!done) {
                failure = t.error();
                t.rollback();
            }
        }
        // The transaction ends here, before any box.
    }
    if (rows && started)
        *rows = done ? changed : 0;
    if (done)
        return true;
    if (!refused.isEmpty()) {
        if (refusal)
            *refusal = refused;
        else
            ShowWhenWritesEnd([refused] { MsgBox(refused); });
        return false;
    }
    // Refused because another write is open on the connection, the box waits for that one to end.
    if (options.failureBox) {
        // A lost connection's box was shown when it was found.
        if (!failure.lost)
            ShowWhenWritesEnd([failureBox = options.failureBox, failedText, failure] { failureBox(failedText, failure); });
    } else {
        ShowWhenWritesEnd([failedText, failure, box = options.box] { ShowOwnFailure(failedText, failure, box); });
    }
    return false;
}

bool RunOwnWrite(const QString& handler, const QString& failureText,
                 const std::function<bool(Transaction& t, SqlBuilder& q, QString& refusal)>& build, int* rows,
                 QString* refusal, const OwnWriteOptions& options)
{
    QString refused;
    const bool done = RunOwnWriteBody(
        handler, failureText,
        [&](OwnWrite& w) {
            SqlBuilder q;
            QString why;
            if (!build(w.transaction(), q, why))
                return false;
            if (!why.isEmpty())
                return w.refuse(why);
            return w.execute(q);
        },
        options, &refused, rows);
    if (!refused.isEmpty() && refusal)
        *refusal = refused;
    return done;
}
