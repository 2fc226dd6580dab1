// Demo rows of the carrier's dispatch plan: the last ten days and the next three, three to five
// of the carrier's vehicles a day in their order of the day, each with the raw materials of its
// trips (names of the raw-material code group) and now and then a remark.
#include "demo.h"

#include <QStringList>

void DemoDispatchPlan(DemoContext& ctx)
{
    const QStringList vehicles{"4521", "7788", "3310", "5094", "6127"};
    const QStringList remarks{QStringLiteral("오전 입고 우선"), QStringLiteral("세차 후 상차"),
                              QStringLiteral("평택항 출발"), QStringLiteral("2회전 후 복귀"),
                              QStringLiteral("야간 대기")};
    // Running numbers of the bulk materials in the raw-material group (수입옥수수 ... 단백피).
    const int firstBulk = 1;
    const int lastBulk = 7;

    for (int offset = -10; offset <= 3; ++offset) {
        const QString ymd = ctx.day(ctx.today().addDays(offset));

        // The day's vehicles in a shuffled order.
        QStringList order = vehicles;
        for (int i = int(order.size()) - 1; i > 0; --i)
            order.swapItemsAt(i, ctx.between(0, i));
        const int planned = ctx.between(3, 5);

        int seq = 0;
        for (int i = 0; i < planned; ++i) {
            // Now and then a vehicle is only held with a remark, without a first trip or a number.
            const bool remarkOnly = i == planned - 1 && ctx.between(1, 6) == 1;
            const QVariant first = remarkOnly ? QVariant() : QVariant(ctx.between(firstBulk, lastBulk));
            const QVariant second = !remarkOnly && ctx.between(1, 3) > 1 ? QVariant(ctx.between(firstBulk, lastBulk)) : QVariant();
            const QVariant third = second.isValid() && ctx.between(1, 3) == 1 ? QVariant(ctx.between(firstBulk, lastBulk))
                                                                                 : QVariant();
            const QVariant remark = remarkOnly || ctx.between(1, 4) == 1 ? QVariant(ctx.pick(remarks)) : QVariant();
            const QVariant number = remarkOnly ? QVariant() : QVariant(++seq);
            ctx.exec(Db::Plant,
                     "insert into tesmar_baecha (일자,차량번호,순번,일차원료명,이차원료명,삼차원료명,비고) values (?,?,?,"
                     "(select 설명 from tesmar_cd where 대분류 = 4 and 소분류 = ?),"
                     "(select 설명 from tesmar_cd where 대분류 = 4 and 소분류 = ?),"
                     "(select 설명 from tesmar_cd where 대분류 = 4 and 소분류 = ?),?)",
                     {ymd, order[i], number, first, second, third, remark});
        }
    }
}
