#include "monthlysalespage.h"

#include "connections.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "messages.h"
#include "recordset.h"
#include "sale2_conditions.h"
#include "servercalendar.h"

#include <QRadioButton>

using sale2::Header;
using sale2::Make;

namespace monthlysales {

namespace {
// The key columns of a branch over the summary (QZ) or the balance table (KR).
QString keys(const char* p)
{
    return QStringLiteral("to_char(f_get_jd(%1dgj),'yyyy/mm') dgjj, f_get_item('1',%1mcu) mcum, %1mcu mcu, "
                          "f_get_item('2',%1an8) an8m, %1an8 an8")
        .arg(QLatin1String(p));
}

QString groupKeys(const char* p)
{
    return QStringLiteral("group  by %1mcu, %1an8, to_char(f_get_jd(%1dgj),'yyyy/mm')").arg(QLatin1String(p));
}
} // namespace

SqlBuilder Query(const Sale2Filter& f, int months, const ServerCalendar& cal)
{
    SqlBuilder q;
    const QString first = q.bind(cal.MonthFirst(months));
    const QString last = q.bind(cal.MonthLast(1));
    q.line(QStringLiteral("select dgjj, mcum, mcu, an8m, an8,"));
    q.line(QStringLiteral("       max(qzitwt) qzitwt, max(qzatxa) qzatxa, max(qzstam) qzstam, max(qzag) qzag,"));
    q.line(QStringLiteral("       max(kratxa) kratxa, max(kratxn) kratxn,"));
    q.line(QStringLiteral("       max(krstam) krstam, max(krpaap) krpaap, max(krenbl) krenbl, max(kricu) kricu"));
    q.line(QStringLiteral("from  (select ") + keys("qz") + QStringLiteral(","));
    q.line(QStringLiteral("              sum(qzitwt) / 10000.0 qzitwt, sum(qzatxa) qzatxa, sum(qzstam) qzstam, sum(qzag) qzag,"));
    q.line(QStringLiteral("              null kratxa, null kratxn, null krstam, null krpaap, null krenbl, null kricu"));
    q.line(QStringLiteral("       from   proddta.f58k4250"));
    q.line(QStringLiteral("       where  qzdgj >= ") + first + QStringLiteral(" and qzdgj <= ") + last);
    q.line(QStringLiteral("       ") + groupKeys("qz"));
    q.line(QStringLiteral("       union all"));
    q.line(QStringLiteral("       select ") + keys("kr") + QStringLiteral(","));
    q.line(QStringLiteral("              null, null, null, null, sum(kratxa), sum(kratxn), null, null, null, null"));
    q.line(QStringLiteral("       from   proddta.f58k4252"));
    q.line(QStringLiteral("       where  krdgj >= ") + first + QStringLiteral(" and krdgj <= ") + last);
    q.line(QStringLiteral("       ") + groupKeys("kr"));
    q.line(QStringLiteral("       union all"));
    q.line(QStringLiteral("       select ") + keys("kr") + QStringLiteral(","));
    q.line(QStringLiteral("              null, null, null, null, null, null, krstam, krpaap, krenbl, kricu"));
    q.line(QStringLiteral("       from   proddta.f58k4252"));
    QStringList endDays;
    for (qint64 day : cal.PreviousMonthEnds(months))
        endDays << q.bind(day);
    q.line(QStringLiteral("       where  krdgj in (") + endDays.join(QLatin1Char(',')) + QStringLiteral(")) a, proddta.f0101 b, tesmar.custgb"));
    q.line(QStringLiteral("where  a.an8 = b.aban8"));
    q.line(QStringLiteral("and    b.absic <> 'D         '"));
    sale2::AddCustomer(q, f.customer, f.byGroup, QStringLiteral("a.an8"));
    sale2::AddCustomerGroup(q, f.groupCode, QStringLiteral("aban8"));
    sale2::AddSalesman(q, f.salesman);
    if (!f.store.isEmpty())
        sale2::AddStore(q, QStringLiteral("a.mcu"), f.store, sale2::StoreMatch::Suffix);
    else
        sale2::AddManagedStores(q, QStringLiteral("a.mcu"));
    sale2::AddFixedRegionStores(q, QStringLiteral("a.mcu"), f.region);
    q.line(QStringLiteral("group  by an8, dgjj, an8m, mcu, mcum"));
    q.line(QStringLiteral("order  by an8, dgjj, an8m, mcu, mcum"));
    return q;
}

int Fill(FlexGrid& grid, RecordSet& rs, int months)
{
    const QString amount = QStringLiteral("#,###");
    const QColor sales(254, 232, 255), paid(192, 255, 192), position(242, 238, 255);
    const auto band = [](const QColor& c) { return [c](const RecordSet&) { return c; }; };
    const auto field = [&](int col, const char* name, const QColor& colour) {
        return GridColumn{.col = col, .field = QString::fromLatin1(name), .format = amount,
                          .backColor = colour.isValid() ? GridColorRule(band(colour)) : GridColorRule()};
    };
    const QList<GridColumn> columns{
        {.col = 1, .field = QStringLiteral("mcum"), .prefix = QStringLiteral(" ")},
        {.col = 2, .field = QStringLiteral("an8")},
        {.col = 3, .field = QStringLiteral("an8m"), .prefix = QStringLiteral(" ")},
        {.col = 4, .field = QStringLiteral("dgjj"), .prefix = QStringLiteral(" "), .backColor = band(sales)},
        field(5, "qzitwt", sales),
        field(6, "qzatxa", sales),
        field(7, "qzstam", sales),
        field(8, "qzag", paid),
        field(9, "kratxa", paid),
        field(10, "kratxn", paid),
        // Missing when the month has no collection row.
        {.col = 11, .format = amount,
         .text = [](const RecordSet& r) {
             if (r.isNull(QStringLiteral("kratxa")) || r.isNull(QStringLiteral("kratxn")))
                 return QString();
             return QString::number(r.number(QStringLiteral("kratxa")) + r.number(QStringLiteral("kratxn")), 'f', 0);
         },
         .backColor = band(position)},
        field(12, "krstam", position),
        field(13, "krpaap", position),
        field(14, "krenbl", paid),
        field(15, "kricu", QColor()),
    };
    GridFillOptions o;
    o.rowHeight = 300;
    const int n = FillGrid(grid, rs, columns, o);
    if (months > 1) {
        RedrawOff off(grid);
        for (int r = 2; r <= n; ++r) {
            if (grid.TextMatrix(r, 2) == grid.TextMatrix(r - 1, 2))
                continue;
            for (int c = 0; c < 16 && c < grid.Cols(); ++c)
                grid.setCellBackColor(r - 1, c, kBlockEnd);
        }
    }
    return n;
}

} // namespace monthlysales

MonthlySalesPage::MonthlySalesPage(Sale2Context& context, QWidget* parent)
    : Sale2Page(QStringLiteral("월별영업현황"), context, parent)
{
    setObjectName(QStringLiteral("MonthlySalesPage"));
    for (int i = 0; i < 12; ++i) {
        Opt3M[i] = new QRadioButton(QStringLiteral("%1개월").arg(i + 1), this);
        Opt3M[i]->setObjectName(QStringLiteral("Opt3M_%1").arg(i));
        PlaceOnPage(Opt3M[i], 120 + i * 900, 430, 880, 240);
    }
    Opt3M[Months3]->setChecked(true);
    Msfg2 = Make<FlexGrid>(this, "Msfg2");
    PlaceOnPage(Msfg2, 60, 750, 13200, 7815);
    connect(Msfg2, &FlexGrid::Click, this, [this] { GridSortByHeaderNum(*Msfg2); });
    SumSelections(Msfg2);
}

void MonthlySalesPage::LayoutGrids()
{
    sale2::SetHeaders(*Msfg2, QList<Header>{{"No", 500}, {"직매소", 1200}, {"거래코드", 800}, {"거래처명", 2000},
                                            {"일자", 850}, {"중량(KG)", 1200}, {"공급가", 1200}, {"부가세", 1200},
                                            {"합계액", 1300}, {"현금수금", 1300}, {"어음수금", 1200}, {"수금합계", 1300},
                                            {"미경과어음", 1200}, {"부도어음", 1200}, {"미수금", 1300}, {"회전일", 700}});
}

void MonthlySalesPage::FitHeight(int h)
{
    AskHeight(Msfg2, h - 3150);
}

void MonthlySalesPage::FitWidth(int w)
{
    AskWidth(Msfg2, w - 500);
}

void MonthlySalesPage::CmdM_Click()
{
    const Sale2Filter f = Context().Filter();
    if (!sale2::CheckStoreAndRegion(f, false))
        return;
    if (Context().CurrentPage() != 1)
        return;
    int months = 0;
    for (int i = 0; i < 12; ++i)
        if (Opt3M[i]->isChecked())
            months = i + 1;
    if (months < 1 || months > 12) {
        MsgBox(QStringLiteral("개월수 선택이 잘못되었습니다."), MsgButton::Ok);
        return;
    }
    Msfg2->setRows(1);
    const ServerCalendar cal = ServerCalendar::Read();
    if (!cal.isValid())
        return;
    RecordSet rs;
    if (!OpenQuery(monthlysales::Query(f, months, cal), rs))
        return;
    BusyCursor busy;
    monthlysales::Fill(*Msfg2, rs, months);
}
