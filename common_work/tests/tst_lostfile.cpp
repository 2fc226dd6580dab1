// The common-work window and its entry dialog with the ERP's data file lost in the middle of the
// session: the window opens whole, and each action tells the lost file in the one box of the
// query routine, with no box of its own after it and no second read's box.
#include "commonworkrules.h"
#include "commonworktest.h"
#include "page_cards.h"
#include "page_farm.h"
#include "page_outings.h"
#include "page_visits.h"
#include "screenshot.h"
#include "engine.h"
#include "testmain.h"
#include "widgettexts.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {
const QDateTime kNow(QDate(2024, 6, 10), QTime(10, 0));
// Stands in a row's expected texts for the box of the loss: the lost file's, or the lost connection's.
const QString kLossBox = QStringLiteral("<the loss's box>");

// The ERP's file of the tesmar schema taken away while the program runs. "lost": the connection
// is found lost at its next statement; "opened again": the connection is opened again while the
// file is away (SQL QUERY's "ERP 연결"), and the user answers 취소 to its box. The words of the
// box that tells it. "connection lost": the connection alone lost, its file there, and the
// lost-connection box's words.
QString loseErpFile(TestDatabase& db, const QString& way)
{
    if (way == QLatin1String("connection lost")) {
        gConErp->simulateDrop();
        return LostConnectionText();
    }
    const bool openedAgain = way == QLatin1String("opened again");
    const QString words = db.loseErpFile(!openedAgain);
    if (openedAgain && !words.isEmpty()) {
        db.msgs.answers.enqueue(MsgButton::Cancel);
        OpenErpConnection();
    }
    db.msgs.clear();
    return words;
}

// The user of the window's actions: in the granted list (the farm page) and of the department
// given; the HR row, a visit and an outing in the listed period, both listed.
std::unique_ptr<FrmComm1> openWindow(TestDatabase& db, const QString& dept)
{
    OracleSqlite::setClock(kNow);
    db.exec(Db::Erp, "insert into tesmar.visit (일자,이름,회사,입력부서) values ('20240607','홍길동','한우마을',?)", {dept});
    db.exec(Db::Erp, "insert into tesmar.외출부 (pk외출부,일자,부서,사번,이름,목적지,사유,출발계기판,도착계기판,거리,오일,입력자,사무실,사업부) "
                     "values (5,'20240605','총무팀','48316','시험자','천안','수금',1000,1030,30,0,'VIZ48316',4,1)");
    CommonWorkUser u;
    u.userId = QStringLiteral("VIZ48316");
    u.dept = dept;
    auto w = OpenCommonWork(db, u, kNow);
    w->DTPicker1->setDate(QDate(2024, 6, 1));
    w->DTPicker2->setDate(QDate(2024, 6, 30));
    for (int page : {int(FrmComm1::PageVisitsIndex), int(FrmComm1::PageOutingsIndex)}) {
        w->SSTab1->setCurrentIndex(page);
        w->CmdQry->click();
    }
    return w;
}

void fillOuting(FrmComm11& d)
{
    d.Text03[FrmComm11::OutingEmpNo]->setText(QStringLiteral("48316"));
    d.Dtp3->setDate(QDate(2024, 6, 5));
    d.Text03[FrmComm11::OutingDestination]->setText(QStringLiteral("천안"));
    d.Text03[FrmComm11::OutingReason]->setText(QStringLiteral("거래처 방문"));
    d.Text03[FrmComm11::OutingDistance]->setText(QStringLiteral("30"));
}

// An action of the window or the dialog: made ready while the file is there (a dialog opened and
// filled, a row chosen), it hands back the click to make once the file is lost.
using Action = std::function<std::function<void()>(FrmComm1& w, TestDatabase& db)>;

const QMap<QString, Action>& actions()
{
    static const QMap<QString, Action> all{
        {"visit list", [](FrmComm1& w, TestDatabase&) -> std::function<void()> {
             w.SSTab1->setCurrentIndex(FrmComm1::PageVisitsIndex);
             return [&w] { w.CmdQry->click(); };
         }},
        {"meal list", [](FrmComm1& w, TestDatabase&) -> std::function<void()> {
             w.SSTab1->setCurrentIndex(FrmComm1::PageMealsIndex);
             return [&w] { w.CmdQry->click(); };
         }},
        {"outing list", [](FrmComm1& w, TestDatabase&) -> std::function<void()> {
             w.SSTab1->setCurrentIndex(FrmComm1::PageOutingsIndex);
             return [&w] { w.CmdQry->click(); };
         }},
        {"card lists", [](FrmComm1& w, TestDatabase&) -> std::function<void()> {
             w.SSTab1->setCurrentIndex(FrmComm1::PageCardsIndex);
             return [&w] { w.CmdQry->click(); };
         }},
        {"card totals", [](FrmComm1& w, TestDatabase&) -> std::function<void()> {
             w.SSTab1->setCurrentIndex(FrmComm1::PageCardsIndex);
             return [&w] { w.Page5->Cmd비즈집계조회->click(); };
         }},
        {"outing totals", [](FrmComm1& w, TestDatabase&) -> std::function<void()> {
             return [&w] { w.Page4->Cmd집계조회->click(); };
         }},
        {"fuel price list", [](FrmComm1& w, TestDatabase&) -> std::function<void()> {
             return [&w] { w.Page4->Cmd연료조회->click(); };
         }},
        {"fuel calculation", [](FrmComm1& w, TestDatabase& db) -> std::function<void()> {
             w.Page4->Txt년월->setText(QStringLiteral("202405"));
             return [&w, &db] {
                 db.msgs.answers.enqueue(MsgButton::Yes);
                 w.Page4->Cmd연료계산->click();
             };
         }},
        {"fuel price save", [](FrmComm1& w, TestDatabase&) -> std::function<void()> {
             for (QLineEdit* box : w.Page4->Txt연료)
                 box->setText(QStringLiteral("1600"));
             return [&w] { w.Page4->Cmd연료저장->click(); };
         }},
        {"visit delete", [](FrmComm1& w, TestDatabase&) -> std::function<void()> {
             w.SSTab1->setCurrentIndex(FrmComm1::PageVisitsIndex);
             w.Page0->Msfg00->setRow(1);
             return [&w] { w.CmdDel->click(); };
         }},
        {"outing delete", [](FrmComm1& w, TestDatabase&) -> std::function<void()> {
             w.SSTab1->setCurrentIndex(FrmComm1::PageOutingsIndex);
             w.Page4->Msfg04->setRow(1);
             w.Page4->Msfg04->setRowSel(1);
             return [&w] { w.CmdDel->click(); };
         }},
        {"laying day of another month", [](FrmComm1& w, TestDatabase&) -> std::function<void()> {
             w.SSTab1->setCurrentIndex(FrmComm1::PageFarmIndex);
             return [&w] { w.Page2->DtpCar->setDate(QDate(2024, 5, 20)); };
         }},
        {"laying day save", [](FrmComm1& w, TestDatabase& db) -> std::function<void()> {
             w.SSTab1->setCurrentIndex(FrmComm1::PageFarmIndex);
             return [&w, &db] {
                 db.msgs.answers.enqueue(MsgButton::Yes);
                 w.Page2->Cmd산란->click();
             };
         }},
        {"visit save", [](FrmComm1&, TestDatabase& db) -> std::function<void()> {
             auto d = std::shared_ptr<FrmComm11>(OpenEntryDialog(FrmComm11::PageVisit));
             d->DTP1->setDate(QDate(2024, 6, 7));
             d->Txt01_0->setText(QStringLiteral("홍길동"));
             d->Combo01->setEditText(QStringLiteral("한우마을"));
             d->Txt01_3->setText(QStringLiteral("0900"));
             d->Txt01_4->setText(QStringLiteral("1200"));
             return [d, &db] {
                 db.msgs.answers.enqueue(MsgButton::Yes);
                 d->CmdSave->click();
             };
         }},
        {"outing save", [](FrmComm1&, TestDatabase& db) -> std::function<void()> {
             auto d = std::shared_ptr<FrmComm11>(OpenEntryDialog(FrmComm11::PageOuting));
             fillOuting(*d);
             return [d, &db] {
                 db.msgs.answers.enqueue(MsgButton::Yes);
                 d->CmdSave->click();
             };
         }},
        {"outing change", [](FrmComm1&, TestDatabase& db) -> std::function<void()> {
             auto d = std::shared_ptr<FrmComm11>(OpenEntryDialog(FrmComm11::PageOuting, QStringLiteral("5")));
             d->Text03[FrmComm11::OutingDestination]->setText(QStringLiteral("아산"));
             return [d, &db] {
                 db.msgs.answers.enqueue(MsgButton::Yes);
                 d->CmdSave->click();
             };
         }},
    };
    return all;
}
} // namespace

class TestLostFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setFont(QFont(QStringLiteral("NanumGothic"), 9)); }
    void cleanup() { OracleSqlite::clearClock(); }

    // Opening the window with the file lost: the one box naming the file, and the window whole:
    // every grid laid out with its headers and sized as when the file is there; what the user's
    // HR row opens stays closed.
    void opening_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("etc1");
        for (const char* way : {"lost", "opened again"}) {
            QTest::addRow("%s, 총무", way) << way << "TST10001" << "총무" << "";
            QTest::addRow("%s, the farm page's user", way) << way << "VIZ48316" << "전산" << "";
            QTest::addRow("%s, 영업외출", way) << way << "TST10001" << "영업" << "영업외출";
        }
    }
    void opening()
    {
        QFETCH(QString, way);
        QFETCH(QString, userId);
        QFETCH(QString, dept);
        QFETCH(QString, etc1);
        TestDatabase db;
        OracleSqlite::setClock(kNow);
        CommonWorkUser u;
        u.userId = userId;
        u.dept = dept;
        u.etc1 = etc1;
        // The window as it opens with the file there.
        QStringList whole;
        {
            auto w = OpenCommonWork(db, u, kNow);
            QVERIFY(db.msgs.boxes.isEmpty());
            whole = xovtest::GridHeaders(*w);
        }
        const QString words = loseErpFile(db, way);
        QVERIFY(!words.isEmpty());
        auto w = OpenCommonWork(db, u, kNow, false);
        QCOMPARE(db.msgs.texts(), QStringList{words});
        QCOMPARE(db.msgs.boxes.first().title, QStringLiteral("ERP"));
        QCOMPARE(RowTexts(*w->Page4->Msfg04, 0),
                 (QStringList{"No", "PK", "일자", "부서", "사번", "성명", "목적지", "사유", "출발(km)", "도착(km)", "이동거리(km)",
                              "오일구분", "통행료", "주차료", "대중교통", "기타금액", "기타금액내역", "입력자", "입력일"}));
        QCOMPARE(xovtest::GridHeaders(*w), whole);
        QVERIFY(w->Page4->Fme금액계산->isHidden());
        QVERIFY(w->Page4->Fme사무실구분->isHidden());
        QVERIFY(!w->Page4->Cmd연료저장->isEnabled());
        QVERIFY(!w->Page4->Cmd연료저장1->isEnabled());
        w->resize(1270, 700);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        xovtest::Shoot(QStringLiteral("commonwork_lostfile_1280.png"));
    }

    // Each action with the file lost: the texts of its boxes, the lost file's box once, after
    // the questions asked before anything is read. The actions that read before they write, or
    // read twice, the same with the connection alone lost: its box alone.
    void eachAction_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QStringList>("texts");
        const QStringList once{kLossBox};
        const QString ask = QStringLiteral("저장하시겠습니까?");
        for (const char* a : {"visit list", "meal list", "outing list", "card lists", "card totals", "outing totals",
                              "fuel price list", "fuel price save", "visit delete", "outing delete",
                              "laying day of another month", "outing save", "outing change"})
            QTest::newRow(a) << "lost" << a << "전산" << once;
        QTest::newRow("card lists, some cards seen") << "lost" << "card lists" << "총무" << once;
        QTest::newRow("card totals, some cards seen") << "lost" << "card totals" << "총무" << once;
        QTest::newRow("fuel calculation") << "lost" << "fuel calculation" << "전산"
                                          << QStringList{"2024/05 외출부의 금액계산을 하시겠습니까?", kLossBox};
        QTest::newRow("laying day save") << "lost" << "laying day save" << "전산" << QStringList{ask, kLossBox};
        QTest::newRow("visit save") << "lost" << "visit save" << "전산" << QStringList{ask, kLossBox};
        for (const char* a : {"card lists", "visit delete", "outing delete", "laying day of another month", "outing save"})
            QTest::addRow("connection lost: %s", a) << "connection lost" << a << "총무" << once;
        QTest::newRow("connection lost: fuel calculation")
            << "connection lost" << "fuel calculation" << "총무" << QStringList{"2024/05 외출부의 금액계산을 하시겠습니까?", kLossBox};
    }
    void eachAction()
    {
        QFETCH(QString, way);
        QFETCH(QString, action);
        QFETCH(QString, dept);
        QFETCH(QStringList, texts);
        TestDatabase db;
        auto w = openWindow(db, dept);
        QCOMPARE(w->Page4->Msfg04->Rows(), 3);
        QCOMPARE(w->Page0->Msfg00->Rows(), 2);
        QVERIFY(db.msgs.boxes.isEmpty());
        const std::function<void()> click = actions().value(action)(*w, db);
        const QString words = loseErpFile(db, way);
        QVERIFY(!words.isEmpty());
        click();
        texts.replaceInStrings(kLossBox, words);
        QCOMPARE(db.msgs.texts(), texts);
        QCOMPARE(db.msgs.boxes.last().title, QStringLiteral("ERP"));
    }
};

XOV_TEST_CLASS(TestLostFile)
#include "tst_lostfile.moc"
