// The database-side functions of the embedded engine: lookups, weights, prices, the card and
// invoice helpers, sequences, the session tables with their kill, and all_tab_columns.
#include "appsettings.h"
#include "connections.h"
#include "engine.h"
#include "demodatabase.h"
#include "demo_keys.h"
#include "flexgrid.h"
#include "menurights.h"
#include "testdatabase.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

#include <thread>

namespace {

QString mcu(const char* code) { return QString::fromLatin1(code).rightJustified(12, QLatin1Char(' ')); }
QString litm(const char* code) { return QString::fromLatin1(code).leftJustified(25, QLatin1Char(' ')); }
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// The few master rows the lookups of one case read.
void addMasters(TestDatabase& db)
{
    auto exec = [&](const char* sql, const QVariantList& values) { QVERIFY(db.exec(Db::Erp, u(sql), values)); };
    exec("insert into proddta.f0006 (MCMCU,MCDC) values (?,?)", {mcu("18000"), u("영천공장")});
    exec("insert into proddta.f0006 (MCMCU,MCDC) values (?,?)", {mcu("11000"), u("본사영업팀   ")});
    exec("insert into proddta.f0006 (MCMCU,MCDC) values (?,?)", {mcu("19000"), u("     ")});
    exec("insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX) values (?,?,?,?,?)",
         {48316, u("김사원"), "E", mcu("18000"), QVariant()});
    exec("insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX) values (?,?,?,?,?)",
         {300001, u("행복농장"), "C", mcu("11000"), "123-45-67890"});
    exec("insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX) values (?,?,?,?,?)",
         {300007, u("나중농장"), "C", mcu("11000"), "123-45-67890"});
    exec("insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX) values (?,?,?,?,?)",
         {200001, u("(주)한국곡물"), "V", mcu("18000"), "214-81-30001"});
    exec("insert into proddta.f4101 (IMITM,IMLITM,IMDSC1,IMUOM1,IMGLPT,IMSRP2) values (?,?,?,?,?,?)",
         {1001, litm("2102P1P"), u("양돈 육성사료"), "EA", "QZ30", "200"});
    exec("insert into proddta.f0901 (GMAID,GMMCU,GMOBJ,GMSUB,GMDL01) values (?,?,?,?,?)",
         {"00000433", mcu("30000"), "51120 ", "10      ", u("제품매출")});
    exec("insert into proddta.f0901 (GMAID,GMMCU,GMOBJ,GMSUB,GMDL01) values (?,?,?,?,?)",
         {"00000512", mcu("18000"), "51310 ", "XRL     ", u("원재료-수입부대비")});
    exec("insert into proddta.f0901 (GMAID,GMMCU,GMOBJ,GMSUB,GMDL01) values (?,?,?,?,?)",
         {"00000600", mcu("18000"), "11100 ", "        ", u("현금")});
    exec("insert into prodctl.f0005 (DRSY,DRRT,DRKY,DRDL01) values (?,?,?,?)", {"41  ", "S2", "200       ", u("양돈")});
    exec("insert into prodctl.f0005 (DRSY,DRRT,DRKY,DRDL01) values (?,?,?,?)", {"41  ", "P5", "       C01", u("한길운수")});
    exec("insert into vodi.hha_emp_master (emp_id,emp_nm,dept_cd) values (?,?,?)", {"48316", u("김사원"), "D110"});
    exec("insert into vodi.HHA_DEPT_MASTER (dept_cd,dept_nm) values (?,?)", {"D110", u("전산팀")});
    exec("insert into vodi.ICB_ETC_D (class,code,name) values (?,?,?)", {"H648", "24", u("년차휴가")});
    exec("insert into vodi.ICB_ETC_D (class,code,name) values (?,?,?)", {"H604", "24", u("과장")});
    exec("insert into tesmar.code (분류,코드,설명,비고) values (?,?,?,?)", {"18", "61540.99", u("지급수수료"), "N"});
    exec("insert into tesmar.code (분류,코드,설명,비고) values (?,?,?,?)", {"18", "11260.21", u("선급금"), QVariant()});
    exec("insert into proddta.f0411z1 (VLEDBT,VLICU,VLDGJ,VLGLC,VLPID) values (?,?,?,?,?)",
         {"240610001      ", 5501, 124061, "CARD", "BIZPLAY   "});
    exec("insert into proddta.f0411z1 (VLEDBT,VLICU,VLDGJ,VLGLC,VLPID) values (?,?,?,?,?)",
         {"240610002", 5502, 124061, "ZZZZ", "OTHER"});
    exec("insert into tesmar.bizplay_0411m (card_no,erp_send) values (?,?)", {"4518-4411-2233-0001", "240610001"});
}

// One value through the main connection (the rewrite included); the error text on failure.
QVariant value(const QString& sql, const SqlBinds& binds = {}, DbError* err = nullptr)
{
    RecordSet rs;
    DbError e;
    if (!gConErp->query(sql, binds, rs, &e)) {
        if (err)
            *err = e;
        return QVariant(QStringLiteral("<error> ") + e.description);
    }
    return rs.eof() ? QVariant() : rs.value(0);
}

QVariant call(const char* function, const QVariant& a, const QVariant& b)
{
    return value(QStringLiteral("select %1(:a, :b) from dual").arg(QLatin1String(function)),
                 {{QStringLiteral(":a"), a}, {QStringLiteral(":b"), b}});
}

QString show(const QVariant& v) { return v.isNull() ? QStringLiteral("<null>") : v.toString(); }

// The sequence file of the test database, read by a handle of its own (another program).
qint64 storedSequence(const QString& dataDir, const char* name)
{
    sqlite3* h = nullptr;
    sqlite3_open_v2(DbFunctions::sequenceFile(dataDir).toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "select last_value from sequences where name = ?", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, name, -1, SQLITE_STATIC);
    const qint64 v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
    sqlite3_finalize(st);
    sqlite3_close(h);
    return v;
}

bool setSequence(const QString& dataDir, const char* name, qint64 last)
{
    sqlite3* h = nullptr;
    sqlite3_open_v2(DbFunctions::sequenceFile(dataDir).toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(h, 5000);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "update sequences set last_value = ? where name = ?", -1, &st, nullptr);
    sqlite3_bind_int64(st, 1, last);
    sqlite3_bind_text(st, 2, name, -1, SQLITE_STATIC);
    const bool ok = sqlite3_step(st) == SQLITE_DONE && sqlite3_changes(h) == 1;
    sqlite3_finalize(st);
    sqlite3_close(h);
    return ok;
}

const char* const kBatchKey = "select to_char(sysdate,'yyddd')||lpad(tesmar.bizplay_seq.nextval,4,'0') from dual";

} // namespace

class TestDbFunctions : public QObject {
    Q_OBJECT

    // The rows of one data-driven test only read: they share one database with the masters.
    std::unique_ptr<TestDatabase> m_shared;
    QByteArray m_sharedFor;
    TestDatabase& masters()
    {
        if (!m_shared) {
            m_shared = std::make_unique<TestDatabase>();
            addMasters(*m_shared);
            m_sharedFor = QTest::currentTestFunction();
        }
        return *m_shared;
    }

private slots:
    void init()
    {
        if (m_shared && m_sharedFor != QTest::currentTestFunction())
            m_shared.reset();
    }
    void cleanupTestCase() { m_shared.reset(); }

    void getItem_data()
    {
        QTest::addColumn<QVariant>("kind");
        QTest::addColumn<QVariant>("key");
        QTest::addColumn<QVariant>("expected");
        const QVariant none;
        auto row = [](const char* name, const QVariant& kind, const QVariant& key, const QVariant& expected) {
            QTest::newRow(name) << kind << key << expected;
        };
        row("1 stored", "1", mcu("18000"), u("영천공장"));
        row("1 trimmed", "1", "18000", u("영천공장"));
        row("1 number", "1", 18000, u("영천공장"));
        row("1 trailing blanks", "1", "18000   ", u("영천공장"));
        row("1 name trimmed", "1", "11000", u("본사영업팀"));
        row("1 blank name is null", "1", "19000", none);
        row("1 unknown", "1", "18001", none);
        row("1 injection", "1", "' or '1'='1", none);
        row("1 null key", "1", none, none);
        row("1 empty key", "1", "", none);
        row("2 number", "2", 48316, u("김사원"));
        row("2 zero-led text", "2", "00048316", u("김사원"));
        row("2 not a number", "2", "48316A", none);
        row("7 employee", "7", "48316", u("김사원"));
        row("10 supplier", "10", 200001, u("(주)한국곡물"));
        row("3 item", "3", "2102P1P", u("양돈 육성사료"));
        row("18 padded item", "18", litm("2102P1P"), u("양돈 육성사료"));
        row("18 unknown", "18", "2102P1", none);
        row("23 unit", "23", "2102P1P", "EA");
        row("29 GL class", "29", litm("2102P1P"), "QZ30");
        row("6 as stored", "6", "       18000.51310.XRL       ", u("원재료-수입부대비"));
        row("6 trimmed", "6", "30000.51120.10", u("제품매출"));
        row("6 no subsidiary", "6", "18000.11100", u("현금"));
        row("6 wrong subsidiary", "6", "18000.51310.XRM", none);
        row("6 not an account", "6", "18000", none);
        row("12 code", "12", 1001, "2102P1P");
        row("13 name", "13", "1001", u("양돈 육성사료"));
        row("16 number kind", 16, "200", u("양돈"));
        row("16 text kind", "16", "200", u("양돈"));
        row("17 carrier", "17", "C01", u("한길운수"));
        row("20 office name", "20", 48316, u("영천공장"));
        row("21 office code", "21", 300001, "11000");
        row("22 account id", "22", "00000433", u("제품매출"));
        row("32 HR employee", "32", "48316", u("김사원"));
        row("32 number key", "32", 48316, u("김사원"));
        row("35 attendance", "35", "24", u("년차휴가"));
    }

    void getItem()
    {
        QFETCH(QVariant, kind);
        QFETCH(QVariant, key);
        QFETCH(QVariant, expected);
        masters();
        QCOMPARE(show(call("f_get_item", kind, key)), show(expected));
    }

    void getItemResultsComparedByPages()
    {
        TestDatabase db;
        addMasters(db);
        QCOMPARE(value("select count(*) from proddta.f0101 where f_get_item('21',aban8) = '11000'").toInt(), 2);
        QCOMPARE(value("select count(*) from proddta.f4101 where f_get_item('29',imlitm) = 'QZ30' "
                       "and f_get_item('23',imlitm) = 'EA'").toInt(), 1);
        QCOMPARE(value("select count(*) from dual where f_get_item('35','24') = '년차휴가'").toInt(), 1);
        // One kind given several ways in one statement, and kinds mixed on the same rows.
        QCOMPARE(db.rows(Db::Erp, "select f_get_item('1', abmcu) || '-' || f_get_item('2', aban8) n "
                                  "from proddta.f0101 where abat1 = 'C  ' order by aban8").join('/'),
                 u("본사영업팀-행복농장/본사영업팀-나중농장"));
    }

    void unknownKindNamesIt_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("named");
        QTest::newRow("f_get_item 99") << "select f_get_item(99, '18000') from dual" << "'99'";
        QTest::newRow("f_get_item '01'") << "select f_get_item('01', '18000') from dual" << "'01'";
        QTest::newRow("f_get_item null") << "select f_get_item(null, '18000') from dual" << "NULL";
        QTest::newRow("f_bizplay 1") << "select f_bizplay('1', 'x') from dual" << "'1'";
        QTest::newRow("f_biz_card 3") << "select f_biz_card('3', 1, 2) from dual" << "'3'";
    }

    void unknownKindNamesIt()
    {
        QFETCH(QString, sql);
        QFETCH(QString, named);
        TestDatabase db;
        DbError e;
        value(sql, {}, &e);
        QVERIFY2(e.description.contains(QStringLiteral("unknown kind ") + named), qPrintable(e.description));
    }

    void lookupsSeeTheConnectionsCurrentRows()
    {
        TestDatabase db;
        const QString sql = QStringLiteral("select f_get_item('1', '15000') from dual");
        QVERIFY(value(sql).isNull());
        QVERIFY(gConErp->begin(nullptr));
        QVERIFY(gConErp->execute("insert into proddta.f0006 (MCMCU,MCDC) values (:m, '영남지점')",
                                 {{":m", mcu("15000")}}, nullptr, nullptr));
        QCOMPARE(value(sql).toString(), u("영남지점"));     // own uncommitted write
        gConErp->rollback();
        QVERIFY(value(sql).isNull());                       // nothing kept from the earlier statement
        QVERIFY(db.exec(Db::Erp, "insert into proddta.f0006 (MCMCU,MCDC) values (?, '영남지점')", {mcu("15000")}));
        QCOMPARE(value(sql).toString(), u("영남지점"));
        QVERIFY(db.exec(Db::Erp, "update proddta.f0006 set MCDC = '영남지사' where MCMCU = ?", {mcu("15000")}));
        QCOMPARE(value(sql).toString(), u("영남지사"));
    }

    void lookupsWorkOnMisAndNameTheMissingTableOnPlant()
    {
        TestDatabase db;
        QVERIFY(db.execMis("insert into proddta.f0006 (MCMCU,MCDC) values (?,'MIS 본사')", {mcu("10000")}));
        OpenMisConnection();
        QCOMPARE(value("select f_get_item('1', 10000) from dual").toString(), u("MIS 본사"));
        OpenErpConnection();
        QVERIFY(value("select f_get_item('1', 10000) from dual").isNull());

        RecordSet rs;
        DbError e;
        QVERIFY(!gConPlant->query("select f_get_item('1', '18000') from dual", {}, rs, &e));
        QVERIFY2(e.description.contains(QStringLiteral("ORA-00942: table or view does not exist (proddta.f0006)")),
                 qPrintable(e.description));
        QVERIFY(!gConPlant->query("select f_insa_dept('D110') from dual", {}, rs, &e));
        QVERIFY2(e.description.contains(QStringLiteral("vodi.HHA_DEPT_MASTER")), qPrintable(e.description));
        // The date functions beside them work there.
        QVERIFY(gConPlant->query("select f_get_jd(124061) from dual", {}, rs, &e));
        QCOMPARE(rs.text(0), QStringLiteral("2024-03-01 00:00:00"));
    }

    void weight_data()
    {
        QTest::addColumn<QVariant>("unit");
        QTest::addColumn<QVariant>("qty");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("EA") << QVariant("EA") << QVariant(200) << QVariant(50);
        QTest::newRow("TN") << QVariant("TN") << QVariant(150) << QVariant(1500);
        QTest::newRow("KG fraction") << QVariant("KG") << QVariant(250) << QVariant(2.5);
        QTest::newRow("EB padded unit") << QVariant("EB ") << QVariant(100) << QVariant(20);
        QTest::newRow("EC") << QVariant("EC") << QVariant(10) << QVariant(1.5);
        QTest::newRow("ED negative") << QVariant("ED") << QVariant(-300) << QVariant(-30);
        QTest::newRow("PC text qty") << QVariant("PC") << QVariant("700") << QVariant(7);
        QTest::newRow("other unit") << QVariant("XX") << QVariant(100) << QVariant();
        QTest::newRow("null unit") << QVariant() << QVariant(100) << QVariant();
        QTest::newRow("null qty") << QVariant("KG") << QVariant() << QVariant();
    }

    void weight()
    {
        QFETCH(QVariant, unit);
        QFETCH(QVariant, qty);
        QFETCH(QVariant, expected);
        masters();
        const QVariant got = call("f_get_weight", unit, qty);
        if (expected.isNull())
            QVERIFY2(got.isNull(), qPrintable(show(got)));
        else
            QCOMPARE(got.toDouble(), expected.toDouble());
    }

    // A quantity with a fraction or past a double's digits is weighed exactly.
    void weightExact_data()
    {
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("weight");
        QTest::newRow("a tenth") << "0.1" << ".025";
        QTest::newRow("sixteen digits") << "1234567890.12345" << "308641972.5308625";
        QTest::newRow("a whole quantity past fifteen digits") << "12345678901234567" << "3086419725308641.75";
        QTest::newRow("not a number") << "1.2.3" << "ORA-01722";
        // A whole quantity of up to fifteen digits whose weight has sixteen.
        QTest::newRow("fifteen nines of EC") << "EC:999999999999999" << "149999999999999.85";
        QTest::newRow("a negative quantity of EC") << "EC:-857893431657531" << "-128684014748629.65";
        QTest::newRow("another negative quantity of EC") << "EC:-527223792384489" << "-79083568857673.35";
    }
    void weightExact()
    {
        QFETCH(QString, qty);
        QFETCH(QString, weight);
        masters();
        // "EC:999" weighs 999 of EC; a quantity alone is of EA.
        const QString unit = qty.contains(QLatin1Char(':')) ? qty.section(QLatin1Char(':'), 0, 0) : QStringLiteral("EA");
        qty = qty.section(QLatin1Char(':'), -1);
        RecordSet rs;
        DbError e;
        const bool ok = gConErp->query(QStringLiteral("select to_char(f_get_weight(:u, :q)) from dual"),
                                       {{QStringLiteral(":u"), unit}, {QStringLiteral(":q"), qty}}, rs, &e);
        if (weight.startsWith(QLatin1String("ORA-"))) {
            QVERIFY(!ok);
            QVERIFY2(e.description.contains(weight), qPrintable(e.description));
            return;
        }
        QVERIFY2(ok, qPrintable(e.description));
        QCOMPARE(rs.text(0), weight);
    }

    void priceValidOnTheClocksDay()
    {
        TestDatabase db;
        const auto jd = [](int y, int m, int d) { return OracleSqlite::toJulian(QDate(y, m, d)); };
        QVERIFY(db.exec(Db::Erp, "insert into proddta.f4106 (BPAN8,BPLITM,BPEFTJ,BPEXDJ,BPUPRC) values (?,?,?,?,?)",
                        {300001, litm("2102P1P"), jd(2023, 1, 1), jd(2024, 6, 30), 5000000}));
        QVERIFY(db.exec(Db::Erp, "insert into proddta.f4106 (BPAN8,BPLITM,BPEFTJ,BPEXDJ,BPUPRC) values (?,?,?,?,?)",
                        {300001, litm("2102P1P"), jd(2024, 2, 1), jd(2024, 3, 31), 5235000}));
        QVERIFY(db.exec(Db::Erp, "insert into proddta.f4106 (BPAN8,BPLITM,BPEFTJ,BPEXDJ,BPUPRC) values (?,?,?,?,?)",
                        {300002, litm("2102P1P"), jd(2024, 2, 1), jd(2024, 12, 31), 9990000}));
        const QString sql = QStringLiteral("select f_get_danga(300001, '2102P1P') from dual");
        OracleSqlite::setClock(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
        QCOMPARE(value(sql).toDouble(), 523.5);                 // the latest valid price first
        QCOMPARE(value("select f_get_danga('00300001', :l) from dual", {{":l", litm("2102P1P")}}).toDouble(), 523.5);
        OracleSqlite::setClock(QDateTime(QDate(2024, 4, 1), QTime(10, 0)));
        QCOMPARE(value(sql).toDouble(), 500.0);
        OracleSqlite::setClock(QDateTime(QDate(2024, 7, 1), QTime(0, 0)));
        QVERIFY(value(sql).isNull());                           // expired
        QVERIFY(value("select f_get_danga(300001, '9999999') from dual").isNull());
        QVERIFY(value("select f_get_danga(null, '2102P1P') from dual").isNull());
    }

    // The price kept in ten-thousandths is divided exactly, whatever its digits.
    void priceDividedExactly_data()
    {
        QTest::addColumn<qint64>("kept");
        QTest::addColumn<QString>("price");
        QTest::newRow("eighteen digits") << qint64(123456789012345678) << "12345678901234.5678";
        QTest::newRow("a ten-thousandth") << qint64(1) << ".0001";
        QTest::newRow("a whole price") << qint64(5235000) << "523.5";
        QTest::newRow("a negative price of seventeen digits") << qint64(-98765432109876543) << "-9876543210987.6543";
    }
    void priceDividedExactly()
    {
        QFETCH(qint64, kept);
        QFETCH(QString, price);
        TestDatabase db;
        const auto jd = [](int y, int m, int d) { return OracleSqlite::toJulian(QDate(y, m, d)); };
        QVERIFY(db.exec(Db::Erp, "insert into proddta.f4106 (BPAN8,BPLITM,BPEFTJ,BPEXDJ,BPUPRC) values (?,?,?,?,?)",
                        {300001, litm("2102P1P"), jd(2024, 1, 1), jd(2024, 12, 31), kept}));
        OracleSqlite::setClock(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
        QCOMPARE(value("select to_char(f_get_danga(300001, '2102P1P')) from dual").toString(), price);
    }

    void bizplay_data()
    {
        QTest::addColumn<QVariant>("kind");
        QTest::addColumn<QVariant>("key");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("7 dashed") << QVariant("7") << QVariant("123-45-67890") << QVariant(300001);
        QTest::newRow("7 digits") << QVariant("7") << QVariant("1234567890") << QVariant(300001);
        QTest::newRow("8 name") << QVariant("8") << QVariant("1234567890") << QVariant(u("행복농장"));
        QTest::newRow("7 supplier is no customer") << QVariant("7") << QVariant("2148130001") << QVariant();
        QTest::newRow("6 known supplier") << QVariant("6") << QVariant("2148130001") << QVariant(0);
        QTest::newRow("6 customer only") << QVariant("6") << QVariant("123-45-67890") << QVariant(1);
        QTest::newRow("6 unknown") << QVariant("6") << QVariant("999-99-99999") << QVariant(1);
        QTest::newRow("3 account id") << QVariant("3") << QVariant("30000.51120.10") << QVariant("00000433");
        QTest::newRow("3 stored account") << QVariant("3") << QVariant("       18000.51310.XRL") << QVariant("00000512");
        QTest::newRow("4 business number") << QVariant("4") << QVariant(200001) << QVariant("214-81-30001");
        QTest::newRow("5 no VAT") << QVariant("5") << QVariant("61540.99") << QVariant("N");
        QTest::newRow("5 flag empty") << QVariant("5") << QVariant("11260.21") << QVariant();
        QTest::newRow("5 unknown") << QVariant("5") << QVariant("99999.99") << QVariant();
        QTest::newRow("9 employee of user id") << QVariant("9") << QVariant("VIZ48316") << QVariant("48316");
        QTest::newRow("9 not digits") << QVariant("9") << QVariant("VIZ4831X") << QVariant();
        QTest::newRow("9 too short") << QVariant("9") << QVariant("VIZ483") << QVariant();
        QTest::newRow("null key") << QVariant("7") << QVariant() << QVariant();
    }

    void bizplay()
    {
        QFETCH(QVariant, kind);
        QFETCH(QVariant, key);
        QFETCH(QVariant, expected);
        masters();
        QCOMPARE(show(call("f_bizplay", kind, key)), show(expected));
    }

    void bizCard()
    {
        TestDatabase db;
        addMasters(db);
        QCOMPARE(value("select f_biz_card('1', 5501, 124061) from dual").toString(), QStringLiteral("4518-4411-2233-0001"));
        QCOMPARE(value("select f_biz_card(2, '5501', '124061') from dual").toString(), QStringLiteral("CARD"));
        QVERIFY(value("select f_biz_card('1', 5501, 124062) from dual").isNull());
        QVERIFY(value("select f_biz_card('2', 5502, 124061) from dual").isNull());   // not a card voucher
        QVERIFY(value("select f_biz_card('1', null, 124061) from dual").isNull());
    }

    void insaDept()
    {
        TestDatabase db;
        addMasters(db);
        QCOMPARE(value("select f_insa_dept(dept_cd) from vodi.hha_emp_master where emp_id = '48316'").toString(),
                 u("전산팀"));
        QVERIFY(value("select f_insa_dept('D999') from dual").isNull());
        QVERIFY(value("select f_insa_dept(null) from dual").isNull());
    }

    void batchKeysCycleAndSurviveRestarts()
    {
        TestDatabase db;
        OracleSqlite::setClock(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        QCOMPARE(value(kBatchKey).toString(), QStringLiteral("240610001"));
        QCOMPARE(value(kBatchKey).toString(), QStringLiteral("240610002"));
        // Another program has drawn up to 9998.
        QVERIFY(setSequence(db.dir(), "tesmar.bizplay_seq", 9998));
        QCOMPARE(value(kBatchKey).toString(), QStringLiteral("240619999"));
        QCOMPARE(value(kBatchKey).toString(), QStringLiteral("240610001"));
        // A restart: every connection closed, the sequence file closed with them.
        ResetConnectionsForTests();
        QCOMPARE(DbFunctions::openSequenceFiles(), 0);
        QCOMPARE(storedSequence(db.dir(), "tesmar.bizplay_seq"), qint64(1));
        OpenErpConnection();
        QCOMPARE(value(kBatchKey).toString(), QStringLiteral("240610002"));
        QCOMPARE(value("select tesmar.bizplay_seq.NEXTVAL from dual").toInt(), 3);
    }

    void drawsAreUsedUpWhenTheCallerRollsBack()
    {
        TestDatabase db;
        QVERIFY(db.exec(Db::Erp, "create table tesmar.outtest (pk integer, v text)"));
        {
            Transaction t(Db::Erp, "test");
            QVERIFY(t.execute("insert into tesmar.outtest (pk, v) values (tesmar.outseq.nextval, 'a')"));
            // Stored in the sequence file before the caller's transaction ends.
            QCOMPARE(storedSequence(db.dir(), "tesmar.outseq"), qint64(1));
            t.rollback();
        }
        QVERIFY(db.rows(Db::Erp, "select pk from tesmar.outtest").isEmpty());
        Transaction t(Db::Erp, "test");
        QVERIFY(t.execute("insert into tesmar.outtest (pk, v) values (tesmar.outseq.nextval, 'b')"));
        QVERIFY(t.commit());
        QCOMPARE(db.rows(Db::Erp, "select pk || v from tesmar.outtest"), QStringList{"2b"});
    }

    void insertSelectDrawsOneValuePerRow()
    {
        TestDatabase db;
        QVERIFY(db.exec(Db::Erp, "create table tesmar.qztest (seq integer, v text)"));
        const QString copy = QStringLiteral("insert into tesmar.qztest select tesmar.qz0911_seq.nextval, v from "
                                            "(select 'x' v from dual union all select 'y' from dual union all select 'z' from dual)");
        Transaction t(Db::Erp, "test");
        QVERIFY(t.execute(copy));
        QVERIFY(t.execute(copy));
        QVERIFY(t.commit());
        const QStringList seqs = db.rows(Db::Erp, "select seq from tesmar.qztest order by seq");
        QCOMPARE(seqs, (QStringList{"1", "2", "3", "4", "5", "6"}));
        QCOMPARE(storedSequence(db.dir(), "tesmar.qz0911_seq"), qint64(6));
    }

    // A statement that numbers many rows draws its values a block at a time; when it ends the
    // file holds the last value drawn, and the next statement goes on from it without a gap.
    void longNumberingStoresItsLastValue()
    {
        TestDatabase db;
        QVERIFY(db.exec(Db::Erp, "create table tesmar.qzsrc (v integer)"));
        QVERIFY(db.exec(Db::Erp, "create table tesmar.qztest (seq integer, v integer)"));
        for (int i = 1; i <= 300; ++i)
            QVERIFY(db.exec(Db::Erp, QStringLiteral("insert into tesmar.qzsrc (v) values (%1)").arg(i)));
        Transaction t(Db::Erp, "test");
        QVERIFY(t.execute("insert into tesmar.qztest select tesmar.qz0911_seq.nextval, v from tesmar.qzsrc"));
        QVERIFY(t.commit());
        QCOMPARE(storedSequence(db.dir(), "tesmar.qz0911_seq"), qint64(300));
        const QStringList seqs = db.rows(Db::Erp, "select count(distinct seq) || ' ' || min(seq) || ' ' || max(seq) from tesmar.qztest");
        QCOMPARE(seqs, QStringList{"300 1 300"});
        QCOMPARE(value("select tesmar.qz0911_seq.nextval from dual").toInt(), 301);
        QCOMPARE(storedSequence(db.dir(), "tesmar.qz0911_seq"), qint64(301));
    }

    void sequencesAreSharedByEveryConnection()
    {
        TestDatabase db;
        QVERIFY(value("select tesmar.outseq.nextval from dual").toInt() == 1);
        RecordSet rs;
        QVERIFY(gConPlant->query("select tesmar.outseq.nextval from dual", {}, rs, nullptr));
        QCOMPARE(rs.value(0).toInt(), 2);
        // Threads each with a connection of their own draw at the same time: no value twice.
        const QString mainFile = gConErp->profile().mainFile();
        constexpr int kThreads = 4, kDraws = 200;
        std::vector<std::vector<qint64>> drawn(kThreads);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                sqlite3* h = nullptr;
                sqlite3_open_v2(mainFile.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
                OracleSqlite::prepareConnection(h);
                const QByteArray sql = OracleSqlite::translate("select tesmar.outseq.nextval from dual").sql.toUtf8();
                for (int i = 0; i < kDraws; ++i) {
                    sqlite3_stmt* st = nullptr;
                    sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr);
                    if (sqlite3_step(st) == SQLITE_ROW)
                        drawn[t].push_back(sqlite3_column_int64(st, 0));
                    sqlite3_finalize(st);
                }
                sqlite3_close(h);
            });
        }
        for (auto& th : threads)
            th.join();
        QSet<qint64> all;
        for (const auto& d : drawn) {
            QCOMPARE(int(d.size()), kDraws);
            for (qint64 v : d)
                all.insert(v);
        }
        QCOMPARE(int(all.size()), kThreads * kDraws);
        QCOMPARE(value("select tesmar.outseq.nextval from dual").toInt(), 3 + kThreads * kDraws);
    }

    void unknownSequenceIsAnError()
    {
        TestDatabase db;
        DbError e;
        value("select tesmar.nosuch_seq.nextval from dual", {}, &e);
        QVERIFY2(e.description.contains(QStringLiteral("ORA-02289")), qPrintable(e.description));
        QVERIFY(e.description.contains(QStringLiteral("TESMAR.NOSUCH_SEQ")));
    }

    void killSession()
    {
        TestDatabase db;
        for (const auto& s : QList<QVariantList>{{137, 20544, "TESMAR"}, {142, 3321, "PRODDTA"}})
            QVERIFY(db.exec(Db::Erp, "insert into v$session (sid,\"SERIAL#\",username) values (?,?,?)", s));
        for (const auto& l : QList<QVariantList>{{137, "TX", 655370, 2381, 6, 0}, {137, "TM", 74981, 0, 3, 0},
                                                  {142, "TX", 655370, 2381, 0, 6}})
            QVERIFY(db.exec(Db::Erp, "insert into v$lock (sid,type,id1,id2,lmode,request) values (?,?,?,?,?,?)", l));
        const QString lockList = QStringLiteral(
            "select a.sid, b.\"SERIAL#\", b.username, a.type, a.lmode, a.request, to_char(a.id1), to_char(a.id2) "
            "from v$lock a, v$session b where (a.id1, a.id2) in (select id1, id2 from v$lock where request > 0) "
            "and a.sid = b.sid order by a.sid");
        QCOMPARE(db.rows(Db::Erp, lockList),
                 (QStringList{"137|20544|TESMAR|TX|6|0|655370|2381", "142|3321|PRODDTA|TX|0|6|655370|2381"}));

        DbError e;
        QVERIFY(gConErp->execute("ALTER SYSTEM KILL SESSION '137,20544'", {}, nullptr, &e));
        QVERIFY(db.rows(Db::Erp, "select sid from v$session where sid = 137").isEmpty());
        QVERIFY(db.rows(Db::Erp, "select sid from v$lock where sid = 137").isEmpty());
        QCOMPARE(db.rows(Db::Erp, lockList), QStringList{"142|3321|PRODDTA|TX|0|6|655370|2381"});

        QVERIFY(!gConErp->execute("alter system kill session '137,20544'", {}, nullptr, &e));
        QCOMPARE(e.number, qint64(30));
        QCOMPARE(e.description, QStringLiteral("ORA-00030: User session ID does not exist."));
        // A comment before it is read as the server reads it.
        QVERIFY(!gConErp->execute("/* x */ alter system -- kill\n kill session '137,20544'", {}, nullptr, &e));
        QCOMPARE(e.number, qint64(30));
        QVERIFY(!gConErp->execute("alter system kill session '142,3322'", {}, nullptr, &e));   // wrong serial
        QCOMPARE(e.number, qint64(30));
        QVERIFY(!gConErp->execute("alter system kill session '142'", {}, nullptr, &e));
        QVERIFY(e.description.startsWith(QStringLiteral("ORA-00026")));
        // A comment after it is read past; what is not a session ID is not.
        QVERIFY(!gConErp->execute("alter system kill session '142,3322' immediate -- the serial", {}, nullptr, &e));
        QCOMPARE(e.number, qint64(30));
        QVERIFY(!gConErp->execute("alter system kill session '142,3321' x", {}, nullptr, &e));
        QVERIFY(e.description.startsWith(QStringLiteral("ORA-00026")));
        QVERIFY(!gConErp->execute("alter system kill session '142,33a'", {}, nullptr, &e));
        QVERIFY(e.description.startsWith(QStringLiteral("ORA-00026")));
        QCOMPARE(db.rows(Db::Erp, "select count(*) from v$session"), QStringList{"1"});
        // Blanks and case are free; the statement form is recognised before anything is prepared.
        QVERIFY(gConErp->execute("  alter  system\r\nkill session   '142,3321'  ", {}, nullptr, &e));
        QVERIFY(db.rows(Db::Erp, lockList).isEmpty());
    }

    void allTabColumns()
    {
        TestDatabase db;
        const QString sql = QStringLiteral("select column_name || ':' || column_id from all_tab_columns "
                                           "where owner = :o and table_name = :t order by column_id");
        auto columns = [&](const char* owner, const char* table) {
            RecordSet rs;
            QStringList out;
            if (gConErp->query(sql, {{":o", owner}, {":t", table}}, rs, nullptr))
                for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                    out << rs.text(0);
            return out;
        };
        // The address book grows by the columns each team reads; its first ones and the numbering
        // in declaration order stay.
        const QStringList f0101 = columns("PRODDTA", "F0101");
        QCOMPARE(f0101.mid(0, 5), (QStringList{"ABAN8:1", "ABALPH:2", "ABAT1:3", "ABMCU:4", "ABTAX:5"}));
        for (int i = 0; i < f0101.size(); ++i)
            QVERIFY2(f0101[i].endsWith(QLatin1Char(':') + QString::number(i + 1)), qPrintable(f0101[i]));
        QCOMPARE(columns("VODI", "HHA_EMP_MASTER"),
                 (QStringList{"EMP_ID:1", "EMP_NM:2", "DEPT_CD:3", "RESIGN_DT:4", "WC_CD:5", "ENTP_CD:6", "ENGAGE_FG:7",
                              "POS_CD:8", "GRD_CHNG_DT:9", "COMP_IN_DT:10"}));
        QCOMPARE(columns("TESMAR", "CODE"), (QStringList{u("분류:1"), u("코드:2"), u("설명:3"), u("비고:4"), u("비고1:5")}));
        QVERIFY(columns("SYS", "F0101").isEmpty());
        QVERIFY(columns("CRPDTA", "F0101").isEmpty());
        QVERIFY(columns("proddta", "f0101").isEmpty());   // names are upper case, as the server keeps them
        // A column added to the table comes last, numbered after the others.
        QVERIFY(db.exec(Db::Erp, "alter table proddta.f0101 add column ABADDED text"));
        QCOMPARE(columns("PRODDTA", "F0101").last(), QStringLiteral("ABADDED:%1").arg(f0101.size() + 1));
        QCOMPARE(value("select data_type from all_tab_columns where owner = 'PRODDTA' and table_name = 'F0101' "
                       "and column_name = 'ABAN8'").toString(),
                 QStringLiteral("NUMBER"));
    }

    // The type of a column as the server names it, whatever the schema declares it as.
    void allTabColumnsDataTypes_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("type");
        auto row = [](const char* table, const char* column, const char* type) {
            QTest::newRow(column) << QString::fromUtf8(table) << QString::fromUtf8(column) << QString::fromUtf8(type);
        };
        row("F0101", "ABAN8", "NUMBER");    // integer
        row("F0101", "ABAN81", "NUMBER");   // numeric
        row("F0101", "ABAT1", "CHAR");      // char(3)
        row("SCHEDULE", "순번", "NUMBER");   // integer
        row("SCHEDULE", "제목", "VARCHAR2"); // text
        row("SCHEDULE", "입력일", "DATE");
        row("BIZ카드사내역", "승인일", "VARCHAR2"); // varchar2(8)
    }

    void allTabColumnsDataTypes()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, type);
        TestDatabase db;
        RecordSet rs;
        DbError e;
        QVERIFY2(gConErp->query(QStringLiteral("select data_type from all_tab_columns where table_name = :t and column_name = :c"),
                                {{":t", table}, {":c", column}}, rs, &e),
                 qPrintable(e.description));
        QCOMPARE(rs.text(0), type);
    }

    void allTabColumnsOnThePlantDatabase()
    {
        TestDatabase db;
        // The column list of a plant table, as the Excel import asks for it.
        SqlBuilder q;
        q.line("select column_name from all_tab_columns ");
        q.line("where  owner = 'SYS' and table_name = " + q.bind(QStringLiteral("truckschedule").toUpper()));
        q.line("order  by column_id");
        RecordSet rs;
        QVERIFY(OpenPlantQuery(q, rs));
        QStringList names;
        for (; !rs.eof(); rs.moveNext())
            names << rs.text(0);
        QCOMPARE(names, (QStringList{"JOBDATE", "GUBUN", "CARCODE", "INTIME", "OUTTIME", "TOT_WEIGHT",
                                     "EMPTY_WEIGHT", "ACT_WEIGHT", "CUSTCODE", "MT_CODE"}));
        // Every owner of the plant database is SYS; the ERP lists only its schemas.
        QCOMPARE(db.rows(Db::Plant, "select distinct owner from all_tab_columns"), QStringList{"SYS"});
        QVERIFY(db.rows(Db::Plant, "select column_name from all_tab_columns where table_name = 'F0101'").isEmpty());
        QCOMPARE(db.rows(Db::Erp, "select count(*) from all_tab_columns where owner in ('SYS', 'MAIN')"),
                 QStringList{"0"});
        QCOMPARE(db.rows(Db::Erp, "select column_name from all_tab_columns where owner = 'SY811' "
                                  "and table_name = 'F95921' and column_id <= 2 order by column_id"),
                 (QStringList{"RLFRROLE", "RLTOROLE"}));
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void demoLoginGetsTheGrantingRights()
    {
        TestDatabase db(false);
        QTemporaryDir dir;
        // A list of the user's own, kept as it stands.
        SaveSetting("rights", "salesworkbenchusers", "ZOB64937");
        QString error;
        // The demo's files in place (the program's first start makes them), the start gives the
        // demo login its rights.
        QVERIFY2(CopyDemoDatabase(dir.path(), QDate(2024, 3, 1), QTime(9, 0), &error), qPrintable(error));
        ApplyDemoSettings();
        const QStringList takeAway{"PackingTeamLogins", "RestrictedMenuUsers", "PurchasingAccountingUsers",
                                   "MonthlyOrdersOnlyUsers", "TruckIconHiddenUserIds", "DailySalesUserIds",
                                   "CostPageUserIds"};
        auto check = [&] {
            const RightsLists r = RightsLists::fromSettings();
            for (const auto& [name, defaults] : RightsLists::defaults()) {
                QStringList want = defaults;
                if (name == u"SalesWorkbenchUsers")
                    want = QStringList{"ZOB64937"};
                else if (!takeAway.contains(name))
                    want << "DEM10001";
                QCOMPARE(r.members(name), want);
            }
            QCOMPARE(GetSetting("Rights", "SiloPastDayEditors"), QStringLiteral("VIZ48316,WUN47183,DEM10001"));
            QCOMPARE(GetSetting("Rights", "PackingTeamLogins", "missing"), QStringLiteral("missing"));
        };
        check();
        // The demo login sees the sales analysis and the finance cost menus.
        LoginState demo;
        demo.gUserId = "DEM10001";
        demo.gDeptName = u("전산");
        const MenuStates st = ComputeMenuRights(demo, RightsLists::fromSettings(), "10.1.1.7");
        QCOMPARE(st.value("m_sale500"), (EntryState{true, true}));
        QVERIFY(st.value(u("m_재무원가")).enabled);
        QVERIFY(RightsLists::withDefaults().members("SalesAnalysisUsers") == QStringList{"VIZ48316"});

        // The next start keeps everything.
        ApplyDemoSettings();
        check();
    }

    void demoCodesResolve()
    {
        TestDatabase db(false);
        QTemporaryDir dir;
        QString error;
        const QDate today(2024, 3, 1);
        QVERIFY2(CopyDemoDatabase(dir.path(), today, QTime(9, 0), &error), qPrintable(error));
        ConnectionProfile p = ConnectionProfile::fromSettings(Db::Erp);
        p.directory = dir.path();
        DbConnection erp(p);
        QVERIFY(erp.open(nullptr));
        auto count = [&](const QString& sql) {
            RecordSet rs;
            DbError e;
            if (!erp.query(sql, {}, rs, &e)) {
                qWarning("%s\n%s", qPrintable(e.description), qPrintable(sql));
                return -1;
            }
            return rs.value(0).toInt();
        };
        // Each check: the rows that carry a code, and a condition true when the code resolves.
        struct Check { const char* rows; const char* resolved; };
        const Check checks[] = {
            {"proddta.f0006", "f_get_item('1', mcmcu) is not null"},
            {"proddta.f0101", "f_get_item('2', aban8) is not null and f_get_item('20', aban8) is not null"},
            {"proddta.f0101 where abat1 = 'C  '", "f_bizplay('7', abtax) = aban8 and f_bizplay('8', replace(abtax,'-','')) is not null"},
            {"proddta.f0101 where abat1 = 'V  '", "f_bizplay('6', abtax) = 0 and f_get_item('10', aban8) is not null"},
            // The packing team's shared login is no employee.
            {"tesmar.users where 상태 = '0' and 사번 <> 'DIDOD'", "f_get_item('7', substr(사번,4,5)) is not null and f_get_item('32', substr(사번,4,5)) is not null"},
            {"vodi.hha_emp_master", "f_insa_dept(dept_cd) is not null and f_get_item('32', emp_id) is not null"},
            {"vodi.ham_day_detail", "f_get_item('32', emp_id) is not null and f_get_item('35', prp_cd) is not null"},
            {"proddta.f4101", "f_get_item('18', imlitm) is not null and f_get_item('3', imlitm) is not null "
                              "and f_get_item('23', imlitm) is not null and f_get_item('29', imlitm) is not null "
                              "and f_get_item(16, imsrp2) is not null and f_get_item('12', imitm) = trim(imlitm) "
                              "and f_get_item('13', imitm) is not null and f_get_weight(imuom1, 100) is not null"},
            {"prodctl.f0005 where drrt = 'P5'", "f_get_item('17', drky) is not null"},
            {"proddta.f0901", "f_get_item('6', gmmcu || '.' || gmobj || '.' || gmsub) is not null "
                              "and f_bizplay('3', gmmcu || '.' || gmobj || '.' || gmsub) = gmaid "
                              "and f_get_item('22', gmaid) is not null"},
            {"tesmar.code where 분류 = '18'", "f_bizplay('5', 코드) is not null"},
            {"proddta.f4106 where bpexdj >= f_get_dj(to_char(sysdate,'yyyymmdd'))",
             "f_get_danga(bpan8, bplitm) > 0 and f_get_item('2', bpan8) is not null and f_get_item('18', bplitm) is not null"},
            {"proddta.f0411z1", "f_biz_card('1', vlicu, vldgj) is not null and f_biz_card('2', vlicu, vldgj) is not null"},
            {"v$session", "sid in (select sid from v$lock)"},
        };
        for (const Check& c : checks) {
            const QString rows = QString::fromUtf8(c.rows);
            const int total = count(QStringLiteral("select count(*) from ") + rows);
            const int resolved = count(QStringLiteral("select count(*) from ") + rows
                                       + (rows.contains(QLatin1String(" where ")) ? QStringLiteral(" and ") : QStringLiteral(" where "))
                                       + QString::fromUtf8(c.resolved));
            QVERIFY2(total > 0, c.rows);
            QVERIFY2(resolved == total, qPrintable(QStringLiteral("%1: %2 of %3").arg(rows).arg(resolved).arg(total)));
        }
        // The stores the sales pages name, the sessions of the lock list and the customer of the examples.
        for (const char* store : {"18000", "14220", "14130", "13010", "16010", "12020"})
            QVERIFY2(count(QStringLiteral("select count(*) from dual where f_get_item('1', '%1') is not null").arg(QLatin1String(store))) == 1, store);
        QCOMPARE(count("select count(*) from v$session where sid = 137 and \"SERIAL#\" = 20544"), 1);
        QCOMPARE(count("select count(*) from v$lock where request > 0"), 1);
        QCOMPARE(count("select f_bizplay('7', '1234567890') from dual"), kDemoCoreCustomerFirst);
        // Items: 7-character codes of a feed form and a packing, GL classes of the five, a unit
        // of the kilogram list (checks that hold however many items later parts add). The lab's
        // formula items (2001-2999) keep the codes the plant and the formulas use: the plant's
        // products ('F10101') and the lab's components ('11001BF', '61101AZ', '9100001').
        QVERIFY(count("select count(*) from proddta.f4101") >= 20);
        QCOMPARE(count("select count(*) from proddta.f4101 where not (length(trim(imlitm)) = 7 "
                       "and substr(imlitm,5,1) in ('M','P','F','C') and substr(imlitm,7,1) in ('B','T','P')) "
                       "and imitm not between 2001 and 2999"), 0);
        QCOMPARE(count("select count(*) from proddta.f4101 where imglpt not in ('QZ10','QZ20','QZ30','QZ40','QZ50')"), 0);
        QCOMPARE(count("select count(*) from tesmar.code where 분류 = '18' and 코드 = '61540.99' and 비고 = 'N'"), 1);
        QCOMPARE(count("select count(*) from vodi.ICB_ETC_D where class = 'H648' and code = '24' and name = '년차휴가'"), 1);
        // The demo's batch keys came from the sequence (the day, then the draw in four digits):
        // the next draw repeats none of them.
        RecordSet rs;
        QVERIFY(erp.query("select erp_send from tesmar.bizplay_0411m where card_no = '4518-4411-2233-0001'", {}, rs, nullptr));
        QCOMPARE(rs.text(0).left(5), QStringLiteral("24058"));
        QCOMPARE(rs.text(0).size(), 9);
        // The keys the erp part drew (1-99); the other parts write keys of past days of their own ranges.
        QVERIFY(count("select max(to_number(substr(erp_send,6,4))) from tesmar.bizplay_0411m "
                      "where to_number(substr(erp_send,6,4)) <= 99")
                <= storedSequence(dir.path(), "tesmar.bizplay_seq"));
    }

    // One row per kind and function on the demo database, shown in a grid: every result readable.
    void demoResultsInAGrid()
    {
        TestDatabase db(false);
        QTemporaryDir dir;
        QString error;
        const QDate today(2024, 3, 1);
        QVERIFY2(CopyDemoDatabase(dir.path(), today, QTime(9, 0), &error), qPrintable(error));
        ConnectionProfile p = ConnectionProfile::fromSettings(Db::Erp);
        p.directory = dir.path();
        DbConnection erp(p);
        QVERIFY(erp.open(nullptr));
        const QString cardDay = QString::number(OracleSqlite::toJulian(today.addDays(-3)));
        struct Row { const char* call; QString key; };
        const QList<Row> rows{
            {"f_get_item('1', :k)", "       18000"}, {"f_get_item('1', :k)", "14220"},
            {"f_get_item('2', :k)", QString::number(kDemoCoreCustomerFirst)},       {"f_get_item('3', :k)", "2102P1P"},
            {"f_get_item('6', :k)", "       18000.51310.XRL       "},
            {"f_get_item('7', :k)", "10001"},        {"f_get_item('10', :k)", "200001"},
            {"f_get_item('12', :k)", "1002"},        {"f_get_item('13', :k)", "1002"},
            {"f_get_item(16, :k)", "200"},           {"f_get_item('17', :k)", "C01"},
            {"f_get_item('18', :k)", "2102P1P"},     {"f_get_item('20', :k)", QString::number(kDemoCoreCustomerFirst)},
            {"f_get_item('21', :k)", QString::number(kDemoCoreCustomerFirst)},      {"f_get_item('22', :k)", "00000433"},
            {"f_get_item('23', :k)", "2102P1P"},     {"f_get_item('29', :k)", "2102P1P"},
            {"f_get_item('32', :k)", "10001"},       {"f_get_item('35', :k)", "24"},
            {"f_get_weight('EA', :k)", "200"},       {"f_get_weight('TN', :k)", "150"},
            {"f_get_danga(51001, :k)", "2101M1B"},
            {"f_bizplay('3', :k)", "30000.51120.10"}, {"f_bizplay('4', :k)", "200001"},
            {"f_bizplay('5', :k)", "61540.99"},       {"f_bizplay('6', :k)", "214-81-30001"},
            {"f_bizplay('7', :k)", "123-45-67890"},   {"f_bizplay('8', :k)", "1234567890"},
            {"f_bizplay('9', :k)", "VIZ48316"},
            {"f_biz_card('1', 87001, :k)", cardDay},  {"f_biz_card('2', 87001, :k)", cardDay},
            {"f_insa_dept(:k)", "D110"},
            {"to_char(sysdate,'yyddd')||lpad(tesmar.bizplay_seq.nextval,4,'0') || nvl(:k,'')", ""},
            {"tesmar.qz0911_seq.nextval || nvl(:k,'')", ""},
            {"(select count(*) from all_tab_columns where owner = 'PRODDTA' and table_name = :k)", "F0101"},
            {"(select count(*) from v$lock where sid = :k)", "137"},
        };
        FlexGrid grid;
        grid.setFont(QFont(QStringLiteral("NanumGothic"), 9));
        grid.setCols(3);
        grid.setRows(int(rows.size()) + 1);
        grid.setTextMatrix(0, 0, u("함수"));
        grid.setTextMatrix(0, 1, u("데모 키"));
        grid.setTextMatrix(0, 2, u("결과"));
        grid.setColWidth(0, 5200);
        grid.setColWidth(1, 4200);
        grid.setColWidth(2, 3400);
        for (int r = 0; r < rows.size(); ++r) {
            RecordSet rs;
            DbError e;
            const QString sql = QStringLiteral("select %1 from dual").arg(QLatin1String(rows[r].call));
            QVERIFY2(erp.query(sql, {{":k", rows[r].key}}, rs, &e), qPrintable(e.description + "\n" + sql));
            grid.setTextMatrix(r + 1, 0, QString::fromLatin1(rows[r].call).replace(QLatin1String(":k"), u("키")));
            grid.setTextMatrix(r + 1, 1, QLatin1Char('"') + rows[r].key + QLatin1Char('"'));
            grid.setTextMatrix(r + 1, 2, rs.text(0));
            QVERIFY2(!rs.text(0).trimmed().isEmpty(), rows[r].call);
        }
        QCOMPARE(grid.TextMatrix(1, 2), u("영천공장"));
        QCOMPARE(grid.TextMatrix(5, 2), u("원재료-수입부대비"));
        grid.resize(900, 20 * (int(rows.size()) + 2));
        const QString shot = QDir::temp().filePath(QStringLiteral("tst_dbfunctions_grid.png"));
        QVERIFY(grid.grab().save(shot));
        qInfo("grid of the demo's lookups: %s", qPrintable(shot));
    }
};

XOV_TEST_CLASS(TestDbFunctions)
#include "tst_dbfunctions.moc"
