#pragma once
// The box of a write that failed after its transaction was rolled back.
#include "messages.h"

#include <QString>

struct DbError;

// "Error occured at [<step>]", `lineBreak`, the error's number, a blank and its description, with
// the exclamation icon and `buttons`: the page's text, then the reason, as every failed write's
// box (ShowOwnFailure). Nothing when the connection was lost: its box was shown already.
void WriteFailedBox(const DbError& error, MsgButtons buttons = MsgButton::Ok, const QString& lineBreak = QStringLiteral("\n"),
                    const QString& step = QStringLiteral("ert_cmdOK_Click"));

// The box of a save that failed after its transaction was rolled back: this box with CR LF and
// Abort, Retry and Ignore, each of which ends the save.
void SaveFailedBox(const DbError& error, const QString& step = QStringLiteral("ert_cmdOK_Click"));
