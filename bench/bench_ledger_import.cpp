// The ledger page on a 10,000-line sheet of 13 columns: the import button's path (reader, grid,
// progress) against reading the same cells with the workbook reader alone, and the save button's
// path (the cells read as typed values, progress, one bound insert per line, then the list of the
// band's days) against a bare loop of one prepared insert of the 12 columns, its values converted
// beforehand, in one transaction.
#include "benchmain.h"
#include "demo.h"
#include "flexgrid.h"
#include "ledgerimportpage.h"
#include "loginstate.h"
#include "salesstatusrules.h"

namespace {
constexpr int kRows = 10000;

LedgerImportPage* g_page = nullptr;

// The band the page reads: days that hold no stored line, so the list after a save is empty.
class BenchContext : public SalesStatusContext {
public:
    SalesStatusFilter Filter() const override
    {
        SalesStatusFilter f;
        f.start = QDate(2001, 1, 1);
        f.end = QDate(2001, 1, 31);
        return f;
    }
    const LoginState& UserLogin() const override { return Login(); }
    void RerunQuery() override {}
};

QString writeWorkbook(const QString& dir)
{
    QList<QVariantList> rows;
    rows.reserve(kRows);
    for (int r = 1; r <= kRows; ++r) {
        const double qty = 100.0 * (r % 40 + 1);
        rows << QVariantList{r, 30000 + r % 50, 20240101 + r % 28, QStringLiteral("21%1M1B").arg(r % 10),
                             560, qty, qty * 560, qty * 56, r % 7 == 0 ? QVariant(100000) : QVariant(),
                             r % 11 == 0 ? QVariant(QStringLiteral("1,500,000")) : QVariant(), 1000000.0 + r,
                             QVariant(), qty};
    }
    return WriteBenchWorkbook(dir + QStringLiteral("/ledger.xlsx"), rows);
}

void emptyTable()
{
    ExecuteStatement(Db::Erp, QStringLiteral("emptyTable"), SqlBuilder("delete from tesmar.거래원장"));
}

void BM_BarePreparedInsert(benchmark::State& state)
{
    // The grid's lines as values, converted beforehand.
    static const QList<QVariantList> lines = GridLines(*g_page->Msfg1, [](const FlexGrid& g, int r) {
        static const ledgerimport::CellReader cells;
        QVariantList values;
        for (int c = 0; c < 12; ++c) {
            QVariant v;
            cells.value(c, g.TextMatrix(r, c + 1), &v);
            values << v;
        }
        return values;
    });
    TimeTransaction(
        state, Db::Erp,
        [](Transaction& t) {
            SqlBuilder insert = ledgerimport::InsertLine();
            return InsertEach(t, insert, lines, [](SqlBuilder& q, const QVariantList& values) {
                for (int c = 0; c < 12; ++c)
                    q.rebind(c, values[c]);
            });
        },
        emptyTable);
}
} // namespace

int main(int argc, char** argv)
{
    BenchProgram program(argc, argv);
    if (!program.openDatabases({Db::Erp, Db::Plant, Db::Mis}))
        return 1;
    BenchProgram::login(QStringLiteral("영업관리"));

    BenchContext context;
    LedgerImportPage page(context);
    page.LayoutGrids();
    g_page = &page;
    ImportPageBench import(writeWorkbook(program.dataDir()), kRows, 13, page.Msfg1, [&page] { page.Cmd11_Click(); },
                           [&page] { page.Cmd13_Click(); }, emptyTable);
    if (!import.readOnce(program.messages()))
        return 1;

    import.add(program.messages(), "BM_BarePreparedInsert", BM_BarePreparedInsert);
    program.run();
    return program.print({{"ledger_import_read_ratio", "BM_ReadThroughPage", "BM_ReadWithReader"},
                          {"ledger_import_save_ratio", "BM_SaveThroughPage", "BM_BarePreparedInsert"}})
               ? 0
               : 1;
}
