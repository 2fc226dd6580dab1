// The entry dialog "등록": the page each opener prepares, an outing loaded for editing with its
// change marks, the odometer check, the company lookup and 신규.
#include "commonworktest.h"
#include "frmcomm11.h"
#include "gridmouse.h"
#include "page_consumables.h"
#include "page_outings.h"
#include "page_visits.h"
#include "pcclock.h"
#include "engine.h"
#include "testmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {
// Drives the entry dialog FrmComm11 directly and through the double-clicks of the main window's
// lists. addOuting() stores one outing, openOuting() loads it or starts a new one, and the helpers
// turn the change marks and the enabled tabs into lists that can be compared whole. Where the main
// window opens the dialog, a modal hook receives it and records its state. The PC's clock and that
// hook are global: init() sets the clock before each test, and cleanup() clears both.
void addOuting(TestDatabase& db, int pk, const QVariant& empId = QStringLiteral("10001"), const QVariant& oil = 0)
{
    // The day of entry, 11 May, differs on purpose from the day of the outing, 10 May, so a mix-up
    // of the two dates shows. The readings 1000 and 1100 agree with the distance of 100.
    db.exec(Db::Erp,
            "insert into tesmar.외출부 (pk외출부,일자,부서,사번,이름,목적지,사유,출발계기판,도착계기판,거리,오일,통행료,주차비,"
            "대중교통비,기타비용,기타내역,입력자,입력일,사무실,사업부) values (?,'20240510','총무팀',?,'시험자','천안','수금',1000,1100,100,?,"
            "2000,null,null,null,null,'TST10001',to_date('20240511 0900','yyyymmdd hh24mi'),4,1)",
            {pk, empId, oil});
}

// Returns the shown marks by index in ascending order, so one comparison also proves that no other
// mark is shown.
QList<int> marks(const FrmComm11& d)
{
    QList<int> out;
    for (int i = 0; i < 14; ++i)
        if (d.MarkShown(i))
            out << i;
    return out;
}

// Tab positions in ascending order; a list of one means that the dialog is held to that page.
QList<int> enabledTabs(const QTabWidget* t)
{
    QList<int> out;
    for (int i = 0; i < t->count(); ++i)
        if (t->isTabEnabled(i))
            out << i;
    return out;
}

// An empty key starts a new outing. The caller owns the dialog and must keep it while using its
// fields.
std::unique_ptr<FrmComm11> openOuting(const QString& key)
{
    return OpenEntryDialog(FrmComm11::PageOuting, key);
}

// The PC's clock through the tests: the last second of a month, so that a second reading of the
// machine's clock would fall on another day.
const QDateTime kPcNow(QDate(2024, 6, 30), QTime(23, 59, 59));

// Sends the event straight to the box, so no window has to be shown or focused. sendEvent()
// returns after the handlers have run, and their results can be read at once.
void leave(QLineEdit* box)
{
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(box, &out);
}
} // namespace

// Two states run through the tests: "u" for an outing loaded from its row and "i" for a new one.
class TestEntryDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setFont(QFont(QStringLiteral("NanumGothic"), 9)); }
    // Runs before each data row, so a dialog opened in any test takes its default date from
    // kPcNow.
    void init() { SetPcClock(kPcNow); }
    // The hooks hold references to local variables of their test. Clearing here also covers a test
    // that failed before its end, when those variables are gone.
    void cleanup()
    {
        FrmComm11::setModalHook({});
        ClearPcClock();
    }

    // The marks follow the fields of a loaded outing; 신규 starts a new one without marks.
    void changeMarks()
    {
        // Follows one dialog from a loaded outing over single changes to 신규, so each step starts
        // from what the last one left.
        TestDatabase db;
        LogIn({});
        addOuting(db, 7);
        auto d = openOuting(QStringLiteral("7"));
        QCOMPARE(d->EntryState(), QStringLiteral("u"));
        QCOMPARE(d->SSTab1->currentIndex(), int(FrmComm11::PageOuting));
        QCOMPARE(enabledTabs(d->SSTab1), QList<int>{2});
        QCOMPARE(d->Text03[FrmComm11::OutingDestination]->text(), QStringLiteral("천안"));
        QCOMPARE(d->Text03[FrmComm11::OutingDistance]->text(), QStringLiteral("100"));
        QCOMPARE(d->Dtp3->date(), QDate(2024, 5, 10));
        // Comes from the day of entry, not from the date of the outing checked above.
        QCOMPARE(d->Lbl입력일->text(), QStringLiteral("20240511"));
        QCOMPARE(d->FuelKind(), 0);
        QCOMPARE(marks(*d), QList<int>{});
        // The global entry mode must be back at 0 once the dialog is open, or it would steer the
        // next one.
        QCOMPARE(gEntryMode, 0);

        d->Text03[FrmComm11::OutingDestination]->setText(QStringLiteral("아산"));
        QCOMPARE(marks(*d), QList<int>{FrmComm11::OutingDestination});
        // A mark means a difference from the loaded value, not that the field was touched: typing
        // the old text again removes it.
        d->Text03[FrmComm11::OutingDestination]->setText(QStringLiteral("천안"));
        QCOMPARE(marks(*d), QList<int>{});
        // The fuel buttons share one mark, which goes again when the loaded kind is chosen.
        d->Opt3[FrmComm11::FuelDiesel]->click();
        QCOMPARE(marks(*d), QList<int>{FrmComm11::MarkFuel});
        d->Opt3[FrmComm11::FuelPetrol]->click();
        QCOMPARE(marks(*d), QList<int>{});
        // The date is left changed, so that 신규 has a mark to clear and a date to replace.
        d->Dtp3->setDate(QDate(2024, 5, 11));
        QCOMPARE(marks(*d), QList<int>{FrmComm11::MarkDate});

        d->CmdNew->click();
        QCOMPARE(d->EntryState(), QStringLiteral("i"));
        QCOMPARE(marks(*d), QList<int>{});
        // A new outing belongs to the user who is logged in, so the number is filled in while the
        // destination is emptied.
        QCOMPARE(d->Text03[FrmComm11::OutingEmpNo]->text(), QStringLiteral("10001"));
        QCOMPARE(d->Text03[FrmComm11::OutingDestination]->text(), QString());
        QCOMPARE(d->FuelKind(), 0);
        // Today by the PC's clock, 30 June, and not the 11 May left in the field.
        QCOMPARE(d->Dtp3->date(), kPcNow.date());
        // In a new outing the marks stay hidden.
        d->Text03[FrmComm11::OutingDestination]->setText(QStringLiteral("아산"));
        QCOMPARE(marks(*d), QList<int>{});
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // The odometer check fills the distance or refuses backwards readings.
    void odometer_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QString>("departure");
        QTest::addColumn<QString>("arrival");
        QTest::addColumn<QString>("distance");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("fuel");
        // 1000 is less than 1200: the message appears and the distance keeps its old 100.
        QTest::newRow("backwards") << true << "1200" << "1000" << "100" << QStringList{"계기판 입력이 잘못되었습니다."} << 0;
        // A reading that is no number ends the check silently, and the distance stays.
        QTest::newRow("letters") << true << "abc" << "1000" << "100" << QStringList{} << 0;
        // The thousands comma is accepted: 1250 - 1000 = 250.
        QTest::newRow("forwards") << true << "1,000" << "1250" << "250" << QStringList{} << 0;
        // No distance means no fuel was used: the loaded kind is taken away, and -1 stands for no
        // button chosen.
        QTest::newRow("zero, edited") << true << "1000" << "1000" << "0" << QStringList{} << -1;
        // The same readings in a new outing set the distance to 0 but leave the fuel kind alone.
        QTest::newRow("zero, new") << false << "1000" << "1000" << "0" << QStringList{} << 0;
        // Readings with tenths are taken exactly: 56.2, not a binary neighbour of it.
        QTest::newRow("tenths") << true << "123400.5" << "123456.7" << "56.2" << QStringList{} << 0;
    }
    // Types both readings, leaves the arrival box and looks at the distance, the messages and the
    // fuel kind together.
    void odometer()
    {
        QFETCH(bool, edited);
        QFETCH(QString, departure);
        QFETCH(QString, arrival);
        QFETCH(QString, distance);
        QFETCH(QStringList, texts);
        QFETCH(int, fuel);
        TestDatabase db;
        LogIn({});
        addOuting(db, 7);
        auto d = openOuting(edited ? QStringLiteral("7") : QString());
        // A new outing has no loaded distance; with 100 typed in, both kinds start alike and the 0
        // expected later is seen to be written.
        if (!edited)
            d->Text03[FrmComm11::OutingDistance]->setText(QStringLiteral("100"));
        d->Text03[FrmComm11::OutingDeparture]->setText(departure);
        d->Text03[FrmComm11::OutingArrival]->setText(arrival);
        // Setting the text does not run the check; leaving the arrival box does, so both readings
        // must be in place before.
        leave(d->Text03[FrmComm11::OutingArrival]);
        QCOMPARE(d->Text03[FrmComm11::OutingDistance]->text(), distance);
        QCOMPARE(db.msgs.texts(), texts);
        QCOMPARE(d->FuelKind(), fuel);
        if (fuel < 0) {
            // Only "미사용" can be chosen now.
            d->Opt3[FrmComm11::FuelNone]->click();
            // A chosen "미사용" counts as 3 and is distinct from the -1 of no choice.
            QCOMPARE(d->FuelKind(), 3);
        }
    }

    // The mouse on the outing list: its empty part (all of an empty list) opens a new outing, a
    // row opens that outing.
    void outingListMouse()
    {
        TestDatabase db;
        addOuting(db, 7);
        auto w = OpenCommonWork(db);
        w->resize(1280, 700);
        w->show();
        QStringList opened;
        // Records the state of each dialog as it opens; the list then gives both the number of
        // openings and their order.
        FrmComm11::setModalHook([&](FrmComm11& d) { opened << d.EntryState(); });
        FlexGrid* g = w->Page4->Msfg04;
        // The stored outing is not listed before CmdQry is pressed, so the grid has its header
        // alone.
        QCOMPARE(g->Rows(), 1);
        xovtest::DoubleClickBelowRows(*g, 5);
        QCOMPARE(opened, QStringList{"i"});
        w->DTPicker1->setDate(QDate(2024, 5, 1));
        w->DTPicker2->setDate(QDate(2024, 5, 31));
        w->CmdQry->click();
        // The header, the outing and the totals.
        QCOMPARE(g->Rows(), 3);
        xovtest::DoubleClickCell(*g, 1, 5);
        xovtest::DoubleClickBelowRows(*g, 5);
        // The empty part of a filled list still opens a new outing, even right after a row was
        // opened for editing.
        QCOMPARE(opened, (QStringList{"i", "u", "i"}));
        FrmComm11::setModalHook({});
    }

    // The grid's double-clicks open the dialog on their pages.
    void openers()
    {
        TestDatabase db;
        addOuting(db, 7);
        auto w = OpenCommonWork(db);
        QList<int> tabs;
        QString state, empNo, dt, name, company;
        QDate day;
        int opened = 0;
        // Copies what is checked later, because the dialog itself is only at hand while the hook
        // runs.
        FrmComm11::setModalHook([&](FrmComm11& d) {
            // The copied values stay when no dialog opens, and several steps expect "i" again; the
            // count shows that a dialog really opened.
            ++opened;
            tabs = enabledTabs(d.SSTab1);
            state = d.EntryState();
            empNo = d.Text03[FrmComm11::OutingEmpNo]->text();
            day = d.Dtp3->date();
            dt = d.dt;
            name = d.이름;
            company = d.회사;
        });
        // The outing list: the header row of an empty list, a row, the totals row, a deleted key.
        FlexGrid* g = w->Page4->Msfg04;
        g->setRowSel(0);
        w->Msfg04_DblClick();
        QCOMPARE(state, QStringLiteral("i"));
        QCOMPARE(empNo, QStringLiteral("10001"));
        QCOMPARE(day, kPcNow.date());
        QCOMPARE(tabs, QList<int>{2});
        w->DTPicker1->setDate(QDate(2024, 5, 1));
        w->DTPicker2->setDate(QDate(2024, 5, 31));
        w->CmdQry->click();
        QCOMPARE(g->Rows(), 3);
        g->setRow(1);
        w->Msfg04_DblClick();
        QCOMPARE(state, QStringLiteral("u"));
        // The totals row has no outing behind it and acts like the empty list: a new one is
        // started.
        g->setRow(2);
        w->Msfg04_DblClick();
        QCOMPARE(state, QStringLiteral("i"));
        // The row goes from the table but stays in the grid, so the next double-click passes a key
        // that no longer exists and must end in a new outing, not in an error.
        db.exec(Db::Erp, "delete from tesmar.외출부");
        g->setRow(1);
        w->Msfg04_DblClick();
        QCOMPARE(state, QStringLiteral("i"));
        QCOMPARE(opened, 4);

        // The visit list: its header row does nothing; a row opens the visit page.
        w->Page0->Msfg00->setRowSel(0);
        w->Msfg00_DblClick();
        // Unlike the outing list, the header of the visit list opens nothing.
        QCOMPARE(opened, 4);
        db.exec(Db::Erp, "insert into tesmar.visit (일자,이름,회사,입력부서) values ('20240502','홍길동','한빛상사','총무')");
        w->SSTab1->setCurrentIndex(FrmComm1::PageVisitsIndex);
        w->DTPicker1->setDate(QDate(2024, 5, 1));
        w->DTPicker2->setDate(QDate(2024, 5, 31));
        w->CmdQry->click();
        w->Page0->Msfg00->setRow(1);
        w->Msfg00_DblClick();
        QCOMPARE(opened, 5);
        QCOMPARE(tabs, QList<int>{0});
        // The state belongs to the outing page and stays empty when the dialog opens for a visit.
        QCOMPARE(state, QString());
        // Day, name and company together are the key by which the dialog finds the visit.
        QCOMPARE(dt, QStringLiteral("20240502"));
        QCOMPARE(name, QStringLiteral("홍길동"));
        QCOMPARE(company, QStringLiteral("한빛상사"));
        // The consumables page.
        w->Msfg01_DblClick();
        QCOMPARE(tabs, QList<int>{1});
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // Who may change the employee number; a loaded row without number or fuel kind.
    void employeeNumberAndOddRows_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("etc1");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("총무") << "총무" << "" << true;
        QTest::newRow("전산") << "전산" << "" << true;
        // The same department as in the next row; the extra right in etc1 is what opens the field.
        QTest::newRow("영업외출") << "영업" << "영업외출" << true;
        QTest::newRow("영업") << "영업" << "" << false;
        // The department is compared as a whole: a name that merely begins with 전산 gets no right.
        QTest::newRow("전산팀") << "전산팀" << "" << false;
    }
    void employeeNumberAndOddRows()
    {
        QFETCH(QString, dept);
        QFETCH(QString, etc1);
        QFETCH(bool, enabled);
        TestDatabase db;
        CommonWorkUser u;
        u.dept = dept;
        u.etc1 = etc1;
        LogIn(u);
        // No employee number and an oil value of 7, which none of the fuel buttons stands for.
        addOuting(db, 8, QVariant(), 7);
        auto d = openOuting(QStringLiteral("8"));
        QCOMPARE(d->Text03[FrmComm11::OutingEmpNo]->isEnabled(), enabled);
        QCOMPARE(d->EntryState(), QStringLiteral("u"));
        // Stays empty: the user's own number is filled in for a new outing, not for a loaded row
        // that lacks one.
        QCOMPARE(d->Text03[FrmComm11::OutingEmpNo]->text(), QString());
        // An unknown kind leaves all fuel buttons unchosen instead of falling back to the first.
        QCOMPARE(d->FuelKind(), -1);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // Leaving the name box looks the company up by the visitor's name.
    void companyLookup()
    {
        TestDatabase db;
        LogIn({});
        // The visitor's name is in 설명 and the company in 비고; the lookup goes from the one to the
        // other.
        db.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명,비고) values ('47','01','정하늘','한빛정보통신')");
        // The dialog is built here without OpenEntryDialog(), so the global mode that selects the
        // visit page is set by hand before Form_Load() reads it.
        gEntryMode = 0;
        FrmComm11 d;
        d.Form_Load();
        QCOMPARE(d.SSTab1->currentIndex(), int(FrmComm11::PageVisit));
        QCOMPARE(enabledTabs(d.SSTab1), QList<int>{0});
        QCOMPARE(d.DTP1->date(), kPcNow.date());
        // The blanks around the name must not keep it from being found.
        d.Txt01_0->setText(QStringLiteral(" 정하늘 "));
        leave(d.Txt01_0);
        QCOMPARE(d.Combo01->currentText(), QStringLiteral("한빛정보통신"));
        // An unknown name empties the company, so the one found before does not stay beside the
        // wrong visitor.
        d.Txt01_0->setText(QStringLiteral("없는이름"));
        leave(d.Txt01_0);
        QCOMPARE(d.Combo01->currentText(), QString());
        // A company typed by hand is emptied in the same way. The apostrophe in the next name must
        // not break the query, which would show as a message box.
        d.Combo01->setEditText(QStringLiteral("직접입력"));
        d.Txt01_0->setText(QStringLiteral("O'Brien"));
        leave(d.Txt01_0);
        QCOMPARE(d.Combo01->currentText(), QString());
        QVERIFY(db.msgs.boxes.isEmpty());
        // 신규 on the visit page.
        d.ChkVisit->setChecked(false);
        // Both boxes now stand opposite to what 신규 has to set, so a button that did nothing would
        // fail below.
        d.ChkAS->setChecked(true);
        d.CmdNew->click();
        QCOMPARE(d.Txt01_0->text(), QString());
        QVERIFY(d.ChkVisit->isChecked());
        QVERIFY(!d.ChkAS->isChecked());
    }
};

XOV_TEST_CLASS(TestEntryDialog)
#include "tst_entrydialog.moc"
