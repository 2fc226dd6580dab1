/*
 * Lists the sessions that take part in lock waits and ends one of them on a double click. The
 * button's handler fills the grid from LockListQuery. The double click reads session id and serial
 * from that grid, checks the user's right, asks, runs the kill statement and calls the button's
 * handler again, so the list is read anew.
 */
#include "page_locks.h"

#include "connections.h"
#include "flexgrid.h"
#include "frmit1.h"
#include "itcontrols.h"
#include "itgrids.h"
#include "itrules.h"
#include "messages.h"

#include <QPushButton>

PageLocks::PageLocks(QWidget* parent)
    : ItPage(QStringLiteral("DB lock 조회"), parent)
{
    setObjectName(QStringLiteral("PageLocks"));
    Cmd06 = Named<QPushButton>(this, "Cmd06", QStringLiteral("LOCK 조회"));
    PlaceOnPage(Cmd06, 120, 420, 1500, 375);
    // The grid keeps its design size whatever the window's.
    Msfg06 = MakeItGrid(this, QStringLiteral("Msfg06"));
    PlaceOnPage(Msfg06, 60, 900, 12900, 6000);

    connect(Cmd06, &QPushButton::clicked, this, &PageLocks::Cmd06_Click);
    connect(Msfg06, &FlexGrid::DblClick, this, &PageLocks::Msfg06_DblClick);
}

void PageLocks::LayoutGrids()
{
    LayoutItGrid(*Msfg06);
}

void PageLocks::Cmd06_Click()
{
    QueryIntoGrid(*Msfg06, LockListQuery());
}

void PageLocks::Msfg06_DblClick()
{
    // The row under the mouse: a double click on the header (MouseRow 0) ends no session.
    const int row = Msfg06->MouseRow();
    // Rows() counts the header too: with three sessions listed it is 4, and rows 1 to 3 pass.
    if (row < 1 || row >= Msfg06->Rows())
        return;
    if (!FrmIT1::HasItMenuRight()) {
        MsgBox(QStringLiteral("권한이 없습니다."));
        return;
    }
    const QString sid = Msfg06->TextMatrix(row, LockListColumn::Sid);
    const QString serial = Msfg06->TextMatrix(row, LockListColumn::Serial);
    if (MsgBox(sid + QStringLiteral(",") + serial + QStringLiteral(" 이 맞습니까?"), MsgButton::Ok | MsgButton::Cancel,
               MsgIcon::Exclamation, QStringLiteral("확인"))
        != MsgButton::Ok)
        return;
    SqlBuilder kill;
    DbError failure;
    // The statement runs only after KillSessionStatement has accepted both values; if that returns
    // false, failure is shown as it was constructed.
    if (!KillSessionStatement(sid, serial, &kill) || !ExecuteStatementOwnBox(Db::Erp, QStringLiteral("Msfg06_DblClick"), kill, &failure)) {
        ShowOwnFailure(QStringLiteral("lock을 kill하려다 오류가 발생했습니다."), failure);
        return;
    }
    Cmd06_Click();
}
