#pragma once
// Shared by the card-work window's tests: the window loaded for a user of a department, and
// workbooks written for a case.
#include "demo.h"
#include "flexgrid.h"
#include "frmactbiz.h"
#include "loginstate.h"
#include "testdatabase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QProgressDialog>
#include <QTest>
#include <memory>

#include <sqlite3.h>

// Collects into `early` the text of every box shown while a write is still open on the main
// connection or a write's progress still shows: a run shows its boxes only once it has ended.
inline void WatchBoxesOfARun(TestDatabase& db, QStringList* early)
{
    db.msgs.onBox = [early](const ScriptedMessageService::Box& b) {
        bool running = gConErp && gConErp->inTransaction();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QProgressDialog*>(w) && w->isVisible())
                running = true;
        if (running)
            *early << b.text;
    };
}

// A run another user's program makes at the same time. After the first statement of the main
// connection that contains `after`, a second connection to the ERP tries `write`: while the run
// holds its write lock it waits (50 ms) and fails. Then `write` is made on the main connection,
// as the server would let the other run commit it in between.
struct OtherRun {
    std::unique_ptr<DbConnection> connection;
    bool interleaved = false;
    bool otherWrote = true;
};
inline void InterleaveOtherRun(OtherRun& other, const QString& after, const QString& write)
{
    other.connection = std::make_unique<DbConnection>(ConnectionProfile::fromSettings(Db::Erp));
    QVERIFY(other.connection->open(nullptr));
    sqlite3_busy_timeout(other.connection->sqliteHandle(), 50);
    gConErp->afterStatement = [&other, after, write](const QString& sql) {
        if (other.interleaved || !sql.contains(after, Qt::CaseInsensitive))
            return;
        other.interleaved = true;
        DbError err;
        other.otherWrote = other.connection->execute(write, {}, nullptr, &err);
        QVERIFY(gConErp->execute(write, {}, nullptr, &err));
    };
}

// Presses `run` while another run makes `write` (InterleaveOtherRun): the other connection had to
// wait, no box showed and the run failed on the row the other run took (the top line of `log`).
inline void RunAgainstOtherRun(TestDatabase& db, QPushButton* run, QPlainTextEdit* log, const QString& after,
                               const QString& write)
{
    OtherRun other;
    InterleaveOtherRun(other, after, write);
    run->click();
    gConErp->afterStatement = nullptr;
    QVERIFY(other.interleaved);
    QVERIFY(!other.otherWrote);
    QVERIFY(db.msgs.boxes.isEmpty());
    const QString top = log->toPlainText().section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(top.endsWith(QStringLiteral(" : %1").arg(kErrNoRowChanged)), qPrintable(top));
}

// The first line of a run's message box (the newest: a run puts its lines on top).
template <class RunWindow>
QString TopLine(const RunWindow& w)
{
    return w.Txt메시지->toPlainText().section(QLatin1Char('\n'), 0, 0);
}

// A run's message box after a run that left one row out: the line of the `sent` rows put in, then
// the row left out ending with `why` and "이 건은 입력하지 않았습니다.".
inline void ExpectOneLeftOut(const QPlainTextEdit& log, int sent, const QString& why)
{
    const QStringList lines = log.toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].endsWith(QStringLiteral(" %1건이 입력되었습니다.").arg(sent)), qPrintable(lines[0]));
    QVERIFY2(lines[1].endsWith(QLatin1Char(' ') + why + QStringLiteral(" 이 건은 입력하지 않았습니다.")), qPrintable(lines[1]));
}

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
    db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABTAX) select "
                     "51001,'행복농장','C','123-45-67890' from dual union all select 51002,'푸른축산','C','3028210137' from dual union all "
                     "select 200001,'공급처','V','303-82-10274' from dual");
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
