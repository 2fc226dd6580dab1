// Who gets which page of the sales status window, as a table of users.
#include "salesstatusrights.h"
#include "testmain.h"

#include <QTest>

class TestSalesStatusRights : public QObject {
    Q_OBJECT

private slots:
    void rights_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QStringList>("stores");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<bool>("dailySales");
        QTest::addColumn<QString>("enabled");   // the enabled pages
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("grapeBeef");
        QTest::addColumn<bool>("addressSync");
        const QStringList none;
        const QStringList groupOne{"1"};
        QTest::newRow("영업관리") << "영업관리" << none << none << false << "0123456  9" << 0 << true << false;
        QTest::newRow("자금") << "자금" << none << none << false << "0123456" << 0 << true << false;
        QTest::newRow("전산") << "전산" << none << none << false << "0123456789" << 0 << true << true;
        QTest::newRow("전산 with groups 1,2") << "전산" << none << QStringList{"1", "2"} << false << "012 456789" << 0
                                             << true << true;
        QTest::newRow("전산 with group 1") << "전산" << none << groupOne << false << "0123456789" << 0 << true << true;
        QTest::newRow("영업기획") << "영업기획" << none << none << false << "0 23   78" << 0 << true << false;
        QTest::newRow("영업관리 keeps 14220's pages") << "영업관리" << QStringList{"14220"} << none << false << "0123456  9"
                                                   << 0 << true << false;
        QTest::newRow("store 14220") << "영업" << QStringList{"11000", "14220"} << QStringList{"2"} << false << "  2" << 2
                                     << false << false;
        QTest::newRow("store 14220, group 1") << "영업" << QStringList{"14220"} << groupOne << false << "  23" << 2 << false
                                              << false;
        QTest::newRow("store 14130") << "영업" << QStringList{"14130"} << QStringList{"3"} << false << "  2" << 2 << true
                                     << false;
        QTest::newRow("store 14130, no groups") << "영업" << QStringList{"14130"} << none << false << "  23" << 2 << true
                                                << false;
        QTest::newRow("both stores") << "영업" << QStringList{"14130", "14220"} << none << false << "  23" << 2 << false
                                     << false;
        QTest::newRow("store 18000") << "영업" << QStringList{"18000"} << QStringList{"2"} << false << "0 2" << 0 << true
                                     << false;
        QTest::newRow("a code holding 14220") << "영업" << QStringList{"142201"} << none << false << "0 23" << 0 << true
                                              << false;
        QTest::newRow("daily sales user") << "영업관리" << none << none << true << " 12 456  9" << 2 << true << false;
        QTest::newRow("daily sales user of 영업") << "영업" << none << none << true << "  2" << 2 << true << false;
    }
    void rights()
    {
        QFETCH(QString, dept);
        QFETCH(QStringList, stores);
        QFETCH(QStringList, groups);
        QFETCH(bool, dailySales);
        QFETCH(QString, enabled);
        QFETCH(int, selected);
        QFETCH(bool, grapeBeef);
        QFETCH(bool, addressSync);
        const SalesStatusRights r = WorkOutSalesStatusRights(dept, stores, groups, dailySales);
        QString on;
        for (int p = 0; p < SalesStatusRights::kPages; ++p)
            on += r.pageEnabled[p] ? QChar(u'0' + p) : QChar(u' ');
        QCOMPARE(on.trimmed(), enabled.trimmed());
        QCOMPARE(r.selectedPage, selected);
        QVERIFY(r.pageEnabled[r.selectedPage]);
        QCOMPARE(r.grapeBeefVisible, grapeBeef);
        QCOMPARE(r.addressSyncVisible, addressSync);
    }
};

XOV_TEST_CLASS(TestSalesStatusRights)
#include "tst_salesstatusrights.moc"
