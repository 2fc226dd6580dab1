// The plant code window: the master and parked lists of a kind, parking and restoring a code
// in one transaction, the refusals and the rights list.
#include "appsettings.h"
#include "frmlab2.h"
#include "labtest.h"
#include "engine.h"
#include "testmain.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {
// The plant's masters and parked codes; the login is one of the rights list's ids.
void codes(TestDatabase& db)
{
    // The second name carries an apostrophe, doubled only for the SQL literal, and a trailing
    // blank: parkAndRestore checks that both survive the way into tesmar_cd and back into ingred.
    // In tesmar_cd the group tells the rows apart: 5 holds parked ingredients and 6, left empty
    // here, parked products.
    db.exec(Db::Plant, "insert into ingred (ingredcode,ingredname) values ('11003AC','옥수수 분쇄')");
    db.exec(Db::Plant, "insert into ingred (ingredcode,ingredname) values ('12002AC','대두박''s 분쇄 ')");
    db.exec(Db::Plant, "insert into item (itemcode,itemname) values ('F10101','양돈 자돈1호')");
    db.exec(Db::Plant, "insert into item (itemcode,itemname) values ('YC5','플러싱')");
    db.exec(Db::Plant, "insert into tesmar_cd (대분류,소분류,설명,비고,비고1) values (5,1,'13009AC','소맥 분쇄','20240101120000 GUY73640')");
    // The code 11003AC is a master and also has this row in group 4, which must neither show in
    // the parked list nor pass for a parked ingredient.
    db.exec(Db::Plant, "insert into tesmar_cd (대분류,소분류,설명,비고,비고1) values (4,7,'11003AC','옥수수',null)");
}

// The clock stands at 2024-03-05 14:15:16 so that the database's time can be compared literally:
// as 20240305141516 in the stamp of a parked row and as 2024/03/05 in a restored ingredient.
std::unique_ptr<FrmLab2> openWindow(const QString& user = QStringLiteral("GUY73640"))
{
    LoginState s;
    s.gUserId = user;
    s.gDeptName = QStringLiteral("연구");
    SetLoginState(s);
    OracleSqlite::setClock(QDateTime(QDate(2024, 3, 5), QTime(14, 15, 16)));
    auto w = std::make_unique<FrmLab2>();
    w->Form_Load();
    return w;
}

QColor captionColor(const QRadioButton* o)
{
    return o->palette().color(QPalette::WindowText);
}

// Makes the code's row the current one, on which Cmd00_Click and Cmd01_Click act. Row 0 holds the
// captions, and the grids show codes with a blank in front, hence the blank in the comparison.
void select(FlexGrid& g, const QString& code)
{
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, PlantCodeColumn::Code) == " " + code) {
            g.setRow(r);
            return;
        }
    // QFAIL marks the running test as failed but returns from this helper only; the caller goes on
    // with the row that was current before.
    QFAIL(qPrintable("no row " + code));
}
} // namespace

// Qt Test runs the private slots one by one, with the _data slot supplying rows to its namesake.
// Each test builds its own TestDatabase, and openWindow sets login and clock anew, so no test
// relies on another's rows.
class TestFrmLab2 : public QObject {
    Q_OBJECT

private slots:
    void listsByKind()
    {
        TestDatabase db;
        codes(db);
        auto w = openWindow();
        QCOMPARE(w->windowTitle(), QStringLiteral("연구소 POP관련"));
        QCOMPARE(RowTexts(*w->Msfg00, 0), (QStringList{"No", "코드", "이름"}));
        QCOMPARE(w->Msfg00->Rows(), 2);
        QCOMPARE(RowTexts(*w->Msfg01, 1), (QStringList{"", "", ""}));
        QCOMPARE(captionColor(w->Opt00[FrmLab2::KindMaterial]), QColor(128, 128, 128));
        QCOMPARE(captionColor(w->Opt00[FrmLab2::KindProduct]), QColor(128, 128, 128));
        QVERIFY(!w->CmdPrint->isEnabled());
        w->Opt00[FrmLab2::KindProduct]->click();
        QCOMPARE(captionColor(w->Opt00[FrmLab2::KindProduct]), QColor(255, 0, 0));
        QCOMPARE(captionColor(w->Opt00[FrmLab2::KindMaterial]), QColor(128, 128, 128));
        QCOMPARE(ColumnTexts(*w->Msfg00, 1), (QStringList{" F10101", " YC5"}));
        // Group 6 has no rows yet, and an empty result leaves the caption row alone, unlike the
        // blank row that stands there before a kind is chosen.
        QCOMPARE(w->Msfg01->Rows(), 1);
        w->Opt00[FrmLab2::KindMaterial]->click();
        QCOMPARE(RowTexts(*w->Msfg00, 2), (QStringList{"2", " 12002AC", "대두박's 분쇄 "}));
        QCOMPARE(RowTexts(*w->Msfg01, 1), (QStringList{"1", " 13009AC", "소맥 분쇄"}));
        QCOMPARE(w->Msfg00->RowHeight(1), 300);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // Park, restore, park again: one parked row, stamped with the database's time and the user.
    void parkAndRestore()
    {
        TestDatabase db;
        codes(db);
        auto w = openWindow();
        w->Opt00[FrmLab2::KindMaterial]->click();
        select(*w->Msfg00, "12002AC");
        w->Cmd00_Click();
        QCOMPARE(db.scalar(Db::Plant, "select count(*) from ingred where ingredcode = '12002AC'").toInt(), 0);
        QCOMPARE(db.rows(Db::Plant, "select ingredcode, ingredname from ingred"), QStringList{"11003AC|옥수수 분쇄"});
        // The new row takes number 2 after the group's 1, keeps the name in 비고 and joins time and
        // user with a blank in 비고1.
        QCOMPARE(db.rows(Db::Plant, "select 소분류, 설명, 비고, 비고1 from tesmar_cd where 대분류 = 5 order by 소분류"),
                 (QStringList{"1|13009AC|소맥 분쇄|20240101120000 GUY73640", "2|12002AC|대두박's 분쇄 |20240305141516 GUY73640"}));
        // The parked list is current without another click on the option. It is ordered by code,
        // not by number: 12002AC with number 2 comes before 13009AC with number 1.
        QCOMPARE(ColumnTexts(*w->Msfg01, 1), (QStringList{" 12002AC", " 13009AC"}));
        select(*w->Msfg01, "12002AC");
        w->Cmd01_Click();
        QCOMPARE(db.rows(Db::Plant, "select ingredname, rate, in_date, prev_stock, cur_stock from ingred where ingredcode = '12002AC'"),
                 QStringList{"대두박's 분쇄 |0|2024/03/05|0|0"});
        // Restoring leaves the parked row in place, so the code is now in both tables; the refusal
        // and the second parking below depend on that state.
        QCOMPARE(ColumnTexts(*w->Msfg01, 1), (QStringList{" 12002AC", " 13009AC"}));
        // Restoring again is refused; parking again adds no second row.
        select(*w->Msfg01, "12002AC");
        w->Cmd01_Click();
        QCOMPARE(db.msgs.texts(), QStringList{"등록할 수 없습니다. 마스터코드에 존재합니다."});
        select(*w->Msfg00, "12002AC");
        w->Cmd00_Click();
        QCOMPARE(db.scalar(Db::Plant, "select count(*) from tesmar_cd where 설명 = '12002AC'").toInt(), 1);
        QCOMPARE(db.scalar(Db::Plant, "select count(*) from ingred where ingredcode = '12002AC'").toInt(), 0);
        // Still the one box of the refused restore: parking a code that is already parked deletes
        // the master without a message.
        QCOMPARE(db.msgs.boxes.size(), 1);
        // The same code under another group is no parked ingredient: parking it adds the row.
        select(*w->Msfg00, "11003AC");
        w->Cmd00_Click();
        QCOMPARE(db.rows(Db::Plant, "select 대분류, 소분류, 설명, 비고 from tesmar_cd where 설명 = '11003AC' order by 대분류"),
                 (QStringList{"4|7|11003AC|옥수수", "5|3|11003AC|옥수수 분쇄"}));
        QCOMPARE(ColumnTexts(*w->Msfg01, 1), (QStringList{" 11003AC", " 12002AC", " 13009AC"}));
        QCOMPARE(db.msgs.boxes.size(), 1);
    }

    void restoredProductAndFirstOfItsGroup()
    {
        TestDatabase db;
        codes(db);
        auto w = openWindow();
        w->Opt00[FrmLab2::KindProduct]->click();
        select(*w->Msfg00, "F10101");
        w->Cmd00_Click();
        // The first row of an empty group gets number 1; a plain maximum over no rows would be
        // null in SQL, so this case needs its own check.
        QCOMPARE(db.rows(Db::Plant, "select 소분류, 설명 from tesmar_cd where 대분류 = 6"), QStringList{"1|F10101"});
        QCOMPARE(db.rows(Db::Plant, "select itemcode from item"), QStringList{"YC5"});
        select(*w->Msfg01, "F10101");
        w->Cmd01_Click();
        QCOMPARE(db.rows(Db::Plant, "select itemname, mixingtime, drytime, finaltime, unit, item_gubun from item where itemcode = 'F10101'"),
                 QStringList{"양돈 자돈1호|1800|0|0|25|M"});
    }

    void refusals_data()
    {
        QTest::addColumn<int>("option");
        QTest::newRow("원료") << 0;
        QTest::newRow("제품") << 1;
    }
    void refusals()
    {
        QFETCH(int, option);
        TestDatabase db;
        codes(db);
        // The code YC5 now exists in both tables, so the same steps can run for either option.
        db.exec(Db::Plant, "insert into ingred (ingredcode,ingredname) values ('YC5','플러싱 원료')");
        auto w = openWindow();
        // With "union all" the YC5 of each table is a row of its own; a plain union would merge
        // the two and hide the loss of one.
        const QStringList before = db.rows(Db::Plant, "select itemcode from item union all select ingredcode from ingred");
        // Before a choice, and on the caption row, the buttons do nothing.
        w->Cmd00_Click();
        w->Opt00[option]->click();
        w->Msfg00->setRow(0);
        w->Cmd00_Click();
        w->Msfg01->setRow(0);
        w->Cmd01_Click();
        QVERIFY(db.msgs.boxes.isEmpty());
        select(*w->Msfg00, "YC5");
        w->Cmd00_Click();
        QCOMPARE(db.msgs.texts(), QStringList{"플러싱 사료는 삭제할 수 없습니다."});
        QCOMPARE(db.rows(Db::Plant, "select itemcode from item union all select ingredcode from ingred"), before);
    }

    void outsideTheRightsListWritesNothing()
    {
        TestDatabase db;
        codes(db);
        auto w = openWindow(QStringLiteral("TST00001"));
        w->Opt00[FrmLab2::KindMaterial]->click();
        select(*w->Msfg00, "11003AC");
        w->Cmd00_Click();
        select(*w->Msfg01, "13009AC");
        w->Cmd01_Click();
        QCOMPARE(db.msgs.texts(), (QStringList{"권한이 없습니다.", "권한이 없습니다."}));
        // Parking alone would leave 1 row and restoring alone would make 3.
        QCOMPARE(db.scalar(Db::Plant, "select count(*) from ingred").toInt(), 2);
    }

    // A count that fails after the delete rolls the delete back.
    void failedCountKeepsTheMaster()
    {
        TestDatabase db;
        codes(db);
        auto w = openWindow();
        w->Opt00[FrmLab2::KindMaterial]->click();
        select(*w->Msfg00, "11003AC");
        // The rename has to follow the loading and the selection, since the parked list is read
        // from this table. From here on, statements naming tesmar_cd fail, while the delete from
        // ingred still works.
        QVERIFY(db.exec(Db::Plant, "alter table tesmar_cd rename to tesmar_cd_away"));
        w->Cmd00_Click();
        QVERIFY(db.msgs.texts().last().startsWith(QStringLiteral("Error occured at [코드삭제오류]\n")));
        QCOMPARE(db.msgs.boxes.last().icon, MsgIcon::Exclamation);
        QCOMPARE(db.scalar(Db::Plant, "select count(*) from ingred where ingredcode = '11003AC'").toInt(), 1);
    }
};

// A Q_OBJECT class defined in a .cpp file needs moc's output included after the class, hence the
// .moc line at the end.
XOV_TEST_CLASS(TestFrmLab2)
#include "tst_frmlab2.moc"
