// The columns of the schema files as the program reads them whatever engine it is connected to:
// kinds and the widths in the server's bytes, which the engine holds a write to.
#include "connections.h"
#include "schema.h"
#include "engine.h"
#include "testdatabase.h"
#include "testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <sqlite3.h>

using OracleSqlite::ColumnKind;
Q_DECLARE_METATYPE(OracleSqlite::ColumnKind)

class TestSchemaColumns : public QObject {
    Q_OBJECT

    // A file of a test database ("main" its main file, else a schema's), whichever driver the
    // program's connections go through.
    static QString fileOf(const TestDatabase& test, Db db, const QString& schema)
    {
        const QFileInfo main(test.mainFile(db));
        return schema == QLatin1String("main") ? main.filePath()
                                               : main.dir().filePath(main.completeBaseName() + QLatin1Char('.') + schema + QStringLiteral(".db"));
    }

private slots:
    void declaredTypes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<ColumnKind>("kind");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("precision");
        QTest::addColumn<int>("scale");
        QTest::newRow("char(12)") << "char(12)" << ColumnKind::Char << 12 << 0 << -1;
        QTest::newRow("char") << "CHAR" << ColumnKind::Char << 1 << 0 << -1;
        QTest::newRow("varchar2(40)") << "varchar2(40)" << ColumnKind::Text << 40 << 0 << -1;
        QTest::newRow("nvarchar2 ( 10 )") << "NVARCHAR2 ( 10 )" << ColumnKind::Text << 10 << 0 << -1;
        QTest::newRow("varchar(8)") << "varchar(8)" << ColumnKind::Text << 8 << 0 << -1;
        QTest::newRow("text") << "text" << ColumnKind::Text << 0 << 0 << -1;
        QTest::newRow("clob") << "clob" << ColumnKind::Text << 0 << 0 << -1;
        QTest::newRow("number(15,2)") << "number(15,2)" << ColumnKind::Number << 0 << 15 << 2;
        QTest::newRow("NUMBER ( 15 )") << "NUMBER ( 15 )" << ColumnKind::Number << 0 << 15 << 0;
        QTest::newRow("numeric(9,3)") << "numeric(9,3)" << ColumnKind::Number << 0 << 9 << 3;
        QTest::newRow("number") << "number" << ColumnKind::Number << 0 << 0 << -1;
        QTest::newRow("numeric") << "numeric" << ColumnKind::Number << 0 << 0 << -1;
        QTest::newRow("integer") << "integer" << ColumnKind::Number << 0 << 38 << 0;
        QTest::newRow("date") << "date" << ColumnKind::Date << 0 << 0 << -1;
    }
    void declaredTypes()
    {
        QFETCH(QString, type);
        QFETCH(ColumnKind, kind);
        QFETCH(int, width);
        QFETCH(int, precision);
        QFETCH(int, scale);
        const OracleSqlite::ColumnInfo c = OracleSqlite::declaredColumn(type);
        QCOMPARE(c.kind, kind);
        QCOMPARE(c.width, width);
        QCOMPARE(c.precision, precision);
        QCOMPARE(c.scale, scale);
    }

    void schemaColumns_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<ColumnKind>("kind");
        QTest::addColumn<int>("width");
        QTest::newRow("business unit") << "proddta.f0101" << "abmcu" << ColumnKind::Char << 12;
        QTest::newRow("names in upper case") << "PRODDTA.F0101" << "ABALPH" << ColumnKind::Char << 40;
        QTest::newRow("purchase number") << "proddta.f0911" << "glpo" << ColumnKind::Char << 8;
        QTest::newRow("line explanation") << "proddta.f0911z1" << "vnexa" << ColumnKind::Char << 30;
        QTest::newRow("quoted name") << "proddta.f0411z1" << "VLDI#" << ColumnKind::Number << 0;
        QTest::newRow("address number") << "proddta.f0101" << "aban8" << ColumnKind::Number << 0;
        QTest::newRow("company text") << "tesmar.엑셀매출전표" << "비고" << ColumnKind::Text << 0;
        QTest::newRow("another schema") << "sy811.f95921" << "rlfrrole" << ColumnKind::Char << 10;
        QTest::newRow("plant table") << "tesmar_baecha" << "비고" << ColumnKind::Text << 0;
        QTest::newRow("plant table in upper case") << "SUNGBUN_TITLE" << "title_7b" << ColumnKind::Text << 0;
        QTest::newRow("plant number") << "tesmar_ipgo" << "송장량" << ColumnKind::Number << 0;
        QTest::newRow("no such column") << "proddta.f0101" << "abnone" << ColumnKind::Unknown << 0;
        QTest::newRow("no such table") << "proddta.f0000" << "abmcu" << ColumnKind::Unknown << 0;
    }
    void schemaColumns()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(ColumnKind, kind);
        QFETCH(int, width);
        const OracleSqlite::ColumnInfo c = SchemaColumn(table, column);
        QCOMPARE(c.kind, kind);
        QCOMPARE(c.width, width);
    }

    // The width read from the files is the one the engine holds a write to: a value of that many
    // bytes is stored, one byte more is refused.
    void engineHoldsTheWidth()
    {
        TestDatabase db;
        const int width = SchemaColumn(QStringLiteral("proddta.f0101"), QStringLiteral("abmcu")).width;
        QVERIFY(db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8, ABMCU) values (1, ?)", {QString(width, QLatin1Char('1'))}));
        QVERIFY(!db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8, ABMCU) values (2, ?)",
                         {QString(7, QLatin1Char(' ')) + QStringLiteral("가나다")}));
        QCOMPARE(db.scalar(Db::Erp, "select count(*) from proddta.f0101").toInt(), 1);
    }

    // The company's texts of a fixed form (a day, a month, a code) are declared with their width:
    // the files give it, a text of that many bytes is stored, one byte more is refused naming the
    // column, and the table keeps the first row only. A free text keeps the server's 4,000 bytes.
    void companyWidths_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("width");
        QTest::newRow("loading time's order day") << "tesmar.pjtime" << "TRDJ" << 8;
        QTest::newRow("loading time's order type") << "tesmar.pjtime" << "DCTO" << 2;
        QTest::newRow("receivable's day") << "tesmar.a_interest" << "일자" << 8;
        QTest::newRow("conversion cost's feed form") << "tesmar.a_fuel" << "구분" << 1;
        QTest::newRow("raw material cost's month") << "tesmar.a_rawmat" << "년월" << 6;
        QTest::newRow("conversion cost's month") << "tesmar.a_fuel" << "년월" << 6;
        QTest::newRow("customer terms' month") << "tesmar.a_valexp" << "년월" << 6;
        QTest::newRow("OEM cost's month") << "tesmar.a_oemamt" << "년월" << 6;
        QTest::newRow("OEM cost's month, whole") << "tesmar.a_oemamt1" << "년월" << 6;
        QTest::newRow("step cost's month") << "tesmar.a_stepexp" << "년월" << 6;
        QTest::newRow("plant volume's month") << "tesmar.a_operate" << "년월" << 6;
        QTest::newRow("store expenses' month") << "tesmar.a_dexp" << "년월" << 6;
        QTest::newRow("ledger copy's day") << "tesmar.f0911tp" << "gldgj" << 8;
        QTest::newRow("ledger copy's batch day") << "tesmar.f0911tp" << "gldicj" << 8;
        QTest::newRow("item ledger copy's day") << "tesmar.f4111tp" << "iltrdj" << 8;
    }
    void companyWidths()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(int, width);
        const OracleSqlite::ColumnInfo c = SchemaColumn(table, column);
        QCOMPARE(c.kind, ColumnKind::Text);
        QCOMPARE(c.width, width);
        TestDatabase db;
        const QString insert = QStringLiteral("insert into %1 (%2) values (?)").arg(table, column);
        QVERIFY(db.exec(Db::Erp, insert, {QString(width, QLatin1Char('1'))}));
        // One byte past the width: the last character a Hangul syllable.
        const QString wide = QString(width - 1, QLatin1Char('1')) + QChar(0xAC00);
        DbError e;
        QVERIFY(!gConErp->execute(SqlBuilder::positional(insert, {wide}), nullptr, &e));
        QCOMPARE(e.description, QStringLiteral("ORA-12899: value too large for column \"%1\".\"%2\" (actual: %3, maximum: %4)")
                                    .arg(table.toUpper().replace(QLatin1Char('.'), QStringLiteral("\".\"")), column.toUpper())
                                    .arg(width + 1)
                                    .arg(width));
        QCOMPARE(db.scalar(Db::Erp, QStringLiteral("select count(*) from %1").arg(table)).toInt(), 1);
    }

    // An exact number's text (a BLOB of the engine's tag and the number's digits) is kept out of
    // the tables by the files themselves: a program without the engine (the sqlite3 shell, a
    // plain connection) cannot store one in a column of numbers, of texts or of dates, by insert
    // or update, in a schema's file or the plant's; other values still go in.
    void filesRefuseExactNumberTexts_data()
    {
        QTest::addColumn<int>("db");
        QTest::addColumn<QString>("file");   // the schema whose file is written, "main" for the main file
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("column");   // the column named in the refusal, empty where it is stored
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("stored");
        const QString third = QStringLiteral("x'1d2e3333333333333333333333333333333333333333'");
        QTest::newRow("insert into a column of numbers")
            << int(Db::Erp) << "tesmar" << QStringLiteral("insert into lab_amt (일자, 품명, 단가) values (1, 'a', %1)").arg(third)
            << "\"TESMAR\".\"LAB_AMT\".\"단가\"" << "select count(*) from lab_amt" << "1";
        QTest::newRow("update of a column of numbers")
            << int(Db::Erp) << "tesmar" << QStringLiteral("update lab_amt set 단가 = %1").arg(third)
            << "\"TESMAR\".\"LAB_AMT\".\"단가\"" << "select 단가 from lab_amt" << "700";
        QTest::newRow("insert into a column of texts")
            << int(Db::Erp) << "tesmar" << QStringLiteral("insert into lab_amt (일자, 품명) values (2, %1)").arg(third)
            << "\"TESMAR\".\"LAB_AMT\".\"품명\"" << "select count(*) from lab_amt" << "1";
        QTest::newRow("update of a column of dates")
            << int(Db::Erp) << "tesmar" << QStringLiteral("update lab_amt set 적용일 = x'1d31'")
            << "\"TESMAR\".\"LAB_AMT\".\"적용일\"" << "select count(*) from lab_amt where 적용일 is null" << "1";
        QTest::newRow("a plain number updated")
            << int(Db::Erp) << "tesmar" << "update lab_amt set 단가 = 87.5" << "" << "select 단가 from lab_amt" << "87.5";
        QTest::newRow("other bytes in a column of texts")
            << int(Db::Erp) << "tesmar" << "update lab_amt set 품명 = x'1e31'" << "" << "select hex(품명) from lab_amt" << "1E31";
        QTest::newRow("into the plant's file")
            << int(Db::Plant) << "main" << "insert into bin (bin, stock) values (1, x'1d31')"
            << "\"BIN\".\"STOCK\"" << "select count(*) from bin where bin = 1" << "0";
    }
    void filesRefuseExactNumberTexts()
    {
        QFETCH(int, db);
        QFETCH(QString, file);
        QFETCH(QString, write);
        QFETCH(QString, column);
        QFETCH(QString, check);
        QFETCH(QString, stored);
        TestDatabase test;
        QVERIFY(test.exec(Db::Erp, QStringLiteral("insert into tesmar.lab_amt (일자, 품명, 단가) values (1, 'a', 700)")));
        const QString path = fileOf(test, Db(db), file);
        sqlite3* h = nullptr;
        QCOMPARE(sqlite3_open_v2(path.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        sqlite3_busy_timeout(h, 5000);
        const int rc = sqlite3_exec(h, write.toUtf8().constData(), nullptr, nullptr, nullptr);
        const QString words = QString::fromUtf8(sqlite3_errmsg(h));
        QStringList rows;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, check.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                rows << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        sqlite3_close(h);
        if (column.isEmpty()) {
            QVERIFY2(rc == SQLITE_OK, qPrintable(words));
        } else {
            QCOMPARE(rc, SQLITE_CONSTRAINT);
            QCOMPARE(words, ExactValueRefusal(column));
        }
        QCOMPARE(rows, QStringList{stored});
    }

    // A table made or altered in mid-session keeps the files' check: after create table, after a
    // column is added and after one is dropped (which the check does not stand in the way of), a
    // program without the engine cannot store an exact number's text in any of its columns.
    void tablesDefinedInASessionKeepTheCheck_data()
    {
        QTest::addColumn<QStringList>("definitions");
        QTest::addColumn<QString>("column");
        QTest::newRow("created") << QStringList{QStringLiteral("create table tesmar.made (n number, t varchar2(10))")} << "N";
        QTest::newRow("a column added")
            << QStringList{QStringLiteral("create table tesmar.made (n number, t varchar2(10))"),
                           QStringLiteral("alter table tesmar.made add column m number")}
            << "M";
        QTest::newRow("a column dropped")
            << QStringList{QStringLiteral("create table tesmar.made (n number, t varchar2(10), m number)"),
                           QStringLiteral("alter table tesmar.made drop column n")}
            << "M";
        QTest::newRow("altered without its schema")
            << QStringList{QStringLiteral("create table made (n number, t varchar2(10))"), QStringLiteral("alter table made add column m number")}
            << "M";
    }
    void tablesDefinedInASessionKeepTheCheck()
    {
        QFETCH(QStringList, definitions);
        QFETCH(QString, column);
        TestDatabase test;
        for (const QString& d : definitions) {
            DbError e;
            QVERIFY2(gConErp->execute(d, {}, nullptr, &e), qPrintable(d + QStringLiteral(": ") + e.description));
        }
        const bool inMain = !definitions.first().contains(QLatin1String("tesmar."));
        sqlite3* h = nullptr;
        QCOMPARE(sqlite3_open_v2(fileOf(test, Db::Erp, inMain ? QStringLiteral("main") : QStringLiteral("tesmar")).toUtf8().constData(), &h,
                                 SQLITE_OPEN_READWRITE, nullptr),
                 SQLITE_OK);
        sqlite3_busy_timeout(h, 5000);
        const QString write = QStringLiteral("insert into made (%1) values (x'1d31')").arg(column.toLower());
        const int rc = sqlite3_exec(h, write.toUtf8().constData(), nullptr, nullptr, nullptr);
        const QString words = QString::fromUtf8(sqlite3_errmsg(h));
        const int plain = sqlite3_exec(h, QStringLiteral("insert into made (%1) values (2)").arg(column.toLower()).toUtf8().constData(), nullptr,
                                       nullptr, nullptr);
        sqlite3_close(h);
        QCOMPARE(rc, SQLITE_CONSTRAINT);
        QCOMPARE(words, ExactValueRefusal((inMain ? QString() : QStringLiteral("\"TESMAR\".")) + QStringLiteral("\"MADE\".\"%1\"").arg(column)));
        QCOMPARE(plain, SQLITE_OK);
        QCOMPARE(test.scalar(Db::Erp, QStringLiteral("select count(*) from %1made").arg(inMain ? QString() : QStringLiteral("tesmar."))).toInt(), 1);
    }
};

XOV_TEST_CLASS(TestSchemaColumns)
#include "tst_schemacolumns.moc"
