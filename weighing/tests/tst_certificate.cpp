// The weighing certificate of page 0: the pass selected in the grid rendered from the report
// folder's definition, the refusals, the frame and its close button.
#include "appsettings.h"
#include "certificate.h"
#include "flexgrid.h"
#include "frmprint.h"
#include "page_receipts.h"
#include "reportdef.h"
#include "testmain.h"
#include "weighingtest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using weighing::px;

namespace {

// The passes are stored with the day in this slashed form, while the receipts below take
// "20180703".
const QString kDay = QStringLiteral("2018/07/03");

// An install folder of its own with the install folder setting pointed at it; its report folder
// holds the certificate definition unless the test wants it missing.
struct InstallFolder {
    // The folder is deleted together with this object, so a test must keep its InstallFolder alive
    // until its last certificate has been rendered.
    QTemporaryDir dir;
    explicit InstallFolder(bool withDefinition = true)
    {
        QDir(dir.path()).mkpath(QStringLiteral("report"));
        SaveSetting(QStringLiteral("Initialize"), QStringLiteral("InstallDir"), dir.path());
        if (withDefinition) {
            // The tests work on a copy of the real definition, so overwrite() can spoil it without
            // touching the source tree.
            const QString source = QFINDTESTDATA("../../reports/계량증명서.rpt");
            QVERIFY(!source.isEmpty());
            QVERIFY(QFile::copy(source, definitionPath()));
        }
    }
    QString definitionPath() const { return dir.path() + QStringLiteral("/report/계량증명서.rpt"); }
    void overwrite(const QByteArray& json) const
    {
        QFile f(definitionPath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(json);
    }
};

// The weighing room on page 0, queried for `day`.
std::unique_ptr<FrmSale2Truck> queried(const QDate& day, const QString& dept = QStringLiteral("구매"))
{
    // The page and the day are set before the query runs, so the grid is filled when the window is
    // returned. The caller owns the window, and the pointers taken from its pages end with it.
    auto w = OpenWeighingRoom(dept);
    w->SSTab1->setCurrentIndex(FrmSale2Truck::PageReceiptsIndex);
    w->DTPicker1->setDate(day);
    w->CmdQry_Click();
    return w;
}

// The grid row showing the pass of `car` at `in`.
int rowOf(FlexGrid* g, const QString& car, const QString& in)
{
    // Row 0 is the header, so the search starts at 1. The car alone would not do, since one truck
    // can pass twice in a day. Without a match the result is -1.
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, ReceiptColumn::Vehicle) == car && g->TextMatrix(r, ReceiptColumn::InTime) == in)
            return r;
    return -1;
}

// Selects the row with a click and presses the certificate button.
void certificateOf(FrmSale2Truck& w, int row)
{
    w.Page0->Msfg->setRow(row);
    w.Page0->Cmd계량증명서->click();
}

QStringList certificateLines(const WeighingCertificate* c)
{
    // Joining the pages and splitting again gives one entry per printed line, whatever the page. A
    // caption and its value share a line with a tab between them, so the tests compare whole lines
    // such as "차량번호\t4521". Without a report the list is empty.
    return c->report() ? c->report()->pageTexts().join(QLatin1Char('\n')).split(QLatin1Char('\n')) : QStringList();
}

} // namespace

// The tests fill a TestDatabase, open the weighing room on it and press the page's real button.
// Message boxes are read back from db.msgs, so an empty list there proves that nothing was
// reported, and an exact list proves that no second box followed.
class TestWeighingCertificate : public QObject {
    Q_OBJECT

private slots:
    // Checked before and after each test, so that a busy cursor left behind is charged to the test
    // that left it.
    void init() { QVERIFY(!QApplication::overrideCursor()); }
    void cleanup() { QVERIFY(!QApplication::overrideCursor()); }

    void certificateOfTheSelectedPass_data()
    {
        QTest::addColumn<QString>("car");
        QTest::addColumn<bool>("receipt");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("absent");
        // These lines come from the pass and must appear with or without a receipt; the net weight
        // is 30,000 - 12,000 = 18,000 kg.
        const QStringList common{"계량증명서", "출고시간\t14:25", "총중량\t30,000 kg", "공차중량\t12,000 kg",
                                 "실중량\t18,000 kg", "위와 같이 계량하였음을 증명합니다.", "2018-07-03",
                                 "계량일자\t2018/07/03", "입고시간\t09:12"};
        // The certificate number joins the day, the car and the entry time: 20180703, 4521 and
        // 09:12.
        QTest::newRow("with its receipt")
            << "4521" << true
            << common + QStringList{"증명번호: 20180703-4521-09:12", "차량번호\t4521", "원료명\t옥수수",
                                    "모선/거래처\tOCEAN STAR", "송장량\t18,050 kg"}
            << QStringList{"원료명\t대두박", "입고시간\t15:40"};
        // A missing receipt does not stop the certificate; just the material, the ship and the
        // invoice weight are left out.
        QTest::newRow("without a receipt")
            << "4521" << false << common + QStringList{"차량번호\t4521"}
            << QStringList{"원료명\t옥수수", "원료명\t대두박", "모선/거래처\tOCEAN STAR", "송장량\t18,050 kg"};
        // An apostrophe would end a quoted SQL text early, so this row holds only while the car
        // number reaches the queries as a value.
        QTest::newRow("apostrophe in the car number")
            << "45'21" << true << common + QStringList{"차량번호\t45'21", "원료명\t옥수수"} << QStringList{"원료명\t대두박"};
    }
    void certificateOfTheSelectedPass()
    {
        QFETCH(QString, car);
        QFETCH(bool, receipt);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, absent);
        TestDatabase db;
        InstallFolder install;
        AddPass(db, kDay, "입고", car, "09:12", "14:25", 30000, 12000);
        // The same truck again that afternoon, and a receipt of the same time on the next day.
        AddPass(db, kDay, "입고", car, "15:40", "16:10", 31000, 12000);
        // It shares car and time with the wanted receipt and differs in the day and the material,
        // so 대두박 on the certificate would mean that the day was ignored in the match.
        AddReceipt(db, {car, "20180704", "09:12", "대두박"});
        // The invoice weight of 18,050 differs from the net weight of 18,000 on purpose of the
        // check: neither line can pass for the other.
        if (receipt)
            AddReceipt(db, {.car = car, .day = "20180703", .time = "09:12", .material = "옥수수", .ship = "OCEAN STAR",
                            .invoice = 18050, .gross = 30000});
        auto w = queried(QDate(2018, 7, 3));
        const int row = rowOf(w->Page0->Msfg, car, "09:12");
        // Rules out both the -1 of a failed search and the header row.
        QVERIFY(row > 0);

        certificateOf(*w, row);

        WeighingCertificate* c = w->Page0->Fme계량증명서;
        QVERIFY(db.msgs.boxes.isEmpty());
        // isHidden() tells the frame's own state even in a window that is not on screen.
        // isVisible() also needs its parents shown, so the tests that use it call show() first.
        QVERIFY(!c->isHidden());
        QCOMPARE(c->report()->pageCount(), 1);
        const QStringList lines = certificateLines(c);
        for (const QString& l : shown)
            QVERIFY2(lines.contains(l), qPrintable(l + "\n---\n" + lines.join('\n')));
        for (const QString& l : absent)
            QVERIFY2(!lines.contains(l), qPrintable(l + "\n---\n" + lines.join('\n')));
        QCOMPARE(c->CrystalActiveXReportViewer1->zoomFactor(), 1.0);
        // The print button is disabled until a report is there; frameLayout checks the other half.
        QVERIFY(c->Cmd인쇄->isEnabled());
    }

    // A missing exit time and one made of blanks must both count as a truck still on the premises.
    void passThatHasNotLeftIsRefused_data()
    {
        QTest::addColumn<QVariant>("out");
        QTest::newRow("no exit time") << QVariant();
        QTest::newRow("blanks") << QVariant(QStringLiteral("   "));
    }
    void passThatHasNotLeftIsRefused()
    {
        QFETCH(QVariant, out);
        TestDatabase db;
        InstallFolder install;
        AddPass(db, kDay, "입고", "4521", "09:12", out, 30000, QVariant());
        auto w = queried(QDate(2018, 7, 3));
        certificateOf(*w, 1);
        QCOMPARE(db.msgs.texts(), QStringList{"출고가 되지 않았습니다."});
        QVERIFY(w->Page0->Fme계량증명서->isHidden());
        // The refusal comes before anything is rendered, so the frame holds no report at all.
        QVERIFY(!w->Page0->Fme계량증명서->report());
    }

    // Three states of the grid that would otherwise end differently: nothing selected, a pass that
    // can be certified and one that has not left. All must give the same message, which fixes the
    // order of the checks: the definition file first, then the selection and the exit time.
    void missingDefinitionComesFirst_data()
    {
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("out");
        QTest::newRow("header row only") << false << "14:25";
        QTest::newRow("pass that has left") << true << "14:25";
        QTest::newRow("pass that has not left") << true << " ";
    }
    void missingDefinitionComesFirst()
    {
        QFETCH(bool, passes);
        QFETCH(QString, out);
        TestDatabase db;
        // The report folder exists but is empty, so the file itself is what is missing.
        InstallFolder install(false);
        if (passes)
            AddPass(db, kDay, "입고", "4521", "09:12", out, 30000, 12000);
        auto w = queried(QDate(2018, 7, 3));
        if (passes)
            w->Page0->Msfg->setRow(1);
        // Confirms the starting point: with the header alone the selection is on row 0, which
        // would bring up the "select a truck" message if the file were there.
        QCOMPARE(w->Page0->Msfg->RowSel(), passes ? 1 : 0);
        w->Page0->Cmd계량증명서->click();
        QCOMPARE(db.msgs.texts(), QStringList{"계량증명서파일이 없습니다."});
        QVERIFY(w->Page0->Fme계량증명서->isHidden());
    }

    void nothingHappens_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<bool>("passes");
        QTest::newRow("department 영업") << "영업" << true;
    }
    void nothingHappens()
    {
        QFETCH(QString, dept);
        QFETCH(bool, passes);
        TestDatabase db;
        InstallFolder install;
        if (passes)
            AddPass(db, kDay, "입고", "4521", "09:12", "14:25", 30000, 12000);
        auto w = queried(QDate(2018, 7, 3), dept);
        QCOMPARE(w->Page0->Msfg->Rows(), passes ? 2 : 1);
        if (passes)
            w->Page0->Msfg->setRow(1);
        // The button is hidden from other departments; its handler refuses them as well.
        QCOMPARE(w->Page0->Cmd계량증명서->isHidden(), dept != "구매");
        // click() works on a hidden button, as only a disabled one ignores it. The handler
        // therefore really runs, and the silence checked below is its own doing.
        w->Page0->Cmd계량증명서->click();
        QVERIFY(db.msgs.boxes.isEmpty());
        QVERIFY(w->Page0->Fme계량증명서->isHidden());
        QVERIFY(!w->Page0->Fme계량증명서->report());
    }

    // Without a selected pass the button says why nothing is shown.
    void noPassSelected_data()
    {
        QTest::addColumn<bool>("passes");
        QTest::newRow("header row only") << false;
        QTest::newRow("header row selected") << true;
    }
    void noPassSelected()
    {
        QFETCH(bool, passes);
        TestDatabase db;
        InstallFolder install;
        if (passes)
            AddPass(db, kDay, "입고", "4521", "09:12", "14:25", 30000, 12000);
        auto w = queried(QDate(2018, 7, 3));
        QCOMPARE(w->Page0->Msfg->Rows(), passes ? 2 : 1);
        // The header is selected explicitly, so in the second case a pass is listed but not
        // chosen; the button must not fall back to the first pass.
        w->Page0->Msfg->setRow(0);
        w->Page0->Cmd계량증명서->click();
        QCOMPARE(db.msgs.texts(), QStringList{"계량증명서를 발행할 차량을 목록에서 선택하세요."});
        QVERIFY(w->Page0->Fme계량증명서->isHidden());
        QVERIFY(!w->Page0->Fme계량증명서->report());
    }

    // The certificate lies inside the window at the window's default size and at any size the
    // user gives it; on a window wide and tall enough it stands at its design place.
    void frameInsideTheWindow_data()
    {
        QTest::addColumn<QSize>("size");   // empty: the size the load gives
        QTest::newRow("default size") << QSize();
        QTest::newRow("1280 x 740") << QSize(1280, 740);
        QTest::newRow("800 x 600") << QSize(800, 600);
        QTest::newRow("narrow and low") << QSize(520, 420);
        QTest::newRow("1700 x 1000") << QSize(1700, 1000);
    }
    void frameInsideTheWindow()
    {
        QFETCH(QSize, size);
        TestDatabase db;
        InstallFolder install;
        AddPass(db, kDay, "입고", "4521", "09:12", "14:25", 30000, 12000);
        auto w = queried(QDate(2018, 7, 3));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // A default QSize is -1 x -1 and so not valid, which leaves the first case at the size the
        // window loaded with.
        if (size.isValid())
            w->resize(size);
        // Delivers the pending resize events, so that the frame is placed for the new size before
        // the certificate is shown.
        QCoreApplication::processEvents();
        WeighingCertificate* c = w->Page0->Fme계량증명서;
        certificateOf(*w, 1);
        QVERIFY(c->isVisible());
        // The frame's position is relative to its parent, so it is mapped to the window before
        // comparing. The viewer and the close button are checked against the frame, since a frame
        // made smaller must still hold them both.
        const auto inside = [&] {
            const QRect frame(c->mapTo(w.get(), QPoint(0, 0)), c->size());
            QVERIFY2(w->rect().contains(frame),
                     qPrintable(QStringLiteral("frame %1,%2 %3x%4 in window %5x%6")
                                    .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                                    .arg(w->width()).arg(w->height())));
            const QRect viewer(c->CrystalActiveXReportViewer1->mapTo(c, QPoint(0, 0)),
                               c->CrystalActiveXReportViewer1->size());
            QVERIFY(c->rect().contains(viewer));
            QVERIFY(c->rect().contains(c->Cmd계량증명서닫기->geometry()));
        };
        inside();
        if (size == QSize(1700, 1000)) {
            // The design needs 15120 + 4905 = 20025 twips of width, and of the sizes listed just
            // this one is checked for the exact place. The top is 1140 less the tab row, because
            // the geometry counts from the frame's parent.
            QCOMPARE(c->geometry(), QRect(px(15120), px(1140 - weighing::kTabRowTwips), px(4905), px(8925)));
            QCOMPARE(c->CrystalActiveXReportViewer1->geometry(), QRect(px(30), px(120), px(4815), px(8775)));
        }
        // Narrowed while shown, the frame follows.
        w->resize(640, 480);
        QCoreApplication::processEvents();
        inside();
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void dragSelectionGivesTheRowWhereItEnds()
    {
        TestDatabase db;
        InstallFolder install;
        // Five passes with equal times differ in the car alone; with the header they make the six
        // rows checked below.
        for (const char* car : {"1101", "2202", "3303", "4404", "5505"})
            AddPass(db, kDay, "입고", car, "08:00", "09:00", 20000, 8000);
        auto w = queried(QDate(2018, 7, 3));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        FlexGrid* g = w->Page0->Msfg;
        QCOMPARE(g->Rows(), 6);
        // The grid's model does not count the header, so grid row 5 is model row 4. Any column
        // would do for the click point, but the row must be laid out on screen, hence the show()
        // above.
        const auto centre = [g](int row) { return g->visualRect(g->gridModel()->index(row - 1, 3)).center(); };
        QTest::mousePress(g->viewport(), Qt::LeftButton, {}, centre(5));
        QTest::mouseMove(g->viewport(), centre(2));
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, centre(2));
        // After a drag upwards Row() stays where the button went down and RowSel() is where it
        // came up; the certificate must follow RowSel().
        QCOMPARE(g->Row(), 5);
        QCOMPARE(g->RowSel(), 2);
        // The cars are read from the grid and not assumed, because passes with equal times give no
        // order to rely on.
        const QString second = g->TextMatrix(2, ReceiptColumn::Vehicle);
        const QString fifth = g->TextMatrix(5, ReceiptColumn::Vehicle);
        QVERIFY(second != fifth);

        w->Page0->Cmd계량증명서->click();

        const QStringList lines = certificateLines(w->Page0->Fme계량증명서);
        QVERIFY2(lines.contains("차량번호\t" + second), qPrintable(lines.join('\n')));
        QVERIFY(!lines.contains("차량번호\t" + fifth));
        QVERIFY(w->Page0->Fme계량증명서->isVisible());
    }

    void closeKeepsTheReportAndTheNextReplacesIt()
    {
        TestDatabase db;
        InstallFolder install;
        AddPass(db, kDay, "입고", "4521", "09:12", "14:25", 30000, 12000);
        AddPass(db, kDay, "입고", "7788", "10:05", "10:40", 25000, 9000);
        auto w = queried(QDate(2018, 7, 3));
        WeighingCertificate* c = w->Page0->Fme계량증명서;

        certificateOf(*w, rowOf(w->Page0->Msfg, "4521", "09:12"));
        QVERIFY(!c->isHidden());
        // Closing hides the frame and keeps its report, so the lines can still be read from it
        // afterwards.
        c->Cmd계량증명서닫기->click();
        QVERIFY(c->isHidden());
        QVERIFY(certificateLines(c).contains("차량번호\t4521"));

        certificateOf(*w, rowOf(w->Page0->Msfg, "7788", "10:05"));
        QVERIFY(!c->isHidden());
        const QStringList lines = certificateLines(c);
        QVERIFY(lines.contains("차량번호\t7788"));
        // 25,000 - 9,000 = 16,000 kg, unlike the 18,000 kg of the first pass, so a leftover weight
        // would show.
        QVERIFY(lines.contains("실중량\t16,000 kg"));
        QVERIFY(!lines.contains("차량번호\t4521"));
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // Each definition fails one stage later than the one before: reading the JSON, looking for the
    // parameters the page supplies, matching the names in the SQL, and running the query.
    void engineFailureLeavesTheFrameAsItWas_data()
    {
        QTest::addColumn<QByteArray>("definition");
        QTest::addColumn<QString>("box");
        // The full set of four parameters, used by the last two cases so that they get past the
        // parameter check. The second case spells out its own list without 입고시분.
        const QByteArray params = R"("parameters":[{"name":"car"},{"name":"dt1"},{"name":"dt2"},{"name":"입고시분"}])";
        QTest::newRow("unreadable") << QByteArray("{ not json") << "리포트 파일의 형식이 잘못되었습니다";
        QTest::newRow("parameter not declared")
            << QByteArray(R"({"parameters":[{"name":"car"},{"name":"dt1"},{"name":"dt2"}],"sql":"select 1 a from dual","columns":[{"field":"a"}]})")
            << "리포트 계량증명서.rpt에 매개변수 입고시분이(가) 없습니다.";
        QTest::newRow("query names an unknown parameter")
            << QByteArray("{" + params + R"(,"sql":"select 1 a from dual where :truck = 1","columns":[{"field":"a"}]})")
            << "정의되지 않은 매개변수가 있습니다: truck";
        // The database's wording is not fixed here; it is enough that the message names the table.
        QTest::newRow("query fails")
            << QByteArray("{" + params + R"(,"sql":"select a from no_such_table where a = :car","columns":[{"field":"a"}]})")
            << "no_such_table";
    }
    void engineFailureLeavesTheFrameAsItWas()
    {
        QFETCH(QByteArray, definition);
        QFETCH(QString, box);
        TestDatabase db;
        InstallFolder install;
        AddPass(db, kDay, "입고", "4521", "09:12", "14:25", 30000, 12000);
        AddPass(db, kDay, "입고", "7788", "10:05", "10:40", 25000, 9000);
        auto w = queried(QDate(2018, 7, 3));
        WeighingCertificate* c = w->Page0->Fme계량증명서;
        certificateOf(*w, rowOf(w->Page0->Msfg, "4521", "09:12"));
        QVERIFY(!c->isHidden());

        // The file changes between two certificates of the same window, so the second fails only
        // if the definition is read again each time.
        install.overwrite(definition);
        certificateOf(*w, rowOf(w->Page0->Msfg, "7788", "10:05"));

        QCOMPARE(db.msgs.boxes.size(), 1);
        QVERIFY2(db.msgs.texts().constFirst().contains(box), qPrintable(db.msgs.texts().constFirst()));
        QVERIFY(!c->isHidden());
        // The frame still shows the first truck: a failed report must not clear or half replace
        // the one on display.
        QVERIFY(certificateLines(c).contains("차량번호\t4521"));
    }

    void frameLayout()
    {
        TestDatabase db;
        // No query and no install folder are needed, as the frame is built with the window and
        // waits hidden.
        auto w = OpenWeighingRoom(QStringLiteral("구매"));
        WeighingCertificate* c = w->Page0->Fme계량증명서;
        QVERIFY(c->isHidden());
        QCOMPARE(c->size(), QSize(px(4905), px(8925)));
        QCOMPARE(c->CrystalActiveXReportViewer1->geometry(), QRect(px(30), px(120), px(4815), px(8775)));
        QPushButton* x = c->Cmd계량증명서닫기;
        QCOMPARE(x->text(), QStringLiteral("X"));
        QVERIFY(x->font().bold());
        QCOMPARE(x->font().pointSize(), 12);
        // The close button is a square of 255 twips flush with the top right corner, so its left
        // edge is the frame's width less its own.
        QCOMPARE(x->geometry(), QRect(c->width() - px(255), 0, px(255), px(255)));
        // The two lines are one pixel high each and lie directly under one another along the top
        // edge.
        QCOMPARE(c->Line1->geometry(), QRect(0, 0, c->width(), 1));
        QCOMPARE(c->Line2->geometry(), QRect(0, 1, c->width(), 1));
        QVERIFY(!c->Cmd인쇄->isEnabled());
    }
};

XOV_TEST_CLASS(TestWeighingCertificate)
#include "tst_certificate.moc"
