#include "writefailedbox.h"

#include "database.h"

void WriteFailedBox(const DbError& error, MsgButtons buttons, const QString& lineBreak, const QString& step)
{
    if (error.lost)
        return;   // the lost-connection box was shown
    MsgBox(QStringLiteral("Error occured at [") + step + QLatin1Char(']') + lineBreak + QString::number(error.number)
               + QLatin1Char(' ') + error.description,
           buttons, MsgIcon::Exclamation);
}

void SaveFailedBox(const DbError& error, const QString& step)
{
    WriteFailedBox(error, MsgButton::Abort | MsgButton::Retry | MsgButton::Ignore, QStringLiteral("\r\n"), step);
}
