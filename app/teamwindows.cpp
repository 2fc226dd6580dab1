#include "teamwindows.h"

#include "commonworkwindows.h"
#include "corewindows.h"
#include "hrwindows.h"
#include "financecostwindows.h"
#include "itwindows.h"
#include "labwindows.h"
#include "productionwindows.h"
#include "purchasingwindows.h"
#include "salesoverviewwindows.h"
#include "voucherwindows.h"
#include "treasurywindows.h"
#include "salesstatuswindows.h"
#include "weighingwindows.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

void RegisterTeamWindows()
{
    RegisterCoreWindows();
    RegisterWeighingWindows();
    RegisterItWindows();
    RegisterProductionWindows();
    RegisterLabWindows();
    RegisterPurchasingWindows();
    RegisterSalesOverviewWindows();
    RegisterVoucherWindows();
    RegisterTreasuryWindows();
    RegisterSalesStatusWindows();
    RegisterCommonWorkWindows();
    RegisterHrWindows();
    RegisterFinanceCostWindows();
}

namespace {
// The first of the families the machine has; empty when it has none of them.
QString firstFamily(std::initializer_list<const char*> names)
{
    const QStringList families = QFontDatabase::families();
    for (const char* name : names)
        if (families.contains(QString::fromUtf8(name)))
            return QString::fromUtf8(name);
    return QString();
}
} // namespace

void UseProgramFont(QApplication& app)
{
    const QString program = firstFamily({"NanumGothic", "Nanum Gothic", "나눔고딕", "Noto Sans CJK KR", "Noto Sans KR"});
    QFont f = program.isEmpty() ? app.font() : QFont(program);
    f.setPointSize(9);
    app.setFont(f);
    // The grids: a font whose decimal point and comma differ plainly at 9 points (in NanumGothic
    // "5,600.000" reads as "5,600,000").
    const QString grid = firstFamily({"NanumBarunGothic", "나눔바른고딕", "Noto Sans CJK KR", "Noto Sans KR"});
    if (!grid.isEmpty())
        app.setFont(QFont(grid, 9), "FlexGrid");
}
