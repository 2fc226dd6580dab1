#pragma once
// Shared by the common-work tests: a user logged in, the user's HR row, a loaded window and entry
// dialog, and the texts of a grid.
#include "flexgrid.h"
#include "frmcomm1.h"
#include "frmcomm11.h"
#include "loginstate.h"
#include "testdatabase.h"

#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

struct CommonWorkUser {
    QString userId = QStringLiteral("TST10001");
    QString dept = QStringLiteral("총무");
    QString etc1;
};

inline void LogIn(const CommonWorkUser& u)
{
    LoginState s;
    s.gUserId = u.userId;
    s.gUserName = QStringLiteral("시험자");
    s.gDeptName = u.dept;
    s.gEtc1 = u.etc1;
    SetLoginState(s);
}

// An employee of the HR master: number, name, office (wc_cd), business (entp_cd), left or not.
inline void AddEmployee(TestDatabase& db, const QString& empId, const QString& name, const QVariant& office = QStringLiteral("4"),
                        const QVariant& business = 11, bool left = false)
{
    db.exec(Db::Erp, "insert into vodi.HHA_DEPT_MASTER (dept_cd,dept_nm) select 'D1','총무팀' from dual "
                     "where not exists (select 1 from vodi.HHA_DEPT_MASTER where dept_cd = 'D1')");
    db.exec(Db::Erp, "insert into vodi.hha_emp_master (emp_id,emp_nm,dept_cd,resign_dt,wc_cd,entp_cd) values (?,?,'D1',?,?,?)",
            {empId, name, left ? QStringLiteral("20200101") : QString(), office, business});
}

// The window loaded for a user at `now`; the user's HR row is made first unless `hrRow` is false.
inline std::unique_ptr<FrmComm1> OpenCommonWork(TestDatabase& db, const CommonWorkUser& u = {},
                                                const QDateTime& now = QDateTime(QDate(2024, 3, 15), QTime(10, 0)),
                                                bool hrRow = true)
{
    LogIn(u);
    if (hrRow && !u.userId.right(5).isEmpty())
        AddEmployee(db, EmpNoOf(u.userId), QStringLiteral("시험자"));
    auto w = std::make_unique<FrmComm1>();
    w->Form_Load(now);
    return w;
}

// The entry dialog loaded as the window opens it: on its visit page, or on its outing page
// (FrmComm11::PageOuting) with the outing of `outingKey`, a new one when it is empty.
inline std::unique_ptr<FrmComm11> OpenEntryDialog(int page, const QString& outingKey = QString())
{
    gOutingKey = outingKey;
    gEntryMode = page == FrmComm11::PageOuting ? 4 : 0;
    auto d = std::make_unique<FrmComm11>();
    d->Form_Load();
    return d;
}

inline QStringList RowTexts(const FlexGrid& g, int row)
{
    QStringList out;
    for (int c = 0; c < g.Cols(); ++c)
        out << g.TextMatrix(row, c);
    return out;
}

inline QStringList ColumnTexts(const FlexGrid& g, int col)
{
    QStringList out;
    for (int r = 1; r < g.Rows(); ++r)
        out << g.TextMatrix(r, col);
    return out;
}

// A save with a box of a kind typed: with no `refusal` the question and `saved`, and one row more
// in the rows `table` selects; else `refusal` alone before any question, the rows as they were,
// and the box keeping what was typed and the focus. Call it with QVERIFY.
inline bool SavedOrRefusedByBox(TestDatabase& db, const QString& table, const std::function<void()>& save, QLineEdit* box,
                                const QString& saved, const QString& refusal)
{
    const QString typed = box->text();
    const QStringList before = db.rows(Db::Erp, table);
    db.msgs.answers.enqueue(MsgButton::Yes);
    save();
    if (refusal.isEmpty())
        return QTest::qCompare(db.msgs.texts(), (QStringList{QStringLiteral("저장하시겠습니까?"), saved}), "texts", "saved",
                               __FILE__, __LINE__)
               && QTest::qCompare(db.rows(Db::Erp, table).size(), before.size() + 1, "rows", "one more", __FILE__, __LINE__);
    return QTest::qCompare(db.msgs.texts(), QStringList{refusal}, "texts", "refusal", __FILE__, __LINE__)
           && QTest::qCompare(db.rows(Db::Erp, table), before, "rows", "before", __FILE__, __LINE__)
           && QTest::qCompare(box->text(), typed, "box", "typed", __FILE__, __LINE__)
           && QTest::qCompare(box->window()->focusWidget(), static_cast<QWidget*>(box), "focus", "box", __FILE__, __LINE__);
}
