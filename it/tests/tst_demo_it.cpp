// The IT part of the demo database: the registers the IT window lists for the demo login, and
// the ERP users whose employee numbers resolve to names.
#include "appsettings.h"
#include "demodatabase.h"
#include "ittest.h"
#include "page_computers.h"
#include "page_erpid.h"
#include "page_software.h"
#include "recordset.h"
#include "testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {
QVariant value(const char* sql)
{
    RecordSet rs;
    return OpenQuery(SqlBuilder(sql), rs) ? rs.value(0) : QVariant();
}
} // namespace

class TestDemoIt : public QObject {
    Q_OBJECT

private slots:
    void registersOfTheDemo()
    {
        QTemporaryDir dir;
        ResetConnectionsForTests();
        AppPaths::useSettingsFile(dir.filePath(QStringLiteral("DEZ.ini")));
        AppPaths::init(dir.path());
        QString error;
        QVERIFY2(CopyDemoDatabase(dir.path(), QDate(2024, 3, 5), QTime(), &error), qPrintable(error));
        OpenErpConnection();
        OpenPlantConnection();
        ScriptedMessageService msgs;

        // Computers of every company and several departments; a few hidden, two scrapped.
        QCOMPARE(value("select count(distinct 회사구분) from tesmar.com where 회사구분 in ('0','1','2','3','9')").toInt(), 5);
        QVERIFY(value("select count(distinct 사용부서) from tesmar.com").toInt() >= 5);
        QVERIFY(value("select count(*) from tesmar.com where hid = 0").toInt() >= 3);
        QVERIFY(value("select count(*) from tesmar.com where 상태 = '폐기'").toInt() >= 2);
        QVERIFY(value("select count(*) from tesmar.com where 구입일 is null").toInt() >= 1);
        // Dates as 'yyyymmdd' up to the day of creation.
        QCOMPARE(value("select count(*) from tesmar.com where 구입일 is not null and "
                       "(length(구입일) <> 8 or 구입일 > '20240305')").toInt(), 0);
        // Licences: some without licences left, some "정상"; contracts on both sides of the day.
        QVERIFY(value("select count(*) from tesmar.sw where 보유수량 = 0").toInt() >= 3);
        QVERIFY(value("select count(*) from tesmar.sw where 상태 = '정상'").toInt() >= 3);
        QVERIFY(value("select count(*) from tesmar.docu where 상태 = '종료'").toInt() >= 2);
        QVERIFY(value("select count(*) from tesmar.docu where 종료일 > '20240305' and 상태 <> '종료'").toInt() >= 4);
        // Every ERP user's employee number has a name in the address book.
        QCOMPARE(value("select count(*) from sy811.f95921 a left join proddta.f0101 b "
                       "on b.ABAN8 = to_number(substr(trim(a.RLFRROLE), -5)) where b.ABAN8 is null").toInt(), 0);
        QVERIFY(value("select count(distinct RLTOROLE) from sy811.f95921").toInt() >= 5);

        // The window as the demo login sees it.
        auto w = OpenItWindow(QStringLiteral("전산"), QStringLiteral("DEM10001"));
        w->CmdQry_Click();
        const int listed = w->Computers->Msfg00->Rows() - 1;
        QVERIFY(listed >= 25);
        w->Computers->LblHid_DblClick();
        w->CmdQry_Click();
        QVERIFY(w->Computers->Msfg00->Rows() - 1 > listed);
        w->SSTab01->setCurrentIndex(FrmIT1::Sub소프트웨어);
        w->CmdQry_Click();
        QVERIFY(w->Software->Msfg01->Rows() - 1 >= 20);
        w->SSTab01->setCurrentIndex(FrmIT1::Sub계약서);
        QVERIFY(w->findChild<FlexGrid*>(QStringLiteral("Msfg03"))->Rows() - 1 >= 6);
        w->SSTab01->setCurrentIndex(FrmIT1::SubErpId);
        w->ErpId->Txt042->setText(QStringLiteral("DEM10001"));
        w->CmdQry_Click();
        QCOMPARE(GridRows(*w->ErpId->Msfg04, {2, 3, 4}), QStringList{"DEM10001|10001|김데모"});
        QVERIFY2(msgs.boxes.isEmpty(), qPrintable(msgs.texts().join(QLatin1Char('\n'))));
        QVERIFY(w->CboCust->count() >= 60);
    }

    void cleanup()
    {
        ResetConnectionsForTests();
        ResetLoginState();
    }
};

XOV_TEST_CLASS(TestDemoIt)
#include "tst_demo_it.moc"
