// Page 2 of the HR window: the promotion targets of a month and the pay-step batch.
#include "datetyping.h"
#include "flexgrid.h"
#include "frmhr1.h"
#include "hrrules.h"
#include "hrtest.h"
#include "messages.h"
#include "page_promotion.h"
#include "recordset.h"
#include "engine.h"
#include "testmain.h"

#include <QApplication>
#include <QDateEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {
const QDateTime kNow(QDate(2024, 3, 15), QTime(10, 30));

void addEmployee(TestDatabase& db, const char* id, const char* name, int engage = 1, int position = 55,
                 const QVariant& resigned = QVariant())
{
    db.exec(Db::Erp,
            "insert into vodi.hha_emp_master (emp_id,emp_nm,dept_cd,resign_dt,ENGAGE_FG,POS_CD) values (?,?,'D110',?,?,?)",
            {QString::fromLatin1(id), QString::fromUtf8(name), resigned, engage, position});
}

// An order of `kind` effective on `day`, with the grade G1 and the pay step after it.
void addOrder(TestDatabase& db, const char* emp, qint64 no, const char* kind, const char* day, const char* step = "09",
              const char* remark = nullptr)
{
    db.exec(Db::Erp,
            "insert into vodi.hha_announce_history (EMP_ID,ORDISSUE_NO,ORDISSUE_CD,ORDISSUE_DT,ORDISSUE_DO_DT,AF_ENTP_CD,"
            "AF_DEPT_CD,AF_DEPT_NM,BF_GRD_CD,AF_GRD_CD,BF_PAY_DIV,AF_PAY_DIV,COMP_IN_DT,RMK_TXT,AF_BASE_AMT,BF_ACT_GB,AF_ACT_GB) "
            "values (?,?,?,?,?,11,'D110','전산팀','G1','G1','08',?,'20100301',?,2500000,'A','B')",
            {QString::fromLatin1(emp), no, QString::fromLatin1(kind), QString::fromLatin1(day), QString::fromLatin1(day),
             QString::fromLatin1(step), remark ? QVariant(QString::fromUtf8(remark)) : QVariant()});
}

void addPayTable(TestDatabase& db, const char* version, double factor, int upToStep = 20, const char* grade = "G1")
{
    for (int s = 1; s <= upToStep; ++s)
        db.exec(Db::Erp, "insert into vodi.hpm_pay_div (chng_dt,grd_cd,pay_div,base_pay_amt) values (?,?,?,?)",
                {QString::fromLatin1(version), QString::fromLatin1(grade), QStringLiteral("%1").arg(s, 2, 10, QLatin1Char('0')),
                 (2000000 + s * 50000) * factor});
}

void addPayMaster(TestDatabase& db, const char* emp, const char* step)
{
    db.exec(Db::Erp, "insert into vodi.hpm_pay_master (emp_id,grd_cd,pay_div,daily_base_amt) values (?,'G1',?,1)",
            {QString::fromLatin1(emp), QString::fromLatin1(step)});
}

std::unique_ptr<FrmHR1> openOnPromotion(const QDate& month)
{
    auto w = OpenHr();
    w->SSTab1->setCurrentIndex(FrmHR1::PagePromotionIndex);
    w->Page2->Dtp2->setDate(month);
    return w;
}

QVariant value(TestDatabase& db, const QString& sql, const QVariantList& values = {})
{
    Q_UNUSED(db);
    RecordSet rs;
    return OpenQuery(SqlBuilder::positional(sql, values), rs) ? rs.value(0) : QVariant();
}

// Three targets of March 2024 (orders of 2 February, 15 February and 1 March 2023) with pay-master
// rows at step 09 and two versions of the pay table of their grade, the latest with the steps of
// another grade beside it; beside them 48004 at step 09, no target.
void threeTargets(TestDatabase& db)
{
    addEmployee(db, "48004", "정대기");
    addPayMaster(db, "48004", "09");
    addEmployee(db, "48001", "김철수");
    addEmployee(db, "48002", "이영희");
    addEmployee(db, "48003", "박민수");
    addOrder(db, "48001", 202200007, "B2", "20220202");
    addOrder(db, "48001", 202300001, "D3", "20230202", "09", "정기승급");
    addOrder(db, "48002", 202300002, "Z6", "20230215");
    addOrder(db, "48003", 202300003, "F1", "20230301");
    addPayTable(db, "20230101", 1.0);
    addPayTable(db, "20240101", 1.1);
    addPayTable(db, "20240101", 1.3, 20, "G2");
    for (const char* e : {"48001", "48002", "48003"})
        addPayMaster(db, e, "09");
}
} // namespace

class TestPromotion : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setFont(QFont(QStringLiteral("NanumGothic"), 9)); }
    void init() { OracleSqlite::setClock(kNow); }
    void cleanup() { OracleSqlite::clearClock(); }

    void window_data()
    {
        QTest::addColumn<QDate>("month");
        QTest::addColumn<QStringList>("employees");
        QTest::newRow("March, 1st") << QDate(2024, 3, 1) << QStringList{"48002", "48003", "48004"};
        QTest::newRow("March, 31st") << QDate(2024, 3, 31) << QStringList{"48002", "48003", "48004"};
        QTest::newRow("February") << QDate(2024, 2, 10) << QStringList{"48001"};
        QTest::newRow("April") << QDate(2024, 4, 10) << QStringList{"48005"};
        QTest::newRow("May: nobody") << QDate(2024, 5, 10) << QStringList{};
    }
    // The window of a month and who is never a target.
    void window()
    {
        QFETCH(QDate, month);
        QFETCH(QStringList, employees);
        TestDatabase db;
        addEmployee(db, "48001", "일일");
        addEmployee(db, "48002", "이일");
        addEmployee(db, "48003", "삼일");
        addEmployee(db, "48004", "사일");
        addEmployee(db, "48005", "오일");
        addEmployee(db, "48006", "퇴사", 1, 55, QStringLiteral("20230601"));
        addEmployee(db, "48007", "계약", 2);
        addEmployee(db, "48008", "오십일", 1, 51);
        addOrder(db, "48001", 202300001, "D3", "20230201");
        addOrder(db, "48002", 202300002, "D2", "20230202");
        addOrder(db, "48003", 202300003, "Z3", "20230301");
        addOrder(db, "48004", 202300004, "D3", "20230220");
        addOrder(db, "48005", 202300005, "D3", "20230302");
        // A kind that does not start a year toward the next step moves nothing.
        addOrder(db, "48002", 202300010, "C1", "20230310");
        // Nor does one on the day of a step order: the target is listed once.
        addOrder(db, "48003", 202300011, "C1", "20230301");
        addOrder(db, "48006", 202300006, "D3", "20230220");
        addOrder(db, "48007", 202300007, "D3", "20230220");
        addOrder(db, "48008", 202300008, "D3", "20230220");
        auto w = openOnPromotion(month);
        w->CmdQry->click();
        QCOMPARE(GridColumnTexts(*w->Page2->Msfg2, 1, true), employees);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void gridCells()
    {
        TestDatabase db;
        threeTargets(db);
        auto w = openOnPromotion(QDate(2024, 3, 20));
        w->CmdQry->click();
        const FlexGrid& g = *w->Page2->Msfg2;
        QStringList rows;
        for (int r = 1; r < g.Rows(); ++r)
            rows << RowText(g, r, 1, 5);
        rows.sort();
        QCOMPARE(rows, (QStringList{"48001|김철수| 2023/02/02|전산팀|정기승급", "48002|이영희| 2023/02/15|전산팀|",
                                    "48003|박민수| 2023/03/01|전산팀|"}));
        QCOMPARE(g.RowHeight(1), 300);
    }

    // Three targets: three orders under one number, copied from each one's latest order; the pay
    // master at the next step with the current table's amount; the day of the change.
    void batch()
    {
        TestDatabase db;
        threeTargets(db);
        // Beside the check that no amount was written empty: 48001's older order and the pay-master
        // row of 48006, no target, both without an amount.
        db.exec(Db::Erp, "update vodi.hha_announce_history set af_base_amt = null where ordissue_no = 202200007");
        addEmployee(db, "48006", "한대기");
        addPayMaster(db, "48006", "05");
        db.exec(Db::Erp, "update vodi.hpm_pay_master set daily_base_amt = null where emp_id = '48006'");
        auto w = openOnPromotion(QDate(2024, 3, 20));
        w->CmdQry->click();
        db.msgs.answers.enqueue(MsgButton::Yes);
        w->Page2->Cmd21->click();
        QCOMPARE(db.msgs.texts(), (QStringList{"당월 일괄승급작업을 하시겠습니까?", "저장하였습니다."}));
        QCOMPARE(db.msgs.boxes[0].icon, MsgIcon::Exclamation);
        QCOMPARE(db.msgs.boxes[0].buttons, MsgButton::Yes | MsgButton::No);
        QCOMPARE(db.msgs.boxes[1].icon, MsgIcon::None);
        QCOMPARE(db.msgs.boxes[1].title, AppTitle());
        // The year has no order yet: the year of the month and 00001.
        RecordSet rs;
        QVERIFY(OpenQuery(SqlBuilder("select emp_id,ordissue_no,ordissue_cd,ordissue_dt,ordissue_do_dt,af_dept_nm,bf_pay_div,"
                                     "af_pay_div,rmk_txt,input_emp_id,bf_base_amt,af_base_amt,bf_act_gb,af_act_gb "
                                     "from vodi.hha_announce_history where ordissue_cd = 'D3' and ordissue_no >= 202400000 "
                                     "order by emp_id"),
                          rs));
        QCOMPARE(rs.recordCount(), 3);
        QStringList orders;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            QStringList cells;
            for (int c = 0; c < 14; ++c)
                cells << rs.text(c);
            orders << cells.join(u'|');
        }
        const QString amount10 = QString::number((2000000 + 10 * 50000) * 1.1, 'f', 0);
        QCOMPARE(orders, (QStringList{
                             "48001|202400001|D3|20240301|20240301|전산팀|09|10|정기승급|48001|2500000|" + amount10 + "|A|B",
                             "48002|202400001|D3|20240301|20240301|전산팀|09|10|정기승급|48001|2500000|" + amount10 + "|A|B",
                             "48003|202400001|D3|20240301|20240301|전산팀|09|10|정기승급|48001|2500000|" + amount10 + "|A|B"}));
        QVERIFY(OpenQuery(SqlBuilder("select emp_id,pay_div,daily_base_amt from vodi.hpm_pay_master where emp_id not in ('48004','48006') "
                                     "order by emp_id"),
                          rs));
        QCOMPARE(rs.recordCount(), 3);
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            QCOMPARE(rs.text(1), QStringLiteral("10"));
            QCOMPARE(rs.text(2), amount10);
        }
        QCOMPARE(value(db, "select count(*) from vodi.hha_emp_master where grd_chng_dt = '20240301'").toInt(), 3);
        // The employee beside them keeps his step, amount and day.
        QCOMPARE(value(db, "select p.pay_div||'|'||p.daily_base_amt||'|'||nvl(e.grd_chng_dt,'-') from vodi.hpm_pay_master p, "
                           "vodi.hha_emp_master e where e.emp_id = p.emp_id and p.emp_id = '48004'")
                     .toString(),
                 QStringLiteral("09|1|-"));
        QCOMPARE(value(db, "select pay_div||'|'||nvl(daily_base_amt,-1) from vodi.hpm_pay_master where emp_id = '48006'").toString(),
                 QStringLiteral("05|-1"));
        // The list of the month comes back without them.
        QCOMPARE(w->Page2->Msfg2->Rows(), 1);

        // The next batch of the year continues from the highest number.
        addEmployee(db, "48009", "다음");
        addOrder(db, "48009", 202300009, "D3", "20230401");
        addPayMaster(db, "48009", "07");
        w->Page2->Dtp2->setDate(QDate(2024, 4, 1));
        db.msgs.clear();
        db.msgs.answers.enqueue(MsgButton::Yes);
        w->Page2->Cmd21->click();
        QCOMPARE(db.msgs.texts().last(), QStringLiteral("저장하였습니다."));
        QCOMPARE(value(db, "select ordissue_no from vodi.hha_announce_history where emp_id = '48009' and ordissue_no > 202400000")
                     .toLongLong(),
                 202400002);
        QCOMPARE(value(db, "select pay_div from vodi.hpm_pay_master where emp_id = '48009'").toString(), QStringLiteral("08"));
    }

    // A number already taken this year goes on from the highest; No leaves everything.
    // A typed month that does not exist is refused in a box naming the month box; the box keeps
    // its month.
    void typedMonth()
    {
        TestDatabase db;
        auto w = openOnPromotion(QDate(2024, 3, 1));
        QDateEdit* box = w->Page2->Dtp2;
        xovtest::TypeDate(box, QStringLiteral("2024-13"), db.msgs);
        QCOMPARE(db.msgs.texts(), QStringList{"승급월: 올바른 날짜가 아닙니다."});
        QCOMPARE(box->text(), QStringLiteral("2024-03"));
    }

    void orderNumberAndNo()
    {
        TestDatabase db;
        threeTargets(db);
        addOrder(db, "48001", 202400041, "C1", "20240110");
        auto w = openOnPromotion(QDate(2024, 3, 20));
        db.msgs.answers.enqueue(MsgButton::No);
        w->Page2->Cmd21->click();
        QCOMPARE(value(db, "select count(*) from vodi.hha_announce_history").toInt(), 5);
        db.msgs.answers.enqueue(MsgButton::Yes);
        w->Page2->Cmd21->click();
        QCOMPARE(value(db, "select count(*) from vodi.hha_announce_history where ordissue_no = 202400042").toInt(), 3);
        // 48001's latest order by number is the transfer: its values are copied.
        QCOMPARE(value(db, "select ordissue_dt from vodi.hha_announce_history where emp_id = '48001' and ordissue_no = 202400042")
                     .toString(),
                 QStringLiteral("20240301"));
    }

    // An employee with two qualifying orders on his latest day is listed twice and raised once.
    void twiceListedRaisedOnce()
    {
        TestDatabase db;
        threeTargets(db);
        addOrder(db, "48002", 202300004, "Z3", "20230215");
        auto w = openOnPromotion(QDate(2024, 3, 20));
        w->CmdQry->click();
        QCOMPARE(w->Page2->Msfg2->Rows(), 5);
        db.msgs.answers.enqueue(MsgButton::Yes);
        w->Page2->Cmd21->click();
        QCOMPARE(db.msgs.texts().last(), QStringLiteral("저장하였습니다."));
        QCOMPARE(value(db, "select count(*) from vodi.hha_announce_history where emp_id = '48002' and ordissue_no > 202400000").toInt(), 1);
        QCOMPARE(value(db, "select pay_div from vodi.hpm_pay_master where emp_id = '48002'").toString(), QStringLiteral("10"));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("no target") << "none" << QStringList{"당월 일괄승급작업을 하시겠습니까?", "대상자가 없습니다."};
        QTest::newRow("no pay-table row for the new step")
            << "table" << QStringList{"당월 일괄승급작업을 하시겠습니까?", "저장오류 발생!!!"};
        QTest::newRow("a failing insert")
            << "insert" << QStringList{"당월 일괄승급작업을 하시겠습니까?", "저장오류 발생!!!\n*"};
    }
    // Nothing of the batch remains. One box tells the failure (the database's description, when
    // it has one, under the text), titled as every box of the program; the log names the handler.
    void failures()
    {
        QFETCH(QString, fault);
        QFETCH(QStringList, texts);
        TestDatabase db;
        addEmployee(db, "48001", "김철수");
        addEmployee(db, "48002", "이영희");
        addOrder(db, "48001", 202300001, "D3", fault == QStringLiteral("none") ? "20230101" : "20230202");
        addOrder(db, "48002", 202300002, "D3", fault == QStringLiteral("none") ? "20230401" : "20230215",
                 fault == QStringLiteral("table") ? "19" : "09");
        addPayTable(db, "20240101", 1.0, 19);
        addPayMaster(db, "48001", "09");
        addPayMaster(db, "48002", fault == QStringLiteral("table") ? "19" : "09");
        if (fault == QStringLiteral("insert"))
            db.exec(Db::Erp, "create trigger vodi.refuse_order before insert on hha_announce_history "
                             "when new.emp_id = '48002' begin select raise(abort, 'ORA-00001: unique constraint'); end");
        auto w = openOnPromotion(QDate(2024, 3, 20));
        db.msgs.answers.enqueue(MsgButton::Yes);
        w->Page2->Cmd21->click();
        QStringList got = db.msgs.texts();
        if (texts.last().endsWith(QStringLiteral("\n*")) && got.last().contains(QLatin1Char('\n')))
            got.last() = got.last().section(QLatin1Char('\n'), 0, 0) + QStringLiteral("\n*");   // the database's own description
        QCOMPARE(got, texts);
        for (const ScriptedMessageService::Box& b : std::as_const(db.msgs.boxes))
            QCOMPARE(b.title, AppTitle());
        if (fault == QStringLiteral("insert")) {
            QCOMPARE(db.errorLog().size(), 1);
            QCOMPARE(db.errorLog().first().at(2), QStringLiteral("Cmd21_Click"));
        }
        QCOMPARE(value(db, "select count(*) from vodi.hha_announce_history").toInt(), 2);
        QCOMPARE(value(db, "select count(*) from vodi.hpm_pay_master where pay_div = '10' or pay_div = '20'").toInt(), 0);
        QCOMPARE(value(db, "select count(*) from vodi.hha_emp_master where grd_chng_dt is not null").toInt(), 0);
        QVERIFY(!QApplication::overrideCursor());
    }
};

XOV_TEST_CLASS(TestPromotion)
#include "tst_promotion.moc"
