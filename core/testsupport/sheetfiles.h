#pragma once
// Workbook files written for the tests, byte by byte: zip packages (stored or deflated), one-sheet
// .xlsx packages and legacy Excel 97-2003 (.xls) compound files, with number, text and formula
// cells, formulas with the result saved beside them (a number, a text, a truth value) or without.
//
//   WriteTestSheet(dir + "/장부.xls", {{"품목", 1100, TestFormula(110.00000000000001)}, {"끝", TestUnsavedFormula()}});
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QLocale>
#include <QPair>
#include <QString>
#include <QVariant>

#include <cstring>

#include <zlib.h>

struct TestXlsFormula {
    QVariant result;          // double, QString or bool; ignored when `saved` is false
    bool saved = true;
    static TestXlsFormula unsaved() { return {QVariant(), false}; }
};
Q_DECLARE_METATYPE(TestXlsFormula)

using Entries = QList<QPair<QString, QByteArray>>;

inline void PutLe(QByteArray& out, quint32 v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

inline QByteArray RawDeflate(const QByteArray& data)
{
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&z, uLong(data.size()))), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(int(z.total_out));
    deflateEnd(&z);
    return out;
}

// A zip file; entries stored as they are or deflated. The entry named `cut` keeps only the first
// half of its deflated data.
inline QByteArray Zip(const Entries& entries, bool deflated = false, const QString& cut = QString())
{
    QByteArray out, dir;
    for (const auto& [name, data] : entries) {
        const QByteArray n = name.toUtf8();
        const quint32 crc = crc32(0, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size()));
        QByteArray packed = deflated ? RawDeflate(data) : data;
        if (name == cut)
            packed.truncate(packed.size() / 2);
        const quint32 method = deflated ? 8 : 0;
        const quint32 offset = quint32(out.size());
        PutLe(out, 0x04034b50, 4);
        PutLe(out, 20, 2), PutLe(out, 0x0800, 2), PutLe(out, method, 2), PutLe(out, 0, 4);
        PutLe(out, crc, 4), PutLe(out, quint32(packed.size()), 4), PutLe(out, quint32(data.size()), 4);
        PutLe(out, quint32(n.size()), 2), PutLe(out, 0, 2);
        out += n + packed;
        PutLe(dir, 0x02014b50, 4);
        PutLe(dir, 20, 2), PutLe(dir, 20, 2), PutLe(dir, 0x0800, 2), PutLe(dir, method, 2), PutLe(dir, 0, 4);
        PutLe(dir, crc, 4), PutLe(dir, quint32(packed.size()), 4), PutLe(dir, quint32(data.size()), 4);
        PutLe(dir, quint32(n.size()), 2), PutLe(dir, 0, 2), PutLe(dir, 0, 2), PutLe(dir, 0, 2), PutLe(dir, 0, 2);
        PutLe(dir, 0, 4), PutLe(dir, offset, 4);
        dir += n;
    }
    const quint32 dirOffset = quint32(out.size());
    out += dir;
    PutLe(out, 0x06054b50, 4);
    PutLe(out, 0, 2), PutLe(out, 0, 2), PutLe(out, quint32(entries.size()), 2), PutLe(out, quint32(entries.size()), 2);
    PutLe(out, quint32(dir.size()), 4), PutLe(out, dirOffset, 4), PutLe(out, 0, 2);
    return out;
}

// A formula cell of the test workbooks, its result saved with it.
inline QVariant TestFormula(const QVariant& result)
{
    return QVariant::fromValue(TestXlsFormula{result, true});
}

// A formula cell saved without its result.
inline QVariant TestUnsavedFormula()
{
    return QVariant::fromValue(TestXlsFormula::unsaved());
}

inline bool IsTestFormula(const QVariant& v)
{
    return v.typeId() == qMetaTypeId<TestXlsFormula>();
}

namespace testxls {

inline void PutDouble(QByteArray& out, double v)
{
    char b[8];
    std::memcpy(b, &v, 8);
    out.append(b, 8);
}

inline void Record(QByteArray& out, quint16 type, const QByteArray& data)
{
    PutLe(out, type, 2);
    PutLe(out, quint32(data.size()), 2);
    out += data;
}

// A text as the format writes it after its length: the width flag and two bytes a character.
inline QByteArray Wide(const QString& text)
{
    QByteArray out;
    PutLe(out, 1, 1);
    for (QChar c : text)
        PutLe(out, c.unicode(), 2);
    return out;
}

constexpr quint16 kCellXf = 15;

inline QByteArray Cell(int row, int col, const QVariant& v)
{
    QByteArray out, d;
    PutLe(d, quint32(row), 2), PutLe(d, quint32(col), 2), PutLe(d, kCellXf, 2);
    if (IsTestFormula(v)) {
        const TestXlsFormula f = v.value<TestXlsFormula>();
        QByteArray text;
        if (!f.saved) {
            // A text result announced, its text record missing: nothing was saved.
            PutLe(d, 0, 1), PutLe(d, 0, 5), PutLe(d, 0xFFFF, 2);
        } else if (f.result.typeId() == QMetaType::QString) {
            PutLe(d, 0, 1), PutLe(d, 0, 5), PutLe(d, 0xFFFF, 2);
            PutLe(text, quint32(f.result.toString().size()), 2);
            text += Wide(f.result.toString());
        } else if (f.result.typeId() == QMetaType::Bool) {
            PutLe(d, 1, 1), PutLe(d, 0, 1), PutLe(d, f.result.toBool() ? 1 : 0, 1), PutLe(d, 0, 3), PutLe(d, 0xFFFF, 2);
        } else {
            PutDouble(d, f.result.toDouble());
        }
        PutLe(d, 0, 2), PutLe(d, 0, 4);                  // options, cache
        PutLe(d, 3, 2), PutLe(d, 0x1E, 1), PutLe(d, 0, 2); // the formula: the whole number 0
        Record(out, 0x0006, d);
        if (!text.isEmpty())
            Record(out, 0x0207, text);
    } else if (v.typeId() == QMetaType::QString) {
        PutLe(d, quint32(v.toString().size()), 2);
        d += Wide(v.toString());
        Record(out, 0x0204, d);
    } else {
        PutDouble(d, v.toDouble());
        Record(out, 0x0203, d);
    }
    return out;
}

// The Workbook stream: the globals, then the sheet's records; with `pad`, at least 4096 bytes
// (a shorter one belongs in the mini stream).
inline QByteArray Stream(const QList<QVariantList>& rows, const QString& sheetName, bool pad)
{
    QByteArray bof;
    PutLe(bof, 0x0600, 2), PutLe(bof, 0x0005, 2), PutLe(bof, 0x0DBB, 2), PutLe(bof, 0x07CC, 2), PutLe(bof, 0, 4), PutLe(bof, 0x06, 4);
    QByteArray globals;
    Record(globals, 0x0809, bof);
    QByteArray codepage;
    PutLe(codepage, 1200, 2);
    Record(globals, 0x0042, codepage);
    for (int i = 0; i <= kCellXf; ++i) {
        QByteArray xf;
        PutLe(xf, 0, 2), PutLe(xf, 0, 2), PutLe(xf, i < kCellXf ? 0xFFF5 : 0x0001, 2), PutLe(xf, 0x20, 2);
        xf.append(12, '\0');
        Record(globals, 0x00E0, xf);
    }
    QByteArray sheetRecord;
    PutLe(sheetRecord, 0, 4), PutLe(sheetRecord, 0, 1), PutLe(sheetRecord, 0, 1), PutLe(sheetRecord, quint32(sheetName.size()), 1);
    sheetRecord += Wide(sheetName);
    const qsizetype boundAt = globals.size() + 4;
    Record(globals, 0x0085, sheetRecord);
    Record(globals, 0x000A, {});

    QByteArray sheet;
    QByteArray sheetBof = bof;
    sheetBof[2] = 0x10;
    Record(sheet, 0x0809, sheetBof);
    int cols = 0;
    for (const QVariantList& row : rows)
        cols = std::max(cols, int(row.size()));
    QByteArray dims;
    PutLe(dims, 0, 4), PutLe(dims, quint32(rows.size()), 4), PutLe(dims, 0, 2), PutLe(dims, quint32(cols), 2), PutLe(dims, 0, 2);
    Record(sheet, 0x0200, dims);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].isNull())
                sheet += Cell(r, c, rows[r][c]);
    // A record no reader takes fills the stream up.
    const qsizetype short_ = 4096 + 64 - (globals.size() + sheet.size() + 4);
    if (pad && short_ > 0)
        Record(sheet, 0x0866, QByteArray(short_, '\0'));
    Record(sheet, 0x000A, {});
    QByteArray stream = globals + sheet;
    const quint32 at = quint32(globals.size());
    for (int i = 0; i < 4; ++i)
        stream[boundAt + i] = char((at >> (8 * i)) & 0xFF);
    return stream;
}

// The compound file: the header, one sector of the allocation table, one of the directory, then
// the stream in sectors of its own, or, with `mini`, one sector of the mini stream's table and
// the stream in 64-byte units of the root entry's mini stream.
inline QByteArray Compound(const QByteArray& stream, bool mini)
{
    constexpr quint32 kEnd = 0xFFFFFFFE, kFree = 0xFFFFFFFF, kFatSector = 0xFFFFFFFD;
    const quint32 units = quint32((stream.size() + 63) / 64);
    const QByteArray body = mini ? stream + QByteArray(qsizetype(units) * 64 - stream.size(), '\0') : stream;
    const quint32 first = mini ? 3 : 2;   // the first sector of the data
    const quint32 sectors = quint32((body.size() + 511) / 512);
    QByteArray h;
    h += QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    h.append(16, '\0');
    PutLe(h, 0x3E, 2), PutLe(h, 3, 2), PutLe(h, 0xFFFE, 2), PutLe(h, 9, 2), PutLe(h, 6, 2);
    h.append(6, '\0');
    PutLe(h, 0, 4), PutLe(h, 1, 4), PutLe(h, 1, 4), PutLe(h, 0, 4), PutLe(h, 4096, 4);
    PutLe(h, mini ? 2 : kEnd, 4), PutLe(h, mini ? 1 : 0, 4), PutLe(h, kEnd, 4), PutLe(h, 0, 4);
    PutLe(h, 0, 4);
    for (int i = 1; i < 109; ++i)
        PutLe(h, kFree, 4);
    QByteArray fat;
    PutLe(fat, kFatSector, 4), PutLe(fat, kEnd, 4);
    if (mini)
        PutLe(fat, kEnd, 4);
    for (quint32 i = 0; i < sectors; ++i)
        PutLe(fat, i + 1 < sectors ? first + 1 + i : kEnd, 4);
    while (fat.size() < 512)
        PutLe(fat, kFree, 4);
    QByteArray miniFat;
    if (mini) {
        for (quint32 i = 0; i < units; ++i)
            PutLe(miniFat, i + 1 < units ? i + 1 : kEnd, 4);
        while (miniFat.size() < 512)
            PutLe(miniFat, kFree, 4);
    }
    auto entry = [](const QString& name, int type, quint32 child, quint32 start, quint32 size) {
        QByteArray e;
        for (QChar c : name)
            PutLe(e, c.unicode(), 2);
        e.append(64 - e.size(), '\0');
        PutLe(e, quint32(name.size() + 1) * 2, 2), PutLe(e, quint32(type), 1), PutLe(e, 1, 1);
        PutLe(e, 0xFFFFFFFF, 4), PutLe(e, 0xFFFFFFFF, 4), PutLe(e, child, 4);
        e.append(36, '\0');
        PutLe(e, start, 4), PutLe(e, size, 4), PutLe(e, 0, 4);
        return e;
    };
    QByteArray dir = entry(QStringLiteral("Root Entry"), 5, 1, mini ? first : kEnd, mini ? quint32(body.size()) : 0)
                     + entry(QStringLiteral("Workbook"), 2, 0xFFFFFFFF, mini ? 0 : first, quint32(stream.size()));
    dir.append(512 - dir.size(), '\0');
    QByteArray data = body;
    data.append(qsizetype(sectors) * 512 - data.size(), '\0');
    return h + fat + dir + miniFat + data;
}

} // namespace testxls

// The bytes of the workbook: each row's values from column A on, numbers as number cells, texts
// as text cells, TestXlsFormula as formula cells, null values left empty.
// With `miniStream` the Workbook stream is kept short and stands in the compound file's mini
// stream, as a small workbook's does.
inline QByteArray TestXlsBytes(const QList<QVariantList>& rows, const QString& sheetName = QStringLiteral("Sheet1"),
                               bool miniStream = false)
{
    return testxls::Compound(testxls::Stream(rows, sheetName, !miniStream), miniStream);
}

// "B12" for row 11, column 1 (both from 0).
inline QString TestCellRef(int row, int col)
{
    QString letters;
    for (int c = col + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row + 1);
}

// A one-sheet .xlsx package of `rows`: numbers as number cells (a whole number of 64 bits with
// every digit, a double as its shortest decimal), texts as inline strings, TestFormula cells as a
// formula with its saved value (t="str" for a text, t="b" for a truth value) or without one.
inline QByteArray TestXlsxBytes(const QList<QVariantList>& rows, const QString& sheetName = QStringLiteral("Sheet1"))
{
    const auto escaped = [](const QString& t) { return t.toHtmlEscaped().toUtf8(); };
    const auto number = [](const QVariant& v) {
        if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
            return QByteArray::number(v.toLongLong());
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest).toUtf8();
    };
    QByteArray sheet = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    for (int r = 0; r < rows.size(); ++r) {
        sheet += "<row r=\"" + QByteArray::number(r + 1) + "\">";
        for (int c = 0; c < rows[r].size(); ++c) {
            const QVariant& v = rows[r][c];
            if (v.isNull())
                continue;
            const QByteArray ref = TestCellRef(r, c).toLatin1();
            if (IsTestFormula(v)) {
                const TestXlsFormula f = v.value<TestXlsFormula>();
                const QByteArray formula = "<f>ROW()*0</f>";
                if (!f.saved)
                    sheet += "<c r=\"" + ref + "\">" + formula + "</c>";
                else if (f.result.typeId() == QMetaType::QString)
                    sheet += "<c r=\"" + ref + "\" t=\"str\">" + formula + "<v>" + escaped(f.result.toString()) + "</v></c>";
                else if (f.result.typeId() == QMetaType::Bool)
                    sheet += "<c r=\"" + ref + "\" t=\"b\">" + formula + "<v>" + (f.result.toBool() ? "1" : "0") + "</v></c>";
                else
                    sheet += "<c r=\"" + ref + "\">" + formula + "<v>" + number(f.result) + "</v></c>";
            } else if (v.typeId() == QMetaType::QString) {
                sheet += "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + escaped(v.toString()) + "</t></is></c>";
            } else {
                sheet += "<c r=\"" + ref + "\"><v>" + number(v) + "</v></c>";
            }
        }
        sheet += "</row>";
    }
    sheet += "</sheetData></worksheet>";
    const QByteArray rels = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    return Zip({
        {"[Content_Types].xml", "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {"_rels/.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"" + rels + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml",
         "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" xmlns:r=\"" + rels + "\"><sheets>"
         "<sheet name=\"" + escaped(sheetName) + "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"" + rels + "/worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", sheet},
    }, true);
}

// Writes `rows` as a .xls file when the path ends in ".xls", else as a .xlsx package.
inline bool WriteTestSheet(const QString& path, const QList<QVariantList>& rows)
{
    const QByteArray bytes = path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive) ? TestXlsBytes(rows) : TestXlsxBytes(rows);
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
