#include "addressdirectory.h"

#include "digits.h"

std::optional<qint64> DirectoryAddressNumber(const QString& customerText, DirectoryNumberRule rule)
{
    const QString text = customerText.trimmed();
    const QString key = rule == DirectoryNumberRule::FirstFive ? text.left(5) : text;
    if (key.size() != 5 || !IsDigitsOnly(key.trimmed()))
        return std::nullopt;
    return key.trimmed().toLongLong();
}

SqlBuilder AddressDirectoryStatement(const QString& address, const QString& customerText, DirectoryNumberRule rule,
                                     bool unitOnly)
{
    const QString unit = QString::fromLatin1(kDirectoryUnit);
    SqlBuilder q;
    q.line(QStringLiteral("select f_get_item('1',a.abmcu) abmcu,trim(a.abtax) abtax,"))
        .line(QStringLiteral("       decode(trim(a.absic),'J','중단자','D','대손자',a.absic) absic,a.aban8,trim(a.abalph) abalph,"))
        .line(QStringLiteral("       decode(length(trim(b.aladd4)),6,substr(trim(b.aladd4),1,3)||'-'||substr(trim(b.aladd4),4,3)) aladd4,"))
        .line(QStringLiteral("       trim(b.aladd1) aladd1,trim(d.wpar1||d.wpph1) phone"))
        .line(QStringLiteral("from   proddta.f0101 a"))
        .line(QStringLiteral("left   join proddta.f0116 b on a.aban8 = b.alan8"))
        .line(QStringLiteral("left   join proddta.f0115 d on a.aban8 = d.wpan8 and d.wprck7 = 1"));
    // The conditions, the first after "where", the others after "and".
    bool first = true;
    const auto condition = [&q, &first](const QString& text) {
        q.line((first ? QStringLiteral("where  ") : QStringLiteral("and    ")) + text);
        first = false;
    };
    if (unitOnly)
        condition(QStringLiteral("trim(a.abmcu) = ") + q.bind(unit));
    if (const QString a = address.trimmed(); !a.isEmpty())
        condition(QStringLiteral("b.aladd1 like ") + q.like(a));
    const QString customer = customerText.trimmed();
    if (const auto n = DirectoryAddressNumber(customer, rule))
        condition(QStringLiteral("a.aban8 = ") + q.bind(*n));
    else if (!customer.isEmpty())
        condition(QStringLiteral("a.aban8 in (select aban8 from proddta.f0101 where trim(abmcu) = ") + q.bind(unit)
                  + QStringLiteral(" and trim(abalph) like ") + q.like(customer) + QStringLiteral(")"));
    q.line(QStringLiteral("order  by a.aban8"));
    return q;
}

SqlBuilder AddressPhonesStatement(qint64 an8)
{
    SqlBuilder q;
    q.line(QStringLiteral("select trim(wpphtp) wpp,trim(wpar1)||' '||trim(wpph1) tel from proddta.f0115"))
        .line(QStringLiteral("where  wpan8 = ") + q.bind(an8))
        .line(QStringLiteral("order  by wprck7"));
    return q;
}
