// The card part of the demo database: the card company's rows of most approvals and its sample
// workbook, which the upload page loads and of which the save stores the two thirds not stored yet.
#include "appsettings.h"
#include "demo_keys.h"
#include "numberformat.h"
#include "page_cardupload.h"
#include "recordset.h"
#include "testmain.h"
#include "vouchertest.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>

#include <numeric>

namespace {
const QDate kToday(2024, 3, 5);

QVariant erp(const QString& sql)
{
    RecordSet rs;
    return OpenQuery(SqlBuilder(sql), rs) && !rs.eof() ? rs.value(0) : QVariant();
}
} // namespace

class TestDemoVouchers : public QObject {
    Q_OBJECT

private slots:
    void sampleLoadsAndSaves()
    {
        TestDatabase db(false);
        QTemporaryDir dir;
        ResetConnectionsForTests();
        AppPaths::useSettingsFile(dir.filePath(QStringLiteral("DEZ.ini")));
        AppPaths::init(dir.path());
        QString error;
        QVERIFY2(CreateDemoDatabase(dir.path(), kToday, &error), qPrintable(error));
        OpenErpConnection();

        const QList<DemoCardApproval> approvals = DemoCardApprovals(kToday);
        QCOMPARE(approvals.size(), 240);
        QVERIFY(approvals.first().day >= kToday.addDays(-60));
        QVERIFY(approvals.last().day < kToday);
        QCOMPARE(erp("select count(*) from tesmar.biz카드사내역").toInt(), 140);
        QCOMPARE(erp("select count(distinct 입력자) from tesmar.biz카드사내역").toInt(), 1);
        bool owned = false;
        for (const DemoPartKeys& p : DemoKeyTable())
            owned = owned || (p.part == QStringLiteral("vouchers") && p.owns.contains(QStringLiteral("tesmar.biz카드사내역")));
        QVERIFY(owned);

        // DEM10001 of the department 전산 loads the sample and saves the 100 new approvals.
        auto w = OpenActBiz(QStringLiteral("전산"), QStringLiteral("DEM10001"));
        const QString sample = DemoCardSampleFile(dir.path());
        QVERIFY(QFile::exists(sample));
        db.msgs.files << sample;
        w->CardUpload->Cmd51->click();
        QVERIFY2(db.msgs.boxes.isEmpty(), qPrintable(db.msgs.texts().join('\n')));
        QCOMPARE(w->CardUpload->Msfg05->Rows(), 151);
        const DemoCardApproval& last = approvals.last();
        QCOMPARE(w->CardUpload->Msfg05->TextMatrix(150, 1), last.day.toString(QStringLiteral("yyyy-MM-dd")));
        QCOMPARE(w->CardUpload->Msfg05->TextMatrix(150, 2), last.number);
        QCOMPARE(w->CardUpload->Msfg05->TextMatrix(150, 3), last.card);
        double total = 0;
        for (int i = 90; i < 240; ++i)
            total += approvals[i].amount;
        db.msgs.answers << MsgButton::Yes;
        w->CardUpload->Cmd53->click();
        QCOMPARE(db.msgs.texts().size(), 2);
        QCOMPARE(db.msgs.texts().last(), CardSaveReport(100, total));
        QVERIFY(db.msgs.texts().last().contains(FormatNumber(total, QStringLiteral("#,##0"))));
        QCOMPARE(erp("select count(*) from tesmar.biz카드사내역").toInt(), 240);
        QCOMPARE(erp("select sum(승인금액) from tesmar.biz카드사내역").toDouble(),
                 std::accumulate(approvals.begin(), approvals.end(), 0.0, [](double s, const DemoCardApproval& a) { return s + a.amount; }));
        w.reset();
        CloseErpConnection();
    }
};

XOV_TEST_CLASS(TestDemoVouchers)
#include "tst_demo_vouchers.moc"
