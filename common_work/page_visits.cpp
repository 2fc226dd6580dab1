#include "page_visits.h"

#include "commonworkgrids.h"
#include "commonworkpage.h"
#include "connections.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "recordset.h"

#include <QLabel>
#include <QLineEdit>

using namespace commonwork;

namespace {
// One blank before a text that is not empty.
GridTextRule blankBefore(const char* field)
{
    const QString name = QString::fromUtf8(field);
    return [name](const RecordSet& rs) {
        const QString t = rs.text(name);
        return t.isEmpty() ? t : QStringLiteral(" ") + t;
    };
}

// "●" for a mark other than 0.
GridTextRule dot(const char* field)
{
    const QString name = QString::fromUtf8(field);
    return [name](const RecordSet& rs) {
        return rs.isNull(name) || rs.number(name) == 0 ? QString() : QStringLiteral("●");
    };
}
} // namespace

PageVisits::PageVisits(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PageVisits"));
    Label3 = PageLabel(this, "Label3", QStringLiteral("이름"), 120, 445);
    Txt01 = PageTextBox(this, "Txt01", 600, 400, 1500);
    Label4 = PageLabel(this, "Label4", QStringLiteral("회사"), 2300, 445);
    Txt02 = PageTextBox(this, "Txt02", 2800, 400, 2200);
    LblWt = PageLabel(this, "LblWt", QString(), 5200, 445);
    Msfg00 = PageGrid(this, "Msfg00", 60, 750, 22200, 9800);
}

void PageVisits::LayoutGrids()
{
    LayoutGrid(*Msfg00, VisitHeadings());
}

void PageVisits::Query(const VisitFilter& f)
{
    RedrawOff redraw(*Msfg00);
    RecordSet rs;
    if (!OpenQuery(VisitStatement(f), rs)) {
        Msfg00->setRows(1);
        return;
    }
    static const QList<GridColumn> columns{
        {.col = VisitColumn::Day, .text = [](const RecordSet& r) {
             const QString d = r.text(QStringLiteral("일자"));
             return d.isEmpty() ? d : QStringLiteral(" ") + d.left(4) + QLatin1Char('/') + d.mid(4, 2) + QLatin1Char('/') + d.mid(6);
         }},
        {.col = VisitColumn::Name, .field = QStringLiteral("이름")},
        {.col = VisitColumn::Company, .prefix = QStringLiteral(" "), .text = [](const RecordSet& r) { return r.text(QStringLiteral("회사")); }},
        {.col = VisitColumn::Title, .text = blankBefore("제목")},
        {.col = VisitColumn::Content, .text = blankBefore("방문내용")},
        {.col = VisitColumn::Time1, .field = QStringLiteral("방문시간1")},
        {.col = VisitColumn::Time2, .field = QStringLiteral("방문시간2")},
        {.col = VisitColumn::Remark, .text = blankBefore("비고")},
        {.col = VisitColumn::Visited, .align = flexAlignCenterCenter, .text = dot("방문")},
        {.col = VisitColumn::Maintenance, .align = flexAlignCenterCenter, .text = dot("유지보수")},
        {.col = VisitColumn::EnteredDept, .field = QStringLiteral("입력부서")},
        {.col = VisitColumn::EnteredOn, .align = flexAlignLeftCenter, .text = blankBefore("입력일")},
        {.col = VisitColumn::EnteredBy, .field = QStringLiteral("입력자")},
    };
    GridFillOptions options;
    options.rowHeight = 300;
    FillGrid(*Msfg00, rs, columns, options);
}
