#include "recordset.h"

#include "engine.h"

#include <QStringDecoder>

#include <algorithm>
#include <string>

void RecordSet::appendCell(const QVariant& v)
{
    if (v.isNull() || !v.isValid()) {
        appendNull();
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
        appendInt(v.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        appendReal(v.toDouble());
        return;
    case QMetaType::QString: {
        const QByteArray t = v.toString().toUtf8();
        appendText(t.constData(), int(t.size()));
        return;
    }
    case QMetaType::QDateTime:
    case QMetaType::QDate: {
        // The ODBC driver hands a DATE over as a date and time: kept in the one form of a DATE.
        const QDateTime dt = v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
        if (!dt.isValid()) {
            appendNull();
            return;
        }
        const QByteArray t = dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();
        appendDate(t.constData(), int(t.size()));
        return;
    }
    default:
        break;
    }
    Cell c{CellVariant, 0, {0}};
    c.off = m_variants.size();
    m_variants.push_back(v);
    m_cells.push_back(c);
}

namespace {
// A number's text read as a Decimal, a fraction past 38 significant digits (the server's quotient
// holds up to 40) rounded to 38, halves away from zero; false for a text that is no number or a
// whole part past 38 digits. A number that rounds up to 10^38 (38 nines and a half) is no Decimal
// either: `carried` then receives its text, as the engine keeps it.
bool readNumberText(QStringView text, Decimal* out, QString* carried)
{
    const Decimal::Read read = Decimal::fromText(text, out);
    if (read != Decimal::Read::TooLong)
        return read == Decimal::Read::Number;
    ScannedNumber n;
    if (!n.scan(text))
        return false;
    const std::string_view whole = n.whole(), fraction = n.fraction();
    if (int(whole.size()) > Decimal::kDigits)
        return false;
    const size_t zeros = whole.empty() ? std::min(fraction.find_first_not_of('0'), fraction.size()) : 0;
    const size_t keep = std::min(size_t(Decimal::kMaxScale), zeros + size_t(Decimal::kDigits) - whole.size());
    if (keep >= fraction.size())
        return false;
    std::string kept(whole.empty() ? "0" : whole);
    kept += '.';
    kept += fraction.substr(0, keep);
    if (Decimal::fromText(QString::fromLatin1(kept.data(), qsizetype(kept.size())), out) != Decimal::Read::Number)
        return false;
    if (fraction[keep] >= '5') {
        Decimal unit = Decimal::fromInteger(1);
        unit.movePoint(-int(keep));
        if (!out->add(unit)) {
            *carried = (n.negative() ? QStringLiteral("-1") : QStringLiteral("1")) + QString(Decimal::kDigits, QLatin1Char('0'));
            return false;
        }
    }
    if (n.negative())
        *out = out->negated();
    return true;
}
} // namespace

void RecordSet::appendNumberText(QStringView text)
{
    Decimal d;
    QString carried;
    if (!readNumberText(text, &d, &carried)) {
        const QByteArray t = carried.isEmpty() ? text.toUtf8() : carried.toLatin1();
        appendText(t.constData(), int(t.size()));
        return;
    }
    qint64 whole;
    if (d.toInteger(&whole)) {
        appendInt(whole);
        return;
    }
    const double nearest = d.toDouble();
    Decimal back;
    if (Decimal::fromDouble(nearest, &back) && back == d) {
        appendReal(nearest);
        return;
    }
    const QByteArray exact = d.text().toLatin1();
    appendBytes(CellNumber, exact.constData(), int(exact.size()));
}

void RecordSet::close()
{
    m_names.clear();
    // The buffers keep their room: a slot that receives the next result fills it again.
    m_cells.clear();
    m_text.clear();
    m_variants.clear();
    m_view.clear();
    m_pos = -1;
    m_open = false;
}

int RecordSet::fieldIndex(const QString& name) const
{
    for (int i = 0; i < m_names.size(); ++i)
        if (m_names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const RecordSet::Cell* RecordSet::rawCell(int baseRow, int col) const
{
    const int n = int(m_names.size());
    if (col < 0 || col >= n || baseRow < 0)
        return nullptr;
    const size_t idx = size_t(baseRow) * size_t(n) + size_t(col);
    return idx < m_cells.size() ? &m_cells[idx] : nullptr;
}

QVariant RecordSet::cell(int baseRow, int col) const
{
    const Cell* p = rawCell(baseRow, col);
    if (!p)
        return QVariant();
    const Cell& c = *p;
    switch (c.type) {
    case CellNull: return QVariant();
    case CellInt: return QVariant(qlonglong(c.i));
    case CellReal: return QVariant(c.d);
    case CellText:
    case CellNumber: return QVariant(QString::fromUtf8(m_text.data() + c.off, qsizetype(c.len)));
    case CellBlob: return QVariant(QByteArray(m_text.data() + c.off, qsizetype(c.len)));
    case CellVariant: return m_variants[size_t(c.off)];
    case CellDate:
        return QVariant(QDateTime::fromString(QString::fromLatin1(m_text.data() + c.off, qsizetype(c.len)),
                                              QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    }
    return QVariant();
}

QVariant RecordSet::value(int col) const
{
    return at(m_pos, col);
}

QVariant RecordSet::value(const QString& name) const
{
    return value(fieldIndex(name));
}

QVariant RecordSet::at(int row, int col) const
{
    if (row < 0 || row >= m_view.size())
        return QVariant();
    return cell(m_view[row], col);
}

QByteArrayView RecordSet::bytesAt(int row, int col) const
{
    if (row < 0 || row >= m_view.size())
        return {};
    const Cell* c = rawCell(m_view[row], col);
    if (!c || (c->type != CellText && c->type != CellNumber && c->type != CellDate))
        return {};
    return QByteArrayView(m_text.data() + c->off, qsizetype(c->len));
}

bool RecordSet::isNullAt(int row, int col) const
{
    if (row < 0 || row >= m_view.size())
        return true;
    const Cell* c = rawCell(m_view[row], col);
    if (!c || c->type == CellNull)
        return true;
    return c->type == CellVariant && m_variants[size_t(c->off)].isNull();
}

RecordSet::Field RecordSet::fieldAt(int row, int col) const
{
    Field f;
    const Cell* c = row >= 0 && row < m_view.size() ? rawCell(m_view[row], col) : nullptr;
    if (!c)
        return f;
    switch (c->type) {
    case CellNull: break;
    case CellInt: f.kind = Field::Integer; f.integer = c->i; break;
    case CellReal: f.kind = Field::Real; f.real = c->d; break;
    case CellText:
    case CellNumber:
    case CellDate:
        f.kind = c->type == CellDate ? Field::Date : Field::Text;
        f.bytes = QByteArrayView(m_text.data() + c->off, qsizetype(c->len));
        break;
    case CellBlob: f.kind = Field::Other; break;
    case CellVariant:
        if (!m_variants[size_t(c->off)].isNull())
            f.kind = Field::Other;
        break;
    }
    return f;
}

double RecordSet::numberAt(int row, int col) const
{
    if (row < 0 || row >= m_view.size())
        return 0;
    const Cell* c = rawCell(m_view[row], col);
    if (!c || c->type == CellNull)
        return 0;
    if (c->type == CellInt)
        return double(c->i);
    if (c->type == CellReal)
        return c->d;
    return at(row, col).toDouble();
}

Decimal::Read RecordSet::decimalAt(int row, int col, Decimal* out) const
{
    if (row < 0 || row >= m_view.size())
        return Decimal::Read::NotNumber;
    const Cell* c = rawCell(m_view[row], col);
    if (!c || c->type == CellNull)
        return Decimal::Read::NotNumber;
    if (c->type == CellInt) {
        *out = Decimal::fromInteger(c->i);
        return Decimal::Read::Number;
    }
    if (c->type == CellReal)
        return Decimal::fromDouble(c->d, out) ? Decimal::Read::Number : Decimal::Read::TooLong;
    return Decimal::fromValue(at(row, col), out);
}

QString RecordSet::text(int col) const
{
    QString s;
    appendTextTo(col, s);
    return s;
}

void RecordSet::appendTextTo(int col, QString& out) const
{
    const Cell* c = m_pos >= 0 && m_pos < m_view.size() ? rawCell(m_view[m_pos], col) : nullptr;
    if (!c)
        return;
    switch (c->type) {
    case CellNull:
        return;
    case CellInt:
        out += QString::number(c->i);
        return;
    case CellReal:
        out += PlainNumberText(c->d);
        return;
    case CellText:
    case CellNumber: {
        // Decoded straight into the end of `out`: UTF-8 never gives more UTF-16 units than bytes.
        const qsizetype start = out.size();
        out.resize(start + qsizetype(c->len));
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QChar* end = utf8.appendToBuffer(out.data() + start, QByteArrayView(m_text.data() + c->off, qsizetype(c->len)));
        out.truncate(end - out.constData());
        return;
    }
    case CellDate:
        out += QLatin1StringView(m_text.data() + c->off, qsizetype(c->len));
        return;
    case CellBlob:
    case CellVariant:
        break;
    }
    // Bytes as UTF-8; a value the driver handed over in a form of its own (numbers and dates
    // never are) as QVariant writes it.
    const QVariant v = cell(m_view[m_pos], col);
    if (!v.isNull())
        out += v.toString();
}

void RecordSet::appendServerTextTo(int col, QString& out) const
{
    const Cell* c = m_pos >= 0 && m_pos < m_view.size() ? rawCell(m_view[m_pos], col) : nullptr;
    if (c && c->type == CellReal) {
        out += OracleSqlite::numberText(c->d);
    } else if (c && c->type == CellNumber) {
        // "-0.5" as the server writes it, "-.5".
        QLatin1StringView t(m_text.data() + c->off, qsizetype(c->len));
        const bool negative = t.startsWith(u'-');
        if (negative)
            out += u'-';
        t = t.sliced(negative ? 1 : 0);
        out += t.startsWith(QLatin1StringView("0.")) ? t.sliced(1) : t;
    } else {
        appendTextTo(col, out);
    }
}

QString RecordSet::text(const QString& name) const
{
    return text(fieldIndex(name));
}

QDateTime RecordSet::dateTime(int col) const
{
    const QVariant v = value(col);
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    // A text in the form of a DATE (a column the engine does not know as one) reads as well.
    return v.typeId() == QMetaType::QString
             ? QDateTime::fromString(v.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"))
             : QDateTime();
}

void RecordSet::setFilter(const std::function<bool(const RecordSet&, int)>& keep)
{
    const int n = int(m_names.size());
    const int total = n ? int(m_cells.size() / size_t(n)) : 0;
    m_view.clear();
    if (!keep) {
        for (int r = 0; r < total; ++r)
            m_view.append(r);
    } else {
        // Evaluate the predicate over the full result: expose all rows while testing.
        QVector<int> all;
        all.reserve(total);
        for (int r = 0; r < total; ++r)
            all.append(r);
        QVector<int> kept;
        m_view = all;
        for (int r = 0; r < total; ++r)
            if (keep(*this, r))
                kept.append(r);
        m_view = kept;
    }
    m_pos = 0;
}

void RecordSet::setFilter(const QString& field, const QString& equals)
{
    const int col = fieldIndex(field);
    setFilter([col, equals](const RecordSet& rs, int row) {
        const QVariant v = rs.at(row, col);
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) == equals;
        return !v.isNull() && v.toString() == equals;
    });
}

void RecordSet::clearFilter()
{
    setFilter(std::function<bool(const RecordSet&, int)>());
}

void RecordSet::reset(const QStringList& names)
{
    close();
    m_names = names;
}

void RecordSet::finishRows()
{
    const int n = int(m_names.size());
    const int total = n ? int(m_cells.size() / size_t(n)) : 0;
    m_view.resize(total);
    for (int r = 0; r < total; ++r)
        m_view[r] = r;
    m_pos = 0;
    m_open = true;
}
