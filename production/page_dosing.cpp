/*
 * Lists the raw material used in a period in one grid and opens two usage reports for a period.
 * LayoutGrids sets the headings and widths. Query then empties the grid, reads the records
 * selected by the two check boxes and hands FillGrid a column list whose small functions choose
 * text and colour record by record. The total row is styled last, because FillGrid has to add it
 * first. The reports do not use the grid's data: they take their days from the frame's date
 * pickers.
 */
#include "page_dosing.h"

#include "connections.h"
#include "flexgrid.h"
#include "frmprint.h"
#include "frmpro1.h"
#include "gridfill.h"
#include "messages.h"
#include "numberformat.h"
#include "report.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>

PageDosing::PageDosing(QWidget* parent)
    : ProPage(QStringLiteral("New 도징작업조회"), parent)
{
    setObjectName(QStringLiteral("PageDosing"));
    ChkFlake = new QCheckBox(QStringLiteral("FLAKE 포함"), this);
    ChkFlake->setObjectName(QStringLiteral("ChkFlake"));
    PlaceOnPage(ChkFlake, 120, 450, 1500, 270);
    Chk옥수수 = new QCheckBox(QStringLiteral("옥수수만 조회"), this);
    Chk옥수수->setObjectName(QStringLiteral("Chk옥수수"));
    PlaceOnPage(Chk옥수수, 1740, 450, 1700, 270);
    Cmd81 = new QPushButton(QStringLiteral("생산원료사용량 리포트"), this);
    Cmd81->setObjectName(QStringLiteral("Cmd81"));
    PlaceOnPage(Cmd81, 3600, 405, 2400, 330);
    Cmd82 = new QPushButton(QStringLiteral("기간별 생산원료사용 합계"), this);
    Cmd82->setObjectName(QStringLiteral("Cmd82"));
    PlaceOnPage(Cmd82, 6120, 405, 2600, 330);
    Msfg8 = new FlexGrid(this);
    Msfg8->setObjectName(QStringLiteral("Msfg8"));
    PlaceOnPage(Msfg8, 120, 780, 18000, 7000);

    // Only the two buttons are connected here. The check boxes are read by Query when it runs, so
    // a changed tick shows in the grid with the next query.
    connect(Cmd81, &QPushButton::clicked, this, &PageDosing::Cmd81_Click);
    connect(Cmd82, &QPushButton::clicked, this, &PageDosing::Cmd82_Click);
}

void PageDosing::LayoutGrids()
{
    // The two set-value columns have width 0: Query still fills them, but they take no room. Keep
    // them in the list, since the cells are addressed by column number.
    SetGridHeadings(*Msfg8, {
        {"No", 600},          {"일자", 2000},        {"원료코드", 1800}, {"원료명", 3500},       {"A도징설정값", 0},
        {"A도징사용량", 2000}, {"B도징설정값", 0},  {"B도징사용량", 2000}, {"합계사용량", 2000}
    }, 500);
}

FlexGrid* PageDosing::ExportGrid()
{
    return Msfg8;
}

void PageDosing::Query(const ProQueryContext& context)
{
    RedrawOff off(*Msfg8);
    // Row 0 holds the headings. Dropping the rest before the query means that a failed one leaves
    // an empty list, not the figures of an earlier period.
    Msfg8->setRows(1);
    RecordSet rs;
    if (!OpenPlantQuery(DosingQuery(context.fromDayText, context.toDayText, ChkFlake->isChecked(), Chk옥수수->isChecked()),
                      rs))
        return;

    const auto flakeRow = [](const RecordSet& r) { return r.text(QStringLiteral("aa")) == QLatin1String("F"); };
    // Records other than flake ones get a default QColor, which is an invalid colour and so names
    // no background.
    const auto greyOnFlake = [flakeRow](const RecordSet& r) { return flakeRow(r) ? QColor(240, 240, 240) : QColor(); };
    // A used quantity: empty when 0 and on the flake line's rows.
    const auto used = [flakeRow](const QString& field) {
        // The inner function is kept in the column list after this call has returned, so it holds
        // its own copies of the field name and the flake test. A 0 gives an empty cell, while 12.5
        // goes on as text to the column's number format.
        return [flakeRow, field](const RecordSet& r) {
            const Decimal d = FigureOf(r, field);
            return flakeRow(r) || d.isZero() ? QString() : d.text();
        };
    };
    const QString figures = QStringLiteral("#,##0.00");
    const QList<GridColumn> columns{
        {.col = kRunningNumberCol, .backColor = greyOnFlake},
        {.col = DosingColumn::Day, .field = QStringLiteral("cdate"), .align = flexAlignCenterCenter, .backColor = greyOnFlake,
         .foreColor = [](const RecordSet&) { return QColor(150, 150, 150); }},
        {.col = DosingColumn::Material, .field = QStringLiteral("material_code"), .align = flexAlignCenterCenter, .prefix = QStringLiteral(" "),
         .backColor = [](const RecordSet&) { return QColor(190, 250, 200); }},
        {.col = DosingColumn::MaterialName, .field = QStringLiteral("material_name"), .backColor = greyOnFlake, .totalText = QStringLiteral("합계")},
        {.col = DosingColumn::Stock1, .field = QStringLiteral("swt"), .backColor = [](const RecordSet&) { return QColor(220, 220, 220); }},
        {.col = DosingColumn::Used1, .format = figures, .text = used(QStringLiteral("wt")),
         .backColor = [](const RecordSet&) { return QColor(240, 240, 240); }, .total = GridTotal::Sum},
        {.col = DosingColumn::Stock2, .field = QStringLiteral("swt1")},
        {.col = DosingColumn::Used2, .format = figures, .text = used(QStringLiteral("wt1")), .backColor = greyOnFlake,
         .foreColor = [](const RecordSet&) { return QColor(0, 0, 255); }, .total = GridTotal::Sum},
        {.col = DosingColumn::Total, .field = QStringLiteral("totwt"), .format = figures,
         .backColor = [](const RecordSet&) { return QColor(250, 250, 190); }, .total = GridTotal::Sum},
    };
    GridFillOptions options;
    options.rowHeight = 450;
    options.totalRow = true;
    // The data rows run from 1 to n and the total row follows them: with three records, rows 1 to
    // 3 are data and row 4 is the total.
    const int n = FillGrid(*Msfg8, rs, columns, options);
    // The line-2 total counts the flake rows' zero; the total of all lines holds their use.
    const int total = n + 1;
    for (int r = 1; r < total; ++r) {
        Msfg8->setCellFontBold(r, DosingColumn::Material, true);
        Msfg8->setCellFontBold(r, DosingColumn::Total, true);
    }
    Msfg8->setCellAlignment(total, DosingColumn::MaterialName, flexAlignCenterCenter);
    for (int c : {DosingColumn::MaterialName, DosingColumn::Used1, DosingColumn::Used2, DosingColumn::Total})
        Msfg8->setCellBackColor(total, c, QColor(255, 255, 0));
    Msfg8->setCellFontBold(total, DosingColumn::Total, true);
}

// Both report buttons end here. The period is read from the pickers at the click, so it can differ
// from the one the grid was queried for. The days are passed as eight digits, 2 March 2024 as
// 20240302, and the last two parameters stay empty. The print window opens only if ShowReport
// succeeds; otherwise the caller's message is shown.
void PageDosing::showUsageReport(qint16 code, const QString& missing)
{
    QString p1 = Frame()->DTPicker1->date().toString(QStringLiteral("yyyyMMdd"));
    QString p2 = Frame()->DTPicker2->date().toString(QStringLiteral("yyyyMMdd"));
    QString p3, p4;
    if (ShowReport(code, p1, p2, p3, p4))
        FrmPrint::showModal();
    else
        MsgBox(missing, MsgButton::Ok);
}

void PageDosing::Cmd81_Click()
{
    showUsageReport(1009, QStringLiteral("원료사용량 REPORT파일이 없습니다."));
}

void PageDosing::Cmd82_Click()
{
    showUsageReport(1010, QStringLiteral("기간별 생산원료사용량합계 REPORT파일이 없습니다."));
}
