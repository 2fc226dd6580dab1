#include "collectionsquery.h"

#include "flexgrid.h"
#include "gridfill.h"
#include "recordset.h"
#include "sale2_conditions.h"

#include <algorithm>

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

    // What several columns and the totals ask of a row (its kind, the customer's status, the
    // states of its batch and bill), read from the result once per row rather than once per question.
    struct RowFacts {
        bool read = false;
        bool cash = false;        // 'RB'
        bool bill = false;        // 'DB'
        bool unposted = false;
        QString state;            // the batch's state
        QString status;           // "중단자", "대손자" or empty
        QString billState;
    };
    const int n = rs.recordCount();
    std::vector<RowFacts> facts(size_t(std::max(n, 0)));
    const QString stoppedText = QStringLiteral("중단자"), badDebtText = QStringLiteral("대손자");
    const auto factsOf = [&](int row) -> const RowFacts& {
        RowFacts& f = facts[size_t(row)];
        if (!f.read) {
            f.read = true;
            // The codes are compared as the result stores them, without making strings of them.
            const QByteArrayView kind = rs.bytesAt(row, type);
            f.cash = kind == "RB";
            f.bill = kind == "DB";
            f.state = rs.at(row, state).toString();
            f.unposted = Unposted(f.state);
            const QByteArrayView code = rs.bytesAt(row, status).trimmed();
            f.status = code == "J" ? stoppedText : code == "D" ? badDebtText : QString();
            f.billState = rs.at(row, billState).toString();
        }
        return f;
    };
    const auto rowFacts = [&factsOf](const RecordSet& r) -> const RowFacts& { return factsOf(r.position()); };
    const auto plain = [](const RecordSet&) { return kPlainAmount; };
    // A day as the grid shows it, " yyyy-mm-dd", cut from the DATE's stored text (yyyy-mm-dd
    // hh:mi:ss) without parsing it or making a string of the whole.
    const auto day = [&field](const char* name) {
        const int i = field(name);
        return GridTextRule([i](const RecordSet& r) {
            const QByteArrayView stored = r.bytesAt(r.position(), i);
            const qsizetype len = std::min<qsizetype>(stored.size(), 10);
            const bool ascii = std::all_of(stored.begin(), stored.begin() + len, [](char ch) { return uchar(ch) < 0x80; });
            if (len == 0 || !ascii)
                return QStringLiteral(" ") + r.text(i).left(10);
            QString out(len + 1, Qt::Uninitialized);
            out[0] = u' ';
            for (qsizetype k = 0; k < len; ++k)
                out[k + 1] = QLatin1Char(stored[k]);   // the digits and dashes of a date
            return out;
        });
    };
    const QString cashText = QStringLiteral("현금"), billText = QStringLiteral("어음"), postedText = QStringLiteral("전기");
    const QString amount = QStringLiteral("#,##0");
    const QList<GridColumn> columns{
        {.col = ReceiptColumn::State, .text = [&rowFacts](const RecordSet& r) { return rowFacts(r).state; }},
        {.col = ReceiptColumn::ReceiptDay, .text = day("rydmtj")},
        {.col = ReceiptColumn::GlDay, .text = day("rydgj")},
        {.col = ReceiptColumn::Department, .field = QStringLiteral("abmcu"), .prefix = QStringLiteral(" ")},
        {.col = ReceiptColumn::Customer, .field = QStringLiteral("ryan8")},
        {.col = ReceiptColumn::CustomerName, .field = QStringLiteral("ryalph"), .prefix = QStringLiteral(" ")},
        {.col = ReceiptColumn::Stopped, .text = [&rowFacts](const RecordSet& r) { return rowFacts(r).status; },
         .foreColor = [&rowFacts](const RecordSet& r) { return rowFacts(r).status.isEmpty() ? QColor() : kStatusText; }},
        {.col = ReceiptColumn::Batch, .field = QStringLiteral("ryicu")},
        {.col = ReceiptColumn::Kind, .text = [&](const RecordSet& r) { return rowFacts(r).cash ? cashText : billText; }},
        {.col = ReceiptColumn::BillNo, .text = [&rowFacts, number](const RecordSet& r) { return rowFacts(r).cash ? QString() : r.text(number); }},
        {.col = ReceiptColumn::DueDay, .text = day("ryvldt")},
        {.col = ReceiptColumn::Cash, .format = amount, .fieldIndex = cash},
        {.col = ReceiptColumn::CashSort, .backColor = plain, .foreColor = plain, .fieldIndex = cash},
        {.col = ReceiptColumn::Bill, .format = amount, .fieldIndex = credit},
        {.col = ReceiptColumn::BillSort, .backColor = plain, .foreColor = plain, .fieldIndex = credit},
        {.col = ReceiptColumn::Posted, .text = [&](const RecordSet& r) { return r.bytesAt(r.position(), posted) == "D" ? postedText : QString(); }},
        {.col = ReceiptColumn::Remark, .field = QStringLiteral("ryexr")},
        {.col = ReceiptColumn::BillState, .text = [&rowFacts](const RecordSet& r) { return rowFacts(r).billState; },
         .backColor = [&rowFacts](const RecordSet& r) { return rowFacts(r).billState == u"어음수령" ? kBillReceived : QColor(); }},
    };
    // Rows keep the grid's height of 300 twips; the columns keep the widths of the window's load.
    GridFillOptions options;
    options.widenToFit = false;
    const int filled = FillGrid(grid, rs, columns, options);

    Totals t;
    std::vector<int> unposted;
    for (int i = 0; i < filled; ++i) {
        const RowFacts& f = factsOf(i);
        if (f.cash)
            t.cash.addField(rs, i, cash);
        else if (f.bill)
            t.credit.addField(rs, i, credit);
        if (f.unposted)
            unposted.push_back(i + 1);
    }
    if (!unposted.empty()) {
        RedrawOff off(grid);   // the red rows are painted once, after the last of them
        for (const int r : unposted)
            for (int c = 1; c <= 18; ++c) {
                grid.setCellBackColor(r, c, kUnpostedBack);
                grid.setCellForeColor(r, c, kUnpostedText);
            }
    }
    return t;
}

} // namespace collections
