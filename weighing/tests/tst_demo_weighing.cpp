// The weighing room's part of the demo database: a month of passes up to the day of creation,
// receipts of most incoming trucks, the code groups and masters the pages read.
#include "appsettings.h"
#include "demodatabase.h"
#include "recordset.h"
#include "testmain.h"
#include "weighingtest.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
QVariant value(const char* sql)
{
    RecordSet rs;
    return OpenPlantQuery(SqlBuilder(sql), rs) ? rs.value(0) : QVariant();
}
} // namespace

class TestDemoWeighing : public QObject {
    Q_OBJECT

private slots:
    void monthOfPasses()
    {
        QTemporaryDir dir;
        ResetConnectionsForTests();
        AppPaths::useSettingsFile(dir.filePath(QStringLiteral("DEZ.ini")));
        AppPaths::init(dir.path());
        QString error;
        QVERIFY2(CopyDemoDatabase(dir.path(), QDate(2024, 3, 5), QTime(), &error), qPrintable(error));
        OpenPlantConnection();
        ScriptedMessageService msgs;

        QCOMPARE(value("select min(jobdate) from truckschedule").toString(), QStringLiteral("2024/02/04"));
        QCOMPARE(value("select max(jobdate) from truckschedule").toString(), QStringLiteral("2024/03/05"));
        // Times as the scale writes them.
        QCOMPARE(value("select count(*) from truckschedule where not (length(intime) = 5 and substr(intime,3,1) = ':') "
                       "or (outtime is not null and not (length(outtime) = 5 and substr(outtime,3,1) = ':'))").toInt(), 0);
        // Every receipt belongs to an incoming pass; most incoming trucks that left have one.
        const int receipts = value("select count(*) from tesmar_ipgo").toInt();
        QCOMPARE(value("select count(*) from tesmar_ipgo join truckschedule on gubun = '입고' and carcode = 차량번호 "
                       "and intime = 계량시간 and replace(jobdate,'/','') = 입고일자").toInt(), receipts);
        const int left = value("select count(*) from truckschedule where gubun = '입고' and outtime is not null").toInt();
        QVERIFY(receipts > left * 7 / 10);
        QVERIFY(receipts < left);
        QVERIFY(value("select count(*) from truckschedule where gubun = '출고'").toInt() > 150);
        // Today: open passes, and one truck recorded twice.
        QVERIFY(value("select count(*) from truckschedule where jobdate = '2024/03/05' and outtime is null").toInt() >= 4);
        QCOMPARE(value("select count(*) from truckschedule where jobdate = '2024/03/05' and carcode = '6603' "
                       "and outtime is null").toInt(), 2);
        // Code groups and masters.
        QVERIFY(value("select count(*) from tesmar_cd where 대분류 = 3 and 비고 = '1'").toInt() >= 5);
        // Every raw-material code names an ingredient of the plant (the lab's own components are
        // ingredients the weighing room never receives).
        QVERIFY(value("select count(*) from tesmar_cd where 대분류 = 4").toInt() >= 5);
        QCOMPARE(value("select count(*) from tesmar_cd c where c.대분류 = 4 and exists "
                       "(select 1 from ingred i where upper(i.ingredname) = c.설명)").toInt(),
                 value("select count(*) from tesmar_cd where 대분류 = 4").toInt());
        QVERIFY(value("select count(*) from tesmar_cd where 대분류 = 8").toInt() >= 3);
        QVERIFY(value("select count(*) from bin where scale = 'SILO' and mt_code = '11001B0'").toInt() >= 2);
        QVERIFY(value("select count(*) from truckschedule a join customer c on a.custcode = c.custcode").toInt() > 0);
        QVERIFY(value("select count(*) from truckschedule a left join customer c on a.custcode = c.custcode "
                      "where a.custcode is not null and c.custcode is null").toInt() > 0);
        QVERIFY(msgs.boxes.isEmpty());
        ResetConnectionsForTests();
    }
};

XOV_TEST_CLASS(TestDemoWeighing)
#include "tst_demo_weighing.moc"
