#pragma once
// Shared by the production tests: a loaded production window for a user, and the settings of
// the rights lists.
#include "appsettings.h"
#include "connections.h"
#include "frmpro1.h"
#include "loginstate.h"
#include "testdatabase.h"

#include <memory>

inline LoginState ProUser(const QString& id, const QString& dept, const QString& etc1 = QString(),
                          const QString& etc2 = QString())
{
    LoginState s;
    s.gUserId = id;
    s.gUserName = QStringLiteral("시험자");
    s.gDeptName = dept;
    s.gEtc1 = etc1;
    s.gEtc2 = etc2;
    s.gUserIp = QStringLiteral("x");
    return s;
}

inline std::unique_ptr<FrmPro1> OpenProduction(const LoginState& user)
{
    SetLoginState(user);
    auto w = std::make_unique<FrmPro1>();
    w->Form_Load();
    return w;
}

inline std::unique_ptr<FrmPro1> OpenProduction(const QString& dept = QStringLiteral("전산"))
{
    return OpenProduction(ProUser(QStringLiteral("TST00001"), dept));
}
