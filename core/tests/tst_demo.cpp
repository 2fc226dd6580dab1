// The demo database as a whole: its parts draw from streams of their own, keys lie in the
// ranges of the parts' table, the shared tables hold what the windows read, and the demo logins
// see what they must.
#include "appsettings.h"
#include "connections.h"
#include "datafolder.h"
#include "demodatabase.h"
#include "demo_keys.h"
#include "frm0login.h"
#include "loginstate.h"
#include "menurights.h"
#include "routines.h"
#include "engine.h"
#include "testdatabase.h"
#include "testmain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

namespace {
const QDate kToday(2024, 3, 1);

// Every file of a demo folder, read by a handle of its own (not through the engine): per table
// ("file/table"), its rows as texts, sorted.
QMap<QString, QStringList> dump(const QString& dataDir)
{
    QMap<QString, QStringList> out;
    for (const QString& file : DatabaseFilesOf(dataDir)) {
        sqlite3* h = nullptr;
        if (sqlite3_open_v2(file.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(h);
            continue;
        }
        QStringList tables;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, "select name from sqlite_master where type = 'table'", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        for (const QString& t : tables) {
            QStringList rows;
            const QByteArray sql = "select * from \"" + t.toUtf8() + "\"";
            sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW) {
                QStringList cells;
                for (int c = 0; c < sqlite3_column_count(st); ++c)
                    cells << (sqlite3_column_type(st, c) == SQLITE_NULL
                                  ? QStringLiteral("<null>")
                                  : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c))));
                rows << cells.join(QLatin1Char('|'));
            }
            sqlite3_finalize(st);
            rows.sort();
            out[QFileInfo(file).fileName() + QLatin1Char('/') + t] = rows;
        }
        sqlite3_close(h);
    }
    return out;
}

// The rows of `a` that `b` lacks (as many times as they are missing).
QStringList missingFrom(QStringList a, const QStringList& b)
{
    for (const QString& row : b)
        a.removeOne(row);
    return a;
}

QMap<QString, QStringList> generate(const QString& dir, const QList<DemoPart>& parts, const QDate& today = kToday)
{
    QString error;
    if (!CreateDemoDatabase(dir, today, &error, parts))
        qWarning("demo: %s", qPrintable(error));
    return dump(dir);
}
}

class TestDemo : public QObject {
    Q_OBJECT

    // The rows of the parts from `first` up to `end` for eachPartAloneOnEmptyFiles.
    static void partsAlone(int first, int end)
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("reason");   // empty: the part makes its rows
        for (int i = first; i < end && i < DemoParts().size(); ++i) {
            const QString name = DemoParts()[i].name;
            QTest::newRow(qPrintable(name)) << i << (name == u"treasury" ? QStringLiteral("treasury: nothing to choose from") : QString());
        }
    }

    static void checkPartAlone()
    {
        QFETCH(int, part);
        QFETCH(QString, reason);
        TestDatabase db(false);
        QTemporaryDir dir;
        QString error;
        const bool made = CreateDemoDatabase(dir.path(), kToday, &error, {DemoParts()[part]});
        QCOMPARE(error, reason);
        QCOMPARE(made, reason.isEmpty());
        if (made)
            QVERIFY(IsDemoFolder(dir.path()));
        else
            QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.db")}, QDir::Files), QStringList());
    }

private slots:
    // The whole demo most functions copy, made before any of them (its making takes the time of
    // a function of its own on a busy machine).
    void initTestCase()
    {
        TestDatabase db(false);
        QTemporaryDir dir;
        QString error;
        QVERIFY2(CopyDemoDatabase(dir.path(), kToday, QTime(9, 0), &error), qPrintable(error));
        OracleSqlite::clearClock();
    }
    void init() { OracleSqlite::setClock(QDateTime(kToday, QTime(9, 0))); }
    void cleanup() { OracleSqlite::clearClock(); }

    // A draw added to the first part changes rows of that part only: every row that differs
    // between the two databases is a row the first part writes on its own.
    void partsDrawFromStreamsOfTheirOwn()
    {
        TestDatabase db(false);
        QTemporaryDir plain, extra, firstOnly, firstOnlyExtra;
        const DemoPart first = DemoParts().first();
        DemoPart firstWithDraw{first.name, [run = first.run](DemoContext& ctx) {
                                   ctx.next();
                                   run(ctx);
                               }};
        QList<DemoPart> withDraw = DemoParts();
        withDraw.first() = firstWithDraw;

        QString error;
        QVERIFY2(CopyDemoDatabase(plain.path(), kToday, QTime(9, 0), &error), qPrintable(error));
        const auto a = dump(plain.path());
        const auto b = generate(extra.path(), withDraw);
        const auto own = generate(firstOnly.path(), {first});
        const auto ownExtra = generate(firstOnlyExtra.path(), {firstWithDraw});
        QVERIFY(!a.isEmpty());
        QCOMPARE(a.keys(), b.keys());
        int changed = 0;
        for (auto it = a.cbegin(); it != a.cend(); ++it) {
            const QStringList gone = missingFrom(it.value(), b.value(it.key()));
            const QStringList added = missingFrom(b.value(it.key()), it.value());
            changed += int(gone.size() + added.size());
            for (const QString& row : gone)
                QVERIFY2(own.value(it.key()).contains(row), qPrintable(it.key() + ": " + row));
            for (const QString& row : added)
                QVERIFY2(ownExtra.value(it.key()).contains(row), qPrintable(it.key() + ": " + row));
        }
        // The extra draw did change the first part's own rows, so the comparison could fail.
        QVERIFY(changed > 0);
    }

    // A part stops at its first statement that fails, whether run with values by position
    // (exec), built with named binds (run) or read (query): nothing after it runs, the failure's
    // words, number and statement are the making's, and nothing of the making is left.
    void partStopsAtItsFirstFailedStatement_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("exec") << "exec";
        QTest::newRow("run") << "run";
        QTest::newRow("query") << "query";
    }
    void partStopsAtItsFirstFailedStatement()
    {
        QFETCH(QString, how);
        TestDatabase db(false);
        QTemporaryDir dir;
        bool wentOn = false;
        SqlBuilder built;
        if (how == u"run")
            built.line(QStringLiteral("insert into tesmar.nothere (a) values (") + built.bind(1) + QStringLiteral(")"));
        else
            built.line(QStringLiteral("select a from tesmar.nothere where a = ") + built.bind(1));
        const QString failedText = how == u"exec" ? QStringLiteral("insert into tesmar.nothere (a) values (?)") : built.text();
        const DemoPart failing{QStringLiteral("failing"), [&wentOn, &how, &built](DemoContext& ctx) {
                                   if (how == u"exec") {
                                       ctx.exec(Db::Erp, QStringLiteral("insert into tesmar.nothere (a) values (?)"), {1});
                                   } else if (how == u"run") {
                                       ctx.run(Db::Erp, built);
                                   } else {
                                       RecordSet rs;
                                       ctx.query(Db::Erp, built, rs);
                                   }
                                   wentOn = true;
                                   ctx.exec(Db::Erp, QStringLiteral("insert into tesmar.users (사번,성명,상태) values ('X','Y','0')"));
                               }};
        QString error, statement;
        qint64 number = 0;
        QVERIFY(!CreateDemoDatabase(dir.path(), kToday, &error, {DemoParts().first(), failing}, {}, &number, &statement));
        QVERIFY(!wentOn);
        QCOMPARE(error, QStringLiteral("ORA-00942: table or view does not exist (tesmar.nothere)"));
        QCOMPARE(number, 942);
        QCOMPARE(statement, failedText);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // Each part run alone on empty files, none of the rows of the parts before it there: it makes
    // its rows, or stops where the rows it reads are missing with the reason, and leaves nothing;
    // no part goes on with what is not there. Three parts a function, the last taking the rest:
    // each part's files take seconds to make on a busy machine.
    void eachPartAloneOnEmptyFiles_data() { partsAlone(0, 3); }
    void eachPartAloneOnEmptyFiles() { checkPartAlone(); }
    void eachPartAloneOnEmptyFiles2_data() { partsAlone(3, 6); }
    void eachPartAloneOnEmptyFiles2() { checkPartAlone(); }
    void eachPartAloneOnEmptyFiles3_data() { partsAlone(6, 9); }
    void eachPartAloneOnEmptyFiles3() { checkPartAlone(); }
    void eachPartAloneOnEmptyFiles4_data() { partsAlone(9, 12); }
    void eachPartAloneOnEmptyFiles4() { checkPartAlone(); }
    void eachPartAloneOnEmptyFiles5_data() { partsAlone(12, 15); }
    void eachPartAloneOnEmptyFiles5() { checkPartAlone(); }
    void eachPartAloneOnEmptyFiles6_data() { partsAlone(15, int(DemoParts().size())); }
    void eachPartAloneOnEmptyFiles6() { checkPartAlone(); }

    // Every address and item number lies in a range of the parts' table; ranges of one kind
    // never overlap; every part of the generator stands in the table.
    void keysLieInTheirPartsRanges()
    {
        TestDatabase db(false);
        QTemporaryDir dir;
        QString error;
        QVERIFY2(CopyDemoDatabase(dir.path(), kToday, QTime(9, 0), &error), qPrintable(error));
        const auto rows = dump(dir.path());

        QStringList parts;
        for (const DemoPartKeys& p : DemoKeyTable()) {
            QVERIFY2(!parts.contains(p.part), qPrintable(p.part));
            parts << p.part;
        }
        for (const DemoPart& p : DemoParts())
            QVERIFY2(parts.contains(p.name), qPrintable(p.name + " is missing from the table of demo_keys"));
        QList<QPair<QString, DemoKeyRange>> all;
        for (const DemoPartKeys& p : DemoKeyTable())
            for (const DemoKeyRange& r : p.ranges) {
                QVERIFY2(r.first <= r.last, qPrintable(p.part));
                for (const auto& [other, o] : all)
                    QVERIFY2(o.kind != r.kind || o.last < r.first || r.last < o.first,
                             qPrintable(QStringLiteral("%1 %2-%3 of %4 overlaps %5").arg(r.kind).arg(r.first).arg(r.last).arg(p.part, other)));
                all.append({p.part, r});
            }

        // Column 0 of the address book and of the item master holds the number.
        int checked = 0;
        for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
            const QString table = it.key().section(QLatin1Char('/'), 1).toLower();
            const QString kind = table == u"f0101" ? QStringLiteral("address") : table == u"f4101" ? QStringLiteral("item") : QString();
            if (kind.isEmpty())
                continue;
            for (const QString& row : it.value()) {
                const qint64 key = row.section(QLatin1Char('|'), 0, 0).toLongLong();
                QVERIFY2(!DemoKeyOwner(kind, key).isEmpty(), qPrintable(it.key() + ": " + row));
                ++checked;
            }
        }
        QVERIFY(checked > 80);
        QCOMPARE(DemoKeyOwner("address", kDemoCoreCustomerFirst), QStringLiteral("core"));
        QCOMPARE(DemoKeyOwner("address", 30010), QStringLiteral("sales"));
    }

    // The tables several windows read: the calendar around today, the code table's 비고1.
    void sharedTablesHoldTheirRows()
    {
        TestDatabase db(false);
        QTemporaryDir dir;
        QString error;
        QVERIFY2(CopyDemoDatabase(dir.path(), kToday, QTime(9, 0), &error), qPrintable(error));
        AppPaths::init(dir.path());
        OpenErpConnection();
        auto count = [](const QString& sql) {
            RecordSet rs;
            return RunQuery(Db::Erp, sql, rs) == QueryOutcome::Rows ? rs.value(0).toInt() : -1;
        };
        QCOMPARE(count("select count(*) from tesmar.pps_calendar where ymd = '20240301'"), 1);
        QCOMPARE(count("select count(*) from tesmar.pps_calendar where ymd = '20240401'"), 1);
        QCOMPARE(count("select count(*) from tesmar.pps_calendar where ymd = '20240430'"), 1);
        QCOMPARE(count("select count(*) from tesmar.pps_calendar where ymd = '20230301'"), 1);
        // Every day from the month 13 months back to the end of next month, each once.
        RecordSet rs;
        QVERIFY(OpenQuery("select min(ymd), max(ymd), count(distinct ymd), count(*) from tesmar.pps_calendar", rs));
        QCOMPARE(rs.text(0), QStringLiteral("20230201"));
        QCOMPARE(rs.text(1), QStringLiteral("20240430"));
        QCOMPARE(rs.value(2).toInt(), int(QDate(2023, 2, 1).daysTo(QDate(2024, 4, 30))) + 1);
        QCOMPARE(rs.value(3).toInt(), rs.value(2).toInt());
        // The code table's 비고1 exists and the rows that set none keep it empty.
        QCOMPARE(count("select count(*) from tesmar.code where 분류 = '02' and 코드 = '02' and 비고1 is null"), 1);
        ResetConnectionsForTests();
    }

    // The plant's day reports (material usage, bulk shipments, flashing work) have rows for
    // today whatever the weekday, a Sunday included.
    void plantReportsReachToday_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::newRow("Friday") << kToday;
        QTest::newRow("Sunday") << QDate(2024, 3, 3);
    }
    void plantReportsReachToday()
    {
        QFETCH(QDate, today);
        TestDatabase db(false);
        QTemporaryDir dir;
        QList<DemoPart> reports;
        for (const DemoPart& p : DemoParts())
            if (p.name == QLatin1String("reports"))
                reports << p;
        QCOMPARE(reports.size(), 1);
        const auto rows = generate(dir.path(), reports, today);
        const QString day = today.toString(QStringLiteral("yyyyMMdd"));
        const QString slash = today.toString(QStringLiteral("yyyy/MM/dd"));
        auto rowsOf = [&](const char* table, const QString& first) {
            int n = 0;
            for (auto it = rows.cbegin(); it != rows.cend(); ++it)
                if (it.key().endsWith(QLatin1Char('/') + QLatin1String(table)))
                    for (const QString& r : it.value())
                        n += r.startsWith(first + QLatin1Char('|')) ? 1 : 0;
            return n;
        };
        QCOMPARE(rowsOf("rpt_material", day), 20);
        QVERIFY(rowsOf("rpt_bulkship", slash) >= 2);
        QCOMPARE(rowsOf("rpt_flashing", slash), 2);
    }

    // Each demo login gets in with "demo" and sees its department's menus.
    void loginsSeeWhatTheyMust_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("disabled");
        QTest::addColumn<bool>("granted");   // in every list the demo login is given
        QTest::newRow("DEM10001 전산") << "DEM10001"
                                       << QStringList{"m_acc", "m_Sale", "m_Pus", "m_pro", "m_Lab", "m_hr", "m_it", "m_재무원가",
                                                      "m_schedule", "m_sale500", "m_sale400"}
                                       << QStringList{} << true;
        QTest::newRow("DEM20002 영업") << "DEM20002" << QStringList{"m_Sale", "m_sale200"}
                                       << QStringList{"m_acc", "m_Pus", "m_it", "m_sale400"} << false;
        QTest::newRow("DEM30003 생산") << "DEM30003" << QStringList{"m_pro", "m_ProPOP"} << QStringList{"m_acc", "m_Sale", "m_it"}
                                       << false;
    }

    void loginsSeeWhatTheyMust()
    {
        QFETCH(QString, user);
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, disabled);
        QFETCH(bool, granted);
        TestDatabase db(false);
        QTemporaryDir dir;
        QString error;
        AppPaths::init(dir.path());
        // The demo's files in place, the program's start gives the demo login its rights.
        QVERIFY2(CopyDemoDatabase(dir.path(), kToday, QTime(9, 0), &error), qPrintable(error));
        ApplyDemoSettings();
        int opened = 0;
        frm0Login login([&opened] { ++opened; });
        login.txtEmpno->setText(user);
        login.txtPass->setText(QStringLiteral("demo"));
        login.CmdOk->click();
        QCOMPARE(db.msgs.texts(), QStringList());
        QCOMPARE(opened, 1);
        QCOMPARE(gUserId, user);
        for (const QString& e : enabled)
            QVERIFY2(IsMenuEnabled(e), qPrintable(e));
        for (const QString& e : disabled)
            QVERIFY2(!IsMenuEnabled(e), qPrintable(e));
        for (const RightsListInfo& list : RightsListTable())
            QVERIFY2(IsInRightsList(list.name) == (granted && list.demoLogin), qPrintable(list.name));
        ResetConnectionsForTests();
    }
};

XOV_TEST_CLASS(TestDemo)
#include "tst_demo.moc"
