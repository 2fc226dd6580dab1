// The writes of page 2 "기초자료2": each asks first under "관계자외 클릭금지", runs in one
// transaction and ends with "저장완료"; a database error rolls everything back, then shows the
// save-failure box.
#include "basedataruns.h"
#include "connections.h"
#include "frmfinancecost.h"
#include "loginstate.h"
#include "messages.h"
#include "ownwrite.h"
#include "page_basedata.h"
#include "recordset.h"
#include "rightslists.h"
#include "servercalendar.h"
#include "twips.h"

#include <QDateEdit>
#include <QLineEdit>

#include <algorithm>
#include <functional>
#include <optional>

namespace {
const QString kRunTitle = QStringLiteral("관계자외 클릭금지");

bool askToRun(const QString& question)
{
    return MsgBox(question, MsgButton::Yes | MsgButton::No, MsgIcon::Exclamation, kRunTitle) == MsgButton::Yes;
}

// What a run reads first, inside its transaction: one row of counts. All of them 0 refuses the
// run with `refusal` before anything is written; `note` words the counts for a line after
// "저장완료" (nothing when it gives an empty text).
struct RunGuard {
    SqlBuilder counts;
    QString refusal;
    std::function<QString(const QList<qint64>&)> note;
};

// The page's writes: committed whenever their statements ran; a failure shows the save-failure
// box, then the failure's own words (when it has any).
OwnWriteOptions baseDataWrite()
{
    return {.commit = OwnWriteCommit::Always, .failureBox = [](const QString& text, const DbError& e) {
                if (e.isSet())
                    SaveFailedBox(e);
                if (!text.isEmpty())
                    MsgBox(text);
            }};
}

// Runs `statements` in one transaction; a failure has rolled back and shown its box, a run its
// guard refused has written nothing and shown the refusal.
bool runWrites(const QString& handler, const QList<SqlBuilder>& statements, const std::optional<RunGuard>& guard = {})
{
    QList<qint64> counts;
    QString refusal;
    const bool saved = RunOwnWriteBody(
        handler, QString(),
        [&](OwnWrite& w) {
            if (guard) {
                RecordSet rs;
                const QueryOutcome read = w.query(guard->counts, rs);
                if (read == QueryOutcome::Failed)
                    return false;
                if (read == QueryOutcome::Rows)
                    for (int c = 0; c < rs.fieldCount(); ++c)
                        counts << rs.value(c).toLongLong();
                if (std::all_of(counts.cbegin(), counts.cend(), [](qint64 n) { return n == 0; }))
                    return w.refuse(guard->refusal);
            }
            for (const SqlBuilder& q : statements)
                if (!w.execute(q))
                    return false;
            return true;
        },
        baseDataWrite(), &refusal);
    if (!refusal.isEmpty())
        MsgBox(refusal, MsgButton::Ok, MsgIcon::Exclamation);
    if (!saved)
        return false;
    const QString note = guard && guard->note ? guard->note(counts) : QString();
    MsgBox(note.isEmpty() ? QStringLiteral("저장완료") : QStringLiteral("저장완료\r\n") + note);
    return true;
}
} // namespace

bool Frm재무원가::mayWriteBaseData() const
{
    return WorkOutFinanceCostRights(gDeptName, gEtc1, gUserId, RightsLists::fromSettings()).pageEnabled[PageBaseDataIndex];
}

void Frm재무원가::Command1_Click()
{
    if (!mayWriteBaseData())
        return;
    const QString source = Page2->Txt전월->text();
    const QString target = Page2->Txt당월->text();
    if (!IsMonthText(source) || !IsMonthText(target)) {
        MsgBox(QStringLiteral("년월을 정확하게 입력하세요."));
        return;
    }
    if (source >= target) {
        MsgBox(QStringLiteral("전월의 일자가 당월의 일자보다 같거나 최근의 날짜입니다."));
        return;
    }
    if (!askToRun(QStringLiteral("전월(") + source + QStringLiteral(")에서 당월(") + target
                  + QStringLiteral(")로 기초자료를 Copy할려고 합니다.\r\n계속 진행 하시겠습니까?\r\n") + BaseDataRunNote()))
        return;
    // A source month without rows would only empty the target month; a table the source lacks
    // keeps the target's rows, and the closing box names it.
    runWrites(QStringLiteral("Command1_Click"), MonthCopyStatements(source, target),
              RunGuard{MonthCopySourceRows(source), MonthCopyEmptySourceText(source),
                       [&](const QList<qint64>& counts) { return MonthCopyKeptText(source, target, counts); }});
}

void Frm재무원가::Command3_Click()
{
    if (!mayWriteBaseData())
        return;
    const QDate start = DTPicker1->date();
    const QString month = start.toString(QStringLiteral("yyyyMM"));
    if (!askToRun(month + QStringLiteral("의 직매소 데이타를 매출량기준으로 거래처별 나눔생성합니다.\r\n계속 진행 하시겠습니까?")))
        return;
    const QDate first(start.year(), start.month(), 1);
    runWrites(QStringLiteral("Command3_Click"),
              {StoreExpenseSplitDelete(month), StoreExpenseSplitInsert(month, first, first.addMonths(1).addDays(-1))});
}

void Frm재무원가::Command2_Click()
{
    if (!mayWriteBaseData())
        return;
    // The server's today, read once; an unreadable date has shown its box.
    const ServerCalendar calendar = ServerCalendar::Read();
    if (!calendar.isValid())
        return;
    const QDate today = calendar.today();
    rebuildInterest(QDate(today.year(), today.month(), 1).addDays(-1), today, QStringLiteral("Command2_Click"));
}

void Frm재무원가::Command4_Click()
{
    if (!mayWriteBaseData())
        return;
    rebuildInterest(DTPicker1->date(), DTPicker2->date(), QStringLiteral("Command4_Click"));
}

void Frm재무원가::rebuildInterest(const QDate& from, const QDate& to, const QString& handler)
{
    if (!askToRun(InterestRunQuestion(from, to)))
        return;
    // A loop over the customers with progress, in one transaction. A customer whose days query
    // finds nothing (or fails) ends the run with "오류".
    const auto insertCustomers = [&](OwnWrite& w, RecordSet& customers) {
        SqlBuilder insert = InterestInsertStatement();
        int done = 0;
        for (customers.moveFirst(); !customers.eof(); customers.moveNext()) {
            const qint64 an8 = customers.value(QStringLiteral("kran8")).toLongLong();
            RecordSet days;
            if (w.query(InterestDaysStatement(an8, customers.value(QStringLiteral("dt")).toLongLong(),
                                              customers.text(QStringLiteral("d1")), to),
                        days)
                != QueryOutcome::Rows)
                return w.fail(QStringLiteral("오류"));
            // Each customer's days carry its own latest balance, from its first record on.
            const QString customer = QString::number(an8);
            QVariant balance;
            bool carried = false;
            for (days.moveFirst(); !days.eof(); days.moveNext()) {
                if (!days.value(QStringLiteral("kran8")).isNull()) {
                    balance = days.value(QStringLiteral("krenbl"));
                    carried = true;
                } else if (!carried) {
                    continue;
                }
                insert.rebind(u"balance_day", days.text(QStringLiteral("ymd")));
                insert.rebind(u"customer_no", customer);
                insert.rebind(u"balance", balance);
                if (!w.execute(insert))
                    return false;
            }
            Page2->step(++done);
        }
        return true;
    };
    const bool saved = RunOwnWriteBody(
        handler, QString(),
        [&](OwnWrite& w) {
            // The customers first: a failed read keeps the period's rows.
            RecordSet customers;
            const QueryOutcome listed = w.query(InterestCustomersStatement(from, to), customers);
            if (listed == QueryOutcome::Failed || !w.execute(InterestDeleteStatement(from, to)))
                return false;
            if (listed == QueryOutcome::Empty)
                return true;
            Page2->beginRun(customers.recordCount());
            const bool inserted = insertCustomers(w, customers);
            Page2->endRun();
            return inserted;
        },
        baseDataWrite());
    if (!saved)
        return;
    MsgBox(QStringLiteral("저장완료"));
}
