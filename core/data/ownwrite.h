#pragma once
// A page's own write in its own transaction: one statement, or a body of several statements (with
// its progress), its refusal or failure shown in one box once the transaction has ended.
#include "connections.h"
#include "sqlbuilder.h"

#include <QString>

#include <functional>

// How a write runs beyond its statements: on which connection, when its transaction is committed
// (only when its statements changed a row, anything else rolled back, or whenever they ran), and
// the form of its failure's box (ShowOwnFailure), or a box of the write's own (`failureBox`, given
// the failure text and the database's error; ShowQueryFailure for the core's box of a failed
// statement, WriteFailedBox for a window's write-failure box). With `showBox` false the write shows
// no box of its refusal or failure: its caller reads them from the outcome (a lost connection's
// box is shown all the same, when the loss is found).
enum class OwnWriteCommit { WhenChanged, Always };
struct OwnWriteOptions {
    Db db = Db::Erp;
    OwnWriteCommit commit = OwnWriteCommit::WhenChanged;
    OwnFailureBox box;
    std::function<void(const QString& text, const DbError& e)> failureBox;
    bool showBox = true;
};

// The options of a write whose failure shows the core's box of a failed statement
// (ShowQueryFailure: the database's description, " : " and its number, titled with the
// database's name), as a statement on its own shows it.
OwnWriteOptions QueryFailureBoxOptions(Db db);

// What a write ended with: committed (Done; with OwnWriteCommit::WhenChanged also when nothing
// changed and so nothing was committed), refused (`text` the refusal; nothing ran or all was rolled
// back) or failed (`text` the failure text, the write's own or the body's fail(); `error` the
// database's error when the database failed, with `lost` set when the connection was lost; empty
// when the body stopped without a failed statement). `rows`: what the statements changed, 0 unless
// Done. A caller that asks only whether the write was done reads it as a bool.
struct OwnWriteOutcome {
    enum Kind { Done, Refused, Failed };
    Kind kind = Failed;
    QString text;
    DbError error;
    int rows = 0;
    operator bool() const { return kind == Done; }
};

// What a write's body runs its statements through. A body returns false to stop the write: after
// fail() or a failed statement (the box: the failure text, then the database's reason), or after
// refuse() (the box: the refusal's text alone). Either way nothing is written.
class OwnWrite {
public:
    explicit OwnWrite(Transaction& t) : m_t(t) {}
    Transaction& transaction() { return m_t; }

    // A statement of the write; the rows it changed are added to rows().
    bool execute(const SqlBuilder& q, int* changed = nullptr);
    // An update or delete that must change a row (Transaction::executeChanging).
    bool executeChanging(const SqlBuilder& q, int* changed = nullptr);
    QueryOutcome query(const SqlBuilder& q, RecordSet& rs) { return m_t.query(q, rs); }

    // Stops the write with the page's own words in place of the database's.
    bool refuse(const QString& text);
    // Stops the write as failed with a text of its own in place of the write's failure text; the
    // database's reason, when a statement failed, follows it.
    bool fail(const QString& text);

    int rows() const { return m_rows; }
    const QString& refusal() const { return m_refusal; }
    const QString& failureText() const { return m_failureText; }

private:
    bool run(bool (Transaction::*how)(const SqlBuilder&, int*), const SqlBuilder& q, int* changed);

    Transaction& m_t;
    int m_rows = 0;
    QString m_refusal;
    QString m_failureText;
};

// Runs `body` in its own transaction, named `handler` in the error log, under the busy cursor, and
// hands back its outcome. Done once committed; refused or failed after the transaction was rolled
// back and then, only then, the one box shown (unless the options ask for none): the refusal
// (handed back in *refusal instead, when given) or the failure (`failureText`, then the database's
// reason), whatever failed: the transaction's start (another program holding the write lock past
// the wait), a read, a statement or the commit. A statement the database refused for a text wider
// than its column (ORA-12899) shows ColumnTooWideMessage's box in place of the failure's, whatever
// the options' failure box; the outcome is the failure all the same. `rows`, when given, is what the body's statements
// changed (0 when the write did not commit; left as it was when the start failed).
OwnWriteOutcome RunOwnWriteBody(const QString& handler, const QString& failureText, const std::function<bool(OwnWrite& w)>& body,
                                const OwnWriteOptions& options = {}, QString* refusal = nullptr, int* rows = nullptr);

// The write of one statement: `build` reads through the transaction what the statement needs and
// builds it into `q`, or sets `refusal` (then nothing runs, and the refusal is handed back in the
// outcome and in *refusal, never shown); it returns false when one of its queries failed. As
// RunOwnWriteBody.
OwnWriteOutcome RunOwnWrite(const QString& handler, const QString& failureText,
                            const std::function<bool(Transaction& t, SqlBuilder& q, QString& refusal)>& build, int* rows,
                            QString* refusal = nullptr, const OwnWriteOptions& options = {});

// The write of one statement built beforehand (`options`: QueryFailureBoxOptions for the box a
// statement on its own shows). The rows it changed are in the outcome.
OwnWriteOutcome RunOwnWrite(const QString& handler, const SqlBuilder& statement, const OwnWriteOptions& options);

// The words of a save that wrote nothing, said in place of its saved box: "저장할 내용이 없습니다."
QString NothingSavedText();
// The box after a save: `savedText` when the write changed a row, NothingSavedText() when it was
// done without changing one; none when it was not done (its own box said why). True when it
// changed a row.
bool SaySaved(const OwnWriteOutcome& outcome, const QString& savedText);
