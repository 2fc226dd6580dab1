// The columns of the schema files as the program reads them whatever engine it is connected to:
// kinds and the widths in the server's bytes, which the engine holds a write to.
#include "connections.h"
#include "schema.h"
#include "engine.h"
#include "testdatabase.h"
#include "testmain.h"

#include <QTest>

using OracleSqlite::ColumnKind;
Q_DECLARE_METATYPE(OracleSqlite::ColumnKind)

class TestSchemaColumns : public QObject {
    Q_OBJECT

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
};

XOV_TEST_CLASS(TestSchemaColumns)
#include "tst_schemacolumns.moc"
