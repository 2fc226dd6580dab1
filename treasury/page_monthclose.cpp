#include "page_monthclose.h"

#include "connections.h"
#include "controls.h"
#include "digits.h"
#include "flexgrid.h"
#include "gridroutines.h"
#include "loginstate.h"
#include "messages.h"
#include "numberformat.h"
#include "routines.h"
#include "treasurygrids.h"
#include "twips.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace treasury;

namespace treasury {

namespace {
QDate monthStart(const QDate& day)
{
    return QDate(day.year(), day.month(), 1);
}

QDate monthEnd(const QDate& day)
{
    return monthStart(day).addMonths(1).addDays(-1);
}

QString dayText(const QDate& d)
{
    return d.toString(QStringLiteral("yyyyMMdd"));
}

qint64 julian(const QDate& d)
{
    return qint64(ToJulian(d));
}

// The old copy of the month of `day`, by the copy's 'yyyymmdd' day column.
SqlBuilder copyDelete(const char* table, const char* dayCol, const QDate& day)
{
    SqlBuilder q;
    q.line(QStringLiteral("DELETE FROM ") + QLatin1String(table) + QStringLiteral(" WHERE ") + QLatin1String(dayCol)
           + QStringLiteral(" >= ") + q.bind(dayText(monthStart(day))) + QStringLiteral(" and ") + QLatin1String(dayCol)
           + QStringLiteral(" <= ") + q.bind(dayText(monthEnd(day))));
    return q;
}
} // namespace

QString KilogramsPerUnit(const QString& unitColumn)
{
    return QStringLiteral("decode(") + unitColumn + QStringLiteral(",'EA',25,'EB',20,'EC',15,'ED',10,'KG',1,'TN',1000,'PC',1,0)");
}

bool MayCopyMonth(const QString& deptName)
{
    return deptName == u"전산" || deptName == u"자금";
}

SqlBuilder LedgerCopyDelete(const QDate& day)
{
    return copyDelete("tesmar.f0911tp", "gldgj", day);
}

SqlBuilder LedgerCopyInsert(const QDate& day)
{
    SqlBuilder q;
    q.line(QStringLiteral("insert into tesmar.f0911tp (glco,gldgj,gldct,glpost,glicu,gldoc,glicut,glani,계정명,glre,deb,cre,"
                          "glexa,glexr,glan8,glan8n,abmcu,abmcun,glsbl,glu,glpo,glpdct,glasid,gldicj,Litm,seq)"));
    q.line(QStringLiteral("select a.glco,to_char(f_get_jd(a.gldgj),'yyyymmdd'),a.gldct,a.glpost,a.glicu,a.gldoc,a.glicut,"
                          "trim(a.glani),f_get_item('6',a.glani),a.glre,"));
    q.line(QStringLiteral("       decode(sign(a.glaa),1,a.glaa),decode(sign(a.glaa),-1,a.glaa),nvl(trim(a.glexa),'-'),"
                          "nvl(trim(a.glexr),'-'),a.glan8,trim(b.abalph),trim(b.abmcu),f_get_item('1',b.abmcu),"));
    q.line(QStringLiteral("       a.glsbl,a.glu,a.glpo,a.glpdct,trim(a.glasid),to_char(f_get_jd(a.gldicj),'yyyymmdd'),null,"
                          "tesmar.qz0911_seq.nextval"));
    q.line(QStringLiteral("from   proddta.f0911 a left join proddta.f0101 b on a.glan8 = b.aban8"));
    q.line(QStringLiteral("where  a.gldgj >= ") + q.bind(julian(monthStart(day))));
    q.line(QStringLiteral("and    a.gldgj <= ") + q.bind(julian(monthEnd(day))));
    q.line(QStringLiteral("and    a.gllt = 'AA'"));
    q.line(QStringLiteral("and    a.glco = '00001'"));
    return q;
}

SqlBuilder StockCopyDelete(const QDate& day)
{
    return copyDelete("tesmar.f4111tp", "iltrdj", day);
}

SqlBuilder StockCopyInsert(const QDate& day)
{
    SqlBuilder q;
    q.line(QStringLiteral("insert into tesmar.f4111tp (seq,iltrdj,ILICU,ILDOCO,ILDCTO,ILGLPT,ILDCT,iltrum,illitm,ITEM명,ilitm,"
                          "ILTRQT,ilpaid)"));
    q.line(QStringLiteral("SELECT tesmar.qz0911_seq.nextval,TO_CHAR(F_GET_JD(ILTRDJ),'YYYYMMDD'),ILICU,ILDOCO,ILDCTO,ILGLPT,"
                          "ILDCT,ILTRUM,trim(ILLITM),f_get_item('18',ILLITM),ILITM,"));
    q.line(QStringLiteral("       ILTRQT * ") + KilogramsPerUnit(QStringLiteral("ILTRUM")) + QStringLiteral(" / 100.0,ILPAID"));
    q.line(QStringLiteral("FROM   PRODDTA.F4111"));
    q.line(QStringLiteral("WHERE  ILTRDJ >= ") + q.bind(julian(monthStart(day))));
    q.line(QStringLiteral("and    ILTRDJ <= ") + q.bind(julian(monthEnd(day))));
    q.line(QStringLiteral("and    ILIPCD <> 'X'"));
    return q;
}

LedgerStatement LedgerCopyListStatement(const LedgerFilter& f)
{
    LedgerStatement out;
    SqlBuilder& q = out.sql;
    q.line(QStringLiteral("select *"));
    q.line(QStringLiteral("From   tesmar.f0911tp"));
    q.line(QStringLiteral("where  gldgj >= ") + q.bind(QString::number(PeriodNumber(f.from))));
    q.line(QStringLiteral("and    gldgj <= ") + q.bind(QString::number(PeriodNumber(f.to))));
    if (!f.amount.isEmpty()) {
        // The option compares the debit; the credit is compared for equality.
        const QVariant amount = AmountValue(f);
        q.line(QStringLiteral("and    (deb ") + AmountOperator(f) + QLatin1Char(' ') + q.bind(amount) + QStringLiteral(" or cre = ")
               + q.bind(amount) + QLatin1Char(')'));
    }
    if (f.posting == Posting::Posted)
        q.line(QStringLiteral("and    glpost = 'P'"));
    else if (f.posting == Posting::Unposted)
        q.line(QStringLiteral("and    glpost <> 'P'"));
    AddCodeRules(q, f, QString());
    if (!f.account.isEmpty()) {
        const QString& c = f.account;
        if (ReadsAsNumber(c)) {
            if (c.size() == 12 && IsDigitsOnly(c)) {
                q.line(QStringLiteral("and    glani like ")
                       + q.like(c.mid(0, 5) + QLatin1Char('.') + c.mid(5, 5) + QLatin1Char('.') + c.mid(10, 2)));
            } else if (c.size() == 5 && IsDigitsOnly(c)) {
                // The copy keeps no unit column of its own: the unit is the account's first part.
                q.line(QStringLiteral("and    substr(glani,1,5) = ") + q.bind(c));
            } else {
                out.refusal = WrongAccountText();
                return out;
            }
        } else {
            q.line(QStringLiteral("and    계정명 like ") + q.like(c));
        }
    }
    if (!AddNumberRules(q, f, QString(), &out.refusal))
        return out;
    AddTextRules(q, f, QString());
    AddDeptRule(q, f, QStringLiteral("abmcu"));
    AddCustomerRule(q, f.customer, QStringLiteral("glan8"));
    return out;
}

QStringList DocTypeList(const QString& text)
{
    QString t = text.trimmed().toUpper();
    if (t.startsWith(QLatin1Char(',')))
        t.remove(0, 1);
    if (t.endsWith(QLatin1Char(',')))
        t.chop(1);
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char(','));
}

SqlBuilder StockCopyListStatement(const LedgerFilter& f, const QString& docTypes, const QString& orderType)
{
    SqlBuilder q;
    q.line(QStringLiteral("SELECT * from tesmar.f4111tp"));
    q.line(QStringLiteral("where  iltrdj >= ") + q.bind(QString::number(PeriodNumber(f.from))));
    q.line(QStringLiteral("and    iltrdj <= ") + q.bind(QString::number(PeriodNumber(f.to))));
    if (!docTypes.trimmed().isEmpty())
        q.line(QStringLiteral("and    ") + q.inList(QStringLiteral("trim(ildct)"), DocTypeList(docTypes)));
    const QString order = orderType.trimmed().toUpper();
    if (!order.isEmpty())
        q.line(QStringLiteral("and    trim(ildcto) = ") + q.bind(order));
    return q;
}

} // namespace treasury

namespace {
// A month's copy: the right, the question, the old copy deleted and the new one inserted in one
// transaction, with a modal progress dialog while the statements run.
void copyMonth(QWidget* page, const char* handler, const QDate& day, const SqlBuilder& del, const SqlBuilder& ins)
{
    if (!MayCopyMonth(gDeptName)) {
        MsgBox(QStringLiteral("자금팀만 사용가능합니다."));
        return;
    }
    BusyCursor busy;
    const QString question = day.toString(QStringLiteral("yyyy")) + QStringLiteral("년") + day.toString(QStringLiteral("MM"))
                             + QStringLiteral("월을 저장 하시겠습니까?");
    if (MsgBox(question, MsgButton::Ok | MsgButton::Cancel, MsgIcon::Exclamation, QStringLiteral("확인")) != MsgButton::Ok)
        return;
    const bool ok = WriteUnderProgress(page, QString::fromLatin1(handler), QStringLiteral("저장 중입니다..."), {del, ins}, nullptr);
    if (!ok) {
        MsgBox(QStringLiteral("INSERT중 오류가 발생하였습니다.\n전산실로 연락바랍니다."));
        return;
    }
    MsgBox(QStringLiteral("입력이 완료되었습니다."));
}

// "####/##/##" after a blank, for the copies' 'yyyymmdd' days.
GridColumn copyDay(int col, const char* field)
{
    return {.col = col, .field = QString::fromLatin1(field), .format = QStringLiteral("####/##/##"), .prefix = QStringLiteral(" ")};
}
} // namespace

PageLedgerClose::PageLedgerClose(QWidget* parent)
    : TreasuryPage(QStringLiteral("회계마감조회"), parent)
{
    setObjectName(QStringLiteral("PageLedgerClose"));
    Cmd50 = PageButton(this, "Cmd50", QStringLiteral("F0911◆저장"), 120, kRowTop - 15, 1500);
    Dtp50 = MakeDatePicker(this, "Dtp50");
    PlaceOnPage(Dtp50, 1750, kRowTop, 1500, kBoxHeight);
    Msfg50 = PageGrid(this, "Msfg50", kGridLeft, kGridTop, 18055, 5640);
    connect(Cmd50, &QPushButton::clicked, this, &PageLedgerClose::Cmd50_Click);
    connect(Msfg50, &FlexGrid::Click, this, [this] { GridSortByHeaderNum(*Msfg50); });
}

void PageLedgerClose::Cmd50_Click()
{
    const QDate day = Dtp50->date();
    copyMonth(this, "Cmd50_Click", day, LedgerCopyDelete(day), LedgerCopyInsert(day));
}

std::optional<LedgerFill> PageLedgerClose::Query(const LedgerFilter& f)
{
    const LedgerStatement st = LedgerCopyListStatement(f);
    if (!st.ok()) {
        MsgBox(st.refusal);
        return std::nullopt;
    }
    RecordSet rs;
    if (!OpenQuery(st.sql, rs)) {
        Msfg50->setRows(1);
        return std::nullopt;
    }
    const QList<GridColumn> columns = LedgerColumns(rs, LedgerGrid::Copy);
    const LedgerFill fill = FillLedgerGrid(*Msfg50, rs, kCopyCap, columns);
    rs.close();
    if (fill.count == 0)
        return std::nullopt;
    return fill;
}

void PageLedgerClose::LayoutGrids()
{
    LayoutGrid(*Msfg50, LedgerCopyHeadings(), {Bgr(0x00C0FFFF), Bgr(0x00FFE8FE), Bgr(0x00FFFFC0)});
}

PageStockClose::PageStockClose(QWidget* parent)
    : TreasuryPage(QStringLiteral("생산마감조회"), parent)
{
    setObjectName(QStringLiteral("PageStockClose"));
    Cmd60 = PageButton(this, "Cmd60", QStringLiteral("F4111◆저장"), 120, kRowTop - 15, 1500);
    Dtp60 = MakeDatePicker(this, "Dtp60");
    PlaceOnPage(Dtp60, 1750, kRowTop, 1500, kBoxHeight);
    Label30 = PageLabel(this, "Label30", QStringLiteral("ILDCT"), 3500, kRowTop + 45);
    Txt60 = PageTextBox(this, "Txt60", 4050, kRowTop, 1800);
    Label32 = PageLabel(this, "Label32", QStringLiteral("ILDCTO"), 6000, kRowTop + 45);
    Txt61 = PageTextBox(this, "Txt61", 6650, kRowTop, 500, 2, Qt::AlignCenter);
    Label33 = PageLabel(this, "Label33", QStringLiteral("예)  1개일경우 OV,  여러개일 경우 IU,I8,OV,PI"), 7300,
                        kRowTop + 45);
    Msfg60 = PageGrid(this, "Msfg60", kGridLeft, kGridTop, 18055, 5640);
    connect(Msfg60, &FlexGrid::Click, this, [this] { GridSortByHeaderNum(*Msfg60); });
    connect(Cmd60, &QPushButton::clicked, this, &PageStockClose::Cmd60_Click);
}

void PageStockClose::Cmd60_Click()
{
    const QDate day = Dtp60->date();
    copyMonth(this, "Cmd60_Click", day, StockCopyDelete(day), StockCopyInsert(day));
}

std::optional<LedgerFill> PageStockClose::Query(const LedgerFilter& f)
{
    RecordSet rs;
    if (!OpenQuery(StockCopyListStatement(f, Txt60->text(), Txt61->text()), rs)) {
        Msfg60->setRows(1);
        return std::nullopt;
    }
    const QString figures = QStringLiteral("#,###");
    const int right = flexAlignRightCenter;
    const QList<GridColumn> columns{
        copyDay(1, "iltrdj"),
        {.col = 2, .field = QStringLiteral("ILICU")},
        {.col = 3, .field = QStringLiteral("ILDOCO")},
        {.col = 4, .field = QStringLiteral("ILDCTO")},
        {.col = 5, .field = QStringLiteral("ILGLPT")},
        {.col = 6, .field = QStringLiteral("ILDCT")},
        {.col = 7, .field = QStringLiteral("iltrum")},
        {.col = 8, .field = QStringLiteral("illitm")},
        {.col = 9, .field = QStringLiteral("ITEM명")},
        {.col = 10, .field = QStringLiteral("ilitm")},
        {.col = 11, .field = QStringLiteral("ILTRQT"), .format = figures, .align = right},
        {.col = 12, .field = QStringLiteral("ilpaid"), .format = figures, .align = right},
    };
    const LedgerFill fill = FillLedgerGrid(*Msfg60, rs, kCopyCap, columns, {}, false);
    rs.close();
    if (fill.count == 0)
        return std::nullopt;
    return fill;
}

void PageStockClose::LayoutGrids()
{
    LayoutGrid(*Msfg60, StockCopyHeadings(), {Bgr(0x00E3FFE9), Bgr(0x00FFE8FE), Bgr(0x00FFFFFF)});
}
