#include "page_generalledger.h"

#include "connections.h"
#include "digits.h"
#include "flexgrid.h"
#include "gridroutines.h"
#include "messages.h"
#include "numberformat.h"
#include "treasurygrids.h"
#include "twips.h"

#include <QLabel>

#include <algorithm>
#include <limits>

using namespace treasury;

namespace treasury {

void AddLedgerSelect(SqlBuilder& q, bool companyLast)
{
    q.line(QStringLiteral("select ") + (companyLast ? QString() : QStringLiteral("a.glco glco,"))
           + QStringLiteral("f_get_jd(a.gldgj) gldgj,a.gldct gldct,a.glpost glpost,a.glicu glicu,"
                            "a.gldoc gldoc,a.glicut glicut,trim(a.glani) glani,"));
    q.line(QStringLiteral("       f_get_item('6',a.glani) a,glre,decode(sign(a.glaa),1,a.glaa) deb,"
                          "decode(sign(a.glaa),-1,a.glaa) cre,"));
    q.line(QStringLiteral("       nvl(trim(a.glexa),'-') glexa,nvl(trim(a.glexr),'-') glexr,a.glan8 glan8,rtrim(b.abalph) glan8n,"
                          "trim(b.abmcu) abmcu,f_get_item('1',b.abmcu) abmcun,"));
    q.line(QStringLiteral("       a.glsbl glsbl,a.glu glu,a.glpo glpo,a.glpdct glpdct,trim(a.glasid) glasid,"
                          "f_get_jd(gldicj) gldicj") + (companyLast ? QStringLiteral(",a.glco glco") : QString()));
    q.line(QStringLiteral("From   proddta.f0911 a left join proddta.f0101 b on a.glan8 = b.aban8"));
}

LedgerStatement GeneralLedgerStatement(const LedgerFilter& f)
{
    LedgerStatement out;
    SqlBuilder& q = out.sql;
    AddLedgerSelect(q, false);
    q.line(QStringLiteral("where  a.gldgj >= f_get_dj(") + q.bind(PeriodNumber(f.from)) + QStringLiteral(") "));
    q.line(QStringLiteral("and    a.gldgj <= f_get_dj(") + q.bind(PeriodNumber(f.to)) + QStringLiteral(") "));
    q.line(QStringLiteral("and    a.gllt = 'AA'"));

    if (!f.amount.isEmpty())
        q.line(QStringLiteral("and     a.glaa ") + AmountOperator(f) + QLatin1Char(' ') + q.bind(AmountValue(f)));
    if (f.alternatePosted)
        q.line(QStringLiteral("and    a.glalt4 = 'P'"));
    if (f.posting == Posting::Posted)
        q.line(QStringLiteral("and    a.glpost = 'P'"));
    else if (f.posting == Posting::Unposted)
        q.line(QStringLiteral("and    a.glpost <> 'P'"));
    // The typed codes are compared with the stored ones trimmed, the period being the access path.
    AddCodeRules(q, f, QStringLiteral("a."));
    if (f.side == LedgerSide::Debit)
        q.line(QStringLiteral("and    a.glaa > 0"));
    else if (f.side == LedgerSide::Credit)
        q.line(QStringLiteral("and    a.glaa < 0"));

    if (!f.account.isEmpty()) {
        const QString& c = f.account;
        if (ReadsAsNumber(c)) {
            if (c.size() == 12 && IsDigitsOnly(c)) {
                // The account number as the ledger keeps it: unit, object and subsidiary after
                // seven blanks, eight blanks behind, 29 characters.
                const QString glani = QString(7, QLatin1Char(' ')) + c.mid(0, 5) + QLatin1Char('.') + c.mid(5, 5)
                                      + QLatin1Char('.') + c.mid(10, 2) + QString(8, QLatin1Char(' '));
                q.line(QStringLiteral("and    a.glani = ") + q.bind(glani));
            } else if (c.size() == 5 && IsDigitsOnly(c)) {
                q.line(QStringLiteral("and    (trim(a.glmcu) = ") + q.bind(c) + QStringLiteral(" or trim(b.abmcu) = ")
                       + q.bind(c) + QLatin1Char(')'));
            } else {
                out.refusal = WrongAccountText();
                return out;
            }
        } else {
            q.line(QStringLiteral("and    a.glani in (select gmmcu||'.'||trim(gmobj)||'.'||gmsub||'  '"));
            q.line(QStringLiteral("                   FROM   PRODDTA.F0901 "));
            q.line(QStringLiteral("                   WHERE  GMDL01 LIKE ") + q.like(c) + QLatin1Char(')'));
        }
    }
    // The batch and document numbers are whole numbers; anything else is refused here, before
    // any SQL.
    if (!AddNumberRules(q, f, QStringLiteral("a."), &out.refusal))
        return out;
    AddTextRules(q, f, QStringLiteral("a."));
    AddDeptRule(q, f, QStringLiteral("b.abmcu"));
    AddCustomerRule(q, f.customer, QStringLiteral("a.glan8"));
    return out;
}

SqlBuilder BatchStatement(qint64 batch, Company company, bool alternatePosted)
{
    SqlBuilder q;
    q.line(QStringLiteral("select f_get_jd(gldgj) gldgj,gldct,glpost,glicu,gldoc,glicut,trim(glani) glani,f_get_item('6',glani) a,glre,"));
    q.line(QStringLiteral("       decode(sign(glaa),1,glaa) deb,decode(sign(glaa),-1,glaa) cre,nvl(trim(glexa),'-') glexa,"
                          "nvl(trim(glexr),'-') glexr,"));
    q.line(QStringLiteral("       glsbl,glu,glpo,glpdct,trim(glasid) glasid"));
    q.line(QStringLiteral("From   proddta.f0911"));
    q.line(QStringLiteral("where  glicu = ") + q.bind(batch));
    switch (company) {
    case Company::Feed: q.line(QStringLiteral("and    glco in ('00000','00001')")); break;
    case Company::Farm: q.line(QStringLiteral("and    glco = '00020'")); break;
    case Company::Fresh: q.line(QStringLiteral("and    glco = '00030'")); break;
    case Company::Finance: q.line(QStringLiteral("and    glco = '00040'")); break;
    }
    if (alternatePosted)
        q.line(QStringLiteral("and    glalt4 = 'P'"));
    return q;
}

QList<GridColumn> BatchColumns(const RecordSet& rs)
{
    // The ledger's columns without the address-book ones and the batch day; the account after a blank.
    QList<GridColumn> out;
    for (GridColumn c : LedgerColumns(rs)) {
        if ((c.col >= 14 && c.col <= 17) || c.col == 23)
            continue;
        if (c.col >= 18)
            c.col -= 4;
        if (c.col == 7)
            c.prefix = QStringLiteral(" ");
        out << c;
    }
    return out;
}

} // namespace treasury

PageGeneralLedger::PageGeneralLedger(QWidget* parent)
    : TreasuryPage(QStringLiteral("총계정원장"), parent)
{
    setObjectName(QStringLiteral("PageGeneralLedger"));
    Label31 = PageLabel(this, "Label31", QStringLiteral("선택한 셀의 합계"), 13200, kRowTop + 45);
    LblSum = PageLabel(this, "LblSum", QString(), 14600, kRowTop);
    LblSum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblSum->setFrameShape(QFrame::Panel);
    LblSum->setFrameShadow(QFrame::Sunken);
    PlaceOnPage(LblSum, 14600, kRowTop, 2000, kBoxHeight);
    Msfg = PageGrid(this, "Msfg", kGridLeft, kGridTop, 18055, 6000);
    // The batch detail stands over the lower part of the list.
    MsfgDt = PageGrid(this, "MsfgDt", kGridLeft, 4700, 18055, 2800);
    MsfgDt->hide();
    GridSelectionSumLabel(*Msfg, LblSum);
    // The detail sums a dragged block as the list does.
    GridSelectionSumLabel(*MsfgDt, LblSum);
    connect(Msfg, &FlexGrid::Click, this, [this] { GridSortByHeaderNum(*Msfg); });
}

void PageGeneralLedger::LayoutGrids()
{
    LayoutGrid(*Msfg, LedgerHeadings(), {Bgr(0x00FFFCE3), Bgr(0x00E8FFFE), Bgr(0x00FFE8FE)});
    LayoutGrid(*MsfgDt, BatchHeadings(), {Bgr(0x00FFEEF2), Bgr(0x00FFC0C0), Bgr(0x00FFFCE3)});
}

std::optional<LedgerFill> PageGeneralLedger::Query(const LedgerFilter& f)
{
    const LedgerStatement st = GeneralLedgerStatement(f);
    if (!st.ok()) {
        MsgBox(st.refusal);
        return std::nullopt;
    }
    RecordSet rs;
    if (!OpenQuery(st.sql, rs)) {
        Msfg->setRows(1);
        return std::nullopt;
    }
    const LedgerFill fill = FillLedgerGrid(*Msfg, rs, kLedgerCap, LedgerColumns(rs), CompanyRule(f.company, rs));
    rs.close();
    if (fill.count == 0)
        return std::nullopt;
    return fill;
}

std::optional<LedgerFill> PageGeneralLedger::DrillDown(Company company, bool alternatePosted)
{
    if (Msfg->Rows() <= 1)
        return std::nullopt;
    const int row = std::max(Msfg->RowSel(), 1);
    Msfg->setCol(4);
    Msfg->setRow(row);
    // The batch cell is read as a whole number and bound; an empty or other text opens nothing.
    qint64 batch = 0;
    if (!ReadWholeNumber(Msfg->TextMatrix(row, 4), &batch))
        return std::nullopt;
    MsfgDt->show();
    MsfgDt->raise();
    MsfgDt->setRows(1);
    RecordSet rs;
    if (!OpenQuery(BatchStatement(batch, company, alternatePosted), rs))
        return std::nullopt;
    const LedgerFill fill = FillLedgerGrid(*MsfgDt, rs, std::numeric_limits<int>::max(), BatchColumns(rs));
    rs.close();
    if (fill.count == 0)
        return std::nullopt;
    return fill;
}
