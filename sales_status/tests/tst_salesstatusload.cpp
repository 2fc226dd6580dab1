// The window's part in the pages it hosts: the e-tax page's start day and its year and month on
// switching, and the query button's way out of a page that fails outside the query routine.
#include "etaxsheetpage.h"
#include "messages.h"
#include "salesstatustest.h"
#include "testmain.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QTabWidget>
#include <QTest>

#include <stdexcept>

namespace {
// A page whose query fails with the busy pointer shown and its grid's drawing off.
class FailingPage : public SalesStatusPage {
public:
    explicit FailingPage(SalesStatusContext& context)
        : SalesStatusPage(QStringLiteral("일일마감"), context)
        , grid(new FlexGrid(this))
    {
    }
    bool HasQuery() const override { return true; }
    void Query(const SalesStatusFilter&) override
    {
        BusyCursor busy;
        RedrawOff off(*grid);
        throw std::runtime_error("자료를 읽는 중에 문제가 생겼습니다");
    }
    FlexGrid* grid;
};
} // namespace

class TestSalesStatusLoad : public QObject {
    Q_OBJECT

private slots:
    // The e-tax page opens on the last day of the previous month; switching to it sets the year
    // and month it keeps.
    void etaxPageStart()
    {
        TestDatabase db;
        auto w = OpenSalesStatus();
        const QDate today = QDate::currentDate();
        QCOMPARE(w->Page6->Dtp61->date(), QDate(today.year(), today.month(), 1).addDays(-1));
        w->Page6->Cbo6_년도->setCurrentText(QStringLiteral("2007"));
        w->Page6->Cbo6_월->setCurrentText(QStringLiteral("13"));
        w->SSTab1->setCurrentIndex(FrmSale3::PageEtax);
        QCOMPARE(w->Page6->Cbo6_년도->currentText(), QString::number(today.year()));
        QCOMPARE(w->Page6->Cbo6_월->currentText(), QString::number(today.month()));
        QVERIFY(w->Page6->Cbo6_년도->isHidden() && w->Page6->Cbo6_월->isHidden());
    }

    // A failure of a page outside the query routine: one box with its description titled with the
    // program's name, shown after the pointer and the grid's drawing are back; the window goes on.
    void queryFailure()
    {
        TestDatabase db;
        auto w = OpenSalesStatus();
        auto* page = new FailingPage(*w);
        w->ReplacePageForTests(FrmSale3::PageDailyClosing, page);
        w->SSTab1->setCurrentIndex(FrmSale3::PageDailyClosing);
        bool pointerBack = false, drawing = false;
        db.msgs.onBox = [&](const ScriptedMessageService::Box&) {
            pointerBack = !QApplication::overrideCursor();
            drawing = page->grid->Redraw();
        };
        w->CmdQry_Click();
        QCOMPARE(db.msgs.texts(), QStringList{"자료를 읽는 중에 문제가 생겼습니다"});
        QCOMPARE(db.msgs.boxes[0].title, AppTitle());
        QCOMPARE(db.msgs.boxes[0].buttons, MsgButtons(MsgButton::Ok));
        QVERIFY(pointerBack);
        QVERIFY(drawing);
        QVERIFY(!QApplication::overrideCursor());
        // The next press fails the same way: nothing was left open.
        w->CmdQry_Click();
        QCOMPARE(db.msgs.boxes.size(), 2);
    }
};

XOV_TEST_CLASS(TestSalesStatusLoad)
#include "tst_salesstatusload.moc"
