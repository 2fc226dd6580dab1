/*
 * Builds the SQL texts of the weighing-room pages, with their bound values, and does the weight
 * arithmetic and input checks that go with them. Nothing here runs a statement: a caller executes
 * the returned SqlBuilder and, for the pass list, hands the open record set to the net and
 * difference calculation. Writes are split into a lookup, an update and an insert, so the caller
 * asks first and then picks one. Days come in two forms: truckschedule holds 'yyyy/mm/dd', the
 * tesmar tables 'yyyymmdd', and a wrong form matches no row instead of failing.
 */
#include "weighingrules.h"

#include "numberformat.h"
#include "recordset.h"

#include <QRegularExpression>

namespace weighing {

// Brings a picker's day into the form of the tesmar tables, '2024/03/05' to '20240305'. Both forms
// are fixed in width with the year first, so comparing them as text also compares them as days.
QString WithoutSlashes(const QString& day)
{
    QString d = day;
    return d.remove(QLatin1Char('/'));
}

} // namespace weighing

using namespace weighing;

// ---------------------------------------------------------------------------------------------
// The incoming passes

SqlBuilder ReceiptsQuery(const ReceiptFilter& f)
{
    // Both branches give the result columns the same names but not the same order, so rows have to
    // be read by name, as FiguresOf does. Neither branch sorts.
    SqlBuilder q;
    const QString vehicle = f.vehicle.trimmed();
    const QString material = f.material.trimmed();
    const QString ship = f.ship.trimmed().toUpper();
    // Receipts alone, without their pass. The constants stand in for pass columns the receipt
    // query does not read; with empty_weight 0, FiguresOf takes the whole 계량중량 less packing as the
    // net.
    if (f.receiptsOnly) {
        q.line(QStringLiteral("select to_char(to_date(입고일자,'yyyymmdd'),'yyyy/mm/dd') jobdate,차량번호,차량번호 carcode,"
                              "입고시간 intime,' ' outtime,0 empty_weight,0 act_weight,계량중량 tot_weight,"))
            .line(QStringLiteral("       원료명,포장구분,모선명,송장량,빈번호,포장수량,포장구분1,포장수량1,비고"))
            .line(QStringLiteral("From   tesmar_ipgo"))
            .line(QStringLiteral("where  입고일자 >= ") + q.bind(WithoutSlashes(f.fromDay)))
            .line(QStringLiteral("and    입고일자 <= ") + q.bind(WithoutSlashes(f.toDay)));
        if (!vehicle.isEmpty())
            q.line(QStringLiteral("and    차량번호 = ") + q.bind(vehicle));
    } else {
        // Passes with their receipt, if there is one. The join needs car, day and entry time
        // together, because a car can pass several times a day; the receipt's day is converted to
        // the slashed form to meet jobdate.
        q.line(QStringLiteral("select jobdate,차량번호,carcode,intime,outtime,empty_weight,act_weight,tot_weight,"))
            .line(QStringLiteral("       원료명,포장구분,모선명,송장량,빈번호,포장수량,비고,포장수량,포장구분1,포장수량1"))
            .line(QStringLiteral("from   truckschedule"))
            .line(QStringLiteral("left   join tesmar_ipgo"))
            .line(QStringLiteral("       on  jobdate = to_char(to_date(입고일자,'yyyymmdd'),'yyyy/mm/dd')"))
            .line(QStringLiteral("       and carcode = 차량번호"))
            .line(QStringLiteral("       and intime  = 계량시간"))
            .line(QStringLiteral("where  gubun = '입고'"))
            .line(QStringLiteral("and    jobdate >= ") + q.bind(f.fromDay))
            .line(QStringLiteral("and    jobdate <= ") + q.bind(f.toDay));
        if (!vehicle.isEmpty())
            q.line(QStringLiteral("and    carcode = ") + q.bind(vehicle));
    }
    // On the receipt's columns: with either filter, a pass without a receipt drops out.
    if (!material.isEmpty())
        q.line(QStringLiteral("and    원료명 like ") + q.like(material));
    // The ship text was upper-cased above, unlike the material, so the two filters treat small
    // letters differently.
    if (!ship.isEmpty())
        q.line(QStringLiteral("and    모선명 like ") + q.like(ship));
    return q;
}

namespace {
// `count` times `each` kilograms added to `sum`: a count that is no number counts 0.
void addTimes(Decimal& sum, const QVariant& count, int each)
{
    // A product that cannot be computed is left out as well, so the sum keeps its earlier value.
    Decimal d;
    if (Decimal::fromValue(count, &d) == Decimal::Read::Number && d.multiply(Decimal::fromInteger(each)))
        sum.add(d);
}
} // namespace

// The kilograms of packing to take off a listed pass. Three 톤백 and two 파레트 give 3 * 4 + 2 * 19 =
// 50. Other kinds, and the empty columns of a pass without a receipt, deduct nothing. The result
// is not rounded, unlike the pallet part of EntryNetWeight.
Decimal PackingDeduction(const QVariant& kind, const QVariant& count, const QVariant& kind1, const QVariant& count1)
{
    Decimal d;
    if (kind.toString() == QStringLiteral("톤백"))
        addTimes(d, count, 4);
    if (kind1.toString() == QStringLiteral("파레트"))
        addTimes(d, count1, 19);
    return d;
}

// Works out net and difference for the record set's current row. With 25000 gross, 10000 tare, 50
// packing and 15000 invoiced, net is 14950 and diff is -50. Look at hasNet and hasDiff before
// using the figures: after a failed subtraction, net or diff can still hold an intermediate value.
PassFigures FiguresOf(const RecordSet& rs)
{
    PassFigures f;
    Decimal gross, tare;
    // An unreadable invoice becomes zero, which later means that there is no difference to show.
    if (Decimal::fromValue(rs.value(QStringLiteral("송장량")), &f.invoice) != Decimal::Read::Number)
        f.invoice = Decimal();
    // Both weights must be numbers; a truck that has been weighed only once has no net yet.
    f.hasNet = Decimal::fromValue(rs.value(QStringLiteral("tot_weight")), &gross) == Decimal::Read::Number
               && Decimal::fromValue(rs.value(QStringLiteral("empty_weight")), &tare) == Decimal::Read::Number;
    if (f.hasNet) {
        f.net = gross;
        // The flag is reused for the arithmetic: the packing is subtracted only if the tare went
        // off, and either failure withdraws the net.
        f.hasNet = f.net.subtract(tare)
                   && f.net.subtract(PackingDeduction(rs.value(QStringLiteral("포장구분")), rs.value(QStringLiteral("포장수량")),
                                                      rs.value(QStringLiteral("포장구분1")), rs.value(QStringLiteral("포장수량1"))));
    }
    // Only an invoice above zero is compared; otherwise the whole net would appear as the
    // difference.
    f.hasDiff = f.hasNet && Decimal() < f.invoice;
    if (f.hasDiff) {
        f.diff = f.net;
        f.hasDiff = f.diff.subtract(f.invoice);
    }
    return f;
}

// Writes the exit time of the pass identified by car, day and entry time. The day must be in the
// slashed form of jobdate.
SqlBuilder ForcedExitStatement(const QString& day, const QString& vehicle, const QString& inTime, const QString& outTime)
{
    SqlBuilder q;
    q.line(QStringLiteral("UPDATE truckschedule SET outtime = ") + q.bind(outTime))
        .line(QStringLiteral("WHERE  carcode = ") + q.bind(vehicle))
        .line(QStringLiteral("AND    jobdate = ") + q.bind(day))
        .line(QStringLiteral("AND    intime = ") + q.bind(inTime));
    return q;
}

// Removes today's open passes of cars that have more than one of them. None of a car's open passes
// is kept: two open rows both go, while one open and one closed row both stay. Today is the
// database's day, not the PC's.
SqlBuilder DuplicateOpenPassDelete()
{
    SqlBuilder q;
    // The outer conditions repeat those of the subquery on purpose. The subquery yields only car
    // codes, so without them the closed passes and other days of such a car would be deleted too.
    q.line(QStringLiteral("delete from truckschedule"))
        .line(QStringLiteral("where  jobdate = to_char(sysdate,'yyyy/mm/dd')"))
        .line(QStringLiteral("and    intime is not null"))
        .line(QStringLiteral("and    outtime is null"))
        .line(QStringLiteral("and    carcode in (select carcode"))
        .line(QStringLiteral("                   from   truckschedule"))
        .line(QStringLiteral("                   where  jobdate = to_char(sysdate,'yyyy/mm/dd')"))
        .line(QStringLiteral("                   and    intime is not null"))
        .line(QStringLiteral("                   and    outtime is null"))
        .line(QStringLiteral("                   group  by carcode"))
        .line(QStringLiteral("                   having count(*) > 1)"));
    return q;
}

// ---------------------------------------------------------------------------------------------
// The receipt entry

bool IsReceiptTime(const QString& text)
{
    // Two-digit 24-hour time with optional seconds: "08:30" and "23:59:59" pass, "8:30" and
    // "24:00" do not. The anchoring matters because match() would otherwise accept a time inside a
    // longer text. Being static, the pattern is built once.
    static const QRegularExpression time(
        QRegularExpression::anchoredPattern(QStringLiteral("([01][0-9]|2[0-3]):[0-5][0-9](:[0-5][0-9])?")));
    return time.match(text).hasMatch();
}

// Net of the receipt being entered: gross less empty truck, bags and pallets. 25000 gross, 10000
// empty and 45 PP bags (9 kg) give 14991. Returns false when a step of the arithmetic fails, and
// then leaves *net as it was; net itself must not be null.
bool EntryNetWeight(const Decimal& gross, const Decimal& empty, const QString& packing, const Decimal& count,
                    const QString& packing1, const Decimal& count1, Decimal* net)
{
    // Pallets: 19 kg each, to the whole kilogram, halves to the even number.
    Decimal pallets;
    // Half-even rounding shows only with fractional counts: 1.5 pallets weigh 28.5 and count as
    // 28, 2.5 weigh 47.5 and count as 48.
    if (packing1 == QStringLiteral("파레트")) {
        pallets = count1;
        if (!pallets.multiply(Decimal::fromInteger(19)) || !pallets.roundTo(0, Decimal::Rounding::HalfEven))
            return false;
    }
    // The bag weight is not rounded, so the net can carry decimals: 3 PP bags take off 0.6.
    Decimal bags = count;
    if (packing == QStringLiteral("톤백")) {
        if (!bags.multiply(Decimal::fromInteger(4)))
            return false;
    } else if (packing == QStringLiteral("PP")) {
        // Multiplying by 2 and moving the point one place keeps the 0.2 exact in decimal.
        if (!bags.multiply(Decimal::fromInteger(2)) || !bags.movePoint(-1))   // 0.2 kg a bag
            return false;
    } else {
        // For another packing kind the count has no weight, whatever was entered.
        bags = Decimal();
    }
    // Worked on a copy so that the caller's value changes only after the last subtraction has
    // succeeded.
    Decimal d = gross;
    if (!d.subtract(empty) || !d.subtract(bags) || !d.subtract(pallets))
        return false;
    *net = d;
    return true;
}

// Finds a receipt by car, 'yyyymmdd' day and one of its two times: 입고시간 when byReceiptTime is set,
// else 계량시간, the time that ReceiptUpdate uses as its key.
SqlBuilder StoredReceiptQuery(const QString& car, const QString& day, const QString& time, bool byReceiptTime)
{
    SqlBuilder q;
    q.line(QStringLiteral("select * from tesmar_ipgo where 차량번호 = ") + q.bind(car))
        .line(QStringLiteral("and    입고일자 = ") + q.bind(day))
        .line((byReceiptTime ? QStringLiteral("and    입고시간 = ") : QStringLiteral("and    계량시간 = "))
              + q.bind(time));
    return q;
}

// Tells whether a receipt is stored and locks its row. The lock lasts until commit or rollback, so
// it protects a following ReceiptUpdate only within the same transaction. When no row matches,
// nothing is locked.
SqlBuilder ReceiptExistsQuery(const QString& car, const QString& day, const QString& weighTime)
{
    SqlBuilder q;
    // Besides the marker, the row brings the server's day and the bin stored so far. ReceiptUpdate
    // overwrites that bin, so it has to be read before.
    q.line(QStringLiteral("select 'A',to_char(sysdate,'yyyymmdd') sysdt,빈번호 from tesmar_ipgo"))
        .line(QStringLiteral("where  차량번호 = ") + q.bind(car) + QStringLiteral(" and 입고일자 = ") + q.bind(day)
              + QStringLiteral(" and 계량시간 = ") + q.bind(weighTime))
        .line(QStringLiteral("for update"));
    return q;
}

// Rewrites the receipt found by car, day and weighing time; these keys do not change here. The
// gross and empty weights and the entry stamp also stay as ReceiptInsert stored them. A changed
// net or bin makes silo totals stale, for the old bin as well as the new one.
SqlBuilder ReceiptUpdate(const ReceiptEntry& e)
{
    SqlBuilder q;
    q.line(QStringLiteral("UPDATE TESMAR_IPGO SET 원료명 = ") + q.bind(e.material) + QStringLiteral(","))
        .line(QStringLiteral("                 포장구분 = ") + q.bind(e.packing) + QStringLiteral(","))
        .line(QStringLiteral("                 포장수량 = ") + q.bind(e.count) + QStringLiteral(","))
        .line(QStringLiteral("                 포장구분1 = ") + q.bind(e.packing1) + QStringLiteral(","))
        .line(QStringLiteral("                 포장수량1 = ") + q.bind(e.count1) + QStringLiteral(","))
        .line(QStringLiteral("                 실중량 = ") + q.bind(e.net) + QStringLiteral(","))
        .line(QStringLiteral("                 모선명 = ") + q.bind(e.ship) + QStringLiteral(","))
        .line(QStringLiteral("                 송장량 = ") + q.bind(e.invoice) + QStringLiteral(","))
        .line(QStringLiteral("                 입고시간 = ") + q.bind(e.receivedAt) + QStringLiteral(","))
        .line(QStringLiteral("                 빈번호 = ") + q.bind(e.bin) + QStringLiteral(","))
        .line(QStringLiteral("                 비고 = ") + q.bind(e.remark))
        .line(QStringLiteral("WHERE  차량번호 = ") + q.bind(e.car))
        .line(QStringLiteral("AND    입고일자 = ") + q.bind(e.day))
        .line(QStringLiteral("AND    계량시간 = ") + q.bind(e.weighTime));
    return q;
}

// Stores a new receipt, stamped with user, client address and the database's time.
SqlBuilder ReceiptInsert(const ReceiptEntry& e, const QString& userId, const QString& localIp)
{
    SqlBuilder q;
    q.line(QStringLiteral("INSERT INTO TESMAR_IPGO(차량번호,입고일자,계량시간,원료명,포장구분,모선명,계량중량,송장량,실중량,"
                          "입고시간,비고,입력자,입력시간,입력IP,빈번호,포장수량,공차중량,포장구분1,포장수량1)"));
    // The values follow the column list above by position, with sysdate as the only one not bound.
    // A column added in one place must be added at the same position in the other.
    q.line(QStringLiteral("VALUES(") + q.bind(e.car) + QLatin1Char(',') + q.bind(e.day) + QLatin1Char(',')
           + q.bind(e.weighTime) + QLatin1Char(',') + q.bind(e.material) + QLatin1Char(',') + q.bind(e.packing)
           + QLatin1Char(',') + q.bind(e.ship) + QLatin1Char(',') + q.bind(e.gross) + QLatin1Char(',')
           + q.bind(e.invoice) + QLatin1Char(',') + q.bind(e.net) + QLatin1Char(',') + q.bind(e.receivedAt)
           + QLatin1Char(',') + q.bind(e.remark) + QLatin1Char(',') + q.bind(userId) + QStringLiteral(",sysdate,")
           + q.bind(localIp) + QLatin1Char(',') + q.bind(e.bin) + QLatin1Char(',') + q.bind(e.count)
           + QLatin1Char(',') + q.bind(e.empty) + QLatin1Char(',') + q.bind(e.packing1) + QLatin1Char(',')
           + q.bind(e.count1) + QLatin1Char(')'));
    return q;
}

// Answers with one row or none, however many silo rows match, because it selects from dual. A row
// means SiloReceiptsUpdate has something to update; none means that SiloReceiptsInsert is needed.
SqlBuilder SiloRowExistsQuery(const QString& day, const QString& bin)
{
    SqlBuilder q;
    q.line(QStringLiteral("select 'A',to_char(sysdate,'yyyymmdd') sysdt from dual where exists(select 'B' from "
                          "tesmar_silo where 일자 = ")
           + q.bind(day) + QStringLiteral(" and 빈번호 = ") + q.bind(bin) + QStringLiteral(")"));
    return q;
}

namespace {
// Takes the caller's builder because the two values must be bound in the statement that will
// contain the subquery. A sum over no receipts is NULL, not 0.
QString receiptsSum(SqlBuilder& q, const QString& day, const QString& bin)
{
    return QStringLiteral("(select sum(실중량) from tesmar_ipgo where 입고일자 = ") + q.bind(day)
           + QStringLiteral(" and 빈번호 = ") + q.bind(bin) + QStringLiteral(")");
}
} // namespace

// Computes the bin's received total for the day anew instead of adding to it, so running it twice
// does no harm. Nets of 14950 and 12000 give 26950. The receipt must be written first, or the sum
// misses it.
SqlBuilder SiloReceiptsUpdate(const QString& day, const QString& bin)
{
    SqlBuilder q;
    q.line(QStringLiteral("UPDATE TESMAR_SILO SET 입고 = ") + receiptsSum(q, day, bin))
        .line(QStringLiteral("WHERE  빈번호 = ") + q.bind(bin))
        .line(QStringLiteral("AND    일자 = ") + q.bind(day));
    return q;
}

// Creates the row of a bin and day. Here 입고 is the invoice value passed in; a later
// SiloReceiptsUpdate replaces it with the sum of the nets.
SqlBuilder SiloReceiptsInsert(const QString& day, const QString& bin, const QString& invoice, const QString& remark,
                              const QString& material, const QString& userId, const QString& localIp)
{
    SqlBuilder q;
    q.line(QStringLiteral("INSERT INTO TESMAR_SILO(빈번호,입고,비고,일자,입력자,입력일,입력IP,원료명)"));
    q.line(QStringLiteral("VALUES(") + q.bind(bin) + QLatin1Char(',') + q.bind(invoice) + QLatin1Char(',')
           + q.bind(remark) + QLatin1Char(',') + q.bind(day) + QLatin1Char(',') + q.bind(userId)
           + QStringLiteral(",sysdate,") + q.bind(localIp) + QLatin1Char(',') + q.bind(material) + QLatin1Char(')'));
    return q;
}

// Name of the material assigned to a silo bin. The inner join yields no row when the bin's code is
// not in ingred, so an empty result need not mean that the bin is unknown.
SqlBuilder BinMaterialQuery(qint64 bin)
{
    SqlBuilder q;
    q.line(QStringLiteral("select distinct b.ingredname"))
        .line(QStringLiteral("from   bin a,ingred b"))
        .line(QStringLiteral("where  a.scale = 'SILO'"))
        .line(QStringLiteral("and    a.mt_code = b.ingredcode"))
        .line(QStringLiteral("and    a.bin = ") + q.bind(bin));
    return q;
}

// ---------------------------------------------------------------------------------------------
// The code page

SqlBuilder CodeListQuery(int group)
{
    SqlBuilder q;
    q.line(QStringLiteral("select * from tesmar_cd where 대분류 = ") + q.bind(group) + QStringLiteral(" order by 설명"));
    return q;
}

// A count query returns its row even for an unknown name, with 0, so the caller reads the value
// and does not test for a row.
SqlBuilder CodeCountQuery(int group, const QString& name)
{
    SqlBuilder q;
    q.line(QStringLiteral("select count(*) from tesmar_cd where 대분류 = ") + q.bind(group))
        .line(QStringLiteral("and 설명 = ") + q.bind(name));
    return q;
}

// Adds a name under the group's next number: after a highest 소분류 of 7 it gets 8, and in an empty
// group nvl makes it 1. The '1' in 비고 lists it at once in CodeNamesInUseQuery.
SqlBuilder CodeInsert(int group, const QString& name)
{
    SqlBuilder q;
    // The group is bound twice, as each place in the statement takes its own placeholder.
    const QString g = q.bind(group);
    q.line(QStringLiteral("INSERT INTO TESMAR_CD(대분류,소분류,설명,비고,비고1)"))
        .line(QStringLiteral("VALUES(") + g + QStringLiteral(",(SELECT nvl(MAX(소분류),0) +1 FROM TESMAR_CD WHERE 대분류 = ")
              + q.bind(group) + QStringLiteral("),") + q.bind(name) + QStringLiteral(",'1',NULL)"));
    return q;
}

// Locks the group's rows until the transaction ends, so that a second session asking for the same
// lock waits. Taken before CodeCountQuery and CodeInsert, it keeps two sessions from computing the
// same next number. An empty group has no rows to lock.
SqlBuilder CodeGroupLock(int group)
{
    SqlBuilder q;
    q.line(QStringLiteral("select 설명 from tesmar_cd where 대분류 = ") + q.bind(group) + QStringLiteral(" for update"));
    return q;
}

// Deletes by name, not by 소분류, so rows sharing the name in the group go together.
SqlBuilder CodeDelete(int group, const QString& name)
{
    SqlBuilder q;
    q.line(QStringLiteral("Delete from TESMAR_CD where 대분류 = ") + q.bind(group) + QStringLiteral(" AND 설명 = ")
           + q.bind(name));
    return q;
}

// With '1' the name is listed by CodeNamesInUseQuery; another value hides it there, while
// CodeListQuery still shows it.
SqlBuilder CodeInUseUpdate(int group, const QString& name, const QString& inUse)
{
    SqlBuilder q;
    q.line(QStringLiteral("UPDATE TESMAR_CD SET 비고 = ") + q.bind(inUse))
        .line(QStringLiteral("WHERE  대분류 = ") + q.bind(group))
        .line(QStringLiteral("AND    설명 = ") + q.bind(name));
    return q;
}

SqlBuilder CodeNamesInUseQuery(int group)
{
    // The group can stand in the text unbound because an int formats to nothing but digits and a
    // sign. The sort is by the first selected column, the name.
    return SqlBuilder(QStringLiteral("SELECT nvl(설명,' ') FROM tesmar_cd WHERE 대분류 = ") + QString::number(group)
                      + QStringLiteral(" and 비고 = '1' order by 1"));
}

// ---------------------------------------------------------------------------------------------
// The dispatch page

SqlBuilder DispatchQuery(const QString& fromDay, const QString& toDay)
{
    // Lists the vehicles of code group 8 with their dispatches in the range; a vehicle dispatched
    // on two days appears twice.
    SqlBuilder q;
    // The day limits belong to the join condition. In the where clause they would drop vehicles
    // without a dispatch, whose b columns are NULL; these now come last.
    q.line(QStringLiteral("select a.설명,a.소분류,b.일자,b.차량번호,b.순번,b.일차원료명,b.이차원료명,b.삼차원료명,b.비고"))
        .line(QStringLiteral("from   tesmar_cd a"))
        .line(QStringLiteral("left   join tesmar_baecha b"))
        .line(QStringLiteral("       on  b.차량번호 = a.설명"))
        .line(QStringLiteral("       and b.일자 >= ") + q.bind(WithoutSlashes(fromDay)))
        .line(QStringLiteral("       and b.일자 <= ") + q.bind(WithoutSlashes(toDay)))
        .line(QStringLiteral("where  a.대분류 = 8"))
        .line(QStringLiteral("order  by b.일자 nulls last, b.순번 nulls last, a.소분류 nulls last"));
    return q;
}

// The day by the database's clock, in the form of the 일자 columns, so that a wrong PC date does not
// matter.
SqlBuilder ServerDayQuery()
{
    return SqlBuilder("select to_char(sysdate,'yyyymmdd') sysdt from dual");
}

// Tells whether the vehicle already has a row that day: 0 calls for DispatchInsert, more for
// DispatchUpdate.
SqlBuilder DispatchCountQuery(const QString& day, const QString& vehicle)
{
    SqlBuilder q;
    q.line(QStringLiteral("select count(*) cnt from tesmar_baecha "))
        .line(QStringLiteral("where  일자 = ") + q.bind(day) + QStringLiteral(" and 차량번호 = ") + q.bind(vehicle));
    return q;
}

// Turns the typed order into a value to bind: blank gives NULL, which DispatchQuery sorts last
// within its day, "12" gives a number, and other text such as "A1" is passed on trimmed.
QVariant DispatchOrderValue(const QString& order)
{
    const QString t = order.trimmed();
    if (t.isEmpty())
        return QVariant();
    const QVariant number = ExactNumberValue(t);
    return number.isNull() ? QVariant(t) : number;
}

// Does not write r.order; a changed order needs DispatchOrderUpdate as well.
SqlBuilder DispatchUpdate(const DispatchRow& r)
{
    SqlBuilder q;
    q.line(QStringLiteral("UPDATE TESMAR_baecha SET 일차원료명 = ") + q.bind(r.first) + QStringLiteral(","))
        .line(QStringLiteral("                 이차원료명 = ") + q.bind(r.second) + QStringLiteral(","))
        .line(QStringLiteral("                 삼차원료명 = ") + q.bind(r.third) + QStringLiteral(","))
        .line(QStringLiteral("                 비고 = ") + q.bind(r.remark))
        .line(QStringLiteral("WHERE  일자 = ") + q.bind(r.day))
        .line(QStringLiteral("AND    차량번호 = ") + q.bind(r.vehicle));
    return q;
}

// The day has to be 'yyyymmdd', since DispatchQuery compares 일자 in that form.
SqlBuilder DispatchInsert(const DispatchRow& r)
{
    SqlBuilder q;
    q.line(QStringLiteral("INSERT INTO TESMAR_BAECHA(일자,차량번호,순번,일차원료명,이차원료명,삼차원료명,비고)"))
        .line(QStringLiteral("VALUES(") + q.bind(r.day) + QLatin1Char(',') + q.bind(r.vehicle) + QLatin1Char(',')
              + q.bind(DispatchOrderValue(r.order)) + QLatin1Char(',') + q.bind(r.first) + QLatin1Char(',')
              + q.bind(r.second) + QLatin1Char(',') + q.bind(r.third) + QLatin1Char(',') + q.bind(r.remark)
              + QLatin1Char(')'));
    return q;
}

// Changes the order alone; a blank text clears it to NULL.
SqlBuilder DispatchOrderUpdate(const QString& day, const QString& vehicle, const QString& order)
{
    SqlBuilder q;
    q.line(QStringLiteral("UPDATE tesmar_baecha SET 순번 = ") + q.bind(DispatchOrderValue(order)))
        .line(QStringLiteral("WHERE  일자 = ") + q.bind(day))
        .line(QStringLiteral("AND    차량번호 = ") + q.bind(vehicle));
    return q;
}

// ---------------------------------------------------------------------------------------------
// The silo page

bool ParseBinFilter(const QString& text, QStringList* bins)
{
    // Collected apart from *bins, which therefore keeps its old content when a later part is
    // refused.
    QStringList out;
    const QString t = text.trimmed();
    if (!t.isEmpty()) {
        // "007, 12" gives 7 and 12. An empty part is an error, so "1,,2" and "1," are refused,
        // while a wholly blank text is valid and means no filter. Repeated numbers stay in the
        // list.
        for (const QString& part : t.split(QLatin1Char(','))) {
            const QString item = part.trimmed();
            if (item.isEmpty())
                return false;
            // Compared with the plain digits 0 to 9, because QChar::isDigit also accepts digits of
            // other scripts.
            for (const QChar c : item)
                if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                    return false;
            // The number without leading zeros ("007" is bin 7).
            qsizetype first = 0;
            // Stops before the last character so that "000" becomes "0" and not an empty text.
            while (first < item.size() - 1 && item[first] == QLatin1Char('0'))
                ++first;
            out << item.mid(first);
        }
    }
    // A null bins is allowed, for a caller that only wants the text checked.
    if (bins)
        *bins = out;
    return true;
}

// Lists the silo bins with stock, receipts and issues per day. Bins without a row in the range
// stay in the list, with empty day columns.
SqlBuilder SiloQuery(const SiloFilter& f)
{
    SqlBuilder q;
    // The 입고 shown is the sum of the receipts' 송장량 divided by 1000, 25000 becoming 25, not the 입고
    // stored in TESMAR_SILO. Receipts are joined to silo rows, so those of a day without a silo
    // row do not show. The day limits sit inside the subquery to leave the outer join's bins
    // untouched.
    q.line(QStringLiteral("select a.bin,A.MT_CODE,(select ingredname from ingred where ingredcode = A.mt_code) mt_nm,"))
        .line(QStringLiteral("       A.capacity , A.stock, B.일자, B.입고, B.출고"))
        .line(QStringLiteral("from   bin a"))
        .line(QStringLiteral("left   join (SELECT nvl(a.빈번호,b.빈번호) 빈번호,nvl(a.일자,b.입고일자) 일자,"
                             "SUM(b.송장량)/1000.0 입고,a.출고"))
        .line(QStringLiteral("        FROM   TESMAR_SILO A"))
        .line(QStringLiteral("        LEFT   JOIN TESMAR_IPGO B"))
        .line(QStringLiteral("               ON  A.빈번호 = B.빈번호"))
        .line(QStringLiteral("               AND A.일자 = B.입고일자"))
        .line(QStringLiteral("        WHERE  A.일자 >= ") + q.bind(WithoutSlashes(f.fromDay)))
        .line(QStringLiteral("        AND    A.일자 <= ") + q.bind(WithoutSlashes(f.toDay)))
        .line(QStringLiteral("        GROUP  BY A.빈번호,B.빈번호,A.일자,B.입고일자,A.출고) B"))
        .line(QStringLiteral("       ON A.BIN = B.빈번호"))
        .line(QStringLiteral("WHERE  A.SCALE = 'SILO'"));
    if (f.importedCornOnly)
        q.line(QStringLiteral("and    A.MT_CODE = ('11001B0')"));
    // An empty list means no restriction; it must skip the clause, as IN () is not valid SQL.
    if (!f.bins.isEmpty())
        q.line(QStringLiteral("and    A.BIN IN (") + q.bindList(f.bins) + QStringLiteral(")"));
    // Bins in number order, each bin's days in order.
    q.line(QStringLiteral("order  by a.bin, B.일자"));
    return q;
}

// Same test as SiloRowExistsQuery but with bin before day. Both are QStrings, so the compiler does
// not notice swapped arguments.
SqlBuilder SiloRowLookup(const QString& bin, const QString& day)
{
    SqlBuilder q;
    q.line(QStringLiteral("select 'A',to_char(sysdate,'yyyymmdd') sysdt from dual where exists(select 'B' from tesmar_silo "))
        .line(QStringLiteral("where  빈번호 = ") + q.bind(bin) + QStringLiteral(" and 일자 = ") + q.bind(day)
              + QStringLiteral(")"));
    return q;
}

// Creates a bin's row for the day from an issue. The material column is filled with the code
// looked up in bin, so that lookup must yield at most one row; with none it stays NULL.
SqlBuilder SiloIssueInsert(const QString& bin, const QVariant& quantity, const QString& day, const QString& userId,
                           const QString& localIp)
{
    SqlBuilder q;
    q.line(QStringLiteral("INSERT INTO TESMAR_SILO(빈번호,출고,일자,입력자,입력일,입력IP,원료명)"));
    // Bound one statement at a time, since C++ does not fix the order in which function arguments
    // are evaluated. This way the binding order is that of the placeholders in the text.
    const QString b = q.bind(bin);
    const QString qty = q.bind(quantity);
    const QString d = q.bind(day);
    const QString user = q.bind(userId);
    const QString ip = q.bind(localIp);
    const QString b2 = q.bind(bin);
    // The arg overload with several texts replaces its markers in one pass, so the inserted texts
    // are not searched for markers again.
    q.line(QStringLiteral("VALUES(%1,%2,%3,%4,sysdate,%5,(SELECT MT_CODE FROM bin where scale = 'SILO' AND BIN = %6))")
               .arg(b, qty, d, user, ip, b2));
    return q;
}

// Replaces the issued quantity, it does not add to it, and renews the user and time. The received
// quantity and the material stay as they are.
SqlBuilder SiloIssueUpdate(const QString& bin, const QVariant& quantity, const QString& day, const QString& userId)
{
    SqlBuilder q;
    q.line(QStringLiteral("UPDATE TESMAR_SILO SET 출고 = ") + q.bind(quantity) + QStringLiteral(","))
        .line(QStringLiteral("                 입력자 = ") + q.bind(userId) + QStringLiteral(","))
        .line(QStringLiteral("                 입력일 = sysdate"))
        .line(QStringLiteral("WHERE  일자 = ") + q.bind(day))
        .line(QStringLiteral("AND    빈번호 = ") + q.bind(bin));
    return q;
}

// ---------------------------------------------------------------------------------------------
// The shipments page

SqlBuilder ShipmentsQuery(const QString& fromDay, const QString& toDay, const QString& car)
{
    // Outgoing passes with customer and product names. The days keep their slashes because jobdate
    // is stored that way.
    SqlBuilder q;
    // Left joins keep a pass whose customer or product code is empty or unknown; only its name is
    // then NULL.
    q.line(QStringLiteral("select jobdate,gubun,carcode,intime,outtime,empty_weight,act_weight,tot_weight,"
                          "a.custcode,c.custname,a.mt_code,b.itemname"))
        .line(QStringLiteral("from   truckschedule a"))
        .line(QStringLiteral("left   join item b on a.mt_code = b.itemcode"))
        .line(QStringLiteral("left   join customer c on a.custcode = c.custcode"))
        .line(QStringLiteral("where  gubun = '출고'"))
        .line(QStringLiteral("and    jobdate >= ") + q.bind(fromDay))
        .line(QStringLiteral("and    jobdate <= ") + q.bind(toDay));
    // A blank car text means every car; otherwise the whole code must match, not a part of it.
    const QString c = car.trimmed();
    if (!c.isEmpty())
        q.line(QStringLiteral("and    carcode = ") + q.bind(c));
    return q;
}
