// Demo rows of the finance-cost window: the notice of the cost data, which the window shows
// under its title (tesmar.code class 11, code 01, flag 'Y').
#include "demo.h"

void DemoFinanceCost(DemoContext& ctx)
{
    const QString month = ctx.today().addMonths(-1).toString(QStringLiteral("yyyy/MM"));
    ctx.exec(DbKind::Erp, "insert into tesmar.code (분류,코드,설명,비고) values ('11','01',?,'Y')",
             {month + QStringLiteral("월까지 원가자료 입력완료되었습니다.")});
}
