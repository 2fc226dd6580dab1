#include "ledgerquery.h"

#include "digits.h"
#include "flexgrid.h"
#include "loginstate.h"
#include "numberformat.h"

namespace treasury {

QString PeriodTooLongText()
{
    return QStringLiteral("주문횟수가 많아 최대 12개월만 조회되고,최대 15000 line만 보여드립니다.");
}

QString NotANumberText()
{
    return QStringLiteral("숫자를 입력하십시오.");
}

QString WrongDeptText()
{
    return QStringLiteral("부서(직매소) 선택이 잘못되었습니다.");
}

QString WrongAccountText()
{
    return QStringLiteral("계정코드 입력오류");
}

QString CommonRefusal(const LedgerFilter& f)
{
    if (f.from.daysTo(f.to) >= 366)
        return PeriodTooLongText();
    if (!f.amount.isEmpty() && !ReadsAsNumber(f.amount))
        return NotANumberText();
    if (!f.deptEntry.isEmpty() && !IsFundDept(f.dept()))
        return WrongDeptText();
    return QString();
}

qint64 PeriodNumber(const QDate& d)
{
    return qint64(d.year()) * 10000 + d.month() * 100 + d.day();
}

bool ReadWholeNumber(const QString& text, qint64* value)
{
    const QString t = text.trimmed();
    // Eighteen digits still fit a 64-bit number; the boxes take seven and eight.
    if (t.size() > 18 || !IsDigitsOnly(t))
        return false;
    *value = t.toLongLong();
    return true;
}

void AddDeptRule(SqlBuilder& q, const LedgerFilter& f, const QString& unitCol)
{
    if (!f.deptEntry.isEmpty()) {
        q.line(QStringLiteral("and    trim(") + unitCol + QStringLiteral(") = ") + q.bind(f.dept()));
        return;
    }
    if (!f.fundDept.isEmpty())
        q.line(QStringLiteral("and    ") + q.inList(QStringLiteral("trim(") + unitCol + QLatin1Char(')'), ListItems(f.fundDept)));
}

void AddCustomerRule(SqlBuilder& q, const QString& customer, const QString& numberCol)
{
    if (customer.isEmpty())
        return;
    if (customer.size() == 5 && IsDigitsOnly(customer)) {
        q.line(QStringLiteral("and    ") + numberCol + QStringLiteral(" = ") + q.bind(customer.toLongLong()));
        return;
    }
    q.line(QStringLiteral("and    ") + numberCol
           + QStringLiteral(" in (select aban8 from proddta.f0101 where trim(abalph) like ") + q.like(customer)
           + QLatin1Char(')'));
}

std::function<bool(const RecordSet&, int)> CompanyRule(Company company, const RecordSet& rs)
{
    return [company, col = rs.fieldIndex(QStringLiteral("glco"))](const RecordSet& r, int row) {
        // The company is compared as the result stores it, without making a string of it.
        const QByteArrayView co = r.bytesAt(row, col);
        switch (company) {
        case Company::Feed: return co == "00000" || co == "00001";
        case Company::Farm: return co == "00020";
        case Company::Fresh: return co == "00030";
        case Company::Finance: return co == "00040";
        }
        return false;
    };
}

LedgerFill FillLedgerGrid(FlexGrid& grid, RecordSet& rs, int cap, const QList<GridColumn>& columns,
                          const std::function<bool(const RecordSet&, int)>& keep, bool sums)
{
    LedgerFill out;
    grid.setRows(1);
    if (keep)
        rs.setFilter(keep);
    out.count = rs.recordCount();
    if (out.count == 0)
        return out;
    if (out.count > cap) {
        // The second row filter keeps what the first kept, up to the cap. The filter asks about
        // the rows in their order, so the count of rows kept so far is the row's place.
        int kept = 0;
        rs.setFilter([&keep, &kept, cap](const RecordSet& r, int row) {
            if (kept >= cap || (keep && !keep(r, row)))
                return false;
            ++kept;
            return true;
        });
    }
    GridFillOptions options;
    options.rowHeight = 300;
    out.shown = FillGrid(grid, rs, columns, options);
    if (sums) {
        const int deb = rs.fieldIndex(QStringLiteral("deb"));
        const int cre = rs.fieldIndex(QStringLiteral("cre"));
        for (int i = 0; i < out.shown; ++i) {
            if (!rs.isNullAt(i, deb))
                out.debit += rs.numberAt(i, deb);
            if (!rs.isNullAt(i, cre))
                out.credit += rs.numberAt(i, cre);
        }
    }
    return out;
}

QList<GridColumn> LedgerColumns(const RecordSet& rs)
{
    const QString blank = QStringLiteral(" ");
    const QString amount = QStringLiteral("###,##0");
    // A day as 'yyyy-mm-dd', cut from the DATE as the result stores it: making a date and time
    // of every cell to format it again costs several times the whole query.
    const auto day = [&rs](const char* field) -> GridTextRule {
        return [col = rs.fieldIndex(QString::fromLatin1(field))](const RecordSet& r) {
            const QByteArrayView stored = r.bytesAt(r.position(), col);
            return QString::fromLatin1(stored.size() > 10 ? stored.first(10) : stored);
        };
    };
    const int glre = rs.fieldIndex(QStringLiteral("glre"));
    // A reversal's mark on green.
    const GridColorRule reversal = [glre](const RecordSet& r) {
        return r.bytesAt(r.position(), glre) == "V" ? QColor(0, 255, 0) : QColor();
    };
    const int right = flexAlignRightCenter;
    return {
        {.col = 1, .text = day("gldgj")},
        {.col = 2, .field = QStringLiteral("gldct")},
        {.col = 3, .field = QStringLiteral("glpost")},
        {.col = 4, .field = QStringLiteral("glicu")},
        {.col = 5, .field = QStringLiteral("gldoc")},
        {.col = 6, .field = QStringLiteral("glicut")},
        {.col = 7, .field = QStringLiteral("glani")},
        {.col = 8, .field = QStringLiteral("a")},
        {.col = 9, .field = QStringLiteral("glre"), .backColor = reversal},
        {.col = 10, .field = QStringLiteral("deb"), .format = amount, .align = right},
        {.col = 11, .field = QStringLiteral("cre"), .format = amount, .align = right},
        {.col = 12, .field = QStringLiteral("glexa"), .prefix = blank},
        {.col = 13, .field = QStringLiteral("glexr"), .prefix = blank},
        {.col = 14, .field = QStringLiteral("glan8"), .prefix = blank},
        {.col = 15, .field = QStringLiteral("glan8n"), .prefix = blank},
        {.col = 16, .field = QStringLiteral("abmcu"), .prefix = blank},
        {.col = 17, .field = QStringLiteral("abmcun"), .prefix = blank},
        {.col = 18, .field = QStringLiteral("glsbl")},
        {.col = 19, .field = QStringLiteral("glu")},
        {.col = 20, .field = QStringLiteral("glpo")},
        {.col = 21, .field = QStringLiteral("glpdct")},
        {.col = 22, .field = QStringLiteral("glasid")},
        {.col = 23, .text = day("gldicj")},
    };
}

} // namespace treasury
