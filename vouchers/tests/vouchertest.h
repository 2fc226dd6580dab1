#pragma once
// Shared by the card-work window's tests: the window loaded for a user of a department, and
// workbooks written for a case.
#include "demo.h"
#include "flexgrid.h"
#include "frmactbiz.h"
#include "loginstate.h"
#include "testdatabase.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <memory>

inline std::unique_ptr<FrmActBiz> OpenActBiz(const QString& dept = QStringLiteral("자금"),
                                             const QString& userId = QStringLiteral("TST00001"))
{
    LoginState s;
    s.gUserId = userId;
    s.gUserName = QStringLiteral("시험자");
    s.gDeptName = dept;
    SetLoginState(s);
    auto w = std::make_unique<FrmActBiz>();
    w->Form_Load();
    return w;
}

// A workbook of the given rows in the test's folder (see WriteDemoWorkbook).
inline QString Sheet(const TestDatabase& db, const QString& name, const QList<QVariantList>& rows)
{
    const QString path = QDir(db.dir()).filePath(name);
    QString error;
    if (!WriteDemoWorkbook(path, rows, &error))
        qWarning("%s", qPrintable(error));
    return path;
}

// The texts of a grid's rows from `first` on, each row's cells joined by '|'.
inline QStringList GridTexts(const FlexGrid& g, int first = 1)
{
    QStringList rows;
    for (int r = first; r < g.Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < g.Cols(); ++c)
            cells << g.TextMatrix(r, c);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Customers of the ERP (search type 'C') for the sales invoices' names, and a supplier whose
// business number is no customer's.
inline void SalesCustomers(TestDatabase& db)
{
    db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABTAX) values "
                     "(51001,'행복농장','C','123-45-67890'),(51002,'푸른축산','C','3028210137'),"
                     "(200001,'공급처','V','303-82-10274')");
}

// An uploaded sales tax invoice.
inline void SalesInvoiceRow(TestDatabase& db, const QString& number, const QString& day, const QString& business,
                            const QVariant& total, const QVariant& supply, const QVariant& tax, const QVariant& remark,
                            const QString& sent = QStringLiteral("N"))
{
    QVERIFY(db.exec(Db::Erp,
                    "insert into tesmar.엑셀매출전표 (승인번호,작성일,사업자번호,합계액,공급가,세액,비고,저장여부,입력자,입력일) "
                    "values (?,?,?,?,?,?,?,?,'TST00001',sysdate)",
                    {number, day, business, total, supply, tax, remark, sent}));
}
