/*
 * Shows four production flows per day side by side and adds up their kilograms. Query runs one
 * statement whose columns carry the suffixes 1 to 4 for the flows, builds the grid columns from
 * those suffixes, and then walks the same record set again for the labels above the grid. The
 * record set must stay open until those sums are done. The count label is written before the row
 * cap is set, the sums after it, so the count covers the whole result and the sums cover the rows
 * shown.
 */
#include "page_proddiff.h"

#include "connections.h"
#include "controls.h"
#include "flexgrid.h"
#include "frmpro1.h"
#include "gridfill.h"
#include "numberformat.h"
#include "recordset.h"
#include "routines.h"

#include <QLabel>

namespace {
const QString kSums = QStringLiteral("#,##0.00");
const QColor kSemiFinished(244, 247, 213);
const QColor kFinished(225, 255, 223);

} // namespace

PageProductionDiff::PageProductionDiff(QWidget* parent)
    : ProPage(QStringLiteral("생산량차이조회"), parent)
{
    setObjectName(QStringLiteral("PageProductionDiff"));
    // Makes a caption and its sunken value label side by side. It hands the value label back
    // through the pointer and the caption as the result, so one call sets two members. The values
    // start at 0, as they also stand after a failed query.
    auto pair = [this](const char* captionName, const QString& caption, const char* name, int left, QLabel** value) {
        auto* c = new QLabel(caption, this);
        c->setObjectName(QString::fromLatin1(captionName));
        c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PlaceOnPage(c, left, 480, 1050, 300);
        auto* v = new QLabel(QStringLiteral("0"), this);
        v->setObjectName(QString::fromLatin1(name));
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->setFrameShape(QFrame::Panel);
        v->setFrameShadow(QFrame::Sunken);
        PlaceOnPage(v, left + 1150, 480, 1900, 300);
        *value = v;
        return c;
    };
    LblCaption1 = pair("LblCaption1", QStringLiteral("투입물량"), "LblTrqt1", 120, &LblTrqt1);
    LblCaption2 = pair("LblCaption2", QStringLiteral("반제품생산"), "LblTrqt2", 3300, &LblTrqt2);
    LblCaption3 = pair("LblCaption3", QStringLiteral("투입량조정"), "LblTrqt3", 6480, &LblTrqt3);
    LblCaption4 = pair("LblCaption4", QStringLiteral("제품생산"), "LblTrqt4", 9660, &LblTrqt4);
    LblCaption = pair("LblCaption", QStringLiteral("합계"), "LblTrqt", 12840, &LblTrqt);
    QFont bold = LblTrqt->font();
    bold.setBold(true);
    LblTrqt->setFont(bold);
    LblCaption->setFont(bold);

    Msfg3 = new FlexGrid(this);
    Msfg3->setObjectName(QStringLiteral("Msfg3"));
    PlaceOnPage(Msfg3, 120, 900, 18000, 7000);
}

void PageProductionDiff::LayoutGrids()
{
    SetGridHeadings(*Msfg3, {
        {"No", 500},          {"일자", 1000},         {"투입량", 1400},       {"투입량(KG)", 1400},
        {"투입금액", 1400},   {"반제품생산", 1200},   {"반제품(KG)", 1200},   {"반제품금액", 1200},
        {"투입량조정", 1200}, {"투입조정(KG)", 1200}, {"투입조정금액", 1200}, {"제품생산량", 1300},
        {"제품생산(KG)", 1300}, {"제품금액", 1300},   {"차이물량(KG)", 1200},
    }, 300);
    for (int c = 0; c < Msfg3->Cols(); ++c)
        Msfg3->setColAlignmentFixed(c, flexAlignCenterCenter);
    Msfg3->setColAlignment(ProductionDiffColumn::Day, flexAlignCenterCenter);
}

FlexGrid* PageProductionDiff::ExportGrid()
{
    return Msfg3;
}

void PageProductionDiff::Query(const ProQueryContext& context)
{
    FlexGrid& g = *Msfg3;
    QLabel* sums[] = {LblTrqt1, LblTrqt2, LblTrqt3, LblTrqt4};
    RedrawOff off(g);
    // The old rows go before the query runs, so the failure branch has only the labels to reset.
    g.setRows(1);
    RecordSet rs;
    if (!OpenQuery(ProductionDiffQuery(int(ToJulian(context.from)), int(ToJulian(context.to))), rs)) {
        // Nothing came back: no totals stand beside the empty grid.
        Frame()->LblH->setText(QStringLiteral("0 건"));
        for (QLabel* l : sums)
            l->setText(QStringLiteral("0"));
        LblTrqt->setText(QStringLiteral("0"));
        return;
    }
    // Must come before the filter below, or the label could tell no more than the capped number of
    // rows.
    Frame()->LblH->setText(QString::number(rs.recordCount()) + QStringLiteral("건"));
    // Rows are numbered from 0, so indexes 0 to 14999 pass and the grid gets at most 15000 rows.
    rs.setFilter([](const RecordSet&, int row) { return row < kProductionDiffCap; });

    const QString numbers = QStringLiteral("#,#0.00");
    const QStringList kilos{QStringLiteral("trqt1"), QStringLiteral("trqt2"), QStringLiteral("trqt3"),
                            QStringLiteral("trqt4")};
    auto shade = [](const QColor& c) { return [c](const RecordSet&) { return c; }; };
    using namespace ProductionDiffColumn;
    // Each flow's quantity, kilograms and amount.
    static constexpr int kFlowColumns[4][3] = {{InputQuantity, InputKilos, InputAmount},
                                               {SemiQuantity, SemiKilos, SemiAmount},
                                               {AdjustQuantity, AdjustKilos, AdjustAmount},
                                               {ProductQuantity, ProductKilos, ProductAmount}};
    QList<GridColumn> columns{{.col = Day, .field = QStringLiteral("trdj1")}};
    // flowNo counts from 0 but the fields from 1: flowNo 1 reads iltrqt2, trqt2 and paid2 into the
    // semi-finished columns. The order of kFlowColumns must therefore match the numbering in
    // ProductionDiffQuery.
    for (int flowNo = 0; flowNo < 4; ++flowNo) {
        const QString n = QString::number(flowNo + 1);
        // The two producing flows get a shade; for the others the invalid QColor means that no
        // colour function is set on the column.
        const QColor back = flowNo == 1 ? kSemiFinished : flowNo == 3 ? kFinished : QColor();
        const QStringList fields{QStringLiteral("iltrqt") + n, QStringLiteral("trqt") + n, QStringLiteral("paid") + n};
        for (int k = 0; k < 3; ++k) {
            GridColumn c{.col = kFlowColumns[flowNo][k], .field = fields[k], .format = numbers};
            if (back.isValid())
                c.backColor = shade(back);
            columns << c;
        }
    }
    // The difference is a plain sum of the four kilogram fields, with no subtraction, so it rests
    // on the signs the ledger gives. Values of -1000, 400, 10 and 580 give -10. The column has no
    // field of its own; its text is worked out per record.
    columns << GridColumn{.col = Difference, .format = numbers, .text = [kilos](const RecordSet& r) {
        Decimal sum;
        for (const QString& k : kilos)
            sum.add(FigureOf(r, k));
        return sum.text();
    }};
    GridFillOptions options;
    options.rowHeight = 300;
    FillGrid(g, rs, columns, options);

    // The four kilogram sums of the rows shown, unrounded, and their total.
    FigureTotal total;
    // Sums the stored values and not the formatted cells, so rounding to two places happens once,
    // in the label. The field index is looked up once per flow, outside the row loop.
    for (int k = 0; k < 4; ++k) {
        FigureTotal sum;
        const int col = rs.fieldIndex(kilos[k]);
        for (int i = 0; i < rs.recordCount(); ++i)
            sum.addField(rs, i, col);
        SetFittedText(sums[k], sum.format(kSums));
        // The grand total takes the unrounded sum, so it can differ in the last digit from the
        // four labels added by hand.
        total.add(sum);
    }
    SetFittedText(LblTrqt, total.format(kSums));
    rs.close();
}
