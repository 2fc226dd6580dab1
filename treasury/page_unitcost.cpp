#include "page_unitcost.h"

#include "connections.h"
#include "controls.h"
#include "flexgrid.h"
#include "gridfill.h"
#include "gridroutines.h"
#include "loginstate.h"
#include "messages.h"
#include "numberformat.h"
#include "ledgerquery.h"
#include "page_monthclose.h"
#include "routines.h"
#include "treasurygrids.h"
#include "twips.h"
#include "writefailedbox.h"
#include "pagefit.h"

#include <QDateEdit>
#include <cmath>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

using namespace treasury;

namespace {
// Top of the inner pages' grids, in the inner tab set's coordinates.
constexpr int kInnerGridTop = 700;
constexpr int kInnerRowTop = 395;

QString monthText(const QDate& d)
{
    return d.toString(QStringLiteral("yyyyMM"));
}

QDate monthEnd(const QDate& d)
{
    return QDate(d.year(), d.month(), 1).addMonths(1).addDays(-1);
}

qint64 julian(const QDate& d)
{
    return qint64(ToJulian(d));
}

// Ledger lines of object 51310 in the window of Julian days [s, e] (bound), summed per item of
// their explanation: the deemed-input (JT) and transport (PV on 50TRAN) costs.
void costByExplanation(SqlBuilder& q, qint64 s, qint64 e, const QString& conditions, const QString& alias)
{
    q.line(QStringLiteral("left join (select trim(GLEXR) item,sum(GLAA) amt"));
    q.line(QStringLiteral("           from   proddta.f0911"));
    q.line(QStringLiteral("           where  GLDGJ >= ") + q.bind(s) + QStringLiteral(" and GLDGJ <= ") + q.bind(e));
    q.line(QStringLiteral("           and    ") + conditions);
    q.line(QStringLiteral("           group  by trim(GLEXR)) ") + alias + QStringLiteral(" on r.item = ") + alias
           + QStringLiteral(".item"));
}

// The unit cost of a row: the receipt amount and the three costs (a missing one 0) over the kilograms.
QString unitCost()
{
    return QStringLiteral("round((nvl(r.amt,0) + nvl(b.amt,0) + nvl(c.amt,0) + nvl(d.amt,0)) / r.kg,4)");
}

// Rounded to 4 decimals, halves away from zero as the server rounds.
double round4(double v)
{
    return std::round(v * 10000.0) / 10000.0;
}

QColor totalYellow()
{
    return Bgr(0x0000FFFF);
}
} // namespace

namespace treasury {

QString UnitCostQuestion(const QDate& month)
{
    return month.toString(QStringLiteral("yyyy")) + QStringLiteral("년 ") + month.toString(QStringLiteral("MM"))
           + QStringLiteral("월의 내용을 삭제하고 다시 생성하시겠습니까?");
}

SqlBuilder UnitCostDelete(const QDate& month, int mode)
{
    // Only the rows the insert writes again: the other kinds of the month stay.
    SqlBuilder q;
    q.line(QStringLiteral("delete from tesmar.ingrd where 년월 = ") + q.bind(monthText(month)) + QStringLiteral(" and 누적구분 = ")
           + q.bind(mode) + QStringLiteral(" and 구분 = 'QZ10'"));
    return q;
}

SqlBuilder UnitCostInsert(const QDate& month, int mode, const QString& userId, const QString& ip)
{
    // The ERP window runs from 1 January of the month's year to the month's end.
    const qint64 s = julian(QDate(month.year(), 1, 1));
    const qint64 e = julian(monthEnd(month));
    const QString m = monthText(month);
    const QString carriedFrom = mode == kCostCumulative ? QString::number(month.year() - 1) + QStringLiteral("12") : m;
    SqlBuilder q;
    q.line(QStringLiteral("insert into tesmar.ingrd (년월,구분,코드,누적구분,중량,입고금액,의제매입,수입부대,국내운반,단가,금액,입력자,입력일,입력IP)"));
    q.line(QStringLiteral("select ") + q.bind(m) + QStringLiteral(",'QZ10',r.item,") + q.bind(mode)
           + QStringLiteral(",r.kg,r.amt,b.amt,c.amt,d.amt,"));
    q.line(QStringLiteral("       ") + unitCost() + QLatin1Char(','));
    q.line(QStringLiteral("       ") + unitCost() + QLatin1Char(','));
    q.line(QStringLiteral("       ") + q.bind(userId) + QStringLiteral(",sysdate,") + q.bind(ip));
    // R: the receipts of the window per item, each with the item's purchase amount once, and the
    // carried rows, every row counted.
    q.line(QStringLiteral("from  (select item,sum(kg) kg,sum(amt) amt"));
    q.line(QStringLiteral("       from  (select x.item,x.kg,p.amt"));
    q.line(QStringLiteral("              from  (select trim(ILLITM) item,sum(ILTRQT * ") + KilogramsPerUnit(QStringLiteral("ILTRUM"))
           + QStringLiteral(") / 100.0 kg"));
    q.line(QStringLiteral("                     from   proddta.f4111"));
    q.line(QStringLiteral("                     where  ILDGL >= ") + q.bind(s) + QStringLiteral(" and ILDGL <= ") + q.bind(e));
    q.line(QStringLiteral("                     and    ILGLPT = 'QZ10'"));
    q.line(QStringLiteral("                     and    ILDCT in ('IU','I8','OV','PI','I7')"));
    q.line(QStringLiteral("                     group  by trim(ILLITM)) x"));
    q.line(QStringLiteral("              left join (select trim(PRLITM) item,sum(round(decode(PRAOPN,0,PRAPTD,PRAOPN))) amt"));
    q.line(QStringLiteral("                         from   proddta.f43121"));
    q.line(QStringLiteral("                         where  PRDGL >= ") + q.bind(s) + QStringLiteral(" and PRDGL <= ") + q.bind(e));
    q.line(QStringLiteral("                         and    PRMATC = '1'"));
    q.line(QStringLiteral("                         group  by trim(PRLITM)) p on x.item = p.item"));
    q.line(QStringLiteral("              union all"));
    q.line(QStringLiteral("              select 코드,중량,입고금액"));
    q.line(QStringLiteral("              from   tesmar.ingrd"));
    q.line(QStringLiteral("              where  구분 = 'QZ10' and 누적구분 = ") + q.bind(mode) + QStringLiteral(" and 중량 > 0"));
    q.line(QStringLiteral("              and    년월 >= ") + q.bind(carriedFrom) + QStringLiteral(" and 년월 < ") + q.bind(m)
           + QStringLiteral(")"));
    q.line(QStringLiteral("       group  by item) r"));
    costByExplanation(q, s, e, QStringLiteral("GLDCT = 'JT' and GLOBJ = '51310 '"), QStringLiteral("b"));
    // C: the import costs of an order, given whole to every item of the import receipts of that
    // order (the item codes of the receipts trimmed, as those of R are).
    q.line(QStringLiteral("left join (select o.item,sum(g.amt) amt"));
    q.line(QStringLiteral("           from  (select GLPO,sum(GLAA) amt"));
    q.line(QStringLiteral("                  from   proddta.f0911"));
    q.line(QStringLiteral("                  where  GLDGJ >= ") + q.bind(s) + QStringLiteral(" and GLDGJ <= ") + q.bind(e));
    q.line(QStringLiteral("                  and    GLLT = 'AA' and GLDCT = 'JE' and GLOBJ = '51310 ' and GLSUB = 'XRL     '"));
    q.line(QStringLiteral("                  group  by GLPO) g"));
    q.line(QStringLiteral("           join  (select distinct PRDOCO,trim(PRLITM) item"));
    q.line(QStringLiteral("                  from   proddta.f43121"));
    q.line(QStringLiteral("                  where  PRMATC = '1' and PRDCTO = 'OF') o on o.PRDOCO = g.GLPO"));
    q.line(QStringLiteral("           group  by o.item) c on r.item = c.item"));
    costByExplanation(q, s, e, QStringLiteral("GLDCT = 'PV' and GLOBJ = '51310 ' and GLSUB = '50TRAN  '"), QStringLiteral("d"));
    q.line(QStringLiteral("order  by r.item"));
    return q;
}

QStringList UnitCostKinds(const QString& text)
{
    const QString t = text.trimmed().toUpper();
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char(','));
}

SqlBuilder UnitCostListStatement(const QDate& from, const QDate& to, int mode, const QString& kinds, const QString& item)
{
    SqlBuilder q;
    q.line(QStringLiteral("select a.*,f_get_item('18',a.코드) cdnm"));
    q.line(QStringLiteral("from   tesmar.ingrd a"));
    q.line(QStringLiteral("where  a.년월 >= ") + q.bind(monthText(from)) + QStringLiteral(" and a.년월 <= ") + q.bind(monthText(to)));
    q.line(QStringLiteral("and    a.누적구분 = ") + q.bind(mode));
    const QStringList k = UnitCostKinds(kinds);
    if (!k.isEmpty())
        q.line(QStringLiteral("and    a.구분 in (") + q.bindList(k) + QLatin1Char(')'));
    const QString pattern = item.trimmed().toUpper();
    if (!pattern.isEmpty())
        q.line(QStringLiteral("and    a.코드 like ") + q.bind(pattern));
    return q;
}

SqlBuilder UnitCostRollForwardStatement(const QDate& month)
{
    const QString f = monthText(month);
    const QString kinds = QStringLiteral("('QZ10','QZ20','QZ30','QZ40','QZ50')");
    SqlBuilder q;
    q.line(QStringLiteral("select trim(i.IMLITM) item,i.IMGLPT glpt,f_get_item('18',i.IMLITM) itemnm,"));
    q.line(QStringLiteral("       a.중량 a1,a.금액 a2,b.중량 b1,b.금액 b2,c.중량 c1,c.금액 c2,d.wt d1,d.amt d2"));
    q.line(QStringLiteral("from   proddta.f4101 i"));
    q.line(QStringLiteral("left join (select 코드,중량,금액 from tesmar.ingrd"));
    q.line(QStringLiteral("           where  년월 = ") + q.bind(QString::number(month.year() - 1) + QStringLiteral("12"))
           + QStringLiteral(" and 구분 in ") + kinds + QStringLiteral(" and 누적구분 = 1) a on trim(i.IMLITM) = a.코드"));
    q.line(QStringLiteral("left join (select 코드,decode(구분,'QZ20',-1,'QZ30',-1,'QZ40',-1,1) * nvl(중량,0) 중량,"));
    q.line(QStringLiteral("                  decode(구분,'QZ20',-1,'QZ30',-1,'QZ40',-1,1) * nvl(금액,0) 금액"));
    q.line(QStringLiteral("           from   tesmar.ingrd"));
    q.line(QStringLiteral("           where  년월 = ") + q.bind(f) + QStringLiteral(" and 구분 in ") + kinds
           + QStringLiteral(" and 누적구분 = 1) b on trim(i.IMLITM) = b.코드"));
    q.line(QStringLiteral("left join (select 코드,중량,금액 from tesmar.ingrd"));
    q.line(QStringLiteral("           where  년월 = ") + q.bind(f)
           + QStringLiteral(" and 구분 = 'QZ99' and 누적구분 = 1) c on trim(i.IMLITM) = c.코드"));
    q.line(QStringLiteral("left join (select x.ILGLPT,x.item,x.단가,sum(x.qty) wt,sum(x.qty) * x.단가 amt"));
    q.line(QStringLiteral("           from  (select l.ILGLPT,trim(l.ILLITM) item,l.ILTRQT / 100 qty,u.단가"));
    q.line(QStringLiteral("                  from   proddta.f4111 l"));
    q.line(QStringLiteral("                  left join (select 코드,단가 from tesmar.ingrd"));
    q.line(QStringLiteral("                             where  년월 = ") + q.bind(f)
           + QStringLiteral(" and 구분 <> 'QZ99' and 누적구분 = 1) u on trim(l.ILLITM) = u.코드"));
    q.line(QStringLiteral("                  where  l.ILDCT = 'I9'"));
    q.line(QStringLiteral("                  and    l.ILDGL >= ") + q.bind(julian(QDate(month.year(), month.month(), 1)))
           + QStringLiteral(" and l.ILDGL <= ") + q.bind(julian(monthEnd(month))) + QStringLiteral(") x"));
    q.line(QStringLiteral("           group  by x.ILGLPT,x.item,x.단가) d on trim(i.IMLITM) = d.item"));
    q.line(QStringLiteral("where  i.IMGLPT >= 'QZ10' and i.IMGLPT <= 'QZ50'"));
    q.line(QStringLiteral("and   (nvl(a.중량,0) > 0 or nvl(b.중량,0) > 0 or nvl(c.중량,0) > 0 or nvl(d.wt,0) > 0)"));
    return q;
}

SqlBuilder BomBreakdownStatement(const QDate& from, const QDate& to, const QString& item)
{
    const qint64 first = PeriodNumber(from);
    const qint64 last = PeriodNumber(to);
    SqlBuilder q;
    q.line(QStringLiteral("select a.ildoc,f_get_jd(b.iltrdj) trdj,a.illitm,f_get_item('18',a.illitm) alitm,"));
    q.line(QStringLiteral("       a.ilglpt,b.illitm billitm,f_get_item('18',b.illitm) blitm,b.ilglpt bilglpt,b.trqt,c.단가,"
                          "b.iltrqt * c.단가 amt"));
    q.line(QStringLiteral("from  (select distinct ildoc,ilglpt,trim(ILLITM) ILLITM"));
    q.line(QStringLiteral("       from   proddta.f4111"));
    q.line(QStringLiteral("       where  ILDGL >= f_get_dj(") + q.bind(first) + QStringLiteral(")"));
    q.line(QStringLiteral("       and    ILDGL <= f_get_dj(") + q.bind(last) + QStringLiteral(")"));
    q.line(QStringLiteral("       and    ILDCTO = 'WO'"));
    q.line(QStringLiteral("       and    ILDCT = 'IC'"));
    q.line(QStringLiteral("       and    ILLITM like ") + q.likePrefix(item) + QStringLiteral(") a"));
    q.line(QStringLiteral("join  (select ILDOC,iltrdj,trim(ILLITM) ILLITM,ilglpt,"
                          "decode(ilglpt,'QZ10',decode(substr(illitm,1,1),'9',0,sum(ILTRQT) / 100.0),sum(ILTRQT) / 100.0) TRQT,"
                          "(sum(ILTRQT) / 100.0) iltrqt"));
    q.line(QStringLiteral("       from   proddta.f4111"));
    q.line(QStringLiteral("       where  ILDGL >= f_get_dj(") + q.bind(first) + QStringLiteral(")"));
    q.line(QStringLiteral("       and    ILDGL <= f_get_dj(") + q.bind(last) + QStringLiteral(")"));
    q.line(QStringLiteral("       and    ILGLPT in ('QZ10','QZ20')"));
    q.line(QStringLiteral("       and    ILDCT = 'IM'"));
    q.line(QStringLiteral("       group  by ILDOC,iltrdj,ILLITM,ilglpt) b on a.ildoc = b.ildoc"));
    q.line(QStringLiteral("left join (select 코드,avg(단가) 단가"));
    q.line(QStringLiteral("           from   tesmar.ingrd"));
    q.line(QStringLiteral("           where  년월 >= ") + q.bind(QString::number(from.year() - 1) + QStringLiteral("12")));
    q.line(QStringLiteral("           and    년월 <= ") + q.bind(QString::number(last).left(6)));
    q.line(QStringLiteral("           and    구분 in ('QZ10','QZ20')"));
    q.line(QStringLiteral("           and    누적구분 = 1"));
    q.line(QStringLiteral("           group  by 코드) c on b.illitm = c.코드"));
    q.line(QStringLiteral("order  by a.ildoc,b.iltrdj,a.illitm,b.illitm"));
    return q;
}

} // namespace treasury

PageUnitCost::PageUnitCost(QWidget* parent)
    : TreasuryPage(QStringLiteral("제품원가"), parent)
{
    setObjectName(QStringLiteral("PageUnitCost"));
    // The inner tab set fills the page; the period and the inquiry button stand right of its tabs.
    SSTab2 = new QTabWidget(this);
    KeepGridsInside(SSTab2);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    PlaceOnPage(SSTab2, kGridLeft, kRowTop, 18055, 6300);

    Shape2 = new QFrame(this);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setFrameShape(QFrame::Box);
    PlaceOnPage(Shape2, 7700, kRowTop - 30, 10300, 390);
    Frame4 = new QGroupBox(this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    PlaceOnPage(Frame4, 7800, kRowTop - 15, 2100, 360);
    OptCum[0] = new QRadioButton(QStringLiteral("누적"), Frame4);
    OptCum[0]->setObjectName(QStringLiteral("OptCum0"));
    Place(OptCum[0], 90, 45, 800, 270);
    OptCum[1] = new QRadioButton(QStringLiteral("해당월"), Frame4);
    OptCum[1]->setObjectName(QStringLiteral("OptCum1"));
    Place(OptCum[1], 950, 45, 1050, 270);
    OptCum[0]->setChecked(true);
    DTP3 = MakeDatePicker(this, "DTP3");
    PlaceOnPage(DTP3, 10000, kRowTop, 1500, kBoxHeight);
    Label26 = PageLabel(this, "Label26", QStringLiteral("~"), 11600, kRowTop + 45);
    DTP4 = MakeDatePicker(this, "DTP4");
    PlaceOnPage(DTP4, 11850, kRowTop, 1500, kBoxHeight);
    Cmd41 = PictureButton(this, "Cmd41", QStyle::SP_BrowserReload, QString(), QStringLiteral("조회"));
    PlaceOnPage(Cmd41, 13450, kRowTop - 15, 450, 345);
    Label25 = PageLabel(this, "Label25", QStringLiteral("※ 생성은 1개월씩만 가능"), 14000, kRowTop + 45);
    for (QWidget* w : std::initializer_list<QWidget*>{Shape2, Frame4, DTP3, Label26, DTP4, Cmd41, Label25})
        w->raise();

    // Inner page "원료~제품 원가".
    SSTab2Page0 = new QWidget;
    SSTab2Page0->setObjectName(QStringLiteral("SSTab2Page0"));
    Label27 = PageLabel(SSTab2Page0, "Label27", QStringLiteral("조회조건 ☞"), 120, kInnerRowTop + 45);
    Label28 = PageLabel(SSTab2Page0, "Label28", QStringLiteral("구분"), 1500, kInnerRowTop + 45);
    TxtKc = PageTextBox(SSTab2Page0, "TxtKc", 1950, kInnerRowTop, 2000);
    TxtKc->setPlaceholderText(QStringLiteral("(예  QZ10,QZ20 )"));
    Label29 = PageLabel(SSTab2Page0, "Label29", QStringLiteral("원료(제품)"), 4100, kInnerRowTop + 45);
    TxtItem0 = PageTextBox(SSTab2Page0, "TxtItem0", 4950, kInnerRowTop, 1500);
    Cmd42 = PageButton(SSTab2Page0, "Cmd42", QStringLiteral("단가생성"), 6600, kInnerRowTop - 15, 1100);
    Command2 = PageButton(SSTab2Page0, "Command2", QStringLiteral("단가생성"), 7800, kInnerRowTop - 15, 1100);
    Msfg40 = PageGrid(SSTab2Page0, "Msfg40", kGridLeft, kInnerGridTop, 17900, 5300);
    Msfg40s = PageGrid(SSTab2Page0, "Msfg40s", kGridLeft, kMsfg40sTop, 17900, 1000);
    Msfg40s->hide();
    SSTab2->addTab(SSTab2Page0, QStringLiteral("원료~제품 원가"));

    auto* page1 = new QWidget;
    page1->setObjectName(QStringLiteral("SSTab2Page1"));
    Msfg41 = PageGrid(page1, "Msfg41", kGridLeft, kInnerRowTop, 17900, 5300);
    SSTab2->addTab(page1, QStringLiteral("집계내역"));
    auto* page2 = new QWidget;
    page2->setObjectName(QStringLiteral("SSTab2Page2"));
    Msfg42 = PageGrid(page2, "Msfg42", kGridLeft, kInnerRowTop, 17900, 5300);
    SSTab2->addTab(page2, QStringLiteral("BOM"));
    SSTab2->addTab(new QWidget, QStringLiteral("제품"));
    SSTab2->addTab(new QWidget, QStringLiteral("상품"));

    connect(Cmd42, &QPushButton::clicked, this, &PageUnitCost::Cmd42_Click);
    connect(Command2, &QPushButton::clicked, this, &PageUnitCost::Cmd42_Click);
    connect(Cmd41, &QToolButton::clicked, this, &PageUnitCost::Cmd41_Click);
    connect(Msfg40, &FlexGrid::Click, this, [this] { GridSortByHeaderNum(*Msfg40); });
    connect(Msfg41, &FlexGrid::Click, this, [this] { GridSortByHeaderNum(*Msfg41); });
    connect(Msfg40s, &FlexGrid::Click, this, [this] { GridSortByHeaderNum(*Msfg40s); });
    connect(Msfg40, &FlexGrid::DblClick, this, &PageUnitCost::Msfg40_DblClick);
    connect(Msfg40s, &FlexGrid::DblClick, this, &PageUnitCost::Msfg40s_DblClick);
}

void PageUnitCost::Msfg40_DblClick()
{
    const int row = Msfg40->Row();
    if (Msfg40->Rows() <= 1 || row < 1 || row >= Msfg40->Rows())
        return;
    // A raw material has no breakdown; the total row (no code) names no item.
    const QString item = Msfg40->TextMatrix(row, 3).trimmed();
    if (Msfg40->TextMatrix(row, 2) == u"QZ10" || item.isEmpty())
        return;
    const QDate first = DTP3->date();
    const QDate from(first.year(), first.month(), 1);
    const QDate to = monthEnd(DTP4->date());
    Msfg40s->show();
    Msfg40s->raise();
    Msfg40s->setRows(1);
    BusyCursor busy;
    RecordSet rs;
    if (!OpenQuery(BomBreakdownStatement(from, to, item), rs))
        return;
    const QString figure = QStringLiteral("###,##0");
    const QList<GridColumn> columns{
        {.col = 1, .field = QStringLiteral("ildoc")},
        {.col = 2, .field = QStringLiteral("trdj"), .format = QStringLiteral("yyyy-mm-dd")},
        {.col = 3, .field = QStringLiteral("ilglpt")},
        {.col = 4, .field = QStringLiteral("illitm")},
        {.col = 5, .field = QStringLiteral("alitm")},
        {.col = 6, .field = QStringLiteral("bilglpt")},
        {.col = 7, .field = QStringLiteral("billitm")},
        {.col = 8, .field = QStringLiteral("blitm"), .totalText = QStringLiteral("   합 계")},
        {.col = 9, .field = QStringLiteral("trqt"), .format = figure, .total = GridTotal::Sum},
        {.col = 10, .field = QStringLiteral("단가"), .format = figure},
        {.col = 11, .field = QStringLiteral("amt"), .format = figure, .total = GridTotal::Sum},
    };
    GridFillOptions options;
    options.rowHeight = 300;
    options.totalRow = true;
    options.totalBackColor = totalYellow();
    FillGrid(*Msfg40s, rs, columns, options);
    rs.close();
}

void PageUnitCost::Msfg40s_DblClick()
{
    Msfg40s->hide();
}

int PageUnitCost::CostMode() const
{
    return OptCum[0]->isChecked() ? kCostCumulative : kCostMonth;
}

void PageUnitCost::Cmd42_Click()
{
    // The page's tab is its right: while the load keeps it off, nothing is rebuilt.
    if (!isEnabled())
        return;
    const QDate month = DTP3->date();
    const int mode = CostMode();
    if (MsgBox(UnitCostQuestion(month), MsgButton::Ok | MsgButton::Cancel, MsgIcon::Exclamation, QStringLiteral("확인"))
        != MsgButton::Ok)
        return;
    const QList<SqlBuilder> statements{UnitCostDelete(month, mode), UnitCostInsert(month, mode, gUserId, GetLocalIp())};
    DbError failure;
    bool ok = false;
    {
        BusyCursor busy;
        ok = WriteUnderProgress(this, QStringLiteral("Cmd42_Click"), QStringLiteral("생성 중입니다..."), statements, &failure);
    }
    if (!ok) {
        WriteFailedBox(failure);
        return;
    }
    MsgBox(QStringLiteral("생성완료하였습니다."));
}

void PageUnitCost::Cmd41_Click()
{
    BusyCursor busy;
    switch (SSTab2->currentIndex()) {
    case 0: listCosts(); break;
    case 1: rollForward(); break;
    case 2: Msfg42->setRows(1); break;
    default: break;   // "제품" and "상품" hold nothing
    }
}

void PageUnitCost::listCosts()
{
    Msfg40->setRows(1);
    RecordSet rs;
    if (!OpenQuery(UnitCostListStatement(DTP3->date(), DTP4->date(), CostMode(), TxtKc->text(), TxtItem0->text()), rs))
        return;
    const QString figure = QStringLiteral("###,##0");
    const QString cost = QStringLiteral("###,###.0000");
    const auto sum = [&figure](int col, const char* field) {
        return GridColumn{.col = col, .field = QString::fromUtf8(field), .format = figure, .total = GridTotal::Sum};
    };
    const QList<GridColumn> columns{
        {.col = 1, .field = QStringLiteral("년월"), .format = QStringLiteral("####-##"), .align = flexAlignCenterCenter},
        {.col = 2, .field = QStringLiteral("구분")},
        {.col = 3, .field = QStringLiteral("코드"), .prefix = QStringLiteral(" ")},
        {.col = 4, .field = QStringLiteral("cdnm"), .totalText = QStringLiteral("   합 계")},
        sum(5, "중량"),
        sum(6, "입고금액"),
        sum(7, "의제매입"),
        sum(8, "수입부대"),
        sum(9, "국내운반"),
        {.col = 10, .field = QStringLiteral("단가"), .format = cost},
        {.col = 11, .field = QStringLiteral("금액"), .format = cost},
        {.col = 12, .field = QStringLiteral("입력자"), .align = flexAlignCenterCenter},
        {.col = 13, .field = QStringLiteral("입력일")},
    };
    GridFillOptions options;
    options.rowHeight = 300;
    options.totalRow = true;
    options.totalBackColor = totalYellow();
    const int n = FillGrid(*Msfg40, rs, columns, options);
    // The amount total leaves out the QZ10 rows, whose amount is their unit cost.
    double amount = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        if (rs.text(QStringLiteral("구분")) != QLatin1String("QZ10"))
            amount += rs.number(QStringLiteral("금액"));
    Msfg40->setTextMatrix(n + 1, 11, DisplayPattern(figure).format(amount));
    rs.close();
}

void PageUnitCost::rollForward()
{
    Msfg41->setRows(1);
    RecordSet rs;
    if (!OpenQuery(UnitCostRollForwardStatement(DTP3->date()), rs))
        return;
    const QString figure = QStringLiteral("#,##0");
    // An empty value shows 0 in these columns.
    const auto zeroed = [&figure](int col, const char* field) {
        const QString name = QString::fromLatin1(field);
        return GridColumn{.col = col, .format = figure, .text = [name](const RecordSet& r) { return QString::number(r.number(name), 'f', 4); },
                          .total = GridTotal::Sum};
    };
    const auto stock = [](const RecordSet& r) {
        struct { double w, v, d1, d2; } x{r.number(QStringLiteral("a1")) + r.number(QStringLiteral("b1")) - r.number(QStringLiteral("c1")),
                                          r.number(QStringLiteral("a2")) + r.number(QStringLiteral("b2")) - r.number(QStringLiteral("c2")),
                                          r.number(QStringLiteral("d1")), r.number(QStringLiteral("d2"))};
        return x;
    };
    const QList<GridColumn> columns{
        {.col = 1, .field = QStringLiteral("glpt")},
        {.col = 2, .field = QStringLiteral("item"), .align = flexAlignCenterCenter, .prefix = QStringLiteral(" ")},
        {.col = 3, .field = QStringLiteral("itemnm"), .totalText = QStringLiteral("합계")},
        zeroed(4, "a1"),
        zeroed(5, "a2"),
        {.col = 6, .field = QStringLiteral("b1"), .format = figure, .total = GridTotal::Sum},
        {.col = 7, .field = QStringLiteral("b2"), .format = figure, .total = GridTotal::Sum},
        zeroed(8, "c1"),
        zeroed(9, "c2"),
        zeroed(10, "d1"),
        // A reclassification out without a unit cost gets the average cost of the stock; with no
        // stock weight the average is undefined and the cell stays empty.
        {.col = 11, .format = figure, .text = [stock](const RecordSet& r) {
             const auto x = stock(r);
             if (x.d1 < 0 && x.d2 == 0)
                 return x.w == 0 ? QString() : QString::number(round4(x.v / x.w * x.d1), 'f', 4);
             return QString::number(x.d2, 'f', 4);
         }},
        {.col = 12, .format = figure, .text = [stock](const RecordSet& r) { return QString::number(stock(r).w + stock(r).d1, 'f', 4); }},
        {.col = 13, .format = figure, .text = [stock](const RecordSet& r) {
             const auto x = stock(r);
             if (x.v == 0 || x.w == 0)
                 return QString();
             return QString::number(round4(x.v / x.w * x.d1) + x.v, 'f', 4);
         }},
    };
    GridFillOptions options;
    options.rowHeight = 300;
    options.totalRow = true;
    options.totalBackColor = totalYellow();
    const int n = FillGrid(*Msfg41, rs, columns, options);
    Msfg41->setCellAlignment(n + 1, 3, flexAlignCenterCenter);
    // The total of the reclassification amounts is of the stored amounts, not the derived ones.
    double d2 = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        d2 += rs.number(QStringLiteral("d2"));
    Msfg41->setTextMatrix(n + 1, 11, DisplayPattern(figure).format(d2));
    rs.close();
}

void PageUnitCost::LayoutGrids()
{
    LayoutGrid(*Msfg40, UnitCostHeadings(), {Bgr(0x00C0FFFF), Bgr(0x00FFFFC0), Bgr(0x00FFFFFF)});
    LayoutGrid(*Msfg40s, BomDetailHeadings(), {Bgr(0x00C0FFC0), Bgr(0x00FFC0FF), Bgr(0x00FFFFFF)});
    LayoutGrid(*Msfg41, UnitCostSumHeadings(), {Bgr(0x00E8FFE6), Bgr(0x00C0E0FF), Bgr(0x00FFFFFF)});
    LayoutGrid(*Msfg42, BomHeadings(), {Bgr(0x00C0FFFF), Bgr(0x00FFFFC0), Bgr(0x00FFFFFF)});
}
