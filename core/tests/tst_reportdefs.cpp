// The report definitions of the report folder, run through the dispatcher on a small database.
#include "appsettings.h"
#include "frmprint.h"
#include "frmprint1.h"
#include "loginstate.h"
#include "report.h"
#include "reportdef.h"
#include "engine.h"
#include "testdatabase.h"
#include "testmain.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QScrollBar>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

// The report options of the print window (FrmPrint1::Opt1), by their captions.
namespace report {
constexpr int ledger = 11;  // 거래원장 (*)
} // namespace report

class TestReportDefs : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_install;

    static void fixtures(TestDatabase& db)
    {
        for (const QVariantList& r : QList<QVariantList>{{33043, "한빛농장", "       11000"}, {33050, "오'키 목장", "       11000"},
                                                         {33060, "들녘한우", "       18000"}})
            QVERIFY(db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1,ABMCU) values (?,?,'C',?)", r));
        QVERIFY(db.exec(Db::Erp, "insert into tesmar.custgb (그룹,거래처) values ('3',33060)"));
        QVERIFY(db.exec(Db::Erp, "insert into tesmar.custgb (그룹,거래처) values ('5',33050)"));
        // Vehicle 1234 names its driver; 5678 is an address of another kind and names none.
        QVERIFY(db.exec(Db::Erp, "insert into proddta.f0101 (ABAN8,ABALPH,ABAT1) select 1234,'김기사','V' from dual union all select 5678,'박목장','C' from dual"));
        // Order lines shipped on 5 and 6 March (Julian 124065, 124066) and 1 April; the order of
        // 6 March has two lines and its freight counts once. An open line (520), a cancelled one
        // (980) and a return are not shipments. Shipped lines of 29 February and 1 April lie just
        // outside March; on 20 February order 5010 ships only its third line (its freight counts
        // there) and order 5011 is of a customer outside the cattle union.
        const QList<QVariantList> lines = {
            {5001, "SO", 1, 33043, "11000", 124065, "620", "한우사료", "EB", 1000, 150000, 1234},
            {5002, "SO", 1, 33050, "11000", 124065, "560", "양돈사료", "EA", 400, 60000, 1234},
            {5003, "SO", 1, 33060, "18000", 124066, "620", "한우사료", "KG", 600000, 300000, 5678},
            {5003, "SO", 2, 33060, "18000", 124066, "620", "한우사료", "KG", 400000, 200000, 5678},
            {5004, "SO", 1, 33060, "18000", 124092, "620", "한우사료", "KG", 9900000, 999000, 5678},
            {5005, "SO", 1, 33043, "11000", 124065, "520", "한우사료", "EB", 500, 75000, 1234},
            {5006, "SO", 1, 33043, "11000", 124065, "980", "한우사료", "EB", 500, 75000, 1234},
            {5007, "CO", 1, 33050, "11000", 124065, "620", "양돈사료", "EA", -100, -15000, 1234},
            {5008, "SO", 1, 33060, "11000", 124060, "620", "한우사료", "KG", 70000, 7000, 1234},
            {5009, "SO", 1, 33043, "11000", 124092, "620", "한우사료", "KG", 80000, 8000, 1234},
            {5010, "SO", 1, 33060, "18000", 124051, "520", "한우사료", "KG", 10000, 1000, 1234},
            {5010, "SO", 2, 33060, "18000", 124051, "980", "한우사료", "KG", 30000, 3000, 1234},
            {5010, "SO", 3, 33060, "18000", 124051, "620", "한우사료", "KG", 20000, 2000, 1234},
            {5011, "SO", 1, 33050, "11000", 124051, "620", "양돈사료", "KG", 40000, 4000, 1234},
        };
        for (QVariantList r : lines) {
            r[4] = r[4].toString().rightJustified(12);
            QVERIFY(db.exec(Db::Erp, "insert into proddta.f4211 (SDDOCO,SDDCTO,SDLNID,SDAN8,SDEMCU,SDTRDJ,SDADDJ,SDLTTR,SDDSC1,"
                                     "SDUOM,SDUORG,SDAEXP,SDCARS) values (?,?,?,?,?,?,?,?,?,?,?,?,?)",
                            {r[0], r[1], r[2], r[3], r[4], r[5], r[5], r[6], r[7], r[8], r[9], r[10], r[11]}));
        }
        QVERIFY(db.exec(Db::Erp, "insert into proddta.f4201 (SHDOCO,SHDCTO,SHAN8,SHCARS,SHURAT) select 5001,'SO',33043,1234,30000 from dual union all "
                                 "select 5002,'SO',33050,1234,12000 from dual union all select 5003,'SO',33060,5678,50000 from dual union all select 5004,'SO',33060,5678,99000 from dual union all "
                                 "select 5005,'SO',33043,1234,7000 from dual union all select 5006,'SO',33043,1234,7000 from dual union all select 5007,'CO',33050,1234,0 from dual union all "
                                 "select 5008,'SO',33060,1234,3000 from dual union all select 5009,'SO',33043,1234,4000 from dual union all select 5010,'SO',33060,1234,8000 from dual union all "
                                 "select 5011,'SO',33050,1234,6000 from dual"));
        // The daily sales summary (amounts with VAT in QZAG), the receipts (a voided one and one
        // of another company left out) and the balances of 31 December, 31 January and 29 February.
        // Sales and receipts on a balance's own day are in that balance; those of 1 April lie after
        // March; a customer whose carried balance is zero gets no carry line.
        QVERIFY(db.exec(Db::Erp, "insert into proddta.f4101 (IMITM,IMLITM,IMDSC1) select 1,'HW1','한우사료' from dual union all select 2,'PG1','양돈사료' from dual"));
        const QList<QVariantList> summary = {
            {124010, 33043, "11000", "HW1", 1000, 100000, 0, 100000},
            {124065, 33043, "11000", "HW1", 1000, 150000, 0, 150000},
            {124065, 33050, "11000", "PG1", 400, 60000, 6000, 66000},
            {124066, 33060, "18000", "HW1", 2000, 300000, 0, 300000},
            {123365, 33043, "11000", "HW1", 700, 7000, 0, 7000},
            {124092, 33043, "11000", "HW1", 300, 3000, 0, 3000},
            {124092, 33050, "11000", "PG1", 200, 20000, 2000, 22000},
        };
        for (QVariantList r : summary) {
            r[2] = r[2].toString().rightJustified(12);
            QVERIFY(db.exec(Db::Erp, "insert into proddta.f58k4250 (QZDGJ,QZAN8,QZMCU,QZLITM,QZUORG,QZATXA,QZSTAM,QZAG) "
                                     "values (?,?,?,?,?,?,?,?)", r));
        }
        QVERIFY(db.exec(Db::Erp, "insert into proddta.f03b13 (RYAN8,RYCO,RYDMTJ,RYCKAM,RYNFVD,RYICUT) select "
                                 "33043,'00001',124046,40000,' ','RB' from dual union all select 33043,'00001',124047,9999,'N','RB' from dual union all "
                                 "select 33043,'00002',124047,7777,' ','RB' from dual union all select 33043,'00002',124012,3000,' ','RB' from dual union all select 33043,'00001',124012,5000,'N','RB' from dual union all "
                                 "select 33043,'00001',123365,2000,' ','RB' from dual union all select 33043,'00001',124092,6000,' ','RB' from dual union all select 33043,'00001',124020,1000,' ','DB' from dual union all "
                                 "select 33050,'00002',124070,3000,' ','RB' from dual union all select 33050,'00001',124070,4000,'N','RB' from dual union all select 33050,'00001',124092,5000,' ','RB' from dual"));
        QVERIFY(db.exec(Db::Erp, "insert into proddta.f58k4252 (KRDGJ,KRMCU,KRAN8,KRENBL) select "
                                 "123365,'       11000',33043,20000 from dual union all select 124031,'       11000',33043,120000 from dual union all "
                                 "select 124060,'       11000',33043,80000 from dual union all select 124031,'       11000',33050,0 from dual"));
        // Loans stay on the company's ledger table.
        QVERIFY(db.exec(Db::Erp, "insert into tesmar.rpt_ledger select '20240120','18000',33060,'대여','시설자금',0,500000 from dual union all "
                                 "select '20240220','18000',33060,'대여회수','상환',0,100000 from dual"));
        QVERIFY(db.exec(Db::Erp, "insert into tesmar.rpt_quality select '20240305','한우사료','수분','13.0 이하','12.1','합격' from dual union all "
                                 "select '20240305','한우사료','조단백','15.0 이상','14.2','불합격' from dual union all select '20240306','양돈사료','수분','13.0 이하','11.8','합격' from dual"));
        QVERIFY(db.exec(Db::Plant, "insert into rpt_bulkship select '2024/03/05','1234','한빛농장','한우사료','B01',25000 from dual union all "
                                 "select '2024/03/05','5678','한빛농장','한우사료','B02',24000 from dual union all select '2024/03/06','5678','들녘한우','한우사료','B01',9000 from dual"));
        QVERIFY(db.exec(Db::Plant, "insert into rpt_flashing select '2024/03/05','L1','압편옥수수',12000,480 from dual union all select '2024/03/05','L2','압편보리',8000,300 from dual"));
        QVERIFY(db.exec(Db::Plant, "insert into rpt_material select '20240305','한우사료','M001','옥수수',1200.5 from dual union all "
                                 "select '20240305','한우사료','M002','대두박',300 from dual union all select '20240306','양돈사료','M001','옥수수',800 from dual"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QFile::link(QStringLiteral(XOV_REPORT_SOURCE), m_install.filePath("report")));
    }
    void cleanup() { delete FrmPrint::existing(); }

    void everyReportOfTheSelectionWindow_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("lines");
        const QString d1 = "'20240301'", d2 = "'20240331'", f1 = "'20240201'", f2 = "'20240228'";
        QTest::newRow("2 daily") << 2 << QStringList{"11000", "", "", ""}
            << QStringList{"직매소 11000", "오'키 목장\t양돈사료\t1234\t4\t100\t60,000", "합    계\t\t\t14\t300\t210,000"};
        QTest::newRow("3 vehicle") << 3 << QStringList{"'1234'", d1, d2, ""}
            << QStringList{"차량 1234", "2024-03-05\t한빛농장\t한우사료\t10\t200", "차량 1234 소계\t\t\t14\t300", "합    계\t\t\t14\t300"};
        QTest::newRow("4 freight detail") << 4 << QStringList{"sdcars", d1, d2, ""}
            << QStringList{"차량 5678 소계\t\t\t10,000\t50,000", "합    계\t\t\t10,300\t92,000"};
        QTest::newRow("4 freight detail February") << 4 << QStringList{"sdcars", f1, f2, ""}
            << QStringList{"차량 1234 소계\t\t\t600\t14,000", "합    계\t\t\t600\t14,000"};
        QTest::newRow("5 freight totals") << 5 << QStringList{d1, d2, "", ""}
            << QStringList{"1234\t2\t300\t210,000\t42,000", "5678\t2\t10,000\t500,000\t50,000", "합    계\t4\t10,300\t710,000\t92,000"};
        QTest::newRow("5 freight totals February") << 5 << QStringList{f1, f2, "", ""}
            << QStringList{"1234\t2\t600\t6,000\t14,000", "합    계\t2\t600\t6,000\t14,000"};
        QTest::newRow("6 cattle union") << 6 << QStringList{"'20240306'", "", "", ""}
            << QStringList{"들녘한우\t한우사료\t6,000\t6,000\t300,000", "합    계\t\t10,000\t10,000\t500,000"};
        QTest::newRow("6 cattle union February") << 6 << QStringList{"'20240220'", "", "", ""}
            << QStringList{"들녘한우\t한우사료\t200\t200\t2,000", "합    계\t\t200\t200\t2,000"};
        QTest::newRow("7 by store") << 7 << QStringList{d1, d2, "", ""}
            << QStringList{"11000\t2\t300\t210,000\t42,000", "합    계\t4\t10,300\t710,000\t92,000"};
        QTest::newRow("7 by store February") << 7 << QStringList{f1, f2, "", ""}
            << QStringList{"11000\t1\t400\t4,000\t6,000", "18000\t1\t200\t2,000\t8,000"};
        QTest::newRow("8 by driver February") << 8 << QStringList{f1, f2, "", ""} << QStringList{"김기사\t2\t600\t6,000\t14,000"};
        QTest::newRow("8 by driver") << 8 << QStringList{d1, d2, "", ""} << QStringList{"김기사\t2\t300\t210,000\t42,000", "\t2\t10,000\t500,000\t50,000"};
        // The ledger and the ledger without its closing line (11 and 19) read the same lines.
        for (const int c : {11, 19}) {
            QStringList full{"거래처: 33043 한빛농장", "2024-01-01\t이월\t전기이월 20,000\t0\t0\t0", "2024-01-20\t입금\t어음 입금\t0\t0\t1,000",
                             "2024-02-15\t입금\t현금 입금\t0\t0\t40,000", "거래처 계\t\t\t20\t250,000\t41,000"};
            if (c == 11)
                full << "위와 같이 거래 내역을 확인합니다.      (주) 테스마   (인)    1 / 1";
            QTest::addRow("%d ledger", c) << c << QStringList{"33043", "'20240101'", d2, "sdemcu"} << full;
            QTest::addRow("%d ledger mid month", c) << c << QStringList{"33043", "'20240115'", d2, "sdemcu"}
                << QStringList{"2024-01-15\t이월\t전기이월 120,000\t0\t0\t0", "거래처 계\t\t\t10\t150,000\t41,000"};
            QTest::addRow("%d ledger from a sales day", c) << c << QStringList{"33043", "'20240110'", d2, "sdemcu"}
                << QStringList{"2024-01-10\t이월\t전기이월 20,000\t0\t0\t0"};
            QTest::addRow("%d ledger from a receipt day", c) << c << QStringList{"33043", "'20240215'", d2, "sdemcu"}
                << QStringList{"2024-02-15\t이월\t전기이월 120,000\t0\t0\t0"};
            QTest::addRow("%d ledger from a balance day", c) << c << QStringList{"33043", "'20240131'", d2, "sdemcu"}
                << QStringList{"2024-01-31\t이월\t전기이월 119,000\t0\t0\t0"};
            QTest::addRow("%d ledger without a zero carry", c) << c << QStringList{"33050", d1, d2, "sdemcu"}
                << QStringList{"거래처: 33050 오'키 목장\n2024-03-05\t매출\t양돈사료\t4\t66,000\t0"};
        }
        QTest::newRow("19 ledger all") << 19 << QStringList{"", "'20240301'", d2, "11000"}
            << QStringList{"거래처: 33050 오'키 목장", "2024-03-01\t이월\t전기이월 80,000\t0\t0\t0", "합    계\t\t\t14\t216,000\t0",
                           "거래처: 33050 오'키 목장\n2024-03-05\t매출\t양돈사료\t4\t66,000\t0"};
        QTest::newRow("13 three months") << 13 << QStringList{"", "sdemcu", "'20240320'", ""}
            << QStringList{"기준일: 2024-03-20 (3개월)   직매소: 전체", "33043 한빛농장\t100,000\t0\t150,000\t250,000",
                           "합    계\t100,000\t0\t516,000\t616,000"};
        QTest::newRow("14 by store") << 14 << QStringList{"", "18000", "'20240320'", ""}
            << QStringList{"기준일: 2024-03-20 (3개월)   직매소: 18000", "18000 소계\t0\t0\t300,000\t300,000"};
        QTest::newRow("17 loans") << 17 << QStringList{"33060", "sdemcu", "'20240320'", ""}
            << QStringList{"기준일: 2024-03-20 (3개월)   직매소: 전체", "33060 들녘한우\t500,000\t0\t0\t500,000"};
        QTest::newRow("15 balances") << 15 << QStringList{"20240301", "", "", ""}
            << QStringList{"33043 한빛농장\t11000\t0\t40,000\t80,000\n합    계\t\t0\t40,000\t80,000"};
        QTest::newRow("16 one customer") << 16 << QStringList{"20240401", "33050", "", ""}
            << QStringList{"33050 오'키 목장\t11000\t66,000\t0\t66,000", "합    계\t\t66,000\t0\t66,000"};
        QTest::newRow("20 loan balances") << 20 << QStringList{"20240301", "", "", ""}
            << QStringList{"합    계\t\t500,000\t100,000\t400,000"};
        QTest::newRow("21 loan request") << 21 << QStringList{"20240301", "", "", ""}
            << QStringList{"33060 들녘한우\t18000\t500,000\t100,000\t400,000"};
        QTest::newRow("31 quality") << 31 << QStringList{d1, d2, "", ""}
            << QStringList{"품목: 한우사료", "2024-03-05\t조단백\t15.0 이상\t14.2\t불합격\t1", "불합격 계\t\t\t\t\t1"};
        QTest::newRow("1007 bulk") << 1007 << QStringList{"2024/03/05", "", "", ""}
            << QStringList{"거래처: 한빛농장", "한빛농장 계\t\t\t49,000", "합    계\t\t\t49,000"};
        QTest::newRow("1008 flashing") << 1008 << QStringList{"2024/03/05", "", "", ""}
            << QStringList{"라인 L1 계\t12,000\t480", "합    계\t20,000\t780"};
        QTest::newRow("1009 materials") << 1009 << QStringList{d1, d2, "", ""}
            << QStringList{"20240305 계\t\t\t1,500.5", "합    계\t\t\t2,300.5"};
        QTest::newRow("1010 material totals") << 1010 << QStringList{d1, d2, "", ""}
            << QStringList{"M001\t옥수수\t2\t2,000.5", "합    계\t\t\t2,300.5"};
    }
    void everyReportOfTheSelectionWindow()
    {
        QFETCH(int, code);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, lines);
        TestDatabase db;
        SaveSetting("Initialize", "InstallDir", m_install.path());
        OracleSqlite::setClock(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
        fixtures(db);
        qint16 c = qint16(code);
        QVERIFY2(ShowReport(c, texts[0], texts[1], texts[2], texts[3]), qPrintable(db.msgs.texts().join(" / ")));
        QVERIFY(db.msgs.boxes.isEmpty());
        const QString text = FrmPrint::existing()->report()->pageTexts().join('\n');
        const QStringList got = text.split('\n');
        // A line, or lines that follow one another (nothing printed between them).
        for (const QString& l : lines)
            QVERIFY2(l.contains('\n') ? text.contains(l) : got.contains(l), qPrintable(l + "\n---\n" + text));
        OracleSqlite::setClock(QDateTime());
    }

    // The viewer opens on the top of page 1: the title and the column heads are in view.
    void viewerOpensAtTheTopOfThePage()
    {
        TestDatabase db;
        SaveSetting("Initialize", "InstallDir", m_install.path());
        fixtures(db);
        qint16 code = 11;
        QString p1 = "33043", p2 = "'20240101'", p3 = "'20240331'", p4 = "sdemcu";
        QVERIFY(ShowReport(code, p1, p2, p3, p4));
        FrmPrint* viewer = FrmPrint::existing();
        viewer->resize(1000, 600);
        viewer->show();
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        auto* view = viewer->CrystalActiveXReportViewer1->findChild<QGraphicsView*>();
        QVERIFY(view);
        // The page laid out in the view, taller than it.
        QTRY_VERIFY(view->verticalScrollBar()->maximum() > view->verticalScrollBar()->minimum());
        const auto pageTopInView = [view] {
            double pageTop = 1e9;
            for (QGraphicsItem* item : view->scene()->items())
                pageTop = std::min(pageTop, item->sceneBoundingRect().top());
            return view->mapFromScene(QPointF(0, pageTop)).y();
        };
        QTRY_VERIFY2(pageTopInView() >= 0 && pageTopInView() < 40, qPrintable(QString::number(pageTopInView())));
        viewer->close();
    }

    void customerFoundWithApostrophePrintsTheirLedger()
    {
        TestDatabase db;
        SaveSetting("Initialize", "InstallDir", m_install.path());
        fixtures(db);
        LoginState s;
        s.gDeptName = "전산";
        SetLoginState(s);
        bool shown = false;
        FrmPrint::setModalHook([&](FrmPrint*) { shown = true; });
        FrmPrint1 w;
        w.Form_Load();
        w.TxtCust->setText("오'키");
        QTest::keyClick(w.TxtCust, Qt::Key_Return);
        QCOMPARE(w.CboCust->currentText(), QString("33050 [오'키 목장]"));
        w.Dt_1->setDate(QDate(2024, 3, 1));
        w.Dt_2->setDate(QDate(2024, 3, 31));
        w.Opt1[report::ledger]->setChecked(true);
        w.CmdPrint_Click();
        FrmPrint::setModalHook({});
        QVERIFY(shown);
        const QString text = FrmPrint::existing()->report()->pageTexts().join('\n');
        QVERIFY2(text.contains("거래처: 33050 오'키 목장\n2024-03-05\t매출\t양돈사료\t4\t66,000\t0\n거래처 계\t\t\t4\t66,000\t0"), qPrintable(text));
        QVERIFY(!text.contains("한빛농장"));
        ResetLoginState();
    }
};

XOV_TEST_CLASS(TestReportDefs)
#include "tst_reportdefs.moc"
