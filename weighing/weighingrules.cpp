#include "weighingrules.h"

#include "recordset.h"

#include <cmath>

namespace weighing {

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
    SqlBuilder q;
    const QString vehicle = f.vehicle.trimmed();
    const QString material = f.material.trimmed();
    const QString ship = f.ship.trimmed().toUpper();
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
    if (!ship.isEmpty())
        q.line(QStringLiteral("and    모선명 like ") + q.like(ship));
    return q;
}

double PackingDeduction(const QVariant& kind, const QVariant& count, const QVariant& kind1, const QVariant& count1)
{
    double d = 0;
    if (kind.toString() == QStringLiteral("톤백"))
        d += count.toDouble() * 4;
    if (kind1.toString() == QStringLiteral("파레트"))
        d += count1.toDouble() * 19;
    return d;
}

PassFigures FiguresOf(const RecordSet& rs)
{
    PassFigures f;
    const QVariant gross = rs.value(QStringLiteral("tot_weight"));
    const QVariant tare = rs.value(QStringLiteral("empty_weight"));
    f.invoice = rs.number(QStringLiteral("송장량"));
    f.hasNet = !gross.isNull() && !tare.isNull();
    if (f.hasNet) {
        f.net = gross.toDouble() - tare.toDouble()
                - PackingDeduction(rs.value(QStringLiteral("포장구분")), rs.value(QStringLiteral("포장수량")),
                                   rs.value(QStringLiteral("포장구분1")), rs.value(QStringLiteral("포장수량1")));
    }
    f.hasDiff = f.hasNet && f.invoice > 0;
    if (f.hasDiff)
        f.diff = f.net - f.invoice;
    return f;
}

SqlBuilder ForcedExitStatement(const QString& day, const QString& vehicle, const QString& inTime, const QString& outTime)
{
    SqlBuilder q;
    q.line(QStringLiteral("UPDATE truckschedule SET outtime = ") + q.bind(outTime))
        .line(QStringLiteral("WHERE  carcode = ") + q.bind(vehicle))
        .line(QStringLiteral("AND    jobdate = ") + q.bind(day))
        .line(QStringLiteral("AND    intime = ") + q.bind(inTime));
    return q;
}

SqlBuilder DuplicateOpenPassDelete()
{
    SqlBuilder q;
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

double EntryNetWeight(double gross, double empty, const QString& packing, double count, const QString& packing1,
                      double count1)
{
    // Pallets: 19 kg each, to the whole kilogram, halves to the even number.
    const double pallets = packing1 == QStringLiteral("파레트") ? std::nearbyint(19 * count1) : 0;
    double bags = 0;
    if (packing == QStringLiteral("톤백"))
        bags = 4 * count;
    else if (packing == QStringLiteral("PP"))
        bags = 0.2 * count;
    return gross - empty - bags - pallets;
}

SqlBuilder StoredReceiptQuery(const QString& car, const QString& day, const QString& time, bool byReceiptTime)
{
    SqlBuilder q;
    q.line(QStringLiteral("select * from tesmar_ipgo where 차량번호 = ") + q.bind(car))
        .line(QStringLiteral("and    입고일자 = ") + q.bind(day))
        .line((byReceiptTime ? QStringLiteral("and    입고시간 = ") : QStringLiteral("and    계량시간 = "))
              + q.bind(time));
    return q;
}

SqlBuilder ReceiptExistsQuery(const QString& car, const QString& day, const QString& weighTime)
{
    SqlBuilder q;
    q.line(QStringLiteral("select 'A',to_char(sysdate,'yyyymmdd') sysdt,빈번호 from tesmar_ipgo"))
        .line(QStringLiteral("where  차량번호 = ") + q.bind(car) + QStringLiteral(" and 입고일자 = ") + q.bind(day)
              + QStringLiteral(" and 계량시간 = ") + q.bind(weighTime))
        .line(QStringLiteral("for update"));
    return q;
}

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

SqlBuilder ReceiptInsert(const ReceiptEntry& e, const QString& userId, const QString& localIp)
{
    SqlBuilder q;
    q.line(QStringLiteral("INSERT INTO TESMAR_IPGO(차량번호,입고일자,계량시간,원료명,포장구분,모선명,계량중량,송장량,실중량,"
                          "입고시간,비고,입력자,입력시간,입력IP,빈번호,포장수량,공차중량,포장구분1,포장수량1)"));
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

SqlBuilder SiloRowExistsQuery(const QString& day, const QString& bin)
{
    SqlBuilder q;
    q.line(QStringLiteral("select 'A',to_char(sysdate,'yyyymmdd') sysdt from dual where exists(select 'B' from "
                          "tesmar_silo where 일자 = ")
           + q.bind(day) + QStringLiteral(" and 빈번호 = ") + q.bind(bin) + QStringLiteral(")"));
    return q;
}

namespace {
QString receiptsSum(SqlBuilder& q, const QString& day, const QString& bin)
{
    return QStringLiteral("(select sum(실중량) from tesmar_ipgo where 입고일자 = ") + q.bind(day)
           + QStringLiteral(" and 빈번호 = ") + q.bind(bin) + QStringLiteral(")");
}
} // namespace

SqlBuilder SiloReceiptsUpdate(const QString& day, const QString& bin)
{
    SqlBuilder q;
    q.line(QStringLiteral("UPDATE TESMAR_SILO SET 입고 = ") + receiptsSum(q, day, bin))
        .line(QStringLiteral("WHERE  빈번호 = ") + q.bind(bin))
        .line(QStringLiteral("AND    일자 = ") + q.bind(day));
    return q;
}

SqlBuilder SiloReceiptsInsert(const QString& day, const QString& bin, double invoice, const QString& remark,
                              const QString& material, const QString& userId, const QString& localIp)
{
    SqlBuilder q;
    q.line(QStringLiteral("INSERT INTO TESMAR_SILO(빈번호,입고,비고,일자,입력자,입력일,입력IP,원료명)"));
    q.line(QStringLiteral("VALUES(") + q.bind(bin) + QLatin1Char(',') + q.bind(invoice) + QLatin1Char(',')
           + q.bind(remark) + QLatin1Char(',') + q.bind(day) + QLatin1Char(',') + q.bind(userId)
           + QStringLiteral(",sysdate,") + q.bind(localIp) + QLatin1Char(',') + q.bind(material) + QLatin1Char(')'));
    return q;
}

SqlBuilder BinMaterialQuery(int bin)
{
    SqlBuilder q;
    q.line(QStringLiteral("select distinct b.ingredname"))
        .line(QStringLiteral("from   bin a,ingred b"))
        .line(QStringLiteral("where  a.scale = 'SILO'"))
        .line(QStringLiteral("and    a.mt_code = b.ingredcode"))
        .line(QStringLiteral("and    a.bin = ") + q.bind(bin));
    return q;
}
