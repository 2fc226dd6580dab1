#include "xlsformulas.h"

#include <QFile>
#include <QStringList>

#include <algorithm>

#include <cmath>
#include <cstring>

namespace {

constexpr quint32 kEndOfChain = 0xFFFFFFFE;
// A workbook this reader takes whole into memory; the format itself ends at 2 GB.
constexpr qint64 kMaxFileSize = qint64(1) << 31;

quint16 U16(const char* p)
{
    return quint16(quint8(p[0]) | quint16(quint8(p[1])) << 8);
}

quint32 U32(const char* p)
{
    return quint32(U16(p)) | quint32(U16(p + 2)) << 16;
}

// The compound file around the workbook's records: sectors chained through the allocation table,
// small streams in the mini stream with a table of their own. A chain visits each sector once
// and never reaches past the file's end.
class CompoundFile {
public:
    bool open(const QString& path);
    // The stream of one of the names (case ignored), the first name first.
    bool stream(const QStringList& names, QByteArray* out) const;

private:
    // The bytes of sector `n` of the file (the last one may be short); null past the end.
    const char* sector(quint32 n, qint64* size) const
    {
        const qint64 at = (qint64(n) + 1) * m_sectorSize;
        if (at >= m_data.size())
            return nullptr;
        *size = std::min<qint64>(m_sectorSize, m_data.size() - at);
        return m_data.constData() + at;
    }
    // Follows a chain of `table` from `start`, a unit a step, taking `size` bytes (up to the end
    // of the chain when `size` is negative); each unit at most once.
    template <class UnitAt>
    static bool chain(quint32 start, qint64 size, const std::vector<quint32>& table, UnitAt unitAt, QByteArray* out)
    {
        out->clear();
        std::vector<bool> seen(table.size());
        quint32 n = start;
        while (size < 0 || out->size() < size) {
            if (size < 0 && n == kEndOfChain)
                return true;
            if (n >= table.size() || seen[n])
                return false;                 // past the table, or round a loop
            seen[n] = true;
            qint64 got = 0;
            const char* unit = unitAt(n, &got);
            if (!unit)
                return false;
            out->append(unit, size < 0 ? got : std::min<qint64>(got, size - out->size()));
            n = table[n];
        }
        return true;
    }
    bool sectorChain(quint32 start, qint64 size, QByteArray* out) const
    {
        return chain(start, size, m_fat, [this](quint32 n, qint64* got) { return sector(n, got); }, out);
    }

    QByteArray m_data;
    qint64 m_sectorSize = 512;
    bool m_version4 = false;
    quint32 m_miniCutoff = 4096;
    std::vector<quint32> m_fat;
    std::vector<quint32> m_miniFat;
    QByteArray m_miniStream;
    QByteArray m_directory;
};

bool CompoundFile::open(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 512 || file.size() > kMaxFileSize)
        return false;
    m_data = file.readAll();
    const char* h = m_data.constData();
    if (m_data.size() < 512 || std::memcmp(h, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) != 0)
        return false;
    const int shift = U16(h + 30);
    if ((shift != 9 && shift != 12) || U16(h + 32) != 6)
        return false;
    m_sectorSize = qint64(1) << shift;
    m_version4 = shift == 12;
    const qint64 sectors = m_data.size() / m_sectorSize;   // no more sectors than the file has
    const quint32 fatSectors = U32(h + 44);
    quint32 difat = U32(h + 68);
    const quint32 difatSectors = U32(h + 72);
    m_miniCutoff = U32(h + 56);
    if (fatSectors > sectors || difatSectors > sectors)
        return false;
    // The allocation table's sectors: 109 in the header, the rest in a chain of their own.
    std::vector<quint32> fatAt;
    for (int i = 0; i < 109 && fatAt.size() < fatSectors; ++i)
        fatAt.push_back(U32(h + 76 + 4 * i));
    const qint64 perSector = m_sectorSize / 4;
    for (quint32 d = 0; d < difatSectors && fatAt.size() < fatSectors; ++d) {
        qint64 got = 0;
        const char* s = sector(difat, &got);
        if (!s || got < m_sectorSize)
            return false;
        for (qint64 i = 0; i < perSector - 1 && fatAt.size() < fatSectors; ++i)
            fatAt.push_back(U32(s + 4 * i));
        difat = U32(s + 4 * (perSector - 1));
    }
    if (fatAt.size() != fatSectors)
        return false;
    m_fat.reserve(size_t(fatSectors * perSector));
    for (quint32 n : fatAt) {
        qint64 got = 0;
        const char* s = sector(n, &got);
        if (!s || got < m_sectorSize)
            return false;
        for (qint64 i = 0; i < perSector; ++i)
            m_fat.push_back(U32(s + 4 * i));
    }
    if (!sectorChain(U32(h + 48), -1, &m_directory) || m_directory.size() < 128)
        return false;
    // The root entry's stream is the mini stream; its table is a chain of sectors.
    const char* root = m_directory.constData();
    if (quint8(root[66]) != 5)
        return false;
    const qint64 miniSize = m_version4 ? qint64(U32(root + 120)) | qint64(U32(root + 124)) << 32 : U32(root + 120);
    if (miniSize < 0 || miniSize > m_data.size())
        return false;
    if (miniSize > 0 && !sectorChain(U32(root + 116), miniSize, &m_miniStream))
        return false;
    QByteArray miniFat;
    const quint32 miniFatStart = U32(h + 60);
    if (U32(h + 64) > 0 && !sectorChain(miniFatStart, -1, &miniFat))
        return false;
    for (qsizetype i = 0; i + 4 <= miniFat.size(); i += 4)
        m_miniFat.push_back(U32(miniFat.constData() + i));
    return true;
}

bool CompoundFile::stream(const QStringList& names, QByteArray* out) const
{
    for (const QString& wanted : names) {
        for (qsizetype at = 0; at + 128 <= m_directory.size(); at += 128) {
            const char* e = m_directory.constData() + at;
            const int nameBytes = U16(e + 64);
            if (quint8(e[66]) != 2 || nameBytes < 2 || nameBytes > 64)
                continue;
            QString name;
            for (int i = 0; i + 2 < nameBytes; i += 2)
                name += QChar(U16(e + i));
            if (name.compare(wanted, Qt::CaseInsensitive) != 0)
                continue;
            const qint64 size = m_version4 ? qint64(U32(e + 120)) | qint64(U32(e + 124)) << 32 : U32(e + 120);
            if (size < 0 || size > m_data.size())
                return false;
            if (size >= m_miniCutoff)
                return sectorChain(U32(e + 116), size, out);
            const auto miniUnit = [this](quint32 n, qint64* got) -> const char* {
                const qint64 from = qint64(n) * 64;
                if (from >= m_miniStream.size())
                    return nullptr;
                *got = std::min<qint64>(64, m_miniStream.size() - from);
                return m_miniStream.constData() + from;
            };
            return chain(U32(e + 116), size, m_miniFat, miniUnit, out);
        }
    }
    return false;
}

// One record of the workbook stream.
struct Record {
    quint16 type = 0;
    const char* data = nullptr;
    int size = 0;
};

// The records of the stream one after another; false at the end or where a record would reach
// past the stream.
class Records {
public:
    explicit Records(const QByteArray& stream, qint64 from = 0)
        : m_stream(stream)
        , m_at(from)
    {
    }
    bool next(Record* r)
    {
        if (m_at < 0 || m_at + 4 > m_stream.size())
            return false;
        const char* p = m_stream.constData() + m_at;
        const int size = U16(p + 2);
        if (m_at + 4 + size > m_stream.size()) {
            m_broken = true;
            return false;
        }
        *r = {U16(p), p + 4, size};
        m_at += 4 + size;
        return true;
    }
    // The next record without moving on.
    bool peek(Record* r)
    {
        const qint64 at = m_at;
        const bool ok = next(r);
        m_at = at;
        return ok;
    }
    bool broken() const { return m_broken; }

private:
    const QByteArray& m_stream;
    qint64 m_at = 0;
    bool m_broken = false;
};

// `count` characters from `p` (of `size` bytes): two bytes each, or one (the low byte) when
// compressed; as many as the bytes hold.
void AppendChars(QString* text, const char* p, int size, int count, bool wide)
{
    const int have = wide ? size / 2 : size;
    for (int i = 0; i < std::min(count, have); ++i)
        text->append(wide ? QChar(U16(p + 2 * i)) : QChar(quint8(p[i])));
}

QString ErrorText(int code)
{
    switch (code) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    case 0x2A: return QStringLiteral("#N/A");
    default: return QStringLiteral("#N/A");
    }
}

namespace Rec {
enum : quint16 {
    Formula = 0x0006, Eof = 0x000A, DateMode = 0x0022, FilePass = 0x002F, Continue = 0x003C, BoundSheet = 0x0085,
    Xf = 0x00E0, String = 0x0207, SharedFormula = 0x04BC, Array = 0x0221, Table = 0x0236, Format = 0x041E,
    Bof = 0x0809,
};
}

// The text result that follows a formula: its STRING record, continued in CONTINUE records that
// each begin with the width of their characters.
bool ReadStringResult(Records& records, const Record& first, bool biff8, QString* text)
{
    if (first.size < 2)
        return false;
    const int count = U16(first.data);
    if (!biff8) {
        AppendChars(text, first.data + 2, first.size - 2, count, false);
        return text->size() == count;
    }
    if (first.size < 3)
        return count == 0;
    AppendChars(text, first.data + 3, first.size - 3, count, first.data[2] & 1);
    Record r;
    while (text->size() < count && records.peek(&r) && r.type == Rec::Continue && r.size >= 1) {
        records.next(&r);
        AppendChars(text, r.data + 1, r.size - 1, int(count - text->size()), r.data[0] & 1);
    }
    return text->size() == count;
}

} // namespace

bool ReadXlsFormulas(const QString& path, const QString& sheetName, int index, XlsFormulas* out)
{
    *out = XlsFormulas();
    CompoundFile file;
    QByteArray stream;
    if (!file.open(path) || !file.stream({QStringLiteral("Workbook"), QStringLiteral("Book")}, &stream))
        return false;
    Records globals(stream);
    Record r;
    if (!globals.next(&r) || r.type != Rec::Bof || r.size < 2)
        return false;
    const bool biff8 = U16(r.data) == 0x0600;
    struct Sheet {
        qint64 at;
        QString name;
    };
    std::vector<Sheet> sheets;
    bool ended = false;
    while (!ended && globals.next(&r)) {
        switch (r.type) {
        case Rec::Eof:
            ended = true;
            break;
        case Rec::FilePass:
            return false;                     // the records are encrypted
        case Rec::DateMode:
            out->date1904 = r.size >= 2 && U16(r.data) == 1;
            break;
        case Rec::Xf:
            if (r.size >= 4)
                out->xfFormats.push_back(U16(r.data + 2));
            break;
        case Rec::Format:
            if (biff8 && r.size >= 5) {
                QString code;
                AppendChars(&code, r.data + 5, r.size - 5, U16(r.data + 2), r.data[4] & 1);
                out->formatCodes.insert(U16(r.data), code);
            } else if (!biff8 && r.size >= 3) {
                QString code;
                AppendChars(&code, r.data + 3, r.size - 3, quint8(r.data[2]), false);
                out->formatCodes.insert(U16(r.data), code);
            }
            break;
        case Rec::BoundSheet:
            if (r.size >= 7) {
                QString name;
                const int count = quint8(r.data[6]);
                if (biff8 && r.size >= 8)
                    AppendChars(&name, r.data + 8, r.size - 8, count, r.data[7] & 1);
                else if (!biff8)
                    AppendChars(&name, r.data + 7, r.size - 7, count, false);
                sheets.push_back({qint64(U32(r.data)), name});
            }
            break;
        default:
            break;
        }
    }
    if (!ended)
        return false;
    const Sheet* sheet = nullptr;
    for (const Sheet& s : sheets)
        if (!sheet && s.name == sheetName)
            sheet = &s;
    if (!sheet && index >= 0 && size_t(index) < sheets.size())
        sheet = &sheets[size_t(index)];
    if (!sheet)
        return false;

    Records records(stream, sheet->at);
    if (!records.next(&r) || r.type != Rec::Bof)
        return false;
    int depth = 1;                            // a chart inside the sheet has its own BOF and EOF
    while (depth > 0 && records.next(&r)) {
        if (r.type == Rec::Bof) {
            ++depth;
            continue;
        }
        if (r.type == Rec::Eof) {
            --depth;
            continue;
        }
        if (depth != 1 || r.type != Rec::Formula || r.size < 16)
            continue;
        XlsFormulaCell cell;
        cell.row = U16(r.data);
        cell.col = U16(r.data + 2);
        cell.xf = U16(r.data + 4);
        const char* v = r.data + 6;
        if (U16(v + 6) != 0xFFFF) {
            double d = 0;
            std::memcpy(&d, v, sizeof d);
            if (std::isfinite(d)) {
                cell.result = XlsFormulaCell::Result::Number;
                cell.number = d;
            }
        } else {
            switch (quint8(v[0])) {
            case 0: {
                // The text follows in a record of its own, after the formula's shared parts.
                Record s;
                while (records.peek(&s) && (s.type == Rec::SharedFormula || s.type == Rec::Array || s.type == Rec::Table))
                    records.next(&s);
                if (records.peek(&s) && s.type == Rec::String) {
                    records.next(&s);
                    if (ReadStringResult(records, s, biff8, &cell.text))
                        cell.result = cell.text.isEmpty() ? XlsFormulaCell::Result::Empty : XlsFormulaCell::Result::Text;
                }
                break;
            }
            case 1:
                cell.result = XlsFormulaCell::Result::Bool;
                cell.number = v[2] ? 1 : 0;
                break;
            case 2:
                cell.result = XlsFormulaCell::Result::Error;
                cell.text = ErrorText(quint8(v[2]));
                break;
            case 3:
                cell.result = XlsFormulaCell::Result::Empty;
                break;
            default:
                break;                        // no result saved
            }
        }
        out->cells.push_back(std::move(cell));
    }
    return depth == 0 && !records.broken();
}
