// The production team's POP windows without pages: opened from the main window's menu, one each,
// reading, writing and connecting nothing.
#include "frm1main.h"
#include "productionwindows.h"
#include "protest.h"
#include "testmain.h"
#include "windowregistry.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {
// Every table of both databases with its row count.
QStringList tableCounts(TestDatabase& db)
{
    QStringList out;
    for (Db which : {Db::Erp, Db::Plant}) {
        for (const QString& t : db.rows(which, "select distinct owner || '.' || table_name from all_tab_columns "
                                               "where owner <> 'SYS' or table_name not like 'V$%' order by 1")) {
            const QString table = t.startsWith(QLatin1String("SYS.")) ? t.mid(4) : t;
            out << t + QStringLiteral("=") + db.scalar(which, QStringLiteral("select count(*) from ") + table).toString();
        }
    }
    return out;
}

QStringList openTitles(Frm1Main& m)
{
    QStringList titles;
    for (QMdiSubWindow* s : m.mdiArea()->subWindowList())
        titles << s->widget()->windowTitle();
    titles.sort();
    return titles;
}
}

class TestPopWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterProductionWindows(); }

    void openFromTheMenu_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("caption");
        QTest::newRow("생산: POP조회") << "생산" << "m_ProPOP" << "생산팀(재고조회)";
        QTest::newRow("전산: 지대 제품 입력/조회") << "전산" << "m_Pjitem" << "지대제품 입력 조회";
        QTest::newRow("전산: SMS업무") << "전산" << "m_prosms" << "SMS";
    }
    void openFromTheMenu()
    {
        QFETCH(QString, dept);
        QFETCH(QString, entry);
        QFETCH(QString, caption);
        TestDatabase db;
        db.exec(Db::Plant, "insert into tesmar_cd (대분류,소분류,설명,비고) values (7,1,'홍길동','010-0000-0000')");
        SetLoginState(ProUser(QStringLiteral("TST00001"), dept));
        Frm1Main m;
        m.Form_Load();
        const QStringList before = tableCounts(db);
        QVERIFY(before.size() > 20);
        QVERIFY(before.contains(QStringLiteral("SYS.TESMAR_CD=1")));
        DbConnection* plant = gConPlant.get();
        QVERIFY(m.action(entry)->isEnabled());
        m.action(entry)->trigger();
        m.action(entry)->trigger();
        QCOMPARE(openTitles(m), QStringList{caption});
        QCOMPARE(m.mdiArea()->activeSubWindow()->widget()->windowTitle(), caption);
        QVERIFY(m.mdiArea()->activeSubWindow()->widget()->children().isEmpty());
        const QString name = Frm1Main::WindowOf(entry);
        QVERIFY(UnloadWindow(name));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!FindWindow(name));
        QCOMPARE(gConPlant.get(), plant);
        QCOMPARE(tableCounts(db), before);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // Who sees the items is the main window's rights, unchanged.
    void menuRights()
    {
        TestDatabase db;
        SetLoginState(ProUser(QStringLiteral("DEM20002"), QStringLiteral("영업")));
        {
            Frm1Main m;
            m.Form_Load();
            QVERIFY(!m.action(QStringLiteral("m_pro"))->isEnabled());
        }
        SetLoginState(ProUser(QStringLiteral("DIDOD"), QStringLiteral("생산")));
        {
            Frm1Main m;
            m.Form_Load();
            QVERIFY(m.action(QStringLiteral("m_Pjitem"))->isEnabled());
            QVERIFY(!m.action(QStringLiteral("m_ProPOP"))->isEnabled());
            QVERIFY(!m.action(QStringLiteral("m_prosms"))->isEnabled());
            m.action(QStringLiteral("m_Pjitem"))->trigger();
            QCOMPARE(openTitles(m), QStringList{"지대제품 입력 조회"});
        }
        SetLoginState(ProUser(QStringLiteral("TST00001"), QStringLiteral("연구")));
        {
            Frm1Main m;
            m.Form_Load();
            QVERIFY(!m.action(QStringLiteral("m_ProPOP"))->isVisible());
            QVERIFY(!m.action(QStringLiteral("m_prosms"))->isVisible());
        }
        QVERIFY(db.msgs.boxes.isEmpty());
    }
};

XOV_TEST_CLASS(TestPopWindows)
#include "tst_popwindows.moc"
