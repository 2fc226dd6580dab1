// The IT window's register lists: the query button on the computer, software, equipment,
// contract and ERP-user pages, the Excel button by page and the scrap mark of a computer.
#include "appsettings.h"
#include "gridroutines.h"
#include "ittest.h"
#include "itrules.h"
#include "page_computers.h"
#include "page_contracts.h"
#include "page_equipment.h"
#include "page_locks.h"
#include "page_erpid.h"
#include "page_software.h"
#include "page_stock.h"
#include "testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {
// Inserts one software entry through bound values, so names and states need no quoting. The
// product key text is built from the key (1 gives KEY-1), which lets a test tell which entry a
// grid row shows. A price left out is bound as a null QVariant.
void addSoftware(TestDatabase& db, int key, const QString& kind, const QString& name, const QString& maker,
                 const QVariant& qty, const QString& state, const QVariant& price = QVariant())
{
    db.exec(Db::Erp,
            "insert into tesmar.sw (제품코드,제품종류,제품명,제조회사,보유수량,상태,구입가격,product_key) "
            "values (?,?,?,?,?,?,?,?)",
            {key, kind, name, maker, qty, state, price, QStringLiteral("KEY-%1").arg(key)});
}

// The state is a QVariant rather than a string so that a contract can be stored with a null state,
// which contractsOnEntering needs. The kind is fixed because no check here reads it.
void addContract(TestDatabase& db, int key, const QString& name, const QString& end, const QVariant& state,
                 const QVariant& amount = QVariant())
{
    db.exec(Db::Erp, "insert into tesmar.docu (코드,종류,문서명,종료일,상태,금액) values (?,'유지보수',?,?,?,?)",
            {key, name, end, state, amount});
}

// Writes the two rows a listed user needs: the role row and the security row, which share the
// padded id. erpUsers inserts a role row by itself to show that one without the other is not
// listed.
void addErpUser(TestDatabase& db, const QString& id, const QString& role)
{
    // Padded to the ERP's 10 characters, as the ERP keeps them.
    db.exec(Db::Erp, "insert into sy811.f95921 (RLFRROLE,RLTOROLE) values (?,?)",
            {id.leftJustified(10), role.leftJustified(10)});
    db.exec(Db::Erp, "insert into sy811.f98owsec (SCUSER,SCSECUSR,SCEUSER) values (?,'JDE','01')",
            {id.leftJustified(10)});
}
} // namespace

// Runs the IT window against a fresh TestDatabase in each test: rows are inserted, the window is
// opened, filters are set on a page, the shared query button is pressed, and the page's grid is
// compared as text joined by bars. Qt Test calls a slot ending in _data first and then runs the
// slot of the same name once per row of that table. The message boxes are recorded by the database
// object, and answers have to be queued there before the click that asks.
class TestRegisters : public QObject {
    Q_OBJECT

private slots:
    void computerFilters_data()
    {
        // Steps are separated by semicolons, and the part before the equals sign is the control's
        // object name. A step without a value, such as LblHid, is an action instead of an entry.
        QTest::addColumn<QString>("setup");   // control=value;...
        QTest::addColumn<QStringList>("keys");
        // By department (an entry without one last), then kind.
        QTest::newRow("in use (the load's choice)") << "" << QStringList{"2", "1", "5", "6", "3"};
        // Adds entry 4, the scrapped one, whose department 생산 sorts between 관리 and 영업.
        QTest::newRow("every state") << "Combo03=전체" << QStringList{"2", "1", "4", "5", "6", "3"};
        // Entry 7 joins its department 관리 after the notebook and the desktop. Entry 8 stays out
        // here as well.
        QTest::newRow("hidden rows too") << "LblHid" << QStringList{"2", "1", "7", "5", "6", "3"};
        QTest::newRow("notebooks in use") << "Combo02=노트북" << QStringList{"2", "6"};
        // Finds "Windows 11", "WIN 10", "win 10" and "WIN 2019" but not "macOS". Entry 4 also
        // matches the text, yet its state 폐기 keeps it out.
        QTest::newRow("os, any case") << "Txt05=win" << QStringList{"2", "1", "5", "3"};
        // The page offers the company by name while the row stores a code: of the codes inserted
        // below, "3" is the one that 소펠 selects.
        QTest::newRow("company 소펠") << "Cbo회사=소펠" << QStringList{"5"};
        QTest::newRow("user contains") << "Txt02=길" << QStringList{"2", "1"};
        QTest::newRow("department contains") << "Txt04=영업" << QStringList{"5", "6"};
        QTest::newRow("place 직매소") << "Combo01=직매소" << QStringList{"6"};
        // The filter text has to be taken as plain text. If it became part of the SQL condition,
        // its always-true half would list rows; as text it matches no user.
        QTest::newRow("a quote in a filter") << "Txt02=' or '1'='1" << QStringList{};
    }
    void computerFilters()
    {
        QFETCH(QString, setup);
        QFETCH(QStringList, keys);
        TestDatabase db;
        AddComputer(db, {1, "데스크탑", "사용", "관리", "홍길동", "Windows 11", "0", 1, "본사"});
        AddComputer(db, {2, "노트북", "사용", "관리", "김길수", "WIN 10", "1", 1, "본사"});
        AddComputer(db, {3, "서버", "사용", QString(), "전산실", "WIN 2019", "0", 1, "본사"});
        AddComputer(db, {4, "데스크탑", "폐기", "생산", "이생산", "WIN 7", "2", 1, "본사"});
        AddComputer(db, {5, "데스크탑", "사용", "영업", "박영업", "win 10", "3", 1, "본사"});
        AddComputer(db, {6, "노트북", "사용", "영업2팀", "최영업", "macOS", "9", 1, "직매소"});
        AddComputer(db, {7, "서버", "사용", "관리", "백업서버", "LINUX", "0", 0, "본사"});
        // Neither shown (1) nor hidden (0): in no list.
        AddComputer(db, {8, "데스크탑", "사용", "관리", "임시", "Windows 11", "0", 2, "본사"});
        // The window is declared after the database and is therefore destroyed before it, so it
        // never outlives the data it was opened on.
        auto w = OpenItWindow();
        PageComputers* p = w->Computers;
        // The controls are set through the names in the table, with combo boxes looked up before
        // line edits. An unknown name fails the row at once, since going on would compare an
        // unfiltered list with a filtered expectation.
        for (const QString& step : setup.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString name = step.section(QLatin1Char('='), 0, 0);
            const QString value = step.section(QLatin1Char('='), 1);
            if (name == QLatin1String("LblHid"))
                p->LblHid_DblClick();
            else if (auto* c = p->findChild<QComboBox*>(name))
                c->setCurrentText(value);
            else if (auto* t = p->findChild<QLineEdit*>(name))
                t->setText(value);
            else
                QFAIL(qPrintable(name));
        }
        // Puts a leftover text in the label so that the empty text expected after the query shows
        // that the query cleared it.
        w->LblWt->setText(QStringLiteral("이전"));
        w->CmdQry_Click();
        QCOMPARE(GridRows(*p->Msfg00, {1}), keys);
        QCOMPARE(w->LblWt->text(), QString());
        QVERIFY(db.msgs.boxes.isEmpty());
        // The running number, and the last row current afterwards.
        for (int r = 1; r < p->Msfg00->Rows(); ++r)
            QCOMPARE(p->Msfg00->TextMatrix(r, 0), QString::number(r));
        // Also holds for an empty list: only the heading row 0 is left, so Rows() - 1 is 0 and the
        // loop above has nothing to check.
        QCOMPARE(p->Msfg00->Row(), p->Msfg00->Rows() - 1);
        // All eight entries must still be in the table, whatever the filter text was.
        QCOMPARE(db.scalar(Db::Erp, "select count(*) from tesmar.com").toInt(), 8);
    }

    void computerColumns()
    {
        TestDatabase db;
        db.exec(Db::Erp,
                "insert into tesmar.com (관리코드,제품종류,상태,사용부서,사용자,네트워크명,OS,OS번호,OS_NO,Odd,IP,"
                "msoffice_no,구입시가격,구입일,회사구분,hid) values (37,'데스크탑','사용','전산','김데모','IT-PC01',"
                "'WIN 10',3,'XXXX-1234','DVD','192.168.0.21','005',1250000,'20240105','0',1)");
        // An entry with nearly all columns null, to check that nulls come out as empty cells and
        // not as zeros or a failed query.
        db.exec(Db::Erp, "insert into tesmar.com (관리코드,상태,hid) values (38,'사용',1)");
        auto w = OpenItWindow();
        w->CmdQry_Click();
        FlexGrid* g = w->Computers->Msfg00;
        // The heading row plus the two entries.
        QCOMPARE(g->Rows(), 3);
        // By department, nulls last: the entry without any text comes second.
        QCOMPARE(GridRows(*g, {0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 15, 16, 21, 27, 29}),
                 (QStringList{"1|37|데스크탑|사용|전산|김데모|IT-PC01|WIN 10|3|XXXX-1234|DVD|192.168.0.21|005|20240105|"
                              "1,250,000",
                              "2|38||사용|||||||||||"}));
        // The key column has no width, so the user does not see it, but its cells are still
        // filled: the comparison above reads 37 and 38 from it.
        QCOMPARE(g->ColWidth(1), 0);
    }

    void softwareList_data()
    {
        // With detail set the list has one row per entry; without it, one row per product with the
        // quantities added up. The second column limits the list to entries in the state 정상.
        QTest::addColumn<bool>("detail");
        QTest::addColumn<bool>("normal");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("rows");   // columns 1 제품코드, 2 종류, 3 제품명, 6 보유수량, 13 제조회사
        // Sorted by kind, with Latin letters ahead of Hangul, then by name. Entry 3 is missing
        // because its quantity is 0.
        QTest::newRow("entries held")
            << true << false << "" << ""
            << QStringList{"4|OFFICE|MS Office 2019|5|Microsoft", "1|OS|Windows 10 Pro|1,200|Microsoft",
                           "2|OS|Windows 10 Pro|3|Microsoft", "5|백신|V3|40|안랩"};
        QTest::newRow("정상 only") << true << true << "" << ""
                                 << QStringList{"1|OS|Windows 10 Pro|1,200|Microsoft", "5|백신|V3|40|안랩"};
        QTest::newRow("name, any case") << true << false << "windows" << ""
                                        << QStringList{"1|OS|Windows 10 Pro|1,200|Microsoft",
                                                       "2|OS|Windows 10 Pro|3|Microsoft"};
        // The kind is matched as a part of the text in any case: "os" finds OS but not OFFICE,
        // which does not contain it.
        QTest::newRow("kind, any case") << true << false << "" << "os" << QStringList{"1|OS|Windows 10 Pro|1,200|Microsoft",
                                                                                    "2|OS|Windows 10 Pro|3|Microsoft"};
        QTest::newRow("kind and 정상") << true << true << "" << "백" << QStringList{"5|백신|V3|40|안랩"};
        // Entries 1 and 2 share kind, name and maker, so they merge: 1200 + 3 is shown as 1,203.
        // The key cell is empty because a total stands for no single entry.
        QTest::newRow("totals per product")
            << false << false << "" << ""
            << QStringList{"|OFFICE|MS Office 2019|5|Microsoft", "|OS|Windows 10 Pro|1,203|Microsoft",
                           "|백신|V3|40|안랩"};
    }
    void softwareList()
    {
        QFETCH(bool, detail);
        QFETCH(bool, normal);
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QStringList, rows);
        TestDatabase db;
        // The quantity is above a thousand so that the thousands separator shows in the grid, and
        // this is the one entry given a price.
        addSoftware(db, 1, "OS", "Windows 10 Pro", "Microsoft", 1200, "정상", 150000);
        addSoftware(db, 2, "OS", "Windows 10 Pro", "Microsoft", 3, "사용중");
        addSoftware(db, 3, "OS", "Windows 7", "Microsoft", 0, "정상");
        addSoftware(db, 4, "OFFICE", "MS Office 2019", "Microsoft", 5, "사용중");
        addSoftware(db, 5, "백신", "V3", "안랩", 40, "정상");
        auto w = OpenItWindow();
        w->SSTab01->setCurrentIndex(FrmIT1::Sub소프트웨어);
        w->Software->ChkSw0->setChecked(detail);
        w->Software->ChkSw1->setChecked(normal);
        w->Software->TxtSw0->setText(name);
        w->Software->TxtSw1->setText(kind);
        w->CmdQry_Click();
        QCOMPARE(GridRows(*w->Software->Msfg01, {1, 2, 3, 6, 13}), rows);
        // Holds for the "entries held" row alone. There entry 4 comes first and entry 1 is in grid
        // row 2; with other filters row 2 may hold another entry or not exist.
        if (detail && !normal && name.isEmpty() && kind.isEmpty()) {
            QCOMPARE(w->Software->Msfg01->TextMatrix(2, SoftwareListColumn::ProductKey), QStringLiteral("KEY-1"));
            QCOMPARE(w->Software->Msfg01->TextMatrix(2, SoftwareListColumn::Price), QStringLiteral("150,000"));
        }
    }

    void equipmentList()
    {
        TestDatabase db;
        db.exec(Db::Erp, "insert into tesmar.equip (장비종류,장비명,상태,최종점검일) values ('스위치','코어 스위치','사용','20250301')");
        // Inserted second but expected first, which shows that the list is sorted by kind and does
        // not follow the order of insertion. Its null state and null date must give empty cells.
        db.exec(Db::Erp, "insert into tesmar.equip (장비종류,장비명,상태) values ('UPS','전산실 UPS',null)");
        auto w = OpenItWindow();
        w->SSTab01->setCurrentIndex(FrmIT1::Sub장비);
        w->CmdQry_Click();
        QCOMPARE(GridRows(*w->Equipment->Msfg02, {0, 1, 2, 4, 8}),
                 (QStringList{"1|UPS|전산실 UPS||", "2|스위치|코어 스위치|사용|20250301"}));
    }

    void contractsOnEntering()
    {
        TestDatabase db;
        addContract(db, 1, "ERP 유지보수", "20261231", "진행", 1200000);
        addContract(db, 2, "복합기 임대", "20250630", "종료");
        // A null state does not count as ended: this contract has to be in the list that leaves
        // out 종료. A condition that merely compares the state would drop it, as a comparison with
        // null is not true in SQL.
        addContract(db, 3, "백신 라이선스", "20260115", QVariant());
        auto w = OpenItWindow();
        // The query button is not pressed before the next check, so the rows found there come from
        // entering the page. They are sorted by end date: 20260115 before 20261231.
        w->SSTab01->setCurrentIndex(FrmIT1::Sub계약서);
        QCOMPARE(GridRows(*w->Contracts->Msfg03, {1, 3, 6, 7, 11}),
                 (QStringList{"3|백신 라이선스|20260115||", "1|ERP 유지보수|20261231|1,200,000|진행"}));
        // With two contracts listed, entering again does not query: the ended one stays out.
        w->Contracts->Chk030->setChecked(true);
        // The page has to be left first, because QTabWidget reports a change only when the index
        // differs from the current one.
        w->SSTab01->setCurrentIndex(FrmIT1::Sub컴퓨터);
        w->SSTab01->setCurrentIndex(FrmIT1::Sub계약서);
        // Heading plus two contracts, though the check box now asks for the ended one too.
        QCOMPARE(w->Contracts->Msfg03->Rows(), 3);
        w->CmdQry_Click();
        // Pressing the button does query: contract 2 appears, and its end date 20250630 puts it
        // first.
        QCOMPARE(GridRows(*w->Contracts->Msfg03, {1}), (QStringList{"2", "3", "1"}));
    }

    void erpUsers_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("rows");
        // Columns are role, id, the number within the id and the name found under that number:
        // DEM10001 gives 10001 and so 김데모. KIM14003 has no address entry for 14003 and must still
        // be listed, with an empty name. Rows run by role, then id.
        QTest::newRow("all") << "" << ""
                             << QStringList{"ITADMIN|DEM10001|10001|김데모", "SALES|DEM20002|20002|이영업",
                                            "SALES|KIM14003|14003|"};
        QTest::newRow("part of a role") << "ADM" << "" << QStringList{"ITADMIN|DEM10001|10001|김데모"};
        QTest::newRow("part of an id") << "" << "1400" << QStringList{"SALES|KIM14003|14003|"};
        QTest::newRow("a quote") << "' or '1'='1" << "" << QStringList{};
    }
    void erpUsers()
    {
        QFETCH(QString, role);
        QFETCH(QString, id);
        QFETCH(QStringList, rows);
        TestDatabase db;
        AddAddress(db, 10001, "김데모", "E");
        AddAddress(db, 20002, "이영업", "E");
        addErpUser(db, "DEM10001", "ITADMIN");
        addErpUser(db, "DEM20002", "SALES");
        addErpUser(db, "KIM14003", "SALES");
        // A role row whose user has no security row is not listed.
        db.exec(Db::Erp, "insert into sy811.f95921 (RLFRROLE,RLTOROLE) values ('GHOST0001 ','SALES     ')");
        auto w = OpenItWindow();
        w->SSTab01->setCurrentIndex(FrmIT1::SubErpId);
        w->ErpId->Txt041->setText(role);
        w->ErpId->Txt042->setText(id);
        w->CmdQry_Click();
        QCOMPARE(GridRows(*w->ErpId->Msfg04, {1, 2, 3, 4}), rows);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void scrapMark_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("state");
        // Counts the rows without the heading. After "yes" the list is read again, and entry 37,
        // now 폐기, falls out of the chosen state.
        QTest::addColumn<int>("listed");   // rows listed afterwards ("사용" chosen)
        QTest::newRow("yes") << int(MsgButton::Yes) << "폐기" << 1;
        QTest::newRow("no") << int(MsgButton::No) << "사용" << 2;
    }
    void scrapMark()
    {
        QFETCH(int, answer);
        QFETCH(QString, state);
        QFETCH(int, listed);
        TestDatabase db;
        AddComputer(db, {12, "데스크탑", "사용", "관리", "갑", "WIN 10"});
        AddComputer(db, {37, "노트북", "사용", "전산", "을", "WIN 11"});
        auto w = OpenItWindow();
        w->CmdQry_Click();
        FlexGrid* g = w->Computers->Msfg00;
        // Department 관리 sorts before 전산, so entry 37 is in row 2. The check that follows makes
        // sure the mark is aimed at 37 before anything is written.
        g->setRow(2);
        QCOMPARE(g->TextMatrix(2, ComputerListColumn::Key), QStringLiteral("37"));
        // The answer is queued before the click because the question is asked and answered inside
        // the click.
        db.msgs.answers << MsgButton(answer);
        w->Computers->Cmd02->click();
        QCOMPARE(db.msgs.texts(), QStringList{"37 번을 삭제할까요?"});
        QCOMPARE(db.msgs.boxes.first().buttons, MsgButtons(MsgButton::Yes | MsgButton::No));
        QCOMPARE(db.msgs.boxes.first().icon, MsgIcon::Exclamation);
        QCOMPARE(db.scalar(Db::Erp, "select 상태 from tesmar.com where 관리코드 = 37").toString(), state);
        // The other entry must keep its state: the update may reach the selected key and nothing
        // else.
        QCOMPARE(db.scalar(Db::Erp, "select 상태 from tesmar.com where 관리코드 = 12").toString(), QStringLiteral("사용"));
        QCOMPARE(g->Rows() - 1, listed);
    }

    // Goes through the cases in which the scrap mark must write nothing. They build on one another
    // in the same window, so each one has to put back the key cell, the messages or the trigger
    // that the one before it changed.
    void scrapMarkGuards()
    {
        TestDatabase db;
        AddComputer(db, {37, "노트북", "사용", "전산", "을", "WIN 11"});
        // An empty list asks nothing.
        auto w = OpenItWindow();
        // Nothing has been queried yet, so there is no entry to mark.
        w->Computers->Cmd02->click();
        QVERIFY(db.msgs.boxes.isEmpty());
        // A key cell that is no number changes nothing: refused before any question.
        w->CmdQry_Click();
        // The key is taken from the grid cell, so the test can spoil it there. As part of an
        // update's condition this text would match every row.
        w->Computers->Msfg00->setTextMatrix(1, ComputerListColumn::Key, QStringLiteral("37 or 1=1"));
        db.msgs.answers << MsgButton::Yes;
        w->Computers->Cmd02->click();
        QCOMPARE(db.msgs.texts(), QStringList{"삭제오류"});
        db.msgs.clear();
        // A refused write: one box, the page's text with the database's reason.
        w->Computers->Msfg00->setTextMatrix(1, ComputerListColumn::Key, QStringLiteral("37"));
        // The trigger makes any update of the table fail with a text of its own, which the second
        // box must carry on its second line. The check uses startsWith because the database layer
        // may add more after it.
        db.exec(Db::Erp, "create trigger tesmar.keep_com before update on com begin select raise(abort, 'com locked'); end");
        db.msgs.answers << MsgButton::Yes;
        w->Computers->Cmd02->click();
        QCOMPARE(db.msgs.texts().size(), 2);
        QCOMPARE(db.msgs.texts()[0], QStringLiteral("37 번을 삭제할까요?"));
        QVERIFY2(db.msgs.texts()[1].startsWith(QStringLiteral("삭제오류\ncom locked")), qPrintable(db.msgs.texts()[1]));
        // Has to go before the next case, or that update could fail for the trigger's reason
        // instead of the lock's.
        db.exec(Db::Erp, "drop trigger tesmar.keep_com");
        QCOMPARE(db.scalar(Db::Erp, "select 상태 from tesmar.com where 관리코드 = 37").toString(), QStringLiteral("사용"));
        // Under another program's write lock: the page's text, then the database's reason.
        {
            // The lock object lives to the end of this block, so the click runs while the lock is
            // held and the check of the state comes after it.
            const auto lock = db.holdWriteLock(Db::Erp);
            QVERIFY(lock);
            db.msgs.clear();
            db.msgs.answers << MsgButton::Yes;
            w->Computers->Cmd02->click();
            QCOMPARE(db.msgs.texts(), (QStringList{"37 번을 삭제할까요?", "삭제오류\n" + HeldLockReason()}));
        }
        QCOMPARE(db.scalar(Db::Erp, "select 상태 from tesmar.com where 관리코드 = 37").toString(), QStringLiteral("사용"));
        // Without the IT menu's right nothing is asked or written.
        db.msgs.clear();
        // The login changes while the window is already open, so the right must be checked at the
        // click. The valid key set next leaves the missing right as the reason for the refusal.
        LogInAs(QStringLiteral("영업"));
        w->Computers->Msfg00->setTextMatrix(1, ComputerListColumn::Key, QStringLiteral("37"));
        w->Computers->Cmd02->click();
        QCOMPARE(db.msgs.texts(), QStringList{"권한이 없습니다."});
        QCOMPARE(db.scalar(Db::Erp, "select 상태 from tesmar.com where 관리코드 = 37").toString(), QStringLiteral("사용"));
    }

    void excelByPage_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("sub");
        QTest::addColumn<bool>("written");
        // The first column picks the main tab, the second the page within the IT tab. The lock
        // page and test1 have to write nothing even though grids in the window hold rows.
        QTest::newRow("장비관리") << 0 << int(FrmIT1::Sub장비) << true;
        QTest::newRow("컴퓨터관리") << 0 << int(FrmIT1::Sub컴퓨터) << true;
        QTest::newRow("DB lock 조회") << 0 << int(FrmIT1::SubLock) << false;
        QTest::newRow("test1") << int(FrmIT1::TabTest1) << 0 << false;
    }
    void excelByPage()
    {
        QFETCH(int, tab);
        QFETCH(int, sub);
        QFETCH(bool, written);
        TestDatabase db;
        QStringList opened;
        // Replaces the opening of the finished file by noting its path, so no spreadsheet program
        // starts. Returning true reports success.
        SetFileOpener([&opened](const QString& path) {
            opened << path;
            return true;
        });
        db.exec(Db::Erp, "insert into tesmar.equip (장비종류,장비명) values ('스위치','코어 스위치')");
        AddComputer(db, {1, "데스크탑", "사용", "관리", "갑", "WIN 10"});
        auto w = OpenItWindow();
        w->SSTab01->setCurrentIndex(sub);
        w->CmdQry_Click();
        // Rows in the grids the page does not export too.
        w->Locks->Msfg06->setRows(2);
        // Chosen after the query, so in the test1 row the IT pages are already filled when the
        // Excel button is pressed from the other tab.
        w->SSTab1->setCurrentIndex(tab);
        w->CmdEx_Click();
        // The opener holds a reference to the local list and must be taken out before that list
        // goes. It is done ahead of the checks because a failing QCOMPARE returns at once.
        SetFileOpener({});
        const QStringList files = QDir(AppPaths::excelDir()).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
        // Counts the workbooks in the whole folder, so the folder must hold none when a row
        // starts.
        QCOMPARE(files.size(), written ? 1 : 0);
        QCOMPARE(opened.size(), written ? 1 : 0);
        // value(0) gives an empty string when nothing was opened, where first() would not be
        // allowed on an empty list.
        QCOMPARE(db.msgs.texts(), written ? QStringList{"엑셀파일 작성완료!!!\n" + opened.value(0)} : QStringList{});
    }
};

// The class with Q_OBJECT is defined in a source file, so moc's output has to be included below
// it.
XOV_TEST_CLASS(TestRegisters)
#include "tst_registers.moc"
