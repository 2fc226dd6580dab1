// The treasury window's ledger page: a press of the query button over 20,000 matching lines (the
// statement, the company filter, 15,000 rows filled, the totals) against OpenQuery of the same
// statement alone (ledger_query_ratio).
// The evening ledger export of 200,000 lines over twenty days (a statement a day, each day's
// lines written as tab-separated text to a new file of the export folder) against a bare
// sqlite3_step loop over the same statement that writes the same lines to a file
// (ledger_export_ratio); and how far the program's peak memory grew over the export.
#include "appsettings.h"
#include "benchmain.h"
#include "flexgrid.h"
#include "frmact1.h"
#include "page_generalledger.h"
#include "engine.h"
#include "treasuryrules.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>

#include <sqlite3.h>

#include <cstdio>
#include <string>

namespace {
constexpr int kLines = 20000;
constexpr int kExportDays = 20;
constexpr int kExportLinesPerDay = 10000;
const QDate kExportFrom(2024, 4, 1);
FrmAct1* g_window = nullptr;
sqlite3* g_bare = nullptr;

// The lines of the export folder's files, which are then removed.
int takeExportedLines()
{
    int lines = 0;
    QDir folder(AppPaths::excelDir());
    for (const QString& name : folder.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        QFile f(folder.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            lines += int(f.readAll().count('\n'));
        f.close();
        f.remove();
    }
    return lines;
}

// A figure of /proc/self/status in kilobytes ("VmHWM:" the peak resident memory, "VmRSS:" the
// current one).
long statusKb(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toLong();
    return 0;
}

// How far the peak resident memory rises over the current one during an export of `days` days
// (the peak is reset first), in megabytes.
double exportPeakGrowthMb(int days)
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    clear.close();
    const long base = statusKb("VmRSS:");
    const QDate from = g_window->DTPicker1->date();
    const QDate to = g_window->DTPicker2->date();
    g_window->DTPicker1->setDate(kExportFrom);
    g_window->DTPicker2->setDate(kExportFrom.addDays(days - 1));
    g_window->Cmd0911_Click();
    const long peak = statusKb("VmHWM:");
    g_window->DTPicker1->setDate(from);
    g_window->DTPicker2->setDate(to);
    takeExportedLines();
    return double(peak - base) / 1024.0;
}

void BM_LedgerExport(benchmark::State& state)
{
    ScriptedMessageService quiet;
    for (auto _ : state) {
        const QDate from = g_window->DTPicker1->date();
        const QDate to = g_window->DTPicker2->date();
        g_window->DTPicker1->setDate(kExportFrom);
        g_window->DTPicker2->setDate(kExportFrom.addDays(kExportDays - 1));
        g_window->Cmd0911_Click();
        const bool wrote = RunUntimed(state, [&] {
            g_window->DTPicker1->setDate(from);
            g_window->DTPicker2->setDate(to);
            return quiet.boxes.isEmpty() && takeExportedLines() == kExportDays * kExportLinesPerDay;
        }, "the export did not write the lines");
        if (!wrote)
            break;
    }
}

void BM_LedgerExportBare(benchmark::State& state)
{
    const SqlBuilder q = treasury::EveningExportStatement(kExportFrom);
    const OracleSqlite::Catalog catalog = OracleSqlite::catalogOf(g_bare);
    const OracleSqlite::Translation tr = OracleSqlite::translate(q.text(), &catalog);
    const QByteArray sql = tr.sql.toUtf8();
    const QByteArray path = QDir(AppPaths::excelDir()).filePath(QStringLiteral("bare.txt")).toUtf8();
    for (auto _ : state) {
        std::FILE* out = std::fopen(path.constData(), "wb");
        sqlite3_stmt* st = nullptr;
        if (!out || sqlite3_prepare_v2(g_bare, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
            state.SkipWithError("the statement did not prepare");
            break;
        }
        const int param = sqlite3_bind_parameter_index(st, q.binds().first().first.toUtf8().constData());
        std::string line;
        int rows = 0;
        for (int d = 0; d < kExportDays; ++d) {
            sqlite3_bind_int64(st, param, treasury::PeriodNumber(kExportFrom.addDays(d)));
            while (sqlite3_step(st) == SQLITE_ROW) {
                line.clear();
                const int cols = sqlite3_column_count(st);
                for (int c = 0; c < cols; ++c) {
                    if (c > 0)
                        line += '\t';
                    const unsigned char* t = sqlite3_column_text(st, c);
                    if (t)
                        line.append(reinterpret_cast<const char*>(t), size_t(sqlite3_column_bytes(st, c)));
                }
                line += "\r\n";
                std::fwrite(line.data(), 1, line.size(), out);
                ++rows;
            }
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        std::fclose(out);
        const bool wrote = RunUntimed(state, [&] {
            return takeExportedLines() == kExportDays * kExportLinesPerDay && rows == kExportDays * kExportLinesPerDay;
        }, "the loop did not write the lines");
        if (!wrote)
            break;
    }
}

void BM_LedgerPress(benchmark::State& state)
{
    ScriptedMessageService quiet;
    for (auto _ : state) {
        g_window->CmdQry_Click();
        if (!quiet.boxes.isEmpty() || g_window->LblH->text() != u"20000건" || g_window->Page0->Msfg->Rows() != 15001) {
            state.SkipWithError("the press did not list the lines");
            break;
        }
    }
}

void BM_LedgerOpenQuery(benchmark::State& state)
{
    const treasury::LedgerStatement st = treasury::GeneralLedgerStatement(g_window->HeaderFilter());
    for (auto _ : state) {
        RecordSet rs;
        if (!OpenQuery(st.sql, rs) || rs.recordCount() != kLines + kLines / 10) {
            state.SkipWithError("the statement did not return the lines");
            break;
        }
    }
}
} // namespace

int main(int argc, char** argv)
{
    BenchProgram program(argc, argv);
    if (!program.openDatabases({Db::Erp, Db::Plant, Db::Mis}))
        return 1;
    // 22,000 lines of one month: 20,000 of the feed companies and 2,000 of the farm, on sixty
    // customers of two units and ten accounts.
    const QDate day(2024, 3, 15);
    {
        Transaction t(Db::Erp, QStringLiteral("main"));
        for (const char* unit : {"18000", "11000"})
            t.execute(SqlBuilder::positional("insert into proddta.f0006 (MCMCU,MCDC,MCSTYL) values (?,?,'IS')",
                                             {QString::fromLatin1(unit).rightJustified(12), QStringLiteral("직매소 %1").arg(QLatin1String(unit))}));
        for (int c = 0; c < 60; ++c)
            t.execute(SqlBuilder::positional("insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU) values (?,?,'C',?)",
                                             {51001 + c, QStringLiteral("거래처 %1").arg(c),
                                              QString::fromLatin1(c % 2 ? "18000" : "11000").rightJustified(12)}));
        for (int a = 0; a < 10; ++a)
            t.execute(SqlBuilder::positional("insert into proddta.f0901 (GMAID,GMMCU,GMOBJ,GMSUB,GMDL01) values (?,?,?,?,?)",
                                             {QStringLiteral("0000010%1").arg(a), QStringLiteral("10000").rightJustified(12),
                                              QStringLiteral("6111%1").arg(a), QStringLiteral("0%1").arg(a),
                                              QStringLiteral("계정 %1").arg(a)}));
        const int jday = OracleSqlite::toJulian(day);
        for (int i = 0; i < kLines + kLines / 10; ++i) {
            const int a = i % 10;
            const QString ani = QStringLiteral("       10000.6111%1.0%1").arg(a).leftJustified(29);
            t.execute(SqlBuilder::positional(
                "insert into proddta.f0911 (GLCO,GLDCT,GLDOC,GLDGJ,GLJELN,GLICU,GLICUT,GLDICJ,GLPOST,GLANI,GLMCU,GLLT,GLAA,GLU,"
                "GLRE,GLEXA,GLEXR,GLAN8,GLSBL,GLPO,GLPDCT,GLASID,GLALT4) "
                "values (?,'JE',?,?,1,?,'G',?,'P',?,'       10000','AA',?,0,?,?,?,?,' ',' ',' ',' ','P')",
                {QString::fromLatin1(i < kLines ? (i % 2 ? "00001" : "00000") : "00020"), i + 1, jday, 88001 + i / 20, jday, ani,
                 (i % 2 ? 1 : -1) * (1000 + i * 10), QString::fromLatin1(i % 100 == 0 ? "V" : " "), QStringLiteral("비고 %1").arg(i % 37),
                 QStringLiteral("적요 %1").arg(i % 53), 51001 + i % 60}));
        }
        // The export's days: 10,000 lines a day of the accounts and customers above, posted
        // through the alternate path.
        const SqlBuilder line = SqlBuilder::positional(
            "insert into proddta.f0911 (GLCO,GLDCT,GLDOC,GLDGJ,GLJELN,GLICU,GLICUT,GLDICJ,GLPOST,GLANI,GLMCU,GLLT,GLAA,GLU,"
            "GLRE,GLEXA,GLEXR,GLAN8,GLSBL,GLPO,GLPDCT,GLASID,GLALT4) "
            "values (?,'JE',?,?,?,?,'G',?,'P',?,'       10000','AA',?,0,' ',?,?,?,' ',' ',' ',' ','P')",
            {QString(), 0, 0, 0, 0, 0, QString(), 0, QString(), QString(), 0});
        for (int d = 0; d < kExportDays; ++d) {
            const int jday = OracleSqlite::toJulian(kExportFrom.addDays(d));
            for (int i = 0; i < kExportLinesPerDay; ++i) {
                SqlBuilder q = line;
                const int a = i % 10;
                const QVariantList values{QStringLiteral("00001"), 9000001 + d * kExportLinesPerDay + i / 2, jday, i % 2 + 1,
                                          89001 + i / 40, jday, QStringLiteral("       10000.6111%1.0%1").arg(a).leftJustified(29),
                                          (i % 2 ? -1 : 1) * (5000 + i * 10), QStringLiteral("비고 %1").arg(i % 37),
                                          QStringLiteral("적요 %1").arg(i % 53), 51001 + i % 61};
                for (int v = 0; v < values.size(); ++v)
                    q.rebind(v, values[v]);
                t.execute(q);
            }
        }
        t.commit();
    }
    SaveSetting(QStringLiteral("Rights"), QString::fromLatin1(kConnectionSwitchUsers), QStringLiteral("BEN00001"));
    BenchProgram::login(QStringLiteral("자금"));
    FrmAct1 window;
    window.setClock([] { return QDateTime(QDate(2024, 4, 30), QTime(18, 30)); });
    window.Form_Load(day);
    window.show();
    g_window = &window;

    AddBenchmark("BM_LedgerPress", BM_LedgerPress);
    AddBenchmark("BM_LedgerOpenQuery", BM_LedgerOpenQuery);
    // The same open flags as Qt's driver uses, so that only the fetching and writing differ.
    const ConnectionProfile erp = ConnectionProfile::fromSettings(Db::Erp);
    sqlite3_open_v2(erp.mainFile().toUtf8().constData(), &g_bare, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    OracleSqlite::prepareConnection(g_bare);
    for (const QString& schema : erp.schemas())
        sqlite3_exec(g_bare, (QStringLiteral("attach database '") + erp.schemaFile(schema) + QStringLiteral("' as ") + schema).toUtf8().constData(),
                     nullptr, nullptr, nullptr);
    // The export reads a day at a time: over twenty days its memory rises no more than over two
    // (measured before the benchmarks, while the heap has not yet held a whole export).
    const double twoDays = exportPeakGrowthMb(2);
    const double twentyDays = exportPeakGrowthMb(kExportDays);
    AddBenchmark("BM_LedgerExport", BM_LedgerExport)->Iterations(1);
    AddBenchmark("BM_LedgerExportBare", BM_LedgerExportBare)->Iterations(1);
    program.run();

    sqlite3_close(g_bare);
    std::printf("ledger_export_peak_growth_mb: %.1f over 2 days, %.1f over %d days\n", twoDays, twentyDays, kExportDays);
    return program.print({{"ledger_query_ratio", "BM_LedgerPress", "BM_LedgerOpenQuery"},
                          {"ledger_export_ratio", "BM_LedgerExport", "BM_LedgerExportBare"}})
               ? 0
               : 1;
}
