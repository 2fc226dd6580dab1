/*
 * Builds two option sets for database writes that differ only in how a failure is reported.
 */
#include "weighingwrites.h"

#include "messages.h"
#include "writefailedbox.h"

void WriteReasonBox(const QString& what, const DbError& e)
{
    QString text = what;
    // With no description, `what` stands alone without a trailing line break.
    if (!e.description.isEmpty())
        text += QStringLiteral("\r\n") + e.description;
    MsgBox(text, MsgButton::Ok, MsgIcon::Exclamation);
}

OwnWriteOptions PlantWrite()
{
    return {.db = Db::Plant, .commit = OwnWriteCommit::Always, .failureBox = WriteReasonBox};
}

OwnWriteOptions PlantSave()
{
    // The lambda drops the failure text, as SaveFailedBox is given only the error.
    return {.db = Db::Plant,
            .commit = OwnWriteCommit::Always,
            .failureBox = [](const QString&, const DbError& e) { SaveFailedBox(e); }};
}
