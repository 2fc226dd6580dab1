#pragma once
// Filling the daily order-line grids from their statements' results (see dailysalesquery.h):
// the formats, the colour marks and the yellow total row.
#include "decimal.h"

#include <QColor>

class FlexGrid;
class RecordSet;

namespace dailysales {

// At most this many lines are shown; the count above the tabs gives every line found.
inline constexpr int kMaxLines = 10000;

inline const QColor kYellow{255, 255, 0};
inline const QColor kRed{255, 0, 0};
inline const QColor kPopSent{0, 255, 0};      // "POP전송": the order has an EDI header
inline const QColor kWeighed{0, 255, 255};    // "계량완료": the weighing has a time
inline const QColor kOverWeight{255, 192, 255};
inline const QColor kUnderWeight{204, 255, 0};

// Shows only the first kMaxLines rows of `rs`.
void CapLines(RecordSet& rs);

// The quick grid Msfg01 (columns 0 to 17) from the visible rows; returns the rows filled.
int FillQuickGrid(FlexGrid& grid, RecordSet& rs);
// The full grid Msfg (columns 0 to 19). `threshold` the weight difference in kilograms from which
// the shipped weight is coloured; `showStatus` fills column 3 with the status.
int FillFullGrid(FlexGrid& grid, RecordSet& rs, const Decimal& threshold, bool showStatus);

} // namespace dailysales
