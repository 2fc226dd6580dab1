#pragma once
// The formula cells of a legacy .xls workbook, read from its compound file's Workbook stream:
// each formula's result as the sheet saved it with the formula (the workbook library that reads
// the other cells leaves formula cells out). Only read, never written; a file whose sizes, sector
// chains or records do not hold together is refused, never followed past its end or in a loop.
#include <QHash>
#include <QString>

#include <vector>

struct XlsFormulaCell {
    enum class Result : quint8 {
        Number,     // `number` holds the saved double
        Text,       // `text` holds the saved text
        Bool,       // `number` is 0 or 1
        Error,      // `text` holds the error as the sheet shows it ("#DIV/0!")
        Empty,      // the formula gives the empty text
        None,       // no result was saved with the formula
    };
    int row = 0;    // from 0
    int col = 0;    // from 0
    int xf = 0;     // the cell's format (index of its XF record)
    Result result = Result::None;
    double number = 0;
    QString text;
};

struct XlsFormulas {
    std::vector<XlsFormulaCell> cells;
    std::vector<int> xfFormats;           // the number format id of each cell format, by XF index
    QHash<int, QString> formatCodes;      // the workbook's own number formats by id
    bool date1904 = false;
};

// Reads the formula cells of the sheet named `sheetName`, or, when no sheet has that name, of the
// sheet at position `index` (0 = first). False when the file is no compound file holding a
// Workbook stream of BIFF records, or when it does not hold together.
bool ReadXlsFormulas(const QString& path, const QString& sheetName, int index, XlsFormulas* out);
