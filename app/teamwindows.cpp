#include "teamwindows.h"

#include "corewindows.h"
#include "itwindows.h"
#include "labwindows.h"
#include "productionwindows.h"
#include "purchasingwindows.h"
#include "salesoverviewwindows.h"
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
}

void UseProgramFont(QApplication& app)
{
    const QStringList families = QFontDatabase::families();
    for (const char* name : {"NanumGothic", "Nanum Gothic", "나눔고딕", "Noto Sans CJK KR", "Noto Sans KR"}) {
        const QString f = QString::fromUtf8(name);
        if (families.contains(f)) {
            app.setFont(QFont(f, 9));
            return;
        }
    }
    QFont f = app.font();
    f.setPointSize(9);
    app.setFont(f);
}
