// Page 5 of the lab window: the applied formula of a product and form code with one quantity
// column per version, and the copies and deletes of versions.
#include "labrules.h"
#include "labtest.h"
#include "page_versions.h"
#include "testmain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace {
// One line of an applied formula.
void addLine(TestDatabase& db, const QString& product, const QString& form, const QString& ver, const QString& ingredient,
             const QVariant& weight, int kind = 10)
{
    db.exec(Db::Plant,
            "insert into formula (itemcode,distribution,ingredcode,weight,gubun,formcode,ver,formdate,persent,f_gubun,seq) "
            "values (?,1,?,?,'DOSING',?,?,null,null,?,3)",
            {product, ingredient, weight, form, ver, kind});
}

// F10101 of form code 180703 in versions 01 to 03, the salt missing from version 02; another
// form code with seven versions; the plant's names.
void formulas(TestDatabase& db)
{
    db.exec(Db::Plant, "insert into item (itemcode,itemname) values ('F10101','양돈 자돈1호')");
    db.exec(Db::Plant, "insert into item (itemcode,itemname) values ('F20101',null)");
    db.exec(Db::Plant, "insert into ingred (ingredcode,ingredname) values ('11003AC','옥수수 분쇄')");
    db.exec(Db::Plant, "insert into ingred (ingredcode,ingredname) values ('SALT','소금')");
    for (const char* ver : {"01", "02", "03"}) {
        const int n = QString::fromLatin1(ver).toInt();
        addLine(db, "F10101", "180703", ver, "11003AC", 600 + n);
        if (n != 2)
            addLine(db, "F10101", "180703", ver, "SALT", 2.5);
        addLine(db, "F10101", "180703", ver, "9200001", 10 * n, 50);
    }
    for (int v = 1; v <= 7; ++v)
        addLine(db, "F10101", "170101", QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')), "11003AC", 500 + v);
}

std::unique_ptr<FrmLab1> page5()
{
    auto w = OpenLab();
    w->SSTab1->setCurrentIndex(FrmLab1::PageVersionsIndex);
    return w;
}

void pick(QComboBox* c, const QString& text)
{
    c->setCurrentIndex(c->findText(text));
}

void choose(FrmLab1& w, const QString& product, const QString& form)
{
    PageVersions& p = *w.Page5;
    pick(p.Combo30, product);
    p.Combo30_Click();
    pick(p.Combo31, form);
    p.Combo31_Click();
}

QStringList versionCaptions(const FlexGrid& g)
{
    return RowTexts(g, 0).mid(4);
}
} // namespace

class TestFormulaVersions : public QObject {
    Q_OBJECT

private slots:
    // The product list: every product of the plant by code, a nameless one with empty brackets.
    void plantProducts()
    {
        TestDatabase db;
        for (const auto& [code, name] : {std::pair<const char*, QVariant>{"F20101", QVariant()},
                                         std::pair<const char*, QVariant>{"F10101", QStringLiteral("양돈 자돈1호")},
                                         std::pair<const char*, QVariant>{"A1", QStringLiteral("가")}})
            QVERIFY(db.exec(Db::Plant, "insert into item (itemcode,itemname) values (?,?)", {code, name}));
        QCOMPARE(db.statementRows(Db::Plant, PlantProductList()), (QStringList{"A1 [가]", "F10101 [양돈 자돈1호]", "F20101 []"}));
    }

    void versionsSideBySide()
    {
        TestDatabase db;
        formulas(db);
        auto w = page5();
        PageVersions& p = *w->Page5;
        QCOMPARE(p.Combo30->itemText(0), QStringLiteral("F10101 [양돈 자돈1호]"));
        QCOMPARE(p.Combo30->itemText(1), QStringLiteral("F20101 []"));
        choose(*w, "F10101 [양돈 자돈1호]", "170101");
        QCOMPARE(versionCaptions(*p.Msfg30).size(), 9);
        QCOMPARE(p.Msfg30->TextMatrix(0, VersionColumn::FirstVersion + 6), QStringLiteral("투입량07"));
        pick(p.Combo31, "180703");
        p.Combo31_Click();
        const FlexGrid& g = *p.Msfg30;
        QCOMPARE(versionCaptions(g), (QStringList{"투입량01", "투입량02", "투입량03", "", "", "", "", "", ""}));
        QCOMPARE(g.CellAlignment(0, VersionColumn::FirstVersion + 1), flexAlignCenterCenter);
        QCOMPARE(g.Rows(), 5);
        QCOMPARE(RowTexts(g, 1), (QStringList{"1", "11003AC", "옥수수 분쇄", "10", "601.0", "602.0", "603.0", "", "", "", "", "", ""}));
        QCOMPARE(RowTexts(g, 2), (QStringList{"2", "9200001", "", "50", "10.0", "20.0", "30.0", "", "", "", "", "", ""}));
        QCOMPARE(RowTexts(g, 3), (QStringList{"3", "SALT", "소금", "10", "2.5", "", "2.5", "", "", "", "", "", ""}));
        QCOMPARE(RowTexts(g, 4), (QStringList{"", "합계", "", "", "613.5", "622.0", "635.5", "", "", "", "", "", ""}));
        QCOMPARE(g.CellAlignment(4, VersionColumn::Ingredient), flexAlignCenterCenter);
        for (int c = 0; c <= 12; ++c)
            QCOMPARE(g.CellBackColor(4, c), lab::TotalYellow());
        QCOMPARE(g.RowHeight(1), 280);
        // Another product lists its form codes and leaves the grid as it was.
        pick(p.Combo30, "F20101 []");
        p.Combo30_Click();
        QCOMPARE(p.Combo31->count(), 0);
        QCOMPARE(g.Rows(), 5);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void nullSumsAndMissingVersions()
    {
        TestDatabase db;
        formulas(db);
        addLine(db, "F20101", "190101", "01", "11003AC", QVariant());
        auto w = page5();
        PageVersions& p = *w->Page5;
        choose(*w, "F20101 []", "190101");
        QCOMPARE(RowTexts(*p.Msfg30, 2).mid(1, 4), (QStringList{"합계", "", "", "0.0"}));
        // A form code picked without versions (deleted meanwhile) keeps the grid.
        db.exec(Db::Plant, "delete from formula where itemcode = 'F20101'");
        p.Combo31_Click();
        QCOMPARE(db.msgs.texts(), QStringList{"내용없슴"});
        QCOMPARE(p.Msfg30->Rows(), 3);
        // A hand-typed product without " [" is taken whole.
        QCOMPARE(ProductOfEntry(" F10101 "), QStringLiteral("F10101"));
        QCOMPARE(ProductOfEntry("F10101 [x [y]"), QStringLiteral("F10101"));
    }

    void copyVersion_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("created");
        QTest::newRow("version 1") << "1" << "04";
        QTest::newRow("version 2") << "2" << "04";
    }
    void copyVersion()
    {
        QFETCH(QString, typed);
        QFETCH(QString, created);
        TestDatabase db;
        formulas(db);
        // Another product's lines of the same form code, one of them in a higher version.
        for (const char* ver : {"01", "02", "06"})
            addLine(db, "F20101", "180703", ver, "11003AC", 700);
        auto w = page5();
        PageVersions& p = *w->Page5;
        choose(*w, "F10101 [양돈 자돈1호]", "180703");
        p.Txt30->setText(typed);
        p.Cmd30_Click();
        QCOMPARE(db.msgs.texts(), (QStringList{"F10101 [양돈 자돈1호] / 180703의 " + typed + "번을 복사하시겠습니까?", "생성완료하였습니다."}));
        QCOMPARE(db.msgs.boxes.first().title, QStringLiteral("확인"));
        QCOMPARE(db.rows(Db::Plant, "select ingredcode, weight, f_gubun, seq from formula where ver = ? and formcode = '180703' "
                                  "and itemcode = 'F10101' order by ingredcode",
                         {created}),
                 db.rows(Db::Plant, "select ingredcode, weight, f_gubun, seq from formula where ver = ? and formcode = '180703' "
                                  "and itemcode = 'F10101' order by ingredcode", {"0" + typed}));
        QCOMPARE(p.Msfg30->TextMatrix(0, VersionColumn::FirstVersion + 3), "투입량" + created);
        // Copying again takes the next version after the highest.
        p.Cmd30_Click();
        QCOMPARE(p.Msfg30->TextMatrix(0, VersionColumn::FirstVersion + 4), QStringLiteral("투입량05"));
        // The other product's lines stay as they were.
        QCOMPARE(db.rows(Db::Plant, "select trim(ver), weight from formula where itemcode = 'F20101' order by 1"),
                 (QStringList{"01|700", "02|700", "06|700"}));
    }

    void copyRefusals()
    {
        TestDatabase db;
        formulas(db);
        addLine(db, "F10101", "180703", "99", "11003AC", 1);
        auto w = page5();
        PageVersions& p = *w->Page5;
        choose(*w, "F10101 [양돈 자돈1호]", "180703");
        const QVariant before = db.scalar(Db::Plant, "select count(*) from formula");
        p.Txt30->setText("1");
        p.Cmd30_Click();
        QCOMPARE(db.msgs.texts().last(), QStringLiteral("버전이 99까지 있어 더 복사할 수 없습니다."));
        QCOMPARE(db.msgs.boxes.last().icon, MsgIcon::Exclamation);
        p.Txt30->clear();
        p.Cmd30_Click();
        QCOMPARE(db.msgs.texts().last(), QStringLiteral("입력한 ver의 내용이 없습니다.확인하세요."));
        p.Cmd31_Click();
        QCOMPARE(db.msgs.texts().last(), QStringLiteral("입력한 ver의 내용이 없습니다.확인하세요."));
        // Cancel at the question writes nothing either.
        p.Txt30->setText("1");
        db.msgs.answers.enqueue(MsgButton::Cancel);
        p.Cmd31_Click();
        QCOMPARE(db.scalar(Db::Plant, "select count(*) from formula"), before);
    }

    void deleteTheOnlyVersion()
    {
        TestDatabase db;
        formulas(db);
        addLine(db, "F10101", "190101", "01", "11003AC", 700);
        auto w = page5();
        PageVersions& p = *w->Page5;
        choose(*w, "F10101 [양돈 자돈1호]", "190101");
        p.Txt30->setText("1");
        p.Cmd31_Click();
        QCOMPARE(db.msgs.texts(), (QStringList{"F10101 [양돈 자돈1호] / 190101의 1번을 삭제하시겠습니까?", "내용없슴", "삭제 완료하였습니다."}));
        QCOMPARE(db.scalar(Db::Plant, "select count(*) from formula where formcode = '190101'").toInt(), 0);
        QVERIFY(p.Combo31->findText("190101") >= 0);
        QCOMPARE(db.scalar(Db::Plant, "select count(*) from formula where formcode = '180703'").toInt(), 8);
    }

    // Deleting one version of several: the product's other versions of the form code, its other
    // form code's same version and another product's same form code and version stay.
    void deleteOneVersion()
    {
        TestDatabase db;
        formulas(db);
        addLine(db, "F20101", "180703", "02", "11003AC", 700);
        auto w = page5();
        PageVersions& p = *w->Page5;
        choose(*w, "F10101 [양돈 자돈1호]", "180703");
        p.Txt30->setText("2");
        p.Cmd31_Click();
        QCOMPARE(db.msgs.texts().last(), QStringLiteral("삭제 완료하였습니다."));
        QCOMPARE(db.rows(Db::Plant, "select itemcode||' '||formcode||' '||trim(ver)||' '||count(*) from formula "
                                  "group by itemcode, formcode, ver order by 1"),
                 (QStringList{"F10101 170101 01 1", "F10101 170101 02 1", "F10101 170101 03 1", "F10101 170101 04 1",
                              "F10101 170101 05 1", "F10101 170101 06 1", "F10101 170101 07 1", "F10101 180703 01 3",
                              "F10101 180703 03 3", "F20101 180703 02 1"}));
    }

    void copyToAnotherFormCode_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("copied");
        QTest::newRow("free, leading zero") << "180703" << "090101" << "생성완료하였습니다." << 3;
        QTest::newRow("taken") << "180703" << "170101" << "입력한 배합비의 내용이 있습니다.확인하세요." << 0;
        QTest::newRow("not a number") << "180703" << "09a101" << "숫자를 입력하세요" << 0;
        QTest::newRow("empty") << "180703" << "" << "숫자를 입력하세요" << 0;
        // Nothing to copy is said so, never "생성완료하였습니다.".
        QTest::newRow("no 배합비 chosen") << "" << "100101" << "복사할 제품과 배합비를 선택하세요." << 0;
        QTest::newRow("source without version 01") << "090101" << "100101" << "복사할 배합비의 01번 내용이 없습니다.확인하세요." << 0;
    }
    void copyToAnotherFormCode()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QString, box);
        QFETCH(int, copied);
        TestDatabase db;
        formulas(db);
        // Beside the copy: the target form code of another product and in another version of
        // this one, the source form code of another product.
        addLine(db, "F20101", "090101", "01", "11003AC", 700);
        addLine(db, "F10101", "090101", "02", "SALT", 3);
        addLine(db, "F20101", "180703", "01", "11003AC", 710);
        auto w = page5();
        PageVersions& p = *w->Page5;
        choose(*w, "F10101 [양돈 자돈1호]", source);
        QCOMPARE(p.Combo31->currentText(), source);
        const QString all = "select itemcode||' '||formcode||' '||ver||' '||ingredcode||' '||weight from formula order by 1";
        const QStringList before = db.rows(Db::Plant, all);
        p.Txt31->setText(target);
        p.Cmd32_Click();
        QCOMPARE(db.msgs.texts().last(), box);
        QCOMPARE(db.rows(Db::Plant, all).size(), before.size() + copied);
        if (!copied)
            QCOMPARE(db.rows(Db::Plant, all), before);
        if (copied) {
            QCOMPARE(db.msgs.texts().first(), QStringLiteral("F10101 [양돈 자돈1호] / 180703 배합비를 090101 배합비로 복사하시겠습니까?"));
            QCOMPARE(db.rows(Db::Plant, "select itemcode, ingredcode, weight, ver from formula where formcode = '090101' "
                                      "order by itemcode, ingredcode, ver"),
                     (QStringList{"F10101|11003AC|601|01", "F10101|9200001|10|01", "F10101|SALT|2.5|01", "F10101|SALT|3|02",
                                  "F20101|11003AC|700|01"}));
        }
    }

    // The versions read (locked) inside the write fail: the write-failure box comes once the write
    // has ended, and the write is logged under its handler.
    void lockedReadFailure_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("handler");
        QTest::newRow("copy") << "Cmd30" << "changeVersion";
        QTest::newRow("copy to another form code") << "Cmd32" << "Cmd32_Click";
    }
    void lockedReadFailure()
    {
        QFETCH(QString, button);
        QFETCH(QString, handler);
        TestDatabase db;
        formulas(db);
        auto w = page5();
        PageVersions& p = *w->Page5;
        choose(*w, "F10101 [양돈 자돈1호]", "180703");
        p.Txt30->setText("1");
        p.Txt31->setText("090101");
        QVERIFY(db.exec(Db::Plant, "alter table formula rename to formula_away"));
        if (button == QLatin1String("Cmd30"))
            p.Cmd30_Click();
        else
            p.Cmd32_Click();
        QCOMPARE(db.msgs.boxes.size(), 2);
        QVERIFY2(db.msgs.texts().last().startsWith(QStringLiteral("Error occured at [ert_cmdOK_Click]\n")), qPrintable(db.msgs.texts().last()));
        QVERIFY2(db.msgs.texts().last().contains(QStringLiteral("ORA-00942")), qPrintable(db.msgs.texts().last()));
        QCOMPARE(db.errorLog().size(), 1);
        QCOMPARE(db.errorLog().first().at(2), handler);
        QCOMPARE(db.scalar(Db::Plant, "select count(*) from formula_away").toInt(), 15);
    }

    void writesNeedTheLabMenu()
    {
        TestDatabase db;
        formulas(db);
        auto w = OpenLab(QStringLiteral("영업"));
        choose(*w, "F10101 [양돈 자돈1호]", "180703");
        PageVersions& p = *w->Page5;
        p.Txt30->setText("1");
        p.Txt31->setText("090101");
        p.Cmd30_Click();
        p.Cmd31_Click();
        p.Cmd32_Click();
        QCOMPARE(db.msgs.texts(), (QStringList{"권한이 없습니다.", "권한이 없습니다.", "권한이 없습니다."}));
        QCOMPARE(db.scalar(Db::Plant, "select count(*) from formula").toInt(), 15);
    }
};

XOV_TEST_CLASS(TestFormulaVersions)
#include "tst_formulaversions.moc"
