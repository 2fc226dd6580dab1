#pragma once
// The result of a query: the whole result fetched into memory, read-only.
//
// A DATE value reads the same whatever the driver: value() gives a QDateTime, text() the form
// "yyyy-MM-dd HH:mm:ss" (the server's session format and the embedded engine's stored form).
#include "decimal.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <vector>

class RecordSet {
public:
    RecordSet() = default;
    RecordSet(const RecordSet&) = delete;
    RecordSet& operator=(const RecordSet&) = delete;

    // --- reading, as the windows do ---
    bool isOpen() const { return m_open; }
    void close();                          // empties the set; it is no longer open
    int recordCount() const { return int(m_view.size()); }
    int fieldCount() const { return int(m_names.size()); }
    QString fieldName(int col) const { return m_names.value(col); }
    const QStringList& fieldNames() const { return m_names; }
    int fieldIndex(const QString& name) const;   // without regard to case; -1 when absent

    bool bof() const { return m_pos < 0 || m_view.isEmpty(); }
    bool eof() const { return m_pos >= m_view.size() || m_view.isEmpty(); }
    void moveFirst() { m_pos = 0; }
    void moveNext() { if (m_pos < m_view.size()) ++m_pos; }
    void movePrevious() { if (m_pos >= 0) --m_pos; }
    void moveLast() { m_pos = int(m_view.size()) - 1; }
    void move(int row) { m_pos = row; }
    int position() const { return m_pos; }

    // A field of the current row; a null or missing field gives a null QVariant.
    QVariant value(int col) const;
    QVariant value(const QString& name) const;
    bool isNull(int col) const { return value(col).isNull(); }
    bool isNull(const QString& name) const { return value(name).isNull(); }
    // The field as text (null -> empty text); numbers with every digit they hold and no exponent
    // (0.5, 0.000001).
    QString text(int col) const;
    QString text(const QString& name) const;
    // text(col) added to the end of `out`, without a string of its own: for writing many fields
    // into one line.
    void appendTextTo(int col, QString& out) const;
    // The field as the server writes it in a text, for the statement console and the result files:
    // a number with every digit it holds, no exponent and no zero before the point (.5, -.25);
    // any other field as appendTextTo writes it.
    void appendServerTextTo(int col, QString& out) const;
    // The field as a date and time (invalid for null or a field that holds no date).
    QDateTime dateTime(int col) const;
    QDateTime dateTime(const QString& name) const { return dateTime(fieldIndex(name)); }
    // The field as a number (null or non-numeric -> 0).
    double number(int col) const { return value(col).toDouble(); }
    double number(const QString& name) const { return value(name).toDouble(); }

    // Any row by index of the (filtered) view.
    QVariant at(int row, int col) const;
    // The stored UTF-8 of a text field, or a DATE's "yyyy-MM-dd HH:mm:ss", of a row of the view,
    // without making a string of it: for comparing codes and cutting dates row by row. Empty for
    // a null, a number or bytes.
    QByteArrayView bytesAt(int row, int col) const;
    // at(row, col).isNull() and at(row, col).toDouble(), without a QVariant for a null or a number.
    bool isNullAt(int row, int col) const;
    double numberAt(int row, int col) const;
    // A figure of the visible row: a whole number exactly, a stored double as the decimal it
    // stands for, a text as the number it writes (Decimal::fromValue). A null gives NotNumber.
    Decimal::Read decimalAt(int row, int col, Decimal* out) const;
    // A field of a row of the view read in one look-up: what it holds and its value, without a
    // QVariant. A null (also a driver's own null) is Null; bytes and a value in a form of the
    // driver's own are Other, to be read through at().
    struct Field {
        enum Kind : quint8 { Null, Integer, Real, Text, Date, Other };
        Kind kind = Null;
        qint64 integer = 0;
        double real = 0;
        QByteArrayView bytes;   // the stored UTF-8 of a Text, the "yyyy-MM-dd HH:mm:ss" of a Date
    };
    Field fieldAt(int row, int col) const;

    // A row filter: only the rows for which `keep` answers true stay visible; the current row
    // becomes the first one. An empty function removes the filter.
    void setFilter(const std::function<bool(const RecordSet&, int row)>& keep);
    // Filter on one field equal to a text (the usual form): "필드 = 'x'".
    void setFilter(const QString& field, const QString& equals);
    void clearFilter();

    // --- filling, by the data layer ---
    void reset(const QStringList& names);
    void appendNull() { m_cells.push_back(Cell{CellNull, 0, {0}}); }
    void appendInt(qint64 v) { Cell c{CellInt, 0, {0}}; c.i = v; m_cells.push_back(c); }
    void appendReal(double v) { Cell c{CellReal, 0, {0}}; c.d = v; m_cells.push_back(c); }
    // UTF-8 text (or bytes) copied into the result's own buffer; turned into a QString when read.
    void appendText(const char* utf8, int len) { appendBytes(CellText, utf8, len); }
    void appendBlob(const char* data, int len) { appendBytes(CellBlob, data, len); }
    // A DATE in the form "yyyy-MM-dd HH:mm:ss" (19 characters).
    void appendDate(const char* text, int len) { appendBytes(CellDate, text, len); }
    void appendCell(const QVariant& v);   // QDateTime and QDate become DATE cells
    // A number a driver handed over as its text, every digit of it ("12345678901234567",
    // "-1234.5", ".25"), held as the embedded engine holds one: a whole number within 64 bits as
    // an integer, a figure whose nearest double gives it back digit for digit as that double, and
    // any other (past what those hold) as the exact text of the decimal, which reads back as it
    // (Decimal::fromValue, a grid's pattern and total); a fraction past 38 significant digits (the
    // server's quotient holds up to 40) rounded to 38, halves away from zero. A text that is no
    // decimal is kept as it is.
    void appendNumberText(QStringView text);
    void finishRows();                      // call after the last cell: opens the set at its first row

private:
    QVariant cell(int baseRow, int col) const;

    QStringList m_names;
    // Cells, row-major. Texts live in one buffer of the result, so that fetching a large result
    // costs a copy of its bytes rather than a string object per cell.
    // CellNumber: the exact text of a number past a 64-bit integer and a double ("0.5" form), read
    // as a text is and written for the server's text without the zero before the point.
    enum CellType : quint32 { CellNull, CellInt, CellReal, CellText, CellBlob, CellVariant, CellDate, CellNumber };
    struct Cell {
        CellType type;
        quint32 len;
        union {
            qint64 i;
            double d;
            quint64 off;
        };
    };
    void appendBytes(CellType type, const char* data, int len)
    {
        Cell c{type, quint32(len), {0}};
        c.off = m_text.size();
        m_text.insert(m_text.end(), data, data + len);
        m_cells.push_back(c);
    }
    std::vector<Cell> m_cells;
    std::vector<char> m_text;
    std::vector<QVariant> m_variants;
    const Cell* rawCell(int baseRow, int col) const;

    QVector<int> m_view;                    // visible rows (indexes into the full result)
    int m_pos = -1;
    bool m_open = false;
};
