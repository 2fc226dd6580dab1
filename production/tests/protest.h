#pragma once
// Shared by the production tests: a loaded production window for a user, and the settings of
// the rights lists.
#include "appsettings.h"
#include "connections.h"
#include "flexgrid.h"
#include "frmpro1.h"
#include "loginstate.h"
#include "testdatabase.h"

#include <QHeaderView>
#include <QTest>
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

// The data rows of a grid, each as its cells from `firstCol` on joined by '|', in text order when
// `sorted` (for statements without an order of their own).
inline QStringList ProGridRows(FlexGrid* g, int firstCol = 1, bool sorted = true)
{
    QStringList out;
    for (int r = 1; r < g->Rows(); ++r) {
        QStringList cells;
        for (int c = firstCol; c < g->Cols(); ++c)
            cells << g->TextMatrix(r, c);
        out << cells.join(QLatin1Char('|'));
    }
    if (sorted)
        out.sort();
    return out;
}

// A click on a header of a shown grid.
inline void ProClickHeader(FlexGrid& g, int col)
{
    QHeaderView* h = g.horizontalHeader();
    const QPoint p(h->sectionViewportPosition(col) + h->sectionSize(col) / 2, h->height() / 2);
    QTest::mousePress(h->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, p);
}
