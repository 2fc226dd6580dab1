// The save of the feed-label editor: the code check, the questions, update and insert of the four
// rows in one transaction, the texts as typed (apostrophes, blanks, empty boxes), missing detail
// rows made, the save right and the failures.
#include "feedlabel.h"
#include "flexgrid.h"
#include "frmpro2.h"
#include "labeltest.h"
#include "protest.h"
#include "testmain.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {
// The caution lines of the feed label (FrmPro2::TxtS3, 주의사항).
namespace caution {
constexpr int first = 0;
constexpr int second = 1;
} // namespace caution

std::unique_ptr<FrmPro2> OpenEditor(const LoginState& user = ProUser(QStringLiteral("TST00001"), QStringLiteral("생산"), QString(),
                                                                     QStringLiteral("성분분석표")))
{
    return OpenLabelEditor(user);
}

// A stored label: every box column holds "<code>:<column>"; the detail tables as asked.
void StoreLabel(TestDatabase& db, const QString& code, bool one = true, bool two = true, bool three = true, bool title = true)
{
    db.exec(Db::Plant, "insert into item (itemcode,itemname) values (?,?)", {code, QStringLiteral("제품 ") + code});
    InsertLabelRows(db, code, code + QLatin1Char(':'), one, two, three, title);
}

// A stored row as "column=value" texts ("<null>" for null), the key left out; empty when missing.
QStringList StoredRow(TestDatabase& db, LabelTable t, const QString& code)
{
    const QStringList rows = db.rows(Db::Plant, QStringLiteral("select * from %1 where itemcode = ?").arg(LabelTableName(t)), {code});
    if (rows.isEmpty())
        return {};
    RecordSet rs;
    SqlBuilder q;
    q.line(QStringLiteral("select * from %1 where itemcode = ").arg(LabelTableName(t)) + q.bind(code));
    RunQuery(Db::Plant, q, rs);
    QStringList out;
    const QStringList cells = rows.first().split(u'|');
    for (int c = 0; c < rs.fieldCount(); ++c)
        if (rs.fieldName(c).toUpper() != u"ITEMCODE")
            out << rs.fieldName(c).toUpper() + QLatin1Char('=') + cells.value(c);
    out.sort();
    return out;
}

QString Stored(TestDatabase& db, LabelTable t, const QString& column, const QString& code)
{
    const QVariant v = db.scalar(Db::Plant, QStringLiteral("select %1 from %2 where itemcode = ?").arg(column, LabelTableName(t)), {code});
    return v.isNull() ? QStringLiteral("<null>") : v.toString();
}

int Count(TestDatabase& db, LabelTable t, const QString& code)
{
    return db.scalar(Db::Plant, QStringLiteral("select count(*) from %1 where itemcode = ?").arg(LabelTableName(t)), {code}).toInt();
}

int AllRows(TestDatabase& db)
{
    int n = 0;
    for (LabelTable t : {LabelTable::Title, LabelTable::One, LabelTable::Two, LabelTable::Three})
        n += db.scalar(Db::Plant, QStringLiteral("select count(*) from %1").arg(LabelTableName(t))).toInt();
    return n;
}

// Loads the listed product in row `row`.
void Load(FrmPro2& w, const QString& code)
{
    w.CmdQry_Click();
    for (int r = 1; r < w.Msfg->Rows(); ++r)
        if (w.Msfg->TextMatrix(r, LabelListColumn::Code) == code)
            w.Msfg_DblClick(r);
    QCOMPARE(w.LoadedCode(), code);
}

// Every box of the screen given a text of its own: "<tag><column>".
void TypeAll(FrmPro2& w, const QString& tag)
{
    for (const LabelBox& b : LabelBoxes())
        w.Box(b.array, b.index)->setText(tag + b.column);
}
} // namespace

class TestFeedLabelSave : public QObject {
    Q_OBJECT

private slots:
    void codeCheck_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("six characters") << "2101M1";
        QTest::newRow("seven with a blank inside") << "2101 1B";
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "       ";
    }

    void codeCheck()
    {
        QFETCH(QString, code);
        TestDatabase db;
        auto w = OpenEditor();
        w->txtItem->setText(code);
        w->CmdSave_Click();
        QCOMPARE(db.msgs.texts(), QStringList{"저장할려는 제품의 이름이 이상합니다."});
        QCOMPARE(AllRows(db), 0);
    }

    // A text past its column's width is refused before any question, naming the box as the label
    // shows it (its section, and its line where the section has several); nothing is written.
    void textsPastTheirWidth_data()
    {
        QTest::addColumn<int>("array");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::newRow("TITLE_7B") << int(LabelArray::Txt01) << int(FrmPro2::LineFeedName) << "2. 사료의 명칭";
        QTest::newRow("SUB_23H") << int(LabelArray::TxtS3) << 0 << "14. 주의사항 (1번째 줄)";
        QTest::newRow("SUB_34H") << int(LabelArray::TxtS3) << 11 << "14. 주의사항 (12번째 줄)";
        QTest::newRow("TITLE_17H") << int(LabelArray::Txt01) << int(FrmPro2::LineMaker) + 1 << "11. 제조원 (2번째 줄)";
        QTest::newRow("TITLE_27C") << int(LabelArray::Txt01) << int(FrmPro2::LineMaterial) << "6. 사용한 원료의 명칭 (1번째 줄)";
        QTest::newRow("TITLE_12H") << int(LabelArray::Txt01) << int(FrmPro2::LineWithdrawal) << "*휴약기간";
        QTest::newRow("SUB_17D") << int(LabelArray::TxtS1) << 3 << "5. 등록 성분량 성분량 (2번째 줄)";
        QTest::newRow("SUB_6H") << int(LabelArray::TxtS2) << 3 << "7. 동물용 의약품 첨가 내용 (2번째 줄)";
    }
    void textsPastTheirWidth()
    {
        QFETCH(int, array);
        QFETCH(int, index);
        QFETCH(QString, caption);
        TestDatabase db;
        StoreLabel(db, QStringLiteral("2101M1B"));
        QStringList before;
        for (LabelTable t : {LabelTable::Title, LabelTable::One, LabelTable::Two, LabelTable::Three})
            before << db.rows(Db::Plant, QStringLiteral("select * from ") + LabelTableName(t));
        auto w = OpenEditor();
        Load(*w, QStringLiteral("2101M1B"));
        w->Box(LabelArray(array), index)->setText(QString(2001, QChar(0xAC00)));
        w->txtItem->setText(QStringLiteral("3101F1B"));   // a new product: two questions, neither asked
        w->CmdSave_Click();
        QCOMPARE(db.msgs.texts(), QStringList{caption + QStringLiteral("의 길이가 4002바이트로, 최대 4000바이트(한글 2000자)를 넘습니다.")});
        QStringList after;
        for (LabelTable t : {LabelTable::Title, LabelTable::One, LabelTable::Two, LabelTable::Three})
            after << db.rows(Db::Plant, QStringLiteral("select * from ") + LabelTableName(t));
        QCOMPARE(after, before);
    }

    // Product A loaded, the code of B typed (in lower case): both questions name B in upper case;
    // B gets four rows with the screen's texts and the fixed headings; A stays as it was.
    void saveAsNewProduct()
    {
        TestDatabase db;
        StoreLabel(db, QStringLiteral("2101M1B"));
        auto w = OpenEditor();
        Load(*w, QStringLiteral("2101M1B"));
        const QStringList a[] = {StoredRow(db, LabelTable::Title, QStringLiteral("2101M1B")), StoredRow(db, LabelTable::One, QStringLiteral("2101M1B")),
                                 StoredRow(db, LabelTable::Two, QStringLiteral("2101M1B")), StoredRow(db, LabelTable::Three, QStringLiteral("2101M1B"))};
        TypeAll(*w, QStringLiteral(" 새 "));
        w->Txt01[FrmPro2::LineSellerName]->clear();
        w->txtItem->setText(QStringLiteral("3101f1b"));
        w->CmdSave_Click();
        QCOMPARE(db.msgs.texts(), (QStringList{"다른이름 (3101F1B) 으로 저장하시겠습니까?", "신제품 (3101F1B)의 내용을 저장하시겠습니까?",
                                               "저장되었습니다."}));
        QCOMPARE(db.msgs.boxes[0].icon, MsgIcon::Exclamation);
        QCOMPARE(db.msgs.boxes[1].buttons, MsgButtons(MsgButton::Ok | MsgButton::Cancel));
        const QString b = QStringLiteral("3101f1b");   // stored as typed
        for (const LabelBox& box : LabelBoxes()) {
            QString expected = QStringLiteral(" 새 ") + box.column;
            if (box.table == LabelTable::Title && IsTrimmedOnInsert(box))
                expected = expected.trimmed();
            if (box.array == LabelArray::Txt01 && box.index == 19)
                expected = QStringLiteral("<null>");
            QCOMPARE(Stored(db, box.table, box.column, b), expected);
        }
        for (const LabelHeading& h : LabelHeadings())
            QCOMPARE(Stored(db, h.table, h.column, b), h.text);
        QCOMPARE(Stored(db, LabelTable::Title, QStringLiteral("TITLE_5B"), b), QStringLiteral(" 새 TITLE_5B"));
        QCOMPARE(Stored(db, LabelTable::Title, QStringLiteral("TITLE_27C"), b), QStringLiteral("새 TITLE_27C"));
        QCOMPARE(StoredRow(db, LabelTable::Title, QStringLiteral("2101M1B")), a[0]);
        QCOMPARE(StoredRow(db, LabelTable::One, QStringLiteral("2101M1B")), a[1]);
        QCOMPARE(StoredRow(db, LabelTable::Two, QStringLiteral("2101M1B")), a[2]);
        QCOMPARE(StoredRow(db, LabelTable::Three, QStringLiteral("2101M1B")), a[3]);
        // The screen as it was: the loaded code unchanged.
        QCOMPARE(w->txtItem->text(), b);
        QCOMPARE(w->LoadedCode(), QStringLiteral("2101M1B"));
    }

    void cancel_data()
    {
        QTest::addColumn<int>("cancelAt");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("another name") << 0 << QStringList{"다른이름 (3101F1B) 으로 저장하시겠습니까?", "취소하였습니다."};
        QTest::newRow("new product") << 1 << QStringList{"다른이름 (3101F1B) 으로 저장하시겠습니까?", "신제품 (3101F1B)의 내용을 저장하시겠습니까?"};
    }

    void cancel()
    {
        QFETCH(int, cancelAt);
        QFETCH(QStringList, texts);
        TestDatabase db;
        auto w = OpenEditor();
        w->txtItem->setText(QStringLiteral("3101F1B"));
        if (cancelAt == 1)
            db.msgs.answers << MsgButton::Ok;
        db.msgs.answers << MsgButton::Cancel;
        w->CmdSave_Click();
        QCOMPARE(db.msgs.texts(), texts);
        QCOMPARE(AllRows(db), 0);
    }

    // A loaded label saved under its own code: the update question alone; the box columns
    // change, the fixed headings are never written (an emptied one stays empty).
    void updateOwnLabel()
    {
        TestDatabase db;
        StoreLabel(db, QStringLiteral("2101M1B"));
        db.exec(Db::Plant, "update sungbun_title set TITLE_12B = null, TITLE_22G = null where itemcode = '2101M1B'");
        // Another product's label beside it.
        StoreLabel(db, QStringLiteral("3101F1B"));
        QStringList other;
        for (LabelTable t : {LabelTable::Title, LabelTable::One, LabelTable::Two, LabelTable::Three})
            other << StoredRow(db, t, QStringLiteral("3101F1B"));
        auto w = OpenEditor();
        Load(*w, QStringLiteral("2101M1B"));
        TypeAll(*w, QStringLiteral("수정 "));
        w->Txt01[FrmPro2::LineMaterial]->setText(QStringLiteral("  옥수수  "));   // an update keeps the blanks
        w->CmdSave_Click();
        QCOMPARE(db.msgs.texts(), (QStringList{"선택한제품 (2101M1B)의 내용을 수정하시겠습니까?", "저장되었습니다."}));
        for (const LabelBox& box : LabelBoxes())
            if (box.column != u"TITLE_27C")
                QCOMPARE(Stored(db, box.table, box.column, QStringLiteral("2101M1B")), QStringLiteral("수정 ") + box.column);
        QCOMPARE(Stored(db, LabelTable::Title, QStringLiteral("TITLE_27C"), QStringLiteral("2101M1B")), QStringLiteral("  옥수수  "));
        QCOMPARE(Stored(db, LabelTable::Title, QStringLiteral("TITLE_12B"), QStringLiteral("2101M1B")), QStringLiteral("<null>"));
        QCOMPARE(Stored(db, LabelTable::Title, QStringLiteral("TITLE_22G"), QStringLiteral("2101M1B")), QStringLiteral("<null>"));
        QCOMPARE(Stored(db, LabelTable::One, QStringLiteral("SUB_15C"), QStringLiteral("2101M1B")), QStringLiteral("성분명"));
        QCOMPARE(Count(db, LabelTable::Title, QStringLiteral("2101M1B")), 1);
        QCOMPARE(Count(db, LabelTable::Three, QStringLiteral("2101M1B")), 1);
        QStringList otherNow;
        for (LabelTable t : {LabelTable::Title, LabelTable::One, LabelTable::Two, LabelTable::Three})
            otherNow << StoredRow(db, t, QStringLiteral("3101F1B"));
        QCOMPARE(otherNow, other);
    }

    // An apostrophe is saved as typed and loads back; empty boxes are nulls and load back empty.
    void apostropheAndEmptyBoxes()
    {
        TestDatabase db;
        StoreLabel(db, QStringLiteral("2101M1B"));
        auto w = OpenEditor();
        Load(*w, QStringLiteral("2101M1B"));
        w->Txt01[FrmPro2::LineMaterial + 1]->setText(QStringLiteral("박류(O'Neill's 대두박) 20%"));
        w->TxtS1[FrmPro2::IngredientRow + FrmPro2::IngredientAmount]->clear();
        w->TxtS3[caution::first]->clear();
        w->CmdSave_Click();
        QCOMPARE(db.msgs.texts().last(), QStringLiteral("저장되었습니다."));
        QCOMPARE(Stored(db, LabelTable::Title, QStringLiteral("TITLE_28C"), QStringLiteral("2101M1B")), QStringLiteral("박류(O'Neill's 대두박) 20%"));
        QCOMPARE(Stored(db, LabelTable::One, QStringLiteral("SUB_17D"), QStringLiteral("2101M1B")), QStringLiteral("<null>"));
        QCOMPARE(Stored(db, LabelTable::Three, QStringLiteral("SUB_23H"), QStringLiteral("2101M1B")), QStringLiteral("<null>"));
        w->CmdNew_Click();
        Load(*w, QStringLiteral("2101M1B"));
        QCOMPARE(w->Txt01[FrmPro2::LineMaterial + 1]->text(), QStringLiteral("박류(O'Neill's 대두박) 20%"));
        QCOMPARE(w->TxtS1[FrmPro2::IngredientRow + FrmPro2::IngredientAmount]->text(), QString());
        QCOMPARE(w->TxtS3[caution::first]->text(), QString());
        QCOMPARE(w->TxtS3[caution::second]->text(), QStringLiteral("2101M1B:SUB_24H"));
    }

    // A label without its drug row gets it on the next save; a code with a component row but no
    // title row becomes a label of one row in each table.
    void missingRowsMade()
    {
        TestDatabase db;
        StoreLabel(db, QStringLiteral("1104M2T"), true, false, true);
        StoreLabel(db, QStringLiteral("9104M2B"), true, false, false, false);
        auto w = OpenEditor();
        Load(*w, QStringLiteral("1104M2T"));
        w->TxtS2[FrmPro2::DrugName]->setText(QStringLiteral("아목시실린"));
        w->TxtS2[FrmPro2::DrugDose]->setText(QStringLiteral("300"));
        w->TxtS2[FrmPro2::DrugUnit]->setText(QStringLiteral("g/톤"));
        w->CmdSave_Click();
        QCOMPARE(db.msgs.texts(), (QStringList{"선택한제품 (1104M2T)의 내용을 수정하시겠습니까?", "저장되었습니다."}));
        QCOMPARE(Count(db, LabelTable::Two, QStringLiteral("1104M2T")), 1);
        w->CmdNew_Click();
        Load(*w, QStringLiteral("1104M2T"));
        QCOMPARE(w->TxtS2[FrmPro2::DrugName]->text() + w->TxtS2[FrmPro2::DrugDose]->text() + w->TxtS2[FrmPro2::DrugUnit]->text(), QStringLiteral("아목시실린300g/톤"));
        QCOMPARE(w->TxtS2[FrmPro2::DrugRow + FrmPro2::DrugName]->text(), QString());

        db.msgs.clear();
        w->txtItem->setText(QStringLiteral("9104M2B"));
        w->TxtS1[FrmPro2::IngredientName]->setText(QStringLiteral("조단백질"));
        w->CmdSave_Click();
        QCOMPARE(db.msgs.texts(), (QStringList{"다른이름 (9104M2B) 으로 저장하시겠습니까?", "신제품 (9104M2B)의 내용을 저장하시겠습니까?",
                                               "저장되었습니다."}));
        for (LabelTable t : {LabelTable::Title, LabelTable::One, LabelTable::Two, LabelTable::Three})
            QCOMPARE(Count(db, t, QStringLiteral("9104M2B")), 1);
        QCOMPARE(Stored(db, LabelTable::One, QStringLiteral("SUB_16C"), QStringLiteral("9104M2B")), QStringLiteral("조단백질"));
        QCOMPARE(Stored(db, LabelTable::Two, QStringLiteral("SUB_5H"), QStringLiteral("9104M2B")), QStringLiteral("아목시실린"));
        QCOMPARE(Stored(db, LabelTable::Title, QStringLiteral("TITLE_14G"), QStringLiteral("9104M2B")), QStringLiteral("9. 제조년월일 : 별도표기"));
    }

    // A label stored under a lower-case code is updated under that code.
    void lowerCaseCode()
    {
        TestDatabase db;
        StoreLabel(db, QStringLiteral("2101m1b"));
        auto w = OpenEditor();
        Load(*w, QStringLiteral("2101m1b"));
        w->Txt01[FrmPro2::LineFeedName]->setText(QStringLiteral("소문자 제품"));
        w->CmdSave_Click();
        QCOMPARE(db.msgs.texts(), (QStringList{"선택한제품 (2101M1B)의 내용을 수정하시겠습니까?", "저장되었습니다."}));
        QCOMPARE(Stored(db, LabelTable::Title, QStringLiteral("TITLE_7B"), QStringLiteral("2101m1b")), QStringLiteral("소문자 제품"));
        QCOMPARE(Count(db, LabelTable::Title, QStringLiteral("2101M1B")), 0);
    }

    // A statement that fails, or a title row gone since it was counted: nothing of the save
    // stays, and the failure message.
    void failureRollsBack_data()
    {
        QTest::addColumn<bool>("titleGone");
        QTest::newRow("a detail statement fails") << false;
        QTest::newRow("the title row gone meanwhile") << true;
    }

    void failureRollsBack()
    {
        QFETCH(bool, titleGone);
        TestDatabase db;
        StoreLabel(db, QStringLiteral("2101M1B"));
        auto w = OpenEditor();
        Load(*w, QStringLiteral("2101M1B"));
        if (titleGone)
            db.msgs.onBox = [&db](const ScriptedMessageService::Box& box) {
                if (box.text.contains(QStringLiteral("수정하시겠습니까")))
                    db.exec(Db::Plant, "delete from sungbun_title where itemcode = '2101M1B'");
            };
        else
            db.exec(Db::Plant, "create trigger no_precautions before update on subdata_three begin select raise(abort, 'refused'); end");
        const QStringList before[] = {StoredRow(db, LabelTable::One, QStringLiteral("2101M1B")),
                                      StoredRow(db, LabelTable::Two, QStringLiteral("2101M1B"))};
        TypeAll(*w, QStringLiteral("실패 "));
        w->CmdSave_Click();
        db.msgs.onBox = {};
        // One box for the failure: the window's text with the database's reason below it.
        const QStringList texts = db.msgs.texts();
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[0], QStringLiteral("선택한제품 (2101M1B)의 내용을 수정하시겠습니까?"));
        QVERIFY2(texts[1].startsWith(QStringLiteral("성분분석표 입력중 오류가 발생하였습니다.\n")), qPrintable(texts[1]));
        QVERIFY2(texts[1].contains(titleGone ? NoRowChangedText() : QStringLiteral("refused")), qPrintable(texts[1]));
        QCOMPARE(StoredRow(db, LabelTable::One, QStringLiteral("2101M1B")), before[0]);
        QCOMPARE(StoredRow(db, LabelTable::Two, QStringLiteral("2101M1B")), before[1]);
        QCOMPARE(Count(db, LabelTable::Title, QStringLiteral("2101M1B")), titleGone ? 0 : 1);
        if (!titleGone)
            QCOMPARE(Stored(db, LabelTable::Title, QStringLiteral("TITLE_5B"), QStringLiteral("2101M1B")), QStringLiteral("2101M1B:TITLE_5B"));
        // The screen keeps the texts for another try.
        QCOMPARE(w->Txt01[FrmPro2::LineRegNo]->text(), QStringLiteral("실패 TITLE_5B"));
    }

    // Without the save right the handler writes nothing.
    void noRight()
    {
        TestDatabase db;
        auto w = OpenEditor(ProUser(QStringLiteral("TST00001"), QStringLiteral("생산"), QString(), QStringLiteral("출고시간")));
        QVERIFY(!w->CmdSave->isEnabled());
        w->txtItem->setText(QStringLiteral("3101F1B"));
        w->CmdSave_Click();
        QCOMPARE(db.msgs.texts(), QStringList{"권한이 없습니다."});
        QCOMPARE(AllRows(db), 0);
    }
};

XOV_TEST_CLASS(TestFeedLabelSave)
#include "tst_feedlabelsave.moc"
