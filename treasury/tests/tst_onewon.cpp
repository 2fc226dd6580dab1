// The dialog "1원차이 조정": the right of the runs, the batch and month checks, the three
// inquiries and runs with their statements, the guard of the status run, a failing run.
#include "appsettings.h"
#include "flexgrid.h"
#include "frmact2.h"
#include "frmact3.h"
#include "otherprogram.h"
#include "page_sqlquery.h"
#include "testmain.h"
#include "treasurytest.h"
#include "windowfit.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace treasury;

namespace {
const char* const kXrl = "       18000.51310.XRL       ";

// A ledger line of the one-won cases.
void ihLine(TestDatabase& db, int batch, int doc, int line, double amount, const char* post = " ", const char* icut = "0",
            const char* dct = "IH")
{
    db.exec(Db::Erp,
            "insert into proddta.f0911 (GLCO,GLDCT,GLDOC,GLDGJ,GLJELN,GLICU,GLICUT,GLDICJ,GLPOST,GLANI,GLLT,GLAA,GLALT4) "
            "values ('00001',?,?,124070,?,?,?,124070,?,'       10000.11110.01        ','AA',?,'P')",
            {QString::fromLatin1(dct), doc, line, batch, QString::fromLatin1(icut), QString::fromLatin1(post), amount});
}

// Batch 1234: document 1 line 1 = 100 with unposted -60 and -41 and a posted -5; document 2
// balanced (50 against -50); document 3 a first line only (70); document 4 of batch type '1' (10
// against -20); documents off by one won beside them: 6 of type JE (40 against -41) and 7 whose
// first line is posted (30 against -31); batch 1235 balanced; batch 1236 a neighbour off the same
// way as document 1 of batch 1234, under the same document number.
void insertOneWonCases(TestDatabase& db)
{
    ihLine(db, 1234, 1, 1, 100);
    ihLine(db, 1234, 1, 2, -60);
    ihLine(db, 1234, 1, 3, -41);
    ihLine(db, 1234, 1, 4, -5, "P");
    ihLine(db, 1234, 2, 1, 50);
    ihLine(db, 1234, 2, 2, -50);
    ihLine(db, 1234, 3, 1, 70);
    ihLine(db, 1234, 4, 1, 10, " ", "1");
    ihLine(db, 1234, 4, 2, -20, " ", "1");
    ihLine(db, 1234, 6, 1, 40, " ", "0", "JE");
    ihLine(db, 1234, 6, 2, -41, " ", "0", "JE");
    ihLine(db, 1234, 7, 1, 30, "P");
    ihLine(db, 1234, 7, 2, -31);
    ihLine(db, 1235, 5, 1, 30);
    ihLine(db, 1235, 5, 2, -30);
    ihLine(db, 1236, 1, 1, 200);
    ihLine(db, 1236, 1, 2, -120);
    ihLine(db, 1236, 1, 3, -81);
}

// The lines of the batches but 1234, as insertOneWonCases leaves them.
const QStringList kOtherBatches{"1235|5|1|30", "1235|5|2|-30", "1236|1|1|200", "1236|1|2|-120", "1236|1|3|-81"};
QStringList otherBatches(TestDatabase& db)
{
    return db.rows(Db::Erp, "select glicu, gldoc, gljeln, glaa from proddta.f0911 where glicu <> 1234 order by glicu, gldoc, gljeln");
}

void workOrder(TestDatabase& db, int doco, const QDate& day, const char* status)
{
    db.exec(Db::Erp, "insert into proddta.f4801 (WADOCO,WADCTO,WASRST,WASTRX,WASOQS,WAUOM) values (?,'WO',?,?,1000,'KG')",
            {doco, QString::fromLatin1(status), 100000 + (day.year() - 2000) * 1000 + day.dayOfYear()});
}

std::unique_ptr<FrmAct2> openDialog(const QString& dept = QStringLiteral("자금"))
{
    TreasuryUser u;
    u.dept = dept;
    LogIn(u);
    return std::make_unique<FrmAct2>();
}
} // namespace

class TestOneWonDialog : public QObject {
    Q_OBJECT

private slots:
    void layout()
    {
        TestDatabase db;
        auto d = openDialog();
        QCOMPARE(d->windowTitle(), QStringLiteral("1원차이 조정"));
        QCOMPARE(d->SSTab1->count(), 5);
        QVERIFY(!d->CmdQry->isHidden());
        QVERIFY(d->cmdSt->isHidden());
        d->SSTab1->setCurrentIndex(FrmAct2::PageStatus);
        QVERIFY(d->CmdQry->isHidden());
        QVERIFY(!d->cmdSt->isHidden());
        d->SSTab1->setCurrentIndex(FrmAct2::PageOf);
        QVERIFY(!d->cmdSt->isHidden());
        QCOMPARE(Headers(*d->Msfg1), (QStringList{"No", "문서번호", " 1번금액", "합계금액"}));
        QCOMPARE(Headers(*d->Msfg2), (QStringList{"No", "문서번호", "일자", "ST"}));
        QCOMPARE(Headers(*d->Msfg3), (QStringList{"No", "전표번호", "PO번호", "PSFX", "PDCT"}));
        QVERIFY(d->Chk94->isChecked());
        // The Excel button exports page 0's grid whatever page is shown.
        d->Msfg1->setRows(2);
        d->Msfg1->setTextMatrix(1, 1, QStringLiteral("8895001"));
        d->SSTab1->setCurrentIndex(FrmAct2::PageStatus);
        d->Command1->click();
        QCOMPARE(QDir(AppPaths::excelDir()).entryList({QStringLiteral("*.xlsx")}, QDir::Files).size(), 1);
        QVERIFY(db.msgs.texts().value(0).startsWith(QStringLiteral("엑셀파일 작성완료!!!")));
        d->show();
        QVERIFY2(xovtest::WidgetsOutside(d.get()).isEmpty(), qPrintable(xovtest::WidgetsOutside(d.get()).join(QLatin1Char(','))));
    }

    // Only 전산 and 자금 run; the inquiries answer everybody.
    void rightOfTheRun_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<bool>("may");
        QTest::newRow("자금") << "자금" << true;
        QTest::newRow("전산") << "전산" << true;
        QTest::newRow("자금팀") << "자금팀" << false;
        QTest::newRow("전산팀") << "전산팀" << false;
        QTest::newRow("영업") << "영업" << false;
    }
    void rightOfTheRun()
    {
        QFETCH(QString, dept);
        QFETCH(bool, may);
        TestDatabase db;
        insertOneWonCases(db);
        auto d = openDialog(dept);
        d->TxtBatch->setText(QStringLiteral("1234"));
        d->CmdQry->click();
        QCOMPARE(d->Msfg1->Rows(), 3);
        db.msgs.answers << MsgButton::Ok;
        d->CmdExe->click();
        const QString first = db.msgs.texts().value(0);
        if (may)
            QCOMPARE(first, QStringLiteral("1234 배치번호를 update 하시겠습니까?"));
        else
            QCOMPARE(db.msgs.texts(), QStringList{"자금팀만 사용가능합니다."});
        QCOMPARE(db.scalar(Db::Erp, "select glaa from proddta.f0911 where gldoc = 1 and gljeln = 1").toDouble(), may ? 101.0 : 100.0);
    }

    void oneWon()
    {
        TestDatabase db;
        insertOneWonCases(db);
        // A JE document under document 1's number in the same batch: none of document 1's lines.
        ihLine(db, 1234, 1, 5, -7, " ", "0", "JE");
        auto d = openDialog();
        d->TxtBatch->setText(QStringLiteral("1234"));
        d->CmdQry->click();
        QVERIFY(db.msgs.boxes.isEmpty());
        // Document 1 (100 against -101) and the batch type '1' document 4; not 2 (balanced) nor 3.
        QStringList docs = ColumnTexts(*d->Msfg1, 1);
        docs.sort();
        QCOMPARE(docs, (QStringList{"1", "4"}));
        QCOMPARE(d->LblH->text(), QStringLiteral("2건"));
        const int r = d->Msfg1->TextMatrix(1, 1) == u"1" ? 1 : 2;
        QCOMPARE(d->Msfg1->TextMatrix(r, 2), QStringLiteral("100"));
        QCOMPARE(d->Msfg1->TextMatrix(r, 3), QStringLiteral("-101"));

        // Cancel changes nothing.
        db.msgs.answers << MsgButton::Cancel;
        d->CmdExe->click();
        QCOMPARE(db.msgs.boxes.size(), 1);
        QCOMPARE(db.msgs.boxes.first().title, QStringLiteral("확인"));
        QCOMPARE(db.msgs.boxes.first().icon, MsgIcon::Exclamation);
        QCOMPARE(db.scalar(Db::Erp, "select glaa from proddta.f0911 where gldoc = 1 and gljeln = 1").toDouble(), 100.0);
        db.msgs.boxes.clear();
        // A line of batch type '1' under document 1 in the same batch, added after the inquiry:
        // not one of the lines whose sum line 1 takes.
        ihLine(db, 1234, 1, 6, -9, " ", "1");
        // Documents off by one won whose first line is of batch type '1' (8) or of type JE (9), their
        // other lines of the run's kind: their first lines keep their amounts.
        ihLine(db, 1234, 8, 1, 10, " ", "1");
        ihLine(db, 1234, 8, 2, -11);
        ihLine(db, 1234, 9, 1, 10, " ", "0", "JE");
        ihLine(db, 1234, 9, 2, -11);
        // OK: line 1 holds 101; the posted line, the first-line-only document and the type '1'
        // document keep their amounts; no message.
        db.msgs.answers << MsgButton::Ok;
        d->CmdExe->click();
        QCOMPARE(db.msgs.boxes.size(), 1);
        QCOMPARE(db.rows(Db::Erp, "select gldoc, gljeln, glaa from proddta.f0911 where glicu = 1234 order by gldoc, gljeln"),
                 (QStringList{"1|1|101", "1|2|-60", "1|3|-41", "1|4|-5", "1|5|-7", "1|6|-9", "2|1|50", "2|2|-50", "3|1|70", "4|1|10", "4|2|-20",
                              "6|1|40", "6|2|-41", "7|1|30", "7|2|-31", "8|1|10", "8|2|-11", "9|1|10", "9|2|-11"}));
        // The other batches keep their lines, the one off the same way included.
        QCOMPARE(otherBatches(db), kOtherBatches);
        db.msgs.boxes.clear();
        // A balanced batch.
        d->TxtBatch->setText(QStringLiteral("1235"));
        d->CmdQry->click();
        QCOMPARE(db.msgs.texts(), QStringList{"조회내용이 없습니다."});
        QCOMPARE(d->LblH->text(), QString());
        QCOMPARE(d->Msfg1->Rows(), 1);
    }

    // A run of the SQL QUERY page (on a connection of its own) leaves the program's connections
    // their locks: another client that opens and closes the ledger's file meanwhile neither folds
    // nor deletes the log, and the dialog's save that follows is seen from outside at once.
    void saveAfterQueryPageIsSeenOutside()
    {
        TestDatabase db;
        ihLine(db, 1234, 1, 1, 100);
        ihLine(db, 1234, 1, 2, -101);
        auto w = OpenTreasury();
        w->Page3->TxtBigEx->setPlainText(QStringLiteral("select 1 from dual"));
        w->Page3->CmdBinEx->click();
        QVERIFY2(db.msgs.boxes.isEmpty(), qPrintable(db.msgs.texts().join(QLatin1Char('\n'))));
        const QString ledger = ConnectionProfile::fromSettings(Db::Erp).schemaFile(QStringLiteral("proddta"));
        const QString line = QStringLiteral("select glaa from f0911 where gldoc = 1 and gljeln = 1");
        QCOMPARE(xovtest::OutsideClient(ledger, line), QStringLiteral("100"));
        auto d = openDialog();
        d->TxtBatch->setText(QStringLiteral("1234"));
        d->CmdQry->click();
        db.msgs.answers << MsgButton::Ok;
        d->CmdExe->click();
        QCOMPARE(db.msgs.boxes.size(), 1);
        QVERIFY(QFile::exists(ledger + QStringLiteral("-wal")));
        QCOMPARE(xovtest::OutsideClient(ledger, line), QStringLiteral("101"));
    }

    void batchRefusals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("separator") << "1,234";
        QTest::newRow("sign") << "+12";
        QTest::newRow("letter") << "12a";
        QTest::newRow("eleven digits") << "12345678901";
    }
    void batchRefusals()
    {
        QFETCH(QString, text);
        TestDatabase db;
        insertOneWonCases(db);
        auto d = openDialog();
        d->TxtBatch->setText(text);
        d->CmdQry->click();
        QCOMPARE(db.msgs.texts(), QStringList{"배치번호에 숫자를 입력하십시오."});
        db.msgs.boxes.clear();
        d->CmdExe->click();
        QCOMPARE(db.msgs.texts(), QStringList{"배치번호는 번호만 입력합니다."});
        db.msgs.boxes.clear();
        d->SSTab1->setCurrentIndex(FrmAct2::PageOf);
        d->Txticu->setText(text);
        d->Command3->click();
        QCOMPARE(db.msgs.texts(), QStringList{"배치번호에 숫자를 입력하십시오."});
        db.msgs.boxes.clear();
        d->CmdExe->click();
        QCOMPARE(db.msgs.texts(), QStringList{"배치번호는 번호만 입력합니다."});
        QCOMPARE(db.scalar(Db::Erp, "select sum(glaa) from proddta.f0911 where glicu = 1234").toDouble(), 52.0);
    }

    void monthChecks_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<bool>("ok");
        QTest::newRow("3") << "2024" << "3" << true;
        QTest::newRow("03") << "2024" << "03" << true;
        QTest::newRow("13") << "2024" << "13" << false;
        QTest::newRow("0") << "2024" << "0" << false;
        QTest::newRow("empty") << "2024" << "" << false;
        QTest::newRow("short year") << "24" << "3" << false;
    }
    void monthChecks()
    {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(bool, ok);
        TestDatabase db;
        workOrder(db, 880001, QDate(2024, 3, 5), "94");
        auto d = openDialog();
        d->SSTab1->setCurrentIndex(FrmAct2::PageStatus);
        d->TxtYYYY->setText(year);
        d->TxtMM->setText(month);
        d->cmdSt->click();
        QCOMPARE(db.msgs.texts(), ok ? QStringList() : QStringList{"년월을 정확하게 입력하세요."});
        QCOMPARE(d->TxtMM->text(), month);
        db.msgs.boxes.clear();
        db.msgs.answers << MsgButton::Ok;
        d->CmdExe->click();
        if (ok) {
            QCOMPARE(d->TxtMM->text(), QStringLiteral("03"));
            QCOMPARE(db.msgs.texts(), QStringList{QStringLiteral("2024-03-01 일자를 '95'상태코드로 변경하시겠습니까?")});
            QCOMPARE(db.scalar(Db::Erp, "select wasrst from proddta.f4801 where wadoco = 880001").toString(), QStringLiteral("95"));
        } else {
            QCOMPARE(db.msgs.texts(), QStringList{"년월을 정확하게 입력하세요."});
            QCOMPARE(db.scalar(Db::Erp, "select wasrst from proddta.f4801 where wadoco = 880001").toString(), QStringLiteral("94"));
        }
    }

    void statusRun()
    {
        TestDatabase db;
        workOrder(db, 880001, QDate(2024, 3, 1), "94");
        workOrder(db, 880002, QDate(2024, 3, 31), "94");
        workOrder(db, 880003, QDate(2024, 3, 10), "95");   // of the month already: no block
        workOrder(db, 880004, QDate(2024, 4, 1), "94");
        workOrder(db, 880005, QDate(2024, 3, 12), "10");
        // Orders of another type: at 94 in March, and at 95 in February (no block).
        workOrder(db, 880006, QDate(2024, 3, 12), "94");
        workOrder(db, 880007, QDate(2024, 2, 12), "95");
        db.exec(Db::Erp, "update proddta.f4801 set wadcto = 'WP' where wadoco in (880006, 880007)");
        // The day before the month, at 94: not March's.
        workOrder(db, 880008, QDate(2024, 2, 29), "94");
        auto d = openDialog(QStringLiteral("전산"));
        d->SSTab1->setCurrentIndex(FrmAct2::PageStatus);
        d->TxtYYYY->setText(QStringLiteral("2024"));
        d->TxtMM->setText(QStringLiteral("3"));
        d->cmdSt->click();
        QStringList docs = ColumnTexts(*d->Msfg2, 1);
        docs.sort();
        QCOMPARE(docs, (QStringList{"880001", "880002"}));
        QCOMPARE(d->Msfg2->TextMatrix(1, 3), QStringLiteral("94"));
        QVERIFY(d->Msfg2->TextMatrix(1, 2).startsWith(QStringLiteral("2024-03-")));
        db.msgs.answers << MsgButton::Ok;
        d->CmdExe->click();
        QCOMPARE(db.rows(Db::Erp, "select wadoco, wasrst from proddta.f4801 order by wadoco"),
                 (QStringList{"880001|95", "880002|95", "880003|95", "880004|94", "880005|10", "880006|94", "880007|95",
                              "880008|94"}));
        // A second run changes nothing and says nothing more than its question.
        db.msgs.boxes.clear();
        db.msgs.answers << MsgButton::Ok;
        d->CmdExe->click();
        QCOMPARE(db.msgs.boxes.size(), 1);
        // Every order in 95 without 94 ticked.
        db.msgs.boxes.clear();
        d->Chk94->setChecked(false);
        d->cmdSt->click();
        QCOMPARE(d->Msfg2->Rows(), 4);
        QCOMPARE(d->LblH->text(), QStringLiteral("3건"));
        // April is blocked by March's 95.
        d->TxtMM->setText(QStringLiteral("4"));
        db.msgs.answers << MsgButton::Ok;
        d->CmdExe->click();
        QCOMPARE(db.msgs.texts().last(), QStringLiteral("외에 '95'상태코드를 가진 오더가 있습니다."));
        QCOMPARE(db.scalar(Db::Erp, "select wasrst from proddta.f4801 where wadoco = 880004").toString(), QStringLiteral("94"));
        // February is blocked by March's 95 as well, a month after it.
        db.msgs.clear();
        d->TxtMM->setText(QStringLiteral("2"));
        db.msgs.answers << MsgButton::Ok;
        d->CmdExe->click();
        QCOMPARE(db.msgs.texts(), (QStringList{QStringLiteral("2024-02-01 일자를 '95'상태코드로 변경하시겠습니까?"),
                                               QStringLiteral("외에 '95'상태코드를 가진 오더가 있습니다.")}));
        QCOMPARE(db.scalar(Db::Erp, "select wasrst from proddta.f4801 where wadoco = 880008").toString(), QStringLiteral("94"));
    }

    // The guard of the status run by an order at 95 on the days at the month's ends: one of the
    // days beside March blocks March's run, one of March's own does not.
    void statusGuardAtMonthEnds_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("blocked");
        QTest::newRow("day before") << QDate(2024, 2, 29) << true;
        QTest::newRow("first day") << QDate(2024, 3, 1) << false;
        QTest::newRow("last day") << QDate(2024, 3, 31) << false;
        QTest::newRow("day after") << QDate(2024, 4, 1) << true;
    }
    void statusGuardAtMonthEnds()
    {
        QFETCH(QDate, day);
        QFETCH(bool, blocked);
        TestDatabase db;
        workOrder(db, 880001, QDate(2024, 3, 5), "94");
        workOrder(db, 880002, day, "95");
        auto d = openDialog();
        d->SSTab1->setCurrentIndex(FrmAct2::PageStatus);
        d->TxtYYYY->setText(QStringLiteral("2024"));
        d->TxtMM->setText(QStringLiteral("3"));
        db.msgs.answers << MsgButton::Ok;
        d->CmdExe->click();
        QStringList texts{QStringLiteral("2024-03-01 일자를 '95'상태코드로 변경하시겠습니까?")};
        if (blocked)
            texts << QStringLiteral("외에 '95'상태코드를 가진 오더가 있습니다.");
        QCOMPARE(db.msgs.texts(), texts);
        QCOMPARE(db.scalar(Db::Erp, "select wasrst from proddta.f4801 where wadoco = 880001").toString(),
                 blocked ? QStringLiteral("94") : QStringLiteral("95"));
    }

    void ofMove()
    {
        TestDatabase db;
        const QString sql = QStringLiteral(
            "insert into proddta.f0911 (GLCO,GLDCT,GLDOC,GLDGJ,GLJELN,GLICU,GLICUT,GLDICJ,GLPOST,GLANI,GLLT,GLAA,GLPO,GLPSFX,GLPDCT) "
            "values ('00001','JE',?,124070,1,88005,'G',124070,?,?,'AA',100,?,'000','OP')");
        db.exec(Db::Erp, sql, {1, "P", kXrl, "00880001"});
        db.exec(Db::Erp, sql, {2, " ", kXrl, "00880002"});
        db.exec(Db::Erp, sql, {3, "P", "       18000.51310.50TRAN    ", "00880003"});
        db.exec(Db::Erp, sql, {4, "P", kXrl, "   "});
        // The same posted XRL line in the next batch.
        db.exec(Db::Erp, QString(sql).replace(QStringLiteral("88005"), QStringLiteral("88006")), {5, "P", kXrl, "00880005"});
        auto d = openDialog();
        d->SSTab1->setCurrentIndex(FrmAct2::PageOf);
        d->Txticu->setText(QStringLiteral("88005"));
        QTest::keyClick(d->Txticu, Qt::Key_Return);
        QCOMPARE(d->Msfg3->Rows(), 3);
        QStringList pos = ColumnTexts(*d->Msfg3, 2);
        pos.sort();
        QCOMPARE(pos, (QStringList{"", "00880001"}));
        db.msgs.answers << MsgButton::Ok;
        d->CmdExe->click();
        QCOMPARE(db.msgs.texts(), QStringList{"88005 배치번호의 OF를 UPDATE 하시겠습니까?"});
        QCOMPARE(db.rows(Db::Erp, "select gldoc, glpdct, glpsfx, glpo from proddta.f0911 order by gldoc"),
                 (QStringList{"1|OF|   |00880001", "2|OP|000|00880002", "3|OP|000|00880003", "4|OF|   |        ",
                              "5|OP|000|00880005"}));
        // Pages 3 and 4: nothing.
        db.msgs.boxes.clear();
        d->SSTab1->setCurrentIndex(FrmAct2::Page3);
        d->CmdExe->click();
        d->SSTab1->setCurrentIndex(FrmAct2::Page4);
        d->CmdExe->click();
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // A failing statement rolls back and shows the two-line box only.
    void failingRun()
    {
        TestDatabase db;
        insertOneWonCases(db);
        // A posted line of 101 in document 1 and one amount per document: the new first line
        // would be a second 101.
        ihLine(db, 1234, 1, 5, 101, "P");
        db.exec(Db::Erp, "create unique index proddta.f0911_once on f0911 (GLDOC, GLAA)");
        auto d = openDialog();
        d->TxtBatch->setText(QStringLiteral("1234"));
        db.msgs.answers << MsgButton::Ok;
        d->CmdExe->click();
        QCOMPARE(db.msgs.texts(), (QStringList{"1234 배치번호를 update 하시겠습니까?", "UPDATE중 오류가 발생하였습니다.\n전산실로 연락바랍니다."}));
        QCOMPARE(db.scalar(Db::Erp, "select glaa from proddta.f0911 where gldoc = 1 and gljeln = 1").toDouble(), 100.0);
    }
};

XOV_TEST_CLASS(TestOneWonDialog)

// The dialog "상태코드95변경", which balances the first lines of a batch on its own.
class TestBatchBalancing : public QObject {
    Q_OBJECT

private slots:
    void layout()
    {
        TestDatabase db;
        LogIn({});
        FrmAct3 d;
        d.show();
        QCOMPARE(d.windowTitle(), QStringLiteral("상태코드95변경"));
        QCOMPARE(xovtest::WidgetsOutside(&d), QStringList());
        QCOMPARE(Headers(*d.Msfg1), (QStringList{"No", "문서번호", " 1번금액", "합계금액"}));
        d.TxtBatch->setText(QStringLiteral("123456"));
        QCOMPARE(d.TxtBatch->text(), QStringLiteral("1234"));
        QCOMPARE(d.CmdQry->toolTip(), QStringLiteral("일일매출조회"));
    }

    // Batch 1234 lists document 1 (100 against -101) and its run makes it 101; the first line
    // alone keeps its amount, the batch type '1' and the posted line stay; a balanced batch has
    // nothing to list; no message follows the run.
    void inquiryAndRun()
    {
        TestDatabase db;
        insertOneWonCases(db);
        LogIn({});
        FrmAct3 d;
        d.TxtBatch->setText(QStringLiteral("1234"));
        d.CmdQry->click();
        QCOMPARE(db.msgs.boxes.size(), 0);
        // Document 4 is listed too: the inquiry does not look at the batch type.
        QCOMPARE(d.Msfg1->Rows(), 3);
        QStringList listed;
        for (int r = 1; r < 3; ++r)
            listed << QStringList{d.Msfg1->TextMatrix(r, 1), d.Msfg1->TextMatrix(r, 2), d.Msfg1->TextMatrix(r, 3)}.join(u' ');
        listed.sort();
        QCOMPARE(listed, (QStringList{"1 100 -101", "4 10 -20"}));
        QCOMPARE(ColumnTexts(*d.Msfg1, 0), (QStringList{"1", "2"}));
        QCOMPARE(d.LblH->text(), QStringLiteral("2건"));
        db.msgs.answers << MsgButton::Ok;
        d.CmdExe->click();
        QCOMPARE(db.msgs.texts(), QStringList{"1234 배치번호를 update 하시겠습니까?"});
        QCOMPARE(db.msgs.boxes.first().buttons, MsgButton::Ok | MsgButton::Cancel);
        QCOMPARE(db.msgs.boxes.first().title, QStringLiteral("확인"));
        QCOMPARE(db.rows(Db::Erp, "select gldoc||' '||gljeln||' '||glaa from proddta.f0911 where glicu = 1234 order by gldoc,gljeln"),
                 (QStringList{"1 1 101", "1 2 -60", "1 3 -41", "1 4 -5", "2 1 50", "2 2 -50", "3 1 70", "4 1 10", "4 2 -20",
                              "6 1 40", "6 2 -41", "7 1 30", "7 2 -31"}));
        // The other batches keep their lines, the one off the same way included.
        QCOMPARE(otherBatches(db), kOtherBatches);
        db.msgs.boxes.clear();
        d.TxtBatch->setText(QStringLiteral("1235"));
        d.CmdQry->click();
        QCOMPARE(db.msgs.texts(), QStringList{"조회내용이 없습니다."});
        QCOMPARE(d.Msfg1->Rows(), 1);
    }

    // The right before the question, the question before the number check; a failing run
    // rolls back and says so.
    void refusals_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("batch");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("failing");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("영업") << "영업" << "1234" << int(MsgButton::Ok) << false << QStringList{"자금팀만 사용가능합니다."};
        QTest::newRow("cancel 12a") << "자금" << "12a" << int(MsgButton::Cancel) << false
                                    << QStringList{"12a 배치번호를 update 하시겠습니까?"};
        QTest::newRow("ok 12a") << "전산" << "12a" << int(MsgButton::Ok) << false
                                << QStringList{"12a 배치번호를 update 하시겠습니까?", "배치번호는 번호만 입력합니다."};
        QTest::newRow("cancel") << "자금" << "1234" << int(MsgButton::Cancel) << false
                                << QStringList{"1234 배치번호를 update 하시겠습니까?"};
        QTest::newRow("failing") << "자금" << "1234" << int(MsgButton::Ok) << true
                                 << QStringList{"1234 배치번호를 update 하시겠습니까?", "1원차이 UPDATE중 오류가 발생하였습니다."};
    }
    void refusals()
    {
        QFETCH(QString, dept);
        QFETCH(QString, batch);
        QFETCH(int, answer);
        QFETCH(bool, failing);
        QFETCH(QStringList, texts);
        TestDatabase db;
        insertOneWonCases(db);
        if (failing) {
            // A posted 101 in document 1 and one amount per document: the new first line fails.
            ihLine(db, 1234, 1, 5, 101, "P");
            db.exec(Db::Erp, "create unique index proddta.f0911_once on f0911 (GLDOC, GLAA)");
        }
        TreasuryUser u;
        u.dept = dept;
        LogIn(u);
        FrmAct3 d;
        d.TxtBatch->setText(batch);
        db.msgs.answers << MsgButton(answer);
        d.CmdExe->click();
        QCOMPARE(db.msgs.texts(), texts);
        QCOMPARE(db.scalar(Db::Erp, "select glaa from proddta.f0911 where gldoc = 1 and gljeln = 1").toDouble(), 100.0);
    }
};

XOV_TEST_CLASS(TestBatchBalancing)
#include "tst_onewon.moc"
