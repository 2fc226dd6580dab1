#include "yearsalespage.h"

#include "connections.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "messages.h"
#include "recordset.h"
#include "salesstatusrules.h"
#include "twips.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QMouseEvent>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QValueAxis>

#include <algorithm>

namespace yearsales {

QList<ChartRow> ChartRows(RecordSet& rs)
{
    QList<ChartRow> rows;
    const int kept = rs.position();
    int n = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        rows << ChartRow{QStringLiteral("%1월").arg(++n), rs.number(QStringLiteral("판매량")) / 1000000.0,
                         rs.number(QStringLiteral("공급가")) / 100000000.0};
    rs.move(kept);
    return rows;
}

} // namespace yearsales

YearSalesPage::YearSalesPage(SalesStatusContext& context, QWidget* parent)
    : SalesStatusPage(QStringLiteral("년간 영업실적"), context, parent)
{
    Msfg0 = new FlexGrid(this);
    Msfg0->setObjectName(QStringLiteral("Msfg0"));
    PlaceOnPage(Msfg0, 60, 420, 4400, 8700);
    connect(Msfg0, &FlexGrid::Click, this, &YearSalesPage::Msfg0_Click);

    m_chart = new QChart;
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    auto* series = new QBarSeries(m_chart);
    m_tonnes = new QBarSet(QStringLiteral("공급물량"));
    m_amounts = new QBarSet(QStringLiteral("공급액"));
    for (QBarSet* set : {m_tonnes, m_amounts}) {
        set->setLabelColor(Qt::black);
        series->append(set);
    }
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setLabelsPrecision(3);
    m_chart->addSeries(series);
    m_months = new QBarCategoryAxis(m_chart);
    m_values = new QValueAxis(m_chart);
    m_values->setLabelFormat(QStringLiteral("%.1f"));
    m_chart->addAxis(m_months, Qt::AlignBottom);
    m_chart->addAxis(m_values, Qt::AlignLeft);
    series->attachAxis(m_months);
    series->attachAxis(m_values);
    MSChart0 = new QChartView(m_chart, this);
    MSChart0->setObjectName(QStringLiteral("MSChart0"));
    MSChart0->setRenderHint(QPainter::Antialiasing);
    PlaceOnPage(MSChart0, 4520, 420, 11000, 8700);

    // A bar or a legend entry chosen names its series.
    connect(m_tonnes, &QBarSet::clicked, this, [this] { MSChart0_SeriesSelected(1); });
    connect(m_amounts, &QBarSet::clicked, this, [this] { MSChart0_SeriesSelected(2); });
    const QList<QLegendMarker*> markers = m_chart->legend()->markers(series);
    for (int i = 0; i < markers.size(); ++i)
        connect(markers[i], &QLegendMarker::clicked, this, [this, i] { MSChart0_SeriesSelected(i + 1); });
    // The other parts of the chart: told apart once the view has handed the click to its bars and
    // legend.
    MSChart0->viewport()->installEventFilter(this);
}

bool YearSalesPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == MSChart0->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_seriesShown = false;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                const QPointF at = m_chart->mapFromScene(MSChart0->mapToScene(mouse->position().toPoint()));
                const int flags = (mouse->modifiers() & Qt::ShiftModifier ? 4 : 0) | (mouse->modifiers() & Qt::ControlModifier ? 8 : 0);
                QMetaObject::invokeMethod(
                    this,
                    [this, at, flags] {
                        if (m_seriesShown)
                            return;
                        const QRectF plot = m_chart->plotArea();
                        if (at.y() > plot.bottom() && at.x() >= plot.left() && at.x() <= plot.right()
                            && !m_chart->legend()->geometry().contains(at))
                            MSChart0_AxisSelected(0, 1);
                        else if (at.x() < plot.left() && at.y() >= plot.top() && at.y() <= plot.bottom())
                            MSChart0_AxisSelected(1, 1);
                        else
                            MSChart0_ChartSelected(flags);
                    },
                    Qt::QueuedConnection);
            }
        }
    }
    return SalesStatusPage::eventFilter(watched, event);
}

void YearSalesPage::LayoutGrids()
{
    SetGridHeadings(*Msfg0, {{"No", 300}, {"판매월", 800}, {"판매량", 1150}, {"공급가", 1450}});
}

void YearSalesPage::Query(const SalesStatusFilter& filter)
{
    Msfg0->setRows(1);
    RecordSet rs;
    // The chart shows the months of this query alone, none when it finds none.
    if (!OpenQuery(yearsales::Query(filter.start), rs)) {
        drawChart({});
        return;
    }
    BusyCursor busy;
    static const QString pattern = QStringLiteral("#,##0");
    GridFillOptions options;
    options.rowHeight = 250;
    FillGrid(*Msfg0, rs,
             {{.col = yearsales::YearSalesColumn::Month, .field = QStringLiteral("판매월")},
              {.col = yearsales::YearSalesColumn::Weight, .field = QStringLiteral("판매량"), .format = pattern},
              {.col = yearsales::YearSalesColumn::Supply, .field = QStringLiteral("공급가"), .format = pattern}},
             options);
    drawChart(yearsales::ChartRows(rs));
}

void YearSalesPage::drawChart(const QList<yearsales::ChartRow>& rows)
{
    m_tonnes->remove(0, m_tonnes->count());
    m_amounts->remove(0, m_amounts->count());
    m_months->clear();
    double top = 0;
    for (const yearsales::ChartRow& r : rows) {
        m_months->append(r.label);
        *m_tonnes << r.tonnes;
        *m_amounts << r.hundredMillions;
        top = std::max({top, r.tonnes, r.hundredMillions});
    }
    m_values->setRange(0, top > 0 ? top * 1.15 : 1);
    m_values->applyNiceNumbers();
}

QStringList YearSalesPage::ChartLabels() const
{
    return m_months->categories();
}

QList<yearsales::ChartRow> YearSalesPage::ChartData() const
{
    QList<yearsales::ChartRow> rows;
    const QStringList labels = m_months->categories();
    for (int i = 0; i < labels.size(); ++i)
        rows << yearsales::ChartRow{labels[i], m_tonnes->at(i), m_amounts->at(i)};
    return rows;
}

void YearSalesPage::Msfg0_Click()
{
    GridSortByHeaderNum(*Msfg0);
}

void YearSalesPage::MSChart0_SeriesSelected(int series)
{
    m_seriesShown = true;
    MsgBox(QStringLiteral("series ") + QString::number(series), MsgButton::Ok);
}

void YearSalesPage::MSChart0_AxisSelected(int axisId, int axisIndex)
{
    MsgBox(QStringLiteral("axis ") + QString::number(axisId) + QStringLiteral(" - ") + QString::number(axisIndex), MsgButton::Ok);
}

void YearSalesPage::MSChart0_ChartSelected(int mouseFlags)
{
    MsgBox(QStringLiteral("chartselected ") + QString::number(mouseFlags) + QStringLiteral(" - 0"), MsgButton::Ok);
}
