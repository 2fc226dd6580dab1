// Demo rows of the carrier's dispatch plan.
#include "demo.h"

void DemoDispatchPlan(DemoContext& ctx)
{
    Q_UNUSED(ctx);
}
