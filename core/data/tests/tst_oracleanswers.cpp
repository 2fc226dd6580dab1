// The embedded engine against Oracle: each statement with Oracle's answer, or "fails" when
// Oracle (or the engine, where it cannot give Oracle's answer) refuses it. Run through
// DbConnection on a small ERP database made from the schema files, as the program runs them (in
// the ODBC run through Qt's ODBC driver over the SQLite ODBC stand-in).
#include "testmain.h"

#include "appsettings.h"
#include "database.h"
#include "schema.h"
#include "sqlbuilder.h"
#include "sqlite_oracle.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

namespace {
// All rows of a result: cells joined by '|', rows by ';', NULL as <null>.
QString rowsText(RecordSet& rs)
{
    QStringList rows;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QStringList cells;
        for (int c = 0; c < rs.fieldCount(); ++c)
            cells << (rs.isNull(c) ? QStringLiteral("<null>") : rs.text(c));
        rows << cells.join(QLatin1Char('|'));
    }
    return rows.join(QLatin1Char(';'));
}

// Binds written "name=value" in a list: ":a" -> value (QDate for yyyy-MM-dd values).
SqlBinds bindsOf(const QStringList& list)
{
    SqlBinds b;
    for (const QString& item : list) {
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        const QString value = item.mid(eq + 1);
        const QDate d = QDate::fromString(value, QStringLiteral("yyyy-MM-dd"));
        b.append({item.left(eq), d.isValid() ? QVariant(d) : QVariant(value)});
    }
    return b;
}
}

class TestOracleAnswers : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<DbConnection> con;

    void addRows(const char* const* statements)
    {
        for (const char* const* s = statements; *s; ++s) {
            DbError e;
            QVERIFY2(con->execute(QString::fromUtf8(*s), {}, nullptr, &e), qPrintable(e.description + "\n" + *s));
        }
    }

private slots:
    void initTestCase()
    {
        AppPaths::useSettingsFile(dir.filePath(QStringLiteral("DEZ.ini")));
        AppPaths::init(dir.path());
        const ConnectionProfile p = ConnectionProfile::fromSettings(DbKind::Erp);
        QString error;
        QVERIFY2(CreateDatabaseFiles(p, &error), qPrintable(error));
        xovtest::useDriverUnderTest();
        con = std::make_unique<DbConnection>(ConnectionProfile::fromSettings(DbKind::Erp));
        DbError e;
        QVERIFY2(con->open(&e), qPrintable(e.description));
        static const char* const rows[] = {
            // Items: the engine pads IMLITM to its 25 characters as the server does.
            "insert into proddta.f4101 (IMITM, IMLITM, IMDSC1) values (1001, '2101M1B', '양돈 자돈사료')",
            // Business units are written right-aligned by the ERP.
            "insert into proddta.f0006 (MCMCU, MCDC) values ('       18000', '영천공장')",
            "insert into prodctl.f0005 (DRSY, DRRT, DRKY, DRDL01) values ('41', 'S2', '100', '양계')",
            "insert into tesmar.users (사번, 성명, 비고) values ('A0001', '가', '')",
            "insert into tesmar.users (사번, 성명, 비고) values ('A0002', null, 'x')",
            "insert into tesmar.users (사번, 성명, 비고) values ('A0003', '다', null)",
            nullptr};
        addRows(rows);
    }

    void cleanupTestCase()
    {
        con.reset();
        OracleSqlite::clearClock();
    }

    void init() { OracleSqlite::setClock(QDateTime(QDate(2024, 7, 15), QTime(10, 20, 30))); }

    void answers_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("binds");
        QTest::addColumn<QString>("oracle"); // the rows, or "fails: <part of the error>"
        auto row = [](const char* name, const char* sql, const char* oracle, const QStringList& binds = {}) {
            QTest::newRow(name) << QString::fromUtf8(sql) << binds << QString::fromUtf8(oracle);
        };
        // Dates (the clock says 2024-07-15 10:20:30).
        row("sysdate+1", "select sysdate+1 from dual", "2024-07-16 10:20:30");
        row("sysdate-1", "select sysdate-1 from dual", "2024-07-14 10:20:30");
        row("sysdate - 7 filters", "select count(*) from (select sysdate - 10 d from dual union all "
                                   "select sysdate - 3 from dual) where d >= sysdate - 7", "1");
        row("date minus date", "select to_date('20240301','yyyymmdd') - to_date('20240228','yyyymmdd') from dual", "2");
        row("date minus date, fraction",
            "select to_date('2024-03-01 12:00','yyyy-mm-dd hh24:mi') - to_date('20240301','yyyymmdd') from dual", "0.5");
        row("leap day plus one", "select to_date('20240229','yyyymmdd') + 1 from dual", "2024-03-01 00:00:00");
        row("march first minus one", "select to_date('20240301','yyyymmdd') - 1 from dual", "2024-02-29 00:00:00");
        row("an hour", "select to_date('20240301','yyyymmdd') + 1/24 from dual", "2024-03-01 01:00:00");
        row("half a day", "select to_date('20240301','yyyymmdd') + 0.5 from dual", "2024-03-01 12:00:00");
        row("month end", "select add_months(to_date('20240131','yyyymmdd'), 1) from dual", "2024-02-29 00:00:00");
        row("year end plus a day", "select to_date('20231231','yyyymmdd') + 1 from dual", "2024-01-01 00:00:00");
        row("trunc(sysdate)", "select trunc(sysdate) from dual", "2024-07-15 00:00:00");
        row("trunc(sysdate, 'mm')", "select trunc(sysdate, 'mm') from dual", "2024-07-01 00:00:00");
        row("sysdate - trunc(sysdate)", "select round((sysdate - trunc(sysdate)) * 24, 4) from dual", "10.3417");
        row("date literal", "select date '2024-03-01' + 1 from dual", "2024-03-02 00:00:00");
        row("date with to_date", "select count(*) from dual where sysdate >= to_date('20240101','yyyymmdd')", "1");
        row("date with a bound QDate", "select count(*) from dual where trunc(sysdate) = :d", "1", {":d=2024-07-15"});
        row("date after a bound QDate", "select count(*) from dual where sysdate > :d", "1", {":d=2024-07-15"});
        row("date with a bare text", "select count(*) from dual where sysdate >= '2024-01-01'", "fails: ORA-01861");
        row("date between bare texts", "select count(*) from dual where sysdate between '2024-01-01' and '2024-12-31'",
            "fails: ORA-01861");
        row("date plus date", "select sysdate + sysdate from dual", "fails: ORA-00975");
        row("number minus date", "select 1 - sysdate from dual", "fails: ORA-00932");
        // Numbers.
        row("7/2", "select 7/2 from dual", "3.5");
        row("6/3", "select 6/3 from dual", "2");
        row("integer columns", "select a / b from (select 7 a, 2 b from dual)", "3.5");
        row("10/0", "select 10/0 from dual", "fails: ORA-01476");
        row("division by a zero column", "select a / b from (select 1 a, 0 b from dual)", "fails: ORA-01476");
        row("decode returns before dividing", "select decode(b, 0, null, a / b) from (select 1 a, 0 b from dual)", "<null>");
        row("decode matches NULL", "select decode(null, null, 'n', 'x') from dual", "n");
        row("decode default", "select decode(3, 1, 'one', 2, 'two', 'other') from dual", "other");
        row("mod(7, 3)", "select mod(7, 3) from dual", "1");
        row("mod(-7, 3)", "select mod(-7, 3) from dual", "-1");
        row("mod(7, 0)", "select mod(7, 0) from dual", "7");
        row("text plus number", "select '12' + 1 from dual", "13");
        row("letters plus number", "select 'abc' + 1 from dual", "fails: ORA-01722");
        // The empty text is NULL.
        row("'' is null", "select count(*) from dual where '' is null", "1");
        row("'' = ''", "select count(*) from dual where '' = ''", "0");
        row("coalesce('', 'x')", "select coalesce('', 'x') from dual", "x");
        row("nullif('a', 'a')", "select nullif('a', 'a') from dual", "<null>");
        row("length('')", "select length('') from dual", "<null>");
        row("upper('')", "select upper('') from dual", "<null>");
        row("lower('')", "select lower('') from dual", "<null>");
        row("replace to nothing", "select replace('aa', 'a') from dual", "<null>");
        row("substr past the end", "select substr('abc', 5) from dual", "<null>");
        row("trim of blanks", "select trim('   ') from dual", "<null>");
        row("lpad to nothing", "select lpad('abc', 0) from dual", "<null>");
        row("rpad of ''", "select rpad('', 3) from dual", "<null>");
        row("to_char of ''", "select to_char('') from dual", "<null>");
        row("bound empty text is NULL", "select count(*) from dual where :v is null", "1", {":v="});
        row("written '' is stored NULL", "select count(*) from tesmar.users where 비고 is null", "2");
        // || and NULL.
        row("null || 'x'", "select null || 'x' from dual", "x");
        row("'a' || null || 'b'", "select 'a' || null || 'b' from dual", "ab");
        row("null || null", "select null || null from dual", "<null>");
        row("column NULL in ||", "select 사번 || 성명 from tesmar.users where 사번 = 'A0002'", "A0002");
        row("|| with a number", "select 'n' || 0.5 from dual", "n.5");
        row("|| binds below *", "select 'a' || 2 * 3 from dual", "a6");
        row("|| mixed with +", "select 'a' || 1 + 2 from dual", "fails: || mixed with + or -");
        row("|| with parentheses", "select 'a' || (1 + 2) from dual", "a3");
        // CHAR codes: stored padded, compared exactly.
        row("item stored padded", "select length(IMLITM) from proddta.f4101", "25");
        row("unpadded bind finds nothing", "select count(*) from proddta.f4101 where IMLITM = :v", "0", {":v=2101M1B"});
        row("padded bind finds", "select count(*) from proddta.f4101 where IMLITM = :v", "1",
            {":v=2101M1B                  "});
        row("trim finds", "select count(*) from proddta.f4101 where trim(IMLITM) = :v", "1", {":v=2101M1B"});
        row("padded literal finds", "select count(*) from proddta.f4101 where IMLITM = '2101M1B                  '", "1");
        row("unpadded literal finds nothing", "select count(*) from proddta.f4101 where IMLITM = '2101M1B'", "0");
        row("right-aligned unit", "select count(*) from proddta.f0006 where MCMCU = '       18000'", "1");
        row("unit by trim", "select trim(MCDC) from proddta.f0006 where trim(MCMCU) = :u", "영천공장", {":u=18000"});
        row("user code padded", "select count(*) from prodctl.f0005 where DRSY = '41  ' and DRKY = '100       '", "1");
        row("value too long", "insert into proddta.f4101 (IMITM, IMUOM1) values (9, 'KGS')", "fails: ORA-12899");
        // NULL order.
        row("nulls last ascending",
            "select x from (select 1 x from dual union all select null from dual union all select 2 from dual) order by x",
            "1;2;<null>");
        row("nulls first descending",
            "select x from (select 1 x from dual union all select null from dual union all select 2 from dual) "
            "order by x desc",
            "<null>;2;1");
        row("nulls first written",
            "select x from (select 1 x from dual union all select null from dual) order by x nulls first", "<null>;1");
        row("row_number orders nulls last",
            "select 사번 from (select 사번, row_number() over (order by 성명) r from tesmar.users) where r = 3", "A0002");
        // One statement, every placeholder bound.
        row("two statements", "select 1 from dual; delete from tesmar.users", "fails: ORA-00911");
        row("trailing ;", "select 1 from dual;", "fails: ORA-00911");
        row("unbound placeholder", "select :a from dual", "fails: ORA-01008");
        row("unknown bound name", "select 1 from dual", "fails: ORA-01036", {":b=1"});
        row("? placeholder", "select ? from dual", "fails: ORA-00911");
        // Quoted names keep their case; unquoted ones fold.
        row("\"dummy\"", "select \"dummy\" from dual", "fails: ORA-00904");
        row("\"DUMMY\"", "select \"DUMMY\" from dual", "X");
        row("quoted alias", "select \"n\" from (select 1 \"n\" from dual)", "1");
        // SQLite-only forms.
        row("ifnull", "select ifnull(null, 1) from dual", "fails: ifnull");
        row("iif", "select iif(1, 2, 3) from dual", "fails: iif");
        row("strftime", "select strftime('%Y', 'now') from dual", "fails: strftime");
        row("date('now')", "select date('now') from dual", "fails: date");
        row("datetime", "select datetime('now') from dual", "fails: datetime");
        row("julianday", "select julianday('now') from dual", "fails: julianday");
        row("printf", "select printf('%d', 1) from dual", "fails: printf");
        row("format", "select format('%d', 1) from dual", "fails: format");
        row("total", "select total(1) from dual", "fails: total");
        row("group_concat", "select group_concat(dummy) from dual", "fails: group_concat");
        row("random", "select random() from dual", "fails: random");
        row("char", "select char(65) from dual", "fails: char");
        row("chr", "select chr(65) from dual", "A");
        row("two-argument trim", "select trim('xax', 'x') from dual", "fails: trim with 2 arguments");
        row("trim leading", "select trim(leading '0' from '0012') from dual", "12");
        row("max of two", "select max(1, 2) from dual", "fails: max with 2 arguments");
        row("limit", "select dummy from dual limit 1", "fails: limit");
        row("limit offset", "select dummy from dual limit 1 offset 1", "fails: limit");
        row("fetch first", "select dummy from dual fetch first 1 rows only", "X");
        row("offset fetch", "select x from (select 1 x from dual union all select 2 from dual) order by x "
                            "offset 1 rows fetch next 1 rows only", "2");
        row("pragma", "pragma table_info(dual)", "fails: pragma");
        row("glob", "select count(*) from dual where dummy glob 'X*'", "fails: glob");
        row("==", "select count(*) from dual where 1 == 1", "fails: ==");
        row("%", "select 5 % 2 from dual", "fails: ORA-00911");
        row("is with a value", "select count(*) from dual where dummy is 'X'", "fails: is other than");
        row("select without from", "select 1", "fails: ORA-00923");
        row("minus", "select 1 from dual minus select 2 from dual", "1");
        row("except", "select 1 from dual except select 2 from dual", "fails: except");
        row("text in double quotes", "select count(*) from dual where dummy = \"X\"", "fails: no such column: X");
        row("rownum", "select dummy from dual where rownum = 1", "fails: rownum");
        row("old outer join", "select 1 from dual a, dual b where a.dummy = b.dummy(+)", "fails: (+)");
        row("begin", "begin", "fails: Transaction");
        row("insert or replace", "insert or replace into tesmar.users (사번) values ('x')", "fails: insert or");
        row("cast as date", "select cast('2024-01-01' as date) from dual", "fails: cast as date");
        row("cast as number", "select cast('12' as number) + 1 from dual", "13");
        row("unknown function", "select hex('a') from dual", "fails: hex");
        row("national literal", "select N'한글' from dual", "한글");
        // Lists.
        row("empty in-list", "select count(*) from dual where dummy in ()", "fails: ORA-00936");
        // A locked read outside a transaction would lock nothing.
        row("for update outside a transaction", "select dummy from dual for update", "fails: for update outside");
        // Derived column names.
        row("unaliased sysdate", "select sysdate from dual", "2024-07-15 10:20:30");
    }

    void answers()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, binds);
        QFETCH(QString, oracle);
        RecordSet rs;
        DbError e;
        const bool ok = sql.startsWith(QLatin1String("insert")) ? con->execute(sql, bindsOf(binds), nullptr, &e)
                                                                : con->query(sql, bindsOf(binds), rs, &e);
        if (oracle.startsWith(QLatin1String("fails"))) {
            QVERIFY2(!ok, qPrintable(QStringLiteral("answered %1").arg(rowsText(rs))));
            const QString part = oracle.mid(7);
            QVERIFY2(e.description.contains(part), qPrintable(e.description));
            return;
        }
        QVERIFY2(ok, qPrintable(e.description));
        QCOMPARE(rowsText(rs), oracle);
    }

    // An unaliased column is named as Oracle names it: the expression in upper case.
    // A statement run again (it is kept prepared) is checked again whenever its bound names
    // differ from the run before; with the same names, only the values change.
    void statementRunAgainWithOtherBinds()
    {
        const QString sql = QStringLiteral("select :a || :b v from dual");
        RecordSet rs;
        DbError e;
        QVERIFY2(con->query(sql, bindsOf({":a=1", ":b=2"}), rs, &e), qPrintable(e.description));
        QCOMPARE(rs.text("v"), QStringLiteral("12"));
        QVERIFY(con->query(sql, bindsOf({":a=3", ":b=4"}), rs, &e));
        QCOMPARE(rs.text("v"), QStringLiteral("34"));
        QVERIFY(!con->query(sql, bindsOf({":a=1"}), rs, &e));
        QVERIFY2(e.description.contains("ORA-01008"), qPrintable(e.description));
        QVERIFY(!con->query(sql, bindsOf({":a=1", ":b=2", ":c=3"}), rs, &e));
        QVERIFY2(e.description.contains("ORA-01036"), qPrintable(e.description));
        QVERIFY(con->query(sql, bindsOf({":b=6", ":a=5"}), rs, &e));
        QCOMPARE(rs.text("v"), QStringLiteral("56"));
    }

    void derivedNames()
    {
        RecordSet rs;
        DbError e;
        QVERIFY2(con->query(QStringLiteral("select sysdate, 7/2 from dual"), {}, rs, &e), qPrintable(e.description));
        QCOMPARE(rs.fieldNames(), (QStringList{"SYSDATE", "7/2"}));
    }

    // A locked read inside a transaction holds the write lock: another connection cannot write
    // until the first one commits.
    void forUpdateTakesTheWriteLock()
    {
        // The other connection waits 50 ms for a lock.
        ConnectionProfile otherProfile = con->profile();
        if (otherProfile.isOdbc())
            otherProfile.dataSource.replace(QRegularExpression(QStringLiteral("Timeout=\\d+")), QStringLiteral("Timeout=50"));
        DbConnection other(otherProfile);
        DbError e;
        QVERIFY(other.open(&e));
        if (other.sqliteHandle())
            sqlite3_busy_timeout(other.sqliteHandle(), 50);
        QVERIFY(con->begin(&e));
        RecordSet rs;
        QVERIFY2(con->query(QStringLiteral("select 사번 from tesmar.users where 사번 = :id for update"),
                            {{QStringLiteral(":id"), QStringLiteral("A0001")}}, rs, &e),
                 qPrintable(e.description));
        QCOMPARE(rs.recordCount(), 1);
        QVERIFY(!other.execute(QStringLiteral("update tesmar.users set 비고 = 'y' where 사번 = 'A0003'"), {}, nullptr, &e));
        QVERIFY2(e.description.contains(QLatin1String("locked")), qPrintable(e.description));
        QVERIFY(con->commit(&e));
        QVERIFY2(other.execute(QStringLiteral("update tesmar.users set 비고 = null where 사번 = 'A0003'"), {}, nullptr, &e),
                 qPrintable(e.description));
    }

    void lists_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("negate");
        QTest::addColumn<int>("expected");
        // The three users are A0001..A0003; the list holds A0001 and values that match nothing.
        QTest::newRow("in, empty") << 0 << false << 0;
        QTest::newRow("not in, empty") << 0 << true << 3;
        QTest::newRow("in, 1001 values") << 1001 << false << 1;
        QTest::newRow("not in, 1001 values") << 1001 << true << 2;
        QTest::newRow("in, 2500 values") << 2500 << false << 1;
    }

    void lists()
    {
        QFETCH(int, count);
        QFETCH(bool, negate);
        QFETCH(int, expected);
        QStringList values;
        for (int i = 0; i < count; ++i)
            values << (i == count - 1 ? QStringLiteral("A0001") : QStringLiteral("Z%1").arg(i));
        SqlBuilder q;
        q.line(QStringLiteral("select count(*) from tesmar.users where ")
               + (negate ? q.notInList(QStringLiteral("사번"), values) : q.inList(QStringLiteral("사번"), values)));
        RecordSet rs;
        DbError e;
        QVERIFY2(con->query(q, rs, &e), qPrintable(e.description));
        QCOMPARE(rs.value(0).toInt(), expected);
    }

    void longListWrittenByHandIsRefused()
    {
        QStringList names;
        for (int i = 0; i < 1001; ++i)
            names << QStringLiteral("'Z%1'").arg(i);
        RecordSet rs;
        DbError e;
        QVERIFY(!con->query(QStringLiteral("select count(*) from tesmar.users where 사번 in (%1)").arg(names.join(',')), {}, rs, &e));
        QVERIFY2(e.description.startsWith(QLatin1String("ORA-01795")), qPrintable(e.description));
    }

    void paddedBinds_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QVariant>("bound");
        QTest::newRow("item") << "2101M1B" << 25 << false << QVariant(QStringLiteral("2101M1B                  "));
        QTest::newRow("unit") << " 18000" << 12 << true << QVariant(QStringLiteral("       18000"));
        QTest::newRow("empty is NULL") << "" << 12 << true << QVariant(QMetaType(QMetaType::QString));
        QTest::newRow("too long as it is") << "1234567890123" << 12 << true << QVariant(QStringLiteral("1234567890123"));
    }

    void paddedBinds()
    {
        QFETCH(QString, value);
        QFETCH(int, width);
        QFETCH(bool, right);
        QFETCH(QVariant, bound);
        SqlBuilder q;
        q.bindPadded(value, width, right ? SqlBuilder::Align::Right : SqlBuilder::Align::Left);
        QCOMPARE(q.binds().first().second, bound);
    }

    void paddedBindFindsTheRow()
    {
        SqlBuilder q;
        q.line(QStringLiteral("select count(*) from proddta.f0006 where MCMCU = ") + q.bindBusinessUnit(QStringLiteral("18000")));
        q.line(QStringLiteral("and exists (select 1 from proddta.f4101 where IMLITM = ") + q.bindItem(QStringLiteral("2101M1B")) + ")");
        RecordSet rs;
        DbError e;
        QVERIFY2(con->query(q, rs, &e), qPrintable(e.description));
        QCOMPARE(rs.value(0).toInt(), 1);
    }
};

XOV_TEST_CLASS(TestOracleAnswers)
#include "tst_oracleanswers.moc"
