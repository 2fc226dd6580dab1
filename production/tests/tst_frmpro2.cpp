// The feed-label editor FrmPro2: the record of a label (boxes and columns), the product list, the
// load of a label, a new label, the drug-feed marker, the print of the stored label and the save
// right.
#include "feedlabel.h"
#include "flexgrid.h"
#include "frmprint.h"
#include "frmpro2.h"
#include "labeltest.h"
#include "protest.h"
#include "recordset.h"
#include "reportdef.h"
#include "testmain.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {
// The caution lines of the feed label (FrmPro2::TxtS3, 주의사항).
namespace caution {
constexpr int twelfth = 11;
} // namespace caution

std::unique_ptr<FrmPro2> OpenLabels(const LoginState& user = ProUser(QStringLiteral("TST00001"), QStringLiteral("전산")))
{
    return OpenLabelEditor(user);
}

void AddProduct(TestDatabase& db, const QString& code, const QString& name)
{
    db.exec(Db::Plant, "insert into item (itemcode,itemname) values (?,?)", {code, name});
}

// A label whose every box column holds its own column name (the detail tables as asked).
void AddLabel(TestDatabase& db, const QString& code, bool one = true, bool two = true, bool three = true)
{
    InsertLabelRows(db, code, QString(), one, two, three);
}

QStringList Column(const FlexGrid& g, int col)
{
    QStringList out;
    for (int r = 1; r < g.Rows(); ++r)
        out << g.TextMatrix(r, col);
    return out;
}

QStringList FieldNames(const QString& table)
{
    RecordSet rs;
    RunQuery(Db::Plant, SqlBuilder(QStringLiteral("select * from ") + table), rs);
    QStringList names;
    for (const QString& n : rs.fieldNames())
        names << n.toUpper();
    return names;
}

// The report folder of the source tree, or one without the label report.
struct Reports {
    QTemporaryDir install;
    explicit Reports(bool withLabel = true)
    {
        QDir(install.path()).mkpath(QStringLiteral("report"));
        const QString n = QStringLiteral("POP성분분석표_SO.rpt");
        if (withLabel)
            QFile::copy(QStringLiteral(XOV_REPORT_SOURCE "/") + n, install.path() + QStringLiteral("/report/") + n);
        SaveSetting(QStringLiteral("Initialize"), QStringLiteral("InstallDir"), install.path());
    }
    ~Reports() { SaveSetting(QStringLiteral("Initialize"), QStringLiteral("InstallDir"), QString()); }
};
} // namespace

class TestFrmPro2 : public QObject {
    Q_OBJECT

private:
    int m_previews = 0;

private slots:
    void init()
    {
        m_previews = 0;
        FrmPrint::setModalHook([this](FrmPrint*) { ++m_previews; });
    }
    void cleanup()
    {
        FrmPrint::setModalHook({});
        delete FrmPrint::existing();
    }

    // Every box has one column, no column two boxes; with the key and the fixed headings the
    // columns are exactly those of the four tables. The label report reads every box column.
    void recordIsOneToOneAndComplete()
    {
        TestDatabase db;
        QSet<QString> boxes;
        QMap<LabelTable, QStringList> columns;
        for (const LabelBox& b : LabelBoxes()) {
            QVERIFY(b.index >= 0 && b.index < LabelArraySize(b.array));
            QVERIFY2(!boxes.contains(QStringLiteral("%1/%2").arg(int(b.array)).arg(b.index)), qPrintable(b.column));
            boxes << QStringLiteral("%1/%2").arg(int(b.array)).arg(b.index);
            columns[b.table] << b.column;
        }
        QCOMPARE(boxes.size(), kTxt01Count + kTxtS1Count + kTxtS2Count + kTxtS3Count);
        for (const LabelHeading& h : LabelHeadings())
            columns[h.table] << h.column;
        QFile def(QStringLiteral(XOV_REPORT_SOURCE "/POP성분분석표_SO.rpt"));
        QVERIFY(def.open(QIODevice::ReadOnly));
        const QString report = QString::fromUtf8(def.readAll()).toLower();
        for (LabelTable t : {LabelTable::Title, LabelTable::One, LabelTable::Two, LabelTable::Three}) {
            QStringList mine = columns[t] + QStringList{QStringLiteral("ITEMCODE")};
            QStringList table = FieldNames(LabelTableName(t));
            QCOMPARE(QSet<QString>(mine.cbegin(), mine.cend()).size(), mine.size());
            mine.sort();
            table.sort();
            QCOMPARE(mine, table);
            for (const QString& c : columns[t])
                QVERIFY2(report.contains(QStringLiteral(".") + c.toLower() + QStringLiteral(" ")) || report.contains(c.toLower() + QStringLiteral(")")),
                         qPrintable(c));
        }
        QCOMPARE(FieldNames(QStringLiteral("sungbun_title")).size(), 28);
        QCOMPARE(FieldNames(QStringLiteral("subdata_one")).size(), 21);
        QCOMPARE(FieldNames(QStringLiteral("subdata_two")).size(), 22);
        QCOMPARE(FieldNames(QStringLiteral("subdata_three")).size(), 13);
    }

    // The places of the printed label the boxes stand for.
    void boxColumns_data()
    {
        QTest::addColumn<int>("array");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("column");
        const auto row = [](const char* name, LabelArray a, int i, const char* col) {
            QTest::newRow(name) << int(a) << i << QString::fromLatin1(col);
        };
        row("registration", LabelArray::Txt01, 0, "TITLE_5B");
        row("use, second line", LabelArray::Txt01, 3, "TITLE_10C");
        row("first raw material", LabelArray::Txt01, 5, "TITLE_27C");
        row("last raw material", LabelArray::Txt01, 11, "TITLE_33C");
        row("marker", LabelArray::Txt01, 12, "TITLE_4D");
        row("withdrawal", LabelArray::Txt01, 13, "TITLE_12H");
        row("storage", LabelArray::Txt01, 14, "TITLE_15G");
        row("seller's telephone", LabelArray::Txt01, 20, "TITLE_21H");
        row("first component name", LabelArray::TxtS1, 0, "SUB_16C");
        row("first component amount", LabelArray::TxtS1, 1, "SUB_16D");
        row("last component amount", LabelArray::TxtS1, 17, "SUB_24D");
        row("second drug's amount", LabelArray::TxtS2, 4, "SUB_6I");
        row("last drug's third cell", LabelArray::TxtS2, 20, "SUB_11J");
        row("first precaution", LabelArray::TxtS3, 0, "SUB_23H");
        row("last precaution", LabelArray::TxtS3, 11, "SUB_34H");
    }

    void boxColumns()
    {
        QFETCH(int, array);
        QFETCH(int, index);
        QFETCH(QString, column);
        QStringList found;
        for (const LabelBox& b : LabelBoxes())
            if (int(b.array) == array && b.index == index)
                found << b.column;
        QCOMPARE(found, QStringList{column});
    }

    // Only labelled products not packed in paper bags; filters trimmed and in upper case.
    void productList_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("no filter") << "" << "" << QStringList{"1101M1B", "2101M1B", "3101F1B"};
        QTest::newRow("blanks") << "   " << "  " << QStringList{"1101M1B", "2101M1B", "3101F1B"};
        QTest::newRow("code in lower case") << " m1b " << "" << QStringList{"1101M1B", "2101M1B"};
        QTest::newRow("name in lower case") << "" << "starter" << QStringList{"2101M1B"};
        QTest::newRow("both") << "01" << "feed" << QStringList{"3101F1B"};
        QTest::newRow("an apostrophe") << "" << "O'" << QStringList{"1101M1B"};
    }

    void productList()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QStringList, codes);
        TestDatabase db;
        AddProduct(db, QStringLiteral("2101M1B"), QStringLiteral("PIG STARTER"));
        AddProduct(db, QStringLiteral("3101F1B"), QStringLiteral("CATTLE FEED"));
        AddProduct(db, QStringLiteral("1101M1B"), QStringLiteral("O'BROILER"));
        AddProduct(db, QStringLiteral("2102P1P"), QStringLiteral("PIG FEED BAG"));   // paper bags
        AddProduct(db, QStringLiteral("5101M1B"), QStringLiteral("CORN FEED"));      // no label
        AddProduct(db, QStringLiteral("9104M2B"), QStringLiteral("HALF FEED"));      // detail rows only
        for (const char* c : {"2101M1B", "3101F1B", "1101M1B", "2102P1P"})
            AddLabel(db, QString::fromLatin1(c));
        AddLabel(db, QStringLiteral("9104M2B"));
        db.exec(Db::Plant, "delete from sungbun_title where itemcode = '9104M2B'");
        auto w = OpenLabels();
        w->TxtCd->setText(code);
        w->TxtNm->setText(name);
        w->CmdQry_Click();
        QCOMPARE(db.msgs.texts(), QStringList());
        QCOMPARE(Column(*w->Msfg, 1), codes);
        QCOMPARE(Column(*w->Msfg, 3), QStringList(codes.size(), QStringLiteral("●")));
        QCOMPARE(w->Msfg->ColAlignment(2), flexAlignLeftCenter);
    }

    // A double click loads every box through the record; a missing detail row and a null leave
    // empty boxes; the header row or an empty list change nothing; "new" keeps the maker's lines
    // and the tick; the tick sets and clears the marker.
    void loadNewAndMarker()
    {
        TestDatabase db;
        AddProduct(db, QStringLiteral("2101M1B"), QStringLiteral("자돈사료"));
        AddProduct(db, QStringLiteral("1104M2T"), QStringLiteral("산란사료"));
        AddLabel(db, QStringLiteral("2101M1B"));
        AddLabel(db, QStringLiteral("1104M2T"), true, false, true);
        db.exec(Db::Plant, "update sungbun_title set TITLE_7B = null where itemcode = '1104M2T'");
        auto w = OpenLabels();
        // An empty list: nothing.
        w->Msfg_DblClick(1);
        QCOMPARE(w->txtItem->text(), QString());
        QCOMPARE(w->Txt01[FrmPro2::LineMaker]->text(), QStringLiteral("11. 제조원 : 주식회사 테스마르"));

        w->CmdQry_Click();
        QCOMPARE(Column(*w->Msfg, 1), (QStringList{"1104M2T", "2101M1B"}));
        w->Msfg_DblClick(2);
        QCOMPARE(w->txtItem->text(), QStringLiteral("2101M1B"));
        QCOMPARE(w->LoadedCode(), QStringLiteral("2101M1B"));
        for (const LabelBox& b : LabelBoxes())
            QCOMPARE(w->Box(b.array, b.index)->text(), b.column);
        QVERIFY(!w->Chk1->isChecked());

        // The header row changes nothing.
        w->Msfg_DblClick(0);
        QCOMPARE(w->LoadedCode(), QStringLiteral("2101M1B"));
        QCOMPARE(w->TxtS2[FrmPro2::DrugName]->text(), QStringLiteral("SUB_5H"));

        w->Msfg_DblClick(1);
        QCOMPARE(w->LoadedCode(), QStringLiteral("1104M2T"));
        for (QLineEdit* b : w->TxtS2)
            QCOMPARE(b->text(), QString());
        QCOMPARE(w->Txt01[FrmPro2::LineFeedName]->text(), QString());
        QCOMPARE(w->TxtS3[caution::twelfth]->text(), QStringLiteral("SUB_34H"));

        // The marker: ticked, unticked; the box takes no typing.
        QVERIFY(w->Txt01[FrmPro2::LineDrugMark]->isReadOnly());
        w->Chk1->click();
        QCOMPARE(w->Txt01[FrmPro2::LineDrugMark]->text(), QStringLiteral("동물용의약품첨가사료"));
        w->Chk1->click();
        QCOMPARE(w->Txt01[FrmPro2::LineDrugMark]->text(), QString());
        w->Chk1->click();

        w->CmdNew_Click();
        QCOMPARE(w->txtItem->text(), QString());
        QCOMPARE(w->LoadedCode(), QString());
        for (int i = 0; i < 15; ++i)
            QCOMPARE(w->Txt01[i]->text(), QString());
        for (int i = 15; i <= 20; ++i)
            QCOMPARE(w->Txt01[i]->text(), LabelBoxes()[i].column);
        for (QLineEdit* b : w->TxtS1)
            QCOMPARE(b->text(), QString());
        for (QLineEdit* b : w->TxtS3)
            QCOMPARE(b->text(), QString());
        QVERIFY(w->Chk1->isChecked());
        QCOMPARE(w->Msfg->Rows(), 3);
        QCOMPARE(db.msgs.texts(), QStringList());
    }

    // The mouse: a double click on a product's row loads its label.
    void doubleClickWithTheMouse()
    {
        TestDatabase db;
        AddProduct(db, QStringLiteral("2101M1B"), QStringLiteral("자돈사료"));
        AddProduct(db, QStringLiteral("3101F1B"), QStringLiteral("비육우"));
        AddLabel(db, QStringLiteral("2101M1B"));
        AddLabel(db, QStringLiteral("3101F1B"));
        auto w = OpenLabels();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->CmdQry->click();
        FlexGrid* g = w->Msfg;
        const QPoint at = g->visualRect(g->gridModel()->index(1, 2)).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(w->txtItem->text(), QStringLiteral("3101F1B"));
        QCOMPARE(w->Txt01[FrmPro2::LineRegNo]->text(), QStringLiteral("TITLE_5B"));
    }

    // The maker's lines before any label: fixed texts and the two settings.
    void defaultTexts()
    {
        TestDatabase db;
        SaveSetting(QStringLiteral("FeedLabel"), QStringLiteral("FactoryAddress"), QStringLiteral("경상북도 영천시 공단로 1"));
        SaveSetting(QStringLiteral("FeedLabel"), QStringLiteral("FactoryPhones"), QStringLiteral("054-330-1234"));
        auto w = OpenLabels();
        SaveSetting(QStringLiteral("FeedLabel"), QStringLiteral("FactoryAddress"), QString());
        SaveSetting(QStringLiteral("FeedLabel"), QStringLiteral("FactoryPhones"), QString());
        QStringList texts;
        for (int i = 0; i <= 20; ++i)
            texts << w->Txt01[i]->text();
        QCOMPARE(texts.mid(15), (QStringList{"11. 제조원 : 주식회사 테스마르", "경상북도 영천시 공단로 1", "전화번호 : 054-330-1234",
                                             "12. 판매원 :", "", "전화번호 : "}));
        QCOMPARE(texts.mid(0, 15), QStringList(15, QString()));
        QCOMPARE(w->windowTitle(), QStringLiteral("FrmPro2 배합성분표등록 및 조회"));
    }

    void saveRight_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("etc2");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("생산, 성분분석표") << "생산" << "성분분석표" << true;
        QTest::newRow("전산") << "전산" << "" << true;
        QTest::newRow("생산, 출고시간") << "생산" << "출고시간" << false;
        QTest::newRow("영업") << "영업" << "" << false;
    }

    void saveRight()
    {
        QFETCH(QString, dept);
        QFETCH(QString, etc2);
        QFETCH(bool, enabled);
        TestDatabase db;
        auto w = OpenLabels(ProUser(QStringLiteral("TST00001"), dept, QString(), etc2));
        QCOMPARE(w->CmdSave->isEnabled(), enabled);
        QVERIFY(w->CmdQry->isEnabled() && w->CmdNew->isEnabled() && w->CmdPrint->isEnabled());
    }

    // The print: no code, a code without a label, a missing definition, and the stored label
    // (not the texts on screen) in the viewer.
    void print()
    {
        TestDatabase db;
        AddProduct(db, QStringLiteral("2101M1B"), QStringLiteral("자돈사료"));
        AddLabel(db, QStringLiteral("2101M1B"));
        db.exec(Db::Plant, "update sungbun_title set TITLE_7B = '테스마 자돈사료' where itemcode = '2101M1B'");
        db.exec(Db::Plant, "update subdata_one set SUB_16C = '조단백질', SUB_16D = '18.5% 이상' where itemcode = '2101M1B'");
        auto w = OpenLabels();
        w->CmdPrint_Click();
        QCOMPARE(db.msgs.texts(), QStringList{"출력하시려면 왼쪽의 제품리스트에서 더블클릭하시고 출력버튼을 눌러주세요."});

        w->txtItem->setText(QStringLiteral("2101m1b"));   // compared as typed
        w->CmdPrint_Click();
        QCOMPARE(db.msgs.texts().last(), QStringLiteral("2101m1b 성분표가 존재하지 않습니다."));
        QCOMPARE(m_previews, 0);

        w->txtItem->setText(QStringLiteral("2101M1B"));
        {
            Reports none(false);
            db.msgs.boxes.clear();
            w->CmdPrint_Click();
            QCOMPARE(db.msgs.texts(), (QStringList{"POP성분분석표파일이 존재하지 않습니다.", "성분표 REPORT파일이 없습니다."}));
            QCOMPARE(m_previews, 0);
        }
        Reports reports;
        db.msgs.boxes.clear();
        w->Txt01[FrmPro2::LineFeedName]->setText(QStringLiteral("화면에만 쓴 이름"));
        w->CmdPrint_Click();
        QCOMPARE(db.msgs.texts(), QStringList());
        QCOMPARE(m_previews, 1);
        QVERIFY(FrmPrint::existing() && FrmPrint::existing()->report());
        const QString text = FrmPrint::existing()->report()->pageTexts().join(u'\n');
        QVERIFY2(text.contains(QStringLiteral("테스마 자돈사료")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("조단백질   18.5% 이상")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("SUB_34H")));
        QVERIFY(!text.contains(QStringLiteral("화면에만 쓴 이름")));
    }
};

XOV_TEST_CLASS(TestFrmPro2)
#include "tst_frmpro2.moc"
