// Page 9 "POP재전송": the ERP's sent lines of an order beside the plant's, the re-send of the lines
// the plant lacks with its outcomes and failures, the order-number check, the freight orders
// without a vehicle, the plant connection kept for the others, and the options of the sales
// analysis window's host.
#include "connections.h"
#include "database.h"
#include "demo.h"
#include "gridmouse.h"
#include "popresendpage.h"
#include "salesstatusrules.h"
#include "salesstatustest.h"
#include "testmain.h"

#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace ResendLineColumn = popresend::ResendLineColumn;

namespace {
const QDate kToday(2024, 3, 15);   // the login's server day

qint64 jd(const QDate& d)
{
    return qint64(ToJulian(d));
}

// An EDI order: the header and its lines (stored numbers), unsent; the plant interface's
// stand-in then sends them.
void ediOrder(TestDatabase& db, int doco, const QDate& day, const QList<int>& lines)
{
    db.exec(Db::Erp, "insert into proddta.f47146 (SYDOCO,SYDCTO,SYEDSP) values (?,'SO',null)", {doco});
    for (int l : lines)
        db.exec(Db::Erp,
                "insert into proddta.f47147 (SZDOCO,SZLNID,SZTRDJ,SZAN8,SZLITM,SZDSC1,SZITWT,SZWTUM,SZEDSP) "
                "values (?,?,?,30012,?,'사료','5000000','KG',null)",
                {doco, l, jd(day), QStringLiteral("2101M1B").leftJustified(25)});
}

void fixture(TestDatabase& db)
{
    ediOrder(db, 612000, kToday, {1000, 2000, 3000});
    ediOrder(db, 612001, kToday, {1000, 2000});
    ediOrder(db, 612003, kToday.addDays(-1), {1000});
    OpenErpConnection();
    OpenPlantConnection();
    QString error;
    QVERIFY2(DemoSendOrdersToPlant(*gConErp, *gConPlant, &error),
             qPrintable(error));
    // The plant lost line 2 of 612000.
    db.exec(Db::Plant, "delete from d_sorder where szdoco = 612000 and szlnid = 2");
}

std::unique_ptr<FrmSale3> openPage(const SalesStatusUser& u = SalesStatusUser())
{
    auto w = OpenSalesStatus(u);
    w->SSTab1->setCurrentIndex(FrmSale3::PageResend);
    return w;
}

QStringList column(const FlexGrid& g, int col)
{
    QStringList out;
    for (int r = 1; r < g.Rows(); ++r)
        out << g.TextMatrix(r, col);
    out.sort();
    return out;
}

QStringList flags(TestDatabase& db)
{
    return db.rows(Db::Erp, "select szdoco || ':' || szlnid || ':' || nvl(szedsp,'-') from proddta.f47147 order by szdoco,szlnid")
           + db.rows(Db::Erp, "select sydoco || ':' || nvl(syedsp,'-') from proddta.f47146 order by sydoco");
}
} // namespace

class TestPopResend : public QObject {
    Q_OBJECT

private slots:
    // The stand-in sent every line; the listing shows today's order on both sides.
    void listing()
    {
        TestDatabase db;
        fixture(db);
        QCOMPARE(flags(db), (QStringList{"612000:1000:Y", "612000:2000:Y", "612000:3000:Y", "612001:1000:Y", "612001:2000:Y",
                                        "612003:1000:Y", "612000:Y", "612001:Y", "612003:Y"}));
        auto w = openPage();
        PopResendPage& p = *w->Page9;
        p.TxtDoco->setText(" 612000 ");
        w->CmdQry_Click();
        QCOMPARE(w->Page9->Msfg80->Rows(), 4);
        QCOMPARE(RowTexts(*p.Msfg80, 0), (QStringList{"No", "선택", "주문일", "전표", "순번", "거래처", "제품", "제품명", "중량",
                                                     "단위", "전송여부", "순번"}));
        QCOMPARE(p.Msfg80->ColWidth(4), 0);
        QCOMPARE(p.Msfg80->ColWidth(11), 0);
        QStringList first = RowTexts(*p.Msfg80, 1);
        QCOMPARE(first.mid(2), (QStringList{"2024-03-15", "612000", first[4], "30012", "2101M1B", "사료", "500", "KG", "Y", first[4]}));
        QCOMPARE(column(*p.Msfg80, 4), (QStringList{"1000", "2000", "3000"}));
        QCOMPARE(column(*p.Msfg81, 4), (QStringList{"1", "3"}));
        QCOMPARE(p.Msfg81->Cols(), 10);
        QCOMPARE(p.Msfg81->TextMatrix(1, ResendLineColumn::ItemName), QString());
        // The plant connection stays open for the window and the other pages.
        QVERIFY(gConPlant && gConPlant->state() == DbConnection::StateOpen);
        // Yesterday's order: neither side; then an order without sent lines empties the grid.
        p.TxtDoco->setText("612003");
        w->CmdQry_Click();
        QCOMPARE(p.Msfg80->Rows(), 1);
        QCOMPARE(p.Msfg81->Rows(), 1);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    void resend()
    {
        TestDatabase db;
        fixture(db);
        // The plant's row of the lost line from the day before: not today's, so the line is missing.
        db.exec(Db::Plant, "insert into d_sorder (szdoco,szdcto,szan8,szlitm,sztrdj,szlnid) values (612000,'SO',30012,'2101M1B',?,2)",
                {jd(kToday.addDays(-1))});
        auto w = openPage();
        PopResendPage& p = *w->Page9;
        p.TxtDoco->setText("612000");
        db.msgs.answers.enqueue(MsgButton::Yes);
        p.Cmd재전송->click();
        QCOMPARE(db.msgs.texts(), (QStringList{"입력하신 전표번호(612000)의 내용을 재전송 하시겠습니까?", "재전송하였습니다."}));
        QCOMPARE(db.msgs.boxes[0].title, QStringLiteral("삭제"));
        QCOMPARE(db.msgs.boxes[0].icon, MsgIcon::Exclamation);
        QCOMPARE(flags(db), (QStringList{"612000:1000:Y", "612000:2000:-", "612000:3000:Y", "612001:1000:Y", "612001:2000:Y",
                                        "612003:1000:Y", "612000:-", "612001:Y", "612003:Y"}));
        // The list was read again.
        QCOMPARE(column(*p.Msfg80, 4), (QStringList{"1000", "3000"}));
        // Sent again by the interface: nothing missing any more.
        QVERIFY(DemoSendOrdersToPlant(*gConErp, *gConPlant));
        db.msgs.clear();
        db.msgs.answers.enqueue(MsgButton::Yes);
        p.Cmd재전송->click();
        QCOMPARE(db.msgs.texts().value(1), QStringLiteral("전송되지 않은 데이타가 없습니다.다시 한번 확인 부탁드립니다."));
        QCOMPARE(column(*p.Msfg81, 4), (QStringList{"1", "2", "3"}));
    }

    void nothingOrRefused_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QStringList>("texts");
        const QStringList wrong{"전표번호 입력오류"};
        QTest::newRow("all present") << "612001" << "전산"
                                     << QStringList{"입력하신 전표번호(612001)의 내용을 재전송 하시겠습니까?",
                                                    "전송되지 않은 데이타가 없습니다.다시 한번 확인 부탁드립니다."};
        QTest::newRow("yesterday's") << "612003" << "영업관리"
                                     << QStringList{"입력하신 전표번호(612003)의 내용을 재전송 하시겠습니까?",
                                                    "전송되지 않은 데이타가 없습니다.다시 한번 확인 부탁드립니다."};
        QTest::newRow("letters") << "12a" << "전산" << wrong;
        QTest::newRow("empty") << "" << "전산" << wrong;
        QTest::newRow("exponent") << "1e3" << "전산" << wrong;
        QTest::newRow("sign") << "+5" << "전산" << wrong;
        QTest::newRow("comma") << "1,2" << "전산" << wrong;
        QTest::newRow("another department") << "612000" << "영업기획" << QStringList{};
    }
    void nothingOrRefused()
    {
        QFETCH(QString, order);
        QFETCH(QString, dept);
        QFETCH(QStringList, texts);
        TestDatabase db;
        fixture(db);
        SalesStatusUser u;
        u.dept = dept;
        auto w = openPage(u);
        const QStringList before = flags(db);
        w->Page9->TxtDoco->setText(order);
        db.msgs.answers.enqueue(MsgButton::Yes);
        w->Page9->Cmd재전송->click();
        QCOMPARE(db.msgs.texts(), texts);
        QCOMPARE(flags(db), before);
        // The listing refuses the same numbers.
        if (texts.size() == 1) {
            db.msgs.clear();
            w->CmdQry_Click();
            QCOMPARE(db.msgs.texts(), texts);
        }
    }

    // A plant count that fails ends the re-send with its message; no flag changes.
    void failingPlantCount()
    {
        TestDatabase db;
        fixture(db);
        auto w = openPage();
        db.exec(Db::Plant, "drop table d_sorder");
        const QStringList before = flags(db);
        w->Page9->TxtDoco->setText("612000");
        db.msgs.answers.enqueue(MsgButton::Yes);
        w->Page9->Cmd재전송->click();
        QCOMPARE(db.msgs.texts().size(), 2);
        QVERIFY(db.msgs.texts()[1].startsWith(QStringLiteral("전송오류 발생!!! 전산팀에 연락주세요.")));
        QCOMPARE(flags(db), before);
    }

    // Freight orders without a vehicle: one row per line in the status range.
    void freightWithoutVehicle()
    {
        TestDatabase db;
        auto header = [&](int doco, int cars, int urat, const QDate& day = kToday) {
            db.exec(Db::Erp, "insert into proddta.f4201 (SHDOCO,SHDCTO,SHAN8,SHTRDJ,SHCARS,SHURAT) values (?,'SO',30012,?,?,?)",
                    {doco, jd(day), cars, urat});
        };
        header(1001, 0, 3000);
        header(1002, 4521, 3000);
        header(1003, 0, 0);
        header(1004, 0, 3000, kToday.addDays(1));   // the day after
        for (int doco : {1001, 1002, 1003, 1004}) {
            int line = 1;
            for (const char* last : {"540", "560", "620"})
                AddOrderLine(db, doco, "SO", "11000", 30012, doco == 1004 ? kToday.addDays(1) : kToday, last, "999", "2101M1B",
                             line++);
        }
        // A line beyond the status range either side is not listed.
        AddOrderLine(db, 1001, "SO", "11000", 30012, kToday, "980", "999", "2101M1B", 4);
        AddOrderLine(db, 1001, "SO", "11000", 30012, kToday, "501", "999", "2101M1B", 5);
        // Nor a line of the order dated another day than its order.
        AddOrderLine(db, 1001, "SO", "11000", 30012, kToday.addDays(-1), "560", "999", "2101M1B", 6);
        auto w = openPage();
        w->DTPicker1->setDate(kToday);
        w->DTPicker2->setDate(kToday);
        w->Page9->CmdCar->click();
        FlexGrid& g = *w->Page9->Msfg82;
        QCOMPARE(g.Rows(), 4);
        for (int r = 1; r < 4; ++r)
            QCOMPARE(RowTexts(g, r), (QStringList{QString::number(r), "1001", "2024-03-15"}));
        QCOMPARE(g.RowHeight(1), 250);
        QCOMPARE(RowTexts(g, 0), (QStringList{"", "", ""}));
        // The day after: that day's order alone.
        w->DTPicker1->setDate(kToday.addDays(1));
        w->DTPicker2->setDate(kToday.addDays(1));
        w->Page9->CmdCar->click();
        QCOMPARE(g.Rows(), 4);
        for (int r = 1; r < 4; ++r)
            QCOMPARE(RowTexts(g, r), (QStringList{QString::number(r), "1004", "2024-03-16"}));
        // A day without orders.
        w->DTPicker1->setDate(kToday.addDays(2));
        w->DTPicker2->setDate(kToday.addDays(2));
        w->Page9->CmdCar->click();
        QCOMPARE(g.Rows(), 1);
        QVERIFY(db.msgs.boxes.isEmpty());
    }

    // The sales analysis window's options: Enter runs the re-send only; a double click marks.
    void hostOptions()
    {
        TestDatabase db;
        fixture(db);
        auto w = OpenSalesStatus();
        QDialog host;
        auto* defaultButton = new QPushButton(QStringLiteral("조회"), &host);
        defaultButton->setDefault(true);
        int defaultRuns = 0;
        connect(defaultButton, &QPushButton::clicked, [&] { ++defaultRuns; });
        auto* page = new PopResendPage(*w, &host, {.enterResends = true, .doubleClickMarks = true});
        page->LayoutGrids();
        host.show();
        page->TxtDoco->setText("612000");
        page->TxtDoco->setFocus();
        db.msgs.answers.enqueue(MsgButton::No);
        QTest::keyClick(page->TxtDoco, Qt::Key_Return);
        QCOMPARE(db.msgs.texts(), QStringList{"입력하신 전표번호(612000)의 내용을 재전송 하시겠습니까?"});
        QCOMPARE(defaultRuns, 0);
        page->Query(w->Filter());
        QVERIFY(page->Msfg80->Rows() > 1);
        xovtest::DoubleClickCell(*page->Msfg80, 1, 1);
        QCOMPARE(page->Msfg80->TextMatrix(1, ResendLineColumn::Choice), QStringLiteral("선택"));
        xovtest::DoubleClickCell(*page->Msfg80, 1, 1);
        QCOMPARE(page->Msfg80->TextMatrix(1, ResendLineColumn::Choice), QString());
        xovtest::DoubleClickCell(*page->Msfg80, 1, 2);
        QCOMPARE(page->Msfg80->TextMatrix(1, ResendLineColumn::Choice), QString());
        // In the sales status window neither option is on.
        w->Page9->TxtDoco->setText("612000");
        db.msgs.clear();
        QTest::keyClick(w->Page9->TxtDoco, Qt::Key_Return);
        QVERIFY(db.msgs.boxes.isEmpty());
    }
};

XOV_TEST_CLASS(TestPopResend)
#include "tst_popresend.moc"
