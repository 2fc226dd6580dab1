// The database-side functions on the embedded engine, each against the plain SQL it replaces:
//  - 10,000 order lines named through f_get_item kinds '1', '2' and '18' per row, against the
//    same names read through three left joins (fgetitem_ratio);
//  - a 10,000-row insert-select that numbers its rows with tesmar.qz0911_seq.nextval, against
//    the same insert-select without the sequence, each in the month-end copy's transaction
//    (delete the old copy, insert-select, commit) (nextval_ratio).
// Everything runs through the program's own query routines on the main connection.
#include "benchmain.h"

#include <cstdio>

namespace {

const char* kNamedByFunctions =
    "select f_get_item('1',a.sdemcu) sdemcun, f_get_item('2',a.sdan8) usnm, f_get_item('18',a.sdlitm) litmnm, "
    "a.sdan8, a.sduorg, a.sdaexp "
    "from tesmar.bench_lines a";
const char* kNamedByJoins =
    "select trim(m.mcdc) sdemcun, trim(b.abalph) usnm, trim(i.imdsc1) litmnm, "
    "a.sdan8, a.sduorg, a.sdaexp "
    "from tesmar.bench_lines a "
    "left join proddta.f0006 m on m.mcmcu = a.sdemcu "
    "left join proddta.f0101 b on b.aban8 = a.sdan8 "
    "left join proddta.f4101 i on i.imlitm = a.sdlitm";
const char* kCopyNumbered =
    "insert into tesmar.bench_copy "
    "select tesmar.qz0911_seq.nextval, a.sdemcu, a.sdan8, a.sdlitm, a.sduom, a.sduorg, a.sdaexp, a.sdtrdj "
    "from tesmar.bench_lines a";
const char* kCopyPlain =
    "insert into tesmar.bench_copy "
    "select 0, a.sdemcu, a.sdan8, a.sdlitm, a.sduom, a.sduorg, a.sdaexp, a.sdtrdj "
    "from tesmar.bench_lines a";

bool run(const QString& sql, const QVariantList& values = {})
{
    DbError e;
    if (gConErp->execute(SqlBuilder::positional(sql, values), nullptr, &e))
        return true;
    std::fprintf(stderr, "%s\n%s\n", qPrintable(e.description), qPrintable(sql));
    return false;
}

// Masters of a mid-sized company and 10,000 order lines whose codes repeat as real lines do.
bool fill()
{
    if (!run("create table tesmar.bench_lines (sdemcu text collate rtrim, sdan8 integer, sdlitm text collate rtrim, "
             "sduom text, sduorg integer, sdaexp integer, sdtrdj integer)")
        || !run("create table tesmar.bench_copy (seq integer, sdemcu text, sdan8 integer, sdlitm text, sduom text, "
                "sduorg integer, sdaexp integer, sdtrdj integer)")
        || !gConErp->begin(nullptr))
        return false;
    quint32 state = 12345;
    auto next = [&](quint32 n) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % n;
    };
    auto unit = [](int i) { return QString::number(11000 + i * 10).rightJustified(12, QLatin1Char(' ')); };
    auto item = [](int i) { return QStringLiteral("%1P%2B").arg(1000 + i).arg(i % 10).leftJustified(25, QLatin1Char(' ')); };
    for (int i = 0; i < 40; ++i)
        run("insert into proddta.f0006 (MCMCU,MCDC) values (?,?)", {unit(i), QStringLiteral("영업소%1").arg(i)});
    for (int i = 0; i < 3000; ++i)
        run("insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU) values (?,?,'C',?)",
            {300001 + i, QStringLiteral("거래처%1농장").arg(i), unit(i % 40)});
    for (int i = 0; i < 400; ++i)
        run("insert into proddta.f4101 (IMITM,IMLITM,IMDSC1,IMUOM1,IMGLPT) values (?,?,?,'KG','QZ30')",
            {1001 + i, item(i), QStringLiteral("배합사료 %1호").arg(i)});
    for (int r = 0; r < 10000; ++r)
        run("insert into tesmar.bench_lines values (?,?,?,'KG',?,?,?)",
            {unit(int(next(40))), 300001 + int(next(3000)), item(int(next(400))), int(next(3000000)),
             int(next(9000000)), 124001 + int(next(365))});
    return gConErp->commit(nullptr);
}

void BM_NamesByFunctions(benchmark::State& state)
{
    RecordSet rs;
    for (auto _ : state) {
        OpenQuery(kNamedByFunctions, rs);
        if (rs.recordCount() != 10000 || rs.isNull(0) || rs.isNull(1) || rs.isNull(2)) {
            state.SkipWithError("wrong result");
            break;
        }
    }
}

void BM_NamesByJoins(benchmark::State& state)
{
    RecordSet rs;
    for (auto _ : state) {
        OpenQuery(kNamedByJoins, rs);
        if (rs.recordCount() != 10000 || rs.isNull(0) || rs.isNull(1) || rs.isNull(2)) {
            state.SkipWithError("wrong result");
            break;
        }
    }
}

// As the month-end copy does it: the old copy deleted, the insert-select, one commit.
void copy(benchmark::State& state, const char* sql)
{
    for (auto _ : state) {
        Transaction t(Db::Erp, QStringLiteral("copy"));
        int rows = 0;
        if (!t.execute("delete from tesmar.bench_copy") || !t.execute(sql, &rows) || rows != 10000 || !t.commit()) {
            state.SkipWithError("copy failed");
            break;
        }
    }
}

void BM_CopyNumbered(benchmark::State& state) { copy(state, kCopyNumbered); }
void BM_CopyPlain(benchmark::State& state) { copy(state, kCopyPlain); }

}

int main(int argc, char** argv)
{
    BenchProgram program(argc, argv);
    if (!program.openDatabases({Db::Erp}) || !fill())
        return 1;

    AddBenchmark("BM_NamesByFunctions", BM_NamesByFunctions, 7);
    AddBenchmark("BM_NamesByJoins", BM_NamesByJoins, 7);
    AddBenchmark("BM_CopyNumbered", BM_CopyNumbered, 7);
    AddBenchmark("BM_CopyPlain", BM_CopyPlain, 7);
    // The copies wait for the disk: interleaved, a busy moment falls on both sides of a ratio.
    program.run();
    return program.print({{"fgetitem_ratio", "BM_NamesByFunctions", "BM_NamesByJoins"},
                          {"nextval_ratio", "BM_CopyNumbered", "BM_CopyPlain"}})
               ? 0
               : 1;
}
