#include "page_vat.h"

#include "connections.h"
#include "controls.h"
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
        FigureTotal* totals[] = {&sums.taxable, &sums.tax, &sums.exempt, &sums.gross};
        // The rows shown: a null sum counts 0.
        for (int k = 0; k < 4; ++k)
            AddColumn(*totals[k], rs, cols[k], fill.shown);
    } else {
        MsfgV->setRows(1);
    }
    rs.close();
    const DisplayPattern pattern(QStringLiteral("#,##0"));
    SetFittedText(Lbl1, sums.taxable.format(pattern));
    SetFittedText(Lbl2, sums.tax.format(pattern));
    SetFittedText(Lbl3, sums.exempt.format(pattern));
    SetFittedText(Lbl4, sums.gross.format(pattern));
    return sums;
}

void PageVat::CmdVex_Click()
{
    int last = 0;
    GridToExcel(*MsfgV, last);
}
