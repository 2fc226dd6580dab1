// The software dialog (load, code-table lists, save of a changed, a new and a copied entry) and
// the register lists' mouse links: header sort, the double clicks that open the dialogs, the
// selection sum of the licence list.
#include "flexgrid.h"
#include "frmit11.h"
#include "frmit21.h"
#include "ittest.h"
#include "itrules.h"
#include "page_computers.h"
#include "page_equipment.h"
#include "page_software.h"
#include "testmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {
// Inserts one licence with fixed kind, name, product key, price 180000 and form; the five
// placeholders take key, quantity, state, purchase date and end date in that order. Dates are
// yyyyMMdd text, and the default end date is a null QVariant, so the column is stored as null.
// loadsTheEntry counts on these fixed values.
void addLicence(TestDatabase& db, int key, const QVariant& qty, const QVariant& state = QStringLiteral("사용중"),
                const QVariant& bought = QStringLiteral("20200105"), const QVariant& validTo = QVariant())
{
    db.exec(Db::Erp,
            "insert into tesmar.sw (제품코드,제품종류,제품명,product_key,보유수량,상태,구입일,유효종료일,구입가격,보유형태) "
            "values (?,'OS','Windows 10 Pro','ABC-123',?,?,?,?,180000,'DSP')",
            {key, qty, state, bought, validTo});
}

// Runs one complete save and returns the boxes it showed, in order. Comparing the whole list
// therefore also proves that no other box came up.
QStringList save(TestDatabase& db, FrmIT21& d)
{
    // Drops boxes left by earlier steps of the same test, such as the question answered with No in
    // copyAsNewAndNo.
    db.msgs.clear();
    // The answer has to be queued before the click, because click() runs the whole save, question
    // included, before it returns.
    db.msgs.answers << MsgButton::Yes;
    d.CmdSave->click();
    return db.msgs.texts();
}

// The boxes of a successful save: the question, then the confirmation.
const QStringList kSaved{"저장하시겠습니까?", "저장하였습니다."};

// A double click on a cell of a shown grid (row 0: its header).
void doubleClick(FlexGrid* g, int row, int col)
{
    // Grid rows count the header as row 0, but the header is a separate widget with its own
    // viewport, so the event has to be sent there.
    if (row == 0) {
        QHeaderView* h = g->horizontalHeader();
        // sectionViewportPosition gives the left edge of the column; five pixels further right, at
        // half the height, lies inside the section.
        QTest::mouseDClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(col) + 5, h->height() / 2));
        return;
    }
    // The model counts only data rows, from 0: grid row 1 is model row 0.
    const QModelIndex at = g->gridModel()->index(row - 1, col);
    // visualRect of a cell outside the visible part gives no point the mouse can hit, so the cell
    // is brought into view first.
    g->scrollTo(at);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(at).center());
}

// Middle of a data cell in viewport coordinates, with row counted from 1 as in doubleClick. It
// does not scroll, so the cell must already be visible.
QPoint centre(FlexGrid* g, int row, int col)
{
    return g->visualRect(g->gridModel()->index(row - 1, col)).center();
}

// What a modal dialog opened by `open` shows in its key box ("<none>" when none opened).
template <class Dialog>
QString openedKey(const std::function<void()>& open)
{
    QString seen = QStringLiteral("<none>");
    // Must be set before open(): a modal dialog holds open() in its own event loop, and only a
    // timer already waiting can run there. The captured reference stays valid because the timer
    // fires before this function returns.
    QTimer::singleShot(0, [&seen] {
        // The cast gives null for no modal window and for a dialog of another class, which would
        // then stay open and keep open() waiting. Dialog must name the class the action really
        // opens.
        if (auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            // The index is FrmIT21's for either dialog, so FrmIT11 has to keep its key box at the
            // same position in Txt01.
            seen = d->Txt01[FrmIT21::Code]->text();
            // Ends the dialog's modal loop so that open() can return; the key is read before this.
            d->CmdExit->click();
        }
    });
    open();
    // A dialog that did not open leaves the timer to run here.
    QCoreApplication::processEvents();
    return seen;
}
} // namespace

// The tests share no data: each creates its own TestDatabase, logs in, and only then opens a form
// or window. Qt Test runs a function ending in _data first and then the test of the same name once
// for each of its rows.
class TestFrmIT21 : public QObject {
    Q_OBJECT

private slots:
    void loadsTheEntry()
    {
        TestDatabase db;
        LogInAs(QStringLiteral("전산"));
        addLicence(db, 12, 3);
        // Entry 13 names no dates, price or supplier, so these are null along with the state.
        db.exec(Db::Erp, "insert into tesmar.sw (제품코드,제품종류,제품명,보유수량,상태) values (13,'OS','빈 항목',1,null)");
        FrmIT21 d(12);
        d.Form_Load();
        QVERIFY(db.msgs.boxes.isEmpty());
        QCOMPARE(d.Txt01[FrmIT21::Code]->text(), QStringLiteral("12"));
        QCOMPARE(d.Combo01[FrmIT21::Product]->currentText(), QStringLiteral("Windows 10 Pro"));
        QCOMPARE(d.Txt01[FrmIT21::Count]->text(), QStringLiteral("3"));
        QCOMPARE(d.Txt01[FrmIT21::Price]->text(), QStringLiteral("180000"));
        QCOMPARE(d.Dtp01->date(), QDate(2020, 1, 5));
        // A null end of validity is shown as 2900-01-01, since a date box cannot be empty.
        // newEntry checks the way back, where that date is stored as null.
        QCOMPARE(d.Dtp02->date(), QDate(2900, 1, 1));
        QCOMPARE(d.Combo01[FrmIT21::Supplier]->currentText(), QString());
        // Saved unchanged: the empty end of validity stays empty.
        QCOMPARE(save(db, d), kSaved);
        // rows() joins the columns with "|" and writes a null as <null>.
        QCOMPARE(db.rows(Db::Erp, "select 구입일,유효종료일,보유수량,구입가격 from tesmar.sw where 제품코드 = 12"),
                 QStringList{"20200105|<null>|3|180000"});
        // A null state loads as an empty box, and the rest of the entry with it.
        FrmIT21 e(13);
        e.Form_Load();
        // Both boxes are from the save of entry 12 above, as nothing has cleared them since;
        // loading entry 13 added none.
        QVERIFY(db.msgs.boxes.size() == 2);
        QCOMPARE(e.Combo01[FrmIT21::State]->currentText(), QString());
        // A null purchase date shows as 1900-01-01, unlike the 2900-01-01 of a null end date.
        QCOMPARE(e.Dtp01->date(), QDate(1900, 1, 1));
    }

    // An entry another user deleted after it was opened is changed by no row: the save says that
    // nothing was saved, and writes nothing.
    void entryDeletedMeanwhile()
    {
        TestDatabase db;
        LogInAs(QStringLiteral("전산"));
        addLicence(db, 12, 3);
        FrmIT21 d(12);
        d.Form_Load();
        // The row goes while the dialog still holds key 12, so the save takes the path of a
        // changed entry and matches no row.
        db.exec(Db::Erp, "delete from tesmar.sw where 제품코드 = 12");
        QCOMPARE(save(db, d), (QStringList{"저장하시겠습니까?", "저장할 내용이 없습니다."}));
        // An empty table also shows that the save did not insert the entry again.
        QCOMPARE(db.rows(Db::Erp, "select 제품코드 from tesmar.sw"), QStringList());
    }

    // 0 and -1 ask for no entry; 99 is a key that has no row. All three must give the same empty
    // form, without a message.
    void opensEmpty_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("0") << 0;
        QTest::newRow("-1") << -1;
        QTest::newRow("missing") << 99;
    }
    void opensEmpty()
    {
        QFETCH(int, key);
        TestDatabase db;
        LogInAs(QStringLiteral("전산"));
        // The table is not empty, so a form that loaded any row it found would fail here.
        addLicence(db, 12, 3);
        FrmIT21 d(key);
        d.Form_Load();
        QVERIFY(db.msgs.boxes.isEmpty());
        QCOMPARE(d.Txt01[FrmIT21::Code]->text(), QString());
        // A new entry starts with ordinary dates, not with the 1900 and 2900 dates that stand for
        // null, so both are stored as they are when left alone.
        QCOMPARE(d.Dtp01->date(), QDate(2008, 1, 31));
        QCOMPARE(d.Dtp02->date(), QDate(2100, 12, 31));
    }

    void newEntry()
    {
        TestDatabase db;
        LogInAs(QStringLiteral("전산"));
        // The highest key is neither the last one inserted nor the row count. The new key must be
        // 7 + 1 = 8; counting rows would give 4, and following the last insert would give 3, both
        // wrong.
        for (int key : {7, 1, 2})
            addLicence(db, key, 1);
        FrmIT21 d(0);
        d.Form_Load();
        // The spaces around the product name must be gone after the save, both in the table and in
        // the box. The leading spaces of the remark below must stay.
        d.Combo01[FrmIT21::Product]->setCurrentText(QStringLiteral(" Office 2010 "));
        d.Txt01[FrmIT21::Count]->setText(QStringLiteral("5"));
        d.Txt01[FrmIT21::Price]->setText(QStringLiteral("1500"));
        d.Txt01_4->setPlainText(QStringLiteral("  메모"));
        QCOMPARE(save(db, d), kSaved);
        // The new key has to appear in the box after the save, because it makes the next save
        // change entry 8 instead of inserting another.
        QCOMPARE(d.Txt01[FrmIT21::Code]->text(), QStringLiteral("8"));
        QCOMPARE(d.Combo01[FrmIT21::Product]->currentText(), QStringLiteral("Office 2010"));
        QCOMPARE(db.rows(Db::Erp, "select 제품명,보유수량,구입가격,구입일,유효종료일,비고,입력자 from tesmar.sw where 제품코드 = 8"),
                 QStringList{"Office 2010|5|1500|20080131|21001231|  메모|TST00001"});
        // The second save changes entry 8; 2900-01-01 stores no end.
        d.Dtp02->setDate(QDate(2900, 1, 1));
        QCOMPARE(save(db, d), kSaved);
        // Three prepared entries plus entry 8: the second save inserted nothing.
        QCOMPARE(db.scalar(Db::Erp, "select count(*) from tesmar.sw").toInt(), 4);
        QVERIFY(db.scalar(Db::Erp, "select 유효종료일 from tesmar.sw where 제품코드 = 8").isNull());
        // The other entries must be untouched by both saves. The "-" stands for a null 수정자, so an
        // update that reached too many rows would show here even if it wrote equal values
        // elsewhere.
        QCOMPARE(db.rows(Db::Erp, "select 제품코드||' '||제품명||' '||보유수량||' '||구입일||' '||nvl(수정자,'-') from tesmar.sw "
                                  "where 제품코드 <> 8 order by 제품코드"),
                 (QStringList{"1 Windows 10 Pro 1 20200105 -", "2 Windows 10 Pro 1 20200105 -", "7 Windows 10 Pro 1 20200105 -"}));
    }

    // Key 0 types into a new entry, key 12 into the stored one. Each row fills either stored or
    // refusal and leaves the other empty, and the test uses that to choose what to check.
    void refusedNumbers_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("stored");   // the entry's quantity and price afterwards; empty: refused
        QTest::addColumn<QString>("refusal");
        // A box that holds no number is named.
        const QString quantity = QStringLiteral("보유수량 칸에는 숫자를 입력하세요.");
        const QString price = QStringLiteral("구입가격 칸에는 숫자를 입력하세요.");
        // The boxes read a figure as every box does: thousands separators are taken.
        QTest::newRow("price of two points, new") << 0 << "1" << "1.5.0" << "" << price;
        QTest::newRow("price with letters, changed") << 12 << "1" << "12a" << "" << price;
        QTest::newRow("quantity with letters, changed") << 12 << "5개" << "100" << "" << quantity;
        QTest::newRow("negative quantity")
            << 12 << "-2" << "100" << ""
            << "보유수량 칸의 숫자 -2은(는) 저장할 수 없습니다.\n0보다 작은 숫자는 입력할 수 없습니다.";
        // The quantity counts licences: whole; a price is never below 0.
        QTest::newRow("quantity 1.5")
            << 12 << "1.5" << "100" << ""
            << "보유수량 칸의 숫자 1.5은(는) 저장할 수 없습니다.\n소수는 입력할 수 없습니다.";
        QTest::newRow("quantity 0.25, new")
            << 0 << "0.25" << "" << ""
            << "보유수량 칸의 숫자 0.25은(는) 저장할 수 없습니다.\n소수는 입력할 수 없습니다.";
        QTest::newRow("price -100")
            << 12 << "1" << "-100" << ""
            << "구입가격 칸의 숫자 -100은(는) 저장할 수 없습니다.\n0보다 작은 숫자는 입력할 수 없습니다.";
        QTest::newRow("price -1,500.5, new")
            << 0 << "1" << "-1,500.5" << ""
            << "구입가격 칸의 숫자 -1,500.5은(는) 저장할 수 없습니다.\n0보다 작은 숫자는 입력할 수 없습니다.";
        // A decimal point is accepted when the value is whole: "2.0" is stored as 2. The price 0
        // is the lowest one allowed.
        QTest::newRow("quantity 2.0") << 12 << "2.0" << "0" << "2|0" << "";
        QTest::newRow("price with separator, changed") << 12 << "1" << "1,500" << "1|1500" << "";
        QTest::newRow("quantity with separators") << 12 << "1,234" << "" << "1234|<null>" << "";
        QTest::newRow("quantity with a sign and a point") << 12 << "+7." << "" << "7|<null>" << "";
        // The two boxes differ when empty: a missing quantity is refused, a missing price is
        // stored as null.
        QTest::newRow("empty quantity, new") << 0 << "" << "" << "" << quantity;
        QTest::newRow("empty quantity, changed") << 12 << "" << "100" << "" << quantity;
        QTest::newRow("empty price") << 12 << "4" << "" << "4|<null>" << "";
        QTest::newRow("plain price") << 12 << "4" << "1500" << "4|1500" << "";
        // Seventeen digits fit the limit of 18 but not a double, which would turn
        // 12345678901234567 into 12345678901234568. The row fails if the figure passes through
        // floating point on its way to the table.
        QTest::newRow("quantity and price of seventeen digits")
            << 12 << "12345678901234567" << "12345678901234567" << "12345678901234567|12345678901234567" << "";
        QTest::newRow("quantity of twenty digits")
            << 12 << "99999999999999999999" << "1" << ""
            << "보유수량 칸의 숫자 99999999999999999999은(는) 저장할 수 없습니다.\n"
               "이 데이터베이스는 정수 18자리, 소수가 있는 숫자 15자리까지 정확하게 저장합니다.";
        QTest::newRow("price of twenty digits")
            << 12 << "4" << "99999999999999999999" << ""
            << "구입가격 칸의 숫자 99999999999999999999은(는) 저장할 수 없습니다.\n"
               "이 데이터베이스는 정수 18자리, 소수가 있는 숫자 15자리까지 정확하게 저장합니다.";
    }
    void refusedNumbers()
    {
        QFETCH(int, key);
        QFETCH(QString, qty);
        QFETCH(QString, price);
        QFETCH(QString, stored);
        QFETCH(QString, refusal);
        TestDatabase db;
        LogInAs(QStringLiteral("전산"));
        addLicence(db, 12, 3);
        FrmIT21 d(key);
        d.Form_Load();
        d.Txt01[FrmIT21::Count]->setText(qty);
        d.Txt01[FrmIT21::Price]->setText(price);
        const QStringList boxes = save(db, d);
        if (stored.isEmpty()) {
            // Checked before the question: the refusal alone.
            QCOMPARE(boxes, QStringList{refusal});
            // The query has no key condition, so a new entry inserted despite the refusal would
            // show as a second row.
            QCOMPARE(db.rows(Db::Erp, "select 제품코드,보유수량,구입가격 from tesmar.sw"), QStringList{"12|3|180000"});
        } else {
            QCOMPARE(boxes, kSaved);
            // The rows that expect a save all use key 12, so this entry can be looked up directly.
            QCOMPARE(db.rows(Db::Erp, "select 보유수량,구입가격 from tesmar.sw where 제품코드 = 12"), QStringList{stored});
        }
    }

    // A text past its column's width is refused before the question, naming the box by its
    // caption; nothing is written. A text of the width is saved whole.
    void textsPastTheirWidth_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QString>("message");   // empty: saved
        // Builds the expected refusal. The limit is in bytes, with two for a Hangul syllable,
        // hence 2000 of them in 4000 bytes.
        const auto past = [](int bytes) {
            return QStringLiteral("Product Key의 길이가 %1바이트로, 최대 4000바이트(한글 2000자)를 넘습니다.").arg(bytes);
        };
        QTest::newRow("changed, 4,001") << 12 << 4001 << past(4001);
        QTest::newRow("new, 20,000") << 0 << 20000 << past(20000);
        // Exactly at the limit and still saved; the first row, one byte longer, is refused.
        QTest::newRow("changed, 4,000") << 12 << 4000 << "";
    }
    void textsPastTheirWidth()
    {
        QFETCH(int, key);
        QFETCH(int, bytes);
        QFETCH(QString, message);
        TestDatabase db;
        LogInAs(QStringLiteral("전산"));
        addLicence(db, 12, 3);
        // Every column is kept, so a partly written entry would be noticed as well as an added
        // row.
        const QStringList before = db.rows(Db::Erp, "select * from tesmar.sw");
        FrmIT21 d(key);
        d.Form_Load();
        // A new entry has no quantity, and an empty one is refused with its own message; filling
        // it leaves the text length as the only reason to refuse.
        d.Txt01[FrmIT21::Count]->setText(QStringLiteral("1"));
        // K takes one byte, so the number of characters equals the number of bytes.
        const QString typed = QString(bytes, QLatin1Char('K'));
        d.Txt01[FrmIT21::ProductKey]->setText(typed);
        const QStringList boxes = save(db, d);
        if (message.isEmpty()) {
            QCOMPARE(boxes, kSaved);
            QCOMPARE(db.rows(Db::Erp, "select product_key from tesmar.sw where 제품코드 = 12"), QStringList{typed});
        } else {
            QCOMPARE(boxes, QStringList{message});
            QCOMPARE(db.rows(Db::Erp, "select * from tesmar.sw"), before);
        }
    }

    void copyAsNewAndNo()
    {
        TestDatabase db;
        LogInAs(QStringLiteral("전산"));
        addLicence(db, 12, 3);
        FrmIT21 d(12);
        d.Form_Load();
        // Ticking the box empties the key, which turns the loaded entry into a new one with the
        // same contents.
        d.Chk01->click();
        QCOMPARE(d.Txt01[FrmIT21::Code]->text(), QString());
        db.msgs.answers << MsgButton::No;
        d.CmdSave->click();
        // After No, nothing is written, and the form remains a copy that the next save can still
        // insert.
        QCOMPARE(db.scalar(Db::Erp, "select count(*) from tesmar.sw").toInt(), 1);
        QCOMPARE(save(db, d), kSaved);
        // Entry 12 stays and the copy takes the next key, 12 + 1 = 13.
        QCOMPARE(db.rows(Db::Erp, "select 제품코드,제품명 from tesmar.sw order by 제품코드"),
                 (QStringList{"12|Windows 10 Pro", "13|Windows 10 Pro"}));
    }

    void codeLists()
    {
        TestDatabase db;
        LogInAs(QStringLiteral("전산"));
        // With no rows in the code table the supplier list still has entries of its own, while the
        // kind list stays empty.
        FrmIT21 bare(0);
        bare.Form_Load();
        QCOMPARE(bare.Combo01[FrmIT21::Supplier]->itemText(0), QStringLiteral("WIN 98"));
        QCOMPARE(bare.Combo01[FrmIT21::Kind]->count(), 0);
        // The first two digits of a code choose the list: 01 kind, 02 product, 30 supplier, 50
        // maker. Two rows must be left out: 5002, whose text is null, and 0103, which would be a
        // kind but belongs to group 09 instead of 08.
        db.exec(Db::Erp, "insert into tesmar.code (분류,코드,설명) select '08','0101','OS' from dual union all select '08','0102','OFFICE' from dual union all "
                         "select '08','0201','Windows 11' from dual union all select '08','3001','컴퓨존' from dual union all select '08','5001','Microsoft' from dual union all "
                         "select '08','5002',null from dual union all select '09','0103','다른 분류' from dual");
        FrmIT21 d(0);
        d.Form_Load();
        // Collects all texts in order, so that extra, missing or reordered items fail the
        // comparison.
        const auto items = [](QComboBox* c) {
            QStringList l;
            for (int i = 0; i < c->count(); ++i)
                l << c->itemText(i);
            return l;
        };
        QCOMPARE(items(d.Combo01[FrmIT21::Kind]), (QStringList{"OS", "OFFICE"}));
        QCOMPARE(items(d.Combo01[FrmIT21::Product]), QStringList{"Windows 11"});
        // The supplier list now holds only the row from the code table; the entry seen in the bare
        // form is gone.
        QCOMPARE(items(d.Combo01[FrmIT21::Supplier]), QStringList{"컴퓨존"});
        QCOMPARE(items(d.Combo01[FrmIT21::Maker]), QStringList{"Microsoft"});
        // No code row was added for the states, yet the list is filled.
        QCOMPARE(d.Combo01[FrmIT21::State]->itemText(0), QStringLiteral("사용중"));
        FrmIT31 equipment(0);
        QCOMPARE(equipment.SSTab1->tabText(0), QStringLiteral("전산장비관리"));
    }

    void saveNeedsTheItRight()
    {
        TestDatabase db;
        LogInAs(QStringLiteral("전산"));
        addLicence(db, 12, 3);
        FrmIT21 d(12);
        d.Form_Load();
        // The user changes after the form was loaded, so the test passes only if the right is
        // checked at the moment of saving.
        LogInAs(QStringLiteral("영업"));
        d.Txt01[FrmIT21::Count]->setText(QStringLiteral("9"));
        // Clicked directly and without a queued answer, because the refusal must come before the
        // question.
        d.CmdSave->click();
        QCOMPARE(db.msgs.texts(), QStringList{"권한이 없습니다."});
        QCOMPARE(db.scalar(Db::Erp, "select 보유수량 from tesmar.sw").toInt(), 3);
    }

    void computerDoubleClick()
    {
        TestDatabase db;
        LogInAs(QStringLiteral("전산"));
        AddComputer(db, {12, "데스크탑", "사용", "관리", "갑", "WIN 10"});
        AddComputer(db, {37, "노트북", "사용", "전산", "을", "WIN 11"});
        auto w = OpenItWindow();
        w->show();
        // The grid needs its final geometry on screen before mouse positions in it mean anything.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        FlexGrid* g = w->Computers->Msfg00;
        // An empty list opens nothing.
        w->ComNo = 5;
        QCOMPARE(openedKey<FrmIT11>([&] { w->Msfg00_DblClick(); }), QStringLiteral("<none>"));
        QCOMPARE(w->ComNo, 0);
        w->CmdQry_Click();
        // The order of the list is not assumed: computer 37 is looked for in row 1 and otherwise
        // taken to be in row 2.
        const int row = g->TextMatrix(1, ComputerListColumn::Key) == QLatin1String("37") ? 1 : 2;
        QCOMPARE(openedKey<FrmIT11>([&] { doubleClick(g, row, 3); }), QStringLiteral("37"));
        QCOMPARE(w->ComNo, 37);
        // The double click also has to make the clicked cell the current one; column 3 is the user
        // column.
        QCOMPARE(g->Row(), row);
        QCOMPARE(g->Col(), ComputerListColumn::User);
        QCOMPARE(g->TextMatrix(0, ComputerListColumn::User), QStringLiteral("사용자"));
        // The header row opens a new entry.
        QCOMPARE(openedKey<FrmIT11>([&] { doubleClick(g, 0, 3); }), QString());
        QCOMPARE(w->ComNo, 0);
    }

    void softwareDoubleClick()
    {
        TestDatabase db;
        LogInAs(QStringLiteral("전산"));
        addLicence(db, 12, 3);
        // Needed only at the end, where the equipment list must have a row to double-click.
        db.exec(Db::Erp, "insert into tesmar.equip (장비종류,장비명) values ('스위치','코어 스위치')");
        auto w = OpenItWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->SSTab01->setCurrentIndex(FrmIT1::Sub소프트웨어);
        FlexGrid* g = w->Software->Msfg01;
        // An empty list with "상세조회" opens a new entry.
        QCOMPARE(openedKey<FrmIT21>([&] { w->Msfg01_DblClick(); }), QString());
        w->CmdQry_Click();
        QCOMPARE(openedKey<FrmIT21>([&] { doubleClick(g, 1, 4); }), QStringLiteral("12"));
        QCOMPARE(w->SwNo, 12);
        // Column 4 was clicked, but the current cell ends up in column 1, unlike in the computer
        // list, where the clicked column stays current.
        QCOMPARE(g->Col(), 1);
        // Without the detail mode a double click only shows a message. The messages are compared
        // as a whole, so the earlier double clicks must have shown none.
        w->Software->ChkSw0->setChecked(false);
        QCOMPARE(openedKey<FrmIT21>([&] { w->Msfg01_DblClick(); }), QStringLiteral("<none>"));
        QCOMPARE(db.msgs.texts(), QStringList{"상세조회상태에서 사용함"});
        // The equipment list opens nothing.
        db.msgs.clear();
        w->SSTab01->setCurrentIndex(FrmIT1::Sub장비);
        w->CmdQry_Click();
        // Rows() includes the header, so 2 means one data row. Without it the double click below
        // would prove nothing.
        QCOMPARE(w->Equipment->Msfg02->Rows(), 2);
        QCOMPARE(openedKey<FrmIT21>([&] { doubleClick(w->Equipment->Msfg02, 1, 2); }), QStringLiteral("<none>"));
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void selectionSum()
    {
        TestDatabase db;
        LogInAs(QStringLiteral("전산"));
        addLicence(db, 1, 3);
        addLicence(db, 2, 1200);
        auto w = OpenItWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->SSTab01->setCurrentIndex(FrmIT1::Sub소프트웨어);
        w->CmdQry_Click();
        FlexGrid* g = w->Software->Msfg01;
        const int qtyCol = 6;
        QCOMPARE(g->TextMatrix(0, qtyCol), QStringLiteral("보유수량"));
        // The cell holds formatted text, so the sum has to read "1,200" as 1200. This also
        // confirms that the second entry is in row 2, where the drag ends.
        QCOMPARE(g->TextMatrix(2, qtyCol), QStringLiteral("1,200"));
        QWidget* vp = g->viewport();
        // Press, move and release drag a selection over both rows of the quantity column: 3 + 1200
        // gives 1,203, formatted like the cells.
        QTest::mousePress(vp, Qt::LeftButton, {}, centre(g, 1, qtyCol));
        QTest::mouseMove(vp, centre(g, 2, qtyCol));
        QTest::mouseRelease(vp, Qt::LeftButton, {}, centre(g, 2, qtyCol));
        QCOMPARE(w->Software->LblSum->text(), QStringLiteral("1,203"));
        // Pressing again empties it first.
        QTest::mousePress(vp, Qt::LeftButton, {}, centre(g, 1, qtyCol));
        QCOMPARE(w->Software->LblSum->text(), QString());
        // Completes the click, so the button is not still held when the list is queried again.
        QTest::mouseRelease(vp, Qt::LeftButton, {}, centre(g, 1, qtyCol));

        // A header click on a list of one data row leaves it as it is.
        db.exec(Db::Erp, "delete from tesmar.sw where 제품코드 = 2");
        w->CmdQry_Click();
        QHeaderView* h = g->horizontalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(SoftwareListColumn::ProductName) + 5, h->height() / 2));
        QCOMPARE(g->TextMatrix(0, SoftwareListColumn::ProductName), QStringLiteral("제품명"));
    }
};

// The class is declared in a .cpp file, so its generated moc code has to be included after it, as
// the next line does; without that the Q_OBJECT members would be undefined at link time.
XOV_TEST_CLASS(TestFrmIT21)
#include "tst_frmit21.moc"
