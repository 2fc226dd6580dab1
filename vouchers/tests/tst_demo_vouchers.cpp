// The card part of the demo database: the card company's rows of most approvals and its sample
// workbook, which the upload page loads and of which the save stores the two thirds not stored yet.
#include "appsettings.h"
#include "demodatabase.h"
#include "demo_keys.h"
#include "frmitcard.h"
#include "frmitsales.h"
#include "numberformat.h"
#include "page_cardholders.h"
#include "page_cardupload.h"
#include "page_salesbonds.h"
#include "recordset.h"
#include "engine.h"
#include "testmain.h"
#include "voucherrules.h"
#include "vouchertest.h"

#include <QApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <numeric>

namespace {
const QDate kToday(2024, 3, 5);

// The approvals of the part's own list (the common-work part stores approvals of its own cards).
#define OWN_APPROVALS "승인번호 between '30010000' and '30019999'"
#define OWN_SERVICE_ROWS "apv_no between '30010000' and '30019999'"

QVariant erp(const QString& sql)
{
    RecordSet rs;
    return OpenQuery(SqlBuilder(sql), rs) && !rs.eof() ? rs.value(0) : QVariant();
}

// The demo database of kToday (the database's clock at 10:00 that day) in `dir`, the settings and
// the main connection pointed at it; the generator's error, empty when it was made.
QString openDemo(const QTemporaryDir& dir)
{
    ResetConnectionsForTests();
    AppPaths::useSettingsFile(dir.filePath(QStringLiteral("DEZ.ini")));
    AppPaths::init(dir.path());
    QString error;
    if (!CopyDemoDatabase(dir.path(), kToday, QTime(10, 0), &error))
        return error.isEmpty() ? QStringLiteral("no demo database") : error;
    OpenErpConnection();
    return QString();
}
// When the environment variable names a file: the window shown as on a 1280 x 768 screen, its
// query run again, `arrange` applied, and its picture saved there.
void shoot(FrmActBiz& w, const char* variable, const std::function<void(FrmActBiz&)>& arrange = {})
{
    const QString shot = qEnvironmentVariable(variable);
    if (shot.isEmpty())
        return;
    QApplication::setFont(QFont(QStringLiteral("NanumGothic"), 9));
    QApplication::setFont(QFont(QStringLiteral("NanumBarunGothic"), 9), "FlexGrid");
    w.resize(1270, 700);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.CmdQry->click();
    if (arrange)
        arrange(w);
    QVERIFY(w.grab().save(shot));
}
} // namespace

class TestDemoVouchers : public QObject {
    Q_OBJECT

private slots:
    void sampleLoadsAndSaves()
    {
        TestDatabase db(false);
        QTemporaryDir dir;
        const QString error = openDemo(dir);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        const QList<DemoCardApproval> approvals = DemoCardApprovals(kToday);
        QCOMPARE(approvals.size(), 240);
        QVERIFY(approvals.first().day >= kToday.addDays(-60));
        QVERIFY(approvals.last().day < kToday);
        QCOMPARE(erp("select count(*) from tesmar.biz카드사내역 where " OWN_APPROVALS).toInt(), 140);
        QCOMPARE(erp("select count(distinct 입력자) from tesmar.biz카드사내역 where " OWN_APPROVALS).toInt(), 1);
        bool owned = false;
        for (const DemoPartKeys& p : DemoKeyTable())
            owned = owned || (p.part == QStringLiteral("vouchers") && p.owns.contains(QStringLiteral("tesmar.biz카드사내역")));
        QVERIFY(owned);

        // DEM10001 of the department 전산 loads the sample and saves the 100 new approvals.
        auto w = OpenActBiz(QStringLiteral("전산"), QStringLiteral("DEM10001"));
        const QString sample = DemoCardSampleFile(dir.path());
        QVERIFY(QFile::exists(sample));
        db.msgs.files << sample;
        w->CardUpload->Cmd51->click();
        QVERIFY2(db.msgs.boxes.isEmpty(), qPrintable(db.msgs.texts().join('\n')));
        QCOMPARE(w->CardUpload->Msfg05->Rows(), 151);
        const DemoCardApproval& last = approvals.last();
        QCOMPARE(w->CardUpload->Msfg05->TextMatrix(150, CardUploadColumn::Date), last.day.toString(QStringLiteral("yyyy-MM-dd")));
        QCOMPARE(w->CardUpload->Msfg05->TextMatrix(150, CardUploadColumn::Number), last.number);
        QCOMPARE(w->CardUpload->Msfg05->TextMatrix(150, CardUploadColumn::Card), last.card);
        double total = 0;
        Decimal exact;
        for (int i = 90; i < 240; ++i) {
            total += approvals[i].amount;
            exact.addText(PlainNumberText(approvals[i].amount));
        }
        db.msgs.answers << MsgButton::Yes;
        w->CardUpload->Cmd53->click();
        QCOMPARE(db.msgs.texts().size(), 2);
        QCOMPARE(db.msgs.texts().last(), CardSaveReport(100, exact));
        QVERIFY(db.msgs.texts().last().contains(FormatNumber(total, QStringLiteral("#,##0"))));
        QCOMPARE(erp("select count(*) from tesmar.biz카드사내역 where " OWN_APPROVALS).toInt(), 240);
        QCOMPARE(erp("select sum(승인금액) from tesmar.biz카드사내역 where " OWN_APPROVALS).toDouble(),
                 std::accumulate(approvals.begin(), approvals.end(), 0.0, [](double s, const DemoCardApproval& a) { return s + a.amount; }));
        w.reset();
        CloseErpConnection();
    }
    // DEM10001 finds the pending approvals of the card service and sends them: a voucher each,
    // the missing merchants as suppliers, the sent and the cancelled-merchant rows left alone.
    // This month's approvals waiting for the run, those of the common-work part's cards too, are
    // on cards of the register and carry their holder's ERP login, so the run takes them all.
    void cardRunSendsThePending()
    {
        TestDatabase db(false);
        QTemporaryDir dir;
        const QString error = openDemo(dir);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(erp("select count(*) from tesmar.bizplay_카드정보").toInt(), 20);
        const QString thisMonth = QStringLiteral("a.erp_send is null and a.apv_dt like '%1%'").arg(kToday.toString(QStringLiteral("yyyyMM")));
        QVERIFY(erp("select count(*) from tesmar.bizplay_0411m a where " + thisMonth + " and not (" OWN_SERVICE_ROWS ")").toInt() > 0);
        QCOMPARE(erp("select count(*) from tesmar.bizplay_0411m a where " + thisMonth
                     + " and not exists (select 1 from tesmar.bizplay_카드정보 b where b.카드번호 = a.card_no)").toInt(), 0);
        QCOMPARE(erp("select count(*) from tesmar.bizplay_0411m a where " + thisMonth + " and a.ErpID is null").toInt(), 0);
        // The approvals the card service sent without the holder's number get it first, as the
        // common-work card page's "사번생성" gives it.
        QVERIFY(ExecuteStatement(Db::Erp, QStringLiteral("test"),
                                 SqlBuilder("update tesmar.bizplay_0411m set user_emp_cd = f_bizplay('9',user_id) "
                                            "where user_emp_cd is null and f_bizplay('9',user_id) is not null")));
        const QString due = QStringLiteral(
            "a.appr_sts = '9' and a.apv_dt >= '%1' "
            "and a.mest_biz_no not in (select 코드 from tesmar.code where 분류 = '17') "
            "and exists (select 1 from tesmar.biz카드사내역 c where c.승인일 = a.apv_dt and c.승인번호 = a.apv_no and c.승인금액 <> 0)")
                                .arg(kToday.addMonths(-2).toString(QStringLiteral("yyyyMMdd")));
        const int sent = erp("select count(*) from tesmar.bizplay_0411m where erp_send is not null").toInt();
        const int pending = erp("select count(*) from tesmar.bizplay_0411m a where a.erp_send is null and " + due).toInt();
        const int ownPending = erp("select count(*) from tesmar.bizplay_0411m a where a.erp_send is null and " + due
                                   + " and " OWN_SERVICE_ROWS).toInt();
        QVERIFY(ownPending >= 20);
        QVERIFY(pending > ownPending);
        LoginState s;
        s.gUserId = QStringLiteral("DEM10001");
        s.gDeptName = QStringLiteral("전산");
        SetLoginState(s);
        FrmITCard w;
        w.Form_Load();
        w.Txt승인일1->setText(kToday.addMonths(-2).toString(QStringLiteral("yyyyMMdd")));
        w.Txt승인일2->setText(kToday.toString(QStringLiteral("yyyyMMdd")));
        w.Cmd전송->click();
        const QString top = TopLine(w);
        QVERIFY2(top.endsWith(QString::number(pending) + QStringLiteral("건이 입력되었습니다.")), qPrintable(top));
        QCOMPARE(erp("select count(*) from tesmar.bizplay_0411m where erp_send is not null").toInt(), sent + pending);
        QCOMPARE(erp("select count(*) from tesmar.bizplay_0411m a where " + thisMonth + " and " + due).toInt(), 0);
        QCOMPARE(erp("select count(*) from proddta.f0411z1 where trim(vlpid) = 'BIZPLAY' and vlan8 > 0").toInt(), pending);
        QCOMPARE(erp("select count(*) from proddta.f0911z1").toInt(), pending);
        // Every voucher names a supplier of the address book; new ones from 200000 on.
        QCOMPARE(erp("select count(*) from proddta.f0411z1 a where vlan8 > 0 and not exists "
                     "(select 1 from proddta.f0101 b where b.aban8 = a.vlan8 and b.abat1 = 'V  ')").toInt(), 0);
        QVERIFY(erp("select count(*) from proddta.f0401").toInt() > 0);
        QVERIFY(db.msgs.texts().isEmpty());
        CloseErpConnection();
    }

    // DEM10001 sees this month's uploaded invoices on page 2 (one without a customer), loads the
    // sheet and saves its invoices not stored yet, and the sales run takes every pending invoice.
    void salesBondsAndRun()
    {
        TestDatabase db(false);
        QTemporaryDir dir;
        const QString error = openDemo(dir);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(erp("select count(*) from tesmar.엑셀매출전표 where 저장여부 <> 'N' and substr(저장여부,6,4) "
                     "not between '9301' and '9499'").toInt(), 0);
        const int thisMonth = erp("select count(*) from tesmar.엑셀매출전표 where 작성일 like '202403%'").toInt();
        QVERIFY(thisMonth >= 2);
        auto w = OpenActBiz(QStringLiteral("전산"), QStringLiteral("DEM10001"));
        w->Dtp1->setDate(kToday);
        w->CmdQry->click();
        QVERIFY2(db.msgs.boxes.isEmpty(), qPrintable(db.msgs.texts().join('\n')));
        QCOMPARE(w->Msfg07->Rows(), thisMonth + 2);
        QCOMPARE(w->Msfg07->TextMatrix(thisMonth + 1, SalesBondColumn::BusinessNo), QStringLiteral("합계"));
        int unnamed = 0;
        for (int r = 1; r <= thisMonth; ++r)
            unnamed += w->Msfg07->TextMatrix(r, SalesBondColumn::CustomerName).isEmpty() ? 1 : 0;
        QCOMPARE(unnamed, 1);

        const QString sample = DemoSalesBondSampleFile(dir.path());
        db.msgs.files << sample;
        w->SalesBonds->Cmd54->click();
        QVERIFY2(db.msgs.boxes.isEmpty(), qPrintable(db.msgs.texts().join('\n')));
        const int sheetRows = w->Msfg06->Rows() - 1;
        QVERIFY(sheetRows >= thisMonth);
        // XOV_SHOT names a file: the loaded sheet and the inquiry (from the total's caption to the
        // send marks) on a 1280 x 768 screen.
        shoot(*w, "XOV_SHOT", [](FrmActBiz& a) {
            FlexGrid& g = *a.Msfg07;
            g.horizontalScrollBar()->setValue(g.horizontalScrollMode() == QAbstractItemView::ScrollPerItem
                                                  ? 3
                                                  : g.horizontalHeader()->sectionPosition(3));
        });
        db.msgs.answers << MsgButton::Yes;
        w->SalesBonds->Cmd55->click();
        QCOMPARE(db.msgs.texts().last(), QString::number(sheetRows - thisMonth) + QStringLiteral(" 건의 데이타를 저장하였습니다."));
        w.reset();

        const int pending = erp("select count(*) from tesmar.엑셀매출전표 where 저장여부 = 'N'").toInt();
        QVERIFY(pending >= 25);
        QCOMPARE(erp("select count(*) from tesmar.엑셀매출전표 where 저장여부 = 'N' and f_bizplay('7',사업자번호) is null").toInt(), 0);
        db.msgs.clear();
        FrmIT매출 run;
        run.Form_Load();
        run.Txt승인일1->setText(QStringLiteral("20240201"));
        run.Txt승인일2->setText(kToday.toString(QStringLiteral("yyyyMMdd")));
        run.Cmd전송->click();
        const QString top = TopLine(run);
        QVERIFY2(top.endsWith(QString::number(pending) + QStringLiteral("건이 입력되었습니다.")), qPrintable(top));
        QCOMPARE(erp("select count(*) from proddta.f03b11z1").toInt(), pending);
        QCOMPARE(erp("select count(*) from tesmar.엑셀매출전표 where 저장여부 = 'N'").toInt(), 0);
        QVERIFY(db.msgs.texts().isEmpty());
        CloseErpConnection();
    }

    // DEM10001 lists the cards in use with their holders, finds this month's holders of another
    // department, and turns the pending partners into parties.
    void cardHoldersAndPartners()
    {
        TestDatabase db(false);
        QTemporaryDir dir;
        const QString error = openDemo(dir);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        auto w = OpenActBiz(QStringLiteral("전산"), QStringLiteral("DEM10001"));
        w->SSTab1->setCurrentIndex(FrmActBiz::PageCardUsers);
        w->Dtp1->setDate(kToday);
        w->CmdQry->click();
        QVERIFY2(db.msgs.boxes.isEmpty(), qPrintable(db.msgs.texts().join('\n')));
        // The ten cards of this part in use and the common-work part's eight.
        QCOMPARE(w->Msfg01->Rows(), 19);
        for (int r = 1; r < 19; ++r)
            QVERIFY2(!w->Msfg01->TextMatrix(r, CardHolderColumn::Name).isEmpty(), qPrintable(QString::number(r)));
        // XOV_SHOT_HOLDERS names a file: the list on a 1280 x 768 screen.
        shoot(*w, "XOV_SHOT_HOLDERS");
        w->CardHolders->CmdChk->click();
        const QStringList texts = db.msgs.texts();
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts[0].startsWith(QStringLiteral("부서가 다른 임직원이 발견되었습니다.\n/")), qPrintable(texts[0]));
        QVERIFY2(texts[0].count(QLatin1Char('/')) >= 2, qPrintable(texts[0]));
        w.reset();

        db.msgs.clear();
        const int parties = erp("select count(*) from proddta.f0101 where aban8 > 90000 and aban8 < 100000").toInt();
        const int masters = erp("select count(*) from proddta.f03012").toInt();
        FrmIT매출 run;
        run.Form_Load();
        db.msgs.answers << MsgButton::Yes;
        run.CmdCust->click();
        QCOMPARE(db.msgs.texts(), QStringList{"거래처코드를 생성하시겠습니까?"});
        const QString top = TopLine(run);
        QVERIFY2(top.endsWith(QStringLiteral(" 12건이 입력되었습니다.")), qPrintable(top));
        QCOMPARE(erp("select count(*) from tesmar.엑셀거래처 where 저장여부 = 'N'").toInt(), 0);
        // Eight new parties: three partners are customers already, two rows share a number; seven
        // new customers with their two companies' masters.
        QCOMPARE(erp("select count(*) from proddta.f0101 where aban8 > 90000 and aban8 < 100000").toInt(), parties + 8);
        QCOMPARE(erp("select count(*) from proddta.f03012").toInt(), masters + 14);
        CloseErpConnection();
    }
};

XOV_TEST_CLASS(TestDemoVouchers)
#include "tst_demo_vouchers.moc"
