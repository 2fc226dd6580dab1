#include "financecostrules.h"

#include "rightslists.h"
#include "routines.h"

FinanceCostRights WorkOutFinanceCostRights(const QString& dept, const QString& etc1, const QString& userId,
                                           const RightsLists& lists)
{
    FinanceCostRights r;
    const auto grant = [&r](std::initializer_list<int> pages, int first) {
        for (int p : pages)
            r.pageEnabled[p] = true;
        r.firstPage = first;
        r.loadGoesOn = true;
    };
    if (dept == u"임원" || dept == u"회장" || etc1 == u"원가" || lists.contains(QString::fromLatin1(kCostPageUserIds), userId))
        grant({0, 1}, 1);
    else if (dept == u"자금" || dept == u"전산")
        grant({0, 1, 2, 3}, 1);
    else if (dept == u"연구")
        grant({0}, 0);
    r.noticeEditor = r.loadGoesOn && lists.contains(QString::fromLatin1(kNoticeEditorUserIds), userId);
    return r;
}

DatePeriod MonthChoicePeriod(const QString& choice, const QDate& today)
{
    bool ok = false;
    const int m = choice.endsWith(u'월') ? choice.chopped(1).toInt(&ok) : 0;
    if (!ok || m < 1 || m > 12 || choice.startsWith(u'+') || choice.startsWith(u' '))
        return {today, today};
    QDate first(today.year(), m, 1);
    if (first > today)
        first = first.addYears(-1);
    return {first, first.addMonths(1).addDays(-1)};
}

QString MonthText(const QDate& day)
{
    return day.toString(QStringLiteral("yyyyMM"));
}

QString PreviousMonthText(const QDate& today)
{
    return MonthText(today.addMonths(-1));
}

std::optional<qint64> ExcludedCustomerOf(const QString& entry)
{
    const qsizetype bracket = entry.indexOf(QStringLiteral(" ["));
    if (bracket <= 0 || bracket > 18)
        return std::nullopt;
    const QStringView number = QStringView(entry).left(bracket);
    for (QChar c : number)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return number.toLongLong();
}

CostInputs MakeCostInputs(const QDate& from, const QDate& to, PriceBasis basis, const QString& excludedEntry)
{
    CostInputs in;
    in.from = from;
    in.to = to;
    in.julianFrom = int(ToJulian(from));
    in.julianTo = int(ToJulian(to));
    in.dayFrom = from.toString(QStringLiteral("yyyyMMdd"));
    in.dayTo = to.toString(QStringLiteral("yyyyMMdd"));
    in.monthFrom = MonthText(from);
    in.monthTo = MonthText(to);
    in.basis = basis;
    in.excludedCustomer = ExcludedCustomerOf(excludedEntry);
    return in;
}

SqlBuilder NoticeStatement()
{
    return SqlBuilder("select 설명 from tesmar.code where 분류 = '11' and 코드 = '01' and 비고 = 'Y'");
}

SqlBuilder NoticeUpdateStatement(const QString& text)
{
    SqlBuilder q;
    q.line(QStringLiteral("update tesmar.code set 설명 = ") + q.bind(text) + QStringLiteral(" where 분류 = '11' and 코드 = '01'"));
    return q;
}

SqlBuilder ExclusionLookupStatement(const QString& fragment)
{
    SqlBuilder q;
    q.line(QStringLiteral("SELECT TRIM(ABAN8) ABAN8,TRIM(ABALPH) ABALPH FROM proddta.F0101 "))
        .line(QStringLiteral("WHERE  ABAT1 = 'C'"))
        .line(QStringLiteral("and    abalph like ") + q.like(fragment))
        .line(QStringLiteral("order  by aban8"));
    return q;
}

QString ExclusionEntry(const QString& an8, const QString& name)
{
    return an8 + QStringLiteral(" [") + name + QLatin1Char(']');
}

FinanceCostSizes FinanceCostResize(int h, int w)
{
    FinanceCostSizes s;
    if (h > 6000) {
        s.ssTab1Height = h - 2000;
        s.reportGridsHeight = h - 3200;
        s.lowerGridHeight = h - 5900;
    }
    if (w > 5000) {
        s.ssTab1Width = w - 350;
        s.gridsWidth = w - 500;
    }
    return s;
}

const QStringList& StoreExpenseKinds()
{
    static const QStringList kinds{QStringLiteral("급여"),       QStringLiteral("상여"),       QStringLiteral("차량유지비"),
                                   QStringLiteral("통신비"),     QStringLiteral("복리후생비"), QStringLiteral("접대비"),
                                   QStringLiteral("지급임차료"), QStringLiteral("소모품비"),   QStringLiteral("잡비"),
                                   QStringLiteral("수도광열비")};
    return kinds;
}
