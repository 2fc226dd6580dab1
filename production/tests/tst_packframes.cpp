// Page 0's packaging frames: bag and ton-bag items ordered and loaded on a day, and the production
// the orders of the range need.
#include "flexgrid.h"
#include "page_orders.h"
#include "protest.h"
#include "engine.h"
#include "testmain.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <cmath>

namespace {
const QDate kToday(2024, 5, 16);

int jd(const QDate& d)
{
    return OracleSqlite::toJulian(d);
}

void addLine(TestDatabase& db, int doco, int lnid, const QString& item, const QString& uom, double units,
             const QDate& day = kToday, const QString& last = QStringLiteral("540"), const QString& dcto = QStringLiteral("SO"))
{
    db.exec(Db::Erp,
            "insert into proddta.f4211 (SDDOCO,SDDCTO,SDLNID,SDAN8,SDTRDJ,SDLTTR,SDNXTR,SDLITM,SDITM,SDUOM,SDUORG) "
            "values (?,?,?,30010,?,?,'560',?,3001,?,?)",
            {doco, dcto, lnid, jd(day), last, item.leftJustified(25), uom, qint64(std::llround(units * 100))});
}

void loaded(TestDatabase& db, int doco, const QDate& ordered, const QDateTime& at, const QString& dcto = QStringLiteral("SO"))
{
    db.exec(Db::Erp,
            "insert into tesmar.pjtime (TRDJ,DOCO,DCTO,PJDATE,PJTIME,PJIP) "
            "values (?,?,?,to_date(?,'yyyy-mm-dd hh24:mi:ss'),?,'10.0.0.1')",
            {ordered.toString(QStringLiteral("yyyyMMdd")), doco, dcto, at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
             at.toString(QStringLiteral("HHmmss"))});
}

QStringList rowTexts(FlexGrid* g, int first, int last)
{
    QStringList out;
    for (int r = 1; r < g->Rows(); ++r) {
        QStringList cells;
        for (int c = first; c <= last; ++c)
            cells << g->TextMatrix(r, c);
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

std::unique_ptr<FrmPro1> openPage0()
{
    auto w = OpenProduction(QStringLiteral("전산"));
    w->SetClock([] { return QDateTime(kToday, QTime(11, 5, 7)); });
    w->SSTab1->setCurrentIndex(FrmPro1::PageOrdersIndex);
    w->DTPicker1->setDate(kToday);
    w->DTPicker2->setDate(kToday);
    w->Page0->DTPicker3->setDate(kToday);
    return w;
}

// Today's bags: 2130P1P ordered by two orders, one of them loaded; a ton bag not loaded; a bulk
// order loaded by force; yesterday's bags loaded today; a line in a unit outside the weights.
void day(TestDatabase& db)
{
    addLine(db, 100, 1, QStringLiteral("2130P1P"), QStringLiteral("EA"), 40);
    addLine(db, 101, 1, QStringLiteral("2130P1P"), QStringLiteral("EA"), 10);
    loaded(db, 101, kToday, QDateTime(kToday, QTime(9, 0)));
    addLine(db, 102, 1, QStringLiteral("2130T1T"), QStringLiteral("KG"), 1000);
    // A sample order of the same bags, loaded today: no sale, left out of both frames.
    addLine(db, 110, 1, QStringLiteral("2130P1P"), QStringLiteral("EA"), 500, kToday, QStringLiteral("540"), QStringLiteral("SJ"));
    loaded(db, 110, kToday, QDateTime(kToday, QTime(9, 30)), QStringLiteral("SJ"));
    addLine(db, 103, 1, QStringLiteral("2130M1B"), QStringLiteral("KG"), 24000);
    loaded(db, 103, kToday, QDateTime(kToday, QTime(10, 0)));
    addLine(db, 104, 1, QStringLiteral("2131P1P"), QStringLiteral("EB"), 30, kToday.addDays(-1));
    loaded(db, 104, kToday.addDays(-1), QDateTime(kToday, QTime(8, 0)));
    addLine(db, 105, 1, QStringLiteral("2132C1P"), QStringLiteral("BG"), 5);
    addLine(db, 106, 1, QStringLiteral("2133C1P"), QStringLiteral("EA"), 8, kToday, QStringLiteral("980"));
    // The same bags one stage before 502, loaded today: left out of both frames.
    addLine(db, 111, 1, QStringLiteral("2130P1P"), QStringLiteral("EA"), 300, kToday, QStringLiteral("501"));
    loaded(db, 111, kToday, QDateTime(kToday, QTime(9, 45)));
}
} // namespace

class TestPackFrames : public QObject {
    Q_OBJECT

private slots:
    void init() { OracleSqlite::setClock(QDateTime(kToday, QTime(11, 5))); }
    void cleanup() { OracleSqlite::clearClock(); }

    void framesToggle()
    {
        TestDatabase db;
        auto w = openPage0();
        PageOrders* p = w->Page0;
        QVERIFY(p->FmePT->isHidden());
        QVERIFY(p->FmePT1->isHidden());
        p->CmdPT->click();
        p->CmdPT1->click();
        QVERIFY(!p->FmePT->isHidden());
        QVERIFY(!p->FmePT1->isHidden());
        p->CmdExit1->click();
        QVERIFY(p->FmePT->isHidden());
        QVERIFY(!p->FmePT1->isHidden());
        p->CmdExit2->click();
        QVERIFY(p->FmePT1->isHidden());
        QCOMPARE(p->MsfgPT->Cols(), 8);
        QCOMPARE(p->MsfgPT->TextMatrix(0, PackShipmentColumn::OrderedKg), QStringLiteral("주문량(Kg)"));
        QCOMPARE(p->MsfgPT1->Cols(), 6);
        QCOMPARE(p->MsfgPT1->TextMatrix(0, PackProductionColumn::Weight), QStringLiteral("생산량(KG)"));
    }

    void byOrderDay()
    {
        TestDatabase db;
        day(db);
        auto w = openPage0();
        PageOrders* p = w->Page0;
        p->CmdPTQry_Click();
        // Item, ordered, loaded, unit, ordered kg, loaded kg; the total row last.
        QCOMPARE(rowTexts(p->MsfgPT, 2, 7), (QStringList{"2130P1P|50|10|EA|1,250|250", "2130T1T|1000| |KG|1,000|",
                                                         "2132C1P|5| |BG||", " 합계||||2,250|250"}));
        QCOMPARE(p->MsfgPT->TextMatrix(1, PackShipmentColumn::Day), QStringLiteral("2024-05-16"));
        QCOMPARE(p->MsfgPT->CellBackColor(1, PackShipmentColumn::Loaded), QColor(230, 255, 230));
        QCOMPARE(p->MsfgPT->CellBackColor(4, PackShipmentColumn::OrderedKg), QColor(255, 255, 0));
        QCOMPARE(p->Label18->text(), QStringLiteral("2024-05-16 11:05:07 현재 조회"));
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void byLoadingDay()
    {
        TestDatabase db;
        day(db);
        auto w = openPage0();
        PageOrders* p = w->Page0;
        // Loaded the second before the day and the second after it: not listed.
        addLine(db, 120, 1, QStringLiteral("2130P1P"), QStringLiteral("EA"), 2, kToday.addDays(-1));
        loaded(db, 120, kToday.addDays(-1), QDateTime(kToday.addDays(-1), QTime(23, 59, 59)));
        addLine(db, 121, 1, QStringLiteral("2130P1P"), QStringLiteral("EA"), 4);
        loaded(db, 121, kToday, QDateTime(kToday.addDays(1), QTime(0, 0)));
        p->ChkCh->setChecked(true);
        p->CmdPTQry_Click();
        // Yesterday's bags and the forced bulk order listed; nothing ordered shown.
        QCOMPARE(rowTexts(p->MsfgPT, 1, 7),
                 (QStringList{"2024-05-15|2131P1P||30|EB||600", "2024-05-16|2130M1B||24000|KG||24,000",
                              "2024-05-16|2130P1P||10|EA||250", "| 합계||||0|24,850"}));
        // Another day: the header alone, without a total row.
        p->DTPicker3->setDate(kToday.addDays(3));
        p->CmdPTQry_Click();
        QCOMPARE(p->MsfgPT->Rows(), 1);
        QCOMPARE(p->Label18->text(), QStringLiteral("2024-05-16 11:05:07 현재 조회"));
    }

    void production()
    {
        TestDatabase db;
        db.exec(Db::Erp, "insert into proddta.f4101 (IMITM,IMLITM,IMDSC1) values (3001,'2130P1P','양돈 육성사료')");
        day(db);
        // Ordered yesterday and loaded today (104 and 107): left out.
        addLine(db, 107, 1, QStringLiteral("2130T1T"), QStringLiteral("KG"), 700, kToday.addDays(-1));
        loaded(db, 107, kToday.addDays(-1), QDateTime(kToday, QTime(7, 0)));
        // Ordered and loaded yesterday: counted with yesterday in the range.
        addLine(db, 108, 1, QStringLiteral("2130P1P"), QStringLiteral("EA"), 4, kToday.addDays(-1));
        loaded(db, 108, kToday.addDays(-1), QDateTime(kToday.addDays(-1), QTime(15, 0)));
        // Ordered the day before the range and the day after it: not counted.
        addLine(db, 109, 1, QStringLiteral("2130P1P"), QStringLiteral("EA"), 2, kToday.addDays(-2));
        addLine(db, 112, 1, QStringLiteral("2130P1P"), QStringLiteral("EA"), 2, kToday.addDays(1));
        auto w = openPage0();
        PageOrders* p = w->Page0;
        // The header's range counts, not the frame's day.
        p->DTPicker3->setDate(kToday.addDays(-30));
        w->DTPicker1->setDate(kToday.addDays(-1));
        w->DTPicker2->setDate(kToday);
        p->CmdPTQry1_Click();
        QCOMPARE(rowTexts(p->MsfgPT1, 1, 5), (QStringList{"2130P1P| 양돈 육성사료|54|EA|1,350", "2130T1T| |1,000|KG|1,000",
                                                          "2132C1P| |5|BG|", "| 합계|||2,350"}));
        QCOMPARE(p->MsfgPT1->CellBackColor(4, 0), QColor(255, 255, 0));
        QCOMPARE(p->Label23->text(), QStringLiteral("2024-05-16 11:05:07 현재 조회"));
    }
};

XOV_TEST_CLASS(TestPackFrames)
#include "tst_packframes.moc"
