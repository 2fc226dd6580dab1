// Page 3 of the weighing room: listing the ship/supplier and raw-material names, adding and
// deleting names, the in-use switch, refusals and failed writes.
#include "flexgrid.h"
#include "gridroutines.h"
#include "page_codes.h"
#include "testmain.h"
#include "weighingtest.h"

#include <QPushButton>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <sqlite3.h>

namespace {
const QString kAsk = QStringLiteral("저장하시겠습니까?");
const QString kAskDelete = QStringLiteral("삭제하시겠습니까?");
const QString kNoName = QStringLiteral("원료/모선 명을 입력하세요.");

void addCode(TestDatabase& db, int group, const QVariant& sub, const QVariant& name, const QVariant& inUse = "1")
{
    db.exec(Db::Plant, "insert into tesmar_cd (대분류,소분류,설명,비고,비고1) values (?,?,?,?,null)", {group, sub, name, inUse});
}

QStringList codes(TestDatabase& db)
{
    return db.rows(Db::Plant, "select 대분류,nvl(소분류,-1),nvl(설명,'-'),nvl(비고,'-'),nvl(비고1,'-') from tesmar_cd "
                            "order by 대분류,소분류,설명");
}

std::unique_ptr<FrmSale2Truck> openCodes(bool materials = false)
{
    auto w = OpenWeighingRoom(QStringLiteral("구매"));
    w->SSTab1->setCurrentIndex(FrmSale2Truck::PageCodesIndex);
    if (materials)
        w->Page3->Opt원료->setChecked(true);
    return w;
}

QStringList gridRows(FlexGrid* g)
{
    QStringList out;
    for (int r = 1; r < g->Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < g->Cols(); ++c)
            cells << g->TextMatrix(r, c);
        out << cells.join('|');
    }
    return out;
}

// Rows of both groups that the cases start from.
void addBothGroups(TestDatabase& db)
{
    addCode(db, 3, 1, "PAN OCEAN");
    addCode(db, 3, 2, "대한제분", "0");
    addCode(db, 4, 1, "CORN");
    addCode(db, 4, 2, "대두박");
    addCode(db, 4, 3, "O'NEIL FEED", "0");
    addCode(db, 4, 4, QVariant());
    addCode(db, 8, 1, "4521", QVariant());
}
} // namespace

class TestPageCodes : public QObject {
    Q_OBJECT

private slots:
    void layout()
    {
        TestDatabase db;
        auto w = openCodes();
        FlexGrid* g = w->Page3->Msfg3;
        QCOMPARE(g->Rows(), 1);
        QCOMPARE(g->Cols(), 4);
        QCOMPARE(g->FixedCols(), 1);
        const QStringList heads{"No", "원료/모선 명", "사용여부", "CHECK"};
        const QList<int> widths{500, 4000, 1000, 1000};
        for (int c = 0; c < 4; ++c) {
            QCOMPARE(g->TextMatrix(0, c), heads[c]);
            QCOMPARE(g->ColWidth(c), widths[c]);
        }
        QCOMPARE(g->RowHeight(0), 300);
        QCOMPARE(g->BackColorFixed(), QColor(0xC0, 0xC0, 0xFF));
        QVERIFY(w->Page3->Opt모선->isChecked());
        QCOMPARE(w->Page3->Opt원료->text(), QStringLiteral("원료"));
        QCOMPARE(w->Page3->Cmd40->text(), QStringLiteral("저장"));
        QCOMPARE(w->Page3->Cmd41->text(), QStringLiteral("삭제"));
        QCOMPARE(w->Page3->ExportGrid(), g);

        // The grid follows the window: its height less 2600 twips, its width less 450.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const int frameH = w->frameGeometry().height() - w->height();
        const int frameW = w->frameGeometry().width() - w->width();
        w->resize(weighing::px(14910) - frameW, weighing::px(9000) - frameH);
        QCOMPARE(g->height(), weighing::px(6400));
        QCOMPARE(g->width(), weighing::px(w->WidthTwips() - 450));
    }

    void listing_data()
    {
        QTest::addColumn<bool>("materials");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("모선") << false << QStringList{"1|PAN OCEAN|사용|", "2|대한제분||"};
        // A row without a name sorts last (the server's NULL order) and shows empty.
        QTest::newRow("원료") << true << QStringList{"1|CORN|사용|", "2|O'NEIL FEED||", "3|대두박|사용|", "4||사용|"};
    }
    void listing()
    {
        QFETCH(bool, materials);
        QFETCH(QStringList, rows);
        TestDatabase db;
        addBothGroups(db);
        auto w = openCodes(materials);
        w->CmdQry_Click();
        FlexGrid* g = w->Page3->Msfg3;
        QCOMPARE(gridRows(g), rows);
        QCOMPARE(g->RowHeight(1), 250);
        QCOMPARE(w->Page3->ListedGroup(), materials ? 4 : 3);
        QVERIFY(db.msgs.boxes.isEmpty());

        // An empty group leaves the header row alone.
        db.exec(Db::Plant, "delete from tesmar_cd where 대분류 in (3,4)");
        w->CmdQry_Click();
        QCOMPARE(g->Rows(), 1);
        QCOMPARE(g->TextMatrix(0, CodeListColumn::Name), QStringLiteral("원료/모선 명"));
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void add_data()
    {
        QTest::addColumn<bool>("materials");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("written");   // the new row of the group, empty: nothing written
        QTest::newRow("known in other case") << true << "corn" << QStringList{kAsk, "이미 등록되어 있습니다."} << "";
        QTest::newRow("known with blanks") << true << "  대두박 " << QStringList{kAsk, "이미 등록되어 있습니다."} << "";
        QTest::newRow("new, trimmed, upper case") << true << " soy meal  " << QStringList{kAsk, "등록되었습니다."}
                                                  << "4|5|SOY MEAL|1|-";
        QTest::newRow("apostrophe") << false << "o'neil trading" << QStringList{kAsk, "등록되었습니다."}
                                    << "3|3|O'NEIL TRADING|1|-";
        QTest::newRow("known only in the other group") << false << "corn" << QStringList{kAsk, "등록되었습니다."}
                                                       << "3|3|CORN|1|-";
    }
    void add()
    {
        QFETCH(bool, materials);
        QFETCH(QString, typed);
        QFETCH(QStringList, boxes);
        QFETCH(QString, written);
        TestDatabase db;
        addBothGroups(db);
        const QStringList before = codes(db);
        auto w = openCodes(materials);
        FlexGrid* g = w->Page3->Msfg3;
        const QStringList listed = gridRows(g);
        w->Page3->Txt30->setText(typed);
        db.msgs.answers.enqueue(MsgButton::Yes);
        w->Page3->Cmd40_Click();
        QCOMPARE(db.msgs.texts(), boxes);
        QCOMPARE(db.msgs.boxes[0].icon, MsgIcon::Exclamation);
        QCOMPARE(db.msgs.boxes[0].buttons, MsgButtons(MsgButton::Yes | MsgButton::No));
        QStringList expected = before;
        if (!written.isEmpty()) {
            expected << written;
            expected.sort();
        }
        QStringList after = codes(db);
        after.sort();
        QCOMPARE(after, expected);
        if (written.isEmpty()) {
            // Nothing written: the list stays as it was.
            QCOMPARE(gridRows(g), listed);
            return;
        }
        // The group is listed again at once, the new code current in the form it was stored.
        const QString stored = written.section('|', 2, 2);
        const int group = written.section('|', 0, 0).toInt();
        QCOMPARE(g->Rows() - 1, db.scalar(Db::Plant, "select count(*) from tesmar_cd where 대분류 = ?", {group}).toInt());
        QCOMPARE(g->TextMatrix(g->Row(), CodeListColumn::Name), stored);
        QCOMPARE(g->TextMatrix(g->Row(), CodeListColumn::InUse), QStringLiteral("사용"));
        QCOMPARE(w->Page3->Txt30->text(), stored);
    }

    // After a deletion the list shows the group without the name; choosing the other group
    // lists it at once.
    void listedAgain()
    {
        TestDatabase db;
        addBothGroups(db);
        auto w = openCodes();
        FlexGrid* g = w->Page3->Msfg3;
        w->CmdQry_Click();
        QCOMPARE(gridRows(g), (QStringList{"1|PAN OCEAN|사용|", "2|대한제분||"}));
        w->Page3->Opt원료->setChecked(true);
        QCOMPARE(gridRows(g), (QStringList{"1|CORN|사용|", "2|O'NEIL FEED||", "3|대두박|사용|", "4||사용|"}));
        QCOMPARE(w->Page3->ListedGroup(), 4);
        w->Page3->Txt30->setText(QStringLiteral("corn"));
        db.msgs.answers.enqueue(MsgButton::Yes);
        w->Page3->Cmd41_Click();
        QCOMPARE(db.msgs.texts(), (QStringList{kAskDelete, "삭제되었습니다."}));
        QCOMPARE(gridRows(g), (QStringList{"1|O'NEIL FEED||", "2|대두박|사용|", "3||사용|"}));
        w->Page3->Opt모선->setChecked(true);
        QCOMPARE(gridRows(g), (QStringList{"1|PAN OCEAN|사용|", "2|대한제분||"}));
        QCOMPARE(w->Page3->ListedGroup(), 3);
    }

    void firstCodeOfEmptyGroup()
    {
        TestDatabase db;
        addCode(db, 8, 1, "4521", QVariant());
        auto w = openCodes();
        const QStringList names{"PAN OCEAN", "GLOVIS SUN"};
        for (const QString& name : names) {
            w->Page3->Txt30->setText(name);
            db.msgs.answers.enqueue(MsgButton::Yes);
            w->Page3->Cmd40_Click();
        }
        QCOMPARE(db.rows(Db::Plant, "select 소분류,설명,비고 from tesmar_cd where 대분류 = 3 order by 소분류"),
                 (QStringList{"1|PAN OCEAN|1", "2|GLOVIS SUN|1"}));
        w->CmdQry_Click();
        QCOMPARE(gridRows(w->Page3->Msfg3), (QStringList{"1|GLOVIS SUN|사용|", "2|PAN OCEAN|사용|"}));
    }

    void refused_data()
    {
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<MsgButton>("answer");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("add empty") << false << "" << MsgButton::Yes << QStringList{kNoName};
        QTest::newRow("add blanks") << false << "   " << MsgButton::Yes << QStringList{kNoName};
        QTest::newRow("delete empty") << true << " " << MsgButton::Yes << QStringList{kNoName};
        QTest::newRow("add answered No") << false << "NEW NAME" << MsgButton::No << QStringList{kAsk};
        QTest::newRow("delete answered No") << true << "PAN OCEAN" << MsgButton::No << QStringList{kAskDelete};
        QTest::newRow("delete unknown") << true << "pan ocea" << MsgButton::Yes
                                        << QStringList{kAskDelete, "시험자님. 입력한 내용은 처음봅니다. 잘 좀 입력하세요."};
        QTest::newRow("delete from the other group") << true << "corn" << MsgButton::Yes
                                                     << QStringList{kAskDelete, "시험자님. 입력한 내용은 처음봅니다. 잘 좀 입력하세요."};
    }
    void refused()
    {
        QFETCH(bool, remove);
        QFETCH(QString, typed);
        QFETCH(MsgButton, answer);
        QFETCH(QStringList, boxes);
        TestDatabase db;
        addBothGroups(db);
        const QStringList before = codes(db);
        auto w = openCodes();
        w->Page3->Txt30->setText(typed);
        db.msgs.answers.enqueue(answer);
        if (remove)
            w->Page3->Cmd41_Click();
        else
            w->Page3->Cmd40_Click();
        QCOMPARE(db.msgs.texts(), boxes);
        QCOMPARE(codes(db), before);
    }

    void remove_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("as stored") << "CORN" << QStringList{"대두박"};
        QTest::newRow("lower case, blanks") << "  corn " << QStringList{"대두박"};
        QTest::newRow("every row of the name") << "대두박" << QStringList{"CORN"};
    }
    void remove()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, left);
        TestDatabase db;
        addCode(db, 4, 1, "CORN");
        addCode(db, 4, 2, "대두박");
        addCode(db, 4, 3, "대두박", "0");
        addCode(db, 3, 1, "CORN");
        auto w = openCodes(true);
        w->Page3->Txt30->setText(typed);
        db.msgs.answers.enqueue(MsgButton::Yes);
        w->Page3->Cmd41_Click();
        QCOMPARE(db.msgs.texts(), (QStringList{kAskDelete, "삭제되었습니다."}));
        QCOMPARE(db.rows(Db::Plant, "select distinct 설명 from tesmar_cd where 대분류 = 4 order by 설명"), left);
        QCOMPARE(db.rows(Db::Plant, "select 설명 from tesmar_cd where 대분류 = 3"), QStringList{"CORN"});
    }

    void lowerCaseNameCannotBeDeleted()
    {
        TestDatabase db;
        addCode(db, 3, 1, "Pan Ocean");
        auto w = openCodes();
        w->Page3->Txt30->setText(QStringLiteral("Pan Ocean"));
        db.msgs.answers.enqueue(MsgButton::Yes);
        w->Page3->Cmd41_Click();
        QCOMPARE(db.msgs.texts().last(), QStringLiteral("시험자님. 입력한 내용은 처음봅니다. 잘 좀 입력하세요."));
        // The switch uses the name as listed.
        w->CmdQry_Click();
        w->Page3->Msfg3_DblClick(1, 2);
        QCOMPARE(db.rows(Db::Plant, "select 설명,비고 from tesmar_cd"), QStringList{"Pan Ocean|0"});
        QCOMPARE(w->Page3->Msfg3->TextMatrix(1, CodeListColumn::InUse), QString());
    }

    void apostropheRoundTrip()
    {
        TestDatabase db;
        auto w = openCodes(true);
        FlexGrid* g = w->Page3->Msfg3;
        w->Page3->Txt30->setText(QStringLiteral("o'neil's feed"));
        db.msgs.answers.enqueue(MsgButton::Yes);
        w->Page3->Cmd40_Click();
        QCOMPARE(db.msgs.texts().last(), QStringLiteral("등록되었습니다."));

        w->CmdQry_Click();
        QCOMPARE(gridRows(g), QStringList{"1|O'NEIL'S FEED|사용|"});
        w->Page3->Txt30->clear();
        w->Page3->Msfg3_DblClick(1, 2);
        QCOMPARE(g->TextMatrix(1, CodeListColumn::InUse), QString());
        QCOMPARE(w->Page3->Txt30->text(), QStringLiteral("O'NEIL'S FEED"));
        QCOMPARE(db.rows(Db::Plant, "select 설명,비고 from tesmar_cd"), QStringList{"O'NEIL'S FEED|0"});
        w->Page3->Msfg3_DblClick(1, 2);
        QCOMPARE(g->TextMatrix(1, CodeListColumn::InUse), QStringLiteral("사용"));
        QCOMPARE(db.rows(Db::Plant, "select 설명,비고 from tesmar_cd"), QStringList{"O'NEIL'S FEED|1"});

        db.msgs.clear();
        db.msgs.answers.enqueue(MsgButton::Yes);
        w->Page3->Cmd41_Click();
        QCOMPARE(db.msgs.texts(), (QStringList{kAskDelete, "삭제되었습니다."}));
        QCOMPARE(db.scalar(Db::Plant, "select count(*) from tesmar_cd").toInt(), 0);
    }

    void inUseSwitch_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("chooseMaterials");   // "원료" chosen after the listing
        QTest::addColumn<bool>("goneMeanwhile");     // the row deleted by someone else
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("stored");         // 비고 of the group-3 row afterwards
        QTest::addColumn<QString>("stored4");        // 비고 of the group-4 row afterwards
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("column 2 switches off") << 2 << false << false << "" << "0" << "1" << QStringList();
        // Choosing "원료" lists group 4 at once: the switch acts on the group on show.
        QTest::newRow("acts on the listed group") << 2 << true << false << "" << "1" << "0" << QStringList();
        QTest::newRow("column 1 only copies") << 1 << false << false << "사용" << "1" << "1" << QStringList();
        QTest::newRow("column 0 only copies") << 0 << false << false << "사용" << "1" << "1" << QStringList();
        QTest::newRow("row gone meanwhile is an error")
            << 2 << false << true << "사용" << "" << "1" << QStringList{"사용여부를 바꾸지 못했습니다.\r\n" + NoRowChangedText()};
    }
    void inUseSwitch()
    {
        QFETCH(int, col);
        QFETCH(bool, chooseMaterials);
        QFETCH(bool, goneMeanwhile);
        QFETCH(QString, cell);
        QFETCH(QString, stored);
        QFETCH(QString, stored4);
        QFETCH(QStringList, boxes);
        TestDatabase db;
        addCode(db, 3, 1, "PAN OCEAN");
        addCode(db, 4, 1, "PAN OCEAN");
        addCode(db, 3, 2, "SEA STAR");   // another name of the group, in use, listed after it
        auto w = openCodes();
        w->CmdQry_Click();
        if (chooseMaterials)
            w->Page3->Opt원료->setChecked(true);
        if (goneMeanwhile)
            db.exec(Db::Plant, "delete from tesmar_cd where 대분류 = 3 and 설명 = 'PAN OCEAN'");
        w->Page3->Msfg3_DblClick(1, col);
        QCOMPARE(w->Page3->Txt30->text(), QStringLiteral("PAN OCEAN"));
        QCOMPARE(w->Page3->Msfg3->Row(), 1);
        QCOMPARE(w->Page3->Msfg3->TextMatrix(1, CodeListColumn::InUse), cell);
        QCOMPARE(db.scalar(Db::Plant, "select 비고 from tesmar_cd where 대분류 = 3 and 설명 = 'PAN OCEAN'").toString(), stored);
        QCOMPARE(db.scalar(Db::Plant, "select 비고 from tesmar_cd where 대분류 = 4").toString(), stored4);
        QCOMPARE(db.scalar(Db::Plant, "select 비고 from tesmar_cd where 설명 = 'SEA STAR'").toString(), QStringLiteral("1"));
        QCOMPARE(db.msgs.texts(), boxes);
    }

    // Two users add the same name at once: the first one's read of the group locks it, so the
    // second is told another user is saving (on the server it waits, then finds the name) and
    // the name is stored once.
    void twoUsersAddingOneNameTakeTurns()
    {
        TestDatabase db;
        addCode(db, 3, 1, "PAN OCEAN");
        auto first = openCodes();
        auto second = openCodes();
        auto other = std::make_unique<DbConnection>(ConnectionProfile::fromSettings(Db::Plant));
        QVERIFY(other->open(nullptr));
        sqlite3_busy_timeout(other->sqliteHandle(), 50);
        first->Page3->Txt30->setText("GLOVIS SUN");
        second->Page3->Txt30->setText("GLOVIS SUN");
        bool interleaved = false;
        gConPlant->afterStatement = [&](const QString& sql) {
            if (interleaved || !sql.startsWith("select 설명 from tesmar_cd"))
                return;
            interleaved = true;
            std::swap(gConPlant, other);
            db.msgs.answers.enqueue(MsgButton::Yes);
            second->Page3->Cmd40_Click();
            std::swap(gConPlant, other);
        };
        db.msgs.answers.enqueue(MsgButton::Yes);
        first->Page3->Cmd40_Click();
        gConPlant->afterStatement = nullptr;
        QVERIFY(interleaved);
        const QStringList texts = db.msgs.texts();
        QCOMPARE(texts.size(), 4);
        QCOMPARE(texts[0], kAsk);
        QCOMPARE(texts[1], kAsk);
        QVERIFY2(texts[2].startsWith("등록하지 못했습니다.\r\n다른 사용자가 같은 자료를 저장하고 있습니다."),
                 qPrintable(texts[2]));
        QCOMPARE(texts[3], QStringLiteral("등록되었습니다."));
        QCOMPARE(db.rows(Db::Plant, "select 소분류,설명 from tesmar_cd where 대분류 = 3 order by 소분류"),
                 (QStringList{"1|PAN OCEAN", "2|GLOVIS SUN"}));
    }

    void failedWrite_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("box");
        QTest::newRow("add") << "add" << "insert" << "등록하지 못했습니다.";
        QTest::newRow("delete") << "delete" << "delete" << "삭제하지 못했습니다.";
        QTest::newRow("switch") << "switch" << "update" << "사용여부를 바꾸지 못했습니다.";
    }
    void failedWrite()
    {
        QFETCH(QString, action);
        QFETCH(QString, trigger);
        QFETCH(QString, box);
        TestDatabase db;
        addCode(db, 3, 1, "PAN OCEAN");
        db.exec(Db::Plant, QStringLiteral("create trigger refuse before %1 on tesmar_cd begin select raise(abort, 'locked'); end")
                             .arg(trigger));
        const QStringList before = codes(db);
        auto w = openCodes();
        w->CmdQry_Click();
        db.msgs.answers.enqueue(MsgButton::Yes);
        if (action == QStringLiteral("add")) {
            w->Page3->Txt30->setText(QStringLiteral("GLOVIS SUN"));
            w->Page3->Cmd40_Click();
        } else if (action == QStringLiteral("delete")) {
            w->Page3->Txt30->setText(QStringLiteral("PAN OCEAN"));
            w->Page3->Cmd41_Click();
        } else {
            w->Page3->Msfg3_DblClick(1, 2);
        }
        const QString last = db.msgs.texts().last();
        QVERIFY2(last.startsWith(box) && last.contains(QStringLiteral("locked")), qPrintable(last));
        QCOMPARE(db.msgs.boxes.last().icon, MsgIcon::Exclamation);
        QVERIFY(!db.msgs.texts().contains(QStringLiteral("등록되었습니다.")));
        QVERIFY(!db.msgs.texts().contains(QStringLiteral("삭제되었습니다.")));
        QCOMPARE(codes(db), before);
        QCOMPARE(w->Page3->Msfg3->TextMatrix(1, CodeListColumn::InUse), QStringLiteral("사용"));
    }

    void mouse()
    {
        TestDatabase db;
        addCode(db, 3, 1, "PAN OCEAN");
        addCode(db, 3, 2, "GLOVIS SUN", "0");
        addCode(db, 3, 3, "STAR PLANET");
        auto w = openCodes();
        w->CmdQry_Click();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        FlexGrid* g = w->Page3->Msfg3;

        // A header click sorts; here by the in-use column, descending after a second click.
        QHeaderView* h = g->horizontalHeader();
        const QPoint head(h->sectionViewportPosition(2) + 10, h->height() / 2);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, head);
        QCOMPARE(g->TextMatrix(1, CodeListColumn::Name), QStringLiteral("GLOVIS SUN"));
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, head);
        QCOMPARE(g->TextMatrix(g->Rows() - 1, CodeListColumn::Name), QStringLiteral("GLOVIS SUN"));

        // A double click on the in-use cell of the last row switches that name on.
        const QRect cell = g->visualRect(g->model()->index(g->Rows() - 2, 2));
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(w->Page3->Txt30->text(), QStringLiteral("GLOVIS SUN"));
        QCOMPARE(g->TextMatrix(g->Rows() - 1, CodeListColumn::InUse), QStringLiteral("사용"));
        QCOMPARE(db.scalar(Db::Plant, "select 비고 from tesmar_cd where 설명 = 'GLOVIS SUN'").toString(), QStringLiteral("1"));
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void excelExport()
    {
        TestDatabase db;
        addCode(db, 3, 1, "PAN OCEAN");
        QStringList opened;
        SetFileOpener([&opened](const QString& path) { opened << path; return true; });
        auto w = openCodes();
        w->CmdQry_Click();
        w->CmdEx_Click();
        SetFileOpener({});
        QCOMPARE(opened.size(), 1);
        QVERIFY(QFile::exists(opened[0]));
    }
};

XOV_TEST_CLASS(TestPageCodes)
#include "tst_codes.moc"
