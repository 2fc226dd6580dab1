// The sales status window's part of the demo database. The daily closing page lists the order
// lines the sales part writes, in the stores of DemoErp, so this part has no rows of its own yet;
// the window's later pages add the rows of the tables they own here, within the part's keys.
#include "demo.h"

void DemoSalesStatus(DemoContext& ctx)
{
    Q_UNUSED(ctx);
}
