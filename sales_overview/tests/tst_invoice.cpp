// The invoice of page 0: order numbers collected by a drag over the quick grid (each once, in the
// rows' order, the total row adding nothing), the copies asked, and the invoice form printed by
// report code 30 with one order a page.
#include "appsettings.h"
#include "dailysalespage.h"
#include "dailysalesquery.h"
#include "flexgrid.h"
#include "report.h"
#include "reportdef.h"
#include "sale2filterbar.h"
#include "salesrows.h"
#include "testmain.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace DailyQuickColumn = dailysales::DailyQuickColumn;

namespace {
const QColor kTint{200, 255, 255};
const QColor kWhite{255, 255, 255};

struct Window {
    std::unique_ptr<FrmSale2> w;
    DailySalesPage* page;
    Window()
        : w(OpenSalesOverview(invoiceUser()))
        , page(w->Page0)
    {
        w->resize(1280, 700);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    static Sale2User invoiceUser()
    {
        Sale2User u;
        u.dept = QStringLiteral("영업관리");
        return u;
    }
    // The quick grid with the lines' order numbers and the total row.
    void lines(const QStringList& orders)
    {
        FlexGrid& g = *page->Msfg01;
        g.setRows(int(orders.size()) + 2);
        for (int r = 1; r <= orders.size(); ++r) {
            g.setTextMatrix(r, DailyQuickColumn::Day, QStringLiteral("2024-05-20"));
            g.setTextMatrix(r, DailyQuickColumn::Order, orders[r - 1]);
        }
        g.setTextMatrix(int(orders.size()) + 1, DailyQuickColumn::Day, QStringLiteral("합계"));
    }
    QString list() const { return w->Lbl문서번호->text(); }
};
} // namespace

class TestInvoice : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_install;

private slots:
    void initTestCase() { QVERIFY(QFile::link(QStringLiteral(XOV_REPORT_SOURCE), m_install.filePath("report"))); }
    void cleanup() { SetReportPrinterHook({}); }

    void collect_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("list");
        QTest::newRow("down") << 1 << 5 << "31234,1234,5001";
        QTest::newRow("up") << 5 << 1 << "31234,1234,5001";
        QTest::newRow("one order's lines") << 1 << 2 << "31234";
        QTest::newRow("a number inside a longer one") << 2 << 3 << "31234,1234";
        QTest::newRow("ending on the total row") << 4 << 6 << "1234,5001";
        QTest::newRow("the total row alone") << 6 << 6 << "";
    }
    void collect()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, list);
        TestDatabase db;
        Window x;
        x.lines({"31234", "31234", "1234", "1234", "5001"});
        x.page->Chk거래명세표->setChecked(true);
        DragOver(*x.page->Msfg01, from, 2, to, 2);
        QCOMPARE(x.list(), list);
        FlexGrid& g = *x.page->Msfg01;
        for (int r = 1; r < g.Rows(); ++r)
            QCOMPARE(g.CellBackColor(r, DailyQuickColumn::Order), r >= std::min(from, to) && r <= std::max(from, to) ? kTint : kWhite);
        // A release with the box cleared empties the list and keeps the tints.
        x.page->Chk거래명세표->setChecked(false);
        DragOver(g, 1, 2, 1, 2);
        QCOMPARE(x.list(), QString());
        QCOMPARE(g.CellBackColor(std::min(from, to), DailyQuickColumn::Order), kTint);
        QCOMPARE(db.msgs.texts(), QStringList{});
    }

    // The copies box: above 2 two copies, anything below 1, no number or Cancel prints nothing.
    void copies_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<int>("copies");   // 0: nothing printed
        QTest::newRow("1") << QVariant("1") << 1;
        QTest::newRow("3") << QVariant("3") << 2;
        QTest::newRow("1.5") << QVariant("1.5") << 2;
        QTest::newRow("0") << QVariant("0") << 0;
        QTest::newRow("-1") << QVariant("-1") << 0;
        QTest::newRow("letters") << QVariant("ab") << 0;
        QTest::newRow("cancel") << QVariant() << 0;
    }
    void copies()
    {
        QFETCH(QVariant, answer);
        QFETCH(int, copies);
        TestDatabase db;
        SaveSetting("Initialize", "InstallDir", m_install.path());
        AddStoresAndCustomers(db);
        AddOrderLine(db, OrderLine{.doco = 31234, .day = QDate(2024, 5, 20)});
        QTemporaryDir out;
        int printed = 0;
        SetReportPrinterHook([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(out.filePath("invoice.pdf"));
            printed = printer.copyCount();
        });
        Window x;
        x.w->Filters->DTPicker1->setDate(QDate(2024, 5, 1));
        x.w->Filters->DTPicker2->setDate(QDate(2024, 5, 31));
        x.lines({"31234"});
        x.page->Chk거래명세표->setChecked(true);
        DragOver(*x.page->Msfg01, 1, 2, 1, 2);
        db.msgs.inputs.enqueue(answer.isNull() ? std::optional<QString>() : std::optional<QString>(answer.toString()));
        x.page->Cmd거래명세표_Click();
        QCOMPARE(db.msgs.inputPrompts, QStringList{"인쇄매수를 입력하세요."});
        QCOMPARE(db.msgs.texts(), QStringList{});
        QCOMPARE(QFileInfo::exists(out.filePath("invoice.pdf")), copies > 0);
        if (copies)
            QCOMPARE(LastReportCall().copies, copies);
    }

    // Two orders, one a page, with their lines and totals; the tints gone, the list kept. An empty
    // list and a missing form show their boxes.
    void print()
    {
        TestDatabase db;
        SaveSetting("Initialize", "InstallDir", m_install.path());
        AddStoresAndCustomers(db);
        AddOrderLine(db, OrderLine{.doco = 31234, .lnid = 1, .day = QDate(2024, 5, 20), .amount = 500000});
        AddOrderLine(db, OrderLine{.doco = 31234, .lnid = 2, .day = QDate(2024, 5, 20), .amount = 300000, .tax = "  "});
        AddOrderLine(db, OrderLine{.doco = 1234, .lnid = 1, .day = QDate(2024, 5, 21), .an8 = 30013, .store = "14220",
                                   .amount = 200000});
        AddOrderLine(db, OrderLine{.doco = 1234, .lnid = 2, .day = QDate(2024, 6, 2), .an8 = 30013, .store = "14220"});
        QTemporaryDir out;
        SetReportPrinterHook([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(out.filePath("invoice.pdf"));
        });
        Window x;
        x.w->Filters->DTPicker1->setDate(QDate(2024, 5, 1));
        x.w->Filters->DTPicker2->setDate(QDate(2024, 5, 31));
        x.lines({"31234", "1234"});
        x.page->Cmd거래명세표_Click();
        QCOMPARE(db.msgs.texts(), QStringList{"문서번호가 선택되지 않았습니다."});
        db.msgs.clear();
        x.page->Chk거래명세표->setChecked(true);
        DragOver(*x.page->Msfg01, 1, 2, 2, 2);
        QCOMPARE(x.list(), QStringLiteral("31234,1234"));
        db.msgs.inputs.enqueue(QStringLiteral("1"));
        x.page->Cmd거래명세표_Click();
        QCOMPARE(db.msgs.texts(), QStringList{});
        QVERIFY(QFileInfo(out.filePath("invoice.pdf")).size() > 0);
        const QString printed = QDir::temp().filePath(QStringLiteral("tst_invoice.pdf"));
        QFile::remove(printed);
        QVERIFY(QFile::copy(out.filePath("invoice.pdf"), printed));
        qInfo("invoice: %s", qPrintable(printed));
        QCOMPARE(x.page->Msfg01->CellBackColor(1, DailyQuickColumn::Order), kWhite);
        QCOMPARE(x.list(), QStringLiteral("31234,1234"));
        const ReportCall& call = LastReportCall();
        QCOMPARE(call.code, qint16(30));
        QCOMPARE(call.output, ReportOutput::Printer);
        ReportDefinition def;
        QString error;
        QVERIFY2(LoadReportDefinition(AppPaths::reportDir() + "/" + call.file, &def, &error), qPrintable(error));
        ReportDocument doc;
        QVERIFY2(doc.run(def, call.params, Db::Erp, &error), qPrintable(error));
        const QStringList pages = doc.pageTexts();
        QCOMPARE(pages.size(), 2);
        QVERIFY2(pages[0].contains("2024-05-21\t2101M1B\t양돈 자돈사료\t1,000\tKG"), qPrintable(pages[0]));
        QVERIFY(!pages[0].contains("2024-06-02"));
        QVERIFY2(pages[0].contains("주문번호 1234    거래처 30013 솔밭축산") && pages[0].contains("전주영업소"), qPrintable(pages[0]));
        QVERIFY2(pages[0].contains("합    계\t\t\t1,000\t\t1,000\t\t200,000\t20,000\t220,000"), qPrintable(pages[0]));
        QVERIFY2(pages[1].contains("주문번호 31234    거래처 30012 은빛농장"), qPrintable(pages[1]));
        QVERIFY2(pages[1].contains("합    계\t\t\t2,000\t\t2,000\t\t800,000\t50,000\t850,000"), qPrintable(pages[1]));
        // Without the form: its box, the tints stay.
        QFile::rename(out.filePath("invoice.pdf"), out.filePath("first.pdf"));
        SaveSetting("Initialize", "InstallDir", out.path());
        DragOver(*x.page->Msfg01, 1, 2, 1, 2);
        db.msgs.inputs.enqueue(QStringLiteral("1"));
        x.page->Cmd거래명세표_Click();
        QCOMPARE(db.msgs.texts(), QStringList{"거래원장파일이 존재하지 않습니다."});
        QCOMPARE(x.page->Msfg01->CellBackColor(1, DailyQuickColumn::Order), kTint);
        QCOMPARE(x.list(), QStringLiteral("31234"));
    }
};

XOV_TEST_CLASS(TestInvoice)
#include "tst_invoice.moc"
