// Demo rows of the silo day book.
#include "demo.h"

void DemoSiloBook(DemoContext& ctx)
{
    Q_UNUSED(ctx);
}
