// The delete button of the common-work window (a visit within a week of its date, an outing of an
// open month, the own outings unless IT or general affairs) and the note of a visitor's meal.
#include "frmcomm1.h"

#include "commonworkrules.h"
#include "connections.h"
#include "flexgrid.h"
#include "loginstate.h"
#include "messages.h"
#include "ownwrite.h"
#include "page_meals.h"
#include "page_outings.h"
#include "page_visits.h"
#include "recordset.h"
#include "servercalendar.h"

#include <QTabWidget>

using namespace commonwork;

namespace {
const QString kDeleteError = QStringLiteral("삭제오류");

bool askDelete(const QString& question)
{
    return MsgBox(question, MsgButton::Yes | MsgButton::No, MsgIcon::Exclamation, QStringLiteral("삭제")) == MsgButton::Yes;
}

// The digits of a grid's date " yyyy/mm/dd".
QString dayOfCell(const QString& cell)
{
    return cell.trimmed().remove(QLatin1Char('/'));
}

// One delete in its own transaction; false after its box ("삭제오류", then the database's reason).
bool runDelete(const SqlBuilder& q, int* rows)
{
    return RunOwnWrite(
        QStringLiteral("CmdDel_Click"), kDeleteError,
        [&](Transaction&, SqlBuilder& statement, QString&) {
            statement = q;
            return true;
        },
        rows);
}
} // namespace

void FrmComm1::CmdDel_Click()
{
    switch (SSTab1->currentIndex()) {
    case PageVisitsIndex: deleteVisit(); break;
    case PageOutingsIndex: deleteOuting(); break;
    default: break;
    }
}

void FrmComm1::deleteVisit()
{
    FlexGrid* g = Page0->Msfg00;
    if (g->Rows() < 2)
        return;
    const int row = g->Row() < 1 ? 1 : g->Row();
    const QString shown = g->TextMatrix(row, VisitColumn::Day).trimmed();
    const QString name = g->TextMatrix(row, VisitColumn::Name).trimmed();
    const QString company = g->TextMatrix(row, VisitColumn::Company).trimmed();
    const QDate day = QDate::fromString(dayOfCell(shown), QStringLiteral("yyyyMMdd"));
    // The server's date, read again; a failure deletes nothing.
    DbError failure;
    const ServerCalendar server = ServerCalendar::Read(&failure);
    if (!server.isValid() || !day.isValid()) {
        SayReadFailed(kDeleteError, failure);
        return;
    }
    if (day.daysTo(server.today()) > 7) {
        MsgBox(QStringLiteral("방문일자로 부터 일주일이 지나면 삭제할 수 없습니다."));
        return;
    }
    if (!askDelete(shown + QLatin1Char(' ') + name + QLatin1Char('(') + company + QStringLiteral(")의 내용을 삭제할까요?")))
        return;
    int rows = 0;
    if (runDelete(VisitDelete(day.toString(QStringLiteral("yyyyMMdd")), name, company), &rows))
        CmdQry_Click();
}

void FrmComm1::deleteOuting()
{
    FlexGrid* g = Page4->Msfg04;
    if (g->Rows() < 2)
        return;
    const int row = g->RowSel() >= 1 && g->RowSel() < g->Rows() ? g->RowSel() : 1;
    g->setRow(row);
    const QString keyText = g->TextMatrix(row, OutingColumn::Key).trimmed();
    if (keyText.isEmpty()) {
        MsgBox(QStringLiteral("삭제할 내용을 선택하세요"));
        return;
    }
    bool whole = false;
    const qlonglong key = keyText.toLongLong(&whole);
    const QString month = dayOfCell(g->TextMatrix(row, OutingColumn::Day)).left(6);
    if (!whole) {
        MsgBox(kDeleteError);
        return;
    }
    RecordSet rs;
    // A closing state that cannot be read is no open month.
    const QueryOutcome outcome = GuardRead(Db::Erp, ClosedFuelMonthStatement(month), rs, kDeleteError);
    if (outcome == QueryOutcome::Failed)
        return;
    if (outcome == QueryOutcome::Rows && rs.value(0).toInt() > 0) {
        MsgBox(QStringLiteral("마감된 상태라 삭제할 수 없습니다."));
        return;
    }
    if (!askDelete(QStringLiteral("선택한 내용을 삭제할까요?")))
        return;
    // General affairs and IT remove any outing, the others only their own.
    int rows = 0;
    if (!runDelete(OutingDelete(key, IsGeneralAffairsOrIt(gDeptName) ? QString() : mEmpNo), &rows))
        return;
    if (rows < 1) {
        MsgBox(QStringLiteral("삭제는 본인만 가능합니다."));
        return;
    }
    CmdQry_Click();
}

void FrmComm1::Msfg03_DblClick()
{
    FlexGrid* g = Page3->Msfg03;
    const int row = g->MouseRow();
    // No list, the header row or the totals row: no meal.
    if (g->Rows() < 2 || row < 1 || row >= g->Rows())
        return;
    g->setRow(row);
    const QString name = g->TextMatrix(row, MealColumn::Name);
    const QString shown = g->TextMatrix(row, MealColumn::Day).trimmed();
    const QString day = shown.isEmpty() ? QString() : shown.left(4) + shown.mid(5, 2) + shown.right(2);
    const QString time = g->TextMatrix(row, MealColumn::Time).remove(QLatin1Char(':'));
    const QString note = g->TextMatrix(row, MealColumn::Note);
    if (day.isEmpty() || time.isEmpty())
        return;
    RecordSet rs;
    if (RunQuery(Db::Erp, DaysSinceStatement(day), rs) != QueryOutcome::Rows)
        return;
    if (rs.number(0) > 30 && gDeptName != QStringLiteral("전산")) {
        MsgBox(QStringLiteral("30일 이상 지나면 수정할 수 없습니다."));
        return;
    }
    rs.close();
    const QString answer = InputBox(QStringLiteral("방문내용을 간략하게 입력하세요!"), QStringLiteral("방문내용입력"), note);
    if (answer.trimmed().isEmpty())
        return;
    g->setTextMatrix(row, MealColumn::Note, answer);
    if (RunOwnWrite(QStringLiteral("Msfg03_DblClick"), MealNoteUpdate(name, day, time, answer.trimmed()),
                    QueryFailureBoxOptions(Db::Erp)))
        CmdQry_Click();
}
