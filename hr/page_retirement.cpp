/*
 * Lists retirement settlements in one grid: LayoutGrids sets the headings, and Query runs the
 * statement for the filter and hands the records to FillGrid. A table of column rules decides each
 * cell, either from a field with an optional format or from a function that reads the record.
 */
#include "page_retirement.h"

#include "connections.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "hrgrids.h"
#include "numberformat.h"
#include "recordset.h"

using namespace hr;

namespace {
// A day 'yyyymmdd' as "yyyy/mm/dd" and one blank; the blank alone when there is none.
GridTextRule dayThenBlank(const char* field)
{
    // The field name is copied into the lambda, which runs later, once per record. '20240315'
    // gives "2024/03/15 " and an empty day gives " ".
    return [f = QString::fromLatin1(field)](const RecordSet& rs) {
        const QString d = rs.text(f);
        return (d.isEmpty() ? QString() : FormatText(d, QStringLiteral("####/##/##"))) + QLatin1Char(' ');
    };
}
} // namespace

PageRetirement::PageRetirement(QWidget* parent)
    : HrPage(QStringLiteral("퇴직금조회"), parent)
{
    setObjectName(QStringLiteral("PageRetirement"));
    Msfg1 = NewPageGrid(this, "Msfg1", 60, kGridTop, 14745, 8665);
}

void PageRetirement::LayoutGrids()
{
    LayoutGrid(*Msfg1, RetirementHeadings());
}

void PageRetirement::Query(const EmployeeFilter& filter)
{
    // Cut back to the heading row before the query, so a failed one leaves an empty list and not
    // the rows of an earlier filter.
    Msfg1->setRows(1);
    RecordSet rs;
    if (!OpenQuery(RetirementStatement(filter), rs))
        return;
    const int centre = flexAlignCenterCenter;
    GridFillOptions options;
    options.rowHeight = 300;
    FillGrid(*Msfg1, rs,
             {{.col = RetirementColumn::Month, .field = "pay_yymm", .format = "@@@@.@@", .align = centre},
              {.col = RetirementColumn::Department, .field = "deptnm"},
              {.col = RetirementColumn::Position, .field = "posnm"},
              {.col = RetirementColumn::EmployeeNo, .field = "emp_id", .align = centre},
              {.col = RetirementColumn::Name, .field = "empnm", .align = centre},
              {.col = RetirementColumn::Kind, .align = centre,
               .text = [](const RecordSet& rs) {
                   const QVariant kind = rs.value(QStringLiteral("retire_pay_div"));
                   return !kind.isNull() && kind.toDouble() == 1 ? QStringLiteral("퇴직") : QStringLiteral("중도");
               }},
              {.col = RetirementColumn::Joined, .text = dayThenBlank("comp_in_dt")},
              {.col = RetirementColumn::Resigned, .text = dayThenBlank("resign_dt")},
              {.col = RetirementColumn::InterimPaid, .text = dayThenBlank("mid_retire_amt_pay_dt")},
              {.col = RetirementColumn::TotalPay, .field = "tot_pay_amt", .format = "#,##0",
               .backColor = [](const RecordSet&) { return QColor(255, 255, 0); }},
              {.col = RetirementColumn::IncomeTax, .field = "income_tax_amt", .format = "#,##0"},
              {.col = RetirementColumn::ResidentTax, .field = "resid_tax_amt", .format = "#,##0"},
              {.col = RetirementColumn::Deductions, .field = "deduc_tot_amt", .format = "#,##0"},
              {.col = RetirementColumn::NetPay, .field = "real_pay_amt", .format = "#,##0"}},
             options);
}
