#pragma once
// The routines every window's grids share: sorting by a click on a header with its sort
// marker, the sum of a dragged block, and the exports to an .xlsx workbook and to a
// tab-separated text file in the export folder.
#include "numberformat.h"

#include <QByteArray>
#include <QString>
#include <functional>

class FlexGrid;
class QLabel;

// A cell of a grid: row and column.
struct GridCellPos {
    int row = 0;
    int col = 0;
    bool operator==(const GridCellPos& o) const { return row == o.row && col == o.col; }
};

// Where the last drag began and where it ended; one pair for all grids of the program. After a
// sum they hold the top-left and the bottom-right corner of the block.
extern GridCellPos gSelAnchor;
extern GridCellPos gSelEnd;

// Grid Click: a click on a header (MouseRow 0) of a grid with at least two data rows sorts all
// data rows by that column, ascending first and then alternating; the header draws the grid's
// sort marker (its text stays as it is), and the other headers lose theirs. The clicked header
// cell becomes the current cell. Texts that read as numbers sort by value, before other texts.
void GridSortByHeader(FlexGrid& grid);
// The same, for columns shown with thousands separators ("1,234" sorts as 1234); every cell
// keeps its text.
void GridSortByHeaderNum(FlexGrid& grid);

// Grid MouseDown: the anchor becomes (RowSel, ColSel).
void GridSelectionStart(FlexGrid& grid);
// Grid MouseUp: the end becomes (RowSel, ColSel), the two corners are put in order and the sum
// of the block's texts that read as numbers is returned, added exactly as a grid's total row adds
// them (FigureTotal: a figure or a sum past 38 digits leaves it not held); 0 when the mouse was
// released over the header row or the block ends in row 0 or column 0.
FigureTotal GridSelectionSum(FlexGrid& grid);
// The same sum as the label beside a grid shows it: "#,##0", or "####" when it is not held.
QString GridSelectionSumText(FlexGrid& grid);
// The "선택한 셀의 합" of a grid in `label`: emptied when the mouse button goes down on the grid
// (GridSelectionStart), the block's sum when it comes up (GridSelectionSumText), and emptied
// whenever the grid's rows are filled again, so that it never shows the sum of an old list. The
// label grows to a sum wider than itself into free room, then narrows its letters (SetGrownText).
void GridSelectionSumLabel(FlexGrid& grid, QLabel* label);

// Writes rows 0 to Rows-1 and columns 0 to `lastCol` (every column when 0; it then holds Cols-1)
// into a new .xlsx workbook in the export folder, opens it with the desktop's program for it (else
// the spreadsheet program of the settings) and shows "엑셀파일 작성완료!!!" with the file's path on
// the second line. When no program opens it, the error box (number 429) comes first. Texts are
// trimmed. A column whose data cells all show numbers (amounts, weights, counts; no leading zero
// before a digit, at most 15 digits) is written as numbers, each shown as the grid shows it: its
// decimals ("3.000" is 3 under "0.000") and its thousands separators ("1,208.500" under
// "#,##0.000"; a figure below 1,000 in a column that groups its figures is grouped too). Every
// other cell is written as the text it holds (leading zeros and apostrophes kept), the header row
// included; only in a grid typed for a spreadsheet (FlexGrid::SheetTextMarks, the e-tax sheet's)
// is an apostrophe before a figure or alone read as the sheet's text mark ("'02" is written as
// the text "02"). A grid without data rows writes nothing. A failure shows "Excel로 출력중에
// 오류가 발생하였습니다.!!" with its number and reason. Returns the file written, or the empty text.
QString GridToExcel(FlexGrid& grid, int& lastCol);

// Writes every row and column of the grid as tab-separated lines (CR LF) into a new file
// "yyyymmddhhmmss.txt" of the export folder ("_2", "_3", ... when that name is taken), in the
// encoding of the setting Export/TextEncoding (CP949 unless set). A grid without data rows
// writes nothing; a folder or file that cannot be written shows "파일을 저장할 수 없습니다." with
// the path. Returns the file written, or the empty text.
QString GridToTextFile(FlexGrid& grid);

// A new, empty file "yyyymmddhhmmss[_n].<suffix>" in the export folder (created when missing):
// an earlier export is never overwritten. The empty text when it cannot be made; `failedPath`
// then names the folder or file that could not be written. Shows nothing.
QString NewExportFile(const QString& suffix, QString* failedPath = nullptr);

// Text in the encoding of exported text files: `encoding` or, when empty, the setting
// Export/TextEncoding (default "CP949", the Korean Windows code page). Characters the code page
// lacks become "?".
QByteArray EncodeExportText(const QString& text, const QString& encoding = QString());

struct UConverter;

// The same encoding, made once for the many lines of one file: the setting is read, and an
// unknown encoding reported, when it is made, not at every line.
class ExportEncoder {
public:
    explicit ExportEncoder(const QString& encoding = QString());
    ~ExportEncoder();
    ExportEncoder(const ExportEncoder&) = delete;
    ExportEncoder& operator=(const ExportEncoder&) = delete;
    // `text` in the encoding, added to the end of `out`.
    void append(QStringView text, QByteArray& out) const;

private:
    UConverter* m_conv = nullptr;   // none: UTF-8
};

// How a written file is opened for the user (the desktop's default program). Tests install
// their own; an empty function restores the default, which does nothing on a display-less
// platform (offscreen, minimal).
using FileOpener = std::function<bool(const QString& path)>;
void SetFileOpener(FileOpener opener);
