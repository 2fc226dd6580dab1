#include "page_vat.h"

#include "addressrules.h"
#include "connections.h"
#include "flexgrid.h"
#include "gridroutines.h"
#include "numberformat.h"
#include "routines.h"
#include "treasurygrids.h"
#include "twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace treasury;

namespace treasury {

QString VatPeriodTooLongText()
{
    return QStringLiteral("주문횟수가 많아 최대 4개월간 조회되고,최대 30000 line만 보여드립니다.");
}

namespace {
// The filters of the tax lines, typed codes compared with the stored ones trimmed.
void addVatFilters(SqlBuilder& q, const QString& docType, const QString& taxCode)
{
    if (const QString t = docType.trimmed(); !t.isEmpty())
        q.line(QStringLiteral("        AND   trim(TDDCTO) = ") + q.bind(t));
    if (const QString t = taxCode.trimmed(); !t.isEmpty())
        q.line(QStringLiteral("        AND   trim(TDEXR1) = ") + q.bind(t));
}

// The customer side: an address number with its current address (the row of its latest
// effective day) and its who's-who line 1, so that each number stands once.
void addCustomerView(SqlBuilder& q, bool customersOnly)
{
    q.line(QStringLiteral("       (SELECT a.aban8,trim(A.ABTAX) abtax,trim(A.ABALPH) abalph,trim(C.WWATTL) wwattl,"
                          "trim(C.WWALPH) wwalph,trim(B.ALADD1) aladd1"));
    q.line(QStringLiteral("        FROM   PRODDTA.F0101 A,PRODDTA.F0116 B, PRODDTA.F0111 C"));
    q.line(QStringLiteral("        Where  a.aban8 = b.ALAN8"));
    q.line(QStringLiteral("        AND    ") + erp::AddressInForce(QStringLiteral("b"), QStringLiteral("b.alan8")));
    q.line(QStringLiteral("        AND    A.ABAN8 = C.WWAN8"));
    if (customersOnly)
        q.line(QStringLiteral("        AND    a.abat1 = 'C  '"));
    q.line(QStringLiteral("        AND    C.WWIDLN = 1) b"));
    q.line(QStringLiteral("on     a.tdan8 = b.aban8"));
}
} // namespace

SqlBuilder VatLinesStatement(const QDate& from, const QDate& to, const QString& docType, const QString& taxCode)
{
    SqlBuilder q;
    q.line(QStringLiteral("select a.*,b.*"));
    q.line(QStringLiteral("From"));
    q.line(QStringLiteral("       (SELECT F_GET_JD(TDDSVJ) TDDSVJ,TDDCTO,TDAN8,TDATXA,TDSTAM,TDATXN,TDAG,TDEXR1,TDTXA1"));
    q.line(QStringLiteral("        From PRODDTA.F0018"));
    q.line(QStringLiteral("        Where TDDSVJ >= ") + q.bind(qint64(ToJulian(from))));
    q.line(QStringLiteral("        AND   TDDSVJ <= ") + q.bind(qint64(ToJulian(to))));
    addVatFilters(q, docType, taxCode);
    q.line(QStringLiteral("       ) a left join"));
    addCustomerView(q, true);
    return q;
}

SqlBuilder VatTotalsStatement(const QDate& from, const QDate& to, const QString& docType, const QString& taxCode)
{
    SqlBuilder q;
    q.line(QStringLiteral("select a.*,b.*"));
    q.line(QStringLiteral("From"));
    q.line(QStringLiteral("       (SELECT TDDCTO,TDAN8,SUM(TDATXA) TDATXA,SUM(TDSTAM) TDSTAM,SUM(TDATXN) TDATXN,SUM(TDAG) TDAG,"
                          "TDEXR1,TDTXA1"));
    q.line(QStringLiteral("        From PRODDTA.F0018"));
    q.line(QStringLiteral("        Where TDDSVJ >= f_get_dj(") + q.bind(PeriodNumber(from)) + QStringLiteral(") "));
    q.line(QStringLiteral("        AND   TDDSVJ <=  f_get_dj(") + q.bind(PeriodNumber(to)) + QStringLiteral(")"));
    addVatFilters(q, docType, taxCode);
    q.line(QStringLiteral("        GROUP  BY TDDCTO,TDAN8,TDEXR1,TDTXA1) a left join"));
    addCustomerView(q, false);
    return q;
}

QList<GridColumn> VatColumns(const RecordSet& rs, bool dated)
{
    const QString amount = QStringLiteral("#,##0");
    const int right = flexAlignRightCenter;
    QList<GridColumn> columns{
        {.col = 2, .field = QStringLiteral("TDDCTO")},
        {.col = 3, .field = QStringLiteral("TDAN8")},
        {.col = 4, .field = QStringLiteral("TDATXA"), .format = amount, .align = right},
        {.col = 5, .field = QStringLiteral("TDSTAM"), .format = amount, .align = right},
        {.col = 6, .field = QStringLiteral("TDATXN"), .format = amount, .align = right},
        {.col = 7, .field = QStringLiteral("TDAG"), .format = amount, .align = right},
        {.col = 8, .field = QStringLiteral("TDEXR1")},
        {.col = 9, .field = QStringLiteral("TDTXA1")},
        {.col = 10, .field = QStringLiteral("abtax")},
        // A blank before the name, the blank alone when there is none.
        {.col = 11, .field = QStringLiteral("abalph"), .prefix = QStringLiteral(" ")},
        {.col = 12, .field = QStringLiteral("wwattl")},
        {.col = 13, .field = QStringLiteral("wwalph")},
        {.col = 14, .field = QStringLiteral("aladd1")},
    };
    if (dated)
        columns.prepend({.col = 1, .text = StoredDay(rs, "TDDSVJ")});
    return columns;
}

} // namespace treasury

namespace {
// The four totals under their titles: left edge and width of each (twips).
constexpr int kTotalsLeft = 7800;
constexpr int kTotalWidth = 1800;
constexpr int kTotalsTitleTop = 6580;
constexpr int kTotalsTop = 6830;
} // namespace

PageVat::PageVat(QWidget* parent)
    : TreasuryPage(QStringLiteral("부가세조회"), parent)
{
    setObjectName(QStringLiteral("PageVat"));
    Label19 = PageLabel(this, "Label19", QStringLiteral("▒▒▒ 상세조회 ●"), 120, kRowTop + 45);
    Label22 = PageLabel(this, "Label22", QStringLiteral("구분"), 3000, kRowTop + 45);
    TxtDcto = PageTextBox(this, "TxtDcto", 3450, kRowTop, 500, 2, Qt::AlignCenter);
    Label23 = PageLabel(this, "Label23", QStringLiteral("세목"), 4150, kRowTop + 45);
    TxtExr1 = PageTextBox(this, "TxtExr1", 4600, kRowTop, 500, 2, Qt::AlignCenter);
    Msfg1 = PageGrid(this, "Msfg1", kGridLeft, kGridTop, 18055, 5700);

    Label20 = PageLabel(this, "Label20", QStringLiteral("▒ 거래처별 합계 ▒"), 120, 6700);
    CmdVqry = PageButton(this, "CmdVqry", QStringLiteral("조회"), 2700, 6620, 900);
    CmdVex = PageButton(this, "CmdVex", QStringLiteral("Excel"), 3700, 6620, 900);
    // The titles of the four totals, each centred over its total.
    QString titles = QStringLiteral("<table cellspacing=0 cellpadding=0><tr>");
    for (const char* t : {"과세", "세액", "비과세", "총금액"})
        titles += QStringLiteral("<td align=center width=%1>%2</td>").arg(px(kTotalWidth)).arg(QString::fromUtf8(t));
    titles += QStringLiteral("</tr></table>");
    Label21 = PageLabel(this, "Label21", titles, kTotalsLeft, kTotalsTitleTop);
    Label21->setTextFormat(Qt::RichText);
    PlaceOnPage(Label21, kTotalsLeft, kTotalsTitleTop, 4 * kTotalWidth, 240);
    QLabel** totals[] = {&Lbl1, &Lbl2, &Lbl3, &Lbl4};
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "Lbl" + QByteArray::number(i + 1);
        QLabel* l = PageLabel(this, name.constData(), QString(), 0, 0);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        PlaceOnPage(l, kTotalsLeft + i * kTotalWidth, kTotalsTop, kTotalWidth - 30, 285);
        *totals[i] = l;
    }
    MsfgV = PageGrid(this, "MsfgV", kGridLeft, kMsfgVTop, 18055, 1150);
    for (FlexGrid* g : {Msfg1, MsfgV})
        connect(g, &FlexGrid::Click, this, [g] { GridSortByHeaderNum(*g); });
    connect(CmdVex, &QPushButton::clicked, this, &PageVat::CmdVex_Click);
}

void PageVat::LayoutGrids()
{
    LayoutGrid(*Msfg1, VatHeadings(), {Bgr(0x00C0FFFF), Bgr(0x00FFE8FE), Bgr(0x00FFFFC0)});
    LayoutGrid(*MsfgV, VatHeadings(), {Bgr(0x00FFE8FE), Bgr(0x00C0E0FF), Bgr(0x00C0FFFF)});
}

std::optional<int> PageVat::Query(const LedgerFilter& f)
{
    RecordSet rs;
    if (!OpenQuery(VatLinesStatement(f.from, f.to, TxtDcto->text(), TxtExr1->text()), rs)) {
        Msfg1->setRows(1);
        return std::nullopt;
    }
    const LedgerFill fill = FillLedgerGrid(*Msfg1, rs, kLedgerCap, VatColumns(rs, true), {}, false);
    rs.close();
    if (fill.count == 0)
        return std::nullopt;
    return fill.count;
}

VatSums PageVat::TotalsQuery(const QDate& from, const QDate& to)
{
    VatSums sums;
    RecordSet rs;
    if (OpenQuery(VatTotalsStatement(from, to, TxtDcto->text(), TxtExr1->text()), rs)) {
        const LedgerFill fill = FillLedgerGrid(*MsfgV, rs, kVatTotalsCap, VatColumns(rs, false), {}, false);
        sums.count = fill.count;
        const int cols[] = {rs.fieldIndex(QStringLiteral("TDATXA")), rs.fieldIndex(QStringLiteral("TDSTAM")),
                            rs.fieldIndex(QStringLiteral("TDATXN")), rs.fieldIndex(QStringLiteral("TDAG"))};
        double* totals[] = {&sums.taxable, &sums.tax, &sums.exempt, &sums.gross};
        // The rows shown: a null sum counts 0.
        for (int i = 0; i < fill.shown; ++i)
            for (int k = 0; k < 4; ++k)
                *totals[k] += rs.numberAt(i, cols[k]);
    } else {
        MsfgV->setRows(1);
    }
    rs.close();
    const QString pattern = QStringLiteral("#,##0");
    Lbl1->setText(FormatNumber(sums.taxable, pattern));
    Lbl2->setText(FormatNumber(sums.tax, pattern));
    Lbl3->setText(FormatNumber(sums.exempt, pattern));
    Lbl4->setText(FormatNumber(sums.gross, pattern));
    return sums;
}

void PageVat::CmdVex_Click()
{
    int last = 0;
    GridToExcel(*MsfgV, last);
}
