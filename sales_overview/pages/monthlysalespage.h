#pragma once
// Page 1 "월별영업현황": monthly sales and collections per customer over the months chosen.
#include "monthlysalesquery.h"
#include "sale2page.h"

#include <QColor>

class FlexGrid;
class QRadioButton;
class RecordSet;
class ServerCalendar;

namespace monthlysales {

// Colour of the last row of a customer's block (when more than one month is shown).
inline const QColor kBlockEnd{230, 230, 230};

// Fills Msfg2 (columns 0 to 15) from the result; `months` above 1 greys the last row of each
// customer's block but the grid's last. Returns the rows filled.
int Fill(FlexGrid& grid, RecordSet& rs, int months);

} // namespace monthlysales

class MonthlySalesPage : public Sale2Page {
    Q_OBJECT
public:
    explicit MonthlySalesPage(Sale2Context& context, QWidget* parent = nullptr);

    void LayoutGrids() override;
    FlexGrid* ExportGrid() override { return Msfg2; }
    void FitHeight(int windowHeightTwips) override;
    void FitWidth(int windowWidthTwips) override;

    void CmdM_Click();

    // The months a query covers, "1개월" to "12개월": the option of n months is Opt3M[n - 1].
    enum MonthsOption { Months1 = 0, Months2, Months3, Months4, Months5, Months6,
                        Months7, Months8, Months9, Months10, Months11, Months12 };
    QRadioButton* Opt3M[12];
    FlexGrid* Msfg2;
};
