#include "collectionsquery.h"

#include "flexgrid.h"
#include "gridfill.h"
#include "recordset.h"
#include "sale2_conditions.h"

using namespace sale2;

namespace collections {

SqlBuilder ReceiptsQuery(const Sale2Filter& f, const PageFilter& p)
{
    SqlBuilder q;
    q.line(QStringLiteral("select f_get_jd(a.rydmtj) rydmtj, f_get_jd(a.rydgj) rydgj, trim(a.rycknu) rycknu,"));
    q.line(QStringLiteral("       decode(a.ryddst,'0','입금완료','3','추심중','4','어음수령') ryddst, a.ryicut, "
                          "f_get_jd(a.ryvldt) ryvldt, a.ryan8, trim(a.ryalph) ryalph, c.absic, trim(a.ryexr) ryexr,"));
    q.line(QStringLiteral("       decode(a.ryicut,'RB',decode(a.rytyin,'G',- a.ryckam,a.ryckam)) cash, "
                          "decode(a.ryicut,'DB',a.ryckam) credit, a.rypost, f_get_item('1',c.abmcu) abmcu, a.ryicu,"));
    q.line(QStringLiteral("       decode(e.icist,'A','승인완료','D','전기','E','오류','P','전기','U','사용중','보류') icist"));
    q.line(QStringLiteral("from   proddta.f03b13 a"));
    q.line(QStringLiteral("join   proddta.f0101 c on c.aban8 = a.ryan8"));
    q.line(QStringLiteral("join   proddta.f0011 e on e.icicu = a.ryicu and e.icicut = a.ryicut,"));
    q.line(QStringLiteral("       tesmar.custgb d"));
    static const char* const dateCols[] = {"a.rydmtj", "a.rydgj", "a.ryvldt"};
    AddDateRange(q, QString::fromLatin1(dateCols[int(p.basis)]), f.start, f.end);
    if (p.basis == DateBasis::DueDate)
        q.line(QStringLiteral("and    a.ryvldt > 0"));
    q.line(QStringLiteral("and    a.rynfvd = ' '"));
    q.line(QStringLiteral("and    trim(c.abat1) = 'C'"));
    if (p.status == CustomerStatus::Ordinary)
        q.line(QStringLiteral("and    c.absic = '          '"));
    else if (p.status == CustomerStatus::Stopped)
        q.line(QStringLiteral("and    c.absic = 'J         '"));
    AddCustomerGroup(q, f.groupCode, QStringLiteral("a.ryan8"));
    AddSalesman(q, f.salesman, QStringLiteral("d.담당자"));
    if (!f.store.isEmpty())
        AddStore(q, QStringLiteral("c.abmcu"), f.store);
    else
        AddManagedStores(q, QStringLiteral("c.abmcu"));
    AddRegionStores(q, QStringLiteral("c.abmcu"), f.region);
    AddCustomer(q, f.customer, f.byGroup, QStringLiteral("a.ryan8"), QStringLiteral("d.대표거래처"));
    if (p.amount)
        q.line(QStringLiteral("and    a.ryckam = ") + q.bind(*p.amount));
    if (!p.number.isEmpty())
        q.line(QStringLiteral("and    trim(a.rycknu) = ") + q.bind(p.number));
    if (!p.remark.isEmpty())
        q.line(QStringLiteral("and    a.ryexr like ") + q.like(p.remark));
    if (p.kind == ReceiptKind::Cash)
        q.line(QStringLiteral("and    a.ryicut = 'RB'"));
    else if (p.kind == ReceiptKind::Bill)
        q.line(QStringLiteral("and    a.ryicut = 'DB'"));
    q.line(QStringLiteral("order  by a.rydmtj"));
    return q;
}

bool Unposted(const QString& batchState)
{
    return batchState != u"전기" && batchState != u"승인완료";
}

void CapRows(RecordSet& rs)
{
    if (rs.recordCount() > kMaxRows)
        rs.setFilter([](const RecordSet&, int row) { return row < kMaxRows; });
}

Totals FillReceipts(FlexGrid& grid, RecordSet& rs)
{
    const auto field = [&rs](const char* name) { return rs.fieldIndex(QString::fromLatin1(name)); };
    const int type = field("ryicut");
    const int cash = field("cash");
    const int credit = field("credit");
    const int state = field("icist");
    const int status = field("absic");
    const int number = field("rycknu");
    const int posted = field("rypost");
    const int billState = field("ryddst");
    const auto cashRow = [type](const RecordSet& r) { return r.text(type) == u"RB"; };
    const auto plain = [](const RecordSet&) { return kPlainAmount; };
    // A day as the grid shows it, read from the DATE's text (yyyy-mm-dd hh:mi:ss) without parsing it.
    const auto day = [&field](const char* name) {
        const int i = field(name);
        return GridTextRule([i](const RecordSet& r) { return r.text(i).left(10); });
    };
    const auto stopped = [status](const RecordSet& r) {
        const QString s = r.text(status).trimmed();
        return s == u"J" ? QStringLiteral("중단자") : s == u"D" ? QStringLiteral("대손자") : QString();
    };
    const QString amount = QStringLiteral("#,##0");
    const QList<GridColumn> columns{
        {.col = 1, .fieldIndex = state},
        {.col = 2, .prefix = QStringLiteral(" "), .text = day("rydmtj")},
        {.col = 3, .prefix = QStringLiteral(" "), .text = day("rydgj")},
        {.col = 4, .field = QStringLiteral("abmcu"), .prefix = QStringLiteral(" ")},
        {.col = 5, .field = QStringLiteral("ryan8")},
        {.col = 6, .field = QStringLiteral("ryalph"), .prefix = QStringLiteral(" ")},
        {.col = 7, .text = stopped,
         .foreColor = [stopped](const RecordSet& r) { return stopped(r).isEmpty() ? QColor() : kStatusText; }},
        {.col = 8, .field = QStringLiteral("ryicu")},
        {.col = 9, .text = [cashRow](const RecordSet& r) { return cashRow(r) ? QStringLiteral("현금") : QStringLiteral("어음"); }},
        {.col = 10, .text = [cashRow, number](const RecordSet& r) { return cashRow(r) ? QString() : r.text(number); }},
        {.col = 11, .prefix = QStringLiteral(" "), .text = day("ryvldt")},
        {.col = 12, .format = amount, .fieldIndex = cash},
        {.col = 13, .backColor = plain, .foreColor = plain, .fieldIndex = cash},
        {.col = 14, .format = amount, .fieldIndex = credit},
        {.col = 15, .backColor = plain, .foreColor = plain, .fieldIndex = credit},
        {.col = 16, .text = [posted](const RecordSet& r) { return r.text(posted) == u"D" ? QStringLiteral("전기") : QString(); }},
        {.col = 17, .field = QStringLiteral("ryexr")},
        {.col = 18, .backColor = [billState](const RecordSet& r) { return r.text(billState) == u"어음수령" ? kBillReceived : QColor(); },
         .fieldIndex = billState},
    };
    // Rows keep the grid's height of 300 twips; the columns keep the widths of the window's load.
    GridFillOptions options;
    options.widenToFit = false;
    const int n = FillGrid(grid, rs, columns, options);

    Totals t;
    for (int i = 0; i < n; ++i) {
        const QString kind = rs.at(i, type).toString();
        if (kind == u"RB")
            t.cash += rs.at(i, cash).toDouble();
        else if (kind == u"DB")
            t.credit += rs.at(i, credit).toDouble();
        if (Unposted(rs.at(i, state).toString()))
            for (int c = 1; c <= 18; ++c) {
                grid.setCellBackColor(i + 1, c, kUnpostedBack);
                grid.setCellForeColor(i + 1, c, kUnpostedText);
            }
    }
    return t;
}

} // namespace collections
