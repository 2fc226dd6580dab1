/*
 * Builds the SQL text, with its bound values, for the treasury screens: the ledger and its month
 * copies, ledger corrections, unit costs, tax lines and stored queries. Nothing is executed here;
 * each builder returns a statement for the caller to run, and the functions share no state. Around
 * the builders stand the readers of typed input, the department checks, date helpers, window sizes
 * and grid columns. The ledger lists can refuse their input, so their refusal must be looked at
 * before the SQL is used. The month copies and the unit costs are rebuilt by a delete followed by
 * its matching insert.
 */
#include "treasuryrules.h"

#include "addressrules.h"
#include "digits.h"
#include "loginstate.h"
#include "numberformat.h"
#include "routines.h"

#include <algorithm>

// The name must match one of the four exactly; blanks around it are not trimmed. MayCopyMonth and
// MayCorrectLedger accept only two of these four, so passing this check does not open the copies
// or the corrections.
bool IsTreasuryDeptUser(const QString& deptName)
{
    for (const char* dept : {"자금", "임원", "전산", "사장"})
        if (deptName == QString::fromUtf8(dept))
            return true;
    return false;
}

// Steps back one day from the first of the month, so month lengths and leap years need no table:
// 2024-03-15 becomes 2024-03-01 and then 2024-02-29. A day in January gives 31 December of the
// year before.
QDate PreviousMonthEnd(const QDate& today)
{
    return QDate(today.year(), today.month(), 1).addDays(-1);
}

// An empty fundDept adds no IN clause, so the list then holds all departments but those of style
// WC and department 100. Otherwise ListItems splits the text and each item is bound on its own.
SqlBuilder DeptListStatement(const QString& fundDept)
{
    SqlBuilder q;
    q.line(QStringLiteral("SELECT TRIM(MCMCU) MCMCU,TRIM(MCDC) MCDC FROM proddta.F0006 "))
        .line(QStringLiteral("WHERE MCSTYL NOT IN ('WC')  AND trim(MCMCU) <> '100'"));
    if (!fundDept.isEmpty())
        q.line(QStringLiteral("and    trim(MCMCU) IN (") + q.bindList(ListItems(fundDept)) + QStringLiteral(")"));
    q.line(QStringLiteral("ORDER BY MCMCU"));
    return q;
}

SqlBuilder StoredQueryListStatement()
{
    // The padding makes the first column text of equal width, so that ordering by it follows the
    // numbers: "  7" comes before " 12", whereas unpadded "12" would come before "7". This holds
    // up to 999.
    return SqlBuilder(QStringLiteral("SELECT lpad(순서,3,' ') 순서,제목,기타 FROM tesmar.SQL order by 1"));
}

// Code "100" and name "ABC" give "100 [ABC]".
QString ListEntry(const QString& code, const QString& name)
{
    return code + QStringLiteral(" [") + name + QStringLiteral("]");
}

// A size that is not assigned stays unset, which tells the caller to leave that control as it is.
// Height and width are judged apart, so a window that is wide but low still gets its widths. At h
// = 10000 the ledger grids get 6850 and msfgVHeight 440.
TreasurySizes TreasuryResize(int h, int w)
{
    TreasurySizes s;
    if (h > 6000) {
        s.ledgerGridsHeight = h - 3150;
        // From 9410 up to 9559 the rule would give a negative height: the grid keeps none.
        s.msfgVHeight = h >= 9410 ? std::max(0, h - 9560) : 1150;
        s.ssTab1Height = h - 2350;
        // Uses the tab height assigned just above, so the two lines must keep their order: h =
        // 10000 gives 7650 and from it 3730.
        s.msfgDtTop = *s.ssTab1Height - 3920;
        s.txtBigExHeight = h - 3950;
        s.ssTab2Height = h - 3000;
        s.unitCostGridsHeight = h - 3700;
        // The clamp keeps the height at 0 up to h = 9900; at 10000 the grid gets 100.
        s.msfg40sHeight = std::max(0, h - 9900);
    }
    if (w > 5000) {
        s.ssTab1Width = w - 290;
        s.wideControlsWidth = w - 470;
    }
    return s;
}

namespace treasury {

// Goes to the first of the month before adding a month, so that the day of the month cannot
// disturb the step: 2024-02-10 becomes 2024-02-01, 2024-03-01 and at last 2024-02-29. December
// rolls into the next year and back.
QDate MonthEnd(const QDate& day)
{
    return QDate(day.year(), day.month(), 1).addMonths(1).addDays(-1);
}

// ---------------------------------------------------------------------------------------------
// The month copies

namespace {
QDate monthStart(const QDate& day)
{
    return QDate(day.year(), day.month(), 1);
}

// Year first and zero-padded, so comparing two such texts as text also orders them by date. The
// day columns of the month copies depend on this.
QString dayText(const QDate& d)
{
    return d.toString(QStringLiteral("yyyyMMdd"));
}

// The form in which the ERP tables' own day columns are compared. The copies hold 'yyyymmdd' text
// instead, so dayText and this function must not be swapped.
qint64 julian(const QDate& d)
{
    return qint64(ToJulian(d));
}

// The old copy of the month of `day`, by the copy's 'yyyymmdd' day column.
SqlBuilder copyDelete(const char* table, const char* dayCol, const QDate& day)
{
    SqlBuilder q;
    // Table and column names cannot be bound and go into the text as they are, so they must remain
    // constants from the code. The days are bound, and both ends belong to the month: any day in
    // February 2024 clears '20240201' to '20240229'.
    q.line(QStringLiteral("DELETE FROM ") + QLatin1String(table) + QStringLiteral(" WHERE ") + QLatin1String(dayCol)
           + QStringLiteral(" >= ") + q.bind(dayText(monthStart(day))) + QStringLiteral(" and ") + QLatin1String(dayCol)
           + QStringLiteral(" <= ") + q.bind(dayText(MonthEnd(day))));
    return q;
}
} // namespace

// Returns an SQL expression, not a number; the column name is spliced in, so the caller may pass
// any column valid in its own query. Three 'EA' count as 75 kilograms. A unit outside the list
// gives 0, so its rows add no weight.
QString KilogramsPerUnit(const QString& unitColumn)
{
    return QStringLiteral("decode(") + unitColumn + QStringLiteral(",'EA',25,'EB',20,'EC',15,'ED',10,'KG',1,'TN',1000,'PC',1,0)");
}

bool MayCopyMonth(const QString& deptName)
{
    return deptName == u"전산" || deptName == u"자금";
}

// Must run before LedgerCopyInsert for the same day. The insert only adds rows, so a month copied
// twice without this step would stand in the copy twice.
SqlBuilder LedgerCopyDelete(const QDate& day)
{
    return copyDelete("tesmar.f0911tp", "gldgj", day);
}

// Copies the whole month that holds the given day, whichever day that is. The select list fills
// the insert's column list by position, so a column added to one must be added at the same place
// in the other.
SqlBuilder LedgerCopyInsert(const QDate& day)
{
    SqlBuilder q;
    q.line(QStringLiteral("insert into tesmar.f0911tp (glco,gldgj,gldct,glpost,glicu,gldoc,glicut,glani,계정명,glre,deb,cre,"
                          "glexa,glexr,glan8,glan8n,abmcu,abmcun,glsbl,glu,glpo,glpdct,glasid,gldicj,Litm,seq)"));
    q.line(QStringLiteral("select a.glco,to_char(f_get_jd(a.gldgj),'yyyymmdd'),a.gldct,a.glpost,a.glicu,a.gldoc,a.glicut,"
                          "trim(a.glani),f_get_item('6',a.glani),a.glre,"));
    // The signed amount is split in two: 500 gives deb 500 and an empty cre, -500 gives an empty
    // deb and cre -500. The credit keeps its minus sign, and an amount of 0 leaves both empty.
    q.line(QStringLiteral("       decode(sign(a.glaa),1,a.glaa),decode(sign(a.glaa),-1,a.glaa),nvl(trim(a.glexa),'-'),"
                          "nvl(trim(a.glexr),'-'),a.glan8,trim(b.abalph),trim(b.abmcu),f_get_item('1',b.abmcu),"));
    // The null fills Litm, which has no source here, and the sequence numbers the rows.
    q.line(QStringLiteral("       a.glsbl,a.glu,a.glpo,a.glpdct,trim(a.glasid),to_char(f_get_jd(a.gldicj),'yyyymmdd'),null,"
                          "tesmar.qz0911_seq.nextval"));
    // A left join, so that a ledger line whose address number is not in f0101 is still copied,
    // with the name and department columns empty.
    q.line(QStringLiteral("from   proddta.f0911 a left join proddta.f0101 b on a.glan8 = b.aban8"));
    // The source is limited by Julian day numbers while the copy stores 'yyyymmdd' text. Both come
    // from the same month start and end, so the insert refills just the days that LedgerCopyDelete
    // clears.
    q.line(QStringLiteral("where  a.gldgj >= ") + q.bind(julian(monthStart(day))));
    q.line(QStringLiteral("and    a.gldgj <= ") + q.bind(julian(MonthEnd(day))));
    q.line(QStringLiteral("and    a.gllt = 'AA'"));
    q.line(QStringLiteral("and    a.glco = '00001'"));
    return q;
}

// The counterpart of LedgerCopyDelete for the stock copy, to be run before StockCopyInsert for the
// same month.
SqlBuilder StockCopyDelete(const QDate& day)
{
    return copyDelete("tesmar.f4111tp", "iltrdj", day);
}

SqlBuilder StockCopyInsert(const QDate& day)
{
    SqlBuilder q;
    q.line(QStringLiteral("insert into tesmar.f4111tp (seq,iltrdj,ILICU,ILDOCO,ILDCTO,ILGLPT,ILDCT,iltrum,illitm,ITEM명,ilitm,"
                          "ILTRQT,ilpaid)"));
    // The numbers come from the sequence that the ledger copy uses too, so gaps in seq within one
    // copy are normal.
    q.line(QStringLiteral("SELECT tesmar.qz0911_seq.nextval,TO_CHAR(F_GET_JD(ILTRDJ),'YYYYMMDD'),ILICU,ILDOCO,ILDCTO,ILGLPT,"
                          "ILDCT,ILTRUM,trim(ILLITM),f_get_item('18',ILLITM),ILITM,"));
    // The stored quantity carries two implied decimals, hence the division by 100. A stored 400 in
    // 'EA' is 4 units, and 400 * 25 / 100.0 gives 100 kilograms. The 100.0 belongs to the
    // quantity, not to the unit factor.
    q.line(QStringLiteral("       ILTRQT * ") + KilogramsPerUnit(QStringLiteral("ILTRUM")) + QStringLiteral(" / 100.0,ILPAID"));
    q.line(QStringLiteral("FROM   PRODDTA.F4111"));
    q.line(QStringLiteral("WHERE  ILTRDJ >= ") + q.bind(julian(monthStart(day))));
    q.line(QStringLiteral("and    ILTRDJ <= ") + q.bind(julian(MonthEnd(day))));
    q.line(QStringLiteral("and    ILIPCD <> 'X'"));
    return q;
}

// Builds the list over the month copy. When refusal is set the function has returned early and sql
// holds an unfinished statement, so the caller must test refusal first.
LedgerStatement LedgerCopyListStatement(const LedgerFilter& f)
{
    LedgerStatement out;
    // A reference, so the clauses land in the returned statement; a copy here would leave out.sql
    // empty.
    SqlBuilder& q = out.sql;
    q.line(QStringLiteral("select *"));
    q.line(QStringLiteral("From   tesmar.f0911tp"));
    // Bound as text because the copy's day column is 'yyyymmdd' text; a number would make the
    // database convert one side for the comparison.
    q.line(QStringLiteral("where  gldgj >= ") + q.bind(QString::number(PeriodNumber(f.from))));
    q.line(QStringLiteral("and    gldgj <= ") + q.bind(QString::number(PeriodNumber(f.to))));
    if (!f.amount.isEmpty()) {
        // The option compares the debit; the credit is compared for equality.
        const QVariant amount = AmountValue(f);
        // The brackets keep the "or" inside this one condition. Without them a matching credit
        // would be listed from outside the period and past the other filters.
        q.line(QStringLiteral("and    (deb ") + AmountOperator(f) + QLatin1Char(' ') + q.bind(amount) + QStringLiteral(" or cre = ")
               + q.bind(amount) + QLatin1Char(')'));
    }
    // Any other posting value adds no clause and lists posted and unposted lines together.
    if (f.posting == Posting::Posted)
        q.line(QStringLiteral("and    glpost = 'P'"));
    else if (f.posting == Posting::Unposted)
        q.line(QStringLiteral("and    glpost <> 'P'"));
    // The empty prefix fits a query over one table without an alias; GeneralLedgerStatement passes
    // "a." to the same helpers.
    AddCodeRules(q, f, QString());
    if (!f.account.isEmpty()) {
        const QString& c = f.account;
        if (ReadsAsNumber(c)) {
            // The copy holds the account trimmed and with dots, so twelve typed digits are cut 5,
            // 5 and 2: 100005131001 becomes 10000.51310.01.
            if (c.size() == 12 && IsDigitsOnly(c)) {
                q.line(QStringLiteral("and    glani like ")
                       + q.like(c.mid(0, 5) + QLatin1Char('.') + c.mid(5, 5) + QLatin1Char('.') + c.mid(10, 2)));
            } else if (c.size() == 5 && IsDigitsOnly(c)) {
                // The copy keeps no unit column of its own: the unit is the account's first part.
                q.line(QStringLiteral("and    substr(glani,1,5) = ") + q.bind(c));
            } else {
                // A number that is neither 12 nor 5 plain digits fits no part of an account, so it
                // is refused instead of being searched as a name.
                out.refusal = WrongAccountText();
                return out;
            }
        } else {
            // Text that does not read as a number is taken as part of the account name, which the
            // copy stores in its own column.
            q.line(QStringLiteral("and    계정명 like ") + q.like(c));
        }
    }
    // The helper writes its own refusal text through the pointer, so the early return needs to add
    // nothing.
    if (!AddNumberRules(q, f, QString(), &out.refusal))
        return out;
    AddTextRules(q, f, QString());
    AddDeptRule(q, f, QStringLiteral("abmcu"));
    AddCustomerRule(q, f.customer, QStringLiteral("glan8"));
    return out;
}

// Upper-cases the typed list and drops one comma at each end before splitting: ",ic,im," gives IC
// and IM. A lone "," is used up by the first removal and gives an empty list.
QStringList DocTypeList(const QString& text)
{
    QString t = text.trimmed().toUpper();
    if (t.startsWith(QLatin1Char(',')))
        t.remove(0, 1);
    if (t.endsWith(QLatin1Char(',')))
        t.chop(1);
    // Splitting an empty text would yield a list with one empty item, so the empty case is
    // answered separately.
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char(','));
}

// Reads the rows written by StockCopyInsert. Of the ledger filter only the period is used;
// document types and order type come as separate texts, and a blank one adds no clause.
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

// ---------------------------------------------------------------------------------------------
// The evening export and the account list

SqlBuilder EveningExportStatement(const QDate& day)
{
    // Exports a single day straight from the ledger, not from the month copy, so no copy has to be
    // made first.
    SqlBuilder q;
    q.line(QStringLiteral("select f_get_jd(a.gldgj) gldgj,a.gldct,a.glpost,a.glicu,a.gldoc,a.glicut,trim(a.glani) glani,"
                          "f_get_item('6',a.glani) a,a.glre,"));
    q.line(QStringLiteral("       decode(sign(a.glaa),1,a.glaa) deb,decode(sign(a.glaa),-1,a.glaa) cre,nvl(trim(a.glexa),'-') glexa,"
                          "nvl(trim(a.glexr),'-') glexr,"));
    q.line(QStringLiteral("       a.glan8,b.abalph,trim(b.abmcu) abmcu,f_get_item('1',b.abmcu) abmcun,a.glsbl,a.glu,a.glpo,a.glpdct,"
                          "trim(a.glasid) glasid"));
    q.line(QStringLiteral("from   proddta.f0911 a left join proddta.f0101 b on a.glan8 = b.aban8"));
    // The function is applied to the bound day and not to the column, so it is the stored value
    // itself that is compared and an index on the column can still serve.
    q.line(QStringLiteral("where  a.gldgj = f_get_dj(") + q.bind(PeriodNumber(day)) + QLatin1Char(')'));
    q.line(QStringLiteral("and    a.gllt = 'AA'"));
    q.line(QStringLiteral("and    a.glalt4 = 'P'"));
    return q;
}

// Joins the trimmed unit, object and subsidiary without dots. Parts of 5, 5 and 2 digits therefore
// give the twelve-digit form that the account filter of the ledger lists accepts.
SqlBuilder AccountListStatement()
{
    return SqlBuilder("select TRIM(GMMCU)||TRIM(GMOBJ)||TRIM(GMSUB) A,TRIM(GMDL01) GMDL01 from proddta.f0901");
}

QString EveningExportRefusalText()
{
    return QStringLiteral("저녁6시이후에 실행하세요. 25 ~ 30분 가량 작업됩니다.");
}

QString FileOpenFailedText()
{
    return QStringLiteral("파일이 없거나, 오픈되어 있습니다.");
}

// ---------------------------------------------------------------------------------------------
// The ledger corrections

namespace {
// The ledger's account 18000.51310.XRL as it stores it.
const char* const kXrlAccount = "       18000.51310.XRL       ";

// Packs the date as yyyymmdd, the number handed to f_get_dj: 2024-03-05 gives 20240000 + 300 + 5 =
// 20240305.
qint64 dayNumber(const QDate& d)
{
    return qint64(d.year()) * 10000 + d.month() * 100 + d.day();
}

// Expects the first of a month, as ReadMonth returns it. Unlike MonthEnd it does not go back to
// the first by itself: 15 March would give 14 April.
QDate monthLast(const QDate& first)
{
    return first.addMonths(1).addDays(-1);
}

// The WO orders of the month (both ends included) in status 94.
void addMonthOrders94(SqlBuilder& q, const QDate& month)
{
    // The lines open with "and", so the caller must already have written its where clause.
    // StatusInquiry and StatusUpdate share them, so the orders shown for a month are picked by the
    // same rule as the orders changed.
    q.line(QStringLiteral("and    wastrx >= f_get_dj(") + q.bind(dayNumber(month)) + QLatin1Char(')'));
    q.line(QStringLiteral("and    wastrx <= f_get_dj(") + q.bind(dayNumber(monthLast(month))) + QLatin1Char(')'));
    q.line(QStringLiteral("and    wasrst = '94'"));
}
} // namespace

// Returns no value for blank text, for anything but digits and for more than ten characters. Ten
// digits at most keep the conversion far inside 64 bits. "0" is accepted, so callers must test
// whether there is a value, not whether it is zero.
std::optional<qint64> ReadBatchNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 10 || !IsDigitsOnly(t))
        return std::nullopt;
    return t.toLongLong();
}

// Returns the first day of the typed month, the form that monthLast and the correction statements
// count on. "2024" and "3" give 2024-03-01; the year needs all four digits, the month one or two.
std::optional<QDate> ReadMonth(const QString& year, const QString& month)
{
    const QString y = year.trimmed();
    const QString m = month.trimmed();
    if (y.size() != 4 || !IsDigitsOnly(y) || m.isEmpty() || m.size() > 2 || !IsDigitsOnly(m))
        return std::nullopt;
    // The digit checks let a month such as 13 or 0 through; the validity of the date is what
    // refuses it.
    const QDate first(y.toInt(), m.toInt(), 1);
    if (!first.isValid())
        return std::nullopt;
    return first;
}

// Lists the documents of a batch whose first line does not balance the others. With other lines of
// -600 and -399 the sum is -999, so a first line of 1000 is listed and one of 999 is not. A
// document that lacks either part drops out of the join.
SqlBuilder OneWonInquiry(qint64 batch)
{
    SqlBuilder q;
    // The unposted IH lines of the batch: its first lines (a), the sum of the others (b).
    const auto lines = [&q, batch](const char* select, const char* line) {
        // Leaves the bracket of the subselect open. Each use closes it itself, because the second
        // one still needs its group by inside.
        q.line(QStringLiteral("     (select ") + QLatin1String(select));
        q.line(QStringLiteral("      From proddta.f0911"));
        q.line(QStringLiteral("      where  gldct = 'IH'"));
        q.line(QStringLiteral("      and    glpost <> 'P'"));
        q.line(QStringLiteral("      and    gljeln ") + QLatin1String(line));
        q.line(QStringLiteral("      and    glicu = ") + q.bind(batch));
    };
    q.line(QStringLiteral("select a.gldoc,a.glaa,b.glaa"));
    q.line(QStringLiteral("From"));
    lines("gldoc,glaa", "= 1");
    q.append(QStringLiteral(") a,"));
    lines("gldoc,sum(glaa) glaa", "<> 1");
    q.line(QStringLiteral("      group  by gldoc) b"));
    q.line(QStringLiteral("      Where a.gldoc = b.gldoc"));
    q.line(QStringLiteral("      and    a.glaa <> -b.glaa"));
    return q;
}

// Sets the first line of each document to minus the sum of its other lines: -600 and -399 make it
// 999. Only unposted lines are touched or summed, so a posted document stays as it is.
SqlBuilder OneWonUpdate(qint64 batch)
{
    // The other lines' conditions, for the sum and for the check that there is one.
    const QString others = QStringLiteral(
        "       WHERE  glicut = '0 '\n"
        "       and    gldct = 'IH'\n"
        "       and    B.glicu = A.glicu\n"
        "       and    B.gldoc = A.gldoc\n"
        "       and    b.glpost <> 'P'\n"
        "       AND    B.GLJELN <> 1)");
    SqlBuilder q;
    q.line(QStringLiteral("UPDATE PRODDTA.F0911 A"));
    q.line(QStringLiteral("SET    GLAA ="));
    // A sum over no rows is null in SQL, and the update would store that null; this is why the
    // exists clause below repeats the same conditions.
    q.line(QStringLiteral("       (SELECT - SUM(GLAA)"));
    q.line(QStringLiteral("       FROM   PRODDTA.F0911 B"));
    // The fragment ends with the bracket that closes the subselect. It takes batch and document
    // from the outer row A and holds no bound value, so it can be added twice unchanged.
    q.line(others);
    q.line(QStringLiteral("WHERE  glicut = '0 '"));
    q.line(QStringLiteral("and    gldct='IH'"));
    q.line(QStringLiteral("and    gljeln = 1"));
    q.line(QStringLiteral("and    glpost <> 'P'"));
    q.line(QStringLiteral("and    glicu = ") + q.bind(batch));
    // A document without another such line keeps its amount.
    q.line(QStringLiteral("and    exists (SELECT 1"));
    q.line(QStringLiteral("       FROM   PRODDTA.F0911 B"));
    q.line(others);
    return q;
}

SqlBuilder StatusInquiry(const QDate& month, bool only94)
{
    SqlBuilder q;
    q.line(QStringLiteral("select wadoco,f_get_jd(wastrx) wastrx,wasrst,wasoqs,wauom"));
    q.line(QStringLiteral("From   proddta.f4801"));
    q.line(QStringLiteral("Where  wadcto = 'WO'"));
    // The list of status 95 is not limited to the month: it shows the orders of all months in that
    // status. The month counts only for status 94.
    if (!only94) {
        q.line(QStringLiteral("and    wasrst = '95'"));
        return q;
    }
    addMonthOrders94(q, month);
    return q;
}

// Counts the orders in status 95 dated outside the month, so a result above 0 means that other
// months have orders in that status too.
SqlBuilder StatusGuard(const QDate& month)
{
    SqlBuilder q;
    q.line(QStringLiteral("select count(*)"));
    q.line(QStringLiteral("From   proddta.f4801"));
    q.line(QStringLiteral("Where  wadcto = 'WO'"));
    // The brackets hold the two ends together. For February 2024 they take days before 20240201 or
    // after 20240229; without them the "or" would cut the order type off from the second half.
    q.line(QStringLiteral("and   (wastrx < f_get_dj(") + q.bind(dayNumber(month)) + QLatin1Char(')'));
    q.line(QStringLiteral("or     wastrx > f_get_dj(") + q.bind(dayNumber(monthLast(month))) + QStringLiteral("))"));
    q.line(QStringLiteral("and    wasrst = '95'"));
    return q;
}

// Moves the month's orders from status 94 to 95. The changed rows no longer meet the condition, so
// a second run finds nothing, and afterwards they cannot be told from orders that were in 95
// before.
SqlBuilder StatusUpdate(const QDate& month)
{
    SqlBuilder q;
    q.line(QStringLiteral("UPDATE PRODDTA.F4801"));
    q.line(QStringLiteral("SET    WASRST = '95'"));
    q.line(QStringLiteral("WHERE  wadcto = 'WO'"));
    addMonthOrders94(q, month);
    return q;
}

// Shows the lines that OfUpdate would change: batch, posted state and account are tested alike in
// both, and a change to one must be made in the other.
SqlBuilder OfInquiry(qint64 batch)
{
    SqlBuilder q;
    q.line(QStringLiteral("select glicu,trim(glpo) glpo,glpsfx,glpdct"));
    q.line(QStringLiteral("from   proddta.f0911"));
    q.line(QStringLiteral("where  glicu = ") + q.bind(batch));
    q.line(QStringLiteral("and    glpost = 'P'"));
    // The account is bound with its blanks, 7 + 15 + 7 = 29 characters, the same width that
    // GeneralLedgerStatement builds for a typed account.
    q.line(QStringLiteral("and    glani = ") + q.bind(QString::fromLatin1(kXrlAccount)));
    return q;
}

// Neither written column is part of the condition, so the same lines still match afterwards and a
// second run writes the same values again.
SqlBuilder OfUpdate(qint64 batch)
{
    SqlBuilder q;
    q.line(QStringLiteral("UPDATE PRODDTA.F0911 A"));
    q.line(QStringLiteral("SET    GLPDCT = 'OF',"));
    q.line(QStringLiteral("       GLPSFX = '   '"));
    q.line(QStringLiteral("WHERE  glicu = ") + q.bind(batch));
    q.line(QStringLiteral("and    glpost = 'P'"));
    q.line(QStringLiteral("and    glani = ") + q.bind(QString::fromLatin1(kXrlAccount)));
    return q;
}

// Keeps a list of its own, so a department added to MayCopyMonth gains no right to the
// corrections.
bool MayCorrectLedger(const QString& deptName)
{
    return deptName == u"전산" || deptName == u"자금";
}

// ---------------------------------------------------------------------------------------------
// The general ledger

void AddLedgerSelect(SqlBuilder& q, bool companyLast)
{
    // Writes the select and from parts only; the caller goes on with its where clause and may use
    // the aliases a for the ledger and b for the address. The company code comes first for the
    // general ledger and last for the stores' list, so code reading by position must know which
    // form it has.
    q.line(QStringLiteral("select ") + (companyLast ? QString() : QStringLiteral("a.glco glco,"))
           + QStringLiteral("f_get_jd(a.gldgj) gldgj,a.gldct gldct,a.glpost glpost,a.glicu glicu,"
                            "a.gldoc gldoc,a.glicut glicut,trim(a.glani) glani,"));
    q.line(QStringLiteral("       f_get_item('6',a.glani) a,glre,decode(sign(a.glaa),1,a.glaa) deb,"
                          "decode(sign(a.glaa),-1,a.glaa) cre,"));
    q.line(QStringLiteral("       nvl(trim(a.glexa),'-') glexa,nvl(trim(a.glexr),'-') glexr,a.glan8 glan8,rtrim(b.abalph) glan8n,"
                          "trim(b.abmcu) abmcu,f_get_item('1',b.abmcu) abmcun,"));
    q.line(QStringLiteral("       a.glsbl glsbl,a.glu glu,a.glpo glpo,a.glpdct glpdct,trim(a.glasid) glasid,"
                          "f_get_jd(gldicj) gldicj") + (companyLast ? QStringLiteral(",a.glco glco") : QString()));
    // Ledger lines without an address row are kept, but the columns of b are null for them, so a
    // condition on b alone removes such lines.
    q.line(QStringLiteral("From   proddta.f0911 a left join proddta.f0101 b on a.glan8 = b.aban8"));
}

// Follows the same course as LedgerCopyListStatement but reads the live ledger, so days are
// converted with f_get_dj and accounts are matched in their padded form. As there, a set refusal
// means that sql is incomplete.
LedgerStatement GeneralLedgerStatement(const LedgerFilter& f)
{
    LedgerStatement out;
    SqlBuilder& q = out.sql;
    AddLedgerSelect(q, false);
    q.line(QStringLiteral("where  a.gldgj >= f_get_dj(") + q.bind(PeriodNumber(f.from)) + QStringLiteral(") "));
    q.line(QStringLiteral("and    a.gldgj <= f_get_dj(") + q.bind(PeriodNumber(f.to)) + QStringLiteral(") "));
    q.line(QStringLiteral("and    a.gllt = 'AA'"));

    // The test runs on the signed ledger amount, so credits take part as negative numbers; the
    // copy's list tests its debit and credit columns separately.
    if (!f.amount.isEmpty())
        q.line(QStringLiteral("and     a.glaa ") + AmountOperator(f) + QLatin1Char(' ') + q.bind(AmountValue(f)));
    // Independent of the posting choice below: both conditions can apply at once, each on its own
    // column.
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
                // The typed 100005131001 becomes 10000.51310.01 between its blanks, 7 + 14 + 8 =
                // 29 characters. Equality on the stored form needs that exact padding.
                q.line(QStringLiteral("and    a.glani = ") + q.bind(glani));
            } else if (c.size() == 5 && IsDigitsOnly(c)) {
                // Five digits match the unit of the line's account or the department of its
                // address. A line without an address can still match by the first half, and the
                // brackets keep the "or" from reaching past the other conditions.
                q.line(QStringLiteral("and    (trim(a.glmcu) = ") + q.bind(c) + QStringLiteral(" or trim(b.abmcu) = ")
                       + q.bind(c) + QLatin1Char(')'));
            } else {
                out.refusal = WrongAccountText();
                return out;
            }
        } else {
            // Rebuilds the ledger's 29-character key from the account master: a 12-character unit,
            // dot, 5-character object, dot, 8-character subsidiary and two blanks. Unit and
            // subsidiary are left untrimmed because their blanks belong to the key; trimming them
            // would match nothing.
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

// Reads the lines of one batch without joining the addresses, so its result has no customer or
// department columns.
SqlBuilder BatchStatement(qint64 batch, Company company, bool alternatePosted)
{
    SqlBuilder q;
    q.line(QStringLiteral("select f_get_jd(gldgj) gldgj,gldct,glpost,glicu,gldoc,glicut,trim(glani) glani,f_get_item('6',glani) a,glre,"));
    q.line(QStringLiteral("       decode(sign(glaa),1,glaa) deb,decode(sign(glaa),-1,glaa) cre,nvl(trim(glexa),'-') glexa,"
                          "nvl(trim(glexr),'-') glexr,"));
    q.line(QStringLiteral("       glsbl,glu,glpo,glpdct,trim(glasid) glasid"));
    q.line(QStringLiteral("From   proddta.f0911"));
    q.line(QStringLiteral("where  glicu = ") + q.bind(batch));
    // Feed covers two company codes, the others one each. The switch has no default: a new Company
    // value without a case of its own would add no clause and show the batch for all companies.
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

// Derives the batch grid from the ledger grid, so a format or alignment changed in LedgerColumns
// shows here too. The order of the pairs sets the order of the returned columns.
QList<GridColumn> BatchColumns(const RecordSet& rs)
{
    // Each batch column takes the ledger column of the same name.
    static constexpr std::pair<int, int> kFromLedger[] = {
        {BatchColumn::Day, LedgerColumn::Day},
        {BatchColumn::DocType, LedgerColumn::DocType},
        {BatchColumn::Posted, LedgerColumn::Posted},
        {BatchColumn::Batch, LedgerColumn::Batch},
        {BatchColumn::Document, LedgerColumn::Document},
        {BatchColumn::BatchType, LedgerColumn::BatchType},
        {BatchColumn::Account, LedgerColumn::Account},
        {BatchColumn::AccountName, LedgerColumn::AccountName},
        {BatchColumn::Reversal, LedgerColumn::Reversal},
        {BatchColumn::Debit, LedgerColumn::Debit},
        {BatchColumn::Credit, LedgerColumn::Credit},
        {BatchColumn::Remark, LedgerColumn::Remark},
        {BatchColumn::Explanation, LedgerColumn::Explanation},
        {BatchColumn::Subledger, LedgerColumn::Subledger},
        {BatchColumn::Units, LedgerColumn::Units},
        {BatchColumn::PurchaseOrder, LedgerColumn::PurchaseOrder},
        {BatchColumn::OrderType, LedgerColumn::OrderType},
        {BatchColumn::Asset, LedgerColumn::Asset},
    };
    const QList<GridColumn> ledger = LedgerColumns(rs);
    QList<GridColumn> out;
    for (const auto& [batchCol, ledgerCol] : kFromLedger) {
        // A ledger column no longer there leaves its batch column empty.
        const GridColumn* from = FindGridColumn(ledger, ledgerCol);
        if (!from)
            continue;
        // A copy, so that renumbering it and setting the prefix below leave the ledger's own
        // column alone.
        GridColumn c = *from;
        c.col = batchCol;
        out << c;
    }
    // The account after a blank.
    if (GridColumn* account = FindGridColumn(out, BatchColumn::Account))
        account->prefix = QStringLiteral(" ");
    return out;
}

// ---------------------------------------------------------------------------------------------
// The stores' profit and loss

SqlBuilder StorePlStatement(const LedgerFilter& f)
{
    // Takes the period, side, department and customer from the filter. It has no number or account
    // input to refuse, which is why it returns a plain builder and not a LedgerStatement.
    SqlBuilder q;
    AddLedgerSelect(q, true);
    q.line(QStringLiteral("where  a.gldgj >= f_get_dj(") + q.bind(PeriodNumber(f.from)) + QStringLiteral(") "));
    q.line(QStringLiteral("and    a.gldgj <= f_get_dj(") + q.bind(PeriodNumber(f.to)) + QStringLiteral(") "));
    q.line(QStringLiteral("and    a.gllt = 'AA'"));
    // The unit is compared in its stored form of 12 characters, seven blanks and five digits, so
    // the blanks in the literal must stay.
    q.line(QStringLiteral("and    glmcu <> '       18000'"));
    // A comparison of texts: it follows the numeric order because the codes have equal width. Both
    // ends are included.
    q.line(QStringLiteral("and    globj >= '30000 '"));
    q.line(QStringLiteral("and    globj <= '90000 '"));
    // The six-character object codes as the column stores them.
    q.line(QStringLiteral("and    globj not in ('51110 ','51120 ','51210 ','51220 ')"));
    if (f.side == LedgerSide::Debit)
        q.line(QStringLiteral("and    a.glaa > 0"));
    else if (f.side == LedgerSide::Credit)
        q.line(QStringLiteral("and    a.glaa < 0"));
    AddDeptRule(q, f, QStringLiteral("b.abmcu"));
    AddCustomerRule(q, f.customer, QStringLiteral("a.glan8"));
    return q;
}

// ---------------------------------------------------------------------------------------------
// The unit costs

namespace {
// Year first, so months compare correctly as text across a year's end: '202312' is less than
// '202401'.
QString monthText(const QDate& d)
{
    return d.toString(QStringLiteral("yyyyMM"));
}

// Ledger lines of object 51310 in the window of Julian days [s, e] (bound), summed per item of
// their explanation: the deemed-input (JT) and transport (PV on 50TRAN) costs.
void costByExplanation(SqlBuilder& q, qint64 s, qint64 e, const QString& conditions, const QString& alias)
{
    // The conditions go into the text as given, so they must be SQL written in the code. Grouping
    // by the trimmed explanation leaves one row per item, so the join cannot multiply the rows of
    // r, which must already stand in the from clause.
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
    // Relies on the aliases r, b, c and d of UnitCostInsert. The nvl calls are needed because a
    // left join without a match gives null, and one null would empty the whole sum. Amounts of
    // 1000, 50, 30 and 20 over 200 kilograms give 5.5.
    return QStringLiteral("round((nvl(r.amt,0) + nvl(b.amt,0) + nvl(c.amt,0) + nvl(d.amt,0)) / r.kg,4)");
}
} // namespace

// Announces what UnitCostDelete followed by UnitCostInsert does to the month's rows, so the caller
// should ask before running the two.
QString UnitCostQuestion(const QDate& month)
{
    return month.toString(QStringLiteral("yyyy")) + QStringLiteral("년 ") + month.toString(QStringLiteral("MM"))
           + QStringLiteral("월의 내용을 삭제하고 다시 생성하시겠습니까?");
}

SqlBuilder UnitCostDelete(const QDate& month, int mode)
{
    // Only the rows the insert writes again: the other kinds of the month stay.
    SqlBuilder q;
    // Month, mode and kind together are the same three values that the insert writes, so the other
    // mode of the same month is kept as well.
    q.line(QStringLiteral("delete from tesmar.ingrd where 년월 = ") + q.bind(monthText(month)) + QStringLiteral(" and 누적구분 = ")
           + q.bind(mode) + QStringLiteral(" and 구분 = 'QZ10'"));
    return q;
}

// Writes one row per item of the month for the given mode. The subquery r decides which items
// appear: a cost in b, c or d whose item is not in r is not written. UnitCostDelete must have run
// first, or the month holds its items twice.
SqlBuilder UnitCostInsert(const QDate& month, int mode, const QString& userId, const QString& ip)
{
    // The ERP window runs from 1 January of the month's year to the month's end.
    const qint64 s = julian(QDate(month.year(), 1, 1));
    const qint64 e = julian(MonthEnd(month));
    const QString m = monthText(month);
    // In cumulative mode the carried rows start at December of the year before: month 202403 takes
    // 202312, 202401 and 202402. In the other mode the lower bound equals the excluded upper one,
    // so the range is empty and nothing is carried.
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
    // Receipts and purchase amounts are each grouped by item before they are joined. Joined line
    // by line, the amount would be added once for every receipt of the item.
    q.line(QStringLiteral("       from  (select x.item,x.kg,p.amt"));
    q.line(QStringLiteral("              from  (select trim(ILLITM) item,sum(ILTRQT * ") + KilogramsPerUnit(QStringLiteral("ILTRUM"))
           + QStringLiteral(") / 100.0 kg"));
    q.line(QStringLiteral("                     from   proddta.f4111"));
    // The window goes by ILDGL, while the stock copy goes by ILTRDJ, so the two can place the same
    // movement in different months.
    q.line(QStringLiteral("                     where  ILDGL >= ") + q.bind(s) + QStringLiteral(" and ILDGL <= ") + q.bind(e));
    q.line(QStringLiteral("                     and    ILGLPT = 'QZ10'"));
    q.line(QStringLiteral("                     and    ILDCT in ('IU','I8','OV','PI','I7')"));
    q.line(QStringLiteral("                     group  by trim(ILLITM)) x"));
    // Takes PRAOPN unless it is 0, and PRAPTD then. Each line is rounded before the sum: PRAOPN 0
    // with PRAPTD 1200.4 counts 1200, and PRAOPN 500 counts 500.
    q.line(QStringLiteral("              left join (select trim(PRLITM) item,sum(round(decode(PRAOPN,0,PRAPTD,PRAOPN))) amt"));
    q.line(QStringLiteral("                         from   proddta.f43121"));
    q.line(QStringLiteral("                         where  PRDGL >= ") + q.bind(s) + QStringLiteral(" and PRDGL <= ") + q.bind(e));
    q.line(QStringLiteral("                         and    PRMATC = '1'"));
    q.line(QStringLiteral("                         group  by trim(PRLITM)) p on x.item = p.item"));
    // "union all" matters: a plain union would merge two equal rows into one and lose their weight
    // and amount.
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
    // Sums the cost per order before the join to the items, so g has one row for each order.
    q.line(QStringLiteral("           from  (select GLPO,sum(GLAA) amt"));
    q.line(QStringLiteral("                  from   proddta.f0911"));
    q.line(QStringLiteral("                  where  GLDGJ >= ") + q.bind(s) + QStringLiteral(" and GLDGJ <= ") + q.bind(e));
    q.line(QStringLiteral("                  and    GLLT = 'AA' and GLDCT = 'JE' and GLOBJ = '51310 ' and GLSUB = 'XRL     '"));
    q.line(QStringLiteral("                  group  by GLPO) g"));
    // "distinct" leaves one row per order and item. Without it an order cost of 900 would count as
    // 1800 for an item received twice on that order.
    q.line(QStringLiteral("           join  (select distinct PRDOCO,trim(PRLITM) item"));
    q.line(QStringLiteral("                  from   proddta.f43121"));
    q.line(QStringLiteral("                  where  PRMATC = '1' and PRDCTO = 'OF') o on o.PRDOCO = g.GLPO"));
    q.line(QStringLiteral("           group  by o.item) c on r.item = c.item"));
    costByExplanation(q, s, e, QStringLiteral("GLDCT = 'PV' and GLOBJ = '51310 ' and GLSUB = '50TRAN  '"), QStringLiteral("d"));
    q.line(QStringLiteral("order  by r.item"));
    return q;
}

// Turns "qz10,qz20" into QZ10 and QZ20. Unlike DocTypeList it does not strip commas at the ends,
// so a trailing comma leaves an empty item in the list.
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
    // The pattern is bound as typed, not through q.like, so the user sets the wildcards: "12%"
    // finds the codes that start with 12, while "12" finds only that code.
    const QString pattern = item.trimmed().toUpper();
    if (!pattern.isEmpty())
        q.line(QStringLiteral("and    a.코드 like ") + q.bind(pattern));
    return q;
}

// Puts four pairs of weight and amount beside each item: a from December of the year before, b
// from the month's kinds QZ10 to QZ50, c from its QZ99 rows and d from the I9 movements in stock.
// All the cost rows are taken with 누적구분 = 1.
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
    // Kinds QZ20, QZ30 and QZ40 are turned negative and QZ10 and QZ50 stay positive: a QZ30 weight
    // of 40 appears as -40. A missing weight or amount counts as 0.
    q.line(QStringLiteral("left join (select 코드,decode(구분,'QZ20',-1,'QZ30',-1,'QZ40',-1,1) * nvl(중량,0) 중량,"));
    q.line(QStringLiteral("                  decode(구분,'QZ20',-1,'QZ30',-1,'QZ40',-1,1) * nvl(금액,0) 금액"));
    q.line(QStringLiteral("           from   tesmar.ingrd"));
    q.line(QStringLiteral("           where  년월 = ") + q.bind(f) + QStringLiteral(" and 구분 in ") + kinds
           + QStringLiteral(" and 누적구분 = 1) b on trim(i.IMLITM) = b.코드"));
    q.line(QStringLiteral("left join (select 코드,중량,금액 from tesmar.ingrd"));
    q.line(QStringLiteral("           where  년월 = ") + q.bind(f)
           + QStringLiteral(" and 구분 = 'QZ99' and 누적구분 = 1) c on trim(i.IMLITM) = c.코드"));
    // The price stands outside the sums and so has to be in the group by. An item without a price
    // keeps its weight, but its amount is null.
    q.line(QStringLiteral("left join (select x.ILGLPT,x.item,x.단가,sum(x.qty) wt,sum(x.qty) * x.단가 amt"));
    q.line(QStringLiteral("           from  (select l.ILGLPT,trim(l.ILLITM) item,l.ILTRQT / 100 qty,u.단가"));
    q.line(QStringLiteral("                  from   proddta.f4111 l"));
    q.line(QStringLiteral("                  left join (select 코드,단가 from tesmar.ingrd"));
    // QZ99 is left out here because those rows form column pair c and must not act as a price for
    // the movements.
    q.line(QStringLiteral("                             where  년월 = ") + q.bind(f)
           + QStringLiteral(" and 구분 <> 'QZ99' and 누적구분 = 1) u on trim(l.ILLITM) = u.코드"));
    q.line(QStringLiteral("                  where  l.ILDCT = 'I9'"));
    q.line(QStringLiteral("                  and    l.ILDGL >= ") + q.bind(julian(QDate(month.year(), month.month(), 1)))
           + QStringLiteral(" and l.ILDGL <= ") + q.bind(julian(MonthEnd(month))) + QStringLiteral(") x"));
    q.line(QStringLiteral("           group  by x.ILGLPT,x.item,x.단가) d on trim(i.IMLITM) = d.item"));
    q.line(QStringLiteral("where  i.IMGLPT >= 'QZ10' and i.IMGLPT <= 'QZ50'"));
    // Drops the items with nothing to show: at least one of the four weights must be above 0, and
    // a missing one counts as 0.
    q.line(QStringLiteral("and   (nvl(a.중량,0) > 0 or nvl(b.중량,0) > 0 or nvl(c.중량,0) > 0 or nvl(d.wt,0) > 0)"));
    return q;
}

// Pairs each produced item (a) with the materials (b) booked under the same document number and
// prices those with an average cost (c). Materials without a price stay in the list with an empty
// amount.
SqlBuilder BomBreakdownStatement(const QDate& from, const QDate& to, const QString& item)
{
    const qint64 first = PeriodNumber(from);
    const qint64 last = PeriodNumber(to);
    SqlBuilder q;
    q.line(QStringLiteral("select a.ildoc,f_get_jd(b.iltrdj) trdj,a.illitm,f_get_item('18',a.illitm) alitm,"));
    q.line(QStringLiteral("       a.ilglpt,b.illitm billitm,f_get_item('18',b.illitm) blitm,b.ilglpt bilglpt,b.trqt,c.단가,"
                          "b.iltrqt * c.단가 amt"));
    // "distinct" folds several IC rows of one document and item into one; otherwise each would
    // repeat all the materials of the document.
    q.line(QStringLiteral("from  (select distinct ildoc,ilglpt,trim(ILLITM) ILLITM"));
    q.line(QStringLiteral("       from   proddta.f4111"));
    q.line(QStringLiteral("       where  ILDGL >= f_get_dj(") + q.bind(first) + QStringLiteral(")"));
    q.line(QStringLiteral("       and    ILDGL <= f_get_dj(") + q.bind(last) + QStringLiteral(")"));
    q.line(QStringLiteral("       and    ILDCTO = 'WO'"));
    q.line(QStringLiteral("       and    ILDCT = 'IC'"));
    q.line(QStringLiteral("       and    ILLITM like ") + q.likePrefix(item) + QStringLiteral(") a"));
    // Two quantities are kept. The displayed trqt is 0 for QZ10 items whose code starts with 9,
    // while iltrqt keeps the full quantity for the amount: a sum of 5000 for such an item shows 0
    // but is priced as 50.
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
    // The average runs from December of the year before the start up to the month of the end,
    // which is cut from the day number: 20240331 gives "202403". It is a plain mean of the monthly
    // prices, not weighted by quantity.
    q.line(QStringLiteral("           where  년월 >= ") + q.bind(QString::number(from.year() - 1) + QStringLiteral("12")));
    q.line(QStringLiteral("           and    년월 <= ") + q.bind(QString::number(last).left(6)));
    q.line(QStringLiteral("           and    구분 in ('QZ10','QZ20')"));
    q.line(QStringLiteral("           and    누적구분 = 1"));
    q.line(QStringLiteral("           group  by 코드) c on b.illitm = c.코드"));
    q.line(QStringLiteral("order  by a.ildoc,b.iltrdj,a.illitm,b.illitm"));
    return q;
}

// ---------------------------------------------------------------------------------------------
// The tax lines

QString VatPeriodTooLongText()
{
    // The limits stand only in this wording; VatLinesStatement itself sets no bound on months or
    // lines, so a change here does not change what is fetched.
    return QStringLiteral("주문횟수가 많아 최대 4개월간 조회되고,최대 30000 line만 보여드립니다.");
}

namespace {
// The filters of the tax lines, typed codes compared with the stored ones trimmed.
void addVatFilters(SqlBuilder& q, const QString& docType, const QString& taxCode)
{
    // Text made only of blanks counts as empty and adds no clause. The lines open with AND, so
    // they must follow a where condition.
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
    // Set for the single lines and not for the totals. Since the caller joins the view from the
    // left, a tax line of another address type is still listed, just without name and address.
    if (customersOnly)
        q.line(QStringLiteral("        AND    a.abat1 = 'C  '"));
    q.line(QStringLiteral("        AND    C.WWIDLN = 1) b"));
    // Completes the "a left join" that the caller must have written immediately before, with tdan8
    // among the columns of a.
    q.line(QStringLiteral("on     a.tdan8 = b.aban8"));
}
} // namespace

// Lists the tax lines one by one, with both days included. The days are converted in the program
// through ToJulian, while VatTotalsStatement leaves that to f_get_dj in the database.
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

// Sums the four amounts per document type, address number, tax explanation and tax area. The day
// is not selected, so VatColumns must be called with dated off for this result.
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

// Serves both tax statements, whose field names agree except for the day. Columns are bound by
// field name, so renaming an alias in either statement means changing it here.
QList<GridColumn> VatColumns(const RecordSet& rs, bool dated)
{
    const QString amount = QStringLiteral("#,##0");
    const int right = flexAlignRightCenter;
    QList<GridColumn> columns{
        {.col = VatColumn::DocType, .field = QStringLiteral("TDDCTO")},
        {.col = VatColumn::Customer, .field = QStringLiteral("TDAN8")},
        {.col = VatColumn::Taxable, .field = QStringLiteral("TDATXA"), .format = amount, .align = right},
        {.col = VatColumn::Tax, .field = QStringLiteral("TDSTAM"), .format = amount, .align = right},
        {.col = VatColumn::Exempt, .field = QStringLiteral("TDATXN"), .format = amount, .align = right},
        {.col = VatColumn::Total, .field = QStringLiteral("TDAG"), .format = amount, .align = right},
        {.col = VatColumn::TaxExplanation, .field = QStringLiteral("TDEXR1")},
        {.col = VatColumn::TaxArea, .field = QStringLiteral("TDTXA1")},
        {.col = VatColumn::RegNo, .field = QStringLiteral("abtax")},
        // A blank before the name, the blank alone when there is none.
        {.col = VatColumn::CustomerName, .field = QStringLiteral("abalph"), .prefix = QStringLiteral(" ")},
        {.col = VatColumn::BizType, .field = QStringLiteral("wwattl")},
        {.col = VatColumn::BizItem, .field = QStringLiteral("wwalph")},
        {.col = VatColumn::Address, .field = QStringLiteral("aladd1")},
    };
    // Only the result of VatLinesStatement has TDDSVJ, so the day column is added on request.
    if (dated)
        columns.prepend({.col = VatColumn::Day, .text = StoredDay(rs, "TDDSVJ")});
    return columns;
}

// ---------------------------------------------------------------------------------------------
// The stored queries

SqlBuilder StoredQueryTextStatement(int no, bool second)
{
    // The text is held in two columns, sql and sql1, and each call reads one of them. A column
    // name cannot be bound, so the choice is made between two fixed statements and only the number
    // is bound.
    SqlBuilder q;
    q.line((second ? QStringLiteral("select sql1 from tesmar.sql where 순서 = ") : QStringLiteral("select sql from tesmar.sql where 순서 = "))
           + q.bind(no));
    return q;
}

SqlBuilder StoredQuerySearchStatement(const QString& fragment)
{
    SqlBuilder q;
    q.line(QStringLiteral("SELECT lpad(순서,3,' ') 순서,제목 FROM tesmar.SQL"));
    // Blanks alone count as no search and list everything. The trimming serves this test only; the
    // fragment itself is handed on as typed.
    if (!fragment.trimmed().isEmpty())
        q.line(QStringLiteral("WHERE  제목 LIKE ") + q.like(fragment));
    return q;
}

} // namespace treasury
