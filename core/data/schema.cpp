#include "schema.h"

#include "datafolder.h"
#include "engine.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

QString SchemaText(const QString& name)
{
    QFile f(QStringLiteral(":/schema/") + name + QStringLiteral(".sql"));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

namespace {
bool execScript(sqlite3* db, const QString& sql, QString* error)
{
    char* msg = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_exec(db, text.constData(), nullptr, nullptr, &msg) != SQLITE_OK) {
        if (error)
            *error = QString::fromUtf8(msg ? msg : "schema error");
        sqlite3_free(msg);
        return false;
    }
    return true;
}
}

QStringList TablesOfFile(sqlite3* db, const QString& schema)
{
    const QByteArray listSql =
        QStringLiteral("select name from \"%1\".sqlite_master where type = 'table' and name not like 'sqlite\\_%' escape '\\'")
            .arg(schema)
            .toUtf8();
    QStringList tables;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, listSql.constData(), -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return tables;
}

QList<std::pair<QString, QString>> DeclaredColumnsOf(sqlite3* db, const QString& schema, const QString& table, QList<bool>* notNull)
{
    QList<std::pair<QString, QString>> columns;
    sqlite3_stmt* st = nullptr;
    const QByteArray infoSql = QStringLiteral("pragma \"%1\".table_info(\"%2\")").arg(schema, table).toUtf8();
    if (sqlite3_prepare_v2(db, infoSql.constData(), -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            columns.append({QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))),
                            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 2))).trimmed()});
            if (notNull)
                *notNull << (sqlite3_column_int(st, 3) != 0);
        }
    }
    sqlite3_finalize(st);
    return columns;
}

bool HoldsBytes(const QString& declaredType)
{
    return declaredType.contains(QLatin1String("blob"), Qt::CaseInsensitive) || declaredType.contains(QLatin1String("raw"), Qt::CaseInsensitive);
}

QString ServerColumnName(const QString& schema, const QString& table, const QString& column)
{
    return (schema == QLatin1String("main") ? QString() : QStringLiteral("\"%1\".").arg(schema.toUpper()))
        + QStringLiteral("\"%1\".\"%2\"").arg(table.toUpper(), column.toUpper());
}

namespace {
// The triggers that keep an exact number's text (a BLOB beginning with kExactNumberTag, as the
// engine hands such a number from one function to the next) out of every column of a table but
// one declared for bytes: SQLite orders a BLOB after every number and text, and a column the
// engine reads as numbers would answer min, max, order by and comparisons by that order. Written
// in SQLite's own SQL, they hold for any program on the files, one without the engine's
// functions too (the sqlite3 shell, a plain connection).
// A name in double quotes as SQLite reads it, a double quote within it doubled.
QString quotedName(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QStringList exactValueChecks(const QString& schema, const QString& table, const QList<std::pair<QString, QString>>& columns)
{
    QStringList tests, refusals;
    for (const auto& [column, type] : columns) {
        if (HoldsBytes(type))
            continue;
        const QString test = QStringLiteral("(new.%1 >= x'1d' and new.%1 < x'1e')").arg(quotedName(column));
        const QString refusal = ExactValueRefusal(ServerColumnName(schema, table, column)).replace(QLatin1Char('\''), QStringLiteral("''"));
        tests << test;
        refusals << QStringLiteral("select raise(abort, '%1') where %2;").arg(refusal, test);
    }
    if (tests.isEmpty())
        return {};
    const QString body = QStringLiteral(" on %1 for each row when %2 begin %3 end")
                             .arg(quotedName(table), tests.join(QStringLiteral(" or ")), refusals.join(QLatin1Char(' ')));
    return {QStringLiteral("create trigger %1.%2 before insert").arg(quotedName(schema), quotedName(table + QStringLiteral("_exact_insert"))) + body,
            QStringLiteral("create trigger %1.%2 before update").arg(quotedName(schema), quotedName(table + QStringLiteral("_exact_update"))) + body};
}
} // namespace

QString ExactValueRefusal(const QString& column)
{
    return QStringLiteral("not supported by the embedded engine: a number kept as its text in the column %1 (it would not "
                          "order by its value among the column's values)")
        .arg(column);
}

// Column widths as on the server, counted in its bytes (a Hangul syllable takes two): CHAR(n)
// columns hold their value blank-padded to n, VARCHAR2(n) columns as written; a wider value is
// refused (ORA-12899) by a trigger on each write. An update of a NOT NULL column to NULL is
// refused with ORA-01407 by a trigger that runs only where the update sets such a column.
bool AddSchemaWidthChecks(sqlite3* db, const QString& schema, QString* error)
{
    for (const QString& table : TablesOfFile(db, schema))
        if (!AddColumnWidthChecks(db, schema, table, error))
            return false;
    return true;
}

bool AddSchemaValueChecks(sqlite3* db, const QString& schema, QString* error)
{
    for (const QString& table : TablesOfFile(db, schema))
        if (const QStringList sql = exactValueChecks(schema, table, DeclaredColumnsOf(db, schema, table));
            !sql.isEmpty() && !execScript(db, sql.join(QStringLiteral(";\n")), error))
            return false;
    return true;
}

bool DropExactValueChecks(const SchemaAccess& access, const QString& schema, const QString& table)
{
    for (const char* which : {"insert", "update"})
        if (!access.run(QStringLiteral("drop trigger if exists %1.%2")
                            .arg(quotedName(schema), quotedName(table + QStringLiteral("_exact_") + QLatin1String(which)))))
            return false;
    return true;
}

bool AddMissingExactValueChecks(const SchemaAccess& access)
{
    for (const QStringList& schema : access.rows(QStringLiteral("select name from pragma_database_list where name <> 'temp'"))) {
        const QString s = schema.value(0);
        // In one reading of the schema's list (a set difference, not a search per table).
        const QList<QStringList> lacking =
            access.rows(QStringLiteral("select name from \"%1\".sqlite_master where type = 'table' and name not like 'sqlite\\_%' "
                                       "escape '\\' except select substr(name, 1, length(name) - 13) from \"%1\".sqlite_master "
                                       "where type = 'trigger' and name like '%\\_exact\\_insert' escape '\\'")
                            .arg(QString(s).replace(QLatin1Char('"'), QStringLiteral("\"\""))));
        for (const QStringList& table : lacking) {
            const QString t = table.value(0);
            QList<std::pair<QString, QString>> columns;
            for (const QStringList& c : access.rows(QStringLiteral("select name, type from pragma_table_info('%1', '%2')")
                                                        .arg(QString(t).replace(QLatin1Char('\''), QStringLiteral("''")), s)))
                columns.append({c.value(0), c.value(1).trimmed()});
            for (const QString& sql : exactValueChecks(s, t, columns))
                if (!access.run(sql))
                    return false;
        }
    }
    return true;
}

bool AddColumnWidthChecks(sqlite3* db, const QString& schema, const QString& table, QString* error)
{
    QStringList sets, differs, checks, checked, notNull, nullTests, nullRefusals;
    QList<bool> notNullColumns;
    const QList<std::pair<QString, QString>> columns = DeclaredColumnsOf(db, schema, table, &notNullColumns);
    {
        for (qsizetype at = 0; at < columns.size(); ++at) {
            const QString& column = columns[at].first;
            const QString& type = columns[at].second;
            // The column as the server's message names it.
            const QString name = QStringLiteral("'\"%1\".\"%2\".\"%3\"'")
                                     .arg(schema.toUpper(), table.toUpper(), QString(column).replace(QLatin1Char('\''), QStringLiteral("''")).toUpper());
            const OracleSqlite::ColumnInfo declared = OracleSqlite::declaredColumn(type);
            const QString width = QString::number(declared.width);
            if (declared.kind == OracleSqlite::ColumnKind::Char) {
                const QString padded = QStringLiteral("_ora_char(new.\"%1\", %2, %3)").arg(column, width, name);
                sets << QStringLiteral("\"%1\" = %2").arg(column, padded);
                differs << QStringLiteral("new.\"%1\" is not %2").arg(column, padded);
            } else if (declared.kind == OracleSqlite::ColumnKind::Text && declared.width > 0) {
                checks << QStringLiteral("_ora_varchar(new.\"%1\", %2, %3)").arg(column, width, name);
                checked << QLatin1Char('"') + column + QLatin1Char('"');
            }
            if (notNullColumns[at]) {
                // An update to NULL fails as the server's does (SQLite would say ORA-01400's words).
                const QString refusal = QStringLiteral("ORA-01407: cannot update (\"%1\".\"%2\".\"%3\") to NULL")
                                            .arg(schema.toUpper(), table.toUpper(), column.toUpper())
                                            .replace(QLatin1Char('\''), QStringLiteral("''"));
                const QString test = QStringLiteral("new.\"%1\" is null").arg(column);
                notNull << QLatin1Char('"') + column + QLatin1Char('"');
                nullTests << test;
                nullRefusals << QStringLiteral("select raise(abort, '%1') where %2;").arg(refusal, test);
            }
        }
    }
    QString sql = exactValueChecks(schema, table, columns).join(QStringLiteral(";\n"));
    if (!sql.isEmpty())
        sql += QLatin1Char(';');
    if (!sets.isEmpty()) {
        const QString body = QStringLiteral(" on \"%1\" for each row when %2 begin update \"%1\" set %3 where rowid = new.rowid; end;")
                                 .arg(table, differs.join(QStringLiteral(" or ")), sets.join(QStringLiteral(", ")));
        sql += QStringLiteral("create trigger \"%1\".\"%2_char_insert\" after insert").arg(schema, table) + body
            + QStringLiteral("create trigger \"%1\".\"%2_char_update\" after update").arg(schema, table) + body;
    }
    if (!checks.isEmpty()) {
        const QString body = QStringLiteral(" on \"%1\" for each row begin select %2; end;").arg(table, checks.join(QStringLiteral(", ")));
        sql += QStringLiteral("create trigger \"%1\".\"%2_width_insert\" before insert").arg(schema, table) + body
            + QStringLiteral("create trigger \"%1\".\"%2_width_update\" before update of %3").arg(schema, table, checked.join(QStringLiteral(", ")))
            + body;
    }
    if (!notNull.isEmpty())
        sql += QStringLiteral("create trigger \"%1\".\"%2_notnull_update\" before update of %3 on \"%2\" for each row when %4 begin %5 end;")
                   .arg(schema, table, notNull.join(QStringLiteral(", ")), nullTests.join(QStringLiteral(" or ")),
                        nullRefusals.join(QLatin1Char(' ')));
    return sql.isEmpty() || execScript(db, sql, error);
}

bool CreateDatabaseFiles(const ConnectionProfile& profile, QString* error)
{
    for (const auto& f : profile.files()) {
        if (QFile::exists(f)) {
            if (error)
                *error = QStringLiteral("already exists: ") + f;
            return false;
        }
    }
    sqlite3* db = nullptr;
    const QByteArray mainPath = profile.mainFile().toUtf8();
    if (sqlite3_open_v2(mainPath.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return false;
    }
    bool ok = true;
    if (ok && profile.kind == Db::Plant) {
        ok = execScript(db, SchemaText(QStringLiteral("plant")), error) && AddSchemaValueChecks(db, QStringLiteral("main"), error);
    } else if (ok) {
        for (const auto& s : profile.schemas()) {
            sqlite3_stmt* st = nullptr;
            const QByteArray attach = QStringLiteral("attach database ? as %1").arg(s).toUtf8();
            ok = sqlite3_prepare_v2(db, attach.constData(), -1, &st, nullptr) == SQLITE_OK;
            if (ok) {
                const QByteArray path = profile.schemaFile(s).toUtf8();
                sqlite3_bind_text(st, 1, path.constData(), -1, SQLITE_TRANSIENT);
                ok = sqlite3_step(st) == SQLITE_DONE;
            }
            sqlite3_finalize(st);
            if (!ok) {
                if (error)
                    *error = QString::fromUtf8(sqlite3_errmsg(db));
                break;
            }
            ok = execScript(db, SchemaText(s), error) && AddSchemaWidthChecks(db, s, error);
            if (!ok)
                break;
        }
        // The main file's tables, which the schema files may make there.
        ok = ok && AddSchemaValueChecks(db, QStringLiteral("main"), error);
    }
    // Each file carries the form it was made in, and keeps its write-ahead log: readers never
    // wait for a writer, nor a writer for them.
    // Each file marked for its place in the folder.
    if (ok)
        ok = MarkFilePlace(db, QStringLiteral("main"), FilePlace(profile.kind), error);
    for (const auto& s : profile.schemas())
        ok = ok && MarkFilePlace(db, s, FilePlace(profile.kind, s), error);
    if (ok)
        ok = StampDatabaseFiles(db, error) && UseWriteAheadLog(db, error);
    sqlite3_close(db);
    // The folder's sequence file is one of its files, made with its databases.
    return ok && DbFunctions::createSequenceFile(QFileInfo(profile.mainFile()).absolutePath(), error);
}

namespace {
// The tables the schema files of `names` make, in an in-memory database: each schema's attached
// under its name, the plant's ("plant") in the main database. Null when a file could not be run.
sqlite3* schemaDatabase(const QStringList& names)
{
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    for (const QString& s : names) {
        const QByteArray attach = QStringLiteral("attach database ':memory:' as %1").arg(s).toUtf8();
        QString error;
        ok = ok && (s == QLatin1String("plant") || sqlite3_exec(db, attach.constData(), nullptr, nullptr, nullptr) == SQLITE_OK)
            && execScript(db, SchemaText(s), &error);
        if (!ok) {
            qWarning("schema %s: %s", qPrintable(s), qPrintable(error));
            break;
        }
    }
    if (!ok) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

// The catalog of the ERP's schema files (`names`: their schemas) or of the plant's ("plant").
OracleSqlite::Catalog schemaCatalog(const QStringList& names)
{
    OracleSqlite::Catalog catalog;
    if (sqlite3* db = schemaDatabase(names)) {
        catalog = OracleSqlite::catalogOf(db);
        sqlite3_close(db);
    }
    return catalog;
}
} // namespace

QHash<QString, QStringList> SchemaColumns(const QString& name)
{
    static const QHash<QString, QHash<QString, QStringList>> columns = [] {
        QHash<QString, QHash<QString, QStringList>> out;
        const auto read = [&out](sqlite3* db, const QString& schema, const QString& key) {
            const QByteArray list = QStringLiteral("select lower(m.name), lower(c.name) from %1.sqlite_master m, "
                                                   "pragma_table_info(m.name, '%1') c where m.type = 'table' order by m.name, c.cid")
                                        .arg(schema)
                                        .toUtf8();
            sqlite3_stmt* st = nullptr;
            out[key];
            if (db && sqlite3_prepare_v2(db, list.constData(), -1, &st, nullptr) == SQLITE_OK)
                while (sqlite3_step(st) == SQLITE_ROW)
                    out[key][QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)))]
                        << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
            sqlite3_finalize(st);
        };
        const QStringList schemas = ConnectionProfile{}.schemas();
        sqlite3* erp = schemaDatabase(schemas);
        for (const QString& s : schemas)
            read(erp, s, s);
        read(erp, QStringLiteral("main"), QStringLiteral("main"));
        sqlite3_close(erp);
        sqlite3* plant = schemaDatabase({QStringLiteral("plant")});
        read(plant, QStringLiteral("main"), QStringLiteral("plant"));
        sqlite3_close(plant);
        return out;
    }();
    return columns.value(name);
}

QStringList SchemaTables(const QString& name)
{
    // In the schema's order of names.
    QStringList tables = SchemaColumns(name).keys();
    tables.sort();
    return tables;
}

OracleSqlite::ColumnInfo SchemaColumn(const QString& table, const QString& column)
{
    static const OracleSqlite::Catalog erp = schemaCatalog(ConnectionProfile{}.schemas());
    static const OracleSqlite::Catalog plant = schemaCatalog({QStringLiteral("plant")});
    const QString t = table.toLower();
    return (t.contains(QLatin1Char('.')) ? erp : plant).tables.value(t).value(column.toLower());
}
