#include "writefailedbox.h"

#include "connections.h"

void WriteFailedBox(const DbError& error, MsgButtons buttons, const QString& lineBreak, const QString& step)
{
    ShowOwnFailure(QStringLiteral("Error occured at [") + step + QLatin1Char(']'), error,
                   {.buttons = buttons, .lineBreak = lineBreak, .numberFirst = true});
}

void SaveFailedBox(const DbError& error, const QString& step)
{
    WriteFailedBox(error, MsgButton::Abort | MsgButton::Retry | MsgButton::Ignore, QStringLiteral("\r\n"), step);
}
