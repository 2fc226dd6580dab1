// Demo rows of the silo day book: four weeks up to the day of creation. A bin gets its day's row
// with the first receipt into it (입고 the day's net weights, as the receipt entry keeps it); the
// silo room enters the issues of its five bins on most days. Today's issues are left to the user.
#include "demo.h"

#include <QStringList>

void DemoSiloBook(DemoContext& ctx)
{
    const QString user = QStringLiteral("DEM10001");
    const QString ip = QStringLiteral("192.168.0.31");
    const QStringList issueBins{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("102"),
                                QStringLiteral("103")};

    for (int back = 28; back >= 0; --back) {
        const QDate d = ctx.today().addDays(-back);
        const QString ymd = ctx.day(d);
        const QString at = d.toString(QStringLiteral("yyyy-MM-dd"));

        // The receipt side: one row per bin that received material that day.
        ctx.exec(Db::Plant,
                 "insert into tesmar_silo (빈번호,일자,입고,입력자,입력일,입력IP,원료명) "
                 "select 빈번호, 입고일자, sum(실중량), ?, ?, ?, max(원료명) from tesmar_ipgo "
                 "where 입고일자 = ? and 빈번호 is not null group by 빈번호, 입고일자",
                 {user, at + QStringLiteral(" 10:15:00"), ip, ymd});

        // The issue side: tonnes taken from the five bins of the silo room.
        if (back == 0)
            break;
        for (const QString& bin : issueBins) {
            if (ctx.between(1, 100) > 85)
                continue;
            const double tonnes = ctx.between(80, 420) / 10.0;
            const QString written = at + QStringLiteral(" 17:%1:00").arg(ctx.between(10, 55));
            ctx.exec(Db::Plant, "update tesmar_silo set 출고 = ?, 입력일 = ? where 빈번호 = ? and 일자 = ?",
                     {tonnes, written, bin, ymd});
            ctx.exec(Db::Plant,
                     "insert into tesmar_silo (빈번호,출고,일자,입력자,입력일,입력IP,원료명) "
                     "select ?, ?, ?, ?, ?, ?, (select mt_code from bin where scale = 'SILO' and bin = ?) from dual "
                     "where not exists (select 1 from tesmar_silo where 빈번호 = ? and 일자 = ?)",
                     {bin, tonnes, ymd, user, written, ip, bin, bin, ymd});
        }
    }
}
