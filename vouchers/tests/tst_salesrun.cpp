// The sales voucher run of FrmIT매출: the pending invoices of the range as ERP customer invoices
// under one batch key, the marks, the log, and the runs that fail as a whole.
#include "connections.h"
#include "frmitsales.h"
#include "loginstate.h"
#include "salesrun.h"
#include "engine.h"
#include "testdatabase.h"
#include "testmain.h"
#include "vouchertest.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <memory>

namespace {
const QDateTime kNow(QDate(2024, 3, 20), QTime(9, 5, 7));



std::unique_ptr<FrmIT매출> window(const QString& dept = QStringLiteral("전산"))
{
    OracleSqlite::setClock(kNow);
    LoginState s;
    s.gUserId = QStringLiteral("TST00001");
    s.gDeptName = dept;
    SetLoginState(s);
    auto w = std::make_unique<FrmIT매출>();
    w->Form_Load();
    w->Txt승인일1->setText(QStringLiteral("20240301"));
    w->Txt승인일2->setText(QStringLiteral("20240320"));
    return w;
}

int count(TestDatabase& db, const QString& table)
{
    return db.scalar(Db::Erp, QStringLiteral("select count(*) from ") + table).toInt();
}

QStringList marks(TestDatabase& db)
{
    return db.rows(Db::Erp, "select 승인번호, 작성일, 저장여부 from tesmar.엑셀매출전표 order by 작성일, 승인번호");
}
} // namespace

class TestSalesRun : public QObject {
    Q_OBJECT

private slots:
    void threeInvoices()
    {
        TestDatabase db;
        SalesCustomers(db);
        SalesInvoiceRow(db, "41000012", "20240305", "1234567890", 1100000, 1000000, 100000, "3월분");
        SalesInvoiceRow(db, "41000013", "20240306", "302-82-10137", 55000, 50000, 5000, "A's");
        SalesInvoiceRow(db, "41000014", "20240320", "1234567890", 30000, 30000, 0, "면세");
        SalesInvoiceRow(db, "41000015", "20240321", "1234567890", 7, 7, 0, QVariant());           // after the range
        SalesInvoiceRow(db, "41000010", "20240229", "1234567890", 8, 8, 0, QVariant());           // before the range
        SalesInvoiceRow(db, "41000011", "20240304", "1234567890", 9, 9, 0, QVariant(), "240600001");   // sent before
        auto w = window();
        w->Cmd전송->click();
        QVERIFY(db.msgs.boxes.isEmpty());
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d 3건이 입력되었습니다\\.$"))
                     .match(TopLine(*w)).hasMatch(),
                 qPrintable(TopLine(*w)));
        QVERIFY2(TopLine(*w).endsWith(QStringLiteral(" 3건이 입력되었습니다.")), qPrintable(TopLine(*w)));
        QVERIFY(!w->lastLogFile().isEmpty());

        const QString key = db.scalar(Db::Erp, "select 저장여부 from tesmar.엑셀매출전표 where 승인번호 = '41000012'").toString();
        QCOMPARE(key.size(), 9);
        QVERIFY2(key.startsWith(QStringLiteral("24080")), qPrintable(key));
        QCOMPARE(marks(db), (QStringList{"41000010|20240229|N", "41000011|20240304|240600001", "41000012|20240305|" + key, "41000013|20240306|" + key,
                                         "41000014|20240320|" + key, "41000015|20240321|N"}));
        QCOMPARE(db.rows(Db::Erp, "select trim(vjedtn), trim(vjedbt), vjan8, trim(vjalph), vjdgj, vjag, vjatxa, vjstam, trim(vjexr1), trim(vjrmk) "
                                  "from proddta.f03b11z1 order by to_number(vjedtn)"),
                 (QStringList{"1|" + key + "|51001|행복농장|124065|1100000|1000000|100000|V|3월분",
                              "2|" + key + "|51002|푸른축산|124066|55000|50000|5000|V|A's",
                              "3|" + key + "|51001|행복농장|124080|30000|30000|0|E|면세"}));
        QCOMPARE(db.rows(Db::Erp, "select trim(vnedtn), trim(vnedbt), vnan8, vnaa, trim(vnani), trim(vnexr) from proddta.f0911z1 "
                                  "order by to_number(vnedtn)"),
                 (QStringList{"1|" + key + "|51001|-1000000|30000.51120.10|3월분", "2|" + key + "|51002|-50000|30000.51120.10|A's",
                              "3|" + key + "|51001|-30000|30000.51120.10|면세"}));

        // A second run finds nothing pending: its line only, and its key is drawn all the same.
        w->Cmd전송->click();
        QVERIFY2(TopLine(*w).endsWith(QStringLiteral(" 입력할 내용이 없습니다.")), qPrintable(TopLine(*w)));
        QCOMPARE(count(db, "proddta.f03b11z1"), 3);
        QCOMPARE(count(db, "proddta.f0911z1"), 3);
    }

    // The revenue line takes the supply amount with its sign turned, every digit.
    void exactRevenueLine()
    {
        TestDatabase db;
        SalesCustomers(db);
        SalesInvoiceRow(db, "41000012", "20240305", "1234567890", 9007199254740994LL, 9007199254740993LL, 1, QVariant());
        auto w = window();
        w->Cmd전송->click();
        QVERIFY2(TopLine(*w).endsWith(QStringLiteral(" 1건이 입력되었습니다.")), qPrintable(TopLine(*w)));
        QCOMPARE(db.rows(Db::Erp, "select vjag, vjatxa, vjstam from proddta.f03b11z1"),
                 QStringList{"9007199254740994|9007199254740993|1"});
        QCOMPARE(db.rows(Db::Erp, "select vnaa from proddta.f0911z1"), QStringList{"-9007199254740993"});
    }

    // A null tax is written 0 with the explanation "E", a null remark as one blank.
    void nullTaxAndRemark()
    {
        TestDatabase db;
        SalesCustomers(db);
        SalesInvoiceRow(db, "41000012", "20240305", "1234567890", 1000, 1000, QVariant(), QVariant());
        auto w = window();
        w->Cmd전송->click();
        QVERIFY2(TopLine(*w).endsWith(QStringLiteral(" 1건이 입력되었습니다.")), qPrintable(TopLine(*w)));
        QCOMPARE(db.rows(Db::Erp, "select vjstam, trim(vjexr1), nvl(trim(vjrmk),'blank'), substr(vjrmk,1,1) from proddta.f03b11z1"),
                 QStringList{"0|E|blank| "});
        QCOMPARE(db.rows(Db::Erp, "select nvl(trim(vnexr),'blank'), substr(vnexr,1,1) from proddta.f0911z1"), QStringList{"blank| "});
    }

    // An invoice whose remark is wider than its column (in the server's bytes) is left out before
    // anything of it is written, with a line naming it, the field and the limit; the others take
    // the run's consecutive numbers.
    void tooWideLeftOut_data()
    {
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QString>("business");
        QTest::addColumn<QString>("line");
        QTest::newRow("remark of 16 syllables") << "가나다라마바사아자차카타파하가나" << "1234567890"
                                                << "비고의 길이가 32바이트로, 최대 30바이트(한글 15자)를 넘습니다.";
        QTest::newRow("remark of 31 letters") << QString(31, QLatin1Char('r')) << "1234567890"
                                              << "비고의 길이가 31바이트로, 최대 30바이트(한글 15자)를 넘습니다.";
    }
    void tooWideLeftOut()
    {
        QFETCH(QString, remark);
        QFETCH(QString, business);
        QFETCH(QString, line);
        TestDatabase db;
        SalesCustomers(db);
        db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABTAX) values "
                         "(51004,'가나다라마바사아자차카타파하가나다라','C','555-66-67778')");
        SalesInvoiceRow(db, "41000012", "20240305", "1234567890", 1100, 1000, 100, "a");
        SalesInvoiceRow(db, "41000013", "20240306", business, 2200, 2000, 200, remark);
        SalesInvoiceRow(db, "41000014", "20240307", "3028210137", 3300, 3000, 300, "가나다라마바사아자차카타파하가");
        auto w = window();
        w->Cmd전송->click();
        QVERIFY(db.msgs.boxes.isEmpty());
        ExpectOneLeftOut(*w->Txt메시지, 2, QStringLiteral("승인번호 41000013: ") + line);
        QCOMPARE(db.rows(Db::Erp, "select trim(vjedtn), vjan8, trim(vjrmk) from proddta.f03b11z1 order by vjedtn"),
                 (QStringList{"1|51001|a", "2|51002|가나다라마바사아자차카타파하가"}));
        QCOMPARE(count(db, "proddta.f0911z1"), 2);
        QCOMPARE(count(db, "tesmar.엑셀매출전표 where 저장여부 = 'N'"), 1);
        QCOMPARE(db.scalar(Db::Erp, "select 저장여부 from tesmar.엑셀매출전표 where 승인번호 = '41000013'").toString(), QStringLiteral("N"));
    }

    // A customer whose ERP name (40 bytes in the address book) is wider than the revenue line's
    // explanation (30) is sent all the same: the line explains with the name cut on a whole
    // character, the invoice header keeps it whole.
    void longCustomerNameCut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("line");
        QTest::newRow("18 syllables") << "가나다라마바사아자차카타파하가나다라" << "가나다라마바사아자차카타파하가";
        QTest::newRow("a letter and 19 syllables") << "A가나다라마바사아자차카타파하가나다라마" << "A가나다라마바사아자차카타파하";
    }
    void longCustomerNameCut()
    {
        QFETCH(QString, name);
        QFETCH(QString, line);
        TestDatabase db;
        SalesCustomers(db);
        db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABTAX) values (51004,?,'C','555-66-67778')", {name});
        SalesInvoiceRow(db, "41000012", "20240305", "1234567890", 1100, 1000, 100, "a");
        SalesInvoiceRow(db, "41000013", "20240306", "5556667778", 2200, 2000, 200, "b");
        auto w = window();
        w->Cmd전송->click();
        QVERIFY(db.msgs.boxes.isEmpty());
        QCOMPARE(w->Txt메시지->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 1);
        QVERIFY2(TopLine(*w).endsWith(QStringLiteral(" 2건이 입력되었습니다.")), qPrintable(TopLine(*w)));
        QCOMPARE(db.rows(Db::Erp, "select trim(vjedtn), vjan8, trim(vjalph) from proddta.f03b11z1 order by vjedtn"),
                 (QStringList{"1|51001|행복농장", "2|51004|" + name}));
        QCOMPARE(db.rows(Db::Erp, "select trim(vnedtn), vnan8, trim(vnexa) from proddta.f0911z1 order by vnedtn"),
                 (QStringList{"1|51001|행복농장", "2|51004|" + line}));
        QCOMPARE(count(db, "tesmar.엑셀매출전표 where 저장여부 = 'N'"), 0);
    }

    // One invoice whose customer the ERP does not know fails the whole run; once the customer
    // exists the same range runs through.
    void unknownCustomer()
    {
        TestDatabase db;
        SalesCustomers(db);
        SalesInvoiceRow(db, "41000012", "20240305", "1234567890", 1100, 1000, 100, "a");
        SalesInvoiceRow(db, "41000013", "20240306", "9998887776", 2200, 2000, 200, "b");
        auto w = window();
        w->Cmd전송->click();
        QVERIFY(db.msgs.boxes.isEmpty());
        QVERIFY2(TopLine(*w).contains(QStringLiteral(" : ")), qPrintable(TopLine(*w)));
        QVERIFY2(!TopLine(*w).contains(QStringLiteral("건이 입력되었습니다.")), qPrintable(TopLine(*w)));
        QVERIFY(w->lastLogFile().isEmpty());
        QCOMPARE(count(db, "proddta.f03b11z1"), 0);
        QCOMPARE(count(db, "proddta.f0911z1"), 0);
        QCOMPARE(marks(db), (QStringList{"41000012|20240305|N", "41000013|20240306|N"}));

        db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABTAX) values (51003,'새벽목장','C','999-88-87776')");
        w->Cmd전송->click();
        QVERIFY2(TopLine(*w).endsWith(QStringLiteral(" 2건이 입력되었습니다.")), qPrintable(TopLine(*w)));
        QCOMPARE(db.rows(Db::Erp, "select vjan8, trim(vjalph) from proddta.f03b11z1 order by vjan8"),
                 (QStringList{"51001|행복농장", "51003|새벽목장"}));
    }

    void refusedDates_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("30 February") << "20240230" << "20240320";
        QTest::newRow("seven digits") << "20240301" << "2024032";
        QTest::newRow("month 13") << "20241301" << "20240320";
    }
    void refusedDates()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        TestDatabase db;
        SalesCustomers(db);
        SalesInvoiceRow(db, "41000012", "20240305", "1234567890", 1100, 1000, 100, "a");
        auto w = window();
        w->Txt승인일1->setText(from);
        w->Txt승인일2->setText(to);
        w->Cmd전송->click();
        QCOMPARE(db.msgs.texts(), QStringList{"일자입력이 잘못되었습니다."});
        QCOMPARE(count(db, "proddta.f03b11z1"), 0);
        QCOMPARE(w->Txt메시지->toPlainText(), QString());
    }

    // Two pending invoices of one approval number on two days each get a voucher of their own.
    void sharedApprovalNumber()
    {
        TestDatabase db;
        SalesCustomers(db);
        SalesInvoiceRow(db, "41000012", "20240305", "1234567890", 1100, 1000, 100, "a");
        SalesInvoiceRow(db, "41000012", "20240306", "3028210137", 2200, 2000, 200, "b");
        auto w = window();
        w->Cmd전송->click();
        QVERIFY2(TopLine(*w).endsWith(QStringLiteral(" 2건이 입력되었습니다.")), qPrintable(TopLine(*w)));
        QCOMPARE(db.rows(Db::Erp, "select trim(vjedtn), vjan8, vjag from proddta.f03b11z1 order by vjedtn"),
                 (QStringList{"1|51001|1100", "2|51002|2200"}));
        QCOMPARE(count(db, "tesmar.엑셀매출전표 where 저장여부 = 'N'"), 0);
    }

    // Pending invoices that share all but one of the mark's keys with another: the same number and
    // day under another business number and the same day and business under another number are
    // sent, each with a voucher of its own; the same number and business on a day after the range
    // stays pending.
    void invoicesBeside()
    {
        TestDatabase db;
        SalesCustomers(db);
        SalesInvoiceRow(db, "41000012", "20240305", "1234567890", 1100, 1000, 100, "a");
        SalesInvoiceRow(db, "41000012", "20240305", "3028210137", 2200, 2000, 200, "b");
        SalesInvoiceRow(db, "41000013", "20240305", "1234567890", 3300, 3000, 300, "c");
        SalesInvoiceRow(db, "41000012", "20240321", "1234567890", 4400, 4000, 400, "d");
        auto w = window();
        w->Cmd전송->click();
        QVERIFY2(TopLine(*w).endsWith(QStringLiteral(" 3건이 입력되었습니다.")), qPrintable(TopLine(*w)));
        QCOMPARE(db.rows(Db::Erp, "select trim(vjedtn), vjan8, vjag, trim(vjrmk) from proddta.f03b11z1 order by vjedtn"),
                 (QStringList{"1|51001|1100|a", "2|51002|2200|b", "3|51001|3300|c"}));
        QCOMPARE(db.rows(Db::Erp, "select 비고, case when 저장여부 = 'N' then 'N' else '-' end from tesmar.엑셀매출전표 order by 비고"),
                 (QStringList{"a|-", "b|-", "c|-", "d|N"}));
    }

    // An invoice marked by another run between the selection and its own mark fails the run, and
    // nothing of it stays. On the embedded engine the run holds the write lock from its start, so
    // another connection's mark waits; on the server the mark that changes no row fails the run.
    void markedMeanwhile()
    {
        TestDatabase db;
        SalesCustomers(db);
        SalesInvoiceRow(db, "41000012", "20240305", "1234567890", 1100, 1000, 100, "a");
        SalesInvoiceRow(db, "41000013", "20240306", "3028210137", 2200, 2000, 200, "b");
        auto w = window();
        RunAgainstOtherRun(db, w->Cmd전송, w->Txt메시지, QStringLiteral("f_get_dj"),
                           QStringLiteral("update tesmar.엑셀매출전표 set 저장여부 = '240799999' where 승인번호 = '41000013'"));
        QCOMPARE(count(db, "proddta.f03b11z1"), 0);
        QCOMPARE(count(db, "proddta.f0911z1"), 0);
        QCOMPARE(marks(db), (QStringList{"41000012|20240305|N", "41000013|20240306|N"}));
    }

    // Another program holds the write lock past the wait: the run writes nothing, shows no box,
    // and its log line names the database's reason.
    void lockHeldByAnotherProgram()
    {
        TestDatabase db;
        SalesCustomers(db);
        SalesInvoiceRow(db, "41000012", "20240305", "1234567890", 1100, 1000, 100, "a");
        auto w = window();
        std::unique_ptr<DbConnection> otherProgram = db.holdWriteLock(Db::Erp);
        QVERIFY(otherProgram);
        w->Cmd전송->click();
        otherProgram.reset();
        QCOMPARE(db.msgs.texts(), QStringList());
        QVERIFY2(TopLine(*w).endsWith(QStringLiteral("(ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired) : 54")),
                 qPrintable(TopLine(*w)));
        QCOMPARE(count(db, "proddta.f03b11z1"), 0);
        QCOMPARE(marks(db), QStringList{"41000012|20240305|N"});
    }

    void needsTheRight()
    {
        TestDatabase db;
        SalesCustomers(db);
        SalesInvoiceRow(db, "41000012", "20240305", "1234567890", 1100, 1000, 100, "a");
        auto w = window(QStringLiteral("영업"));
        w->Cmd전송->click();
        QCOMPARE(db.msgs.texts(), QStringList{"권한이 없습니다."});
        QCOMPARE(count(db, "proddta.f03b11z1"), 0);
        QCOMPARE(marks(db), QStringList{"41000012|20240305|N"});
    }

    // The selection binds the range.
    void selectionBound()
    {
        const SqlBuilder q = SalesRunSelection(QStringLiteral("20240301"), QStringLiteral("20240320"));
        QVERIFY(!q.text().contains(QStringLiteral("2024")));
    }
};

XOV_TEST_CLASS(TestSalesRun)
#include "tst_salesrun.moc"
