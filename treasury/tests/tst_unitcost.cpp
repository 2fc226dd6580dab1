// The unit-cost page of the treasury window, switched on by the test: the rebuild of one month
// (question, the window from 1 January of the month's year, the kilograms of every unit, the
// purchase amount once per item, the carried rows, the three costs, one transaction with the
// error box), the list with its yellow total row, and the month's roll-forward per item.
#include "connections.h"
#include "flexgrid.h"
#include "page_unitcost.h"
#include "routines.h"
#include "testmain.h"
#include "treasuryrules.h"
#include "treasurytest.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace treasury;

namespace {
int julian(const QDate& d)
{
    return int(ToJulian(d));
}

QString padded(const char* code)
{
    return QString::fromLatin1(code).leftJustified(25);
}

void item(TestDatabase& db, int itm, const char* code, const char* name, const char* glpt)
{
    db.exec(Db::Erp, "insert into proddta.f4101 (IMITM,IMLITM,IMDSC1,IMUOM1,IMGLPT) values (?,?,?,'KG',?)",
            {itm, padded(code), QString::fromUtf8(name), QString::fromLatin1(glpt)});
}

void items(TestDatabase& db)
{
    item(db, 1016, "5101M1B", "옥수수 원료", "QZ10");
    item(db, 1017, "5102P1T", "대두박 원료", "QZ10");
    item(db, 1018, "5103F1P", "압편옥수수", "QZ10");
    item(db, 1001, "2101M1B", "양돈 자돈사료", "QZ30");
    item(db, 1019, "9104M2B", "반제품 매쉬", "QZ20");
}

// An item-ledger line; `qty` in the ledger's hundredths.
void stockLine(TestDatabase& db, int doc, const char* code, const QDate& day, const char* unit, qint64 qty,
               const char* dct = "IU", const char* glpt = "QZ10", const char* dcto = "OP")
{
    db.exec(Db::Erp,
            "insert into proddta.f4111 (ILDOCO,ILDOC,ILDCT,ILDCTO,ILLITM,ILITM,ILTRDJ,ILDGL,ILTRQT,ILTRUM,ILIPCD,ILGLPT) "
            "values (880001,?,?,?,?,1016,?,?,?,?,' ',?)",
            {doc, QString::fromLatin1(dct), QString::fromLatin1(dcto), padded(code), julian(day), julian(day), qty,
             QString::fromLatin1(unit), QString::fromLatin1(glpt)});
}

// A line of a work order: the product made (IC) or a material issued (IM), in kilograms.
void orderLine(TestDatabase& db, int doc, const char* code, const QDate& day, qint64 qty, const char* dct, const char* glpt)
{
    stockLine(db, doc, code, day, "KG", qty, dct, glpt, "WO");
}

void purchase(TestDatabase& db, int order, const char* type, const char* code, const QDate& day, double aopn, double aptd,
              const char* matc = "1")
{
    db.exec(Db::Erp,
            "insert into proddta.f43121 (PRDOCO,PRDCTO,PRAN8,PRLITM,PRDGL,PRTRDJ,PRAOPN,PRAPTD,PRMATC,PRNLIN) "
            "values (?,?,200001,?,?,?,?,?,?,1)",
            {order, QString::fromLatin1(type), padded(code), julian(day), julian(day), aopn, aptd, QString::fromLatin1(matc)});
}

// A ledger line of object 51310 with the subsidiary `sub`.
void costLine(TestDatabase& db, int doc, const char* dct, const char* sub, const QDate& day, double amount, const char* exr,
              const char* po = " ")
{
    db.exec(Db::Erp,
            "insert into proddta.f0911 (GLCO,GLDCT,GLDOC,GLDGJ,GLJELN,GLICU,GLICUT,GLDICJ,GLPOST,GLANI,GLMCU,GLOBJ,GLSUB,GLLT,"
            "GLAA,GLEXR,GLPO) values ('00001',?,?,?,1,88001,'G',?,'P',' ','       18000','51310',?,'AA',?,?,?)",
            {QString::fromLatin1(dct), doc, julian(day), julian(day), QString::fromLatin1(sub), amount, QString::fromLatin1(exr),
             QString::fromLatin1(po)});
}

void stored(TestDatabase& db, const char* month, const char* kind, const char* code, int mode, const QVariant& kg,
            const QVariant& amount, const QVariant& unitCost = QVariant(), const QVariant& value = QVariant())
{
    db.exec(Db::Erp,
            "insert into tesmar.ingrd (년월,구분,코드,누적구분,중량,입고금액,단가,금액,입력자,입력일,입력IP) "
            "values (?,?,?,?,?,?,?,?,'OLD00001',sysdate,'10.0.0.1')",
            {QString::fromLatin1(month), QString::fromLatin1(kind), QString::fromLatin1(code), mode, kg, amount, unitCost, value});
}

// The ERP rows of the rebuild cases.
//   5101M1B: 100 KG in January and 4 EA (100 kg) in March 2024 (two units), a purchase amount of
//            100,000 (rounded from .4) and 50,000 (PRAPTD where PRAOPN is 0), a deemed-input
//            cost of 2,000, an import cost of 3,000 by its order 880102 ('OF') and a transport
//            cost of 1,001; receipts of 31 December 2023 and 1 April 2024, an issue and a purchase
//            of another match type lie outside.
//   5102P1T: 2 TN in March, a purchase of 1,000,000 on the same import order: its import cost too.
//   5103F1P: 7 ED (70 kg), no purchase, a deemed-input cost of 100.
void receipts(TestDatabase& db)
{
    items(db);
    stockLine(db, 880001, "5101M1B", QDate(2024, 1, 10), "KG", 10000);
    stockLine(db, 880002, "5101M1B", QDate(2024, 3, 5), "EA", 400, "OV");
    stockLine(db, 880003, "5101M1B", QDate(2023, 12, 31), "KG", 100000);
    stockLine(db, 880004, "5101M1B", QDate(2024, 4, 1), "KG", 100000, "PI");
    stockLine(db, 880005, "5101M1B", QDate(2024, 3, 6), "KG", 50000, "IM");
    stockLine(db, 880006, "5101M1B", QDate(2024, 3, 6), "KG", 50000, "IU", "QZ20");
    stockLine(db, 880007, "5102P1T", QDate(2024, 3, 7), "TN", 200, "I8");
    stockLine(db, 880008, "5103F1P", QDate(2024, 2, 7), "ED", 700, "I7");
    purchase(db, 880101, "OP", "5101M1B", QDate(2024, 1, 10), 100000.4, 0);
    purchase(db, 880102, "OF", "5101M1B", QDate(2024, 3, 5), 0, 50000);
    purchase(db, 880102, "OF", "5102P1T", QDate(2024, 3, 7), 1000000, 0);
    purchase(db, 880103, "OP", "5101M1B", QDate(2024, 3, 5), 99999, 0, "2");
    costLine(db, 8800001, "JT", "01", QDate(2024, 2, 1), 2000, "5101M1B");
    costLine(db, 8800002, "JT", "01", QDate(2024, 2, 1), 100, "5103F1P");
    costLine(db, 8800003, "JE", "XRL", QDate(2024, 3, 9), 3000, "수입부대", "00880102");
    costLine(db, 8800004, "PV", "50TRAN", QDate(2024, 3, 9), 1001, "5101M1B");
    // Outside: the days beside the window, another subsidiary.
    costLine(db, 8800005, "PV", "50TRAN", QDate(2023, 12, 31), 7777, "5101M1B");
    costLine(db, 8800014, "PV", "50TRAN", QDate(2024, 4, 1), 7777, "5101M1B");
    costLine(db, 8800015, "JT", "01", QDate(2023, 12, 31), 4444, "5101M1B");
    costLine(db, 8800016, "JT", "01", QDate(2024, 4, 1), 4444, "5101M1B");
    // A transport line of another document type.
    costLine(db, 8800018, "JE", "50TRAN", QDate(2024, 3, 9), 333, "5101M1B");
    costLine(db, 8800006, "PV", "XRL", QDate(2024, 3, 9), 7777, "5101M1B");
    // Purchases outside the window: the day before and the day after.
    purchase(db, 880104, "OP", "5101M1B", QDate(2023, 12, 31), 7000, 0);
    purchase(db, 880105, "OP", "5101M1B", QDate(2024, 4, 1), 8000, 0);
    // Under the import order's number: an order of another type and a line of another match
    // type, of an item of no import.
    purchase(db, 880102, "OP", "5103F1P", QDate(2023, 12, 20), 5000, 0);
    purchase(db, 880102, "OF", "5103F1P", QDate(2023, 12, 20), 5000, 0, "2");
    // Import-cost lines of the import order outside: the days beside the window, another
    // document type, another ledger type, another object.
    costLine(db, 8800008, "JE", "XRL", QDate(2023, 12, 31), 700, "수입부대", "00880102");
    costLine(db, 8800017, "JE", "XRL", QDate(2024, 4, 1), 700, "수입부대", "00880102");
    costLine(db, 8800019, "JE", "01", QDate(2024, 3, 9), 200, "수입부대", "00880102");   // another subsidiary
    costLine(db, 8800009, "PV", "XRL", QDate(2024, 3, 9), 900, "수입부대", "00880102");
    costLine(db, 8800010, "JE", "XRL", QDate(2024, 3, 9), 500, "수입부대", "00880102");
    db.exec(Db::Erp, "update proddta.f0911 set gllt = 'BA' where gldoc = 8800010");
    costLine(db, 8800011, "JE", "XRL", QDate(2024, 3, 9), 300, "수입부대", "00880102");
    db.exec(Db::Erp, "update proddta.f0911 set globj = '51320' where gldoc = 8800011");
    // A deemed-input and a transport line of another object.
    costLine(db, 8800012, "JT", "01", QDate(2024, 2, 1), 400, "5101M1B");
    costLine(db, 8800013, "PV", "50TRAN", QDate(2024, 3, 9), 600, "5101M1B");
    db.exec(Db::Erp, "update proddta.f0911 set globj = '51320' where gldoc in (8800012, 8800013)");
}

const char* kRowsOf = "select 년월||' '||구분||' '||코드||' '||누적구분||': '||중량||' '||nvl(to_char(입고금액),'-')||' '||"
                      "nvl(to_char(의제매입),'-')||' '||nvl(to_char(수입부대),'-')||' '||nvl(to_char(국내운반),'-')||' '||단가||' '||금액 "
                      "from tesmar.ingrd order by 년월,누적구분,구분,코드";

std::unique_ptr<FrmAct1> openPage(const QDate& month, int mode)
{
    auto w = OpenTreasury();
    w->SSTab1->setTabEnabled(FrmAct1::PageUnitCostIndex, true);
    w->Page4->DTP3->setDate(month);
    w->Page4->OptCum[mode == kCostCumulative ? PageUnitCost::Cumulative : PageUnitCost::ThisMonth]->setChecked(true);
    return w;
}

} // namespace

class TestUnitCost : public QObject {
    Q_OBJECT

private slots:
    // The question names the month; Cancel changes nothing; while the tab is off (as the load
    // leaves it) neither button does anything.
    void questionAndSwitch()
    {
        TestDatabase db;
        receipts(db);
        stored(db, "202403", "QZ10", "5101M1B", 2, 1, 1);
        auto w = openPage(QDate(2024, 3, 31), kCostMonth);
        db.msgs.answers.enqueue(MsgButton::Cancel);
        w->Page4->Cmd42->click();
        QCOMPARE(db.msgs.texts(), QStringList{QStringLiteral("2024년 03월의 내용을 삭제하고 다시 생성하시겠습니까?")});
        QCOMPARE(db.msgs.boxes.first().title, QStringLiteral("확인"));
        QCOMPARE(db.msgs.boxes.first().icon, MsgIcon::Exclamation);
        QCOMPARE(db.msgs.boxes.first().buttons, MsgButton::Ok | MsgButton::Cancel);
        QCOMPARE(db.scalar(Db::Erp, "select count(*) from tesmar.ingrd").toInt(), 1);

        w->SSTab1->setTabEnabled(FrmAct1::PageUnitCostIndex, false);
        w->Page4->Cmd42_Click();
        w->Page4->Command2->click();
        QCOMPARE(db.msgs.boxes.size(), 1);

        // As the load leaves the page: off.
        auto loaded = OpenTreasury();
        QVERIFY(!loaded->SSTab1->isTabEnabled(FrmAct1::PageUnitCostIndex));
        loaded->Page4->Cmd42_Click();
        QCOMPARE(db.msgs.boxes.size(), 1);
    }

    // "해당월": the ERP's rows of 1 January to the month's end, nothing carried; the month's
    // QZ10 rows of that mode replaced, every other row kept.
    void rebuildMonth()
    {
        TestDatabase db;
        receipts(db);
        stored(db, "202403", "QZ10", "5101M1B", 2, 1, 1, 1, 1);
        stored(db, "202403", "QZ20", "9104M2B", 2, 5, 500, 100, 500);
        stored(db, "202403", "QZ99", "9104M2B", 2, 5, 500, 100, 500);
        stored(db, "202403", "QZ10", "5101M1B", 1, 7, 700, 100, 100);
        stored(db, "202402", "QZ10", "5101M1B", 2, 9, 900, 100, 100);
        auto w = openPage(QDate(2024, 3, 31), kCostMonth);
        db.msgs.answers.enqueue(MsgButton::Ok);
        w->Page4->Cmd42->click();
        QCOMPARE(db.msgs.texts(), (QStringList{QStringLiteral("2024년 03월의 내용을 삭제하고 다시 생성하시겠습니까?"),
                                               QStringLiteral("생성완료하였습니다.")}));
        QCOMPARE(db.msgs.boxes.last().icon, MsgIcon::None);
        QCOMPARE(db.msgs.boxes.last().buttons, MsgButton::Ok);
        QCOMPARE(db.rows(Db::Erp, kRowsOf),
                 (QStringList{"202402 QZ10 5101M1B 2: 9 900 - - - 100 100",
                              "202403 QZ10 5101M1B 1: 7 700 - - - 100 100",
                              "202403 QZ10 5101M1B 2: 200 150000 2000 3000 1001 780.005 780.005",
                              "202403 QZ10 5102P1T 2: 2000 1000000 - 3000 - 501.5 501.5",
                              "202403 QZ10 5103F1P 2: 70 - 100 - - 1.4286 1.4286",
                              "202403 QZ20 9104M2B 2: 5 500 - - - 100 500",
                              "202403 QZ99 9104M2B 2: 5 500 - - - 100 500"}));
        // The writer, the PC's address and the time of writing.
        QCOMPARE(db.rows(Db::Erp, "select distinct 입력자||'|'||입력IP from tesmar.ingrd where 입력자 <> 'OLD00001'"),
                 QStringList{QStringLiteral("TST00001|") + GetLocalIp()});
        QCOMPARE(db.scalar(Db::Erp, "select count(*) from tesmar.ingrd where 입력일 is null").toInt(), 0);
    }

    // "누적": the stored cumulative QZ10 rows from December of the previous year to the month
    // before are added to the receipts, each counted (one equal to a receipt group as well);
    // an item with carried rows alone gets its row too. The other buttons write the same rows.
    void rebuildCumulative_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Cmd42") << "Cmd42";
        QTest::newRow("Command2") << "Command2";
    }
    void rebuildCumulative()
    {
        QFETCH(QString, button);
        TestDatabase db;
        receipts(db);
        stored(db, "202312", "QZ10", "5101M1B", 1, 50, 10000);
        stored(db, "202402", "QZ10", "5101M1B", 1, 200, 150000);   // equal to the receipts' group
        stored(db, "202401", "QZ10", "5199X01", 1, 10, 500);
        stored(db, "202311", "QZ10", "5101M1B", 1, 999, 999);      // before December
        stored(db, "202402", "QZ10", "5101M1B", 2, 999, 999);      // the other mode
        stored(db, "202401", "QZ10", "5101M1B", 1, 0, 999);        // no weight
        stored(db, "202402", "QZ20", "5101M1B", 1, 999, 999);      // another kind
        stored(db, "202404", "QZ10", "5101M1B", 1, 999, 999);      // a later month
        auto w = openPage(QDate(2024, 3, 1), kCostCumulative);
        db.msgs.answers.enqueue(MsgButton::Ok);
        w->Page4->findChild<QPushButton*>(button)->click();
        QCOMPARE(db.msgs.texts().last(), QStringLiteral("생성완료하였습니다."));
        QCOMPARE(db.rows(Db::Erp, "select 코드||' '||중량||' '||입고금액||' '||단가||' '||금액 from tesmar.ingrd "
                                  "where 년월 = '202403' order by 코드"),
                 (QStringList{"5101M1B 450 310000 702.2244 702.2244", "5102P1T 2000 1000000 501.5 501.5",
                              "5103F1P 70  1.4286 1.4286", "5199X01 10 500 50 50"}));
    }

    // A month of an earlier year reads that year's receipts from its 1 January.
    void rebuildEarlierYear()
    {
        TestDatabase db;
        receipts(db);
        stockLine(db, 880009, "5101M1B", QDate(2023, 2, 10), "KG", 1000);
        stockLine(db, 880010, "5101M1B", QDate(2022, 12, 31), "KG", 1000);
        costLine(db, 8800007, "PV", "50TRAN", QDate(2023, 3, 31), 55, "5101M1B");
        auto w = openPage(QDate(2023, 3, 15), kCostMonth);
        db.msgs.answers.enqueue(MsgButton::Ok);
        w->Page4->Cmd42->click();
        QCOMPARE(db.msgs.texts().last(), QStringLiteral("생성완료하였습니다."));
        QCOMPARE(db.rows(Db::Erp, kRowsOf), QStringList{"202303 QZ10 5101M1B 2: 10 - - - 55 5.5 5.5"});
    }

    // An item whose kilograms sum to 0 (a unit without kilograms) fails the insert: the delete
    // is rolled back and the error box shows the database's number and description.
    void zeroKilograms()
    {
        TestDatabase db;
        receipts(db);
        stockLine(db, 880011, "5104X01", QDate(2024, 3, 2), "BG", 500);
        stored(db, "202403", "QZ10", "5101M1B", 2, 1, 1, 1, 1);
        auto w = openPage(QDate(2024, 3, 31), kCostMonth);
        db.msgs.answers.enqueue(MsgButton::Ok);
        w->Page4->Command2->click();
        QCOMPARE(db.msgs.boxes.size(), 2);
        QCOMPARE(db.msgs.boxes[1].text, QStringLiteral("Error occured at [ert_cmdOK_Click]\n1476 ORA-01476: divisor is equal to zero"));
        QCOMPARE(db.msgs.boxes[1].icon, MsgIcon::Exclamation);
        QCOMPARE(db.msgs.boxes[1].buttons, MsgButton::Ok);
        QCOMPARE(db.rows(Db::Erp, kRowsOf), QStringList{"202403 QZ10 5101M1B 2: 1 1 - - - 1 1"});
    }

    // The list: months from DTP3 to DTP4 of the chosen mode, the kinds and item of the filters,
    // the yellow total row whose amount leaves out QZ10.
    void list_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("amountTotal");
        QTest::newRow("all") << kCostCumulative << "" << "" << QStringList{" 5101M1B", " 9104M2B", " 2101M1B"} << "10,000";
        QTest::newRow("kinds") << kCostCumulative << " qz20,QZ30 " << "" << QStringList{" 9104M2B", " 2101M1B"} << "10,000";
        QTest::newRow("blank after comma") << kCostCumulative << "QZ10, QZ20" << "" << QStringList{" 5101M1B"} << "0";
        QTest::newRow("pattern") << kCostCumulative << "" << "2101%" << QStringList{" 2101M1B"} << "3,000";
        QTest::newRow("code alone") << kCostCumulative << "" << " 5101m1b " << QStringList{" 5101M1B"} << "0";
        QTest::newRow("prefix without wildcard") << kCostCumulative << "" << "2101" << QStringList{} << "";
        QTest::newRow("month mode") << kCostMonth << "" << "" << QStringList{" 5102P1T"} << "0";
    }
    void list()
    {
        QFETCH(int, mode);
        QFETCH(QString, kinds);
        QFETCH(QString, item);
        QFETCH(QStringList, codes);
        QFETCH(QString, amountTotal);
        TestDatabase db;
        items(db);
        db.exec(Db::Erp,
                "insert into tesmar.ingrd (년월,구분,코드,누적구분,중량,입고금액,의제매입,수입부대,국내운반,단가,금액,입력자,입력일,입력IP) "
                "values ('202402','QZ10','5101M1B',1,100,1000,10,20,30,10.6,10.6,'TST00001',sysdate,'10.0.0.1')");
        stored(db, "202403", "QZ20", "9104M2B", 1, 50, 5000, 140, 7000);
        stored(db, "202403", "QZ30", "2101M1B", 1, 30, QVariant(), 100, 3000);
        stored(db, "202403", "QZ10", "5102P1T", 2, 40, 400, 10, 10);
        stored(db, "202404", "QZ10", "5101M1B", 1, 1, 1, 1, 1);
        stored(db, "202401", "QZ10", "5101M1B", 1, 1, 1, 1, 1);
        auto w = openPage(QDate(2024, 2, 10), mode);
        w->Page4->DTP4->setDate(QDate(2024, 3, 1));
        w->Page4->TxtKc->setText(kinds);
        w->Page4->TxtItem0->setText(item);
        w->Page4->Cmd41->click();
        const FlexGrid& g = *w->Page4->Msfg40;
        QCOMPARE(db.msgs.boxes.size(), 0);
        if (codes.isEmpty()) {
            QCOMPARE(g.Rows(), 1);
            return;
        }
        QCOMPARE(g.Rows(), int(codes.size()) + 2);
        QStringList shown;
        for (int r = 1; r <= codes.size(); ++r)
            shown << g.TextMatrix(r, UnitCostColumn::Code);
        QCOMPARE(shown, codes);
        const int total = g.Rows() - 1;
        QCOMPARE(g.TextMatrix(total, UnitCostColumn::CodeName), QStringLiteral("   합 계"));
        QCOMPARE(g.TextMatrix(total, UnitCostColumn::Amount), amountTotal);
        for (int c = 0; c < g.Cols(); ++c)
            QCOMPARE(g.CellBackColor(total, c), QColor(Qt::yellow));
        QCOMPARE(g.TextMatrix(total, UnitCostColumn::UnitCost), QString());
        QCOMPARE(g.TextMatrix(total, UnitCostColumn::EnteredOn), QString());
        if (mode == kCostCumulative && kinds.isEmpty() && item.isEmpty()) {
            QCOMPARE(RowTexts(g, 1).mid(0, 12), (QStringList{"2024-02", "QZ10", " 5101M1B", "옥수수 원료", "100", "1,000", "10", "20", "30",
                                                          "10.6000", "10.6000", "TST00001"}));
            QVERIFY(!g.TextMatrix(1, UnitCostColumn::EnteredOn).isEmpty());
            QCOMPARE(g.TextMatrix(3, UnitCostColumn::ReceiptAmount), QString());   // no receipt amount
            QCOMPARE(RowTexts(g, total).mid(3, 6), (QStringList{"   합 계", "180", "6,000", "10", "20", "30"}));
        }
    }

    // "BOM" empties its grid; "제품" and "상품" change nothing; the roll-forward page fills its grid.
    void innerPages()
    {
        TestDatabase db;
        items(db);
        stored(db, "202403", "QZ30", "2101M1B", 1, 30, 0, 100, 3000);
        auto w = openPage(QDate(2024, 3, 10), kCostCumulative);
        w->Page4->Msfg42->setRows(3);
        w->Page4->Msfg40->setRows(4);
        w->Page4->SSTab2->setCurrentIndex(3);
        w->Page4->Cmd41->click();
        QCOMPARE(w->Page4->Msfg40->Rows(), 4);
        QCOMPARE(w->Page4->Msfg42->Rows(), 3);
        w->Page4->SSTab2->setCurrentIndex(2);
        w->Page4->Cmd41->click();
        QCOMPARE(w->Page4->Msfg42->Rows(), 1);
        QCOMPARE(w->Page4->Msfg40->Rows(), 4);
        QCOMPARE(db.msgs.boxes.size(), 0);
    }

    // The roll-forward of March 2024 (cumulative rows only): opening, month (negative for QZ30),
    // issues, reclassifications at the month's unit cost or at the average cost, the closing
    // stock, and the yellow total row of the stored figures.
    void rollForward()
    {
        TestDatabase db;
        items(db);
        // 5101M1B: every set, a reclassification out at its unit cost 780.
        stored(db, "202312", "QZ10", "5101M1B", 1, 100, 0, 500, 50000);
        stored(db, "202403", "QZ10", "5101M1B", 1, 200, 0, 780, 780);
        stored(db, "202403", "QZ99", "5101M1B", 1, 50, 0, 500, 25000);
        stored(db, "202403", "QZ10", "5101M1B", 2, 999, 0, 1, 99999);   // the other mode
        stored(db, "202312", "QZ10", "5101M1B", 2, 999, 0, 1, 99999);   // the other mode's opening
        stored(db, "202312", "QZ99", "5101M1B", 1, 999, 0, 1, 99999);   // no opening kind
        stored(db, "202402", "QZ10", "5101M1B", 1, 999, 0, 1, 99999);   // the month before
        stored(db, "202402", "QZ99", "5101M1B", 1, 999, 0, 1, 99999);   // the month before
        stored(db, "202403", "QZ99", "5101M1B", 2, 999, 0, 1, 99999);   // the other mode
        stockLine(db, 880020, "5101M1B", QDate(2024, 3, 20), "KG", -1000, "I9");
        stockLine(db, 880021, "5101M1B", QDate(2024, 4, 1), "KG", -5000, "I9");   // the day after the month
        stockLine(db, 880024, "5101M1B", QDate(2024, 2, 29), "KG", -5000, "I9");  // the day before it
        stockLine(db, 880025, "5101M1B", QDate(2024, 3, 20), "KG", -5000, "IM");  // another document type
        // 2101M1B: no opening, a QZ30 month row without unit cost, issues, 5 out at the average cost.
        stored(db, "202403", "QZ30", "2101M1B", 1, 40, 0, QVariant(), 4000);
        stored(db, "202403", "QZ99", "2101M1B", 1, 10, 0, 10, 100);
        stockLine(db, 880022, "2101M1B", QDate(2024, 3, 2), "KG", -500, "I9", "QZ30");
        // 9104M2B: an opening of 10 all issued (no stock weight), 3 out without a unit cost.
        stored(db, "202312", "QZ20", "9104M2B", 1, 10, 0, 10, 100);
        stored(db, "202403", "QZ99", "9104M2B", 1, 10, 0, 10, 100);
        stockLine(db, 880023, "9104M2B", QDate(2024, 3, 31), "KG", -300, "I9", "QZ20");
        // 5102P1T: an opening alone. 5103F1P: nothing (left out). Items of G/L classes beside
        // QZ10 to QZ50 with a month row: left out.
        item(db, 1020, "0101X01", "상품 A", "QZ05");
        item(db, 1021, "7101X01", "포장재", "QZ60");
        stored(db, "202403", "QZ10", "0101X01", 1, 10, 0, 1, 10);
        stored(db, "202403", "QZ10", "7101X01", 1, 10, 0, 1, 10);
        stored(db, "202312", "QZ10", "5102P1T", 1, 30, 0, 10, 300);
        auto w = openPage(QDate(2024, 3, 10), kCostCumulative);
        w->Page4->SSTab2->setCurrentIndex(1);
        w->Page4->Cmd41->click();
        QCOMPARE(db.msgs.boxes.size(), 0);
        const FlexGrid& g = *w->Page4->Msfg41;
        QCOMPARE(g.Rows(), 6);
        const auto line = [&g](const char* code) {
            const int r = RowOf(g, 2, QStringLiteral(" ") + QLatin1String(code));
            return r < 0 ? QStringList() : RowTexts(g, r);
        };
        QCOMPARE(line("5101M1B"), (QStringList{"QZ10", " 5101M1B", "옥수수 원료", "100", "50,000", "200", "780", "50", "25,000", "-10",
                                               "-7,800", "240", "24,749"}));
        QCOMPARE(line("2101M1B"), (QStringList{"QZ30", " 2101M1B", "양돈 자돈사료", "0", "0", "-40", "-4,000", "10", "100", "-5",
                                               "-410", "-55", "-4,510"}));
        QCOMPARE(line("9104M2B"), (QStringList{"QZ20", " 9104M2B", "반제품 매쉬", "10", "100", "", "", "10", "100", "-3", "", "-3", ""}));
        QCOMPARE(line("5102P1T"), (QStringList{"QZ10", " 5102P1T", "대두박 원료", "30", "300", "", "", "0", "0", "0", "0", "30", "300"}));
        QCOMPARE(RowTexts(g, 5), (QStringList{"", "", "합계", "140", "50,400", "160", "-3,220", "70", "25,200", "-18", "-7,800", "", ""}));
        QCOMPARE(g.CellAlignment(5, RollForwardColumn::ItemName), flexAlignCenterCenter);
        for (int c = 0; c < g.Cols(); ++c)
            QCOMPARE(g.CellBackColor(5, c), QColor(Qt::yellow));
    }

    // A reclassification out without a unit cost at the stock's average cost, worked out exactly
    // (value times the weight out over the stock's weight, to 4 places) from stored figures of 17
    // digits, and the closing amount from it; the nearest doubles would be a won off.
    void averageCostExactly_data()
    {
        QTest::addColumn<qlonglong>("value");      // the opening value of 3 kg
        QTest::addColumn<QString>("reclassified"); // 1 kg out at the average cost
        QTest::addColumn<QString>("closing");      // the value of the 2 kg left
        QTest::newRow("a million") << qlonglong(1000000) << "-333,333" << "666,667";
        QTest::newRow("17 digits") << qlonglong(12345678901234567LL) << "-4,115,226,300,411,522" << "8,230,452,600,823,045";
    }
    void averageCostExactly()
    {
        QFETCH(qlonglong, value);
        QFETCH(QString, reclassified);
        QFETCH(QString, closing);
        TestDatabase db;
        items(db);
        stored(db, "202312", "QZ10", "5102P1T", 1, 3, 0, 10, value);
        stockLine(db, 880030, "5102P1T", QDate(2024, 3, 31), "KG", -100, "I9");
        auto w = openPage(QDate(2024, 3, 10), kCostCumulative);
        w->Page4->SSTab2->setCurrentIndex(1);
        w->Page4->Cmd41->click();
        QCOMPARE(db.msgs.boxes.size(), 0);
        const FlexGrid& g = *w->Page4->Msfg41;
        const int r = RowOf(g, 2, QStringLiteral(" 5102P1T"));
        QVERIFY(r > 0);
        QCOMPARE(g.TextMatrix(r, RollForwardColumn::OpeningAmount).remove(QLatin1Char(',')), QString::number(value));
        QCOMPARE(g.TextMatrix(r, RollForwardColumn::ReclassWeight), QStringLiteral("-1"));
        QCOMPARE(g.TextMatrix(r, RollForwardColumn::ReclassAmount), reclassified);
        QCOMPARE(g.TextMatrix(r, RollForwardColumn::ClosingWeight), QStringLiteral("2"));
        QCOMPARE(g.TextMatrix(r, RollForwardColumn::ClosingAmount), closing);
    }
};

XOV_TEST_CLASS(TestUnitCost)

// The breakdown of a listed product: the materials its work orders issued, priced from the
// cumulative unit costs.
class TestUnitCostBreakdown : public QObject {
    Q_OBJECT

    // Work orders of March 2024: 880501 made 2101M1B from 5101M1B, 9001X01 (a material whose code
    // begins with "9") and the intermediate 9104M2B; 880502 made 2101M1BX (whose code begins with
    // 2101M1B) from 5101M1B and 5102P1T (no unit cost); 880503 and 880505 made another product,
    // 880505 from 2101M1B among others, 880504 was of April. Unit costs: 5101M1B 100, 200 and 150 from December on (999 after March, a
    // month-mode row), 9104M2B 50, 9001X01 10.
    static void orders(TestDatabase& db)
    {
        items(db);
        orderLine(db, 880501, "2101M1B", QDate(2024, 3, 5), 100000, "IC", "QZ30");
        orderLine(db, 880501, "5101M1B", QDate(2024, 3, 5), -30000, "IM", "QZ10");
        orderLine(db, 880501, "5101M1B", QDate(2024, 3, 5), -20000, "IM", "QZ10");
        orderLine(db, 880501, "9001X01", QDate(2024, 3, 5), -1000, "IM", "QZ10");
        orderLine(db, 880501, "9104M2B", QDate(2024, 3, 5), -20000, "IM", "QZ20");
        orderLine(db, 880501, "2101M1B", QDate(2024, 3, 5), -500, "IM", "QZ30");
        orderLine(db, 880502, "2101M1BX", QDate(2024, 3, 8), 20000, "IC", "QZ30");
        orderLine(db, 880502, "5101M1B", QDate(2024, 3, 8), -10000, "IM", "QZ10");
        orderLine(db, 880502, "5102P1T", QDate(2024, 3, 8), -5000, "IM", "QZ10");
        orderLine(db, 880503, "1101M1B", QDate(2024, 3, 8), 20000, "IC", "QZ30");
        orderLine(db, 880503, "5101M1B", QDate(2024, 3, 8), -7000, "IM", "QZ10");
        orderLine(db, 880504, "2101M1B", QDate(2024, 4, 1), 20000, "IC", "QZ30");
        orderLine(db, 880504, "5101M1B", QDate(2024, 4, 1), -7000, "IM", "QZ10");
        orderLine(db, 880505, "1101M1B", QDate(2024, 3, 6), 20000, "IC", "QZ30");
        orderLine(db, 880505, "2101M1B", QDate(2024, 3, 6), -2000, "IM", "QZ30");
        orderLine(db, 880505, "5101M1B", QDate(2024, 3, 6), -3000, "IM", "QZ10");
        // Orders of 2101M1B over the month's ends: made the day before March (880506) or after it
        // (880507), their issues of March; made in March, its issues of the days beside (880508).
        for (const auto& [doc, day] : {std::pair{880506, QDate(2024, 2, 29)}, {880507, QDate(2024, 4, 1)}, {880508, QDate(2024, 3, 1)}})
            orderLine(db, doc, "2101M1B", day, 20000, "IC", "QZ30");
        for (const auto& [doc, day] : {std::pair{880506, QDate(2024, 3, 1)}, {880507, QDate(2024, 3, 31)}, {880508, QDate(2024, 2, 29)},
                                       {880508, QDate(2024, 4, 1)}})
            orderLine(db, doc, "5101M1B", day, -4000, "IM", "QZ10");
        // A product line of another order type, with an issue.
        stockLine(db, 880509, "2101M1B", QDate(2024, 3, 7), "KG", 20000, "IC", "QZ30", "OP");
        orderLine(db, 880509, "5101M1B", QDate(2024, 3, 7), -4000, "IM", "QZ10");
        // A line of 880501's material of another document type, and a unit cost of another kind.
        orderLine(db, 880501, "5101M1B", QDate(2024, 3, 5), 9000, "IT", "QZ10");
        stored(db, "202402", "QZ99", "5101M1B", 1, 1, 1, 990, 990);
        stored(db, "202312", "QZ10", "5101M1B", 1, 1, 1, 100, 100);
        stored(db, "202402", "QZ10", "5101M1B", 1, 1, 1, 200, 200);
        stored(db, "202403", "QZ10", "5101M1B", 1, 1, 1, 150, 150);
        stored(db, "202404", "QZ10", "5101M1B", 1, 1, 1, 999, 999);
        stored(db, "202403", "QZ10", "5101M1B", 2, 1, 1, 999, 999);
        stored(db, "202403", "QZ20", "9104M2B", 1, 1, 1, 50, 50);
        stored(db, "202401", "QZ10", "9001X01", 1, 1, 1, 10, 10);
        stored(db, "202403", "QZ30", "2101M1B", 1, 1000, 1, 120, 120000);
    }

    // The list of March 2024, cumulative.
    static std::unique_ptr<FrmAct1> listed(const QDate& from, const QDate& to)
    {
        auto w = openPage(from, kCostCumulative);
        w->Page4->DTP4->setDate(to);
        w->Page4->Cmd41->click();
        return w;
    }

private slots:
    void breakdown()
    {
        TestDatabase db;
        orders(db);
        auto w = listed(QDate(2024, 3, 10), QDate(2024, 3, 20));
        PageUnitCost& p = *w->Page4;
        QCOMPARE(p.Msfg40->Rows(), 5);
        // A raw material and the total row: nothing.
        p.Msfg40->setRow(RowOf(*p.Msfg40, 3, QStringLiteral(" 5101M1B")));
        p.Msfg40_DblClick();
        QVERIFY(p.Msfg40s->isHidden());
        p.Msfg40->setRow(4);
        p.Msfg40_DblClick();
        QVERIFY(p.Msfg40s->isHidden());
        // The product.
        p.Msfg40->setRow(RowOf(*p.Msfg40, 3, QStringLiteral(" 2101M1B")));
        p.Msfg40_DblClick();
        QVERIFY(!p.Msfg40s->isHidden());
        QCOMPARE(db.msgs.boxes.size(), 0);
        const FlexGrid& g = *p.Msfg40s;
        QCOMPARE(g.Rows(), 7);
        QCOMPARE(RowTexts(g, 1), (QStringList{"880501", "2024-03-05", "QZ30", "2101M1B", "양돈 자돈사료", "QZ10", "5101M1B", "옥수수 원료",
                                           "-500", "150", "-75,000"}));
        QCOMPARE(RowTexts(g, 2), (QStringList{"880501", "2024-03-05", "QZ30", "2101M1B", "양돈 자돈사료", "QZ10", "9001X01", "", "0", "10",
                                           "-100"}));
        QCOMPARE(RowTexts(g, 3), (QStringList{"880501", "2024-03-05", "QZ30", "2101M1B", "양돈 자돈사료", "QZ20", "9104M2B", "반제품 매쉬",
                                           "-200", "50", "-10,000"}));
        QCOMPARE(RowTexts(g, 4).mid(0, 4), (QStringList{"880502", "2024-03-08", "QZ30", "2101M1BX"}));
        QCOMPARE(RowTexts(g, 4).mid(6), (QStringList{"5101M1B", "옥수수 원료", "-100", "150", "-15,000"}));
        QCOMPARE(RowTexts(g, 5).mid(6), (QStringList{"5102P1T", "대두박 원료", "-50", "", ""}));
        QCOMPARE(RowTexts(g, 6), (QStringList{"", "", "", "", "", "", "", "   합 계", "-850", "", "-100,100"}));
        for (int c = 0; c < g.Cols(); ++c)
            QCOMPARE(g.CellBackColor(6, c), QColor(Qt::yellow));
        // A double click hides the breakdown.
        p.Msfg40s_DblClick();
        QVERIFY(p.Msfg40s->isHidden());
    }

    // DTP4 in a month before DTP3: the breakdown shows its caption row alone, without a message.
    void emptyPeriod()
    {
        TestDatabase db;
        orders(db);
        auto w = listed(QDate(2024, 3, 10), QDate(2024, 3, 20));
        PageUnitCost& p = *w->Page4;
        p.DTP4->setDate(QDate(2024, 2, 29));
        p.Msfg40->setRow(RowOf(*p.Msfg40, 3, QStringLiteral(" 2101M1B")));
        p.Msfg40_DblClick();
        QVERIFY(!p.Msfg40s->isHidden());
        QCOMPARE(p.Msfg40s->Rows(), 1);
        QCOMPARE(db.msgs.boxes.size(), 0);
    }

    // A period of 2023 prices from December 2022.
    void earlierYear()
    {
        TestDatabase db;
        items(db);
        orderLine(db, 880601, "2101M1B", QDate(2023, 3, 5), 100000, "IC", "QZ30");
        orderLine(db, 880601, "5101M1B", QDate(2023, 3, 5), -10000, "IM", "QZ10");
        stored(db, "202212", "QZ10", "5101M1B", 1, 1, 1, 70, 70);
        stored(db, "202211", "QZ10", "5101M1B", 1, 1, 1, 999, 999);
        stored(db, "202303", "QZ30", "2101M1B", 1, 1000, 1, 120, 120000);
        auto w = listed(QDate(2023, 3, 1), QDate(2023, 3, 31));
        PageUnitCost& p = *w->Page4;
        p.Msfg40->setRow(1);
        p.Msfg40_DblClick();
        QCOMPARE(p.Msfg40s->Rows(), 3);
        QCOMPARE(RowTexts(*p.Msfg40s, 1).mid(8), (QStringList{"-100", "70", "-7,000"}));
    }
};

XOV_TEST_CLASS(TestUnitCostBreakdown)
#include "tst_unitcost.moc"
