#pragma once
// Page "년간 영업실적" of the sales analysis window: the company's sales of the twelve calendar
// months before the month of the start day, one grid line per month with the kilograms sold and
// the supply value, and the same months as a bar chart beside the grid ("공급물량" in thousands of
// tonnes, "공급액" in hundreds of millions of won).
#include "salesstatuspage.h"

#include <QList>

class FlexGrid;
class RecordSet;
class QBarCategoryAxis;
class QBarSet;
class QChart;
class QChartView;
class QValueAxis;

namespace yearsales {

// One bar of each series: the label ("1월" for the first line) and the two values.
struct ChartRow {
    QString label;
    double tonnes = 0;     // 판매량 / 1,000,000: thousands of tonnes
    double hundredMillions = 0;   // 공급가 / 100,000,000
};
// The chart's rows of the result, in its order; the set's position is kept.
QList<ChartRow> ChartRows(RecordSet& rs);

} // namespace yearsales

class YearSalesPage : public SalesStatusPage {
    Q_OBJECT
public:
    explicit YearSalesPage(SalesStatusContext& context, QWidget* parent = nullptr);

    bool HasQuery() const override { return true; }
    void Query(const SalesStatusFilter& filter) override;
    FlexGrid* ExportGrid() override { return Msfg0; }
    void LayoutGrids() override;

    void Msfg0_Click();
    // A series of the chart chosen (1 공급물량, 2 공급액) by a click on a bar or its legend entry.
    void MSChart0_SeriesSelected(int series);
    // A click elsewhere on the chart: on an axis ("axis" with the axis, 0 the months' and 1 the
    // values', and its index 1) or anywhere else ("chartselected" with the mouse flags and the
    // cancel value 0). The flags are the chart's own: 4 Shift, 8 Ctrl held.
    void MSChart0_AxisSelected(int axisId, int axisIndex);
    void MSChart0_ChartSelected(int mouseFlags);

    // What the chart shows: its row labels and each row's two values.
    QStringList ChartLabels() const;
    QList<yearsales::ChartRow> ChartData() const;

    FlexGrid* Msfg0;
    QChartView* MSChart0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void drawChart(const QList<yearsales::ChartRow>& rows);

    QChart* m_chart;
    QBarSet* m_tonnes;
    QBarSet* m_amounts;
    QBarCategoryAxis* m_months;
    QValueAxis* m_values;
    bool m_seriesShown = false;   // a bar or legend entry answered the click in hand
};
