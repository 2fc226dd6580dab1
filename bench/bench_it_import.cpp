// The import page of the IT window on a 65,000-row by 12-column sheet: reading it into the grid
// through the read button's path against reading the same cells with the workbook reader alone,
// and saving the lines through the save button's path against a bare loop of one prepared insert
// in one transaction.
#include "benchmain.h"
#include "flexgrid.h"
#include "loginstate.h"
#include "page_import.h"
#include "engine.h"

#include <QLineEdit>
#include <QRadioButton>

#include <sqlite3.h>

namespace {
constexpr int kRows = 65000;
constexpr int kCols = 12;   // the sequence column and eleven columns of the table

PageImport* g_page = nullptr;
sqlite3* g_bare = nullptr;
QString g_bareInsert;

// The sheet as a user saves it for the page: 65,000 lines of the sequence and eleven values, no
// heading row (the page saves every line it reads, and a heading's "C3" is no number for C3).
QString writeWorkbook(const QString& dir)
{
    QList<QVariantList> rows;
    rows.reserve(kRows);
    for (int r = 1; r <= kRows; ++r) {
        QVariantList line{r};
        for (int c = 1; c < kCols; ++c)
            line << (c % 3 == 0 ? QVariant(r * c) : QVariant(QStringLiteral("값%1-%2").arg(r).arg(c)));
        rows << line;
    }
    return WriteBenchWorkbook(dir + QStringLiteral("/import.xlsx"), rows);
}

void emptyTable()
{
    sqlite3_exec(g_bare, "delete from bench_import", nullptr, nullptr, nullptr);
}

void BM_BarePreparedInsert(benchmark::State& state)
{
    // The grid's texts, as the save reads them, into one prepared insert.
    const FlexGrid& g = *g_page->Msfg05;
    for (auto _ : state) {
        sqlite3_exec(g_bare, "begin", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = g_bareInsert.toUtf8();
        sqlite3_prepare_v2(g_bare, sql.constData(), -1, &st, nullptr);
        for (int r = 1; r < g.Rows(); ++r) {
            for (int c = 1; c < kCols; ++c) {
                const QByteArray t = g.TextMatrix(r, c).toUtf8();
                sqlite3_bind_text(st, c, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            }
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(g_bare, "commit", nullptr, nullptr, nullptr);
        state.PauseTiming();
        emptyTable();
        state.ResumeTiming();
    }
}

// The target: a table of the plant file with the eleven columns of the sheet, and the bare
// connection to it.
bool makeTarget(const QString&)
{
    QStringList columns;
    QStringList names;
    QStringList marks;
    for (int c = 1; c < kCols; ++c) {
        columns << QStringLiteral("C%1 %2").arg(c).arg(c % 3 == 0 ? QStringLiteral("number") : QStringLiteral("text"));
        names << QStringLiteral("C%1").arg(c);
        marks << QStringLiteral("?");
    }
    g_bareInsert = QStringLiteral("insert into bench_import (%1) values (%2)").arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    const ConnectionProfile plant = ConnectionProfile::fromSettings(Db::Plant);
    sqlite3_open_v2(plant.mainFile().toUtf8().constData(), &g_bare, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    OracleSqlite::prepareConnection(g_bare);
    const QByteArray create = QStringLiteral("create table bench_import (%1)").arg(columns.join(QLatin1Char(','))).toUtf8();
    sqlite3_exec(g_bare, create.constData(), nullptr, nullptr, nullptr);
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    BenchProgram program(argc, argv);
    if (!program.openDatabases({Db::Erp, Db::Plant}, makeTarget))
        return 1;
    BenchProgram::login(QStringLiteral("전산"));
    OpenPlantConnection();

    PageImport page;
    g_page = &page;
    // "POP": the plant file, whose tables the catalogue lists under SYS.
    page.OptPop->setChecked(true);
    page.TxtTable->setText(QStringLiteral("bench_import"));
    ImportPageBench import(writeWorkbook(program.dataDir()), kRows, kCols, page.Msfg05, [&page] { page.Cmd51_Click(); },
                           [&page] { page.Cmd53_Click(); }, emptyTable);
    import.saved = QString::number(kRows);
    program.messages().clear();
    if (!import.readOnce(program.messages()))
        return 1;

    import.add(program.messages(), "BM_BarePreparedInsert", BM_BarePreparedInsert);
    program.run();
    sqlite3_close(g_bare);
    return program.print({{"it_import_read_ratio", "BM_ReadThroughPage", "BM_ReadWithReader"},
                          {"it_import_save_ratio", "BM_SaveThroughPage", "BM_BarePreparedInsert"}})
               ? 0
               : 1;
}
