#include "readonlyquery.h"

#include "appsettings.h"
#include "messages.h"

ConnectionProfile ReadOnlyProfile()
{
    ConnectionProfile p = ConnectionProfile::fromSettings(IsMisConnection() ? Db::Mis : Db::Erp);
    p.readOnly = true;
    // The server's read-only account when one is set; the driver is asked for read-only access
    // in any case.
    const QString user = GetSetting(QStringLiteral("QueryTool"), QStringLiteral("user")).trimmed();
    if (p.isOdbc() && !user.isEmpty()) {
        p.user = user;
        p.password = GetSetting(QStringLiteral("QueryTool"), QStringLiteral("password"));
    }
    return p;
}

QueryOutcome RunReadOnlyQuery(const QString& sql, RecordSet& rs)
{
    DbConnection con(ReadOnlyProfile());
    DbError e;
    if (con.open(&e) && con.query(sql, {}, rs, &e)) {
        con.close();
        return rs.recordCount() > 0 ? QueryOutcome::Rows : QueryOutcome::Empty;
    }
    MsgBox(e.description + QStringLiteral(" : ") + QString::number(e.number), MsgButton::Ok, MsgIcon::Exclamation,
           IsMisConnection() ? QStringLiteral("MIS") : QStringLiteral("ERP"));
    return QueryOutcome::Failed;
}
