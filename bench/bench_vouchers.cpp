// The card-approval upload on a 65,000-row sheet of six columns: the load button's path (reader,
// grid, progress) against reading the same cells with the workbook reader alone, and the save
// button's path (conversion, duplicate test and insert per row) against a bare loop of one bound
// insert per row of the same rows in one transaction.
#include "benchmain.h"
#include "flexgrid.h"
#include "frmactbiz.h"
#include "loginstate.h"
#include "page_cardupload.h"
#include "voucherrules.h"

namespace {
constexpr int kRows = 65000;

FrmActBiz* g_window = nullptr;

QString writeWorkbook(const QString& dir)
{
    QList<QVariantList> rows;
    rows.reserve(kRows);
    const QDate first(2024, 1, 1);
    for (int r = 0; r < kRows; ++r) {
        const double amount = 1000.0 * (r % 500 + 1);
        rows << QVariantList{first.addDays(r % 60), QString::number(30000000 + r),
                             QStringLiteral("4518-4411-%1-%2").arg(r % 9000 + 1000).arg(r % 10000, 4, 10, QLatin1Char('0')),
                             r % 10 == 0 ? QVariant(QLocale(QLocale::English).toString(amount, 'f', 0)) : QVariant(amount),
                             qRound(amount / 11), QStringLiteral("214-81-%1").arg(r % 100000, 5, 10, QLatin1Char('0'))};
    }
    return WriteBenchWorkbook(dir + QStringLiteral("/approvals.xlsx"), rows);
}

void emptyTable()
{
    ExecuteStatement(Db::Erp, QStringLiteral("emptyTable"), SqlBuilder("delete from tesmar.biz카드사내역"));
}

void BM_BareInserts(benchmark::State& state)
{
    // The same rows as the save writes them, converted beforehand.
    static const QList<CardApproval> rows = GridLines(*g_window->CardUpload->Msfg05, [](const FlexGrid& g, int r) {
        CardApproval a;
        ReadCardApproval(g.textView(r, 1), g.textView(r, 2), g.textView(r, 3), g.textView(r, 4), g.textView(r, 5), g.textView(r, 6), &a);
        return a;
    });
    TimeTransaction(
        state, Db::Erp,
        [](Transaction& t) {
            SqlBuilder count = CardApprovalCount();
            SqlBuilder insert = CardApprovalInsert();
            return InsertEach(t, insert, rows, [&count](SqlBuilder& q, const CardApproval& a) { BindCardApproval(count, q, a, gUserId); });
        },
        emptyTable);
}
} // namespace

int main(int argc, char** argv)
{
    BenchProgram program(argc, argv);
    if (!program.openDatabases({Db::Erp, Db::Plant, Db::Mis}))
        return 1;
    BenchProgram::login(QStringLiteral("자금"));

    FrmActBiz window;
    window.Form_Load();
    g_window = &window;
    PageCardUpload& page = *window.CardUpload;
    ImportPageBench import(writeWorkbook(program.dataDir()), kRows, 6, page.Msfg05, [&page] { page.Cmd51_Click(); },
                           [&page] { page.Cmd53_Click(); }, emptyTable);
    import.readName = "BM_CardLoad";
    import.saveName = "BM_CardSave";
    if (!import.readOnce(program.messages()))
        return 1;

    import.add(program.messages(), "BM_BareInserts", BM_BareInserts);
    program.run();
    return program.print({{"card_load_ratio", "BM_CardLoad", "BM_ReadWithReader"}, {"card_save_ratio", "BM_CardSave", "BM_BareInserts"}})
               ? 0
               : 1;
}
