// Page 6's e-tax invoice sheet: the month's values of the picked day, the widths of the company
// database, the feed invoices summed per invoice with the first ordered item, the other units'
// rows with their remarks, the buyer's values and their fallbacks, the supplier from the
// settings, the workbook, and the sales analysis window's variant without "말일선택".
#include "appsettings.h"
#include "etaxsheetpage.h"
#include "gridroutines.h"
#include "salesstatusrules.h"
#include "salesstatustest.h"
#include "testmain.h"
#include "workbook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

namespace {
const QDate kPicked(2016, 2, 10);

struct Ledger {
    int an8;
    QString name;
    QString exr1;
    QString txa1;
    double gross;
    double tax;
    QString ref;
    QDate refDay;
    QString remark = QString();
    QString unit = QStringLiteral("18000");
    QString glc = QStringLiteral("A10 ");
    int fy = 16;
    int pn = 2;
    QString vod = QStringLiteral(" ");
    QString dct = QStringLiteral("RI");    // the document type
    QString icut = QStringLiteral("IB");   // the batch type
    QString post = QStringLiteral("D");    // the posting status
    int ctry = 20;                         // the century of the ledger year
    QString co = QStringLiteral("00001");  // the company
};

void ledger(TestDatabase& db, const Ledger& l)
{
    db.exec(Db::Erp,
            "insert into proddta.f03b11 (RPAN8,RPALPH,RPEXR1,RPTXA1,RPAG,RPSTAM,RPURRF,RPURDT,RPRMK,RPFY,RPCTRY,RPPN,RPDCT,"
            "RPICUT,RPPOST,RPVOD,RPMCU,RPCO,RPGLC) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
            {l.an8, l.name, l.exr1, l.txa1, l.gross, l.tax, l.ref, qint64(ToJulian(l.refDay)), l.remark, l.fy, l.ctry, l.pn, l.dct,
             l.icut, l.post, l.vod, Unit12(l.unit), l.co, l.glc});
}

void buyer(TestDatabase& db, int an8, const QString& name, const QVariant& tax)
{
    db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX) values (?,?,'C  ',?,?)",
            {an8, name, Unit12(QStringLiteral("14130")), tax});
}

void addressRow(TestDatabase& db, int an8, const QString& line, const QString& mail, int effective)
{
    db.exec(Db::Erp, "insert into proddta.f0116 (ALAN8,ALADD1,ALCTY1,ALEFTB) values (?,?,?,?)", {an8, line, mail, effective});
}

void whosWho(TestDatabase& db, int an8, int line, const QString& rep, const QString& type, const QString& item)
{
    db.exec(Db::Erp, "insert into proddta.f0111 (WWAN8,WWIDLN,WWMLNM,WWATTL,WWALPH) values (?,?,?,?,?)",
            {an8, line, rep, type, item});
}

void orderLine(TestDatabase& db, int doco, int lnid, int an8, const QDate& day, const QString& description)
{
    db.exec(Db::Erp, "insert into proddta.f4211 (SDDOCO,SDDCTO,SDLNID,SDAN8,SDTRDJ,SDDSC1) values (?,'SO',?,?,?,?)",
            {doco, lnid, an8, qint64(ToJulian(day)), description});
}

void supplierSettings()
{
    const QString s = QStringLiteral("Etax");
    SaveSetting(s, QStringLiteral("EtaxSupplierRegNo"), QStringLiteral("3128100001"));
    SaveSetting(s, QStringLiteral("EtaxSupplierName"), QStringLiteral("엑스오브이사료(주)"));
    SaveSetting(s, QStringLiteral("EtaxSupplierRepName"), QStringLiteral("홍길동"));
    SaveSetting(s, QStringLiteral("EtaxSupplierAddress"), QStringLiteral("충청남도 천안시 서북구 1"));
    SaveSetting(s, QStringLiteral("EtaxSupplierEmail"), QStringLiteral("tax@example.com"));
}

// February 2016: customer 30010 (no who's-who line 1) with one invoice of two taxed rows and one
// zero-rated row, 45031 (who's who, moved address) and 45033 (no tax id, no order line).
void fixture(TestDatabase& db)
{
    supplierSettings();
    buyer(db, 30010, QStringLiteral("은빛농장"), QStringLiteral("123-45-67890"));
    addressRow(db, 30010, QStringLiteral("천안시 1"), QStringLiteral("silver@farm.kr"), 110001);
    buyer(db, 45031, QStringLiteral("O'Neil 목장"), QStringLiteral("222-33-44444"));
    addressRow(db, 45031, QStringLiteral("옛 주소"), QStringLiteral("old@x.kr"), 110001);
    addressRow(db, 45031, QStringLiteral("새 주소"), QStringLiteral("new@x.kr"), 115001);
    whosWho(db, 45031, 0, QStringLiteral("목장 자체"), QString(), QString());
    whosWho(db, 45031, 1, QStringLiteral(" 김 철 수 "), QStringLiteral("축산업"), QStringLiteral("한우"));
    buyer(db, 45033, QStringLiteral("번호없는농장"), QVariant());
    const QDate d5(2016, 2, 5), d20(2016, 2, 20);
    // Feed invoices of 18000.
    ledger(db, {30010, "은빛농장", "V", "V10", 1100000, 100000, "INV-1", d5});
    ledger(db, {30010, "은빛농장", "V", "V10", 550000, 50000, "INV-1", d5});
    ledger(db, {30010, "은빛농장", "E ", "V10", 300000, 0, "INV-1", d5});
    ledger(db, {45031, "O'Neil 목장", "X", "V10", 220000, 20000, "INV-2", d20});
    ledger(db, {45033, "번호없는농장", "V", "V10", 110000, 10000, "INV-3", d20});
    // Left out of both sheets: a void row, another period, another year, a non-customer.
    ledger(db, {30010, "은빛농장", "V", "V10", 999, 9, "VOID", d5, "", "18000", "A10 ", 16, 2, "V"});
    ledger(db, {30010, "은빛농장", "V", "V10", 999, 9, "MARCH", d5, "", "18000", "A10 ", 16, 3});
    ledger(db, {30010, "은빛농장", "V", "V10", 999, 9, "2015", d5, "", "18000", "A10 ", 15, 2});
    ledger(db, {20001, "원료상사", "V", "V10", 999, 9, "SUPPLIER", d5});
    // Its address-book row is a supplier's.
    db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU,ABTAX) values (20001,'원료상사','V  ',?,'555-66-77777')",
            {Unit12(QStringLiteral("14130"))});
    // Left out too: another document type, another batch type, a row not posted.
    ledger(db, {30010, "은빛농장", "V", "V10", 999, 9, "RN", d5, "", "18000", "A10 ", 16, 2, " ", "RN"});
    ledger(db, {30010, "은빛농장", "V", "V10", 999, 9, "BATCH", d5, "", "18000", "A10 ", 16, 2, " ", "RI", "G"});
    ledger(db, {30010, "은빛농장", "V", "V10", 999, 9, "UNPOSTED", d5, "", "18000", "A10 ", 16, 2, " ", "RI", "IB", "P"});
    // The month of the year a century earlier, and of another company.
    ledger(db, {30010, "은빛농장", "V", "V10", 999, 9, "1916", d5, "", "18000", "A10 ", 16, 2, " ", "RI", "IB", "D", 19});
    ledger(db, {30010, "은빛농장", "V", "V10", 999, 9, "OTHERCO", d5, "", "18000", "A10 ", 16, 2, " ", "RI", "IB", "D", 20, "00002"});
    // 18000 outside the feed class, and the other units: the other sheet's rows.
    ledger(db, {30010, "은빛농장", "V", "V10", 33000, 3000, "OTHER-1", d5, "사료포대 반환", "18000", "B20 "});
    ledger(db, {45031, "O'Neil 목장", "V", "V10", 44000, 4000, "OTHER-2", d20, "운반비", "11000", "A10 "});
    // Order lines: 30010's first line by text is order 1000 (after the 10th), before it 999.
    orderLine(db, 999, 1000, 30010, d5, QStringLiteral("양돈사료A"));
    orderLine(db, 999, 2000, 30010, d5, QStringLiteral("양돈사료Z"));
    orderLine(db, 1000, 1000, 30010, d20, QStringLiteral("양돈사료B"));
    orderLine(db, 998, 1000, 30010, QDate(2016, 1, 30), QStringLiteral("지난달"));
    // The first line's order number and line in other order types, the day either side of the
    // month: not its item.
    db.exec(Db::Erp, "insert into proddta.f4211 (SDDOCO,SDDCTO,SDLNID,SDAN8,SDTRDJ,SDDSC1) select "
                     "1000,'CO',1000,30010,?,'지난달 반품' from dual union all select 1000,'SJ',1000,30010,?,'차월 견본' from dual",
            {qint64(ToJulian(QDate(2016, 1, 31))), qint64(ToJulian(QDate(2016, 3, 1)))});
    orderLine(db, 5000, 1000, 45031, d5, QStringLiteral("한우사료"));
}

std::unique_ptr<FrmSale3> openPage(const SalesStatusUser& u = SalesStatusUser())
{
    auto w = OpenSalesStatus(u);
    w->SSTab1->setCurrentIndex(FrmSale3::PageEtax);
    return w;
}

// The part of a sheet row this test reads: kind, buyer's number, name, representative, address,
// type, item, mail, amounts, day and item text.
QString buyerPart(const FlexGrid& g, int row)
{
    QStringList cells;
    for (int c : {1, 11, 13, 14, 15, 16, 17, 18, 20, 21, 23, 24, 28, 29, 59})
        cells << g.TextMatrix(row, c).trimmed();
    return cells.join(QLatin1Char('|'));
}

class StubContext : public SalesStatusContext {
public:
    SalesStatusFilter Filter() const override { return {}; }
    const LoginState& UserLogin() const override { return Login(); }
    void RerunQuery() override {}
};
} // namespace

class TestEtaxSheet : public QObject {
    Q_OBJECT

private slots:
    void dates_data()
    {
        QTest::addColumn<QDate>("picked");
        QTest::addColumn<bool>("monthEnd");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("issue");
        QTest::addColumn<QString>("endDay");
        QTest::newRow("leap February") << kPicked << true << QDate(2016, 2, 1) << QDate(2016, 2, 29) << 16 << 2 << "20160210"
                                       << "29";
        QTest::newRow("picked day") << kPicked << false << QDate(2016, 2, 1) << kPicked << 16 << 2 << "20160210" << "10";
        QTest::newRow("2009") << QDate(2009, 11, 5) << true << QDate(2009, 11, 1) << QDate(2009, 11, 30) << 9 << 11
                              << "20091105" << "30";
        QTest::newRow("2000, first day") << QDate(2000, 1, 1) << false << QDate(2000, 1, 1) << QDate(2000, 1, 1) << 0 << 1
                                         << "20000101" << "01";
    }
    void dates()
    {
        QFETCH(QDate, picked);
        QFETCH(bool, monthEnd);
        const etax::SheetDates d = etax::DatesOf(picked, monthEnd);
        QTEST(d.start, "start");
        QTEST(d.end, "end");
        QTEST(d.ledgerYear, "year");
        QTEST(d.period, "period");
        QTEST(d.issueText, "issue");
        QTEST(d.endDay, "endDay");
    }

    void cutToWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("cut");
        QTest::newRow("Latin") << QString(75, QLatin1Char('a')) << 70 << QString(70, QLatin1Char('a'));
        QTest::newRow("Hangul") << QString(40, QChar(0xAC00)) << 70 << QString(35, QChar(0xAC00));
        QTest::newRow("short") << QStringLiteral("가a") << 6 << QStringLiteral("가a");
        QTest::newRow("wide one does not fit") << QStringLiteral("a가") << 2 << QStringLiteral("a");
        QTest::newRow("empty") << QString() << 4 << QString();
        QTest::newRow("exact") << QStringLiteral("한우") << 4 << QStringLiteral("한우");
        QTest::newRow("full-width") << QStringLiteral("ＡＢＣ") << 5 << QStringLiteral("ＡＢ");
    }
    void cutToWidth()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QTEST(etax::CutToWidth(text, width), "cut");
    }

    // Feed invoices with "말일선택": summed per invoice and tax code, the first ordered item of the
    // whole month, the buyer's values with their fallbacks, the supplier of the settings.
    void feedSheet()
    {
        TestDatabase db;
        fixture(db);
        auto w = openPage();
        EtaxSheetPage& p = *w->Page6;
        QVERIFY(p.Chk61->isChecked() && p.Chk62->isChecked());
        p.Dtp61->setDate(kPicked);
        w->CmdQry_Click();
        FlexGrid& g = *p.Msfg6;
        QCOMPARE(db.msgs.texts(), QStringList());
        QCOMPARE(g.Rows(), 5);
        const QString item = QStringLiteral("양돈사료B 외");
        QCOMPARE(buyerPart(g, 1), "'02|1234567890|은빛농장|1234567890|천안시 1|||silver@farm.kr|300,000|0|29|" + item
                                      + "|300,000|0|'02");
        QCOMPARE(buyerPart(g, 2), "'01|1234567890|은빛농장|1234567890|천안시 1|||silver@farm.kr|1,500,000|150,000|29|" + item
                                      + "|1,500,000|150,000|'02");
        QCOMPARE(buyerPart(g, 3), QStringLiteral("'|2223344444|O'Neil 목장|김철수|새 주소|축산업|한우|new@x.kr|200,000|20,000|29|"
                                                 "한우사료 외|200,000|20,000|'02"));
        // No tax id, no representative, no order line: empty cells, and the fill goes on.
        QCOMPARE(buyerPart(g, 4), QStringLiteral("'01||번호없는농장||||||100,000|10,000|29||100,000|10,000|'02"));
        // Every row: the numbers, the issue day, the supplier; the columns of blanks stay empty.
        for (int r = 1; r < g.Rows(); ++r) {
            QCOMPARE(g.TextMatrix(r, 0), QString::number(r));
            QCOMPARE(g.TextMatrix(r, 2), QStringLiteral("20160210"));
            QCOMPARE(g.TextMatrix(r, 3), QStringLiteral("3128100001"));
            QCOMPARE(g.TextMatrix(r, 5), QStringLiteral("엑스오브이사료(주)"));
            QCOMPARE(g.TextMatrix(r, 6), QStringLiteral("홍길동"));
            QCOMPARE(g.TextMatrix(r, 7), QStringLiteral("충청남도 천안시 서북구 1"));
            QCOMPARE(g.TextMatrix(r, 8), QStringLiteral("제조"));
            QCOMPARE(g.TextMatrix(r, 9), QStringLiteral("배합사료"));
            QCOMPARE(g.TextMatrix(r, 10), QStringLiteral("tax@example.com"));
            for (int c : {4, 12, 19, 22, 25, 26, 27, 30, 31, 38, 39, 46, 47, 54, 55, 58})
                QVERIFY2(g.TextMatrix(r, c).isEmpty(), qPrintable(QString::number(c)));
            QCOMPARE(g.RowHeight(r), 300);
        }
        QCOMPARE(int(g.CellAlignment(1, 0)), int(flexAlignCenterCenter));
        for (int c : {5, 6, 13, 14})
            QCOMPARE(int(g.CellAlignment(1, c)), int(flexAlignLeftCenter));
    }

    // Without "말일선택" the ledger rows stay the month's, the order lines end on the picked day.
    void pickedDay()
    {
        TestDatabase db;
        fixture(db);
        auto w = openPage();
        EtaxSheetPage& p = *w->Page6;
        p.Dtp61->setDate(kPicked);
        p.Chk62->setChecked(false);
        w->CmdQry_Click();
        FlexGrid& g = *p.Msfg6;
        QCOMPARE(g.Rows(), 5);
        QCOMPARE(g.TextMatrix(1, 23), QStringLiteral("10"));
        QCOMPARE(g.TextMatrix(1, 24).trimmed(), QStringLiteral("양돈사료A 외"));
        QCOMPARE(g.TextMatrix(3, 24).trimmed(), QStringLiteral("한우사료 외"));
    }

    // The other units: one row per ledger row with its remark.
    void otherSheet()
    {
        TestDatabase db;
        fixture(db);
        auto w = openPage();
        EtaxSheetPage& p = *w->Page6;
        p.Dtp61->setDate(kPicked);
        p.Chk61->setChecked(false);
        w->CmdQry_Click();
        FlexGrid& g = *p.Msfg6;
        QCOMPARE(g.Rows(), 2);
        QCOMPARE(buyerPart(g, 1), QStringLiteral("'01|2223344444|O'Neil 목장|김철수|새 주소|축산업|한우|new@x.kr|40,000|4,000|29|"
                                                 "운반비|40,000|4,000|'02"));
        // A second query replaces the rows; an empty month leaves the header.
        w->CmdQry_Click();
        QCOMPARE(g.Rows(), 2);
        p.Dtp61->setDate(QDate(2016, 4, 30));
        w->CmdQry_Click();
        QCOMPARE(g.Rows(), 1);
        QCOMPARE(db.msgs.texts(), QStringList());
    }

    // The 18000 rows of another G/L class are not feed invoices, nor are they the other sheet's
    // unless the unit differs; a date in 2009 reads ledger year 9.
    void ledgerYear()
    {
        TestDatabase db;
        supplierSettings();
        buyer(db, 30010, QStringLiteral("은빛농장"), QStringLiteral("123-45-67890"));
        ledger(db, {30010, "은빛농장", "V", "V10", 1100, 100, "Y9", QDate(2009, 3, 3), "", "18000", "A10 ", 9, 3});
        ledger(db, {30010, "은빛농장", "V", "V10", 2200, 200, "Y2009", QDate(2009, 3, 3), "", "18000", "A10 ", 2009, 3});
        auto w = openPage();
        w->Page6->Dtp61->setDate(QDate(2009, 3, 31));
        w->CmdQry_Click();
        QCOMPARE(w->Page6->Msfg6->Rows(), 2);
        QCOMPARE(w->Page6->Msfg6->TextMatrix(1, 20), QStringLiteral("1,000"));
    }

    // The settings' defaults for the business type and item; the others empty.
    void supplierDefaults()
    {
        TestDatabase db;
        const etax::Supplier s = etax::SupplierFromSettings();
        QCOMPARE(s.bizType, QStringLiteral("제조"));
        QCOMPARE(s.bizItem, QStringLiteral("배합사료"));
        QCOMPARE(s.regNo, QString());
        QCOMPARE(s.email, QString());
    }

    // The workbook: the headers from A1 to BH1, the codes as texts, blank columns empty; an empty
    // month writes nothing.
    void workbook()
    {
        TestDatabase db;
        fixture(db);
        QStringList opened;
        SetFileOpener([&opened](const QString& path) {
            opened << path;
            return true;
        });
        auto w = openPage();
        EtaxSheetPage& p = *w->Page6;
        p.Dtp61->setDate(QDate(2016, 4, 30));
        w->CmdQry_Click();
        w->CmdEx_Click();
        QCOMPARE(opened, QStringList());
        QCOMPARE(db.msgs.texts(), QStringList());
        p.Dtp61->setDate(kPicked);
        w->CmdQry_Click();
        w->CmdEx_Click();
        SetFileOpener({});
        QCOMPARE(opened.size(), 1);
        Workbook wb;
        QVERIFY(wb.open(opened.first()));
        QVERIFY(wb.selectSheet(0));
        QCOMPARE(wb.usedRows(), 5);
        QCOMPARE(wb.usedCols(), 60);
        QCOMPARE(wb.text(1, 1), QStringLiteral("No"));
        QCOMPARE(wb.text(1, 60), QStringLiteral("영수청구구분"));
        QCOMPARE(wb.value(2, 2), QVariant(QStringLiteral("02")));
        QCOMPARE(wb.value(3, 2), QVariant(QStringLiteral("01")));
        QCOMPARE(wb.value(2, 60), QVariant(QStringLiteral("02")));
        QCOMPARE(wb.value(2, 5), QVariant());     // 종사업자번호: blanks
        QCOMPARE(wb.value(2, 20), QVariant());    // 거래처Email2
        QCOMPARE(wb.text(2, 12), QStringLiteral("1234567890"));
        QCOMPARE(wb.text(3, 25), QStringLiteral("양돈사료B 외"));
    }

    // The sales analysis window's page: no "말일선택", the red note; the order lines end on the
    // picked day.
    void analysisWindowVariant()
    {
        TestDatabase db;
        fixture(db);
        LoginAs(SalesStatusUser());
        StubContext context;
        EtaxSheetOptions options;
        options.monthEndChoice = false;
        EtaxSheetPage p(context, nullptr, options);
        p.LayoutGrids();
        QVERIFY(!p.Chk62);
        QVERIFY(!p.findChild<QCheckBox*>(QStringLiteral("Chk62")));
        QCOMPARE(p.Label20->text(), QStringLiteral("☜ 항상 말일자 선택해야함"));
        p.Dtp61->setDate(kPicked);
        p.Query(SalesStatusFilter());
        QCOMPARE(p.Msfg6->Rows(), 5);
        QCOMPARE(p.Msfg6->TextMatrix(1, 23), QStringLiteral("10"));
        QCOMPARE(p.Msfg6->TextMatrix(1, 24).trimmed(), QStringLiteral("양돈사료A 외"));
    }
};

XOV_TEST_CLASS(TestEtaxSheet)
#include "tst_etaxsheet.moc"
