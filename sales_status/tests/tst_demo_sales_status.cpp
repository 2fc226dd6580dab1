// The sales status window over the demo database for the demo login DEM10001 (전산): what its
// pages show of the demo's rows. With XOV_SHOT_DIR set (and a display), the pages are saved there
// as pictures.
#include "demodatabase.h"
#include "feedbinpage.h"
#include "salesstatustest.h"
#include "testmain.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {
// The screen as the user sees it, saved as `name` in XOV_SHOT_DIR when that is set.
void shoot(const QString& name)
{
    const QString dir = qEnvironmentVariable("XOV_SHOT_DIR");
    if (dir.isEmpty())
        return;
    QApplication::processEvents();
    QTest::qWait(200);
    QApplication::primaryScreen()->grabWindow(0).save(dir + QLatin1Char('/') + name);
}

std::unique_ptr<FrmSale3> openForDemoUser(int page)
{
    SalesStatusUser u;
    u.id = QStringLiteral("DEM10001");
    u.dept = QStringLiteral("전산");
    auto w = OpenSalesStatus(u);
    w->setGeometry(0, 0, 1280, 740);
    w->show();
    w->SSTab1->setCurrentIndex(page);
    return w;
}
} // namespace

class TestDemoSalesStatus : public QObject {
    Q_OBJECT

private slots:
    // The feed-bin customers' installations, two ERP copies right; the fix sets the other four.
    void feedBins()
    {
        DemoDatabase demo(QDate::currentDate());
        QVERIFY(demo.ok());
        ScriptedMessageService msgs;
        auto w = openForDemoUser(FrmSale3::PageFeedBin);
        w->CmdQry->click();
        const FlexGrid& g = *w->Page4->Msfg4;
        QStringList rows;
        for (int r = 1; r < g.Rows() - 1; ++r)
            rows << g.TextMatrix(r, 1) + QLatin1Char(':') + (g.TextMatrix(r, 9) == u"0" ? QStringLiteral("right") : QStringLiteral("wrong"));
        QCOMPARE(rows, (QStringList{"45011:right", "45012:wrong", "45012:wrong", "45013:wrong", "45014:wrong", "45015:right",
                                    "45016:wrong"}));
        QCOMPARE(g.TextMatrix(g.Rows() - 1, 6), QStringLiteral("합계"));
        shoot(QStringLiteral("109-page4.png"));
        msgs.answers.enqueue(MsgButton::Yes);
        w->Page4->Cmd40->click();
        QCOMPARE(msgs.texts().last(), QStringLiteral("4 건의 데이타를 저장하였습니다."));
        w->CmdQry->click();
        for (int r = 1; r < g.Rows() - 1; ++r)
            if (g.TextMatrix(r, 1) != u"45012")
                QCOMPARE(g.TextMatrix(r, 9), QStringLiteral("0"));
    }
};

XOV_TEST_CLASS(TestDemoSalesStatus)
#include "tst_demo_sales_status.moc"
