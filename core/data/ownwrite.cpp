#include "ownwrite.h"

#include "messages.h"
#include "textwidth.h"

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

OwnWriteOptions QueryFailureBoxOptions(Db db)
{
    OwnWriteOptions options;
    options.db = db;
    options.failureBox = [db](const QString&, const DbError& e) { ShowQueryFailure(db, e); };
    return options;
}

OwnWriteOutcome RunOwnWriteBody(const QString& handler, const QString& failureText, const std::function<bool(OwnWrite& w)>& body,
                                const OwnWriteOptions& options, QString* refusal, int* rows)
{
    OwnWriteOutcome outcome;
    outcome.text = failureText;
    bool done = false;
    int changed = 0;
    bool started = false;
    {
        BusyCursor busy;
        // Refused at its start (another program holds the write lock past the wait), the write
        // has begun nothing: its box is the page's, as for any later failure.
        Transaction t(options.db, handler, Transaction::OwnErrorBox);
        started = t.ok();
        if (!started) {
            outcome.error = t.error();
        } else {
            OwnWrite w(t);
            const bool ran = body(w);
            changed = w.rows();
            if (!w.refusal().isEmpty()) {
                outcome.kind = OwnWriteOutcome::Refused;
                outcome.text = w.refusal();
            } else if (!w.failureText().isEmpty()) {
                outcome.text = w.failureText();
            }
            done = ran && outcome.kind != OwnWriteOutcome::Refused
                && ((options.commit == OwnWriteCommit::WhenChanged && changed < 1) || t.commit());
            if (!done) {
                outcome.error = t.error();
                t.rollback();
            }
        }
        // The transaction ends here, before any box.
    }
    if (rows && started)
        *rows = done ? changed : 0;
    if (done) {
        outcome = {OwnWriteOutcome::Done, QString(), DbError(), changed};
        return outcome;
    }
    if (outcome.kind == OwnWriteOutcome::Refused) {
        outcome.error = DbError();
        if (refusal)
            *refusal = outcome.text;
        else if (options.showBox)
            ShowWhenWritesEnd([refused = outcome.text] { MsgBox(refused); });
        return outcome;
    }
    if (!options.showBox)
        return outcome;
    // Refused because another write is open on the connection, the box waits for that one to end.
    const QString failedText = outcome.text;
    const DbError failure = outcome.error;
    // A typed text too wide for its column, refused by the database with nothing written: the box
    // of a text the page holds to its column's width, in place of the write's failure box.
    if (const QString wide = ColumnTooWideMessage(failure.description); !wide.isEmpty()) {
        ShowWhenWritesEnd([wide] { MsgBox(wide); });
        return outcome;
    }
    if (options.failureBox) {
        // A lost connection's box was shown when it was found.
        if (!failure.lost)
            ShowWhenWritesEnd([failureBox = options.failureBox, failedText, failure] { failureBox(failedText, failure); });
    } else {
        ShowWhenWritesEnd([failedText, failure, box = options.box] { ShowOwnFailure(failedText, failure, box); });
    }
    return outcome;
}

OwnWriteOutcome RunOwnWrite(const QString& handler, const QString& failureText,
                            const std::function<bool(Transaction& t, SqlBuilder& q, QString& refusal)>& build, int* rows,
                            QString* refusal, const OwnWriteOptions& options)
{
    QString refused;
    const OwnWriteOutcome outcome = RunOwnWriteBody(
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
    return outcome;
}

OwnWriteOutcome RunOwnWrite(const QString& handler, const SqlBuilder& statement, const OwnWriteOptions& options)
{
    return RunOwnWriteBody(
        handler, QString(), [&](OwnWrite& w) { return w.execute(statement); }, options);
}

QString NothingSavedText()
{
    return QStringLiteral("저장할 내용이 없습니다.");
}

bool SaySaved(const OwnWriteOutcome& outcome, const QString& savedText)
{
    if (!outcome)
        return false;
    MsgBox(outcome.rows > 0 ? savedText : NothingSavedText());
    return outcome.rows > 0;
}
