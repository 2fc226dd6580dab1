#include "bomlists.h"

#include "routines.h"

#include <QDate>

namespace lab {

QString BomDateText(const QString& julianColumn)
{
    return QStringLiteral("to_char(f_get_jd(") + julianColumn + QStringLiteral("),'yyyy-mm-dd')");
}

void AddProductLike(SqlBuilder& q, const QString& item)
{
    if (!item.isEmpty())
        q.line(QStringLiteral("and    ixkitl like ") + q.like(item));
}

void AddFormulaKind(SqlBuilder& q, FormulaKind kind)
{
    switch (kind) {
    case FormulaKind::Dosing:
        q.line(QStringLiteral("and    (ascii(substr(ixkitl,1,1)) >= 65 and ascii(substr(ixkitl,1,1)) <= 122)"));
        break;
    case FormulaKind::Micro:
        q.line(QStringLiteral("and    (ascii(substr(ixkitl,1,1)) >= 48 and ascii(substr(ixkitl,1,1)) <= 57)"));
        break;
    case FormulaKind::All:
        break;
    }
}

SqlBuilder BomLinesQuery(const QString& item, const QDate& from, const QDate& to, FormulaKind kind)
{
    SqlBuilder q;
    q.line(QStringLiteral("select trim(ixkitl) itemcode, f_get_item('18',ixkitl) itemnm, trim(ixlitm) ingredcode,"))
        .line(QStringLiteral("       f_get_item('18',ixlitm) ingrednm, ixqnty / 100.0 weight, ") + BomDateText(QStringLiteral("ixefff"))
              + QStringLiteral(" stdt,"))
        .line(QStringLiteral("       ") + BomDateText(QStringLiteral("ixefft")) + QStringLiteral(" enddt, ixopsq / 100.0 ixopsq"))
        .line(QStringLiteral("from   proddta.f3002"))
        .line(QStringLiteral("where  ixefff >= ") + q.bind(qint64(ToJulian(from))))
        .line(QStringLiteral("and    ixefft = ") + q.bind(qint64(ToJulian(to))));
    AddFormulaKind(q, kind);
    AddProductLike(q, item);
    q.line(QStringLiteral("order  by ixkitl, ixlitm, ixopsq"));
    return q;
}

} // namespace lab
