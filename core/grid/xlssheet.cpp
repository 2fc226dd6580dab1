#include "xlssheet.h"

#include <QFile>

#include <unicode/ucnv.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace {

constexpr quint32 kEndOfChain = 0xFFFFFFFE;
// A workbook this reader takes whole into memory; the format itself ends at 2 GB.
constexpr qint64 kMaxFileSize = qint64(1) << 31;
// The columns a sheet holds, in either version; its rows are as many as a record's 16 bits count.
constexpr int kSheetCols = 256;
// Progress is told every this many records.
constexpr int kProgressRecords = 4096;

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
    // Whether the file holds a stream of that name (case ignored).
    bool holds(const QString& name) const { return entry(name) != nullptr; }

private:
    // The directory entry of the stream of that name; null when there is none.
    const char* entry(const QString& name) const;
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

const char* CompoundFile::entry(const QString& wanted) const
{
    for (qsizetype at = 0; at + 128 <= m_directory.size(); at += 128) {
        const char* e = m_directory.constData() + at;
        const int nameBytes = U16(e + 64);
        if (quint8(e[66]) != 2 || nameBytes < 2 || nameBytes > 64)
            continue;
        QString name;
        for (int i = 0; i + 2 < nameBytes; i += 2)
            name += QChar(U16(e + i));
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return e;
    }
    return nullptr;
}

bool CompoundFile::stream(const QStringList& names, QByteArray* out) const
{
    for (const QString& wanted : names) {
        const char* e = entry(wanted);
        if (!e)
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
    qint64 at() const { return m_at; }

private:
    const QByteArray& m_stream;
    qint64 m_at = 0;
    bool m_broken = false;
};

namespace Rec {
enum : quint16 {
    Formula = 0x0006, Eof = 0x000A, DateMode = 0x0022, FilePass = 0x002F, Continue = 0x003C, CodePage = 0x0042,
    BoundSheet = 0x0085, MulRk = 0x00BD, MulBlank = 0x00BE, RString = 0x00D6, Xf = 0x00E0, Sst = 0x00FC,
    LabelSst = 0x00FD, Blank = 0x0201, Number = 0x0203, Label = 0x0204, BoolErr = 0x0205, String = 0x0207,
    Row = 0x0208, Array = 0x0221, Table = 0x0236, Rk = 0x027E, Format = 0x041E, SharedFormula = 0x04BC,
    Bof = 0x0809,
};
}

// The flags of a text in the format's own form: two bytes a character, runs of formatting, an
// extension (phonetic guides); the other bits are never set.
constexpr int kWide = 0x01, kExtension = 0x04, kRuns = 0x08;

// `count` characters from `p`: two bytes each, or one (the low byte) when compressed.
void AppendChars(QString* text, const char* p, int count, bool wide)
{
    text->reserve(text->size() + count);
    for (int i = 0; i < count; ++i)
        text->append(wide ? QChar(U16(p + 2 * i)) : QChar(quint8(p[i])));
}

// A text of a BIFF8 record at `p`, with `size` bytes left: its length in `lengthBytes` bytes, its
// flags, the count of its runs and the size of its extension when the flags say so, its
// characters, its runs and its extension. The bytes it takes; -1 when it does not fit.
int UnicodeText(const char* p, int size, int lengthBytes, QString* text)
{
    if (size < lengthBytes + 1)
        return -1;
    const int count = lengthBytes == 1 ? quint8(p[0]) : U16(p);
    const int flags = quint8(p[lengthBytes]);
    if (flags & ~(kWide | kExtension | kRuns))
        return -1;
    qint64 at = lengthBytes + 1;
    qint64 runs = 0, extension = 0;
    if (flags & kRuns) {
        if (at + 2 > size)
            return -1;
        runs = U16(p + at);
        at += 2;
    }
    if (flags & kExtension) {
        if (at + 4 > size)
            return -1;
        extension = U32(p + at);
        at += 4;
    }
    const qint64 chars = qint64(count) * ((flags & kWide) ? 2 : 1);
    const qint64 end = at + chars + runs * 4 + extension;
    if (end > size)
        return -1;
    AppendChars(text, p + at, count, flags & kWide);
    return int(end);
}

// The texts of a BIFF5 workbook: bytes of the code page its CODEPAGE record names (Windows'
// Western one when it names none).
class CodePage {
public:
    explicit CodePage(int number)
    {
        if (number == 1200)
            return;                           // the texts of BIFF8 carry their own width
        const auto open = [this](const char* name) {
            UErrorCode status = U_ZERO_ERROR;
            m_converter = ucnv_open(name, &status);
            if (U_FAILURE(status) && m_converter) {
                ucnv_close(m_converter);
                m_converter = nullptr;
            }
            return m_converter != nullptr;
        };
        switch (number) {
        case 367: open("US-ASCII"); return;
        case 10000:
        case 32768: open("macintosh"); return;
        case 32769: open("windows-1252"); return;
        case 65001: open("UTF-8"); return;
        default: break;
        }
        for (const char* form : {"windows-%d", "ibm-%d", "cp%d"})
            if (open(QByteArray(form).replace("%d", QByteArray::number(number)).constData()))
                return;
    }
    ~CodePage()
    {
        if (m_converter)
            ucnv_close(m_converter);
    }
    CodePage(const CodePage&) = delete;
    CodePage& operator=(const CodePage&) = delete;

    QString text(const char* p, int size) const
    {
        if (!m_converter || size == 0)
            return QString::fromLatin1(p, size);
        QString out(qsizetype(size) * 2 + 1, Qt::Uninitialized);
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = ucnv_toUChars(m_converter, reinterpret_cast<UChar*>(out.data()), int32_t(out.size()), p,
                                             int32_t(size), &status);
        if (U_FAILURE(status))
            return QString::fromLatin1(p, size);
        out.resize(length);
        return out;
    }

private:
    UConverter* m_converter = nullptr;
};

// The shared-string table: the data of the SST record and of the CONTINUE records after it, read
// as one run of bytes, except that characters going on in the next record begin there with their
// width again.
class StringPieces {
public:
    void add(const char* p, int size) { m_pieces.push_back({p, size}); }
    qint64 size() const
    {
        qint64 n = 0;
        for (const Piece& p : m_pieces)
            n += p.size;
        return n;
    }
    bool read(char* out, int n)
    {
        while (n > 0) {
            if (m_piece >= m_pieces.size())
                return false;
            const Piece& p = m_pieces[m_piece];
            const int take = std::min(n, p.size - m_at);
            if (take <= 0) {
                ++m_piece;
                m_at = 0;
                continue;
            }
            std::memcpy(out, p.data + m_at, size_t(take));
            out += take;
            n -= take;
            m_at += take;
        }
        return true;
    }
    bool skip(qint64 n)
    {
        while (n > 0) {
            if (m_piece >= m_pieces.size())
                return false;
            const qint64 take = std::min<qint64>(n, m_pieces[m_piece].size - m_at);
            if (take <= 0) {
                ++m_piece;
                m_at = 0;
                continue;
            }
            n -= take;
            m_at += int(take);
        }
        return true;
    }
    bool chars(int count, bool wide, QString* text)
    {
        text->reserve(count);
        while (count > 0) {
            if (m_piece >= m_pieces.size())
                return false;
            if (m_at >= m_pieces[m_piece].size) {
                // The characters go on in the next record, which begins with their width.
                ++m_piece;
                if (m_piece >= m_pieces.size() || m_pieces[m_piece].size < 1)
                    return false;
                const int flags = quint8(m_pieces[m_piece].data[0]);
                if (flags & ~kWide)
                    return false;
                wide = flags & kWide;
                m_at = 1;
                continue;
            }
            const Piece& p = m_pieces[m_piece];
            const int have = (p.size - m_at) / (wide ? 2 : 1);
            if (have == 0)
                return false;                 // a character split between two records
            const int take = std::min(count, have);
            AppendChars(text, p.data + m_at, take, wide);
            m_at += take * (wide ? 2 : 1);
            count -= take;
        }
        return true;
    }
    // Every byte read.
    bool done() const
    {
        for (size_t i = m_piece; i < m_pieces.size(); ++i)
            if (m_pieces[i].size > (i == m_piece ? m_at : 0))
                return false;
        return true;
    }

private:
    struct Piece {
        const char* data;
        int size;
    };
    std::vector<Piece> m_pieces;
    size_t m_piece = 0;
    int m_at = 0;
};

// Reads the shared-string table that starts with `first`, the SST record, and goes on in the
// CONTINUE records after it: exactly as many texts as it counts, filling its records exactly.
bool ReadSharedStrings(Records& records, const Record& first, std::vector<QString>* strings)
{
    if (first.size < 8)
        return false;
    const quint32 count = U32(first.data + 4);
    StringPieces pieces;
    pieces.add(first.data + 8, first.size - 8);
    Record r;
    while (records.peek(&r) && r.type == Rec::Continue) {
        records.next(&r);
        pieces.add(r.data, r.size);
    }
    if (qint64(count) * 3 > pieces.size())
        return false;                         // a text takes at least its length and flags
    strings->reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        char head[4];
        if (!pieces.read(head, 3))
            return false;
        const int length = U16(head);
        const int flags = quint8(head[2]);
        if (flags & ~(kWide | kExtension | kRuns))
            return false;
        qint64 runs = 0, extension = 0;
        if (flags & kRuns) {
            if (!pieces.read(head, 2))
                return false;
            runs = U16(head);
        }
        if (flags & kExtension) {
            if (!pieces.read(head, 4))
                return false;
            extension = U32(head);
        }
        QString text;
        if (!pieces.chars(length, flags & kWide, &text) || !pieces.skip(runs * 4 + extension))
            return false;
        strings->push_back(std::move(text));
    }
    return pieces.done();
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

// A number stored in 30 bits: a whole number or the high bits of a double, perhaps in hundredths.
double RkNumber(quint32 rk)
{
    double value = 0;
    if (rk & 2) {
        value = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return (rk & 1) ? value / 100 : value;
}

// Whether another part of the stream, or its end, begins at `at`: the records of a part end with
// its EOF exactly where the next part's BOF stands (a stream may end in zeros).
bool PartEndsAt(const QByteArray& stream, qint64 at)
{
    if (at + 4 <= stream.size() && U16(stream.constData() + at) == Rec::Bof)
        return true;
    for (qint64 i = at; i < stream.size(); ++i)
        if (stream[i] != 0)
            return false;
    return true;
}

// The workbook's globals: its version, sheets, cell formats and shared strings.
struct Globals {
    bool biff8 = true;
    struct Sheet {
        qint64 at;            // the sheet's BOF in the stream
        QString name;
        bool worksheet;
    };
    std::vector<Sheet> sheets;
    std::vector<QString> strings;
    std::vector<int> xfFormats;
    QHash<int, QString> formatCodes;
    bool date1904 = false;
    int codePage = 1252;
};

// Reads the compound file's Workbook stream and the globals at its start; `strings` says whether
// the shared-string table is read too.
XlsRead ReadGlobals(const QString& path, QByteArray* stream, Globals* g, bool strings)
{
    CompoundFile file;
    if (!file.open(path))
        return XlsRead::Damaged;
    if (!file.stream({QStringLiteral("Workbook"), QStringLiteral("Book")}, stream))
        return file.holds(QStringLiteral("EncryptedPackage")) ? XlsRead::Protected : XlsRead::Damaged;
    Records records(*stream);
    Record r;
    if (!records.next(&r) || r.type != Rec::Bof || r.size < 4 || U16(r.data + 2) != 0x0005)
        return XlsRead::Damaged;
    const int version = U16(r.data);
    if (version != 0x0500 && version < 0x0600)
        return XlsRead::Damaged;
    g->biff8 = version >= 0x0600;
    // A BIFF5 workbook's names and format codes are bytes of its code page, known at the end.
    std::vector<std::pair<size_t, QByteArray>> sheetNames;
    std::vector<std::pair<int, QByteArray>> formatCodes;
    bool ended = false;
    while (!ended && records.next(&r)) {
        switch (r.type) {
        case Rec::Eof:
            ended = true;
            break;
        case Rec::FilePass:
            return XlsRead::Protected;        // the records are encrypted
        case Rec::CodePage:
            if (r.size < 2)
                return XlsRead::Damaged;
            g->codePage = U16(r.data);
            break;
        case Rec::DateMode:
            if (r.size < 2)
                return XlsRead::Damaged;
            g->date1904 = U16(r.data) == 1;
            break;
        case Rec::Xf:
            if (r.size < 4)
                return XlsRead::Damaged;
            g->xfFormats.push_back(U16(r.data + 2));
            break;
        case Rec::Format:
            if (g->biff8) {
                QString code;
                if (r.size < 2 || UnicodeText(r.data + 2, r.size - 2, 2, &code) < 0)
                    return XlsRead::Damaged;
                g->formatCodes.insert(U16(r.data), code);
            } else {
                if (r.size < 3 || 3 + quint8(r.data[2]) > r.size)
                    return XlsRead::Damaged;
                formatCodes.emplace_back(U16(r.data), QByteArray(r.data + 3, quint8(r.data[2])));
            }
            break;
        case Rec::BoundSheet: {
            if (r.size < 7)
                return XlsRead::Damaged;
            const qint64 at = U32(r.data);
            if (at + 4 > stream->size() || U16(stream->constData() + at) != Rec::Bof)
                return XlsRead::Damaged;      // no sheet begins where the workbook says
            Globals::Sheet sheet{at, QString(), r.data[5] == 0};
            if (g->biff8) {
                if (UnicodeText(r.data + 6, r.size - 6, 1, &sheet.name) != r.size - 6)
                    return XlsRead::Damaged;
            } else {
                if (7 + quint8(r.data[6]) > r.size)
                    return XlsRead::Damaged;
                sheetNames.emplace_back(g->sheets.size(), QByteArray(r.data + 7, quint8(r.data[6])));
            }
            g->sheets.push_back(sheet);
            break;
        }
        case Rec::Sst:
            if (g->biff8 && strings && !ReadSharedStrings(records, r, &g->strings))
                return XlsRead::Damaged;
            break;
        default:
            break;
        }
    }
    if (!ended || records.broken() || !PartEndsAt(*stream, records.at()))
        return XlsRead::Damaged;
    if (!g->biff8) {
        const CodePage bytes(g->codePage);
        for (const auto& [i, name] : sheetNames)
            g->sheets[i].name = bytes.text(name.constData(), int(name.size()));
        for (const auto& [id, code] : formatCodes)
            g->formatCodes.insert(id, bytes.text(code.constData(), int(code.size())));
    }
    return XlsRead::Read;
}

// The text result that follows a formula: its STRING record, continued in CONTINUE records that
// each begin with the width of their characters. False when the record does not hold its text.
bool ReadStringResult(Records& records, const Record& first, bool biff8, const CodePage& bytes, QString* text)
{
    if (first.size < 2)
        return false;
    const int count = U16(first.data);
    if (!biff8) {
        if (2 + count != first.size)
            return false;
        *text = bytes.text(first.data + 2, count);
        return true;
    }
    if (first.size < 3)
        return count == 0;
    const int flags = quint8(first.data[2]);
    if (flags & ~kWide)
        return false;
    bool wide = flags & kWide;
    int have = (first.size - 3) / (wide ? 2 : 1);
    AppendChars(text, first.data + 3, std::min(count, have), wide);
    Record r;
    while (text->size() < count && records.peek(&r) && r.type == Rec::Continue && r.size >= 1) {
        records.next(&r);
        wide = r.data[0] & kWide;
        have = (r.size - 1) / (wide ? 2 : 1);
        AppendChars(text, r.data + 1, std::min(int(count - text->size()), have), wide);
    }
    return text->size() == count;
}

// The cells of the sheet whose BOF stands at `at`. Each record of a cell has the size of its
// kind and names a column the sheet holds; the sheet's records end with its EOF where the next
// part of the stream begins.
XlsRead ReadCells(const QByteArray& stream, const Globals& g, qint64 at, XlsSheet* out,
                  const std::function<bool(qint64, qint64)>& progress)
{
    Records records(stream, at);
    Record r;
    if (!records.next(&r) || r.type != Rec::Bof || r.size < 4)
        return XlsRead::Damaged;
    const qint64 total = stream.size() - at;
    if (progress && !progress(0, total))
        return XlsRead::Cancelled;
    const CodePage bytes(g.biff8 ? 1200 : g.codePage);
    const quint32 sharedCount = quint32(out->texts.size());   // the shared-string table, read before
    std::map<int, qint32> errorTexts;           // each error's text once
    const auto sheetText = [out](QString text) {
        out->texts.push_back(std::move(text));
        return qint32(out->texts.size() - 1);
    };
    // The cell a record's first six bytes place; false for a column past the sheet.
    const auto place = [](const char* data, XlsCell* cell) {
        cell->row = U16(data);
        cell->col = U16(data + 2);
        cell->xf = U16(data + 4);
        return cell->col < kSheetCols;
    };
    // The cells of a record of several side by side: the first one's place, then `width` bytes a
    // cell, then the last one's column. How many; 0 when they do not hold together.
    const auto cellsInRow = [&place](const Record& r, int width, XlsCell* first) {
        const int n = (r.size - 6) / width;
        if (r.size < 6 + width || (r.size - 6) % width != 0 || !place(r.data, first)
            || U16(r.data + r.size - 2) != first->col + n - 1 || first->col + n > kSheetCols)
            return 0;
        return n;
    };
    int depth = 1;                              // a chart inside the sheet has its own BOF and EOF
    int sinceProgress = 0;
    while (depth > 0 && records.next(&r)) {
        if (++sinceProgress == kProgressRecords) {
            sinceProgress = 0;
            if (progress && !progress(records.at() - at, total))
                return XlsRead::Cancelled;
        }
        if (r.type == Rec::Bof) {
            ++depth;
            continue;
        }
        if (r.type == Rec::Eof) {
            --depth;
            continue;
        }
        if (depth != 1)
            continue;
        XlsCell cell;
        switch (r.type) {
        case Rec::Number:
            if (r.size != 14 || !place(r.data, &cell))
                return XlsRead::Damaged;
            std::memcpy(&cell.number, r.data + 6, sizeof cell.number);
            out->cells.push_back(cell);
            break;
        case Rec::Rk:
            if (r.size != 10 || !place(r.data, &cell))
                return XlsRead::Damaged;
            cell.number = RkNumber(U32(r.data + 6));
            out->cells.push_back(cell);
            break;
        case Rec::MulRk: {
            const int n = cellsInRow(r, 6, &cell);
            if (n == 0)
                return XlsRead::Damaged;
            for (int i = 0; i < n; ++i) {
                XlsCell one = cell;
                one.col = quint16(cell.col + i);
                one.xf = U16(r.data + 4 + 6 * i);
                one.number = RkNumber(U32(r.data + 6 + 6 * i));
                out->cells.push_back(one);
            }
            break;
        }
        case Rec::LabelSst: {
            if (r.size != 10 || !place(r.data, &cell))
                return XlsRead::Damaged;
            const quint32 i = U32(r.data + 6);
            if (i >= sharedCount)
                return XlsRead::Damaged;      // a text past the table
            cell.kind = XlsCell::Kind::Text;
            cell.text = qint32(i);
            out->cells.push_back(cell);
            break;
        }
        case Rec::Label:
        case Rec::RString: {
            if (r.size < 8 || !place(r.data, &cell))
                return XlsRead::Damaged;
            QString text;
            int used = 6;
            if (g.biff8) {
                const int n = UnicodeText(r.data + 6, r.size - 6, 2, &text);
                if (n < 0)
                    return XlsRead::Damaged;
                used += n;
            } else {
                const int n = U16(r.data + 6);
                if (8 + n > r.size)
                    return XlsRead::Damaged;
                text = bytes.text(r.data + 8, n);
                used += 2 + n;
            }
            if (r.type == Rec::RString) {
                // The runs of its formatting follow: a count, then 4 bytes a run (2 in BIFF5).
                const int countBytes = g.biff8 ? 2 : 1;
                if (used + countBytes > r.size)
                    return XlsRead::Damaged;
                const int runs = g.biff8 ? U16(r.data + used) : quint8(r.data[used]);
                used += countBytes + runs * (g.biff8 ? 4 : 2);
            }
            if (used != r.size)
                return XlsRead::Damaged;
            cell.kind = XlsCell::Kind::Text;
            cell.text = sheetText(std::move(text));
            out->cells.push_back(cell);
            break;
        }
        case Rec::BoolErr:
            if (r.size != 8 || !place(r.data, &cell))
                return XlsRead::Damaged;
            if (r.data[7]) {
                const int code = quint8(r.data[6]);
                auto it = errorTexts.find(code);
                if (it == errorTexts.end())
                    it = errorTexts.emplace(code, sheetText(ErrorText(code))).first;
                cell.kind = XlsCell::Kind::Error;
                cell.text = it->second;
            } else {
                cell.kind = XlsCell::Kind::Bool;
                cell.number = r.data[6] ? 1 : 0;
            }
            out->cells.push_back(cell);
            break;
        case Rec::Formula: {
            if (r.size < 22 || 22 + U16(r.data + 20) > r.size || !place(r.data, &cell))
                return XlsRead::Damaged;
            cell.formula = true;
            cell.kind = XlsCell::Kind::NoResult;
            const char* v = r.data + 6;
            if (U16(v + 6) != 0xFFFF) {
                double d = 0;
                std::memcpy(&d, v, sizeof d);
                if (std::isfinite(d)) {
                    cell.kind = XlsCell::Kind::Number;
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
                        QString text;
                        if (!ReadStringResult(records, s, g.biff8, bytes, &text))
                            return XlsRead::Damaged;
                        if (text.isEmpty()) {
                            cell.kind = XlsCell::Kind::Empty;
                        } else {
                            cell.kind = XlsCell::Kind::Text;
                            cell.text = sheetText(std::move(text));
                        }
                    }
                    break;
                }
                case 1:
                    cell.kind = XlsCell::Kind::Bool;
                    cell.number = v[2] ? 1 : 0;
                    break;
                case 2: {
                    const int code = quint8(v[2]);
                    auto it = errorTexts.find(code);
                    if (it == errorTexts.end())
                        it = errorTexts.emplace(code, sheetText(ErrorText(code))).first;
                    cell.kind = XlsCell::Kind::Error;
                    cell.text = it->second;
                    break;
                }
                case 3:
                    cell.kind = XlsCell::Kind::Empty;
                    break;
                default:
                    break;                    // no result saved
                }
            }
            out->cells.push_back(cell);
            break;
        }
        case Rec::Blank:
            if (r.size != 6 || !place(r.data, &cell))
                return XlsRead::Damaged;
            break;
        case Rec::MulBlank:
            if (cellsInRow(r, 2, &cell) == 0)
                return XlsRead::Damaged;
            break;
        case Rec::Row:
            if (r.size != 16)
                return XlsRead::Damaged;
            break;
        default:
            break;
        }
    }
    if (depth != 0 || records.broken() || !PartEndsAt(stream, records.at()))
        return XlsRead::Damaged;
    if (progress && !progress(total, total))
        return XlsRead::Cancelled;
    return XlsRead::Read;
}

} // namespace

XlsRead ReadXlsSheetNames(const QString& path, QStringList* names)
{
    names->clear();
    QByteArray stream;
    Globals g;
    const XlsRead read = ReadGlobals(path, &stream, &g, false);
    if (read != XlsRead::Read)
        return read;
    for (const Globals::Sheet& s : g.sheets)
        if (s.worksheet)
            *names << s.name;
    return XlsRead::Read;
}

XlsRead ReadXlsSheet(const QString& path, int index, XlsSheet* out, const std::function<bool(qint64, qint64)>& progress)
{
    *out = XlsSheet();
    QByteArray stream;
    Globals g;
    const XlsRead read = ReadGlobals(path, &stream, &g, true);
    if (read != XlsRead::Read)
        return read;
    const Globals::Sheet* sheet = nullptr;
    int n = 0;
    for (const Globals::Sheet& s : g.sheets)
        if (s.worksheet && n++ == index) {
            sheet = &s;
            break;
        }
    if (!sheet)
        return XlsRead::Damaged;
    out->xfFormats = std::move(g.xfFormats);
    out->formatCodes = std::move(g.formatCodes);
    out->date1904 = g.date1904;
    // The shared strings come first in the sheet's texts, so a cell refers to them by their index.
    out->texts = std::move(g.strings);
    const XlsRead cells = ReadCells(stream, g, sheet->at, out, progress);
    if (cells != XlsRead::Read)
        *out = XlsSheet();
    return cells;
}
