#pragma once
// Shared by the sales status tests: a login of the window's users, the window loaded for it, and
// the rows of the ERP tables its band and pages read.
#include "flexgrid.h"
#include "frmsale3.h"
#include "loginstate.h"
#include "routines.h"
#include "testdatabase.h"

#include <QDate>
#include <memory>

struct SalesStatusUser {
    QString id = QStringLiteral("TST00001");
    QString dept = QStringLiteral("영업관리");
    QString mngDept;      // '14130','14220'
    QString custGroups;   // '1','2'
};

inline void LoginAs(const SalesStatusUser& u)
{
    LoginState s;
    s.gUserId = u.id;
    s.gUserName = QStringLiteral("시험자");
    s.gDeptName = u.dept;
    s.gMngDept = u.mngDept;
    s.gMngDeptArr = CutCodes(u.mngDept, 5);
    s.gMngDeptCnt = qint16(s.gMngDeptArr.size());
    s.gCustGroups = u.custGroups;
    s.gServerDate = QStringLiteral("20240315");
    SetLoginState(s);
}

// A window of the workbench (FrmSale3, FrmSale5, ...) loaded for the user.
template <class Window>
inline std::unique_ptr<Window> LoadedFor(const SalesStatusUser& u)
{
    LoginAs(u);
    auto w = std::make_unique<Window>();
    w->Form_Load();
    return w;
}

inline std::unique_ptr<FrmSale3> OpenSalesStatus(const SalesStatusUser& u = SalesStatusUser())
{
    return LoadedFor<FrmSale3>(u);
}

// A business unit as the ERP stores it: right-aligned in 12 places.
inline QString Unit12(const QString& code)
{
    return code.rightJustified(12, QLatin1Char(' '));
}

inline void AddStore(TestDatabase& db, const QString& code, const QString& name, const QString& style = QStringLiteral("OS"))
{
    db.exec(Db::Erp, "insert into proddta.f0006 (MCMCU,MCDC,MCSTYL) values (?,?,?)", {Unit12(code), name, style});
}

// A customer of the address book; `store` five digits.
inline void AddCustomer(TestDatabase& db, int an8, const QString& name, const QString& store)
{
    db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU) values (?,?,'C',?)", {an8, name, Unit12(store)});
}

// An order line: number, type, store, customer, order day, last and next status, item.
inline void AddOrderLine(TestDatabase& db, int doco, const QString& dcto, const QString& store, int an8, const QDate& day,
                         const QString& last, const QString& next, const QString& item = QStringLiteral("2101M1B"),
                         int line = 1)
{
    db.exec(Db::Erp,
            "insert into proddta.f4211 (SDDOCO,SDDCTO,SDLNID,SDAN8,SDEMCU,SDTRDJ,SDLTTR,SDNXTR,SDLITM) "
            "values (?,?,?,?,?,?,?,?,?)",
            {doco, dcto, line, an8, Unit12(store), qint64(ToJulian(day)), last, next, item.leftJustified(25)});
}

inline QStringList RowTexts(const FlexGrid& g, int row)
{
    QStringList out;
    for (int c = 0; c < g.Cols(); ++c)
        out << g.TextMatrix(row, c);
    return out;
}

// The texts of every row below the header, each from column `firstCol` on.
inline QList<QStringList> RowsOf(const FlexGrid& g, int firstCol = 1)
{
    QList<QStringList> out;
    for (int r = 1; r < g.Rows(); ++r)
        out << RowTexts(g, r).mid(firstCol);
    return out;
}

// The first row below the header whose cell in `col` reads `text`; -1 when none does.
inline int RowOf(const FlexGrid& g, int col, const QString& text)
{
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, col) == text)
            return r;
    return -1;
}

