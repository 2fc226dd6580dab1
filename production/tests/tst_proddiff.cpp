// Page 4: per day with issues, what went into production and what came out, and the totals.
#include "flexgrid.h"
#include "page_proddiff.h"
#include "protest.h"
#include "engine.h"
#include "testmain.h"

#include <QDateEdit>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

namespace {
const QDate kToday(2024, 5, 16);

void addItem(TestDatabase& db, int itm, const QString& code, const QString& gl)
{
    db.exec(Db::Erp, "insert into proddta.f4101 (IMITM,IMLITM,IMDSC1,IMGLPT) values (?,?,'품목',?)",
            {itm, code.leftJustified(25), gl});
}

// A ledger line of `back` days ago: quantity and amount as stored (hundredths).
void addLine(TestDatabase& db, int back, const QString& dct, int itm, const QString& code, const QString& uom,
             qint64 qty, qint64 paid)
{
    db.exec(Db::Erp,
            "insert into proddta.f4111 (ILDCT,ILITM,ILLITM,ILTRDJ,ILTRUM,ILTRQT,ILPAID,ILGLPT) values (?,?,?,?,?,?,?,'QZ99')",
            {dct, itm, code.leftJustified(25), OracleSqlite::toJulian(kToday.addDays(-back)), uom, qty, paid});
}

std::unique_ptr<FrmPro1> openPage4(int fromBack = 5)
{
    auto w = OpenProduction(QStringLiteral("전산"));
    w->SSTab1->setCurrentIndex(FrmPro1::PageProductionDiffIndex);
    w->DTPicker1->setDate(kToday.addDays(-fromBack));
    w->DTPicker2->setDate(kToday);
    return w;
}

QStringList labels(FrmPro1& w)
{
    PageProductionDiff* p = w.Page4;
    return {p->LblTrqt1->text(), p->LblTrqt2->text(), p->LblTrqt3->text(), p->LblTrqt4->text(), p->LblTrqt->text()};
}
} // namespace

class TestProductionDiff : public QObject {
    Q_OBJECT

private slots:
    void init() { OracleSqlite::setClock(QDateTime(kToday, QTime(9, 0))); }
    void cleanup() { OracleSqlite::clearClock(); }

    void flowsPerDay()
    {
        TestDatabase db;
        addItem(db, 10, QStringLiteral("5101M1B"), QStringLiteral("QZ10"));
        addItem(db, 11, QStringLiteral("9201M1B"), QStringLiteral("QZ10"));   // a QZ10 code beginning with 9
        addItem(db, 20, QStringLiteral("9104M2B"), QStringLiteral("QZ20"));
        addItem(db, 30, QStringLiteral("2101M1B"), QStringLiteral("QZ30"));
        addItem(db, 40, QStringLiteral("2104C1P"), QStringLiteral("QZ40"));
        // Two days ago every flow.
        addLine(db, 2, "IM", 10, "5101M1B", "EA", 400, 50000);      // 4 EA = 100 kg
        addLine(db, 2, "IM", 11, "9201M1B", "KG", 99900, 70000);    // not an issue of flow A
        addLine(db, 2, "I7", 11, "9201M1B", "KG", 1000, 300);       // but an adjustment
        addLine(db, 2, "IC", 20, "9104M2B", "TN", 150, 90000);      // 1.5 t
        addLine(db, 2, "IC", 30, "2101M1B", "KG", 20000, 10000);
        addLine(db, 2, "IC", 40, "2104C1P", "BX", 300, 2000);       // a unit without a weight
        addLine(db, 2, "RI", 30, "2101M1B", "KG", 777700, 1);       // another document type
        addLine(db, 2, "IM", 30, "2101M1B", "KG", 60000, 4000);     // a finished product issued: not in flow A
        addLine(db, 2, "I7", 40, "2104C1P", "KG", 80000, 6000);     // nor is its adjustment in flow C
        // Yesterday issues only.
        addLine(db, 1, "IM", 20, "9104M2B", "KG", 5000, 123456);
        // Today production and an adjustment but no issue: no row, in no label.
        addLine(db, 0, "IC", 30, "2101M1B", "KG", 10000, 500);
        addLine(db, 0, "I7", 10, "5101M1B", "KG", 100, 5);
        // Six days ago and tomorrow: outside the range.
        addLine(db, 6, "IM", 10, "5101M1B", "KG", 100, 5);
        addLine(db, -1, "IM", 10, "5101M1B", "KG", 100, 5);

        auto w = openPage4();
        w->CmdQry_Click();
        const QString d2 = kToday.addDays(-2).toString(QStringLiteral("yyyy-MM-dd"));
        const QString d1 = kToday.addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(ProGridRows(w->Page4->Msfg3, 0, false),
                 (QStringList{"1|" + d2 + "|4.00|100.00|500.00|1.50|1,500.00|900.00|10.00|10.00|3.00|203.00|200.00|120.00|"
                                          "1,810.00",
                              "2|" + d1 + "|50.00|50.00|1,234.56|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|50.00"}));
        QCOMPARE(w->LblH->text(), QStringLiteral("2건"));
        QCOMPARE(labels(*w), (QStringList{"150.00", "1,500.00", "10.00", "200.00", "1,860.00"}));
        // The pale columns of the semi-finished and finished goods.
        FlexGrid* g = w->Page4->Msfg3;
        for (int c : {5, 6, 7})
            QCOMPARE(g->CellBackColor(1, c), QColor(244, 247, 213));
        for (int c : {11, 12, 13})
            QCOMPARE(g->CellBackColor(2, c), QColor(225, 255, 223));
        QVERIFY(g->CellBackColor(1, 4) != QColor(244, 247, 213));
        QVERIFY(db.msgs.boxes.isEmpty());

        // Nothing in the range: "0 건", and the labels back to 0.
        w->DTPicker1->setDate(kToday.addDays(-40));
        w->DTPicker2->setDate(kToday.addDays(-30));
        w->CmdQry_Click();
        QCOMPARE(g->Rows(), 1);
        QCOMPARE(w->LblH->text(), QStringLiteral("0 건"));
        QCOMPARE(labels(*w), (QStringList{"0", "0", "0", "0", "0"}));
    }

    void longRangeRefused()
    {
        TestDatabase db;
        auto w = openPage4(305);
        w->CmdQry_Click();
        QCOMPARE(db.msgs.texts(),
                 QStringList{"주문횟수가 많아 최대 10개월 기간만 조회되고,최대 10000 line만 보여드립니다."});
        QCOMPARE(w->LblH->text(), QString());
    }
};

XOV_TEST_CLASS(TestProductionDiff)
#include "tst_proddiff.moc"
