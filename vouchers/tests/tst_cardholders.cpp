// Page "카드사용자" of the card-work window: the list of the cards in use, the department
// correction by a double click, the check of a month's approvals and the export.
#include "gridmouse.h"
#include "gridroutines.h"
#include "page_cardholders.h"
#include "testmain.h"
#include "voucherrules.h"
#include "vouchertest.h"
#include "workbook.h"

#include <QDateEdit>
#include <QTabWidget>
#include <QToolButton>

namespace {
// Four cards in use (one of a holder the HR master does not know), one not in use, one without
// the flag; the holders' names.
void cards(TestDatabase& db)
{
    db.exec(Db::Erp, "insert into vodi.hha_emp_master (emp_id,emp_nm,dept_cd) select '71001','김하나','D110' from dual union all "
                     "select '71002','이둘','D210' from dual union all select '71003','박셋','D310' from dual");
    db.exec(Db::Erp, "insert into tesmar.bizplay_카드정보 (카드번호,사용자사번,부서코드,GL코드,회사코드,사용유무) select "
                     "'4518441122330003','71003','10000','CARD','00001','Y' from dual union all "
                     "select '4518441122330001','71001','12020','CARD','00001','Y' from dual union all "
                     "select '4518441122330009','79999','13010','CARD','00001','Y' from dual union all "
                     "select '4518441122330002','71002','10000','CRD2',null,'Y' from dual union all "
                     "select '4518441122330011','79998','10000','CARD','00001','N' from dual union all "
                     "select '4518441122330012','71002','10000','CARD','00001',null from dual");
    // The ERP's business units the codes may name; the accounting unit of three digits and a
    // work centre, which no card books to.
    db.exec(Db::Erp, "insert into proddta.f0006 (MCMCU,MCDC,MCSTYL) select '       10000','본사','  ' from dual union all "
                     "select '       12020','영업1팀','  ' from dual union all select '       21100','관리팀','  ' from dual union all select '       14130','천안','IS' from dual union all "
                     "select '         100','회계본부','IS' from dual union all select '       19510','영천공장 작업장','WC' from dual union all select '       16010','서부지점',null from dual");
}

std::unique_ptr<FrmActBiz> listed(TestDatabase& db, const QString& dept = QStringLiteral("자금"))
{
    cards(db);
    auto w = OpenActBiz(dept, QStringLiteral("ACC00042"));
    w->SSTab1->setCurrentIndex(FrmActBiz::PageCardUsers);
    w->resize(1270, 700);
    w->show();
    w->CmdQry->click();
    return w;
}

// The approvals of the card service of holders in a month, with the department they carry.
void approval(TestDatabase& db, const QString& holder, const QString& day, const QVariant& dept)
{
    static int number = 30010000;
    db.exec(Db::Erp, "insert into tesmar.bizplay_0411m (card_no,apv_dt,apv_no,user_emp_cd,dept_erp_cd) values ('x',?,?,?,?)",
            {day, QString::number(++number), holder, dept});
}
} // namespace

class TestCardHolders : public QObject {
    Q_OBJECT

private slots:
    // Cards not in use and cards without the flag are left out; a holder without a name last.
    void list()
    {
        TestDatabase db;
        auto w = listed(db);
        QVERIFY(db.msgs.boxes.isEmpty());
        QCOMPARE(GridTexts(*w->Msfg01), (QStringList{"1|김하나|71001|12020|'4518441122330001|CARD|00001|Y",
                                                     "2|박셋|71003|10000|'4518441122330003|CARD|00001|Y",
                                                     "3|이둘|71002|10000|'4518441122330002|CRD2||Y",
                                                     "4||79999|13010|'4518441122330009|CARD|00001|Y"}));
        QCOMPARE(w->Msfg01->ColAlignment(7), flexAlignCenterCenter);
        QCOMPARE(w->Msfg01->RowHeight(1), 300);
        // Nothing in use: the caption row alone.
        db.exec(Db::Erp, "update tesmar.bizplay_카드정보 set 사용유무 = 'N'");
        w->CmdQry->click();
        QCOMPARE(w->Msfg01->Rows(), 1);
    }

    // A double click on another column or on the caption row asks nothing.
    void otherCellsDoNothing()
    {
        TestDatabase db;
        auto w = listed(db);
        xovtest::DoubleClickCell(*w->Msfg01, 1, 4);
        xovtest::DoubleClickCell(*w->Msfg01, 1, 1);
        xovtest::DoubleClickHeader(*w->Msfg01, 3);
        QVERIFY(db.msgs.inputPrompts.isEmpty());
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // Only a business unit of the ERP of five digits that is no work centre is taken, as the box
    // says: the card run books the code as the voucher's business unit. Another code is refused
    // with the box, nothing written.
    void correction_data()
    {
        QTest::addColumn<QVariant>("answer");   // null: Cancel
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("box");
        const QString refused = QStringLiteral("은(는) 카드 전표의 사업장으로 쓸 수 없습니다.\n"
                                               "ERP에 등록된 사업장 코드(숫자 5자리, 작업장 제외)만 입력할 수 있습니다.");
        QTest::newRow("code") << QVariant(QStringLiteral("21100")) << "21100|ACC00042" << "";
        QTest::newRow("leading blank") << QVariant(QStringLiteral(" 21100")) << "21100|ACC00042" << "";
        QTest::newRow("unit of its own style") << QVariant(QStringLiteral("14130")) << "14130|ACC00042" << "";
        QTest::newRow("unit without a style") << QVariant(QStringLiteral("16010")) << "16010|ACC00042" << "";
        QTest::newRow("unit of three digits") << QVariant(QStringLiteral("100")) << "12020|" << "부서코드 \"100\"" + refused;
        QTest::newRow("unit of three digits, padded") << QVariant(QStringLiteral("00100")) << "12020|"
                                                      << "부서코드 \"00100\"" + refused;
        QTest::newRow("work centre") << QVariant(QStringLiteral("19510")) << "12020|" << "부서코드 \"19510\"" + refused;
        QTest::newRow("four digits of a unit") << QVariant(QStringLiteral("2110")) << "12020|" << "부서코드 \"2110\"" + refused;
        QTest::newRow("blank inside") << QVariant(QStringLiteral("21 100")) << "12020|" << "부서코드 \"21 100\"" + refused;
        QTest::newRow("empty") << QVariant(QString()) << "12020|" << "";
        QTest::newRow("cancel") << QVariant() << "12020|" << "";
        QTest::newRow("unknown unit") << QVariant(QStringLiteral("99999")) << "12020|" << "부서코드 \"99999\"" + refused;
        QTest::newRow("38 characters") << QVariant(QStringLiteral("가나다라마바사아자차카타파하 21100 abcdefghijklmnopq"))
                                       << "12020|"
                                       << "부서코드 \"가나다라마바사아자차카타파하 21100 abcdefghijklmnopq\"" + refused;
        QTest::newRow("unit and more") << QVariant(QStringLiteral("21100x")) << "12020|" << "부서코드 \"21100x\"" + refused;
        QTest::newRow("apostrophe") << QVariant(QStringLiteral("1'2")) << "12020|" << "부서코드 \"1'2\"" + refused;
    }
    void correction()
    {
        QFETCH(QVariant, answer);
        QFETCH(QString, stored);
        QFETCH(QString, box);
        TestDatabase db;
        auto w = listed(db);
        db.msgs.inputs.enqueue(answer.isNull() ? std::nullopt : std::optional<QString>(answer.toString()));
        xovtest::DoubleClickCell(*w->Msfg01, 1, 3);
        QCOMPARE(db.msgs.inputPrompts, QStringList{"수정할 부서코드를 입력하세요"});
        QCOMPARE(db.msgs.texts(), box.isEmpty() ? QStringList() : QStringList{box});
        QCOMPARE(db.rows(Db::Erp, "select 부서코드, 수정자 from tesmar.bizplay_카드정보 where 카드번호 = '4518441122330001'"),
                 QStringList{stored.section('|', 0, 0) + "|" + (stored.section('|', 1).isEmpty() ? "<null>" : stored.section('|', 1))});
        QCOMPARE(w->Msfg01->TextMatrix(1, CardHolderColumn::Department), stored.section('|', 0, 0));
    }

    // After a header sort the correction changes the card of the row shown.
    void correctionAfterSort()
    {
        TestDatabase db;
        auto w = listed(db);
        xovtest::ClickHeader(*w->Msfg01, 2);   // by employee number
        QCOMPARE(w->Msfg01->TextMatrix(2, CardHolderColumn::EmployeeNo), QStringLiteral("71002"));
        db.msgs.inputs.enqueue(QStringLiteral("14130"));
        xovtest::DoubleClickCell(*w->Msfg01, 2, 3);
        QCOMPARE(db.rows(Db::Erp, "select 카드번호 from tesmar.bizplay_카드정보 where 부서코드 = '14130'"),
                 QStringList{"4518441122330002"});
        QCOMPARE(w->Msfg01->TextMatrix(2, CardHolderColumn::Department), QStringLiteral("14130"));
    }

    // A correction the database refuses shows its box and keeps the cell.
    void refusedCorrection()
    {
        TestDatabase db;
        auto w = listed(db);
        QVERIFY(db.exec(Db::Erp, "create trigger tesmar.card_refuse before update on bizplay_카드정보 "
                                 "begin select raise(abort, 'refused by the register'); end"));
        db.msgs.inputs.enqueue(QStringLiteral("21100"));
        xovtest::DoubleClickCell(*w->Msfg01, 1, 3);
        QCOMPARE(db.msgs.texts().size(), 1);
        QVERIFY2(db.msgs.texts().first().contains(QStringLiteral("refused by the register")), qPrintable(db.msgs.texts().first()));
        QCOMPARE(w->Msfg01->TextMatrix(1, CardHolderColumn::Department), QStringLiteral("12020"));
    }

    void correctionNeedsTheRight()
    {
        TestDatabase db;
        auto w = listed(db, QStringLiteral("영업"));
        db.msgs.inputs.enqueue(QStringLiteral("21100"));
        xovtest::DoubleClickCell(*w->Msfg01, 1, 3);
        QCOMPARE(db.msgs.texts(), QStringList{"권한이 없습니다."});
        QVERIFY(db.msgs.inputPrompts.isEmpty());
        QCOMPARE(db.scalar(Db::Erp, "select 부서코드 from tesmar.bizplay_카드정보 where 카드번호 = '4518441122330001'").toString(),
                 QStringLiteral("12020"));
    }

    void check()
    {
        TestDatabase db;
        auto w = listed(db);
        approval(db, "71001", "20240305", "12020");   // its own unit
        approval(db, "71003", "20240306", QVariant());   // none
        approval(db, "71002", "20240229", "13010");   // another month
        w->Dtp1->setDate(QDate(2024, 3, 20));
        w->CardHolders->CmdChk->click();
        QCOMPARE(db.msgs.texts(), QStringList{"부서가 다른 임직원이 없습니다."});
        approval(db, "71001", "20240307", "13010");
        approval(db, "71003", "20240331", "12020");
        db.msgs.clear();
        w->CardHolders->CmdChk->click();
        const QStringList texts = db.msgs.texts();
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts[0].startsWith(QStringLiteral("부서가 다른 임직원이 발견되었습니다.\n/")), qPrintable(texts[0]));
        QStringList names = texts[0].section(QLatin1Char('\n'), 1).split(QLatin1Char('/'));
        QCOMPARE(names.takeFirst(), QString());
        names.sort();
        QCOMPARE(names, (QStringList{"김하나", "박셋"}));
    }

    // The sheet holds the card numbers as texts, without the apostrophe.
    void exportKeepsCardNumbers()
    {
        TestDatabase db;
        auto w = listed(db);
        QStringList opened;
        SetFileOpener([&opened](const QString& path) { opened << path; return true; });
        w->CmdEx->click();
        SetFileOpener({});
        QCOMPARE(opened.size(), 1);
        Workbook wb;
        QVERIFY(OpenWorkbook(wb, opened.first()));
        QCOMPARE(wb.text(1, 5), QStringLiteral("카드번호"));
        QCOMPARE(wb.text(2, 5), QStringLiteral("4518441122330001"));
        QCOMPARE(wb.text(5, 2), QString());
    }
};

XOV_TEST_CLASS(TestCardHolders)
#include "tst_cardholders.moc"
